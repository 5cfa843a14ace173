#pragma once

#include "foundation/Date.h"

#include <QByteArray>
#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>

// The records in which the knowledge base keeps conversations, quick commands and the log of
// requests to the local answering interface. They live in the connection of their project.

enum class ChatRole { user, assistant };

inline QString rawValue(ChatRole role) { return role == ChatRole::assistant ? QStringLiteral("assistant") : QStringLiteral("user"); }
inline std::optional<ChatRole> chatRoleFromRawValue(QStringView raw)
{
    if (raw == u"user") return ChatRole::user;
    if (raw == u"assistant") return ChatRole::assistant;
    return std::nullopt;
}
// How a stored role reads: "assistant" is the assistant, any other text the user.
inline ChatRole chatRoleFromColumn(QStringView raw) { return raw == u"assistant" ? ChatRole::assistant : ChatRole::user; }
inline size_t qHash(ChatRole role, size_t seed = 0) { return ::qHash(rawValue(role), seed); }

// One conversation of a project.
struct ChatSession {
    QString id;
    QString projectId;
    QString title;
    Date createdAt;
    Date updatedAt;
    std::optional<QString> smartSearchId;

    bool operator==(const ChatSession&) const = default;
};

// One turn of a conversation.
struct ChatMessage {
    // The kind of the summary that stands in for the older turns of a conversation.
    static inline const QString compactKind = QStringLiteral("compact");

    QString id;
    QString sessionId;
    ChatRole role = ChatRole::user;
    QString text;
    std::optional<QString> sourcesJSON;
    Date createdAt;
    std::optional<QString> device;
    std::optional<QByteArray> imageData;
    std::optional<QString> attachmentName;
    std::optional<QString> contextJSON;
    std::optional<QString> attachmentText;
    std::optional<QString> attachmentDocId;
    std::optional<QString> attachmentProjectId;
    std::optional<QString> traceJSON;
    bool pinned = false;
    bool excludedFromContext = false;
    std::optional<QString> kind;

    bool operator==(const ChatMessage&) const = default;
};

// A quick command: a named prompt called with "/" and its name.
struct KBCustomCommand {
    QString id;
    std::optional<QString> projectId;
    QString name;
    QString prompt;
    Date createdAt;

    bool operator==(const KBCustomCommand&) const = default;

    // Trimmed, lower-cased, one leading "/" dropped, then only letters, numbers, "-" and "_" kept.
    static QString normalizedName(const QString& name);

    // The quick command a chat line calls ("/name question"): the last command of the list whose
    // stored name equals the typed name in normal form (a knowledge store's own commands come
    // after the global ones, so they win), with the rest of the line trimmed as the question.
    // Nothing for a line without a leading "/", a lone "/" or a name no command bears.
    struct Resolution;
    static std::optional<Resolution> resolve(const QString& text, const QList<KBCustomCommand>& commands);
};

struct KBCustomCommand::Resolution {
    KBCustomCommand command;
    QString question;
    bool operator==(const Resolution&) const = default;
};

// One row of a project's request log.
struct APIRequestRecord {
    QString id;
    QString projectId;
    std::optional<QString> session;
    std::optional<QString> client;
    QString endpoint;
    QString question;
    std::optional<QString> system;
    std::optional<QString> answer;
    qint64 status = 0;
    qint64 durationMs = 0;
    std::optional<qint64> queueMs;
    std::optional<qint64> tokensIn;
    std::optional<qint64> tokensOut;
    std::optional<qint64> hits;
    std::optional<QString> traceJSON;
    std::optional<QString> model;
    std::optional<double> costUSD;
    Date createdAt;

    bool operator==(const APIRequestRecord&) const = default;
};
