/*
 * Checks how FieldFormat writes dates, amounts, numbers and durations, which currency codes it
 * accepts and how it steps through the calendar. The formatting calls take no locale: they read
 * the default QLocale, so a test must set it before the call it is meant for, and the order of
 * statements matters. Numeric styles are compared with Babel's output over a list of locales, the
 * rest with fixed strings. The calendar cases go from a QDate to an instant and back, so they also
 * depend on the local time zone.
 */
#include "fields/FieldFormat.h"

#include "PatternFieldTesting.h"
#include "support/TestEnvironment.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using FieldFormat::CalendarUnit;

class FieldFormatTest : public FieldTestEnvironment {};

// The numeric date style and the euro style of the content languages' locales, against Babel,
// an independent reader of the same locale data (CLDR). Two locales are left out because they
// differ by design: ICU writes Egyptian Arabic with Arabic-Indic digits and Thai dates in the
// Buddhist era, the locales' own defaults, while Babel writes Latin digits and Gregorian years.
TEST_F(FieldFormatTest, NumericDatesAndEurosMatchBabel)
{
    QM_REQUIRE_PYTHON_MODULE("babel");
    // The script gets these names as arguments and prints one line for each in the same order, so
    // line i belongs to locales[i].
    const QStringList locales { "en_US", "de_DE", "de_AT", "es_ES", "pt_BR", "tr_TR", "fr_FR", "it_IT", "pl_PL", "nl_NL", "sv_SE",
                                "da_DK", "nb_NO", "fi_FI", "zh_CN", "ja_JP", "hi_IN", "vi_VN", "id_ID", "ko_KR", "ms_MY", "en_GB" };
    // 5 March has one-digit day and month, which shows both their order and their padding.
    // 1234567.891 needs more than one group separator, including the Indian 12,34,567 grouping,
    // and rounding to two places; 0.5 shows the leading zero.
    const auto result = TestEnvironment::runPython(QStringLiteral(
        "import datetime, sys\n"
        "from babel.dates import format_skeleton\n"
        "from babel.numbers import format_currency\n"
        "for name in sys.argv[1:]:\n"
        "    print(format_skeleton('yMd', datetime.date(2024, 3, 5), locale=name) + '|' +\n"
        "          format_currency(1234567.891, 'EUR', locale=name) + '|' + format_currency(0.5, 'EUR', locale=name))\n"),
        locales);
    ASSERT_TRUE(result.ok()) << result.standardError.constData();
    const QStringList lines = QString::fromUtf8(result.standardOutput).trimmed().split(QLatin1Char('\n'));
    // Must hold before lines[i] is read below; missing output would otherwise run past the end of
    // the list.
    ASSERT_EQ(lines.size(), locales.size());
    for (qsizetype i = 0; i < locales.size(); ++i) {
        QLocale::setDefault(QLocale(locales[i]));
        // Joins the three values in the order and with the bar the script uses, so one comparison
        // covers them.
        const QString ours = FieldFormat::day(day(2024, 3, 5)) + QLatin1Char('|') + FieldFormat::currency(1234567.891, u"EUR")
                             + QLatin1Char('|') + FieldFormat::currency(0.5, u"EUR");
        EXPECT_EQ(ours, lines[i]) << locales[i].toStdString();
    }
}

TEST_F(FieldFormatTest, LocaleStylesOfAmountsNumbersAndDurations)
{
    EXPECT_EQ(FieldFormat::currency(1234.5, u"USD"), QStringLiteral("$1,234.50"));
    // The yen has no minor unit, so 1234.6 is rounded to 1235 instead of getting two decimals.
    EXPECT_EQ(FieldFormat::currency(1234.6, u"JPY"), QStringLiteral("¥1,235"));
    EXPECT_EQ(FieldFormat::decimalTwoPlaces(1234.5), QStringLiteral("1,234.50"));
    EXPECT_EQ(FieldFormat::duration(3, CalendarUnit::month), QStringLiteral("3 months"));
    // A count of one takes the singular, here and in German below ("1 Tag").
    EXPECT_EQ(FieldFormat::duration(1, CalendarUnit::week), QStringLiteral("1 week"));
    EXPECT_EQ(FieldFormat::duration(2, CalendarUnit::year), QStringLiteral("2 years"));
    EXPECT_EQ(FieldFormat::duration(45, CalendarUnit::day), QStringLiteral("45 days"));
    // From here on the same calls must answer in German. The currency follows the number after a
    // no-break space, which looks like a plain one in a failure message.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FieldFormat::currency(1234.5, u"CHF"), QStringLiteral("1.234,50\u00A0CHF"));
    EXPECT_EQ(FieldFormat::decimalTwoPlaces(1234.5), QStringLiteral("1.234,50"));
    EXPECT_EQ(FieldFormat::duration(3, CalendarUnit::month), QStringLiteral("3 Monate"));
    EXPECT_EQ(FieldFormat::duration(1, CalendarUnit::day), QStringLiteral("1 Tag"));
    // The C locale writes as POSIX English does.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(FieldFormat::day(day(2024, 3, 5)), QStringLiteral("3/5/2024"));
}

TEST_F(FieldFormatTest, CommonCurrencyCodes)
{
    for (const char* code : { "EUR", "USD", "JPY", "CNY", "TRY", "CHF", "GBP", "INR", "KRW", "THB", "PLN", "CZK", "TWD" })
        EXPECT_TRUE(FieldFormat::isCommonCurrencyCode(QString::fromLatin1(code))) << code;
    // The shape is not enough: DEM and XYZ are three capitals and still refused. Case counts too,
    // so "eur" fails where "EUR" passes.
    for (const char* code : { "eur", "EURO", "DEM", "", "€", "XYZ" })
        EXPECT_FALSE(FieldFormat::isCommonCurrencyCode(QString::fromLatin1(code))) << code;
}

TEST_F(FieldFormatTest, CalendarStepsClampToTheMonthEnd)
{
    struct Row {
        QDate from;
        int count;
        CalendarUnit unit;
        QDate to;
    };
    // A day missing in the target month becomes that month's last: 31 March minus one month is 29
    // February in 2024 but 28 in 2025. From 29 February, one year on gives the 28th, four years on
    // the 29th again. Six weeks are 42 days: 31 back from 31 March to 28 February, then 11 more to
    // the 17th. 2100 is no leap year, so the day before 1 March is the 28th.
    const Row rows[] = {
        { QDate(2024, 3, 31), -1, CalendarUnit::month, QDate(2024, 2, 29) },
        { QDate(2025, 3, 31), -1, CalendarUnit::month, QDate(2025, 2, 28) },
        { QDate(2025, 12, 31), -3, CalendarUnit::month, QDate(2025, 9, 30) },
        { QDate(2024, 2, 29), 1, CalendarUnit::year, QDate(2025, 2, 28) },
        { QDate(2024, 2, 29), 4, CalendarUnit::year, QDate(2028, 2, 29) },
        { QDate(2024, 1, 10), 14, CalendarUnit::day, QDate(2024, 1, 24) },
        { QDate(2025, 3, 31), -6, CalendarUnit::week, QDate(2025, 2, 17) },
        { QDate(2100, 3, 1), -1, CalendarUnit::day, QDate(2100, 2, 28) },
    };
    for (const Row& row : rows) {
        const auto moved = FieldFormat::adding(day(row.from.year(), row.from.month(), row.from.day()), row.count, row.unit);
        // adding() returns an optional; this stops the test before an empty one is dereferenced.
        ASSERT_TRUE(moved);
        EXPECT_EQ(FieldFormat::localDay(*moved), row.to) << row.from.toString(Qt::ISODate).toStdString() << " " << row.count;
    }
    // Midnight stays midnight across a clock change.
    const auto spring = FieldFormat::adding(day(2024, 3, 31), 1, CalendarUnit::day);
    ASSERT_TRUE(spring);
    EXPECT_EQ(*spring, day(2024, 4, 1));
    // The day lasts 23 hours where clocks go forward on 31 March 2024, so adding 24 hours would
    // land at one o'clock on 1 April. The number holds only in a time zone with that change.
    EXPECT_EQ(spring->timeIntervalSince(day(2024, 3, 31)), 23 * 3600.0);
    // An invalid date gives an empty result, not some default instant.
    EXPECT_FALSE(FieldFormat::startOfDay(QDate()));
}

} // namespace
