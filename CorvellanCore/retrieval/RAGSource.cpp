#include "retrieval/RAGSource.h"

#include "retrieval/JsonFields.h"

using namespace JsonFields;

QJsonObject RAGSource::toJson() const
{
    QJsonObject o;
    o.insert(QStringLiteral("document"), document);
    putOptionalInteger(o, "page", page);
    o.insert(QStringLiteral("docId"), docId);
    putOptionalString(o, "type", type);
    putOptionalString(o, "projectName", projectName);
    putOptionalString(o, "projectId", projectId);
    putOptionalString(o, "heading", heading);
    return o;
}

std::optional<RAGSource> RAGSource::fromJson(const QJsonValue& value, QString* error)
{
    try {
        const Reader r = Reader::of(value, "source");
        RAGSource s;
        s.document = r.string("document");
        s.page = r.optionalInteger("page");
        s.docId = r.string("docId");
        s.type = r.optionalString("type");
        s.projectName = r.optionalString("projectName");
        s.projectId = r.optionalString("projectId");
        s.heading = r.optionalString("heading");
        return s;
    } catch (const JsonFieldError& e) {
        if (error)
            *error = e.message();
        return std::nullopt;
    }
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
