/*
 * Checks how a language model's answer about a document becomes extracted fields, and above all
 * that values are dropped when the document text does not bear them out. The model is a callable
 * taking a system text and a prompt, so a test plays it with a lambda or skips it by handing
 * finished JSON to werte(). The prompt comes from auftrag(), the asking is done by hole(), and
 * zusammengefuehrt() joins model fields with pattern findings. Expected strings such as €1,234.56
 * or 2/5/2024 depend on the default locale, which one test switches as its last step.
 */
#include "fields/Dokumentauskunft.h"

#include "PatternFieldTesting.h"

#include <QJsonDocument>
#include <QStringList>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Kind = ExtractedField::Kind;
namespace DA = Dokumentauskunft;

class DokumentauskunftTest : public FieldTestEnvironment {
protected:
    // Text that does not parse to a JSON object comes back as an empty object, so a typing slip in
    // a row's JSON shows up as missing fields, not as a parse error.
    static QJsonObject object(const char* json)
    {
        return QJsonDocument::fromJson(QByteArray(json)).object();
    }
    // Returns the first field of the kind. A second one of the same kind would go unnoticed, so
    // the tests on order and merging compare whole lists instead.
    static std::optional<ExtractedField> field(const DA::Ergebnis& result, Kind kind)
    {
        for (const ExtractedField& f : result.felder)
            if (f.kind == kind)
                return f;
        return std::nullopt;
    }
    // Keeps "no such field" (nullopt) apart from a field with some value, so a row can state
    // outright that an answer is to be dropped.
    static std::optional<QString> value(const char* json, const QString& text, Kind kind)
    {
        const auto f = field(DA::werte(object(json), text), kind);
        return f ? std::optional(f->value) : std::nullopt;
    }
    static QString ofLength(qsizetype n, QChar c = QLatin1Char('x')) { return QString(n, c); }
};

TEST_F(DokumentauskunftTest, AsksTheModelOnceForTextsOfFortyCharacters)
{
    int calls = 0;
    QString seenSystem, seenPrompt;
    // Captures by reference: the counter and the two strings above must outlive every call made
    // through this callable.
    const DA::Modell model = [&](const QString& system, const QString& prompt) {
        ++calls;
        seenSystem = system;
        seenPrompt = prompt;
        // The object has to be cut out of the prose around it. The null date counts as not given,
        // which leaves only the kind. "Invoice" is kept although the document is nothing but x's,
        // because the kind is not checked against the text.
        return QStringLiteral("Here is the JSON you asked for:\n{\"kind\": \"Invoice\", \"date\": null} Hope it helps!");
    };
    // The limit applies to the trimmed text: this string is 44 characters long, but only 39 remain
    // without the whitespace, so the model must not be called at all.
    const QString short39 = QStringLiteral("  \n") + ofLength(39) + QStringLiteral("\n ");
    EXPECT_FALSE(DA::hole(short39, QStringLiteral("English"), model));
    EXPECT_EQ(calls, 0);

    const QString forty = QStringLiteral("  ") + ofLength(40) + QStringLiteral("\n");
    const auto result = DA::hole(forty, QStringLiteral("English"), model);
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->art, QStringLiteral("Invoice"));
    EXPECT_TRUE(result->felder.isEmpty());
    EXPECT_EQ(seenSystem, DA::system.toString());
    // The prompt is built from the untrimmed text.
    EXPECT_EQ(seenPrompt, DA::auftrag(forty, u"English"));

    // The lambda copies the pointer, not the characters. That works here because the arguments are
    // string literals, which live as long as the program.
    const auto answering = [](const char* answer) {
        return DA::Modell([answer](const QString&, const QString&) { return QString::fromUtf8(answer); });
    };
    EXPECT_FALSE(DA::hole(forty, QStringLiteral("English"), answering("no JSON here")));
    // Both braces are present, but the closing one comes first, so there is no span from an
    // opening to a closing brace to parse.
    EXPECT_FALSE(DA::hole(forty, QStringLiteral("English"), answering("} {")));
    // Valid JSON with nothing in it gives no result, not an empty one.
    EXPECT_FALSE(DA::hole(forty, QStringLiteral("English"), answering("{\"kind\": null, \"date\": null, \"sender\": null}")));
    EXPECT_FALSE(DA::hole(forty, QStringLiteral("English"), answering("[1, 2]")));
    // An exception from the model must end in an empty result and not reach the caller. The return
    // type is spelled out because a body that only throws would be deduced as void, which does not
    // convert to QString.
    EXPECT_FALSE(DA::hole(forty, QStringLiteral("English"),
                          [](const QString&, const QString&) -> QString { throw std::runtime_error("offline"); }));
}

TEST_F(DokumentauskunftTest, PromptNamesTheLanguageAndCutsTheExcerptByScript)
{
    const QString prompt = DA::auftrag(u"Rechnung Nr. 17", u"German");
    // Put together from the same regeln and schluessel that the code uses, so this comparison pins
    // the order of the parts and the wording between them, not the wording of those two constants.
    const QString expected = QStringLiteral("Read the document text below and return JSON with exactly these keys. ") + DA::regeln.toString()
                             + QStringLiteral("\n\"kind\": the type of the document in one to three words, written in German (for example the German "
                                              "words for invoice, rental contract, insurance policy, bank statement, payment reminder, tax "
                                              "assessment, warranty, quote, letter). null if unclear.\n")
                             + DA::schluessel.toString() + QStringLiteral("\n\nDocument text:\nRechnung Nr. 17");
    EXPECT_EQ(prompt, expected);
    EXPECT_EQ(DA::schluessel.count(u'\n'), 10);

    struct Row {
        QChar letter;
        // Longest document text, in characters, that goes into the prompt uncut when it is written
        // mainly in this letter's script.
        qsizetype limit;
    };
    // Latin, Cyrillic, CJK, Arabic, Devanagari, Thai.
    const Row rows[] = { { QLatin1Char('a'), 6000 }, { QChar(0x0436), 6000 }, { QChar(0x4E00), 2000 },
                         { QChar(0x0628), 3500 },    { QChar(0x0915), 3500 }, { QChar(0x0E01), 2000 } };
    const QString marker = QStringLiteral("\n\nDocument text:\n");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.limit);
        // Exactly at the limit, for example 5998 + 2 = 6000, so nothing may be cut. The closing
        // "AZ" would be the first thing missing if the comparison were off by one.
        const QString whole = QString(row.limit - 2, row.letter) + QStringLiteral("AZ");
        EXPECT_EQ(DA::auftrag(whole, u"English").section(marker, 1), whole);
        // Eight characters over the limit. The Latin letters at both ends must not change the
        // script found for the text: 8 of 2008 characters in the CJK row still leave its limit at
        // 2000.
        const QString longer = QStringLiteral("HEAD") + QString(row.limit, row.letter) + QStringLiteral("TAIL");
        const QString excerpt = DA::auftrag(longer, u"English").section(marker, 1);
        // Three quarters of the limit come from the start and the rest from the end: 4500 + 1500
        // for 6000, 2625 + 875 for 3500, 1500 + 500 for 2000. The line with the ellipsis is added
        // on top and does not count towards the limit.
        const qsizetype head = row.limit * 3 / 4;
        EXPECT_EQ(excerpt, longer.left(head) + QStringLiteral("\n\u2026\n") + longer.right(row.limit - head));
    }
    // Characters, not UTF-16 units: a text of 6000 flags is used whole.
    QString flags;
    // Each flag is two code points and four UTF-16 units, so the text has 24000 units and 12000
    // code points. Only counting whole user-perceived characters gives 6000 and leaves it uncut.
    for (int i = 0; i < 6000; ++i)
        flags += QStringLiteral("🇩🇪");
    EXPECT_EQ(DA::auftrag(flags, u"English").section(marker, 1), flags);
}

TEST_F(DokumentauskunftTest, DatesMustHaveTheirDayAndYearInTheText)
{
    struct Row {
        const char* answer;
        const char* document;
        std::optional<QDate> expected;
    };
    // The answer has to be a real date, year first, within the accepted years, and its day and
    // year must be found in the document. Years may be written in another calendar: Reiwa 6 is
    // 2018 + 6, Buddhist 2567 is 2567 - 543 and Minguo 113 is 113 + 1911, each 2024. The rows for
    // 1989, 29 February 2023 and month 13 fail even though the document repeats the same figures.
    const Row rows[] = {
        { "2024-03-05", "Datum: 05.03.2024", QDate(2024, 3, 5) },
        { "2024-03-05", "Wien, am 5. März 2024", QDate(2024, 3, 5) },
        { "2024-03-05", "発行日 令和6年3月5日", QDate(2024, 3, 5) },            // Reiwa era
        { "2024-03-05", "วันที่ ๕ มีนาคม ๒๕๖๗", QDate(2024, 3, 5) },          // Thai digits, Buddhist era
        { "2024-03-05", "中華民國113年3月5日", QDate(2024, 3, 5) },           // Minguo calendar
        { "2024-03-05", "Date: 5/3/24", QDate(2024, 3, 5) },                 // two-digit year
        { "2024-03-05", "٥/٣/٢٠٢٤", QDate(2024, 3, 5) },                     // Arabic-Indic digits
        { "2024-03-05", "Abrechnung 03/2024", std::nullopt },                // no day
        { "2024-03-05", "Datum: 05.03.2023", std::nullopt },                 // no year
        { "2024-03-05", "Datum: 15.03.2024", std::nullopt },                 // 5 is only part of 15
        { "2024-3-5", "Datum: 05.03.2024", QDate(2024, 3, 5) },
        { "2024-03-05T10:00:00Z", "Datum: 05.03.2024", QDate(2024, 3, 5) },
        { "2023-02-29", "Datum 29.02.2023", std::nullopt },
        { "1989-12-31", "Datum 31.12.1989", std::nullopt },
        { "2024-13-01", "Datum 01.13.2024", std::nullopt },
        { "05.03.2024", "Datum: 05.03.2024", std::nullopt },
        { "null", "Datum: 05.03.2024", std::nullopt },
    };
    for (const Row& row : rows) {
        // The answer is put between quotes, so the row "null" tests the word as a string and not
        // JSON's null value.
        const QString json = QStringLiteral("{\"date\": \"%1\"}").arg(QString::fromUtf8(row.answer));
        const auto result = DA::werte(QJsonDocument::fromJson(json.toUtf8()).object(), QString::fromUtf8(row.document));
        const auto date = field(result, Kind::date);
        SCOPED_TRACE(std::string(row.answer) + " / " + row.document);
        // Stops the test at the first row that disagrees. Past this line a found date also means
        // an expected one, so the dereferences of row.expected below are valid.
        ASSERT_EQ(date.has_value(), row.expected.has_value());
        if (date) {
            EXPECT_EQ(date->date, day(row.expected->year(), row.expected->month(), row.expected->day()));
            EXPECT_EQ(date->value, FieldFormat::day(*date->date));
        }
    }
    // The last day of 2100 is still accepted and the next day is not. Unlike werte(), isoDatum()
    // sees no document, so only the form and the range count here.
    EXPECT_EQ(DA::isoDatum(u"2100-12-31"), day(2100, 12, 31));
    EXPECT_FALSE(DA::isoDatum(u"2101-01-01"));
    EXPECT_FALSE(DA::isoDatum(u"2024-03"));
    // The string is exactly ten characters long, so the fourth number falls inside the part that
    // is read. In "2024-03-05T10:00:00Z" the first ten characters end before the time, which is
    // why that answer passes above.
    EXPECT_FALSE(DA::isoDatum(u"2024-3-5-7"));   // four numbers in the first ten characters
}

TEST_F(DokumentauskunftTest, AmountsMustBeWrittenInTheTextAndCurrenciesAreRead)
{
    struct Row {
        const char* json;
        const char* document;
        std::optional<QString> expected;
    };
    // The amount is compared as a number, so 1.234,56 and 1 234,56 and 1,234.56 all bear out
    // 1234.56. A difference of 0.001 is tolerated, one of 0.01 is not. Zero, negative and boolean
    // amounts give no field even where the text contains the figure. An unrecognised currency such
    // as "Euro" or "DEM" costs only the currency: the amount stays, with two decimal places.
    // Currency codes may be in lower case or padded with spaces.
    const QString eur = FieldFormat::currency(1234.56, u"EUR");
    const Row rows[] = {
        { R"({"amount": "1234.56", "currency": "EUR"})", "Gesamt 1.234,56 €", eur },
        { R"({"amount": 1234.56, "currency": "eur"})", "Total 1,234.56", eur },
        { R"({"amount": "1234.56", "currency": "€"})", "Summe 1 234,56", eur },
        { R"({"amount": "1234.56", "currency": " EUR "})", "Summe 1234.56", eur },
        { R"({"amount": "1234.56", "currency": "Euro"})", "Summe 1234.56", FieldFormat::decimalTwoPlaces(1234.56) },
        { R"({"amount": "1234.56"})", "Summe 1234.56", FieldFormat::decimalTwoPlaces(1234.56) },
        { R"({"amount": "1234.56", "currency": "TL"})", "Toplam 1.234,56 TL", FieldFormat::currency(1234.56, u"TRY") },
        { R"({"amount": "1234.56", "currency": "zł"})", "Razem 1 234,56 zł", FieldFormat::currency(1234.56, u"PLN") },
        { R"({"amount": "1234.56", "currency": "US$"})", "Total US$1,234.56", FieldFormat::currency(1234.56, u"USD") },
        { R"({"amount": "1234.56", "currency": "DEM"})", "Summe 1234.56", FieldFormat::decimalTwoPlaces(1234.56) },
        { R"({"amount": "1234.561", "currency": "EUR"})", "Summe 1234.56", FieldFormat::currency(1234.561, u"EUR") },
        { R"({"amount": "1234.57", "currency": "EUR"})", "Summe 1234.56", std::nullopt },
        { R"({"amount": "0", "currency": "EUR"})", "Summe 0,00 €", std::nullopt },
        { R"({"amount": "-12.5", "currency": "EUR"})", "Gutschrift -12,50 €", std::nullopt },
        { R"({"amount": "99", "currency": "EUR"})", "Summe 1234.56", std::nullopt },
        { R"({"amount": true, "currency": "EUR"})", "Summe 1", std::nullopt },
        // The yen sign by the document's script.
        { R"({"amount": "1200", "currency": "¥"})", "請求書 ご請求金額 1,200円 です", FieldFormat::currency(1200, u"JPY") },
        { R"({"amount": "1200", "currency": "¥"})", "发票 金额 1,200元", FieldFormat::currency(1200, u"CNY") },
        { R"({"amount": "1200", "currency": "¥"})", "Invoice total 1,200", FieldFormat::currency(1200, u"JPY") },
        { R"({"amount": "1200", "currency": "CNY"})", "請求書 ご請求金額 1,200円 です", FieldFormat::currency(1200, u"JPY") },
        { R"({"amount": "1200", "currency": "元"})", "Total 1200", FieldFormat::currency(1200, u"CNY") },
    };
    // The document text can overrule the answer: with Japanese text even an answered CNY is shown
    // as JPY, while ¥ becomes CNY with Chinese text and JPY with Latin text.
    for (const Row& row : rows)
        EXPECT_EQ(value(row.json, QString::fromUtf8(row.document), Kind::amount), row.expected) << row.json << " / " << row.document;
    // The rows take their expected strings from FieldFormat as well, so one literal is needed to
    // pin what the formatter really prints.
    EXPECT_EQ(eur, QStringLiteral("€1,234.56"));
}

TEST_F(DokumentauskunftTest, IdentifiersMustOccurWithSpacesIgnored)
{
    // The spacing and case of the document differ from the answers on purpose. Matching ignores
    // both, and the field keeps the model's spelling: "KD-4711" is found in "kd-4711" and stays in
    // capitals.
    const QString document = QStringLiteral("IBAN DE89370400440532013000\nKundennummer kd-4711\nRechnung 2024/0815\nVertrag A1");
    struct Row {
        const char* json;
        Kind kind;
        std::optional<QString> expected;
    };
    // An occurrence inside a longer word is enough, as 4711 within "kd-4711" shows, and a JSON
    // number is read like a string. "A1" is in the document but still refused for its length.
    const Row rows[] = {
        { R"({"iban": "DE89 3704 0044 0532 0130 00"})", Kind::iban, QStringLiteral("DE89 3704 0044 0532 0130 00") },
        { R"({"iban": "DE89 3704 0044 0532 0130 01"})", Kind::iban, std::nullopt },
        { R"({"customerNumber": "KD-4711"})", Kind::customerNumber, QStringLiteral("KD-4711") },
        { R"({"invoiceNumber": "2024/0815"})", Kind::invoiceNumber, QStringLiteral("2024/0815") },
        { R"({"invoiceNumber": 4711})", Kind::invoiceNumber, QStringLiteral("4711") },
        { R"({"invoiceNumber": "A1"})", Kind::invoiceNumber, std::nullopt },            // fewer than 3 characters
        { R"({"invoiceNumber": "Nr. unbekannt"})", Kind::invoiceNumber, std::nullopt }, // no numeric character
        { R"({"invoiceNumber": "N/A"})", Kind::invoiceNumber, std::nullopt },
        { R"({"invoiceNumber": "2024/0816"})", Kind::invoiceNumber, std::nullopt },
    };
    for (const Row& row : rows)
        EXPECT_EQ(value(row.json, document, row.kind), row.expected) << row.json;

    // 41 characters, one more than allowed. The document is the identifier itself, so only the
    // length can be the reason for refusing it. Its first 40 characters are accepted below, found
    // as the beginning of the longer run.
    const QString longId = QStringLiteral("1") + ofLength(40, QLatin1Char('9'));
    const QString json41 = QStringLiteral("{\"customerNumber\": \"%1\"}").arg(longId);
    EXPECT_FALSE(field(DA::werte(QJsonDocument::fromJson(json41.toUtf8()).object(), longId), Kind::customerNumber));
    const QString json40 = QStringLiteral("{\"customerNumber\": \"%1\"}").arg(longId.left(40));
    EXPECT_TRUE(field(DA::werte(QJsonDocument::fromJson(json40.toUtf8()).object(), longId), Kind::customerNumber));
}

TEST_F(DokumentauskunftTest, NoticePeriodAndCancelBy)
{
    // Holds three contract ends but no notice period, so the rows show that a notice period needs
    // no evidence in the text, while the cancel-by day depends on a contract end that is found
    // there.
    const QString document = QStringLiteral("Laufzeit bis 31.12.2025, Schaltjahr 29.02.2024, Monatsende 31.03.2024");
    struct Row {
        const char* json;
        std::optional<QString> notice;
        std::optional<QDate> cancelBy;
    };
    // A count of 60 passes, 0 and 61 do not, and fractions are cut off: 1.9 years becomes 1 year.
    // Units are the English words, singular or plural, in any case and with stray spaces. The
    // cancel-by day is the contract end minus the period; months and years keep the day of the
    // month or fall back to the last one there is, so 31 December less 3 months is 30 September,
    // while 60 days before it is 1 November.
    const Row rows[] = {
        { R"({"contractEnd": "2025-12-31", "noticeCount": 3, "noticeUnit": "months"})", QStringLiteral("3 months"), QDate(2025, 9, 30) },
        { R"({"noticeCount": "3", "noticeUnit": "month"})", QStringLiteral("3 months"), std::nullopt },
        { R"({"contractEnd": "2025-12-31", "noticeCount": 0, "noticeUnit": "months"})", std::nullopt, std::nullopt },
        { R"({"contractEnd": "2025-12-31", "noticeCount": 61, "noticeUnit": "months"})", std::nullopt, std::nullopt },
        { R"({"contractEnd": "2025-12-31", "noticeCount": 60, "noticeUnit": "days"})", QStringLiteral("60 days"), QDate(2025, 11, 1) },
        { R"({"contractEnd": "2025-12-31", "noticeCount": 3, "noticeUnit": "Monate"})", std::nullopt, std::nullopt },
        { R"({"contractEnd": "2025-12-31", "noticeCount": 3, "noticeUnit": "Months"})", QStringLiteral("3 months"), QDate(2025, 9, 30) },
        { R"({"contractEnd": "2025-12-31", "noticeCount": 2, "noticeUnit": "weeks "})", QStringLiteral("2 weeks"), QDate(2025, 12, 17) },
        { R"({"contractEnd": "2025-12-31", "noticeCount": 10, "noticeUnit": "DAYS"})", QStringLiteral("10 days"), QDate(2025, 12, 21) },
        { R"({"contractEnd": "2025-12-31", "noticeCount": 1.9, "noticeUnit": "year"})", QStringLiteral("1 year"), QDate(2024, 12, 31) },
        { R"({"contractEnd": "2025-12-31", "noticeCount": 1, "noticeUnit": "month"})", QStringLiteral("1 month"), QDate(2025, 11, 30) },
        { R"({"contractEnd": "2025-12-31", "noticeCount": true, "noticeUnit": "month"})", std::nullopt, std::nullopt },
        { R"({"contractEnd": "2025-12-31", "noticeCount": 1, "noticeUnit": false})", std::nullopt, std::nullopt },
        // Month ends and leap days.
        { R"({"contractEnd": "2024-03-31", "noticeCount": 1, "noticeUnit": "month"})", QStringLiteral("1 month"), QDate(2024, 2, 29) },
        { R"({"contractEnd": "2024-02-29", "noticeCount": 1, "noticeUnit": "year"})", QStringLiteral("1 year"), QDate(2023, 2, 28) },
        { R"({"contractEnd": "2024-02-29", "noticeCount": 12, "noticeUnit": "months"})", QStringLiteral("12 months"), QDate(2023, 2, 28) },
        // A contract end the text does not bear out gives no cancel-by day.
        { R"({"contractEnd": "2026-12-31", "noticeCount": 3, "noticeUnit": "months"})", QStringLiteral("3 months"), std::nullopt },
    };
    for (const Row& row : rows) {
        const auto result = DA::werte(object(row.json), document);
        const auto notice = field(result, Kind::noticePeriod);
        const auto cancelBy = field(result, Kind::cancelBy);
        SCOPED_TRACE(row.json);
        EXPECT_EQ(notice ? std::optional(notice->value) : std::nullopt, row.notice);
        // Has to stop on a mismatch, because the block below reads row.cancelBy whenever a
        // cancel-by field was found.
        ASSERT_EQ(cancelBy.has_value(), row.cancelBy.has_value());
        if (cancelBy) {
            EXPECT_EQ(cancelBy->date, day(row.cancelBy->year(), row.cancelBy->month(), row.cancelBy->day()));
        }
    }
    // Done after the loop because the rows expect English texts. The unit in the answer remains
    // the English "months"; only the displayed text follows the default locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(value(R"({"noticeCount": 3, "noticeUnit": "months"})", document, Kind::noticePeriod), QStringLiteral("3 Monate"));
}

TEST_F(DokumentauskunftTest, SenderAndKind)
{
    // "HP Service" serves the names without a long word, and "ACME" in capitals shows that case
    // does not matter.
    const QString document = QStringLiteral("ACME CORPORATION\nPostfach 12\nHP Service\nLieber Kunde, anbei Ihre Rechnung.");
    // Inserts the name as a JSON value instead of splicing it into JSON text, so no name needs
    // escaping.
    const auto sender = [&](const QString& name) {
        QJsonObject o;
        o.insert(QStringLiteral("sender"), name);
        const auto f = field(DA::werte(o, document), Kind::sender);
        return f ? std::optional(f->value) : std::nullopt;
    };
    EXPECT_EQ(sender(QStringLiteral(" ACME Corporation ")), QStringLiteral("ACME Corporation"));
    EXPECT_EQ(sender(QStringLiteral("acme ltd.")), QStringLiteral("acme ltd."));
    EXPECT_EQ(sender(QStringLiteral("Dr. Acme")), QStringLiteral("Dr. Acme"));   // "dr" is too short; "acme" decides
    EXPECT_FALSE(sender(QStringLiteral("Globex Acme")));                          // the first long word decides
    EXPECT_EQ(sender(QStringLiteral("HP")), QStringLiteral("HP"));               // no long word: the whole name
    // Spaces are ignored when the whole name is searched for, so "H P" is found in "HP Service".
    // The field still shows the name as the model wrote it.
    EXPECT_EQ(sender(QStringLiteral("H P")), QStringLiteral("H P"));
    EXPECT_FALSE(sender(QStringLiteral("X")));
    EXPECT_FALSE(sender(QStringLiteral("unknown")));
    EXPECT_TRUE(sender(QStringLiteral("Acme ") + ofLength(75)));                 // 80 characters
    EXPECT_FALSE(sender(QStringLiteral("Acme ") + ofLength(76)));                // 81 characters

    // The kind is trimmed and limited in length but not looked up in the document: "Mietvertrag"
    // passes although the text does not contain it.
    const auto art = [&](const char* json) { return DA::werte(object(json), document).art; };
    EXPECT_EQ(art(R"({"kind": "Rechnung"})"), QStringLiteral("Rechnung"));
    // In a raw string the \n reaches the JSON parser as an escape and becomes a line break there.
    // At the end it is trimmed away; inside the kind, as in the next row, it makes the whole kind
    // invalid.
    EXPECT_EQ(art(R"({"kind": " Mietvertrag\n"})"), QStringLiteral("Mietvertrag"));
    EXPECT_FALSE(art(R"({"kind": "Rechnung\nund Mahnung"})"));
    EXPECT_FALSE(art(R"({"kind": "none"})"));
    // 41 characters are too long for a kind. Only the kind is lost: the sender survives, so the
    // result does not count as empty.
    const QString long41 = QStringLiteral("{\"kind\": \"%1\", \"sender\": \"ACME\"}").arg(ofLength(41));
    const auto result = DA::werte(QJsonDocument::fromJson(long41.toUtf8()).object(), document);
    EXPECT_FALSE(result.art);
    EXPECT_EQ(result.felder.size(), 1);
    EXPECT_FALSE(result.istLeer());
}

TEST_F(DokumentauskunftTest, EveryFactInItsOrder)
{
    const QString document = QStringLiteral(
        "Nord Energie GmbH, Rechnung RE-17 vom 05.02.2024, Kundennummer 5566, "
        "Betrag 119,00 EUR zahlbar bis 20.02.2024 auf DE89 3704 0044 0532 0130 00. "
        "Vertrag bis 31.03.2025, Garantie bis 05.02.2026.");
    // This overload takes the model's raw reply and returns an optional, since it may find no
    // usable JSON. The code fence around the object must not matter, nor the order of its keys.
    const auto result = DA::werte(QStringLiteral(
                                      "```json\n{\"warrantyUntil\": \"2026-02-05\", \"kind\": \"Invoice\", \"noticeCount\": 6, \"noticeUnit\": \"week\", "
                                      "\"contractEnd\": \"2025-03-31\", \"iban\": \"DE89370400440532013000\", \"customerNumber\": \"5566\", "
                                      "\"invoiceNumber\": \"RE-17\", \"dueDate\": \"2024-02-20\", \"currency\": \"EUR\", \"amount\": 119, "
                                      "\"sender\": \"Nord Energie GmbH\", \"date\": \"2024-02-05\"}\n```"),
                                  document);
    ASSERT_TRUE(result);
    QStringList facts;
    for (const ExtractedField& f : result->felder)
        facts << f.kind.rawValue() + QLatin1Char('=') + f.value;
    // The order is fixed by the code and puts the date before the sender, unlike Kind::allCases().
    // The cancel-by day is worked out from two other facts: 31 March 2025 less 6 weeks, or 42
    // days, is 17 February. The answered unit "week" is shown in the plural because the count is
    // 6.
    EXPECT_EQ(facts, (QStringList { "date=2/5/2024", "sender=Nord Energie GmbH", "amount=€119.00", "dueDate=2/20/2024", "invoiceNumber=RE-17",
                                    "customerNumber=5566", "iban=DE89370400440532013000", "contractEnd=3/31/2025", "noticePeriod=6 weeks",
                                    "cancelBy=2/17/2025", "warrantyUntil=2/5/2026" }));
    EXPECT_EQ(result->art, QStringLiteral("Invoice"));
}

TEST_F(DokumentauskunftTest, MergingTakesOnlyOneIbanFromThePatterns)
{
    const ExtractedField sender(Kind::sender, QStringLiteral("Nord Energie GmbH"));
    const ExtractedField date(Kind::date, QStringLiteral("2/5/2024"), day(2024, 2, 5));
    const ExtractedField iban1(Kind::iban, QStringLiteral("DE89 3704 0044 0532 0130 00"));
    const ExtractedField iban2(Kind::iban, QStringLiteral("AT61 1904 3002 3457 3201"));
    const ExtractedField amount(Kind::amount, QStringLiteral("€5.00"));

    // The first list is kept whole and in order. From the second only an IBAN is taken, and only
    // the first one, so the amount and iban2 are dropped.
    EXPECT_EQ(DA::zusammengefuehrt({ sender, date }, { amount, iban1, iban2 }), (QList<ExtractedField> { sender, date, iban1 }));
    // An IBAN already in the first list wins, even when the second list offers a different one.
    EXPECT_EQ(DA::zusammengefuehrt({ sender, iban2 }, { iban1, amount }), (QList<ExtractedField> { sender, iban2 }));
    EXPECT_EQ(DA::zusammengefuehrt({ sender }, {}), (QList<ExtractedField> { sender }));
    EXPECT_EQ(DA::zusammengefuehrt({}, { iban2, iban1 }), (QList<ExtractedField> { iban2 }));
}

} // namespace
