#include "content/StringCatalogue.h"

#include "foundation/MessageFormat.h"

#include <QFile>
#include <QGuiApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Puts the application back into English after each test.
class StringCatalogueTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        StringCatalogue::install(AppLanguage::en);
        AppLanguage::setPreferredLocalizationsOverride(std::nullopt);
    }
};

// Qt's own text of the standard dialogs' cancel button.
QString qtCancel()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

} // namespace

TEST_F(StringCatalogueTest, EachCompiledLanguageAnswersTheCoreLookupAndLaysOutInItsDirection)
{
    // The file-name fallback, which "follows the interface language".
    const std::pair<AppLanguage, const char16_t*> documents[] = {
        { AppLanguage::de, u"Dokument" },
        { AppLanguage::ar, u"مستند" },
        { AppLanguage::ja, u"書類" },
        { AppLanguage::th, u"เอกสาร" },
    };
    for (const auto& [language, document] : documents) {
        ASSERT_TRUE(QFile::exists(StringCatalogue::resourcePath(language))) << language.rawValue().toStdString();
        ASSERT_TRUE(StringCatalogue::install(language)) << language.rawValue().toStdString();
        EXPECT_EQ(StringCatalogue::installed(), language);
        EXPECT_EQ(MessageFormat::localized("Document"), QString::fromUtf16(document));
        EXPECT_EQ(QGuiApplication::layoutDirection(), QLocale(language.rawValue()).textDirection()) << language.rawValue().toStdString();
    }
    // Every compiled catalogue loads and answers the fallback's key (with the same word as in
    // English where that is the language's word, as in French), laid out in its direction.
    for (AppLanguage language : AppLanguage::allCases()) {
        if (language == AppLanguage::en || !QFile::exists(StringCatalogue::resourcePath(language)))
            continue;
        ASSERT_TRUE(StringCatalogue::install(language)) << language.rawValue().toStdString();
        QTranslator compiled;
        ASSERT_TRUE(compiled.load(StringCatalogue::resourcePath(language)));
        EXPECT_FALSE(compiled.translate("Localizable", "Document").isEmpty()) << language.rawValue().toStdString();
        EXPECT_EQ(QGuiApplication::layoutDirection(), QLocale(language.rawValue()).textDirection()) << language.rawValue().toStdString();
    }
}

TEST_F(StringCatalogueTest, QtsOwnTextsFollowAndEnglishPutsEverythingBack)
{
    ASSERT_TRUE(StringCatalogue::install(AppLanguage::de, QLocale(QStringLiteral("de_AT"))));
    EXPECT_EQ(qtCancel(), u"Abbrechen");
    EXPECT_EQ(MessageFormat::localizedFormat("Text file read (%d characters).", 12), u"Textdatei gelesen (12 Zeichen).");

    ASSERT_TRUE(StringCatalogue::install(AppLanguage::en));
    EXPECT_EQ(StringCatalogue::installed(), AppLanguage::en);
    EXPECT_EQ(qtCancel(), u"Cancel");
    EXPECT_EQ(MessageFormat::localized("Document"), u"Document");
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

TEST_F(StringCatalogueTest, ALanguageWithoutCatalogueStaysEnglishThroughout)
{
    std::optional<AppLanguage> missing;
    for (AppLanguage language : AppLanguage::allCases())
        if (language != AppLanguage::en && !QFile::exists(StringCatalogue::resourcePath(language)))
            missing = language;
    if (!missing)
        GTEST_SKIP() << "every language has its catalogue";
    StringCatalogue::install(AppLanguage::de);
    EXPECT_FALSE(StringCatalogue::install(*missing));
    EXPECT_EQ(StringCatalogue::installed(), AppLanguage::en);
    // Neither our texts nor Qt's are left half in another language.
    EXPECT_EQ(MessageFormat::localized("Document"), u"Document");
    EXPECT_EQ(qtCancel(), u"Cancel");
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

TEST_F(StringCatalogueTest, TheSessionsLanguageIsTheContentLanguage)
{
    AppLanguage::setPreferredLocalizationsOverride(QStringList { QStringLiteral("eo"), QStringLiteral("de-CH"), QStringLiteral("en") });
    ASSERT_TRUE(StringCatalogue::installForSession());
    EXPECT_EQ(StringCatalogue::installed(), AppLanguage::de);
    EXPECT_EQ(MessageFormat::localized("Settings"), u"Einstellungen");
}
