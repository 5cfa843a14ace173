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
