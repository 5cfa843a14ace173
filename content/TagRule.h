#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A document type: the user's rule for one kind of document. Its keywords recognise the type in
// the text the model names, its tags are set on a matching file, its extraction prompt (when it
// has one) extracts the type's fields, and a fallback type is taken when no keyword matches.
// Nothing enforces unique identifiers; every lookup by identifier takes the first one in list
// order, and the order of a list is significant for matching.
struct TagRule {
    QString id;
    QString displayName;
    QStringList keywords;
    QStringList tags;
    std::optional<QString> extractionPrompt;
    bool isFallback = false;

    // Keys of the record that this version does not know (written by a newer sibling
    // application). They are carried along and written back unchanged, so reading and saving a
    // newer file loses nothing; they take no part in equality.
    QJsonObject unknownFields;

    TagRule() = default;
    TagRule(QString id, QString displayName, QStringList keywords, QStringList tags,
            std::optional<QString> extractionPrompt, bool isFallback);

    // Equality covers the six fields.
    bool operator==(const TagRule& other) const;

    // {"id", "displayName", "keywords", "tags", "isFallback"} always, "extractionPrompt" only
    // when there is one (never null), plus the unknown fields.
    QJsonObject toJson() const;

    // Requires "id" and "displayName" as texts. Missing or null "keywords"/"tags" read as empty
    // lists, a missing or null prompt as none, a missing or null flag as false; a present value of
    // the wrong kind fails the record.
    static std::optional<TagRule> fromJson(const QJsonValue& value);

    // A JSON array of records; one record that fails fails the whole list.
    static std::optional<QList<TagRule>> listFromJson(const QJsonValue& value);
    static QJsonArray listToJson(const QList<TagRule>& rules);
};

size_t qHash(const TagRule& rule, size_t seed = 0);
