/*
 * Checks how dates, periods and reference numbers are read from German and English text, and how
 * further days are calculated from them. A due date can come from the document date plus a payment
 * term, the cancel-by day from the contract end minus the notice period, and the warranty end from
 * the document date plus a number of years. Results are compared as local calendar days, because a
 * stored date is a point in time whose day depends on the time zone. Expected display values use
 * the US format unless a test sets another default locale.
 */
#include "fields/FieldExtractor.h"

#include "PatternFieldTesting.h"
#include "support/TestEnvironment.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using Kind = ExtractedField::Kind;
using FieldFormat::CalendarUnit;

// The helpers return an empty optional instead of failing when a field is absent, so a test can
// state "not found" as an expected result.
class FieldExtractorTest : public FieldTestEnvironment {
protected:
    static std::optional<ExtractedField> field(const QList<ExtractedField>& fields, Kind kind)
    {
        for (const ExtractedField& f : fields)
            if (f.kind == kind)
                return f;
        return std::nullopt;
    }
    // Empty both for a missing field and for one without a date, such as a notice period. Tests
    // that need to tell these apart use field().
    static std::optional<QDate> fieldDay(const QList<ExtractedField>& fields, Kind kind)
    {
        const auto f = field(fields, kind);
        if (!f || !f->date)
            return std::nullopt;
        return FieldFormat::localDay(*f->date);
    }
    // Keeps the order and any repeats as dates() reports them, so the order of the expected lists
    // counts.
    static QList<QDate> days(const QString& text)
    {
        QList<QDate> out;
        for (const auto& d : FieldExtractor::dates(text))
            out.append(FieldFormat::localDay(d.date));
        return out;
    }
};

TEST_F(FieldExtractorTest, DatesInTheThreeShapes)
{
    struct Row {
        const char* text;
        QList<QDate> expected;
    };
    // The day number is range-checked first and may then run over the end of the month: 32.01. is
    // refused, while 31.02.2024 passes and lands two days after the 29th, on 2 March. Years from
    // 1990 to 2100 are accepted. Between the parts of a dotted date one space or line break is
    // allowed, not two. The ISO shape needs two digits for month and day.
    const Row rows[] = {
        { "am 3. März 2024 fällig", { QDate(2024, 3, 3) } },
        { "am 3.März 2024", { QDate(2024, 3, 3) } },
        { "on 3. march 2024", { QDate(2024, 3, 3) } },
        { "15. Jänner 2025", { QDate(2025, 1, 15) } },
        { "3. Mrz 2024", {} },            // no abbreviations
        { "15.3.24", {} },                // two-digit year
        { "01.01.1989 und 01.01.2101", {} },
        { "01.01.1990 und 31.12.2100", { QDate(1990, 1, 1), QDate(2100, 12, 31) } },
        { "32.01.2024", {} },
        { "31.02.2024", { QDate(2024, 3, 2) } }, // the calendar normalises
        { "29.02.2023", { QDate(2023, 3, 1) } },
        { "2024-03-15", { QDate(2024, 3, 15) } },
        { "2024-3-15", {} },
        { "15. 03. 2024", { QDate(2024, 3, 15) } },
        { "15.\n03.\n2024", { QDate(2024, 3, 15) } },
        { "15.  03.2024", {} },
        { "x15.03.2024", {} },            // no word boundary before the day
        // Text order across shapes, not pattern order.
        { "2024-01-02, 5. Mai 2023, 07.08.2022", { QDate(2024, 1, 2), QDate(2023, 5, 5), QDate(2022, 8, 7) } },
        // Digits of another script are matched by the pattern but are no day.
        { "١٥.٠٣.٢٠٢٤", {} },
    };
    for (const Row& row : rows)
        EXPECT_EQ(days(QString::fromUtf8(row.text)), row.expected) << row.text;

    const QString text = QStringLiteral("Datum: 5. März 2024");
    const auto found = FieldExtractor::dates(text);
    ASSERT_EQ(found.size(), 1);
    // The range is a start and a length, not a start and an end: "Datum: " takes 7 units and "5.
    // März 2024" takes 12.
    EXPECT_EQ(found[0].range, (FieldExtractor::Range { 7, 12 }));
    EXPECT_EQ(found[0].date, day(2024, 3, 5));
}

TEST_F(FieldExtractorTest, DayFormatFollowsTheLocale)
{
    const Date date = day(2024, 3, 15);
    EXPECT_EQ(FieldExtractor::format(date), QStringLiteral("3/15/2024"));
    // The default locale applies to the whole process and stays German for the remaining checks of
    // this test.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FieldExtractor::format(date), QStringLiteral("15.3.2024"));
    // Midnight in Tokyo is the previous day in UTC: the day stays the local one.
    useTimeZone("Asia/Tokyo");
    EXPECT_EQ(FieldExtractor::format(day(2024, 3, 15)), QStringLiteral("15.3.2024"));
    // Midnight of 8 September 2024 does not exist in Santiago (the clocks jump to 01:00).
    useTimeZone("America/Santiago");
    // The date still has to belong to the 8th when its midnight is missing. A start of day that
    // slipped back an hour would be shown as 7.9.2024.
    const auto found = FieldExtractor::dates(QStringLiteral("08.09.2024"));
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(FieldExtractor::format(found[0].date), QStringLiteral("8.9.2024"));
}

TEST_F(FieldExtractorTest, ShortTextsGiveNothing)
{
    // Twenty characters is the minimum. The flag text further down has 18 characters plus the
    // flag, which makes 19, although it takes 22 UTF-16 units and would pass if units were
    // counted.
    EXPECT_TRUE(FieldExtractor::extract(QStringLiteral("Datum: 01.02.2024 x")).isEmpty()); // 19 characters
    EXPECT_EQ(FieldExtractor::extract(QStringLiteral("Datum: 01.02.2024 xy")).size(), 1);
    // Characters, not UTF-16 units: 19 characters of which one is a flag of four units.
    EXPECT_TRUE(FieldExtractor::extract(QStringLiteral("Datum: 01.02.2024 🇩🇪")).isEmpty());
    EXPECT_TRUE(FieldExtractor::extract(QString()).isEmpty());
}

TEST_F(FieldExtractorTest, LabelledDocumentDateWinsOverEarlierOnes)
{
    const QString labelled = QStringLiteral("Lieferung 01.03.2024, Rechnungsdatum 12.03.2024");
    EXPECT_EQ(fieldDay(FieldExtractor::extract(labelled), Kind::date), QDate(2024, 3, 12));
    // "Rechnung" alone is not a date label, so the first date in the text is used.
    const QString plain = QStringLiteral("Lieferung 01.03.2024, Rechnung 12.03.2024");
    EXPECT_EQ(fieldDay(FieldExtractor::extract(plain), Kind::date), QDate(2024, 3, 1));

    // The date must start at most 40 UTF-16 units after the label's end.
    const QString at40 = QStringLiteral("Sonstiges 01.01.2020. Datum") + QString(40, QLatin1Char('-')) + QStringLiteral("05.05.2024");
    // Exactly 40 dashes lie between the end of "Datum" and the date, so the label still reaches it
    // and beats the earlier 2020 date.
    EXPECT_EQ(fieldDay(FieldExtractor::extract(at40), Kind::date), QDate(2024, 5, 5));
    const QString at41 = QStringLiteral("Sonstiges 01.01.2020. Datum") + QString(41, QLatin1Char('-')) + QStringLiteral("05.05.2024");
    // With one more dash the label finds no date, and the result falls back to the first date in
    // the text.
    EXPECT_EQ(fieldDay(FieldExtractor::extract(at41), Kind::date), QDate(2020, 1, 1));
    // A later label occurrence can still supply the date.
    const QString later = QStringLiteral("Datum siehe unten. ") + QString(60, QLatin1Char(' ')) + QStringLiteral("Rechnungsdatum: 07.07.2024 und 01.01.2020");
    // The first "Datum" has no date within its reach because of the 60 spaces. The search goes on
    // to the next label instead of falling back at once.
    EXPECT_EQ(fieldDay(FieldExtractor::extract(later), Kind::date), QDate(2024, 7, 7));

    const auto date = field(FieldExtractor::extract(labelled), Kind::date);
    ASSERT_TRUE(date);
    // The field holds the day twice: as display text in the current locale and as a date for
    // further calculation.
    EXPECT_EQ(date->value, QStringLiteral("3/12/2024"));
    EXPECT_EQ(date->date, day(2024, 3, 12));
}

TEST_F(FieldExtractorTest, DueDateLabelledOrFromThePaymentTerm)
{
    // The term counts from the document date: 10 January plus 14 days is 24 January.
    const auto term = FieldExtractor::extract(QStringLiteral("Rechnungsdatum 10.01.2024. Bitte zahlbar innerhalb von 14 Tagen."));
    EXPECT_EQ(fieldDay(term, Kind::dueDate), QDate(2024, 1, 24));
    // A payment term without a document date has no starting point, so no due date is reported.
    EXPECT_FALSE(field(FieldExtractor::extract(QStringLiteral("Bitte zahlbar innerhalb von 14 Tagen überweisen.")), Kind::dueDate));
    const auto across = FieldExtractor::extract(QStringLiteral("Invoice date 2024-12-20, payable within 30 days."));
    // Eleven of the 30 days run to 31 December, and the remaining 19 lead to 19 January.
    EXPECT_EQ(fieldDay(across, Kind::dueDate), QDate(2025, 1, 19));
    // A labelled due date goes before the term, which would have given 24 January here.
    const auto labelled = FieldExtractor::extract(QStringLiteral("Datum 10.01.2024, fällig am 31.01.2024, innerhalb 14 Tagen"));
    EXPECT_EQ(fieldDay(labelled, Kind::dueDate), QDate(2024, 1, 31));
}

TEST_F(FieldExtractorTest, NoticePeriods)
{
    struct Row {
        const char* text;
        // An empty count means that no period is expected; unit and display of such a row are then
        // not looked at.
        std::optional<int> count;
        CalendarUnit unit;
        const char* display;
    };
    // Matching ignores case, umlauts included. The display is rebuilt from number and unit, not
    // copied from the text: "einem Monat" becomes "1 month" and "ZWÖLF MONATE" becomes "12
    // months". "Frist" on its own is no label.
    const Row rows[] = {
        { "Kündigungsfrist: 3 Monate zum Monatsende", 3, CalendarUnit::month, "3 months" },
        { "Kündigungsfrist von einem Monat", 1, CalendarUnit::month, "1 month" },
        { "Kündigungsfrist 2 Wochen", 2, CalendarUnit::week, "2 weeks" },
        { "KÜNDIGUNGSFRIST: ZWÖLF MONATE", 12, CalendarUnit::month, "12 months" },
        { "notice period of one week", 1, CalendarUnit::week, "1 week" },
        { "Notice period: 30 days", 30, CalendarUnit::day, "30 days" },
        { "Kündigungsfrist beträgt 14 Tage", 14, CalendarUnit::day, "14 days" },
        { "Kündigungsfrist\n3 Monate", std::nullopt, CalendarUnit::month, "" },   // the line ends the search
        { "Kündigungsfrist: fünf Monate", std::nullopt, CalendarUnit::month, "" }, // fünf is not in the pattern
        { "Frist 3 Monate", std::nullopt, CalendarUnit::month, "" },
    };
    for (const Row& row : rows) {
        const auto period = FieldExtractor::noticePeriod(QString::fromUtf8(row.text));
        // Comparing presence first ensures that the count is read just where both sides have one.
        ASSERT_EQ(period.has_value(), row.count.has_value()) << row.text;
        if (!period)
            continue;
        EXPECT_EQ(period->count, *row.count) << row.text;
        EXPECT_EQ(period->unit, row.unit) << row.text;
        EXPECT_EQ(period->text, QLatin1String(row.display)) << row.text;
    }
}

TEST_F(FieldExtractorTest, NumberWordsInNoticePeriodsAndWarranties)
{
    struct Notice {
        const char* text;
        int count;
        CalendarUnit unit;
    };
    // Inflected forms such as "ein", "eine" and "einem" all stand for 1, and a leading zero is
    // dropped, so "06" gives 6.
    const Notice notices[] = {
        { "Kündigungsfrist: ein Monat", 1, CalendarUnit::month },   { "Kündigungsfrist: eine Woche", 1, CalendarUnit::week },
        { "Kündigungsfrist von einem Tag", 1, CalendarUnit::day },  { "notice period: one month", 1, CalendarUnit::month },
        { "Kündigungsfrist zwei Tage", 2, CalendarUnit::day },      { "notice period of two weeks", 2, CalendarUnit::week },
        { "Kündigungsfrist drei Monate", 3, CalendarUnit::month },  { "notice period: three days", 3, CalendarUnit::day },
        { "Kündigungsfrist vier Wochen", 4, CalendarUnit::week },   { "Kündigungsfrist: sechs Monate", 6, CalendarUnit::month },
        { "notice period six weeks", 6, CalendarUnit::week },       { "Kündigungsfrist zwölf Monate", 12, CalendarUnit::month },
        { "Kündigungsfrist: 06 Monate", 6, CalendarUnit::month },
    };
    for (const Notice& row : notices) {
        const auto period = FieldExtractor::noticePeriod(QString::fromUtf8(row.text));
        ASSERT_TRUE(period) << row.text;
        EXPECT_EQ(period->count, row.count) << row.text;
        EXPECT_EQ(period->unit, row.unit) << row.text;
    }

    struct Warranty {
        const char* text;
        std::optional<QDate> until;
    };
    // Warranties use a different set of number words from notice periods: "fünf" works here but
    // not there, while "vier" and "three" work there but not here. The number may stand before or
    // after the warranty word, and the years count from the document date. A word that is not
    // recognised yields no field, not a guess.
    const Warranty warranties[] = {
        { "Datum 15.03.2024, ein Jahr Garantie", QDate(2025, 3, 15) },
        { "Datum 15.03.2024, drei Jahre Gewährleistung", QDate(2027, 3, 15) },
        { "Datum 15.03.2024, fünf Jahre Garantie", QDate(2029, 3, 15) },
        { "Datum 15.03.2024, zehn Jahre Warranty", QDate(2034, 3, 15) },
        { "Datum 15.03.2024. Garantie: zwei Jahre", QDate(2026, 3, 15) },
        { "Date 2024-03-15. Warranty: three years", std::nullopt }, // three is not among the warranty words
        { "Datum 15.03.2024, vier Jahre Garantie", std::nullopt },   // nor is vier
    };
    for (const Warranty& row : warranties)
        EXPECT_EQ(fieldDay(FieldExtractor::extract(QString::fromUtf8(row.text)), Kind::warrantyUntil), row.until) << row.text;
}

TEST_F(FieldExtractorTest, ContractEndNoticeAndCancelBy)
{
    const auto fields = FieldExtractor::extract(QStringLiteral("Mietvertrag\nVertragsende: 31.12.2025\nKündigungsfrist: 3 Monate"));
    EXPECT_EQ(fieldDay(fields, Kind::contractEnd), QDate(2025, 12, 31));
    const auto notice = field(fields, Kind::noticePeriod);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->value, QStringLiteral("3 months"));
    // A notice period is a length of time, so its field has a value but no date.
    EXPECT_FALSE(notice->date);
    // Three months back from 31 December would be 31 September; the day is clamped to the 30th.
    EXPECT_EQ(fieldDay(fields, Kind::cancelBy), QDate(2025, 9, 30));

    // Without a contract end the period stands alone.
    const auto alone = FieldExtractor::extract(QStringLiteral("Mietvertrag mit Kündigungsfrist: 3 Monate"));
    EXPECT_TRUE(field(alone, Kind::noticePeriod));
    EXPECT_FALSE(field(alone, Kind::cancelBy));
    EXPECT_FALSE(field(alone, Kind::contractEnd));
}

// Month ends and leap years of the cancel-by day, against Python's calendar arithmetic
// (dateutil's relativedelta clamps a month step to the month's last day).
TEST_F(FieldExtractorTest, CancelByMatchesPythonCalendarArithmetic)
{
    QM_REQUIRE_PYTHON_MODULE("dateutil");
    // Holds the unit twice, as the relativedelta argument for Python and as the German word for
    // the text that is parsed.
    struct Case {
        QDate end;
        int count;
        const char* unit;
        const char* german;
    };
    QList<Case> cases;
    // 2100 is not a leap year, so one day before 1 March is 28 February. For 1 January 1990 the
    // results fall in 1989: the lower limit for dates read from text does not apply to calculated
    // ones.
    const QDate ends[] = { QDate(2024, 2, 29), QDate(2025, 2, 28), QDate(2024, 3, 31), QDate(2025, 3, 31), QDate(2024, 5, 31),
                           QDate(2024, 12, 31), QDate(2025, 1, 31), QDate(2028, 2, 29), QDate(2100, 3, 1), QDate(2025, 3, 30),
                           QDate(2025, 10, 26), QDate(1990, 1, 1) };
    for (const QDate& end : ends)
        for (int count : { 1, 2, 3, 6, 12 }) {
            cases.append({ end, count, "months", "Monate" });
            cases.append({ end, count, "weeks", "Wochen" });
            cases.append({ end, count, "days", "Tage" });
        }
    // A single script prints one line per case, so Python starts once and line i belongs to case
    // i.
    QString script = QStringLiteral("import datetime\nfrom dateutil.relativedelta import relativedelta\n");
    for (const Case& c : cases)
        script += QStringLiteral("print(datetime.date(%1, %2, %3) - relativedelta(%4=%5))\n")
                      .arg(c.end.year()).arg(c.end.month()).arg(c.end.day()).arg(QLatin1String(c.unit)).arg(c.count);
    const auto result = TestEnvironment::runPython(script);
    ASSERT_TRUE(result.ok()) << result.standardError.constData();
    // Trimming removes the final line break, which would otherwise add an empty last entry and
    // upset the count.
    const QList<QByteArray> lines = result.standardOutput.trimmed().split('\n');
    // Must hold before the loop, which uses the same index for both lists.
    ASSERT_EQ(lines.size(), cases.size());
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // The contract end has its own line, and the notice period starts a new one with its
        // number on the same line, as the search for the period requires.
        const QString text = QStringLiteral("Vertrag. Vertragsende: %1\nKündigungsfrist: %2 %3")
                                 .arg(c.end.toString(QStringLiteral("dd.MM.yyyy")))
                                 .arg(c.count)
                                 .arg(QLatin1String(c.german));
        const auto fields = FieldExtractor::extract(text);
        // Python prints a date in ISO form. For 31.03.2025 and one month both sides must give
        // 2025-02-28, not a day in March.
        EXPECT_EQ(fieldDay(fields, Kind::cancelBy), QDate::fromString(QString::fromLatin1(lines[i]), Qt::ISODate)) << text.toStdString();
    }
}

TEST_F(FieldExtractorTest, Warranty)
{
    EXPECT_EQ(fieldDay(FieldExtractor::extract(QStringLiteral("Garantie bis 30.06.2026 auf alle Teile")), Kind::warrantyUntil), QDate(2026, 6, 30));
    EXPECT_EQ(fieldDay(FieldExtractor::extract(QStringLiteral("Kaufdatum 15.03.2024, 2 Jahre Garantie")), Kind::warrantyUntil), QDate(2026, 3, 15));
    // Adding years clamps to the end of the month: 29 February 2024 plus two years is 28 February
    // 2026. A written date behaves differently, since 29.02.2023 rolls over to 1 March.
    EXPECT_EQ(fieldDay(FieldExtractor::extract(QStringLiteral("Datum 29.02.2024, zwei Jahre Gewährleistung")), Kind::warrantyUntil), QDate(2026, 2, 28));
    EXPECT_EQ(fieldDay(FieldExtractor::extract(QStringLiteral("Date 2024-03-15. Warranty: 3 years")), Kind::warrantyUntil), QDate(2027, 3, 15));
    // "zwölf" is a number word for notice periods but not for warranties.
    EXPECT_FALSE(field(FieldExtractor::extract(QStringLiteral("Kaufdatum 15.03.2024, zwölf Jahre Garantie")), Kind::warrantyUntil));
    EXPECT_FALSE(field(FieldExtractor::extract(QStringLiteral("Ohne Datum, aber 2 Jahre Garantie")), Kind::warrantyUntil));
}

TEST_F(FieldExtractorTest, InvoiceAndCustomerNumbers)
{
    struct Row {
        const char* text;
        const char* invoice;
        const char* customer;
    };
    // Letters, digits, hyphens, slashes and dots belong to a number, while a comma or space ends
    // it. The case of letters is kept. A line break may separate label and number, unlike with the
    // notice period, and the first labelled number wins.
    const Row rows[] = {
        { "Rechnungs-Nr.: 4711-A, Kundennummer 12345", "4711-A", "12345" },
        { "Invoice no. inv-77 for customer no: C/88.1", "inv-77", "C/88.1" },
        { "Rechnungsnummer\nRE-2024/17 vom Januar", "RE-2024/17", nullptr },
        { "Rechnungsnummer 111 und Rechnungsnummer 222", "111", nullptr },
        { "Invoice number #AB, thank you", nullptr, nullptr }, // three characters at least
        { "Kunden-Nr 998877 ohne weitere Angaben", nullptr, "998877" },
    };
    for (const Row& row : rows) {
        const auto fields = FieldExtractor::extract(QString::fromUtf8(row.text));
        const auto invoice = field(fields, Kind::invoiceNumber);
        const auto customer = field(fields, Kind::customerNumber);
        // An absent field and a null expectation both turn into an empty string, so one comparison
        // covers found and missing.
        EXPECT_EQ(invoice ? invoice->value : QString(), QString::fromUtf8(row.invoice)) << row.text;
        EXPECT_EQ(customer ? customer->value : QString(), QString::fromUtf8(row.customer)) << row.text;
    }
}

TEST_F(FieldExtractorTest, WholeLetterInFixedOrderWhateverTheKind)
{
    // The lines are deliberately not in output order: the customer number stands before the
    // invoice number here but after it in the result.
    const QString letter = QStringLiteral(
        "Nord Energie GmbH\n"
        "Hafenstraße 1, 20095 Hamburg\n"
        "Kundennummer: 556677\n"
        "Rechnungsnummer: RE-2024-0042\n"
        "Rechnungsdatum: 05.02.2024\n"
        "Vertragsende: 31.03.2025\n"
        "Kündigungsfrist: 6 Wochen\n"
        "Gesamtbetrag: 1.190,00 €\n"
        "Zahlbar bis 20.02.2024 auf DE89 3704 0044 0532 0130 00\n"
        "2 Jahre Garantie auf das Gerät.\n");
    const auto fields = FieldExtractor::extract(letter, QStringLiteral("Rechnung"));
    // Joining kind and value into one string lets a single comparison check order, completeness
    // and content.
    QStringList kinds;
    for (const auto& f : fields)
        kinds << f.kind.rawValue() + QLatin1Char('=') + f.value;
    // The amount is read in German notation and shown in US notation. Six weeks are 42 days: 31
    // days back from 31 March is 28 February, and 11 more give 17 February 2025. The warranty runs
    // two years from the invoice date of 5 February 2024, not from the due date.
    EXPECT_EQ(kinds, (QStringList {
                         QStringLiteral("date=2/5/2024"), QStringLiteral("sender=Nord Energie GmbH"),
                         QStringLiteral("amount=€1,190.00"), QStringLiteral("invoiceNumber=RE-2024-0042"),
                         QStringLiteral("customerNumber=556677"), QStringLiteral("iban=DE89 3704 0044 0532 0130 00"),
                         QStringLiteral("dueDate=2/20/2024"), QStringLiteral("contractEnd=3/31/2025"),
                         QStringLiteral("noticePeriod=6 weeks"), QStringLiteral("cancelBy=2/17/2025"),
                         QStringLiteral("warrantyUntil=2/5/2026") }));
    EXPECT_EQ(FieldExtractor::extract(letter), fields);
    // The second argument does not influence the result: without it, or with "Vertrag", the same
    // fields come back in the same order.
    EXPECT_EQ(FieldExtractor::extract(letter, QStringLiteral("Vertrag")), fields);
}

} // namespace
