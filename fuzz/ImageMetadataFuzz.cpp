// Fuzzes the image readers: the metadata (Exif, IPTC, XMP through Exiv2; HEIC through libheif),
// the sanitizing of what they give, the pixel size and the decoded picture (Qt's image readers
// and libheif, capped at ImageSource::maximumPixels).
#include "extraction/ImageMetadataReader.h"
#include "platform/ImageProperties.h"
#include "platform/ImageSource.h"

#include <QByteArray>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    (void)ImageProperties::read(bytes);
    const std::optional<QSize> pixels = ImageSource::pixelSize(bytes);
    const QImage image = ImageSource::firstImage(bytes);
    if (!image.isNull() && double(image.width()) * image.height() > ImageSource::maximumPixels * 1.01)
        __builtin_trap();
    (void)pixels;
    const QVariantMap metadata = ImageMetadataReader::read(bytes);
    (void)ImageMetadataReader::summary(metadata);
    for (auto it = metadata.begin(); it != metadata.end(); ++it) {
        (void)ImageMetadataReader::zahl(it.value());
        (void)ImageMetadataReader::sanitize(it.value());
    }
    return 0;
}
