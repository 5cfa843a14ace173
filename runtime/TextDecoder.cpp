/*
 * Runs token ids through a stack of transformer layers and returns logits. The constructor looks
 * up the weights by name, under the prefix that detectPrefix can find, and forward() splits the
 * tokens into chunks, embeds them and passes them to forwardHidden(), which also accepts
 * ready-made hidden rows. The position in the text lives in the caller's KVCache, not in the
 * decoder. The working buffers are members reused by every pass, so two passes on one decoder must
 * not overlap.
 */
#include "runtime/TextDecoder.h"

#include "runtime/RuntimeError.h"
#include "runtime/ThreadPool.h"
#include "runtime/WeightStore.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qrt {

// Tries the known prefixes in order and takes the first under which the embedding matrix exists.
// The name of the output head goes with the prefix; lmHead may be null and is left untouched when
// nothing matches.
QString TextDecoder::detectPrefix(const WeightStore& store, QString* lmHead)
{
    static const char* const prefixes[][2] = {
        { "model.", "lm_head" },
        { "language_model.model.", "language_model.lm_head" },
        { "model.language_model.", "lm_head" },
    };
    for (const auto& p : prefixes) {
        const QString prefix = QString::fromLatin1(p[0]);
        if (store.hasMatrix(prefix + QStringLiteral("embed_tokens"))) {
            if (lmHead)
                *lmHead = QString::fromLatin1(p[1]);
            return prefix;
        }
    }
    throw RuntimeError(QStringLiteral("The model's weights hold no token embeddings (model.embed_tokens.weight)."));
}

TextDecoder::TextDecoder(std::shared_ptr<const WeightStore> store, const TextModelConfig& config, ThreadPool& pool,
                         const QString& prefix, const QString& lmHead)
    : m_store(std::move(store)), m_config(config), m_pool(pool)
{
    // Refers to the member, because the parameter has been moved from and is empty by now.
    const WeightStore& s = *m_store;
    const TextModelConfig& c = m_config;
    const QuantizationConfig& q = c.quantization;
    const float eps = float(c.rmsNormEps);
    const int64_t hidden = c.hiddenSize, hd = c.headDim;
    m_embed = s.matrix(prefix + QStringLiteral("embed_tokens"), c.vocabSize, hidden, q);
    // A config that says the head is untied still falls back to the embeddings when the weights
    // hold no head.
    if (!c.tieWordEmbeddings && s.hasMatrix(lmHead))
        m_lmHead = s.matrix(lmHead, c.vocabSize, hidden, q);
    else
        m_lmHead = m_embed;
    m_finalNorm = RmsNorm::load(s, prefix + QStringLiteral("norm.weight"), hidden, eps, c.normPlusOne);
    // For a hidden size of 2560 the root is about 50.596, which becomes 50.5 in bfloat16.
    if (c.scaleEmbeddings) {
        // The scale is rounded to bfloat16 first, as the model was trained with it.
        m_embedScale = bf16ToFloat(floatToBf16(float(std::sqrt(double(hidden)))));
    }
    // The rope scaling applies to full-attention layers; sliding layers get their own base and no
    // scaling.
    m_globalRope = Rope(int(hd), c.ropeTheta, c.ropeScaling);
    m_localRope = Rope(int(hd), c.ropeLocalTheta, RopeScaling {});
    // Without a configured scalar the head size is used: 64 gives a factor of 0.125.
    const float scale = float(1.0 / std::sqrt(c.queryPreAttnScalar > 0 ? c.queryPreAttnScalar : double(hd)));
    for (int i = 0; i < c.numLayers; ++i) {
        const QString p = prefix + QStringLiteral("layers.%1.").arg(i);
        Layer l;
        l.inputNorm = RmsNorm::load(s, p + QStringLiteral("input_layernorm.weight"), hidden, eps, c.normPlusOne);
        l.postAttentionNorm = RmsNorm::load(s, p + QStringLiteral("post_attention_layernorm.weight"), hidden, eps, c.normPlusOne);
        if (c.sandwichNorms) {
            l.preFeedforwardNorm = RmsNorm::load(s, p + QStringLiteral("pre_feedforward_layernorm.weight"), hidden, eps, c.normPlusOne);
            l.postFeedforwardNorm = RmsNorm::load(s, p + QStringLiteral("post_feedforward_layernorm.weight"), hidden, eps, c.normPlusOne);
        }
        const QString a = p + QStringLiteral("self_attn.");
        l.attention.q = s.matrix(a + QStringLiteral("q_proj"), c.numHeads * hd, hidden, q);
        l.attention.k = s.matrix(a + QStringLiteral("k_proj"), c.numKvHeads * hd, hidden, q);
        l.attention.v = s.matrix(a + QStringLiteral("v_proj"), c.numKvHeads * hd, hidden, q);
        l.attention.o = s.matrix(a + QStringLiteral("o_proj"), hidden, c.numHeads * hd, q);
        // Biases found in the weights are used even if the config does not mention them. The query
        // bias stands for all three, so the other two are then requested as well.
        if (c.attentionBias || s.find(a + QStringLiteral("q_proj.bias"))) {
            l.attention.qBias = s.vector(a + QStringLiteral("q_proj.bias"), c.numHeads * hd);
            l.attention.kBias = s.vector(a + QStringLiteral("k_proj.bias"), c.numKvHeads * hd);
            l.attention.vBias = s.vector(a + QStringLiteral("v_proj.bias"), c.numKvHeads * hd);
        }
        if (c.qkNorm) {
            l.attention.qNorm = RmsNorm::load(s, a + QStringLiteral("q_norm.weight"), hd, eps, c.normPlusOne);
            l.attention.kNorm = RmsNorm::load(s, a + QStringLiteral("k_norm.weight"), hd, eps, c.normPlusOne);
        }
        l.settings.heads = c.numHeads;
        l.settings.kvHeads = c.numKvHeads;
        l.settings.headDim = int(hd);
        l.settings.scale = scale;
        if (c.attnLogitSoftcap)
            l.settings.logitSoftcap = float(*c.attnLogitSoftcap);
        const QString m = p + QStringLiteral("mlp.");
        l.mlp.gate = s.matrix(m + QStringLiteral("gate_proj"), c.intermediateSize, hidden, q);
        l.mlp.up = s.matrix(m + QStringLiteral("up_proj"), c.intermediateSize, hidden, q);
        l.mlp.down = s.matrix(m + QStringLiteral("down_proj"), hidden, c.intermediateSize, q);
        l.mlp.activation = c.activation;
        l.sliding = c.slidingLayers.at(size_t(i));
        m_layers.push_back(std::move(l));
    }
}

// Estimates the bytes read for one token: the whole output head, one embedding row and the layers'
// projection matrices. Norms and biases are left out. The maximum avoids a division by zero for an
// empty matrix.
int64_t TextDecoder::weightBytesPerToken() const
{
    int64_t total = m_lmHead.byteSize() + m_embed.byteSize() / std::max<int64_t>(1, m_embed.rows);
    for (const Layer& l : m_layers)
        total += l.attention.q.byteSize() + l.attention.k.byteSize() + l.attention.v.byteSize() + l.attention.o.byteSize()
            + l.mlp.gate.byteSize() + l.mlp.up.byteSize() + l.mlp.down.byteSize();
    return total;
}

// The specs follow the order of the layers, since forwardHidden() addresses the cache by layer
// index. A window of 0 marks a layer without a sliding window.
std::unique_ptr<KVCache> TextDecoder::makeCache(KVCacheType type, int64_t maxChunk) const
{
    std::vector<KVCache::LayerSpec> specs;
    for (const Layer& l : m_layers)
        specs.push_back({ m_config.numKvHeads, m_config.headDim, l.sliding ? m_config.slidingWindow : 0 });
    return std::make_unique<KVCache>(specs, type, maxChunk);
}

void TextDecoder::embed(const int32_t* tokens, int64_t count, float* h) const
{
    const int64_t hidden = m_config.hiddenSize;
    for (int64_t t = 0; t < count; ++t) {
        const int32_t id = tokens[t];
        // Checked before the row is read, as the id is used directly as a row index.
        if (id < 0 || id >= m_embed.rows)
            throw RuntimeError(QStringLiteral("The token id %1 lies outside the vocabulary of %2.").arg(id).arg(m_embed.rows));
        m_embed.rowToFloat(id, 0, hidden, h + t * hidden);
        if (m_embedScale != 1.0f)
            Kernels::scale(h + t * hidden, m_embedScale, hidden);
    }
}

// With 1200 tokens and chunks of at most 512, the passes take 512, 512 and 176 tokens. The logits
// buffer needs count * vocab floats with allLogits and vocab floats otherwise; with a count of 0
// it is not written. An id that embed() rejects in a later chunk throws after the earlier chunks
// have entered the cache.
void TextDecoder::forward(const int32_t* tokens, int64_t count, KVCache& cache, float* logits, bool allLogits)
{
    const int64_t hidden = m_config.hiddenSize;
    const int64_t vocab = m_config.vocabSize;
    for (int64_t start = 0; start < count; start += cache.maxChunk()) {
        const int64_t n = std::min(cache.maxChunk(), count - start);
        const bool last = start + n == count;
        m_h.resize(size_t(n * hidden));
        embed(tokens + start, n, m_h.data());
        // Without allLogits, a null pointer for all but the last chunk skips the costly
        // multiplication by the output head.
        float* out = allLogits ? logits + start * vocab : (last ? logits : nullptr);
        forwardHidden(m_h.data(), n, cache, out, allLogits);
    }
}

// Updates the T rows of h in place, so the caller gets the hidden states before the final norm.
void TextDecoder::forwardHidden(float* h, int64_t T, KVCache& cache, float* logits, bool allLogits, const HiddenPass& pass)
{
    const int64_t hidden = m_config.hiddenSize;
    m_normed.resize(size_t(T * hidden));
    m_out.resize(size_t(T * hidden));
    // Angles supplied by the caller replace those of both ropes, for sliding and full layers
    // alike.
    const float* globalAngles = pass.cosSin;
    const float* localAngles = pass.cosSin;
    if (!pass.cosSin) {
        // Positions continue from the cache: with 10 tokens stored and T = 3, the rows are for
        // positions 10, 11 and 12. The two ropes fill separate buffers, because both results are
        // needed throughout the layer loop.
        const auto angles = [&](const Rope& rope, std::vector<float>& out) {
            const int64_t dims = rope.dims();
            out.resize(size_t(T * dims));
            for (int64_t t = 0; t < T; ++t)
                rope.angles(cache.length() + t, out.data() + t * dims);
            return out.data();
        };
        globalAngles = angles(m_globalRope, m_globalAngles);
        if (std::any_of(m_layers.begin(), m_layers.end(), [](const Layer& l) { return l.sliding; }))
            localAngles = angles(m_localRope, m_localAngles);
    }
    for (size_t i = 0; i < m_layers.size(); ++i) {
        const Layer& l = m_layers[i];
        l.inputNorm.apply(h, m_normed.data(), T, &m_pool);
        selfAttention(l.attention, l.settings, l.sliding ? m_localRope : m_globalRope, int(i), m_normed.data(), T, cache,
                      m_out.data(), m_scratch, m_pool, l.sliding ? localAngles : globalAngles);
        // The same norm has two roles. With sandwich norms it is applied to the attention output
        // before that is added to h; otherwise it prepares the input of the MLP after the
        // addition.
        if (m_config.sandwichNorms) {
            l.postAttentionNorm.apply(m_out.data(), m_out.data(), T, &m_pool);
            addRows(h, m_out.data(), T, hidden, m_pool);
            l.preFeedforwardNorm.apply(h, m_normed.data(), T, &m_pool);
        } else {
            addRows(h, m_out.data(), T, hidden, m_pool);
            l.postAttentionNorm.apply(h, m_normed.data(), T, &m_pool);
        }
        gatedMlp(l.mlp, m_normed.data(), T, m_out.data(), m_scratch, m_pool);
        if (m_config.sandwichNorms)
            l.postFeedforwardNorm.apply(m_out.data(), m_out.data(), T, &m_pool);
        addRows(h, m_out.data(), T, hidden, m_pool);
        if (pass.afterLayer)
            pass.afterLayer(int(i), h, T);
    }
    // Advanced once after all layers, because they must all see the same cache length for this
    // chunk. It happens before the early return, so chunks without logits count too.
    cache.advance(T);
    if (!logits)
        return;
    // Without allLogits only the last row is projected, which needs T to be at least 1.
    const int64_t rows = allLogits ? T : 1;
    const float* src = allLogits ? h : h + (T - 1) * hidden;
    // The result goes to the scratch buffer, leaving h without the final norm.
    m_finalNorm.apply(src, m_normed.data(), rows);
    Kernels::multiply(m_lmHead, m_normed.data(), rows, logits, m_pool);
    if (m_config.finalLogitSoftcap)
        Kernels::softcap(logits, float(*m_config.finalLogitSoftcap), rows * m_config.vocabSize);
}

} // namespace qrt
