#include "content/AppLanguage.h"

#include "support/QtPrinters.h"

#include <QLocale>

#include <gtest/gtest.h>

TEST(AppLanguage, ChoosesTheFirstPreferredLocalizationThatIsALanguage)
{
    struct Row {
        QStringList preferred;
        AppLanguage expected;
    };
    const Row rows[] = {
        { { "fr-CA", "en" }, AppLanguage::fr },
        { { "xx", "de-AT" }, AppLanguage::de },
        { { "Base" }, AppLanguage::en },
        { {}, AppLanguage::en },
        { { "pt-BR" }, AppLanguage::pt },
        { { "zh-Hans-CN", "ja" }, AppLanguage::zh },
        { { "nb" }, AppLanguage::nb },
        { { "no", "sv" }, AppLanguage::sv },     // "no" is not a content language
        { { "DE-at" }, AppLanguage::de },        // the first two characters are lower-cased
        { { "C" }, AppLanguage::en },
        { { "e" }, AppLanguage::en },
    };
    for (const Row& row : rows)
        EXPECT_EQ(AppLanguage::choose(row.preferred), row.expected) << row.preferred.join(u',').toStdString();
}

TEST(AppLanguage, RawValuesAreExactTwoLetterCodes)
{
    EXPECT_EQ(AppLanguage::fromRawValue(u"de"), AppLanguage(AppLanguage::de));
    EXPECT_EQ(AppLanguage::fromRawValue(u"DE"), std::nullopt);
    EXPECT_EQ(AppLanguage::fromRawValue(u"de-AT"), std::nullopt);
    EXPECT_EQ(AppLanguage::fromRawValue(u""), std::nullopt);
    EXPECT_EQ(AppLanguage::fromRawValue(u"id"), AppLanguage(AppLanguage::id));

    const auto& all = AppLanguage::allCases();
    ASSERT_EQ(all.size(), 22u);
    EXPECT_EQ(all.front(), AppLanguage::en);
    EXPECT_EQ(all.back(), AppLanguage::ms);
    for (AppLanguage language : all) {
        EXPECT_EQ(AppLanguage::fromRawValue(language.rawValue()), language);
        EXPECT_EQ(language.isMachineTranslated(), language != AppLanguage::en && language != AppLanguage::de);
        EXPECT_FALSE(language.displayName().isEmpty());
    }
    EXPECT_EQ(AppLanguage(AppLanguage::de).displayName(), u"Deutsch");
    EXPECT_EQ(AppLanguage(AppLanguage::ja).displayName(), u"日本語");
    EXPECT_EQ(AppLanguage(AppLanguage::vi).displayName(), u"Tiếng Việt");
    EXPECT_EQ(qHash(AppLanguage(AppLanguage::fr)), qHash(QStringLiteral("fr")));
}

TEST(AppLanguage, CurrentFollowsTheOverrideAndOtherwiseTheEnvironment)
{
    AppLanguage::setPreferredLocalizationsOverride(QStringList { "de-AT", "en" });
    EXPECT_EQ(AppLanguage::current(), AppLanguage::de);
    AppLanguage::setPreferredLocalizationsOverride(QStringList { "ja" });
    EXPECT_EQ(AppLanguage::current(), AppLanguage::ja);
    AppLanguage::setPreferredLocalizationsOverride(std::nullopt);
    EXPECT_EQ(AppLanguage::preferredLocalizations(), QLocale::system().uiLanguages());
    EXPECT_EQ(AppLanguage::current(), AppLanguage::choose(QLocale::system().uiLanguages()));
}
