#include "extraction/RtfText.h"

#include "foundation/AsciiDigits.h"
#include "foundation/Textkodierung.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

#include <algorithm>
#include <cstring>

namespace {

// Groups nested deeper than this share the state of the deepest kept level; no real document
// comes close, and the bound keeps memory fixed for hostile input.
constexpr int maximumDepth = 256;

// Destinations whose content is not body text.
bool isSkippedDestination(const QByteArray& word)
{
    static const char* const names[] = {
        "fonttbl", "colortbl", "stylesheet", "info", "pict", "objdata", "objclass", "header", "headerl", "headerr",
        "headerf", "footer", "footerl", "footerr", "footerf", "footnote", "annotation", "atnid", "atnauthor",
        "atndate", "atnref", "fldinst", "listtable", "listoverridetable", "rsidtbl", "generator", "xmlnstbl",
        "themedata", "colorschememapping", "datastore", "latentstyles", "pgdsctbl", "filetbl", "revtbl",
        "mmathPr", "bkmkstart", "bkmkend", "private", "nonshppict", "shppict", "shpinst", "template",
        "userprops", "wgrffmtfilter", "passwordhash", "docvar", "xe", "tc", "txe", "ftnsep", "ftnsepc",
        "ftncn", "aftnsep", "aftnsepc", "aftncn", "fchars", "lchars", "pn", "pnseclvl", "mhtmltag", "htmltag",
        "expandedcolortbl", "listpicture", "operator", "author", "title", "subject", "keywords", "comment",
        "doccomm", "company", "category", "manager", "hlinkbase", "blipuid", "picprop", "sp", "sn", "sv",
    };
    static const QSet<QByteArray> set = [] {
        QSet<QByteArray> s;
        for (const char* n : names)
            s.insert(QByteArray(n));
        return s;
    }();
    return set.contains(word);
}

// Code page of a font's \fcharset value; 0 means the document's code page.
int codePageOfCharset(int charset)
{
    switch (charset) {
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 130: return 1361;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 255: return 437;
    default: return 0;
    }
}

Textkodierung::Kodierung encodingOfCodePage(int codePage)
{
    static QHash<int, Textkodierung::Kodierung> cache;
    static QMutex lock;
    QMutexLocker locker(&lock);
    auto it = cache.find(codePage);
    if (it != cache.end())
        return *it;
    std::optional<Textkodierung::Kodierung> found;
    if (codePage == 10000)
        found = Textkodierung::kodierung(u"macintosh");
    else if (codePage == 1361)
        found = Textkodierung::kodierung(u"johab");
    else if (codePage == 65001)
        found = Textkodierung::Kodierung::utf8();
    else if (codePage > 0) {
        found = Textkodierung::kodierung(QStringLiteral("windows-%1").arg(codePage));
        if (!found)
            found = Textkodierung::kodierung(QStringLiteral("cp%1").arg(codePage));
        if (!found)
            found = Textkodierung::kodierung(QStringLiteral("ibm-%1").arg(codePage));
    }
    return *cache.insert(codePage, found.value_or(Textkodierung::Kodierung::windows1252()));
}

struct GroupState {
    bool skip = false;       // inside a destination that is not body text
    bool hidden = false;     // \v
    int unicodeSkip = 1;     // \ucN: fallback characters after each \uN
    int font = -1;           // \fN in force; -1 = the document's default font (\deffN)
    bool inFontTable = false;
};

class Reader {
public:
    explicit Reader(QByteArrayView rtf) : m_in(rtf) { }

    QString run()
    {
        m_stack.append(GroupState {});
        while (m_pos < m_in.size()) {
            const char c = m_in[m_pos];
            if (c == '{') {
                ++m_pos;
                openGroup();
            } else if (c == '}') {
                ++m_pos;
                if (!closeGroup())
                    break; // the document's own group ended
            } else if (c == '\\') {
                ++m_pos;
                controlSequence();
            } else if (c == '\r' || c == '\n') {
                ++m_pos;
            } else if (c == '\t') {
                ++m_pos;
                character(u'\t');
            } else {
                ++m_pos;
                byte(static_cast<unsigned char>(c));
            }
        }
        flushBytes();
        return m_out;
    }

private:
    GroupState& state() { return m_stack.last(); }

    void openGroup()
    {
        flushBytes();
        if (m_depth < maximumDepth) {
            m_stack.append(m_stack.last());
        }
        ++m_depth;
        m_groupStart = true;
    }

    bool closeGroup()
    {
        flushBytes();
        if (m_depth == 0)
            return false;
        if (m_stack.size() > 1 && m_depth <= maximumDepth) {
            m_stack.removeLast();
        }
        --m_depth;
        m_groupStart = false;
        m_pendingSkip = 0;
        return m_depth > 0;
    }

    // Text output, honouring hidden text and destinations.
    bool visible() const { return !m_stack.last().skip && !m_stack.last().hidden; }

    void character(char16_t ch)
    {
        m_groupStart = false;
        if (m_pendingSkip > 0) {
            --m_pendingSkip;
            return;
        }
        flushBytes();
        if (visible())
            m_out.append(QChar(ch));
    }

    void text(QStringView s)
    {
        m_groupStart = false;
        m_pendingSkip = 0;
        flushBytes();
        if (visible())
            m_out.append(s);
    }

    void byte(unsigned char b)
    {
        m_groupStart = false;
        if (m_pendingSkip > 0) {
            --m_pendingSkip;
            return;
        }
        if (state().skip || state().hidden)
            return;
        const int page = effectiveCodePage();
        if (!m_bytes.isEmpty() && page != m_bytesCodePage)
            flushBytes();
        m_bytesCodePage = page;
        m_bytes.append(static_cast<char>(b));
    }

    void flushBytes()
    {
        if (m_bytes.isEmpty())
            return;
        m_out.append(encodingOfCodePage(m_bytesCodePage).decodeReplacing(m_bytes));
        m_bytes.clear();
    }

    // The code page of the font in force (known once the font table was read), else the document's.
    int effectiveCodePage() const
    {
        const int font = m_stack.last().font >= 0 ? m_stack.last().font : m_defaultFont;
        const int page = m_fontCodePages.value(font, 0);
        return page ? page : m_documentCodePage;
    }

    void controlSequence()
    {
        if (m_pos >= m_in.size())
            return;
        const char c = m_in[m_pos];
        if (!isAsciiLetter(c)) {
            ++m_pos;
            controlSymbol(c);
            return;
        }
        const qsizetype start = m_pos;
        while (m_pos < m_in.size() && isAsciiLetter(m_in[m_pos]) && m_pos - start < 32)
            ++m_pos;
        const QByteArray word(m_in.data() + start, m_pos - start);
        bool hasParameter = false;
        long long parameter = 0;
        bool negative = false;
        if (m_pos < m_in.size() && m_in[m_pos] == '-' && m_pos + 1 < m_in.size() && Ascii::isDigit(m_in[m_pos + 1])) {
            negative = true;
            ++m_pos;
        }
        int digits = 0;
        while (m_pos < m_in.size() && Ascii::isDigit(m_in[m_pos])) {
            if (digits < 10)
                parameter = parameter * 10 + (m_in[m_pos] - '0');
            ++digits;
            ++m_pos;
            hasParameter = true;
        }
        if (negative)
            parameter = -parameter;
        if (m_pos < m_in.size() && m_in[m_pos] == ' ')
            ++m_pos; // the delimiting space belongs to the control word
        controlWord(word, hasParameter, static_cast<int>(std::clamp<long long>(parameter, -2147483647LL, 2147483647LL)));
    }

    void controlSymbol(char c)
    {
        switch (c) {
        case '\\':
        case '{':
        case '}':
            byte(static_cast<unsigned char>(c));
            return;
        case '~': character(u'\u00A0'); return;
        case '_': character(u'\u2011'); return;
        case '-': consumeFallback(); return; // optional hyphen: invisible
        case '\r':
        case '\n': paragraph(); return;
        case '*':
            // An ignorable destination: skipped unless a word follows that is read as text.
            if (m_groupStart)
                m_starPending = true;
            return;
        case '\'': hexByte(); return;
        default: consumeFallback(); return; // \| \: and other symbols carry no text
        }
    }

    void hexByte()
    {
        if (m_pos + 2 > m_in.size()) {
            m_pos = m_in.size();
            return;
        }
        const int hi = Ascii::hexValue(m_in[m_pos]);
        const int lo = Ascii::hexValue(m_in[m_pos + 1]);
        if (hi < 0 || lo < 0) {
            m_pos += 1;
            return;
        }
        m_pos += 2;
        byte(static_cast<unsigned char>(hi * 16 + lo));
    }

    void consumeFallback()
    {
        m_groupStart = false;
        if (m_pendingSkip > 0)
            --m_pendingSkip;
    }

    void paragraph() { text(u"\n"); }

    void controlWord(const QByteArray& word, bool hasParameter, int parameter)
    {
        const bool destinationPosition = m_groupStart;
        const bool starred = m_starPending;
        m_starPending = false;
        m_groupStart = false;

        if (destinationPosition) {
            if (word == "fonttbl") {
                flushBytes();
                state().skip = true;
                state().inFontTable = true;
                return;
            }
            if (isSkippedDestination(word)) {
                flushBytes();
                state().skip = true;
                return;
            }
            if (word == "fldrslt" || word == "listtext" || word == "pntext" || word == "result")
                return; // read as body text
            if (starred) {
                flushBytes();
                state().skip = true;
                return;
            }
        }

        // Inside the font table only font numbers and character sets matter.
        if (state().inFontTable) {
            if (word == "f" && hasParameter)
                m_fontBeingDefined = parameter;
            else if (word == "fcharset" && hasParameter) {
                if (const int page = codePageOfCharset(parameter))
                    m_fontCodePages.insert(m_fontBeingDefined, page);
            } else if (word == "cpg" && hasParameter && parameter > 0)
                m_fontCodePages.insert(m_fontBeingDefined, parameter);
            return;
        }

        if (word == "u" && hasParameter) {
            int unit = parameter;
            if (unit < 0)
                unit += 65536;
            if (unit < 0 || unit > 0xFFFF)
                unit = 0xFFFD;
            m_pendingSkip = 0; // a new \uN ends the fallback of the previous one
            character(static_cast<char16_t>(unit));
            m_pendingSkip = std::max(0, state().unicodeSkip);
            return;
        }
        if (m_pendingSkip > 0) {
            // A control word in the fallback of \uN counts as one fallback character.
            --m_pendingSkip;
            if (word != "par" && word != "line" && word != "tab" && word != "cell" && word != "row")
                return;
        }

        if (word == "uc") {
            state().unicodeSkip = hasParameter ? std::clamp(parameter, 0, 16) : 1;
        } else if (word == "par" || word == "line" || word == "sect" || word == "page" || word == "column") {
            paragraph();
        } else if (word == "tab") {
            text(u"\t");
        } else if (word == "cell" || word == "nestcell") {
            text(u"\t");
        } else if (word == "row" || word == "nestrow") {
            flushBytes();
            if (visible()) {
                if (m_out.endsWith(QLatin1Char('\t')))
                    m_out.chop(1);
                m_out.append(QLatin1Char('\n'));
            }
        } else if (word == "emdash") {
            character(u'\u2014');
        } else if (word == "endash") {
            character(u'\u2013');
        } else if (word == "emspace") {
            character(u'\u2003');
        } else if (word == "enspace") {
            character(u'\u2002');
        } else if (word == "qmspace") {
            character(u'\u2005');
        } else if (word == "bullet") {
            character(u'\u2022');
        } else if (word == "lquote") {
            character(u'\u2018');
        } else if (word == "rquote") {
            character(u'\u2019');
        } else if (word == "ldblquote") {
            character(u'\u201C');
        } else if (word == "rdblquote") {
            character(u'\u201D');
        } else if (word == "zwj") {
            character(u'\u200D');
        } else if (word == "zwnj") {
            character(u'\u200C');
        } else if (word == "ltrmark") {
            character(u'\u200E');
        } else if (word == "rtlmark") {
            character(u'\u200F');
        } else if (word == "v") {
            flushBytes();
            state().hidden = !hasParameter || parameter != 0;
        } else if (word == "f" && hasParameter) {
            flushBytes();
            state().font = parameter;
        } else if (word == "deff" && hasParameter) {
            m_defaultFont = parameter;
        } else if (word == "ansicpg" && hasParameter && parameter > 0) {
            m_documentCodePage = parameter;
        } else if (word == "ansi") {
            m_documentCodePage = 1252;
        } else if (word == "mac") {
            m_documentCodePage = 10000;
        } else if (word == "pc") {
            m_documentCodePage = 437;
        } else if (word == "pca") {
            m_documentCodePage = 850;
        } else if (word == "bin" && hasParameter && parameter > 0) {
            // Binary data: skipped whole, never read as text.
            m_pos = std::min<qsizetype>(m_in.size(), m_pos + parameter);
        } else if (word == "plain") {
            flushBytes();
            state().hidden = false;
        }
    }

    static bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

    QByteArrayView m_in;
    qsizetype m_pos = 0;
    QList<GroupState> m_stack;
    int m_depth = 0;
    bool m_groupStart = false;
    bool m_starPending = false;
    int m_pendingSkip = 0;
    int m_documentCodePage = 1252;
    QHash<int, int> m_fontCodePages;
    int m_fontBeingDefined = 0;
    int m_defaultFont = 0;
    QByteArray m_bytes;
    int m_bytesCodePage = 1252;
    QString m_out;
};

} // namespace

std::optional<QString> RtfText::plainText(QByteArrayView rtf)
{
    qsizetype start = 0;
    if (rtf.startsWith("\xEF\xBB\xBF"))
        start = 3;
    while (start < rtf.size() && (rtf[start] == ' ' || rtf[start] == '\t' || rtf[start] == '\r' || rtf[start] == '\n'))
        ++start;
    const QByteArrayView body = rtf.sliced(start);
    if (!body.startsWith("{\\rtf"))
        return std::nullopt;
    return Reader(body).run();
}
