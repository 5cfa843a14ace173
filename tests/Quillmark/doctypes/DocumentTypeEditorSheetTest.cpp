#include "Quillmark/doctypes/DocumentTypeEditorSheet.h"

#include "Quillmark/doctypes/EingabeZeile.h"
#include "Quillmark/doctypes/Pill.h"
#include "Quillmark/doctypes/PillEditorView.h"
#include "Quillmark/doctypes/PromptfeldEditor.h"

#include "support/QtPrinters.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

struct Sheet {
    QList<TagRule> gespeichert;
    DocumentTypeEditorSheet* sheet;
    QWidget eltern;

    explicit Sheet(const TagRule& rule, bool neu = true, QList<TagRule> andere = {})
    {
        eltern.show();
        sheet = new DocumentTypeEditorSheet(rule, neu, std::move(andere), [this](const TagRule& r) { gespeichert.append(r); }, &eltern);
        sheet->show();
        sheet->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(sheet));
    }
};

TagRule leer()
{
    return TagRule(QStringLiteral("ID-1"), QString(), {}, {}, std::nullopt, false);
}

} // namespace

TEST(DocumentTypeEditorSheet, KeywordFollowsTheNameUntilTheKeywordsAreEdited)
{
    Sheet s(leer());
    QLineEdit* name = s.sheet->nameFeld();
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("Inv"));
    EXPECT_EQ(s.sheet->keywordEditor()->items(), QStringList({ "Inv" }));
    QTest::keyClicks(name, QStringLiteral("oice"));
    EXPECT_EQ(s.sheet->keywordEditor()->items(), QStringList({ "Invoice" }));
    name->setText(QStringLiteral("   "));
    EXPECT_EQ(s.sheet->keywordEditor()->items(), QStringList());
    name->setText(QStringLiteral("Rent, flat"));
    EXPECT_EQ(s.sheet->keywordEditor()->items(), QStringList({ "Rent, flat" }));
    EXPECT_TRUE(s.sheet->stichwortFolgtName());

    // A second keyword ends the following for good.
    s.sheet->keywordEditor()->setDraft(QStringLiteral("lease"));
    s.sheet->keywordEditor()->commit();
    EXPECT_FALSE(s.sheet->stichwortFolgtName());
    name->setText(QStringLiteral("Other"));
    EXPECT_EQ(s.sheet->keywordEditor()->items(), QStringList({ "Rent, flat", "lease" }));

    // A type opened with keywords never follows its name.
    Sheet t(TagRule(QStringLiteral("ID-2"), QStringLiteral("Bill"), { QStringLiteral("bill") }, {}, std::nullopt, false), false);
    t.sheet->nameFeld()->setText(QStringLiteral("Invoice"));
    EXPECT_EQ(t.sheet->keywordEditor()->items(), QStringList({ "bill" }));
}

TEST(DocumentTypeEditorSheet, SavesDraftsTrimmedAndOnlyWhenValid)
{
    Sheet s(leer());
    EXPECT_FALSE(s.sheet->saveButton()->isEnabled());
    s.sheet->nameFeld()->setText(QStringLiteral("  Receipt "));
    ASSERT_EQ(s.sheet->keywordEditor()->pills().size(), 1);
    s.sheet->keywordEditor()->pills().first()->removeButton()->click();
    // Removing the automatic keyword of a name that is not blank ends the following.
    EXPECT_FALSE(s.sheet->stichwortFolgtName());
    EXPECT_FALSE(s.sheet->saveButton()->isEnabled());
    // A draft with two entries counts and is saved; an entry already present is not added again.
    s.sheet->keywordEditor()->input()->setText(QStringLiteral("receipt; till"));
    EXPECT_TRUE(s.sheet->saveButton()->isEnabled());
    s.sheet->tagEditor()->setItems({ QStringLiteral("Tax") });
    s.sheet->tagEditor()->input()->setText(QStringLiteral("Tax"));
    s.sheet->setPrompt(QStringLiteral("\n\n"));
    // Return in the name field presses Save.
    QTest::keyClick(s.sheet->nameFeld(), Qt::Key_Return);
    ASSERT_EQ(s.gespeichert.size(), 1);
    const TagRule r = s.gespeichert.first();
    EXPECT_EQ(r.id, QStringLiteral("ID-1"));
    EXPECT_EQ(r.displayName, QStringLiteral("Receipt"));
    EXPECT_EQ(r.keywords, QStringList({ "receipt", "till" }));
    EXPECT_EQ(r.tags, QStringList({ "Tax" }));
    EXPECT_EQ(r.extractionPrompt, std::nullopt);
    EXPECT_FALSE(s.sheet->isVisible());
}

TEST(DocumentTypeEditorSheet, FallbackFlagAndWarningAndEscape)
{
    const QList<TagRule> andere {
        TagRule(QStringLiteral("a"), QStringLiteral("Plain"), { QStringLiteral("x") }, {}, std::nullopt, false),
        TagRule(QStringLiteral("b"), QStringLiteral("Other"), { QStringLiteral("y") }, {}, std::nullopt, true),
        TagRule(QStringLiteral("c"), QStringLiteral("Second"), { QStringLiteral("z") }, {}, std::nullopt, true),
    };
    Sheet s(TagRule(QStringLiteral("ID-1"), QStringLiteral("Misc"), {}, {}, std::nullopt, false), false, andere);
    EXPECT_FALSE(s.sheet->saveButton()->isEnabled());
    EXPECT_FALSE(s.sheet->fallbackWarning()->isVisible());
    s.sheet->fallbackBox()->setChecked(true);
    EXPECT_TRUE(s.sheet->saveButton()->isEnabled());
    EXPECT_TRUE(s.sheet->fallbackWarning()->isVisible());
    EXPECT_EQ(s.sheet->fallbackWarning()->text(), QStringLiteral("\"Other\" is currently the fallback and will lose that role."));
    s.sheet->fallbackBox()->setChecked(false);
    EXPECT_FALSE(s.sheet->saveButton()->isEnabled());
    QTest::keyClick(s.sheet, Qt::Key_Escape);
    EXPECT_FALSE(s.sheet->isVisible());
    EXPECT_TRUE(s.gespeichert.isEmpty());
}

TEST(DocumentTypeEditorSheet, TemplatesTabsAndTheFieldEditorShareThePrompt)
{
    const auto vorlagen = DocumentTypeEditorSheet::vorlagen();
    ASSERT_FALSE(vorlagen.isEmpty());
    EXPECT_EQ(vorlagen.last().first, QStringLiteral("Generic Template"));
    EXPECT_TRUE(vorlagen.last().second.startsWith(QStringLiteral("Analyze the following document and extract the details.")));
    QStringList texte;
    for (const auto& v : vorlagen)
        texte.append(v.second);
    texte.removeDuplicates();
    EXPECT_EQ(texte.size(), vorlagen.size());

    Sheet s(leer());
    // An empty prompt takes a template at once.
    s.sheet->vorlageAnwenden(vorlagen.last().second);
    EXPECT_EQ(s.sheet->prompt(), vorlagen.last().second);
    EXPECT_EQ(s.sheet->promptEdit()->toPlainText(), vorlagen.last().second);
    EXPECT_EQ(s.sheet->feldAnzahl(), 3);
    // With a prompt the question comes first: Cancel keeps, Replace sets exactly the template.
    s.sheet->setPrompt(QStringLiteral("mine"));
    s.sheet->vorlageAnwenden(QStringLiteral("theirs"));
    ASSERT_NE(s.sheet->replaceQuestion(), nullptr);
    s.sheet->replaceQuestion()->reject();
    EXPECT_EQ(s.sheet->prompt(), QStringLiteral("mine"));
    s.sheet->vorlageAnwenden(QStringLiteral("theirs"));
    ASSERT_NE(s.sheet->replaceQuestion(), nullptr);
    s.sheet->replaceQuestion()->findChild<QPushButton*>(QStringLiteral("doctype-replace"))->click();
    EXPECT_EQ(s.sheet->prompt(), QStringLiteral("theirs"));

    // The Tags tab hides the template menu and the caption.
    s.sheet->setReiter(DocumentTypeEditorSheet::Reiter::tags);
    EXPECT_FALSE(s.sheet->templateMenu()->isVisible());
    s.sheet->setReiter(DocumentTypeEditorSheet::Reiter::felder);
    EXPECT_TRUE(s.sheet->templateMenu()->isVisible());

    // An edit in the field editor shows in the prompt text, and the other way round.
    s.sheet->setPrompt(QStringLiteral("Intro {\"a\": 1}"));
    s.sheet->fieldEditor()->hinzufuegen({});
    EXPECT_EQ(s.sheet->promptEdit()->toPlainText(), QStringLiteral("Intro {\n  \"field1\": \"\u2026\",\n  \"a\": 1\n}"));
    EXPECT_EQ(s.sheet->feldAnzahl(), 2);
    s.sheet->promptEdit()->setPlainText(QStringLiteral("{\"x\": 1, \"y\": 2, \"z\": 3}"));
    EXPECT_EQ(s.sheet->fieldEditor()->felder().size(), 3);
}
