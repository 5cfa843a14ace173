#include "drafting/MailReplyPrompt.h"

#include "foundation/JsonValues.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// The 36-character form only (no braces, no URN), hexadecimal digits in either case.
std::optional<QUuid> uuidFromText(const QString& text)
{
    if (text.size() != 36)
        return std::nullopt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool hyphenPlace = i == 8 || i == 13 || i == 18 || i == 23;
        const bool hex = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        if (hyphenPlace ? c != u'-' : !hex)
            return std::nullopt;
    }
    return QUuid::fromString(text);
}

} // namespace

QJsonObject MailReplyPrompt::toJson() const
{
    return QJsonObject { { QStringLiteral("id"), id.toString(QUuid::WithoutBraces).toUpper() },
                         { QStringLiteral("title"), title },
                         { QStringLiteral("prompt"), prompt } };
}

std::optional<MailReplyPrompt> MailReplyPrompt::fromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const QJsonValue id = object.value(QLatin1String("id"));
    const QJsonValue title = object.value(QLatin1String("title"));
    const QJsonValue prompt = object.value(QLatin1String("prompt"));
    if (!id.isString() || !title.isString() || !prompt.isString())
        return std::nullopt;
    const auto uuid = uuidFromText(id.toString());
    if (!uuid)
        return std::nullopt;
    return MailReplyPrompt { *uuid, title.toString(), prompt.toString() };
}

QByteArray MailReplyPrompt::listToJson(const QList<MailReplyPrompt>& prompts)
{
    QJsonArray array;
    for (const MailReplyPrompt& prompt : prompts)
        array.append(prompt.toJson());
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

std::optional<QList<MailReplyPrompt>> MailReplyPrompt::listFromJson(const QByteArray& json)
{
    QJsonParseError error {};
    const QJsonDocument document = JsonValues::read(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    QList<MailReplyPrompt> prompts;
    for (const QJsonValue& element : document.array()) {
        auto prompt = fromJson(element);
        if (!prompt)
            return std::nullopt;
        prompts.append(std::move(*prompt));
    }
    return prompts;
}
