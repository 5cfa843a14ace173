#pragma once

#include <QColor>
#include <QFrame>

// A container drawn as a rounded rectangle: a fill and an optional border inside its edge, each
// a colour at an opacity. Its layout's margins are the inner margin.
class RoundedBox : public QFrame {
    Q_OBJECT
public:
    explicit RoundedBox(QWidget* parent = nullptr);

    void setRadius(qreal radius);
    void setFill(const QColor& color, qreal opacity);
    void setBorder(const QColor& color, qreal opacity, qreal width);
    void setDash(const QList<qreal>& pattern); // empty: a solid border

    qreal radius() const { return m_radius; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal m_radius = 10;
    QColor m_fill;
    QColor m_border;
    qreal m_borderWidth = 0;
    QList<qreal> m_dash;
};
