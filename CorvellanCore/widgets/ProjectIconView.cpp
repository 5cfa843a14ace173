/*
 * Turns stored hex text and image bytes into a colour and a picture, and paints a knowledge
 * store's icon from them. setProject() decodes the image once and keeps it, so that paintEvent()
 * only has to scale and clip it. The symbol's name and colour are worked out anew at each paint,
 * and only when no decoded image is held.
 */
#include "widgets/ProjectIconView.h"

#include "foundation/Text.h"
#include "widgets/CoreSymbols.h"
#include "widgets/Darstellung.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

std::optional<QColor> colorFromHex(QStringView text)
{
    QString hex = Unicode::trimmedWhitespace(text);
    if (hex.startsWith(QLatin1Char('#')))
        hex.remove(0, 1);
    // The sign counts among the six characters. The check also guarantees that front() below has
    // something to read and that value stays within 24 bits.
    if (Unicode::graphemeCount(hex) != 6)
        return std::nullopt;
    // An unsigned reader takes one sign before the digits; a minus leaves only zero.
    QStringView digits(hex);
    bool negative = false;
    if (digits.front() == u'+' || digits.front() == u'-') {
        negative = digits.front() == u'-';
        digits = digits.mid(1);
    }
    quint32 value = 0;
    for (QChar c : digits) {
        int digit = -1;
        if (c >= u'0' && c <= u'9')
            digit = c.unicode() - u'0';
        else if (c >= u'a' && c <= u'f')
            digit = c.unicode() - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            digit = c.unicode() - u'A' + 10;
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + quint32(digit);
    }
    if (negative && value != 0)
        return std::nullopt;
    // "#0D9488" arrives here as 0x0D9488 and gives red 13, green 148, blue 136.
    return QColor::fromRgb(int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF));
}

QImage decodeProjectImage(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize declared = reader.size();
    // Widened to 64 bits before multiplying: 65536 x 65536 would overflow an int, and the wrapped
    // result could pass the limit.
    if (declared.isValid() && qint64(declared.width()) * declared.height() > projectImagePixelLimit)
        return QImage();
    return reader.read();
}

ProjectIconView::ProjectIconView(const KBProject& project, qreal size, QWidget* parent) : QWidget(parent), m_size(size)
{
    setProject(project);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ProjectIconView::setProject(const KBProject& project)
{
    m_project = project;
    // Missing bytes and bytes that do not decode both end as a null image, the one state that
    // sends paintEvent() to the symbol. An image kept from the previous project is dropped here
    // too.
    m_image = m_project.customIconData ? decodeProjectImage(*m_project.customIconData) : QImage();
    setAccessibleName(m_project.name);
    update();
}

QString ProjectIconView::symbolName() const
{
    const QString name = m_project.icon.value_or(QStringLiteral("folder"));
    return CoreSymbols::exists(name) ? name : QStringLiteral("folder");
}

QColor ProjectIconView::symbolColour() const
{
    // A colour text that does not read falls through to the palette's colour.
    if (m_project.colorHex)
        if (const auto colour = colorFromHex(*m_project.colorHex))
            return *colour;
    return Darstellung::sekundaer(palette());
}

QSize ProjectIconView::sizeHint() const
{
    // Rounded up so that a fractional edge is not cut off: 16.5 asks for 17.
    const int edge = qCeil(m_size);
    return QSize(edge, edge);
}

void ProjectIconView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF frame(0, 0, m_size, m_size);
    if (!m_image.isNull()) {
        // Scaled to fill: the shorter side fits, the longer is cut evenly on both ends.
        const QSizeF source = m_image.size();
        // For an edge of 16 and an image of 64 x 32 the scale is max(0.25, 0.5) = 0.5, so 32 x 32
        // source pixels show, cut from x = 16, y = 0.
        const qreal scale = qMax(m_size / source.width(), m_size / source.height());
        const QSizeF shown(m_size / scale, m_size / scale);
        const QRectF cut(QPointF((source.width() - shown.width()) / 2, (source.height() - shown.height()) / 2), shown);
        QPainterPath clip;
        clip.addRoundedRect(frame, cornerRadius(), cornerRadius());
        painter.setClipPath(clip);
        painter.drawImage(frame, m_image, cut);
        return;
    }
    const qreal symbol = symbolFontSize();
    // Centred in the square: an edge of 16 gives a symbol of 13.6 with 1.2 left on each side.
    const QRectF box((m_size - symbol) / 2, (m_size - symbol) / 2, symbol, symbol);
    CoreSymbols::paint(painter, box, symbolName(), symbolColour());
}
