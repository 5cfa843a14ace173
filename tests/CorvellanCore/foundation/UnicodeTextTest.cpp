#include "foundation/Text.h"

#include <gtest/gtest.h>

namespace {
QString u8(const char* s) { return QString::fromUtf8(s); }
}

TEST(UnicodeText, CountsAndCutsGraphemeClusters)
{
    struct Row {
        QString text;
        qsizetype clusters;
        QString firstTwo;
    };
    const Row rows[] = {
        { u8(""), 0, u8("") },
        { u8("abc"), 3, u8("ab") },
        { u8("e\u0301te\u0301"), 3, u8("e\u0301t") },                                       // combining acute
        { u8("\U0001F468\u200D\U0001F469\u200D\U0001F467x"), 2, u8("\U0001F468\u200D\U0001F469\u200D\U0001F467x") }, // ZWJ family
        { u8("\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7"), 2, u8("\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7") },   // two flags
        { u8("\r\nab"), 3, u8("\r\na") },                                                   // CR LF is one cluster
        { u8("\u0915\u093F\u0924\u093Ea"), 3, u8("\u0915\u093F\u0924\u093E") },          // Devanagari vowel signs
        { u8("\U0001F44D\U0001F3FD!"), 2, u8("\U0001F44D\U0001F3FD!") },                    // skin tone modifier
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Unicode::graphemeCount(row.text), row.clusters) << qPrintable(row.text);
        EXPECT_EQ(Unicode::graphemePrefix(row.text, 2), row.firstTwo) << qPrintable(row.text);
        EXPECT_EQ(Unicode::graphemes(row.text).join(QString()), row.text);
        EXPECT_EQ(Unicode::graphemes(row.text).size(), row.clusters);
    }
    EXPECT_EQ(Unicode::graphemeSuffix(u8("ae\u0301"), 1), u8("e\u0301"));
    EXPECT_EQ(Unicode::graphemeBoundaryAtOrBefore(u8("ae\u0301b"), 2), 1);
    // UTF-8 byte budget never splits a cluster.
    EXPECT_EQ(Unicode::prefixFittingUtf8Bytes(u8("ab\u00E9c"), 3), u8("ab"));
    EXPECT_EQ(Unicode::prefixFittingUtf8Bytes(u8("ab\u00E9c"), 4), u8("ab\u00E9"));
    EXPECT_EQ(Unicode::prefixFittingUtf8Bytes(u8("e\u0301"), 2), u8(""));
}

TEST(UnicodeText, TrimsWhiteSpaceAndEveryLineBreak)
{
    struct Row {
        QString in;
        QString out;
    };
    const Row rows[] = {
        { u8("  a b  "), u8("a b") },
        { u8("\t\n\r a \u000B\u000C"), u8("a") },
        { u8("\u0085x\u2028\u2029"), u8("x") },
        { u8("\u00A0\u3000\u2009y\u202F"), u8("y") },
        { u8("\u200Bz"), u8("\u200Bz") }, // zero-width space is not white space
        { u8("   "), u8("") },
    };
    for (const Row& row : rows)
        EXPECT_EQ(Unicode::trimmed(row.in), row.out);
    EXPECT_EQ(Unicode::trimmedWhitespace(u8(" a\n ")), u8("a\n"));
}

TEST(UnicodeText, RootLocaleCaseMappingAndFolding)
{
    EXPECT_EQ(Unicode::uppercased(u8("straße")), u8("STRASSE"));
    EXPECT_EQ(Unicode::lowercased(u8("ÄÖÜ")), u8("äöü"));
    // Root locale, not Turkish: I lowercases to i, dotless ı uppercases to I, İ keeps its dot.
    EXPECT_EQ(Unicode::lowercased(u8("I")), u8("i"));
    EXPECT_EQ(Unicode::uppercased(u8("ı")), u8("I"));
    EXPECT_EQ(Unicode::lowercased(u8("İ")), u8("i\u0307"));
    EXPECT_EQ(Unicode::caseFolded(u8("Straße")), u8("strasse"));
    EXPECT_EQ(Unicode::caseInsensitiveCompare(u8("STRASSE"), u8("straße")), 0);
    EXPECT_EQ(Unicode::caseInsensitiveCompare(u8("apple"), u8("Banana")), -1);
    EXPECT_EQ(Unicode::caseInsensitiveCompare(u8("b"), u8("A")), 1);
    EXPECT_TRUE(Unicode::equalsIgnoringCase(u8("ΣΊΣΥΦΟΣ"), u8("σίσυφος")));
}

TEST(UnicodeText, NormalizationAndDiacritics)
{
    const QString composed = u8("Müller");
    const QString decomposed = u8("Mu\u0308ller");
    EXPECT_EQ(Unicode::nfc(decomposed), composed);
    EXPECT_EQ(Unicode::nfd(composed), decomposed);
    EXPECT_TRUE(Unicode::canonicallyEqual(composed, decomposed));
    EXPECT_EQ(Unicode::nfkc(u8("ﬁ")), u8("fi"));
    EXPECT_EQ(Unicode::removingDiacritics(u8("Crème brûlée")), u8("Creme brulee"));

    struct Row {
        QString hay;
        QString needle;
        bool expected;
    };
    const Row rows[] = {
        { u8("Rechnung der Müller GmbH"), u8("muller"), true },
        { u8("Rechnung der Mu\u0308ller GmbH"), u8("MÜLLER"), true },
        { u8("FACTURE ÉLECTRICITÉ"), u8("electricite"), true },
        { u8("Straße"), u8("STRASSE"), true },
        { u8("abc"), u8(""), false },
        { u8("abc"), u8("abd"), false },
    };
    for (const Row& row : rows)
        EXPECT_EQ(Unicode::containsIgnoringCaseAndDiacritics(row.hay, row.needle), row.expected) << qPrintable(row.hay);
    EXPECT_TRUE(Unicode::containsIgnoringCase(u8("Invoice NO. 5"), u8("invoice no")));
    EXPECT_FALSE(Unicode::containsIgnoringCase(u8("Müller"), u8("muller")));
}

TEST(UnicodeText, OutsideTextIsEscapedForOneLogLine)
{
    const struct {
        const char* in;
        const char* out;
    } rows[] = {
        { "Rechnung März 2024.pdf", "Rechnung März 2024.pdf" },
        { "a\nb\rc\td", "a\\nb\\rc\\td" },
        { "C:\\n.pdf", "C:\\\\n.pdf" }, // a backslash is doubled, so "\n" in a name is no line break
        { "\x1b[31mred\x7f", "\\u{1B}[31mred\\u{7F}" },
        { "invoice\u202Efdp.exe", "invoice\\u{202E}fdp.exe" },
        { "line\u2028separator\u2029", "line\\u{2028}separator\\u{2029}" },
        { "\u200F\u2066isolate\u2069", "\\u{200F}\\u{2066}isolate\\u{2069}" },
        { "😀 emoji and e\u0301", "😀 emoji and e\u0301" },
    };
    for (const auto& row : rows)
        EXPECT_EQ(Unicode::escapedForLogLine(u8(row.in)), u8(row.out)) << row.in;
}
