/*
 * Draws a capsule with a text label and, when a callback is given, a remove button that runs it.
 * m_text keeps the whole text, while the label may hold a form shortened by limitWidth.
 */
#include "Quillmark/doctypes/Pill.h"

#include "widgets/Darstellung.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include <algorithm>

Pill::Pill(const QString& text, const QColor& tint, std::function<void()> onRemove, QWidget* parent)
    : QWidget(parent)
    , m_text(text)
    , m_tint(tint)
{
    auto* zeile = new QHBoxLayout(this);
    zeile->setContentsMargins(8, 3, 8, 3);
    zeile->setSpacing(4);
    m_label = new QLabel(this);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setText(text);
    m_label->setFont(Darstellung::caption());
    m_label->setWordWrap(false);
    zeile->addWidget(m_label, 0, Qt::AlignVCenter);
    if (onRemove) {
        m_remove = new QToolButton(this);
        m_remove->setAutoRaise(true);
        // Pressing the button leaves the focus where it is, so a draft in a neighbouring input
        // isn't committed by the click.
        m_remove->setFocusPolicy(Qt::NoFocus);
        m_remove->setText(QStringLiteral("\u2715"));
        m_remove->setFont(Darstellung::mitGroesse(8, QFont::Bold));
        QPalette p = m_remove->palette();
        p.setColor(QPalette::ButtonText, Darstellung::sekundaer(palette()));
        m_remove->setPalette(p);
        m_remove->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0; background: transparent; }"));
        connect(m_remove, &QToolButton::clicked, this, [onRemove] { onRemove(); });
        zeile->addWidget(m_remove, 0, Qt::AlignVCenter);
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Pill::limitWidth(int width)
{
    const QMargins rand = layout()->contentsMargins();
    // For a width of 100, the margins of 8 on each side, the spacing of 4 and a 12 wide button
    // leave 68 for the text.
    int platz = width - rand.left() - rand.right();
    if (m_remove)
        platz -= layout()->spacing() + m_remove->sizeHint().width();
    // Shortening starts from m_text, so a later call with more width brings the text back.
    const QString gezeigt = m_label->fontMetrics().elidedText(m_text, Qt::ElideRight, std::max(0, platz));
    m_label->setText(gezeigt);
    setToolTip(gezeigt == m_text ? QString() : m_text);
}

void Pill::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor fill = m_tint;
    fill.setAlphaF(fill.alphaF() * 0.15f);
    QPainterPath kapsel;
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // A radius of half the height makes both ends round.
    kapsel.addRoundedRect(r, r.height() / 2, r.height() / 2);
    p.fillPath(kapsel, fill);
}
