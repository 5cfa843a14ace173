#pragma once

#include "runtime/Kernels.h"
#include "runtime/LanguageModel.h"
#include "runtime/ModelConfig.h"
#include "runtime/TransformerBlocks.h"

#include <QJsonObject>

#include <memory>
#include <optional>
#include <vector>

namespace qrt {

class ThreadPool;
class WeightStore;

// The settings of the Gemma 4 text decoder (config.json or its "text_config").
struct Gemma4TextConfig {
    int hiddenSize = 0;
    int numLayers = 0;
    int intermediateSize = 0;
    int numHeads = 0;
    int numKvHeads = 0;
    int numGlobalKvHeads = 0;      // full-attention layers whose values are their keys
    int headDim = 0;               // sliding layers
    int globalHeadDim = 0;         // full-attention layers
    int vocabSize = 0;
    int perLayerInputSize = 0;     // 0: no per-layer inputs
    int perLayerVocabSize = 0;
    int numKvSharedLayers = 0;
    int slidingWindow = 0;
    int padTokenId = 0;
    bool bidirectionalPictures = false; // sliding layers let a picture's tokens see the whole picture
    double rmsNormEps = 1e-6;
    double slidingTheta = 10000.0;
    double fullTheta = 1000000.0;
    double fullPartialRotary = 1.0; // share of a full layer's head that rotates
    bool fullProportional = false;  // frequencies relative to the whole head
    bool doubleWideMlp = false;     // layers that share keys and values have twice the MLP width
    bool keysAreValues = false;
    std::optional<double> finalLogitSoftcap;
    std::vector<bool> fullLayers;
    QuantizationConfig quantization;

    static Gemma4TextConfig fromJson(const QJsonObject& config);
    // The layer whose keys and values layer i reads (itself unless it shares).
    int kvSource(int layer) const;
    bool sharesKv(int layer) const { return numKvSharedLayers > 0 && layer >= numLayers - numKvSharedLayers; }
};

// What pictures change in a pass of the Gemma 4 decoder, per token: the embedding that takes the
// place of the token's own (null for text; a replaced token reads the pad token's per-layer
// embedding), and the last key position the sliding layers let it see (null for all: causal).
struct Gemma4Replacements {
    const float* const* embeddings = nullptr;
    const int64_t* lastKey = nullptr;
};

// The Gemma 4 text decoder: embeddings scaled by sqrt(hidden); per layer, attention with query
// and key norms, a scale-free value norm and an attention scale of 1, sliding-window layers with
// plain rotary embeddings and full layers with wider heads and proportional, partial rotary
// embeddings; the last layers reuse the keys and values of the last earlier layer of their kind;
// norms after attention and MLP; per-layer inputs (a second embedding table and a projection
// of the embeddings, gated into every layer) and a learned scalar per layer; tied output with
// soft-capping.
class Gemma4TextModel : public LanguageModel {
public:
    Gemma4TextModel(std::shared_ptr<const WeightStore> store, const Gemma4TextConfig& config, ThreadPool& pool, const QString& prefix);

    // The weight prefix of the decoder: "model.", "language_model.model." or "model.language_model.".
    static QString detectPrefix(const WeightStore& store);

    int vocabSize() const override { return m_config.vocabSize; }
    QString typeName() const override { return QStringLiteral("gemma4_text"); }
    int64_t weightBytesPerToken() const override;
    std::unique_ptr<KVCache> makeCache(KVCacheType type, int64_t maxChunk) const override;
    void forward(const int32_t* tokens, int64_t count, KVCache& cache, float* logits, bool allLogits = false) override;

    // One pass of at most cache.maxChunk() tokens.
    void chunk(const int32_t* tokens, int64_t T, KVCache& cache, float* logits, bool allLogits,
               const Gemma4Replacements& replaced = Gemma4Replacements());

    const Gemma4TextConfig& config() const { return m_config; }

private:
    struct Layer {
        RmsNorm inputNorm, postAttentionNorm, preFeedforwardNorm, postFeedforwardNorm, qNorm, kNorm;
        MatrixRef q, k, v, o;
        GatedMlpWeights mlp;
        MatrixRef perLayerGate, perLayerProjection;
        RmsNorm postPerLayerNorm;
        float scalar = 1.0f;
        bool full = false;
        int headDim = 0;
        int kvHeads = 0;
        int kvSource = 0;
        std::vector<float> invFreq; // per rotated frequency (zeros for the ones that do not turn)
    };
    std::shared_ptr<const WeightStore> m_store;
    Gemma4TextConfig m_config;
    ThreadPool& m_pool;
    MatrixRef m_embed, m_perLayerEmbed, m_perLayerModelProjection;
    RmsNorm m_perLayerProjectionNorm, m_finalNorm;
    std::vector<Layer> m_layers;
    BlockScratch m_scratch;
};

} // namespace qrt
