#pragma once

#include "content/DocumentTypeMerge.h"
#include "content/TagRule.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <functional>
#include <optional>

class QGridLayout;
class QScrollArea;

// The Document Types page of the settings window: the user's document types with their
// keywords, Finder tags and extraction status; add, edit, delete, export and import. Every change
// of the list is saved at once through the document-type store; a change by another application
// reloads the list. The page holds its state for as long as it lives (the settings window keeps
// it while it is open).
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

private:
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
    QList<QPair<QString, QWidget*>> m_zeilen;
    QHash<QString, TagRule> m_regelnDerZeilen;
};
