#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <vector>

namespace qrt {

// Affine quantization in the MLX layout (see MatrixRef): per group of `groupSize` elements the
// scale and bias are chosen from the group's range and stored as bfloat16; the elements are packed
// `32 / bits` to a little-endian uint32 word. Throws RuntimeError unless cols is a multiple of
// groupSize and bits is 2, 4 or 8.
struct QuantizedTensor {
    QByteArray packed;  // U32 [rows, cols * bits / 32]
    QByteArray scales;  // BF16 [rows, cols / groupSize]
    QByteArray biases;  // BF16 [rows, cols / groupSize]
};
QuantizedTensor quantizeAffine(const float* w, int64_t rows, int64_t cols, int bits, int groupSize);

// Writes a model folder with random weights for a text architecture: config.json (the given
// object, with the quantization entry added when bits > 0) and model.safetensors in the MLX
// naming and layout. Tests use tiny shapes; benchmarks the shapes of real models. Throws
// RuntimeError when the folder cannot be written.
struct SyntheticModelOptions {
    int bits = 4;          // 0: unquantized bfloat16
    int groupSize = 64;
    uint64_t seed = 1;
    float weightScale = 0.05f;
    int shards = 1;        // more than one writes model-0000N-of-0000M files and an index
};
void writeSyntheticTextModel(const QString& folder, const QJsonObject& config, const SyntheticModelOptions& options);

// The same for Qwen3-VL: the text decoder below "language_model.", the vision tower below
// "vision_tower." (linear layers quantized like the rest, the patch convolution in bfloat16), and
// the given preprocessor_config.json.
void writeSyntheticQwen3VLModel(const QString& folder, const QJsonObject& config, const QJsonObject& preprocessorConfig,
                                const SyntheticModelOptions& options);

// The same for the Gemma 4 text decoder (below "model."), with its per-layer inputs and the
// layers that share keys and values.
void writeSyntheticGemma4Model(const QString& folder, const QJsonObject& config, const SyntheticModelOptions& options);

// The same for Gemma 4 with pictures: the text decoder below "language_model.model.", the vision
// tower below "vision_tower." (its linear maps in the released wrapper form, "….linear"), the
// projector "embed_vision.embedding_projection" and the given preprocessor_config.json.
void writeSyntheticGemma4VisionModel(const QString& folder, const QJsonObject& config, const QJsonObject& preprocessorConfig,
                                     const SyntheticModelOptions& options);

} // namespace qrt
