#include "platform/PdfDocument.h"

#include "foundation/LogManager.h"

#include <QFile>
#include <QLocale>

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-global.h>
#include <poppler/cpp/poppler-image.h>
#include <poppler/cpp/poppler-page-renderer.h>
#include <poppler/cpp/poppler-page.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Poppler reports syntax problems of damaged files on stderr; they are of no use to our users.
void silencePoppler()
{
    static std::once_flag once;
    std::call_once(once, [] { poppler::set_debug_error_function([](const std::string&, void*) {}, nullptr); });
}

QRectF toRect(const poppler::rectf& r)
{
    return QRectF(r.left(), r.top(), r.width(), r.height());
}

} // namespace

PdfDocument::~PdfDocument() = default;

std::unique_ptr<PdfDocument> PdfDocument::fromData(const QByteArray& data, OpenError* error)
{
    return open(data, error);
}

std::unique_ptr<PdfDocument> PdfDocument::fromFile(const QString& path, OpenError* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = OpenError::unreadable;
        return nullptr;
    }
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = OpenError::unreadable;
        return nullptr;
    }
    return open(std::move(data), error);
}

std::unique_ptr<PdfDocument> PdfDocument::open(QByteArray data, OpenError* error)
{
    silencePoppler();
    auto fail = [error](OpenError why) {
        if (error)
            *error = why;
        return nullptr;
    };
    if (data.isEmpty())
        return fail(OpenError::empty);
    std::unique_ptr<PdfDocument> doc(new PdfDocument);
    doc->m_data = std::move(data);
    // Poppler reads the bytes in place; they live as long as the document.
    doc->m_document.reset(poppler::document::load_from_raw_data(doc->m_data.constData(), int(doc->m_data.size())));
    if (!doc->m_document) {
        // Poppler gives no reason; an encrypted file that needs a password opens as locked (with
        // an empty password tried), anything else that does not open is damaged or no PDF.
        return fail(OpenError::damaged);
    }
    if (doc->m_document->is_locked())
        return fail(OpenError::passwordProtected);
    return doc;
}

int PdfDocument::pageCount() const
{
    std::lock_guard lock(m_mutex);
    return m_document->pages();
}

std::unique_ptr<poppler::page> PdfDocument::loadPage(int index) const
{
    if (index < 0 || index >= m_document->pages())
        return nullptr;
    return std::unique_ptr<poppler::page>(m_document->create_page(index));
}

bool PdfDocument::hasPage(int index) const
{
    std::lock_guard lock(m_mutex);
    return loadPage(index) != nullptr;
}

QString PdfDocument::pageText(int index) const
{
    std::lock_guard lock(m_mutex);
    auto page = loadPage(index);
    if (!page)
        return QString();
    const poppler::byte_array utf8 = page->text(poppler::rectf(), poppler::page::non_raw_non_physical_layout).to_utf8();
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

std::optional<QRectF> PdfDocument::mediaBox(int index) const
{
    std::lock_guard lock(m_mutex);
    auto page = loadPage(index);
    if (!page)
        return std::nullopt;
    return toRect(page->page_rect(poppler::media_box));
}

std::optional<QRectF> PdfDocument::cropBox(int index) const
{
    std::lock_guard lock(m_mutex);
    auto page = loadPage(index);
    if (!page)
        return std::nullopt;
    return toRect(page->page_rect(poppler::crop_box));
}

int PdfDocument::rotation(int index) const
{
    std::lock_guard lock(m_mutex);
    auto page = loadPage(index);
    if (!page)
        return 0;
    switch (page->orientation()) {
    case poppler::page::landscape: return 90;
    case poppler::page::upside_down: return 180;
    case poppler::page::seascape: return 270;
    case poppler::page::portrait: break;
    }
    return 0;
}

QImage PdfDocument::renderPage(int index, double dpi, double* renderedDpi) const
{
    std::lock_guard lock(m_mutex);
    auto page = loadPage(index);
    if (!page || !(dpi > 0))
        return QImage();
    const poppler::rectf box = page->page_rect(poppler::crop_box);
    // The box's sizes come from the file: a side that is negative, empty or not finite is no
    // page, and a long thin box is capped by its longer side as well as by its area, so that
    // neither side in pixels outgrows what the renderer counts in an int.
    const double width = box.width() * dpi / 72.0, height = box.height() * dpi / 72.0;
    if (!(width > 0 && height > 0 && std::isfinite(width) && std::isfinite(height)))
        return QImage();
    const double pixels = width * height;
    double effective = dpi;
    const double scale = std::min(std::sqrt(maximumPixels / pixels), maximumSide / std::max(width, height));
    if (scale < 1.0) {
        effective = dpi * scale;
        LogManager::shared().log(QStringLiteral("PDF page %1 is too large to render at %2 dpi; rendering at %3 dpi.")
                                     .arg(index + 1)
                                     .arg(QLocale::c().toString(dpi, 'f', 0))
                                     .arg(QLocale::c().toString(effective, 'f', 1)),
                                 LogLevel::warning);
    }
    poppler::page_renderer renderer;
    renderer.set_render_hints(poppler::page_renderer::antialiasing | poppler::page_renderer::text_antialiasing
                              | poppler::page_renderer::text_hinting);
    renderer.set_image_format(poppler::image::format_gray8);
    renderer.set_paper_color(0xffffffff);
    const poppler::image rendered = renderer.render_page(page.get(), effective, effective);
    if (!rendered.is_valid() || rendered.width() < 1 || rendered.height() < 1)
        return QImage();
    QImage image(rendered.width(), rendered.height(), QImage::Format_Grayscale8);
    if (image.isNull())
        return QImage();
    const int rowBytes = rendered.width();
    for (int y = 0; y < rendered.height(); ++y)
        std::memcpy(image.scanLine(y), rendered.const_data() + qsizetype(y) * rendered.bytes_per_row(), size_t(rowBytes));
    const int dotsPerMeter = int(std::lround(effective / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    if (renderedDpi)
        *renderedDpi = effective;
    return image;
}
