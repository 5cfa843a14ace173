#include "platform/BarcodeReader.h"

// text() gives UTF-8.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

namespace {

QString symbologyName(ZXing::BarcodeFormat format, const QString& text)
{
    using F = ZXing::BarcodeFormat;
    switch (format) {
    case F::Aztec: return QStringLiteral("Aztec");
    case F::Codabar: return QStringLiteral("Codabar");
    case F::Code39: return QStringLiteral("Code39");
    case F::Code93: return QStringLiteral("Code93");
    case F::Code128: return QStringLiteral("Code128");
    case F::DataBar: return QStringLiteral("GS1DataBar");
    case F::DataBarExpanded: return QStringLiteral("GS1DataBarExpanded");
    case F::DataMatrix: return QStringLiteral("DataMatrix");
    case F::EAN8: return QStringLiteral("EAN8");
    case F::EAN13: return QStringLiteral("EAN13");
    case F::UPCA: return QStringLiteral("EAN13");
    case F::ITF: return text.size() == 14 ? QStringLiteral("ITF14") : QStringLiteral("I2of5");
    case F::MaxiCode: return QStringLiteral("MaxiCode");
    case F::PDF417: return QStringLiteral("PDF417");
    case F::QRCode: return QStringLiteral("QR");
    case F::UPCE: return QStringLiteral("UPCE");
    case F::MicroQRCode: return QStringLiteral("MicroQR");
    default: break;
    }
    return QString::fromStdString(ZXing::ToString(format));
}

// One detection pass. ZXing's own downscaling stays off: Debian's ZXing 1.4 keeps its assertions,
// and merging the results of its downscaled passes for linear codes fails one and aborts the
// process. A reduced copy is searched separately instead (see detect).
QList<BarcodeObservation> detectOnce(const QImage& gray)
{
    QList<BarcodeObservation> found;
    try {
        const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                    int(gray.bytesPerLine()));
        ZXing::DecodeHints hints;
        hints.setTryHarder(true).setTryRotate(true).setTryDownscale(false);
        for (const ZXing::Result& result : ZXing::ReadBarcodes(view, hints)) {
            if (!result.isValid())
                continue;
            BarcodeObservation observation;
            QString text = QString::fromStdString(result.text());
            if (result.format() == ZXing::BarcodeFormat::UPCA)
                text.prepend(QLatin1Char('0'));
            observation.symbology = symbologyName(result.format(), text);
            if (result.contentType() != ZXing::ContentType::Binary)
                observation.payloadString = text;
            found.append(observation);
        }
    } catch (const std::exception&) {
        // A detector failure gives no barcodes.
        return {};
    }
    return found;
}

} // namespace

QList<BarcodeObservation> BarcodeReader::detect(const QImage& image)
{
    if (image.isNull())
        return {};
    const QImage gray = image.format() == QImage::Format_Grayscale8 ? image : image.convertToFormat(QImage::Format_Grayscale8);
    QList<BarcodeObservation> found = detectOnce(gray);
    // Codes printed large on a big image (a 300 dpi page) are found more easily at half size.
    if (found.isEmpty() && std::max(gray.width(), gray.height()) > 2000)
        found = detectOnce(gray.scaled(gray.width() / 2, gray.height() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return found;
}
