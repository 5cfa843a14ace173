/*
 * Turns prepared picture patches into embeddings as wide as the text model's, one per pooled
 * square of patches. fromJson() checks the sizes the rest relies on, the constructor loads the
 * weights by them, and encode() takes the pictures one after another, so patches of different
 * pictures do not meet in attention. Within a picture the patches gain position rows, pass through
 * the layers as a running sum that attention() and the MLP add to, and are averaged into tokens.
 * encode() and attention() keep their working buffers in locals and leave the members as the
 * constructor set them.
 */
#include "runtime/Gemma4VisionTower.h"

#include "runtime/ModelConfig.h"
#include "runtime/RuntimeError.h"
#include "runtime/ThreadPool.h"
#include "runtime/WeightStore.h"

#include <algorithm>
#include <cmath>

namespace qrt {

namespace {

// A missing key, or one that is not a whole number, yields the fallback, which then passes the
// same range check. A fallback of 0 therefore makes the key required, and a computed one can be
// refused too: 8 hidden values over 16 heads give a head size of 0, which throws.
int positiveInt(const QJsonObject& o, const char* key, int fallback)
{
    const int v = o.value(QLatin1String(key)).toInt(fallback);
    if (v <= 0 || v > kLargestWidth)
        throw RuntimeError(QStringLiteral("The vision settings of config.json lack a valid %1.").arg(QLatin1String(key)));
    return v;
}

// The weight prefix of the first name that exists, or an error naming what is missing.
QString findPrefix(const WeightStore& store, std::initializer_list<const char*> prefixes, const QString& tensor)
{
    for (const char* p : prefixes)
        if (store.find(QLatin1String(p) + tensor))
            return QLatin1String(p);
    throw RuntimeError(QStringLiteral("The model's weights hold no %1 (%2%3).").arg(tensor.section(QLatin1Char('.'), 0, 0), QLatin1String(*prefixes.begin()), tensor));
}

} // namespace

Gemma4VisionConfig Gemma4VisionConfig::fromJson(const QJsonObject& o)
{
    Gemma4VisionConfig c;
    c.hiddenSize = positiveInt(o, "hidden_size", 0);
    c.intermediateSize = positiveInt(o, "intermediate_size", 0);
    c.numLayers = positiveInt(o, "num_hidden_layers", 0);
    // Must be read before the next two: the key-value heads default to this count, and the default
    // head size divides by it, which is possible because 0 has already thrown.
    c.numHeads = positiveInt(o, "num_attention_heads", 0);
    c.numKvHeads = positiveInt(o, "num_key_value_heads", c.numHeads);
    c.headDim = positiveInt(o, "head_dim", c.hiddenSize / c.numHeads);
    c.patchSize = positiveInt(o, "patch_size", 16);
    c.positionEmbeddingSize = positiveInt(o, "position_embedding_size", 0);
    c.poolingKernelSize = positiveInt(o, "pooling_kernel_size", 3);
    c.rmsNormEps = o.value(QLatin1String("rms_norm_eps")).toDouble(1e-6);
    c.standardize = o.value(QLatin1String("standardize")).toBool(false);
    const QJsonObject rope = o.value(QLatin1String("rope_parameters")).toObject();
    // A nested rope_theta wins over a top-level one, and 100 stands when neither is a number. A
    // missing rope_parameters reads as an empty object and takes the same path.
    c.ropeTheta = rope.value(QLatin1String("rope_theta")).toDouble(o.value(QLatin1String("rope_theta")).toDouble(100.0));
    const QString act = o.value(QLatin1String("hidden_activation")).toString(o.value(QLatin1String("hidden_act")).toString(QStringLiteral("gelu_pytorch_tanh")));
    if (act == QLatin1String("gelu"))
        c.activation = Activation::Gelu;
    else if (act == QLatin1String("gelu_pytorch_tanh") || act == QLatin1String("gelu_new") || act == QLatin1String("gelu_fast"))
        c.activation = Activation::GeluTanh;
    else
        throw RuntimeError(QStringLiteral("Unsupported vision activation \"%1\" in config.json.").arg(act));
    // A head is split into two halves, one per picture axis, and each half turns in pairs of
    // values, hence the multiple of 4: a head of 64 gives halves of 32 with 16 pairs each. The
    // heads must divide evenly among the key-value heads because attention() serves them in equal
    // groups.
    if (c.headDim % 4 != 0 || c.numHeads % c.numKvHeads != 0)
        throw RuntimeError(QStringLiteral("The vision settings of config.json do not fit together (head size %1, %2 heads, %3 key-value heads).")
                               .arg(c.headDim)
                               .arg(c.numHeads)
                               .arg(c.numKvHeads));
    return c;
}

void Gemma4VisionTower::Linear::apply(const float* x, int64_t T, float* y, std::vector<float>& scratch, ThreadPool& pool) const
{
    // The input is clamped in a copy, since callers pass the same x to several maps that have
    // bounds of their own (q, k and v, or gate and up). x must not point into scratch, which is
    // overwritten here.
    if (clipped) {
        scratch.assign(x, x + T * matrix.cols);
        for (float& v : scratch)
            v = std::clamp(v, inMin, inMax);
        x = scratch.data();
    }
    Kernels::multiply(matrix, x, T, y, pool);
    if (clipped)
        for (int64_t i = 0; i < T * matrix.rows; ++i)
            y[i] = std::clamp(y[i], outMin, outMax);
}

Gemma4VisionTower::Linear Gemma4VisionTower::linear(const QString& module, int64_t rows, int64_t cols) const
{
    // The released weights wrap each linear map of the tower ("….linear.weight" with its clamp
    // bounds beside it); converted ones may have dropped the wrapper.
    const QString inner = module + QStringLiteral(".linear");
    Linear l;
    l.matrix = m_store->matrix(m_store->hasMatrix(inner) ? inner : module, rows, cols, m_quantization);
    l.matrix.floatInput = true;
    // One stored bound is enough to turn clamping on. With only input_max = 4, say, inputs above 4
    // drop to 4, while the other three limits stay infinite and change nothing.
    auto bound = [&](const char* name, float& target) {
        if (m_store->find(module + QLatin1Char('.') + QLatin1String(name))) {
            target = m_store->vector(module + QLatin1Char('.') + QLatin1String(name), 1)[0];
            l.clipped = true;
        }
    };
    bound("input_min", l.inMin);
    bound("input_max", l.inMax);
    bound("output_min", l.outMin);
    bound("output_max", l.outMax);
    return l;
}

Gemma4VisionTower::Gemma4VisionTower(std::shared_ptr<const WeightStore> store, const Gemma4VisionConfig& config, int64_t textHidden,
                                     const QuantizationConfig& quantization, ThreadPool& pool)
    : m_store(std::move(store)), m_config(config), m_textHidden(textHidden), m_quantization(quantization), m_pool(pool)
{
    const Gemma4VisionConfig& c = m_config;
    const WeightStore& s = *m_store;
    const int64_t H = c.hiddenSize, d = c.headDim, P = c.positionEmbeddingSize;
    const float eps = float(c.rmsNormEps);
    m_prefix = findPrefix(s, { "vision_tower.", "model.vision_tower." }, QStringLiteral("patch_embedder.position_embedding_table"));
    const QString pe = m_prefix + QStringLiteral("patch_embedder.");
    // The tower's products multiply its activations as floats: they sit far from zero beside
    // small differences, which an 8-bit copy of them would blur.
    m_inputProjection = s.matrix(pe + QStringLiteral("input_proj"), H, 3 * int64_t(c.patchSize) * c.patchSize, m_quantization);
    m_inputProjection.floatInput = true;
    const TensorView& table = s.require(pe + QStringLiteral("position_embedding_table"));
    // encode() indexes the table without further checks, at row x for a patch's column and at row
    // P + y for its row, so the shape has to match exactly.
    if (table.rank() != 3 || table.dim(0) != 2 || table.dim(1) != P || table.dim(2) != H)
        throw RuntimeError(QStringLiteral("The tensor %1 is not two tables of %2 position embeddings.").arg(table.describe()).arg(P));
    m_positionTable = s.floats(table.name);

    for (int i = 0; i < c.numLayers; ++i) {
        const QString p = m_prefix + QStringLiteral("encoder.layers.%1.").arg(i);
        const QString a = p + QStringLiteral("self_attn.");
        Layer l;
        l.inputNorm = RmsNorm::load(s, p + QStringLiteral("input_layernorm.weight"), H, eps, false);
        l.postAttentionNorm = RmsNorm::load(s, p + QStringLiteral("post_attention_layernorm.weight"), H, eps, false);
        l.preFeedforwardNorm = RmsNorm::load(s, p + QStringLiteral("pre_feedforward_layernorm.weight"), H, eps, false);
        l.postFeedforwardNorm = RmsNorm::load(s, p + QStringLiteral("post_feedforward_layernorm.weight"), H, eps, false);
        l.qNorm = RmsNorm::load(s, a + QStringLiteral("q_norm.weight"), d, eps, false);
        l.kNorm = RmsNorm::load(s, a + QStringLiteral("k_norm.weight"), d, eps, false);
        l.q = linear(a + QStringLiteral("q_proj"), c.numHeads * d, H);
        l.k = linear(a + QStringLiteral("k_proj"), c.numKvHeads * d, H);
        l.v = linear(a + QStringLiteral("v_proj"), c.numKvHeads * d, H);
        l.o = linear(a + QStringLiteral("o_proj"), H, c.numHeads * d);
        l.gate = linear(p + QStringLiteral("mlp.gate_proj"), c.intermediateSize, H);
        l.up = linear(p + QStringLiteral("mlp.up_proj"), c.intermediateSize, H);
        l.down = linear(p + QStringLiteral("mlp.down_proj"), H, c.intermediateSize);
        m_layers.push_back(std::move(l));
    }
    // encode() reads these two under the same flag; otherwise they stay empty.
    if (c.standardize) {
        m_stdBias = s.vector(m_prefix + QStringLiteral("std_bias"), H);
        m_stdScale = s.vector(m_prefix + QStringLiteral("std_scale"), H);
    }
    // The projector lies outside the tower's prefix, so its own is searched for. The search needs
    // the full tensor name with .weight, while matrix() is given the name without it.
    const QString projector = findPrefix(s, { "embed_vision.", "model.embed_vision." }, QStringLiteral("embedding_projection.weight"));
    m_projection = s.matrix(projector + QStringLiteral("embedding_projection"), textHidden, H, m_quantization);
    m_projection.floatInput = true;
    // Each half of a head rotates by one axis with the frequencies of a half-size head.
    m_rope = Rope(int(d / 2), c.ropeTheta, RopeScaling {});
}

// Grouped-query attention over one picture of n patches, writing n rows of the hidden size to out.
// The caller norms x beforehand and adds the result to its running sum. The two angle tables hold
// d / 2 floats per patch; encode() computes them once for all layers.
void Gemma4VisionTower::attention(const Layer& l, const float* x, int64_t n, const std::vector<float>& cosSinX,
                                  const std::vector<float>& cosSinY, float* out) const
{
    const Gemma4VisionConfig& c = m_config;
    const int64_t heads = c.numHeads, kvHeads = c.numKvHeads, d = c.headDim, half = d / 2, group = heads / kvHeads;
    std::vector<float> q(size_t(n * heads * d)), k(size_t(n * kvHeads * d)), v(size_t(n * kvHeads * d)), scratch;
    l.q.apply(x, n, q.data(), scratch, m_pool);
    l.k.apply(x, n, k.data(), scratch, m_pool);
    l.v.apply(x, n, v.data(), scratch, m_pool);
    // These norms carry a learned weight per value of a head, so they must come before the
    // rotation: afterwards they would weight values already mixed in pairs and give other scores.
    l.qNorm.apply(q.data(), q.data(), n * heads);
    l.kNorm.apply(k.data(), k.data(), n * kvHeads);
    const std::vector<float> ones(size_t(d), 1.0f);
    const float eps = float(c.rmsNormEps);
    m_pool.parallelFor(n, [&](int64_t r, int) {
        for (int64_t h = 0; h < kvHeads; ++h)
            Kernels::rmsNorm(v.data() + (r * kvHeads + h) * d, ones.data(), v.data() + (r * kvHeads + h) * d, d, eps);
        // The rope is built for half a head, so a call turns d / 2 values in each head and steps d
        // to the next. Starting at 0 reaches the first halves, starting at half the second ones.
        m_rope.apply(q.data() + r * heads * d, int(heads), int(d), cosSinX.data() + r * half);
        m_rope.apply(q.data() + r * heads * d + half, int(heads), int(d), cosSinY.data() + r * half);
        m_rope.apply(k.data() + r * kvHeads * d, int(kvHeads), int(d), cosSinX.data() + r * half);
        m_rope.apply(k.data() + r * kvHeads * d + half, int(kvHeads), int(d), cosSinY.data() + r * half);
    });
    // Every patch sees every patch of its picture; the scores are not scaled. Heads that share a
    // key-value head share its gathered keys and values.
    std::vector<float> context(size_t(n * heads * d)), qh(size_t(n * d)), kh(size_t(n * d)), vt(size_t(d * n));
    // With 12 heads and 4 key-value heads, group is 3 and g = 1 serves heads 3, 4 and 5, so its
    // keys and values are gathered once for the three.
    for (int64_t g = 0; g < kvHeads; ++g) {
        for (int64_t j = 0; j < n; ++j) {
            const float* kr = k.data() + (j * kvHeads + g) * d;
            const float* vr = v.data() + (j * kvHeads + g) * d;
            std::copy(kr, kr + d, kh.data() + j * d);
            // Values are gathered transposed, [d][n], unlike the keys and queries, which stay
            // [n][d]: value i of patch j lands at i * n + j.
            for (int64_t i = 0; i < d; ++i)
                vt[size_t(i * n + j)] = vr[i];
        }
        for (int64_t h = g * group; h < (g + 1) * group; ++h) {
            for (int64_t j = 0; j < n; ++j)
                std::copy_n(q.data() + (j * heads + h) * d, d, qh.data() + j * d);
            // Head h writes its d values at offset h * d of each patch's row of heads * d, so the
            // heads end up side by side as the output map reads them.
            denseAttention(qh.data(), kh.data(), vt.data(), n, d, 1.0f, context.data() + h * d, heads * d, m_pool);
        }
    }
    l.o.apply(context.data(), n, out, scratch, m_pool);
}

Gemma4VisionTower::Features Gemma4VisionTower::encode(const PixelInput& pixels) const
{
    const Gemma4VisionConfig& c = m_config;
    const int64_t H = c.hiddenSize, half = c.headDim / 2, kp = c.poolingKernelSize, P = c.positionEmbeddingSize;
    const int64_t rowSize = m_inputProjection.cols;
    // For patches of 16 × 16 a row holds 3 * 16 * 16 = 768 values. The length of the data is
    // checked against the shape too, because the copies below rely on it.
    if (pixels.shape.size() != 2 || pixels.shape[1] != rowSize || int64_t(pixels.values.size()) != pixels.shape[0] * rowSize)
        throw RuntimeError(QStringLiteral("The prepared pixels do not fit the vision tower (rows of %1 values expected).").arg(rowSize));
    int64_t total = 0, tokens = 0;
    for (const auto& g : pixels.grids) {
        // Sides that are multiples of the pooling size leave no partly filled square, and sides of
        // at most P keep the position lookups inside the table. With a pooling size of 3, a grid
        // of 6 × 9 counts 54 patches and 6 tokens.
        if (g[0] != 1 || g[1] <= 0 || g[2] <= 0 || g[1] % kp || g[2] % kp || g[1] > P || g[2] > P)
            throw RuntimeError(QStringLiteral("A picture grid of %1×%2×%3 patches does not fit the vision tower.").arg(g[0]).arg(g[1]).arg(g[2]));
        total += int64_t(g[1]) * g[2];
        tokens += int64_t(g[1] / kp) * (g[2] / kp);
    }
    // With more patches in the grids than in the pixels, the copy for a later picture would read
    // past the end.
    if (total != pixels.shape[0])
        throw RuntimeError(QStringLiteral("The prepared pixels hold %1 patches, their grids %2.").arg(pixels.shape[0]).arg(total));

    Features f;
    f.tokens = tokens;
    // The zeros matter: pooling adds into these values.
    f.pooled.assign(size_t(tokens * H), 0.0f);
    f.embedded.resize(size_t(tokens * m_textHidden));
    // Where the current picture starts among the patches and among the tokens; both advance at the
    // end of the loop.
    int64_t row0 = 0, token0 = 0;
    for (const auto& g : pixels.grids) {
        const int64_t rows = g[1], cols = g[2], n = rows * cols;
        std::vector<float> scaled(pixels.values.begin() + row0 * rowSize, pixels.values.begin() + (row0 + n) * rowSize);
        // 0 becomes -1, 0.5 becomes 0 and 1 stays 1.
        for (float& v : scaled)
            v = 2.0f * (v - 0.5f);
        std::vector<float> h(size_t(n * H));
        Kernels::multiply(m_inputProjection, scaled.data(), n, h.data(), m_pool);
        std::vector<float> cosSinX(size_t(n * half)), cosSinY(size_t(n * half));
        for (int64_t i = 0; i < n; ++i) {
            // With 9 columns, patch 11 has y = 1 and x = 2, so it adds row 2 of the first table
            // and row 1 of the second, which is row P + 1 of the flat array.
            const int64_t y = i / cols, x = i % cols;
            const float* ex = m_positionTable.data() + x * H;
            const float* ey = m_positionTable.data() + (P + y) * H;
            for (int64_t e = 0; e < H; ++e)
                h[size_t(i * H + e)] += ex[e] + ey[e];
            m_rope.angles(x, cosSinX.data() + i * half);
            m_rope.angles(y, cosSinY.data() + i * half);
        }
        std::vector<float> normed(size_t(n * H)), tmp(size_t(n * H)), gate(size_t(n * c.intermediateSize)),
            up(size_t(n * c.intermediateSize)), scratch;
        // h is the running sum. Each half of a layer works on a normed copy, norms its result and
        // adds that back, so h itself is never normed. The other buffers are overwritten layer by
        // layer.
        for (const Layer& l : m_layers) {
            l.inputNorm.apply(h.data(), normed.data(), n);
            attention(l, normed.data(), n, cosSinX, cosSinY, tmp.data());
            l.postAttentionNorm.apply(tmp.data(), tmp.data(), n);
            Kernels::add(h.data(), tmp.data(), n * H);
            l.preFeedforwardNorm.apply(h.data(), normed.data(), n);
            l.gate.apply(normed.data(), n, gate.data(), scratch, m_pool);
            l.up.apply(normed.data(), n, up.data(), scratch, m_pool);
            const int64_t inter = c.intermediateSize;
            m_pool.parallelFor(n, [&](int64_t r, int) {
                // The product is written over the gate, which then serves as the input of the down
                // map.
                float* g = gate.data() + r * inter;
                const float* u = up.data() + r * inter;
                if (c.activation == Activation::GeluTanh) {
                    Kernels::geluTanhMul(g, u, inter);
                    return;
                }
                // The exact GELU, by way of erf, times the up value: a gate of 1 gives about 0.841
                // * u.
                for (int64_t i = 0; i < inter; ++i)
                    g[i] = 0.5f * g[i] * (1.0f + std::erf(g[i] * float(M_SQRT1_2))) * u[i];
            });
            l.down.apply(gate.data(), n, tmp.data(), scratch, m_pool);
            l.postFeedforwardNorm.apply(tmp.data(), tmp.data(), n);
            Kernels::add(h.data(), tmp.data(), n * H);
        }
        // Average each k × k square (squares counted row by row), then scale.
        const int64_t poolCols = cols / kp;
        // One factor does both the averaging and the scaling: a hidden size of 1024 and k = 3 give
        // 32 / 9, about 3.56, for each of the 9 patches.
        const float weight = float(std::sqrt(double(H)) / double(kp * kp));
        float* pooled = f.pooled.data() + token0 * H;
        for (int64_t i = 0; i < n; ++i) {
            // With 9 columns and k = 3, patch 31 lies at y = 3, x = 4 and goes to token 1 * 3 + 1
            // = 4.
            const int64_t y = i / cols, x = i % cols, t = (y / kp) * poolCols + x / kp;
            for (int64_t e = 0; e < H; ++e)
                pooled[t * H + e] += weight * h[size_t(i * H + e)];
        }
        const int64_t count = (rows / kp) * poolCols;
        // Has to wait until the squares are complete, since bias and scale apply to the finished
        // sums.
        if (c.standardize)
            for (int64_t t = 0; t < count; ++t)
                for (int64_t e = 0; e < H; ++e)
                    pooled[t * H + e] = (pooled[t * H + e] - m_stdBias[size_t(e)]) * m_stdScale[size_t(e)];
        row0 += n;
        token0 += count;
    }
    // The projector: RMS norm without weights, then the map to the text width.
    std::vector<float> normed(f.pooled.size());
    const std::vector<float> ones(size_t(H), 1.0f);
    // The tokens of all pictures lie back to back, so one pass covers them. Norming into a
    // separate buffer leaves pooled as the tower put it out.
    for (int64_t t = 0; t < tokens; ++t)
        Kernels::rmsNorm(f.pooled.data() + t * H, ones.data(), normed.data() + t * H, H, float(c.rmsNormEps));
    Kernels::multiply(m_projection, normed.data(), tokens, f.embedded.data(), m_pool);
    return f;
}

} // namespace qrt
