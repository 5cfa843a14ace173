#pragma once

#include "foundation/StrictJson.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

// One source of an answer: the document an excerpt came from, with its page and the heading path
// of the excerpt. Its JSON form is stored with chat messages and carried in synchronised message
// payloads: the keys are the field names, "document" and "docId" always present, the optional
// fields written only when present (never as null), "page" a JSON integer.
struct RAGSource {
    RAGSource() = default;
    RAGSource(QString document, std::optional<qint64> page, QString docId)
        : document(std::move(document)), page(page), docId(std::move(docId))
    {
    }

    QString document;                  // the document's file name as shown
    std::optional<qint64> page;
    QString docId;
    std::optional<QString> type;       // "document" or "qa"
    std::optional<QString> projectName;
    std::optional<QString> projectId;
    std::optional<QString> heading;    // heading path of the excerpt

    bool operator==(const RAGSource&) const = default;

    QJsonObject toJson() const;
    // Reads the strict JSON form; throws StrictJson::DecodeError naming the key at fault.
    static RAGSource fromJson(const StrictJson::Object& object);
    // Nothing when "document" or "docId" is missing, null or no string, or a present optional
    // key has the wrong type; unknown keys are ignored. `error` receives the reason.
    static std::optional<RAGSource> fromJson(const QJsonValue& value, QString* error = nullptr);

    // A list of sources is a JSON array of these objects; one bad element fails the list.
    static QJsonArray toJson(const QList<RAGSource>& sources);
    static std::optional<QList<RAGSource>> listFromJson(const QJsonValue& value, QString* error = nullptr);
};
