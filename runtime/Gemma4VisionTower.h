#pragma once

#include "runtime/Kernels.h"
#include "runtime/ModelConfig.h"
#include "runtime/MultimodalInput.h"
#include "runtime/TransformerBlocks.h"

#include <QJsonObject>
#include <QString>

#include <memory>
#include <vector>

namespace qrt {

class ThreadPool;
class WeightStore;

// The settings of the Gemma 4 vision tower ("vision_config" of config.json).
struct Gemma4VisionConfig {
    int hiddenSize = 0;
    int intermediateSize = 0;
    int numLayers = 0;
    int numHeads = 0;
    int numKvHeads = 0;
    int headDim = 0;
    int patchSize = 16;
    int positionEmbeddingSize = 0; // rows of each of the two position tables (x and y)
    int poolingKernelSize = 3;     // k: every k × k patches become one soft token
    double ropeTheta = 100.0;
    double rmsNormEps = 1e-6;
    bool standardize = false;
    Activation activation = Activation::GeluTanh;

    // Throws RuntimeError for missing or inconsistent sizes.
    static Gemma4VisionConfig fromJson(const QJsonObject& visionConfig);
};

// The vision tower of Gemma 4 with its projector into the language model. Patches (pixels in
// [0, 1], row by row over the picture, each [y][x][channel]) are mapped to [-1, 1] and embedded
// by one linear map, plus one learned row per axis for the patch's column and row. Transformer
// blocks with RMS norms before and after attention and MLP attend over all patches of a picture:
// queries and keys are RMS-normed and rotated, the first half of each head by the column, the
// second by the row; values are normed without weights; the scores are not scaled. Each k × k
// square of patches is averaged into one soft token, scaled by sqrt(hidden) (and standardised
// when the model says so); the projector norms it without weights and maps it to the text width.
class Gemma4VisionTower {
public:
    Gemma4VisionTower(std::shared_ptr<const WeightStore> store, const Gemma4VisionConfig& config, int64_t textHidden,
                      const QuantizationConfig& quantization, ThreadPool& pool);

    struct Features {
        int64_t tokens = 0;
        std::vector<float> pooled;   // [tokens][hidden], the tower's output
        std::vector<float> embedded; // [tokens][textHidden], after the projector
    };
    // Encodes every picture of the input in order; grids are {1, rows, columns} of patches,
    // both multiples of the pooling size. Throws RuntimeError for pixels that do not fit.
    Features encode(const PixelInput& pixels) const;

    const Gemma4VisionConfig& config() const { return m_config; }
    int64_t textHidden() const { return m_textHidden; }

private:
    // A linear map, optionally with its input and output clamped to learned bounds.
    struct Linear {
        MatrixRef matrix;
        float inMin = -INFINITY, inMax = INFINITY, outMin = -INFINITY, outMax = INFINITY;
        bool clipped = false;
        void apply(const float* x, int64_t T, float* y, std::vector<float>& scratch, ThreadPool& pool) const;
    };
    struct Layer {
        RmsNorm inputNorm, postAttentionNorm, preFeedforwardNorm, postFeedforwardNorm, qNorm, kNorm;
        Linear q, k, v, o, gate, up, down;
    };
    Linear linear(const QString& module, int64_t rows, int64_t cols) const;
    void attention(const Layer& l, const float* x, int64_t n, const std::vector<float>& cosSinX, const std::vector<float>& cosSinY,
                   float* out) const;

    std::shared_ptr<const WeightStore> m_store;
    Gemma4VisionConfig m_config;
    int64_t m_textHidden = 0;
    QuantizationConfig m_quantization;
    ThreadPool& m_pool;
    QString m_prefix;
    MatrixRef m_inputProjection;
    std::vector<float> m_positionTable; // [2][positions][hidden]
    std::vector<Layer> m_layers;
    std::vector<float> m_stdBias, m_stdScale;
    MatrixRef m_projection;             // [textHidden][hidden]
    Rope m_rope;
};

} // namespace qrt
