#pragma once

#include "foundation/Date.h"

#include <QByteArray>
#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringList>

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

// One automatic attribute of a document: a name and its value, kept in the order given.
struct KBAttribute {
    QString name;
    QString value;
    bool operator==(const KBAttribute&) const = default;
};
using KBAttributeList = QList<KBAttribute>;

// One knowledge store ("project"). Its row lives in the main database, also for vault projects.
struct KBProject {
    QString id;
    QString name;
    Date createdAt;
    std::optional<QString> customPrompt;
    bool copyDocuments = true;
    std::optional<QString> icon;
    std::optional<QString> colorHex;
    std::optional<QByteArray> customIconData;
    bool syncEnabled = false;
    bool isVault = false;
    std::optional<QString> cloudOwnerName;
    std::optional<qint64> analysisBudget;
    std::optional<QString> versionDefault;
    bool vaultBiometricsEnabled = false;
    std::optional<qint64> vaultAutoLockMinutes;
    std::optional<QString> shareInfoJSON;
    bool apiLogEnabled = true;
    bool canBeParent = false;
    bool archived = false;
    std::optional<qint64> neighborContextChars;
    std::optional<qint64> topK;
    std::optional<QByteArray> folderBookmark;
    std::optional<QString> searchHint;
    std::optional<double> minSimilarity;

    bool operator==(const KBProject&) const = default;
};

// One document (or question-and-answer entry) of a project.
struct KBDocument {
    QString id;
    QString projectId;
    QString filename;
    KBSourceType sourceType = KBSourceType::document;
    qint64 byteSize = 0;
    Date addedAt;
    QString embeddingModel;
    qint64 chunkCount = 0;
    std::optional<QString> contentHash;
    std::optional<QString> sourceURL;
    std::optional<QString> folderId;
    std::optional<QString> summary;
    KBAttributeList autoAttributes;
    qint64 fileRevision = 0;
    std::optional<QString> storedName;
    std::optional<QString> storedExt;
    std::optional<QString> docType;
    std::optional<QString> kind;
    std::optional<QString> sourcePath;
    std::optional<qint64> inode;
    std::optional<Date> missingSince;
    std::optional<QString> duplicateOf;
    std::optional<qint64> pageCount;
    std::optional<QString> extractedFieldsJSON;
    qint64 fieldsVersion = 0;
    std::optional<QString> status;
    std::optional<QString> creatorName;
    bool suggestionDismissed = false;
    std::optional<QString> belegJSON;

    // Compares what a list view shows and what analysis changes: id, filename, byteSize,
    // chunkCount, folderId, summary, sourceURL, autoAttributes, storedName, docType, kind,
    // pageCount, extractedFieldsJSON, status, creatorName, suggestionDismissed, belegJSON. The
    // project, type, dates, model, hash, revision, extension, source tracking, duplicate link and
    // fields version are left out.
    bool operator==(const KBDocument& other) const;
};

// The analysis result of one document, written into its row as a whole.
struct KBDocumentDetails {
    std::optional<QString> docType;
    std::optional<QString> kind;
    std::optional<qint64> pageCount;
    std::optional<QString> extractedText;
    std::optional<QStringList> pageTexts;
    std::optional<QString> extractedFieldsJSON;
    qint64 fieldsVersion = 0;
    std::optional<QString> creatorName;

    bool operator==(const KBDocumentDetails&) const = default;
};

// The stored text of one document; pageTexts is absent when the column holds no JSON array of strings.
struct KBDocumentText {
    QString text;
    std::optional<QStringList> pageTexts;

    bool operator==(const KBDocumentText&) const = default;
};

// One stored file version of a document.
struct KBDocumentVersion {
    QString id;
    QString docId;
    Date createdAt;
    qint64 byteSize = 0;
    std::optional<QString> contentHash;
    std::optional<QString> storedName;
    std::optional<QString> storedExt;
    std::optional<QString> comment;
    bool isActive = false;

    bool operator==(const KBDocumentVersion&) const = default;

    // The version that takes the place of a deleted one: the newest of those created before it,
    // else the newest of the others (the first listed among equal times); nothing when no other
    // version is left.
    static std::optional<KBDocumentVersion> successorOnDelete(const KBDocumentVersion& deleted, const QList<KBDocumentVersion>& versions);
};
