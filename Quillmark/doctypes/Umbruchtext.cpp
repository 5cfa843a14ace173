#include "Quillmark/doctypes/Umbruchtext.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <climits>
#include <cmath>

Umbruchtext::Umbruchtext(const QString& text, const QFont& font, QWidget* parent)
    : QWidget(parent)
    , m_text(text)
{
    setFont(font);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

namespace {

// The text as the layout reads it: its line breaks as line separators.
QString gesetzt(QString text)
{
    return text.replace(QLatin1Char('\n'), QChar::LineSeparator);
}

} // namespace

int Umbruchtext::auslegen(QTextLayout& layout, int breite) const
{
    QTextOption option(Qt::AlignLeading);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(layoutDirection());
    layout.setTextOption(option);
    layout.setFont(font());
    const qreal abstand = QFontMetricsF(font()).leading();
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine zeile = layout.createLine(); zeile.isValid(); zeile = layout.createLine()) {
        zeile.setLineWidth(std::max(1, breite));
        zeile.setPosition(QPointF(0, y));
        y += zeile.height() + abstand;
    }
    layout.endLayout();
    // An empty text still takes one line, like an empty label.
    return layout.lineCount() == 0 ? fontMetrics().height() : int(std::ceil(y - abstand));
}

int Umbruchtext::zeilen(int breite) const
{
    QTextLayout layout(gesetzt(m_text));
    auslegen(layout, breite);
    return layout.lineCount();
}

int Umbruchtext::heightForWidth(int breite) const
{
    QTextLayout layout(gesetzt(m_text));
    return auslegen(layout, breite);
}

QSize Umbruchtext::sizeHint() const
{
    // On one line (apart from the text's own line breaks) as wide as the text.
    QTextLayout layout(gesetzt(m_text));
    const int hoehe = auslegen(layout, INT_MAX / 4);
    qreal breite = 0;
    for (int i = 0; i < layout.lineCount(); ++i)
        breite = std::max(breite, layout.lineAt(i).naturalTextWidth());
    return QSize(int(std::ceil(breite)), hoehe);
}

QSize Umbruchtext::minimumSizeHint() const
{
    // Any width will do: the text breaks inside words where it must.
    return QSize(fontMetrics().averageCharWidth(), fontMetrics().height());
}

void Umbruchtext::paintEvent(QPaintEvent*)
{
    QTextLayout layout(gesetzt(m_text));
    auslegen(layout, width());
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, QPointF(0, 0));
}
