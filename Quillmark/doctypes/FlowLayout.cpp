/*
 * Breaks the visible items into rows and places them. computeRows does the row breaking both for
 * measuring in sizeThatFits and for placing in placements, so the height reported for a width
 * matches the rows laid out at it. These static functions work on plain sizes; the members feed
 * them the items' size hints and account for the margins.
 */
#include "Quillmark/doctypes/FlowLayout.h"

#include <QGuiApplication>
#include <QWidget>

#include <algorithm>
#include <climits>

FlowLayout::FlowLayout(QWidget* parent, int spacing)
    : QLayout(parent)
    , m_spacing(spacing)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    // takeAt hands over ownership of the layout item, so it is deleted here; the widget inside
    // belongs to its parent widget and stays.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

QList<FlowLayout::Row> FlowLayout::computeRows(int maxWidth, const QList<QSize>& sizes, int spacing)
{
    QList<Row> rows;
    Row current;
    for (int i = 0; i < sizes.size(); ++i) {
        const QSize s = sizes[i];
        // Example with maxWidth 100 and spacing 6: after a 40 wide item the width is 46, so one of
        // 54 ends at exactly 100 and still fits, while one of 55 starts a new row. The sum is
        // taken in 64 bits because maxWidth may be INT_MAX.
        if (current.width > 0 && qint64(maxWidth) < qint64(current.width) + s.width()) {
            rows.append(current);
            current = Row();
        }
        current.indices.append(i);
        current.height = std::max(current.height, s.height());
        current.width += s.width() + spacing;
    }
    if (!current.indices.isEmpty())
        rows.append(current);
    return rows;
}

QSize FlowLayout::sizeThatFits(std::optional<int> width, const QList<QSize>& sizes, int spacing)
{
    const QList<Row> rows = computeRows(width.value_or(INT_MAX), sizes, spacing);
    int height = 0;
    int widest = 0;
    for (const Row& r : rows) {
        height += r.height;
        widest = std::max(widest, r.width);
    }
    // The spacing goes between rows: heights 20 and 24 with spacing 6 give 50.
    if (!rows.isEmpty())
        height += spacing * int(rows.size() - 1);
    return QSize(width ? *width : widest, height);
}

QList<QRect> FlowLayout::placements(const QRect& bounds, const QList<QSize>& sizes, int spacing, bool rightToLeft)
{
    QList<QRect> out(sizes.size());
    int y = bounds.top();
    for (const Row& row : computeRows(bounds.width(), sizes, spacing)) {
        // QRect's right() is one short of the edge.
        int x = rightToLeft ? bounds.left() + bounds.width() : bounds.left();
        for (int i : row.indices) {
            const QSize s = sizes[i];
            // Right to left in 100 wide bounds starting at 0, items of 40 and 30 with spacing 6
            // get the left edges 60 and 24.
            out[i] = QRect(QPoint(rightToLeft ? x - s.width() : x, y), s);
            x += rightToLeft ? -(s.width() + spacing) : s.width() + spacing;
        }
        y += row.height + spacing;
    }
    return out;
}

void FlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
    invalidate();
}

int FlowLayout::count() const
{
    return int(m_items.size());
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items[index] : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem* item = m_items.takeAt(index);
    invalidate();
    return item;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

QList<QLayoutItem*> FlowLayout::visibleItems() const
{
    QList<QLayoutItem*> out;
    for (QLayoutItem* item : m_items)
        if (!item->isEmpty())
            out.append(item);
    return out;
}

QList<QSize> FlowLayout::sizes() const
{
    QList<QSize> out;
    for (QLayoutItem* item : visibleItems())
        out.append(item->sizeHint());
    return out;
}

int FlowLayout::heightForWidth(int width) const
{
    const QMargins m = contentsMargins();
    return sizeThatFits(width - m.left() - m.right(), sizes(), m_spacing).height() + m.top() + m.bottom();
}

QSize FlowLayout::sizeHint() const
{
    const QMargins m = contentsMargins();
    return sizeThatFits(std::nullopt, sizes(), m_spacing) + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize FlowLayout::minimumSize() const
{
    // As narrow as the widest item, as tall as the rows need at that width.
    const QMargins m = contentsMargins();
    int widest = 0;
    for (const QSize& s : sizes())
        widest = std::max(widest, s.width());
    const int width = widest + m.left() + m.right();
    return QSize(width, heightForWidth(width));
}

bool FlowLayout::rightToLeft() const
{
    if (const QWidget* w = parentWidget())
        return w->layoutDirection() == Qt::RightToLeft;
    return QGuiApplication::isRightToLeft();
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const QRect inner = rect.marginsRemoved(contentsMargins());
    // places is built from the same visible items in the same order, so index i means the same
    // item in both lists.
    const QList<QLayoutItem*> items = visibleItems();
    const QList<QRect> places = placements(inner, sizes(), m_spacing, rightToLeft());
    for (int i = 0; i < items.size(); ++i)
        items[i]->setGeometry(places[i]);
}
