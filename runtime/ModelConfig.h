#pragma once

#include <QHash>
#include <QJsonObject>

#include <initializer_list>
#include <QString>

#include <optional>
#include <vector>

namespace qrt {

// How the weights of one module are stored: quantized with `bits` and `groupSize`, or not.
struct QuantizationSpec {
    bool quantized = false;
    int bits = 0;
    int groupSize = 0;
};

// The "quantization" entry of a model's config.json: the default for every linear layer and
// embedding, plus per-module entries (the module path without ".weight") that give other bits
// and group sizes or `false` for a module kept unquantized.
struct QuantizationConfig {
    std::optional<QuantizationSpec> defaults;
    QHash<QString, QuantizationSpec> perModule;

    QuantizationSpec forModule(const QString& path) const;
    static QuantizationConfig fromJson(const QJsonObject& config);
};

enum class Activation { Silu, GeluTanh, Gelu };

enum class RopeKind { Default, Linear, Llama3 };

struct RopeScaling {
    RopeKind kind = RopeKind::Default;
    double factor = 1.0;
    // Llama 3 parameters.
    double lowFreqFactor = 1.0;
    double highFreqFactor = 4.0;
    double originalMaxPositions = 8192;
};

// The text decoder's hyper-parameters, read from config.json (or its "text_config" for models
// that also read images). Every architecture of the runtime is described by this record; the
// fields it does not use keep their defaults.
struct TextModelConfig {
    QString modelType;       // "gemma3_text", "qwen2", "qwen3", "llama", ...
    QString architecture;    // first entry of "architectures", when present
    int hiddenSize = 0;
    int intermediateSize = 0;
    int numLayers = 0;
    int numHeads = 0;
    int numKvHeads = 0;
    int headDim = 0;
    int vocabSize = 0;
    int maxPositionEmbeddings = 0;
    double rmsNormEps = 1e-6;
    double ropeTheta = 10000.0;
    double ropeLocalTheta = 10000.0;   // sliding-window layers (Gemma 3)
    RopeScaling ropeScaling;
    // Rotary frequencies per position axis (time, height, width) of models that place image
    // tokens on a grid; interleaved over the frequencies. Empty for plain sequences.
    std::vector<int> mropeSection;
    bool tieWordEmbeddings = false;
    bool attentionBias = false;
    bool qkNorm = false;
    bool normPlusOne = false;          // norms scale by (1 + weight) (Gemma)
    bool sandwichNorms = false;        // norms after attention and MLP too (Gemma 3)
    bool scaleEmbeddings = false;      // embeddings times sqrt(hidden) (Gemma)
    double queryPreAttnScalar = 0;     // attention scale = this ^ -0.5 (0: head_dim)
    std::optional<double> attnLogitSoftcap;
    std::optional<double> finalLogitSoftcap;
    int slidingWindow = 0;             // 0: none
    std::vector<bool> slidingLayers;   // per layer: uses the sliding window
    Activation activation = Activation::Silu;
    std::vector<int> eosTokenIds;      // from config.json's "eos_token_id"
    QuantizationConfig quantization;

    // Reads config.json's object; throws RuntimeError for an unknown or incomplete architecture.
    static TextModelConfig fromJson(const QJsonObject& config);
    // The architectures the text decoder builds.
    static bool isSupportedModelType(const QString& modelType);
};

// Reads and parses a JSON object file; throws RuntimeError naming the file when it is missing or
// not an object.
QJsonObject readJsonObjectFile(const QString& path);

// A size read from a model's settings with the largest value the runtime takes for it. The
// bounds lie far above every published model and keep the buffers made from the sizes, and the
// products of them, within what the machine and 64-bit arithmetic hold.
struct ConfigSize {
    const char* key;
    int64_t value;
    int64_t largest;
};
inline constexpr int64_t kLargestWidth = int64_t(1) << 18;       // hidden and intermediate sizes
inline constexpr int64_t kLargestCount = 4096;                     // layers, heads
inline constexpr int64_t kLargestVocabulary = int64_t(1) << 22;
inline constexpr int64_t kLargestPositions = int64_t(1) << 24;    // context length, sliding window
// Throws RuntimeError naming the first size above its bound ("what" names the settings).
void requireConfigSizes(const QString& what, std::initializer_list<ConfigSize> sizes);

} // namespace qrt
