#include "Quillmark/doctypes/DocumentTypesPage.h"

#include "Quillmark/doctypes/DocumentTypeEditorSheet.h"
#include "Quillmark/doctypes/DocumentTypeImportSheet.h"
#include "Quillmark/doctypes/Pill.h"
#include "Quillmark/doctypes/Umbruchtext.h"

#include "content/DocumentTypeArchive.h"
#include "content/TagRulesStore.h"
#include "foundation/LogManager.h"

#include "support/InterfaceLanguage.h"
#include "support/QtPrinters.h"
#include "support/TestEnvironment.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TagRule typ(const char* id, const char* name, QStringList keywords, bool fallback = false)
{
    return TagRule(QString::fromUtf8(id), QString::fromUtf8(name), std::move(keywords), {}, std::nullopt, fallback);
}

template <typename T>
T* offen()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible())
            return t;
    return nullptr;
}

// Log entries reach the list on the next passes of the event loop.
QString letzterEintrag(const QString& erwartet)
{
    // The caller compares the result, so a time-out shows as the last entry found.
    (void)QTest::qWaitFor([&] {
        const auto& e = LogManager::shared().entries();
        return !e.isEmpty() && e.last().message == erwartet;
    }, 2000);
    const auto& e = LogManager::shared().entries();
    return e.isEmpty() ? QString() : e.last().message;
}

const TagRule& mitId(const DocumentTypesPage& page, const char* id)
{
    static const TagRule keiner;
    for (const TagRule& r : page.tagRules())
        if (r.id == QLatin1String(id))
            return r;
    return keiner;
}

} // namespace

TEST(DocumentTypesPage, EditSaveDeleteAndTheSingleFallback)
{
    TagRulesStore::save({ typ("a", "Invoice", { "invoice" }, true), typ("b", "Receipt", { "receipt" }), typ("c", "Blank", { " " }) });
    DocumentTypesPage page;
    page.show();
    const qsizetype anzahl = page.tagRules().size();
    EXPECT_NE(page.findChild<QWidget*>(QStringLiteral("doctype-fix-c")), nullptr);
    EXPECT_EQ(page.findChild<QWidget*>(QStringLiteral("doctype-fix-a")), nullptr);

    // Edit Receipt, make it the fallback, save: Invoice loses the flag; the list is stored.
    page.editRule(QStringLiteral("b"));
    auto* sheet = offen<DocumentTypeEditorSheet>();
    ASSERT_NE(sheet, nullptr);
    sheet->nameFeld()->setText(QStringLiteral("Till receipt"));
    sheet->fallbackBox()->setChecked(true);
    sheet->saveButton()->click();
    ASSERT_EQ(page.tagRules().size(), anzahl);
    EXPECT_EQ(mitId(page, "b").displayName, QStringLiteral("Till receipt"));
    EXPECT_TRUE(mitId(page, "b").isFallback);
    EXPECT_FALSE(mitId(page, "a").isFallback);
    EXPECT_EQ(TagRulesStore::load(), page.tagRules());
    EXPECT_EQ(page.typeHighlight(), QStringLiteral("b"));

    // "Use name as keyword" and deleting.
    page.stichwortAusNamen(mitId(page, "c"));
    EXPECT_EQ(mitId(page, "c").keywords, QStringList({ "Blank" }));
    page.deleteRule(QStringLiteral("a"));
    EXPECT_EQ(TagRulesStore::load().size(), anzahl - 1);

    // A new type enters the list only when saved, at the end.
    page.addRule();
    sheet = offen<DocumentTypeEditorSheet>();
    ASSERT_NE(sheet, nullptr);
    sheet->nameFeld()->setText(QStringLiteral("Payslip"));
    sheet->saveButton()->click();
    ASSERT_EQ(page.tagRules().size(), anzahl);
    EXPECT_EQ(page.tagRules().last().keywords, QStringList({ "Payslip" }));
}

TEST(DocumentTypesPage, ConflictWhenTheStoreChangedMeanwhile)
{
    TagRulesStore::save({ typ("a", "Invoice", { "invoice" }), typ("b", "Receipt", { "receipt" }) });
    DocumentTypesPage page;
    page.show();
    const TagRule stand = mitId(page, "a");
    // Another application changes the type while it is being edited; the page reloads.
    TagRulesStore::save({ typ("a", "Invoice (theirs)", { "invoice" }), typ("b", "Receipt", { "receipt" }) });
    page.neuLaden();
    EXPECT_EQ(mitId(page, "a").displayName, QStringLiteral("Invoice (theirs)"));

    TagRule mine = stand;
    mine.displayName = QStringLiteral("Invoice (mine)");
    page.typGespeichert(mine, false, stand);
    auto* frage = page.findChild<QMessageBox*>(QStringLiteral("doctype-conflict"));
    ASSERT_NE(frage, nullptr);
    EXPECT_EQ(mitId(page, "a").displayName, QStringLiteral("Invoice (theirs)"));
    frage->findChild<QPushButton*>(QStringLiteral("doctype-conflict-overwrite"))->click();
    EXPECT_EQ(mitId(page, "a").displayName, QStringLiteral("Invoice (mine)"));

    // Another type changed, or nothing: no question.
    TagRule other = mitId(page, "b");
    other.keywords = { QStringLiteral("till") };
    page.typGespeichert(other, false, mitId(page, "b"));
    EXPECT_EQ(mitId(page, "b").keywords, QStringList({ "till" }));
}

TEST(DocumentTypesPage, ExportAndImportWithNewAndDifferingTypes)
{
    QTemporaryDir dir;
    TagRulesStore::save({ typ("a", "Invoice", { "invoice" }), typ("b", "Receipt", { "receipt" }) });
    DocumentTypesPage page;
    page.show();
    const QString pfad = dir.filePath(QStringLiteral("Document Types.json"));
    QString vorschlag;
    DocumentTypesPage::dateiwahl().sichern = [&](QWidget*, const QString& v) { vorschlag = v; return pfad; };
    DocumentTypesPage::dateiwahl().oeffnen = [&](QWidget*) { return pfad; };
    page.exportDocumentTypes();
    EXPECT_EQ(vorschlag, QStringLiteral("Document Types.json"));
    const QString exportiert = QStringLiteral("Document types exported: %1").arg(page.tagRules().size());
    EXPECT_EQ(letzterEintrag(exportiert), exportiert);

    // The unchanged file imports nothing.
    page.importDocumentTypes();
    EXPECT_EQ(letzterEintrag(QStringLiteral("All document types in the file match yours \u2013 nothing to import.")), QStringLiteral("All document types in the file match yours \u2013 nothing to import."));

    // A file with a new and a differing type: the sheet lists the differing one; OK with it chosen.
    const DocumentTypeArchive archiv({ typ("a", "Invoice", { "bill" }), typ("n", "New", { "new" }) }, std::nullopt, std::nullopt, Date::now());
    ASSERT_TRUE(archiv.write(pfad));
    page.importDocumentTypes();
    auto* sheet = offen<DocumentTypeImportSheet>();
    ASSERT_NE(sheet, nullptr);
    ASSERT_NE(sheet->checkBox(QStringLiteral("a")), nullptr);
    EXPECT_EQ(sheet->checkBox(QStringLiteral("n")), nullptr);
    sheet->checkBox(QStringLiteral("a"))->click();
    sheet->findChild<QPushButton*>(QStringLiteral("doctype-import-ok"))->click();
    EXPECT_EQ(letzterEintrag(QStringLiteral("Document types imported: 1 new, 1 overwritten, 0 unchanged, 0 skipped.")), QStringLiteral("Document types imported: 1 new, 1 overwritten, 0 unchanged, 0 skipped."));
    EXPECT_EQ(mitId(page, "a").keywords, QStringList({ "bill" }));
    EXPECT_EQ(mitId(page, "n").displayName, QStringLiteral("New"));

    // Cancel adds nothing differing; a wrong format is logged and changes nothing.
    const DocumentTypeArchive zweites({ typ("b", "Receipt", { "other" }) }, std::nullopt, std::nullopt, Date::now());
    ASSERT_TRUE(zweites.write(pfad));
    page.importDocumentTypes();
    sheet = offen<DocumentTypeImportSheet>();
    ASSERT_NE(sheet, nullptr);
    sheet->reject();
    EXPECT_EQ(letzterEintrag(QStringLiteral("Document types imported: 0 new, 0 overwritten, 0 unchanged, 1 skipped.")), QStringLiteral("Document types imported: 0 new, 0 overwritten, 0 unchanged, 1 skipped."));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"({"app": "Corvellan", "format": 2, "kind": "documentTypes", "exportedAt": "x", "types": []})");
    f.close();
    const QList<TagRule> vorher = page.tagRules();
    page.importDocumentTypes();
    EXPECT_EQ(letzterEintrag(QStringLiteral("This file uses document-type format 2, which this version cannot read.")), QStringLiteral("This file uses document-type format 2, which this version cannot read."));
    EXPECT_EQ(page.tagRules(), vorher);
}

// A file that does not decode as an export: the log says so in the interface language, not in
// the decoder's English words (a JSON parser's, a missing key's); nothing changes.
TEST(DocumentTypesPage, AFileThatIsNoExportIsReportedInTheInterfaceLanguage)
{
    QTemporaryDir dir;
    TagRulesStore::save({ typ("a", "Invoice", { "invoice" }) });
    DocumentTypesPage page;
    const QString pfad = dir.filePath(QStringLiteral("broken.json"));
    DocumentTypesPage::dateiwahl().oeffnen = [&](QWidget*) { return pfad; };
    const InterfaceLanguage speaking(AppLanguage::de);
    ASSERT_TRUE(speaking.installed());
    const QString gemeldet = QStringLiteral("Die Datei konnte nicht als Export von Dokumenttypen gelesen werden.");
    for (const char* inhalt : { "{ not json", "[1, 2]", R"({"app": "Corvellan", "format": 1, "kind": "documentTypes"})" }) {
        SCOPED_TRACE(inhalt);
        ASSERT_TRUE(TestEnvironment::writeFile(pfad, inhalt));
        LogManager::shared().log(QStringLiteral("before"), LogLevel::info);
        const QList<TagRule> vorher = page.tagRules();
        page.importDocumentTypes();
        EXPECT_EQ(letzterEintrag(gemeldet), gemeldet);
        EXPECT_EQ(page.tagRules(), vorher);
    }
}

TEST(DocumentTypesPage, ColumnWidthsShrinkTowardsTheirMinimums)
{
    using Breiten = std::array<int, 5>;
    const Breiten mindest { 100, 100, 80, 95, 52 };
    struct Fall {
        int verfuegbar;
        Breiten mindest;
        Breiten erwartet;
    };
    const Fall faelle[] {
        { 1200, mindest, { 200, 190, 160, 140, 52 } },
        { 806, mindest, { 200, 190, 160, 140, 52 } },
        { 805, mindest, { 200, 189, 160, 140, 52 } },
        // 200 short: each column gives in proportion to its spare width (100, 90, 80, 45 of 315).
        { 606, mindest, { 137, 132, 110, 111, 52 } },
        { 491, mindest, mindest },
        { 300, mindest, mindest },
        // A minimum above the full width widens that column.
        { 1200, { 100, 100, 80, 170, 52 }, { 200, 190, 160, 170, 52 } },
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.verfuegbar);
        const Breiten b = DocumentTypesPage::spaltenbreiten(f.verfuegbar, f.mindest);
        EXPECT_EQ(b, f.erwartet);
    }
    // Between the minimums and the full widths the columns fill the width exactly.
    for (int verfuegbar = 492; verfuegbar < 806; ++verfuegbar) {
        const Breiten b = DocumentTypesPage::spaltenbreiten(verfuegbar, mindest);
        int summe = DocumentTypesPage::spaltenabstand * 4;
        for (std::size_t i = 0; i < b.size(); ++i) {
            summe += b[i];
            EXPECT_GE(b[i], mindest[i]) << verfuegbar;
            EXPECT_LE(b[i], DocumentTypesPage::volleSpaltenbreiten[i]) << verfuegbar;
        }
        EXPECT_EQ(summe, verfuegbar);
    }
}

namespace {

// The left edge of a widget in the list's coordinates.
int linksInListe(const QWidget* w, const QScrollArea* flaeche)
{
    return w->mapTo(flaeche->widget(), QPoint(0, 0)).x();
}

} // namespace

// The page as wide as the settings window gives it (at its default and its smallest size) and
// wider: nothing needs the side scroll bar, headings stay over their columns, a long name wraps
// (inside its one long word too) and a pill longer than its column is cut with its text as tool tip.
TEST(DocumentTypesPage, FitsItsWidthWithoutCuttingAnything)
{
    const QString langerName = QStringLiteral("Krankenversicherungsbeitragsrückerstattungsbescheid");
    const QString langesStichwort = QStringLiteral("notice of refund of health insurance contributions");
    TagRulesStore::save({ TagRule(QStringLiteral("lang"), langerName, { langesStichwort, QStringLiteral("refund") }, { QStringLiteral("Health") },
                                  std::nullopt, false) });
    for (int breite : { 560, 660, 1000 }) {
        SCOPED_TRACE(breite);
        DocumentTypesPage page;
        page.resize(breite, 620);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        QTest::qWait(20);
        auto* flaeche = page.findChild<QScrollArea*>();
        ASSERT_NE(flaeche, nullptr);
        EXPECT_EQ(flaeche->horizontalScrollBar()->maximum(), 0);
        EXPECT_LE(flaeche->widget()->minimumSizeHint().width(), flaeche->viewport()->width());
        const std::array<int, 5> b = page.aktuelleSpaltenbreiten();
        if (breite == 1000) {
            EXPECT_EQ(b, DocumentTypesPage::volleSpaltenbreiten);
        }

        QWidget* zeile = page.zeile(QStringLiteral("lang"));
        ASSERT_NE(zeile, nullptr);
        auto* name = zeile->findChild<Umbruchtext*>();
        ASSERT_NE(name, nullptr);
        EXPECT_GT(name->zeilen(name->width()), 1);
        EXPECT_GE(name->height(), name->heightForWidth(name->width()));
        EXPECT_LE(name->width(), b[0]);

        Pill* lang = nullptr;
        Pill* kurz = nullptr;
        Pill* tag = nullptr;
        for (Pill* p : zeile->findChildren<Pill*>()) {
            if (p->text() == langesStichwort)
                lang = p;
            else if (p->text() == QLatin1String("refund"))
                kurz = p;
            else if (p->text() == QLatin1String("Health"))
                tag = p;
        }
        ASSERT_NE(lang, nullptr);
        ASSERT_NE(kurz, nullptr);
        ASSERT_NE(tag, nullptr);
        EXPECT_LE(lang->width(), b[1]);
        EXPECT_EQ(lang->toolTip(), langesStichwort);
        EXPECT_EQ(kurz->label()->text(), QStringLiteral("refund"));
        EXPECT_EQ(kurz->toolTip(), QString());

        // Every heading starts where its column's cells start.
        QLabel* kopfStichwort = nullptr;
        QLabel* kopfTags = nullptr;
        for (QLabel* l : flaeche->widget()->findChildren<QLabel*>()) {
            if (l->text() == QLatin1String("RECOGNITION KEYWORDS"))
                kopfStichwort = l;
            if (l->text() == QLatin1String("TAGS"))
                kopfTags = l;
        }
        ASSERT_NE(kopfStichwort, nullptr);
        ASSERT_NE(kopfTags, nullptr);
        EXPECT_EQ(linksInListe(kopfStichwort, flaeche), linksInListe(lang->parentWidget(), flaeche));
        EXPECT_EQ(linksInListe(kopfTags, flaeche), linksInListe(tag->parentWidget(), flaeche));
        QWidget* bearbeiten = page.findChild<QWidget*>(QStringLiteral("doctype-edit-lang"));
        ASSERT_NE(bearbeiten, nullptr);
        EXPECT_LE(bearbeiten->mapTo(flaeche->widget(), QPoint(bearbeiten->width(), 0)).x(), flaeche->viewport()->width());
    }
}
