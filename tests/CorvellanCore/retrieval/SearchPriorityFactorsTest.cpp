/*
 * Checks how a search priority becomes a ranking factor and how a chunk's draft priority follows
 * from its sequence number, file name and text. An effective factor passes through three layers:
 * the calling thread's override, then the process-wide ranking switch, then the stored or built-in
 * factor. The user defaults and the switch outlive a single test, so whoever changes them must put
 * them back.
 */
#include "RetrievalTestSupport.h"

#include "knowledge/KBSearchPriority.h"

#include <thread>

using namespace KBSearchPriorities;

TEST(SearchPriorityFactors, NamesDefaultsAndUserFactors)
{
    struct Case {
        KBSearchPriority priority;
        const char* name;
        double factor;
    } cases[] = { { KBSearchPriority::low, "low", 0.8 },
                  { KBSearchPriority::normal, "normal", 1.0 },
                  { KBSearchPriority::high, "high", 1.5 },
                  { KBSearchPriority::veryHigh, "veryHigh", 2.0 } };
    for (const Case& c : cases) {
        EXPECT_EQ(name(c.priority), QString::fromLatin1(c.name));
        // Reads through the user defaults, so the built-in numbers hold only while no factor is
        // stored under these keys.
        EXPECT_EQ(factor(c.priority), c.factor) << c.name;
        EXPECT_EQ(fromRawValue(rawValue(c.priority)), c.priority);
        EXPECT_EQ(factorKey(c.priority), QStringLiteral("kbPriorityFactor.") + QString::fromLatin1(c.name));
    }
    EXPECT_EQ(fromRawValue(-1), std::nullopt);
    EXPECT_EQ(fromRawValue(4), std::nullopt);

    // Any stored number or flag is used as stored; anything else leaves the default.
    DefaultsKey high(factorKey(KBSearchPriority::high));
    // Values are not clamped, so 0 and -2 pass through, and true counts as 1.0. The text "3" is
    // not converted and leaves 1.5.
    struct Stored {
        QVariant value;
        double factor;
    } stored[] = { { 3, 3.0 }, { 0.25, 0.25 }, { 0, 0.0 }, { -2, -2.0 }, { true, 1.0 }, { QStringLiteral("3"), 1.5 },
                   { QVariantList { 3 }, 1.5 } };
    for (const Stored& s : stored) {
        high.set(s.value);
        EXPECT_EQ(factor(KBSearchPriority::high), s.factor) << s.value.toString().toStdString();
    }
}

TEST(SearchPriorityFactors, TheOverrideOfTheCallingThreadDecides)
{
    // With the switch off at the start, the 2.0 below would read 1.0.
    ASSERT_TRUE(rankingEnabled());
    EXPECT_EQ(effectiveFactor(KBSearchPriority::veryHigh), 2.0);
    {
        RankingOverrideScope off(false);
        for (KBSearchPriority p : allCases)
            EXPECT_EQ(effectiveFactor(p), 1.0);
        {
            // Binding "absent" hides the outer binding: the process-wide switch decides.
            RankingOverrideScope absent(std::nullopt);
            EXPECT_EQ(effectiveFactor(KBSearchPriority::veryHigh), 2.0);
        }
        // Leaving the inner scope brings back the outer binding instead of clearing it.
        EXPECT_EQ(rankingOverride(), false);
        // Another thread does not see this thread's binding.
        double elsewhere = 0;
        // The join makes the result ready to read; the new thread has no binding, so the switch,
        // still on, gives 0.8.
        std::thread([&] { elsewhere = effectiveFactor(KBSearchPriority::low); }).join();
        EXPECT_EQ(elsewhere, 0.8);
    }
    EXPECT_EQ(rankingOverride(), std::nullopt);
    setRankingEnabled(false);
    EXPECT_EQ(effectiveFactor(KBSearchPriority::low), 1.0);
    {
        // The override also wins in the other direction, turning ranking on for this thread while
        // the switch is off.
        RankingOverrideScope on(true);
        EXPECT_EQ(effectiveFactor(KBSearchPriority::low), 0.8);
        EXPECT_EQ(effectiveFactors(), (std::array<double, 4> { 0.8, 1.0, 1.5, 2.0 }));
    }
    // Later tests in the same process read this switch, so it must end as it began.
    setRankingEnabled(true);
}

TEST(SearchPriorityFactors, DraftRuleAndImageShare)
{
    const QString block = QStringLiteral("[Image: x]") + imageBlockEnd;   // 18 characters
    ASSERT_EQ(block.size(), 18);
    // A negative sequence number outranks the file name: Scan.JPG is normal at -4 but low at 0.
    // For brief.pdf the image share decides: 18 of 28 characters (about 0.64) gives low, 18 of 38
    // (about 0.47) normal.
    struct Case {
        qint64 seq;
        const char* filename;
        std::optional<QString> text;
        KBSearchPriority expected;
    } cases[] = {
        { -1, "a.pdf", std::nullopt, KBSearchPriority::veryHigh },
        { -2, "a.pdf", std::nullopt, KBSearchPriority::high },
        { -3, "a.pdf", std::nullopt, KBSearchPriority::high },
        { -4, "Scan.JPG", std::nullopt, KBSearchPriority::normal },
        { 0, "Scan.JPG", std::nullopt, KBSearchPriority::low },
        { 2, "photo.heic", QStringLiteral("text"), KBSearchPriority::low },
        { 0, "brief.pdf", std::nullopt, KBSearchPriority::normal },
        { 0, "brief.pdf", QString(), KBSearchPriority::normal },
        { 0, "brief.pdf", block + QString(10, QLatin1Char('t')), KBSearchPriority::low },
        { 0, "brief.pdf", block + QString(20, QLatin1Char('t')), KBSearchPriority::normal },
        { 0, "jpg", block, KBSearchPriority::low },
    };
    for (const Case& c : cases)
        EXPECT_EQ(draftPriority(c.seq, QString::fromLatin1(c.filename), c.text), c.expected) << c.seq << " " << c.filename;

    EXPECT_DOUBLE_EQ(imageBlockShare(block + QString(10, QLatin1Char('t'))), 18.0 / 28.0);
    EXPECT_DOUBLE_EQ(imageBlockShare(block + QString(20, QLatin1Char('t'))), 18.0 / 38.0);
    // A block without its end runs to the end of the text; two blocks add up.
    EXPECT_DOUBLE_EQ(imageBlockShare(QStringLiteral("abcd[Image: rest")), 12.0 / 16.0);
    // Two blocks of 18 with two characters between them: 36 of 38.
    EXPECT_DOUBLE_EQ(imageBlockShare(block + QStringLiteral("--") + block), 36.0 / 38.0);
    // Characters are grapheme clusters; markers are case-sensitive.
    EXPECT_DOUBLE_EQ(imageBlockShare(block + QStringLiteral("e\u0301")), 18.0 / 19.0);
    EXPECT_EQ(imageBlockShare(QStringLiteral("[image: x][/Image]")), 0.0);
    // Empty text has a share of 0, not the result of dividing by zero.
    EXPECT_EQ(imageBlockShare(QString()), 0.0);
    EXPECT_EQ(imageExtensions().size(), 10);
}
