// The answering engine: from the question to the model call — the checks, the photo, the
// rewrite of short follow-up questions, the query vector, retrieval with its settings and
// filters, the similarity filter, the system message, the history budget and the prompt.
#include "retrieval/AnswerRun.h"

#include "content/LocalizedContent.h"
#include "foundation/CoreLog.h"
#include "foundation/MessageFormat.h"
#include "foundation/Text.h"
#include "knowledge/KBSearchPriority.h"
#include "retrieval/RAGError.h"

#include <algorithm>
#include <limits>

namespace RAGEngine {

namespace {

using Clock = std::chrono::steady_clock;
using Support::secondsBetween;

constexpr int maxWordsOfAFollowUp = 8;
constexpr qsizetype rewriteHistoryTurns = 6;
constexpr qint64 rewriteTurnChars = 400;
constexpr qint64 longestSearchQuestion = 400;

void log(const char* category, const QString& message)
{
    CoreLog::write(QLatin1String(category), message);
}

// Words between single spaces: other white space does not separate them.
int spaceSeparatedWords(const QString& text)
{
    return int(text.split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
}

QString roleLabel(ChatRole role)
{
    return role == ChatRole::user ? QStringLiteral("User") : QStringLiteral("Assistant");
}

// The description and the recognised text of an attached photo; throws when the model cannot see
// it and no text was read.
QString imageContext(const AnswerOptions& o, const CoreAnswerSettings& settings, const LocalizedDefaultsTable& strings,
                     const CancellationToken& cancel)
{
    const QByteArray& image = *o.imageData;
    if (providerSupportsImages(settings)) {
        log("RAG VISION", QStringLiteral("describing the attached photo …"));
        const QString description = Unicode::trimmed(
            CoreServices::chat(strings.chatImageDescribeSystemMessage, strings.chatImageDescribeInstruction, image, o.imageMimeType, nullptr, cancel));
        const QString recognized = Unicode::trimmed(CoreServices::imageText(image, cancel).value_or(QString()));
        QStringList pieces;
        if (!description.isEmpty())
            pieces.append(description);
        if (!recognized.isEmpty())
            pieces.append(strings.chatImageRecognizedTextLabel + QLatin1Char('\n') + recognized);
        return pieces.join(QStringLiteral("\n\n"));
    }
    const QString recognized = Unicode::trimmed(CoreServices::imageText(image, cancel).value_or(QString()));
    if (recognized.isEmpty()) {
        log("RAG VISION", QStringLiteral("no image model and no text found – giving up"));
        throw RAGError::imagesNotSupported();
    }
    log("RAG VISION", QStringLiteral("no image model – using the recognized text only (") + QString::number(Unicode::graphemeCount(recognized))
            + QStringLiteral(" characters)"));
    return recognized;
}

// A short follow-up question written out as a self-contained search question; the question
// itself when the model gives nothing usable or the call fails.
QString rewrittenQuestion(const QString& question, const QList<HistoryTurn>& history, const LocalizedDefaultsTable& strings,
                          const CancellationToken& cancel)
{
    QStringList lines;
    for (qsizetype i = std::max<qsizetype>(0, history.size() - rewriteHistoryTurns); i < history.size(); ++i)
        lines.append(roleLabel(history[i].role) + QStringLiteral(": ") + Support::clipped(history[i].text, rewriteTurnChars));
    log("RAG REWRITE", QStringLiteral("expanding the short follow-up question …"));
    const Clock::time_point start = Clock::now();
    QString searchQuestion = question;
    try {
        const QString user = strings.chatHistoryIntro + QLatin1Char('\n') + lines.join(QLatin1Char('\n')) + QStringLiteral("\n\n")
            + strings.chatQuestionIntro + QLatin1Char(' ') + question;
        const QString reply = Unicode::trimmed(CoreServices::chat(strings.chatRewriteSystemMessage, user, std::nullopt,
                                                                  QStringLiteral("image/jpeg"), nullptr, cancel));
        if (!reply.isEmpty() && Unicode::graphemeCount(reply) < longestSearchQuestion)
            searchQuestion = reply;
    } catch (const CancelledError&) {
        throw;
    } catch (...) {
        // The rewrite only sharpens the search: without it the question itself is searched.
    }
    log("RAG REWRITE DONE", MessageFormat::fmt(u"%.1fs – search question: %@", secondsBetween(start, Clock::now()), searchQuestion));
    return searchQuestion;
}

QString hitLine(const KBRetrievedChunk& hit, const QSet<qint64>& annotations)
{
    return MessageFormat::fmt(u"%.3f%@%@  %@ p%d", double(hit.score), hit.keywordMatch ? QStringLiteral(" kw") : QString(),
                              annotations.contains(hit.chunkId) ? QStringLiteral(" mark") : QString(), hit.filename,
                              qint64(hit.page.value_or(0)));
}

qint64 characterCount(const QList<KBRetrievedChunk>& chunks)
{
    qint64 total = 0;
    for (const KBRetrievedChunk& c : chunks)
        total += Unicode::graphemeCount(c.text);
    return total;
}

} // namespace

Answer answer(const QString& questionText, const QString& projectId, const AnswerOptions& o, KnowledgeBaseStore& store,
              const CancellationToken& cancel)
{
    // 1. The question; a blank one with nothing attached is answered at once, touching nothing.
    Support::AnswerRun run(o);
    run.question = Unicode::trimmed(questionText);
    const bool attachmentPresent = o.imageData.has_value() || o.attachmentText.has_value();
    const bool freeChat = projectId == freeChatID;
    const bool allProjects = projectId == allProjectsID;
    if (run.question.isEmpty() && !attachmentPresent)
        return Answer {};
    cancel.throwIfCancelled();

    // 2. The embedding model and the index check. Without an embedding hook the search runs on
    // keywords: nothing is embedded, so the stored vectors' model does not matter.
    const std::shared_ptr<const CoreServices::EmbedHandler> embed = CoreServices::embedHandler.get();
    if (embed) {
        run.embeddingModel = CoreServices::currentEmbeddingModelId();
        if (!freeChat) {
            const std::optional<QString> indexed = store.indexedEmbeddingModel();
            if (indexed && *indexed != run.embeddingModel)
                throw RAGError::indexStale();
        }
    } else {
        run.embeddingModel = Support::embeddingModelOrEmpty();
    }

    // 3. Settings, prompt texts and the first line.
    run.settings = CoreServices::currentSettings();
    const CoreLLMProvider provider = run.settings.provider;
    run.strings = LocalizedContent::table(AppLanguage::current());
    const LocalizedDefaultsTable& strings = run.strings;
    log("RAG START", QStringLiteral("question: ") + run.question);

    // 4. The photo.
    if (o.imageData)
        run.imageContext = imageContext(o, run.settings, strings, cancel);
    cancel.throwIfCancelled();

    // 5. A short follow-up question is rewritten into a self-contained one.
    run.searchQuestion = run.question;
    if (!freeChat && !o.history.isEmpty() && !run.question.isEmpty() && spaceSeparatedWords(run.question) <= maxWordsOfAFollowUp)
        run.searchQuestion = rewrittenQuestion(run.question, o.history, strings, cancel);
    cancel.throwIfCancelled();

    // 6. The search text: the search question and the photo's context.
    QStringList searchPieces;
    if (!run.searchQuestion.isEmpty())
        searchPieces.append(run.searchQuestion);
    if (run.imageContext && !run.imageContext->isEmpty())
        searchPieces.append(*run.imageContext);
    const QString searchText = searchPieces.join(QLatin1Char('\n'));

    // 7. The query vector.
    run.embeddingStart = Clock::now();
    const std::optional<KBProject> hintProject = allProjects ? std::nullopt : Support::projectOrNone(store, projectId);
    std::vector<float> queryVector;
    if (!freeChat && embed)
        queryVector = Support::embedQuery(*embed, searchText, hintProject ? hintProject->searchHint : std::nullopt, cancel);
    run.embeddingSeconds = secondsBetween(run.embeddingStart, Clock::now());
    cancel.throwIfCancelled();

    // 8. Retrieval settings: the overrides, the project's values, the user's defaults.
    const std::optional<KBProject> settingsProject = allProjects ? std::nullopt : Support::projectOrNone(store, projectId);
    const std::optional<RetrievalOverrides>& overrides = o.overrides;
    if (overrides && overrides->topK)
        run.requestedK = std::clamp(*overrides->topK, 1, 20);
    else if (o.topK)
        run.requestedK = std::clamp(*o.topK, 1, 20);
    else if (settingsProject && settingsProject->topK) {
        run.requestedK = int(std::clamp<qint64>(*settingsProject->topK, 1, 20));
        if (provider == CoreLLMProvider::appleIntelligence)
            run.requestedK = std::min(run.requestedK, 3);
    } else
        run.requestedK = topK(provider);
    if (overrides && overrides->neighborChars)
        run.neighborChars = *overrides->neighborChars;
    else if (settingsProject && settingsProject->neighborContextChars)
        run.neighborChars = int(std::clamp<qint64>(*settingsProject->neighborContextChars, 0, std::numeric_limits<int>::max()));
    else
        run.neighborChars = KnowledgeBaseStore::defaultNeighborChars;
    if (overrides && overrides->minSimilarity)
        run.minSimilarity = *overrides->minSimilarity;
    else if (settingsProject && settingsProject->minSimilarity)
        run.minSimilarity = float(*settingsProject->minSimilarity);
    else
        run.minSimilarity = minSimilarity();

    // 9. The document filter: the given documents, narrowed to those with one of the tags.
    const std::optional<QString> scopeProject = allProjects ? std::nullopt : std::optional<QString>(projectId);
    const bool tagFilter = o.tagFilterIds && !o.tagFilterIds->isEmpty();
    const bool docFilter = o.docFilterIds && !o.docFilterIds->isEmpty();
    std::optional<QSet<QString>> documentFilter;
    if (tagFilter)
        documentFilter = store.documentIdsWithAnyTag(*o.tagFilterIds, scopeProject);
    if (docFilter)
        documentFilter = documentFilter ? QSet<QString>(*o.docFilterIds).intersect(*documentFilter) : *o.docFilterIds;

    // 10. One document that fits the excerpt budget is given whole.
    if (docFilter && o.docFilterIds->size() == 1 && !tagFilter) {
        QList<KBRetrievedChunk> chunks;
        try {
            chunks = store.allChunks(*o.docFilterIds->cbegin());
        } catch (const KBStoreError&) {
        }
        if (!chunks.isEmpty() && characterCount(chunks) <= contextCharBudget(provider)) {
            log("RAG FOCUS", QStringLiteral("full document instead of retrieval (") + QString::number(chunks.size()) + QStringLiteral(" chunks)"));
            run.fetchedHits = std::move(chunks);
            run.wholeDocumentUsed = true;
        }
    }
    cancel.throwIfCancelled();

    // 11. Retrieval.
    if (!freeChat && !run.wholeDocumentUsed) {
        run.fetchSize = documentFilter ? std::min<qint64>(6 * qint64(run.requestedK), 60) : run.requestedK;
        const std::optional<bool> companions = overrides ? overrides->companions : std::nullopt;
        QList<KBRetrievedChunk> hits;
        {
            KBSearchPriorities::RankingOverrideScope ranking(overrides ? overrides->rankingEnabled : std::nullopt);
            hits = allProjects ? store.topKAllProjects(queryVector, searchText, int(run.fetchSize), false, run.neighborChars, companions)
                               : store.topKWithParents(projectId, queryVector, searchText, int(run.fetchSize), false, run.neighborChars,
                                                       companions);
        }
        if (documentFilter) {
            QList<KBRetrievedChunk> filtered;
            for (KBRetrievedChunk& hit : hits)
                if (filtered.size() < run.requestedK && documentFilter->contains(hit.docId))
                    filtered.append(std::move(hit));
            hits = std::move(filtered);
        }
        run.fetchedHits = std::move(hits);
    }
    cancel.throwIfCancelled();

    // 12. The passages the user marked (annotation chunks, seq -3, of the scope's documents). The
    // set is only ever asked about the fetched hits, and a retrieval hit carries its seq and its
    // project: the set is read off the hits. Hits without them (a whole document) ask the store,
    // whose query reads every chunk of the database.
    QSet<qint64> annotations;
    if (!freeChat) {
        const bool described = std::all_of(run.fetchedHits.begin(), run.fetchedHits.end(),
                                           [](const KBRetrievedChunk& hit) { return hit.ranking && hit.projectId; });
        if (described) {
            for (const KBRetrievedChunk& hit : run.fetchedHits)
                if (hit.ranking->seq == -3 && (!scopeProject || *hit.projectId == *scopeProject))
                    annotations.insert(hit.chunkId);
        } else {
            try {
                annotations = store.annotationChunkIds(scopeProject);
            } catch (const KBStoreError&) {
            }
        }
    }

    // 13. Hit lines, the similarity filter and the search line.
    QStringList hitLines;
    for (const KBRetrievedChunk& hit : run.fetchedHits)
        hitLines.append(hitLine(hit, annotations));
    log("RAG HITS", hitLines.join(QLatin1Char('\n')));
    if (!run.wholeDocumentUsed && run.minSimilarity > 0) {
        for (const KBRetrievedChunk& hit : run.fetchedHits)
            if (hit.score >= run.minSimilarity || hit.keywordMatch || annotations.contains(hit.chunkId))
                run.keptHits.append(hit);
        if (run.keptHits.size() < run.fetchedHits.size())
            log("RAG FILTER", MessageFormat::fmt(u"%d of %d excerpts below similarity %.2f dropped (keyword hits kept)",
                                                 qint64(run.fetchedHits.size() - run.keptHits.size()), qint64(run.fetchedHits.size()),
                                                 double(run.minSimilarity)));
    } else {
        run.keptHits = run.fetchedHits;
    }
    log("RAG SEARCH DONE", MessageFormat::fmt(u"embedding %.2fs, search %.2fs – %d excerpts", run.embeddingSeconds,
                                              secondsBetween(run.embeddingStart, Clock::now()) - run.embeddingSeconds,
                                              qint64(run.keptHits.size())));

    // 14. Nothing to answer from.
    if (run.keptHits.isEmpty() && !attachmentPresent && !o.writing && !freeChat) {
        if (!run.fetchedHits.isEmpty())
            throw RAGError::nothingRelevant();
        // A keyword search finds nothing in documents that lack the question's words: the store
        // is empty only when no searched project holds a document.
        if (!embed)
            throw Support::nothingFound(store, allProjects ? std::nullopt : std::optional<QStringList>(store.searchScope(projectId)));
        throw RAGError::emptyKnowledgeBase();
    }

    // 15. The system message.
    if (o.writing)
        run.systemMessage = strings.draftWritingSystem + QLatin1Char(' ') + strings.chatNoSourceListInstruction;
    else if (freeChat)
        run.systemMessage = strings.chatFreeSystemMessage + (attachmentPresent ? QLatin1Char(' ') + strings.chatAttachmentSystemNote : QString());
    else
        run.systemMessage = (attachmentPresent ? strings.chatAttachmentSystemNote : strings.chatSystemMessage) + QLatin1Char(' ')
            + strings.chatNoSourceListInstruction;

    // 16. The project's instructions and the token budget of the history.
    const std::optional<KBProject> instructionProject = store.project(projectId);
    run.projectInstructions = instructionProject ? instructionProject->customPrompt.value_or(QString()) : QString();
    const QString countedSystem = run.projectInstructions.isEmpty() ? run.systemMessage
                                                                    : run.systemMessage + QStringLiteral("\n\n") + run.projectInstructions;
    if (const auto windowHook = CoreServices::contextWindow.get())
        run.contextWindow = (*windowHook)(cancel);
    const std::optional<qint64> windowTokens = run.contextWindow ? std::optional<qint64>(run.contextWindow->tokens) : std::nullopt;
    run.attachmentBudget = attachmentCharBudget(provider, windowTokens);
    const qint64 attachmentChars = o.attachmentText ? std::min<qint64>(run.attachmentBudget, Unicode::graphemeCount(*o.attachmentText)) : 0;
    qint64 reserved = CoreServices::countTokens(countedSystem, cancel).count;
    reserved += provider == CoreLLMProvider::appleIntelligence ? 750 : 1500;
    reserved += attachmentChars / 3;
    reserved += CoreServices::countTokens(run.question, cancel).count;
    reserved += answerReserveTokens;
    run.history = selectHistory(o.history, windowTokens, reserved, {}, cancel);

    // 17. The prompt.
    run.prompt = buildPromptDetailed(run.question, run.history.turns, run.keptHits, strings, contextCharBudget(provider), run.attachmentBudget,
                                     run.imageContext, o.attachmentName, o.attachmentText, annotations, queryTerms(run.searchQuestion));
    run.fullSystemMessage = run.systemMessage;
    if (!run.projectInstructions.isEmpty())
        run.fullSystemMessage += QStringLiteral("\n\n") + run.projectInstructions;
    if (o.extraInstructions && !o.extraInstructions->isEmpty())
        run.fullSystemMessage += QStringLiteral("\n\n") + *o.extraInstructions;
    cancel.throwIfCancelled();

    // 18. The model call.
    if (o.onToken)
        o.onToken(QString());
    log("RAG ANSWER", QStringLiteral("prompt ") + QString::number(Unicode::graphemeCount(run.prompt.prompt))
            + QStringLiteral(" chars – model is reading the prompt, then generating …"));
    run.modelStart = Clock::now();
    const bool sendPhoto = o.imageData && providerSupportsImages(run.settings);
    const CoreChatResult reply = CoreServices::chatDetailed(run.fullSystemMessage, run.prompt.prompt,
                                                            sendPhoto ? o.imageData : std::nullopt, o.imageMimeType, o.onToken, cancel);

    // 19. The answer with its sources and trace.
    return Support::assembleAnswer(run, reply, cancel);
}

} // namespace RAGEngine
