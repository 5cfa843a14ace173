#pragma once

#include "knowledge/KBRecords.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringView>
#include <QWidget>

#include <optional>

// A colour from its hex text ("#0D9488", "0d9488", with blanks around): six hexadecimal digits
// after an optional "#", opaque sRGB. A sign before the digits is read as one, as an unsigned
// number reader does: "+" and five digits gives those digits, "-" only "-00000" (black).
// Anything else gives nothing.
std::optional<QColor> colorFromHex(QStringView text);

// An own icon's image bytes decoded with its orientation applied; a null image for bytes that do
// not decode, and for an image that claims more than projectImagePixelLimit pixels (it is
// refused before its pixels are read).
inline constexpr qint64 projectImagePixelLimit = qint64(8192) * 8192;
QImage decodeProjectImage(const QByteArray& bytes);

// The icon of a knowledge store at a given edge length: its own image when it has one that
// decodes (filling the square, corners rounded by a quarter of the edge), else its symbol (or
// "folder" when it has none or one that is not known) tinted in its colour (the secondary text
// colour when it has none or one that does not read).
class ProjectIconView : public QWidget {
    Q_OBJECT
public:
    explicit ProjectIconView(const KBProject& project, qreal size = 16, QWidget* parent = nullptr);

    void setProject(const KBProject& project);
    const KBProject& project() const { return m_project; }
    qreal iconSize() const { return m_size; }
    // The symbol's font size and the own image's corner radius.
    qreal symbolFontSize() const { return m_size * 0.85; }
    qreal cornerRadius() const { return m_size * 0.25; }
    bool showsOwnImage() const { return !m_image.isNull(); }
    // The symbol drawn when no own image shows.
    QString symbolName() const;
    QColor symbolColour() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    KBProject m_project;
    qreal m_size;
    QImage m_image;
};
