#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>

class EingabeZeile;
class FlowLayout;
class Pill;

// An editable list of texts shown as pills followed by an input. Typing a comma, pressing Return
// or leaving the input turns what was typed into new pills (split at commas and semicolons of
// every script, trimmed, texts already present skipped); a pill's remove button removes every
// entry equal to it. The list belongs to the caller: `setItems` shows it, every change the editor
// makes is reported by `itemsChanged` with the whole new list. The half-typed entry (the draft)
// is readable and settable by the caller, so it can count it or commit it itself.
class PillEditorView : public QWidget {
    Q_OBJECT
public:
    PillEditorView(const QString& placeholder, const QColor& tint, QWidget* parent = nullptr);

    QStringList items() const { return m_items; }
    void setItems(const QStringList& items);
    QString draft() const;
    void setDraft(const QString& draft);

    // Turns the draft into entries and empties it.
    void commit();

    EingabeZeile* input() const { return m_input; }
    QList<Pill*> pills() const;

signals:
    void itemsChanged(const QStringList& items);
    void draftChanged(const QString& draft);

private:
    void rebuild();
    void remove(const QString& text);
    void write(const QStringList& items);

    QStringList m_items;
    QColor m_tint;
    FlowLayout* m_flow;
    EingabeZeile* m_input;
};
