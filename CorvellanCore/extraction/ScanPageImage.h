#pragma once

#include <QByteArray>
#include <QImage>
#include <QRectF>

#include <memory>

// Renders the pages of a PDF that show nothing but one JPEG, as scanners and scanning apps write
// them, to exactly the pixels the page renderer (Poppler's Splash) gives them on a grey bitmap:
// the JPEG decoded (a colour JPEG as RGB or YCbCr by the renderer's rule), taken to grey as the
// renderer does, and enlarged by the renderer's bilinear interpolation onto its pixel grid,
// without the renderer's general machinery (its decoding pass through colour conversion, the
// pipeline that draws each pixel, the copies of the bitmap) and without its lock, so that several
// threads render at once. The recognized text is therefore that of the rendered page.
//
// A page qualifies when it is not turned, has no annotations, and its content is at most `q`,
// one `cm` that maps the image upright without turning or skewing it, one `Do` of that image and
// `Q`; when the image is an 8-bit DeviceGray or DeviceRGB JPEG without masks, decode arrays,
// decode parameters or optional content, drawn at its own size or enlarged less than fourfold
// (the renderer's bilinear case); when the page's pixel grid ends where the renderer clips it
// without blending the last row or column; and when the data is sound: the file reads as it is
// written, without a single warning (a file whose cross-reference table must be rebuilt is read
// the renderer's own way), every stream ends where its /Length (a non-negative integer) says,
// counted in the file (an encrypted stream's before decryption), and the JPEG decodes to its end
// marker without a warning of damage (the renderer reads damaged data its own way). Any other
// page gives a null image: the caller renders it.
class ScanPageImage {
public:
    // Reads the file's structure when first asked; the bytes must outlive the object.
    explicit ScanPageImage(const QByteArray& pdf);
    ~ScanPageImage();

    // The page at index rendered at `dpi`, with that resolution stored in the image, when the
    // page qualifies and its image can be read; cropBox and rotation as the renderer has them
    // (PdfDocument). A null image otherwise. Safe to call from several threads at once.
    QImage image(int index, const QRectF& cropBox, int rotation, double dpi) const;

private:
    struct State;
    std::unique_ptr<State> d;
};
