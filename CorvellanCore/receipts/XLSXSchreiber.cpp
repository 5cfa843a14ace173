/*
 * Builds the parts of a one-sheet workbook as UTF-8 text and hands them to Zip::archiv(). daten()
 * checks the sheet limits first, then blatt() writes the column widths, the header, the data rows
 * and the totals through a Puffer over one growing byte array. Rows are pulled from a Zeilenquelle
 * one at a time, so the caller need not hold the whole sheet. The parts refer to each other by
 * path, relationship id and style index, so a change to one of these must be made in each part
 * that uses it.
 */
#include "receipts/XLSXSchreiber.h"

#include "fields/FieldFormat.h"
#include "foundation/Text.h"
#include "receipts/Zip.h"

#include <QDate>
#include <QHash>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace XLSXSchreiber {
namespace {

// Appends to a byte buffer through a raw pointer after making room once per piece; the buffer
// grows by half its size when the room runs out, so a sheet is copied at most a few times while
// it is being built (its final size is reserved after the first rows).
class Puffer {
public:
    // Keeps a reference only: the byte array must outlive the Puffer and may also be resized or
    // reserved directly, since size and capacity are read afresh for each piece.
    explicit Puffer(QByteArray& out) : m_out(out) {}

    void append(const char* text, qsizetype n)
    {
        char* p = room(n);
        std::copy_n(text, n, p);
        m_out.resize(m_out.size() + n);
    }
    // Takes string literals and char arrays with their length known at compile time; N - 1 leaves
    // out the terminating zero.
    template <qsizetype N>
    void append(const char (&literal)[N]) { append(literal, N - 1); }
    void append(const QByteArray& bytes) { append(bytes.constData(), bytes.size()); }

    // Room for n more bytes; the bytes written there count once commit() says how many.
    char* room(qsizetype n)
    {
        const qsizetype needed = m_out.size() + n;
        if (m_out.capacity() < needed)
            m_out.reserve(std::max(needed, m_out.capacity() + m_out.capacity() / 2));
        return m_out.data() + m_out.size();
    }

    QByteArray& bytes() { return m_out; }

private:
    QByteArray& m_out;
};

// Writes the UTF-8 of the text, escaped for XML, to p; returns the end. At most 6 bytes per
// UTF-16 unit ("&quot;").
char* escaped(char* p, QStringView text)
{
    // The caller provides the room; nothing here checks the end of the buffer.
    const char16_t* s = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i];
        if (c < 0x80) {
            switch (c) {
            case u'"': p = std::copy_n("&quot;", 6, p); break;
            case u'&': p = std::copy_n("&amp;", 5, p); break;
            case u'<': p = std::copy_n("&lt;", 4, p); break;
            case u'>': p = std::copy_n("&gt;", 4, p); break;
            case u'\t': case u'\n': case u'\r': *p++ = char(c); break;
            default:
                // Other control characters are dropped, because XML 1.0 cannot hold them even as
                // entities.
                if (c >= 0x20)
                    *p++ = char(c);
                break;
            }
        } else if (c < 0x800) {
            *p++ = char(0xC0 | (c >> 6));
            *p++ = char(0x80 | (c & 0x3F));
        } else if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 1 < n && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
                // Joins the two halves into one code point: D83D DE00 gives 0x10000 + (0x3D << 10)
                // + 0x200 = 0x1F600, written as four bytes. Encoding each half by itself would
                // give invalid UTF-8.
                const char32_t u = 0x10000 + ((char32_t(c) - 0xD800) << 10) + (char32_t(s[i + 1]) - 0xDC00);
                ++i;
                *p++ = char(0xF0 | (u >> 18));
                *p++ = char(0x80 | ((u >> 12) & 0x3F));
                *p++ = char(0x80 | ((u >> 6) & 0x3F));
                *p++ = char(0x80 | (u & 0x3F));
            }
            // An unpaired high surrogate is dropped.
        } else if ((c >= 0xDC00 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF) {
            // An unpaired low surrogate and the two non-characters XML forbids are dropped.
        } else {
            *p++ = char(0xE0 | (c >> 12));
            *p++ = char(0x80 | ((c >> 6) & 0x3F));
            *p++ = char(0x80 | (c & 0x3F));
        }
    }
    return p;
}

// A cell text cut to the format's length at a character boundary.
QStringView geschnitten(QStringView text)
{
    if (text.size() <= maxTextlaenge)
        return text;
    // The cut may fall short of the limit so that a surrogate pair or a letter with its combining
    // marks is not split.
    return text.left(Unicode::graphemeBoundaryAtOrBefore(text, maxTextlaenge));
}

// The text is cut before it is escaped, so the limit applies to what the reader sees and not to
// the longer entities. The worst case is reserved, then the size is set to the bytes really
// written: "a&b" reserves 18 and uses 7.
void appendEscaped(Puffer& out, QStringView text)
{
    text = geschnitten(text);
    char* start = out.room(text.size() * 6);
    char* end = escaped(start, text);
    out.bytes().resize(out.bytes().size() + (end - start));
}

// to_chars ignores the locale, so the decimal separator is a point as the file format demands,
// whatever language the process runs in.
template <typename T, typename... Format>
void appendNumber(Puffer& out, T value, Format... format)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format...);
    out.append(buffer, result.ptr - buffer);
}

// Bijective base 26: there is no zero digit, hence the - 1 after each division. For 701 the last
// letter is Z (701 % 26 = 25), then 701 / 26 - 1 = 25 gives another Z: "ZZ". For 702 the steps are
// 0, 26, 0: "AAA".
QByteArray spaltenbuchstaben(qsizetype spalte)
{
    QByteArray letters;
    qsizetype index = spalte;
    while (true) {
        letters.prepend(char('A' + index % 26));
        if (index <= 25)
            break;
        index = index / 26 - 1;
    }
    return letters;
}

// Real numbers with 15 significant digits: ten lose the cents of amounts past a hundred million.
void appendZahl(Puffer& out, double value)
{
    appendNumber(out, value, std::chars_format::general, 15);
}

constexpr char declaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr char sheetNamespace[] = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

// The part names here must match the entry names in daten(), with a leading slash added.
const QByteArray& contentTypes()
{
    static const QByteArray text = QByteArray(declaration) +
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">\n"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>\n"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>\n"
        "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>\n"
        "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>\n"
        "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>\n"
        "</Types>";
    return text;
}

// Targets are relative to the package root here, whereas those in workbookRels() are relative to
// xl/.
const QByteArray& packageRels()
{
    static const QByteArray text = QByteArray(declaration) +
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">\n"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/>\n"
        "</Relationships>";
    return text;
}

QByteArray workbook(const QString& name)
{
    QByteArray text;
    Puffer out(text);
    out.append(declaration);
    out.append("<workbook xmlns=\"");
    out.append(sheetNamespace);
    out.append("\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">\n"
               "<sheets><sheet name=\"");
    // blattname() runs first and escaping second; the other way round, the length limit could cut
    // an entity in half.
    appendEscaped(out, blattname(name));
    // rId1 must be the id that workbookRels() gives to the worksheet.
    out.append("\" sheetId=\"1\" r:id=\"rId1\"/></sheets>\n</workbook>");
    return text;
}

const QByteArray& workbookRels()
{
    static const QByteArray text = QByteArray(declaration) +
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">\n"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>\n"
        "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>\n"
        "</Relationships>";
    return text;
}

// Cells name a style by its position in cellXfs, counted from 0: 0 plain, 1 bold, 2 date, 3
// number, 4 bold number. appendZeile() and the header row in blatt() write these positions as
// fixed digits, so new styles belong at the end. Own number formats start at 164, as lower ids are
// reserved for built-in ones such as the date format 14.
const QByteArray& styles()
{
    static const QByteArray text = QByteArray(declaration) + "<styleSheet xmlns=\"" + sheetNamespace + "\">\n"
        "<numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"#,##0.00\"/></numFmts>\n"
        "<fonts count=\"2\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font><font><b/><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>\n"
        "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill patternType=\"gray125\"/></fill></fills>\n"
        "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>\n"
        "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>\n"
        "<cellXfs count=\"5\">\n"
        "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>\n"
        "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\"/>\n"
        "<xf numFmtId=\"14\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/>\n"
        "<xf numFmtId=\"164\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/>\n"
        "<xf numFmtId=\"164\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\" applyFont=\"1\"/>\n"
        "</cellXfs>\n"
        "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>\n"
        "</styleSheet>";
    return text;
}

// The number of characters of a text, counted up to the cap only.
qsizetype zeichenBis(QStringView text, qsizetype cap)
{
    if (text.size() <= cap)
        return Unicode::graphemeCount(text);
    // Spares counting a very long text to its end: if cap + 1 characters do not use it up, it is
    // over the cap and the exact number does not matter.
    const qsizetype prefix = Unicode::graphemePrefix(text, cap + 1).size();
    return prefix < text.size() ? cap + 1 : Unicode::graphemeCount(text);
}

// Takes the widest of the title and the first 300 cells of the column, with texts counted up to 60
// characters and fixed guesses for numbers and dates. A number column titled "Total" gives 12 *
// 1.1 + 2 = 15.2. The title itself is not capped.
double geschaetzteBreite(qsizetype spalte, const QString& titel, qsizetype zeilenzahl, const Zeilenquelle& zeile)
{
    double zeichen = double(Unicode::graphemeCount(titel));
    const qsizetype probe = std::min<qsizetype>(zeilenzahl, 300);
    for (qsizetype k = 0; k < probe; ++k) {
        // This runs for each column without a given width, so the first rows are requested once
        // per such column. The reference is used up before the next request, which may invalidate
        // it.
        const QList<Zelle>& zellen = zeile(k);
        if (spalte >= zellen.size())
            continue;
        const Zelle& z = zellen[spalte];
        switch (z.art) {
        case Zelle::Art::text: zeichen = std::max(zeichen, double(std::min<qsizetype>(zeichenBis(z.text, 60), 60))); break;
        case Zelle::Art::zahl: zeichen = std::max(zeichen, 12.0); break;
        case Zelle::Art::datum: zeichen = std::max(zeichen, 11.0); break;
        case Zelle::Art::leer: break;
        }
    }
    return zeichen * 1.1 + 2;
}

// Day serials of the moments met so far: a sheet holds the same few hundred days again and again,
// and each conversion asks the time zone. The zone is taken to stay the same for one sheet.
class Serientage {
public:
    double serial(Date date)
    {
        // The key is the exact moment, not the day, so two times on one day take two entries with
        // the same serial.
        const double key = date.timeIntervalSinceReferenceDate();
        const auto found = m_serials.constFind(key);
        if (found != m_serials.cend())
            return *found;
        return *m_serials.insert(key, serientag(date));
    }

private:
    QHash<double, double> m_serials;
};

void appendZeile(Puffer& out, const QList<Zelle>& zellen, const QList<QByteArray>& buchstaben, qint64 zeile, bool fett,
                 Serientage& serientage)
{
    char nummer[24];
    // The row number is formatted once and reused in the reference of each cell of the row.
    const qsizetype nummerLaenge = std::to_chars(nummer, nummer + sizeof nummer, zeile).ptr - nummer;
    out.append("<row r=\"");
    out.append(nummer, nummerLaenge);
    out.append("\">");
    // A row may be shorter or longer than the column list; only positions present in both are
    // written.
    const qsizetype n = std::min(zellen.size(), buchstaben.size());
    for (qsizetype i = 0; i < n; ++i) {
        const Zelle& z = zellen[i];
        // Left-out cells do not shift the others, because each written cell carries its own
        // reference. NaN and infinity have no form in a numeric cell and leave it empty.
        if (z.art == Zelle::Art::leer || (z.art == Zelle::Art::zahl && !std::isfinite(z.zahl)))
            continue;
        out.append("<c r=\"");
        out.append(buchstaben[i]);
        out.append(nummer, nummerLaenge);
        switch (z.art) {
        case Zelle::Art::text:
            // Both literals have the same length, so the choice remains a char array and its size
            // is still known to append().
            out.append(fett ? "\" t=\"inlineStr\" s=\"1\"><is><t xml:space=\"preserve\">"
                            : "\" t=\"inlineStr\" s=\"0\"><is><t xml:space=\"preserve\">");
            appendEscaped(out, z.text);
            out.append("</t></is></c>");
            break;
        case Zelle::Art::zahl:
            out.append(fett ? "\" s=\"4\"><v>" : "\" s=\"3\"><v>");
            appendZahl(out, z.zahl);
            out.append("</v></c>");
            break;
        case Zelle::Art::datum:
            // Dates have no bold style, so a date in the totals row looks like one in a data row.
            out.append("\" s=\"2\"><v>");
            appendNumber(out, serientage.serial(z.datum), std::chars_format::fixed, 6);
            out.append("</v></c>");
            break;
        case Zelle::Art::leer:
            break;
        }
    }
    out.append("</row>");
}

QByteArray blatt(const QList<Spalte>& spalten, qsizetype zeilenzahl, const Zeilenquelle& zeile,
                 const std::optional<QList<Zelle>>& summen)
{
    QList<QByteArray> buchstaben;
    buchstaben.reserve(spalten.size());
    // Column letters are worked out once per sheet instead of once per cell.
    for (qsizetype i = 0; i < spalten.size(); ++i)
        buchstaben.append(spaltenbuchstaben(i));

    QByteArray text;
    Puffer out(text);
    out.append(declaration);
    out.append("<worksheet xmlns=\"");
    out.append(sheetNamespace);
    out.append("\">\n<cols>");
    // The cols element has to stand before sheetData, so widths must be known before the first row
    // is written; this is why they are estimated from a sample. Columns count from 1 here and from
    // 0 in the code.
    for (qsizetype i = 0; i < spalten.size(); ++i) {
        const double breite = spalten[i].breite ? *spalten[i].breite : geschaetzteBreite(i, spalten[i].titel, zeilenzahl, zeile);
        out.append("<col min=\"");
        appendNumber(out, i + 1);
        out.append("\" max=\"");
        appendNumber(out, i + 1);
        out.append("\" width=\"");
        appendNumber(out, breite, std::chars_format::fixed, 1);
        out.append("\" customWidth=\"1\"/>");
    }
    out.append("</cols><sheetData><row r=\"1\">");
    for (qsizetype i = 0; i < spalten.size(); ++i) {
        out.append("<c r=\"");
        out.append(buchstaben[i]);
        out.append("1\" t=\"inlineStr\" s=\"1\"><is><t>");
        appendEscaped(out, spalten[i].titel);
        out.append("</t></is></c>");
    }
    out.append("</row>");
    const qsizetype probe = std::min<qsizetype>(zeilenzahl, 300);
    // Lives for this one sheet, so a later sheet asks for the time zone again.
    Serientage serientage;
    for (qsizetype k = 0; k < zeilenzahl; ++k) {
        // With 30,000 bytes written by then and 10,000 rows in all, a row takes about 100 bytes:
        // 30,000 + 100 * 9,700 * 1.25 + 4,096 reserves 1,246,596. A wrong guess does no harm,
        // since Puffer still grows on demand.
        if (k == probe - 1 && zeilenzahl > probe) {
            // The first rows tell how long the rest will be: make room for all of it at once.
            const double proZeile = double(text.size()) / double(probe);
            text.reserve(qsizetype(double(text.size()) + proZeile * double(zeilenzahl - probe) * 1.25) + 4096);
        }
        // Row 1 is the header, so record 0 goes to row 2; with three records the totals land in
        // row 5.
        appendZeile(out, zeile(k), buchstaben, k + 2, false, serientage);
    }
    if (summen)
        appendZeile(out, *summen, buchstaben, zeilenzahl + 2, true, serientage);
    out.append("</sheetData></worksheet>");
    return text;
}

} // namespace

std::optional<QByteArray> daten(const QString& name, const QList<Spalte>& spalten, const QList<QList<Zelle>>& zeilen,
                                const std::optional<QList<Zelle>>& summen)
{
    // The return type must be spelled out: without it the lambda would return a copy of the row,
    // and the reference passed on would dangle.
    return daten(name, spalten, zeilen.size(), [&zeilen](qsizetype k) -> const QList<Zelle>& { return zeilen[k]; }, summen);
}

std::optional<QByteArray> daten(const QString& name, const QList<Spalte>& spalten, qsizetype zeilenzahl,
                                const Zeilenquelle& zeile, const std::optional<QList<Zelle>>& summen)
{
    // The header takes one row and the totals another, leaving 1,048,575 records without totals
    // and 1,048,574 with them. Checked before any row is requested.
    if (spalten.size() > maxSpalten || zeilenzahl < 0 || 1 + qint64(zeilenzahl) + (summen ? 1 : 0) > maxZeilen)
        return std::nullopt;
    QList<Zip::Eintrag> teile {
        { QStringLiteral("[Content_Types].xml"), contentTypes() },
        { QStringLiteral("_rels/.rels"), packageRels() },
        { QStringLiteral("xl/workbook.xml"), workbook(name) },
        { QStringLiteral("xl/_rels/workbook.xml.rels"), workbookRels() },
        { QStringLiteral("xl/styles.xml"), styles() },
        { QStringLiteral("xl/worksheets/sheet1.xml"), blatt(spalten, zeilenzahl, zeile, summen) },
    };
    // The archive can still be refused for its size, in which case its empty result is passed on.
    return Zip::archiv(teile);
}

QString xml(QStringView text)
{
    // Sized for the worst case, six bytes per unit; only the part up to end is read, so the
    // uninitialised rest does not matter.
    QByteArray bytes(text.size() * 6, Qt::Uninitialized);
    const char* end = escaped(bytes.data(), text);
    return QString::fromUtf8(bytes.constData(), end - bytes.constData());
}

QString ref(qsizetype spalte, qint64 zeile)
{
    return QString::fromLatin1(spaltenbuchstaben(spalte)) + QString::number(zeile);
}

double serientag(Date zeitpunkt)
{
    // Spreadsheets count a 29 February 1900 that never existed. Starting two days before 1900
    // makes up for it from March 1900 on: 1900-03-01 gives 61, as they expect.
    static const QDate epoche(1899, 12, 30);
    return double(epoche.daysTo(FieldFormat::localDay(zeitpunkt)));
}

QString blattname(QStringView name)
{
    QString out;
    out.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        // A complete surrogate pair is copied whole and skips the filter below, which would
        // otherwise drop both halves.
        if (c.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            out += c;
            out += name[++i];
            continue;
        }
        // What XML cannot hold would vanish from the written name: it goes before the name is
        // measured. Line breaks and tabs go too; a sheet name is one line.
        if (c.unicode() < 0x20 || c.isSurrogate() || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF)
            continue;
        switch (c.unicode()) {
        case u':': case u'\\': case u'/': case u'?': case u'*': case u'[': case u']':
            out += u'_';
            break;
        default:
            out += c;
            break;
        }
    }
    auto ohneApostrophe = [](QString& s) {
        while (s.startsWith(u'\''))
            s.remove(0, 1);
        while (s.endsWith(u'\''))
            s.chop(1);
    };
    // Stripping before the cut keeps outer apostrophes from using up the 31 units: "'Q1/2025'"
    // becomes "Q1_2025".
    ohneApostrophe(out);
    if (out.size() > maxBlattnamenlaenge)
        out.truncate(Unicode::graphemeBoundaryAtOrBefore(out, maxBlattnamenlaenge));
    // The cut may have left an apostrophe at the new end, so the ends are stripped once more.
    ohneApostrophe(out);
    if (out.isEmpty())
        return QStringLiteral("Sheet1");
    return out;
}

} // namespace XLSXSchreiber
