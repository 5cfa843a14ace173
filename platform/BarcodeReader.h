#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <optional>

// One barcode found on an image. The symbology is the short name the system stores ("QR",
// "EAN13", "Code128", "DataMatrix", "PDF417", "Aztec", "Code39", "Code93", "EAN8", "UPCE",
// "I2of5", "ITF14", "Codabar", "GS1DataBar", "GS1DataBarExpanded", "MicroQR", "MaxiCode").
// A UPC-A code is reported as the EAN-13 code it is part of (a leading 0), as EAN readers do.
struct BarcodeObservation {
    QString symbology;
    std::optional<QString> payloadString; // nothing when the payload is binary, not text
};

// Barcode detection over ZXing: every symbology it knows, also codes turned sideways.
// Stateless and safe on any thread.
class BarcodeReader {
public:
    static QList<BarcodeObservation> detect(const QImage& image);
};
