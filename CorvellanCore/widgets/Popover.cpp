/*
 * A popup window that hangs from an anchor widget. popup() sizes it, picks the side by the free
 * room on the screen and moves it there; paintEvent() then draws body and arrow as one outline,
 * using the side stored by placeArrowMargins(). Qt closes it on an outside press, and hideEvent()
 * reports that through closed().
 */
#include "widgets/Popover.h"

#include <QGuiApplication>
#include <QHideEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVBoxLayout>

Popover::Popover(QWidget* anchor, QWidget* content)
    : QFrame(anchor, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
    , m_anchor(anchor)
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (content)
        setContent(content);
}

void Popover::setContent(QWidget* content)
{
    // deleteLater() lets the old content ask for its own replacement from one of its signals. The
    // new content must not be null; the constructor checks before it calls.
    if (m_content)
        m_content->deleteLater();
    m_content = content;
    content->setParent(this);
    layout()->addWidget(content);
}

void Popover::placeArrowMargins(bool arrowOnTop)
{
    // Margins and m_arrowOnTop change together, because paintEvent() draws the arrow into the
    // strip of 8 + 1 pixels reserved here.
    m_arrowOnTop = arrowOnTop;
    layout()->setContentsMargins(1, arrowOnTop ? arrowSize + 1 : 1, 1, arrowOnTop ? 1 : arrowSize + 1);
}

void Popover::popup()
{
    if (!m_anchor)
        return;
    placeArrowMargins(m_edge == Edge::below);
    adjustSize();
    const QRect anchorRect(m_anchor->mapToGlobal(QPoint(0, 0)), m_anchor->size());
    QScreen* screen = m_anchor->screen() ? m_anchor->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    QSize size = sizeHint();
    bool below = m_edge == Edge::below;
    if (area.isValid()) {
        // On a screen from 0 to 1079, an anchor from 980 to 1000 and a height of 200 would reach
        // 1200, so it opens above, at 780. If neither side has room it stays below.
        if (below && anchorRect.bottom() + size.height() > area.bottom() && anchorRect.top() - size.height() >= area.top())
            below = false;
        else if (!below && anchorRect.top() - size.height() < area.top())
            below = true;
    }
    placeArrowMargins(below);
    adjustSize();
    size = sizeHint();
    int x = anchorRect.center().x() - size.width() / 2;
    int y = below ? anchorRect.bottom() + 1 : anchorRect.top() - size.height();
    // The inner max keeps the bounds in order, which std::clamp requires, when the popover is
    // wider than the screen; it then starts at the left edge.
    if (area.isValid())
        x = std::clamp(x, area.left(), std::max(area.left(), area.right() - size.width()));
    move(x, y);
    show();
}

void Popover::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body = QRectF(rect()).adjusted(0.5, m_arrowOnTop ? arrowSize + 0.5 : 0.5, -0.5,
                                                m_arrowOnTop ? -0.5 : -arrowSize - 0.5);
    QPainterPath path;
    path.addRoundedRect(body, 8, 8);
    int tipX = width() / 2;
    if (m_anchor) {
        const int anchorCenter = m_anchor->mapToGlobal(QPoint(m_anchor->width() / 2, 0)).x();
        tipX = std::clamp(anchorCenter - mapToGlobal(QPoint(0, 0)).x(), 12, std::max(12, width() - 12));
    }
    QPainterPath arrow;
    if (m_arrowOnTop) {
        // Starts one pixel inside the body, so that united() merges the two shapes without a line
        // between them.
        arrow.moveTo(tipX - arrowSize, body.top() + 1);
        arrow.lineTo(tipX, 0.5);
        arrow.lineTo(tipX + arrowSize, body.top() + 1);
    } else {
        arrow.moveTo(tipX - arrowSize, body.bottom() - 1);
        arrow.lineTo(tipX, height() - 0.5);
        arrow.lineTo(tipX + arrowSize, body.bottom() - 1);
    }
    arrow.closeSubpath();
    path = path.united(arrow);
    painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    painter.setBrush(palette().color(QPalette::Window));
    painter.drawPath(path);
}

void Popover::mousePressEvent(QMouseEvent* event)
{
    if (!rect().contains(event->position().toPoint())) {
        // A click on the anchor closes the popover and must not reach the anchor as well.
        if (m_anchor && m_anchor->isVisible()) {
            const QRect anchorRect(m_anchor->mapToGlobal(QPoint(0, 0)), m_anchor->size());
            if (anchorRect.contains(event->globalPosition().toPoint()))
                setAttribute(Qt::WA_NoMouseReplay);
        }
    }
    QFrame::mousePressEvent(event);
}

void Popover::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    emit closed();
}
