#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <cstddef>

// Small model-folder pieces for the runtime's tests.
namespace RuntimeFixtures {

// A byte-level BPE tokenizer.json whose tokens 0-255 are the bytes and 256... the given special
// tokens, and a tokenizer_config.json with the end token, the chat template and `extra` fields.
void writeByteLevelTokenizer(const QString& folder, const QStringList& specials, const QString& eosToken, const QString& chatTemplate,
                             const QJsonObject& extra = {});

// The largest difference of a and b relative to the largest magnitude in b (the reference).
double relativeError(const float* a, const float* b, size_t n);

} // namespace RuntimeFixtures
