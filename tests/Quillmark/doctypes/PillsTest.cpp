/*
 * Tests the building blocks of the pill rows from the bottom up: first the flow layout's
 * arithmetic on plain sizes, then the same layout on real widgets, then a single pill, the editor
 * that turns typed text into pills, and the helper that gives sheets their size bounds. The
 * arithmetic tests need no window. The editor tests send key presses and focus changes, so they
 * show a window first, and they compare the list, the draft, the pills and the change signal with
 * each other.
 */
#include "Quillmark/doctypes/EingabeZeile.h"
#include "Quillmark/doctypes/FlowLayout.h"
#include "Quillmark/doctypes/Pill.h"
#include "Quillmark/doctypes/PillEditorView.h"
#include "Quillmark/doctypes/SheetVergroesserbar.h"

#include "support/QtPrinters.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Makes sizes of one common height, for cases in which the widths alone matter.
QList<QSize> breiten(std::initializer_list<int> w, int hoehe = 20)
{
    QList<QSize> out;
    for (int x : w)
        out.append(QSize(x, hoehe));
    return out;
}

} // namespace

TEST(FlowLayout, BreaksRows)
{
    struct Fall {
        int maxWidth;
        QList<QSize> sizes;
        QList<QList<int>> rows;
        QList<int> widths;
    };
    // A row's width counts the spacing after each item, the last one too. In the first case 40 + 6
    // + 40 + 6 = 92, and the third item would end at 112, beyond 100, so it opens a new row of 20
    // + 6 = 26. An item wider than the limit gets a row to itself, and no empty row is put before
    // it, even at a limit of 0.
    const Fall faelle[] = {
        { 100, breiten({ 40, 40, 20 }), { { 0, 1 }, { 2 } }, { 92, 26 } },
        // Landing exactly on the edge still fits.
        { 100, breiten({ 40, 40, 8 }), { { 0, 1, 2 } }, { 106 } },
        { 100, breiten({ 150 }), { { 0 } }, { 156 } },
        { 100, breiten({ 10, 150, 10 }), { { 0 }, { 1 }, { 2 } }, { 16, 156, 16 } },
        { 0, breiten({ 5, 5 }), { { 0 }, { 1 } }, { 11, 11 } },
        { 100, {}, {}, {} },
    };
    for (const Fall& f : faelle) {
        const QList<FlowLayout::Row> rows = FlowLayout::computeRows(f.maxWidth, f.sizes, 6);
        QList<QList<int>> indices;
        QList<int> widths;
        for (const FlowLayout::Row& r : rows) {
            indices.append(r.indices);
            widths.append(r.width);
        }
        EXPECT_EQ(indices, f.rows) << f.maxWidth;
        EXPECT_EQ(widths, f.widths) << f.maxWidth;
    }
}

TEST(FlowLayout, ReportsSizes)
{
    // At 100 the first two items fill 92, so the 90 wide one wraps, and the first row is as high
    // as its tallest item, 24. At 50 each item has its own row, and the reported width stays 50
    // although one item is 90 wide.
    const QList<QSize> drei { QSize(40, 20), QSize(40, 24), QSize(90, 20) };
    // Unlimited width: the widest row including its trailing spacing; one row.
    EXPECT_EQ(FlowLayout::sizeThatFits(std::nullopt, breiten({ 30, 30 }), 6), QSize(72, 20));
    // Rows of 20 + 24 (one row of two) and 20, spacing 6.
    EXPECT_EQ(FlowLayout::sizeThatFits(100, drei, 6), QSize(100, 24 + 6 + 20));
    EXPECT_EQ(FlowLayout::sizeThatFits(50, drei, 6), QSize(50, 20 + 6 + 24 + 6 + 20));
    // Without items the offered width is returned unchanged and the height is 0, with no spacing
    // added.
    EXPECT_EQ(FlowLayout::sizeThatFits(100, {}, 6), QSize(100, 0));
    EXPECT_EQ(FlowLayout::sizeThatFits(std::nullopt, {}, 6), QSize(0, 0));
}

TEST(FlowLayout, PlacesLeftToRightAndRightToLeft)
{
    const QRect bounds(10, 5, 100, 200);
    const QList<QSize> sizes { QSize(40, 20), QSize(30, 10), QSize(50, 20), QSize(150, 12) };
    // The second item starts at 10 + 40 + 6 = 56. The third would not fit beside it, so it goes to
    // y = 5 + 20 + 6 = 31, and the last to 31 + 20 + 6 = 57, where it keeps its full width of 150
    // and runs past the right edge.
    EXPECT_EQ(FlowLayout::placements(bounds, sizes, 6, false),
              (QList<QRect> { QRect(10, 5, 40, 20), QRect(56, 5, 30, 10), QRect(10, 31, 50, 20), QRect(10, 57, 150, 12) }));
    // Right to left: each row starts at the right edge (x = 110) and goes left; the wide item
    // overflows the left edge. Shorter items share the row's top edge.
    EXPECT_EQ(FlowLayout::placements(bounds, sizes, 6, true),
              (QList<QRect> { QRect(70, 5, 40, 20), QRect(34, 5, 30, 10), QRect(60, 31, 50, 20), QRect(-40, 57, 150, 12) }));
}

TEST(FlowLayout, LaysOutWidgetsMirroredForRightToLeft)
{
    for (Qt::LayoutDirection richtung : { Qt::LeftToRight, Qt::RightToLeft }) {
        QWidget w;
        w.setLayoutDirection(richtung);
        auto* flow = new FlowLayout(&w, 6);
        QList<QWidget*> kinder;
        for (int breite : { 40, 40, 20 }) {
            auto* k = new QWidget(&w);
            k->setFixedSize(breite, 20);
            flow->addWidget(k);
            kinder.append(k);
        }
        // Two rows of 20 with 6 between them give 46, so the layout adds no margins of its own.
        EXPECT_EQ(flow->heightForWidth(100), 46);
        w.resize(100, 46);
        w.show();
        // Applies the geometry at once, so the positions can be read without running the event
        // loop.
        flow->activate();
        const bool rtl = richtung == Qt::RightToLeft;
        // Mirrored, the first child starts at 100 - 40 = 60, the second at 60 - 6 - 40 = 14, and
        // the wrapped third at 100 - 20 = 80.
        EXPECT_EQ(kinder[0]->geometry(), rtl ? QRect(60, 0, 40, 20) : QRect(0, 0, 40, 20));
        EXPECT_EQ(kinder[1]->geometry(), rtl ? QRect(14, 0, 40, 20) : QRect(46, 0, 40, 20));
        EXPECT_EQ(kinder[2]->geometry(), rtl ? QRect(80, 26, 20, 20) : QRect(0, 26, 20, 20));
    }
}

TEST(Pill, ShowsTextPlainAndARemoveButtonOnlyWithAnAction)
{
    // Tags are free text, so markup in them must appear literally and not be rendered.
    Pill ohne(QStringLiteral("<b>Tax</b>"), Qt::red);
    EXPECT_EQ(ohne.removeButton(), nullptr);
    EXPECT_EQ(ohne.label()->textFormat(), Qt::PlainText);
    EXPECT_EQ(ohne.text(), QStringLiteral("<b>Tax</b>"));

    int entfernt = 0;
    Pill mit(QStringLiteral("Tax"), Qt::red, [&] { ++entfernt; });
    ASSERT_NE(mit.removeButton(), nullptr);
    mit.show();
    EXPECT_GT(mit.removeButton()->x(), mit.label()->x());
    QTest::mouseClick(mit.removeButton(), Qt::LeftButton);
    EXPECT_EQ(entfernt, 1);
}

TEST(Pill, CutsATextLongerThanItsLimitAndShowsItWholeAsToolTip)
{
    const QString lang = QStringLiteral("a keyword far too long for any column of the list");
    for (bool mitKnopf : { false, true }) {
        SCOPED_TRACE(mitKnopf ? "with remove button" : "without remove button");
        Pill pill(lang, Qt::red, mitKnopf ? std::function<void()>([] {}) : std::function<void()>());
        // The natural width is measured before any limit is set; half of it is certain to force a
        // cut.
        const int voll = pill.sizeHint().width();
        pill.limitWidth(voll / 2);
        // The cut falls between characters, so the result may be narrower than the limit but not
        // wider.
        EXPECT_LE(pill.sizeHint().width(), voll / 2);
        EXPECT_TRUE(pill.label()->text().endsWith(QChar(0x2026))) << pill.label()->text().toStdString();
        EXPECT_EQ(pill.toolTip(), lang);
        // Only the label is shortened. The pill's own text stays whole, which lets callers go on
        // comparing it with their entries.
        EXPECT_EQ(pill.text(), lang);
        // Room enough again: the text whole, no tool tip; a limit of exactly its width still fits.
        pill.limitWidth(voll);
        EXPECT_EQ(pill.label()->text(), lang);
        EXPECT_EQ(pill.toolTip(), QString());
        EXPECT_EQ(pill.sizeHint().width(), voll);
    }
}

namespace {

// Reads the entries back from the pills themselves, so a test can tell whether the display has
// kept up with the list.
QStringList pillTexte(const PillEditorView& v)
{
    QStringList out;
    for (Pill* p : v.pills())
        out.append(p->text());
    return out;
}

} // namespace

TEST(PillEditorView, CommitsAtCommaReturnAndFocusLoss)
{
    QWidget fenster;
    auto* layout = new QVBoxLayout(&fenster);
    auto* editor = new PillEditorView(QStringLiteral("+ Keyword"), Qt::gray, &fenster);
    auto* anderes = new QLineEdit(&fenster);
    layout->addWidget(editor);
    layout->addWidget(anderes);
    fenster.show();
    fenster.activateWindow();
    // Focus is delivered only in an active window; without this wait the focus-loss step below
    // would not happen.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    QSignalSpy geaendert(editor, &PillEditorView::itemsChanged);
    editor->input()->setFocus();

    // "a" then a comma: a becomes a pill, the draft empties.
    QTest::keyClicks(editor->input(), QStringLiteral("a,"));
    // The comma ends the entry and belongs to neither the pill nor the draft.
    EXPECT_EQ(editor->items(), QStringList({ "a" }));
    EXPECT_EQ(editor->draft(), QString());
    // " b" stays in the field until Return, then becomes b without the blank.
    QTest::keyClicks(editor->input(), QStringLiteral(" b"));
    EXPECT_EQ(editor->items(), QStringList({ "a" }));
    EXPECT_EQ(editor->draft(), QStringLiteral(" b"));
    QTest::keyClick(editor->input(), Qt::Key_Return);
    EXPECT_EQ(editor->items(), QStringList({ "a", "b" }));
    // A comma into an empty field commits nothing.
    QTest::keyClicks(editor->input(), QStringLiteral(","));
    EXPECT_EQ(editor->items(), QStringList({ "a", "b" }));
    EXPECT_EQ(editor->draft(), QString());
    // A full-width semicolon does not commit while typing; leaving the field commits both parts.
    editor->input()->insert(QStringLiteral("x\uFF1By"));   // typed through the input method
    EXPECT_EQ(editor->items(), QStringList({ "a", "b" }));
    // Moving the focus sends the focus-out event within this call, so the result can be checked on
    // the next line without waiting.
    anderes->setFocus();
    EXPECT_EQ(editor->items(), QStringList({ "a", "b", "x", "y" }));
    EXPECT_EQ(pillTexte(*editor), editor->items());
    // One report per added entry, each with the whole list.
    ASSERT_EQ(geaendert.count(), 4);
    EXPECT_EQ(geaendert.last().first().toStringList(), editor->items());
}

TEST(PillEditorView, SkipsEntriesPresentAndRemovesEveryEqualEntry)
{
    PillEditorView editor(QStringLiteral("+ Tag"), Qt::blue);
    editor.setDraft(QStringLiteral("Invoice; Invoice ;invoice"));
    editor.commit();
    // The draft is split at semicolons and each part is trimmed. The second "Invoice" is already
    // present and is skipped, while "invoice" differs in case and counts as a separate entry.
    EXPECT_EQ(editor.items(), QStringList({ "Invoice", "invoice" }));
    // Canonically equal texts count as present; the draft empties even when nothing was added.
    editor.setItems({ QStringLiteral("caf\u00e9") });
    editor.setDraft(QStringLiteral("cafe\u0301"));
    editor.commit();
    // The form that was there first is kept; the decomposed spelling does not replace it.
    EXPECT_EQ(editor.items(), QStringList({ "caf\u00e9" }));
    EXPECT_EQ(editor.draft(), QString());

    editor.setItems({ QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("x") });
    QSignalSpy geaendert(&editor, &PillEditorView::itemsChanged);
    editor.show();
    // Setting the list does not remove duplicates, so "x" has two pills here.
    ASSERT_EQ(editor.pills().size(), 3);
    QTest::mouseClick(editor.pills().first()->removeButton(), Qt::LeftButton);
    // Removal goes by text and not by position: clicking the first "x" takes both away, and this
    // is reported once.
    EXPECT_EQ(editor.items(), QStringList({ "y" }));
    EXPECT_EQ(geaendert.count(), 1);
}

// Return in the pill input commits the entry and does not press the sheet's default button.
TEST(PillEditorView, ReturnDoesNotCloseTheSheet)
{
    QDialog sheet;
    auto* layout = new QVBoxLayout(&sheet);
    auto* editor = new PillEditorView(QStringLiteral("+ Keyword"), Qt::gray, &sheet);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, &sheet);
    // In a QDialog, a Return that the focused widget leaves unhandled presses the default button,
    // so the input has to consume the key. With Save as default, a key that slips through would
    // accept the sheet.
    knoepfe->button(QDialogButtonBox::Save)->setDefault(true);
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &sheet, &QDialog::accept);
    layout->addWidget(editor);
    layout->addWidget(knoepfe);
    QSignalSpy angenommen(&sheet, &QDialog::accepted);
    sheet.show();
    editor->input()->setFocus();
    QTest::keyClicks(editor->input(), QStringLiteral("Rent"));
    QTest::keyClick(editor->input(), Qt::Key_Return);
    EXPECT_EQ(editor->items(), QStringList({ "Rent" }));
    EXPECT_EQ(angenommen.count(), 0);
    EXPECT_TRUE(sheet.isVisible());
}

TEST(SheetVergroesserbar, SetsBoundsOnVisibleSheetsOnly)
{
    QWidget eltern;
    eltern.show();
    QDialog sheet(&eltern);
    sheet.setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(&sheet);
    // A fixed size constraint makes the layout set the sheet's minimum and maximum itself. It has
    // to be gone before other bounds can hold.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* inhalt = new QLabel(QStringLiteral("content"), &sheet);
    layout->addWidget(inhalt);
    QDialog nichtModal(&eltern);
    // This dialog is visible but not modal; its own minimum shows whether it was left alone.
    nichtModal.setMinimumSize(10, 10);

    // A larger minimum width but a smaller minimum height: exactly the minimum given.
    sheet.setMinimumSize(700, 100);
    sheet.show();
    nichtModal.show();
    SheetVergroesserbar::anwenden(QSize(580, 620));
    // The minimum is set outright and not merged with the old one: 700 by 100 becomes 580 by 620,
    // so the width shrinks while the height grows.
    EXPECT_EQ(layout->sizeConstraint(), QLayout::SetDefaultConstraint);
    EXPECT_EQ(sheet.minimumSize(), QSize(580, 620));
    EXPECT_EQ(sheet.maximumSize(), QSize(2400, 1800));
    EXPECT_EQ(nichtModal.minimumSize(), QSize(10, 10));
    EXPECT_EQ(nichtModal.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));

    // Installed on content, the passes run after the content comes on screen.
    sheet.hide();
    // Clears the bounds of the first part, so that values found below can only come from the new
    // pass.
    sheet.setMinimumSize(0, 0);
    sheet.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    SheetVergroesserbar::einrichten(inhalt, QSize(300, 200));
    sheet.show();
    // Right after showing, nothing has changed yet: the bounds are set later from the event loop,
    // so the next check polls for up to two seconds. They land on the dialog although only its
    // label was registered.
    EXPECT_EQ(sheet.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    EXPECT_TRUE(QTest::qWaitFor([&] { return sheet.minimumSize() == QSize(300, 200); }, 2000));
    EXPECT_EQ(sheet.maximumSize(), QSize(2400, 1800));
}
