/*
 * Pins down the extracted field as a value and as stored JSON. The first tests cover the fixed
 * table of kinds and the difference between a field's identity and its equality; the others follow
 * lists through encode() and decode(), including damaged input and an exchange with Python. Raw
 * values are both the id and the stored spelling of a kind, so changing one makes lists stored
 * earlier unreadable. Dates are stored as numbers of seconds from a reference date and must come
 * back exactly.
 */
#include "fields/ExtractedField.h"

#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using Kind = ExtractedField::Kind;

TEST(ExtractedField, KindsHaveTheirRawValuesTitlesAndIconsInOrder)
{
    struct Row {
        Kind kind;
        const char* raw;
        const char* label;
        const char* symbol;
    };
    // The order of the rows is part of the test: each is compared with the entry of allCases() at
    // the same index, so a new kind needs its row at the matching place.
    const Row rows[] = {
        { Kind::sender, "sender", "Sender", "building.2" },
        { Kind::date, "date", "Date", "calendar" },
        { Kind::amount, "amount", "Amount", "eurosign.circle" },
        { Kind::dueDate, "dueDate", "Due", "clock.badge.exclamationmark" },
        { Kind::invoiceNumber, "invoiceNumber", "Invoice no.", "number" },
        { Kind::customerNumber, "customerNumber", "Customer no.", "number" },
        { Kind::iban, "iban", "IBAN", "creditcard" },
        { Kind::contractEnd, "contractEnd", "Contract end", "calendar.badge.minus" },
        { Kind::noticePeriod, "noticePeriod", "Notice period", "hourglass" },
        { Kind::cancelBy, "cancelBy", "Cancel by", "bell.badge" },
        { Kind::warrantyUntil, "warrantyUntil", "Warranty until", "checkmark.shield" },
    };
    // Must stop the test on a mismatch, since the loop uses one index for both sequences.
    ASSERT_EQ(Kind::allCases().size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].raw);
        EXPECT_EQ(Kind::allCases()[i], rows[i].kind);
        EXPECT_EQ(rows[i].kind.rawValue(), QLatin1String(rows[i].raw));
        EXPECT_EQ(Kind::fromRawValue(QString::fromLatin1(rows[i].raw)), rows[i].kind);
        EXPECT_EQ(rows[i].kind.label(), QLatin1String(rows[i].label));
        EXPECT_EQ(rows[i].kind.symbol(), QLatin1String(rows[i].symbol));
    }
    // Lookup is exact: other capitals, a leading space, the empty string and an unknown word all
    // give no kind, not some default.
    for (const char* other : { "DueDate", "duedate", "total", "", " sender" })
        EXPECT_FALSE(Kind::fromRawValue(QString::fromLatin1(other))) << other;
}

TEST(ExtractedField, IdentityIsTheKindWhileEqualityAndHashSeeEveryProperty)
{
    const ExtractedField a(Kind::amount, QStringLiteral("12,00 €"));
    const ExtractedField b(Kind::amount, QStringLiteral("13,00 €"));
    EXPECT_NE(a, b);
    // Two amounts with different values share the id "amount", so an id is unique in a list only
    // while the list holds one field of each kind.
    EXPECT_EQ(a.id(), b.id());
    EXPECT_EQ(a.id(), QStringLiteral("amount"));

    // Date zero is a real moment, the reference date itself, and must not be confused with having
    // no date.
    const ExtractedField dated(Kind::date, QStringLiteral("1/1/2001"), Date(0));
    const ExtractedField undated(Kind::date, QStringLiteral("1/1/2001"));
    EXPECT_NE(dated, undated);
    EXPECT_EQ(dated, ExtractedField(Kind::date, QStringLiteral("1/1/2001"), Date(0)));

    // Five entries, of which a occurs twice, leave 4. The fields dated and undated differ only in
    // the date, so both must stay in the set.
    const QSet<ExtractedField> set { a, b, dated, undated, a };
    EXPECT_EQ(set.size(), 4);
    EXPECT_TRUE(set.contains(undated));
}

TEST(ExtractedField, EncodesCompactlyAndRoundTrips)
{
    // An empty list is encoded as no text at all, not as "[]". Reading back nullopt or "[]" gives
    // an empty list either way, as the decoding test shows.
    EXPECT_FALSE(ExtractedField::encode({}));

    const auto single = ExtractedField::encode({ ExtractedField(Kind::sender, QStringLiteral("Stadtwerke Nord")) });
    ASSERT_TRUE(single);
    EXPECT_FALSE(single->contains(QLatin1Char('\n')));
    const QJsonArray array = QJsonDocument::fromJson(single->toUtf8()).array();
    ASSERT_EQ(array.size(), 1);
    // An undated field leaves the date key out instead of writing null. QJsonObject returns its
    // keys sorted, so the order here says nothing about the order written.
    EXPECT_EQ(array[0].toObject().keys(), (QStringList { QStringLiteral("kind"), QStringLiteral("value") }));

    // The dates cover zero, a negative number with a fraction, and more decimals than a double can
    // hold. Comparing the decoded list for equality then demands that each double is written with
    // enough digits to be read back unchanged.
    const QList<ExtractedField> fields {
        ExtractedField(Kind::date, QStringLiteral("1/1/2001"), Date(0)),
        ExtractedField(Kind::dueDate, QStringLiteral("12/31/2000"), Date(-86400.5)),
        ExtractedField(Kind::iban, QStringLiteral("DE89 3704 0044 0532 0130 00")),
        ExtractedField(Kind::cancelBy, QStringLiteral("9/30/2025"), Date(780876000.123456789)),
    };
    const auto json = ExtractedField::encode(fields);
    ASSERT_TRUE(json);
    EXPECT_EQ(ExtractedField::decode(json), fields);
    const QJsonArray encoded = QJsonDocument::fromJson(json->toUtf8()).array();
    EXPECT_EQ(encoded[0].toObject().value(QStringLiteral("date")).toDouble(), 0.0);
    EXPECT_LT(encoded[1].toObject().value(QStringLiteral("date")).toDouble(), 0.0);
}

TEST(ExtractedField, DecodingIsAllOrNothing)
{
    struct Row {
        const char* json;
        qsizetype count;
    };
    // One bad element empties the whole list: a valid sender followed by the unknown kind "total"
    // gives 0 fields, not 1. Extra keys and a null date are accepted, but a date must be a number,
    // so an ISO string or true is refused.
    const Row rows[] = {
        { "", 0 },
        { "[]", 0 },
        { "{}", 0 },
        { "not json", 0 },
        { R"([{"kind":"sender","value":"A"}])", 1 },
        { R"([{"kind":"sender","value":"A","date":null}])", 1 },
        { R"([{"kind":"sender","value":"A","extra":true}])", 1 },
        { R"([{"kind":"sender","value":"A"},{"kind":"total","value":"B"}])", 0 },
        { R"([{"kind":"sender"}])", 0 },
        { R"([{"value":"A"}])", 0 },
        { R"([{"kind":"sender","value":5}])", 0 },
        { R"([{"kind":"date","value":"A","date":"2024-01-01"}])", 0 },
        { R"([{"kind":"date","value":"A","date":true}])", 0 },
        { R"([{"kind":"sender","value":"A"},7])", 0 },
    };
    EXPECT_TRUE(ExtractedField::decode(std::nullopt).isEmpty());
    for (const Row& row : rows)
        EXPECT_EQ(ExtractedField::decode(QString::fromUtf8(row.json)).size(), row.count) << row.json;
}

// Python's json module writes and reads the stored form: dates survive bit for bit both ways.
TEST(ExtractedField, StoredFormMatchesPythonJson)
{
    QM_REQUIRE_PROGRAM("python3");
    // Covers a whole number, a negative fraction, non-ASCII letters, quotes that need escaping,
    // and a field without a date, for which the script prints "-".
    const QList<ExtractedField> fields {
        ExtractedField(Kind::date, QStringLiteral("3/15/2024"), Date(732150000.0)),
        ExtractedField(Kind::warrantyUntil, QStringLiteral("Ä – ü"), Date(-123456789.987654321)),
        ExtractedField(Kind::sender, QStringLiteral("Nord \"Energie\" GmbH")),
    };
    const auto json = ExtractedField::encode(fields);
    ASSERT_TRUE(json);
    // Python reads our text, writes back the bytes of each date's double and re-encodes the list
    // in its own spelling (spaces, escaped non-ASCII).
    const auto result = TestEnvironment::runPython(QStringLiteral(
        "import json, struct, sys\n"
        "items = json.loads(sys.stdin.read())\n"
        "print(' '.join(struct.pack('<d', float(i['date'])).hex() if 'date' in i else '-' for i in items))\n"
        "print(json.dumps(items))\n"), {}, json->toUtf8());
    ASSERT_TRUE(result.ok()) << result.standardError.constData();
    // Trimming removes the line break after the last print, which would otherwise yield a third,
    // empty piece. The dumped list stays on one line because JSON escapes line breaks inside
    // strings.
    const QList<QByteArray> lines = result.standardOutput.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2);
    const QList<QByteArray> hex = lines[0].split(' ');
    ASSERT_EQ(hex.size(), 3);
    // Only the first two fields have a date to dereference; the third is checked after the loop.
    for (int i = 0; i < 2; ++i) {
        // Compares the eight bytes of the double and not a printed number, so even a difference in
        // the last bit is noticed.
        const double ours = fields[i].date->timeIntervalSinceReferenceDate();
        QByteArray bytes(sizeof(double), Qt::Uninitialized);
        std::memcpy(bytes.data(), &ours, sizeof(double)); // little-endian machine, as '<d'
        EXPECT_EQ(hex[i], bytes.toHex()) << i;
    }
    EXPECT_EQ(hex[2], "-");
    EXPECT_EQ(ExtractedField::decode(QString::fromUtf8(lines[1])), fields);
}

} // namespace
