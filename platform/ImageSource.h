#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

// The first image of an image file: every format Qt's image plug-ins read, and HEIF/HEIC/AVIF
// through libheif. The image is turned as its orientation tag says (as it is displayed). Images
// larger than maximumPixels are read scaled down to fit (logged); an unreadable file gives a null
// image. Safe on any thread.
class ImageSource {
public:
    static QImage firstImage(const QByteArray& data);
    // The same with a format to try first (a file's extension, as Qt's readers take it from a
    // file's name): formats without a signature are found by it.
    static QImage firstImage(const QByteArray& data, const QByteArray& formatHint);
    static QImage firstImageFile(const QString& path);

    // The stored pixel size of the first image, read from the header without decoding; nothing
    // when the bytes are not an image.
    static std::optional<QSize> pixelSize(const QByteArray& data);
    static std::optional<QSize> pixelSizeFile(const QString& path);

    // Whether the bytes start like a HEIF family file (HEIC, AVIF).
    static bool isHeif(const QByteArray& data);

    static constexpr double maximumPixels = 100e6;
};
