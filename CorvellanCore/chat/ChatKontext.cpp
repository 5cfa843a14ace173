/*
 * Selects the messages that make up a chat's memory, turns them into model input and condenses
 * them into a summary message. kandidaten makes the selection, zuVerdichten narrows it to what may
 * be folded away, mitschrift writes that as a transcript, and verdichte sends the transcript to
 * the model. The new summary carries compactKind, the mark kandidaten searches for, so once it is
 * in the session's list it takes the place of the unpinned turns before it. No state is kept
 * between calls.
 */
#include "chat/ChatKontext.h"

#include "foundation/CoreServices.h"
#include "foundation/Text.h"
#include "knowledge/KnowledgeBaseStore.h"

#include <QStringList>

namespace ChatKontext {

const QString compactSystemPrompt = QStringLiteral(
    "You condense a conversation between a user and an assistant into a compact summary that a language model will use as its "
    "memory of what was discussed: the user's questions and goals, the facts and figures that were established, decisions, open "
    "points, and the names of documents or sources that were cited. Keep every concrete number, name and date. Write in the "
    "language of the conversation. Plain prose or short bullet points – no preamble, no closing remark.");

namespace {

bool isSummary(const ChatMessage& m) { return m.kind == ChatMessage::compactKind; }

// A summary has the assistant's role, so without the prefix a model could not tell it from an
// ordinary answer.
QString textForModel(const ChatMessage& m) { return isSummary(m) ? summaryPrefix + m.text : m.text; }

} // namespace

QList<ChatMessage> kandidaten(const QList<ChatMessage>& messages)
{
    QList<ChatMessage> kept;
    // Exclusion comes before the search for a summary, so an excluded summary no longer hides the
    // turns before it.
    for (const ChatMessage& m : messages)
        if (!m.excludedFromContext)
            kept.append(m);
    qsizetype last = -1;
    for (qsizetype i = kept.size() - 1; i >= 0; --i) {
        if (isSummary(kept[i])) {
            last = i;
            break;
        }
    }
    if (last < 0)
        return kept;
    QList<ChatMessage> memory;
    // For A (pinned), B, S1, C, S2, D, with S1 and S2 summaries, last is 4 and the memory becomes
    // A, S2, D.
    for (qsizetype i = 0; i < last; ++i)
        if (kept[i].pinned)
            memory.append(kept[i]);
    memory.append(kept.mid(last));
    return memory;
}

QList<ChatMessage> zuVerdichten(const QList<ChatMessage>& messages)
{
    QList<ChatMessage> rest;
    for (const ChatMessage& m : kandidaten(messages))
        if (!m.pinned)
            rest.append(m);
    // When only the last summary is left, there is nothing new to fold into it.
    return rest.size() <= 1 ? QList<ChatMessage>() : rest;
}

QString mitschrift(const QList<ChatMessage>& messages)
{
    QStringList blocks;
    blocks.reserve(messages.size());
    for (const ChatMessage& m : messages)
        blocks.append((m.role == ChatRole::assistant ? QStringLiteral("Assistant: ") : QStringLiteral("User: ")) + textForModel(m));
    return blocks.join(QStringLiteral("\n\n"));
}

RAGEngine::HistoryTurn historyTurn(const ChatMessage& message)
{
    return RAGEngine::HistoryTurn(message.role, textForModel(message), message.pinned);
}

ChatMessage verdichte(const QList<ChatMessage>& messages, const QString& sessionId, const CancellationToken& cancel)
{
    const QString transcript = mitschrift(messages);
    const QString answer = CoreServices::chat(compactSystemPrompt, transcript, std::nullopt, QStringLiteral("image/jpeg"),
                                              CoreServices::TokenCallback(), cancel);
    ChatMessage summary;
    summary.id = KnowledgeBaseStore::newId();
    summary.sessionId = sessionId;
    summary.role = ChatRole::assistant;
    summary.text = Unicode::trimmed(answer);
    summary.createdAt = Date::now();
    summary.kind = ChatMessage::compactKind;
    return summary;
}

} // namespace ChatKontext
