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

// The end-of-batch message counts the files processed and, apart from them, the files that
// failed: no catalogue may word the second count as a part of the first ("1 processed, of which
// 3 with errors").
TEST_F(StringCatalogueTest, TheEndOfBatchMessageGivesTwoSeparateCounts)
{
    const std::pair<AppLanguage, const char16_t*> texts[] = {
        { AppLanguage::ja, u"1 件のファイルを正常に処理し、3 件はエラーで処理できませんでした。詳細はログをご覧ください。" },
        { AppLanguage::fr, u"1 fichier(s) traité(s) avec succès, 3 en échec. Voir le journal pour les détails." },
        { AppLanguage::zh, u"已成功处理 1 个文件，3 个文件处理失败。详情请查看日志。" },
        { AppLanguage::ko, u"파일 1개를 정상적으로 처리했고 3개는 오류로 처리하지 못했습니다. 자세한 내용은 로그를 확인하세요." },
        { AppLanguage::pl, u"Pomyślnie przetworzone pliki: 1, nieudane: 3. Szczegóły w dzienniku." },
        { AppLanguage::ar, u"عدد الملفات المعالجة بنجاح: 1، وعدد الملفات التي تعذّرت معالجتها: 3. التفاصيل في السجل." },
        { AppLanguage::de, u"1 Datei(en) verarbeitet, 3 mit Fehlern. Details stehen im Protokoll." },
    };
    for (const auto& [language, text] : texts) {
        ASSERT_TRUE(StringCatalogue::install(language)) << language.rawValue().toStdString();
        EXPECT_EQ(MessageFormat::localizedFormat("%1$d file(s) processed, %2$d with errors. See the log for details.", 1, 3),
                  QString::fromUtf16(text))
            << language.rawValue().toStdString();
    }
}
