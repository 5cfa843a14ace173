#include "content/demo/DemoBuild.h"
#include "content/demo/DemoContent.h"
#include "content/demo/DemoWorte.h"

#include "foundation/Text.h"

#include "support/QtPrinters.h"
#include "support/ScopedTimeZone.h"
#include "support/TestEnvironment.h"

#include "DemoTestSupport.h"

#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>

using namespace DemoTest;

namespace {

const QSet<DemoAudience> everyone { DemoAudience::family, DemoAudience::home, DemoAudience::business, DemoAudience::law };

// One text of a letter as the layout places it: its page, the left end of its baseline in PDF
// user space (y up), its size.
struct Element {
    int page;
    double x;
    double y;
    double size;
    QString text;
    bool isPlace = false;
    bool isSender = false;
};

struct Words {
    QString address, recipient, place, greeting, terms, dateLocale;
    std::optional<QString> pattern;
};

Words wordsFor(const QString& code)
{
    if (code.toLower().startsWith(QLatin1String("de"))) {
        const DemoWorte& w = *DemoContent::germanWorte();
        return { w.pdfAbsenderAdresse, w.pdfEmpfaenger, w.pdfOrt, w.pdfGruss, w.pdfBedingungen, QStringLiteral("de_DE"), QStringLiteral("dd.MM.yyyy") };
    }
    const DemoWorte w = DemoWorte::worte(code).value_or(DemoWorte::en());
    return { w.pdfAbsenderAdresse, w.pdfEmpfaenger, w.pdfOrt, w.pdfGruss, w.pdfBedingungen, w.gebiet, std::nullopt };
}

// The elements of a letter, in drawing order: the layout of page 1 and page 2.
QList<Element> elementsOf(const DemoDocument& d, const QString& code)
{
    const Words w = wordsFor(code);
    const QString date = DemoContent::formatter(w.dateLocale, w.pattern, DemoContent::DateStyle::longStyle).text(d.letterDate);
    QList<Element> out {
        { 1, 60, 785, 17, d.sender, false, true }, { 1, 60, 769, 9, w.address },  { 1, 400, 790, 10, w.place + date, true },
        { 1, 60, 702, 10, w.recipient },          { 1, 60, 636, 20, d.title },
    };
    const qsizetype n = d.lines.size();
    for (qsizetype k = 0; k < n; ++k)
        out.append({ 1, 60, 590.0 - 34 * k, 12, d.lines[k] });
    out.append({ 1, 60, 561.0 - 34 * n, 11, w.greeting });
    out.append({ 1, 60, 543.0 - 34 * n, 11, d.sender });
    if (d.secondPage) {
        out.append({ 2, 60, 790, 12, d.sender + w.terms });
        for (qsizetype m = 0; m < d.secondPage->size(); ++m)
            out.append({ 2, 60, m == 0 ? 727.0 : 690.0 - 28 * (m - 1), m == 0 ? 15.0 : 12.0, d.secondPage->at(m) });
    }
    return out;
}

struct Word {
    int page;
    double xMin, yMin, xMax, yMax;   // pdftotext's boxes: y measured down from the top
    QString text;
};

QList<Word> bboxWords(const QString& pdf)
{
    const TestEnvironment::ProcessResult r = TestEnvironment::run(QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), pdf, QStringLiteral("-") });
    EXPECT_TRUE(r.ok()) << r.standardError.toStdString();
    QList<Word> words;
    QXmlStreamReader xml(r.standardOutput);
    int page = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"page") {
            ++page;
        } else if (xml.name() == u"word") {
            const auto a = xml.attributes();
            words.append({ page, a.value(QStringLiteral("xMin")).toDouble(), a.value(QStringLiteral("yMin")).toDouble(), a.value(QStringLiteral("xMax")).toDouble(),
                           a.value(QStringLiteral("yMax")).toDouble(), xml.readElementText() });
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return words;
}

// Whether a word box stands on the element's baseline: the baseline runs through the box.
bool onBaseline(const Word& w, const Element& e)
{
    const double baseline = 842 - e.y;
    return w.yMin < baseline && baseline < w.yMax;
}

// How far a box's middle lies from where a text of the element's size has its middle.
double offBaseline(const Word& w, const Element& e)
{
    return std::abs((w.yMin + w.yMax) / 2 - (842 - e.y - 0.3 * e.size));
}

bool isArabic(char32_t c)
{
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(UChar32(c), &status) == USCRIPT_ARABIC;
}

QString withoutSpace(const QString& text)
{
    QString out;
    for (QChar c : text) {
        if (!c.isSpace())
            out += c;
    }
    return out;
}

// The Arabic letters of a text in logical order, compatibility forms folded (NFKC).
QString arabicLetters(const QString& text)
{
    QString out;
    for (char32_t c : Unicode::codePoints(Unicode::nfkc(text))) {
        if (isArabic(c) && u_isalpha(UChar32(c)))
            out += Unicode::fromCodePoint(c);
    }
    return out;
}

// The letters and digits of a text as a sorted multiset, NFKC, without the direction marks ICU
// puts into ar_AE dates.
QString letterMultiset(const QString& text)
{
    QList<char32_t> points;
    for (char32_t c : Unicode::codePoints(Unicode::nfkc(text))) {
        if (u_isalnum(UChar32(c)))
            points.append(c);
    }
    std::sort(points.begin(), points.end());
    QString out;
    for (char32_t c : points)
        out += Unicode::fromCodePoint(c);
    return out;
}

// Checks one letter's words against its elements: each element's text read back (Arabic by its
// letters), and every text inside its column.
void checkLetter(const QList<Word>& words, int firstPage, const DemoDocument& d, const QString& code, bool arabic)
{
    const QList<Element> elements = elementsOf(d, code);
    const int pages = d.secondPage ? 2 : 1;
    // Each word goes to the element whose baseline runs through it (the nearest one if two do);
    // the sender and the place share the band at the top, where the place column begins at 400.
    QList<QList<Word>> ofElement(elements.size());
    for (const Word& w : words) {
        if (w.page < firstPage || w.page >= firstPage + pages)
            continue;
        qsizetype best = -1;
        for (qsizetype i = 0; i < elements.size(); ++i) {
            const Element& e = elements[i];
            if (w.page != firstPage + e.page - 1 || !onBaseline(w, e))
                continue;
            if ((e.isPlace || e.isSender) && (w.xMin >= 399.5) != e.isPlace)
                continue;
            if (best < 0 || offBaseline(w, e) < offBaseline(w, elements[best]))
                best = i;
        }
        if (best < 0)
            ADD_FAILURE() << "a text no element accounts for: " << w.text.toStdString() << " on page " << w.page;
        else
            ofElement[best].append(w);
    }
    for (qsizetype i = 0; i < elements.size(); ++i) {
        const Element& e = elements[i];
        QList<Word> mine = ofElement[i];
        SCOPED_TRACE(e.text.toStdString());
        std::sort(mine.begin(), mine.end(), [](const Word& a, const Word& b) { return a.xMin < b.xMin; });
        QString read;
        for (const Word& w : mine)
            read += w.text;
        // Every letter and digit of the element stands on its line. Boxes sort by position, so
        // Thai marks and Arabic letters come out in visual order: Arabic, one box per glyph,
        // read right to left gives its letters in logical order.
        EXPECT_EQ(letterMultiset(read), letterMultiset(e.text));
        if (arabic && !arabicLetters(e.text).isEmpty()) {
            QString backwards;
            for (auto it = mine.rbegin(); it != mine.rend(); ++it)
                backwards += it->text;
            EXPECT_EQ(arabicLetters(backwards), arabicLetters(e.text));
        }
        if (mine.isEmpty())
            continue;
        const double left = mine.front().xMin;
        const double right = std::max_element(mine.begin(), mine.end(), [](const Word& a, const Word& b) { return a.xMax < b.xMax; })->xMax;
        EXPECT_NEAR(left, e.x, 2.5);
        EXPECT_LE(right, e.isPlace ? 595.0 : e.isSender ? 395.0 : 535.5) << "runs out of its column";
    }
}

QString faceOfScript(const QString& code)
{
    static const QHash<QString, QString> faces { { "ar", "NotoSansArabic" }, { "hi", "NotoSansDevanagari" }, { "th", "NotoSansThai" },
                                                 { "zh", "WenQuanYiMicroHei" }, { "ja", "IPAGothic" },    { "ko", "NanumGothic" } };
    return faces.value(code, QStringLiteral("NotoSans-Regular"));
}

// The text of a line as compared: runs of white space as one blank, none at the ends.
QString simplified(const QString& text)
{
    return text.simplified();
}

// pdftotext -raw keeps the order of drawing: each page's lines are its elements' texts.
void checkRawText(const QStringList& pages, int firstPage, const DemoDocument& d, const QString& code)
{
    const QList<Element> elements = elementsOf(d, code);
    for (int page = 1; page <= (d.secondPage ? 2 : 1); ++page) {
        QStringList expected;
        for (const Element& e : elements) {
            if (e.page == page && !simplified(e.text).isEmpty())
                expected.append(simplified(e.text));
        }
        QStringList read;
        for (const QString& line : pages.value(firstPage + page - 2).split(u'\n', Qt::SkipEmptyParts)) {
            if (!simplified(line).isEmpty())
                read.append(simplified(line));
        }
        EXPECT_EQ(read, expected) << "page " << page;
    }
}

} // namespace

// All 31 letters of one language, read back by qpdf and Poppler's tools.
class DemoLetterPdfLanguage : public testing::TestWithParam<QString> {};

TEST_P(DemoLetterPdfLanguage, EveryLetterPassesTheReaders)
{
    QM_REQUIRE_PROGRAM("qpdf");
    QM_REQUIRE_PROGRAM("pdftotext");
    const QString code = GetParam();
    const ScopedTimeZone zone("Europe/Berlin");
    const DemoLibrary library = DemoContent::library(code, everyone, at(2026, 3, 31, 9, 15));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    QList<const DemoDocument*> letters;
    QStringList files;
    forEachDocument(library, [&](const DemoProject&, const DemoDocument& d, bool) { letters.append(&d); });
    ASSERT_EQ(letters.size(), 31);
    for (qsizetype i = 0; i < letters.size(); ++i) {
        const DemoContent::LetterPdf letter = DemoContent::letterPdf(*letters[i], code);
        ASSERT_FALSE(letter.bytes.isEmpty());
        EXPECT_EQ(letter.unknownGlyphs, 0) << letters[i]->filename.toStdString();
        EXPECT_LE(letter.bytes.size(), 100 * 1024) << letters[i]->filename.toStdString();
        EXPECT_EQ(DemoContent::pdf(*letters[i], code), letter.bytes) << "the same document gives the same bytes";
        files.append(dir.filePath(QStringLiteral("%1.pdf").arg(i, 2, 10, QLatin1Char('0'))));
        ASSERT_TRUE(TestEnvironment::writeFile(files.last(), letter.bytes));
    }

    // Each file: sound for qpdf, A4 in whole points, one or two pages, no document information.
    for (qsizetype i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(letters[i]->filename.toStdString());
        const TestEnvironment::ProcessResult check = TestEnvironment::run(QStringLiteral("qpdf"), { QStringLiteral("--check"), files[i] });
        EXPECT_TRUE(check.ok() && check.standardOutput.contains("No syntax or stream encoding errors found")) << check.standardOutput.toStdString();
        const TestEnvironment::ProcessResult info = TestEnvironment::run(QStringLiteral("pdfinfo"), { QStringLiteral("-l"), QStringLiteral("2"), files[i] });
        ASSERT_TRUE(info.ok()) << info.standardError.toStdString();
        const QString text = QString::fromUtf8(info.standardOutput);
        EXPECT_TRUE(text.contains(QStringLiteral("Pages:           %1\n").arg(letters[i]->secondPage ? 2 : 1))) << text.toStdString();
        static const QRegularExpression a4(QStringLiteral("Page +[12] size: +595 x 842 pts \\(A4\\)\n"));
        EXPECT_EQ(text.count(a4), letters[i]->secondPage ? 2 : 1) << text.toStdString();
        for (const char* key : { "Producer:", "Creator:", "CreationDate:", "Title:", "Author:" })
            EXPECT_FALSE(text.contains(QLatin1String(key))) << text.toStdString();
    }

    // The letters as one file: its fonts and its words.
    const QString merged = dir.filePath(QStringLiteral("all.pdf"));
    const TestEnvironment::ProcessResult merge = TestEnvironment::run(
        QStringLiteral("qpdf"), QStringList { QStringLiteral("--empty"), QStringLiteral("--pages") } + files + QStringList { QStringLiteral("--"), merged });
    ASSERT_TRUE(merge.ok()) << merge.standardError.toStdString();

    const TestEnvironment::ProcessResult fonts = TestEnvironment::run(QStringLiteral("pdffonts"), { merged });
    ASSERT_TRUE(fonts.ok());
    const QStringList fontLines = QString::fromUtf8(fonts.standardOutput).split(u'\n', Qt::SkipEmptyParts).mid(2);
    QSet<QString> faces;
    for (const QString& line : fontLines) {
        EXPECT_FALSE(line.contains(QLatin1String("Type 3"))) << line.toStdString();
        const QStringList columns = line.split(u' ', Qt::SkipEmptyParts);
        ASSERT_GE(columns.size(), 7);
        EXPECT_EQ(columns[columns.size() - 5], QStringLiteral("yes")) << "embedded: " << line.toStdString();
        faces.insert(columns[0].section(u'+', 1));
    }
    EXPECT_TRUE(faces.contains(QStringLiteral("NotoSans-Regular")) && faces.contains(QStringLiteral("NotoSans-Bold")));
    EXPECT_TRUE(std::any_of(faces.begin(), faces.end(), [&](const QString& face) { return face.startsWith(faceOfScript(code)); }))
        << QStringList(faces.values()).join(u' ').toStdString();
    for (const QString& face : faces) {
        // Noto Sans, the script's face, and cairo's name for a face it emboldened itself.
        EXPECT_TRUE(face.startsWith(QLatin1String("NotoSans-")) || face.startsWith(faceOfScript(code)) || face.startsWith(QLatin1String("CairoFont-")))
            << face.toStdString();
    }

    QStringList rawPages;
    if (code != u"ar") {
        const TestEnvironment::ProcessResult raw = TestEnvironment::run(QStringLiteral("pdftotext"), { QStringLiteral("-raw"), merged, QStringLiteral("-") });
        ASSERT_TRUE(raw.ok());
        rawPages = QString::fromUtf8(raw.standardOutput).split(u'\f');
    }
    const QList<Word> words = bboxWords(merged);
    int page = 1;
    for (const DemoDocument* d : letters) {
        SCOPED_TRACE(d->filename.toStdString());
        checkLetter(words, page, *d, code, code == u"ar");
        if (code != u"ar")
            checkRawText(rawPages, page, *d, code);
        page += d->secondPage ? 2 : 1;
    }
}

INSTANTIATE_TEST_SUITE_P(DemoLetterPdf, DemoLetterPdfLanguage, testing::ValuesIn(allCodes()),
                         [](const testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });
