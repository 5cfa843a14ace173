#pragma once

#include <QFrame>
#include <QPointer>

// A small window attached to a widget (its anchor), with an arrow towards it. It closes on a
// click elsewhere or Escape; a click on the anchor only closes it (the click is not handed on,
// so an anchor that toggles the popover does not reopen it at once).
class Popover : public QFrame {
    Q_OBJECT
public:
    enum class Edge { below, above }; // where the popover opens relative to the anchor

    explicit Popover(QWidget* anchor, QWidget* content = nullptr);

    void setContent(QWidget* content);
    QWidget* content() const { return m_content; }
    void setPreferredEdge(Edge edge) { m_edge = edge; }

    // Shows the popover next to its anchor, inside the anchor's screen.
    void popup();

    static constexpr int arrowSize = 8;

signals:
    void closed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void placeArrowMargins(bool arrowOnTop);

    QPointer<QWidget> m_anchor;
    QWidget* m_content = nullptr;
    Edge m_edge = Edge::below;
    bool m_arrowOnTop = true;
};
