/*
 * Decodes a form image in memory, cuts it into overlapping horizontal strips and encodes each as
 * JPEG. The switch is tested before decoding, and the pixel count is compared with the budget
 * before any strip is made. Any result without at least two strips is reported as nothing, so a
 * caller handles one kind of refusal.
 */
#include "fields/Bildkachelung.h"

#include "foundation/LogManager.h"
#include "foundation/MessageFormat.h"
#include "foundation/UserDefaults.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace Bildkachelung {
namespace {

bool eingeschaltet()
{
    const QVariant stored = UserDefaults::standard().object(formTilingKey);
    switch (stored.typeId()) {
    case QMetaType::Bool:
        return stored.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return stored.toDouble() != 0.0;
    default:
        return true;   // absent, or a value that is no Boolean
    }
}

} // namespace

qint64 budget()
{
    const qint64 stored = UserDefaults::standard().integer(formTilingBudgetKey, 0);
    return stored >= 1 ? stored : standardBudget;
}

std::optional<QList<QByteArray>> baender(const QByteArray& bild)
{
    if (!eingeschaltet())
        return std::nullopt;
    QBuffer buffer;
    buffer.setData(bild);
    if (!buffer.open(QIODevice::ReadOnly))
        return std::nullopt;
    QImageReader reader(&buffer);
    // Orientation metadata is not applied, so the bands follow the pixel rows as stored.
    reader.setAutoTransform(false);
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    const qint64 w = image.width();
    const qint64 h = image.height();
    const qint64 p = w * h;
    const qint64 b = budget();
    if (double(p) <= double(b) * teilungsFaktor)
        return std::nullopt;
    // Rounds up, then clamps. With the standard budget, 1000 × 1500 pixels give 1500000 / 645120,
    // rounded up to 3 bands of height 500 with an overlap margin of 60: rows 0–560, 440–1060 and
    // 940–1500.
    const int n = int(std::clamp<qint64>((p + b - 1) / b, wenigsteBaender, meisteBaender));
    const double hoehe = double(h) / n;
    const double rand = ueberlappung * hoehe;
    QList<QByteArray> bands;
    for (int i = 0; i < n; ++i) {
        const double oben = std::max(0.0, i * hoehe - rand);
        const double unten = std::min(double(h), (i + 1) * hoehe + rand);
        const int y0 = int(std::floor(oben));
        const int y1 = int(std::ceil(unten));
        const QImage band = image.copy(0, y0, int(w), y1 - y0);
        if (band.isNull())
            continue;
        QByteArray jpeg;
        QBuffer out(&jpeg);
        out.open(QIODevice::WriteOnly);
        QImageWriter writer(&out, "jpeg");
        writer.setQuality(jpegQualitaet);
        // JPEG has no alpha channel, so such a band is converted first.
        if (!writer.write(band.hasAlphaChannel() ? band.convertToFormat(QImage::Format_RGB32) : band) || jpeg.isEmpty())
            continue;
        bands.append(jpeg);
    }
    // Bands that failed above were skipped, so the list may be shorter than n.
    if (bands.size() < wenigsteBaender)
        return std::nullopt;
    LogManager::shared().log(MessageFormat::localizedFormat("Form split into %1$d bands (%2$d × %3$d pixels).",
                                                            int(bands.size()), int(w), int(h)),
                             LogLevel::info);
    return bands;
}

} // namespace Bildkachelung
