#pragma once

#include "cloud/CloudDeadlinePayload.h"
#include "fields/KBDocumentRow.h"
#include "foundation/StrictJson.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// The content of a "Document" record: a stored document's values with its tags, note, deadline,
// own field values, table rows and receipt record, filled field by field (the system defines no
// conversion from the store's records). Neither the document's identifier nor its knowledge
// store's is in it: both travel with the record.
struct CloudDocumentPayload {
    QString filename;
    QString type;
    std::optional<QString> kind;
    qint64 pageCount = 0;
    qint64 byteSize = 0;
    QString status;
    QString extractedText;
    std::optional<QStringList> pageTexts;          // one text per page, in page order
    std::optional<QString> contentHash;
    QStringList tagIds;
    std::optional<QString> note;
    std::optional<CloudDeadlinePayload> deadline;
    std::optional<QString> creatorName;
    std::optional<QString> sourceURL;
    std::optional<QString> folderId;
    std::optional<QString> summary;
    std::optional<QList<QStringList>> autoAttributes; // one inner list per attribute
    std::optional<QMap<QString, QString>> fieldValues; // by field identifier
    std::optional<qint64> fileRevision;
    std::optional<QString> activeVersionId;
    std::optional<QList<KBDocumentRow>> rows;
    // The receipt record's own JSON text, carried as one string: never parsed here, so a text
    // that is no JSON passes through unchanged.
    std::optional<QString> beleg;

    QJsonObject toJson() const;
    static CloudDocumentPayload fromJson(const StrictJson::Object& object);
};
