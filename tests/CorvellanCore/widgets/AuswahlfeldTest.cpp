// The pop-up selection field, offscreen: its menu from options, value and placeholder, the user's
// choices made in the open pop-up, and how often the menu is built anew.
#include "widgets/Auswahlfeld.h"

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A null QString compares equal to an empty one, so an expected list matches a separator whether
// its title is null or empty.
const QString sep; // a separator's title in menuTitles()

// The field with a count of its menu's rebuilds.
struct Field {
    // The connection is made in the body, after field is constructed, so whatever the constructor
    // does to the model stays out of the count. The lambda holds this, so a Field has to stay
    // where it was made.
    explicit Field(const QStringList& options, const QString& value = {}, const QString& placeholder = {})
        : field(options, value, placeholder)
    {
        // Building the menu anew removes all its rows at once.
        QObject::connect(field.model(), &QAbstractItemModel::rowsRemoved, [this] { ++rebuilds; });
        field.show();
    }
    // Opens the pop-up and clicks the row with that title, as the user does.
    void choose(const QString& title)
    {
        // The pop-up has to be open before the click, because the rectangle and the viewport used
        // below belong to the view it shows.
        field.showPopup();
        QAbstractItemView* view = field.view();
        for (int row = 0; row < field.count(); ++row) {
            // QComboBox marks a separator through its accessible description, so that role is what
            // tells it from a row whose title is merely empty. Of several rows with the same title
            // the first is clicked.
            if (field.itemText(row) == title && field.itemData(row, Qt::AccessibleDescriptionRole).toString() != u"separator") {
                const QModelIndex index = field.model()->index(row, 0);
                // A row scrolled out of sight has its rectangle outside the viewport, and a click
                // at its centre would then miss it.
                view->scrollTo(index);
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
                return;
            }
        }
        // This marks the test as failed but lets it run on, so the checks after a missing row
        // still report.
        ADD_FAILURE() << "no row " << title.toStdString();
    }
    // Index -1 means that no row is current; the marker keeps that apart from a current row with
    // an empty title.
    QString selected() const { return field.currentIndex() < 0 ? QStringLiteral("<none>") : field.currentText(); }

    Auswahlfeld field;
    // Counts removals, one for each rowsRemoved signal, so a menu built where there were no rows
    // before adds nothing.
    int rebuilds = 0;
};

TEST(Auswahlfeld, ThePlaceholderStandsForNothingChosen)
{
    Field f({ QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C") }, {}, QStringLiteral("P"));
    // The placeholder gets a row of its own on top, with a separator between it and the options.
    EXPECT_EQ(f.field.menuTitles(), (QStringList { QStringLiteral("P"), sep, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C") }));
    EXPECT_EQ(f.selected(), u"P");
    QSignalSpy changed(&f.field, &Auswahlfeld::wertChanged);
    f.choose(QStringLiteral("B"));
    EXPECT_EQ(f.field.wert(), u"B");
    EXPECT_EQ(changed.size(), 1);
    // A choice leaves the titles as they were, so only the current row may move; removing rows
    // here would change the menu the user has just clicked in.
    EXPECT_EQ(f.rebuilds, 0);
    EXPECT_EQ(f.selected(), u"B");
    f.choose(QStringLiteral("P"));
    // The placeholder's row stands for an empty value, so its title "P" must not come back as the
    // value.
    EXPECT_EQ(f.field.wert(), QString());
    EXPECT_EQ(f.selected(), u"P");
    EXPECT_EQ(f.rebuilds, 0);
    EXPECT_EQ(changed.size(), 2);
}

TEST(Auswahlfeld, AValueThatIsNoOptionStaysVisibleUntilAnotherIsChosen)
{
    // X is the value but no option, so it gets a row and a separator above the options, and below
    // the placeholder where there is one.
    const struct {
        QString placeholder;
        QStringList menu;
    } cases[] = {
        { QString(), { QStringLiteral("X"), sep, QStringLiteral("A"), QStringLiteral("B") } },
        { QStringLiteral("P"), { QStringLiteral("P"), sep, QStringLiteral("X"), sep, QStringLiteral("A"), QStringLiteral("B") } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.placeholder.toStdString());
        Field f({ QStringLiteral("A"), QStringLiteral("B") }, QStringLiteral("X"), c.placeholder);
        EXPECT_EQ(f.field.menuTitles(), c.menu);
        EXPECT_EQ(f.selected(), u"X");
        f.choose(QStringLiteral("A"));
        EXPECT_EQ(f.field.wert(), u"A");
        QStringList after = c.menu;
        // Takes out X and the separator after it: [P, sep, X, sep, A, B] becomes [P, sep, A, B],
        // and without a placeholder [X, sep, A, B] becomes [A, B].
        after.remove(after.indexOf(QStringLiteral("X")), 2);
        EXPECT_EQ(f.field.menuTitles(), after);
        EXPECT_EQ(f.selected(), u"A");
        // Unlike a choice between options, this one changes the titles, as X's row goes, so the
        // menu is built anew exactly once.
        EXPECT_EQ(f.rebuilds, 1);
    }
}

TEST(Auswahlfeld, MenusFromOptionsValuesAndPlaceholders)
{
    // The rows in turn: an empty option becomes a separator; a placeholder that is also an option
    // gets no second row, yet is selected when the value is empty; with neither value nor
    // placeholder no row is current, not even the first; equal titles both stay.
    const struct {
        QStringList options;
        QString value, placeholder;
        QStringList menu;
        QString selected;
    } cases[] = {
        { { QStringLiteral("A"), QString(), QStringLiteral("B") }, QStringLiteral("B"), {}, { QStringLiteral("A"), sep, QStringLiteral("B") },
          QStringLiteral("B") },
        { { QStringLiteral("A"), QStringLiteral("P") }, {}, QStringLiteral("P"), { QStringLiteral("A"), QStringLiteral("P") }, QStringLiteral("P") },
        { {}, {}, {}, {}, QStringLiteral("<none>") },
        { { QStringLiteral("A"), QStringLiteral("B") }, {}, {}, { QStringLiteral("A"), QStringLiteral("B") }, QStringLiteral("<none>") },
        { { QString(), QStringLiteral("A") }, {}, {}, { sep, QStringLiteral("A") }, QStringLiteral("<none>") },
        { { QStringLiteral("A"), QStringLiteral("A") }, QStringLiteral("A"), {}, { QStringLiteral("A"), QStringLiteral("A") }, QStringLiteral("A") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(u',').toStdString() + " / " + c.value.toStdString() + " / " + c.placeholder.toStdString());
        Field f(c.options, c.value, c.placeholder);
        EXPECT_EQ(f.field.menuTitles(), c.menu);
        // eintraege() has to give the same list as menuTitles(), separators included.
        EXPECT_EQ(f.field.eintraege(), c.menu);
        EXPECT_EQ(f.selected(), c.selected);
    }
}

TEST(Auswahlfeld, ChoosingThePlaceholderThatIsAlsoAnOptionWritesNothing)
{
    // P is already an option, so the menu is just [A, P] and P's row has two meanings; the checks
    // below settle that it acts as the placeholder and gives an empty value.
    Field f({ QStringLiteral("A"), QStringLiteral("P") }, QStringLiteral("A"), QStringLiteral("P"));
    f.choose(QStringLiteral("P"));
    EXPECT_EQ(f.field.wert(), QString());
    EXPECT_EQ(f.selected(), u"P");
    EXPECT_EQ(f.rebuilds, 0);
}

TEST(Auswahlfeld, OutsideChangesMoveTheSelectionAndRebuildOnlyForNewTitles)
{
    Field f({ QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C") }, QStringLiteral("A"));
    // C is among the options, so the current row moves from 0 to 2 and the menu stays.
    f.field.setWert(QStringLiteral("C"));
    EXPECT_EQ(f.selected(), u"C");
    EXPECT_EQ(f.rebuilds, 0);
    // A new list with equal titles counts as unchanged: the comparison goes by content.
    f.field.setAuswahl({ QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C") });
    EXPECT_EQ(f.rebuilds, 0);
    // C moves from row 2 to row 0, so the selection has to be found again by its value and not
    // kept by its index.
    f.field.setAuswahl({ QStringLiteral("C"), QStringLiteral("D") });
    EXPECT_EQ(f.rebuilds, 1);
    EXPECT_EQ(f.selected(), u"C");
    // Z is no option, so it needs a row and a separator of its own, which makes this the second
    // rebuild.
    f.field.setWert(QStringLiteral("Z"));
    EXPECT_EQ(f.rebuilds, 2);
    EXPECT_EQ(f.field.menuTitles(), (QStringList { QStringLiteral("Z"), sep, QStringLiteral("C"), QStringLiteral("D") }));
    EXPECT_EQ(f.selected(), u"Z");
}

TEST(Auswahlfeld, APlaceholderChangedLaterStillStandsForNothing)
{
    Field f({ QStringLiteral("A"), QStringLiteral("B") }, {}, QStringLiteral("Choose…"));
    f.field.setPlatzhalter(QStringLiteral("Any"));
    EXPECT_EQ(f.field.menuTitles(), (QStringList { QStringLiteral("Any"), sep, QStringLiteral("A"), QStringLiteral("B") }));
    EXPECT_EQ(f.selected(), u"Any");
    EXPECT_EQ(f.rebuilds, 1);
    // A is chosen first so that the value is not empty already when the placeholder is clicked.
    f.choose(QStringLiteral("A"));
    f.choose(QStringLiteral("Any"));
    // The placeholder of now, not the one the field was made with, means no value.
    EXPECT_EQ(f.field.wert(), QString());
    EXPECT_EQ(f.selected(), u"Any");
}

TEST(Auswahlfeld, ItIsSmallAndMayShrinkBelowItsLongestTitle)
{
    Field f({ QStringLiteral("A rather long option that would not fit a narrow column"), QStringLiteral("B") });
    EXPECT_LT(f.field.font().pointSizeF(), QComboBox().font().pointSizeF());
    // The limit is the width of the title's text alone, without frame or arrow, so a hint fitted
    // to the longest title would fail here.
    EXPECT_LT(f.field.minimumSizeHint().width(), f.field.fontMetrics().horizontalAdvance(f.field.itemText(0)));
    EXPECT_EQ(f.field.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
}

} // namespace
