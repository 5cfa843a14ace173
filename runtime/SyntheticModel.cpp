#include "runtime/SyntheticModel.h"

#include "runtime/Kernels.h"
#include "runtime/ModelConfig.h"
#include "runtime/RuntimeError.h"
#include "runtime/SafeTensors.h"

#include <QDir>
#include <QJsonDocument>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <random>

QuantizedTensor quantizeAffine(const float* w, int64_t rows, int64_t cols, int bits, int groupSize)
{
    if (groupSize <= 0 || cols % groupSize != 0 || (bits != 2 && bits != 4 && bits != 8))
        throw RuntimeError(QStringLiteral("%1 columns cannot be quantized with %2 bits in groups of %3.").arg(cols).arg(bits).arg(groupSize));
    QuantizedTensor q;
    const int64_t groups = cols / groupSize;
    const uint32_t maxq = (1u << bits) - 1u;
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
            const uint16_t sb = floatToBf16(std::max((*mx - *mn) / float(maxq), 1e-7f));
            const uint16_t bb = floatToBf16(*mn);
            scales[r * groups + g] = sb;
            biases[r * groups + g] = bb;
            const float s = bf16ToFloat(sb), b = bf16ToFloat(bb);
            for (int64_t i = 0; i < groupSize; ++i) {
                const float v = std::round((x[i] - b) / s);
                const uint32_t qi = uint32_t(std::clamp(v, 0.0f, float(maxq)));
                const int64_t bit = (r * cols + g * groupSize + i) * bits;
                packed[bit >> 3] |= uint8_t(qi << (bit & 7));
            }
        }
    }
    return q;
}

namespace {

struct Writer {
    const SyntheticModelOptions& options;
    const QuantizationConfig quantization;
    std::mt19937_64 rng;
    std::vector<SafeTensorsWriter> shards;
    int64_t counter = 0;

    Writer(const SyntheticModelOptions& o, const QJsonObject& config)
        : options(o), quantization(QuantizationConfig::fromJson(config)), rng(o.seed), shards(size_t(std::max(1, o.shards))) {}

    SafeTensorsWriter& next() { return shards[size_t(counter++ % int64_t(shards.size()))]; }

    // Uniform values with the given standard deviation (a fast generator: benchmark models hold
    // billions of weights).
    std::vector<float> random(int64_t n, float scale, float offset = 0.0f)
    {
        std::vector<float> v(static_cast<size_t>(n));
        uint64_t state = rng();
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

    void matrix(const QString& module, int64_t rows, int64_t cols)
    {
        const std::vector<float> w = random(rows * cols, options.weightScale);
        SafeTensorsWriter& f = next();
        const QuantizationSpec spec = quantization.forModule(module);
        if (spec.quantized) {
            const QuantizedTensor q = quantizeAffine(w.data(), rows, cols, spec.bits, spec.groupSize);
            f.add(module + QStringLiteral(".weight"), DType::U32, { rows, cols * spec.bits / 32 }, q.packed);
            f.add(module + QStringLiteral(".scales"), DType::BF16, { rows, cols / spec.groupSize }, q.scales);
            f.add(module + QStringLiteral(".biases"), DType::BF16, { rows, cols / spec.groupSize }, q.biases);
        } else {
            f.add(module + QStringLiteral(".weight"), DType::BF16, { rows, cols }, bf16(w));
        }
    }

    void vector(const QString& name, int64_t n, float scale, float offset)
    {
        next().add(name, DType::BF16, { n }, bf16(random(n, scale, offset)));
    }
};

} // namespace

void writeSyntheticTextModel(const QString& folder, const QJsonObject& inputConfig, const SyntheticModelOptions& options)
{
    QJsonObject config = inputConfig;
    if (options.bits > 0) {
        const QJsonObject q { { QStringLiteral("bits"), options.bits }, { QStringLiteral("group_size"), options.groupSize } };
        config.insert(QStringLiteral("quantization"), q);
        config.insert(QStringLiteral("quantization_config"), q);
    }
    const TextModelConfig c = TextModelConfig::fromJson(config);
    if (!QDir().mkpath(folder))
        throw RuntimeError(QStringLiteral("The folder %1 cannot be created.").arg(folder));
    Writer w(options, config);
    const int64_t hidden = c.hiddenSize, hd = c.headDim;
    // Gemma's norms scale by 1 + w, so their weights sit near 0; the others near 1.
    const float normOffset = c.normPlusOne ? 0.0f : 1.0f;
    w.matrix(QStringLiteral("model.embed_tokens"), c.vocabSize, hidden);
    for (int i = 0; i < c.numLayers; ++i) {
        const QString p = QStringLiteral("model.layers.%1.").arg(i);
        w.vector(p + QStringLiteral("input_layernorm.weight"), hidden, 0.1f, normOffset);
        w.vector(p + QStringLiteral("post_attention_layernorm.weight"), hidden, 0.1f, normOffset);
        if (c.sandwichNorms) {
            w.vector(p + QStringLiteral("pre_feedforward_layernorm.weight"), hidden, 0.1f, normOffset);
            w.vector(p + QStringLiteral("post_feedforward_layernorm.weight"), hidden, 0.1f, normOffset);
        }
        const QString a = p + QStringLiteral("self_attn.");
        w.matrix(a + QStringLiteral("q_proj"), c.numHeads * hd, hidden);
        w.matrix(a + QStringLiteral("k_proj"), c.numKvHeads * hd, hidden);
        w.matrix(a + QStringLiteral("v_proj"), c.numKvHeads * hd, hidden);
        w.matrix(a + QStringLiteral("o_proj"), hidden, c.numHeads * hd);
        if (c.attentionBias) {
            w.vector(a + QStringLiteral("q_proj.bias"), c.numHeads * hd, 0.1f, 0.0f);
            w.vector(a + QStringLiteral("k_proj.bias"), c.numKvHeads * hd, 0.1f, 0.0f);
            w.vector(a + QStringLiteral("v_proj.bias"), c.numKvHeads * hd, 0.1f, 0.0f);
        }
        if (c.qkNorm) {
            w.vector(a + QStringLiteral("q_norm.weight"), hd, 0.1f, normOffset);
            w.vector(a + QStringLiteral("k_norm.weight"), hd, 0.1f, normOffset);
        }
        const QString m = p + QStringLiteral("mlp.");
        w.matrix(m + QStringLiteral("gate_proj"), c.intermediateSize, hidden);
        w.matrix(m + QStringLiteral("up_proj"), c.intermediateSize, hidden);
        w.matrix(m + QStringLiteral("down_proj"), hidden, c.intermediateSize);
    }
    w.vector(QStringLiteral("model.norm.weight"), hidden, 0.1f, normOffset);
    if (!c.tieWordEmbeddings)
        w.matrix(QStringLiteral("lm_head"), c.vocabSize, hidden);

    const QDir dir(folder);
    if (w.shards.size() == 1) {
        w.shards[0].write(dir.filePath(QStringLiteral("model.safetensors")));
    } else {
        QJsonObject map;
        const int n = int(w.shards.size());
        for (int i = 0; i < n; ++i) {
            const QString name = QStringLiteral("model-%1-of-%2.safetensors").arg(i + 1, 5, 10, QLatin1Char('0')).arg(n, 5, 10, QLatin1Char('0'));
            w.shards[size_t(i)].write(dir.filePath(name));
            for (const QString& tensor : SafeTensorsFile(dir.filePath(name)).tensorNames())
                map.insert(tensor, name);
        }
        QSaveFile index(dir.filePath(QStringLiteral("model.safetensors.index.json")));
        if (!index.open(QIODevice::WriteOnly))
            throw RuntimeError(QStringLiteral("The folder %1 cannot be written.").arg(folder));
        index.write(QJsonDocument(QJsonObject { { QStringLiteral("metadata"), QJsonObject {} }, { QStringLiteral("weight_map"), map } }).toJson());
        index.commit();
    }
    QSaveFile file(dir.filePath(QStringLiteral("config.json")));
    if (!file.open(QIODevice::WriteOnly))
        throw RuntimeError(QStringLiteral("The folder %1 cannot be written.").arg(folder));
    file.write(QJsonDocument(config).toJson());
    if (!file.commit())
        throw RuntimeError(QStringLiteral("The folder %1 cannot be written.").arg(folder));
}
