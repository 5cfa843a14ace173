#include "content/demo/DemoBuild.h"
#include "content/demo/DemoRecords.h"

#include "support/QtPrinters.h"
#include "support/ScopedTimeZone.h"

#include "DemoTestSupport.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace DemoTest;

TEST(DemoRecords, RawValuesAreExact)
{
    // Every case by its name, and texts that differ in case, blanks or emptiness make none.
    for (DemoAudience audience : demoAudienceAllCases)
        EXPECT_EQ(fromRawValue<DemoAudience>(rawValue(audience)), audience);
    EXPECT_EQ(rawValue(DemoAudience::law), QStringLiteral("law"));
    EXPECT_EQ(fromRawValue<DemoAudience>(u"law"), DemoAudience::law);
    for (const char16_t* text : { u"Law", u" law", u"law ", u"", u"LAW", u"laws" })
        EXPECT_FALSE(fromRawValue<DemoAudience>(text)) << QString::fromUtf16(text).toStdString();

    EXPECT_EQ(fromRawValue<DemoPayment::NoticeTarget>(u"monthEnd"), DemoPayment::NoticeTarget::monthEnd);
    EXPECT_FALSE(fromRawValue<DemoPayment::NoticeTarget>(u"monthend"));
    EXPECT_EQ(fromRawValue<DemoPayment::NoticeTarget>(u"termEnd"), DemoPayment::NoticeTarget::termEnd);
    EXPECT_EQ(fromRawValue<DemoPayment::NoticeTarget>(u"anytime"), DemoPayment::NoticeTarget::anytime);
    EXPECT_EQ(fromRawValue<DemoPayment::Rhythm>(u"quarterly"), DemoPayment::Rhythm::quarterly);
    EXPECT_FALSE(fromRawValue<DemoPayment::Rhythm>(u"Quarterly"));
    EXPECT_EQ(rawValue(DemoPayment::Rhythm::yearly), QStringLiteral("yearly"));
    EXPECT_EQ(fromRawValue<DemoFieldType>(u"currency"), DemoFieldType::currency);
    EXPECT_EQ(fromRawValue<DemoFieldType>(u"string"), DemoFieldType::string);
    EXPECT_FALSE(fromRawValue<DemoFieldType>(u"String"));

    ASSERT_EQ(demoAudienceAllCases.size(), 4u);
    EXPECT_EQ(demoAudienceAllCases[0], DemoAudience::family);
    EXPECT_EQ(demoAudienceAllCases[1], DemoAudience::home);
    EXPECT_EQ(demoAudienceAllCases[2], DemoAudience::business);
    EXPECT_EQ(demoAudienceAllCases[3], DemoAudience::law);

    // Sets hash by case: each audience once, whatever the order of insertion.
    const QSet<DemoAudience> set { DemoAudience::law, DemoAudience::family, DemoAudience::law };
    EXPECT_EQ(set.size(), 2);
    EXPECT_TRUE(set.contains(DemoAudience::law));
    EXPECT_FALSE(set.contains(DemoAudience::home));
}

TEST(DemoRecords, DefaultsOfEachRecord)
{
    const Date when = Date::fromTimeIntervalSince1970(1774941300);
    const DemoPayment payment(DemoPayment::Rhythm::monthly, when, 945);
    EXPECT_EQ(payment.currency, QStringLiteral("EUR"));
    EXPECT_EQ(payment.noticeTarget, DemoPayment::NoticeTarget::anytime);
    EXPECT_FALSE(payment.amountSince || payment.termEnd || payment.autoRenewMonths || payment.noticeDays);

    const DemoDeadline deadline(when);
    EXPECT_FALSE(deadline.isReminder);
    EXPECT_EQ(deadline.leadDays, 0);
    EXPECT_FALSE(deadline.payment);

    const DemoProject project(QStringLiteral("P"), QStringLiteral("house.fill"), QStringLiteral("#16A34A"), DemoAudience::home);
    EXPECT_TRUE(project.subtitle.isEmpty());
    EXPECT_TRUE(project.folders.isEmpty() && project.fields.isEmpty() && project.smartFolders.isEmpty() && project.documents.isEmpty()
                && project.newVersions.isEmpty() && project.parentNames.isEmpty());
    EXPECT_FALSE(project.chat);
    EXPECT_FALSE(project.canBeParent);

    // A document's letter date is the clock at its making, not any moment a build was given.
    {
        const Date::ScopedNow clock(when);
        const DemoDocument document(QStringLiteral("a.pdf"), QStringLiteral("S"), QStringLiteral("T"), { QStringLiteral("l") });
        EXPECT_EQ(document.letterDate, when);
        EXPECT_FALSE(document.secondPage || document.folderKey || document.note || document.deadline);
        EXPECT_TRUE(document.tags.isEmpty() && document.fieldValues.isEmpty());
    }
    const DemoTurn turn(false, QStringLiteral("answer"));
    EXPECT_TRUE(turn.citations.isEmpty());
    const DemoCitation citation(QStringLiteral("a.pdf"), 2);
    EXPECT_EQ(citation.page, 2);
}

TEST(DemoRecords, FormatterPatternStyleAndCalendar)
{
    const ScopedTimeZone zone("Europe/Berlin");
    const Date fifthOfMarch = at(2026, 3, 5, 9, 0);
    using DemoContent::DateStyle;
    using DemoContent::formatter;
    struct Case {
        const char* locale;
        std::optional<QString> pattern;
        DateStyle style;
        const char16_t* expected;
    };
    const Case cases[] = {
        // The pattern wins over the style.
        { "de_DE", QStringLiteral("dd.MM.yyyy"), DateStyle::longStyle, u"05.03.2026" },
        { "en_US", std::nullopt, DateStyle::longStyle, u"March 5, 2026" },
        { "en_US", QStringLiteral("yyyy-MM-dd"), DateStyle::mediumStyle, u"2026-03-05" },
        { "en_US", QStringLiteral("MMM d, yyyy"), DateStyle::none, u"Mar 5, 2026" },
        { "de_DE", std::nullopt, DateStyle::longStyle, u"5. März 2026" },
        // Gregorian even where the locale counts its own years (Buddhist 2569 in Thai).
        { "th_TH", std::nullopt, DateStyle::mediumStyle, u"5 มี.ค. 2026" },
        { "ja_JP", std::nullopt, DateStyle::longStyle, u"2026年3月5日" },
        // No style and no pattern writes nothing, like a formatter with both styles at none.
        { "en_US", std::nullopt, DateStyle::none, u"" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(formatter(QLatin1String(c.locale), c.pattern, c.style).text(fifthOfMarch), QString::fromUtf16(c.expected));
    }
    // An unknown identifier still gives a formatter, with ICU's root data.
    EXPECT_FALSE(formatter(QStringLiteral("xx_YY"), std::nullopt, DateStyle::longStyle).text(fifthOfMarch).isEmpty());

    // The day is the one of the machine's zone when the formatter was made: 23:30 in Berlin on
    // the 5th is the 6th in Tokyo.
    const Date lateEvening = at(2026, 3, 5, 23, 30);
    const DemoContent::DateFormatter berlin = formatter(QStringLiteral("de_DE"), QStringLiteral("dd.MM.yyyy"), DateStyle::none);
    {
        const ScopedTimeZone tokyo("Asia/Tokyo");
        EXPECT_EQ(formatter(QStringLiteral("de_DE"), QStringLiteral("dd.MM.yyyy"), DateStyle::none).text(lateEvening), QStringLiteral("06.03.2026"));
    }
    EXPECT_EQ(berlin.text(lateEvening), QStringLiteral("05.03.2026"));
}
