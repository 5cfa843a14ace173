#pragma once

#include "runtime/LanguageModel.h"
#include "runtime/ModelConfig.h"
#include "runtime/TransformerBlocks.h"

#include <functional>
#include <memory>
#include <vector>

namespace qrt {

class ThreadPool;
class WeightStore;

// Extras of one decoder pass over given hidden states: the rotary angles of every token
// ([T][head_dim] in the layout of Rope::angles, for position axes beyond the sequence), and a
// step after each layer that may add to the hidden states.
struct HiddenPass {
    const float* cosSin = nullptr;
    std::function<void(int layer, float* h, int64_t T)> afterLayer;
};

// The decoder-only text transformer, configured by TextModelConfig: Gemma 3 (embeddings scaled
// by sqrt(hidden), (1 + w) norms around attention and MLP, query/key norms, local and global
// rotary bases, sliding-window layers, tanh-GELU), Qwen 2 (query/key/value biases, SiLU), Qwen 3
// (query/key norms) and Llama. The weights are read in the MLX layout, below `prefix`
// ("model." for a text model, "language_model.model." inside a vision-language model).
class TextDecoder : public LanguageModel {
public:
    TextDecoder(std::shared_ptr<const WeightStore> store, const TextModelConfig& config, ThreadPool& pool,
                const QString& prefix = QStringLiteral("model."), const QString& lmHead = QStringLiteral("lm_head"));

    // The weight prefix a folder's tensors use: "model.", "language_model.model." or "model.language_model.".
    static QString detectPrefix(const WeightStore& store, QString* lmHead);

    int vocabSize() const override { return m_config.vocabSize; }
    QString typeName() const override { return m_config.modelType; }
    int64_t weightBytesPerToken() const override;
    std::unique_ptr<KVCache> makeCache(KVCacheType type, int64_t maxChunk) const override;
    void forward(const int32_t* tokens, int64_t count, KVCache& cache, float* logits, bool allLogits = false) override;

    const TextModelConfig& config() const { return m_config; }

    // Pieces for architectures that feed their own input embeddings (vision-language models):
    // the embeddings of tokens, and the decoder run on given hidden states h[T][hidden].
    // Such models may also give the rotary angles of every token and add to the hidden states
    // after a layer (HiddenPass).
    void embed(const int32_t* tokens, int64_t count, float* h) const;
    void forwardHidden(float* h, int64_t count, KVCache& cache, float* logits, bool allLogits, const HiddenPass& pass = {});
    ThreadPool& pool() const { return m_pool; }

private:
    struct Layer {
        RmsNorm inputNorm, postAttentionNorm, preFeedforwardNorm, postFeedforwardNorm;
        AttentionWeights attention;
        AttentionSettings settings;
        GatedMlpWeights mlp;
        bool sliding = false;
    };

    std::shared_ptr<const WeightStore> m_store;
    TextModelConfig m_config;
    ThreadPool& m_pool;
    MatrixRef m_embed;
    MatrixRef m_lmHead;
    RmsNorm m_finalNorm;
    std::vector<Layer> m_layers;
    Rope m_globalRope, m_localRope;
    float m_embedScale = 1.0f;
    BlockScratch m_scratch;
    std::vector<float> m_h, m_normed, m_out;
    // The rotary angles of a step's tokens, [T][dims] in the layout of Rope::angles, computed
    // once per step for the global and the local base rather than once per layer.
    std::vector<float> m_globalAngles, m_localAngles;
};

} // namespace qrt
