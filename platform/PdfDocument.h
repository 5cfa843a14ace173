#pragma once

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>

namespace poppler {
class document;
class page;
}

// A PDF opened with Poppler: page count, each page's text layer, boxes and rotation, and
// rendering. Boxes are in the page's default user space (points, origin and y as the file gives
// them). One document may be used from several threads; its operations take turns. The file's
// bytes are kept, so that writers can start from the original.
class PdfDocument {
public:
    // Why a PDF could not be opened.
    enum class OpenError {
        unreadable,        // the file could not be read
        empty,             // no bytes at all
        damaged,           // bytes that Poppler cannot read as a PDF
        passwordProtected, // encrypted with a user password that is not empty
    };

    // Nothing when the bytes are not a PDF Poppler can open (also an encrypted one whose user
    // password is not empty); the reason goes to *error when given.
    static std::unique_ptr<PdfDocument> fromData(const QByteArray& data, OpenError* error = nullptr);
    static std::unique_ptr<PdfDocument> fromFile(const QString& path, OpenError* error = nullptr);
    ~PdfDocument();

    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    const QByteArray& data() const { return m_data; }
    int pageCount() const;
    // Whether the document gives a page for the index (0-based).
    bool hasPage(int index) const;

    // The page's text layer in reading order ("" when it has none or the page is missing).
    QString pageText(int index) const;
    // The media box and the crop box (clipped to the media box); nothing for a missing page.
    std::optional<QRectF> mediaBox(int index) const;
    std::optional<QRectF> cropBox(int index) const;
    // The page's /Rotate: 0, 90, 180 or 270 (clockwise, as a viewer turns the page).
    int rotation(int index) const;

    // The visible area (crop box) turned by the page's rotation, rendered at `dpi` as 8-bit grey
    // on white. Rendering is capped at maximumPixels and at maximumSide pixels for the longer
    // side: larger pages are rendered at a lower resolution (logged). A null image when the page
    // is missing or cannot be rendered; the effective resolution is stored in *renderedDpi.
    QImage renderPage(int index, double dpi, double* renderedDpi = nullptr) const;

    static constexpr double maximumPixels = 100e6;
    static constexpr double maximumSide = 100000.0;

private:
    PdfDocument() = default;
    static std::unique_ptr<PdfDocument> open(QByteArray data, OpenError* error);
    std::unique_ptr<poppler::page> loadPage(int index) const;

    QByteArray m_data;
    std::unique_ptr<poppler::document> m_document;
    mutable std::recursive_mutex m_mutex;
};
