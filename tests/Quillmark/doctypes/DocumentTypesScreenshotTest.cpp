/*
 * Photographs the document types page at several widths and list lengths and checks that its list
 * never needs to scroll sideways. The work is split over two tests. The one at the end hands the
 * name pattern of the other, plus an environment variable and its value, to the helper for Xvfb,
 * and the other skips itself unless it finds that value. Each picture starts by writing generated
 * rules to the store, and the page is built afterwards.
 */
#include "Quillmark/doctypes/DocumentTypesPage.h"

#include "content/TagRulesStore.h"
#include "support/Screenshot.h"
#include "support/TestEnvironment.h"

#include <QFileInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Type 1 has a name of one long word and a keyword longer than its column.
QList<TagRule> typen(int anzahl)
{
    // The index alone decides the shape of a rule, so pictures repeat. With 12 types, numbers 3
    // and 10 have no keywords, odd numbers carry two tags, 0, 3, 6 and 9 have no prompt text, and
    // number 5 is the one with the last flag set.
    QList<TagRule> out;
    for (int i = 0; i < anzahl; ++i)
        out.append(TagRule(QStringLiteral("T%1").arg(i),
                           i == 1 ? QStringLiteral("Krankenversicherungsbeitragsrückerstattungsbescheid") : QStringLiteral("Document type %1").arg(i),
                           i % 7 == 3 ? QStringList()
                                      : QStringList { i == 1 ? QStringLiteral("notice of refund of health insurance contributions") : QStringLiteral("keyword %1").arg(i),
                                                      QStringLiteral("other words") },
                           i % 2 ? QStringList { QStringLiteral("Tax"), QStringLiteral("2026") } : QStringList(),
                           i % 3 ? std::optional<QString>(QStringLiteral("{\"a\": 1}")) : std::nullopt, i == 5));
    return out;
}

} // namespace

// 660 wide is the page in the settings window at its default size, 560 at its smallest.
TEST(DocumentTypesScreenshotChild, TwelveAndHundredTypes)
{
    if (qEnvironmentVariable("QM_DOCTYPES_CHILD") != QLatin1String("shots"))
        GTEST_SKIP() << "runs under Xvfb as a child of DocumentTypesScreenshots.UnderXvfb";
    struct Shot {
        int anzahl;
        int breite;
        QString name;
    };
    const Shot shots[] {
        { 12, 900, QStringLiteral("doctypes-12") },
        { 12, 660, QStringLiteral("doctypes-12-660") },
        { 12, 560, QStringLiteral("doctypes-12-560") },
        { 100, 900, QStringLiteral("doctypes-100") },
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.name.toStdString());
        // The page is given no list, so the rules must be in the store before it is constructed.
        TagRulesStore::save(typen(shot.anzahl));
        DocumentTypesPage page;
        page.resize(shot.breite, 640);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        QTest::qWait(100);
        auto* flaeche = page.findChild<QScrollArea*>();
        ASSERT_NE(flaeche, nullptr);
        // A maximum of 0 means the content is no wider than the viewport, even with the long word
        // of type 1.
        EXPECT_EQ(flaeche->horizontalScrollBar()->maximum(), 0);
        const QString datei = Screenshot::save(&page, shot.name);
        // QFileInfo reports size 0 for a file that does not exist, so this also fails when nothing
        // was written.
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
