#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

// A named instruction for writing the reply to a mail ("Decline politely"): the title the user
// sees and the instruction the model gets. Its JSON form is an object with "id" (the UUID in its
// upper-case 36-character form), "title" and "prompt"; reading needs all three.
struct MailReplyPrompt {
    QUuid id;
    QString title;
    QString prompt;

    bool operator==(const MailReplyPrompt&) const = default;

    QJsonObject toJson() const;
    // Nothing when a key is missing or not a text, or "id" is no UUID of the 36-character form
    // (either letter case). Unknown keys are ignored.
    static std::optional<MailReplyPrompt> fromJson(const QJsonValue& value);
    // A compact JSON array of the prompts.
    static QByteArray listToJson(const QList<MailReplyPrompt>& prompts);
    // An array all of whose elements read; nothing otherwise.
    static std::optional<QList<MailReplyPrompt>> listFromJson(const QByteArray& json);
};
