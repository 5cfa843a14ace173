/*
 * Keeps a fill, a border and a dash pattern as plain values and paints them as rounded rectangles
 * behind the frame's children. Each setter only stores its value and asks for a repaint;
 * paintEvent() fills first, then strokes on top.
 */
#include "widgets/RoundedBox.h"

#include <QPainter>
#include <QPainterPath>

RoundedBox::RoundedBox(QWidget* parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
}

void RoundedBox::setRadius(qreal radius)
{
    m_radius = radius;
    update();
}

void RoundedBox::setFill(const QColor& color, qreal opacity)
{
    m_fill = color;
    // The opacity multiplies the colour's own alpha: a half transparent colour at 0.5 ends at
    // 0.25.
    m_fill.setAlphaF(float(opacity * color.alphaF()));
    update();
}

void RoundedBox::setBorder(const QColor& color, qreal opacity, qreal width)
{
    m_border = color;
    m_border.setAlphaF(float(opacity * color.alphaF()));
    m_borderWidth = width;
    update();
}

void RoundedBox::setDash(const QList<qreal>& pattern)
{
    m_dash = pattern;
    update();
}

void RoundedBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen is centred on its path, so the outline moves in by half its width to stay inside the
    // widget. With width 2 and radius 10 it runs 1 pixel in, with radius 9.
    const qreal inset = m_borderWidth / 2;
    const QRectF shape = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    if (m_fill.isValid()) {
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), m_radius, m_radius);
        painter.fillPath(path, m_fill);
    }
    if (m_border.isValid() && m_borderWidth > 0) {
        QPen pen(m_border, m_borderWidth);
        if (!m_dash.isEmpty()) {
            // The width is above zero here, so the division holds; lengths 4 and 2 at width 2
            // become 2 and 1.
            QList<qreal> pattern;
            for (qreal length : m_dash)
                pattern << length / m_borderWidth; // Qt counts dashes in pen widths
            pen.setDashPattern(pattern);
        }
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(shape, std::max<qreal>(0, m_radius - inset), std::max<qreal>(0, m_radius - inset));
    }
}
