/*
 * Edits a list of texts as pills followed by an input. Return, loss of focus or a typed comma
 * leads to commit, which adds new parts one at a time through write; a pill's button leads to
 * remove, which also ends in write. write stores the list, rebuilds the pills and emits
 * itemsChanged, whereas setItems rebuilds without emitting.
 */
#include "Quillmark/doctypes/PillEditorView.h"

#include "widgets/Darstellung.h"
#include "Quillmark/doctypes/EingabeZeile.h"
#include "Quillmark/doctypes/FlowLayout.h"
#include "Quillmark/doctypes/Pill.h"

#include "foundation/Aufzaehlung.h"
#include "foundation/Text.h"

#include <algorithm>

PillEditorView::PillEditorView(const QString& placeholder, const QColor& tint, QWidget* parent)
    : QWidget(parent)
    , m_tint(tint)
{
    m_flow = new FlowLayout(this, 6);
    m_input = new EingabeZeile(this);
    m_input->setFrame(false);
    m_input->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; }"));
    m_input->setPlaceholderText(placeholder);
    m_input->setFont(Darstellung::caption());
    m_input->setWieInhalt(true);
    m_flow->addWidget(m_input);
    connect(m_input, &EingabeZeile::zeilenEnde, this, &PillEditorView::commit);
    connect(m_input, &EingabeZeile::fokusVerloren, this, &PillEditorView::commit);
    connect(m_input, &QLineEdit::textChanged, this, [this](const QString& text) {
        emit draftChanged(text);
        if (text.contains(u','))
            commit();
    });
}

void PillEditorView::setItems(const QStringList& items)
{
    // Lets a caller answer itemsChanged by setting the same list again without another rebuild.
    if (items == m_items)
        return;
    m_items = items;
    rebuild();
}

QString PillEditorView::draft() const
{
    return m_input->text();
}

void PillEditorView::setDraft(const QString& draft)
{
    if (draft != m_input->text())
        m_input->setText(draft);
}

QList<Pill*> PillEditorView::pills() const
{
    QList<Pill*> out;
    for (int i = 0; i < m_flow->count(); ++i)
        if (auto* p = qobject_cast<Pill*>(m_flow->itemAt(i)->widget()))
            out.append(p);
    return out;
}

void PillEditorView::write(const QStringList& items)
{
    m_items = items;
    rebuild();
    emit itemsChanged(m_items);
}

void PillEditorView::commit()
{
    const QStringList teile = Aufzaehlung::teile(m_input->text());
    for (const QString& teil : teile) {
        // Checked against the current m_items for each part, so "a,a" adds one entry; "a,b" emits
        // itemsChanged twice.
        const bool vorhanden = std::any_of(m_items.begin(), m_items.end(), [&](const QString& e) { return Unicode::canonicallyEqual(e, teil); });
        if (!vorhanden)
            write(m_items + QStringList { teil });
    }
    if (!m_input->text().isEmpty())
        m_input->clear();
}

void PillEditorView::remove(const QString& text)
{
    QStringList rest;
    for (const QString& e : m_items)
        if (!Unicode::canonicallyEqual(e, text))
            rest.append(e);
    write(rest);
}

void PillEditorView::rebuild()
{
    // Every pill goes; the input stays as the last item.
    for (Pill* p : pills()) {
        m_flow->removeWidget(p);
        p->hide();
        // The click on this pill's own button may still be running, so the pill is deleted after
        // it.
        p->deleteLater();
    }
    // Taking the input out of the layout leaves its text and focus alone; adding it again puts it
    // behind the new pills.
    m_flow->removeWidget(m_input);
    for (const QString& e : m_items)
        m_flow->addWidget(new Pill(e, m_tint, [this, e] { remove(e); }, this));
    m_flow->addWidget(m_input);
    updateGeometry();
}
