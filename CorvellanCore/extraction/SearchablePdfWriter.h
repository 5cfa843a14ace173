#pragma once

#include "platform/TextRecognizer.h"

#include <QByteArray>
#include <QList>
#include <QRectF>

#include <memory>

// Writes an invisible, searchable text layer onto the pages of an existing PDF and keeps
// everything else of the file (outline, annotations, forms, metadata, attachments, encryption
// settings; original streams are copied unchanged). Text is drawn in render mode 3 (neither
// filled nor stroked) with one embedded glyphless font whose ToUnicode map carries every
// character, so text of any script stays searchable and selectable.
//
// Lines come in the coordinates of the page as displayed (its crop box turned by its rotation),
// normalized to 0 ... 1 with the origin at the lower left; the writer maps them back into the
// page's user space. Each word is stretched to its own box; the baseline lies on the lower edge
// of the line's box and the font size is 0.85 of the line's height. A line whose font size would
// be 1 point or less is not drawn.
class SearchablePdfWriter {
public:
    // Throws OCRError::pdfContextFailed when qpdf cannot read the file.
    explicit SearchablePdfWriter(const QByteArray& original);
    ~SearchablePdfWriter();

    int pageCount() const;

    // Adds the lines to the page at index. cropBox and rotation describe the displayed page
    // (as the renderer used them). Throws OCRError::pdfContextFailed when the page's objects
    // cannot take the text (a damaged file).
    void addText(int index, const QRectF& cropBox, int rotation, const QList<TextObservation>& lines);

    // The new file. Throws OCRError::pdfContextFailed when it cannot be written.
    QByteArray finish();

    static constexpr double fontSizeRatio = 0.85;
    static constexpr double smallestFontSize = 1.0; // points; sizes up to this are not drawn

private:
    struct State;
    std::unique_ptr<State> d;
};
