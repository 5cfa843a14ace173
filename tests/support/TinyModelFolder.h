#pragma once

// Model folders for the local model client's and the runtime's tests: the byte-level tokenizer
// with a ChatML template, a tiny random-weight Qwen 2 decoder and a tiny Gemma 4 with pictures,
// in the real file layout. Header-only, for test folders that link the runtime.

#include "runtime/SyntheticModel.h"
#include "support/RuntimeFixtures.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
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
    qrt::SyntheticModelOptions options;
    options.weightScale = 0.3f;
    options.seed = seed;
    qrt::writeSyntheticTextModel(folder, config, options);
    writeTokenizer(folder, specials);
}

// A tiny Gemma 4: a two-layer decoder (a sliding and a full layer, per-layer inputs, window of
// 8) and a two-layer vision tower (two heads sharing one key-value head, standardised output, a
// pooling square of 2 × 2).
inline QJsonObject gemma4TowerConfig()
{
    const QJsonObject text {
        { "model_type", "gemma4_text" }, { "hidden_size", 64 }, { "intermediate_size", 96 }, { "num_hidden_layers", 2 },
        { "num_attention_heads", 2 }, { "num_key_value_heads", 1 }, { "head_dim", 16 }, { "global_head_dim", 32 },
        { "vocab_size", 320 }, { "vocab_size_per_layer_input", 320 }, { "hidden_size_per_layer_input", 16 },
        { "sliding_window", 8 }, { "rms_norm_eps", 1e-6 }, { "final_logit_softcapping", 30.0 },
        { "hidden_activation", "gelu_pytorch_tanh" }, { "layer_types", QJsonArray { "sliding_attention", "full_attention" } },
        { "rope_parameters", QJsonObject { { "full_attention", QJsonObject { { "partial_rotary_factor", 0.25 }, { "rope_theta", 1000000.0 },
                                                                              { "rope_type", "proportional" } } },
                                           { "sliding_attention", QJsonObject { { "rope_theta", 10000.0 }, { "rope_type", "default" } } } } },
    };
    const QJsonObject vision {
        { "hidden_size", 64 }, { "intermediate_size", 128 }, { "num_hidden_layers", 2 }, { "num_attention_heads", 2 },
        { "num_key_value_heads", 1 }, { "head_dim", 32 }, { "patch_size", 8 }, { "position_embedding_size", 16 },
        { "pooling_kernel_size", 2 }, { "rms_norm_eps", 1e-6 }, { "standardize", true },
        { "hidden_activation", "gelu_pytorch_tanh" }, { "rope_parameters", QJsonObject { { "rope_theta", 100.0 } } },
    };
    return QJsonObject { { "model_type", "gemma4" }, { "text_config", text }, { "vision_config", vision } };
}

// The whole tiny Gemma 4 with pictures: position tables wide enough for the processor's
// pictures, a window far shorter than a picture, and the picture tokens of the tokenizer below;
// bidirectional: pictures seen whole in the sliding layer.
inline QJsonObject gemma4VisionConfig(bool bidirectional)
{
    QJsonObject config = gemma4TowerConfig();
    QJsonObject text = config.value("text_config").toObject();
    if (bidirectional)
        text.insert("use_bidirectional_attention", "vision");
    config.insert("text_config", text);
    QJsonObject vision = config.value("vision_config").toObject();
    vision.insert("position_embedding_size", 24);
    config.insert("vision_config", vision);
    config.insert("boi_token_id", 258);
    config.insert("image_token_id", 259);
    config.insert("eoi_token_id", 260);
    config.insert("video_token_id", 261);
    config.insert("eos_token_id", 257);
    return config;
}

// That model with its image processor (8-pixel patches, 70 soft tokens) and the byte-level
// tokenizer with a template that places pictures as the Gemma 4 template does, written into folder.
inline void writeGemma4VisionModel(const QString& folder, bool bidirectional)
{
    qrt::SyntheticModelOptions options;
    options.seed = 43;
    options.weightScale = 0.08f;
    qrt::writeSyntheticGemma4VisionModel(folder, gemma4VisionConfig(bidirectional),
                                    QJsonObject { { "patch_size", 8 }, { "max_soft_tokens", 70 }, { "pooling_kernel_size", 2 },
                                                  { "do_rescale", true }, { "rescale_factor", 1.0 / 255.0 }, { "do_normalize", false } },
                                    options);
    // The picture placeholders as the Gemma 4 template writes them, between blank lines.
    RuntimeFixtures::writeByteLevelTokenizer(
        folder, { "<|turn>", "<turn|>", "<|image>", "<|image|>", "<image|>", "<|video|>" }, "<turn|>",
        "{% for m in messages %}<|turn>{{ m.role }}\n"
        "{% if m.content is string %}{{ m.content }}{% else %}{% for c in m.content %}"
        "{% if c.type == 'image' %}\n\n<|image|>\n\n{% elif c.type == 'video' %}\n\n<|video|>\n\n"
        "{% elif c.type == 'text' %}{{ c.text }}{% endif %}{% endfor %}{% endif %}"
        "<turn|>\n{% endfor %}{% if add_generation_prompt %}<|turn>model\n{% endif %}");
}

} // namespace TinyModelFolder
