// The string catalogue against the code: every key lupdate finds in the code (and the desktop
// entry's texts) is in the file of every complete language (translations/languages.txt),
// translated, with its placeholders kept; the desktop entry carries those translations.
#include "translations/tool/Catalogue.h"

#include "content/AppLanguage.h"
#include "support/TestEnvironment.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

QString translationsDir()
{
    return QDir(TestEnvironment::sourceDir()).filePath(QStringLiteral("translations"));
}

} // namespace

TEST(StringCatalogue, EveryKeyOfTheCodeIsTranslatedInEveryCompleteLanguage)
{
    const Catalogue::Scan scan = Catalogue::scan(QStringLiteral(QM_LUPDATE), TestEnvironment::sourceDir(), translationsDir());
    ASSERT_TRUE(scan.error.isEmpty()) << scan.error.toStdString();
    // The scan itself sees the code: the file-name fallback is one of hundreds of keys.
    ASSERT_GT(scan.keys.size(), 500);
    ASSERT_TRUE(std::any_of(scan.keys.begin(), scan.keys.end(), [](const Catalogue::Message& m) { return m.source == u"Document"; }));

    const QStringList languages = Catalogue::completeLanguages(translationsDir());
    ASSERT_TRUE(languages.contains(u"de"));
    const Catalogue::Identical identical = Catalogue::readIdentical(QDir(translationsDir()).filePath(QStringLiteral("identical.txt")));
    QList<Catalogue::Problem> problems = scan.problems;
    for (const QString& language : languages) {
        ASSERT_TRUE(Catalogue::allLanguages().contains(language)) << language.toStdString() << " is not a content language";
        QString error;
        const auto file = Catalogue::readTs(QDir(translationsDir()).filePath(Catalogue::fileName(language)), &error);
        ASSERT_TRUE(file) << error.toStdString();
        problems += Catalogue::check(*file, Catalogue::fileName(language), scan.keys, identical);
    }
    // The desktop entry's texts are keys too, and the entry carries their translations.
    ASSERT_TRUE(std::any_of(scan.keys.begin(), scan.keys.end(), [](const Catalogue::Message& m) {
        return m.files.contains(u"../data/com.veltane.quillmark.desktop");
    }));
    problems += Catalogue::checkDesktopEntry(TestEnvironment::sourceDir(), translationsDir());
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " problem(s) in the string catalogue:\n"
                                    << Catalogue::report(problems).toStdString();
}

TEST(StringCatalogue, EveryContentLanguageHasItsLinguistFile)
{
    // The files of the languages still being translated are kept in step with the code too, so
    // no language starts from nothing when it is completed.
    for (const QString& language : Catalogue::allLanguages()) {
        QString error;
        const auto file = Catalogue::readTs(QDir(translationsDir()).filePath(Catalogue::fileName(language)), &error);
        ASSERT_TRUE(file) << error.toStdString();
        EXPECT_EQ(file->language, language);
        EXPECT_EQ(file->sourceLanguage, u"en");
    }
}
