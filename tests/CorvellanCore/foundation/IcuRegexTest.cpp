/*
 * Pins the behaviour of the ICU wrapper that other code can rely on: pattern syntax, offsets,
 * flags, replacement, escaping, and what comes back for an invalid pattern or an exceeded time
 * limit.
 */
#include "foundation/IcuRegex.h"

#include <gtest/gtest.h>

TEST(IcuRegex, UsesIcuSyntaxAndUtf16Offsets)
{
    const IcuRegex date(QStringLiteral("(\\d{1,2})\\.\\s?(\\d{1,2})\\.\\s?(\\d{4})"));
    ASSERT_TRUE(date.isValid()) << qPrintable(date.errorString());
    const QString text = QStringLiteral("\U0001F600 Datum: 14. 3. 2025 und 01.02.2024");
    const auto first = date.firstMatch(text);
    ASSERT_TRUE(first);
    // 2 units for the emoji, 1 space, 6 for "Datum:" and 1 more space make 10.
    EXPECT_EQ(first->start, 10); // the emoji counts as two UTF-16 units
    EXPECT_EQ(first->captured(text, 3), u"2025");
    const auto all = date.allMatches(text);
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[1].captured(text), u"01.02.2024");

    // ICU's \uXXXX escapes, properties and possessive quantifiers.
    const IcuRegex escapes(QStringLiteral("[\\u00C0-\\u00FF]+"));
    EXPECT_EQ(escapes.firstMatch(QStringLiteral("abc ÄÖÜ def"))->captured(QStringLiteral("abc ÄÖÜ def")), u"ÄÖÜ");
    const IcuRegex letters(QStringLiteral("\\p{L}++\\d"));
    EXPECT_FALSE(letters.containsMatch(QStringLiteral("abc")));
    EXPECT_TRUE(letters.containsMatch(QStringLiteral("abc1")));
    // Multiline lets ^ and $ match at the line breaks, so the middle line is found on its own.
    const IcuRegex ci(QStringLiteral("^rechnung$"), IcuRegex::CaseInsensitive | IcuRegex::Multiline);
    EXPECT_TRUE(ci.containsMatch(QStringLiteral("Kopf\nRECHNUNG\nEnde")));
    EXPECT_TRUE(IcuRegex(QStringLiteral("a.b"), IcuRegex::DotAll).matchesEntirely(QStringLiteral("a\nb")));
    EXPECT_FALSE(IcuRegex(QStringLiteral("a.b")).matchesEntirely(QStringLiteral("a\nb")));

    EXPECT_EQ(IcuRegex(QStringLiteral("(\\w+)@(\\w+)")).replaceAll(QStringLiteral("x@y and a@b"), QStringLiteral("$2 at $1")),
              u"y at x and b at a");
    // The text contains \E, which ends a quoted section in ICU patterns, so escape() has to handle
    // it specially.
    EXPECT_TRUE(IcuRegex(IcuRegex::escape(QStringLiteral("a.b*\\E(c)"))).matchesEntirely(QStringLiteral("a.b*\\E(c)")));
}

TEST(IcuRegex, InvalidPatternAndTimeLimit)
{
    const IcuRegex broken(QStringLiteral("(unclosed"));
    EXPECT_FALSE(broken.isValid());
    EXPECT_FALSE(broken.errorString().isEmpty());
    EXPECT_FALSE(broken.firstMatch(QStringLiteral("unclosed")));

    // Catastrophic backtracking on outside text ends by the time limit and reports it.
    const IcuRegex evil(QStringLiteral("^(a+)+$"));
    // The final ! rules out a match, and the nested quantifiers make ICU try a huge number of ways
    // to split the 40 letters.
    const QString input = QString(40, QLatin1Char('a')) + QLatin1Char('!');
    bool timedOut = false;
    EXPECT_FALSE(evil.firstMatch(input, 0, 50, &timedOut));
    EXPECT_TRUE(timedOut);
    // A replacement that runs out of time returns the input unchanged, not a partly replaced text.
    EXPECT_EQ(evil.replaceAll(input, QStringLiteral("x"), 50, &timedOut), input);
    EXPECT_TRUE(timedOut);
}
