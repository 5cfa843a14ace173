/*
 * Supplies the shared colours of the chat views and the label that joins a symbol with a text. The
 * translucent colours are derived from the palette passed in, so they match the theme at the time
 * of the call.
 */
#include "widgets/chat/ChatDarstellung.h"

#include "widgets/CoreSymbols.h"

#include <QFontMetrics>
#include <QHBoxLayout>

namespace ChatDarstellung {

QColor regularMaterial(const QPalette& palette)
{
    QColor c = palette.color(QPalette::Window).lighter(104);
    c.setAlphaF(0.92f);
    return c;
}

QColor quaternaerFuellung(const QPalette& palette)
{
    QColor c = palette.color(QPalette::WindowText);
    c.setAlphaF(0.08f);
    return c;
}

QColor gruen()
{
    return QColor(0x28, 0xA7, 0x45);
}

// Works on a copy of the widget's own palette, so its other colour roles are kept.
void faerben(QWidget* widget, const QColor& farbe)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, farbe);
    p.setColor(QPalette::ButtonText, farbe);
    widget->setPalette(p);
}

SymbolLabel::SymbolLabel(const QString& symbol, const QString& text, const QColor& colour, const QFont& font, QWidget* parent)
    : QWidget(parent), m_symbol(symbol), m_text(new QLabel(text))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    auto* icon = new QLabel;
    // The symbol is a square as high as a text line. Its colour is fixed in the pixmap here, so
    // recolouring the text later leaves the symbol unchanged.
    const int size = QFontMetrics(font).height();
    icon->setPixmap(CoreSymbols::pixmap(symbol, colour, size, devicePixelRatioF()));
    icon->setFixedSize(size, size);
    m_text->setFont(font);
    m_text->setTextFormat(Qt::PlainText);
    faerben(m_text, colour);
    row->addWidget(icon, 0, Qt::AlignVCenter);
    row->addWidget(m_text, 1);
}

} // namespace ChatDarstellung
