// The last stage of answering: the cleaned answer, its sources, the context the model was given,
// the attachment clip and the filled answer trace.
#include "retrieval/AnswerRun.h"

#include "foundation/CoreLog.h"
#include "foundation/MessageFormat.h"
#include "foundation/Text.h"
#include "knowledge/KBSearchPriority.h"

namespace RAGEngine::Support {

namespace {

using Clock = std::chrono::steady_clock;

// Copies one fetched hit into the trace. Hits that were dropped before the prompt are recorded too
// and marked as filtered when their chunk id is not among the kept ones.
AnswerTrace::Hit traceHit(const KBRetrievedChunk& hit, qint64 rank, const QSet<qint64>& kept)
{
    AnswerTrace::Hit h;
    h.rank = rank;
    h.chunkId = hit.chunkId;
    h.docId = hit.docId;
    h.filename = hit.filename;
    h.projectName = hit.projectName;
    h.page = hit.page;
    h.score = hit.score;
    // A hit without ranking details leaves these trace fields at their defaults.
    if (hit.ranking) {
        const KBRankingInfo& r = *hit.ranking;
        h.seq = r.seq;
        h.denseRank = r.denseRank;
        h.keywordRank = r.keywordRank;
        h.fusedScore = r.fusedScore;
        if (const auto priority = KBSearchPriorities::fromRawValue(r.priority))
            h.priority = KBSearchPriorities::name(*priority);
        h.factor = r.factor;
        h.companion = r.companion;
    }
    // Reads h.seq, so it has to come after the ranking block that fills it.
    h.kind = AnswerTrace::kind(h.seq, hit.filename);
    h.keywordMatch = hit.keywordMatch;
    h.filtered = !kept.contains(hit.chunkId);
    h.chars = Unicode::graphemeCount(hit.text);
    return h;
}

// The process-wide ranking switch, whatever the calling thread has bound.
bool processRankingEnabled()
{
    KBSearchPriorities::RankingOverrideScope unbound(std::nullopt);
    return KBSearchPriorities::rankingEnabled();
}

} // namespace

// Builds the result from a finished run and the model's reply without changing either. The raw
// reply is used for counts, citations and the trace; the cleaned text is produced near the end.
Answer assembleAnswer(const AnswerRun& run, const CoreChatResult& reply, const CancellationToken& cancel)
{
    const AnswerOptions& o = run.options;

    // 1. The model's time.
    const double modelSeconds = secondsBetween(run.modelStart, Clock::now());
    CoreLog::write(QStringLiteral("RAG ANSWER DONE"), MessageFormat::fmt(u"%.1fs – %d chars", secondsBetween(run.modelStart, Clock::now()),
                                                                         qint64(Unicode::graphemeCount(reply.text))));

    // 2. and 3. Sources and the context the model was given.
    Answer answer;
    // The order of this list fixes the source numbers that the citations below refer to.
    answer.sources = sources(run.keptHits, true);
    // The search question is listed only when it differs from what the user asked.
    if (run.searchQuestion != run.question)
        answer.usedContext.append(UsedContextEntry { MessageFormat::localized("Rewritten search question"), std::nullopt, run.searchQuestion, 1.0f });
    if (run.imageContext && !run.imageContext->isEmpty())
        answer.usedContext.append(UsedContextEntry { run.strings.chatImageContextIntro, std::nullopt, *run.imageContext, 1.0f });
    // A hit with a project name is labelled "project › file", one without it by the file name
    // alone.
    for (const KBRetrievedChunk& hit : run.keptHits)
        answer.usedContext.append(UsedContextEntry { hit.projectName ? *hit.projectName + QStringLiteral(" › ") + hit.filename : hit.filename,
                                                     hit.page, hit.text, hit.score });

    // 4. The trace.
    AnswerTrace trace;
    trace.question = run.question;
    trace.retrievalQuestion = run.searchQuestion;
    trace.historyTurnsUsed = run.prompt.historyTurns;
    trace.tagFilterCount = o.tagFilterIds ? o.tagFilterIds->size() : 0;
    trace.docFilterCount = o.docFilterIds ? o.docFilterIds->size() : 0;
    trace.usedFullDocument = run.wholeDocumentUsed;
    trace.imageDescription = run.imageContext;
    trace.embeddingModel = run.embeddingModel;
    trace.embedMs = milliseconds(run.embeddingSeconds);
    trace.requestedK = run.requestedK;
    trace.fetchedK = run.fetchSize;
    trace.minSimilarity = run.minSimilarity;
    trace.neighborChars = run.neighborChars;
    // An override counts as soon as it is present, even when its value is false; the process-wide
    // switch is consulted only without one.
    trace.rankingEnabled = o.overrides && o.overrides->rankingEnabled ? *o.overrides->rankingEnabled : processRankingEnabled();
    trace.companionsEnabled = o.overrides && o.overrides->companions ? *o.overrides->companions : KnowledgeBaseStore::companionsDefault();
    QSet<qint64> kept;
    for (const KBRetrievedChunk& hit : run.keptHits)
        kept.insert(hit.chunkId);
    // Walks all fetched hits, not just the kept ones, so the trace also shows what was left out.
    // Ranks start at 1.
    for (qsizetype i = 0; i < run.fetchedHits.size(); ++i) {
        trace.hits.append(traceHit(run.fetchedHits[i], i + 1, kept));
        trace.filteredCount += trace.hits.last().filtered ? 1 : 0;
        trace.companionCount += trace.hits.last().companion ? 1 : 0;
    }

    // 5. The prompt parts with their token counts.
    auto part = [](const QString& name, const QString& text) {
        return AnswerTrace::PromptPart { name, Unicode::graphemeCount(text), std::nullopt, text };
    };
    // The separate instruction parts appear only when they have text, and they precede the parts
    // taken from the prompt.
    trace.promptParts.append(part(QStringLiteral("system"), run.systemMessage));
    if (!run.projectInstructions.isEmpty())
        trace.promptParts.append(part(QStringLiteral("instructions"), run.projectInstructions));
    if (o.extraInstructions && !o.extraInstructions->isEmpty())
        trace.promptParts.append(part(QStringLiteral("extraInstructions"), *o.extraInstructions));
    trace.promptParts.append(run.prompt.parts);
    qint64 partTokens = 0;
    bool anyEstimated = false;
    // Counts are written into the parts in place and summed. One estimated part marks the whole
    // sum as estimated.
    for (AnswerTrace::PromptPart& p : trace.promptParts) {
        const CoreServices::TokenCount count = CoreServices::countTokens(p.text, cancel);
        p.tokens = count.count;
        partTokens += count.count;
        anyEstimated = anyEstimated || count.estimated;
    }
    trace.excerpts = run.prompt.excerpts;
    trace.contextBudgetChars = contextCharBudget(run.settings.provider);
    trace.promptChars = Unicode::graphemeCount(run.fullSystemMessage) + Unicode::graphemeCount(run.prompt.prompt);
    // The count reported with the reply wins over the sum. With 1200 reported and 900 summed the
    // trace shows 1200 as not estimated; without a report it shows 900, estimated if any part was.
    trace.promptTokens = reply.tokensIn ? qint64(*reply.tokensIn) : partTokens;
    trace.promptTokensEstimated = !reply.tokensIn && anyEstimated;
    if (run.contextWindow) {
        trace.contextWindowTokens = run.contextWindow->tokens;
        trace.contextWindowSource = run.contextWindow->source;
    }
    trace.historyTurns = run.prompt.turns;
    // Turns and token counts are paired by index up to the shorter list; later turns keep the
    // values they came with. The truncated list must be at least as long as the token list.
    for (qsizetype i = 0; i < trace.historyTurns.size() && i < run.history.tokens.size(); ++i) {
        trace.historyTurns[i].tokens = run.history.tokens[i];
        trace.historyTurns[i].truncated = run.history.truncated[i];
    }
    trace.answerReserveTokens = answerReserveTokens;
    trace.historyBudgetTokens = run.history.budgetTokens;
    trace.historyAvailable = o.history.size();
    trace.historyDropped = run.history.dropped;

    AnswerTrace::ModelCall& model = trace.model;
    // The provider named in the reply takes precedence over the configured one.
    model.provider = reply.provider.value_or(rawValue(run.settings.provider));
    model.model = reply.model;
    // Records whether a token callback was set.
    model.streaming = bool(o.onToken);
    model.totalMs = milliseconds(modelSeconds);
    model.firstTokenMs = reply.firstTokenMs;
    model.tokensIn = reply.tokensIn;
    model.tokensOut = reply.tokensOut;
    // Depends on the reported input count alone, unlike promptTokensEstimated, which also asks
    // whether a part was estimated.
    model.tokensEstimated = !reply.tokensIn;
    model.stopReason = reply.stopReason;
    model.rawText = reply.text;
    model.queueMs = reply.queueMs;

    // 6. Which sources the answer cites.
    const QSet<qint64> cited = AnswerTrace::citedNumbers(reply.text);
    // Source numbers start at 1 while the list starts at 0, so sources[0] is cited by number 1.
    // Uncited sources are recorded as well, with the flag false.
    for (qsizetype i = 0; i < answer.sources.size(); ++i) {
        const RAGSource& s = answer.sources[i];
        trace.citations.append(AnswerTrace::Citation { i + 1, s.docId, s.document, s.page, cited.contains(i + 1), s.heading });
    }
    trace.answerChars = Unicode::graphemeCount(reply.text);
    // The search time: from the embedding start until now, without the embedding and the model.
    const double sinceEmbedding = secondsBetween(run.embeddingStart, Clock::now()) - run.embeddingSeconds;
    // With 5.0 s since the embedding began, 0.4 s of embedding and 4.0 s of model time, 4600 -
    // 4000 leaves 600 ms. The lower bound of zero keeps a negative difference out of the trace.
    trace.searchMs = std::max<qint64>(0, milliseconds(sinceEmbedding) - model.totalMs);

    // 7. The trace line, then 8. the answer, cleaned only now.
    if (CoreLog::hasSink())
        CoreLog::write(QStringLiteral("RAG TRACE"), trace.jsonString(true));
    // Cleaning earlier would change the citations, the character count and the raw text kept in
    // the trace.
    answer.text = Unicode::trimmed(ohneLeerSatz(reply.text));
    answer.imageDescription = run.imageContext;
    // The trace is moved away here, so it has to be complete and logged before this point.
    answer.trace = std::move(trace);
    if (o.attachmentText) {
        // Budget and total are compared in user-perceived characters. A budget of 8000 and a text
        // of 12000 give the clip 8000 of 12000; a text that fits the budget gives none.
        const qint64 total = Unicode::graphemeCount(*o.attachmentText);
        if (run.attachmentBudget < total)
            answer.attachmentClip = AttachmentClip { run.attachmentBudget, total };
    }
    return answer;
}

} // namespace RAGEngine::Support
