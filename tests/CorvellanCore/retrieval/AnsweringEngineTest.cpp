// The answering engine on a temporary store with a scripted model: every mode, both retrieval
// roads (keywords alone, as the application runs without an embedding hook, and an injected
// embedder), the failures, the log lines and the trace.
#include "CorvellanCore/retrieval/AnsweringTestSupport.h"

#include "foundation/CoreServiceError.h"
#include "foundation/LLMError.h"
#include "knowledge/KBSearchPriority.h"

#include <functional>

using namespace Answering;
using RAGEngine::AnswerOptions;
using RAGEngine::HistoryTurn;

namespace {

// Five words, few enough that a project question with history is first sent for a rewrite. Without
// history it goes straight to the search.
const QString rentQuestion = QStringLiteral("What is the monthly rent?");

// The system message of a plain question to a project or to all projects. Writing, free chat and
// attachments replace or extend its first part, as SystemMessageByModeAndInstructions shows.
QString systemOf(const LocalizedDefaultsTable& t)
{
    return t.chatSystemMessage + QLatin1Char(' ') + t.chatNoSourceListInstruction;
}

// Keeps the requests that came through the detailed chat hook, in the order they were made. The
// list is a copy, so requests made later need a new call.
QList<ScriptedModel::Call> answerCalls(const ScriptedModel& model)
{
    QList<ScriptedModel::Call> out;
    for (const ScriptedModel::Call& c : model.calls())
        if (c.hook == ScriptedModel::Hook::detailedChat)
            out.append(c);
    return out;
}

// Runs the call and checks that it throws E; `check` looks at the error.
template <typename E>
void expectError(const std::function<void()>& call, const std::function<void(const E&)>& check = {})
{
    // The failure inside the try block is reached only when the call returned normally. E is
    // caught before std::exception, otherwise an E derived from it would be counted as another
    // error. Both failures are recorded without ending the test, so the blocks that follow still
    // run.
    try {
        call();
        ADD_FAILURE() << "no error was thrown";
    } catch (const E& e) {
        // An empty std::function converts to false; callers that care about the type alone leave
        // the check out.
        if (check)
            check(e);
    } catch (const std::exception& e) {
        ADD_FAILURE() << "another error: " << e.what();
    }
}

// GoogleTest builds the fixture anew for each test, so these documents are added before each test
// body runs.
class AnsweringEngine : public EngineTest {
protected:
    // The tests rely on these words. Both documents of P speak of rent, so a rent question finds
    // two sources, while R and Q have no text about rent. Adding such a word to another document
    // can change source numbers and whole prompts below.
    AnsweringEngine()
    {
        s.addText(QStringLiteral("P"), QStringLiteral("lease"), QStringLiteral("The monthly rent for the flat is 950 euros, due on the first of each month."));
        s.addText(QStringLiteral("P"), QStringLiteral("deposit"), QStringLiteral("The deposit is three monthly rents, paid back when the lease ends."));
        s.addText(QStringLiteral("Q"), QStringLiteral("rules"), QStringLiteral("House rules: quiet hours start at 10 pm."));
        s.addText(QStringLiteral("R"), QStringLiteral("car"), QStringLiteral("Car insurance renews in May."));
        s.addText(QStringLiteral("V"), QStringLiteral("garden"), QStringLiteral("The garden shed belongs to the vault."));
        // E gets no document, so a question to it fails with emptyKnowledgeBase and not with
        // nothingRelevant.
        s.store.createProject(QStringLiteral("E"), QStringLiteral("Empty"));
    }
    // Asks the fixture's store without a cancellation token. Tests that need a token or another
    // store call RAGEngine::answer directly.
    RAGEngine::Answer ask(const QString& question, const QString& project, const AnswerOptions& options = {})
    {
        return RAGEngine::answer(question, project, options, s.store);
    }
};

} // namespace

// ---- The application's road: no embedding hook -------------------------------------------------

TEST_F(AnsweringEngine, KeywordsAloneAnswerFromTheProjectsDocumentsWithSources)
{
    ScriptedModel model;
    // The line break at the end is there to show that the answer's text is trimmed.
    model.onAny().reply(QStringLiteral("The rent is 950 euros a month [1].\n"));
    const RAGEngine::Answer a = ask(rentQuestion, QStringLiteral("P"));

    EXPECT_EQ(a.text, QStringLiteral("The rent is 950 euros a month [1]."));
    ASSERT_FALSE(a.sources.isEmpty());
    EXPECT_EQ(a.sources[0].document, QStringLiteral("lease.pdf"));
    EXPECT_EQ(a.sources[0].projectName, QStringLiteral("Leases"));
    EXPECT_EQ(a.sources[0].projectId, QStringLiteral("P"));
    ASSERT_TRUE(a.trace);
    EXPECT_TRUE(a.trace->citations[0].cited);
    // Without an embedding hook the trace names no model and no time, and each hit has to come
    // from the keywords.
    EXPECT_EQ(a.trace->embeddingModel, QString());
    EXPECT_EQ(a.trace->embedMs, 0);
    for (const AnswerTrace::Hit& h : a.trace->hits)
        EXPECT_TRUE(h.keywordMatch);
    EXPECT_FALSE(model.hookNames().contains(QStringLiteral("embed")));
    const QList<ScriptedModel::Call> calls = answerCalls(model);
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].system, systemOf(en()));
    // This checks the excerpt's header together with its text: source number, project, file and
    // page on one line, the passage on the next.
    EXPECT_TRUE(calls[0].user.contains(QStringLiteral("[1] Leases › lease.pdf, page 1\nThe monthly rent for the flat is 950 euros")))
        << calls[0].user.toStdString();
}

TEST_F(AnsweringEngine, PromptsOfEachModeComparedWhole)
{
    ScriptedModel model;
    // This reply steers the search but does not show up in the answer's prompt, where the question
    // stays as the user typed it.
    model.onSystem(en().chatRewriteSystemMessage).reply(QStringLiteral("What is the monthly rent of the flat?"));
    model.onAny().reply(QStringLiteral("Answer [1]."));
    const QList<HistoryTurn> history { { ChatRole::user, QStringLiteral("I rent a flat.") }, { ChatRole::assistant, QStringLiteral("Noted.") } };
    // The same block of turns stands in the rewrite request and in the answer request, so it is
    // written once for both.
    const QString conversation = QStringLiteral("Conversation so far:\nUser: I rent a flat.\nAssistant: Noted.");
    const QString instruction = QStringLiteral("\nAnswer the question directly – do not repeat the excerpts or this prompt.");
    const QString lease = QStringLiteral("Leases › lease.pdf, page 1\nThe monthly rent for the flat is 950 euros, due on the first of each month.");
    const QString deposit = QStringLiteral("Leases › deposit.pdf, page 1\nThe deposit is three monthly rents, paid back when the lease ends.");

    struct Mode {
        const char* name;
        QString question;
        QString project;
        bool writing;
        QList<HistoryTurn> history;
        // The requests in order: (system, user).
        QList<std::pair<QString, QString>> requests;
    };
    // Of the two modes with history, the project makes two requests, rewrite and answer, and free
    // chat just one. Excerpts follow relevance, not the order of adding: the question about the
    // deposit puts deposit.pdf first, the one about the rent puts lease.pdf first.
    const Mode modes[] = {
        { "project", rentQuestion, QStringLiteral("P"), false, history,
          { { en().chatRewriteSystemMessage, conversation + QStringLiteral("\n\nQuestion: What is the monthly rent?") },
            { systemOf(en()), QStringLiteral("Document store excerpts:\n\n[1] ") + lease + QStringLiteral("\n\n[2] ") + deposit + QStringLiteral("\n\n")
                                  + conversation + QStringLiteral("\n\nQuestion: What is the monthly rent?") + instruction } } },
        { "all projects", QStringLiteral("Which insurance renews in May?"), RAGEngine::allProjectsID, false, {},
          { { systemOf(en()), QStringLiteral("Document store excerpts:\n\n[1] Other › car.pdf, page 1\nCar insurance renews in May.\n\n"
                                             "Question: Which insurance renews in May?") + instruction } } },
        { "free chat", QStringLiteral("Tell me a joke about rent"), RAGEngine::freeChatID, false, history,
          { { en().chatFreeSystemMessage, conversation + QStringLiteral("\n\nQuestion: Tell me a joke about rent") + instruction } } },
        { "writing", QStringLiteral("Write a letter asking about the deposit"), QStringLiteral("P"), true, {},
          { { en().draftWritingSystem + QLatin1Char(' ') + en().chatNoSourceListInstruction,
              QStringLiteral("Document store excerpts:\n\n[1] ") + deposit + QStringLiteral("\n\n[2] ") + lease
                  + QStringLiteral("\n\nQuestion: Write a letter asking about the deposit") + instruction } } },
    };
    for (const Mode& m : modes) {
        AnswerOptions o;
        o.history = m.history;
        o.writing = m.writing;
        // One model serves all modes, so the requests of this round are those after the count
        // taken here.
        const int before = model.callCount();
        ask(m.question, m.project, o);
        const QList<ScriptedModel::Call> calls = model.calls().mid(before);
        // A missing request has to stop the test here, because the loop below uses the same index
        // on both lists.
        ASSERT_EQ(calls.size(), m.requests.size()) << m.name;
        for (qsizetype i = 0; i < calls.size(); ++i) {
            EXPECT_EQ(calls[i].system, m.requests[i].first) << m.name << " request " << i;
            EXPECT_EQ(calls[i].user, m.requests[i].second) << m.name << " request " << i;
        }
    }
}

TEST_F(AnsweringEngine, BlankQuestionTouchesNothing)
{
    ScriptedModel model;
    // The embedder and the token counter are installed so that a run which touched either would
    // leave a trace in the hook calls.
    model.setEmbedder(TrigramEmbedder::hook(), TrigramEmbedder::modelId);
    model.setTokenCounter([](const QString&) { return 1; });
    MemoryFolder untouched;
    // A store of its own on a new folder: the check on the database file below proves that the
    // blank question did not even open the store.
    KnowledgeBaseStore fresh(untouched.path());
    const RAGEngine::Answer a = RAGEngine::answer(QStringLiteral(" \n\t \n"), QStringLiteral("P"), {}, fresh);
    EXPECT_TRUE(a.text.isEmpty());
    EXPECT_TRUE(a.sources.isEmpty());
    EXPECT_TRUE(a.usedContext.isEmpty());
    EXPECT_FALSE(a.trace);
    EXPECT_FALSE(a.imageDescription);
    EXPECT_FALSE(a.attachmentClip);
    EXPECT_EQ(model.callCount(), 0);
    EXPECT_TRUE(model.hookCalls().isEmpty());
    EXPECT_TRUE(log.lines.isEmpty());
    EXPECT_FALSE(QFile::exists(fresh.mainDatabasePath()));

    // The same with an attached text, even an empty one, is answered.
    model.onAny().reply(QStringLiteral("It is empty."));
    AnswerOptions attached;
    // An optional that holds an empty string counts as an attachment; an optional without a value
    // does not. That difference alone turns a blank question into one that is answered.
    attached.attachmentText = QString();
    EXPECT_EQ(ask(QStringLiteral("  "), QStringLiteral("P"), attached).text, QStringLiteral("It is empty."));
    EXPECT_EQ(model.hookCalls().value(0).texts, QStringList { QString() });   // the search text is empty
}

TEST_F(AnsweringEngine, FailuresOfTheRun)
{
    const QString ask1 = rentQuestion;
    AnswerOptions photo;
    photo.imageData = QByteArray("\xFF\xD8 jpeg", 7);
    // With true in the second place the photo goes to the model to be described. With the default
    // settings the run has to make do with the text recognized in the photo.
    const CoreAnswerSettings vision { CoreLLMProvider::localMLX, true, false };

    {   // An embedding hook without the model-id hook: not configured, in free chat as well.
        ScriptedModel model;
        CoreServices::embedHandler.set([](const QStringList& t, KBEmbeddingKind, const std::optional<QString>&, const CancellationToken&) {
            return TrigramEmbedder::embed(t);
        });
        // Free chat embeds nothing and still fails, so the check on the two hooks does not depend
        // on the mode.
        for (const QString& project : { QStringLiteral("P"), RAGEngine::freeChatID })
            expectError<CoreServiceError>([&] { ask(ask1, project); }, [](const CoreServiceError& e) {
                EXPECT_EQ(e.kind(), CoreServiceError::Kind::notConfigured);
                EXPECT_EQ(e.payload(), QStringLiteral("Embeddings"));
                EXPECT_EQ(e.description(), QStringLiteral("Embeddings is not configured in the core."));
            });
    }
    {   // Vectors of another model: stale, before anything is logged.
        ScriptedModel model;
        model.setEmbedder(TrigramEmbedder::hook(), TrigramEmbedder::modelId);
        // The store now names another model than the hook does. Vectors of two models cannot be
        // compared, so the run has to refuse and not rank by meaningless similarities.
        s.store.setIndexedEmbeddingModel(QStringLiteral("another-model"));
        expectError<RAGError>([&] { ask(ask1, QStringLiteral("P")); }, [](const RAGError& e) { EXPECT_EQ(e, RAGError::indexStale()); });
        EXPECT_TRUE(log.lines.isEmpty());
        // Keywords alone do not compare vectors: the same store answers without an embedding hook.
        CoreServices::embedHandler.reset();
        model.onAny().reply(QStringLiteral("950 [1]"));
        EXPECT_EQ(ask(ask1, QStringLiteral("P")).text, QStringLiteral("950 [1]"));
        // Later blocks of this test embed again, and with the other name left in the store they
        // would stop at indexStale before reaching the failure they are about.
        s.store.setIndexedEmbeddingModel(TrigramEmbedder::modelId);
        log.lines.clear();
    }
    {   // A photo for a model that sees, but no chat hook.
        // The argument 0 gives a model without any chat hook.
        ScriptedModel model(0);
        model.setAnswerSettings(vision);
        expectError<CoreServiceError>([&] { ask(ask1, QStringLiteral("P"), photo); },
                                      [](const CoreServiceError& e) { EXPECT_EQ(e.payload(), QStringLiteral("LLM")); });
    }
    {   // The description fails.
        ScriptedModel model;
        model.setAnswerSettings(vision);
        // The model's own error reaches the caller; the run does not go on without a description.
        model.onSystem(en().chatImageDescribeSystemMessage).fail(LLMError::httpError(500, QStringLiteral("down")));
        expectError<LLMError>([&] { ask(ask1, QStringLiteral("P"), photo); });
    }
    {   // A model that cannot see, and no text in the photo.
        ScriptedModel model;
        // A text of nothing but white space counts as no text found.
        model.setImageText([](const QByteArray&) { return std::optional<QString>(QStringLiteral("  \n")); });
        log.lines.clear();
        expectError<RAGError>([&] { ask(ask1, QStringLiteral("P"), photo); }, [](const RAGError& e) { EXPECT_EQ(e, RAGError::imagesNotSupported()); });
        EXPECT_EQ(lines(QStringLiteral("RAG VISION")), QStringList { QStringLiteral("no image model and no text found – giving up") });
    }
    {   // The embedding fails, or gives no vector.
        ScriptedModel model;
        // Two ways to end up without a vector: a hook that throws passes its own error on, and a
        // hook that returns an empty list gives EmbeddingMissingError.
        model.setEmbedder([](const QStringList&, KBEmbeddingKind) -> QList<CoreServices::Embedding> { throw LLMError::httpError(503, QStringLiteral("busy")); },
                          TrigramEmbedder::modelId);
        expectError<LLMError>([&] { ask(ask1, QStringLiteral("P")); });
        model.setEmbedder([](const QStringList&, KBEmbeddingKind) { return QList<CoreServices::Embedding> {}; }, TrigramEmbedder::modelId);
        expectError<EmbeddingMissingError>([&] { ask(ask1, QStringLiteral("P")); });
    }
    {   // Nothing found, or nothing close enough; writing mode and attachments go on without excerpts.
        ScriptedModel model;
        model.setEmbedder(TrigramEmbedder::hook(), TrigramEmbedder::modelId);
        model.onAny().reply(QStringLiteral("A text."));
        expectError<RAGError>([&] { ask(ask1, QStringLiteral("E")); }, [](const RAGError& e) { EXPECT_EQ(e, RAGError::emptyKnowledgeBase()); });
        // The question shares no word with any document, which matters because keyword hits
        // survive the similarity filter. Only then does a threshold of 0.99 remove all candidates,
        // and the error is nothingRelevant, as the documents are there but none is close enough.
        AnswerOptions strict;
        strict.overrides = RAGEngine::RetrievalOverrides {};
        strict.overrides->minSimilarity = 0.99f;
        expectError<RAGError>([&] { ask(QStringLiteral("xyzzy plugh"), QStringLiteral("P"), strict); },
                              [](const RAGError& e) { EXPECT_EQ(e, RAGError::nothingRelevant()); });
        // With the same strict search, writing mode and an attachment each give the model
        // something to work on, so the run goes on without sources.
        AnswerOptions writing = strict;
        writing.writing = true;
        EXPECT_EQ(ask(QStringLiteral("xyzzy plugh"), QStringLiteral("P"), writing).text, QStringLiteral("A text."));
        AnswerOptions attachment = strict;
        attachment.attachmentText = QStringLiteral("notes");
        EXPECT_TRUE(ask(QStringLiteral("xyzzy plugh"), QStringLiteral("P"), attachment).sources.isEmpty());
        // Keywords alone: an empty store is empty, a store whose documents lack the words is not.
        CoreServices::embedHandler.reset();
        expectError<RAGError>([&] { ask(ask1, QStringLiteral("E")); }, [](const RAGError& e) { EXPECT_EQ(e, RAGError::emptyKnowledgeBase()); });
        expectError<RAGError>([&] { ask(QStringLiteral("zebra crossing"), QStringLiteral("P")); },
                              [](const RAGError& e) { EXPECT_EQ(e, RAGError::nothingRelevant()); });
        expectError<RAGError>([&] { ask(QStringLiteral("zebra crossing"), RAGEngine::allProjectsID); },
                              [](const RAGError& e) { EXPECT_EQ(e, RAGError::nothingRelevant()); });
    }
    {   // The model call fails; without any chat hook it is not configured.
        ScriptedModel model;
        // An error from the answering call reaches the caller as it is, with no answer made up in
        // its place.
        model.onAny().fail(LLMError::httpError(429, QStringLiteral("slow down")));
        expectError<LLMError>([&] { ask(ask1, QStringLiteral("P")); });
    }
    {
        ScriptedModel model(0);
        expectError<CoreServiceError>([&] { ask(ask1, QStringLiteral("P")); }, [](const CoreServiceError& e) { EXPECT_EQ(e.payload(), QStringLiteral("LLM")); });
    }
}

TEST_F(AnsweringEngine, FreeChatSearchesNothing)
{
    ScriptedModel model;
    model.setEmbedder(TrigramEmbedder::hook(), TrigramEmbedder::modelId);
    // In a project this name would end the run with indexStale.
    s.store.setIndexedEmbeddingModel(QStringLiteral("another-model"));   // never compared in free chat
    model.onAny().reply(QStringLiteral("Sure."));
    AnswerOptions o;
    o.history = { { ChatRole::user, QStringLiteral("Hello") }, { ChatRole::assistant, QStringLiteral("Hi!") } };
    const RAGEngine::Answer a = ask(QStringLiteral("And then?"), RAGEngine::freeChatID, o);
    EXPECT_EQ(a.text, QStringLiteral("Sure."));
    // The question is short and has history, so in a project it would have been rewritten first.
    EXPECT_EQ(model.callCount(), 1);   // no rewrite
    EXPECT_FALSE(model.hookNames().contains(QStringLiteral("embed")));
    EXPECT_EQ(model.lastCall().system, en().chatFreeSystemMessage);
    // The line for the hits is written all the same, with an empty text, so this is a list of one
    // empty string and not an empty list.
    EXPECT_EQ(lines(QStringLiteral("RAG HITS")), QStringList { QString() });
    ASSERT_EQ(lines(QStringLiteral("RAG SEARCH DONE")).size(), 1);
    EXPECT_TRUE(lines(QStringLiteral("RAG SEARCH DONE"))[0].endsWith(QStringLiteral("s – 0 excerpts")));
    EXPECT_EQ(a.trace->fetchedK, 0);
    EXPECT_TRUE(a.trace->hits.isEmpty());
    // The trace names the configured model even though this run embedded nothing.
    EXPECT_EQ(a.trace->embeddingModel, TrigramEmbedder::modelId);

    // One filtered document that fits is still given whole.
    AnswerOptions one;
    one.docFilterIds = QSet<QString> { QStringLiteral("lease") };
    const RAGEngine::Answer whole = ask(QStringLiteral("Summarise it"), RAGEngine::freeChatID, one);
    EXPECT_TRUE(whole.trace->usedFullDocument);
    EXPECT_EQ(whole.sources.value(0).document, QStringLiteral("lease.pdf"));
    // In free chat the header gives the file alone; a question to the project writes "Leases ›
    // lease.pdf".
    EXPECT_TRUE(model.lastCall().user.contains(QStringLiteral("[1] lease.pdf, page 1\nThe monthly rent")));
}

TEST_F(AnsweringEngine, WholeDocumentWithinTheExcerptBudget)
{
    // Two chunks of 2,999 and of 3,001 characters in all.
    s.add(QStringLiteral("P"), QStringLiteral("fits"), QStringLiteral("fits.pdf"),
          { { QStringLiteral("rent ") + QString(1495, u'a'), 0, 1 }, { QString(1499, u'b'), 1, 2 } }, false);
    s.add(QStringLiteral("P"), QStringLiteral("over"), QStringLiteral("over.pdf"),
          { { QStringLiteral("rent ") + QString(1495, u'a'), 0, 1 }, { QString(1501, u'b'), 1, 2 } }, false);
    ScriptedModel model;
    model.onAny().reply(QStringLiteral("Fine [1]."));
    auto askAbout = [&](const char* doc) {
        AnswerOptions o;
        o.docFilterIds = QSet<QString> { QString::fromLatin1(doc) };
        // The log is emptied before each question, so a RAG FOCUS line belongs to the document
        // asked about last.
        log.lines.clear();
        return ask(QStringLiteral("rent"), QStringLiteral("P"), o);
    };
    const RAGEngine::Answer fits = askAbout("fits");   // the on-device model: 3,000 characters
    EXPECT_EQ(lines(QStringLiteral("RAG FOCUS")), QStringList { QStringLiteral("full document instead of retrieval (2 chunks)") });
    EXPECT_TRUE(fits.trace->usedFullDocument);
    // No search took place, hence 0 passages fetched, yet both chunks of the document are listed
    // as hits.
    EXPECT_EQ(fits.trace->fetchedK, 0);
    ASSERT_EQ(fits.trace->hits.size(), 2);
    const AnswerTrace::Hit& bare = fits.trace->hits[1];   // the store's chunks carry no ranking
    EXPECT_EQ(bare.seq, 0);
    EXPECT_EQ(bare.priority, QStringLiteral("normal"));
    EXPECT_EQ(bare.factor, 1.0);
    EXPECT_FALSE(bare.companion);
    EXPECT_FALSE(bare.denseRank);
    EXPECT_FALSE(bare.fusedScore);
    EXPECT_FALSE(bare.filtered);

    const RAGEngine::Answer over = askAbout("over");
    EXPECT_TRUE(lines(QStringLiteral("RAG FOCUS")).isEmpty());
    EXPECT_FALSE(over.trace->usedFullDocument);
    // The on-device model asks for 3 excerpts, and a search with a document filter fetches six
    // times as many.
    EXPECT_EQ(over.trace->fetchedK, 18);   // min(6 × 3, 60)
    for (const AnswerTrace::Hit& h : over.trace->hits)
        EXPECT_EQ(h.docId, QStringLiteral("over"));

    // The same 3,001 characters fit the larger budget, so the document now goes in whole.
    model.setAnswerSettings({ CoreLLMProvider::openai, false, false });   // 6,000 characters
    EXPECT_TRUE(askAbout("over").trace->usedFullDocument);
}

TEST_F(AnsweringEngine, DocumentAndTagFilters)
{
    for (const char* doc : { "a", "b", "c" }) {
        QList<Store::Chunk> chunks;
        // All thirty chunks hold the words asked for, so what keeps c out of the results is the
        // filter and not the wording.
        for (int i = 0; i < 10; ++i)
            chunks.append({ QStringLiteral("Invoice %1 of %2: rent and heating.").arg(i).arg(QLatin1String(doc)), i, i + 1 });
        s.add(QStringLiteral("R"), QString::fromLatin1(doc), QString::fromLatin1(doc) + QStringLiteral(".pdf"), chunks, false);
    }
    ScriptedModel model;
    model.setAnswerSettings({ CoreLLMProvider::openai, false, false });
    model.onAny().reply(QStringLiteral("Paid [1]."));
    AnswerOptions two;
    two.docFilterIds = QSet<QString> { QStringLiteral("a"), QStringLiteral("b") };
    two.topK = 6;
    const RAGEngine::Answer six = ask(QStringLiteral("rent heating"), QStringLiteral("R"), two);
    // 6 × 6 = 36 passages are fetched for the filtered search and cut back to at most 6 hits. With
    // 15 asked for below, 6 × 15 = 90 is held at the limit of 60.
    EXPECT_EQ(six.trace->fetchedK, 36);
    EXPECT_EQ(six.trace->docFilterCount, 2);
    EXPECT_LE(six.trace->hits.size(), 6);
    EXPECT_FALSE(six.trace->hits.isEmpty());
    for (const AnswerTrace::Hit& h : six.trace->hits)
        EXPECT_TRUE(h.docId == u"a" || h.docId == u"b") << h.docId.toStdString();
    two.topK = 15;
    EXPECT_EQ(ask(QStringLiteral("rent heating"), QStringLiteral("R"), two).trace->fetchedK, 60);

    // Tags narrow the documents; a tag nobody carries lets nothing through.
    const KBTag paid = s.store.createTag(QStringLiteral("paid"), std::nullopt);
    const KBTag unused = s.store.createTag(QStringLiteral("unused"), std::nullopt);
    s.store.setTag(QStringLiteral("c"), paid.id, true);
    AnswerOptions tagged;
    // Tags are passed by their id, not by their name.
    tagged.tagFilterIds = QSet<QString> { paid.id };
    const RAGEngine::Answer byTag = ask(QStringLiteral("rent heating"), QStringLiteral("R"), tagged);
    EXPECT_EQ(byTag.trace->tagFilterCount, 1);
    for (const AnswerTrace::Hit& h : byTag.trace->hits)
        EXPECT_EQ(h.docId, QStringLiteral("c"));
    tagged.docFilterIds = QSet<QString> { QStringLiteral("a") };   // a carries no "paid": the intersection is empty
    // An empty filter gives a different error on each road: nothingRelevant with keywords alone,
    // emptyKnowledgeBase with an embedder below.
    expectError<RAGError>([&] { ask(QStringLiteral("rent heating"), QStringLiteral("R"), tagged); },
                          [](const RAGError& e) { EXPECT_EQ(e, RAGError::nothingRelevant()); });
    // With an embedder the empty filter lets nothing through: the store is empty for this search.
    model.setEmbedder(TrigramEmbedder::hook(), TrigramEmbedder::modelId);
    AnswerOptions nobody;
    nobody.tagFilterIds = QSet<QString> { unused.id };
    expectError<RAGError>([&] { ask(QStringLiteral("rent heating"), QStringLiteral("R"), nobody); },
                          [](const RAGError& e) { EXPECT_EQ(e, RAGError::emptyKnowledgeBase()); });
}

TEST_F(AnsweringEngine, FollowUpRewrite)
{
    const QList<HistoryTurn> shortHistory { { ChatRole::user, QStringLiteral("About my flat.") } };
    QList<HistoryTurn> tenTurns;
    // Even turns are the user's and odd ones the assistant's. The last one has 450 characters,
    // above the 400 that the rewrite request allows for a turn.
    for (int i = 0; i < 10; ++i)
        tenTurns.append({ i % 2 ? ChatRole::assistant : ChatRole::user, i == 9 ? QString(450, u'z') : QStringLiteral("turn %1").arg(i) });
    enum Reply { text399, text400, empty, failure };
    // A rewrite needs history and a question of at most 8 words, where blanks separate words and
    // line breaks do not: the ten letters on ten lines still count as short. Its reply is taken
    // when it is not empty and has fewer than 400 characters.
    const struct {
        const char* name;
        QString question;
        QList<HistoryTurn> history;
        Reply reply;
        bool rewritten;   // a request was made
        bool taken;       // and its reply became the search question
    } cases[] = {
        { "8 words", QStringLiteral("and what about the rent for this month"), shortHistory, text399, true, true },
        { "9 words", QStringLiteral("and what about the rent for this month then"), shortHistory, text399, false, false },
        { "one long word", QStringLiteral("Nebenkostenabrechnungsvorauszahlungsbetrag"), shortHistory, text399, true, true },
        { "line breaks do not separate", QStringLiteral("a\nb\nc\nd\ne\nf\ng\nh\ni\nj"), shortHistory, text399, true, true },
        { "no history", QStringLiteral("and the rent?"), {}, text399, false, false },
        { "a reply of 400 characters", QStringLiteral("and the rent?"), shortHistory, text400, true, false },
        { "an empty reply", QStringLiteral("and the rent?"), shortHistory, empty, true, false },
        { "a failed call", QStringLiteral("and the rent?"), tenTurns, failure, true, false },
    };
    for (const auto& c : cases) {
        ScriptedModel model;
        // 17 characters and 382 question marks make 399, the longest reply that is still accepted.
        const QString reply399 = QStringLiteral("What is the rent ") + QString(382, u'?');
        ScriptedModel::Rule& rewrite = model.onSystem(en().chatRewriteSystemMessage);
        switch (c.reply) {
        // With the blanks and the line break the raw reply has 402 characters. It is accepted all
        // the same, so the length is measured after trimming.
        case text399: rewrite.reply(QStringLiteral("  ") + reply399 + QStringLiteral("\n")); break;
        case text400: rewrite.reply(QString(400, u'w')); break;
        case empty: rewrite.reply(QStringLiteral(" \n ")); break;
        // A failed rewrite does not fail the run; the search goes on with the question as typed.
        case failure: rewrite.fail(LLMError::httpError(500, QStringLiteral("down"))); break;
        }
        model.onAny().reply(QStringLiteral("Done."));
        log.lines.clear();
        AnswerOptions o;
        o.history = c.history;
        // In a project question without hits the run would end with nothingRelevant before the
        // trace could be looked at.
        o.writing = true;   // no excerpts needed
        const RAGEngine::Answer a = ask(c.question, QStringLiteral("P"), o);
        // When no reply is taken, the search falls back to the user's question without the white
        // space around it.
        const QString searched = c.taken ? reply399 : Unicode::trimmed(c.question);
        EXPECT_EQ(a.trace->retrievalQuestion, searched) << c.name;
        EXPECT_EQ(model.callCount(), c.rewritten ? 2 : 1) << c.name;
        EXPECT_EQ(lines(QStringLiteral("RAG REWRITE")).size(), c.rewritten ? 1 : 0) << c.name;
        const QStringList done = lines(QStringLiteral("RAG REWRITE DONE"));
        // The closing line is written after a refused reply and after a failed call too, and then
        // names the original question. The ASSERT protects the access to done[0] below.
        ASSERT_EQ(done.size(), c.rewritten ? 1 : 0) << c.name;
        if (c.rewritten) {
            EXPECT_TRUE(done[0].endsWith(QStringLiteral("s – search question: ") + searched)) << done[0].toStdString();
            // The search text is what was embedded or searched; the rewritten question leads the used context.
            EXPECT_EQ(a.usedContext.isEmpty() ? QString() : a.usedContext[0].document == u"Rewritten search question" ? a.usedContext[0].text : QString(),
                      c.taken ? reply399 : QString()) << c.name;
        }
    }
    // The rewrite request carries the last six turns, each cut to 400 characters.
    ScriptedModel model;
    model.onSystem(en().chatRewriteSystemMessage).reply(QStringLiteral("x"));
    model.onAny().reply(QStringLiteral("Done."));
    AnswerOptions o;
    o.history = tenTurns;
    o.writing = true;
    ask(QStringLiteral("and the rent?"), QStringLiteral("P"), o);
    // Of the turns 0 to 9 the last six are 4 to 9. Turn 9 loses 50 of its 450 characters and gets
    // an ellipsis.
    EXPECT_EQ(model.calls()[0].user, QStringLiteral("Conversation so far:\nUser: turn 4\nAssistant: turn 5\nUser: turn 6\nAssistant: turn 7\n"
                                                    "User: turn 8\nAssistant: ")
                                         + QString(400, u'z') + QStringLiteral("…\n\nQuestion: and the rent?"));
}

TEST_F(AnsweringEngine, RetrievalSettingsOfTheRun)
{
    s.store.setProjectTopK(QStringLiteral("P"), 10);
    s.store.setProjectNeighborContextChars(QStringLiteral("Q"), 120);
    // An override without a value leaves that setting to the next source in line: the call's
    // argument for the number of excerpts, then the project, then the default.
    auto overrides = [](std::optional<int> topK, std::optional<int> neighbours) {
        RAGEngine::RetrievalOverrides o;
        o.topK = topK;
        o.neighborChars = neighbours;
        return std::optional<RAGEngine::RetrievalOverrides>(o);
    };
    using P = CoreLLMProvider;
    // The number of excerpts is held between 1 and 20, so 25 becomes 20 and 0 becomes 1. The
    // on-device model lowers a project's 10 to 3, but an argument of 10 stays 10, since the caller
    // asked for it expressly. For the neighbours 0 is a value of its own and does not fall back to
    // the default of 300.
    const struct {
        const char* name;
        std::optional<RAGEngine::RetrievalOverrides> overrides;
        std::optional<int> topK;
        const char* project;
        P provider;
        qint64 k;
        qint64 neighbours;
    } cases[] = {
        { "override 25", overrides(25, std::nullopt), std::nullopt, "R", P::openai, 20, 300 },
        { "argument 0", std::nullopt, 0, "R", P::openai, 1, 300 },
        { "override beats argument", overrides(4, 0), 9, "R", P::appleIntelligence, 4, 0 },
        { "project 10, on-device", std::nullopt, std::nullopt, "P", P::appleIntelligence, 3, 300 },
        { "project 10", std::nullopt, std::nullopt, "P", P::ollama, 10, 300 },
        { "argument 10, on-device", std::nullopt, 10, "P", P::appleIntelligence, 10, 300 },
        { "default, on-device", std::nullopt, std::nullopt, "R", P::appleIntelligence, 3, 300 },
        { "project neighbours", std::nullopt, std::nullopt, "Q", P::openai, 6, 120 },
    };
    for (const auto& c : cases) {
        ScriptedModel model;
        model.setAnswerSettings({ c.provider, false, false });
        model.onAny().reply(QStringLiteral("Done."));
        AnswerOptions o;
        o.overrides = c.overrides;
        o.topK = c.topK;
        // Neither R nor Q has a document about rent, and a plain question to them would fail
        // before the settings could be read from the trace.
        o.writing = true;
        const RAGEngine::Answer a = ask(QStringLiteral("rent"), QString::fromLatin1(c.project), o);
        EXPECT_EQ(a.trace->requestedK, c.k) << c.name;
        // Without a document filter nothing extra is fetched, so both numbers are the same.
        EXPECT_EQ(a.trace->fetchedK, c.k) << c.name;
        EXPECT_EQ(a.trace->neighborChars, c.neighbours) << c.name;
        EXPECT_EQ(a.trace->contextBudgetChars, c.provider == P::appleIntelligence ? 3000 : 6000) << c.name;
    }
}

TEST_F(AnsweringEngine, SimilarityFilterKeepsKeywordHitsAndMarkedPassages)
{
    // The sequence number −3 is what makes this passage a marked one. Its id is kept to recognize
    // the passage among the hits.
    const QList<qint64> marked = s.add(QStringLiteral("P"), QStringLiteral("notes"), QStringLiteral("notes.pdf"),
                                       { { QStringLiteral("Balcony plants need water twice a week."), -3 } });
    ScriptedModel model;
    model.setEmbedder(TrigramEmbedder::hook(), TrigramEmbedder::modelId);
    model.onAny().reply(QStringLiteral("950 euros [1]."));
    AnswerOptions o;
    // Ten excerpts are more than P's three short documents hold, so passages with little likeness
    // to the question come in as well and give the filter something to drop.
    o.topK = 10;
    o.overrides = RAGEngine::RetrievalOverrides {};
    o.overrides->minSimilarity = 0.9f;
    const RAGEngine::Answer a = ask(QStringLiteral("monthly rent"), QStringLiteral("P"), o);
    const AnswerTrace& t = *a.trace;
    qint64 dropped = 0;
    for (const AnswerTrace::Hit& h : t.hits) {
        // Any one of three reasons keeps a hit: enough similarity, a keyword match or the user's
        // mark. Dropped hits stay in the trace with their flag set, which is why the loop can
        // check all of them.
        const bool keep = h.score >= 0.9f || h.keywordMatch || h.chunkId == marked[0];
        EXPECT_EQ(h.filtered, !keep) << h.filename.toStdString() << " " << h.score;
        dropped += h.filtered ? 1 : 0;
    }
    // If nothing had been dropped, the checks on the count and on the log line would say nothing
    // about the filter.
    ASSERT_GT(dropped, 0);
    EXPECT_EQ(t.filteredCount, dropped);
    EXPECT_EQ(lines(QStringLiteral("RAG FILTER")),
              QStringList { QStringLiteral("%1 of %2 excerpts below similarity 0.90 dropped (keyword hits kept)").arg(dropped).arg(t.hits.size()) });
    // There is no history and no photo, so the used context holds nothing but the excerpts that
    // were kept.
    EXPECT_EQ(a.usedContext.size(), t.hits.size() - dropped);
    // The marked passage is kept and its header says so.
    EXPECT_TRUE(answerCalls(model).last().user.contains(QStringLiteral("notes.pdf – marked by you")));
    bool markLine = false;
    // The hits are logged as one entry with a line for each hit, so the entry has to be split
    // before the mark is looked for.
    for (const QString& line : lines(QStringLiteral("RAG HITS")).value(0).split(u'\n'))
        markLine = markLine || (line.contains(QStringLiteral(" mark  notes.pdf p0")));
    EXPECT_TRUE(markLine) << lines(QStringLiteral("RAG HITS")).value(0).toStdString();

    // A threshold of 0 keeps everything and writes no filter line.
    log.lines.clear();
    o.overrides->minSimilarity = 0.0f;
    const RAGEngine::Answer all = ask(QStringLiteral("monthly rent"), QStringLiteral("P"), o);
    EXPECT_EQ(all.trace->filteredCount, 0);
    EXPECT_TRUE(lines(QStringLiteral("RAG FILTER")).isEmpty());
}

TEST_F(AnsweringEngine, PhotoWithAndWithoutAnImageModel)
{
    AnswerOptions photo;
    // These bytes are no real picture. The scripted hooks pass them on or ignore them, so the
    // checks can simply compare them.
    photo.imageData = QByteArray(64, 'j');
    photo.imageMimeType = QStringLiteral("image/png");
    const QString recognized = QStringLiteral("Invoice 2024-17: rent due 950 EUR, pay by the first day!!");
    ASSERT_EQ(recognized.size(), 57);
    {
        ScriptedModel model;   // the on-device model cannot see
        // The hook adds a line break, yet the log reports 57 characters and the description lacks
        // the break: the text is trimmed before it is counted and used.
        model.setImageText([&](const QByteArray&) { return std::optional<QString>(recognized + QStringLiteral("\n")); });
        model.onAny().reply(QStringLiteral("950 EUR [1]."));
        const RAGEngine::Answer a = ask(QStringLiteral("What is due?"), QStringLiteral("P"), photo);
        EXPECT_EQ(lines(QStringLiteral("RAG VISION")), QStringList { QStringLiteral("no image model – using the recognized text only (57 characters)") });
        EXPECT_EQ(a.imageDescription, recognized);
        // A model that cannot see gets the recognized text in the prompt and no picture beside it.
        EXPECT_FALSE(model.lastCall().imageData);
        EXPECT_EQ(model.lastCall().system, en().chatAttachmentSystemNote + QLatin1Char(' ') + en().chatNoSourceListInstruction);
        EXPECT_TRUE(model.lastCall().user.startsWith(QStringLiteral("Description of the attached photo:\n") + recognized + QStringLiteral("\n\n")));
    }
    log.lines.clear();
    {
        ScriptedModel model;
        model.setAnswerSettings({ CoreLLMProvider::localMLX, true, false });
        model.setImageText([&](const QByteArray&) { return std::optional<QString>(recognized); });
        model.onSystem(en().chatImageDescribeSystemMessage).reply(QStringLiteral(" A printed invoice on a desk. "));
        model.onSystem(en().chatRewriteSystemMessage).reply(QStringLiteral("What amount is due on the invoice?"));
        model.onAny().reply(QStringLiteral("950 EUR [1]."));
        AnswerOptions o = photo;
        // The history makes this a run of three requests: describe the photo, rewrite the
        // question, answer. The first call is therefore the description and the last one the
        // answer.
        o.history = { { ChatRole::user, QStringLiteral("I got mail.") } };
        const RAGEngine::Answer a = ask(QStringLiteral("What is due?"), QStringLiteral("P"), o);
        // The model's description, trimmed, comes first; the recognized text follows under its
        // label. The prompt needs both, as a description may leave out the exact figures.
        const QString context = QStringLiteral("A printed invoice on a desk.\n\n") + en().chatImageRecognizedTextLabel + QLatin1Char('\n') + recognized;
        EXPECT_EQ(lines(QStringLiteral("RAG VISION")), QStringList { QStringLiteral("describing the attached photo …") });
        EXPECT_EQ(model.calls()[0].user, en().chatImageDescribeInstruction);
        EXPECT_EQ(model.calls()[0].imageData, photo.imageData);
        EXPECT_EQ(model.calls()[0].imageMimeType, QStringLiteral("image/png"));
        EXPECT_EQ(a.imageDescription, context);
        EXPECT_EQ(model.lastCall().imageData, photo.imageData);   // the answering call sees it too
        EXPECT_EQ(model.lastCall().imageMimeType, QStringLiteral("image/png"));
        // The used context: the rewritten question, the photo, then the excerpts.
        ASSERT_GE(a.usedContext.size(), 3);
        // Entries that are not excerpts have no page and carry the full similarity of 1.
        EXPECT_EQ(a.usedContext[0], (RAGEngine::UsedContextEntry { QStringLiteral("Rewritten search question"), std::nullopt,
                                                                   QStringLiteral("What amount is due on the invoice?"), 1.0f }));
        EXPECT_EQ(a.usedContext[1], (RAGEngine::UsedContextEntry { en().chatImageContextIntro, std::nullopt, context, 1.0f }));
        EXPECT_TRUE(a.usedContext[2].document.startsWith(QStringLiteral("Leases › ")));
        EXPECT_EQ(a.trace->imageDescription, context);
    }
}

TEST_F(AnsweringEngine, StreamingReceiverGetsAnEmptyPieceFirst)
{
    ScriptedModel model;
    model.onAny().stream({ QStringLiteral("The rent "), QStringLiteral("is 950 [1].") });
    QStringList pieces;
    AnswerOptions o;
    // The receiver gets three pieces although the script streams two; the extra one is empty and
    // arrives before any text of the answer.
    o.onToken = [&](const QString& piece) { pieces.append(piece); };
    const RAGEngine::Answer a = ask(rentQuestion, QStringLiteral("P"), o);
    EXPECT_EQ(pieces, (QStringList { QString(), QStringLiteral("The rent "), QStringLiteral("is 950 [1].") }));
    EXPECT_TRUE(a.trace->model.streaming);
    EXPECT_TRUE(model.lastCall().hadTokenCallback);
    // The scripted reply is the same, but without a receiver the trace says false: the flag
    // follows the caller's choice.
    EXPECT_FALSE(ask(rentQuestion, QStringLiteral("P")).trace->model.streaming);
}

TEST_F(AnsweringEngine, SystemMessageByModeAndInstructions)
{
    // P alone gets a prompt of its own. The table below asks R and free chat, so the prompt cannot
    // slip into its expected messages.
    s.store.setProjectCustomPrompt(QStringLiteral("P"), QStringLiteral("Always answer in a friendly tone."));
    ScriptedModel model;
    model.onAny().reply(QStringLiteral("Done."));
    const QString note = en().chatAttachmentSystemNote;
    const QString noList = en().chatNoSourceListInstruction;
    // The note about the attachment is treated differently in each mode: writing leaves it out,
    // free chat adds it after its own message, and a project question puts it in place of the
    // usual message. Free chat also goes without the instruction about source lists.
    const struct {
        const char* name;
        QString project;
        bool writing;
        bool attachment;
        QString system;
    } cases[] = {
        { "writing with an attachment", QStringLiteral("R"), true, true, en().draftWritingSystem + QLatin1Char(' ') + noList },
        { "free chat with an attachment", RAGEngine::freeChatID, false, true, en().chatFreeSystemMessage + QLatin1Char(' ') + note },
        { "an attachment", QStringLiteral("R"), false, true, note + QLatin1Char(' ') + noList },
        { "plain", QStringLiteral("R"), false, false, systemOf(en()) },
    };
    for (const auto& c : cases) {
        AnswerOptions o;
        o.writing = c.writing;
        if (c.attachment)
            o.attachmentText = QStringLiteral("Attached notes about the car.");
        ask(QStringLiteral("Which car insurance?"), c.project, o);
        EXPECT_EQ(model.lastCall().system, c.system) << c.name;
    }
    // The project's own prompt and the caller's instructions follow, and are parts of the trace.
    AnswerOptions o;
    // The characters %@ would be replaced or lost if the instructions were used as a format
    // string; they have to arrive unchanged.
    o.extraInstructions = QStringLiteral("Keep it to one sentence; 100%@ sure.");
    const RAGEngine::Answer a = ask(rentQuestion, QStringLiteral("P"), o);
    // The order is fixed: the mode's message, then the project's prompt, then the caller's
    // instructions, each set off by a blank line.
    EXPECT_EQ(model.lastCall().system, systemOf(en()) + QStringLiteral("\n\nAlways answer in a friendly tone.\n\nKeep it to one sentence; 100%@ sure."));
    QStringList names;
    for (const AnswerTrace::PromptPart& p : a.trace->promptParts)
        names.append(p.name);
    EXPECT_EQ(names, (QStringList { "system", "instructions", "extraInstructions", "excerpts", "question" }));
    // The first part holds the mode's message alone, because the project's prompt and the caller's
    // instructions are listed as parts of their own.
    EXPECT_EQ(a.trace->promptParts[0].text, systemOf(en()));
}

TEST_F(AnsweringEngine, TraceOfADenseRun)
{
    s.add(QStringLiteral("P"), QStringLiteral("extra"), QStringLiteral("extra.pdf"),
          { { QStringLiteral("Heating costs are 80 euros monthly."), 0, 3 }, { QStringLiteral("Water costs are 20 euros monthly."), 1, 4 } });
    ScriptedModel model;
    model.setEmbedder(TrigramEmbedder::hook(), TrigramEmbedder::modelId);
    model.setAnswerSettings({ CoreLLMProvider::openai, false, false });
    model.setContextWindow(CoreServices::ContextWindow { 7000, QStringLiteral("provider") });   // an attachment budget of 6,000
    model.onSystem(en().chatRewriteSystemMessage).reply(QStringLiteral("What are the monthly costs of the flat?"));
    CoreChatResult details;
    details.provider = QStringLiteral("openai");
    details.model = QStringLiteral("gpt-test");
    // The provider's own count of 812 has to win over the estimates made for the single parts.
    details.tokensIn = 812;
    details.tokensOut = 30;
    details.stopReason = QStringLiteral("stop");
    details.firstTokenMs = 120;
    details.queueMs = 4;
    // The closing sentence contradicts an answer that cites sources. It is taken out of the
    // answer's text, while the trace keeps the raw reply and counts its characters.
    model.onAny().reply(QStringLiteral("Rent [1], heating [3].\n\nThe document store contains no information on this.")).details(details);
    RAGEngine::RetrievalOverrides o;
    // Ranking is switched off alone; the companions keep their default and stay on, as the trace
    // shows below.
    o.rankingEnabled = false;
    AnswerOptions options;
    options.overrides = o;
    // The third value marks the turn as pinned; the second turn leaves it at its default.
    options.history = { { ChatRole::user, QStringLiteral("My flat."), true }, { ChatRole::assistant, QStringLiteral("Yes?") } };
    options.attachmentText = QString(8000, u'n');
    options.attachmentName = QStringLiteral("notes.txt");
    // A set without any tag in it is no restriction: sources are still found. This differs from a
    // set with a tag that no document carries, which lets nothing through.
    options.tagFilterIds = QSet<QString> {};
    const RAGEngine::Answer a = ask(QStringLiteral("And the costs?"), QStringLiteral("P"), options);
    const AnswerTrace& t = *a.trace;

    EXPECT_EQ(a.text, QStringLiteral("Rent [1], heating [3]."));
    EXPECT_EQ(t.model.rawText, QStringLiteral("Rent [1], heating [3].\n\nThe document store contains no information on this."));
    EXPECT_EQ(t.answerChars, t.model.rawText.size());
    EXPECT_EQ(t.question, QStringLiteral("And the costs?"));
    EXPECT_EQ(t.retrievalQuestion, QStringLiteral("What are the monthly costs of the flat?"));
    EXPECT_EQ(t.embeddingModel, TrigramEmbedder::modelId);
    EXPECT_EQ(t.rankingEnabled, false);
    EXPECT_EQ(t.companionsEnabled, true);
    EXPECT_EQ(t.tagFilterCount, 0);
    EXPECT_EQ(t.promptTokens, 812);
    EXPECT_FALSE(t.promptTokensEstimated);
    EXPECT_EQ(t.contextWindowTokens, 7000);
    EXPECT_EQ(t.contextWindowSource, QStringLiteral("provider"));
    EXPECT_EQ(t.answerReserveTokens, 1024);
    EXPECT_EQ(t.historyAvailable, 2);
    EXPECT_EQ(t.historyDropped, 0);
    ASSERT_TRUE(t.historyBudgetTokens);
    ASSERT_EQ(t.historyTurns.size(), 2);
    EXPECT_EQ(t.historyTurns[0].pinned, true);
    // Eight characters, "My flat.", divided by 4.
    EXPECT_EQ(t.historyTurns[0].tokens, 2);
    EXPECT_EQ(t.model.provider, QStringLiteral("openai"));
    EXPECT_EQ(t.model.tokensIn, 812);
    EXPECT_FALSE(t.model.tokensEstimated);
    EXPECT_EQ(t.model.firstTokenMs, 120);
    EXPECT_EQ(t.model.queueMs, 4);
    EXPECT_GE(t.searchMs, 0);
    // The attached text: 6,000 of its 8,000 characters went in.
    EXPECT_EQ(a.attachmentClip, (RAGEngine::AttachmentClip { 6000, 8000 }));
    // Citations follow the source numbers: [1] and [3] are cited.
    ASSERT_GE(t.citations.size(), 3);
    // Sources the answer did not cite are listed as well, with cited set to false, so [2] must be
    // there and unmarked.
    for (const AnswerTrace::Citation& c : t.citations)
        EXPECT_EQ(c.cited, c.number == 1 || c.number == 3) << c.number;
    EXPECT_EQ(t.citations.size(), a.sources.size());
    // Citations and sources stand in the same order, so the same index means the same document.
    EXPECT_EQ(t.citations[2].filename, a.sources[2].document);
    // The prompt: parts with their counts, characters of system and user text together.
    QStringList names;
    qint64 chars = 0;
    for (const AnswerTrace::PromptPart& p : t.promptParts) {
        names.append(p.name);
        ASSERT_TRUE(p.tokens);
        // The estimate is a quarter of the characters, rounded down but at least 1: 30 characters
        // give 7 tokens, 3 characters give 1.
        EXPECT_EQ(*p.tokens, std::max<qint64>(1, p.chars / 4));
        chars += p.name == u"system" ? 0 : p.chars;
    }
    EXPECT_EQ(names, (QStringList { "system", "attachment", "excerpts", "history", "question" }));
    // The length is counted in visible characters, not in UTF-16 units, so a letter with a
    // combining mark counts once. The system message is optional in a recorded call and is present
    // here.
    EXPECT_EQ(t.promptChars, Unicode::graphemeCount(answerCalls(model).last().user) + Unicode::graphemeCount(*answerCalls(model).last().system));
    EXPECT_EQ(t.excerpts.size(), a.sources.size());

    // The trace line is the trace's pretty text; the whole trace and its entries fit the schema.
    EXPECT_EQ(lines(QStringLiteral("RAG TRACE")), QStringList { t.jsonString(true) });
    SchemaCheck check;
    check.add(QStringLiteral("answer-trace"), t.jsonString(true), QStringLiteral("dense trace"));
    for (const RAGSource& source : a.sources)
        check.add(QStringLiteral("rag-source"), source.toJson());
    for (const RAGEngine::UsedContextEntry& entry : a.usedContext)
        check.add(QStringLiteral("used-context-entry"), entry.toJson());
    check.verify();
    EXPECT_TRUE(check.keysSorted(0));

    // The order of the log's lines for the run.
    EXPECT_EQ(categories(), (QStringList { "RAG START", "RAG REWRITE", "RAG REWRITE DONE", "RAG HITS", "RAG FILTER", "RAG SEARCH DONE", "RAG ANSWER",
                                           "RAG ANSWER DONE", "RAG TRACE", "RAG CLEAN" }));
    EXPECT_TRUE(lines(QStringLiteral("RAG ANSWER"))[0].startsWith(QStringLiteral("prompt ")));
    EXPECT_TRUE(lines(QStringLiteral("RAG ANSWER"))[0].endsWith(QStringLiteral(" chars – model is reading the prompt, then generating …")));
    EXPECT_TRUE(lines(QStringLiteral("RAG ANSWER DONE"))[0].endsWith(QStringLiteral("s – %1 chars").arg(t.answerChars)));
}

TEST_F(AnsweringEngine, PromptTokensFromEstimatesOrTheCounter)
{
    ScriptedModel model;
    model.onAny().reply(QStringLiteral("950 [1]"));
    // The answer is a temporary that ends with this statement, so its trace is copied out.
    const AnswerTrace estimated = *ask(rentQuestion, QStringLiteral("P")).trace;
    qint64 sum = 0;
    for (const AnswerTrace::PromptPart& p : estimated.promptParts)
        sum += *p.tokens;
    // The scripted reply carries no count from a provider, so the total is the sum of the parts'
    // estimates and is marked as such.
    EXPECT_EQ(estimated.promptTokens, sum);
    EXPECT_TRUE(estimated.promptTokensEstimated);
    EXPECT_TRUE(estimated.model.tokensEstimated);
    EXPECT_EQ(estimated.model.provider, QStringLiteral("appleIntelligence"));   // taken from the settings

    // One token for each character makes counted values easy to tell from estimates, which are a
    // quarter of that.
    model.setTokenCounter([](const QString& text) { return int(text.size()); });
    const AnswerTrace counted = *ask(rentQuestion, QStringLiteral("P")).trace;
    EXPECT_FALSE(counted.promptTokensEstimated);
    // The counter makes the prompt's figure exact, but the figures in the model's part keep their
    // mark as estimates.
    EXPECT_TRUE(counted.model.tokensEstimated);
    EXPECT_EQ(counted.promptParts[0].tokens, counted.promptParts[0].text.size());
}

TEST_F(AnsweringEngine, AllProjectsReachTheOpenVault)
{
    ScriptedModel model;
    model.onAny().reply(QStringLiteral("The shed [1]."));
    const RAGEngine::Answer a = ask(QStringLiteral("Who owns the garden shed?"), RAGEngine::allProjectsID);
    // The position in the list depends on the ranking, so the source is looked up by its file
    // name. The ASSERT below has to come before the iterator is used.
    const auto garden = std::find_if(a.sources.begin(), a.sources.end(), [](const RAGSource& s) { return s.document == u"garden.pdf"; });
    ASSERT_NE(garden, a.sources.end());
    EXPECT_EQ(garden->projectId, QStringLiteral("V"));
    EXPECT_EQ(garden->projectName, QStringLiteral("Vault"));
    // A locked vault is left out.
    KnowledgeBaseStoreProbe::closeVault(s.store, QStringLiteral("V"));
    for (const RAGSource& source : ask(QStringLiteral("Who owns the garden shed?"), RAGEngine::allProjectsID).sources)
        EXPECT_NE(source.projectId, QStringLiteral("V"));
}

TEST_F(AnsweringEngine, BadInputStaysBounded)
{
    ScriptedModel model;
    model.setAnswerSettings({ CoreLLMProvider::openai, false, false });
    // This is the largest 32-bit signed value. Adding a single token to it in an int would
    // overflow, so budgets worked out from it need wider numbers.
    model.setContextWindow(CoreServices::ContextWindow { 2147483647, QStringLiteral("huge") });

    // A megabyte of question and of attachment, 10,000 turns and a window of 2^31 − 1 tokens.
    QString megabyte;
    while (megabyte.size() < 1 << 20)
        megabyte += QStringLiteral("rent %1 monthly ").arg(megabyte.size());
    QList<HistoryTurn> turns;
    for (int i = 0; i < 10000; ++i)
        turns.append({ i % 2 ? ChatRole::assistant : ChatRole::user, QStringLiteral("turn %1 about the rent").arg(i), i == 17 });
    // The rule is good for one call, and each of the answers further down brings its own.
    model.onAny().reply(QStringLiteral("The rent [1].")).times(1);
    AnswerOptions big;
    big.history = turns;
    big.attachmentText = megabyte;
    // The percent signs must come out in the prompt as they are here, which they would not if the
    // name were used as a format string.
    big.attachmentName = QStringLiteral("%@%d%n.txt");
    // The history would allow a rewrite, but a question of this length has far more than 8 words
    // and goes to the search as it is.
    const RAGEngine::Answer a = ask(megabyte, QStringLiteral("P"), big);
    EXPECT_EQ(a.text, QStringLiteral("The rent [1]."));
    EXPECT_EQ(a.trace->historyTurnsUsed, 10000);   // the window holds them all
    EXPECT_FALSE(a.attachmentClip);                // and the whole attachment
    EXPECT_TRUE(answerCalls(model).last().user.contains(QStringLiteral("\"%@%d%n.txt\"")));

    // Answers of any shape: citations of sources that do not exist mark nothing.
    const QStringList shapes {
        QStringLiteral("See [999] and [0]."), QStringLiteral("```json\n{\"answer\": \"950\", \"sources\": [1]\n```"),
        QStringLiteral("{\"answer\": \"cut off"), QStringLiteral("Just prose without any citation."), QString(), QStringLiteral("[1][1][1]"),
    };
    for (const QString& shape : shapes) {
        model.onAny().reply(shape).times(1);
        const RAGEngine::Answer r = ask(rentQuestion, QStringLiteral("P"));
        // JSON and code fences, cut off or not, are given back as plain text; the answer is
        // trimmed and not parsed. An empty reply gives an empty answer and no error.
        EXPECT_EQ(r.text, Unicode::trimmed(shape));
        // A citation counts when its number stands in brackets anywhere in the text, so the
        // "sources": [1] inside the JSON marks source 1. Repeating [1] three times changes
        // nothing.
        for (const AnswerTrace::Citation& c : r.trace->citations)
            EXPECT_EQ(c.cited, shape.contains(QStringLiteral("[%1]").arg(c.number))) << shape.toStdString();
    }
}

TEST_F(AnsweringEngine, MarkedPassagesOfTheSearchedProjectOnly)
{
    // Marked passages in P and in its parent Q: asked in P, only P's counts as marked; asked in Q,
    // Q's does. A whole document shows its marks as well.
    s.add(QStringLiteral("P"), QStringLiteral("pmark"), QStringLiteral("pmark.pdf"),
          { { QStringLiteral("Boiler service is booked."), 0, 1 }, { QStringLiteral("Boiler warranty ends in June."), -3 } }, false);
    s.add(QStringLiteral("Q"), QStringLiteral("qmark"), QStringLiteral("qmark.pdf"), { { QStringLiteral("Boiler rules of the house."), -3 } }, false);
    ScriptedModel model;
    model.setAnswerSettings({ CoreLLMProvider::openai, false, false });
    model.onAny().reply(QStringLiteral("June [1]."));
    // Returns the files whose hits are logged as marked. The log is emptied first, so the entry
    // read is the one of this question.
    auto marked = [&](const QString& project, const AnswerOptions& o = {}) {
        log.lines.clear();
        ask(QStringLiteral("boiler"), project, o);
        QStringList names;
        for (const QString& line : lines(QStringLiteral("RAG HITS")).value(0).split(u'\n'))
            if (line.contains(QStringLiteral(" mark  ")))
                names.append(line.mid(line.indexOf(QStringLiteral(" mark  ")) + 7).section(u' ', 0, 0));
        // Sorted, because the order of the hits is a matter of ranking and not what is tested
        // here.
        names.sort();
        return names;
    };
    EXPECT_EQ(marked(QStringLiteral("P")), QStringList { "pmark.pdf" });
    EXPECT_EQ(marked(QStringLiteral("Q")), QStringList { "qmark.pdf" });
    // A question to all projects has no single project whose marks count, so both files show
    // theirs.
    EXPECT_EQ(marked(RAGEngine::allProjectsID), (QStringList { "pmark.pdf", "qmark.pdf" }));
    AnswerOptions whole;
    whole.docFilterIds = QSet<QString> { QStringLiteral("pmark") };
    EXPECT_EQ(marked(QStringLiteral("P"), whole), QStringList { "pmark.pdf" });
    // The filter names a single short document, so it was given whole, and its mark has to show up
    // on this road too.
    EXPECT_EQ(lines(QStringLiteral("RAG FOCUS")).size(), 1);
    EXPECT_TRUE(answerCalls(model).last().user.contains(QStringLiteral("pmark.pdf – marked by you\nBoiler warranty ends in June.")));
}

TEST_F(AnsweringEngine, CancellationReachesEveryHook)
{
    ScriptedModel model;
    model.setEmbedder(TrigramEmbedder::hook(), TrigramEmbedder::modelId);
    CancellationToken token;
    model.onSystem(en().chatRewriteSystemMessage).reply(QStringLiteral("What is the monthly rent?"));
    model.onAny().reply(QStringLiteral("950 [1]."));
    AnswerOptions o;
    o.history = { { ChatRole::user, QStringLiteral("Hi") } };
    RAGEngine::answer(rentQuestion, QStringLiteral("P"), o, s.store, token);
    // The history and the short question make one request for the rewrite and one for the answer,
    // and both have to carry the caller's own token.
    ASSERT_EQ(model.callCount(), 2);
    for (const ScriptedModel::Call& call : model.calls())
        EXPECT_EQ(call.cancel, token);
    RAGEngine::draftReplies(QStringLiteral("monthly rent?"), QStringLiteral("P"), {}, 1, std::nullopt, std::nullopt, std::nullopt, s.store, token);
    EXPECT_EQ(model.lastCall().cancel, token);

    // Cancelled during the rewrite: the run stops there, the answer is never asked for.
    CancellationToken cancelled;
    ScriptedModel other;   // takes over the chat hooks; the embedder stays
    // The token is cancelled while the rewrite is being answered, and the reply still arrives. The
    // run therefore has to look at the token after the request and not rely on the hook to throw.
    other.onSystem(en().chatRewriteSystemMessage).during([&](const ScriptedModel::Call&) { cancelled.cancel(); }).reply(QStringLiteral("x"));
    other.onAny().reply(QStringLiteral("never"));
    // A rewrite that fails is normally passed over and the question used as typed. Cancellation
    // must not be swallowed in the same way, or the answer would still be requested.
    EXPECT_THROW(RAGEngine::answer(rentQuestion, QStringLiteral("P"), o, s.store, cancelled), CancelledError);
    EXPECT_EQ(other.callCount(), 1);
    // The token is already cancelled when this call begins, so a search on its own has to stop as
    // well.
    EXPECT_THROW(RAGEngine::retrieve(rentQuestion, QStringLiteral("P"), 3, std::nullopt, s.store, cancelled), CancelledError);
}
