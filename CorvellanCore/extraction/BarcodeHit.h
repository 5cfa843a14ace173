#pragma once

#include <QString>

// One barcode found on a page: the 1-based page (1 for a single image), the symbology's short
// name ("QR", "EAN13", "Code128", ...) and the payload text, never empty.
struct BarcodeHit {
    int page = 1;
    QString symbology;
    QString text;

    bool operator==(const BarcodeHit&) const = default;
};
