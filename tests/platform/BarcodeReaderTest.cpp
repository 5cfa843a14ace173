/*
 * Zint draws one barcode per case into a temporary PNG, and BarcodeReader::detect must find
 * exactly one symbol with the expected symbology and text. Each image is set on a larger white
 * page and read both upright and rotated by 90 degrees. A null image must give an empty list.
 */
#include "platform/BarcodeReader.h"

#include "support/TestEnvironment.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(BarcodeReader, SymbologiesMadeByZint)
{
    QM_REQUIRE_PROGRAM("zint");
    struct Case {
        const char* type;
        const char* data;
        const char* symbology;
        const char* payload;
    };
    // Data and payload differ where a check digit is added: 9638507 is read back as 96385074. The
    // UPC-A row gains its check digit 2 and also a leading 0, which makes 13 digits.
    const Case cases[] = {
        { "20", "Lieferschein-4711", "Code128", "Lieferschein-4711" },
        { "8", "ORDER42", "Code39", "ORDER42" },
        { "25", "PARCEL93", "Code93", "PARCEL93" },
        { "13", "9638507", "EAN8", "96385074" },
        { "34", "03600029145", "EAN13", "0036000291452" }, // UPC-A, as part of EAN-13
        { "37", "0123456", "UPCE", "01234565" },
        { "89", "1540014128876", "ITF14", "15400141288763" },
        { "71", "Rechnung 2024-117", "DataMatrix", "Rechnung 2024-117" },
        { "55", "IBAN DE89 3704 0044 0532 0130 00", "PDF417", "IBAN DE89 3704 0044 0532 0130 00" },
        { "92", "Aztec ticket 555", "Aztec", "Aztec ticket 555" },
        { "58", "Grüße", "QR", "Grüße" },
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.type) + ".png");
        const auto r = TestEnvironment::run("zint", { "-b", c.type, "--scale=4", "-d", QString::fromUtf8(c.data), "-o", path });
        ASSERT_TRUE(r.ok()) << c.type << r.standardError.toStdString();
        QImage image(path);
        ASSERT_FALSE(image.isNull()) << c.type;
        // A quiet zone around the symbol, as on paper.
        QImage page(image.width() + 80, image.height() + 80, QImage::Format_RGB32);
        // A QImage created by size has undefined pixels, so it must be filled first.
        page.fill(Qt::white);
        // The offset of 40 is half of the 80 added, which leaves an equal margin on all sides.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                page.setPixel(x + 40, y + 40, image.pixel(x, y));
        const QList<BarcodeObservation> found = BarcodeReader::detect(page);
        ASSERT_EQ(found.size(), 1) << c.type;
        EXPECT_EQ(found[0].symbology.toStdString(), c.symbology) << c.type;
        // The payload is optional, so it is tested before being dereferenced.
        ASSERT_TRUE(found[0].payloadString) << c.type;
        EXPECT_EQ(found[0].payloadString->toStdString(), c.payload) << c.type;
        // Turned sideways it is still found.
        const QList<BarcodeObservation> turned = BarcodeReader::detect(page.transformed(QTransform().rotate(90)));
        ASSERT_EQ(turned.size(), 1) << c.type;
        EXPECT_EQ(turned[0].payloadString, found[0].payloadString) << c.type;
    }
    EXPECT_TRUE(BarcodeReader::detect(QImage()).isEmpty());
}
