/*
 * Turns a model's config.json into checked settings for the runtime. readJsonObjectFile loads the
 * JSON object, and TextModelConfig::fromJson reads it in one pass: quantization first, then the
 * model type, then the sizes, and last the settings whose defaults depend on type or sizes.
 * QuantizationConfig holds a default spec plus overrides by module path, which forModule resolves
 * later. Missing settings mostly take a default for the model type, while an unsupported type,
 * activation or rope scaling and sizes out of range throw RuntimeError. The functions share no
 * state, so the result depends only on the JSON passed in.
 */
#include "runtime/ModelConfig.h"

#include "runtime/RuntimeError.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>
#include <limits>

namespace qrt {

namespace {

// Three outcomes: an explicit false gives a default-constructed spec, which still counts as an
// override; an object gives a quantized spec; anything else (true, a string, a number) gives
// nullopt, so the caller can skip keys that describe no module.
std::optional<QuantizationSpec> specFrom(const QJsonValue& value, const std::optional<QuantizationSpec>& fallback)
{
    if (value.isBool() && !value.toBool())
        return QuantizationSpec {};
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    QuantizationSpec spec;
    spec.quantized = true;
    // An override may name only one of the two values and inherits the other from the fallback;
    // with no fallback they are 4 bits in groups of 64.
    spec.bits = o.value(QLatin1String("bits")).toInt(fallback ? fallback->bits : 4);
    spec.groupSize = o.value(QLatin1String("group_size")).toInt(fallback ? fallback->groupSize : 64);
    return spec;
}

// A whole number of the settings; a missing one gives the fallback, a number that is no whole
// number in the integer's range (1e300, 2.5) is an error rather than silently the fallback.
int intOf(const QJsonObject& o, const char* key, int fallback)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isDouble())
        return fallback;
    const double d = v.toDouble();
    // The range test has to come before the cast, since converting a double outside int's range is
    // undefined behaviour. 4096.0 passes as 4096.
    if (!(d >= double(std::numeric_limits<int>::min()) && d <= double(std::numeric_limits<int>::max())) || d != std::floor(d))
        throw RuntimeError(QStringLiteral("config.json gives %1 as %2, which is no whole number a model can have.").arg(QLatin1String(key)).arg(d));
    return int(d);
}

// Strings, null and missing keys all give the fallback; the value's range is not checked here.
double doubleOf(const QJsonObject& o, const char* key, double fallback)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isDouble() ? v.toDouble() : fallback;
}

// Keeps a missing or null setting apart from a number such as 0, which doubleOf cannot do without
// a reserved value.
std::optional<double> optionalDouble(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isDouble())
        return v.toDouble();
    return std::nullopt;
}

} // namespace

// Looks for the exact path, with no matching of parents or prefixes. A module stored as false is
// found here and so does not fall through to the defaults.
QuantizationSpec QuantizationConfig::forModule(const QString& path) const
{
    auto it = perModule.constFind(path);
    if (it != perModule.constEnd())
        return it.value();
    return defaults.value_or(QuantizationSpec {});
}

QuantizationConfig QuantizationConfig::fromJson(const QJsonObject& config)
{
    QuantizationConfig q;
    // "quantization" wins when both objects are present; "quantization_config" is read only when
    // the first is missing or no object.
    QJsonValue value = config.value(QLatin1String("quantization"));
    if (!value.isObject())
        value = config.value(QLatin1String("quantization_config"));
    if (!value.isObject())
        return q;
    const QJsonObject o = value.toObject();
    // The defaults must be set before the loop below, because the overrides inherit from them.
    if (o.contains(QLatin1String("bits")) || o.contains(QLatin1String("group_size")))
        q.defaults = specFrom(o, std::nullopt);
    // Every other key is taken as a module path. With bits 4, group_size 64 and "lm_head":
    // {"bits": 8}, lm_head gets 8 bits in groups of 64; an entry with a string value is dropped by
    // specFrom.
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (it.key() == QLatin1String("bits") || it.key() == QLatin1String("group_size") || it.key() == QLatin1String("mode"))
            continue;
        if (auto spec = specFrom(it.value(), q.defaults))
            q.perModule.insert(it.key(), *spec);
    }
    return q;
}

// fromJson asks this after renaming "qwen3_vl" to "qwen3_vl_text", so the outer name is not listed
// here.
bool TextModelConfig::isSupportedModelType(const QString& t)
{
    return t == QLatin1String("gemma3_text") || t == QLatin1String("gemma3") || t == QLatin1String("qwen2")
        || t == QLatin1String("qwen3") || t == QLatin1String("qwen3_vl_text") || t == QLatin1String("llama");
}

TextModelConfig TextModelConfig::fromJson(const QJsonObject& top)
{
    TextModelConfig c;
    c.quantization = QuantizationConfig::fromJson(top);
    QJsonObject o = top;
    const QString outerType = top.value(QLatin1String("model_type")).toString();
    if (top.value(QLatin1String("text_config")).isObject()) {
        // Models that read images keep the text decoder's settings in "text_config"; settings
        // the outer object holds (and the text part lacks) still apply.
        const QJsonObject text = top.value(QLatin1String("text_config")).toObject();
        // The text part overwrites outer settings of the same name, so from here on o is the
        // merged view and top the untouched outer object.
        for (auto it = text.begin(); it != text.end(); ++it)
            o.insert(it.key(), it.value());
        if (!text.contains(QLatin1String("model_type")))
            o.insert(QStringLiteral("model_type"), outerType);
    }
    c.modelType = o.value(QLatin1String("model_type")).toString();
    if (c.modelType.isEmpty())
        throw RuntimeError(QStringLiteral("config.json names no model_type."));
    if (c.modelType == QLatin1String("gemma3"))
        c.modelType = QStringLiteral("gemma3_text");
    if (c.modelType == QLatin1String("qwen3_vl"))
        c.modelType = QStringLiteral("qwen3_vl_text");
    if (!isSupportedModelType(c.modelType))
        throw RuntimeError(QStringLiteral("Unsupported model architecture \"%1\".").arg(c.modelType));
    const QJsonArray archs = top.value(QLatin1String("architectures")).toArray();
    if (!archs.isEmpty())
        c.architecture = archs.first().toString();

    const bool gemma = c.modelType == QLatin1String("gemma3_text");
    // Required sizes fall back to 0, so a missing one is refused by the check below.
    c.hiddenSize = intOf(o, "hidden_size", 0);
    c.intermediateSize = intOf(o, "intermediate_size", 0);
    c.numLayers = intOf(o, "num_hidden_layers", 0);
    c.numHeads = intOf(o, "num_attention_heads", 0);
    // Without its own setting, every attention head has its own key-value head.
    c.numKvHeads = intOf(o, "num_key_value_heads", c.numHeads);
    c.vocabSize = intOf(o, "vocab_size", gemma ? 262208 : 0);
    // The sign tests stand before the modulo, so it never divides by zero. Query heads must split
    // evenly over key-value heads: 8 over 2 is accepted, 8 over 3 is refused.
    if (c.hiddenSize <= 0 || c.intermediateSize <= 0 || c.numLayers <= 0 || c.numHeads <= 0 || c.numKvHeads <= 0
        || c.vocabSize <= 0 || c.numHeads % c.numKvHeads != 0)
        throw RuntimeError(QStringLiteral("config.json of the %1 model lacks a valid hidden_size, intermediate_size, "
                                          "num_hidden_layers, num_attention_heads, num_key_value_heads or vocab_size.")
                               .arg(c.modelType));
    // Divides by numHeads, which the check above has proved positive; for example, hidden_size 896
    // with 14 heads gives 64.
    c.headDim = intOf(o, "head_dim", gemma ? 256 : c.hiddenSize / c.numHeads);
    c.maxPositionEmbeddings = intOf(o, "max_position_embeddings", gemma ? 32768 : 32768);
    if (c.headDim <= 0 || c.maxPositionEmbeddings <= 0)
        throw RuntimeError(QStringLiteral("config.json of the %1 model lacks a valid head_dim or max_position_embeddings.").arg(c.modelType));
    const QString settings = QStringLiteral("config.json of the %1 model").arg(c.modelType);
    // numKvHeads needs no entry of its own: it divides numHeads and so cannot exceed it.
    requireConfigSizes(settings, { { "hidden_size", c.hiddenSize, kLargestWidth }, { "intermediate_size", c.intermediateSize, kLargestWidth },
                                   { "num_hidden_layers", c.numLayers, kLargestCount }, { "num_attention_heads", c.numHeads, kLargestCount },
                                   { "head_dim", c.headDim, kLargestWidth }, { "vocab_size", c.vocabSize, kLargestVocabulary },
                                   { "max_position_embeddings", c.maxPositionEmbeddings, kLargestPositions } });
    c.rmsNormEps = doubleOf(o, "rms_norm_eps", 1e-6);
    c.ropeTheta = doubleOf(o, "rope_theta", gemma ? 1000000.0 : 10000.0);
    c.ropeLocalTheta = doubleOf(o, "rope_local_base_freq", 10000.0);
    // A missing or null rope_scaling becomes an empty object, which leaves the scaling at its
    // initial values.
    const QJsonObject scaling = o.value(QLatin1String("rope_scaling")).toObject();
    if (!scaling.isEmpty()) {
        QString type = scaling.value(QLatin1String("rope_type")).toString();
        if (type.isEmpty())
            type = scaling.value(QLatin1String("type")).toString();
        c.ropeScaling.factor = doubleOf(scaling, "factor", 1.0);
        if (type == QLatin1String("linear"))
            c.ropeScaling.kind = RopeKind::Linear;
        else if (type == QLatin1String("llama3"))
            c.ropeScaling.kind = RopeKind::Llama3;
        else if (type == QLatin1String("default") || type.isEmpty())
            c.ropeScaling.kind = RopeKind::Default;
        else
            throw RuntimeError(QStringLiteral("Unsupported rope scaling \"%1\" in config.json.").arg(type));
        // Read for every kind of scaling, not only llama3.
        c.ropeScaling.lowFreqFactor = doubleOf(scaling, "low_freq_factor", 1.0);
        c.ropeScaling.highFreqFactor = doubleOf(scaling, "high_freq_factor", 4.0);
        c.ropeScaling.originalMaxPositions = doubleOf(scaling, "original_max_position_embeddings", 8192);
        for (const QJsonValue& v : scaling.value(QLatin1String("mrope_section")).toArray())
            c.mropeSection.push_back(v.toInt());
    }
    const QJsonValue tie = o.value(QLatin1String("tie_word_embeddings"));
    c.tieWordEmbeddings = tie.isBool() ? tie.toBool() : gemma;
    c.attentionBias = o.value(QLatin1String("attention_bias")).toBool(c.modelType == QLatin1String("qwen2"));
    // This and the three flags below follow from the model type alone; config.json cannot change
    // them.
    c.qkNorm = gemma || c.modelType == QLatin1String("qwen3") || c.modelType == QLatin1String("qwen3_vl_text");
    c.normPlusOne = gemma;
    c.sandwichNorms = gemma;
    c.scaleEmbeddings = gemma;
    c.queryPreAttnScalar = doubleOf(o, "query_pre_attn_scalar", gemma ? 256.0 : 0.0);
    c.attnLogitSoftcap = optionalDouble(o, "attn_logit_softcapping");
    c.finalLogitSoftcap = optionalDouble(o, "final_logit_softcapping");

    // "hidden_activation" takes precedence over "hidden_act"; the model type decides only when
    // both are missing or empty.
    QString act = o.value(QLatin1String("hidden_activation")).toString();
    if (act.isEmpty())
        act = o.value(QLatin1String("hidden_act")).toString();
    if (act.isEmpty())
        act = gemma ? QStringLiteral("gelu_pytorch_tanh") : QStringLiteral("silu");
    if (act == QLatin1String("silu") || act == QLatin1String("swish"))
        c.activation = Activation::Silu;
    else if (act == QLatin1String("gelu_pytorch_tanh") || act == QLatin1String("gelu_new") || act == QLatin1String("gelu_fast"))
        c.activation = Activation::GeluTanh;
    else if (act == QLatin1String("gelu"))
        c.activation = Activation::Gelu;
    else
        throw RuntimeError(QStringLiteral("Unsupported activation \"%1\" in config.json.").arg(act));

    c.slidingLayers.assign(size_t(c.numLayers), false);
    const QJsonArray layerTypes = o.value(QLatin1String("layer_types")).toArray();
    const bool useSliding = gemma || o.value(QLatin1String("use_sliding_window")).toBool(false);
    if (useSliding) {
        c.slidingWindow = intOf(o, "sliding_window", gemma ? 4096 : 0);
        // Checks only the upper bound; a window of zero or less passes and is handled after the
        // layers are chosen.
        requireConfigSizes(settings, { { "sliding_window", c.slidingWindow, kLargestPositions } });
        // The explicit list counts only when it has one entry per layer; with any other length the
        // layers follow the rules below.
        if (layerTypes.size() == c.numLayers) {
            for (int i = 0; i < c.numLayers; ++i)
                c.slidingLayers[size_t(i)] = layerTypes[i].toString() == QLatin1String("sliding_attention");
        } else if (gemma) {
            // Every pattern-th layer attends fully: with 6, layers 0 to 4 slide, 5 is full, 6 to
            // 10 slide, 11 is full. Testing pattern <= 0 first makes all layers slide and avoids a
            // modulo by zero.
            const int pattern = intOf(o, "sliding_window_pattern", 6);
            for (int i = 0; i < c.numLayers; ++i)
                c.slidingLayers[size_t(i)] = pattern <= 0 || (i + 1) % pattern != 0;
        } else {
            // Layers from max_window_layers on slide: with 28 layers and a value of 21, these are
            // 21 to 27. By default none do.
            const int maxWindowLayers = intOf(o, "max_window_layers", c.numLayers);
            for (int i = 0; i < c.numLayers; ++i)
                c.slidingLayers[size_t(i)] = i >= maxWindowLayers;
        }
        // Without a positive window no layer may be marked as sliding, whatever the rules above
        // chose.
        if (c.slidingWindow <= 0)
            c.slidingLayers.assign(size_t(c.numLayers), false);
    }

    // Here the outer object wins over the text part, the reverse of the merge above. Only a
    // missing key falls through to o; an outer null counts as present and yields no ids.
    const QJsonValue eos = top.value(QLatin1String("eos_token_id")).isUndefined() ? o.value(QLatin1String("eos_token_id"))
                                                                                   : top.value(QLatin1String("eos_token_id"));
    if (eos.isDouble())
        c.eosTokenIds.push_back(eos.toInt());
    // toArray() is empty for anything but an array, so a single number is not added twice.
    for (const QJsonValue& v : eos.toArray())
        c.eosTokenIds.push_back(v.toInt());
    return c;
}

// Throws at the first value above its limit; a value equal to the limit passes. Lower bounds are
// left to the caller.
void requireConfigSizes(const QString& what, std::initializer_list<ConfigSize> sizes)
{
    for (const ConfigSize& size : sizes)
        if (size.value > size.largest)
            throw RuntimeError(QStringLiteral("%1 gives %2 as %3, more than the %4 the runtime takes.")
                                   .arg(what, QString::number(size.value), QLatin1String(size.key), QString::number(size.largest)));
}

// Throws when the file is missing, cannot be opened, fails to parse or holds something other than
// an object at the top, such as an array.
QJsonObject readJsonObjectFile(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        throw RuntimeError(QStringLiteral("The model file %1 is missing.").arg(path));
    if (!file.open(QIODevice::ReadOnly))
        throw RuntimeError(QStringLiteral("The model file %1 cannot be read: %2").arg(path, file.errorString()));
    QJsonParseError error {};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        throw RuntimeError(QStringLiteral("The model file %1 is not a JSON object: %2").arg(path, error.errorString()));
    return doc.object();
}

} // namespace qrt
