/*
 * Supplies the program's icons and draws its symbols from SVG files built into the binary; each
 * public function calls loadResources() first, so that the ":/quillmark/" paths can be found.
 */
#include "Quillmark/ui/AppIcon.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

static void loadResources()
{
    // The icons live in the application library; a static library needs its resources named.
    static const bool loaded = [] {
        Q_INIT_RESOURCE(quillmark);
        return true;
    }();
    (void)loaded;
}

namespace AppIcon {

QIcon application()
{
    loadResources();
    return QIcon::fromTheme(QStringLiteral("com.veltane.quillmark"), QIcon(QStringLiteral(":/quillmark/icon.svg")));
}

QIcon sparkles()
{
    loadResources();
    return QIcon(QStringLiteral(":/quillmark/sparkles.svg"));
}

QPixmap symbol(const QString& name, const QColor& color, int size, qreal devicePixelRatio)
{
    loadResources();
    QFile file(QStringLiteral(":/quillmark/") + name + QStringLiteral(".svg"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray svg = file.readAll();
    // The colour goes into the SVG text as "#rrggbb", which carries no alpha; the painter's
    // opacity below adds it.
    svg.replace("currentColor", color.name(QColor::HexRgb).toLatin1());
    QSvgRenderer renderer(svg);
    // A size of 16 at a ratio of 1.5 gives 24 real pixels, which the ratio set at the end shows as
    // 16 again.
    const int pixels = qRound(size * devicePixelRatio);
    QPixmap pixmap(pixels, pixels);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setOpacity(color.alphaF());
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

} // namespace AppIcon
