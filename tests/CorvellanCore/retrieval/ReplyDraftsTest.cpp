// Reply drafts for an incoming message: the text functions, the prompt, the business data in
// the window, follow-up requests, schema mode and the failures.
#include "CorvellanCore/retrieval/AnsweringTestSupport.h"

#include "foundation/CoreServiceError.h"
#include "foundation/LLMError.h"

using namespace Answering;
using RAGEngine::HistoryTurn;

namespace {

// The cast to qint64 gives the formatter a 64-bit argument. Tests pass the number of drafts asked
// for in one request, so the text expected for a first request of three differs from the one for a
// follow-up, which asks for one.
QString supportSystem(int n)
{
    return MessageFormat::fmt(en().chatSupportSystemMessage, qint64(n));
}

// Fixture for the tests that run a whole draft call. GoogleTest builds a new one per test, so
// documents, project settings and the recorded embedding model set in one test don't reach the
// next.
class ReplyDrafts : public EngineTest {
protected:
    // Project P gets two documents and Q gets one whose text would also match a question about
    // refunds. A search in P that reached Q would therefore show up as an extra source.
    ReplyDrafts()
    {
        s.addText(QStringLiteral("P"), QStringLiteral("refunds"), QStringLiteral("Refunds are paid within 14 days of the return."));
        s.addText(QStringLiteral("P"), QStringLiteral("shipping"), QStringLiteral("Shipping takes three working days."));
        s.addText(QStringLiteral("Q"), QStringLiteral("parent"), QStringLiteral("Refunds of the parent project."));
    }
    // Calls draftReplies on the fixture's store. The argument order differs: here the count comes
    // second and the project last, so that most tests can leave out everything after the count.
    RAGEngine::ReplyDrafts draft(const QString& message, int count, const QList<HistoryTurn>& history = {},
                                 const std::optional<QString>& extra = std::nullopt, const std::optional<QString>& business = std::nullopt,
                                 const std::optional<QString>& schema = std::nullopt, const QString& project = QStringLiteral("P"))
    {
        return RAGEngine::draftReplies(message, project, history, count, extra, business, schema, s.store);
    }
};

} // namespace

// A first line after the opening fence is dropped when it looks like a language tag: 12 letters
// are still a tag, 13 are content, and "json5 x" with its digit and space is content too. Letters
// of other scripts count, as the Japanese tag shows. With no line break, as in "```x```", the x is
// content, and six bare backticks come back unchanged.
TEST(ReplyDraftTexts, Unfenced)
{
    const struct {
        QString text;
        QString result;
    } cases[] = {
        { QStringLiteral("  plain  "), QStringLiteral("plain") },
        { QStringLiteral("```json\n{\"a\": 1}\n```"), QStringLiteral("{\"a\": 1}") },
        { QStringLiteral("```\nline\n```"), QStringLiteral("line") },
        { QStringLiteral("```json5 x\n{}\n```"), QStringLiteral("json5 x\n{}") },
        { QStringLiteral("```abcdefghijklm\n{}\n```"), QStringLiteral("abcdefghijklm\n{}") },
        { QStringLiteral("```abcdefghijkl\n{}\n```"), QStringLiteral("{}") },
        { QStringLiteral("``````"), QStringLiteral("``````") },
        { QStringLiteral("```x```"), QStringLiteral("x") },
        { QStringLiteral("```日本語\n本文\n```"), QStringLiteral("本文") },
    };
    for (const auto& c : cases)
        EXPECT_EQ(RAGEngine::unfenced(c.text), c.result) << c.text.toStdString();
}

// parseDrafts turns a model answer into at most the given number of drafts. It looks for an object
// with a list of suggestions and falls back to the whole text as one draft, whereas
// looksLikeJSONObject is a strict yes or no on the whole text.
TEST(ReplyDraftTexts, ParseDraftsAndJsonObjects)
{
    // The fence is removed before parsing, and " B " loses its outer spaces, so the expected
    // drafts are "A" and "B".
    const QString fenced = QStringLiteral("```json\n{\"suggestions\": [\"A\", \" B \"]}\n```");
    EXPECT_EQ(RAGEngine::parseDrafts(fenced, 2), (QStringList { "A", "B" }));
    // The limit cuts from the end: with room for one draft, the first suggestion stays.
    EXPECT_EQ(RAGEngine::parseDrafts(fenced, 1), QStringList { "A" });
    // Here the object sits between prose and is still found. The two blank suggestions are
    // skipped, and the third has a fence of its own that is removed as well, leaving "C".
    EXPECT_EQ(RAGEngine::parseDrafts(QStringLiteral("Here: {\"suggestions\": [\"\", \" \", \"```\\nC\\n```\"]} done"), 3), QStringList { "C" });
    // Suggestions that are all blank give an empty list, not the raw JSON. The draft run relies on
    // this difference to ask the model again.
    EXPECT_EQ(RAGEngine::parseDrafts(QStringLiteral("{\"suggestions\": [\"\", \"\", \"\"]}"), 3), QStringList {});
    EXPECT_EQ(RAGEngine::parseDrafts(QStringLiteral("1. First\n2. Second"), 3), QStringList { "1. First\n2. Second" });   // prose stays whole
    // A list without any text in it, be it numbers or nothing at all as in the next case, doesn't
    // count as suggestions. The answer then falls back to its raw text as a single draft.
    EXPECT_EQ(RAGEngine::parseDrafts(QStringLiteral("{\"suggestions\": [1, 2]}"), 3), QStringList { "{\"suggestions\": [1, 2]}" });
    EXPECT_EQ(RAGEngine::parseDrafts(QStringLiteral("{\"suggestions\": []}"), 3), QStringList { "{\"suggestions\": []}" });
    EXPECT_EQ(RAGEngine::parseDrafts(QStringLiteral("{\"suggestions\": [\"cut"), 3), QStringList { "cut" });   // the cut-off end is repaired
    EXPECT_EQ(RAGEngine::parseDrafts(QStringLiteral("  \n"), 3), QStringList {});

    // White space around the object is accepted, but the text must parse, must be an object rather
    // than an array, and must not have prose in front. parseDrafts is more lenient on the last
    // point.
    EXPECT_TRUE(RAGEngine::looksLikeJSONObject(QStringLiteral(" {\"a\": [1]} ")));
    EXPECT_FALSE(RAGEngine::looksLikeJSONObject(QStringLiteral("{not json}")));
    EXPECT_FALSE(RAGEngine::looksLikeJSONObject(QStringLiteral("[1]")));
    EXPECT_FALSE(RAGEngine::looksLikeJSONObject(QStringLiteral("x {\"a\": 1}")));
}

// appendIfDistinct changes the list it is given and returns nothing here, so the tests read the
// outcome from the list. Short texts are compared as a whole, longer ones by the share of words
// they have in common.
TEST(ReplyDraftTexts, DistinctDrafts)
{
    QStringList drafts;
    RAGEngine::appendIfDistinct(QStringLiteral("Thanks, we will check."), drafts);
    RAGEngine::appendIfDistinct(QStringLiteral("thanks, WE WILL CHECK."), drafts);   // few words: equal ignoring case
    RAGEngine::appendIfDistinct(QStringLiteral("Thanks, we will check!"), drafts);   // the same words, another text
    // An empty draft is dropped, so the list below has two entries after four calls.
    RAGEngine::appendIfDistinct(QString(), drafts);
    EXPECT_EQ(drafts, (QStringList { "Thanks, we will check.", "Thanks, we will check!" }));

    // Ten and twelve distinct words: 8 shared (0.8) repeat, 7 shared (0.7) do not.
    const QString ten = QStringLiteral("alpha beta gamma delta epsilon zeta eta theta iota kappa");
    // The share is taken of the ten words in this shorter text. Measured against the twelve of the
    // other one, 8 shared words would give only about 0.67.
    QStringList longer { ten };
    // The words alpha to theta are shared, 8 of 10, so the text counts as a repeat and the list
    // keeps its single entry.
    RAGEngine::appendIfDistinct(QStringLiteral("alpha beta gamma delta epsilon zeta eta theta one two three four"), longer);
    EXPECT_EQ(longer.size(), 1);
    // Without theta the overlap is 7 of 10, which is below the limit, and the text is added.
    RAGEngine::appendIfDistinct(QStringLiteral("alpha beta gamma delta epsilon zeta eta one two three four five"), longer);
    EXPECT_EQ(longer.size(), 2);
}

// The optional arguments of a turn are positional: kind, date, channel and subject. The line
// prints them in another order, channel, date, subject, and leaves out blank ones along with their
// commas; with none left there are no parentheses. The kind replaces the speaker's label, as in
// "Internal note" or "Case description".
TEST(ReplyDraftTexts, TranscriptLines)
{
    const struct {
        HistoryTurn turn;
        QString line;
    } cases[] = {
        { HistoryTurn(ChatRole::user, QStringLiteral("Where is my money?"), false, std::nullopt, std::nullopt, QStringLiteral(" E-Mail "),
                      QStringLiteral("Invoice 17")),
          QStringLiteral("Customer (E-Mail, Invoice 17): Where is my money?") },
        { HistoryTurn(ChatRole::assistant, QStringLiteral("We checked.")), QStringLiteral("Agent: We checked.") },
        { HistoryTurn(ChatRole::assistant, QStringLiteral("Refund approved."), false, QStringLiteral("note")),
          QStringLiteral("Internal note: Refund approved.") },
        { HistoryTurn(ChatRole::user, QStringLiteral("Hi"), false, QStringLiteral("Problem"), QStringLiteral("  "), QStringLiteral("Phone"),
                      QStringLiteral("")),
          QStringLiteral("Case description (Phone): Hi") },
        { HistoryTurn(ChatRole::user, QStringLiteral("Hi"), false, std::nullopt, QStringLiteral("2024-03-01"), QStringLiteral("Chat"),
                      QStringLiteral("Order")),
          QStringLiteral("Customer (Chat, 2024-03-01, Order): Hi") },
    };
    for (const auto& c : cases)
        EXPECT_EQ(RAGEngine::draftTranscriptLine(c.turn), c.line);
}

TEST_F(ReplyDrafts, BlankMessageTouchesNothing)
{
    // The test needs a folder in which nothing has been written yet, because the fixture's own
    // store already holds documents.
    MemoryFolder untouched;
    KnowledgeBaseStore fresh(untouched.path());
    EXPECT_EQ(RAGEngine::draftReplies(QStringLiteral(" \n "), QStringLiteral("P"), {}, 3, std::nullopt, std::nullopt, std::nullopt, fresh),
              RAGEngine::ReplyDrafts {});
    // An empty result alone would not show that the store was left alone. The missing database
    // file proves that the call returned before opening it.
    EXPECT_FALSE(QFile::exists(fresh.mainDatabasePath()));
    EXPECT_TRUE(log.lines.isEmpty());
}

// Runs one call with every optional text except a schema and compares the prompts in full, so a
// change in order, wording or blank lines fails here.
TEST_F(ReplyDrafts, PromptsComparedWhole)
{
    ScriptedModel model;
    // The replies are used up in order: two that serve once, then one without a limit. Three
    // drafts are wanted, but the third answer repeats the first, so the run ends with two.
    model.onAny().reply(QStringLiteral("Your refund is on its way.")).times(1);
    model.onAny().reply(QStringLiteral("Could you send us the return number?")).times(1);
    model.onAny().reply(QStringLiteral("Your refund is on its way."));
    s.store.setProjectCustomPrompt(QStringLiteral("P"), QStringLiteral("Sign as Team Anna."));
    const QList<HistoryTurn> thread { HistoryTurn(ChatRole::user, QStringLiteral("I sent the parcel back."), false, std::nullopt, QStringLiteral("2024-03-01"),
                                                  QStringLiteral("E-Mail")),
                                      HistoryTurn(ChatRole::assistant, QStringLiteral("Return received."), false, QStringLiteral("memo")) };
    // The message and the business data carry outer spaces on purpose; the expected prompt below
    // has them trimmed.
    const RAGEngine::ReplyDrafts d = draft(QStringLiteral("  When are refunds paid?  "), 3, thread, QStringLiteral("Be brief."),
                                           QStringLiteral(" Order 4711: refund 25.00 EUR approved "));
    EXPECT_EQ(d.suggestions, (QStringList { "Your refund is on its way.", "Could you send us the return number?" }));
    // The order of the user text is business data, excerpts, conversation, then the incoming
    // message, with a blank line between the parts. The "memo" turn appears as an internal note.
    const QString user = QStringLiteral("Verified data from the connected business system – these values are authoritative:\nOrder 4711: refund 25.00 EUR approved\n\n"
                                        "Document store excerpts:\n\n[1] refunds.pdf, page 1\nRefunds are paid within 14 days of the return.\n\n"
                                        "Conversation so far:\nCustomer (E-Mail, 2024-03-01): I sent the parcel back.\nInternal note: Return received.\n\n"
                                        "Incoming customer message:\nWhen are refunds paid?");
    const QList<ScriptedModel::Call> calls = model.calls();
    ASSERT_EQ(calls.size(), 3);   // the third brought nothing new
    EXPECT_EQ(calls[0].hook, ScriptedModel::Hook::chat);
    EXPECT_FALSE(calls[0].hadTokenCallback);
    // The project's own prompt comes before the extra instructions of the call, both after the
    // general system text.
    EXPECT_EQ(calls[0].system, supportSystem(3) + QStringLiteral("\n\nSign as Team Anna.\n\nBe brief."));
    EXPECT_EQ(calls[0].user, user);
    // The first request asks for all three drafts at once. It brought one, so the follow-ups ask
    // for a single draft.
    EXPECT_EQ(calls[1].system, supportSystem(1) + QStringLiteral("\n\nSign as Team Anna.\n\nBe brief."));
    // A follow-up repeats the whole user text and appends the drafts collected so far as a
    // numbered list, so that the model can avoid them. The next request therefore lists two.
    EXPECT_EQ(calls[1].user, user + QStringLiteral("\n\n") + MessageFormat::fmt(en().chatSupportAnotherDraft, QStringLiteral("1. Your refund is on its way.")));
    EXPECT_EQ(calls[2].user, user + QStringLiteral("\n\n") + MessageFormat::fmt(en().chatSupportAnotherDraft,
                                                                             QStringLiteral("1. Your refund is on its way.\n\n2. Could you send us the return number?")));
    EXPECT_EQ(d.sources.size(), 1);   // exactly the project's store, not its parent
    EXPECT_EQ(d.historySent, 2);
    EXPECT_FALSE(d.historyBudgetTokens);
    EXPECT_FALSE(d.result);
    EXPECT_TRUE(log.lines.isEmpty());   // drafting writes no log lines of its own
}

// The count is clamped to 1 to 3: 0 asks for one draft, and 7 asks for three and drops "D".
// Follow-ups run while drafts are missing and stop at an answer that adds nothing new. A first
// answer without any draft doesn't end the run, so two drafts can take three requests. A JSON
// object without suggestions is taken as the complete answer, even when three drafts were wanted.
TEST_F(ReplyDrafts, CountsAndFollowUps)
{
    const struct {
        const char* name;
        int count;
        QStringList answers;   // first answer, then the follow-ups
        QStringList drafts;
        int requests;
    } cases[] = {
        { "count 0", 0, { "{\"suggestions\": [\"A\", \"B\"]}" }, { "A" }, 1 },
        { "count 7", 7, { "{\"suggestions\": [\"A\", \"B\", \"C\", \"D\"]}" }, { "A", "B", "C" }, 1 },
        { "prose, then follow-ups", 3, { "Plain prose.", "{\"suggestions\": [\"Second.\"]}", "Third." }, { "Plain prose.", "Second.", "Third." }, 3 },
        { "a follow-up repeats", 3, { "Plain prose.", "plain PROSE." }, { "Plain prose." }, 2 },
        { "empty suggestions ask again", 2, { "{\"suggestions\": [\"\", \"\", \"\"]}", "One.", "Two." }, { "One.", "Two." }, 3 },
        { "an empty answer asks again", 1, { "", "" }, {}, 2 },
        { "another object for several drafts", 3, { "{\"reply\": \"x\"}" }, { "{\"reply\": \"x\"}" }, 1 },
        { "another object for one draft", 1, { "{\"reply\": \"x\"}" }, { "{\"reply\": \"x\"}" }, 1 },
    };
    for (const auto& c : cases) {
        // A new model per case keeps unused replies and the call count of one case out of the
        // next.
        ScriptedModel model;
        for (const QString& answer : c.answers)
            model.onAny().reply(answer).times(1);
        const RAGEngine::ReplyDrafts d = draft(QStringLiteral("Refunds?"), c.count);
        EXPECT_EQ(d.suggestions, c.drafts) << c.name;
        EXPECT_EQ(model.callCount(), c.requests) << c.name;
        EXPECT_EQ(model.calls().value(0).system, supportSystem(std::clamp(c.count, 1, 3))) << c.name;
    }
}

// With a schema the call yields one JSON object instead of several drafts, so a count of 3 still
// leads to a single request.
TEST_F(ReplyDrafts, SchemaMode)
{
    ScriptedModel model;
    // The model wraps its object in prose. Only the object may come back, as the one suggestion
    // and as the result.
    model.onAny().reply(QStringLiteral("Sure, here it is: {\"reply\": \"Refund in 14 days\", \"tone\": \"warm\"} hope that helps")).times(1);
    model.onAny().reply(QString()).times(1);
    // The schema contains characters that look like format placeholders. It has to reach the
    // prompt as data, without being read as a format itself.
    const QString schema = QStringLiteral("{\"type\": \"object\", \"note\": \"100%@ %d %n\"}");
    const RAGEngine::ReplyDrafts d = draft(QStringLiteral("Refunds?"), 3, {}, std::nullopt, std::nullopt, QStringLiteral("  ") + schema + QStringLiteral("\n"));
    EXPECT_EQ(d.suggestions, QStringList { QStringLiteral("{\"reply\": \"Refund in 14 days\", \"tone\": \"warm\"}") });
    EXPECT_EQ(d.result, d.suggestions.value(0));
    EXPECT_EQ(model.callCount(), 1);
    EXPECT_EQ(model.lastCall().system, MessageFormat::fmt(en().chatSupportSchemaSystemMessage, schema));
    // The comparison above builds its expected text with the same formatter, so it would also hold
    // if both sides garbled the schema alike. This check looks for the literal characters.
    EXPECT_TRUE(model.lastCall().system->contains(QStringLiteral("100%@ %d %n")));

    const RAGEngine::ReplyDrafts empty = draft(QStringLiteral("Refunds?"), 3, {}, std::nullopt, std::nullopt, schema);
    EXPECT_TRUE(empty.suggestions.isEmpty());
    // An empty answer in schema mode leaves the result unset rather than set to an empty text.
    EXPECT_FALSE(empty.result);
    // A schema of white space is none.
    model.onAny().reply(QStringLiteral("Prose.")).times(1);
    model.onAny().reply(QStringLiteral("Prose.")).times(1);
    EXPECT_EQ(draft(QStringLiteral("Refunds?"), 1, {}, std::nullopt, std::nullopt, QStringLiteral(" \n")).suggestions, QStringList { "Prose." });
}

// Business data is fitted into what the context window leaves free. The same call runs with a
// window that has some room, with one that has none, and without any window.
TEST_F(ReplyDrafts, BusinessDataInTheWindow)
{
    ScriptedModel model;
    model.setAnswerSettings({ CoreLLMProvider::openai, false, false });
    model.onAny().reply(QStringLiteral("Done."));
    // A system text of 2,000 characters and a message of 400: reserved 500 + 1500 + 100 + 1024.
    const QString base = supportSystem(1);
    // Pads the system text to exactly 2,000 characters; the 2 stands for the blank line that joins
    // the extra text to the base. At four characters a token that makes the 500 reserved.
    const QString extra = QString(2000 - Unicode::graphemeCount(base) - 2, u'e');
    // 8 + 391 + 1 characters make 400, or 100 tokens. The word "refunds" is there so that the
    // search finds a document.
    const QString message = QStringLiteral("refunds ") + QString(391, u'm') + QStringLiteral("?");
    const QString business = QString(4000, u'b');
    const QList<HistoryTurn> thread { { ChatRole::user, QStringLiteral("Earlier message") } };

    model.setContextWindow(CoreServices::ContextWindow { 4096, QStringLiteral("test") });
    const RAGEngine::ReplyDrafts clipped = draft(message, 1, thread, extra, business);
    EXPECT_TRUE(clipped.contextClipped);
    EXPECT_EQ(clipped.contextWindowTokens, 4096);
    // Of 4,096 tokens 3,124 are reserved, which leaves 972. At three characters a token the text
    // is cut to 2,916 characters plus the ellipsis. The 2,917 characters are then charged at four
    // a token, 729, and 243 tokens remain for the history.
    EXPECT_EQ(clipped.historyBudgetTokens, 4096 - 3853);   // 3,124 + 729 for the 2,917 characters sent
    EXPECT_TRUE(model.lastCall().user.startsWith(en().chatBusinessContextIntro + QLatin1Char('\n') + QString(2916, u'b') + QStringLiteral("…\n\n")));

    // A window of 3,000 is smaller than the 3,124 reserved. The business data is then left out
    // completely, intro included, the prompt starts with the excerpts, and the result still
    // reports clipping.
    model.setContextWindow(CoreServices::ContextWindow { 3000, QStringLiteral("test") });
    const RAGEngine::ReplyDrafts dropped = draft(message, 1, thread, extra, business);
    EXPECT_TRUE(dropped.contextClipped);
    EXPECT_FALSE(model.lastCall().user.contains(en().chatBusinessContextIntro));
    EXPECT_TRUE(model.lastCall().user.startsWith(en().chatContextIntro));
    EXPECT_FALSE(dropped.historyBudgetTokens);   // no room: the fixed path

    // Without a window service nothing is measured: all 4,000 characters are sent and no window
    // size is reported.
    CoreServices::contextWindow.reset();
    const RAGEngine::ReplyDrafts whole = draft(message, 1, thread, extra, business);
    EXPECT_FALSE(whole.contextClipped);
    EXPECT_FALSE(whole.contextWindowTokens);
    EXPECT_TRUE(model.lastCall().user.contains(business + QStringLiteral("\n\n")));
}

TEST_F(ReplyDrafts, ExcerptsAndSourcesOfTheProject)
{
    // 24 documents are more than the highest number of hits expected below, and with over 900
    // characters each they are too long for 20 of them to fit into the prompt.
    for (int i = 0; i < 24; ++i)
        s.add(QStringLiteral("R"), QStringLiteral("faq%1").arg(i), QStringLiteral("faq%1.pdf").arg(i),
              { { QStringLiteral("Refund question %1: ").arg(i) + QString(900, u'r'), 0, 1, QStringLiteral("Refunds") } }, false);
    s.add(QStringLiteral("R"), QStringLiteral("twice"), QStringLiteral("twice.pdf"),
          { { QStringLiteral("Refund part one."), 0, 2, QStringLiteral("Terms") }, { QStringLiteral("Refund part two."), 1, 2, QStringLiteral("Terms") } }, false);
    ScriptedModel model;
    model.setAnswerSettings({ CoreLLMProvider::openai, false, false });
    model.onAny().reply(QStringLiteral("Done."));
    // The project's setting is limited at both ends: 50 becomes 20, or 3 with the on-device
    // provider, while 0 and -5 become 1. Without a setting, 6 hits are used.
    const struct {
        std::optional<qint64> projectTopK;
        CoreLLMProvider provider;
        int hits;
    } cases[] = { { 50, CoreLLMProvider::openai, 20 }, { 50, CoreLLMProvider::appleIntelligence, 3 }, { 0, CoreLLMProvider::openai, 1 },
                  { -5, CoreLLMProvider::openai, 1 }, { std::nullopt, CoreLLMProvider::openai, 6 } };
    for (const auto& c : cases) {
        s.store.setProjectTopK(QStringLiteral("R"), c.projectTopK);
        model.setAnswerSettings({ c.provider, false, false });
        // The word "question" occurs in the 24 numbered documents but not in "twice", so each hit
        // here is a document and a source of its own.
        const RAGEngine::ReplyDrafts d = draft(QStringLiteral("question"), 1, {}, std::nullopt, std::nullopt, std::nullopt, QStringLiteral("R"));
        // An excerpt's text follows its header line, so the leading line break counts the starts
        // of excerpts.
        const qsizetype excerpts = model.lastCall().user.count(QStringLiteral("\nRefund question"));
        EXPECT_LE(excerpts, c.hits);
        // Every hit's source is listed, also those the excerpt budget left out.
        EXPECT_EQ(d.sources.size(), c.hits) << c.projectTopK.value_or(-1);
        if (c.hits == 20) {
            EXPECT_LT(excerpts, 20);
        }
    }
    // Two hits of one page and heading are one source.
    s.store.setProjectTopK(QStringLiteral("R"), std::nullopt);
    // The default number of hits lets other documents in as well, so the sources are counted by
    // document below instead of checking the size of the list.
    const RAGEngine::ReplyDrafts parts = draft(QStringLiteral("refund part"), 1, {}, std::nullopt, std::nullopt, std::nullopt, QStringLiteral("R"));
    qsizetype twice = 0;
    for (const RAGSource& source : parts.sources)
        twice += source.docId == u"twice" ? 1 : 0;
    EXPECT_EQ(twice, 1);
}

// Each block builds its own ScriptedModel, so that the hooks and replies of one failure stay out
// of the next. The last blocks depend on this, as they expect no embedder from the earlier ones.
TEST_F(ReplyDrafts, FailuresOfTheRun)
{
    {
        ScriptedModel model;
        // The embedding hook is set on its own here, without the model id that setEmbedder takes
        // further down, and the call ends in a CoreServiceError.
        CoreServices::embedHandler.set([](const QStringList& t, KBEmbeddingKind, const std::optional<QString>&, const CancellationToken&) {
            return TrigramEmbedder::embed(t);
        });
        EXPECT_THROW(draft(QStringLiteral("Refunds?"), 2), CoreServiceError);
    }
    {   // Stored vectors of another model; none stored goes on.
        ScriptedModel model;
        model.setEmbedder(TrigramEmbedder::hook(), TrigramEmbedder::modelId);
        model.onAny().reply(QStringLiteral("Done."));
        EXPECT_EQ(draft(QStringLiteral("Refunds?"), 1).suggestions, QStringList { "Done." });
        // The index now names a model other than the embedder's, and the call is refused. Setting
        // the matching name two lines below makes the same question work again, which shows that
        // the name alone decided.
        s.store.setIndexedEmbeddingModel(QStringLiteral("another"));
        EXPECT_THROW(draft(QStringLiteral("Refunds?"), 2), RAGError);
        s.store.setIndexedEmbeddingModel(TrigramEmbedder::modelId);
        EXPECT_EQ(draft(QStringLiteral("Refunds?"), 1).suggestions, QStringList { "Done." });
        // The pseudo identifiers are plain project ids here: nothing is stored under them.
        try {
            draft(QStringLiteral("Refunds?"), 1, {}, std::nullopt, std::nullopt, std::nullopt, RAGEngine::allProjectsID);
            // The try block is used instead of EXPECT_THROW because the value of the error is
            // compared too. Without this line a call that doesn't throw would pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const RAGError& e) {
            EXPECT_EQ(e, RAGError::emptyKnowledgeBase());
        }
        // An embedder that returns no vector for the question is an error of its own; the call
        // doesn't fall back to a search by keywords.
        model.setEmbedder([](const QStringList&, KBEmbeddingKind) { return QList<CoreServices::Embedding> {}; }, TrigramEmbedder::modelId);
        EXPECT_THROW(draft(QStringLiteral("Refunds?"), 1), EmbeddingMissingError);
    }
    {   // Keywords alone: words the documents lack are no empty store.
        ScriptedModel model;
        try {
            // P has documents, but none with these words, so the error is "nothing relevant".
            // Project R below has no documents in this test and gives the error for an empty
            // store.
            draft(QStringLiteral("zebra crossing"), 1);
            ADD_FAILURE() << "no error";
        } catch (const RAGError& e) {
            EXPECT_EQ(e, RAGError::nothingRelevant());
        }
        try {
            draft(QStringLiteral("Refunds?"), 1, {}, std::nullopt, std::nullopt, std::nullopt, QStringLiteral("R"));
            ADD_FAILURE() << "no error";
        } catch (const RAGError& e) {
            EXPECT_EQ(e, RAGError::emptyKnowledgeBase());
        }
    }
    {   // A failing follow-up fails the whole call.
        ScriptedModel model;
        // The first request succeeds and yields one of two drafts. The error of the second is
        // passed on, so the caller doesn't receive "First." as a partial result.
        model.onAny().reply(QStringLiteral("First.")).times(1);
        model.onAny().fail(LLMError::httpError(500, QStringLiteral("down")));
        EXPECT_THROW(draft(QStringLiteral("Refunds?"), 2), LLMError);
    }
    {
        ScriptedModel model(0);
        EXPECT_THROW(draft(QStringLiteral("Refunds?"), 2), CoreServiceError);
    }
}
