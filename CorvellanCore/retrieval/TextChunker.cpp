// Chunking of a document's pages: white-space normalization, plain overlapping pieces and the
// outline-following chunks.
#include "retrieval/TextChunker.h"

#include "foundation/Text.h"
#include "foundation/UserDefaults.h"

#include <algorithm>

namespace TextChunker {
namespace {

// Leaves out the line feed, so that trimming with it in normalizedWhitespace stops at a line break
// and does not swallow empty lines.
bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool isWhite(char32_t c) { return Unicode::isWhitespaceOrNewline(c); }
bool isThai(char32_t c) { return c >= 0x0E00 && c <= 0x0E7F; }

// Marks that end a sentence only before white space, and those that end one anyway.
bool isSpacedSentenceMark(char32_t c)
{
    // Besides the Latin marks these are the danda, the double danda, the Arabic question mark and
    // the Arabic full stop. Asking for white space after them keeps the point in 3.14 from ending
    // a sentence.
    return c == U'.' || c == U'!' || c == U'?' || c == U'\u0964' || c == U'\u0965' || c == U'\u061F' || c == U'\u06D4';
}
// The ideographic full stop, the fullwidth exclamation and question marks and the halfwidth full
// stop; East Asian text sets no space after them.
bool isUnspacedSentenceMark(char32_t c) { return c == U'\u3002' || c == U'\uFF01' || c == U'\uFF1F' || c == U'\uFF61'; }

bool isAtLeastParagraphLength(QStringView line)
{
    // A line has at most as many grapheme clusters as UTF-16 units, so the cheap size test spares
    // short lines the count.
    return line.size() >= paragraphLength && Unicode::graphemeCount(line) >= paragraphLength;
}

using PageStarts = QList<std::pair<qsizetype, std::optional<qint64>>>;

// Finds the last start at or before the position; starts must be in ascending order. With starts
// at 0 for page 1 and 502 for page 2, position 501 gives page 1 and 502 gives page 2. The result
// is also empty when the page itself has no number.
std::optional<qint64> pageAt(const PageStarts& starts, qsizetype position)
{
    const auto after = std::upper_bound(starts.begin(), starts.end(), position,
                                        [](qsizetype p, const std::pair<qsizetype, std::optional<qint64>>& s) { return p < s.first; });
    if (after == starts.begin())
        return std::nullopt;
    return std::prev(after)->second;
}

QString nodeTitle(const QString& path)
{
    const qsizetype at = path.lastIndexOf(pathSeparator);
    return at < 0 ? path : path.mid(at + pathSeparator.size());
}

// Builds the chunks of an outlined text in text order with gapless sequence numbers.
class StructuredWalk {
public:
    StructuredWalk(const Characters& characters, const PageStarts& pageStarts, const Groesse& groesse)
        : m_characters(characters), m_pageStarts(pageStarts), m_groesse(groesse)
    {
    }

    void preamble(const Node& root)
    {
        for (const Piece& piece : split(m_characters, root.section.start, root.section.end, m_groesse))
            addChunk(piece.text, piece.start, std::nullopt);
    }

    // A subtree that fits becomes one chunk. Otherwise the node's own text comes first and then
    // its children, grouped or walked in turn, which keeps the chunks in text order.
    void walk(const Node& node)
    {
        const qsizetype length = m_groesse.length;
        const Section& section = node.section;
        const QString& path = section.path;
        const std::optional<QString> headingPath = path.isEmpty() ? std::nullopt : std::optional<QString>(path);
        // A section's own chunks carry its path in front unless the path is just its own title.
        const QString prefix = !path.isEmpty() && path != node.title ? path + QStringLiteral("\n\n") : QString();
        // The limit measures the section's text alone; the path prefix comes on top, so a chunk's
        // text can be longer than length.
        if (node.subtreeEnd() - section.start <= length) {
            emitRange(prefix, section.start, node.subtreeEnd(), headingPath);
            return;
        }
        // The node's own text ends where its first child begins; the rest belongs to the children.
        const qsizetype ownEnd = node.children.isEmpty() ? section.end : node.children.first().section.start;
        if (ownEnd - section.start > length) {
            for (const Piece& piece : split(m_characters, section.start, ownEnd, m_groesse))
                addChunk(prefix + piece.text, piece.start, headingPath);
        } else if (node.children.isEmpty() || !isHeadingOnly(section.start, ownEnd)) {
            // Own text that fits stays in one piece. A heading with nothing but its subsections
            // below it gives no chunk of its own.
            emitRange(prefix, section.start, ownEnd, headingPath);
        }
        // Children that fit go together while their lengths add up to at most one chunk.
        const QString groupPrefix = path.isEmpty() ? QString() : path + QStringLiteral("\n\n");
        auto childLength = [](const Node& child) { return child.subtreeEnd() - child.section.start; };
        for (qsizetype i = 0; i < node.children.size();) {
            const Node& first = node.children[i];
            if (childLength(first) > length) {
                walk(first);
                ++i;
                continue;
            }
            // Greedy grouping: with length 1800 and children of 500, 900, 700 and 2500 characters,
            // the first two go together (1400), as the third would make 2100. The third is walked
            // alone, and the fourth is walked and cut further.
            qsizetype j = i + 1;
            qsizetype sum = childLength(first);
            while (j < node.children.size() && sum + childLength(node.children[j]) <= length)
                sum += childLength(node.children[j++]);
            // A group's text starts at a child's heading and lacks the parent's, so groupPrefix
            // names the parent even where prefix is empty. A child left alone goes through walk()
            // and keeps its own, more exact path.
            if (j - i >= 2)
                emitRange(groupPrefix, first.section.start, node.children[j - 1].subtreeEnd(), headingPath);
            else
                walk(first);
            i = j;
        }
    }

    // Moves the chunks out, so it is called once, after the last root.
    QList<Chunk> take() { return std::move(m_chunks); }

private:
    // At most one line of the range holds more than white space.
    bool isHeadingOnly(qsizetype from, qsizetype to) const
    {
        int filled = 0;
        qsizetype lineStart = from;
        // Runs up to and including the end so that a last line without line feed is counted too.
        // The test i == to comes first and keeps is() from reading past the last character.
        for (qsizetype i = from; i <= to; ++i) {
            if (i == to || m_characters.is(i, U'\n')) {
                if (!Unicode::trimmed(m_characters.view(lineStart, i)).isEmpty() && ++filled > 1)
                    return false;
                lineStart = i + 1;
            }
        }
        return true;
    }

    // A blank range adds no chunk and uses up no sequence number. The page is looked up from the
    // untrimmed start.
    void emitRange(const QString& prefix, qsizetype from, qsizetype to, const std::optional<QString>& headingPath)
    {
        const QString text = Unicode::trimmed(m_characters.view(from, to));
        if (!text.isEmpty())
            addChunk(prefix + text, from, headingPath);
    }

    void addChunk(const QString& text, qsizetype start, const std::optional<QString>& headingPath)
    {
        m_chunks.append(Chunk { m_nextSeq++, pageAt(m_pageStarts, start), text, headingPath });
    }

    // References, not copies: the characters, page starts and sizes must outlive the walk, as they
    // do in structuredChunks.
    const Characters& m_characters;
    const PageStarts& m_pageStarts;
    const Groesse& m_groesse;
    QList<Chunk> m_chunks;
    qint64 m_nextSeq = 0;
};

} // namespace

// Clusters are found once and then addressed by index. The text "a", "e" with a combining accent,
// and one surrogate pair has the bounds 0, 1, 3, 5 and three first code points.
Characters::Characters(QString text) : m_text(std::move(text))
{
    const QList<qsizetype> bounds = Unicode::graphemeBoundaries(m_text);
    m_bounds.assign(bounds.begin(), bounds.end());
    // One bound more than characters. The list must hold at least one entry, or the unsigned
    // subtraction would wrap around.
    m_first.resize(m_bounds.size() - 1);
    for (std::size_t i = 0; i + 1 < m_bounds.size(); ++i) {
        const qsizetype at = m_bounds[i];
        char32_t c = m_text[at].unicode();
        // Joins a surrogate pair into its code point; otherwise first() would return half a
        // character for anything above U+FFFF.
        if (QChar::isHighSurrogate(c) && at + 1 < m_text.size() && m_text[at + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(m_text[at], m_text[at + 1]);
        m_first[i] = c;
    }
}

bool Characters::is(qsizetype i, char32_t c) const
{
    if (m_first[std::size_t(i)] != c)
        return false;
    // The cluster must be exactly as long as the code point, two UTF-16 units above U+FFFF and one
    // below. A full stop followed by a combining mark has the right first code point but is not
    // that mark alone.
    return m_bounds[std::size_t(i) + 1] - m_bounds[std::size_t(i)] == (c > 0xFFFF ? 2 : 1);
}

QStringView Characters::view(qsizetype from, qsizetype to) const
{
    // Out-of-range offsets are clamped and a reversed range gives an empty view; chunk() relies on
    // this when it asks for 4000 characters of a shorter text. The view points into m_text and is
    // valid only as long as this object.
    from = std::clamp<qsizetype>(from, 0, size());
    to = std::clamp<qsizetype>(to, from, size());
    return QStringView(m_text).mid(m_bounds[std::size_t(from)], m_bounds[std::size_t(to)] - m_bounds[std::size_t(from)]);
}

QString Characters::slice(qsizetype from, qsizetype to) const { return view(from, to).toString(); }

Groesse Groesse::fuer(Textschrift script)
{
    // Scripts that say more per character get shorter chunks, and the overlap stays near a ninth
    // of the length. A script outside these cases falls back to the defaults, which equal the
    // Latin sizes.
    switch (Textschrift::Fall(script)) {
    case Textschrift::lateinisch:
    case Textschrift::kyrillisch: return Groesse { 1800, 200 };
    case Textschrift::cjk:
    case Textschrift::thai: return Groesse { 600, 70 };
    case Textschrift::arabisch:
    case Textschrift::indisch: return Groesse { 1200, 130 };
    }
    return Groesse {};
}

// The order of the passes matters: "a\n \n \nb" first loses its blanks and becomes "a\n\n\nb",
// only then can the run of line feeds shrink to "a\n\nb", and squeezedListBreaks finally makes it
// "a\nb", both lines being short.
QString normalizedWhitespace(QStringView text)
{
    // Line breaks of other systems (CR LF, a lone CR) become line feeds first: a CR LF pair is one
    // character, so the line and paragraph tests below would never see its line feed.
    QString unified;
    unified.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            unified += QLatin1Char('\n');
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else if (c == u'\u00A0') {
            unified += QLatin1Char(' ');
        } else {
            unified += c;
        }
    }
    // Spaces and tabs before and after each line feed go.
    QString lines;
    lines.reserve(unified.size());
    for (qsizetype i = 0; i < unified.size(); ++i) {
        if (unified[i] != u'\n') {
            lines += unified[i];
            continue;
        }
        // Takes back blanks already copied before this line feed. Those at the very start or end
        // of the text, with no line feed beside them, stay.
        qsizetype keep = lines.size();
        while (keep > 0 && isBlank(lines[keep - 1]))
            --keep;
        lines.truncate(keep);
        lines += QLatin1Char('\n');
        while (i + 1 < unified.size() && isBlank(unified[i + 1]))
            ++i;
    }
    // Three or more line feeds become two.
    QString out;
    out.reserve(lines.size());
    qsizetype run = 0;
    for (const QChar c : lines) {
        run = c == u'\n' ? run + 1 : 0;
        if (run <= 2)
            out += c;
    }
    return squeezedListBreaks(out);
}

QString squeezedListBreaks(QStringView text)
{
    const QList<QStringView> lines = text.split(u'\n');
    const qsizetype n = lines.size();
    // For each line: whether a non-empty line comes before (after) it, and whether the nearest
    // such line is running text.
    enum Neighbour : char { none, shortLine, longLine };
    // One pass forward and one backward find the nearest non-empty neighbours of all lines in
    // linear time. Each pass stores last before updating it, so a line is not its own neighbour.
    std::vector<Neighbour> before(std::size_t(n), none), after(std::size_t(n), none);
    std::vector<char> isLong(std::size_t(n), 0);
    for (qsizetype i = 0; i < n; ++i)
        isLong[std::size_t(i)] = !lines[i].isEmpty() && isAtLeastParagraphLength(lines[i]);
    Neighbour last = none;
    for (qsizetype i = 0; i < n; ++i) {
        before[std::size_t(i)] = last;
        if (!lines[i].isEmpty())
            last = isLong[std::size_t(i)] ? longLine : shortLine;
    }
    last = none;
    for (qsizetype i = n - 1; i >= 0; --i) {
        after[std::size_t(i)] = last;
        if (!lines[i].isEmpty())
            last = isLong[std::size_t(i)] ? longLine : shortLine;
    }
    QString out;
    out.reserve(text.size());
    // A flag rather than a test for an empty out: the first kept line may itself be empty, and its
    // line feed must still be written.
    bool firstKept = true;
    for (qsizetype i = 0; i < n; ++i) {
        // "Milk", an empty line and "Bread" close up to two adjacent lines. Next to a line of 80
        // or more characters, or at the edge of the text where the neighbour is none, the empty
        // line stays and remains a paragraph break for bestBreak.
        if (lines[i].isEmpty() && before[std::size_t(i)] == shortLine && after[std::size_t(i)] == shortLine)
            continue;
        if (!firstKept)
            out += QLatin1Char('\n');
        out += lines[i];
        firstKept = false;
    }
    return out;
}

bool structuredChunkingEnabled()
{
    const auto stored = UserDefaults::standard().number(structuredChunkingKey);
    return !stored || *stored != 0.0;
}

qsizetype bestBreak(const Characters& characters, qsizetype from, qsizetype hardEnd, qsizetype length)
{
    // A cut must lie in the back half so that pieces do not get tiny: from 0 with length 1800 the
    // search runs from 1799 down to 901. A window too small to search is cut at hardEnd.
    const qsizetype earliest = std::max(from + length / 2, from + 1);
    if (earliest >= hardEnd - 1)
        return hardEnd;
    qsizetype sentence = -1;
    qsizetype space = -1;
    // Going backwards, the first paragraph break met is the latest one and wins at once. Sentence
    // ends and white space are merely remembered, since a paragraph break further forward still
    // takes precedence.
    for (qsizetype i = hardEnd - 1; i > earliest; --i) {
        if (characters.is(i, U'\n') && characters.is(i - 1, U'\n'))
            return i;
        const char32_t c = characters.first(i);
        // A mark right before the hard end would end an empty remainder: it does not count.
        if (sentence < 0 && i < hardEnd - 1) {
            // The look at i + 1 stays before hardEnd because i is below hardEnd - 1 here.
            if ((isSpacedSentenceMark(c) && characters.is(i, c) && isWhite(characters.first(i + 1)))
                || (isUnspacedSentenceMark(c) && characters.is(i, c)))
                sentence = i + 1;
        }
        if (space < 0 && isWhite(c))
            space = i + 1;
    }
    if (sentence >= 0)
        return sentence;
    // Thai sets no spaces between words but between phrases: cut after the last one rather than
    // inside a word.
    if (space >= 0 && isThai(characters.first(hardEnd - 1)))
        return space;
    // Other scripts are cut here even inside a word; the overlap repeats the text before the cut
    // in the next piece.
    return hardEnd;
}

// With 4000 characters without any break and sizes 1800 and 200, the pieces are 0 to 1800, 1600 to
// 3400 and 3200 to 4000. Each start is the untrimmed offset, which the page lookup uses.
QList<Piece> split(const Characters& characters, qsizetype from, qsizetype to, const Groesse& groesse)
{
    QList<Piece> pieces;
    qsizetype start = from;
    while (start < to) {
        const qsizetype hardEnd = start + groesse.length;
        const qsizetype end = hardEnd < to ? bestBreak(characters, start, hardEnd, groesse.length) : to;
        const QString text = Unicode::trimmed(characters.view(start, end));
        if (!text.isEmpty())
            pieces.append(Piece { start, text });
        // Without this stop the overlap would step back from the end and add pieces that merely
        // repeat the tail.
        if (end >= to)
            break;
        // Moves on by at least one character, so the loop ends even with an overlap as long as the
        // piece.
        start = std::max(end - groesse.overlap, start + 1);
    }
    return pieces;
}

QList<Node> tree(const QList<Section>& sections)
{
    QList<Node> roots;
    // The chain of nodes still open, outermost first. Nodes are held by value, so one is moved
    // into its parent only when its own children are complete.
    std::vector<Node> open;
    auto close = [&] {
        Node node = std::move(open.back());
        open.pop_back();
        if (open.empty())
            roots.append(std::move(node));
        else
            open.back().children.append(std::move(node));
    };
    for (const Section& section : sections) {
        if (section.level == 0) {
            roots.append(Node { section, QString(), {} });
            continue;
        }
        // A section closes all open ones of its level or deeper: levels 1, 2, 2, 1 give two roots,
        // the first with two children. A skipped level, 3 directly under 1, simply becomes a
        // child.
        while (!open.empty() && open.back().section.level >= section.level)
            close();
        open.push_back(Node { section, nodeTitle(section.path), {} });
    }
    // Sections still open at the end of the text would otherwise be missing from the result.
    while (!open.empty())
        close();
    return roots;
}

QList<Chunk> structuredChunks(const QList<Section>& sections, const Characters& characters, const PageStarts& pageStarts,
                              const Groesse& groesse)
{
    // One walker serves all roots, so the sequence numbers run on from one to the next.
    StructuredWalk walk(characters, pageStarts, groesse);
    for (const Node& root : tree(sections)) {
        if (root.section.level == 0)
            walk.preamble(root);
        else
            walk.walk(root);
    }
    return walk.take();
}

QList<Chunk> chunk(const QList<Page>& pages)
{
    QString joined;
    PageStarts pageStarts;
    qsizetype length = 0;
    for (const Page& page : pages) {
        const QString text = Unicode::trimmed(normalizedWhitespace(page.text));
        // A blank page gets no entry in pageStarts, so no chunk can be attributed to it.
        if (text.isEmpty())
            continue;
        // Recorded before the page's length is added: after a first page of 500 characters the
        // second starts at 502.
        pageStarts.append({ length, page.page });
        joined += text;
        // The empty line makes each page end a paragraph break, where bestBreak prefers to cut.
        joined += QStringLiteral("\n\n");
        // Line feeds always stand alone as characters, so the lengths of the pages add up.
        length += Unicode::graphemeCount(text) + 2;
    }
    if (joined.isEmpty())
        return {};
    const Characters characters(joined);
    const Groesse groesse = Groesse::fuer(Textschrift::erkenne(characters.view(0, 4000)));
    if (structuredChunkingEnabled()) {
        // Without an outline control falls through to the plain overlapping pieces below.
        if (const auto outline = sections(characters))
            return structuredChunks(*outline, characters, pageStarts, groesse);
    }
    QList<Chunk> chunks;
    for (const Piece& piece : split(characters, 0, characters.size(), groesse))
        chunks.append(Chunk { chunks.size(), pageAt(pageStarts, piece.start), piece.text, std::nullopt });
    return chunks;
}

} // namespace TextChunker
