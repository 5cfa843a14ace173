#include "foundation/LogManager.h"
#include "platform/ImageProperties.h"
#include "platform/ImageSource.h"

#include "support/TestEnvironment.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ImageSource, TurnsByOrientationAndReadsSizeFromTheHeader)
{
    QM_REQUIRE_PROGRAM("exiftool");
    // A wide image with a red left half, stored with "rotate 90 clockwise" orientation.
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter(&image).fillRect(0, 0, 100, 100, Qt::red);
    QTemporaryDir dir;
    const QString path = dir.filePath("turned.jpg");
    ASSERT_TRUE(image.save(path, "JPEG", 95));
    ASSERT_TRUE(TestEnvironment::run("exiftool", { "-q", "-overwrite_original", "-Orientation#=6", path }).ok());

    const QImage shown = ImageSource::firstImageFile(path);
    ASSERT_EQ(shown.size(), QSize(100, 200));
    EXPECT_GT(qRed(shown.pixel(50, 20)), 200);   // the red half is on top now
    EXPECT_GT(qBlue(shown.pixel(50, 180)), 200); // the white half below
    // The stored size is the one before turning.
    EXPECT_EQ(ImageSource::pixelSizeFile(path), QSize(200, 100));
    EXPECT_EQ(ImageSource::pixelSize(TestEnvironment::readFile(path)), QSize(200, 100));
    EXPECT_TRUE(ImageSource::firstImage(QByteArray("junk")).isNull());
    EXPECT_FALSE(ImageSource::pixelSize(QByteArray()).has_value());
}

TEST(ImageProperties, GivesRawGroupsWithBytesAndTags)
{
    QM_REQUIRE_PROGRAM("exiftool");
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QTemporaryDir dir;
    const QString path = dir.filePath("raw.jpg");
    ASSERT_TRUE(image.save(path, "JPEG"));
    ASSERT_TRUE(TestEnvironment::run("exiftool", { "-q", "-overwrite_original", "-ExifIFD:CFAPattern#=AQID", "-ExifIFD:UserComment=Hafen",
                                                   "-GPSVersionID=2.3.0.0", "-GPSTimeStamp=10:20:30.5", "-XMP-dc:Rights=CC BY 4.0",
                                                   path })
                    .ok());
    const auto groups = ImageProperties::readFile(path);
    ASSERT_TRUE(groups);
    // Raw bytes reach the caller as bytes; the reader above decides what to keep.
    EXPECT_EQ(groups->exif.value("CFAPattern").typeId(), QMetaType::QByteArray);
    EXPECT_EQ(groups->exif.value("UserComment").toString(), u"Hafen");
    EXPECT_EQ(groups->gps.value("GPSVersion").toList(), (QVariantList { qint64(2), qint64(3), qint64(0), qint64(0) }));
    EXPECT_EQ(groups->gps.value("TimeStamp").toString(), u"10:20:30.50");
    EXPECT_EQ(groups->jfif.value("JFIFVersion").toList().size(), 3);
    bool rights = false;
    for (const XmpTag& tag : groups->xmp)
        rights |= tag.prefix == u"dc" && tag.name == u"rights" && tag.value.toList() == QVariantList { "CC BY 4.0" };
    EXPECT_TRUE(rights);
    EXPECT_EQ(groups->pixelWidth, 40);
    EXPECT_FALSE(ImageProperties::read(QByteArray("GIF89a but not really")).has_value());
}

TEST(ImageSource, APngWhoseTextChunkClaimsGigabytesIsNotRead)
{
    // Pillow's PNG with a text chunk whose length field was changed to 1.85 GB (found by the
    // image fuzz target): the PNG library would take that memory before reading the chunk.
    const QString damaged = TestEnvironment::sourceDir() + QStringLiteral("/fuzz/crashes/image_metadata/png-text-chunk-of-1.8-gb.png");
    const auto refusals = [] {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        qsizetype n = 0;
        for (const LogEntry& e : LogManager::shared().entries())
            n += e.message.contains(QLatin1String("names a metadata chunk longer than the file")) ? 1 : 0;
        return n;
    };
    const qsizetype before = refusals();
    EXPECT_TRUE(ImageSource::firstImage(TestEnvironment::readFile(damaged)).isNull());
    EXPECT_FALSE(ImageSource::pixelSize(TestEnvironment::readFile(damaged)).has_value());
    EXPECT_TRUE(ImageSource::firstImageFile(damaged).isNull());
    EXPECT_FALSE(ImageSource::pixelSizeFile(damaged).has_value());
    // Each read was refused before the PNG library saw the chunk.
    EXPECT_EQ(refusals() - before, 4);
    // The sound file it came from, and one cut off in its image data, still read.
    const QByteArray sound = TestEnvironment::readFile(TestEnvironment::sourceDir() + QStringLiteral("/fuzz/corpus/image_metadata/scan.png"));
    EXPECT_EQ(ImageSource::firstImage(sound).size(), QSize(64, 48));
    const qsizetype data = sound.indexOf("IDAT");
    ASSERT_GT(data, 0);
    EXPECT_EQ(ImageSource::pixelSize(sound.left(data + 20)), QSize(64, 48));
}
