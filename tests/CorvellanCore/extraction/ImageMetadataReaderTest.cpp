/*
 * Tests the way from image bytes to a nested map of metadata and from there to the short text
 * lines shown for a picture. The summary is checked on hand-made maps, which can hold values that
 * a real file rarely has. Reading is checked on small pictures encoded in memory; for two tests
 * they are saved to a temporary folder and tagged by exiftool before they are read, and that order
 * matters. The last tests cover input that is no image and the two helpers that filter values and
 * turn them into numbers.
 */
#include "extraction/ImageMetadataReader.h"

#include "support/TestEnvironment.h"

#include <QBuffer>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTemporaryDir>

#include "OcrTestPrinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage photo(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    return image;
}

// Builds one group of metadata. Its result is a QVariantMap, which converts to a QVariant, so
// calls can be nested to put groups such as exif inside the outer map. A repeated key would keep
// its last value.
QVariantMap map(std::initializer_list<std::pair<QString, QVariant>> entries)
{
    QVariantMap m;
    for (const auto& [k, v] : entries)
        m.insert(k, v);
    return m;
}

} // namespace

TEST(ImageMetadataReader, SummaryTable)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        // Values follow the types a reader may deliver. ISO counts only as a list, so the plain
        // 200 beside half a second prints nothing. A DateTimeOriginal that is present but no text
        // blocks the fallback to DateTimeDigitized. The text "2.8" is a number, " 35" with its
        // leading blank is not.
        QVariantMap metadata;
        // The whole list is compared, so order and surplus lines matter too. Rounding differs by
        // field: 1.78 prints as f/1.8, 0.008 s as 1/125 because 1 / 0.008 = 125, and a focal
        // length of 26.5 as 27, but ISO 99.9 is cut to 99 and a height of 480.7 to 480. The 35 mm
        // equivalent, 26, goes before the real focal length, 6.86. Flash is read from the lowest
        // bit: 25 is odd and fired, 16 is even and did not.
        QStringList lines;
    };
    const Case cases[] = {
        { "a photo with everything",
          map({ { "exif", map({ { "DateTimeOriginal", "2024:03:15 10:20:30" }, { "LensModel", "iPhone 15 Pro back camera" },
                                { "FNumber", 1.78 }, { "ExposureTime", 1.0 / 120 }, { "ISOSpeedRatings", QVariantList { 50 } },
                                { "FocalLenIn35mmFilm", 26 }, { "FocalLength", 6.86 }, { "Flash", 25 } }) },
                { "tiff", map({ { "Make", "Apple" }, { "Model", "iPhone 15 Pro" }, { "Software", "17.4" } }) },
                { "gps", map({ { "Latitude", 48.1 }, { "LatitudeRef", "N" }, { "Longitude", 11.5 }, { "LongitudeRef", "E" },
                               { "Altitude", 520.4 } }) },
                { "pixelWidth", 4032 }, { "pixelHeight", 3024 } }),
          { "Captured: 2024-03-15 10:20:30", "Camera: Apple iPhone 15 Pro", "Lens: iPhone 15 Pro back camera",
            "Exposure: f/1.8, 1/120 s, ISO 50, 26 mm", "Flash: fired", "GPS: 48.10000, 11.50000, altitude 520 m",
            QString::fromUtf8("Size: 4032 × 3024 px"), "Software: 17.4" } },
        { "the capture date falls back and keeps other forms",
          map({ { "exif", map({ { "DateTimeDigitized", "15.03.2024 10:20" } }) } }), { "Captured: 15.03.2024 10:20" } },
        { "a TIFF date", map({ { "tiff", map({ { "DateTime", "2023:12:24 18:00:00" } }) } }), { "Captured: 2023-12-24 18:00:00" } },
        { "a first date that is no text gives no line",
          map({ { "exif", map({ { "DateTimeOriginal", 5 }, { "DateTimeDigitized", "2024:01:01 00:00:00" } }) } }), {} },
        { "make repeated in the model", map({ { "tiff", map({ { "Make", " Canon\t" }, { "Model", "Canon EOS R6" } }) } }),
          { "Camera: Canon EOS R6" } },
        { "make alone", map({ { "tiff", map({ { "Make", "FUJIFILM" } }) } }), { "Camera: FUJIFILM" } },
        { "exposure rounding",
          map({ { "exif", map({ { "ExposureTime", 0.008 }, { "ISOSpeedRatings", QVariantList { 99.9 } }, { "FocalLength", 26.5 } }) } }),
          { "Exposure: 1/125 s, ISO 99, 27 mm" } },
        { "long exposures print without decimals, half to even",
          map({ { "exif", map({ { "ExposureTime", 2.5 } }) } }), { "Exposure: 2 s" } },
        { "half a second", map({ { "exif", map({ { "ExposureTime", 0.5 }, { "ISOSpeedRatings", 200 } }) } }), { "Exposure: 1/2 s" } },
        { "numbers written as text", map({ { "exif", map({ { "FNumber", "2.8" }, { "FocalLength", " 35" } }) } }),
          { "Exposure: f/2.8" } },
        { "flash off", map({ { "exif", map({ { "Flash", 16 } }) } }), { "Flash: did not fire" } },
        { "south and west", map({ { "gps", map({ { "Latitude", 48.1 }, { "LatitudeRef", "S" }, { "Longitude", 11.5 }, { "LongitudeRef", "W" } }) } }),
          { "GPS: -48.10000, -11.50000" } },
        { "references are case-sensitive", map({ { "gps", map({ { "Latitude", 48.1 }, { "LatitudeRef", "s" }, { "Longitude", 11.5 } }) } }),
          { "GPS: 48.10000, 11.50000" } },
        { "below sea level", map({ { "gps", map({ { "Latitude", 31.5 }, { "Longitude", 35.5 }, { "Altitude", 430.0 }, { "AltitudeRef", 1 } }) } }),
          { "GPS: 31.50000, 35.50000, altitude -430 m" } },
        { "non-finite and out-of-range numbers are skipped",
          map({ { "exif", map({ { "FNumber", nan }, { "ExposureTime", 0.0 }, { "ISOSpeedRatings", QVariantList { 1e300 } },
                                { "FocalLength", inf }, { "Flash", nan } }) },
                { "gps", map({ { "Latitude", inf }, { "Longitude", 1.0 } }) }, { "pixelWidth", 1e30 }, { "pixelHeight", 10 } }),
          {} },
        { "size alone", map({ { "pixelWidth", 640 }, { "pixelHeight", 480.7 } }), { QString::fromUtf8("Size: 640 × 480 px") } },
        { "nothing", {}, {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ImageMetadataReader::summary(c.metadata), c.lines) << c.name;

    // Numbers do not follow the user's locale.
    const QLocale saved;
    // With German as the default locale, a number formatted through it would read 1,8. The default
    // applies to the whole process, so it has to be put back afterwards or later tests would run
    // with it.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(ImageMetadataReader::summary(map({ { "exif", map({ { "FNumber", 1.8 } }) } })), QStringList { "Exposure: f/1.8" });
    QLocale::setDefault(saved);
}

TEST(ImageMetadataReader, ReadsWhatExiftoolWrote)
{
    QM_REQUIRE_PROGRAM("exiftool");
    QTemporaryDir dir;
    const QString path = dir.filePath("photo.jpg");
    ASSERT_TRUE(TestEnvironment::writeFile(path, encoded(photo(320, 240), "JPEG")));
    // A tag name ending in # takes the raw value instead of exiftool's readable form. Repeating a
    // list tag such as Keywords adds entries, and -overwrite_original keeps exiftool from leaving
    // a backup copy next to the photo.
    const auto result = TestEnvironment::run(
        "exiftool", { "-q", "-overwrite_original", "-Make=Canon", "-Model=Canon EOS R6", "-Software=Darktable 4.2",
                      "-DateTimeOriginal=2024:03:15 10:20:30", "-FNumber=1.8", "-ExposureTime=1/120", "-ISO=50",
                      "-FocalLength=26.5", "-FocalLengthIn35mmFormat=40", "-ExifIFD:Flash#=1", "-LensModel=RF24-105mm F4 L IS USM",
                      "-GPSLatitude=48.1", "-GPSLatitudeRef=S", "-GPSLongitude=11.5",
                      "-GPSLongitudeRef=W", "-GPSAltitude=520.4", "-GPSAltitudeRef=0", "-XMP-dc:Title=Harbour at dusk",
                      "-XMP-dc:Subject=harbour", "-XMP-dc:Subject=dusk", "-XMP-xmp:Rating=4",
                      "-XMP-iptcCore:CreatorWorkEmail=photo@example.org", "-IPTC:Keywords=harbour", "-IPTC:Keywords=boats",
                      "-IPTC:City=Kiel", path });
    ASSERT_TRUE(result.ok()) << result.standardError.toStdString();

    const QVariantMap metadata = ImageMetadataReader::readFile(path);
    const QVariantMap exif = metadata.value("exif").toMap();
    EXPECT_EQ(exif.value("DateTimeOriginal").toString(), u"2024:03:15 10:20:30");
    EXPECT_DOUBLE_EQ(exif.value("FNumber").toDouble(), 1.8);
    EXPECT_EQ(exif.value("ISOSpeedRatings").toList(), QVariantList { qint64(50) });
    EXPECT_EQ(exif.value("FocalLenIn35mmFilm").toInt(), 40);
    EXPECT_EQ(exif.value("ExifVersion").toList().size(), 3);
    const QVariantMap gps = metadata.value("gps").toMap();
    // Exif stores a coordinate as fractions for degrees, minutes and seconds, so the decimal value
    // is compared with a tolerance. It stays positive here; the southern sign is held in
    // LatitudeRef and is applied only by the summary.
    EXPECT_NEAR(gps.value("Latitude").toDouble(), 48.1, 1e-6);
    EXPECT_EQ(gps.value("LatitudeRef").toString(), u"S");
    EXPECT_EQ(metadata.value("tiff").toMap().value("Make").toString(), u"Canon");
    EXPECT_EQ(metadata.value("iptc").toMap().value("Keywords").toList(), (QVariantList { "harbour", "boats" }));
    EXPECT_EQ(metadata.value("iptc").toMap().value("City").toString(), u"Kiel");
    EXPECT_EQ(metadata.value("pixelWidth").toLongLong(), 320);
    EXPECT_EQ(metadata.value("pixelHeight").toLongLong(), 240);
    const QVariantMap xmp = metadata.value("xmp").toMap();
    // A title is a list even with a single entry, and the rating stays text, so callers must not
    // expect a plain string or a number here.
    EXPECT_EQ(xmp.value("dc:title").toList(), QVariantList { "Harbour at dusk" });
    EXPECT_EQ(xmp.value("dc:subject").toList(), (QVariantList { "harbour", "dusk" }));
    EXPECT_EQ(xmp.value("xmp:Rating").toString(), u"4");
    // A structure (the creator's contact info) is no tag of its own.
    for (const QString& key : xmp.keys())
        EXPECT_FALSE(key.contains("CreatorContactInfo") || key.contains('/')) << key.toStdString();

    EXPECT_EQ(ImageMetadataReader::summary(metadata),
              (QStringList { "Captured: 2024-03-15 10:20:30", "Camera: Canon EOS R6", "Lens: RF24-105mm F4 L IS USM",
                             "Exposure: f/1.8, 1/120 s, ISO 50, 40 mm", "Flash: fired", "GPS: -48.10000, -11.50000, altitude 520 m",
                             QString::fromUtf8("Size: 320 × 240 px"), "Software: Darktable 4.2" }));

    // The whole dictionary is JSON, and the same as from the bytes.
    EXPECT_FALSE(QJsonDocument(QJsonObject::fromVariantMap(metadata)).isEmpty());
    EXPECT_EQ(ImageMetadataReader::read(TestEnvironment::readFile(path)), metadata);

    // exiftool reads back what we report.
    const auto check = TestEnvironment::run("exiftool", { "-n", "-s3", "-GPSLatitude", "-ISO", path });
    // With -n exiftool prints plain signed numbers and with -s3 the values alone, one per line in
    // the order asked for. The southern latitude therefore reads -48.1, matching the sign in the
    // summary.
    EXPECT_EQ(QString::fromUtf8(check.standardOutput).split('\n', Qt::SkipEmptyParts), (QStringList { "-48.1", "50" }));
}

TEST(ImageMetadataReader, RawBytesAreDroppedAndEmptyGroupsLeftOut)
{
    QM_REQUIRE_PROGRAM("exiftool");
    QTemporaryDir dir;
    const QString path = dir.filePath("note.jpg");
    ASSERT_TRUE(TestEnvironment::writeFile(path, encoded(photo(64, 48), "JPEG")));
    // Raw bytes (an undefined-type value that is not a version or a small code).
    const auto result = TestEnvironment::run("exiftool", { "-q", "-overwrite_original", "-ExifIFD:CFAPattern#=AQID", path });
    ASSERT_TRUE(result.ok()) << result.standardError.toStdString();
    const QVariantMap metadata = ImageMetadataReader::readFile(path);
    const QVariantMap exif = metadata.value("exif").toMap();
    EXPECT_FALSE(exif.contains("CFAPattern"));
    EXPECT_FALSE(exif.isEmpty()); // the version exiftool always writes
    for (const QVariant& v : exif)
        EXPECT_NE(v.typeId(), QMetaType::QByteArray);
    // A group without entries is missing, not present as an empty map, so contains is enough to
    // tell whether a picture has such data.
    EXPECT_FALSE(metadata.contains("gps"));
    EXPECT_TRUE(metadata.contains("jfif"));
    // QImage writes a baseline JPEG unless told otherwise, hence false.
    EXPECT_EQ(metadata.value("jfif").toMap().value("IsProgressive").toBool(), false);
}

TEST(ImageMetadataReader, PngWithoutExifAndNonImages)
{
    const QVariantMap png = ImageMetadataReader::read(encoded(photo(123, 45), "PNG"));
    EXPECT_EQ(png.value("pixelWidth").toLongLong(), 123);
    EXPECT_EQ(png.value("pixelHeight").toLongLong(), 45);
    EXPECT_FALSE(png.contains("exif"));
    EXPECT_FALSE(png.contains("gps"));
    EXPECT_FALSE(png.contains("xmp"));
    EXPECT_EQ(ImageMetadataReader::summary(png), QStringList { QString::fromUtf8("Size: 123 × 45 px") });

    // Nothing at all, another file format and plain noise give the same result as a missing file:
    // an empty map and no error, which the summary turns into no lines.
    for (const QByteArray& junk : { QByteArray(), QByteArray("%PDF-1.4 not an image"), QByteArray(500, '\xFF') }) {
        EXPECT_TRUE(ImageMetadataReader::read(junk).isEmpty());
        EXPECT_TRUE(ImageMetadataReader::summary(ImageMetadataReader::read(junk)).isEmpty());
    }
    EXPECT_TRUE(ImageMetadataReader::readFile("/nonexistent/photo.jpg").isEmpty());
}

TEST(ImageMetadataReader, Sanitizing)
{
    // Byte arrays and dates have no place in the result at any depth: When goes from the nested
    // map, and the list shrinks from four entries to three, so positions in a list may shift. The
    // Empty map stays, because filtering does not prune containers.
    const QVariant raw = QVariantMap { { "MakerNote", QByteArray("\x01\x02") },
                                       { "Nested", QVariantMap { { "When", QDateTime::currentDateTime() }, { "Ok", 1 } } },
                                       { "List", QVariantList { QByteArray("x"), "y", 2.5, true } },
                                       { "Empty", QVariantMap() } };
    const auto clean = ImageMetadataReader::sanitize(raw);
    ASSERT_TRUE(clean.has_value());
    EXPECT_EQ(clean->toMap(), (QVariantMap { { "Nested", QVariantMap { { "Ok", 1 } } }, { "List", QVariantList { "y", 2.5, true } },
                                             { "Empty", QVariantMap() } }));
    // A value that is itself dropped has no container to vanish from, so the result is an empty
    // optional.
    EXPECT_FALSE(ImageMetadataReader::sanitize(QByteArray("x")).has_value());

    // The text must be a number from end to end with a point as decimal sign: a comma or a blank
    // on either side gives no value. An exponent is allowed, and a bool counts as 1 when true.
    EXPECT_EQ(ImageMetadataReader::zahl(QString("1.5")), 1.5);
    EXPECT_EQ(ImageMetadataReader::zahl(QString("-2e3")), -2000.0);
    EXPECT_FALSE(ImageMetadataReader::zahl(QString("1,5")).has_value());
    EXPECT_FALSE(ImageMetadataReader::zahl(QString(" 1.5")).has_value());
    EXPECT_FALSE(ImageMetadataReader::zahl(QString("1.5 ")).has_value());
    EXPECT_FALSE(ImageMetadataReader::zahl(QVariant()).has_value());
    EXPECT_EQ(ImageMetadataReader::zahl(true), 1.0);
}
