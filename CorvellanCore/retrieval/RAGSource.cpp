#include "retrieval/RAGSource.h"

QJsonObject RAGSource::toJson() const
{
    return StrictJson::Writer()
        .put("document", document)
        .put("page", page)
        .put("docId", docId)
        .put("type", type)
        .put("projectName", projectName)
        .put("projectId", projectId)
        .put("heading", heading)
        .take();
}

RAGSource RAGSource::fromJson(const StrictJson::Object& r)
{
    RAGSource s;
    s.document = r.read<QString>("document");
    s.page = r.read<std::optional<qint64>>("page");
    s.docId = r.read<QString>("docId");
    s.type = r.read<std::optional<QString>>("type");
    s.projectName = r.read<std::optional<QString>>("projectName");
    s.projectId = r.read<std::optional<QString>>("projectId");
    s.heading = r.read<std::optional<QString>>("heading");
    return s;
}

std::optional<RAGSource> RAGSource::fromJson(const QJsonValue& value, QString* error)
{
    return StrictJson::decodeValue<RAGSource>(value, error);
}

QJsonArray RAGSource::toJson(const QList<RAGSource>& sources)
{
    QJsonArray array;
    for (const RAGSource& s : sources)
        array.append(s.toJson());
    return array;
}

std::optional<QList<RAGSource>> RAGSource::listFromJson(const QJsonValue& value, QString* error)
{
    if (!value.isArray()) {
        if (error)
            *error = QStringLiteral("sources: not a JSON array");
        return std::nullopt;
    }
    QList<RAGSource> list;
    for (const QJsonValue& element : value.toArray()) {
        std::optional<RAGSource> s = fromJson(element, error);
        if (!s)
            return std::nullopt;
        list.append(std::move(*s));
    }
    return list;
}
