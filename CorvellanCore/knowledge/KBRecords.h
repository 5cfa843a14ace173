#pragma once

#include <QHashFunctions>
#include <QString>

#include <optional>

// What a stored document is.
enum class KBSourceType { document, qa };

inline QString rawValue(KBSourceType type) { return type == KBSourceType::qa ? QStringLiteral("qa") : QStringLiteral("document"); }
// Exactly "document" or "qa" (case-sensitive); nothing for any other text.
inline std::optional<KBSourceType> kbSourceTypeFromRawValue(QStringView raw)
{
    if (raw == u"document") return KBSourceType::document;
    if (raw == u"qa") return KBSourceType::qa;
    return std::nullopt;
}
// How a stored row reads: "qa" is qa, any other text a document.
inline KBSourceType kbSourceTypeFromColumn(QStringView raw) { return raw == u"qa" ? KBSourceType::qa : KBSourceType::document; }
inline size_t qHash(KBSourceType type, size_t seed = 0) { return ::qHash(rawValue(type), seed); }

// One stored chunk of a document that may have to be embedded again.
struct KBChunkForReindex {
    qint64 chunkId = 0;
    QString docId;
    KBSourceType sourceType = KBSourceType::document;
    QString filename;
    QString text;
    QString projectId;
    int embeddingDim = 0;
};
