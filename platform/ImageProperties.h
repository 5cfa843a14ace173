#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// One top-level XMP property: its namespace prefix ("dc"; empty when it has none), its name and
// its value: a QString for a simple value, a QVariantList for an array (elements are QString, or
// QVariantMap for structures), a QVariantMap for a structure.
struct XmpTag {
    QString prefix;
    QString name;
    QVariant value;
};

// The metadata groups of an image as the system names them. Keys inside each group are the
// property names photo software shows ("DateTimeOriginal", "FNumber", "Latitude", ...); values
// are QString, numbers (int, qint64, double, bool), QByteArray for raw bytes (such as a maker
// note), QVariantList for several values. A group without data is empty.
struct ImagePropertyGroups {
    QVariantMap exif;
    QVariantMap gps;  // Latitude and Longitude in decimal degrees (positive), refs as letters
    QVariantMap iptc;
    QVariantMap tiff;
    QVariantMap jfif;
    QVariantMap png;
    std::optional<qint64> pixelWidth;
    std::optional<qint64> pixelHeight;
    QList<XmpTag> xmp;
};

// Reads image metadata with Exiv2 (EXIF, GPS, IPTC, TIFF, XMP; HEIF files through its BMFF
// reader), the JFIF and PNG headers directly, the pixel size from the image header. Safe on any
// thread.
class ImageProperties {
public:
    // Nothing when the bytes are not an image.
    static std::optional<ImagePropertyGroups> read(const QByteArray& data);
    static std::optional<ImagePropertyGroups> readFile(const QString& path);
};
