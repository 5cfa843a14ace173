/*
 * Builds a complete TrueType font in memory, with two glyphs and a character map that leads to no
 * visible glyph. Each table is first written on its own, then sorted by tag, listed in the
 * directory and appended with padding. The checksum over the finished file comes last, because it
 * depends on every other byte. Counts and lengths repeated across tables must agree, so a change
 * to the glyphs touches several of them.
 */
#include "extraction/GlyphlessFont.h"

#include <QList>
#include <QtEndian>

#include <algorithm>

namespace GlyphlessFont {

namespace {

// Appends fields in big-endian order, as the font format demands on any host. Each call returns
// the writer, so a chain of calls reads like the table's layout.
class Writer {
public:
    Writer& u16(quint16 v)
    {
        char b[2];
        qToBigEndian(v, b);
        m_bytes.append(b, 2);
        return *this;
    }
    // The cast keeps the two's complement bits: -1 is written as 0xFFFF.
    Writer& i16(qint16 v) { return u16(quint16(v)); }
    Writer& u32(quint32 v)
    {
        char b[4];
        qToBigEndian(v, b);
        m_bytes.append(b, 4);
        return *this;
    }
    Writer& zeros(int n)
    {
        m_bytes.append(QByteArray(n, '\0'));
        return *this;
    }
    Writer& raw(const QByteArray& bytes)
    {
        m_bytes.append(bytes);
        return *this;
    }
    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// Sums the table as big-endian 32-bit words, with overflow wrapping as the format intends. Zero
// padding on a copy completes the last word, so the read never passes the end.
quint32 checksum(const QByteArray& table)
{
    QByteArray padded = table;
    while (padded.size() % 4)
        padded.append('\0');
    quint32 sum = 0;
    for (qsizetype i = 0; i < padded.size(); i += 4)
        sum += qFromBigEndian<quint32>(padded.constData() + i);
    return sum;
}

// A Latin-1 character has the same value in UTF-16, so a zero high byte is enough; "Regular"
// becomes 14 bytes.
QByteArray utf16be(const char* latin1)
{
    QByteArray out;
    for (const char* p = latin1; *p; ++p) {
        out.append('\0');
        out.append(*p);
    }
    return out;
}

QByteArray nameTable()
{
    const QList<std::pair<int, QByteArray>> names {
        { 1, utf16be("GlyphLessFont") }, { 2, utf16be("Regular") }, { 4, utf16be("GlyphLessFont") },
        { 6, utf16be("GlyphLessFont") },
    };
    Writer w;
    // The strings start after a 6-byte header and 12 bytes per record: 6 + 12 * 4 = 54.
    w.u16(0).u16(quint16(names.size())).u16(quint16(6 + 12 * names.size()));
    QByteArray strings;
    for (const auto& [id, text] : names) {
        // The last field is the offset within the string storage, so it must be taken before the
        // text is appended: 0, 26, 40 and 66 for the four names. The records must stay in
        // ascending id order.
        w.u16(3).u16(1).u16(0x0409).u16(quint16(id)).u16(quint16(text.size())).u16(quint16(strings.size()));
        strings.append(text);
    }
    w.raw(strings);
    return w.bytes();
}

} // namespace

QByteArray trueType()
{
    struct Table {
        const char* tag;
        QByteArray data;
    };
    QList<Table> tables;

    // cmap: one Windows Unicode subtable mapping nothing (format 4 with only the final segment).
    Writer cmap;
    cmap.u16(0).u16(1).u16(3).u16(1).u32(12);
    // The length 24 covers this line (14 bytes) and the segment below (10). The segment maps
    // 0xFFFF by adding 1 modulo 65536, which gives glyph 0.
    cmap.u16(4).u16(24).u16(0).u16(2).u16(2).u16(0).u16(0);
    cmap.u16(0xFFFF).u16(0).u16(0xFFFF).i16(1).u16(0);
    tables.append({ "cmap", cmap.bytes() });

    // Glyph 0 is empty; glyph 1 is the outline of its box (0, 0)-(500, 1000). It is never painted
    // (the text is invisible), but text extractors that cull by glyph bounds need a box to keep it.
    Writer glyf;
    glyf.i16(1).i16(0).i16(0).i16(advance).i16(unitsPerEm); // one contour and its bounds
    glyf.u16(3).u16(0);                                     // last point 3, no instructions
    glyf.raw(QByteArray(4, '\x01'));                       // four on-curve points, 16-bit deltas
    // Coordinates are deltas from the previous point: x runs 0, 500, 500, 0 and y runs 0, 0, 1000,
    // 1000.
    glyf.i16(0).i16(advance).i16(0).i16(-advance);          // x
    glyf.i16(0).i16(0).i16(unitsPerEm).i16(0);              // y
    tables.append({ "glyf", glyf.bytes() });

    Writer head;
    head.u32(0x00010000).u32(0x00010000).u32(0 /* checksum adjustment, set below */).u32(0x5F0F3CF5);
    head.u16(0x000B).u16(unitsPerEm).zeros(16);
    head.i16(0).i16(0).i16(advance).i16(unitsPerEm);
    head.u16(0).u16(3).i16(2).i16(0 /* short offsets */).i16(0);
    tables.append({ "head", head.bytes() });

    Writer hhea;
    hhea.u32(0x00010000).i16(unitsPerEm).i16(0).i16(0).u16(advance).i16(0).i16(0).i16(advance);
    // The closing 2 is the number of full entries in hmtx and must match it.
    hhea.i16(1).i16(0).i16(0).zeros(8).i16(0).u16(2);
    tables.append({ "hhea", hhea.bytes() });

    Writer hmtx;
    hmtx.u16(advance).i16(0).u16(advance).i16(0);
    tables.append({ "hmtx", hmtx.bytes() });

    Writer loca; // short offsets (halved)
    // Three offsets delimit two glyphs: equal first entries make glyph 0 empty, and 34 bytes of
    // outline are stored as 17. Halving requires an even glyph length.
    loca.u16(0).u16(0).u16(quint16(glyf.bytes().size() / 2));
    tables.append({ "loca", loca.bytes() });

    Writer maxp;
    // Two glyphs, at most four points and one contour; these limits must follow any change to
    // glyf.
    maxp.u32(0x00010000).u16(2).u16(4).u16(1).zeros(4).u16(2).zeros(16);
    tables.append({ "maxp", maxp.bytes() });

    tables.append({ "name", nameTable() });

    Writer post;
    post.u32(0x00030000).u32(0).i16(0).i16(0).u32(1).zeros(16);
    tables.append({ "post", post.bytes() });

    // Readers may search the directory by binary search, so the tags must ascend.
    std::sort(tables.begin(), tables.end(), [](const Table& a, const Table& b) { return qstrcmp(a.tag, b.tag) < 0; });

    const int count = int(tables.size());
    // Finds the largest power of two not above the table count, for the search fields of the
    // header: nine tables give 8 and 3, hence 128, 3 and 144 - 128 = 16.
    int power = 1, log2 = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++log2;
    }
    Writer font;
    font.u32(0x00010000).u16(quint16(count)).u16(quint16(power * 16)).u16(quint16(log2)).u16(quint16(count * 16 - power * 16));
    quint32 offset = 12 + 16 * count;
    QByteArray body;
    qsizetype headOffset = -1;
    for (const Table& t : tables) {
        // The directory records the unpadded length, while the offset advances by the padded one:
        // glyf has 34 bytes but occupies 36.
        font.raw(QByteArray(t.tag, 4)).u32(checksum(t.data)).u32(offset).u32(quint32(t.data.size()));
        if (qstrcmp(t.tag, "head") == 0)
            headOffset = offset;
        QByteArray padded = t.data;
        while (padded.size() % 4)
            padded.append('\0');
        body.append(padded);
        offset += quint32(padded.size());
    }
    QByteArray result = font.bytes() + body;
    // Computed while the field in head is still zero, then stored 8 bytes into that table. The
    // whole file then sums to 0xB1B0AFBA; the directory keeps head's checksum as taken with the
    // zero field.
    const quint32 adjustment = 0xB1B0AFBA - checksum(result);
    qToBigEndian(adjustment, result.data() + headOffset + 8);
    return result;
}

} // namespace GlyphlessFont
