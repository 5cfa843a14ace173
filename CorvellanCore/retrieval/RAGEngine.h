#pragma once

#include "content/LocalizedDefaultsTable.h"
#include "foundation/CancellationToken.h"
#include "foundation/CoreAnswerSettings.h"
#include "foundation/CoreServices.h"
#include "knowledge/ChatRecords.h"
#include "knowledge/KBRetrievedChunk.h"
#include "knowledge/KnowledgeBaseStore.h"
#include "retrieval/AnswerTrace.h"
#include "retrieval/RAGSource.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The retrieval-augmented answering engine: a namespace of functions without state. It finds the
// excerpts of the knowledge base that match a question, fits the earlier conversation into the
// model's window, builds one prompt of numbered excerpts, asks the model through the core's hooks
// and returns the answer with its cited sources and a diagnostic trace; a sister operation drafts
// replies to an incoming message.
//
// The operations block and belong on worker threads. Each takes the store to work on (the
// application's by default) and a cancellation token, which every hook call receives and which is
// checked between the steps (CancelledError). Store errors (KBStoreError), hook and model errors
// reach the caller unchanged; the user-facing errors are RAGError.
//
// Without an embedding hook (the application leaves it empty) retrieval runs on keywords alone:
// nothing is embedded, the stored index is not compared with a model, and the store's keyword
// ranking finds the excerpts.
namespace RAGEngine {

// ---- Records -----------------------------------------------------------------------------------

inline const QString allProjectsID = QStringLiteral("all-projects");   // search every project
inline const QString freeChatID = QStringLiteral("free-chat");         // a chat without documents
inline constexpr qint64 answerReserveTokens = 1024;                    // kept free for the answer

// One earlier turn of a conversation.
struct HistoryTurn {
    HistoryTurn() = default;
    HistoryTurn(ChatRole role, QString text, bool pinned = false, std::optional<QString> kind = std::nullopt,
                std::optional<QString> date = std::nullopt, std::optional<QString> channel = std::nullopt,
                std::optional<QString> subject = std::nullopt)
        : role(role), text(std::move(text)), pinned(pinned), kind(std::move(kind)), date(std::move(date)), channel(std::move(channel)),
          subject(std::move(subject))
    {
    }

    ChatRole role = ChatRole::user;
    QString text;
    bool pinned = false;                  // always sent when a token budget applies
    std::optional<QString> kind;          // some values mark an internal note
    std::optional<QString> date;
    std::optional<QString> channel;
    std::optional<QString> subject;

    // "Internal note" (memo, note, internal, notiz), "Internal summary" (summary,
    // zusammenfassung) or "Case description" (description, problem, problembeschreibung): the kind
    // with spaces and tabs trimmed (line breaks stay), lower-cased; nothing for any other kind.
    std::optional<QString> internalLabel() const;
    bool isInternalNote() const { return internalLabel().has_value(); }

    bool operator==(const HistoryTurn&) const = default;
};

// Which turns go with a prompt; the four lists are parallel.
struct HistorySelection {
    QList<HistoryTurn> turns;
    QList<qsizetype> indices;                 // positions in the input
    QList<qint64> tokens;
    QList<bool> truncated;
    std::optional<qint64> budgetTokens;       // absent on the fixed path
    qint64 dropped = 0;
};

// Per-call settings that win over the project's and the user's; absent means no override.
struct RetrievalOverrides {
    std::optional<int> topK;
    std::optional<float> minSimilarity;
    std::optional<int> neighborChars;
    std::optional<bool> rankingEnabled;
    std::optional<bool> companions;

    bool operator==(const RetrievalOverrides&) const = default;
};

// An attached text that was shortened for the prompt, in characters.
struct AttachmentClip {
    qint64 shownChars = 0;
    qint64 totalChars = 0;
    bool operator==(const AttachmentClip&) const = default;
};

// One piece of context given to the model. JSON: "document", "page" (only when present), "text",
// "score" (a number read as a 32-bit float).
struct UsedContextEntry {
    QString document;
    std::optional<qint64> page;
    QString text;
    float score = 0.0f;

    bool operator==(const UsedContextEntry&) const = default;
    // Throws JsonFields::JsonEncodingError for a score that is not finite.
    QJsonObject toJson() const;
    static std::optional<UsedContextEntry> fromJson(const QJsonValue& value, QString* error = nullptr);
};

// The result of answering a question.
struct Answer {
    QString text;
    QList<RAGSource> sources;
    QList<UsedContextEntry> usedContext;
    std::optional<QString> imageDescription;
    std::optional<AnswerTrace> trace;
    std::optional<AttachmentClip> attachmentClip;   // set by the engine after construction
};

// The drafts for an incoming message (at most three, pairwise distinct), or in schema mode the
// one JSON object text.
struct ReplyDrafts {
    QStringList suggestions;
    QList<RAGSource> sources;
    qint64 historySent = 0;
    qint64 historyDropped = 0;
    std::optional<qint64> historyBudgetTokens;
    std::optional<qint64> contextWindowTokens;
    bool contextClipped = false;
    std::optional<QString> result;

    bool operator==(const ReplyDrafts&) const = default;
};

// ---- Settings ----------------------------------------------------------------------------------

// The user's minimum similarity ("kbMinSimilarity" as a stored number, unclamped), else 0.3.
float minSimilarity();
// Characters of the excerpt block: 3000 for the on-device model, 6000 for every other provider.
qint64 contextCharBudget(CoreLLMProvider provider);
// Characters of an attached text: 3000 for the on-device model, 6000 without a window, else
// max(6000, (window − 5024) × 3).
qint64 attachmentCharBudget(CoreLLMProvider provider, std::optional<qint64> windowTokens);
// Whether the configured model may be shown a photo.
bool providerSupportsImages(const CoreAnswerSettings& settings);
// The default number of excerpts: "kbTopK" (0 or unset: 6) clamped to 1…20, at most 3 for the
// on-device model.
int topK(CoreLLMProvider provider);

// ---- Question retrieval ------------------------------------------------------------------------

struct Retrieval {
    QList<KBRetrievedChunk> hits;   // in the store's order, not filtered
    float minSimilarity = 0.3f;     // the threshold that applies to them
};

// The excerpts that best match a text: the project and its parents (or every project for
// allProjectsID), k clamped to 1…20, neighbour characters from the overrides (else 0), the
// ranking switch bound to the overrides' around the search. Without an embedding hook the
// search runs on keywords alone. Throws EmbeddingMissingError when the hook returns no vector.
Retrieval retrieve(const QString& question, const QString& projectId, int k,
                   const std::optional<RetrievalOverrides>& overrides = std::nullopt,
                   KnowledgeBaseStore& store = KnowledgeBaseStore::shared(),
                   const CancellationToken& cancel = CancellationToken::none());

// ---- History selection -------------------------------------------------------------------------

using TokenCountFunction = std::function<qint64(const QString& text)>;

// With a known window that leaves room after `reservedTokens`: the pinned turns and then the
// newest turns that fit, stopping at the first that does not. Otherwise the last six turns, each
// cut to 600 characters. Without a counting function CoreServices::countTokens counts.
HistorySelection selectHistory(const QList<HistoryTurn>& history, std::optional<qint64> windowTokens, qint64 reservedTokens,
                               const TokenCountFunction& count = {}, const CancellationToken& cancel = CancellationToken::none());

// ---- Excerpt block and prompt ------------------------------------------------------------------

// The search terms of a question: words of four or more characters give their first four, words
// of scripts written without spaces give their character pairs (at most 24); each once.
QStringList queryTerms(const QString& question);
// The text without lines that repeat the line just before them (empty lines stay).
QString collapseRepeatedLines(const QString& text);

struct Window {
    qsizetype start = 0;
    qsizetype end = 0;   // exclusive
    bool operator==(const Window&) const = default;
};
// Inside a text of `characters` (grapheme clusters), the window of at most `cap` characters that
// holds the most terms; the earliest on a tie.
Window focusedWindow(const QStringList& characters, qsizetype cap, const QStringList& terms);

struct ExcerptBlock {
    QString block;
    QList<AnswerTrace::ExcerptInfo> info;
};
ExcerptBlock excerptsBlockDetailed(const QList<KBRetrievedChunk>& chunks, const LocalizedDefaultsTable& strings, qint64 contextBudget,
                                   const QSet<qint64>& annotationChunkIds, const QStringList& queryTerms);

struct PromptResult {
    QString prompt;
    QList<AnswerTrace::PromptPart> parts;
    QList<AnswerTrace::ExcerptInfo> excerpts;
    qint64 historyTurns = 0;
    QList<AnswerTrace::HistoryTurn> turns;
};
// The user prompt from its parts "image", "attachment", "excerpts", "history", "question".
PromptResult buildPromptDetailed(const QString& question, const QList<HistoryTurn>& history, const QList<KBRetrievedChunk>& chunks,
                                 const LocalizedDefaultsTable& strings, qint64 contextBudget,
                                 const std::optional<qint64>& attachmentBudget, const std::optional<QString>& imageDescription,
                                 const std::optional<QString>& attachmentName, const std::optional<QString>& attachmentText,
                                 const QSet<qint64>& annotationChunkIds, const QStringList& queryTerms);

// ---- Sources and citations ---------------------------------------------------------------------

// "docId|page|headingPath" (page −1 when absent): hits with one key are excerpts of one source.
QString sourceKey(const KBRetrievedChunk& hit);
// One number per hit, from 1 in the order the sources first appear.
QList<qint64> sourceNumbers(const QList<KBRetrievedChunk>& hits);
// One source per key, in first-appearance order (position n carries number n).
QList<RAGSource> sources(const QList<KBRetrievedChunk>& hits, bool mitProjekt);
// An answer that cites excerpts loses the stock no-information sentence of any language.
QString ohneLeerSatz(const QString& answer);

// ---- Answering ---------------------------------------------------------------------------------

struct AnswerOptions {
    QList<HistoryTurn> history;                   // oldest first
    std::optional<int> topK;
    std::optional<RetrievalOverrides> overrides;
    std::optional<QByteArray> imageData;
    QString imageMimeType = QStringLiteral("image/jpeg");
    std::optional<QString> attachmentName;
    std::optional<QString> attachmentText;
    std::optional<QSet<QString>> tagFilterIds;    // only documents with one of these tags
    std::optional<QSet<QString>> docFilterIds;    // only these documents
    std::optional<QString> extraInstructions;
    bool writing = false;
    CoreServices::TokenCallback onToken;          // runs on the model hook's thread
};

// Answers a question about a project (its parents included), all projects (allProjectsID) or
// none (freeChatID), or writes a text for the user (writing). A blank question with nothing
// attached gives the empty answer at once.
Answer answer(const QString& question, const QString& projectId, const AnswerOptions& options = {},
              KnowledgeBaseStore& store = KnowledgeBaseStore::shared(), const CancellationToken& cancel = CancellationToken::none());

// ---- Reply suggestions -------------------------------------------------------------------------

// Up to `count` (1…3) reply drafts for an incoming message from the project's excerpts, the
// caller's business data and the thread; with a schema, one JSON object of it instead.
ReplyDrafts draftReplies(const QString& message, const QString& projectId, const QList<HistoryTurn>& history, int count,
                         const std::optional<QString>& extraInstructions = std::nullopt,
                         const std::optional<QString>& businessContext = std::nullopt,
                         const std::optional<QString>& schema = std::nullopt,
                         KnowledgeBaseStore& store = KnowledgeBaseStore::shared(),
                         const CancellationToken& cancel = CancellationToken::none());

// A thread turn as the model reads it: "Customer (E-Mail, Invoice 17): text".
QString draftTranscriptLine(const HistoryTurn& turn);
// The text trimmed and without a surrounding Markdown code fence.
QString unfenced(const QString& text);
// The drafts of a model answer: its "suggestions" (at most `limit`), else the answer as one draft.
QStringList parseDrafts(const QString& answer, int limit);
// Whether the trimmed text is one JSON object.
bool looksLikeJSONObject(const QString& text);
// Appends the candidate unless it is empty or repeats a draft of the list (equal ignoring case
// for short texts, three quarters of the words shared for longer ones).
void appendIfDistinct(const QString& candidate, QStringList& drafts);

} // namespace RAGEngine
