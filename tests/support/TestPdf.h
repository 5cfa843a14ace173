#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>

// Small PDFs written object by object for tests, with a correct cross-reference table, and
// scans made from rendered text.
namespace TestPdf {

class Builder {
public:
    int reserve();                                   // a new object number
    void set(int number, const QByteArray& body);    // "<< ... >>" or any object
    int add(const QByteArray& body);
    int addStream(const QByteArray& dictionaryEntries, const QByteArray& data); // Length is added
    void setStream(int number, const QByteArray& dictionaryEntries, const QByteArray& data);
    QByteArray build(int root, int info = 0) const;

private:
    QList<QByteArray> m_objects; // index = number - 1
};

// One line of text on a page: the top-left corner of its text in points from the top left of
// the page as displayed, and its size in points.
struct TextLine {
    QString text;
    QPointF position;
    double pointSize = 24;
};

// White page of the displayed size with black text, at dpi.
QImage textImage(const QSizeF& displayedPoints, const QList<TextLine>& lines, int dpi = 300);

struct ScanPage {
    QImage image;                       // the page as displayed
    QSizeF mediaBox = QSizeF(595, 842); // unrotated
    int rotate = 0;                     // /Rotate; the image is stored turned back so it displays upright
};

struct ScanOptions {
    // Adds an outline, a link annotation and a form field on page 1, document information,
    // XMP metadata and an attached file.
    bool withStructure = false;
};

// A scan: each page one JPEG image over its media box, no text layer.
QByteArray scanPdf(const QList<ScanPage>& pages, const ScanOptions& options = {});

} // namespace TestPdf
