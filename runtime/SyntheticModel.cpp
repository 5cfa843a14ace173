/*
 * Builds model folders with random weights for text and vision-language architectures. Each public
 * function adds the quantization entry to the given JSON, parses that same JSON into typed configs
 * and derives the tensor shapes from them. A Writer draws the values, quantizes matrices where the
 * config asks for it and collects the tensors in memory, spread over one or more shards;
 * finishModel then puts the shards and the config on disk. The random generator and the shard
 * counter advance with the calls, so the order in which tensors are added decides both their
 * values and their shard for a given seed.
 */
#include "runtime/SyntheticModel.h"

#include "runtime/Gemma4Model.h"
#include "runtime/Gemma4VisionTower.h"
#include "runtime/Kernels.h"
#include "runtime/ModelConfig.h"
#include "runtime/Qwen3VisionTower.h"
#include "runtime/RuntimeError.h"
#include "runtime/SafeTensors.h"

#include <QDir>
#include <QJsonDocument>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <random>

namespace qrt {

// Each group gets its own scale and bias, and an element is restored as bias + scale * q. With 4
// bits, q runs from 0 to 15: a group spanning -0.5 to 1.375 gets scale 1.875 / 15 = 0.125 and bias
// -0.5, so the value 0.25 becomes q = 6.
QuantizedTensor quantizeAffine(const float* w, int64_t rows, int64_t cols, int bits, int groupSize)
{
    if (groupSize <= 0 || cols % groupSize != 0 || (bits != 2 && bits != 4 && bits != 8))
        throw RuntimeError(QStringLiteral("%1 columns cannot be quantized with %2 bits in groups of %3.").arg(cols).arg(bits).arg(groupSize));
    QuantizedTensor q;
    const int64_t groups = cols / groupSize;
    const uint32_t maxq = (1u << bits) - 1u;
    // The zero fill matters here, because the elements are merged into their bytes with OR. Two
    // rows of 64 columns at 4 bits take 64 bytes.
    q.packed = QByteArray(qsizetype(rows * cols * bits / 8), '\0');
    q.scales = QByteArray(qsizetype(rows * groups * 2), '\0');
    q.biases = QByteArray(qsizetype(rows * groups * 2), '\0');
    auto* packed = reinterpret_cast<uint8_t*>(q.packed.data());
    auto* scales = reinterpret_cast<uint16_t*>(q.scales.data());
    auto* biases = reinterpret_cast<uint16_t*>(q.biases.data());
    for (int64_t r = 0; r < rows; ++r) {
        for (int64_t g = 0; g < groups; ++g) {
            const float* x = w + r * cols + g * groupSize;
            const auto [mn, mx] = std::minmax_element(x, x + groupSize);
            // The lower limit keeps the scale above zero when all values of a group are equal;
            // without it the division below would be by zero.
            const uint16_t sb = floatToBf16(std::max((*mx - *mn) / float(maxq), 1e-7f));
            const uint16_t bb = floatToBf16(*mn);
            scales[r * groups + g] = sb;
            biases[r * groups + g] = bb;
            // The elements are quantized against the scale and bias as they read back from
            // bfloat16, not against the exact ones. A reader has just the rounded pair, so this
            // keeps the rounding of the pair from adding an avoidable error to each element.
            const float s = bf16ToFloat(sb), b = bf16ToFloat(bb);
            for (int64_t i = 0; i < groupSize; ++i) {
                const float v = std::round((x[i] - b) / s);
                // Rounding the pair to bfloat16 can move the bias above the group's minimum or
                // make the scale slightly too small, which puts the quotient below 0 or above
                // maxq. Unclamped, such a value would spill into the bits of its neighbours.
                const uint32_t qi = uint32_t(std::clamp(v, 0.0f, float(maxq)));
                // Bit position of the element in the whole matrix, lowest bits first. At 4 bits,
                // element 9 starts at bit 36, which is byte 4 with a shift of 4. Since 2, 4 and 8
                // divide 8, an element never crosses a byte boundary, and filling bytes from the
                // low end gives the little-endian word order.
                const int64_t bit = (r * cols + g * groupSize + i) * bits;
                packed[bit >> 3] |= uint8_t(qi << (bit & 7));
            }
        }
    }
    return q;
}

namespace {

// Collects the tensors of one model. It keeps a reference to the options, which must therefore
// outlive it; the public functions below hold both for the length of one call. There is at least
// one shard even when the options ask for zero or fewer, so the modulo in next() has a valid
// divisor.
struct Writer {
    const SyntheticModelOptions& options;
    const QuantizationConfig quantization;
    std::mt19937_64 rng;
    std::vector<SafeTensorsWriter> shards;
    int64_t counter = 0;

    Writer(const SyntheticModelOptions& o, const QJsonObject& config)
        : options(o), quantization(QuantizationConfig::fromJson(config)), rng(o.seed), shards(size_t(std::max(1, o.shards))) {}

    // Hands out the shards in turn: with two shards, successive calls give 0, 1, 0, 1. Tensors
    // that belong in the same file must be added through one returned reference, as matrix() does.
    SafeTensorsWriter& next() { return shards[size_t(counter++ % int64_t(shards.size()))]; }

    // Uniform values with the given standard deviation (a fast generator: benchmark models hold
    // billions of weights).
    std::vector<float> random(int64_t n, float scale, float offset = 0.0f)
    {
        std::vector<float> v(static_cast<size_t>(n));
        // One draw from the seeded generator starts a xorshift sequence for this tensor. The
        // shared generator thus moves by one step per tensor, whatever the tensor's size.
        uint64_t state = rng();
        // A uniform distribution over [-a, a) has the standard deviation a / sqrt(3), so the half
        // width is scale * sqrt(3), here divided by 2^23. The top 24 bits of the state, shifted to
        // be centred on zero, fit a float exactly. A scale of 0.05 gives values within about 0.087
        // of the offset.
        const float width = scale * 1.7320508f / float(uint64_t(1) << 23);
        for (float& x : v) {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            x = offset + (float(int32_t(state >> 40) - (1 << 23))) * width;
        }
        return v;
    }

    static QByteArray bf16(const std::vector<float>& v)
    {
        QByteArray out(qsizetype(v.size() * 2), '\0');
        auto* p = reinterpret_cast<uint16_t*>(out.data());
        for (size_t i = 0; i < v.size(); ++i)
            p[i] = floatToBf16(v[i]);
        return out;
    }

    // Adds a weight matrix under the module's name without a suffix; the suffixes are appended
    // here, and the bare name is also what selects the quantization settings. The values are drawn
    // before the choice between packed and dense, so that choice does not shift the random
    // sequence of later tensors.
    void matrix(const QString& module, int64_t rows, int64_t cols)
    {
        const std::vector<float> w = random(rows * cols, options.weightScale);
        // Taken once, so that weight, scales and biases end up in the same shard.
        SafeTensorsWriter& f = next();
        const QuantizationSpec spec = quantization.forModule(module);
        // As the converters do, a matrix whose rows do not split into whole groups stays dense.
        if (spec.quantized && spec.groupSize > 0 && cols % spec.groupSize == 0) {
            const QuantizedTensor q = quantizeAffine(w.data(), rows, cols, spec.bits, spec.groupSize);
            // The shape counts 32-bit words, not elements. A 128 x 256 matrix with 4 bits and
            // groups of 64 gives a weight of [128, 32] and scales and biases of [128, 4].
            f.add(module + QStringLiteral(".weight"), DType::U32, { rows, cols * spec.bits / 32 }, q.packed);
            f.add(module + QStringLiteral(".scales"), DType::BF16, { rows, cols / spec.groupSize }, q.scales);
            f.add(module + QStringLiteral(".biases"), DType::BF16, { rows, cols / spec.groupSize }, q.biases);
        } else {
            f.add(module + QStringLiteral(".weight"), DType::BF16, { rows, cols }, bf16(w));
        }
    }

    // Unlike matrix(), this takes the complete tensor name, suffix included, and stores bfloat16
    // whatever the quantization settings say.
    void vector(const QString& name, int64_t n, float scale, float offset)
    {
        next().add(name, DType::BF16, { n }, bf16(random(n, scale, offset)));
    }
};

} // namespace

namespace {

// The text decoder's tensors below `prefix`, and the output head `lmHead` when not tied.
void writeTextTensors(Writer& w, const TextModelConfig& c, const QString& prefix, const QString& lmHead)
{
    const int64_t hidden = c.hiddenSize, hd = c.headDim;
    // Gemma's norms scale by 1 + w, so their weights sit near 0; the others near 1.
    const float normOffset = c.normPlusOne ? 0.0f : 1.0f;
    // The names and shapes from here on have to match what the TextDecoder constructor asks for; a
    // change on one side needs the same change on the other.
    w.matrix(prefix + QStringLiteral("embed_tokens"), c.vocabSize, hidden);
    for (int i = 0; i < c.numLayers; ++i) {
        const QString p = prefix + QStringLiteral("layers.%1.").arg(i);
        w.vector(p + QStringLiteral("input_layernorm.weight"), hidden, 0.1f, normOffset);
        w.vector(p + QStringLiteral("post_attention_layernorm.weight"), hidden, 0.1f, normOffset);
        if (c.sandwichNorms) {
            w.vector(p + QStringLiteral("pre_feedforward_layernorm.weight"), hidden, 0.1f, normOffset);
            w.vector(p + QStringLiteral("post_feedforward_layernorm.weight"), hidden, 0.1f, normOffset);
        }
        const QString a = p + QStringLiteral("self_attn.");
        // Rows are outputs and columns inputs. With 8 heads, 2 key/value heads and a head size of
        // 32, q_proj has 256 rows while k_proj and v_proj have 64.
        w.matrix(a + QStringLiteral("q_proj"), c.numHeads * hd, hidden);
        w.matrix(a + QStringLiteral("k_proj"), c.numKvHeads * hd, hidden);
        w.matrix(a + QStringLiteral("v_proj"), c.numKvHeads * hd, hidden);
        w.matrix(a + QStringLiteral("o_proj"), hidden, c.numHeads * hd);
        // The output projection gets no bias; the decoder looks for these three.
        if (c.attentionBias) {
            w.vector(a + QStringLiteral("q_proj.bias"), c.numHeads * hd, 0.1f, 0.0f);
            w.vector(a + QStringLiteral("k_proj.bias"), c.numKvHeads * hd, 0.1f, 0.0f);
            w.vector(a + QStringLiteral("v_proj.bias"), c.numKvHeads * hd, 0.1f, 0.0f);
        }
        if (c.qkNorm) {
            // These norms act on single heads, hence the length of one head instead of the hidden
            // size.
            w.vector(a + QStringLiteral("q_norm.weight"), hd, 0.1f, normOffset);
            w.vector(a + QStringLiteral("k_norm.weight"), hd, 0.1f, normOffset);
        }
        const QString m = p + QStringLiteral("mlp.");
        w.matrix(m + QStringLiteral("gate_proj"), c.intermediateSize, hidden);
        w.matrix(m + QStringLiteral("up_proj"), c.intermediateSize, hidden);
        w.matrix(m + QStringLiteral("down_proj"), hidden, c.intermediateSize);
    }
    w.vector(prefix + QStringLiteral("norm.weight"), hidden, 0.1f, normOffset);
    // With tied embeddings no head is stored, and the decoder uses the embedding matrix in its
    // place.
    if (!c.tieWordEmbeddings)
        w.matrix(lmHead, c.vocabSize, hidden);
}

// Returns the config that is used both to build the weights and to write config.json, so the two
// agree. With bits > 0 the same object replaces whatever stood under either key; with bits at 0
// the config passes through unchanged, including a quantization entry it may already hold.
QJsonObject withQuantization(const QJsonObject& input, const SyntheticModelOptions& options)
{
    QJsonObject config = input;
    if (options.bits > 0) {
        const QJsonObject q { { QStringLiteral("bits"), options.bits }, { QStringLiteral("group_size"), options.groupSize } };
        config.insert(QStringLiteral("quantization"), q);
        config.insert(QStringLiteral("quantization_config"), q);
    }
    return config;
}

void writeJson(const QString& path, const QJsonObject& object)
{
    // QSaveFile writes to a temporary file and renames it on commit, so a failure leaves an
    // existing file as it was. A failed write also makes commit() return false, which is why the
    // result of write() is not checked separately.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw RuntimeError(QStringLiteral("The file %1 cannot be written.").arg(path));
    file.write(QJsonDocument(object).toJson());
    if (!file.commit())
        throw RuntimeError(QStringLiteral("The file %1 cannot be written.").arg(path));
}

// The weight files (one, or shards with their index) and config.json.
void finishModel(const QString& folder, Writer& w, const QJsonObject& config)
{
    const QDir dir(folder);
    if (w.shards.size() == 1) {
        w.shards[0].write(dir.filePath(QStringLiteral("model.safetensors")));
    } else {
        QJsonObject map;
        const int n = int(w.shards.size());
        for (int i = 0; i < n; ++i) {
            // The numbers count from 1 and are padded to five digits: the first of two shards is
            // model-00001-of-00002.safetensors.
            const QString name = QStringLiteral("model-%1-of-%2.safetensors").arg(i + 1, 5, 10, QLatin1Char('0')).arg(n, 5, 10, QLatin1Char('0'));
            // The shard has to be on disk first, because the index takes its tensor names by
            // opening the finished file again. This also runs the header checks on it. The names
            // are returned by value, so the loop does not depend on the mapped file staying open.
            w.shards[size_t(i)].write(dir.filePath(name));
            for (const QString& tensor : SafeTensorsFile(dir.filePath(name)).tensorNames())
                map.insert(tensor, name);
        }
        writeJson(dir.filePath(QStringLiteral("model.safetensors.index.json")),
                  QJsonObject { { QStringLiteral("metadata"), QJsonObject {} }, { QStringLiteral("weight_map"), map } });
    }
    writeJson(dir.filePath(QStringLiteral("config.json")), config);
}

} // namespace

void writeSyntheticTextModel(const QString& folder, const QJsonObject& inputConfig, const SyntheticModelOptions& options)
{
    // The config is parsed before the folder is created, so an exception from parsing leaves no
    // empty folder behind.
    const QJsonObject config = withQuantization(inputConfig, options);
    const TextModelConfig c = TextModelConfig::fromJson(config);
    if (!QDir().mkpath(folder))
        throw RuntimeError(QStringLiteral("The folder %1 cannot be created.").arg(folder));
    Writer w(options, config);
    writeTextTensors(w, c, QStringLiteral("model."), QStringLiteral("lm_head"));
    finishModel(folder, w, config);
}

void writeSyntheticQwen3VLModel(const QString& folder, const QJsonObject& inputConfig, const QJsonObject& preprocessorConfig,
                                const SyntheticModelOptions& options)
{
    const QJsonObject config = withQuantization(inputConfig, options);
    const TextModelConfig c = TextModelConfig::fromJson(config);
    // Without a vision_config entry, this parses an empty object.
    const Qwen3VisionConfig v = Qwen3VisionConfig::fromJson(config.value(QLatin1String("vision_config")).toObject());
    if (!QDir().mkpath(folder))
        throw RuntimeError(QStringLiteral("The folder %1 cannot be created.").arg(folder));
    Writer w(options, config);
    writeTextTensors(w, c, QStringLiteral("language_model.model."), QStringLiteral("language_model.lm_head"));
    const QString p = QStringLiteral("vision_tower.");
    // Width after joining a square of neighbouring patches: a hidden size of 1024 with a merge
    // size of 2 gives 4096.
    const int64_t hidden = v.hiddenSize, merged = hidden * v.spatialMergeSize * v.spatialMergeSize;
    // The patch convolution in the MLX layout [out, time, y, x, channel], never quantized.
    const int64_t kernel = int64_t(v.temporalPatchSize) * v.patchSize * v.patchSize * v.inChannels;
    w.next().add(p + QStringLiteral("patch_embed.proj.weight"), DType::BF16,
                 { hidden, v.temporalPatchSize, v.patchSize, v.patchSize, v.inChannels },
                 Writer::bf16(w.random(hidden * kernel, options.weightScale)));
    w.vector(p + QStringLiteral("patch_embed.proj.bias"), hidden, 0.1f, 0.0f);
    // Added directly instead of through matrix(), which would quantize the table if its columns
    // split into whole groups.
    w.next().add(p + QStringLiteral("pos_embed.weight"), DType::BF16, { v.numPositionEmbeddings, hidden },
                 Writer::bf16(w.random(int64_t(v.numPositionEmbeddings) * hidden, 0.5f)));
    // The weight and the bias are separate calls to next(), so with several shards they land in
    // different files and a reader needs the index to find both.
    auto linear = [&](const QString& module, int64_t rows, int64_t cols) {
        w.matrix(module, rows, cols);
        w.vector(module + QStringLiteral(".bias"), rows, 0.1f, 0.0f);
    };
    auto norm = [&](const QString& module, int64_t n) {
        w.vector(module + QStringLiteral(".weight"), n, 0.1f, 1.0f);
        w.vector(module + QStringLiteral(".bias"), n, 0.1f, 0.0f);
    };
    for (int i = 0; i < v.depth; ++i) {
        const QString b = p + QStringLiteral("blocks.%1.").arg(i);
        norm(b + QStringLiteral("norm1"), hidden);
        norm(b + QStringLiteral("norm2"), hidden);
        // Query, key and value share one matrix, stacked along the rows.
        linear(b + QStringLiteral("attn.qkv"), 3 * hidden, hidden);
        linear(b + QStringLiteral("attn.proj"), hidden, hidden);
        linear(b + QStringLiteral("mlp.linear_fc1"), v.intermediateSize, hidden);
        linear(b + QStringLiteral("mlp.linear_fc2"), hidden, v.intermediateSize);
    }
    // The flag decides on which side of the patch joining the norm sits: before it, the norm
    // covers one patch (hidden), after it, the joined patches (merged). The two linear layers have
    // the same shapes in both cases.
    auto merger = [&](const QString& m, bool postShuffle) {
        norm(m + QStringLiteral("norm"), postShuffle ? merged : hidden);
        linear(m + QStringLiteral("linear_fc1"), merged, merged);
        linear(m + QStringLiteral("linear_fc2"), v.outHiddenSize, merged);
    };
    merger(p + QStringLiteral("merger."), false);
    // The tensors are numbered by position in the list, not by the block index stored there:
    // indexes 5 and 11 give the names 0 and 1.
    for (size_t j = 0; j < v.deepstackIndexes.size(); ++j)
        merger(p + QStringLiteral("deepstack_merger_list.%1.").arg(j), true);
    finishModel(folder, w, config);
    writeJson(QDir(folder).filePath(QStringLiteral("preprocessor_config.json")), preprocessorConfig);
}

namespace {

// The tensors of the Gemma 4 text decoder below `prefix`.
void writeGemma4TextTensors(Writer& w, const Gemma4TextConfig& c, const QString& prefix)
{
    const int64_t H = c.hiddenSize, P = c.perLayerInputSize, L = c.numLayers;
    w.matrix(prefix + QStringLiteral("embed_tokens"), c.vocabSize, H);
    if (P > 0) {
        // One row holds the per-layer inputs of a token for all layers side by side: 4 layers of 8
        // values give 32 columns. With groups of 64 such a narrow matrix would stay dense.
        w.matrix(prefix + QStringLiteral("embed_tokens_per_layer"), c.perLayerVocabSize, L * P);
        w.matrix(prefix + QStringLiteral("per_layer_model_projection"), L * P, H);
        w.vector(prefix + QStringLiteral("per_layer_projection_norm.weight"), P, 0.1f, 1.0f);
    }
    for (int i = 0; i < c.numLayers; ++i) {
        const QString p = prefix + QStringLiteral("layers.%1.").arg(i);
        const bool full = c.fullLayers[size_t(i)];
        // Full-attention layers may use another head size, so the projection shapes can differ
        // from layer to layer. With 8 heads and sizes of 32 and 64, q_proj has 256 or 512 rows.
        const int64_t d = full ? c.globalHeadDim : c.headDim;
        // The separate key/value head count applies when the layer is full, its keys double as
        // values and the count is set; otherwise the common count holds.
        const int64_t kvHeads = full && c.keysAreValues && c.numGlobalKvHeads > 0 ? c.numGlobalKvHeads : c.numKvHeads;
        for (const char* n : { "input_layernorm", "post_attention_layernorm", "pre_feedforward_layernorm", "post_feedforward_layernorm" })
            w.vector(p + QLatin1String(n) + QStringLiteral(".weight"), H, 0.1f, 1.0f);
        const QString a = p + QStringLiteral("self_attn.");
        w.matrix(a + QStringLiteral("q_proj"), c.numHeads * d, H);
        w.vector(a + QStringLiteral("q_norm.weight"), d, 0.1f, 1.0f);
        // A layer that shares keys and values gets no k_proj, v_proj or k_norm, but it still has
        // its own queries and output projection.
        if (!c.sharesKv(i)) {
            w.matrix(a + QStringLiteral("k_proj"), kvHeads * d, H);
            if (!(full && c.keysAreValues))
                w.matrix(a + QStringLiteral("v_proj"), kvHeads * d, H);
            w.vector(a + QStringLiteral("k_norm.weight"), d, 0.1f, 1.0f);
        }
        w.matrix(a + QStringLiteral("o_proj"), H, c.numHeads * d);
        // The width is doubled just for layers that share keys and values, and then only if the
        // config asks for it: 2048 becomes 4096.
        const int64_t inter = int64_t(c.intermediateSize) * (c.doubleWideMlp && c.sharesKv(i) ? 2 : 1);
        w.matrix(p + QStringLiteral("mlp.gate_proj"), inter, H);
        w.matrix(p + QStringLiteral("mlp.up_proj"), inter, H);
        w.matrix(p + QStringLiteral("mlp.down_proj"), H, inter);
        if (P > 0) {
            w.matrix(p + QStringLiteral("per_layer_input_gate"), P, H);
            w.matrix(p + QStringLiteral("per_layer_projection"), H, P);
            w.vector(p + QStringLiteral("post_per_layer_input_norm.weight"), H, 0.1f, 1.0f);
        }
        // A single factor for the layer, drawn between about 0.65 and 1.35.
        w.vector(p + QStringLiteral("layer_scalar"), 1, 0.2f, 1.0f);
    }
    w.vector(prefix + QStringLiteral("norm.weight"), H, 0.1f, 1.0f);
}

} // namespace

void writeSyntheticGemma4Model(const QString& folder, const QJsonObject& inputConfig, const SyntheticModelOptions& options)
{
    const QJsonObject config = withQuantization(inputConfig, options);
    const Gemma4TextConfig c = Gemma4TextConfig::fromJson(config);
    if (!QDir().mkpath(folder))
        throw RuntimeError(QStringLiteral("The folder %1 cannot be created.").arg(folder));
    Writer w(options, config);
    writeGemma4TextTensors(w, c, QStringLiteral("model."));
    finishModel(folder, w, config);
}

void writeSyntheticGemma4VisionModel(const QString& folder, const QJsonObject& inputConfig, const QJsonObject& preprocessorConfig,
                                     const SyntheticModelOptions& options)
{
    const QJsonObject config = withQuantization(inputConfig, options);
    const Gemma4TextConfig c = Gemma4TextConfig::fromJson(config);
    const Gemma4VisionConfig v = Gemma4VisionConfig::fromJson(config.value(QLatin1String("vision_config")).toObject());
    if (!QDir().mkpath(folder))
        throw RuntimeError(QStringLiteral("The folder %1 cannot be created.").arg(folder));
    Writer w(options, config);
    writeGemma4TextTensors(w, c, QStringLiteral("language_model.model."));
    const QString p = QStringLiteral("vision_tower.");
    const int64_t H = v.hiddenSize, d = v.headDim;
    // The input is a flattened patch of three channels: a patch size of 16 gives 768 columns. It
    // goes through matrix(), so it can be quantized, unlike the patch convolution of the Qwen3-VL
    // tower.
    w.matrix(p + QStringLiteral("patch_embedder.input_proj"), H, 3 * int64_t(v.patchSize) * v.patchSize);
    // A table with three dimensions does not fit matrix(), so it is added directly and stays
    // bfloat16.
    w.next().add(p + QStringLiteral("patch_embedder.position_embedding_table"), DType::BF16, { 2, v.positionEmbeddingSize, H },
                 Writer::bf16(w.random(2 * int64_t(v.positionEmbeddingSize) * H, 0.5f)));
    for (int i = 0; i < v.numLayers; ++i) {
        const QString l = p + QStringLiteral("encoder.layers.%1.").arg(i);
        for (const char* n : { "input_layernorm", "post_attention_layernorm", "pre_feedforward_layernorm", "post_feedforward_layernorm" })
            w.vector(l + QLatin1String(n) + QStringLiteral(".weight"), H, 0.1f, 1.0f);
        const QString a = l + QStringLiteral("self_attn.");
        w.vector(a + QStringLiteral("q_norm.weight"), d, 0.1f, 1.0f);
        w.vector(a + QStringLiteral("k_norm.weight"), d, 0.1f, 1.0f);
        w.matrix(a + QStringLiteral("q_proj.linear"), v.numHeads * d, H);
        w.matrix(a + QStringLiteral("k_proj.linear"), v.numKvHeads * d, H);
        w.matrix(a + QStringLiteral("v_proj.linear"), v.numKvHeads * d, H);
        w.matrix(a + QStringLiteral("o_proj.linear"), H, v.numHeads * d);
        w.matrix(l + QStringLiteral("mlp.gate_proj.linear"), v.intermediateSize, H);
        w.matrix(l + QStringLiteral("mlp.up_proj.linear"), v.intermediateSize, H);
        w.matrix(l + QStringLiteral("mlp.down_proj.linear"), H, v.intermediateSize);
    }
    if (v.standardize) {
        w.vector(p + QStringLiteral("std_bias"), H, 0.5f, 0.0f);
        w.vector(p + QStringLiteral("std_scale"), H, 0.2f, 1.0f);
    }
    // Maps from the vision width (columns) to the text width (rows). Its name carries neither the
    // text nor the vision prefix.
    w.matrix(QStringLiteral("embed_vision.embedding_projection"), c.hiddenSize, H);
    finishModel(folder, w, config);
    writeJson(QDir(folder).filePath(QStringLiteral("preprocessor_config.json")), preprocessorConfig);
}

} // namespace qrt
