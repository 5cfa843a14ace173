// Which earlier turns go with a prompt: the token budget path and the fixed path.
#include "CorvellanCore/retrieval/AnsweringTestSupport.h"

using namespace Answering;
using RAGEngine::HistoryTurn;

namespace {

// Turns whose text names their token count ("500" counts 500), pinned where marked with "!".
QList<HistoryTurn> turns(const QStringList& spec)
{
    // Even positions are the user's and odd ones the assistant's. Every turn gets a kind and a
    // date so that the tests can see which path keeps these labels.
    QList<HistoryTurn> list;
    for (qsizetype i = 0; i < spec.size(); ++i) {
        HistoryTurn t { i % 2 ? ChatRole::assistant : ChatRole::user, spec[i] };
        t.pinned = spec[i].startsWith(u'!');
        t.kind = QStringLiteral("note");
        t.date = QStringLiteral("2024-03-01");
        list.append(t);
    }
    return list;
}

// Serves as the token counter of the budget table. The pin mark is skipped first, since "!50"
// would not parse as a number and would count 0.
qint64 named(const QString& text)
{
    return QStringView(text).mid(text.startsWith(u'!') ? 1 : 0).toLongLong();
}

} // namespace

// The budget is the window minus the reserved tokens. Pinned turns are taken first, even beyond
// the budget; the rest are walked from the newest back until one does not fit.
TEST(HistorySelection, BudgetPathTable)
{
    // In the pinned row, 50 + 20 leave 930 of 1000. The newest unpinned turn takes 50, and 900 no
    // longer fits into 880, so index 1 is missing. In the second row the oldest turn would fit,
    // but the walk has already stopped at the 2000.
    const struct {
        const char* name;
        QStringList turns;
        std::optional<qint64> window;
        qint64 reserved;
        QList<qsizetype> indices;
        std::optional<qint64> budget;
    } cases[] = {
        { "three of 500, budget 1192", { "500", "500", "500" }, 8192, 7000, { 1, 2 }, 1192 },
        { "a turn too large stops the walk", { "100", "2000", "100" }, 2000, 1000, { 2 }, 1000 },
        { "a pinned giant fills the budget", { "!5000", "10", "10" }, 2000, 1000, { 0 }, 1000 },
        { "a sum exactly at the budget fits", { "400", "600" }, 2000, 1000, { 0, 1 }, 1000 },
        { "pinned turns go anywhere", { "!50", "900", "50", "!20" }, 2000, 1000, { 0, 2, 3 }, 1000 },
        { "an enormous window takes all", { "1000000", "1000000" }, 2147483647, 5000, { 0, 1 }, 2147483647 - 5000 },
        { "empty input", {}, 2000, 1000, {}, 1000 },
    };
    for (const auto& c : cases) {
        const QList<HistoryTurn> input = turns(c.turns);
        const RAGEngine::HistorySelection s = RAGEngine::selectHistory(input, c.window, c.reserved, named);
        EXPECT_EQ(s.indices, c.indices) << c.name;
        EXPECT_EQ(s.budgetTokens, c.budget) << c.name;
        EXPECT_EQ(s.dropped, input.size() - c.indices.size()) << c.name;
        // Must stop the test on a mismatch, because the loop below indexes the expected positions
        // by the actual size.
        ASSERT_EQ(s.turns.size(), c.indices.size()) << c.name;
        for (qsizetype i = 0; i < s.turns.size(); ++i) {
            EXPECT_EQ(s.turns[i], input[c.indices[i]]) << c.name;   // kind, date and all stay
            EXPECT_EQ(s.tokens[i], named(input[c.indices[i]].text)) << c.name;
            EXPECT_FALSE(s.truncated[i]) << c.name;
        }
    }
}

TEST(HistorySelection, FixedPathKeepsTheLastSixCut)
{
    // The pinned turn is the oldest of ten: on this path a pin does not save it from being
    // dropped.
    QList<HistoryTurn> input = turns({ "!a", "b", "c", "d", "e", "f", "g", "h", "i", "j" });
    // These lengths lie on both sides of the limit: 601 is cut, 600 is not.
    input[9].text = QString(601, u'x');
    input[8].text = QString(600, u'y');
    input[7].text = QString(599, u'e') + QStringLiteral("\u0301");   // 600 characters with a combining accent
    // No window, or no room left in it: the fixed rule.
    for (const std::optional<qint64> window : { std::optional<qint64>(), std::optional<qint64>(8192) }) {
        const RAGEngine::HistorySelection s = RAGEngine::selectHistory(input, window, 8192);
        EXPECT_EQ(s.indices, (QList<qsizetype> { 4, 5, 6, 7, 8, 9 }));
        EXPECT_EQ(s.dropped, 4);
        EXPECT_FALSE(s.budgetTokens);
        EXPECT_EQ(s.truncated, (QList<bool> { false, false, false, false, false, true }));
        EXPECT_EQ(s.turns[5].text, QString(600, u'x') + QStringLiteral("…"));
        EXPECT_EQ(s.turns[4].text, input[8].text);
        EXPECT_EQ(s.turns[3].text, input[7].text);
        // 601 / 4, rounded down.
        EXPECT_EQ(s.tokens[5], 150);   // the cut text, 601 characters, counted by the estimate
        EXPECT_FALSE(s.turns[0].kind);  // the labels go on this path
        EXPECT_EQ(s.turns[1].role, ChatRole::assistant);
    }
}

TEST(HistorySelection, DefaultCounterUsesTheHookOrTheEstimate)
{
    const QList<HistoryTurn> input = turns({ "abc", "abcdefg", "abcdefgh", "" });
    // The estimate is a quarter of the length, rounded down but at least 1: 3 and 7 characters
    // give 1, 8 give 2, and an empty text still gives 1.
    EXPECT_EQ(RAGEngine::selectHistory(input, std::nullopt, 0).tokens, (QList<qint64> { 1, 1, 2, 1 }));

    // The model is not handed to selectHistory, so it has to exist, with its counter set, before
    // the call.
    ScriptedModel model;
    model.setTokenCounter([](const QString& text) -> std::optional<int> {
        if (text == u"abcdefg")
            return std::nullopt;   // no count: the estimate stands in
        return int(text.size()) * 10;
    });
    const RAGEngine::HistorySelection s = RAGEngine::selectHistory(input, 100000, 0);
    // The hook's 0 for the empty text is kept, not raised to the estimate's minimum of 1.
    EXPECT_EQ(s.tokens, (QList<qint64> { 30, 1, 80, 0 }));
    // Every turn is counted, one call each, oldest first.
    EXPECT_EQ(model.hookCalls().size(), 4);
    EXPECT_EQ(model.hookCalls()[0].texts, QStringList { QStringLiteral("abc") });
}

TEST(HistorySelection, TenThousandTurnsAreCountedOnce)
{
    QList<HistoryTurn> input;
    for (int i = 0; i < 10000; ++i)
        input.append(HistoryTurn { ChatRole::user, QString(40, u'w') });
    qint64 calls = 0;
    // The budget is 4096 - 1096 = 3000, which holds 300 turns of 10 tokens, so the first index
    // kept is 10000 - 300 = 9700. The turns that are dropped are counted too.
    const RAGEngine::HistorySelection s = RAGEngine::selectHistory(input, 4096, 1096, [&](const QString&) {
        ++calls;
        return qint64(10);
    });
    EXPECT_EQ(calls, 10000);
    EXPECT_EQ(s.turns.size(), 300);
    EXPECT_EQ(s.indices.first(), 9700);
    EXPECT_EQ(s.dropped, 9700);
}
