/*
 * Paints the label's text shortened to the current width, while text() keeps the whole string. The
 * shortening is worked out anew at each paint, so resizing needs no extra handling.
 */
#include "widgets/ElidingLabel.h"

#include <QPainter>
#include <QStyle>

ElidingLabel::ElidingLabel(const QString& text, Qt::TextElideMode mode, QWidget* parent)
    : QLabel(text, parent)
    , m_mode(mode)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QSize ElidingLabel::minimumSizeHint() const
{
    QSize size = QLabel::minimumSizeHint();
    const QMargins margins = contentsMargins();
    const int few = fontMetrics().horizontalAdvance(text().left(3) + QStringLiteral("…"));
    // The smaller width wins, so a text such as "OK" does not demand room for an ellipsis it never
    // needs.
    size.setWidth(std::min(size.width(), few + margins.left() + margins.right()));
    return size;
}

QString ElidingLabel::shownText() const { return fontMetrics().elidedText(text(), m_mode, contentsRect().width()); }

void ElidingLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(), shownText(), foregroundRole());
}
