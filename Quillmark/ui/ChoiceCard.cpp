/*
 * Draws a card from two labels and an empty layout for extra content, and emits clicked() for a
 * left click or an activating key. Nothing here selects the card by itself: that takes a call of
 * setSelected(), which recolours it through restyle().
 */
#include "Quillmark/ui/ChoiceCard.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

ChoiceCard::ChoiceCard(const QString& title, const QString& detail, QWidget* parent)
    : RoundedBox(parent)
    , m_title(new QLabel(title))
    , m_detail(new QLabel(detail))
    , m_body(new QVBoxLayout)
{
    // Focus comes by Tab as well as by click, so keyPressEvent() can serve users without a mouse.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(title);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(3);
    m_title->setTextFormat(Qt::PlainText);
    QFont bold = m_title->font();
    bold.setWeight(QFont::DemiBold);
    m_title->setFont(bold);
    m_detail->setTextFormat(Qt::PlainText);
    m_detail->setWordWrap(true);
    m_detail->setForegroundRole(QPalette::PlaceholderText);
    m_detail->setVisible(!detail.isEmpty());
    layout->addWidget(m_title);
    layout->addWidget(m_detail);
    m_body->setContentsMargins(0, 4, 0, 0);
    layout->addLayout(m_body);
    restyle();
}

void ChoiceCard::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    restyle();
}

void ChoiceCard::setDetail(const QString& detail)
{
    m_detail->setText(detail);
    m_detail->setVisible(!detail.isEmpty());
}

void ChoiceCard::restyle()
{
    const QColor accent = palette().color(QPalette::Highlight);
    // Both branches set fill and border, so nothing of the previous state remains.
    if (m_selected) {
        setFill(accent, 0.10);
        setBorder(accent, 1.0, 2);
    } else {
        setFill(palette().color(QPalette::Mid), 0.10);
        setBorder(palette().color(QPalette::Mid), 0.6, 1);
    }
}

void ChoiceCard::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing the button outside the card cancels the click, as with a push button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    RoundedBox::mouseReleaseEvent(event);
}

void ChoiceCard::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit clicked();
        // Returning without the base call leaves the key accepted, so a surrounding dialog doesn't
        // also act on Return.
        return;
    }
    RoundedBox::keyPressEvent(event);
}
