/*
 * Checks a printf-like formatter that also knows %@, a placeholder taking text as well as numbers.
 * The tables pair patterns with the exact text expected, first for format() and then for
 * placeholders(), which lists what a pattern contains without filling it in. Both must agree on
 * what counts as a placeholder.
 */
#include "foundation/MessageFormat.h"

#include <QLocale>

#include <gtest/gtest.h>

TEST(MessageFormat, FormatsTheOriginalsPlaceholders)
{
    struct Row {
        const char* pattern;
        QVariantList args;
        const char* expected;
    };
    // Values are fitted to the specifier: 2.9 under %d is cut to 2, and 65 under %c becomes "A". A
    // placeholder without an argument yields nothing, whereas an unknown specifier or a single %
    // at the end stays in the text. 0.05 gives "0.1" because the nearest double lies slightly
    // above 0.05.
    const Row rows[] = {
        { "Renamed %@ to %@", { "a.pdf", "b.pdf" }, "Renamed a.pdf to b.pdf" },
        { "%d of %d", { 3, 10 }, "3 of 10" },
        { "%ld files, %lld bytes, %lu left", { 2, qint64(5000000000LL), 7 }, "2 files, 5000000000 bytes, 7 left" },
        { "%2$@ before %1$@", { "one", "two" }, "two before one" },
        { "%1$@ and again %1$@", { "x" }, "x and again x" },
        { "%1$d%% done", { 42 }, "42% done" },
        { "100%%", {}, "100%" },
        { "%.2f €", { 1234.5 }, "1234.50 €" },
        { "%.1f", { 0.05 }, "0.1" },
        { "%f", { 1.5 }, "1.500000" },
        { "%5d|%-5d|%05d", { 42, 42, -42 }, "   42|42   |-0042" },
        { "%x %X %#x", { 255, 255, 255 }, "ff FF 0xff" },
        { "%@", { 1.25 }, "1.25" },
        { "%@", { 3 }, "3" },
        { "%d", { 2.9 }, "2" },
        { "%d", { -7 }, "-7" },
        { "%+d", { 7 }, "+7" },
        { "%s!", { "plain" }, "plain!" },
        { "%c", { 65 }, "A" },
        { "missing %@ and %d", { "one" }, "missing one and " },
        { "unknown %y stays", { "x" }, "unknown %y stays" },
        { "trailing %", {}, "trailing %" },
        { "%e", { 12345.678 }, "1.234568e+04" },
        { "%3$@-%1$@", { "a", "b", "c" }, "c-a" },
    };
    for (const Row& row : rows)
        EXPECT_EQ(MessageFormat::format(QString::fromUtf8(row.pattern), row.args), QString::fromUtf8(row.expected)) << row.pattern;
}

TEST(MessageFormat, NumbersIgnoreTheUserLocale)
{
    // The default locale belongs to the whole process, so it is set back at the end for the tests
    // that follow. German formatting would give "1.234,50" and "1.234.567" here.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(MessageFormat::fmt(u"%.2f", 1234.5), u"1234.50");
    EXPECT_EQ(MessageFormat::fmt(u"%d", 1234567), u"1234567");
    QLocale::setDefault(QLocale::c());
}

TEST(MessageFormat, LocalizedFallsBackToTheEnglishKey)
{
    EXPECT_EQ(MessageFormat::localized("No readable text found in the document."), u"No readable text found in the document.");
    EXPECT_EQ(MessageFormat::localizedFormat("Renamed %@ to %@", QStringLiteral("a"), QStringLiteral("b")), u"Renamed a to b");
}

TEST(MessageFormat, PlaceholdersAreReadAsFormatReadsThem)
{
    struct Row {
        const char* pattern;
        const char* expected;   // argument:specifier, "p" marking a positional one
    };
    // Arguments count from 0, so %2$@ appears as "1p:@". The specifier includes flags, width and
    // precision. %% makes no entry and uses up no argument, which is why %lld after it is argument
    // 1.
    const Row rows[] = {
        { "Renamed %@ to %@", "0:@ 1:@" },
        { "%2$@ before %1$d", "1p:@ 0p:d" },
        { "%1$@ and again %1$@", "0p:@ 0p:@" },
        { "%1$d%% done, 100%%", "0p:d" },
        { "(%.0f %% kept) %lld", "0:.0f 1:lld" },
        { "unknown %y and trailing %", "" },
        // A space after '%' is a flag: "50 % des" holds a placeholder, as format() reads it.
        { "50 % des fichiers", "0: d" },
        { "%-5d|%05.2f|%#x", "0:-5d 1:05.2f 2:#x" },
    };
    for (const Row& row : rows) {
        QStringList seen;
        for (const MessageFormat::Placeholder& p : MessageFormat::placeholders(QString::fromUtf8(row.pattern)))
            seen << QStringLiteral("%1%2:%3").arg(p.argument).arg(p.positional ? QStringLiteral("p") : QString()).arg(p.specifier);
        EXPECT_EQ(seen.join(QLatin1Char(' ')), QString::fromUtf8(row.expected)) << row.pattern;
    }
    const QString text = QStringLiteral("a %2$@ b");
    const auto found = MessageFormat::placeholders(text);
    ASSERT_EQ(found.size(), 1);
    // Offset 2 and length 4 span the whole placeholder, from the % through the position to the
    // specifier.
    EXPECT_EQ(text.mid(found[0].offset, found[0].length), u"%2$@");
}
