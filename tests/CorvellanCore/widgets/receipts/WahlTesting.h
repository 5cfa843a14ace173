#pragma once

#include "widgets/receipts/EinzelWahl.h"
#include "widgets/receipts/WahlGrundlage.h"
#include "support/QtPrinters.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QListView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

// The rows of a picker's list as a person reads them.
namespace WahlTesting {

inline QString gruppenText(const WahlGrundlage& w, const QModelIndex& index)
{
    const auto* pfeil = qobject_cast<QToolButton*>(w.liste()->indexWidget(index));
    const QString pfeilText = !pfeil ? QStringLiteral("? ") : pfeil->arrowType() == Qt::DownArrow ? QStringLiteral("▾ ") : QStringLiteral("▸ ");
    return pfeilText + index.data().toString();
}

// Each row of the list as text: the rare section's row as its arrow and label, any other by f.
template <typename F>
QStringList zeilen(const WahlGrundlage& w, F&& f)
{
    QStringList out;
    const QAbstractItemModel* m = w.liste()->model();
    for (int row = 0; row < m->rowCount(); ++row) {
        const QModelIndex i = m->index(row, 0);
        out << (i.data(WahlGrundlage::ArtRolle).toInt() == WahlGrundlage::gruppenZeile ? gruppenText(w, i) : f(i));
    }
    return out;
}

// The rows in order: names, "✓ " before the marked row of a single-choice picker, "▸ " or "▾ "
// before the collapsed or expanded rare section.
inline QStringList texte(const WahlGrundlage& w)
{
    const bool haken = qobject_cast<const EinzelWahl*>(&w) != nullptr;
    return zeilen(w, [haken](const QModelIndex& i) {
        const bool markiert = i.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        return (haken && markiert ? QStringLiteral("✓ ") : QString()) + i.data().toString();
    });
}

// Checkbox rows as "[x] name number", greyed ones with " (off)".
inline QStringList zustaende(const WahlGrundlage& w)
{
    return zeilen(w, [](const QModelIndex& i) {
        QString t = (i.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStringLiteral("[x] ") : QStringLiteral("[ ] ")) + i.data().toString();
        if (const QString n = i.data(WahlGrundlage::NummerRolle).toString(); !n.isEmpty())
            t += u' ' + n;
        if (!i.flags().testFlag(Qt::ItemIsEnabled))
            t += QStringLiteral(" (off)");
        return t;
    });
}

// Clicks the row that shows the text, as a pointer would, in the open pop-over.
inline void klicke(WahlGrundlage& w, const QString& text)
{
    const QAbstractItemModel* m = w.liste()->model();
    for (int row = 0; row < m->rowCount(); ++row) {
        const QModelIndex i = m->index(row, 0);
        if (i.data().toString() != text)
            continue;
        w.liste()->scrollTo(i);
        QApplication::processEvents();
        QTest::mouseClick(w.liste()->viewport(), Qt::LeftButton, {}, w.liste()->visualRect(i).center());
        return;
    }
    ADD_FAILURE() << "no row " << text.toStdString();
}

} // namespace WahlTesting
