#pragma once

#include "runtime/Kernels.h"
#include "runtime/ModelConfig.h"
#include "runtime/MultimodalInput.h"

#include <QJsonObject>
#include <QString>

#include <memory>
#include <vector>

namespace qrt {

class ThreadPool;
class WeightStore;

// The settings of the Qwen3-VL vision tower ("vision_config" of config.json).
struct Qwen3VisionConfig {
    int depth = 0;
    int hiddenSize = 0;
    int intermediateSize = 0;
    int numHeads = 0;
    int inChannels = 3;
    int patchSize = 16;
    int temporalPatchSize = 2;
    int spatialMergeSize = 2;
    int outHiddenSize = 0;
    int numPositionEmbeddings = 0;
    std::vector<int> deepstackIndexes;
    Activation activation = Activation::GeluTanh;

    // Throws RuntimeError for missing or inconsistent sizes.
    static Qwen3VisionConfig fromJson(const QJsonObject& visionConfig);
};

// The vision tower of Qwen3-VL: patches are embedded by one linear map (the 3-D convolution over
// temporal patch × patch × patch), get a learned position embedding interpolated bilinearly
// from its square grid to the picture's grid, and pass pre-norm transformer blocks (layer norms
// with bias, attention over all patches of one frame with two-axis rotary embeddings, a GELU
// MLP). Mergers join each 2 × 2 block of neighbouring patches into one token for the language
// model: the final one after the last block, and the "deepstack" ones after chosen blocks, whose
// outputs the language model adds to its hidden states in its first layers.
class Qwen3VisionTower {
public:
    Qwen3VisionTower(std::shared_ptr<const WeightStore> store, const Qwen3VisionConfig& config, const QuantizationConfig& quantization,
                     const QString& prefix, ThreadPool& pool);

    struct Features {
        int64_t tokens = 0;
        std::vector<float> merged;                 // [tokens][outHidden]
        std::vector<std::vector<float>> deepstack; // per deepstack index, [tokens][outHidden]
    };
    // Encodes every picture of the input, in order (tokens = patches / merge²). Throws
    // RuntimeError for pixels that do not fit the tower.
    Features encode(const PixelInput& pixels) const;

    const Qwen3VisionConfig& config() const { return m_config; }
    // The weight prefix of a folder's vision tower: "vision_tower.", "model.visual." or "visual.".
    static QString detectPrefix(const WeightStore& store);

private:
    struct LayerNorm {
        std::vector<float> weight, bias;
        void apply(const float* in, float* out, int64_t rows, ThreadPool& pool) const;
    };
    struct Linear {
        MatrixRef matrix;
        std::vector<float> bias;
        void apply(const float* x, int64_t T, float* y, ThreadPool& pool) const;
    };
    struct Block {
        LayerNorm norm1, norm2;
        Linear qkv, proj, fc1, fc2;
    };
    struct Merger {
        bool postShuffleNorm = false;
        LayerNorm norm;
        Linear fc1, fc2;
    };
    Linear linear(const QString& module, int64_t rows, int64_t cols) const;
    LayerNorm layerNorm(const QString& module, int64_t size) const;
    void attention(const Block& b, const float* x, int64_t n, int64_t frameRows, const float* cosSin, float* out) const;
    void merge(const Merger& m, const float* x, int64_t n, float* out) const;

    std::shared_ptr<const WeightStore> m_store;
    Qwen3VisionConfig m_config;
    QuantizationConfig m_quantization;
    QString m_prefix;
    ThreadPool& m_pool;
    std::vector<float> m_patchWeight; // [hidden][channels * temporal * patch * patch]
    MatrixRef m_patchMatrix;
    std::vector<float> m_patchBias;
    std::vector<float> m_posEmbed;    // [positions][hidden]
    int m_gridSide = 0;
    std::vector<Block> m_blocks;
    Merger m_merger;
    std::vector<Merger> m_deepstack;
};

} // namespace qrt
