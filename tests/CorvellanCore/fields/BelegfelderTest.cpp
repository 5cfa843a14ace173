#include "fields/Belegfelder.h"

#include "foundation/UserDefaults.h"
#include "knowledge/KBRecords.h"
#include "receipts/Belegpruefung.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace Belegfelder;

TEST(Belegfelder, DateReading)
{
    const auto day = datum(QStringLiteral(" 2024-03-05 "));
    ASSERT_TRUE(day);
    EXPECT_EQ(day->toQDateTime(), QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    EXPECT_EQ(datum(QStringLiteral("2024-03-05T14:30:00"))->toQDateTime(), QDateTime(QDate(2024, 3, 5), QTime(14, 30)));
    EXPECT_EQ(datum(QStringLiteral("31.12.2024"))->toQDateTime(), QDateTime(QDate(2024, 12, 31), QTime(0, 0)));
    for (const char* no : { "5 March 2024", "2024-02-30", "2024-03-05\n", "", "next week", "2024-03-05T25:00:00", "٢٠٢٤-٠٣-٠٥" })
        EXPECT_FALSE(datum(QString::fromUtf8(no))) << no;
    EXPECT_EQ(normalizedDate(QStringLiteral("05.03.2024")), QStringLiteral("2024-03-05"));
    EXPECT_EQ(normalizedDate(QStringLiteral("2024-03-05")), QStringLiteral("2024-03-05"));
    EXPECT_FALSE(normalizedDate(QStringLiteral("5.3.2024")));
    EXPECT_FALSE(normalizedDate(QStringLiteral("2024-03-05T14:30:00")));
}

TEST(Belegfelder, NumberReading)
{
    struct Case { QJsonValue value; std::optional<double> number; };
    const QList<Case> cases {
        { QStringLiteral("2024-03-05"), std::nullopt },
        { QStringLiteral("05.03.2024"), std::nullopt },
        { QStringLiteral("-12.50"), -12.5 },
        { QStringLiteral("+3"), 3.0 },
        { QStringLiteral("12.50-"), std::nullopt },
        { QStringLiteral("1.234.567"), std::nullopt },
        { QStringLiteral("1.234.567,89"), 1234567.89 },
        { QStringLiteral("1'234.50"), 1234.5 },
        { QStringLiteral("12 345"), 12345.0 },
        { QStringLiteral("12 €"), std::nullopt },
        { QStringLiteral("12\u00A0000"), std::nullopt },
        { QString(), std::nullopt },
        { QString(25, u'1'), std::nullopt },
        { QString(24, u'1'), 111111111111111111111111.0 },
        { QStringLiteral("about twelve"), std::nullopt },
        { QStringLiteral(" \t7 "), 7.0 },
        { true, std::nullopt },
        { 7, 7.0 },
        { 12.25, 12.25 },
        { QJsonValue::Null, std::nullopt },
        { QJsonArray { 1 }, std::nullopt },
    };
    for (const Case& c : cases) {
        const auto got = zahl(c.value);
        EXPECT_EQ(got.has_value(), c.number.has_value()) << QJsonDocument(QJsonArray { c.value }).toJson().toStdString();
        if (got && c.number) {
            EXPECT_DOUBLE_EQ(*got, *c.number);
        }
    }
}

TEST(Belegfelder, TextsRanksAndTitles)
{
    EXPECT_EQ(einfachText(true), QStringLiteral("1"));
    EXPECT_EQ(einfachText(12.0), QStringLiteral("12"));
    EXPECT_EQ(einfachText(12.5), QStringLiteral("12.5"));
    EXPECT_FALSE(einfachText(QJsonValue::Null));
    EXPECT_EQ(rang(QStringLiteral("invoiceDate")), 0);
    EXPECT_EQ(rang(QStringLiteral("issuer.address")), 14);
    EXPECT_EQ(rang(QStringLiteral("emails")), 2000);
    EXPECT_EQ(rang(QStringLiteral("zeta")), 1000);
    struct Case { const char* key; const char* title; };
    const Case cases[] = {
        { "grossAmount", "Gross" }, { "_date", "Date" },          { "_type", "Type" },           { "_details", "Details" },
        { "IBANNumber", "IBAN Number" }, { "paymentTerms", "Payment Terms" }, { "total_amount", "Total amount" },
        { "VATNumber", "VAT Number" }, { "line2Total", "Line2 Total" }, { "iban", "Iban" }, { "positions.count", "Positions.count" },
        { "", "" }, { "äpfelZahl", "Äpfel Zahl" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(standardTitel(QString::fromUtf8(c.key)), QString::fromUtf8(c.title)) << c.key;

    setEigeneTitel({ { "grossAmount", "Brutto" }, { "vatAmount", "" }, { "netAmount", "  " } });
    EXPECT_EQ(titel(QStringLiteral("grossAmount")), QStringLiteral("Brutto"));
    EXPECT_EQ(titel(QStringLiteral("vatAmount")), QStringLiteral("VAT"));
    EXPECT_EQ(titel(QStringLiteral("netAmount")), QStringLiteral("  "));
    UserDefaults::standard().setValue(eigeneTitelSchluessel, QVariantMap { { "a", "x" }, { "b", 3 } });
    EXPECT_TRUE(eigeneTitel().isEmpty()) << "a value that is no text empties the map";
    UserDefaults::standard().remove(eigeneTitelSchluessel);
}

TEST(Belegfelder, FlatValues)
{
    Belegdatensatz satz;
    satz.felderJSON = QStringLiteral(R"({"issuer": {"name": "A", "address": {"city": "B"}}, "items": [{"x": 1}],
        "tags": ["a", null, 3, true], "empty": [], "none": null, "_type": "from fields", "n": 2.5})");
    satz.dokumenttyp = QStringLiteral("Invoice");
    satz.datum = QString();
    satz.details = QString();
    const QMap<QString, QJsonValue> werte = flacheWerte(satz);
    const QMap<QString, QJsonValue> expected {
        { "_date", "" }, { "_type", "from fields" }, { "issuer.name", "A" }, { "issuer.address.city", "B" },
        { "items", 1 },  { "tags", "a, 3, 1" },       { "empty", "" },       { "n", 2.5 },
    };
    EXPECT_EQ(werte, expected);
    satz.felderJSON = QStringLiteral("[1, 2]");
    satz.dokumenttyp = QString();
    EXPECT_EQ(flacheWerte(satz), (QMap<QString, QJsonValue> { { "_date", "" } }));
}

TEST(Belegfelder, StoredRecordOfADocument)
{
    Belegdatensatz satz;
    satz.docId = QStringLiteral("d");
    satz.projectId = QStringLiteral("p");
    satz.filename = QStringLiteral("f");
    satz.felderJSON = QStringLiteral("{}");
    satz.contentHash = QStringLiteral("h1");
    KBDocument doc;
    doc.belegJSON = satz.json();
    doc.contentHash = QStringLiteral("h1");
    EXPECT_EQ(gespeichert(doc), satz);
    doc.contentHash = QStringLiteral("h2");
    EXPECT_FALSE(gespeichert(doc));
    doc.contentHash.reset();
    EXPECT_TRUE(gespeichert(doc));
    satz.contentHash.reset();
    doc.belegJSON = satz.json();
    doc.contentHash = QStringLiteral("h2");
    EXPECT_TRUE(gespeichert(doc)) << "a record without content hash fits every content";
    doc.belegJSON = QString();
    EXPECT_FALSE(gespeichert(doc));
    doc.belegJSON = QStringLiteral("{broken");
    EXPECT_FALSE(gespeichert(doc));
}
