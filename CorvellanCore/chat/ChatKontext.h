#pragma once

#include "foundation/CancellationToken.h"
#include "knowledge/ChatRecords.h"
#include "retrieval/RAGEngine.h"

#include <QList>
#include <QString>

// Which messages of a session form the conversation's memory, and its condensation into one
// summary message (kind "compact") that stands in for the older turns. Messages come as
// listMessages gives them, oldest first. Pure functions, apart from verdichte's one model call.
namespace ChatKontext {

// The system prompt of the condensation.
extern const QString compactSystemPrompt;
// Put before a summary's text wherever it is handed to a model.
inline const QString summaryPrefix = QStringLiteral("[Summary of the earlier conversation] ");

// The memory: messages taken out of the context are dropped; from the last summary on, only it,
// what follows it and the pinned messages before it remain.
QList<ChatMessage> kandidaten(const QList<ChatMessage>& messages);
// What a condensation takes in: the memory without its pinned messages; nothing when one message
// or none remains.
QList<ChatMessage> zuVerdichten(const QList<ChatMessage>& messages);
// "User: …" and "Assistant: …" blocks with a blank line between them.
QString mitschrift(const QList<ChatMessage>& messages);
// The message as a turn of the answering engine's history (its kind is not carried over).
RAGEngine::HistoryTurn historyTurn(const ChatMessage& message);
// Asks the model once for a summary of the messages as given (the caller passes zuVerdichten's
// result) and returns it as a new, unsaved summary message of the session. Blocks: call it off
// the GUI thread. Fails with CoreServiceError::notConfigured("LLM") without a chat hook; the
// hook's errors pass through.
ChatMessage verdichte(const QList<ChatMessage>& messages, const QString& sessionId,
                      const CancellationToken& cancel = CancellationToken::none());

} // namespace ChatKontext
