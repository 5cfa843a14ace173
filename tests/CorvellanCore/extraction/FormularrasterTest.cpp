#include "extraction/Formularraster.h"

#include "platform/TextRecognizer.h"
#include "support/TestPdf.h"

#include <QBuffer>

#include "OcrTestPrinters.h"

#include <gtest/gtest.h>

using Formularraster::Zelle;

namespace {

// A cell from its left edge, lower edge, width and height (normalized, origin lower left).
Zelle cell(const char* text, double x, double y, double w, double h)
{
    return Zelle { QString::fromUtf8(text), QRectF(x, y, w, h) };
}

QString grouped(const QList<Zelle>& cells)
{
    return Formularraster::alsText(Formularraster::gruppiereZuZeilen(cells), false);
}

} // namespace

TEST(Formularraster, GroupingTable)
{
    struct Case {
        const char* name;
        QList<Zelle> cells;
        const char* text;
    };
    const Case cases[] = {
        { "a quarter offset overlaps by three quarters: one line, left cell first",
          { cell("Betrag", 0.6, 0.5, 0.2, 0.04), cell("Total", 0.1, 0.51, 0.2, 0.04) }, "Total | Betrag" },
        // Binary fractions, so that the overlaps are exact.
        { "exactly half the smaller height joins",
          { cell("A", 0.125, 0.5, 0.125, 0.25), cell("B", 0.5, 0.625, 0.125, 0.25) }, "A | B" },
        { "slightly less than half does not",
          { cell("A", 0.125, 0.5, 0.125, 0.25), cell("B", 0.5, 0.6251, 0.125, 0.25) }, "B\nA" },
        { "touching cells never join",
          { cell("A", 0.125, 0.5, 0.125, 0.25), cell("B", 0.5, 0.75, 0.125, 0.25) }, "B\nA" },
        { "a tall cell opens a line; a small cell overlapping half of its own height joins it",
          { cell("Logo", 0.05, 0.40, 0.2, 0.20), cell("Kunde", 0.5, 0.41, 0.2, 0.03) }, "Logo | Kunde" },
        { "lines run top to bottom, cells left to right",
          { cell("c", 0.7, 0.2, 0.1, 0.05), cell("a", 0.1, 0.8, 0.1, 0.05), cell("b", 0.4, 0.2, 0.1, 0.05) }, "a\nb | c" },
        { "a line is compared through its first cell only",
          // B joins A (overlap 0.03 of 0.04); C overlaps B by 0.025 but A by only 0.015: a line of its own.
          { cell("A", 0.1, 0.50, 0.1, 0.04), cell("B", 0.3, 0.49, 0.1, 0.04), cell("C", 0.5, 0.475, 0.1, 0.04) },
          "A | B\nC" },
        { "a cell matching the first cells of the last and an earlier line joins the last",
          // Q overlaps P by 0.04 of 0.1 and opens a line; X matches Q (1.0) and P (0.5).
          { cell("P", 0.1, 0.60, 0.1, 0.20), cell("Q", 0.1, 0.54, 0.1, 0.10), cell("X", 0.5, 0.58, 0.1, 0.04) },
          "P\nQ | X" },
        { "no cells, no lines", {}, "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(grouped(c.cells), QString::fromUtf8(c.text)) << c.name;
}

TEST(Formularraster, PositionsInText)
{
    const QList<QList<Zelle>> lines { { cell("Mitte", 0.4, 0.5, 0.2, 0.05), cell("Rand", 0.1, 0.5, 0.05, 0.05) },
                                      { cell("Achtel", 0.0, 0.3, 0.25, 0.05) } };
    EXPECT_EQ(Formularraster::alsText(lines, true), QStringLiteral("Mitte [x=50] | Rand [x=13]\nAchtel [x=13]"));
    EXPECT_EQ(Formularraster::alsText(lines, false), QStringLiteral("Mitte | Rand\nAchtel"));
    EXPECT_EQ(Formularraster::alsText({}, true), QString());
}

TEST(Formularraster, RecognizesTheRowsOfAForm)
{
    if (TextRecognizer::supportedRecognitionLanguages(TextRecognitionLevel::accurate).isEmpty())
        GTEST_SKIP() << "no Tesseract language data";
    // A receipt whose labels and amounts stand far apart on the same rows.
    const QImage page = TestPdf::textImage(QSizeF(420, 300),
                                           { { "Coffee", { 30, 40 }, 20 }, { "3.50", { 330, 40 }, 20 },
                                             { "Sandwich", { 30, 110 }, 20 }, { "6.90", { 330, 110 }, 20 },
                                             { "Total", { 30, 200 }, 20 }, { "10.40", { 318, 200 }, 20 } },
                                           200);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    page.save(&buffer, "PNG");
    const auto lines = Formularraster::zeilen(png, { QStringLiteral("en-US") });
    // Tesseract may keep a label and its amount in one block or give two; the rows are the same.
    EXPECT_EQ(Formularraster::alsText(lines, false).replace(" | ", " "), QStringLiteral("Coffee 3.50\nSandwich 6.90\nTotal 10.40"));
    EXPECT_TRUE(Formularraster::zeilen(QByteArray("not an image"), {}).isEmpty());
    QImage blank(400, 300, QImage::Format_Grayscale8);
    blank.fill(Qt::white);
    QByteArray blankPng;
    QBuffer blankBuffer(&blankPng);
    blankBuffer.open(QIODevice::WriteOnly);
    blank.save(&blankBuffer, "PNG");
    EXPECT_TRUE(Formularraster::zeilen(blankPng, {}).isEmpty());
}
