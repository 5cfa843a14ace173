#include "Quillmark/doctypes/DocumentTypesPage.h"

#include "content/TagRulesStore.h"
#include "support/Screenshot.h"
#include "support/TestEnvironment.h"

#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QList<TagRule> typen(int anzahl)
{
    QList<TagRule> out;
    for (int i = 0; i < anzahl; ++i)
        out.append(TagRule(QStringLiteral("T%1").arg(i), QStringLiteral("Document type %1").arg(i),
                           i % 7 == 3 ? QStringList() : QStringList { QStringLiteral("keyword %1").arg(i), QStringLiteral("other words") },
                           i % 2 ? QStringList { QStringLiteral("Tax"), QStringLiteral("2026") } : QStringList(),
                           i % 3 ? std::optional<QString>(QStringLiteral("{\"a\": 1}")) : std::nullopt, i == 5));
    return out;
}

} // namespace

TEST(DocumentTypesScreenshotChild, TwelveAndHundredTypes)
{
    if (qEnvironmentVariable("QM_DOCTYPES_CHILD") != QLatin1String("shots"))
        GTEST_SKIP() << "runs under Xvfb as a child of DocumentTypesScreenshots.UnderXvfb";
    for (int anzahl : { 12, 100 }) {
        TagRulesStore::save(typen(anzahl));
        DocumentTypesPage page;
        page.resize(900, 640);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        QTest::qWait(100);
        const QString datei = Screenshot::save(&page, QStringLiteral("doctypes-%1").arg(anzahl));
        EXPECT_GT(QFileInfo(datei).size(), 1000) << datei.toStdString();
    }
}

TEST(DocumentTypesScreenshots, UnderXvfb)
{
    if (!TestEnvironment::hasProgram(QStringLiteral("xvfb-run")))
        GTEST_SKIP() << "xvfb-run (xvfb) is not installed";
    const QString fehler = Screenshot::runUnderXvfb(QStringLiteral("DocumentTypesScreenshotChild.*"), QStringLiteral("QM_DOCTYPES_CHILD"), QStringLiteral("shots"));
    EXPECT_TRUE(fehler.isEmpty()) << fehler.toStdString();
}
