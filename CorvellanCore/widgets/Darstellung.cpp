/*
 * Derives fonts and colours from the application's current font and palette at each call, so a
 * later change reaches only values fetched afterwards. Sizes count on a scale where body text is
 * 13, and both font builders convert them through skaliert.
 */
#include "widgets/Darstellung.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace Darstellung {
namespace {

// The application font stands for the 13-point body text the sizes below are measured against.
qreal skaliert(qreal punkte)
{
    // A font sized in pixels reports -1 here, hence the fallback. With a basis of 10, caption()
    // gets 10 * 10 / 13, about 7.7 points.
    const qreal basis = QGuiApplication::font().pointSizeF() > 0 ? QGuiApplication::font().pointSizeF() : 10.0;
    return basis * punkte / 13.0;
}

} // namespace

QFont mitGroesse(qreal punkte, QFont::Weight gewicht)
{
    QFont f = QGuiApplication::font();
    f.setPointSizeF(skaliert(punkte));
    f.setWeight(gewicht);
    return f;
}

QFont caption()
{
    return mitGroesse(10);
}

QFont caption2()
{
    return mitGroesse(9.5);
}

QFont monospace(qreal punkte)
{
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPointSizeF(skaliert(punkte));
    return f;
}

QColor sekundaer(const QPalette& palette)
{
    QColor c = palette.color(QPalette::WindowText);
    c.setAlphaF(0.55f);
    return c;
}

QColor tertiaer(const QPalette& palette)
{
    QColor c = palette.color(QPalette::WindowText);
    c.setAlphaF(0.3f);
    return c;
}

QColor akzent(const QPalette& palette)
{
    return palette.color(QPalette::Highlight);
}

QColor orange()
{
    return QColor(0xFF, 0x95, 0x00);
}

} // namespace Darstellung
