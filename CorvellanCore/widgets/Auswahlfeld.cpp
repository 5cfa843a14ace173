/*
 * A combo box whose lasting state is three texts: the options, the value and the placeholder. Each
 * setter stores its part and calls fuelle(), which compares the titles wanted by eintraege() with
 * those in the menu, rebuilds on a difference and then moves the selection. A pick by the user
 * arrives in gewaehlt(), which turns the index back into a title and goes through setWert() like a
 * change from code.
 */
#include "widgets/Auswahlfeld.h"

#include "widgets/Darstellung.h"

#include <QThread>

Auswahlfeld::Auswahlfeld(QWidget* parent) : Auswahlfeld(QStringList(), QString(), QString(), parent) {}

Auswahlfeld::Auswahlfeld(const QStringList& auswahl, const QString& wert, const QString& platzhalter, QWidget* parent)
    : QComboBox(parent), m_auswahl(auswahl), m_wert(wert), m_platzhalter(platzhalter)
{
    setFont(Darstellung::mitGroesse(11));
    // Takes the width it is given and may shrink below its longest title.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(3);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // activated is emitted only for a choice by the user, so setCurrentIndex() in fuelle() doesn't
    // come back through gewaehlt().
    connect(this, &QComboBox::activated, this, &Auswahlfeld::gewaehlt);
    fuelle();
}

void Auswahlfeld::setAuswahl(const QStringList& auswahl)
{
    m_auswahl = auswahl;
    fuelle();
}

void Auswahlfeld::setWert(const QString& wert)
{
    const bool changed = wert != m_wert;
    m_wert = wert;
    fuelle();
    // Emitted after fuelle(), so receivers find the menu already matching the value.
    if (changed)
        emit wertChanged(m_wert);
}

void Auswahlfeld::setPlatzhalter(const QString& platzhalter)
{
    m_platzhalter = platzhalter;
    fuelle();
}

QStringList Auswahlfeld::eintraege() const
{
    QStringList entries = m_auswahl;
    // The value goes in first and the placeholder after it, so the placeholder ends on top:
    // options a, b with value x and placeholder p give p, "", x, "", a, b.
    if (!m_wert.isEmpty() && !entries.contains(m_wert))
        entries = QStringList { m_wert, QString() } + entries;
    if (!m_platzhalter.isEmpty() && !entries.contains(m_platzhalter))
        entries = QStringList { m_platzhalter, QString() } + entries;
    return entries;
}

bool Auswahlfeld::isSeparator(int index) const
{
    // Qt's insertSeparator() marks its item with this text in this role.
    return itemData(index, Qt::AccessibleDescriptionRole).toString() == u"separator";
}

QStringList Auswahlfeld::menuTitles() const
{
    QStringList titles;
    for (int i = 0; i < count(); ++i)
        titles << (isSeparator(i) ? QString() : itemText(i));
    return titles;
}

void Auswahlfeld::fuelle()
{
    const QString target = m_wert.isEmpty() ? m_platzhalter : m_wert;
    const QStringList entries = eintraege();
    if (menuTitles() != entries) {
        clear();
        for (const QString& entry : entries) {
            if (entry.isEmpty())
                insertSeparator(count());
            else
                addItem(entry);
        }
    }
    const int current = currentIndex();
    if (current >= 0 && !isSeparator(current) && itemText(current) == target)
        return;
    // The first item of that title; none (no value, no placeholder) leaves nothing chosen. A
    // separator, whose title is empty too, is never chosen.
    int found = -1;
    for (int i = 0; i < count() && found < 0; ++i)
        if (!isSeparator(i) && itemText(i) == target)
            found = i;
    setCurrentIndex(found);
}

void Auswahlfeld::gewaehlt(int index)
{
    Q_ASSERT(QThread::currentThread() == thread());
    QString title = index >= 0 && !isSeparator(index) ? itemText(index) : QString();
    // The placeholder stands for nothing chosen: the one the field shows now.
    if (title == m_platzhalter)
        title.clear();
    setWert(title);
}
