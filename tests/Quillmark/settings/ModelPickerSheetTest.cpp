/*
 * Checks the model picker first through its static filter on plain lists, then through a shown
 * sheet worked with typed keys and mouse clicks. The rows are read back as text and compared with
 * the ids passed in. A choice is seen through the callback given to the constructor, and the way
 * the sheet closed through its dialog result.
 */
#include "Quillmark/settings/ModelPickerSheet.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

QStringList rows(const ModelPickerSheet& sheet)
{
    QStringList shown;
    for (int i = 0; i < sheet.list()->count(); ++i)
        shown.append(sheet.list()->item(i)->text());
    return shown;
}

TEST(ModelPickerSheet, FiltersMarksTheCurrentModelAndChooses)
{
    // The last id looks like markup and must still come back unchanged as row text.
    const QStringList models { "gpt-4o", "claude-sonnet-5-5", "openai/gpt-5", "<b>bold</b>" };
    EXPECT_EQ(ModelPickerSheet::filtered(models, QStringLiteral("GPT")), (QStringList { "gpt-4o", "openai/gpt-5" }));
    EXPECT_EQ(ModelPickerSheet::filtered(models, QString()), models);
    EXPECT_TRUE(ModelPickerSheet::filtered(models, QStringLiteral(" gpt")).isEmpty()); // not trimmed

    QString chosen;
    ModelPickerSheet sheet(models, QStringLiteral("openai/gpt-5"), [&](const QString& id) { chosen = id; });
    sheet.show();
    EXPECT_EQ(sheet.size(), QSize(420, 480));
    EXPECT_EQ(rows(sheet), models);
    // Both sides are booleans, so the current model must have an icon and the other three must
    // have none.
    for (int i = 0; i < sheet.list()->count(); ++i)
        EXPECT_EQ(!sheet.list()->item(i)->icon().isNull(), sheet.list()->item(i)->text() == QLatin1String("openai/gpt-5"));

    QTest::keyClicks(sheet.searchField(), QStringLiteral("gpt"));
    EXPECT_EQ(rows(sheet), (QStringList { "gpt-4o", "openai/gpt-5" }));
    // visualItemRect() is in viewport coordinates, so the click goes to the viewport.
    const QRect row = sheet.list()->visualItemRect(sheet.list()->item(0));
    QTest::mouseClick(sheet.list()->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(chosen, QStringLiteral("gpt-4o"));
    EXPECT_EQ(sheet.result(), int(QDialog::Accepted));
    EXPECT_FALSE(sheet.isVisible());
}

TEST(ModelPickerSheet, ReturnClosesWithoutAChoiceAndAnUnlistedCurrentValueMarksNothing)
{
    bool called = false;
    // One id differs from the current value in case and the other only begins with it, so the mark
    // needs an exact match although the filter ignores case.
    ModelPickerSheet sheet({ "GPT-4o", "gpt-4o-mini" }, QStringLiteral("gpt-4o"), [&](const QString&) { called = true; });
    sheet.show();
    for (int i = 0; i < sheet.list()->count(); ++i)
        EXPECT_TRUE(sheet.list()->item(i)->icon().isNull());
    QTest::keyClick(sheet.searchField(), Qt::Key_Return);
    EXPECT_FALSE(called);
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(sheet.result(), int(QDialog::Rejected));
}

} // namespace
