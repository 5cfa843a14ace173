// Fuzzes the image metadata readers (Exif, IPTC, XMP through Exiv2; HEIC through libheif; the
// pixel size through Qt's image readers) and the sanitizing of what they give.
#include "extraction/ImageMetadataReader.h"
#include "platform/ImageProperties.h"

#include <QByteArray>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    (void)ImageProperties::read(bytes);
    const QVariantMap metadata = ImageMetadataReader::read(bytes);
    (void)ImageMetadataReader::summary(metadata);
    for (auto it = metadata.begin(); it != metadata.end(); ++it) {
        (void)ImageMetadataReader::zahl(it.value());
        (void)ImageMetadataReader::sanitize(it.value());
    }
    return 0;
}
