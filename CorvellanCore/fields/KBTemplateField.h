#pragma once

#include "fields/KBFieldType.h"
#include "foundation/StrictJson.h"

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
    // Reads "name" and "type" (a raw text of KBFieldType; any other text fails) and the optional
    // keys, which may be missing or null. Throws StrictJson::DecodeError naming the key at fault.
    static KBTemplateField fromJson(const StrictJson::Object& object);
    // The same, giving nothing when the value is no object or does not read.
    static std::optional<KBTemplateField> fromJson(const QJsonValue& value);
    // An array of fields, all of which must decode.
    static std::optional<QList<KBTemplateField>> listFromJson(const QByteArray& json);
};

size_t qHash(const KBTemplateField& field, size_t seed = 0);
