// The answer block views: a table's columns and copied text, the folding of long code, and the
// copy button's clipboard and two-second confirmation.
#include "widgets/chat/AntwortViews.h"

#include "support/Eventually.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

// Builds the answer views directly, without showing them, and works them through their own
// buttons. The table and code tests compare what is displayed with what the copy button would put
// on the clipboard, since the two differ on purpose. Because no view is shown, folding is read
// with isHidden, which reports the part's own setting; isVisible would be false either way. The
// last test uses the application's real clipboard and real time, so it runs for about two seconds
// and needs an event loop that is not held up.
TEST(AntwortViews, ATableShowsTheWidestRowsColumnsAndCopiesOnlyTheCellsThatExist)
{
    const QStringList kopf { "a", "b" };
    const QList<QStringList> zeilen { { "1", "2", "3" }, { "x" } };
    // Header of 2 cells, rows of 3 and 1: the widest row decides, so the grid has 3 columns.
    AntwortTabelle table(kopf, zeilen);
    EXPECT_EQ(AntwortTabelle::spaltenzahl(kopf, zeilen), 3);
    EXPECT_EQ(AntwortTabelle::spaltenzahl({}, {}), 0);
    // Grid row 0 is the header, so row 2 is the short row "x"; it too must have a cell in each
    // column.
    for (int s = 0; s < 3; ++s)
        ASSERT_NE(table.zelle(2, s), nullptr);
    EXPECT_EQ(table.zelle(0, 2)->text(), u"");
    EXPECT_EQ(table.zelle(2, 1)->text(), u"");
    EXPECT_EQ(table.zelle(1, 2)->text(), u"3");
    EXPECT_EQ(table.zelle(0, 0)->textFormat(), Qt::PlainText);
    // The filler cells are left out of the copy: the header ends after "b" and the last line is
    // "x" without trailing tabs.
    EXPECT_EQ(table.kopierKnopf()->text(), u"a\tb\n1\t2\t3\nx");
    EXPECT_EQ(table.kopierKnopf()->titel(), u"Copy table");
    EXPECT_EQ(AntwortTabelle::alsTabulatortext({ "a", "b" }, { { "1", "2" } }), u"a\tb\n1\t2");
}

TEST(AntwortViews, CodeOfThirteenLinesOrMoreStartsFoldedBehindItsToggle)
{
    EXPECT_EQ(AntwortCode::zeilenzahl(QString()), 1);
    // A line break at the end opens one more, empty line.
    EXPECT_EQ(AntwortCode::zeilenzahl(QStringLiteral("a\n")), 2);
    // CR and LF count as a break each, which gives "a", an empty line and "b".
    EXPECT_EQ(AntwortCode::zeilenzahl(QStringLiteral("a\r\nb")), 3);
    EXPECT_EQ(AntwortCode::zeilenzahl(QStringLiteral("a\u2028b\u0085c")), 3);

    // Twelve lines joined by eleven breaks, the longest code that still starts open and has no
    // toggle.
    const QString twelve = QStringList(12, QStringLiteral("x = 1")).join(u'\n');
    AntwortCode kurz(QStringLiteral("python"), twelve);
    EXPECT_EQ(kurz.umschalter(), nullptr);
    ASSERT_NE(kurz.kopfzeile(), nullptr);
    EXPECT_EQ(kurz.kopfzeile()->text(), u"PYTHON");
    EXPECT_FALSE(kurz.codeBereich()->isHidden());
    EXPECT_EQ(kurz.codeText()->text(), twelve);

    AntwortCode ohneTag(std::nullopt, QStringLiteral("ls"));
    EXPECT_EQ(ohneTag.kopfzeile(), nullptr);
    EXPECT_EQ(ohneTag.umschalter(), nullptr);

    // One more break makes thirteen. The tab shows that the copy keeps the code exactly as given.
    const QString thirteen = twelve + QStringLiteral("\n\tlast");
    // Without a tag the toggle reads "Code"; with one it is the tag in capitals, where one ß
    // becomes SS.
    for (const auto& [tag, label] : QList<std::pair<std::optional<QString>, QString>> { { std::nullopt, "Code" }, { QStringLiteral("straße"), "STRASSE" } }) {
        AntwortCode lang(tag, thirteen);
        ASSERT_NE(lang.umschalter(), nullptr);
        EXPECT_EQ(lang.umschalter()->text(), label);
        // When folding applies, the toggle carries the language and the header line gives the
        // number of lines instead.
        EXPECT_EQ(lang.kopfzeile()->text(), u"13 lines");
        EXPECT_TRUE(lang.codeBereich()->isHidden());
        EXPECT_EQ(lang.kopierKnopf()->text(), thirteen);
        lang.umschalter()->click();
        EXPECT_TRUE(lang.ausgeklappt());
        EXPECT_FALSE(lang.codeBereich()->isHidden());
        lang.umschalter()->click();
        EXPECT_TRUE(lang.codeBereich()->isHidden());
    }
}

TEST(AntwortViews, CopyingReplacesEveryFormatAndTheMarkEndsTwoSecondsAfterTheFirstPress)
{
    // The clipboard takes ownership of this object. It holds three formats, so one left over after
    // the copy would show in formats().
    auto* before = new QMimeData;
    before->setHtml(QStringLiteral("<b>old</b>"));
    before->setText(QStringLiteral("old"));
    before->setData(QStringLiteral("application/x-other"), "x");
    QApplication::clipboard()->setMimeData(before);

    KopierKnopf knopf(QStringLiteral("a\tb\n1\t2"));
    // The qualified call reads the button's caption; KopierKnopf's own text() returns the text to
    // be copied.
    EXPECT_EQ(knopf.QToolButton::text(), u"Copy");
    knopf.click();
    const QMimeData* now = QApplication::clipboard()->mimeData();
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->formats(), QStringList({ "text/plain" }));
    EXPECT_EQ(now->text(), u"a\tb\n1\t2");
    EXPECT_TRUE(knopf.kopiert());
    EXPECT_EQ(knopf.QToolButton::text(), u"Copied");

    // A second press a second later does not lengthen the first one's wait.
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(1000);
    knopf.click();
    // Waits until 1700 ms after the first press, when the mark must still stand.
    QTest::qWait(int(1700 - clock.elapsed()));
    EXPECT_TRUE(knopf.kopiert());
    QM_ASSERT_EVENTUALLY_WITHIN(!knopf.kopiert(), 1500);
    // The mark should end near 2000 ms. Had the second press at 1000 ms restarted the wait, it
    // would end near 3000 ms and miss this limit.
    EXPECT_LT(clock.elapsed(), 2900);
    EXPECT_EQ(knopf.QToolButton::text(), u"Copy");
}
