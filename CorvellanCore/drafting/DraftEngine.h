#pragma once

#include "content/AppLanguage.h"
#include "foundation/CancellationToken.h"
#include "foundation/CoreAnswerSettings.h"
#include "foundation/LLMProvider.h"
#include "knowledge/KBDocTemplate.h"
#include "knowledge/KBDraft.h"
#include "knowledge/KBRetrievedChunk.h"
#include "knowledge/KnowledgeBaseStore.h"

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <optional>

// The drafting engine: stateless operations around the language model's part in writing a draft.
// The model ratings judge a model from its identifier and context window; the text rules cut a
// model's Markdown into sections, recognise its ask-back question, turn a document into a
// template and fill placeholders; the passage rewrite and the fact suggestions call the model.
// Everything but the two model operations is a pure function, safe on any thread. The model
// operations block while the model answers: call them on worker threads, never on the GUI thread.
namespace DraftEngine {

// ---- Model suitability --------------------------------------------------------------------
// The identifier is compared lower-cased and by substring, so a repository prefix
// ("mlx-community/"), capital letters and suffixes such as "-Instruct-4bit" do not matter; the
// tests run in a fixed order and the first hit decides.

// How well a local model composes documents.
enum class WritingFitness { tooSmall, borderline, suitable, unknown };
// How well a local model reads forms; textOnly when it sees no images.
enum class ReadingFitness { textOnly, borderline, suitable, unknown };

WritingFitness writingFitness(const std::optional<QString>& localModelId);
ReadingFitness readingFitness(const std::optional<QString>& localModelId, bool seesImages);

// A known context window below this blocks writing.
inline constexpr int minimumContextWindow = 8192;
// A known context window below this (and not below the minimum) gives a warning.
inline constexpr int comfortableContextWindow = 16384;

// The verdict for drafting: go ahead, go ahead with a note, or refuse. `reason` is one of the
// code words "contextTooSmall", "modelTooSmall", "contextUnknown", "contextTight",
// "modelBorderline", "modelUnknown"; `tokens` is the context window that was judged.
struct ModelSuitability {
    enum class Case { warning, blocked, ok };

    Case kind = Case::ok;
    QString reason;
    std::optional<int> tokens;

    static ModelSuitability warning(const QString& reason, std::optional<int> tokens) { return { Case::warning, reason, tokens }; }
    static ModelSuitability blocked(const QString& reason, std::optional<int> tokens) { return { Case::blocked, reason, tokens }; }
    static ModelSuitability ok() { return { Case::ok, QString(), std::nullopt }; }

    bool allowsWriting() const { return kind != Case::blocked; }

    // Same case and, for a warning or a block, the same reason and tokens.
    bool operator==(const ModelSuitability& other) const
    {
        return kind == other.kind && (kind == Case::ok || (reason == other.reason && tokens == other.tokens));
    }
};

// Only the local model runtime (localMLX) is told apart from the other providers; for those the
// identifier is not looked at.
ModelSuitability suitability(CoreLLMProvider provider, const std::optional<QString>& localModelId, std::optional<int> contextWindow);

// ---- Errors -------------------------------------------------------------------------------

// The errors of the drafting operations; what() is the user message in the interface language.
class DraftError : public std::exception {
public:
    enum class Kind { modelNotSuitable, emptySelection, emptyAnswer };

    // The reason code of the suitability verdict is carried, not shown.
    static DraftError modelNotSuitable(const QString& reason) { return DraftError(Kind::modelNotSuitable, reason); }
    static DraftError emptySelection() { return DraftError(Kind::emptySelection, QString()); }
    static DraftError emptyAnswer() { return DraftError(Kind::emptyAnswer, QString()); }

    Kind kind() const { return m_kind; }
    const QString& reason() const { return m_reason; }
    QString message() const;
    const char* what() const noexcept override { return m_what.constData(); }

    bool operator==(const DraftError& other) const
    {
        return m_kind == other.m_kind && (m_kind != Kind::modelNotSuitable || m_reason == other.m_reason);
    }

private:
    DraftError(Kind kind, QString reason);
    Kind m_kind;
    QString m_reason;
    QByteArray m_what;
};

// ---- Sections, ask-back and templates from documents ---------------------------------------

// The model's ask-back: instead of a document, one line of the marker and a question about an
// essential detail that is missing.
namespace Askback {
inline constexpr QStringView marker = u"RUECKFRAGE:";
// The question, or nothing when the answer is no ask-back (the marker, found ignoring case, may
// be preceded by at most 7 characters after trimming).
std::optional<QString> question(const QString& answer);
} // namespace Askback

// The heading text of one Markdown line ("#"s or a bold run of its own); nothing when the line is
// no heading. An empty text is a heading without text (a bold run of blanks).
std::optional<QString> headingText(QStringView line);

// Cuts Markdown into sections at its headings: text before the first heading becomes a section
// without heading, a heading followed directly by another gives a section with empty text. Each
// section is finished (state fertig) with its text as lastGenerated, a new identifier and the
// current time. A blank text gives no sections.
QList<KBDraftSection> sections(const QString& markdown, const QString& draftId, const QStringList& sourceIds, DraftOrigin origin);

// The text up to and including the first ".", "!", "?" or line feed, trimmed; longer than
// maxLength characters it is cut there and ends in "…". Nothing for a blank text.
std::optional<QString> firstSentence(const QString& text, qsizetype maxLength);

// An outline of the document: "## " + heading for each of its first maxSections sections that
// has one, each followed by its first sentence (at most maxLeadLength characters). Sections
// without a heading are left out but count toward maxSections.
QString templateStructure(const QString& document, qsizetype maxSections, qsizetype maxLeadLength);

// A new template from a stored document: its outline (at most 20 sections, lead sentences of at
// most 180 characters) and one string field per placeholder. Without a name it is named after
// the file, without the last extension.
KBDocTemplate templateFromDocument(const QString& document, const QString& filename, const QString& projectId,
                                   const std::optional<QString>& name);

// Replaces every {{name}} (ignoring case) of a fact that counts for the model by its trimmed value,
// fact after fact in list order; other placeholders stay.
QString filled(const QString& text, const QList<KBDraftField>& fields);

// ---- Passage rewrite ----------------------------------------------------------------------

// Characters of section text given to the model before and after the passage.
inline constexpr int rewriteContextChars = 500;
// Answer tokens of a drafting request; the rewrite itself passes no answer limit.
inline constexpr int answerTokens = 1024;

// Asks the model for a replacement of the marked passage of a section and returns it, never
// empty. With settings, the model's suitability is judged first and a blocked model is not
// called. An answer holding more than the replacement is cleaned and cut; one still far longer
// than the passage leads to a second, stricter attempt. Throws DraftError (emptySelection,
// modelNotSuitable, emptyAnswer), CoreServiceError::notConfigured("LLM") without a chat hook,
// the first call's error unchanged, and CancelledError when cancelled.
QString rewrite(const KBDraftSection& section, const QString& selection, const QString& instruction, const QString& facts,
                const std::optional<CoreAnswerSettings>& settings, const std::optional<QString>& localModelId,
                std::optional<int> contextWindow, AppLanguage language, const CancellationToken& cancel = CancellationToken::none());

// Removes a code fence, an introduction line ending in ":" and one pair of enclosing quotation
// marks.
QString cleanedRewrite(const QString& answer);
// Cuts text at the start that repeats the end of `davor` and text at the end that repeats the
// start of `danach`, when the repeated part has at least mindestUeberlapp characters.
QString ohneUmgebung(const QString& text, const QString& davor, const QString& danach, qsizetype mindestUeberlapp);
// The length of the longest end of `ende` that equals a start of `anfang`, in characters.
qsizetype ueberlapp(const QString& ende, const QString& anfang);
// Whether an answer is short enough to be a replacement of the marked passage: not blank and at
// most max(3 × passage, passage + 240) characters.
bool wirktWieErsatz(const QString& answer, const QString& markierung);

// ---- Fact suggestions ---------------------------------------------------------------------

// A location and a length in UTF-16 code units of a text.
struct TextRange {
    qsizetype location = 0;
    qsizetype length = 0;
    bool operator==(const TextRange&) const = default;
};

// One proposed value for an empty fact, with the document of the first hit of its search.
struct FactSuggestion {
    QString fieldId;
    QString value;   // trimmed, never empty
    std::optional<QString> sourceDocId;
    std::optional<QString> sourceName;
    bool operator==(const FactSuggestion&) const = default;
};

// One place where a value stands in a text, with the sentence around it.
struct FactOccurrence {
    TextRange range;
    QString sentence;
    TextRange sentenceRange;
    bool operator==(const FactOccurrence&) const = default;
};

// Excerpts retrieved per fact.
inline constexpr int factHitsPerField = 3;

// The search for one fact: at most k hits for a question in a project, best first. May throw.
using FactSearch = std::function<QList<KBRetrievedChunk>(const QString& question, const QString& projectId, int k,
                                                         const CancellationToken& cancel)>;

// Proposes values for the facts that are still empty (and have a name): each is searched for in
// the project (the kind of document before its name), and the model reads the values out of the
// excerpts found, in one request. Each proposal names the document of its fact's first hit. A
// fact whose search fails is skipped; when every search fails, the first search error is thrown.
// No excerpt gives no call and no proposals; an answer without a JSON object gives none and a
// "DRAFT FACTS" log line. Throws CoreServiceError::notConfigured("LLM") without a chat hook, the
// model's error unchanged, and CancelledError when cancelled.
QList<FactSuggestion> suggestFacts(const QList<KBDraftField>& fields, const QString& projectId, const QString& kind, AppLanguage language,
                                   const FactSearch& search, const CancellationToken& cancel = CancellationToken::none());
// The same with each fact searched in the store as the answering engine searches a question
// (the project and its parents, three hits, no overrides; on keywords alone while no embedding
// hook is set).
QList<FactSuggestion> suggestFacts(const QList<KBDraftField>& fields, const QString& projectId, const QString& kind, AppLanguage language,
                                   const CancellationToken& cancel = CancellationToken::none(),
                                   KnowledgeBaseStore& store = KnowledgeBaseStore::shared());

// Tokens left for excerpts in a context window: max(0, window − 3124).
int excerptBudget(int contextWindow);

// The whole-word places of a value in a text, ignoring case (full case folding, so "STRASSE"
// finds "Straße"): a match with a letter, mark or digit just before or after it does not count.
// A value of fewer than 2 characters finds nothing. Ranges are UTF-16 code units of the text.
QList<FactOccurrence> occurrences(const QString& value, const QString& text);

// The sentence around a range: from after the last ".", "!", "?" or line feed before it (spaces
// skipped) through the first one after it, or to the ends of the text.
TextRange sentenceRange(TextRange around, QStringView text);

// A JSON string as it is, a number as its decimal text (true and false as 1 and 0); nothing for
// anything else.
std::optional<QString> stringValue(const QJsonValue& value);

} // namespace DraftEngine
