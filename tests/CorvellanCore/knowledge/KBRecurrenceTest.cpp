/*
 * Pins the JSON form of recurrences and template fields in both directions. The tests build a
 * record, encode it, compare keys or exact bytes, and decode it back to an equal record. Tables of
 * handwritten texts then show what the decoders accept; a refused text gives an empty optional,
 * not a partly filled record. Costs, integer limits and hashing are checked on the same records.
 * The tests share no state and can run in any order.
 */
#include "fields/KBTemplateField.h"
#include "knowledge/KBRecurrence.h"

#include <QJsonDocument>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

TEST(KBRecurrence, JsonLeavesUnsetFieldsOutAndRoundTrips)
{
    // Sets all the optional fields. The start date has a fraction that a double holds exactly, so
    // comparing after the round trip needs no tolerance.
    const KBRecurrence full = KBRecurrence::make(KBRhythm::quarterly, 2, Date(700000000.25), Date(800000000), 12, 89.9,
                                                 QStringLiteral("EUR"), Date(750000000), 30, KBNoticeTarget::termEnd);
    const QJsonObject json = *full.toJson();
    // QJsonObject returns its keys sorted, hence the alphabetical list rather than the order of
    // the arguments.
    EXPECT_EQ(json.keys(), QStringList({ "amount", "amountSince", "autoRenewMonths", "currency", "endDate", "every", "noticeDays",
                                         "noticeTarget", "rhythm", "startDate" }));
    EXPECT_EQ(KBRecurrence::fromJson(json), full);
    EXPECT_EQ(KBRecurrence::fromJsonText(QString::fromUtf8(*full.toJsonText())), full);

    const KBRecurrence bare = KBRecurrence::make(KBRhythm::monthly, 0, Date(1), {}, {}, {}, {}, {}, {}, KBNoticeTarget::anytime);
    // make() raises an interval of 0 to 1.
    EXPECT_EQ(bare.every, 1);
    EXPECT_EQ(QJsonDocument(*bare.toJson()).toJson(QJsonDocument::Compact),
              QByteArray(R"({"every":1,"noticeTarget":"anytime","rhythm":"monthly","startDate":1})"));
    // Without an amount there is no cost, which is different from a cost of zero.
    EXPECT_EQ(bare.monthlyCost(), std::nullopt);
    // Every 2 quarters means a payment each half year, so 4 / 2 = 2 payments and 2 * 89.9 = 179.8
    // a year.
    EXPECT_DOUBLE_EQ(full.yearlyCost().value(), 2 * 89.9);
    // Weekly costs go through the year: 52.1775 weeks * 7 = 365.2425 a year, divided by 12 is
    // about 30.44 a month.
    EXPECT_DOUBLE_EQ(KBRecurrence::make(KBRhythm::weekly, 1, Date(0), {}, {}, 7, {}, {}, {}, KBNoticeTarget::monthEnd).monthlyCost().value(),
                     52.1775 * 7 / 12);

    // JSON has no number for infinity, so the whole record fails to encode instead of losing its
    // amount.
    KBRecurrence infinite = bare;
    infinite.amount = std::numeric_limits<double>::infinity();
    EXPECT_EQ(infinite.toJson(), std::nullopt);

    // Decoding keeps values as stored and refuses wrong types and unknown values.
    const std::pair<const char*, bool> texts[] = {
        { R"({"rhythm":"yearly","every":-2,"startDate":5,"noticeTarget":"monthEnd","endDate":null,"extra":1})", true },
        { R"({"rhythm":"yearly","every":1,"startDate":5})", false },
        { R"({"rhythm":"hourly","every":1,"startDate":5,"noticeTarget":"anytime"})", false },
        { R"({"rhythm":"yearly","every":1.5,"startDate":5,"noticeTarget":"anytime"})", false },
        { R"({"rhythm":"yearly","every":1,"startDate":"5","noticeTarget":"anytime"})", false },
        { R"({"rhythm":"yearly","every":1,"startDate":5,"noticeTarget":"anytime","amount":"3"})", false },
        { "", false },
        { "[]", false },
    };
    // A null endDate counts as unset and the unknown key "extra" is ignored, but noticeTarget is
    // required. Types are not converted: "5" is no date, "3" is no amount and 1.5 is no interval.
    for (const auto& [text, decodes] : texts)
        EXPECT_EQ(KBRecurrence::fromJsonText(QString::fromUtf8(text)).has_value(), decodes) << text;
    // Unlike make(), decoding does not correct the interval, so code that reads stored records can
    // meet values below 1.
    EXPECT_EQ(KBRecurrence::fromJsonText(QString::fromUtf8(texts[0].first))->every, -2);
}

TEST(KBTemplateField, JsonRequiresNameAndKnownType)
{
    // A question of one space is still written out, yet it does not count as a question. The unset
    // last member leaves no key.
    const KBTemplateField field { QStringLiteral("Amount"), KBFieldType::currency, QStringLiteral("in EUR"), QStringLiteral(" "), {} };
    EXPECT_EQ(QJsonDocument(field.toJson()).toJson(QJsonDocument::Compact),
              QByteArray(R"({"hint":"in EUR","name":"Amount","question":" ","type":"currency"})"));
    EXPECT_FALSE(field.asksAQuestion());
    EXPECT_EQ(KBTemplateField::fromJson(field.toJson()), field);
    // An element without a name or a known type makes the list fail to decode. Type names are case
    // sensitive, so "String" is refused. "[]" decodes to an empty list, which callers can tell
    // from a text that failed.
    const std::pair<const char*, bool> lists[] = {
        { R"([{"name":"A","type":"string","hint":null},{"name":"B","type":"date","question":"When?"}])", true },
        { R"([{"name":"A"}])", false },
        { R"([{"type":"string"}])", false },
        { R"([{"name":"A","type":"String"}])", false },
        { R"([{"name":"A","type":"string","hint":3}])", false },
        { "[]", true },
        { "not json", false },
    };
    for (const auto& [text, decodes] : lists)
        EXPECT_EQ(KBTemplateField::listFromJson(text).has_value(), decodes) << text;
    EXPECT_TRUE(KBTemplateField::listFromJson(lists[0].first)->at(1).asksAQuestion());
    EXPECT_EQ(KBTemplateField::named(QStringLiteral("X")).type, KBFieldType::string);
    EXPECT_EQ(displayName(KBFieldType::url), u"URL");
    EXPECT_EQ(kbFieldTypeFromRawValue(u"location"), KBFieldType::location);
}

TEST(KBRecurrence, JsonIntegersAreExactOverSixtyFourBits)
{
    // Above 2^53 a double no longer holds every integer; the JSON keeps them exact.
    KBRecurrence r = KBRecurrence::make(KBRhythm::daily, 9007199254740993LL, Date(0), {}, std::numeric_limits<qint64>::min(), {}, {}, {},
                                        std::numeric_limits<qint64>::max(), KBNoticeTarget::anytime);
    const QByteArray text = *r.toJsonText();
    // 9007199254740993 is 2^53 + 1; a detour through double would print 9007199254740992. Looking
    // at the text catches a loss that happens while encoding.
    EXPECT_TRUE(text.contains(R"("every":9007199254740993)")) << text.constData();
    EXPECT_TRUE(text.contains(R"("autoRenewMonths":-9223372036854775808)")) << text.constData();
    EXPECT_EQ(KBRecurrence::fromJsonText(QString::fromUtf8(text)), r);
    // One more than the largest qint64 must be refused, not wrapped or rounded.
    EXPECT_EQ(KBRecurrence::fromJsonText(R"({"rhythm":"daily","every":9223372036854775808,"startDate":0,"noticeTarget":"anytime"})"),
              std::nullopt);
    // A number written with a fraction part is accepted when its value is whole: 3.0 gives 3,
    // while 1.5 above is refused.
    EXPECT_EQ(KBRecurrence::fromJsonText(R"({"rhythm":"daily","every":3.0,"startDate":0,"noticeTarget":"anytime"})")->every, 3);

    // Equal records hash alike; the hash sees every field.
    KBRecurrence other = r;
    EXPECT_EQ(qHash(other), qHash(r));
    other.noticeDays.reset();
    EXPECT_NE(qHash(other), qHash(r));
}
