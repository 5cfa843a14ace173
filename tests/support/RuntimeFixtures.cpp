/*
 * Writes the two tokenizer files of a model folder and measures how far one float array is from a
 * reference. The vocabulary has just the single bytes and no merges, so a test can work out token
 * ids by hand: a text's ids are its UTF-8 bytes.
 */
#include "support/RuntimeFixtures.h"

#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>

namespace RuntimeFixtures {

void writeByteLevelTokenizer(const QString& folder, const QStringList& specials, const QString& eosToken, const QString& chatTemplate,
                             const QJsonObject& extra)
{
    // The byte-to-character map of byte-level BPE: printable bytes stand for themselves, the
    // others for the characters from U+0100 on.
    QJsonObject vocab;
    // Counts the bytes that are not printable, to give each the next free character. Byte 65 stays
    // "A", byte 0 becomes U+0100, and the space, byte 32, becomes U+0120. The id is the byte value
    // in both cases.
    int n = 0;
    for (int b = 0; b < 256; ++b) {
        const bool printable = (b >= 33 && b <= 126) || (b >= 161 && b <= 172) || (b >= 174 && b <= 255);
        const char32_t cp = printable ? char32_t(b) : char32_t(256 + n++);
        vocab.insert(QString::fromUcs4(&cp, 1), b);
    }
    QJsonArray added;
    for (int i = 0; i < specials.size(); ++i)
        added.append(QJsonObject { { "id", 256 + i }, { "content", specials[i] }, { "special", true }, { "normalized", false },
                                   { "lstrip", false }, { "rstrip", false }, { "single_word", false } });
    const QJsonObject byteLevel { { "type", "ByteLevel" }, { "add_prefix_space", false }, { "use_regex", true }, { "trim_offsets", false } };
    const QJsonObject tokenizer { { "version", "1.0" }, { "added_tokens", added }, { "normalizer", QJsonValue() }, { "pre_tokenizer", byteLevel },
                                  { "post_processor", byteLevel }, { "decoder", byteLevel },
                                  { "model", QJsonObject { { "type", "BPE" }, { "vocab", vocab }, { "merges", QJsonArray {} } } } };
    TestEnvironment::writeFile(folder + "/tokenizer.json", QJsonDocument(tokenizer).toJson());
    // The end token and the template are inserted after the copy, so they win over fields of the
    // same name in extra.
    QJsonObject config = extra;
    config.insert("eos_token", eosToken);
    config.insert("chat_template", chatTemplate);
    TestEnvironment::writeFile(folder + "/tokenizer_config.json", QJsonDocument(config).toJson());
}

double relativeError(const float* a, const float* b, size_t n)
{
    double diff = 0, scale = 0;
    for (size_t i = 0; i < n; ++i) {
        diff = std::max(diff, double(std::fabs(a[i] - b[i])));
        scale = std::max(scale, double(std::fabs(b[i])));
    }
    // For a {1.5, -4} and b {1, -4} this is 0.5 / 4 = 0.125. The lower bound avoids a division by
    // zero when b is all zeros or n is 0.
    return diff / std::max(scale, 1e-9);
}

} // namespace RuntimeFixtures
