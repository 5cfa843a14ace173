#pragma once

#include "content/DocumentTypeMerge.h"

#include <QDialog>
#include <QSet>

#include <functional>

class QCheckBox;

// The sheet in which the user decides, type by type, whether an imported document type
// overwrites the existing type of the same identity that differs from it. It edits the page's
// set of chosen identifiers (through the pointer, at every change) and calls `onDone` once when
// the user confirms with OK; Cancel or Escape close it without the call. Imported names are shown
// as plain text, exactly as stored.
class DocumentTypeImportSheet : public QDialog {
    Q_OBJECT
public:
    DocumentTypeImportSheet(QList<DocumentTypeMerge::Eintrag> entries, QSet<QString>* overwrite,
                            std::function<void()> onDone, QWidget* parent = nullptr);

    // The label of a differing field's name.
    static QString feldname(const QString& name);
    // "Differs in: …" for an entry.
    static QString unterschiedText(const DocumentTypeMerge::Eintrag& entry);

    QCheckBox* checkBox(const QString& id) const;
    void selectAll();
    void deselectAll();

private:
    void anzeigen();

    QList<DocumentTypeMerge::Eintrag> m_entries;
    QSet<QString>* m_overwrite;
    std::function<void()> m_onDone;
    QList<QCheckBox*> m_boxes;
};
