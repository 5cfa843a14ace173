/*
 * Splits, trims, searches and fills text for the drafting operations, and keeps no state between
 * calls. Offsets count UTF-16 units while folding and trimming go by code point, so the functions
 * look at both halves of a surrogate pair before they decide. findIgnoringCase walks the possible
 * starts and leaves the comparison to foldedMatchEnd, which folds the text one code point at a
 * time through foldCodePoint and so knows where a match ends in the original text. findCanonical
 * goes by whole characters and compares decomposed forms when plain code units won't do.
 */
#include "drafting/DraftText.h"

#include "foundation/Text.h"

#include <algorithm>

#include <unicode/uchar.h>
#include <unicode/ustring.h>

namespace DraftText {

QStringList lines(QStringView text)
{
    return Unicode::lines(text);
}

// i must lie inside the text, since text[i] is read before any test. Neighbours are put together
// from their surrogate pairs first, because a mark beyond U+FFFF has its property on the code
// point and not on either half. In "e" followed by U+0301, the e at 0 is not alone.
bool isLoneCharacter(QStringView text, qsizetype i)
{
    const char16_t c = text[i].unicode();
    if (i + 1 < text.size()) {
        const qsizetype next = i + 1;
        const bool pair = text[next].isHighSurrogate() && next + 1 < text.size() && text[next + 1].isLowSurrogate();
        const char32_t following = pair ? QChar::surrogateToUcs4(text[next], text[next + 1]) : text[next].unicode();
        const int kind = u_getIntPropertyValue(UChar32(following), UCHAR_GRAPHEME_CLUSTER_BREAK);
        if (kind == U_GCB_EXTEND || kind == U_GCB_ZWJ || kind == U_GCB_SPACING_MARK)
            return false;
        if (c == u'\r' && following == u'\n')
            return false;
    }
    if (i > 0) {
        const qsizetype before = i - 1;
        const bool pair = text[before].isLowSurrogate() && before > 0 && text[before - 1].isHighSurrogate();
        const char32_t preceding = pair ? QChar::surrogateToUcs4(text[before - 1], text[before]) : text[before].unicode();
        // A newline is exempt because character segmentation breaks before a control character
        // even after a prepended mark.
        if (u_getIntPropertyValue(UChar32(preceding), UCHAR_GRAPHEME_CLUSTER_BREAK) == U_GCB_PREPEND && !Unicode::isNewline(c))
            return false;
        if (c == u'\n' && preceding == u'\r')
            return false;
    }
    return true;
}

QString trimmedBy(QStringView text, const std::function<bool(char32_t)>& strip)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end) {
        const bool pair = text[begin].isHighSurrogate() && begin + 1 < end && text[begin + 1].isLowSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(text[begin], text[begin + 1]) : text[begin].unicode();
        if (!strip(c))
            break;
        begin += pair ? 2 : 1;
    }
    // This loop stops at begin, so a text stripped whole gives an empty string. The test end - 2
    // >= begin keeps a low surrogate from pairing with a unit that the first loop has already
    // removed.
    while (end > begin) {
        const bool pair = text[end - 1].isLowSurrogate() && end - 2 >= begin && text[end - 2].isHighSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(text[end - 2], text[end - 1]) : text[end - 1].unicode();
        if (!strip(c))
            break;
        end -= pair ? 2 : 1;
    }
    return text.mid(begin, end - begin).toString();
}

namespace {

// The length of the code point at i (2 for a surrogate pair, else 1).
qsizetype codePointLength(QStringView text, qsizetype i)
{
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
}

// The full case folding of one code point into `out` (at most a few units); its length.
int foldCodePoint(QStringView text, qsizetype i, qsizetype length, char16_t* out, int capacity)
{
    const char16_t c = text[i].unicode();
    // ASCII needs no ICU call: A is 65 and a is 97, hence the 32.
    if (c < 0x80) {
        out[0] = (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
        return 1;
    }
    UErrorCode status = U_ZERO_ERROR;
    const int32_t n = u_strFoldCase(reinterpret_cast<UChar*>(out), capacity, reinterpret_cast<const UChar*>(text.utf16() + i),
                                    int32_t(length), U_FOLD_CASE_DEFAULT, &status);
    // When ICU gives no usable folding the code point stands for itself, so it can still match the
    // same units in the needle.
    if (U_FAILURE(status) || n <= 0 || n > capacity) {
        for (qsizetype k = 0; k < length; ++k)
            out[k] = text[i + k].unicode();
        return int(length);
    }
    return n;
}

} // namespace

std::optional<qsizetype> foldedMatchEnd(QStringView text, qsizetype from, QStringView foldedNeedle)
{
    if (foldedNeedle.isEmpty() || from < 0 || from >= text.size())
        return std::nullopt;
    if (text[from].isLowSurrogate() && from > 0 && text[from - 1].isHighSurrogate())
        return std::nullopt;
    qsizetype matched = 0;
    qsizetype i = from;
    char16_t folded[8];
    while (i < text.size()) {
        const qsizetype length = codePointLength(text, i);
        const int n = foldCodePoint(text, i, length, folded, 8);
        for (int k = 0; k < n; ++k) {
            // Running out of needle inside a folding is a miss. ß folds to "ss", so the needle "s"
            // fails here on the second unit, while "ss" matches and ends one unit after from.
            if (matched == foldedNeedle.size() || foldedNeedle[matched].unicode() != folded[k])
                return std::nullopt;
            ++matched;
        }
        i += length;
        if (matched == foldedNeedle.size())
            return i;
    }
    return std::nullopt;
}

// In "Straße" the folded needle "strasse" gives 0 and 6, six units of text for seven of needle.
// Only ASCII gets the quick test: ß has to reach foldedMatchEnd, since its folding begins with an
// ASCII letter.
std::optional<std::pair<qsizetype, qsizetype>> findIgnoringCase(QStringView text, QStringView foldedNeedle, qsizetype from)
{
    if (foldedNeedle.isEmpty())
        return std::nullopt;
    const char16_t first = foldedNeedle[0].unicode();
    for (qsizetype i = qMax<qsizetype>(from, 0); i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            // An ASCII character folds to itself or its lower-case letter: a quick test first.
            const char16_t lower = (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
            if (lower != first)
                continue;
        } else if (text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate()) {
            continue;
        }
        if (const auto end = foldedMatchEnd(text, i, foldedNeedle))
            return std::make_pair(i, *end);
    }
    return std::nullopt;
}

std::optional<std::pair<qsizetype, qsizetype>> findCanonical(QStringView text, QStringView needle)
{
    if (needle.isEmpty())
        return std::nullopt;
    const QList<qsizetype> bounds = Unicode::graphemeBoundaries(text);
    const auto isBoundary = [&](qsizetype offset) { return std::binary_search(bounds.cbegin(), bounds.cend(), offset); };
    if (Unicode::nfc(text) == text && Unicode::nfc(needle) == needle) {
        // Both composed: canonically equal sequences are equal code units.
        for (qsizetype at = text.indexOf(needle); at >= 0; at = text.indexOf(needle, at + 1)) {
            // Composed text can still hold a base with a separate mark, such as x with U+0302. The
            // needle "x" is found there at 0, but offset 1 is no boundary, so the hit is dropped
            // and the search goes on one unit later.
            if (isBoundary(at) && isBoundary(at + needle.size()))
                return std::make_pair(at, at + needle.size());
        }
        return std::nullopt;
    }
    // Each character (grapheme cluster) decomposed on its own; the offsets of the decomposed text
    // map back to the characters they came from.
    QString decomposed;
    decomposed.reserve(text.size());
    QList<qsizetype> starts;   // where each character begins in `decomposed`
    starts.reserve(bounds.size());
    for (qsizetype i = 0; i + 1 < bounds.size(); ++i) {
        starts.append(decomposed.size());
        decomposed += Unicode::nfd(text.mid(bounds[i], bounds[i + 1] - bounds[i]));
    }
    // The closing entry makes starts as long as bounds, so one index serves both lists and a match
    // at the very end of the text finds its end.
    starts.append(decomposed.size());
    const QString wanted = Unicode::nfd(needle);
    qsizetype from = 0;
    while (true) {
        const qsizetype at = decomposed.indexOf(wanted, from);
        if (at < 0)
            return std::nullopt;
        // Both ends of a hit must fall exactly on a character start. For "éa" with a composed é
        // and the needle e plus U+0301, starts is 0, 2, 3 and bounds is 0, 1, 2, so the hit from 0
        // to 2 becomes 0 and 1 in the text.
        const auto first = std::lower_bound(starts.cbegin(), starts.cend(), at);
        const auto last = std::lower_bound(starts.cbegin(), starts.cend(), at + wanted.size());
        if (first != starts.cend() && *first == at && last != starts.cend() && *last == at + wanted.size())
            return std::make_pair(bounds[first - starts.cbegin()], bounds[last - starts.cbegin()]);
        from = at + 1;
    }
}

QString filledTemplate(QStringView templ, const QList<std::pair<QString, QString>>& tokens)
{
    QString out;
    out.reserve(templ.size());
    qsizetype i = 0;
    while (i < templ.size()) {
        bool replaced = false;
        for (const auto& [token, value] : tokens) {
            // An empty token would match everywhere and move i by 0, so the loop would never end.
            // With {A} standing for {B} and {B} for x, the template {A}{B} becomes {B}x.
            if (!token.isEmpty() && templ.mid(i).startsWith(token)) {
                out += value;
                i += token.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            out += templ[i];
            ++i;
        }
    }
    return out;
}

} // namespace DraftText
