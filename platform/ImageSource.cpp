#include "platform/ImageSource.h"

#include "foundation/LogManager.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <libheif/heif.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>

namespace {

struct HeifContextDeleter {
    void operator()(heif_context* c) const { heif_context_free(c); }
};
struct HeifHandleDeleter {
    void operator()(heif_image_handle* h) const { heif_image_handle_release(h); }
};
struct HeifImageDeleter {
    void operator()(heif_image* i) const { heif_image_release(i); }
};

QImage decodeHeif(const QByteArray& data)
{
    std::unique_ptr<heif_context, HeifContextDeleter> ctx(heif_context_alloc());
    if (!ctx)
        return QImage();
    if (heif_context_read_from_memory_without_copy(ctx.get(), data.constData(), size_t(data.size()), nullptr).code != heif_error_Ok)
        return QImage();
    heif_image_handle* rawHandle = nullptr;
    if (heif_context_get_primary_image_handle(ctx.get(), &rawHandle).code != heif_error_Ok)
        return QImage();
    std::unique_ptr<heif_image_handle, HeifHandleDeleter> handle(rawHandle);
    const double pixels = double(heif_image_handle_get_width(handle.get())) * heif_image_handle_get_height(handle.get());
    if (!(pixels > 0))
        return QImage();
    if (pixels > ImageSource::maximumPixels) {
        LogManager::shared().log(QStringLiteral("A HEIF image of %1 megapixels is too large to read.").arg(qint64(pixels / 1e6)),
                                 LogLevel::warning);
        return QImage();
    }
    heif_image* rawImage = nullptr;
    if (heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, nullptr).code != heif_error_Ok)
        return QImage();
    std::unique_ptr<heif_image, HeifImageDeleter> image(rawImage);
    int stride = 0;
    const uint8_t* plane = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    const int width = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int height = heif_image_get_height(image.get(), heif_channel_interleaved);
    if (!plane || width < 1 || height < 1)
        return QImage();
    QImage result(width, height, QImage::Format_RGBA8888);
    if (result.isNull())
        return QImage();
    for (int y = 0; y < height; ++y)
        std::memcpy(result.scanLine(y), plane + qsizetype(y) * stride, size_t(width) * 4);
    return result;
}

// Whether a PNG names a metadata chunk (an ancillary one: text, profile, Exif …) longer than the
// bytes left in the file. The PNG library buffers such a chunk whole and takes the memory the
// chunk names before it reads a byte: two gigabytes for a file of a hundred bytes. The image data
// (IDAT) is read as it comes, so a file cut off there still shows what it holds.
bool pngClaimsMoreThanItHolds(QIODevice* device)
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if (device->isSequential() || device->peek(8) != signature)
        return false;
    const qint64 start = device->pos(), size = device->size();
    qint64 position = start + 8;
    bool claims = false;
    for (int chunks = 0; chunks < 100000 && position + 8 <= size; ++chunks) {
        if (!device->seek(position))
            break;
        const QByteArray header = device->read(8);
        if (header.size() < 8)
            break;
        const quint32 length = (quint32(quint8(header[0])) << 24) | (quint32(quint8(header[1])) << 16) | (quint32(quint8(header[2])) << 8)
            | quint32(quint8(header[3]));
        const bool ancillary = header[4] >= 'a' && header[4] <= 'z';
        if (ancillary && qint64(length) > size - position - 12) {
            claims = true;
            break;
        }
        if (header.mid(4, 4) == "IEND")
            break;
        position += 12 + qint64(length);
    }
    device->seek(start);
    return claims;
}

void logOversizedPng()
{
    LogManager::shared().log(QStringLiteral("A PNG image names a metadata chunk longer than the file; it is not read."), LogLevel::warning);
}

QImage readWithQt(QIODevice* device, const QByteArray& formatHint = QByteArray())
{
    if (pngClaimsMoreThanItHolds(device)) {
        logOversizedPng();
        return QImage();
    }
    QImageReader reader(device, formatHint.toLower());
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return QImage();
    const QSize size = reader.size();
    if (size.isValid()) {
        const double pixels = double(size.width()) * size.height();
        if (pixels > ImageSource::maximumPixels) {
            const double scale = std::sqrt(ImageSource::maximumPixels / pixels);
            const QSize scaled(std::max(1, int(size.width() * scale)), std::max(1, int(size.height() * scale)));
            LogManager::shared().log(QStringLiteral("An image of %1 × %2 pixels is read scaled down to %3 × %4.")
                                         .arg(size.width()).arg(size.height()).arg(scaled.width()).arg(scaled.height()),
                                     LogLevel::info);
            reader.setScaledSize(scaled);
        }
    }
    // The cap above decides the size; Qt's default allocation limit (256 MiB) would refuse images
    // below it.
    static std::once_flag once;
    std::call_once(once, [] {
        if (QImageReader::allocationLimit() < 512)
            QImageReader::setAllocationLimit(512);
    });
    return reader.read();
}

std::optional<QSize> heifSize(const QByteArray& data)
{
    std::unique_ptr<heif_context, HeifContextDeleter> ctx(heif_context_alloc());
    if (!ctx || heif_context_read_from_memory_without_copy(ctx.get(), data.constData(), size_t(data.size()), nullptr).code != heif_error_Ok)
        return std::nullopt;
    heif_image_handle* rawHandle = nullptr;
    if (heif_context_get_primary_image_handle(ctx.get(), &rawHandle).code != heif_error_Ok)
        return std::nullopt;
    std::unique_ptr<heif_image_handle, HeifHandleDeleter> handle(rawHandle);
    return QSize(heif_image_handle_get_width(handle.get()), heif_image_handle_get_height(handle.get()));
}

std::optional<QSize> qtSize(QIODevice* device)
{
    if (pngClaimsMoreThanItHolds(device)) {
        logOversizedPng();
        return std::nullopt;
    }
    QImageReader reader(device);
    reader.setAutoTransform(false);
    if (!reader.canRead())
        return std::nullopt;
    const QSize size = reader.size();
    if (!size.isValid())
        return std::nullopt;
    return size;
}

} // namespace

bool ImageSource::isHeif(const QByteArray& data)
{
    if (data.size() < 12)
        return false;
    const heif_filetype_result kind = heif_check_filetype(reinterpret_cast<const uint8_t*>(data.constData()), int(std::min<qsizetype>(data.size(), 64)));
    return kind == heif_filetype_yes_supported || kind == heif_filetype_maybe;
}

QImage ImageSource::firstImage(const QByteArray& data)
{
    return firstImage(data, QByteArray());
}

QImage ImageSource::firstImage(const QByteArray& data, const QByteArray& formatHint)
{
    if (data.isEmpty())
        return QImage();
    if (isHeif(data))
        return decodeHeif(data);
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return readWithQt(&buffer, formatHint);
}

QImage ImageSource::firstImageFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    const QByteArray head = file.peek(64);
    if (isHeif(head))
        return decodeHeif(file.readAll());
    return readWithQt(&file);
}

std::optional<QSize> ImageSource::pixelSize(const QByteArray& data)
{
    if (data.isEmpty())
        return std::nullopt;
    if (isHeif(data))
        return heifSize(data);
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return qtSize(&buffer);
}

std::optional<QSize> ImageSource::pixelSizeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    if (isHeif(file.peek(64)))
        return heifSize(file.readAll());
    return qtSize(&file);
}
