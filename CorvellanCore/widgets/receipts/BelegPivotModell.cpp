/*
 * Turns a computed pivot into a table of texts and fonts and paints its cells. setErgebnis()
 * stores the result; the counts, text() and schrift() then derive each cell from its row and
 * column, with nothing cached per cell. The first and last row and column have fixed roles, on
 * which the model, the measuring and the painter must agree. Section sizes do not follow the
 * content, so the view has to ask for widths and row height after each setErgebnis().
 */
#include "widgets/receipts/BelegPivotModell.h"

#include "foundation/MessageFormat.h"
#include "widgets/Darstellung.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QTableView>

void BelegPivotModell::setErgebnis(const BelegPivotErgebnis& ergebnis, const QString& kopf, bool mitSpalten, bool ganz)
{
    beginResetModel();
    m_e = ergebnis;
    m_kopf = kopf;
    m_mitSpalten = mitSpalten;
    m_ganz = ganz;
    m_kopfSchrift = Darstellung::caption();
    m_kopfSchrift.setWeight(QFont::DemiBold);
    m_zeilenSchrift = Darstellung::mitGroesse(12.5);
    m_fettSchrift = Darstellung::mitGroesse(12.5, QFont::DemiBold);
    endResetModel();
}

int BelegPivotModell::rowCount(const QModelIndex& parent) const
{
    // Two more than the row keys: with 3 keys there are 5 rows, the header at 0, the keys at 1 to
    // 3 and the totals at 4. An empty result still gives 2.
    return parent.isValid() ? 0 : int(m_e.zeilenTexte.size()) + 2;
}

int BelegPivotModell::columnCount(const QModelIndex& parent) const
{
    // With 4 column keys shown this gives 6, the totals in column 5; without them it gives 2, even
    // if the result holds column texts.
    return parent.isValid() ? 0 : 2 + (m_mitSpalten ? int(m_e.spaltenTexte.size()) : 0);
}

QString BelegPivotModell::text(int zeile, int spalte) const
{
    const int letzteZeile = rowCount() - 1, letzteSpalte = columnCount() - 1;
    if (zeile == 0) {
        if (spalte == 0)
            return m_kopf;
        if (spalte == letzteSpalte)
            return MessageFormat::localized("Total");
        return m_e.spaltenTexte.value(spalte - 1);
    }
    if (zeile == letzteZeile) {
        if (spalte == 0)
            return MessageFormat::localized("Total");
        if (spalte == letzteSpalte)
            return zahlText(m_e.gesamt, m_ganz);
        // Column 0 holds the row titles, so the first column key sits in column 1. value() gives a
        // default entry where the result has none at that position.
        return zahlText(m_e.spaltenWerte.value(spalte - 1), m_ganz);
    }
    const int r = zeile - 1;
    if (spalte == 0)
        return m_e.zeilenTexte.value(r);
    if (spalte == letzteSpalte)
        return zahlText(m_e.zeilenWerte.value(r), m_ganz);
    return zahlText(m_e.zelle(r, spalte - 1), m_ganz);
}

QFont BelegPivotModell::schrift(int zeile, int spalte) const
{
    if (zeile == 0)
        return m_kopfSchrift;
    if (zeile == rowCount() - 1 || (m_mitSpalten && spalte == columnCount() - 1))
        return m_fettSchrift;
    return m_zeilenSchrift;
}

QVariant BelegPivotModell::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return text(index.row(), index.column());
    case Qt::FontRole:
        return schrift(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment((index.column() == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter));
    default:
        return {};
    }
}

QList<int> BelegPivotModell::spaltenBreiten() const
{
    QList<int> breiten(columnCount(), 0);
    const QFontMetrics kopf(m_kopfSchrift), zeilen(m_zeilenSchrift), fett(m_fettSchrift);
    for (int z = 0; z < rowCount(); ++z) {
        for (int s = 0; s < columnCount(); ++s) {
            // Must match schrift(), or semibold totals would be measured with the lighter font and
            // cut. Repeating the choice here keeps it to three QFontMetrics for the whole grid.
            const QFontMetrics& fm = z == 0 ? kopf : (z == rowCount() - 1 || (m_mitSpalten && s == columnCount() - 1)) ? fett : zeilen;
            breiten[s] = std::max(breiten[s], fm.horizontalAdvance(text(z, s)));
        }
    }
    for (int& b : breiten)
        b += spaltenAbstand;
    return breiten;
}

int BelegPivotModell::zeilenHoehe() const
{
    return std::max({ QFontMetrics(m_kopfSchrift).height(), QFontMetrics(m_zeilenSchrift).height(), QFontMetrics(m_fettSchrift).height() })
           + zeilenAbstand;
}

void BelegPivotMaler::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    // The spacing lies on the side away from the text: after a leading cell, before a trailing one.
    const int halb = BelegPivotModell::spaltenAbstand / 2;
    // Half of 14 is 7: for a text of 60 the column is 74 wide, so the first column draws in its
    // left 67 and any other in its right 67, which leaves 7 for the style's own margins.
    o.rect = option.rect.adjusted(index.column() == 0 ? 0 : halb, 0, index.column() == 0 ? -halb : 0, 0);
    o.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
    o.textElideMode = Qt::ElideRight;
    if (index.row() == 0)
        o.palette.setColor(QPalette::Text, Darstellung::sekundaer(option.palette));
    const QWidget* w = option.widget;
    (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &o, painter, w);

    const int zeilen = index.model()->rowCount();
    if (index.row() == 0 || index.row() == zeilen - 1) {
        painter->save();
        QColor linie = option.palette.color(QPalette::WindowText);
        linie.setAlphaF(0.15f);
        painter->setPen(QPen(linie, 1));
        // The line uses the full option.rect, not the narrowed one, so the pieces of neighbouring
        // cells join into one divider across the grid.
        const int y = index.row() == 0 ? option.rect.bottom() : option.rect.top();
        painter->drawLine(option.rect.left(), y, option.rect.right(), y);
        painter->restore();
    }
}

void belegPivotTabelleEinrichten(QTableView* tabelle)
{
    tabelle->horizontalHeader()->hide();
    tabelle->verticalHeader()->hide();
    tabelle->setShowGrid(false);
    tabelle->setSelectionMode(QAbstractItemView::NoSelection);
    tabelle->setFocusPolicy(Qt::NoFocus);
    tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle->setWordWrap(false);
    tabelle->setFrameShape(QFrame::NoFrame);
    tabelle->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tabelle->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tabelle->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    tabelle->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Fixed stops the user from resizing, while setColumnWidth() from code still works; the hidden
    // headers go on governing the sizes.
    tabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tabelle->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The style's own minimum could otherwise widen a narrow column beyond its measured width.
    tabelle->horizontalHeader()->setMinimumSectionSize(1);
    tabelle->verticalHeader()->setMinimumSectionSize(1);
    // The grid lies on its rounded surface.
    tabelle->viewport()->setAutoFillBackground(false);
    // The view does not take ownership of a delegate, so the table is passed as the parent that
    // deletes it.
    tabelle->setItemDelegate(new BelegPivotMaler(tabelle));
}
