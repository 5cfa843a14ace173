#pragma once

#include <QLayout>
#include <QList>
#include <QRect>
#include <QSize>

#include <optional>

// Places its items side by side at their preferred sizes and wraps them into rows; mirrored
// (first item at the right edge) when its widget is laid out right to left. Items are never
// shrunk: one wider than the available width gets a row of its own and overflows. Nothing is
// cached: every size request and every placement computes the rows again.
class FlowLayout : public QLayout {
public:
    struct Row {
        QList<int> indices;
        int width = 0;    // the items' widths plus one spacing after each, the last one included
        int height = 0;   // the tallest item's height
        bool operator==(const Row&) const = default;
    };

    explicit FlowLayout(QWidget* parent = nullptr, int spacing = 6);
    ~FlowLayout() override;

    // Row breaking: an item starts a new row when the row is not empty and its right edge would
    // pass maxWidth (landing exactly on it still fits).
    static QList<Row> computeRows(int maxWidth, const QList<QSize>& sizes, int spacing);
    // The size for a proposed width (none: unlimited, then the widest row's width).
    static QSize sizeThatFits(std::optional<int> width, const QList<QSize>& sizes, int spacing);
    // Each item's rectangle in `bounds`; rows start at the right edge when rightToLeft.
    static QList<QRect> placements(const QRect& bounds, const QList<QSize>& sizes, int spacing, bool rightToLeft);

    int flowSpacing() const { return m_spacing; }

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    QList<QSize> sizes() const;
    QList<QLayoutItem*> visibleItems() const;
    bool rightToLeft() const;

    QList<QLayoutItem*> m_items;
    int m_spacing;
};
