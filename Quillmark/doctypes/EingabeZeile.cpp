/*
 * Line edit that can size itself to its shown text and turns Return, Enter and loss of focus into
 * signals, leaving it to the owner when typed text counts.
 */
#include "Quillmark/doctypes/EingabeZeile.h"

#include <QKeyEvent>

EingabeZeile::EingabeZeile(QWidget* parent)
    : QLineEdit(parent)
{
}

void EingabeZeile::setWieInhalt(bool an)
{
    m_wieInhalt = an;
    if (an) {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // UniqueConnection keeps a second call with true from connecting twice.
        connect(this, &QLineEdit::textChanged, this, &QWidget::updateGeometry, Qt::UniqueConnection);
    }
    updateGeometry();
}

QSize EingabeZeile::sizeHint() const
{
    if (!m_wieInhalt)
        return QLineEdit::sizeHint();
    const QString sichtbar = text().isEmpty() ? placeholderText() : text();
    const QMargins m = textMargins();
    // Room for the cursor and the frame's inner spacing on both sides.
    const int breite = fontMetrics().horizontalAdvance(sichtbar) + m.left() + m.right() + 8;
    return QSize(breite, QLineEdit::sizeHint().height());
}

QSize EingabeZeile::minimumSizeHint() const
{
    // The minimum follows the text too, so a layout doesn't squeeze the entry below what it shows.
    return m_wieInhalt ? sizeHint() : QLineEdit::minimumSizeHint();
}

void EingabeZeile::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit zeilenEnde();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void EingabeZeile::focusOutEvent(QFocusEvent* event)
{
    // The base class finishes its own focus handling before listeners of the signal run.
    QLineEdit::focusOutEvent(event);
    emit fokusVerloren();
}
