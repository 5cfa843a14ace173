#pragma once

#include "fields/KBFieldType.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// One fact a document template asks for, optionally with a question for the user.
struct KBTemplateField {
    QString name;
    KBFieldType type = KBFieldType::string;
    std::optional<QString> hint;
    std::optional<QString> question;
    std::optional<QString> defaultAnswer;

    // A field of type string without hint, question or default answer.
    static KBTemplateField named(const QString& name) { return KBTemplateField { name, KBFieldType::string, {}, {}, {} }; }
    // A question that is present and not empty after trimming.
    bool asksAQuestion() const;

    // Texts compare by canonical equivalence ("é" equals "e" + U+0301); the hash agrees.
    bool operator==(const KBTemplateField& other) const;

    // "name" and "type" always; the optional keys only when present.
    QJsonObject toJson() const;
    // Nothing when "name" or "type" is missing or mistyped, or the type is unknown; the optional
    // keys may be missing or null.
    static std::optional<KBTemplateField> fromJson(const QJsonValue& value);
    // An array of fields, all of which must decode.
    static std::optional<QList<KBTemplateField>> listFromJson(const QByteArray& json);
};

size_t qHash(const KBTemplateField& field, size_t seed = 0);
