#include "content/demo/DemoBuild.h"
#include "content/demo/DemoContent.h"
#include "content/demo/DemoWorte.h"

#include "foundation/Text.h"

#include "support/QtPrinters.h"
#include "support/ScopedTimeZone.h"
#include "support/TestEnvironment.h"

#include "DemoTestSupport.h"

#include <QColor>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <thread>
#include <vector>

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

// The text without any white space.
QString unspaced(const QString& text)
{
    QString out;
    for (QChar c : text) {
        if (!c.isSpace())
            out += c;
    }
    return out;
}

// pdftotext -raw keeps the order of drawing: each page's lines are its elements' texts. Poppler
// 22.12 starts a new line at some Devanagari vowel signs drawn as glyphs of their own (the "े"
// of "के"), so in Hindi a page's text is compared as one run of characters without white space:
// the same letters in the same order.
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
        if (code == u"hi") {
            EXPECT_EQ(unspaced(read.join(QString())), unspaced(expected.join(QString()))) << "page " << page;
        } else {
            EXPECT_EQ(read, expected) << "page " << page;
        }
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

namespace {

struct Drawn {
    QString file;
    QList<Word> words;
    QString info;
};

Drawn draw(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    Drawn out { dir.filePath(name + QStringLiteral(".pdf")), {}, {} };
    EXPECT_TRUE(TestEnvironment::writeFile(out.file, bytes));
    out.words = bboxWords(out.file);
    const TestEnvironment::ProcessResult info = TestEnvironment::run(QStringLiteral("pdfinfo"), { out.file });
    EXPECT_TRUE(info.ok()) << info.standardError.toStdString();
    out.info = QString::fromUtf8(info.standardOutput);
    return out;
}

// The words pdftotext places on a page with their baseline at y (PDF user space) and their left
// end at or right of x, left to right.
QString wordsOnBaseline(const Drawn& drawn, int page, double y, double x = 0)
{
    QList<Word> on;
    for (const Word& w : drawn.words) {
        if (w.page == page && w.yMin < 842 - y && 842 - y < w.yMax && w.xMin >= x - 0.5)
            on.append(w);
    }
    std::sort(on.begin(), on.end(), [](const Word& a, const Word& b) { return a.xMin < b.xMin; });
    QStringList texts;
    for (const Word& w : on)
        texts.append(w.text);
    return texts.join(u' ');
}

int pagesOf(const Drawn& drawn)
{
    static const QRegularExpression pages(QStringLiteral("Pages: +(\\d+)\n"));
    return pages.match(drawn.info).captured(1).toInt();
}

} // namespace

// The layout's edges: letters without body lines, with more lines than the page holds, with an
// empty or one-line second page, with a line wider than the page, markup-like text; the codes
// that pick the German and the English words; the date as the day of the machine's zone.
TEST(DemoLetterPdf, EdgesOfTheLayout)
{
    QM_REQUIRE_PROGRAM("pdftotext");
    QM_REQUIRE_PROGRAM("pdftoppm");
    const ScopedTimeZone zone("Europe/Berlin");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    DemoDocument letter(QStringLiteral("a.pdf"), QStringLiteral("Kestro Systems"), QStringLiteral("R&D <b>Plan</b> & more"), {});
    letter.letterDate = at(2026, 3, 5, 23, 30);

    // No body lines: the greeting at 561, the signature at 543.
    const Drawn empty = draw(dir, QStringLiteral("empty"), DemoContent::pdf(letter, u"en"));
    EXPECT_EQ(pagesOf(empty), 1);
    EXPECT_EQ(wordsOnBaseline(empty, 1, 636), QStringLiteral("R&D <b>Plan</b> & more")) << "text, not markup";
    EXPECT_EQ(wordsOnBaseline(empty, 1, 561), DemoWorte::en().pdfGruss.simplified());
    EXPECT_EQ(wordsOnBaseline(empty, 1, 543), QStringLiteral("Kestro Systems"));
    EXPECT_EQ(wordsOnBaseline(empty, 1, 790, 400), DemoWorte::en().pdfOrt.simplified() + QStringLiteral(" March 5, 2026"));

    // The codes: German words for any code beginning with "de", English for unknown ones.
    struct CodeCase {
        const char16_t* code;
        const char16_t* sameAs;
    };
    const CodeCase codes[] = { { u"DE", u"de" }, { u"de-AT", u"de" }, { u"de_ch", u"de" }, { u"en-GB", u"en" }, { u"xx", u"en" }, { u"", u"en" } };
    for (const CodeCase& c : codes)
        EXPECT_EQ(DemoContent::pdf(letter, QString::fromUtf16(c.code)), DemoContent::pdf(letter, QString::fromUtf16(c.sameAs))) << QString::fromUtf16(c.code).toStdString();
    const Drawn german = draw(dir, QStringLiteral("german"), DemoContent::pdf(letter, u"de-AT"));
    const QString germanPlace = DemoContent::germanWorte()->pdfOrt.simplified() + QLatin1Char(' ');
    EXPECT_EQ(wordsOnBaseline(german, 1, 790, 400), germanPlace + QStringLiteral("05.03.2026"));
    {
        // 23:30 in Berlin is the next morning in Tokyo.
        const ScopedTimeZone tokyo("Asia/Tokyo");
        const Drawn later = draw(dir, QStringLiteral("tokyo"), DemoContent::pdf(letter, u"de"));
        EXPECT_EQ(wordsOnBaseline(later, 1, 790, 400), germanPlace + QStringLiteral("06.03.2026"));
    }

    // 20 body lines stay on one page: the signature (at 543 − 34 × 20) and the lines from the
    // nineteenth on fall below the bottom edge.
    letter.lines.clear();
    for (int k = 1; k <= 20; ++k)
        letter.lines.append(QStringLiteral("Line%1").arg(k));
    const Drawn full = draw(dir, QStringLiteral("full"), DemoContent::pdf(letter, u"en"));
    EXPECT_EQ(pagesOf(full), 1);
    EXPECT_EQ(wordsOnBaseline(full, 1, 590 - 34 * 17), QStringLiteral("Line18"));
    int senders = 0;
    for (const Word& w : full.words) {
        EXPECT_FALSE(w.text == u"Line19" || w.text == u"Line20") << "below the page: " << w.text.toStdString();
        senders += w.text == u"Systems";
    }
    EXPECT_EQ(senders, 1) << "the signature lies below the page, the sender at its top";

    // An empty second page is a page with the band and the heading; one entry is bold at 15.
    letter.lines = { QStringLiteral("One line") };
    letter.secondPage = QStringList {};
    const Drawn heading = draw(dir, QStringLiteral("heading"), DemoContent::pdf(letter, u"en"));
    EXPECT_EQ(pagesOf(heading), 2);
    QStringList second;
    for (const Word& w : heading.words) {
        if (w.page == 2)
            second.append(w.text);
    }
    EXPECT_EQ(second.join(u' '), (QStringLiteral("Kestro Systems") + DemoWorte::en().pdfBedingungen).simplified());
    letter.secondPage = QStringList { QStringLiteral("Clauses") };
    const Drawn one = draw(dir, QStringLiteral("one"), DemoContent::pdf(letter, u"en"));
    EXPECT_EQ(wordsOnBaseline(one, 2, 727), QStringLiteral("Clauses"));
    // Its box is that of a 15-point text beside the 12-point heading's.
    const auto heightOf = [&](const QString& text) {
        const auto w = std::find_if(one.words.begin(), one.words.end(), [&](const Word& w) { return w.page == 2 && w.text == text; });
        return w == one.words.end() ? 0.0 : w->yMax - w->yMin;
    };
    EXPECT_NEAR(heightOf(QStringLiteral("Clauses")) / heightOf(QStringLiteral("Kestro")), 15.0 / 12.0, 0.02);

    // A line wider than the page runs past its right edge: nothing wraps, the last pixel column
    // of the page is inked on that line's row.
    letter.secondPage.reset();
    letter.lines = { QString(QStringLiteral("W")).repeated(80) };
    const QString wide = dir.filePath(QStringLiteral("wide.pdf"));
    ASSERT_TRUE(TestEnvironment::writeFile(wide, DemoContent::pdf(letter, u"en")));
    const TestEnvironment::ProcessResult picture =
        TestEnvironment::run(QStringLiteral("pdftoppm"), { QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-singlefile"), wide,
                                                           dir.filePath(QStringLiteral("wide")) });
    ASSERT_TRUE(picture.ok()) << picture.standardError.toStdString();
    const QImage image(dir.filePath(QStringLiteral("wide.png")));
    ASSERT_EQ(image.size(), QSize(595, 842));
    const auto inked = [&](int x, int yFrom, int yTo) {
        for (int y = yFrom; y <= yTo; ++y) {
            if (qGray(image.pixel(x, y)) < 128)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(inked(594, 842 - 590 - 10, 842 - 590)) << "the line reaches the right edge";
    EXPECT_FALSE(inked(594, 842 - 590 + 30, 842 - 590 + 60)) << "and nothing wrapped below it";
    const QColor band(image.pixel(300, 3));
    EXPECT_NEAR(band.red(), 13, 2) << "the band in the accent colour";
    EXPECT_NEAR(band.green(), 148, 2);
    EXPECT_NEAR(band.blue(), 135, 2);
}

// Letters drawn on eight threads at once, each thread drawing every letter twice in an order of
// its own, are the bytes of the same letters drawn one after another. The eight languages use
// twelve font files, more than cairo keeps open at once, so faces are opened and closed while
// other threads draw.
TEST(DemoLetterPdf, SameBytesOnEveryThread)
{
    const ScopedTimeZone zone("Europe/Berlin");
    QList<std::pair<DemoDocument, QString>> letters;
    for (const char* code : { "de", "en", "ja", "ar", "hi", "th", "ko", "zh" }) {
        const DemoLibrary library = DemoContent::library(QString::fromLatin1(code), everyone, at(2026, 3, 31, 9, 15));
        letters.append({ library.projects[1].documents[0], QString::fromLatin1(code) });
        letters.append({ library.projects[2].documents[0], QString::fromLatin1(code) });
    }
    QList<QByteArray> expected;
    for (const auto& [document, code] : letters) {
        expected.append(DemoContent::pdf(document, code));
        ASSERT_FALSE(expected.last().isEmpty()) << code.toStdString();
    }
    constexpr int threadCount = 8;
    const qsizetype n = letters.size();
    // Per thread, the indexes of the letters it drew with other bytes.
    std::vector<std::vector<qsizetype>> differing(threadCount);
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&, t] {
            for (qsizetype k = 0; k < 2 * n; ++k) {
                const qsizetype i = (2 * t + k * (t % 2 ? 1 : n - 1)) % n;
                if (DemoContent::pdf(letters[i].first, letters[i].second) != expected[i])
                    differing[size_t(t)].push_back(i);
            }
        });
    }
    for (std::thread& t : threads)
        t.join();
    for (int t = 0; t < threadCount; ++t) {
        for (const qsizetype i : differing[size_t(t)])
            ADD_FAILURE() << "thread " << t << ": " << letters[i].second.toStdString() << " " << letters[i].first.filename.toStdString();
    }
}
