#pragma once

#include "content/DocumentTypeMerge.h"
#include "content/TagRule.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QFrame;
class QScrollArea;

// The Document Types page of the settings window: the user's document types with their
// keywords, tags and extraction status; add, edit, delete, export and import. Every change of the
// list is saved at once through the document-type store; a change by another application reloads
// the list. The page holds its state for as long as it lives (the settings window keeps it while
// it is open).
class DocumentTypesPage : public QWidget {
    Q_OBJECT
public:
    explicit DocumentTypesPage(QWidget* parent = nullptr);

    // Registers the page with the settings window.
    static void installieren();

    // The file choosers of export and import; tests replace them. An empty text: cancelled.
    struct Dateiwahl {
        std::function<QString(QWidget*, const QString& vorschlag)> sichern;
        std::function<QString(QWidget*)> oeffnen;
    };
    static Dateiwahl& dateiwahl();

    const QList<TagRule>& tagRules() const { return m_tagRules; }
    std::optional<QString> typeHighlight() const { return m_highlight; }

    void addRule();
    void editRule(const QString& id);
    void deleteRule(const QString& id);
    void stichwortAusNamen(const TagRule& rule);
    void typGespeichert(const TagRule& rule, bool istNeu, const TagRule& stand);
    void uebernehmen(const TagRule& rule);
    void hervorheben(const QString& id);
    void exportDocumentTypes();
    void importDocumentTypes();
    void finishDocumentTypeImport(const QList<DocumentTypeMerge::Eintrag>& entries, const QSet<QString>& ueberschreiben);
    void neuLaden();

    // The row widget of a type, if shown.
    QWidget* zeile(const QString& id) const;

    // The five columns of the list: name, keywords, tags, extraction, the edit and delete buttons.
    static constexpr std::array<int, 5> volleSpaltenbreiten { 200, 190, 160, 140, 52 };
    static constexpr int spaltenabstand = 16;
    // The columns' widths for the width the list has: their full widths while these fit; else
    // every column gives up width in proportion to what it can spare above its minimum, so the
    // columns fill the width exactly and reach their minimums together; below the sum of the
    // minimums, the minimums (the list then scrolls sideways). A minimum above a full width
    // raises that column's full width.
    static std::array<int, 5> spaltenbreiten(int verfuegbar, const std::array<int, 5>& mindest);
    std::array<int, 5> aktuelleSpaltenbreiten() const { return m_breiten; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Fits the columns to the list's current width.
    void spaltenAnpassen();
    void setTagRules(const QList<TagRule>& rules);
    void aufbauen();
    void applyDocumentTypeImport();

    QList<TagRule> m_tagRules;
    std::optional<QString> m_highlight;
    QList<DocumentTypeMerge::Eintrag> m_typeImportEntries;
    QSet<QString> m_typeImportOverwrite;
    QList<DocumentTypeMerge::Eintrag> m_pendingEntries;
    QScrollArea* m_flaeche;
    QPointer<QWidget> m_liste;
    QPointer<QWidget> m_kopf;
    QList<QFrame*> m_linien;
    // The narrowest the columns may get: names and headings wrap, pills are cut with "…", the
    // extraction column keeps its heading and status on one line.
    std::array<int, 5> m_mindest { 100, 100, 80, 0, volleSpaltenbreiten[4] };
    std::array<int, 5> m_breiten = volleSpaltenbreiten;
    QList<QPair<QString, QWidget*>> m_zeilen;
    QHash<QString, TagRule> m_regelnDerZeilen;
};
