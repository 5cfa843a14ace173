#pragma once

// Model folders for the local model client's tests: the byte-level tokenizer with a ChatML
// template, and a tiny random-weight Qwen 2 decoder in the real file layout. Header-only, for test
// folders that link the runtime.

#include "runtime/SyntheticModel.h"
#include "support/RuntimeFixtures.h"
#include "support/TestEnvironment.h"

#include <QJsonObject>
#include <QStringList>

namespace TinyModelFolder {

// The specials get ids 256, 257, …; the first is "<eos>", the fourth "<|im_end|>" (the end token).
inline const QStringList defaultSpecials { "<eos>", "<bos>", "<|im_start|>", "<|im_end|>" };

inline void writeTokenizer(const QString& folder, const QStringList& specials = defaultSpecials)
{
    RuntimeFixtures::writeByteLevelTokenizer(folder, specials, "<|im_end|>",
                                             "{% for m in messages %}<|im_start|>{{ m.role }}\n{{ m.content }}<|im_end|>\n{% endfor %}"
                                             "{% if add_generation_prompt %}<|im_start|>assistant\n{% endif %}",
                                             QJsonObject { { "bos_token", QJsonValue() } });
    TestEnvironment::writeFile(folder + "/generation_config.json", R"({"eos_token_id": [256, 259]})");
}

// A two-layer Qwen 2 decoder with 4-bit weights and the tokenizer above, written into folder.
inline void writeQwenModel(const QString& folder, uint64_t seed = 11, const QStringList& specials = defaultSpecials)
{
    const QJsonObject config { { "model_type", "qwen2" }, { "hidden_size", 64 }, { "intermediate_size", 128 }, { "num_hidden_layers", 2 },
                               { "num_attention_heads", 4 }, { "num_key_value_heads", 2 }, { "vocab_size", 256 + int(specials.size()) },
                               { "rms_norm_eps", 1e-6 }, { "rope_theta", 10000.0 }, { "tie_word_embeddings", true }, { "eos_token_id", 259 } };
    SyntheticModelOptions options;
    options.weightScale = 0.3f;
    options.seed = seed;
    writeSyntheticTextModel(folder, config, options);
    writeTokenizer(folder, specials);
}

} // namespace TinyModelFolder
