// Reply drafts for an incoming message: excerpts of one project, the caller's business data and
// the case's thread in one prompt; up to three distinct drafts, or one object of a JSON schema.
#include "retrieval/AnsweringSupport.h"

#include "content/LocalizedContent.h"
#include "foundation/CoreJSON.h"
#include "foundation/JsonValues.h"
#include "foundation/MessageFormat.h"
#include "foundation/Text.h"
#include "retrieval/RAGError.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>

namespace RAGEngine {

namespace {

constexpr qsizetype fewWords = 8;
constexpr double sameDraftShare = 0.75;

QSet<QString> wordSet(const QString& text)
{
    QSet<QString> words;
    QString word;
    const QString lower = Unicode::lowercased(text);
    for (const char32_t c : Unicode::codePoints(lower)) {
        switch (QChar::category(c)) {
        case QChar::Letter_Uppercase: case QChar::Letter_Lowercase: case QChar::Letter_Titlecase: case QChar::Letter_Modifier:
        case QChar::Letter_Other: case QChar::Mark_NonSpacing: case QChar::Mark_SpacingCombining: case QChar::Mark_Enclosing:
        case QChar::Number_DecimalDigit: case QChar::Number_Letter: case QChar::Number_Other:
            word += Unicode::fromCodePoint(c);
            break;
        default:
            if (!word.isEmpty())
                words.insert(std::exchange(word, QString()));
        }
    }
    if (!word.isEmpty())
        words.insert(word);
    return words;
}

bool repeats(const QString& candidate, const QString& draft)
{
    const QSet<QString> a = wordSet(candidate);
    const QSet<QString> b = wordSet(draft);
    if (a.size() < fewWords || b.size() < fewWords)
        return Unicode::caseInsensitiveCompare(candidate, draft) == 0;
    const qsizetype shared = QSet<QString>(a).intersect(b).size();
    return double(shared) / double(std::min(a.size(), b.size())) >= sameDraftShare;
}

bool isLetterOrNumber(const QString& character)
{
    const QList<char32_t> points = Unicode::codePoints(character);
    return !points.isEmpty() && QChar::isLetterOrNumber(points.first());
}

// The business data cut to the room the window leaves: (text to send, tokens, clipped).
struct FittedContext {
    QString text;
    qint64 tokens = 0;
    bool clipped = false;
};

FittedContext fitBusinessContext(const QString& data, std::optional<qint64> windowTokens, qint64 reserved, const CancellationToken& cancel)
{
    FittedContext fitted { data, data.isEmpty() ? 0 : CoreServices::countTokens(data, cancel).count, false };
    if (!windowTokens || fitted.tokens == 0)
        return fitted;
    const qint64 room = *windowTokens - reserved;
    if (fitted.tokens <= room)
        return fitted;
    fitted.clipped = true;
    fitted.text = room < 1 ? QString() : Unicode::graphemePrefix(data, qsizetype(room * 3)) + QStringLiteral("…");
    fitted.tokens = fitted.text.isEmpty() ? 0 : CoreServices::countTokens(fitted.text, cancel).count;
    return fitted;
}

QString numberedDrafts(const QStringList& drafts)
{
    QStringList entries;
    for (qsizetype i = 0; i < drafts.size(); ++i)
        entries.append(QString::number(i + 1) + QStringLiteral(". ") + drafts[i]);
    return entries.join(QStringLiteral("\n\n"));
}

} // namespace

QString draftTranscriptLine(const HistoryTurn& turn)
{
    const QString label = turn.internalLabel().value_or(turn.role == ChatRole::user ? QStringLiteral("Customer") : QStringLiteral("Agent"));
    QStringList details;
    for (const std::optional<QString>& detail : { turn.channel, turn.date, turn.subject })
        if (detail) {
            const QString trimmed = Unicode::trimmed(*detail);
            if (!trimmed.isEmpty())
                details.append(trimmed);
        }
    QString line = label;
    if (!details.isEmpty())
        line += QStringLiteral(" (") + details.join(QStringLiteral(", ")) + QLatin1Char(')');
    return line + QStringLiteral(": ") + turn.text;
}

QString unfenced(const QString& text)
{
    const QString trimmed = Unicode::trimmed(text);
    const QString fence = QStringLiteral("```");
    if (!trimmed.startsWith(fence) || !trimmed.endsWith(fence) || Unicode::graphemeCount(trimmed) < 7)
        return trimmed;
    QString rest = trimmed.mid(3, trimmed.size() - 6);
    const qsizetype lineFeed = rest.indexOf(QLatin1Char('\n'));
    if (lineFeed >= 0) {
        // A label such as "json" on the fence's first line goes with that line.
        const QString label = Unicode::trimmedWhitespace(QStringView(rest).left(lineFeed));
        const QStringList characters = Unicode::graphemes(label);
        if (!characters.isEmpty() && characters.size() <= 12 && std::all_of(characters.begin(), characters.end(), isLetterOrNumber))
            rest = rest.mid(lineFeed + 1);
    }
    return Unicode::trimmed(rest);
}

QStringList parseDrafts(const QString& answer, int limit)
{
    std::optional<QStringList> suggestions;
    try {
        suggestions = CoreJSON::extractJSON<QStringList>(answer, [](const QJsonValue& value) -> std::optional<QStringList> {
            const QJsonValue list = value.toObject().value(QStringLiteral("suggestions"));
            if (!value.isObject() || !list.isArray())
                return std::nullopt;
            QStringList texts;
            for (const QJsonValue& v : list.toArray()) {
                if (!v.isString())
                    return std::nullopt;
                texts.append(v.toString());
            }
            return texts;
        });
    } catch (const CoreServiceError&) {
    }
    QStringList drafts;
    if (suggestions && !suggestions->isEmpty()) {
        for (qsizetype i = 0; i < std::min<qsizetype>(std::max(limit, 1), suggestions->size()); ++i) {
            const QString draft = unfenced(suggestions->at(i));
            if (!draft.isEmpty())
                drafts.append(draft);
        }
        return drafts;
    }
    // Prose, or JSON of another shape: the whole answer is one draft.
    const QString whole = unfenced(answer);
    if (!whole.isEmpty())
        drafts.append(whole);
    return drafts;
}

bool looksLikeJSONObject(const QString& text)
{
    const QString trimmed = Unicode::trimmed(text);
    if (!trimmed.startsWith(QLatin1Char('{')) || !trimmed.endsWith(QLatin1Char('}')))
        return false;
    QJsonParseError error;
    const QJsonDocument document = JsonValues::read(trimmed.toUtf8(), &error);
    return error.error == QJsonParseError::NoError && document.isObject();
}

void appendIfDistinct(const QString& candidate, QStringList& drafts)
{
    if (candidate.isEmpty())
        return;
    for (const QString& draft : drafts)
        if (repeats(candidate, draft))
            return;
    drafts.append(candidate);
}

ReplyDrafts draftReplies(const QString& messageText, const QString& projectId, const QList<HistoryTurn>& history, int count,
                         const std::optional<QString>& extraInstructions, const std::optional<QString>& businessContext,
                         const std::optional<QString>& schemaText, KnowledgeBaseStore& store, const CancellationToken& cancel)
{
    // 1.–3. A blank message gets the empty result without touching anything.
    const QString message = Unicode::trimmed(messageText);
    if (message.isEmpty())
        return ReplyDrafts {};
    const QString schema = schemaText ? Unicode::trimmed(*schemaText) : QString();
    const bool schemaMode = !schema.isEmpty();
    const int n = std::clamp(count, 1, 3);
    cancel.throwIfCancelled();

    // 4.–5. The embedding model and the index check; without an embedding hook the search runs
    // on keywords and the stored vectors' model does not matter.
    const std::shared_ptr<const CoreServices::EmbedHandler> embed = CoreServices::embedHandler.get();
    if (embed) {
        const QString model = CoreServices::currentEmbeddingModelId();
        const std::optional<QString> indexed = store.indexedEmbeddingModel();
        if (indexed && *indexed != model)
            throw RAGError::indexStale();
    }

    // 6.–9. Settings, the project, the query vector and the retrieval settings.
    const CoreAnswerSettings settings = CoreServices::currentSettings();
    const CoreLLMProvider provider = settings.provider;
    const LocalizedDefaultsTable strings = LocalizedContent::table(AppLanguage::current());
    const std::optional<KBProject> project = store.project(projectId);
    std::vector<float> queryVector;
    if (embed)
        queryVector = Support::embedQuery(*embed, message, project ? project->searchHint : std::nullopt, cancel);
    cancel.throwIfCancelled();
    int k = 0;
    if (project && project->topK) {
        k = int(std::clamp<qint64>(*project->topK, 1, 20));
        if (provider == CoreLLMProvider::appleIntelligence)
            k = std::min(k, 3);
    } else {
        k = topK(provider);
    }
    const int neighborChars = project && project->neighborContextChars
        ? int(std::clamp<qint64>(*project->neighborContextChars, 0, std::numeric_limits<int>::max()))
        : KnowledgeBaseStore::defaultNeighborChars;

    // 10.–11. Exactly this project's store.
    const QList<KBRetrievedChunk> hits = store.retrieve(QStringList { projectId }, projectId, queryVector, message, k, false, neighborChars, std::nullopt);
    if (hits.isEmpty())
        throw embed ? RAGError::emptyKnowledgeBase() : Support::nothingFound(store, QStringList { projectId });
    cancel.throwIfCancelled();

    // 12.–16. The window, the system text, the reserve and the business data.
    std::optional<qint64> windowTokens;
    if (const auto windowHook = CoreServices::contextWindow.get())
        if (const auto window = (*windowHook)(cancel))
            windowTokens = window->tokens;
    const QString business = businessContext ? Unicode::trimmed(*businessContext) : QString();
    QString instructions;
    if (project && project->customPrompt && !project->customPrompt->isEmpty())
        instructions += QStringLiteral("\n\n") + *project->customPrompt;
    if (extraInstructions && !extraInstructions->isEmpty())
        instructions += QStringLiteral("\n\n") + *extraInstructions;
    // The schema and the custom texts are arguments or appended: a "%@" in them stays as written.
    const QString system = (schemaMode ? MessageFormat::fmt(strings.chatSupportSchemaSystemMessage, schema)
                                       : MessageFormat::fmt(strings.chatSupportSystemMessage, qint64(n)))
        + instructions;
    const qint64 contextBudget = contextCharBudget(provider);
    qint64 reserved = CoreServices::countTokens(system, cancel).count;
    reserved += contextBudget / 4;
    reserved += CoreServices::countTokens(message, cancel).count;
    reserved += answerReserveTokens;
    const FittedContext fitted = fitBusinessContext(business, windowTokens, reserved, cancel);

    // 17. The thread as transcript lines.
    QList<HistoryTurn> thread;
    thread.reserve(history.size());
    for (const HistoryTurn& turn : history) {
        HistoryTurn line;
        line.role = turn.role;
        line.text = draftTranscriptLine(turn);
        line.pinned = turn.pinned;
        thread.append(std::move(line));
    }
    const HistorySelection selection = selectHistory(thread, windowTokens, reserved + fitted.tokens, {}, cancel);

    // 18. The user text.
    QStringList parts;
    if (!fitted.text.isEmpty())
        parts.append(strings.chatBusinessContextIntro + QLatin1Char('\n') + fitted.text);
    parts.append(strings.chatContextIntro + QStringLiteral("\n\n") + excerptsBlockDetailed(hits, strings, contextBudget, {}, {}).block);
    if (!selection.turns.isEmpty()) {
        QStringList lines;
        for (const HistoryTurn& turn : selection.turns)
            lines.append(turn.text);
        parts.append(strings.chatHistoryIntro + QLatin1Char('\n') + lines.join(QLatin1Char('\n')));
    }
    parts.append(strings.chatSupportMessageIntro + QLatin1Char('\n') + message);
    const QString user = parts.join(QStringLiteral("\n\n"));
    cancel.throwIfCancelled();

    // 19.–20. The first request and its reading.
    ReplyDrafts result;
    const QString first = CoreServices::chat(system, user, std::nullopt, QStringLiteral("image/jpeg"), nullptr, cancel);
    if (schemaMode) {
        const QString object = unfenced(CoreJSON::firstBalancedJSONObject(first).value_or(first));
        if (!object.isEmpty()) {
            result.suggestions = QStringList { object };
            result.result = object;
        }
    } else {
        QStringList drafts;
        for (const QString& draft : parseDrafts(first, n))
            appendIfDistinct(draft, drafts);
        // An object of another shape asked for several drafts is the caller's answer, not a draft.
        const bool objectAnswer = count >= 2 && drafts.size() == 1 && looksLikeJSONObject(drafts.first());
        const QString followUpSystem = MessageFormat::fmt(strings.chatSupportSystemMessage, qint64(1)) + instructions;
        for (int followUps = 0; !objectAnswer && drafts.size() < n && followUps < n; ++followUps) {
            cancel.throwIfCancelled();
            const QString followUpUser = user + QStringLiteral("\n\n") + MessageFormat::fmt(strings.chatSupportAnotherDraft, numberedDrafts(drafts));
            const QString reply = CoreServices::chat(followUpSystem, followUpUser, std::nullopt, QStringLiteral("image/jpeg"), nullptr, cancel);
            const qsizetype before = drafts.size();
            for (const QString& draft : parseDrafts(reply, 1))
                appendIfDistinct(draft, drafts);
            if (drafts.size() == before)
                break;
        }
        result.suggestions = drafts;
    }

    // 21.–22. Every source of the hits, and the figures of the history and the window.
    result.sources = sources(hits, true);
    result.historySent = selection.turns.size();
    result.historyDropped = selection.dropped;
    result.historyBudgetTokens = selection.budgetTokens;
    result.contextWindowTokens = windowTokens;
    result.contextClipped = fitted.clipped;
    return result;
}

} // namespace RAGEngine
