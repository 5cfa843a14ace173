/*
 * Turns a plain QLabel into a link-like button. Mouse release and key press emit clicked(), while
 * entering and leaving restyle the text through render.
 */
#include "widgets/LinkLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>

LinkLabel::LinkLabel(const QString& text, QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setLinkText(text);
}

void LinkLabel::setLinkText(const QString& text)
{
    m_text = text;
    setText(text);
    setAccessibleName(text);
    render(false);
}

void LinkLabel::render(bool hovered)
{
    QPalette p = palette();
    // Plain text is painted in the WindowText role, so the link colour is copied into it.
    p.setColor(QPalette::WindowText, p.color(QPalette::Link));
    setPalette(p);
    QFont f = font();
    f.setUnderline(hovered);
    setFont(f);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // The release must happen inside the label, so dragging off it before letting go cancels the
    // click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit clicked();
        // Skips the base class, so Return does not travel on to a parent such as a dialog with a
        // default button.
        return;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::enterEvent(QEnterEvent* event)
{
    render(true);
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event)
{
    render(false);
    QLabel::leaveEvent(event);
}
