#pragma once

#include "receipts/BelegPivot.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QList>
#include <QStyledItemDelegate>

class QTableView;

// The grid of a pivot as a table: the header row (the row dimensions' titles, the column keys,
// "Total"), one row per row key with its cells and its total, and the totals row. The first
// column is leading, numbers trailing; header and totals are semibold (the header small and
// dimmed), and so is the row total while there are column keys.
class BelegPivotModell : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // kopf: the first header cell; mitSpalten: the column keys are shown (column dimensions are
    // chosen); ganz: values are counts.
    void setErgebnis(const BelegPivotErgebnis& ergebnis, const QString& kopf, bool mitSpalten, bool ganz);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // The widths of the columns for their texts, with the spacing between columns.
    QList<int> spaltenBreiten() const;
    // The height of a row for the fonts, with the spacing between rows.
    int zeilenHoehe() const;

    static constexpr int spaltenAbstand = 14;
    static constexpr int zeilenAbstand = 4;

private:
    QString text(int zeile, int spalte) const;
    QFont schrift(int zeile, int spalte) const;

    BelegPivotErgebnis m_e;
    QString m_kopf;
    bool m_mitSpalten = false;
    bool m_ganz = false;
    QFont m_kopfSchrift, m_zeilenSchrift, m_fettSchrift;
};

// Draws the pivot grid's cells with the spacing between columns and the two dividers, below the
// header and above the totals.
class BelegPivotMaler : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The table view over the model, set up as the grid: no headers, no grid lines, no selection,
// both scroll bars as needed.
void belegPivotTabelleEinrichten(QTableView* tabelle);
