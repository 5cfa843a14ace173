/*
 * Reads the configuration of a Gemma 4 text model, loads its weight matrices and runs the decoder
 * over token ids to produce logits. The configuration decides the kind of each layer, full or
 * sliding attention, and which earlier layer supplies keys and values to the last layers when
 * these share them. The constructor turns that into one record per layer, and makeCache builds a
 * cache with matching shapes in the same layer order. forward cuts the tokens into chunks that fit
 * this cache, and chunk carries one hidden state per token through the layers. Cache positions
 * carry on from one chunk to the next, so tokens must be passed in order.
 */
#include "runtime/Gemma4Model.h"

#include "runtime/RuntimeError.h"
#include "runtime/ThreadPool.h"
#include "runtime/WeightStore.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace qrt {

namespace {

// The fallback covers a missing key, null or a value of another type. A number with a fraction,
// such as 2.5, is still a number to JSON, so toInt gives 0 and not the fallback.
int intOf(const QJsonObject& o, const char* key, int fallback)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isDouble() ? v.toInt() : fallback;
}

} // namespace

Gemma4TextConfig Gemma4TextConfig::fromJson(const QJsonObject& top)
{
    Gemma4TextConfig c;
    // Quantization is read from the outer object, before the keys of text_config are merged in.
    c.quantization = QuantizationConfig::fromJson(top);
    QJsonObject o = top;
    // The keys of text_config overwrite outer keys of the same name, so a multimodal configuration
    // ends up with the model type and sizes of its text part. A flat configuration passes through
    // unchanged.
    if (top.value(QLatin1String("text_config")).isObject()) {
        const QJsonObject text = top.value(QLatin1String("text_config")).toObject();
        for (auto it = text.begin(); it != text.end(); ++it)
            o.insert(it.key(), it.value());
    }
    const QString type = o.value(QLatin1String("model_type")).toString();
    if (type != QLatin1String("gemma4_text") && type != QLatin1String("gemma4"))
        throw RuntimeError(QStringLiteral("Unsupported model architecture \"%1\".").arg(type));
    if (o.value(QLatin1String("enable_moe_block")).toBool(false))
        throw RuntimeError(QStringLiteral("Gemma 4 models with expert layers are not supported."));
    c.hiddenSize = intOf(o, "hidden_size", 0);
    c.numLayers = intOf(o, "num_hidden_layers", 0);
    c.intermediateSize = intOf(o, "intermediate_size", 0);
    c.numHeads = intOf(o, "num_attention_heads", 0);
    c.numKvHeads = intOf(o, "num_key_value_heads", 1);
    c.numGlobalKvHeads = intOf(o, "num_global_key_value_heads", 0);
    c.headDim = intOf(o, "head_dim", 256);
    // The fallback is the head size read just before, so the order of these two lines matters;
    // vocab_size and vocab_size_per_layer_input depend on each other in the same way.
    c.globalHeadDim = intOf(o, "global_head_dim", c.headDim);
    c.vocabSize = intOf(o, "vocab_size", 262144);
    c.perLayerInputSize = intOf(o, "hidden_size_per_layer_input", 0);
    c.perLayerVocabSize = intOf(o, "vocab_size_per_layer_input", c.vocabSize);
    c.numKvSharedLayers = intOf(o, "num_kv_shared_layers", 0);
    c.slidingWindow = intOf(o, "sliding_window", 512);
    c.rmsNormEps = o.value(QLatin1String("rms_norm_eps")).toDouble(1e-6);
    c.padTokenId = intOf(o, "pad_token_id", 0);
    const QString bidirectional = o.value(QLatin1String("use_bidirectional_attention")).toString();
    if (bidirectional == QLatin1String("all"))
        throw RuntimeError(QStringLiteral("Gemma 4 models that attend both ways over all tokens do not generate text."));
    c.bidirectionalPictures = bidirectional == QLatin1String("vision");
    c.doubleWideMlp = o.value(QLatin1String("use_double_wide_mlp")).toBool(false);
    c.keysAreValues = o.value(QLatin1String("attention_k_eq_v")).toBool(false);
    const QJsonValue cap = o.value(QLatin1String("final_logit_softcapping"));
    // When the key is absent or null the cap stays unset, and chunk then leaves the logits as they
    // are.
    if (cap.isDouble())
        c.finalLogitSoftcap = cap.toDouble();
    // These checks come before the layer loops because kvSource indexes fullLayers with these
    // counts. At least one layer must keep its own keys, hence fewer shared layers than layers.
    if (c.hiddenSize <= 0 || c.numLayers <= 0 || c.intermediateSize <= 0 || c.numHeads <= 0 || c.numKvHeads <= 0 || c.headDim <= 0
        || c.globalHeadDim <= 0 || c.vocabSize <= 0 || c.numKvSharedLayers < 0 || c.numKvSharedLayers >= c.numLayers || c.padTokenId < 0
        || c.padTokenId >= c.vocabSize)
        throw RuntimeError(QStringLiteral("config.json of the Gemma 4 model lacks valid sizes."));
    requireConfigSizes(QStringLiteral("config.json of the Gemma 4 model"),
                       { { "hidden_size", c.hiddenSize, kLargestWidth }, { "intermediate_size", c.intermediateSize, kLargestWidth },
                         { "num_hidden_layers", c.numLayers, kLargestCount }, { "num_attention_heads", c.numHeads, kLargestCount },
                         { "head_dim", c.headDim, kLargestWidth }, { "global_head_dim", c.globalHeadDim, kLargestWidth },
                         { "vocab_size", c.vocabSize, kLargestVocabulary }, { "vocab_size_per_layer_input", c.perLayerVocabSize, kLargestVocabulary },
                         { "hidden_size_per_layer_input", c.perLayerInputSize, kLargestWidth },
                         { "sliding_window", c.slidingWindow, kLargestPositions } });
    // Zero is allowed here: a per-layer input size of 0 turns the per-layer inputs off, and 0
    // global key/value heads makes full layers use numKvHeads.
    if (c.perLayerInputSize < 0 || c.perLayerVocabSize < 0 || c.slidingWindow < 0 || c.numGlobalKvHeads < 0)
        throw RuntimeError(QStringLiteral("config.json of the Gemma 4 model lacks valid sizes."));

    const QJsonArray types = o.value(QLatin1String("layer_types")).toArray();
    const int pattern = intOf(o, "sliding_window_pattern", 5);
    // The list of layer types counts only if it has one entry per layer. Otherwise the pattern
    // decides: with 5, layers 4, 9, 14 and so on are full and the others sliding. A pattern of 0
    // or less makes every layer sliding.
    for (int i = 0; i < c.numLayers; ++i)
        c.fullLayers.push_back(types.size() == c.numLayers ? types[i].toString() == QLatin1String("full_attention")
                                                           : pattern > 0 && (i + 1) % pattern == 0);
    const QJsonObject rope = o.value(QLatin1String("rope_parameters")).toObject();
    const QJsonObject full = rope.value(QLatin1String("full_attention")).toObject();
    const QJsonObject sliding = rope.value(QLatin1String("sliding_attention")).toObject();
    c.fullTheta = full.value(QLatin1String("rope_theta")).toDouble(1000000.0);
    c.slidingTheta = sliding.value(QLatin1String("rope_theta")).toDouble(10000.0);
    c.fullPartialRotary = full.value(QLatin1String("partial_rotary_factor")).toDouble(1.0);
    c.fullProportional = full.value(QLatin1String("rope_type")).toString() == QLatin1String("proportional");
    for (const QJsonObject& r : { full, sliding }) {
        const QString t = r.value(QLatin1String("rope_type")).toString(QStringLiteral("default"));
        if (t != QLatin1String("default") && t != QLatin1String("proportional"))
            throw RuntimeError(QStringLiteral("Unsupported rope type \"%1\" in config.json.").arg(t));
    }
    // Checked once here, so that the constructor can store kvSource as a cache index without
    // testing for -1.
    for (int i = c.numLayers - c.numKvSharedLayers; i < c.numLayers; ++i)
        if (c.kvSource(i) < 0)
            throw RuntimeError(QStringLiteral("Layer %1 of the Gemma 4 model has no earlier layer of its kind to share keys with.").arg(i));
    return c;
}

// Gives the layer whose cache entries this layer attends to: itself, or for a sharing layer the
// last non-sharing layer of the same kind. With 10 layers, 4 of them shared and full layers at 4
// and 9, the search starts at 5: layer 6 (sliding) gets 5 and layer 9 (full) gets 4. The result is
// -1 if no such layer exists; fullLayers must be filled before the call.
int Gemma4TextConfig::kvSource(int layer) const
{
    if (!sharesKv(layer))
        return layer;
    for (int j = numLayers - numKvSharedLayers - 1; j >= 0; --j)
        if (fullLayers[size_t(j)] == fullLayers[size_t(layer)])
            return j;
    return -1;
}

// Tries the known name prefixes in order and returns the first under which a token embedding
// matrix exists. The result ends in a dot, so the constructor can append tensor names directly.
QString Gemma4TextModel::detectPrefix(const WeightStore& store)
{
    for (const char* p : { "model.", "language_model.model.", "model.language_model." })
        if (store.hasMatrix(QLatin1String(p) + QStringLiteral("embed_tokens")))
            return QLatin1String(p);
    throw RuntimeError(QStringLiteral("The model's weights hold no token embeddings (model.embed_tokens.weight)."));
}

Gemma4TextModel::Gemma4TextModel(std::shared_ptr<const WeightStore> store, const Gemma4TextConfig& config, ThreadPool& pool,
                                 const QString& prefix)
    : m_store(std::move(store)), m_config(config), m_pool(pool)
{
    // The store parameter has been moved from by now, so everything reads through the member.
    const WeightStore& s = *m_store;
    const Gemma4TextConfig& c = m_config;
    const QuantizationConfig& q = c.quantization;
    const float eps = float(c.rmsNormEps);
    const int64_t H = c.hiddenSize, P = c.perLayerInputSize;
    m_embed = s.matrix(prefix + QStringLiteral("embed_tokens"), c.vocabSize, H, q);
    m_finalNorm = RmsNorm::load(s, prefix + QStringLiteral("norm.weight"), H, eps, false);
    if (P > 0) {
        // One row per token holds the per-layer embeddings of all layers side by side, numLayers *
        // P values; the model projection yields the same layout, so chunk can add the two element
        // by element.
        m_perLayerEmbed = s.matrix(prefix + QStringLiteral("embed_tokens_per_layer"), c.perLayerVocabSize, int64_t(c.numLayers) * P, q);
        m_perLayerModelProjection = s.matrix(prefix + QStringLiteral("per_layer_model_projection"), int64_t(c.numLayers) * P, H, q);
        m_perLayerProjectionNorm = RmsNorm::load(s, prefix + QStringLiteral("per_layer_projection_norm.weight"), P, eps, false);
    }
    for (int i = 0; i < c.numLayers; ++i) {
        const QString p = prefix + QStringLiteral("layers.%1.").arg(i);
        Layer l;
        l.full = c.fullLayers[size_t(i)];
        l.headDim = l.full ? c.globalHeadDim : c.headDim;
        // Head count and head size depend only on the layer's kind, so a sharing layer has the
        // same key/value shape as the same-kind layer it reads from.
        l.kvHeads = l.full && c.keysAreValues && c.numGlobalKvHeads > 0 ? c.numGlobalKvHeads : c.numKvHeads;
        l.kvSource = c.kvSource(i);
        const int64_t d = l.headDim;
        l.inputNorm = RmsNorm::load(s, p + QStringLiteral("input_layernorm.weight"), H, eps, false);
        l.postAttentionNorm = RmsNorm::load(s, p + QStringLiteral("post_attention_layernorm.weight"), H, eps, false);
        l.preFeedforwardNorm = RmsNorm::load(s, p + QStringLiteral("pre_feedforward_layernorm.weight"), H, eps, false);
        l.postFeedforwardNorm = RmsNorm::load(s, p + QStringLiteral("post_feedforward_layernorm.weight"), H, eps, false);
        const QString a = p + QStringLiteral("self_attn.");
        l.q = s.matrix(a + QStringLiteral("q_proj"), c.numHeads * d, H, q);
        l.qNorm = RmsNorm::load(s, a + QStringLiteral("q_norm.weight"), d, eps, false);
        // Sharing layers load no key or value weights. Where full layers use keys as values, v
        // stays without data, which chunk takes as the sign to copy the keys.
        if (!c.sharesKv(i)) {
            l.k = s.matrix(a + QStringLiteral("k_proj"), l.kvHeads * d, H, q);
            if (!(l.full && c.keysAreValues))
                l.v = s.matrix(a + QStringLiteral("v_proj"), l.kvHeads * d, H, q);
            l.kNorm = RmsNorm::load(s, a + QStringLiteral("k_norm.weight"), d, eps, false);
        }
        l.o = s.matrix(a + QStringLiteral("o_proj"), H, c.numHeads * d, q);
        // Only sharing layers get the double width: with an intermediate size of 8192 they use
        // 16384 and the others 8192.
        const int64_t inter = int64_t(c.intermediateSize) * (c.doubleWideMlp && c.sharesKv(i) ? 2 : 1);
        const QString m = p + QStringLiteral("mlp.");
        l.mlp.gate = s.matrix(m + QStringLiteral("gate_proj"), inter, H, q);
        l.mlp.up = s.matrix(m + QStringLiteral("up_proj"), inter, H, q);
        l.mlp.down = s.matrix(m + QStringLiteral("down_proj"), H, inter, q);
        l.mlp.activation = Activation::GeluTanh;
        if (P > 0) {
            l.perLayerGate = s.matrix(p + QStringLiteral("per_layer_input_gate"), P, H, q);
            l.perLayerProjection = s.matrix(p + QStringLiteral("per_layer_projection"), H, P, q);
            l.postPerLayerNorm = RmsNorm::load(s, p + QStringLiteral("post_per_layer_input_norm.weight"), H, eps, false);
        }
        if (s.find(p + QStringLiteral("layer_scalar")))
            l.scalar = s.vector(p + QStringLiteral("layer_scalar"), 1)[0];
        // Rotary frequencies over the whole head; a full layer turns only its first share of
        // them (proportional: relative to the whole head), the rest stay still.
        const double theta = l.full ? c.fullTheta : c.slidingTheta;
        const int64_t half = d / 2;
        // With a head size of 512 and a factor of 0.25, 64 of the 256 frequencies turn. The others
        // stay 0, which gives angle 0 at every position, cosine 1 and sine 0, so their components
        // are not rotated. The exponent divides by the whole head size, not by the turning part.
        const int64_t turning = l.full ? int64_t(c.fullPartialRotary * double(d) / 2.0) : half;
        l.invFreq.assign(size_t(half), 0.0f);
        for (int64_t j = 0; j < turning; ++j)
            l.invFreq[size_t(j)] = float(1.0 / std::pow(theta, double(2 * j) / double(d)));
        m_layers.push_back(std::move(l));
    }
}

// Adds up the matrix bytes read to process one token. The per-layer embedding counts as a single
// row, since only the token's own row is looked up; norms and layer scalars are left out.
int64_t Gemma4TextModel::weightBytesPerToken() const
{
    int64_t total = m_embed.byteSize(); // the tied output layer reads the whole table
    if (m_config.perLayerInputSize > 0)
        total += m_perLayerModelProjection.byteSize() + m_perLayerEmbed.byteSize() / std::max<int64_t>(1, m_perLayerEmbed.rows);
    for (const Layer& l : m_layers) {
        total += l.q.byteSize() + l.o.byteSize() + l.mlp.gate.byteSize() + l.mlp.up.byteSize() + l.mlp.down.byteSize();
        if (l.k.data)
            total += l.k.byteSize();
        if (l.v.data)
            total += l.v.byteSize();
        if (l.perLayerGate.data)
            total += l.perLayerGate.byteSize() + l.perLayerProjection.byteSize();
    }
    return total;
}

// Every layer gets a spec, sharing layers included, so that cache indices equal layer indices.
// Full layers pass 0 in place of a window length.
std::unique_ptr<KVCache> Gemma4TextModel::makeCache(KVCacheType type, int64_t maxChunk) const
{
    std::vector<KVCache::LayerSpec> specs;
    for (const Layer& l : m_layers)
        specs.push_back({ l.kvHeads, l.headDim, l.full ? 0 : m_config.slidingWindow });
    return std::make_unique<KVCache>(specs, type, maxChunk);
}

// Runs the tokens in pieces of at most maxChunk. With allLogits the buffer must hold count * vocab
// floats, and each piece writes at its own offset: 1000 tokens in chunks of 512 give pieces of 512
// and 488, the second starting at row 512. Without it, only the last piece gets the buffer, for
// the single row of the final token. A count of 0 does nothing.
void Gemma4TextModel::forward(const int32_t* tokens, int64_t count, KVCache& cache, float* logits, bool allLogits)
{
    const int64_t vocab = m_config.vocabSize;
    for (int64_t start = 0; start < count; start += cache.maxChunk()) {
        const int64_t n = std::min(cache.maxChunk(), count - start);
        const bool last = start + n == count;
        chunk(tokens + start, n, cache, allLogits ? logits + start * vocab : (last ? logits : nullptr), allLogits);
    }
}

// Processes T tokens at the positions following the cache's current length. The state h is the
// running sum that each sublayer reads through a norm or gate and adds its result to. A null
// logits pointer still fills the cache but skips the output layer.
void Gemma4TextModel::chunk(const int32_t* tokens, int64_t T, KVCache& cache, float* logits, bool allLogits, const Gemma4Replacements& replaced)
{
    const Gemma4TextConfig& c = m_config;
    const int64_t H = c.hiddenSize, P = c.perLayerInputSize, L = c.numLayers, heads = c.numHeads;
    const float eps = float(c.rmsNormEps);
    std::vector<float> h(size_t(T * H)), normed(size_t(T * H)), out(size_t(T * H));
    // The scales of the embedding tables are rounded to bfloat16, as the model holds them.
    const float embedScale = bf16ToFloat(floatToBf16(float(std::sqrt(double(H)))));
    for (int64_t t = 0; t < T; ++t) {
        // A replaced position takes its H values as given, without the embedding scale, and its
        // token id is not looked at.
        if (replaced.embeddings && replaced.embeddings[t]) {
            std::copy_n(replaced.embeddings[t], H, h.data() + t * H);
            continue;
        }
        // Ids are checked before the layers run, so a bad id throws before this chunk stores
        // anything in the cache.
        if (tokens[t] < 0 || tokens[t] >= m_embed.rows)
            throw RuntimeError(QStringLiteral("The token id %1 lies outside the vocabulary of %2.").arg(tokens[t]).arg(m_embed.rows));
        m_embed.rowToFloat(tokens[t], 0, H, h.data() + t * H);
        // For H = 1536 the root is about 39.19, which bfloat16 rounds to 39.25.
        Kernels::scale(h.data() + t * H, embedScale, H);
    }
    // Per-layer inputs [T][L][P]: the projection of the embeddings, normalized, plus the token's
    // own per-layer embedding, both scaled.
    std::vector<float> perLayer;
    if (P > 0) {
        perLayer.resize(size_t(T * L * P));
        // This must run before the layer loop, since it needs h while it still holds the plain
        // embeddings.
        Kernels::multiply(m_perLayerModelProjection, h.data(), T, perLayer.data(), m_pool);
        Kernels::scale(perLayer.data(), float(1.0 / std::sqrt(double(H))), T * L * P);
        m_perLayerProjectionNorm.apply(perLayer.data(), perLayer.data(), T * L);
        const float perLayerScale = bf16ToFloat(floatToBf16(float(std::sqrt(double(P)))));
        std::vector<float> row(size_t(L * P));
        for (int64_t t = 0; t < T; ++t) {
            // A replaced position has no token of its own, so the padding token's per-layer
            // embedding stands in.
            const int32_t own = replaced.embeddings && replaced.embeddings[t] ? c.padTokenId : tokens[t];
            // The per-layer table may have fewer rows than the main vocabulary; ids beyond it use
            // row 0.
            const int32_t id = own < m_perLayerEmbed.rows ? own : 0;
            m_perLayerEmbed.rowToFloat(id, 0, L * P, row.data());
            float* dst = perLayer.data() + t * L * P;
            // The factor 1/sqrt(2) keeps the sum of the two parts at about the scale of one of
            // them.
            for (int64_t j = 0; j < L * P; ++j)
                dst[j] = (dst[j] + row[size_t(j)] * perLayerScale) * float(M_SQRT1_2);
        }
    }

    // Read once: the length does not move until advance, so all layers of this chunk see the same
    // positions.
    const int64_t p0 = cache.length();
    std::vector<float> q, k, v, context, cs, ones, gate, projected;
    for (int i = 0; i < int(m_layers.size()); ++i) {
        const Layer& l = m_layers[size_t(i)];
        const int64_t d = l.headDim, half = d / 2;
        l.inputNorm.apply(h.data(), normed.data(), T);
        q.resize(size_t(T * heads * d));
        Kernels::multiply(l.q, normed.data(), T, q.data(), m_pool);
        l.qNorm.apply(q.data(), q.data(), T * heads);
        const Rope rope(int(d), 10000.0, RopeScaling {});
        cs.resize(size_t(d));
        // Fills cs for one position, cosines in the first half and sines in the second, from the
        // layer's own frequencies. It overwrites cs, so it must run again before each position is
        // rotated.
        auto angles = [&](int64_t position) {
            for (int64_t j = 0; j < half; ++j) {
                const double a = double(position) * double(l.invFreq[size_t(j)]);
                cs[size_t(j)] = float(std::cos(a));
                cs[size_t(half + j)] = float(std::sin(a));
            }
        };
        if (!c.sharesKv(i)) {
            const int64_t kvDim = int64_t(l.kvHeads) * d;
            k.resize(size_t(T * kvDim));
            v.resize(size_t(T * kvDim));
            Kernels::multiply(l.k, normed.data(), T, k.data(), m_pool);
            if (l.v.data)
                Kernels::multiply(l.v, normed.data(), T, v.data(), m_pool);
            else
                v = k; // the values are the keys as projected
            l.kNorm.apply(k.data(), k.data(), T * l.kvHeads);
            // Unit weights make this a plain RMS normalization of each value head, with no learned
            // scale.
            ones.assign(size_t(d), 1.0f);
            for (int64_t r = 0; r < T * l.kvHeads; ++r)
                Kernels::rmsNorm(v.data() + r * d, ones.data(), v.data() + r * d, d, eps);
            // Keys go into the cache already rotated for their absolute position, so later chunks
            // can use them as they are. Values are never rotated.
            for (int64_t t = 0; t < T; ++t) {
                angles(p0 + t);
                rope.apply(k.data() + t * kvDim, l.kvHeads, int(d), cs.data());
                cache.store(i, p0 + t, k.data() + t * kvDim, v.data() + t * kvDim);
            }
        }
        for (int64_t t = 0; t < T; ++t) {
            angles(p0 + t);
            rope.apply(q.data() + t * heads * d, int(heads), int(d), cs.data());
        }
        context.resize(size_t(T * heads * d));
        // Attention reads the cache of kvSource. That is this layer or an earlier one, so its
        // entries for this chunk have already been stored by the loop order. The lastKey limits
        // reach sliding layers only; full layers get null.
        attendCached(q.data(), T, int(heads), l.kvHeads, int(d), 1.0f, std::nullopt, l.kvSource, p0, cache, context.data(), m_pool,
                     l.full ? nullptr : replaced.lastKey);
        Kernels::multiply(l.o, context.data(), T, out.data(), m_pool);
        // The norm applies to the sublayer's output before it is added to h, in addition to the
        // norm on its input.
        l.postAttentionNorm.apply(out.data(), out.data(), T);
        Kernels::add(h.data(), out.data(), T * H);

        l.preFeedforwardNorm.apply(h.data(), normed.data(), T);
        gatedMlp(l.mlp, normed.data(), T, out.data(), m_scratch, m_pool);
        l.postFeedforwardNorm.apply(out.data(), out.data(), T);
        Kernels::add(h.data(), out.data(), T * H);

        // Squeezes h to P values per token, multiplies their GELU by this layer's per-layer input
        // and projects the product back to H. The input row is t * L + i: with 30 layers, token 2
        // in layer 5 reads row 65.
        if (P > 0) {
            gate.resize(size_t(T * P));
            projected.resize(size_t(T * P));
            Kernels::multiply(l.perLayerGate, h.data(), T, gate.data(), m_pool);
            for (int64_t t = 0; t < T; ++t)
                std::copy_n(perLayer.data() + (t * L + i) * P, P, projected.data() + t * P);
            Kernels::geluTanhMul(gate.data(), projected.data(), T * P);
            Kernels::multiply(l.perLayerProjection, gate.data(), T, out.data(), m_pool);
            l.postPerLayerNorm.apply(out.data(), out.data(), T);
            Kernels::add(h.data(), out.data(), T * H);
        }
        // Scales the whole running state, not just the last sublayer's contribution.
        if (l.scalar != 1.0f)
            Kernels::scale(h.data(), l.scalar, T * H);
    }
    // Advances only after all layers have stored their entries, and before the early return, so
    // chunks without logits count as well.
    cache.advance(T);
    if (!logits)
        return;
    const int64_t rows = allLogits ? T : 1;
    // Without allLogits only the last token's row is normalized and projected, which spares the
    // vocabulary-sized product for the others.
    const float* src = allLogits ? h.data() : h.data() + (T - 1) * H;
    m_finalNorm.apply(src, normed.data(), rows);
    // The embedding table doubles as the output layer, so there is no separate output matrix to
    // load.
    Kernels::multiply(m_embed, normed.data(), rows, logits, m_pool);
    if (c.finalLogitSoftcap)
        Kernels::softcap(logits, float(*c.finalLogitSoftcap), rows * c.vocabSize);
}

} // namespace qrt
