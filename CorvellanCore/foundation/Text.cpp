/*
 * Cuts, classifies, folds and normalizes UTF-16 text through ICU, with offsets counted in UTF-16
 * units. The cluster functions rest on one boundary walk that calls them back with each offset,
 * using a break iterator kept per thread. The normalization forms share one helper, and the search
 * functions combine it with case folding, so that both operands have the same form before a plain
 * substring test. Apart from that iterator the code keeps no state, so calls need no set order.
 * Without a boundary iterator or a normalizer, text is cut at code points or returned
 * unnormalized.
 */
#include "foundation/Text.h"

#include <unicode/brkiter.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <memory>

namespace Unicode {
namespace {

// The pointer refers to the view's own units, which need not end in a null: callers must pass the
// length along.
const UChar* uchars(QStringView text)
{
    return reinterpret_cast<const UChar*>(text.utf16());
}

// The result borrows the view's memory, so it must not outlive the text.
icu::UnicodeString alias(QStringView text)
{
    // Read-only alias: no copy of the text.
    return icu::UnicodeString(false, uchars(text), int32_t(text.size()));
}

QString toQString(const icu::UnicodeString& s)
{
    return QString(reinterpret_cast<const QChar*>(s.getBuffer()), s.length());
}

// One character break iterator per thread, created from a shared prototype (creation is costly).
icu::BreakIterator* characterIterator()
{
    // The initializer runs once per thread, at its first call. A failure leaves null for the rest
    // of the thread's life, and the boundary walk then goes by code points.
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> it(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status))
            it.reset();
        return it;
    }();
    return iterator.get();
}

// Runs f(boundary) for every boundary after 0; stops when f returns false.
template <typename F>
void forEachBoundary(QStringView text, F&& f)
{
    // Empty text reports no boundary, not even 0: the count is 0 and the list of clusters is
    // empty.
    if (text.isEmpty())
        return;
    // Every walk on this thread uses this one iterator, so f must not start another walk: that
    // would point the iterator at other text in the middle of the loop.
    icu::BreakIterator* it = characterIterator();
    if (!it) {
        // No ICU data: fall back to code points.
        qsizetype i = 0;
        while (i < text.size()) {
            // A surrogate pair counts as one step and a lone surrogate as a step of its own: a
            // letter followed by a pair gives the boundaries 1 and 3.
            i += (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2 : 1;
            if (!f(i))
                return;
        }
        return;
    }
    UErrorCode status = U_ZERO_ERROR;
    UText ut = UTEXT_INITIALIZER;
    utext_openUChars(&ut, uchars(text), text.size(), &status);
    it->setText(&ut, status);
    if (U_SUCCESS(status)) {
        // The iterator starts at 0, so the first next() is the end of the first cluster, and the
        // last boundary before DONE is text.size().
        for (int32_t b = it->next(); b != icu::BreakIterator::DONE; b = it->next()) {
            if (!f(qsizetype(b)))
                break;
        }
    }
    // Detach the iterator from the text before the text goes away.
    icu::UnicodeString empty;
    it->setText(empty);
    utext_close(&ut);
}

// The instances belong to ICU and must not be deleted. On failure the result is null, which
// normalize() answers with the unchanged text.
const icu::Normalizer2* normalizer(int which)
{
    UErrorCode status = U_ZERO_ERROR;
    switch (which) {
    case 0: return icu::Normalizer2::getNFCInstance(status);
    case 1: return icu::Normalizer2::getNFDInstance(status);
    default: return icu::Normalizer2::getNFKCInstance(status);
    }
}

QString normalize(QStringView text, int which)
{
    const icu::Normalizer2* n = normalizer(which);
    if (!n)
        return text.toString();
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString src = alias(text);
    if (n->isNormalized(src, status) && U_SUCCESS(status))
        return text.toString();
    // ICU calls return at once when handed a failed status, so an error from the check above must
    // be cleared first.
    status = U_ZERO_ERROR;
    icu::UnicodeString out = n->normalize(src, status);
    return U_SUCCESS(status) ? toQString(out) : text.toString();
}

} // namespace

qsizetype graphemeCount(QStringView text)
{
    qsizetype count = 0;
    forEachBoundary(text, [&](qsizetype) { ++count; return true; });
    return count;
}

QStringList graphemes(QStringView text)
{
    QStringList out;
    qsizetype start = 0;
    // Each boundary closes the cluster that began at start. The last one is the end of the text,
    // so no tail is left over after the walk.
    forEachBoundary(text, [&](qsizetype b) {
        out.append(text.mid(start, b - start).toString());
        start = b;
        return true;
    });
    return out;
}

QString graphemePrefix(QStringView text, qsizetype count)
{
    if (count <= 0)
        return QString();
    qsizetype seen = 0;
    // Stays at the full length when the walk ends before count clusters were seen.
    qsizetype end = text.size();
    forEachBoundary(text, [&](qsizetype b) {
        if (++seen == count) {
            end = b;
            return false;
        }
        return true;
    });
    return text.left(end).toString();
}

QString graphemeSuffix(QStringView text, qsizetype count)
{
    if (count <= 0)
        return QString();
    const QList<qsizetype> bounds = graphemeBoundaries(text);
    // The list has one entry more than there are clusters. For "abc" and a count of 2 it is 0, 1,
    // 2, 3, so there are 3 clusters and the suffix starts at bounds[1], giving "bc".
    const qsizetype clusters = bounds.size() - 1;
    if (count >= clusters)
        return text.toString();
    return text.mid(bounds[clusters - count]).toString();
}

qsizetype graphemeBoundaryAtOrBefore(QStringView text, qsizetype utf16Offset)
{
    if (utf16Offset <= 0)
        return 0;
    if (utf16Offset >= text.size())
        return text.size();
    qsizetype last = 0;
    forEachBoundary(text, [&](qsizetype b) {
        // For "e", a combining acute and "x" with offset 1, the first boundary is 2, so the walk
        // stops and the answer stays 0.
        if (b > utf16Offset)
            return false;
        last = b;
        return true;
    });
    return last;
}

QList<qsizetype> graphemeBoundaries(QStringView text)
{
    // The walk never reports 0, so it is put in here; empty text gives just this entry.
    QList<qsizetype> out { 0 };
    forEachBoundary(text, [&](qsizetype b) { out.append(b); return true; });
    return out;
}

QString prefixFittingUtf8Bytes(QStringView text, qsizetype maxBytes)
{
    if (maxBytes <= 0)
        return QString();
    qsizetype bytes = 0;
    qsizetype start = 0;
    qsizetype end = 0;
    forEachBoundary(text, [&](qsizetype b) {
        const qsizetype clusterBytes = text.mid(start, b - start).toUtf8().size();
        // The first cluster that does not fit ends the prefix, even if a later one is smaller:
        // "aéb" with 2 bytes gives "a", as "é" would bring the sum to 3.
        if (bytes + clusterBytes > maxBytes)
            return false;
        bytes += clusterBytes;
        end = b;
        start = b;
        return true;
    });
    return text.left(end).toString();
}

QStringList lines(QStringView text)
{
    QStringList out;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isNewline(text[i].unicode())) {
            out.append(text.mid(start, i - start).toString());
            start = i + 1;
        }
    }
    // The rest is added even when empty, so a text ending in a line break has an empty last line.
    out.append(text.mid(start).toString());
    return out;
}

namespace {
// Whether offset is a cluster boundary of the text, judged from a few code units on either side:
// the rules that join two characters look at the character before and the one after (a
// surrogate pair, a prepended mark, a combining mark or joiner), not further.
bool isClusterBoundary(QStringView text, qsizetype offset)
{
    if (offset <= 0 || offset >= text.size())
        return true;
    const qsizetype from = std::max<qsizetype>(0, offset - 4);
    const QStringView window = text.mid(from, std::min<qsizetype>(text.size(), offset + 4) - from);
    // For "|" and a combining mark with offset 1, the only boundary after 0 is 2, so the answer is
    // 0 and the offset lies inside a cluster.
    return graphemeBoundaryAtOrBefore(window, offset - from) == offset - from;
}
} // namespace

bool startsWithCharacters(QStringView text, QStringView prefix)
{
    return text.startsWith(prefix) && isClusterBoundary(text, prefix.size());
}

bool endsWithCharacters(QStringView text, QStringView suffix)
{
    // The suffix test comes first, which also keeps the offset from being negative. A suffix that
    // starts with a combining mark belonging to the character before it is refused.
    return text.endsWith(suffix) && isClusterBoundary(text, text.size() - suffix.size());
}

bool isNewline(char32_t c)
{
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool isWhitespace(char32_t c)
{
    // Tab is a control character by category, so the space separator test alone would miss it.
    return c == 0x09 || u_charType(UChar32(c)) == U_SPACE_SEPARATOR;
}

bool isWhitespaceOrNewline(char32_t c)
{
    return isNewline(c) || isWhitespace(c);
}

namespace {
// Goes by whole code points from both ends, so pred sees the real character and no surrogate pair
// is split.
template <typename Pred>
QString trimBy(QStringView text, Pred pred)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end) {
        char32_t c = text[begin].unicode();
        qsizetype len = 1;
        if (text[begin].isHighSurrogate() && begin + 1 < end && text[begin + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[begin], text[begin + 1]);
            len = 2;
        }
        if (!pred(c))
            break;
        begin += len;
    }
    // Text that matches throughout leaves begin equal to end, so this loop is skipped and the
    // result is empty.
    while (end > begin) {
        char32_t c = text[end - 1].unicode();
        qsizetype len = 1;
        if (text[end - 1].isLowSurrogate() && end - 2 >= begin && text[end - 2].isHighSurrogate()) {
            c = QChar::surrogateToUcs4(text[end - 2], text[end - 1]);
            len = 2;
        }
        if (!pred(c))
            break;
        end -= len;
    }
    return text.mid(begin, end - begin).toString();
}
} // namespace

QString trimmed(QStringView text)
{
    return trimBy(text, isWhitespaceOrNewline);
}

QString trimmedWhitespace(QStringView text)
{
    return trimBy(text, isWhitespace);
}

QString lowercased(QStringView text)
{
    icu::UnicodeString s(uchars(text), int32_t(text.size()));
    // The root locale keeps the result independent of the user's settings; Turkish rules, for one,
    // would map "I" to a dotless i.
    s.toLower(icu::Locale::getRoot());
    return toQString(s);
}

QString uppercased(QStringView text)
{
    icu::UnicodeString s(uchars(text), int32_t(text.size()));
    s.toUpper(icu::Locale::getRoot());
    return toQString(s);
}

QString caseFolded(QStringView text)
{
    icu::UnicodeString s(uchars(text), int32_t(text.size()));
    s.foldCase(U_FOLD_CASE_DEFAULT);
    return toQString(s);
}

int caseInsensitiveCompare(QStringView a, QStringView b)
{
    UErrorCode status = U_ZERO_ERROR;
    // Code point order puts characters beyond U+FFFF after all others, where plain unit order
    // would sort their surrogates before U+E000. Nothing is normalized here, so composed and
    // decomposed "é" differ.
    const int r = u_strCaseCompare(uchars(a), int32_t(a.size()), uchars(b), int32_t(b.size()),
                                   U_FOLD_CASE_DEFAULT | U_COMPARE_CODE_POINT_ORDER, &status);
    if (U_FAILURE(status))
        return a.compare(b, Qt::CaseInsensitive) < 0 ? -1 : 1;
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

bool equalsIgnoringCase(QStringView a, QStringView b)
{
    return caseInsensitiveCompare(a, b) == 0;
}

QString nfc(QStringView text) { return normalize(text, 0); }
QString nfd(QStringView text) { return normalize(text, 1); }
QString nfkc(QStringView text) { return normalize(text, 2); }

bool canonicallyEqual(QStringView a, QStringView b)
{
    return a == b || nfc(a) == nfc(b);
}

QString removingDiacritics(QStringView text)
{
    const QString decomposed = nfd(text);
    QString out;
    out.reserve(decomposed.size());
    for (qsizetype i = 0; i < decomposed.size(); ++i) {
        char32_t c = decomposed[i].unicode();
        qsizetype len = 1;
        if (decomposed[i].isHighSurrogate() && i + 1 < decomposed.size()) {
            c = QChar::surrogateToUcs4(decomposed[i], decomposed[i + 1]);
            len = 2;
        }
        // Only non-spacing marks go: "é" decomposes to "e" and an accent and loses the accent,
        // while "ø" has no decomposition and stays.
        if (u_charType(UChar32(c)) != U_NON_SPACING_MARK)
            out.append(QStringView(decomposed).mid(i, len));
        i += len - 1;
    }
    // Recomposes what the decomposition split but the loop kept, such as Hangul syllables.
    return nfc(out);
}

QString foldedForSearch(QStringView text)
{
    // ASCII text has no diacritics and folds to its lower case: the common case needs no
    // normalizer passes.
    bool ascii = true;
    for (const QChar c : text)
        ascii &= c.unicode() < 0x80;
    if (ascii) {
        QString out = text.toString();
        for (QChar& c : out)
            if (c >= u'A' && c <= u'Z')
                c = QChar(c.unicode() + 32);
        return out;
    }
    // Folding can leave text unnormalized, hence the last pass. "Élan" becomes "Elan", then
    // "elan".
    return nfc(caseFolded(removingDiacritics(text)));
}

bool containsIgnoringCase(QStringView haystack, QStringView needle)
{
    // An empty needle would be found in every text; here it matches nothing.
    if (needle.isEmpty())
        return false;
    // Accents still count: "elan" is not found in "Élan", though the variant below finds it.
    return nfc(caseFolded(haystack)).contains(nfc(caseFolded(needle)));
}

bool containsIgnoringCaseAndDiacritics(QStringView haystack, QStringView needle)
{
    if (needle.isEmpty())
        return false;
    return foldedForSearch(haystack).contains(foldedForSearch(needle));
}

QList<char32_t> codePoints(QStringView text)
{
    QList<char32_t> out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out.append(QChar::surrogateToUcs4(text[i], text[i + 1]));
            ++i;
        } else {
            // A lone surrogate is kept as its own value.
            out.append(text[i].unicode());
        }
    }
    return out;
}

QString fromCodePoint(char32_t c)
{
    return QString::fromUcs4(&c, 1);
}

QString escapedMarkup(QStringView text)
{
    QString out;
    out.reserve(text.size() + text.size() / 8);
    // A single pass over the input, so the ampersand of an entity just written is not escaped
    // again.
    for (const QChar c : text) {
        if (c == u'&')
            out += QStringLiteral("&amp;");
        else if (c == u'<')
            out += QStringLiteral("&lt;");
        else if (c == u'>')
            out += QStringLiteral("&gt;");
        else
            out += c;
    }
    return out;
}

QString escapedForLogLine(QStringView text)
{
    auto needsEscape = [](char32_t c) {
        return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || c == 0x061C || c == 0x200E
            || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == u'\\';
    };
    bool any = false;
    for (char32_t c : codePoints(text))
        any = any || needsEscape(c);
    if (!any)
        return text.toString();
    QString out;
    out.reserve(text.size() + 8);
    for (char32_t c : codePoints(text)) {
        if (!needsEscape(c)) {
            out += fromCodePoint(c);
            continue;
        }
        switch (c) {
        case u'\n': out += QStringLiteral("\\n"); break;
        case u'\r': out += QStringLiteral("\\r"); break;
        case u'\t': out += QStringLiteral("\\t"); break;
        // Doubling the backslash keeps a typed backslash and "n" distinct from an escaped line
        // break.
        case u'\\': out += QStringLiteral("\\\\"); break;
        default:
            // Hexadecimal without leading zeros: U+0007 is written with the single digit 7.
            out += QStringLiteral("\\u{") + QString::number(uint(c), 16).toUpper() + QLatin1Char('}');
        }
    }
    return out;
}

} // namespace Unicode
