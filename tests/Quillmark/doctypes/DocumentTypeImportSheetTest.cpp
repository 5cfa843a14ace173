#include "Quillmark/doctypes/DocumentTypeImportSheet.h"

#include "support/QtPrinters.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TagRule typ(const char* id, const char* name, QStringList keywords, bool fallback = false)
{
    return TagRule(QString::fromUtf8(id), QString::fromUtf8(name), std::move(keywords), {}, std::nullopt, fallback);
}

QList<DocumentTypeMerge::Eintrag> abweichende()
{
    const QList<TagRule> vorhanden { typ("a", "Invoice", { "invoice" }), typ("b", "Receipt", { "receipt" }) };
    const QList<TagRule> eingehend { typ("a", "<b>Invoice</b>", { "bill" }), typ("b", "Receipt", { "receipt" }, true),
                                     typ("n", "New", { "new" }) };
    QList<DocumentTypeMerge::Eintrag> out;
    for (const auto& e : DocumentTypeMerge::vergleiche(eingehend, vorhanden))
        if (e.status == DocumentTypeMerge::Status::abweichend)
            out.append(e);
    return out;
}

} // namespace

TEST(DocumentTypeImportSheet, ListsTheDifferingTypesAndEditsTheChosenSet)
{
    QSet<QString> overwrite;
    int fertig = 0;
    DocumentTypeImportSheet sheet(abweichende(), &overwrite, [&] { ++fertig; });
    sheet.show();
    ASSERT_NE(sheet.checkBox(QStringLiteral("a")), nullptr);
    ASSERT_NE(sheet.checkBox(QStringLiteral("b")), nullptr);
    EXPECT_EQ(sheet.checkBox(QStringLiteral("n")), nullptr);
    EXPECT_FALSE(sheet.checkBox(QStringLiteral("a"))->isChecked());
    EXPECT_FALSE(sheet.checkBox(QStringLiteral("b"))->isChecked());

    // Names as stored and as plain text; the differing fields by their labels, "Fallback" for the flag.
    QStringList texte;
    for (QLabel* l : sheet.findChildren<QLabel*>())
        if (l->textFormat() == Qt::PlainText)
            texte.append(l->text());
    EXPECT_TRUE(texte.contains(QStringLiteral("<b>Invoice</b>")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Differs in: Document Type, Recognition Keywords")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Differs in: Fallback")));

    sheet.checkBox(QStringLiteral("b"))->click();
    EXPECT_EQ(overwrite, QSet<QString>({ "b" }));
    sheet.selectAll();
    EXPECT_EQ(overwrite, QSet<QString>({ "a", "b" }));
    EXPECT_TRUE(sheet.checkBox(QStringLiteral("a"))->isChecked());
    sheet.deselectAll();
    EXPECT_TRUE(overwrite.isEmpty());
    EXPECT_FALSE(sheet.checkBox(QStringLiteral("b"))->isChecked());

    auto* flaeche = sheet.findChild<QScrollArea*>();
    EXPECT_EQ(flaeche->minimumHeight(), 120);
    EXPECT_EQ(flaeche->maximumHeight(), 320);

    sheet.checkBox(QStringLiteral("a"))->click();
    sheet.findChild<QPushButton*>(QStringLiteral("doctype-import-ok"))->click();
    EXPECT_EQ(fertig, 1);
    EXPECT_EQ(overwrite, QSet<QString>({ "a" }));
    EXPECT_FALSE(sheet.isVisible());
}

TEST(DocumentTypeImportSheet, CancelAndEscapeCloseWithoutConfirming)
{
    for (bool escape : { false, true }) {
        QSet<QString> overwrite;
        int fertig = 0;
        DocumentTypeImportSheet sheet(abweichende(), &overwrite, [&] { ++fertig; });
        QSignalSpy abgelehnt(&sheet, &QDialog::rejected);
        sheet.show();
        if (escape) {
            QTest::keyClick(&sheet, Qt::Key_Escape);
        } else {
            for (QPushButton* b : sheet.findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("Cancel"))
                    b->click();
        }
        EXPECT_EQ(abgelehnt.count(), 1);
        EXPECT_EQ(fertig, 0);
    }
    EXPECT_EQ(DocumentTypeImportSheet::feldname(QStringLiteral("extractionPrompt")), QStringLiteral("Extraction"));
    EXPECT_EQ(DocumentTypeImportSheet::feldname(QStringLiteral("tags")), QStringLiteral("Tags"));
    EXPECT_EQ(DocumentTypeImportSheet::feldname(QStringLiteral("other")), QStringLiteral("other"));
}
