// Heading recognition and the section outline of a text.
#include "retrieval/TextChunker.h"

#include "foundation/IcuRegex.h"
#include "foundation/Text.h"

#include <QSet>

#include <unicode/uchar.h>

#include <array>

namespace TextChunker {
namespace {

// One heading pattern: the expression and a necessary condition on the line's first code point,
// which spares the regular-expression engine the many lines that cannot match.
struct PatternEntry {
    IcuRegex regex;
    // Must accept at least every first character the expression can match: match() takes false as
    // final and never runs the expression.
    bool (*mayStartWith)(char32_t);
};

// ICU's \d covers the decimal digits of any script, so this test does too; a check for 0 to 9
// would turn away lines that the numbered pattern matches.
bool isDecimalDigit(char32_t c) { return u_charType(UChar32(c)) == U_DECIMAL_DIGIT_NUMBER; }

// The folded first letters of the words the world-wide article pattern lists.
bool mayStartArticleWorld(char32_t c)
{
    // Built on the first call and kept. The listed letters and the tested one are both
    // case-folded, since the pattern ignores case: "Điều" and "điều" both arrive at "đ".
    static const QSet<char32_t> firsts = [] {
        QSet<char32_t> set;
        // Each word in the articleWorld pattern needs its first letter here; a new word with
        // another initial would otherwise never reach the expression.
        for (const char* word : { "a", "m", "p", "f", "đ", "d", "s", "c", "k", "h", "r", "b", "l", "अ", "ध", "ख", "ا", "م", "ب",
                                  "ข", "ม", "ห" }) {
            const QList<char32_t> cps = Unicode::codePoints(QString::fromUtf8(word));
            set.insert(char32_t(u_foldCase(UChar32(cps.first()), U_FOLD_CASE_DEFAULT)));
        }
        return set;
    }();
    return firsts.contains(char32_t(u_foldCase(UChar32(c), U_FOLD_CASE_DEFAULT)));
}

// match() uses the numeric value of a Pattern as the index into this table, so the entries must
// stand in the order of that enumeration.
const std::array<PatternEntry, 9>& patterns()
{
    static const std::array<PatternEntry, 9> table {
        PatternEntry { IcuRegex(u"^(#{1,6})\\s+(\\S.*)$"), [](char32_t c) { return c == U'#'; } },
        PatternEntry { IcuRegex(u"^(§\\s*\\d+[a-z]?)\\b\\.?\\s*(.*)$"), [](char32_t c) { return c == U'§'; } },
        PatternEntry { IcuRegex(u"^((?:Artikel|Art\\.)\\s*\\d+[a-z]?)\\b\\.?\\s*(.*)$"), [](char32_t c) { return c == U'A'; } },
        PatternEntry { IcuRegex(u"^((?:第\\s*[\\p{Nd}一二三四五六七八九十百千〇零两]+\\s*[条條章节節款项項编編]|제\\s*\\p{Nd}+\\s*[조장절항]))\\s*(.*)$"),
                       [](char32_t c) { return c == U'第' || c == U'제'; } },
        PatternEntry { IcuRegex(u"^((?:المادة|البند|الفصل)\\s+ال\\p{L}+)\\s*(.*)$"), [](char32_t c) { return c == U'\u0627'; } },
        PatternEntry { IcuRegex(u"^((?:Article|Art\\.|Artículo|Articulo|Artigo|Articolo|Artykuł|Artykul|Artikla|Madde|Pasal|Fasal|"
                                u"Perkara|Điều|Dieu|Section|Sección|Seccion|Sezione|Seção|Secção|Clause|Cláusula|Clausula|"
                                u"Clausola|Klausul|Chapter|Chapitre|Capítulo|Capitulo|Capitolo|Kapitel|Kapittel|Hoofdstuk|"
                                u"Rozdział|Rozdzial|Bölüm|Luku|Bab|Chương|अनुच्छेद|धारा|खंड|अध्याय|المادة|مادة|البند|بند|الفصل|"
                                u"ข้อ|มาตรา|หมวด)\\s*(?:\\p{Nd}+[a-z]?|[IVXLC]+)(?![\\p{L}\\p{Nd}]))\\s*(.*)$",
                                IcuRegex::CaseInsensitive),
                       mayStartArticleWorld },
        PatternEntry { IcuRegex(u"^(Abs\\.\\s*\\d+|\\(\\d{1,2}\\))(?:\\s|$)"), [](char32_t c) { return c == U'A' || c == U'('; } },
        PatternEntry { IcuRegex(u"^(\\d{1,2}(?:\\.\\d{1,2}){0,2})\\.?\\s+(\\p{L}.*)$"), isDecimalDigit },
        PatternEntry { IcuRegex(u"^((?:XX|XIX|XVIII|XVII|XVI|XV|XIV|XIII|XII|XI|X|IX|VIII|VII|VI|V|IV|III|II|I))\\.?\\s+(\\p{Lu}.*)$"),
                       [](char32_t c) { return c == U'I' || c == U'V' || c == U'X'; } },
    };
    return table;
}

char32_t firstCodePoint(QStringView text)
{
    if (text.isEmpty())
        return 0;
    // Characters above U+FFFF take two UTF-16 units and must be joined before a test sees them:
    // D835 DFCF becomes U+1D7CF, which is a decimal digit.
    if (text[0].isHighSurrogate() && text.size() > 1 && text[1].isLowSurrogate())
        return QChar::surrogateToUcs4(text[0], text[1]);
    return text[0].unicode();
}

// Every run of white space made one space.
QString collapsedWhitespace(QStringView text)
{
    QString out;
    out.reserve(text.size());
    bool inRun = false;
    for (const QChar ch : text) {
        if (Unicode::isWhitespaceOrNewline(ch.unicode())) {
            if (!inRun)
                out += QLatin1Char(' ');
            inRun = true;
        } else {
            out += ch;
            inRun = false;
        }
    }
    return out;
}

// Marker and rest form the title when the rest is short enough.
QString markerTitle(const QString& marker, const QString& rest, qsizetype maxRest)
{
    // A rest over the limit is dropped whole, not cut: with maxRest 80, a rest of 81 grapheme
    // clusters leaves only the marker, such as "§ 5".
    if (!rest.isEmpty() && Unicode::graphemeCount(rest) <= maxRest)
        return marker + QLatin1Char(' ') + rest;
    return marker;
}

// The rest of a world-wide article line without the separators around it.
QString trimmedSeparators(const QString& text)
{
    auto isSeparator = [](QChar c) {
        return c == u'.' || c == u':' || c == u'\u2013' || c == u'\u2014' || c == u'-' || c == u' ';
    };
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && isSeparator(text[from]))
        ++from;
    while (to > from && isSeparator(text[to - 1]))
        --to;
    return text.mid(from, to - from);
}

// A line in capital letters: at least four letters (letter and mark scalars), one of them
// upper-case, none lower-case, and no per-cent sign. Requiring an upper-case letter keeps every
// short line of a script without letter case (Chinese, Arabic, Hindi, Thai) from counting.
bool isCapitalLine(QStringView line)
{
    int letters = 0;
    bool upper = false;
    for (const char32_t c : Unicode::codePoints(line)) {
        if (c == U'%' || u_isULowercase(UChar32(c)))
            return false;
        const int8_t type = u_charType(UChar32(c));
        const uint32_t mask = U_MASK(type);
        if (mask & (U_GC_L_MASK | U_GC_M_MASK))
            ++letters;
        // A title-case letter such as U+01C5 has neither the upper-case nor the lower-case
        // property, so its category is tested separately.
        if (u_isUUppercase(UChar32(c)) || type == U_TITLECASE_LETTER)
            upper = true;
    }
    return letters >= 4 && upper;
}

bool endsWithClause(QStringView line)
{
    if (line.isEmpty())
        return false;
    const QChar last = line.back();
    return last == u'.' || last == u',' || last == u';' || last == u':';
}

// Tested on the finished title, not the raw line, so "## 1.2 Costs" counts as numbered as well:
// its title is "1.2 Costs".
bool matchesNumbered(QStringView title) { return match(Pattern::numbered, title).has_value(); }

} // namespace

// Element 0 of the result is the whole match and the pattern's groups follow from 1, which is how
// heading() reads them.
std::optional<QStringList> match(Pattern pattern, QStringView text)
{
    const PatternEntry& entry = patterns()[std::size_t(pattern)];
    if (!entry.mayStartWith(firstCodePoint(text)))
        return std::nullopt;
    const auto m = entry.regex.firstMatch(text, 0);
    if (!m)
        return std::nullopt;
    QStringList groups;
    groups.reserve(m->groups.size());
    for (int g = 0; g < m->groups.size(); ++g)
        groups.append(m->captured(text, g));
    return groups;
}

QString clipped(QStringView title)
{
    const QString trimmed = Unicode::trimmedWhitespace(title);
    if (Unicode::graphemeCount(trimmed) <= 100)
        return trimmed;
    return Unicode::trimmedWhitespace(Unicode::graphemePrefix(trimmed, 100)) + QStringLiteral("…");
}

// Tries the patterns from the most explicit to the weakest, and the first hit decides. Markdown
// and legal markers come before the test for length and closing punctuation, so a § line counts
// even when it ends with a full stop; numbered, Roman and capital lines have to pass that test.
std::optional<Heading> heading(QStringView rawLine, bool legalContext)
{
    const QString line = Unicode::trimmedWhitespace(rawLine);
    if (line.isEmpty())
        return std::nullopt;
    if (const auto m = match(Pattern::markdown, line))
        return Heading { int(m->at(1).size()), clipped(m->at(2)), false };
    for (Pattern p : { Pattern::paragraph, Pattern::article }) {
        if (const auto m = match(p, line))
            return Heading { 1, clipped(markerTitle(collapsedWhitespace(m->at(1)), Unicode::trimmed(m->at(2)), 80)), true };
    }
    for (Pattern p : { Pattern::articleEastAsia, Pattern::articleArabicWord }) {
        if (const auto m = match(p, line))
            return Heading { 1, clipped(markerTitle(m->at(1), Unicode::trimmed(m->at(2)), 30)), true };
    }
    // This pattern also hits running text that opens with a marker. A hit counts when the marker
    // stands alone, a separator or bracket follows, or the whole line is within paragraphLength:
    // "Article 5 – Scope" becomes "Article 5 Scope". A rejected line is longer than
    // paragraphLength, so the length test below ends it.
    if (const auto m = match(Pattern::articleWorld, line)) {
        const QString rest = Unicode::trimmed(m->at(2));
        const QChar lead = rest.isEmpty() ? QChar() : rest.front();
        const bool separated = lead == u'.' || lead == u':' || lead == u'\u2013' || lead == u'\u2014' || lead == u'-' || lead == u'(';
        if (rest.isEmpty() || separated || Unicode::graphemeCount(line) <= paragraphLength)
            return Heading { 1, clipped(markerTitle(collapsedWhitespace(m->at(1)), trimmedSeparators(rest), 80)), true };
    }
    // Only the marker becomes the title: "(2) The tenant pays" gives "(2)" at level 2, and the
    // words after it remain section text.
    if (legalContext) {
        if (const auto m = match(Pattern::subsection, line))
            return Heading { 2, m->at(1), true };
    }
    if (endsWithClause(line) || Unicode::graphemeCount(line) > paragraphLength)
        return std::nullopt;
    // The level is the dots inside the number plus one: "2.1.3 Costs" gives 3. The expression
    // leaves a closing dot out of the group, so "2. Costs" is level 1.
    if (const auto m = match(Pattern::numbered, line))
        return Heading { int(m->at(1).count(QLatin1Char('.')) + 1), clipped(line), false };
    if (match(Pattern::roman, line))
        return Heading { 1, clipped(line), false };
    if (isCapitalLine(line))
        return Heading { 1, clipped(line), false };
    return std::nullopt;
}

QString path(const QList<Heading>& stack)
{
    QStringList titles;
    for (qsizetype i = std::max<qsizetype>(0, stack.size() - maxPathLevels); i < stack.size(); ++i)
        titles.append(stack[i].title);
    const QString joined = titles.join(pathSeparator);
    if (Unicode::graphemeCount(joined) <= maxPathChars)
        return joined;
    // The front is cut because the innermost title stands at the end; one cluster is given up for
    // the ellipsis, so the length stays within maxPathChars.
    return QStringLiteral("…") + Unicode::graphemeSuffix(joined, maxPathChars - 1);
}

std::optional<QList<Section>> sections(const Characters& characters)
{
    // Lines split at line feeds, each with the offset of its first character.
    struct Line {
        qsizetype start;
        qsizetype end;
    };
    std::vector<Line> lines;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        if (characters.is(i, U'\n')) {
            lines.push_back(Line { lineStart, i });
            lineStart = i + 1;
        }
    }
    if (lineStart < characters.size())
        lines.push_back(Line { lineStart, characters.size() });

    struct Candidate {
        std::size_t line;
        Heading heading;
        bool numbered;
    };
    std::vector<Candidate> candidates;
    // Set by the first level 1 legal heading and kept to the end of the text, so "(1)" lines count
    // only after one.
    bool legalContext = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto h = heading(characters.view(lines[i].start, lines[i].end), legalContext);
        if (!h)
            continue;
        if (h->isLegal && h->level == 1)
            legalContext = true;
        candidates.push_back(Candidate { i, *h, !h->isLegal && matchesNumbered(h->title) });
    }

    // A run of numbered lines of one level with nothing but blank lines between them is a list:
    // every item but the last (which body text follows) is no heading.
    auto onlyBlankBetween = [&](std::size_t fromLine, std::size_t toLine) {
        for (std::size_t l = fromLine + 1; l < toLine; ++l)
            if (!Unicode::trimmed(characters.view(lines[l].start, lines[l].end)).isEmpty())
                return false;
        return true;
    };
    std::vector<Candidate> kept;
    for (std::size_t c = 0; c < candidates.size(); ++c) {
        const Candidate& here = candidates[c];
        // The comparison is with the next candidate, kept or not, so a whole run goes: of "1.
        // Rent", "2. Deposit", "3. Notice" only the last stays. "1 General" before "1.1 Scope" is
        // kept, as the levels differ.
        if (here.numbered && c + 1 < candidates.size()) {
            const Candidate& next = candidates[c + 1];
            if (next.numbered && next.heading.level == here.heading.level && onlyBlankBetween(here.line, next.line))
                continue;
        }
        kept.push_back(here);
    }
    // Counted after the list items are gone. kept.front() below relies on minimumHeadings being at
    // least 1.
    if (kept.size() < std::size_t(minimumHeadings))
        return std::nullopt;

    QList<Section> result;
    result.reserve(qsizetype(kept.size()) + 1);
    const qsizetype firstStart = lines[kept.front().line].start;
    // Text before the first heading becomes a section of level 0 with empty paths, so the sections
    // cover the text from offset 0.
    if (firstStart > 0)
        result.append(Section { 0, QString(), QString(), 0, firstStart, false });
    QList<Heading> stack;
    for (std::size_t k = 0; k < kept.size(); ++k) {
        const Heading& h = kept[k].heading;
        // Headings of the same or a deeper level are closed: levels 1, 2, 3 followed by a 2 leave
        // only the 1.
        while (!stack.isEmpty() && stack.last().level >= h.level)
            stack.removeLast();
        // Must be taken before the new heading is pushed, or it would equal the section's own
        // path.
        const QString parentPath = path(stack);
        stack.append(h);
        const qsizetype start = lines[kept[k].line].start;
        // A section runs up to the next kept heading, so the lines of dropped list items belong to
        // the section around them.
        const qsizetype end = k + 1 < kept.size() ? lines[kept[k + 1].line].start : characters.size();
        result.append(Section { h.level, path(stack), parentPath, start, end, kept[k].numbered });
    }
    return result;
}

} // namespace TextChunker
