/*
 * Turns prepared picture patches into tokens for a language model. The constructor reads the
 * weights once and lays them out for the work per picture; encode then checks the pixels against
 * their grids and, picture by picture, embeds the patches, adds positions, runs the blocks and
 * writes merged tokens into shared result arrays. Patch rows must arrive in merge-block order,
 * because both the position arithmetic in encode and the regrouping in merge depend on it. The
 * divisibility checks in fromJson are what attention and the rotary layout rely on.
 */
#include "runtime/Qwen3VisionTower.h"

#include "runtime/ModelConfig.h"
#include "runtime/RuntimeError.h"
#include "runtime/ThreadPool.h"
#include "runtime/TransformerBlocks.h"
#include "runtime/WeightStore.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace qrt {

namespace {

// A key that is absent or not a whole number yields the fallback, and the range check then runs on
// that value. A fallback of 0 therefore makes the key required: a missing "depth" becomes 0 and
// throws, while a missing "patch_size" becomes 16.
int positiveInt(const QJsonObject& o, const char* key, int fallback)
{
    const int v = o.value(QLatin1String(key)).toInt(fallback);
    if (v <= 0 || v > kLargestWidth)
        throw RuntimeError(QStringLiteral("The vision settings of config.json lack a valid %1.").arg(QLatin1String(key)));
    return v;
}

// Works in place. An activation other than Activation::Gelu takes the tanh approximation; Gelu
// itself takes the exact form with erf.
void gelu(float* x, int64_t n, Activation activation, ThreadPool& pool)
{
    constexpr int64_t Chunk = 16384;
    // Rounding up gives the tail its own task and min stops that task at n: 40000 values make 3
    // tasks, the last covering 32768 to 39999. With n = 0 there are no tasks.
    pool.parallelFor((n + Chunk - 1) / Chunk, [&](int64_t task, int) {
        const int64_t end = std::min(n, (task + 1) * Chunk);
        for (int64_t i = task * Chunk; i < end; ++i) {
            const float v = x[i];
            if (activation == Activation::Gelu)
                x[i] = 0.5f * v * (1.0f + std::erf(v * float(M_SQRT1_2)));
            else
                x[i] = 0.5f * v * (1.0f + std::tanh(0.7978845608f * (v + 0.044715f * v * v * v)));
        }
    });
}

} // namespace

Qwen3VisionConfig Qwen3VisionConfig::fromJson(const QJsonObject& o)
{
    Qwen3VisionConfig c;
    c.depth = positiveInt(o, "depth", 0);
    c.hiddenSize = positiveInt(o, "hidden_size", 0);
    c.intermediateSize = positiveInt(o, "intermediate_size", 0);
    c.numHeads = positiveInt(o, "num_heads", 0);
    c.inChannels = positiveInt(o, "in_channels", 3);
    c.patchSize = positiveInt(o, "patch_size", 16);
    c.temporalPatchSize = positiveInt(o, "temporal_patch_size", 2);
    c.spatialMergeSize = positiveInt(o, "spatial_merge_size", 2);
    c.outHiddenSize = positiveInt(o, "out_hidden_size", 0);
    c.numPositionEmbeddings = positiveInt(o, "num_position_embeddings", 0);
    // A missing list leaves deepstackIndexes empty, and the tower is then built without deepstack
    // mergers.
    for (const QJsonValue& v : o.value(QLatin1String("deepstack_visual_indexes")).toArray())
        c.deepstackIndexes.push_back(v.toInt());
    // Without a hidden_act string the tanh form applies. A name outside the accepted ones throws,
    // since another activation would change the features without any visible error.
    const QString act = o.value(QLatin1String("hidden_act")).toString(QStringLiteral("gelu_pytorch_tanh"));
    if (act == QLatin1String("gelu"))
        c.activation = Activation::Gelu;
    else if (act == QLatin1String("gelu_pytorch_tanh") || act == QLatin1String("gelu_new") || act == QLatin1String("gelu_fast"))
        c.activation = Activation::GeluTanh;
    else
        throw RuntimeError(QStringLiteral("Unsupported vision activation \"%1\" in config.json.").arg(act));
    // attention splits hiddenSize evenly over the heads, and encode splits the width of a head
    // into four equal parts for the cosines and sines of the row and column angles. Hidden size
    // 1024 with 16 heads gives 64 per head and parts of 16; 1056 with 16 heads gives 66, which
    // four does not divide, and is refused.
    if (c.hiddenSize % c.numHeads != 0 || (c.hiddenSize / c.numHeads) % 4 != 0 || c.inChannels != 3)
        throw RuntimeError(QStringLiteral("The vision settings of config.json do not fit together (hidden size %1, %2 heads).")
                               .arg(c.hiddenSize)
                               .arg(c.numHeads));
    // encode compares these with block numbers counted from 0, so a depth of 24 allows 23 at most.
    // A larger index would never match a block and would leave its output at zero.
    for (int i : c.deepstackIndexes)
        if (i < 0 || i >= c.depth)
            throw RuntimeError(QStringLiteral("The vision settings of config.json name a deepstack layer %1 beyond the %2 blocks.").arg(i).arg(c.depth));
    return c;
}

// The result keeps its trailing dot because the constructor appends tensor names directly to it.
// The prefixes are tried in the order listed and the first match wins.
QString Qwen3VisionTower::detectPrefix(const WeightStore& store)
{
    for (const char* p : { "vision_tower.", "model.visual.", "visual." })
        if (store.find(QLatin1String(p) + QStringLiteral("patch_embed.proj.weight")))
            return QLatin1String(p);
    throw RuntimeError(QStringLiteral("The model's weights hold no vision tower (vision_tower.patch_embed.proj.weight)."));
}

// The row width comes from the weight vector, so the same code normalises single patches and whole
// merge blocks; in and out must both hold rows times that width.
void Qwen3VisionTower::LayerNorm::apply(const float* in, float* out, int64_t rows, ThreadPool& pool) const
{
    const int64_t n = int64_t(weight.size());
    pool.parallelFor(rows, [&](int64_t r, int) {
        const float* x = in + r * n;
        float* y = out + r * n;
        // The sums run in double so that rounding does not build up over a wide row.
        double mean = 0;
        for (int64_t i = 0; i < n; ++i)
            mean += x[i];
        mean /= double(n);
        double var = 0;
        for (int64_t i = 0; i < n; ++i)
            var += (x[i] - mean) * (x[i] - mean);
        var /= double(n);
        // The small constant keeps the root away from zero: a row of equal values has variance 0,
        // the differences below are 0 too, and the output is just the bias.
        const float inv = float(1.0 / std::sqrt(var + 1e-6));
        const float m = float(mean);
        for (int64_t i = 0; i < n; ++i)
            y[i] = (x[i] - m) * inv * weight[size_t(i)] + bias[size_t(i)];
    });
}

// Takes T rows of matrix.cols values and fills y with T rows of matrix.rows values.
void Qwen3VisionTower::Linear::apply(const float* x, int64_t T, float* y, ThreadPool& pool) const
{
    Kernels::multiply(matrix, x, T, y, pool);
    // An empty bias means that the weights held none for this layer, see linear().
    if (bias.empty())
        return;
    for (int64_t t = 0; t < T; ++t)
        Kernels::add(y + t * matrix.rows, bias.data(), matrix.rows);
}

// rows is the output width and cols the input width. The bias is optional here: it stays empty
// when the store has no such tensor, and apply then skips the addition.
Qwen3VisionTower::Linear Qwen3VisionTower::linear(const QString& module, int64_t rows, int64_t cols) const
{
    Linear l;
    l.matrix = m_store->matrix(module, rows, cols, m_quantization);
    // The tower's products multiply its activations as floats, as the Gemma 4 tower's do.
    l.matrix.floatInput = true;
    if (m_store->find(module + QStringLiteral(".bias")))
        l.bias = m_store->vector(module + QStringLiteral(".bias"), rows);
    return l;
}

Qwen3VisionTower::LayerNorm Qwen3VisionTower::layerNorm(const QString& module, int64_t size) const
{
    LayerNorm n;
    n.weight = m_store->vector(module + QStringLiteral(".weight"), size);
    n.bias = m_store->vector(module + QStringLiteral(".bias"), size);
    return n;
}

Qwen3VisionTower::Qwen3VisionTower(std::shared_ptr<const WeightStore> store, const Qwen3VisionConfig& config,
                                   const QuantizationConfig& quantization, const QString& prefix, ThreadPool& pool)
    : m_store(std::move(store)), m_config(config), m_quantization(quantization), m_prefix(prefix), m_pool(pool)
{
    const Qwen3VisionConfig& c = m_config;
    const int64_t hidden = c.hiddenSize, ps = c.patchSize, tps = c.temporalPatchSize, C = c.inChannels;
    // Length of one flattened patch, which encode also demands of each pixel row: 3 channels, 2
    // time steps and 16×16 pixels give 1536.
    const int64_t rowSize = C * tps * ps * ps;

    // The convolution's kernel as a matrix over [channel][time][y][x]; the MLX layout keeps the
    // channel last ([out, time, y, x, channel]), the original one first.
    const TensorView& pe = m_store->require(prefix + QStringLiteral("patch_embed.proj.weight"));
    const std::vector<float> raw = m_store->floats(pe.name);
    // The shape alone decides the layout, so all five dimensions are compared. Should both layouts
    // fit, the channel-last reading is taken below.
    const bool channelLast = pe.rank() == 5 && pe.dim(0) == hidden && pe.dim(1) == tps && pe.dim(2) == ps && pe.dim(3) == ps && pe.dim(4) == C;
    const bool channelFirst = pe.rank() == 5 && pe.dim(0) == hidden && pe.dim(1) == C && pe.dim(2) == tps && pe.dim(3) == ps && pe.dim(4) == ps;
    if (!channelLast && !channelFirst)
        throw RuntimeError(QStringLiteral("The tensor %1 is not a %2×%3×%3 patch convolution.").arg(pe.describe()).arg(tps).arg(ps));
    m_patchWeight.resize(size_t(hidden * rowSize));
    for (int64_t o = 0; o < hidden; ++o)
        for (int64_t ch = 0; ch < C; ++ch)
            for (int64_t t = 0; t < tps; ++t)
                for (int64_t y = 0; y < ps; ++y)
                    for (int64_t x = 0; x < ps; ++x) {
                        // Only the source index depends on the layout; the target order is fixed
                        // and must match the order of values within a pixel row. With 3 channels,
                        // 2 time steps and 16×16 pixels, output 0, channel 1, time 0, y 0, x 5
                        // goes to target 517 and comes from source 16 in the channel-last layout.
                        const int64_t src = channelLast ? (((o * tps + t) * ps + y) * ps + x) * C + ch : (((o * C + ch) * tps + t) * ps + y) * ps + x;
                        m_patchWeight[size_t(o * rowSize + ((ch * tps + t) * ps + y) * ps + x)] = raw[size_t(src)];
                    }
    m_patchMatrix = denseF32(m_patchWeight.data(), hidden, rowSize);
    m_patchBias = m_store->vector(prefix + QStringLiteral("patch_embed.proj.bias"), hidden);

    const TensorView& pos = m_store->require(prefix + QStringLiteral("pos_embed.weight"));
    // Rounding and squaring back finds counts that are not square: 2304 gives side 48 and passes,
    // while 2300 also rounds to 48, but 48 × 48 is 2304 and the check throws.
    m_gridSide = int(std::lround(std::sqrt(double(c.numPositionEmbeddings))));
    if (pos.rank() != 2 || pos.dim(0) != c.numPositionEmbeddings || pos.dim(1) != hidden || m_gridSide * m_gridSide != c.numPositionEmbeddings)
        throw RuntimeError(QStringLiteral("The tensor %1 is not a square grid of %2 position embeddings.").arg(pos.describe()).arg(c.numPositionEmbeddings));
    m_posEmbed = m_store->floats(pos.name);

    for (int i = 0; i < c.depth; ++i) {
        const QString p = prefix + QStringLiteral("blocks.%1.").arg(i);
        Block b;
        b.norm1 = layerNorm(p + QStringLiteral("norm1"), hidden);
        b.norm2 = layerNorm(p + QStringLiteral("norm2"), hidden);
        // One product yields query, key and value side by side, hence three times the hidden
        // width; attention takes them apart by offset.
        b.qkv = linear(p + QStringLiteral("attn.qkv"), 3 * hidden, hidden);
        b.proj = linear(p + QStringLiteral("attn.proj"), hidden, hidden);
        b.fc1 = linear(p + QStringLiteral("mlp.linear_fc1"), c.intermediateSize, hidden);
        b.fc2 = linear(p + QStringLiteral("mlp.linear_fc2"), hidden, c.intermediateSize);
        m_blocks.push_back(std::move(b));
    }
    const int64_t merged = hidden * c.spatialMergeSize * c.spatialMergeSize;
    // The norm's width depends on when it runs. With postShuffle it covers a whole merge block,
    // otherwise one patch: hidden size 1024 and merge size 2 give 4096 against 1024. merge() must
    // choose its row count to match.
    auto merger = [&](const QString& p, bool postShuffle) {
        Merger m;
        m.postShuffleNorm = postShuffle;
        m.norm = layerNorm(p + QStringLiteral("norm"), postShuffle ? merged : hidden);
        m.fc1 = linear(p + QStringLiteral("linear_fc1"), merged, merged);
        m.fc2 = linear(p + QStringLiteral("linear_fc2"), c.outHiddenSize, merged);
        return m;
    };
    m_merger = merger(prefix + QStringLiteral("merger."), false);
    // Mergers are numbered by their place in deepstackIndexes, not by block number: with indexes
    // 5, 11 and 17, merger 1 serves block 11.
    for (size_t j = 0; j < c.deepstackIndexes.size(); ++j)
        m_deepstack.push_back(merger(prefix + QStringLiteral("deepstack_merger_list.%1.").arg(j), true));
}

// Attends within one frame at a time: rows of different frames never mix here. x and out hold n
// rows of the hidden size, cosSin holds n rows of one head's width, and frameRows must be positive
// or the frame loop would not advance.
void Qwen3VisionTower::attention(const Block& b, const float* x, int64_t n, int64_t frameRows, const float* cosSin, float* out) const
{
    const int64_t hidden = m_config.hiddenSize, heads = m_config.numHeads, hd = hidden / heads;
    std::vector<float> qkv(size_t(n * 3 * hidden));
    b.qkv.apply(x, n, qkv.data(), m_pool);
    const Rope rope(int(hd), 10000.0, RopeScaling {});
    std::vector<float> ctx(size_t(n * hidden));
    // Rotary embedding of queries and keys, in place: row r holds q, k, v of [heads][hd] each.
    for (int64_t r = 0; r < n; ++r) {
        // Only queries and keys are rotated, so position affects the attention weights but not the
        // values being summed. All heads of a row share the same angles.
        rope.apply(qkv.data() + r * 3 * hidden, int(heads), int(hd), cosSin + r * hd);
        rope.apply(qkv.data() + r * 3 * hidden + hidden, int(heads), int(hd), cosSin + r * hd);
    }
    const float scale = float(1.0 / std::sqrt(double(hd)));
    std::vector<float> q, k, vt;
    for (int64_t f0 = 0; f0 < n; f0 += frameRows) {
        // encode passes whole frames, so L equals frameRows there; min covers a shorter last
        // group.
        const int64_t L = std::min(frameRows, n - f0);
        q.resize(size_t(L * hd));
        k.resize(size_t(L * hd));
        vt.resize(size_t(hd * L));
        for (int64_t h = 0; h < heads; ++h) {
            for (int64_t j = 0; j < L; ++j) {
                // Within a row the query starts at 0, the key at hidden and the value at 2 ×
                // hidden, each divided by head. With hidden size 1024 and 16 heads, head 3 finds
                // them at 192, 1216 and 2240.
                const float* row = qkv.data() + (f0 + j) * 3 * hidden + h * hd;
                std::copy(row, row + hd, q.data() + j * hd);
                std::copy(row + hidden, row + hidden + hd, k.data() + j * hd);
                // The values are stored transposed, one run of L patches per dimension, while
                // queries and keys stay one run per patch.
                for (int64_t d = 0; d < hd; ++d)
                    vt[size_t(d * L + j)] = row[2 * hidden + d];
            }
            // Each head writes its own columns of ctx: the start is shifted by h * hd and the step
            // between rows is the full hidden size, so the heads end up side by side for proj.
            denseAttention(q.data(), k.data(), vt.data(), L, hd, scale, ctx.data() + f0 * hidden + h * hd, hidden, m_pool);
        }
    }
    b.proj.apply(ctx.data(), n, out, m_pool);
}

// n must be a multiple of the squared merge size, which encode ensures through its grid check. out
// receives n / group rows of outHiddenSize values.
void Qwen3VisionTower::merge(const Merger& m, const float* x, int64_t n, float* out) const
{
    const int64_t hidden = m_config.hiddenSize;
    const int64_t group = int64_t(m_config.spatialMergeSize) * m_config.spatialMergeSize;
    const int64_t rows = n / group, merged = hidden * group;
    // Each merge block's patches are consecutive rows, so [n][hidden] is [rows][merged].
    std::vector<float> normed(size_t(n * hidden)), mid(size_t(rows * merged));
    // Both branches fill the same n * hidden values; only the span of one mean and variance
    // differs. For 16 patches and merge size 2, the first normalises 4 wide rows and the second 16
    // narrow ones.
    if (m.postShuffleNorm)
        m.norm.apply(x, normed.data(), rows, m_pool);
    else
        m.norm.apply(x, normed.data(), n, m_pool);
    m.fc1.apply(normed.data(), rows, mid.data(), m_pool);
    // The mergers use the exact form whatever activation the config sets for the blocks.
    gelu(mid.data(), rows * merged, Activation::Gelu, m_pool);
    m.fc2.apply(mid.data(), rows, out, m_pool);
}

Qwen3VisionTower::Features Qwen3VisionTower::encode(const PixelInput& pixels) const
{
    const Qwen3VisionConfig& c = m_config;
    const int64_t hidden = c.hiddenSize, hd = hidden / c.numHeads, ms = c.spatialMergeSize;
    const int64_t rowSize = m_patchMatrix.cols;
    // The patch product reads rowSize values per row straight from this buffer, so a wrong width
    // or a short buffer must be caught before any work starts.
    if (pixels.shape.size() != 2 || pixels.shape[1] != rowSize || int64_t(pixels.values.size()) != pixels.shape[0] * rowSize)
        throw RuntimeError(QStringLiteral("The prepared pixels do not fit the vision tower (rows of %1 values expected).").arg(rowSize));
    int64_t total = 0;
    for (const auto& g : pixels.grids) {
        // Height and width must divide by the merge size; otherwise the block arithmetic below
        // would be wrong and the token count would not be whole.
        if (g[0] <= 0 || g[1] <= 0 || g[2] <= 0 || g[1] % ms || g[2] % ms)
            throw RuntimeError(QStringLiteral("A picture grid of %1×%2×%3 patches does not fit the vision tower.").arg(g[0]).arg(g[1]).arg(g[2]));
        total += int64_t(g[0]) * g[1] * g[2];
    }
    if (total != pixels.shape[0])
        throw RuntimeError(QStringLiteral("The prepared pixels hold %1 patches, their grids %2.").arg(pixels.shape[0]).arg(total));

    Features f;
    // Exact, because each grid passed the check above: a 1×32×48 grid has 1536 patches and gives
    // 384 tokens at merge size 2.
    f.tokens = total / (ms * ms);
    f.merged.resize(size_t(f.tokens * c.outHiddenSize));
    f.deepstack.assign(m_deepstack.size(), std::vector<float>(f.merged.size()));

    // Inverse frequencies of the two position axes: hd/4 each.
    const int64_t quarter = hd / 4;
    std::vector<double> invFreq(static_cast<size_t>(quarter));
    // The exponent runs over half the head width, as each axis owns half. With 64 values per head
    // there are 16 frequencies, from 1 at i = 0 through 0.01 at i = 8.
    for (int64_t i = 0; i < quarter; ++i)
        invFreq[size_t(i)] = 1.0 / std::pow(10000.0, double(2 * i) / double(hd / 2));

    // row0 counts patches already read and token0 tokens already written; both advance at the end
    // of each picture, so the results lie one after another in input order.
    int64_t row0 = 0, token0 = 0;
    for (const auto& g : pixels.grids) {
        const int64_t T = g[0], H = g[1], W = g[2], frame = H * W, n = T * frame;
        std::vector<float> h(size_t(n * hidden));
        // This product leaves out the convolution's bias, which is added together with the
        // position embedding further down.
        Kernels::multiply(m_patchMatrix, pixels.values.data() + row0 * rowSize, n, h.data(), m_pool);
        // Position embedding (bilinear over the learned grid) and rotary angles, per patch in
        // merge-block order: block row, block column, row in block, column in block.
        const int side = m_gridSide;
        std::vector<float> cosSin(size_t(n * hd));
        std::vector<float> pe(static_cast<size_t>(hidden)), cs(static_cast<size_t>(hd));
        for (int64_t i = 0; i < frame; ++i) {
            // Recovers the patch's place in the picture from its place in the sequence. With W = 6
            // and merge size 2, patch 15 lies in block 3 at inner place 3; three blocks fit in a
            // row, so it sits at y = 3, x = 1.
            const int64_t block = i / (ms * ms), inBlock = i % (ms * ms);
            const int64_t y = (block / (W / ms)) * ms + inBlock / ms;
            const int64_t x = (block % (W / ms)) * ms + inBlock % ms;
            // Stretches the picture so that its first and last rows meet the edges of the learned
            // grid. With side 48 and H = 32, y = 31 lands on 47 and y = 10 on about 15.16. A
            // single row would divide by zero, hence the test.
            const double fy = H > 1 ? double(y) * double(side - 1) / double(H - 1) : 0.0;
            const double fx = W > 1 ? double(x) * double(side - 1) / double(W - 1) : 0.0;
            const int y0 = int(fy), x0 = int(fx);
            // On the last row or column the neighbour would lie outside the table, so it is
            // clamped to the edge, where its weight is 0 anyway.
            const int y1 = std::min(y0 + 1, side - 1), x1 = std::min(x0 + 1, side - 1);
            const double dy = fy - y0, dx = fx - x0;
            const float w00 = float((1 - dy) * (1 - dx)), w01 = float((1 - dy) * dx), w10 = float(dy * (1 - dx)), w11 = float(dy * dx);
            const float* e00 = m_posEmbed.data() + int64_t(y0 * side + x0) * hidden;
            const float* e01 = m_posEmbed.data() + int64_t(y0 * side + x1) * hidden;
            const float* e10 = m_posEmbed.data() + int64_t(y1 * side + x0) * hidden;
            const float* e11 = m_posEmbed.data() + int64_t(y1 * side + x1) * hidden;
            for (int64_t d = 0; d < hidden; ++d)
                pe[size_t(d)] = w00 * e00[d] + w01 * e01[d] + w10 * e10[d] + w11 * e11[d];
            const int64_t half = hd / 2;
            for (int64_t j = 0; j < quarter; ++j) {
                // The angles use the patch's own coordinates, not those stretched to the learned
                // grid. The row stores the cosines for y and x first, then the sines in the same
                // order.
                const double ay = double(y) * invFreq[size_t(j)], ax = double(x) * invFreq[size_t(j)];
                cs[size_t(j)] = float(std::cos(ay));
                cs[size_t(quarter + j)] = float(std::cos(ax));
                cs[size_t(half + j)] = float(std::sin(ay));
                cs[size_t(half + quarter + j)] = float(std::sin(ax));
            }
            // Frames share both the embedding and the angles of a position, so nothing added here
            // tells one frame from another.
            for (int64_t t = 0; t < T; ++t) {
                float* row = h.data() + (t * frame + i) * hidden;
                for (int64_t d = 0; d < hidden; ++d)
                    row[d] += m_patchBias[size_t(d)] + pe[size_t(d)];
                std::copy(cs.begin(), cs.end(), cosSin.data() + (t * frame + i) * hd);
            }
        }
        // Scratch space shared by all blocks of this picture. tmp takes first the attention output
        // and then the MLP output, each added to h before it is overwritten.
        std::vector<float> normed(size_t(n * hidden)), tmp(size_t(n * hidden)), mid(size_t(n * c.intermediateSize));
        const int64_t tokens = n / (ms * ms);
        for (size_t l = 0; l < m_blocks.size(); ++l) {
            const Block& b = m_blocks[l];
            // The norm goes to a separate buffer, so that h keeps the unnormalised sum to which
            // the block's result is added.
            b.norm1.apply(h.data(), normed.data(), n, m_pool);
            attention(b, normed.data(), n, frame, cosSin.data(), tmp.data());
            Kernels::add(h.data(), tmp.data(), n * hidden);
            b.norm2.apply(h.data(), normed.data(), n, m_pool);
            b.fc1.apply(normed.data(), n, mid.data(), m_pool);
            gelu(mid.data(), n * c.intermediateSize, c.activation, m_pool);
            b.fc2.apply(mid.data(), n, tmp.data(), m_pool);
            Kernels::add(h.data(), tmp.data(), n * hidden);
            // The position in the list, not the block number, selects both the merger and the
            // output array. merge only reads h, so the next block continues from the same state.
            const auto it = std::find(c.deepstackIndexes.begin(), c.deepstackIndexes.end(), int(l));
            if (it != c.deepstackIndexes.end()) {
                const size_t j = size_t(it - c.deepstackIndexes.begin());
                merge(m_deepstack[j], h.data(), n, f.deepstack[j].data() + token0 * c.outHiddenSize);
            }
        }
        merge(m_merger, h.data(), n, f.merged.data() + token0 * c.outHiddenSize);
        row0 += n;
        token0 += tokens;
    }
    return f;
}

} // namespace qrt
