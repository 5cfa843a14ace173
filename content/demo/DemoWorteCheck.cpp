/*
 * Checks the texts of one demo language against the English record and against the way that
 * language writes amounts, percentages, times, labels and places, and returns one readable line
 * per fault; an empty list means that nothing was found. The entry points look up the language's
 * row in a table and hand over to helpers that take a text apart with regular expressions. For
 * record fields, read() first blanks out whatever it recognises as identifier, figure or cast
 * token, and the check functions then judge the prose and numbers left over. The English side is
 * analysed once, on first use, and shared by later calls, so record checks need a usable English
 * table. Plain prose and the law texts take a shorter route that does not touch that record.
 */
#include "content/demo/DemoWorteCheck.h"

#include "foundation/Text.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>

#include <unicode/locid.h>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>

namespace DemoWorteCheck {
namespace {

// How a language writes what the demo library and its readers take apart.
enum class AmountForm { signFirst, signBlankFirst, afterPoint, afterBlank };
// Written out for the English "20%": blankBefore gives "20 %", signFirst gives "%20" and
// directlyAfter gives "20%".
enum class PercentForm { blankBefore, signFirst, directlyAfter };
// For nine o'clock: colon gives "9:00", letterH gives "9h00" and point gives "9.00".
enum class TimeForm { colon, letterH, point };
// The ending of the field pdfOrt. placeFormHolds() tests it and placeFormText() words it for the
// message, so a new form needs a case in both.
enum class PlaceForm { comma, commaWord, word, blank, arabicComma, fullWidthComma, ideographicComma };

// One row of the table below. The checks take the rules of a language from here; the few that suit
// a single language compare the code instead.
struct Language {
    const char* code;
    const char* gebiet;
    // The exact text the field kurzFormat must have. An empty string here means that the field
    // itself must be empty.
    const char* kurzFormat;
    AmountForm amounts;
    PercentForm percent;
    TimeForm time;
    // Includes its blanks: French has one on both sides of the colon, while the full-width colon
    // of Chinese and Japanese has none.
    const char16_t* labelSeparator;
    PlaceForm place;
    const char16_t* endMark;                 // of a sentence with a citation marker; empty: none
    std::array<UScriptCode, 4> scripts;      // USCRIPT_INVALID_CODE fills the rest
    // Read character by character, so ",;?" means three separate marks. The empty string switches
    // the test off.
    const char* foreignMarks;                // ASCII marks the language writes in its own form

    // Looks at the first script alone, so a language's main script must stand first in its row.
    bool isLatin() const { return scripts[0] == USCRIPT_LATIN; }
    bool isEnglish() const { return QLatin1String(code) == QLatin1String("en"); }
};

// Filler for unused script places, so that each row can have the same array size.
constexpr UScriptCode none = USCRIPT_INVALID_CODE;
constexpr std::array<UScriptCode, 4> latin { USCRIPT_LATIN, none, none, none };

// The 21 record languages and German, whose texts the demo library holds itself.
const std::array<Language, 22> languages { {
    { "en", "en_US", "yyyy-MM-dd", AmountForm::signFirst, PercentForm::directlyAfter, TimeForm::colon, u": ", PlaceForm::comma, u".", latin, "" },
    { "es", "es_ES", "", AmountForm::afterPoint, PercentForm::blankBefore, TimeForm::colon, u": ", PlaceForm::comma, u".", latin, "" },
    { "fr", "fr_FR", "", AmountForm::afterBlank, PercentForm::blankBefore, TimeForm::letterH, u" : ", PlaceForm::commaWord, u".", latin, "" },
    { "it", "it_IT", "", AmountForm::afterPoint, PercentForm::directlyAfter, TimeForm::colon, u": ", PlaceForm::comma, u".", latin, "" },
    { "pt", "pt_BR", "", AmountForm::signBlankFirst, PercentForm::directlyAfter, TimeForm::colon, u": ", PlaceForm::comma, u".", latin, "" },
    { "pl", "pl_PL", "", AmountForm::afterBlank, PercentForm::directlyAfter, TimeForm::colon, u": ", PlaceForm::comma, u".", latin, "" },
    { "nl", "nl_NL", "", AmountForm::signBlankFirst, PercentForm::directlyAfter, TimeForm::colon, u": ", PlaceForm::comma, u".", latin, "" },
    { "sv", "sv_SE", "", AmountForm::afterBlank, PercentForm::blankBefore, TimeForm::colon, u": ", PlaceForm::word, u".", latin, "" },
    { "da", "da_DK", "", AmountForm::afterPoint, PercentForm::blankBefore, TimeForm::colon, u": ", PlaceForm::commaWord, u".", latin, "" },
    { "nb", "nb_NO", "", AmountForm::afterBlank, PercentForm::blankBefore, TimeForm::colon, u": ", PlaceForm::comma, u".", latin, "" },
    { "fi", "fi_FI", "", AmountForm::afterBlank, PercentForm::blankBefore, TimeForm::colon, u": ", PlaceForm::blank, u".", latin, "" },
    { "tr", "tr_TR", "", AmountForm::afterPoint, PercentForm::signFirst, TimeForm::colon, u": ", PlaceForm::comma, u".", latin, "" },
    { "id", "id_ID", "", AmountForm::signBlankFirst, PercentForm::directlyAfter, TimeForm::point, u": ", PlaceForm::comma, u".", latin, "" },
    { "ms", "ms_MY", "", AmountForm::signBlankFirst, PercentForm::directlyAfter, TimeForm::colon, u": ", PlaceForm::comma, u".", latin, "" },
    { "vi", "vi_VN", "", AmountForm::afterPoint, PercentForm::directlyAfter, TimeForm::colon, u": ", PlaceForm::commaWord, u".", latin, "" },
    { "zh", "zh_CN", "", AmountForm::afterPoint, PercentForm::directlyAfter, TimeForm::colon, u"：", PlaceForm::fullWidthComma, u"。",
      { USCRIPT_HAN, none, none, none }, ":,;?()." },
    { "ja", "ja_JP", "", AmountForm::afterPoint, PercentForm::directlyAfter, TimeForm::colon, u"：", PlaceForm::ideographicComma, u"。",
      { USCRIPT_HAN, USCRIPT_HIRAGANA, USCRIPT_KATAKANA, USCRIPT_KATAKANA_OR_HIRAGANA }, ":,;?()." },
    { "ko", "ko_KR", "", AmountForm::afterPoint, PercentForm::directlyAfter, TimeForm::colon, u": ", PlaceForm::comma, u".",
      { USCRIPT_HANGUL, none, none, none }, "" },
    { "th", "th_TH", "", AmountForm::afterPoint, PercentForm::directlyAfter, TimeForm::colon, u": ", PlaceForm::blank, u"",
      { USCRIPT_THAI, none, none, none }, "" },
    { "hi", "hi_IN", "", AmountForm::afterPoint, PercentForm::directlyAfter, TimeForm::colon, u": ", PlaceForm::comma, u"।",
      { USCRIPT_DEVANAGARI, none, none, none }, "" },
    { "ar", "ar_AE", "", AmountForm::afterPoint, PercentForm::directlyAfter, TimeForm::colon, u": ", PlaceForm::arabicComma, u".",
      { USCRIPT_ARABIC, none, none, none }, ",;?" },
    { "de", "de_DE", "dd.MM.yyyy", AmountForm::afterPoint, PercentForm::blankBefore, TimeForm::colon, u": ", PlaceForm::comma, u".", latin, "" },
} };

// Relies on English being the first row of the table; a row put before it would silently change
// what counts as English.
const Language& englishLanguage()
{
    return languages[0];
}

// Compares the code exactly: "pt" is found, while "PT" and "pt_BR" give nullptr. The pointer leads
// into the constant table and stays valid for the rest of the process.
const Language* languageOf(QStringView code)
{
    for (const Language& language : languages) {
        if (code == QLatin1String(language.code))
            return &language;
    }
    return nullptr;
}

// The z-fields that are plain statements, without a label.
const QSet<QString> statements { QStringLiteral("zUnfallkosten"), QStringLiteral("zVerlaengertJaehrlich"),
                                 QStringLiteral("zMieteFaellig"), QStringLiteral("zFahrrad"),
                                 QStringLiteral("zVerlaengert1J3M"), QStringLiteral("zKartons"),
                                 QStringLiteral("zErsatznetzteil"), QStringLiteral("zSkonto") };

// Lines that begin with a clock time and two blanks. checkShape() demands that form, and
// checkCompleteness() therefore exempts them from its rule against double blanks.
const QSet<QString> scheduleLines { QStringLiteral("p2Spiel1"), QStringLiteral("p2Spiel2"), QStringLiteral("p2Spiel3"),
                                    QStringLiteral("p2Platzierung") };

// The citation markers of each chat answer, in order.
const QHash<QString, QStringList> chatMarkers {
    { QStringLiteral("chatFamilieA1"), { QStringLiteral("[1]"), QStringLiteral("[1]") } },
    { QStringLiteral("chatFamilieA2"), { QStringLiteral("[1]"), QStringLiteral("[1]") } },
    { QStringLiteral("chatWohnungA1"), { QStringLiteral("[1]"), QStringLiteral("[1]") } },
    { QStringLiteral("chatWohnungA2"), { QStringLiteral("[1]"), QStringLiteral("[1]") } },
    { QStringLiteral("chatKundenA1"), { QStringLiteral("[1]"), QStringLiteral("[1]") } },
    { QStringLiteral("chatKundenA2"), { QStringLiteral("[1]") } },
    { QStringLiteral("chatBuchhaltungA1"), { QStringLiteral("[1]"), QStringLiteral("[1]") } },
    { QStringLiteral("chatBuchhaltungA2"), { QStringLiteral("[2]"), QStringLiteral("[1]") } },
};

// The tag texts of the English law-firm projects, which every non-German library carries beside
// the record's seven.
const QStringList lawTags { QStringLiteral("Procedure"), QStringLiteral("Clause"), QStringLiteral("Fees"),
                            QStringLiteral("Client"), QStringLiteral("Opposing side"), QStringLiteral("Court"),
                            QStringLiteral("Deadline") };

// The field whose clock time Portuguese writes as the hour and "h".
const QLatin1String departureField("p2Pack5");
// The field whose storey each language counts its own way.
const QLatin1String storeyField("zObjektOG");

// Texts that may stay English word for word: a firm named by its distinctive words alone, the
// IBAN lines, and the place before the letter's date (the town and a comma).
bool mayEqualEnglish(QStringView field)
{
    // This is a permission and not a duty: fieldFaults() still reports an equal text unless the
    // language file also lists the field in sameAsEnglish.
    return field.startsWith(u"abs") || field == u"zIbanAT48" || field == u"zIbanAT61" || field == u"pdfOrt";
}

// The names of each kind that must be distinct within one record.
QString kindOf(QStringView field)
{
    // A prefix counts only when a capital follows it, so "tagTermin" is of the kind "tag", while a
    // name that merely starts with the same letters is of no kind.
    static const QStringList prefixes { QStringLiteral("tag"), QStringLiteral("ord"), QStringLiteral("smart"),
                                        QStringLiteral("feld"), QStringLiteral("datei"), QStringLiteral("abs"),
                                        QStringLiteral("titel") };
    // The project names must differ from one another, but their descriptions (ending in "Sub") may
    // repeat, so those get the empty kind that faults() skips.
    if (field.startsWith(u"proj"))
        return field.endsWith(u"Sub") ? QString() : QStringLiteral("proj");
    for (const QString& prefix : prefixes) {
        // The size test must come before the index, because a field named exactly like a prefix
        // has no character after it.
        if (field.startsWith(prefix) && field.size() > prefix.size() && field[prefix.size()].isUpper())
            return prefix;
    }
    return QString();
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString codePointName(char32_t c)
{
    // Pads to at least four hexadecimal digits: the no-break space 0xA0 becomes "U+00A0", and a
    // code point above 0xFFFF keeps its five or six digits.
    return QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
}

// Collects the matches from left to right without overlaps, so that callers can use a plain range
// loop and take the count.
QList<QRegularExpressionMatch> matches(const QRegularExpression& pattern, const QString& text)
{
    QList<QRegularExpressionMatch> result;
    auto it = pattern.globalMatch(text);
    while (it.hasNext())
        result.append(it.next());
    return result;
}

// Replaces every match by a blank, so what is left can be read for the next kind of token.
void blankOut(QString& text, const QRegularExpression& pattern)
{
    // One blank stands for a match of any length. It keeps the neighbours from growing together
    // into a new token, but it shortens the text, so positions in the result do not fit the
    // original any more.
    text.replace(pattern, QStringLiteral(" "));
}

// Deliberately limited to ASCII: a Chinese character or an Arabic letter next to a token does not
// count as glued to it, which matters for scripts that write names without blanks around them.
bool isAsciiAlnum(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Where `token` stands in `text` as a whole token (no Latin letter or digit glued to an end that is
// itself one); -1 when it does not.
// With `inflected`, a name may carry the case ending of a language that inflects it ("Milas",
// "Quasmirille"): lower-case letters right after it.
qsizetype tokenIndex(QStringView text, QStringView token, qsizetype from = 0, bool inflected = false)
{
    // Goes on one character after a rejected hit, so a later whole occurrence is still found: "88"
    // is refused inside "188" but accepted in "188 and 88".
    for (qsizetype at = text.indexOf(token, from); at >= 0; at = text.indexOf(token, at + 1)) {
        const qsizetype end = at + token.size();
        const bool startOk = at == 0 || !isAsciiAlnum(token.front()) || !isAsciiAlnum(text[at - 1]);
        // Looks at just one character after the token; if that is a lower-case letter, the rest of
        // the ending is not examined. A token that ends in a digit never takes an ending.
        const bool ending = inflected && end < text.size() && token.back().isLetter() && text[end].isLower();
        // The comparison with the text's size must stay first, since text[end] does not exist when
        // the token closes the text.
        const bool endOk = end == text.size() || !isAsciiAlnum(token.back()) || !isAsciiAlnum(text[end]) || ending;
        if (startOk && endOk)
            return at;
    }
    return -1;
}

// Puts in as many blanks as the token has characters, so positions stay valid while the loop moves
// on. Inflected forms are not taken: "Milas" stays whole in the prose, where its Latin letters do
// no harm in a Latin-script language.
void blankOutToken(QString& text, QStringView token)
{
    for (qsizetype at = tokenIndex(text, token); at >= 0; at = tokenIndex(text, token, at + 1))
        text.replace(at, token.size(), QString(token.size(), QLatin1Char(' ')));
}

// --- Tokens every language writes alike ---------------------------------------------------------

const QRegularExpression& emailPattern()
{
    // The domain needs at least one dot, so "a@b" is not read as an address.
    static const QRegularExpression re(QStringLiteral("[A-Za-z0-9._+-]+@[A-Za-z0-9-]+(?:\\.[A-Za-z0-9-]+)+"));
    return re;
}

const QRegularExpression& ibanPattern()
{
    // Expects the printed form with a blank between groups of four, so an IBAN written without
    // blanks is not recognised and shows up as missing. The pattern checks the shape only;
    // isValidIban() checks the length and the check digits.
    static const QRegularExpression re(QStringLiteral("(?<![A-Za-z0-9])[A-Z]{2}[0-9]{2}(?: [0-9A-Z]{4}){3,7}(?: [0-9A-Z]{1,3})?(?![A-Za-z0-9])"));
    return re;
}

// Reference, policy, serial, customer and tax numbers, and a school year "%@/%@".
const QRegularExpression& identifierPattern()
{
    // The first form needs at least one hyphen between number parts: "AB-%@-12" and "12-345"
    // match, a lone "2000" does not. The look-behind also refuses to start after a hyphen, so
    // "ABCD-12-3", whose prefix is too long, is not matched in part either. The second form reads
    // like "12 345/6789".
    static const QRegularExpression re(QStringLiteral(
        "(?<![A-Za-z0-9-])(?:[A-Z]{1,3}-)?(?:%@|[0-9]+)(?:-(?:%@|[0-9]+))+(?![A-Za-z0-9])"
        "|(?<![0-9])[0-9]{2} [0-9]{3}/[0-9]{4}(?![0-9])"
        "|%@/%@"));
    return re;
}

// Takes in more than the one allowed form, so that wrong ones are seen: "%%", "%d" and "%1$@" are
// each matched whole and then differ from the expected "%@". A Turkish "%20 " is left alone,
// because no conversion letter follows the digits.
const QRegularExpression& placeholderLikePattern()
{
    // A printf-style format specifier (with "%@" for an object); "%@" is the only one a
    // demo text may hold. A percent sign before a blank, a digit-and-blank or the end is plain.
    static const QRegularExpression re(QStringLiteral("%(?:[0-9]+\\$)?[-+#0]*[0-9]*(?:\\.[0-9]+)?(?:hh|h|ll|l|q|L|z|t|j)?[@dDiuUxXoOfFeEgGcCsSpaA%]"));
    return re;
}

const QRegularExpression& markerPattern()
{
    // Accepts any number in the brackets, so a marker such as "[3]" is found and reported as
    // unexpected and not overlooked.
    static const QRegularExpression re(QStringLiteral("\\[[0-9]+\\]"));
    return re;
}

// The usual IBAN test: the first four characters move to the end, letters count as 10 to 35, and
// the whole number must leave 1 when divided by 97. Blanks are ignored; lower-case letters and
// other characters make it fail.
bool isValidIban(QStringView iban)
{
    QString compact = iban.toString();
    compact.remove(QLatin1Char(' '));
    // An IBAN has at most 34 characters. The lower bound also guarantees that the four characters
    // to be moved exist.
    if (compact.size() < 15 || compact.size() > 34)
        return false;
    const QString rearranged = compact.mid(4) + compact.left(4);
    // Folding in one character at a time avoids a number of over thirty digits. With remainder 5
    // and the letter B (11), 5 * 100 + 11 = 511 leaves 26. The largest value before a division is
    // 96 * 100 + 35 = 9635, so an int is ample.
    int remainder = 0;
    for (const QChar c : rearranged) {
        if (c >= u'0' && c <= u'9')
            remainder = (remainder * 10 + (c.unicode() - u'0')) % 97;
        else if (c >= u'A' && c <= u'Z')
            remainder = (remainder * 100 + (c.unicode() - u'A' + 10)) % 97;
        else
            return false;
    }
    return remainder == 1;
}

// RFC 2606: the names reserved for documentation and tests.
bool isReservedDomain(QString domain)
{
    // Domain names do not depend on letter case, and the lists below are in lower case.
    domain = domain.toLower();
    for (const char* tld : { ".example", ".test", ".invalid", ".localhost" }) {
        // The dot is part of the suffix: "shop.example" passes and "myexample" does not.
        if (domain.endsWith(QLatin1String(tld)))
            return true;
    }
    for (const char* name : { "example.com", "example.net", "example.org" }) {
        // Accepts the name itself or a subdomain. The added dot keeps "notexample.com" out while
        // "mail.example.com" passes.
        if (domain == QLatin1String(name) || domain.endsWith(QLatin1Char('.') + QLatin1String(name)))
            return true;
    }
    return false;
}

// The reference, policy, serial, customer and tax numbers of a text, sorted (IBANs and the
// e-mail address are checked on their own).
QStringList identifiers(const QString& text)
{
    QStringList result;
    QString rest = text;
    // Both go first because they can hold digits and hyphens that the identifier pattern would
    // otherwise pick up.
    blankOut(rest, emailPattern());
    blankOut(rest, ibanPattern());
    for (const QRegularExpressionMatch& m : matches(identifierPattern(), rest))
        result.append(m.captured());
    // Sorting makes the comparison with English independent of word order. Duplicates stay, so a
    // number that English writes twice must also stand twice in the translation.
    std::sort(result.begin(), result.end());
    return result;
}

// The matches keep their blanks, so a translation must group the digits just as English does. They
// are sorted for the same reason as the identifiers.
QStringList ibans(const QString& text)
{
    QStringList result;
    for (const QRegularExpressionMatch& m : matches(ibanPattern(), text))
        result.append(m.captured());
    std::sort(result.begin(), result.end());
    return result;
}

// For each "%@" in order: the identifier it stands in, or nothing when it stands free.
QStringList placeholderContexts(const QString& text)
{
    // For "AB-%@-7, %@" the result is "AB-%@-7" and an empty string. A "%@/%@" gives its whole
    // text twice, once for each placeholder.
    QStringList contexts;
    QList<std::pair<qsizetype, QString>> spans;
    for (const QRegularExpressionMatch& m : matches(identifierPattern(), text))
        spans.append({ m.capturedStart(), m.captured() });
    // Steps by two, the length of "%@". The result has one entry for each placeholder, which keeps
    // it comparable position by position.
    for (qsizetype at = text.indexOf(u"%@"); at >= 0; at = text.indexOf(u"%@", at + 2)) {
        QString context;
        for (const auto& [start, identifier] : spans) {
            if (at >= start && at < start + identifier.size())
                context = identifier;
        }
        contexts.append(context);
    }
    return contexts;
}

// --- Amounts, measures, percentages, clock times -----------------------------------------------

const QRegularExpression& amountPattern(AmountForm form)
{
    // The patterns stand in the order of the AmountForm enumerators, which serve as index. They
    // match "€1,234.50", "€ 1.234,50", "1.234,50 €" and "1 234,50 €". Group 1 is the minus sign,
    // group 2 the whole part and group 3 the decimals. An ungrouped "€1500" or "1500 €" matches
    // none of them, and neither does a part of a longer figure.
    static const std::array<QRegularExpression, 4> patterns { {
        QRegularExpression(QStringLiteral("(?<![0-9.,])(-?)€([0-9]{1,3}(?:,[0-9]{3})*)(?:\\.([0-9]{2}))?(?![0-9]|[.,][0-9])")),
        QRegularExpression(QStringLiteral("(?<![0-9.,])(-?)€ ([0-9]{1,3}(?:\\.[0-9]{3})*)(?:,([0-9]{2}))?(?![0-9]|[.,][0-9])")),
        QRegularExpression(QStringLiteral("(?<![0-9.,])(-?)([0-9]{1,3}(?:\\.[0-9]{3})*)(?:,([0-9]{2}))? €")),
        QRegularExpression(QStringLiteral("(?<![0-9.,])(-?)([0-9]{1,3}(?: [0-9]{3})*)(?:,([0-9]{2}))? €")),
    } };
    return patterns[size_t(form)];
}

// Must agree with the separators inside amountPattern(), since amounts() removes this character to
// get at the bare digits.
QChar groupSeparator(AmountForm form)
{
    switch (form) {
    case AmountForm::signFirst: return QLatin1Char(',');
    case AmountForm::afterBlank: return QLatin1Char(' ');
    // Covers signBlankFirst and afterPoint, which both group with a point.
    default: return QLatin1Char('.');
    }
}

// An amount as text that compares by value and by whether it is written with decimals.
QStringList amounts(const QString& text, AmountForm form)
{
    QStringList result;
    for (const QRegularExpressionMatch& m : matches(amountPattern(form), text)) {
        QString whole = m.captured(2);
        whole.remove(groupSeparator(form));
        // Always joins the decimals with a point, whatever the language writes, so "€1,234.50" and
        // "1 234,50 €" both become "1234.50" and compare as plain strings. "15000" and "15000.00"
        // stay different.
        result.append(m.captured(1) + whole + (m.capturedLength(3) ? QStringLiteral(".") + m.captured(3) : QString()));
    }
    // The order is that of text and not of value, which is enough because both sides of a
    // comparison are sorted alike.
    std::sort(result.begin(), result.end());
    return result;
}

QString amountText(const QStringList& values)
{
    // Only for messages: "-84.20" is shown as "€-84.20", and an empty list as "none".
    QStringList shown;
    for (const QString& value : values)
        shown.append(QStringLiteral("€") + value);
    return shown.isEmpty() ? QStringLiteral("none") : shown.join(QStringLiteral(", "));
}

// The figures of an English text that each language writes its own way.
struct EnglishFigures {
    QStringList decimals;                       // "74.3": measures outside amounts
    QStringList grouped;                        // "2,418": the consumption
    QStringList percents;                       // "20"
    QList<std::pair<QString, QString>> times;   // ("9", "00")
};

EnglishFigures englishFigures(const QString& english)
{
    // The look-behinds in these patterns refuse to start in the middle of a longer figure, so
    // "4.3" is not found inside "74.3".
    static const QRegularExpression decimal(QStringLiteral("(?<![0-9.,])[0-9]+\\.[0-9]+(?![0-9])"));
    static const QRegularExpression grouped(QStringLiteral("(?<![0-9.,])[0-9]{1,3}(?:,[0-9]{3})+(?![0-9])"));
    // The look-ahead keeps a digit that stands right before a "%@" from being read as a
    // percentage.
    static const QRegularExpression percent(QStringLiteral("(?<![0-9.,])([0-9]+)%(?!@)"));
    static const QRegularExpression time(QStringLiteral("(?<![0-9:.])([0-9]{1,2}):([0-9]{2})(?![0-9])"));
    EnglishFigures figures;
    // Decimals and grouped numbers are read from a copy without amounts, addresses and
    // identifiers; otherwise "€2,418" would also count as the measure "2,418". Percentages and
    // times are read from the untouched text further down.
    QString rest = english;
    blankOut(rest, amountPattern(AmountForm::signFirst));
    blankOut(rest, emailPattern());
    blankOut(rest, ibanPattern());
    blankOut(rest, identifierPattern());
    for (const QRegularExpressionMatch& m : matches(decimal, rest))
        figures.decimals.append(m.captured());
    for (const QRegularExpressionMatch& m : matches(grouped, rest))
        figures.grouped.append(m.captured());
    for (const QRegularExpressionMatch& m : matches(percent, english))
        figures.percents.append(m.captured(1));
    for (const QRegularExpressionMatch& m : matches(time, english))
        figures.times.append({ m.captured(1), m.captured(2) });
    return figures;
}

// The measures as the language writes them: a decimal comma outside English, the consumption
// grouped like the amounts.
QStringList measures(const EnglishFigures& figures, const Language& language)
{
    // "74.3" stays as it is in English and becomes "74,3" elsewhere; "2,418" becomes "2 418" in
    // Swedish and "2.418" in German. The loops take copies because replace() changes its string.
    QStringList result;
    for (QString decimal : figures.decimals)
        result.append(language.isEnglish() ? decimal : decimal.replace(QLatin1Char('.'), QLatin1Char(',')));
    for (QString grouped : figures.grouped)
        result.append(grouped.replace(QLatin1Char(','), groupSeparator(language.amounts)));
    return result;
}

// Turns the bare English numbers into the exact strings takeFigures() will look for;
// checkFigures() uses the same strings in its message.
QStringList percentages(const EnglishFigures& figures, const Language& language)
{
    QStringList result;
    for (const QString& value : figures.percents) {
        switch (language.percent) {
        case PercentForm::blankBefore: result.append(value + QStringLiteral(" %")); break;
        case PercentForm::signFirst: result.append(QStringLiteral("%") + value); break;
        case PercentForm::directlyAfter: result.append(value + QStringLiteral("%")); break;
        }
    }
    return result;
}

QStringList clockTimes(const EnglishFigures& figures, const Language& language, QStringView field)
{
    QStringList result;
    for (const auto& [hour, minute] : figures.times) {
        // The short form applies to full hours only: "9:00" becomes "9h" in this field, while
        // "9:30" falls through to the colon form.
        if (QLatin1String(language.code) == QLatin1String("pt") && field == departureField && minute == u"00")
            result.append(hour + QStringLiteral("h"));
        else if (language.time == TimeForm::letterH)
            result.append(hour + QStringLiteral("h") + minute);
        else if (language.time == TimeForm::point)
            result.append(hour + QStringLiteral(".") + minute);
        else
            result.append(hour + QStringLiteral(":") + minute);
    }
    return result;
}

// ASCII digits only, unlike QChar::isDigit(); digits of other scripts are reported by
// checkCompleteness().
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Where a figure stands in a text with no digit glued to it (and, for a measure, no further
// decimal or group part); -1 when it does not.
qsizetype figureIndex(QStringView text, QStringView figure, bool measure)
{
    // Tries the next occurrence when one is glued to another digit: "9:00" is refused inside
    // "19:00", and the search goes on behind it.
    for (qsizetype at = text.indexOf(figure); at >= 0; at = text.indexOf(figure, at + 1)) {
        const qsizetype end = at + figure.size();
        // For a measure a point or comma in front also disqualifies, because the hit would then be
        // the tail of a larger number.
        const bool startOk = at == 0 || !(isDigit(text[at - 1]) || (measure && (text[at - 1] == u'.' || text[at - 1] == u',')));
        // A point or comma after a measure counts against it only when a digit follows, so a
        // figure at the end of a sentence is still accepted.
        const bool endOk = end == text.size()
            || !(isDigit(text[end]) || (measure && end + 1 < text.size() && (text[end] == u'.' || text[end] == u',') && isDigit(text[end + 1])));
        if (startOk && endOk)
            return at;
    }
    return -1;
}

// Finds each expected figure and blanks it out (a measure with the unit after it); the missing ones.
QStringList takeFigures(QString& text, const QStringList& expected, bool measure)
{
    // Longer units must stand before the ones they begin with. If " m" were tried before " m²", it
    // would match there too and leave the "²" behind.
    static const QStringList units { QStringLiteral(" ct/kWh"), QStringLiteral(" kWh"), QStringLiteral(" m²"), QStringLiteral(" m"),
                                     QStringLiteral("ct/kWh"), QStringLiteral("kWh"), QStringLiteral("m²"), QStringLiteral("m") };
    QStringList missing;
    for (const QString& figure : expected) {
        // Searches the text as already blanked by earlier rounds, so a figure expected twice must
        // stand there twice.
        const qsizetype at = figureIndex(text, figure, measure);
        if (at < 0) {
            missing.append(figure);
            continue;
        }
        qsizetype length = figure.size();
        if (measure) {
            for (const QString& unit : units) {
                const qsizetype end = at + length + unit.size();
                // The character after the unit must not be an ASCII letter or digit; without that
                // test the " m" of "5 mit" would be eaten as metres.
                if (QStringView(text).mid(at + length).startsWith(unit) && (end == text.size() || !isAsciiAlnum(text[end]))) {
                    length += unit.size();
                    break;
                }
            }
        }
        // Blanks of the same length keep neighbouring words apart and all later positions
        // unchanged.
        text.replace(at, length, QString(length, QLatin1Char(' ')));
    }
    return missing;
}

// --- The English side ---------------------------------------------------------------------------

QStringList stringList(const QJsonValue& value)
{
    // Forgiving by design of the JSON classes: a value that is no array gives an empty list, and
    // an item that is no text gives an empty string. The data overload of faults() reports both
    // cases itself.
    QStringList result;
    for (const QJsonValue& item : value.toArray())
        result.append(item.toString());
    return result;
}

// What of a text is left as words: every identifier, amount, measure, percentage, clock time,
// cast token, placeholder, marker and file extension blanked out.
struct Reading {
    QString prose;
    QStringList numbers;         // the digit runs left in the prose
    // The three lists of missing figures hold the forms the language should have used. A figure
    // written another way usually leaves its digits in the text, from where they reach `numbers`.
    QStringList missingMeasures;
    QStringList missingPercentages;
    QStringList missingTimes;
    // Set when a percent sign is left after the expected percentages and the format specifiers
    // have been taken out.
    bool strayPercent = false;
};

// Works on one copy that gets emptier step by step, so the order matters: each step relies on the
// earlier ones having removed what it could misread.
Reading read(const QString& text, const EnglishFigures& figures, const QStringList& cast, const Language& language, QStringView field)
{
    Reading r;
    QString rest = text;
    // The long tokens go first because they contain digits, points and hyphens that the figure
    // searches below would otherwise break up.
    blankOut(rest, emailPattern());
    blankOut(rest, ibanPattern());
    blankOut(rest, identifierPattern());
    blankOut(rest, amountPattern(language.amounts));
    r.missingMeasures = takeFigures(rest, measures(figures, language), true);
    r.missingPercentages = takeFigures(rest, percentages(figures, language), false);
    r.missingTimes = takeFigures(rest, clockTimes(figures, language, field), false);
    // Needs the cast with the longest tokens first; a short name taken earlier would leave the
    // rest of a longer one in the prose.
    for (const QString& token : cast)
        blankOutToken(rest, token);
    // Must come before the test for a stray percent sign, or each "%@" would count as one.
    blankOut(rest, placeholderLikePattern());
    r.strayPercent = rest.contains(QLatin1Char('%'));
    // The finding is recorded by now, so the sign itself need not stay in the prose.
    rest.remove(QLatin1Char('%'));
    blankOut(rest, markerPattern());
    // Without this the "pdf" of a Thai file name would be reported as foreign letters, and the
    // point as an ASCII mark in Chinese or Japanese.
    if (field.startsWith(u"datei") && rest.endsWith(QLatin1String(".pdf")))
        rest.chop(4);
    // Comes last on purpose: digits still standing here belong to no figure or token recognised
    // above.
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    for (const QRegularExpressionMatch& m : matches(digits, rest))
        r.numbers.append(m.captured());
    // Digits are gone from the prose, so the script checks see just letters and marks.
    blankOut(rest, digits);
    r.prose = rest;
    return r;
}

// What every check of a field compares with, read once from the English record.
struct EnglishField {
    QStringList amounts;
    QStringList identifiers;
    QStringList ibans;
    // One entry per placeholder, in order of occurrence and not sorted, because the values are
    // filled in by position.
    QStringList placeholderContexts;
    EnglishFigures figures;
    QStringList numbers;
    QStringList castTokens;            // the cast tokens that stand in the field
    QStringList transliteratedTokens;  // and the names transliterated outside Latin script
    // The words before the first label separator, or empty when the English text has none.
    QString label;
};

struct English {
    // Null when the English table is missing or unusable. The field data below is then empty, so
    // the public functions test this pointer before they compare anything.
    const DemoWorte* record = nullptr;
    QStringList cast;            // longest first, so a longer token is taken before its parts
    QStringList transliterated;
    // Parallel to DemoWorte::fields(): the entry at an index belongs to the field at the same
    // index there.
    std::array<EnglishField, DemoWorte::fieldCount> fields;
};

const English& english()
{
    // A function-local static: the analysis runs once, also when several threads ask first at the
    // same time, and is only read afterwards.
    static const English result = [] {
        English e;
        // Uses tabelle() and not DemoWorte::en(), because en() never tells that the table is
        // missing; it would give an empty record instead.
        e.record = DemoWorte::tabelle(u"en");
        // The two token lists are not part of a DemoWorte, so they are read from the raw data.
        const QJsonObject data = DemoWorte::data(u"en");
        e.cast = stringList(data.value(QLatin1String("cast")));
        e.transliterated = stringList(data.value(QLatin1String("transliterated")));
        auto longestFirst = [](const QString& a, const QString& b) { return a.size() > b.size(); };
        // A stable sort keeps tokens of equal length in the order of the file, which keeps the
        // messages in a fixed order.
        std::stable_sort(e.cast.begin(), e.cast.end(), longestFirst);
        std::stable_sort(e.transliterated.begin(), e.transliterated.end(), longestFirst);
        if (!e.record)
            return e;
        const QString separator = QString::fromUtf16(englishLanguage().labelSeparator);
        for (size_t i = 0; i < DemoWorte::fields().size(); ++i) {
            const DemoWorte::Field& field = DemoWorte::fields()[i];
            const QString& text = e.record->*(field.member);
            EnglishField& f = e.fields[i];
            f.amounts = amounts(text, AmountForm::signFirst);
            f.identifiers = identifiers(text);
            f.ibans = ibans(text);
            f.placeholderContexts = placeholderContexts(text);
            f.figures = englishFigures(text);
            // Reads the English text with its own figures, so what remains are the numbers that no
            // pattern explains. Needs the figures and the sorted cast from above.
            f.numbers = read(text, f.figures, e.cast, englishLanguage(), QString::fromLatin1(field.name)).numbers;
            for (const QString& token : e.cast) {
                // Whole tokens without endings: the English texts must hold the token exactly as
                // the list writes it.
                if (tokenIndex(text, token) >= 0)
                    f.castTokens.append(token);
            }
            for (const QString& token : e.transliterated) {
                if (tokenIndex(text, token) >= 0)
                    f.transliteratedTokens.append(token);
            }
            if (text.contains(separator))
                f.label = text.left(text.indexOf(separator));
        }
        return e;
    }();
    return result;
}

// --- Scripts ------------------------------------------------------------------------------------

bool inScripts(char32_t c, const Language& language)
{
    // Characters common to all scripts, such as most punctuation, and combining marks that inherit
    // their script are accepted for each language. So is a character whose script ICU cannot tell.
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(UChar32(c), &status);
    if (U_FAILURE(status) || script == USCRIPT_COMMON || script == USCRIPT_INHERITED)
        return true;
    return std::find(language.scripts.begin(), language.scripts.end(), script) != language.scripts.end();
}

// The runs of letters that are neither of the language's script nor common to all scripts.
QStringList foreignLetters(const QString& prose, const Language& language)
{
    QStringList runs;
    QString run;
    for (char32_t c : Unicode::codePoints(prose)) {
        // A letter of the language, a blank or a mark ends the run, so "abc de" inside a Thai text
        // gives the two entries "abc" and "de".
        if (u_isalpha(UChar32(c)) && !inScripts(c, language)) {
            run += Unicode::fromCodePoint(c);
            continue;
        }
        // exchange() hands over the run and leaves an empty one behind for the next word.
        if (!run.isEmpty())
            runs.append(std::exchange(run, QString()));
    }
    // A run that reaches the end of the text has nothing after it to close it, so it is added
    // here.
    if (!run.isEmpty())
        runs.append(run);
    runs.removeDuplicates();
    return runs;
}

// Whether a text holds a letter of the language's own script (not one common to all scripts).
bool holdsOwnLetter(const QString& text, const Language& language)
{
    for (char32_t c : Unicode::codePoints(text)) {
        UErrorCode status = U_ZERO_ERROR;
        const UScriptCode script = uscript_getScript(UChar32(c), &status);
        // Stricter than inScripts(): a letter common to all scripts or a failed lookup proves
        // nothing here and does not count.
        if (U_SUCCESS(status) && u_isalpha(UChar32(c)) && std::find(language.scripts.begin(), language.scripts.end(), script) != language.scripts.end())
            return true;
    }
    return false;
}

// The Han characters of a text that ICU's Traditional-Simplified transform would change.
QString traditionalCharacters(const QString& prose)
{
    // The transform is created on the first call and shared afterwards. The lock covers creation
    // and use, so one thread at a time works with it.
    static std::mutex mutex;
    static std::unique_ptr<icu::Transliterator> transform;
    static bool tried = false;
    const std::lock_guard<std::mutex> lock(mutex);
    // A failed creation is remembered too, so it is not attempted again for each text.
    if (!tried) {
        tried = true;
        UErrorCode status = U_ZERO_ERROR;
        transform.reset(icu::Transliterator::createInstance("Traditional-Simplified", UTRANS_FORWARD, status));
        if (U_FAILURE(status))
            transform.reset();
    }
    // The explanation is returned in place of characters. checkScript() reports whatever is not
    // empty, so a missing transform shows as a fault and does not pass as a clean result.
    if (!transform)
        return QStringLiteral("(ICU has no Traditional-Simplified transform)");
    QString found;
    for (char32_t c : Unicode::codePoints(prose)) {
        UErrorCode status = U_ZERO_ERROR;
        if (uscript_getScript(UChar32(c), &status) != USCRIPT_HAN)
            continue;
        const UChar32 original = UChar32(c);
        // Converts one character at a time, so the result names exactly those that change; in a
        // converted whole they would have to be matched up again.
        icu::UnicodeString one = icu::UnicodeString::fromUTF32(&original, 1);
        transform->transliterate(one);
        if (one != icu::UnicodeString::fromUTF32(&original, 1))
            found += Unicode::fromCodePoint(c);
    }
    return found;
}

// ICU lists some locales only with their script: "zh_CN" is an alias that its data resolves to
// "zh_Hans_CN". A name counts as known when it is listed, or when adding its likely script (and
// nothing else: the language and region stay) gives a listed name.
bool icuHasLocale(const char* name)
{
    int32_t count = 0;
    // The array belongs to ICU and must not be freed; `count` receives its length.
    const icu::Locale* available = icu::Locale::getAvailableLocales(count);
    auto listed = [&](const char* candidate) {
        for (int32_t i = 0; i < count; ++i) {
            if (qstrcmp(available[i].getName(), candidate) == 0)
                return true;
        }
        return false;
    };
    if (listed(name))
        return true;
    const icu::Locale given(name);
    icu::Locale withScript = given;
    UErrorCode status = U_ZERO_ERROR;
    withScript.addLikelySubtags(status);
    // The region must have been given: for a bare language code ICU would add a likely region of
    // its own, and the name would count as known although it never named one.
    return U_SUCCESS(status) && qstrcmp(given.getCountry(), "") != 0 && qstrcmp(withScript.getLanguage(), given.getLanguage()) == 0
        && qstrcmp(withScript.getCountry(), given.getCountry()) == 0 && listed(withScript.getName());
}

// --- One field ----------------------------------------------------------------------------------

struct Context {
    // Holds references only, so a Context must not outlive the call whose arguments it bundles.
    const Language& language;
    const English& english;
    const QStringList& sameAsEnglish;
};

void checkCompleteness(const QString& name, const QString& text, const Language& language, QStringList& out)
{
    if (text.isEmpty()) {
        if (!(name == u"kurzFormat" && !language.isEnglish()))
            out.append(QStringLiteral("is empty"));
        // The checks below read the first and last character, which an empty text does not have.
        return;
    }
    // Findings are collected by kind during one pass, so a text with five odd spaces gives one
    // message that lists them.
    bool oneLine = true;
    QStringList oddSpaces;
    QStringList formatCharacters;
    QStringList foreignDigits;
    for (char32_t c : Unicode::codePoints(text)) {
        // The general category decides. The zero-width non-joiner (0x200C) and joiner (0x200D) are
        // format characters too but are let through, since some scripts need them to shape their
        // letters.
        const int8_t category = u_charType(UChar32(c));
        if (category == U_CONTROL_CHAR || category == U_LINE_SEPARATOR || category == U_PARAGRAPH_SEPARATOR)
            oneLine = false;
        else if (category == U_SPACE_SEPARATOR && c != U' ')
            oddSpaces.append(codePointName(c));
        else if (category == U_FORMAT_CHAR && c != 0x200C && c != 0x200D)
            formatCharacters.append(codePointName(c));
        else if (category == U_DECIMAL_DIGIT_NUMBER && (c < U'0' || c > U'9'))
            foreignDigits.append(Unicode::fromCodePoint(c));
    }
    if (!oneLine)
        out.append(QStringLiteral("is not one line (it holds a line break, tab or other control character)"));
    if (!oddSpaces.isEmpty())
        out.append(QStringLiteral("holds a space other than the ordinary blank (%1)").arg(oddSpaces.join(QStringLiteral(", "))));
    if (!formatCharacters.isEmpty())
        out.append(QStringLiteral("holds a direction mark or other invisible character (%1)").arg(formatCharacters.join(QStringLiteral(", "))));
    if (!foreignDigits.isEmpty())
        out.append(QStringLiteral("holds digits other than 0 to 9 (%1)").arg(foreignDigits.join(QString())));
    // NFC gives an accented letter one fixed spelling. A decomposed text would look the same but
    // fail the plain string comparisons made elsewhere.
    if (Unicode::nfc(text) != text)
        out.append(QStringLiteral("is not in NFC"));

    const bool leadingBlank = Unicode::isWhitespaceOrNewline(text.front().unicode());
    const bool trailingBlank = Unicode::isWhitespaceOrNewline(text.back().unicode());
    if (name == u"pdfBedingungen") {
        // The opening " – " takes the places 0 to 2, so text[3] is the first letter of the words;
        // the size test before it guards that access.
        if (!text.startsWith(QStringLiteral(" – ")) || text.size() < 4 || text[3].isSpace() || trailingBlank)
            out.append(QStringLiteral("must begin with \" – \" followed by words, and end without a blank"));
    } else if (name == u"pdfOrt") {
        // A blank at the end is no fault here, because several place forms end in one.
        // checkShape() judges the ending.
        if (leadingBlank)
            out.append(QStringLiteral("begins with a blank"));
    } else if (leadingBlank || trailingBlank) {
        out.append(QStringLiteral("begins or ends with a blank"));
    }
    if (!scheduleLines.contains(name) && text.contains(QStringLiteral("  ")))
        out.append(QStringLiteral("holds two blanks in a row"));
}

void checkPlaceholders(const DemoWorte::Field& field, const QString& text, const EnglishField& english, QStringList& out)
{
    QStringList found;
    for (const QRegularExpressionMatch& m : matches(placeholderLikePattern(), text))
        found.append(m.captured());
    // As many copies of "%@" as the field table states. Because lists are compared, a wrong kind
    // of specifier is caught as well as a wrong count.
    const QStringList expected(field.placeholders, QStringLiteral("%@"));
    if (found != expected) {
        out.append(QStringLiteral("has the placeholders [%1] instead of [%2]")
                       .arg(found.join(QLatin1Char(' ')), expected.join(QLatin1Char(' '))));
        return;
    }
    // Values are filled in strictly by position. If English has a free "%@" first and "AB-%@-7"
    // second, a translation that swaps them would put each value in the wrong place, although the
    // count is right.
    if (placeholderContexts(text) != english.placeholderContexts)
        out.append(QStringLiteral("puts its placeholders in other numbers or another order than English (%1)")
                       .arg(english.placeholderContexts.join(QStringLiteral(", "))));
}

void checkMarkers(const QString& name, const QString& text, const Language& language, QStringList& out)
{
    QStringList found;
    bool placed = true;
    // Empty for Thai, which closes its sentences without a mark; the marker must then be followed
    // by a blank or by the end of the text.
    const QString endMark = QString::fromUtf16(language.endMark);
    for (const QRegularExpressionMatch& m : matches(markerPattern(), text)) {
        found.append(m.captured());
        // Is -1 for a marker at the very start, which the test below refuses before it reads the
        // text.
        const qsizetype before = m.capturedStart() - 1;
        const qsizetype after = m.capturedEnd();
        if (before < 0 || text[before] != u' ')
            placed = false;
        // With an end mark, "... [1]." is right, while "... [1]" and "... [1] ." are not.
        if (endMark.isEmpty() ? (after < text.size() && text[after] != u' ') : text.mid(after, endMark.size()) != endMark)
            placed = false;
    }
    // Gives an empty list for a field without an entry, so a marker outside the chat answers is a
    // fault too. The lists are compared unsorted: chatBuchhaltungA2 must have "[2]" before "[1]".
    const QStringList expected = chatMarkers.value(name);
    if (found != expected) {
        out.append(QStringLiteral("has the citation markers %1 instead of %2")
                       .arg(found.isEmpty() ? QStringLiteral("none") : found.join(QLatin1Char(' ')),
                            expected.isEmpty() ? QStringLiteral("none") : expected.join(QLatin1Char(' '))));
        return;
    }
    if (!placed) {
        out.append(endMark.isEmpty() ? QStringLiteral("must put each citation marker after a blank, with no mark after it")
                                     : QStringLiteral("must put each citation marker after a blank and before %1").arg(quoted(endMark)));
    }
}

void checkFigures(const QString& name, const QString& text, const Reading& own, const EnglishField& english, const Context& context,
                  QStringList& out)
{
    const Language& language = context.language;
    // Remembered so that the number comparison at the end can tell whether this function has
    // already reported something.
    const qsizetype faultsBefore = out.size();
    const QStringList foundAmounts = amounts(text, language.amounts);
    // When the amounts agree, the euro signs are counted as well. One more sign than amounts means
    // that an extra sum stands there in a form the pattern does not read.
    if (foundAmounts != english.amounts)
        out.append(QStringLiteral("reads as the amounts %1 instead of %2").arg(amountText(foundAmounts), amountText(english.amounts)));
    else if (text.count(u'€') != foundAmounts.size())
        out.append(QStringLiteral("has a euro sign outside an amount in the language's form"));

    const QStringList foundIds = identifiers(text);
    if (foundIds != english.identifiers)
        out.append(QStringLiteral("has the identifiers [%1] instead of [%2]").arg(foundIds.join(QStringLiteral(", ")), english.identifiers.join(QStringLiteral(", "))));
    const QStringList foundIbans = ibans(text);
    // Wrong check digits are reported in preference to a difference from English, since they name
    // the cause more closely.
    QStringList invalid;
    for (const QString& iban : foundIbans) {
        if (!isValidIban(iban))
            invalid.append(iban);
    }
    if (!invalid.isEmpty())
        out.append(QStringLiteral("has the IBAN %1, whose check digits do not hold").arg(invalid.join(QStringLiteral(", "))));
    else if (foundIbans != english.ibans)
        out.append(QStringLiteral("has the IBANs [%1] instead of English's [%2]").arg(foundIbans.join(QStringLiteral(", ")), english.ibans.join(QStringLiteral(", "))));
    for (const QRegularExpressionMatch& m : matches(emailPattern(), text)) {
        const QString domain = m.captured().section(QLatin1Char('@'), 1);
        if (!isReservedDomain(domain))
            out.append(QStringLiteral("has the e-mail address %1 outside the domains reserved for examples").arg(m.captured()));
    }

    if (!own.missingMeasures.isEmpty())
        out.append(QStringLiteral("lacks the figures %1 as the language writes them").arg(own.missingMeasures.join(QStringLiteral(", "))));
    // Both faults share one message, because a percentage in the wrong form is missing and usually
    // leaves its sign behind as well.
    if (!own.missingPercentages.isEmpty() || own.strayPercent) {
        out.append(QStringLiteral("must write its percentages as [%1] and have no other percent sign")
                       .arg(percentages(english.figures, language).join(QStringLiteral(", "))));
    }
    if (!own.missingTimes.isEmpty())
        out.append(QStringLiteral("lacks the clock times %1 as the language writes them").arg(own.missingTimes.join(QStringLiteral(", "))));

    // A figure written wrongly leaves its digits behind; it is reported once, above.
    if (name == storeyField || out.size() != faultsBefore)
        return;
    // Up to 12 counts as small, if written with at most two digits: "12" is small, "13" and "007"
    // are not.
    auto isSmall = [](const QString& number) { return number.size() <= 2 && number.toInt() <= 12; };
    // A copy, because each number found is struck off once. If English has 20 twice and the
    // translation once, one 20 remains and is reported as missing.
    QStringList englishNumbers = english.numbers;
    QStringList strange;
    for (const QString& number : own.numbers) {
        if (!englishNumbers.removeOne(number) && !isSmall(number))
            strange.append(number);   // a small count English may have spelled out is no figure
    }
    QStringList lost;
    // What was not struck off. Small numbers are passed over here as well, since a translation may
    // write them as words.
    for (const QString& number : englishNumbers) {
        if (!isSmall(number))
            lost.append(number);
    }
    if (!strange.isEmpty() || !lost.isEmpty()) {
        QStringList parts;
        if (!strange.isEmpty())
            parts.append(QStringLiteral("extra: ") + strange.join(QStringLiteral(", ")));
        if (!lost.isEmpty())
            parts.append(QStringLiteral("missing: ") + lost.join(QStringLiteral(", ")));
        out.append(QStringLiteral("has other numbers than English (%1)").arg(parts.join(QStringLiteral("; "))));
    }
}

void checkLabel(const QString& name, const QString& text, const EnglishField& english, const Context& context, QStringList& out)
{
    const Language& language = context.language;
    if (statements.contains(name)) {
        // A colon counts as a label's only before a blank or at the end, so a clock time such as
        // "9:00" does not turn a statement into a label. The full-width colon counts anywhere.
        static const QRegularExpression labelColon(QStringLiteral(":(?= |$)|："));
        if (labelColon.match(text).hasMatch())
            out.append(QStringLiteral("is a plain statement and takes no label"));
        return;
    }
    const QString separator = QString::fromUtf16(language.labelSeparator);
    const qsizetype at = text.indexOf(separator);
    // The earliest colon of either width, or -1 when there is none.
    const qsizetype firstColon = [&] {
        const qsizetype ascii = text.indexOf(u':');
        const qsizetype wide = text.indexOf(u'：');
        return ascii < 0 ? wide : (wide < 0 ? ascii : std::min(ascii, wide));
    }();
    // The separator may begin with a blank. For the French " : " found at 5 the colon itself is at
    // 6, and that is the place to compare with the first colon.
    const qsizetype colonInSeparator = at < 0 ? -1 : at + separator.indexOf(separator.trimmed());
    const QString label = at < 0 ? QString() : text.left(at);
    const QString value = at < 0 ? QString() : text.mid(at + separator.size());
    // A first colon elsewhere means that the label holds one itself or uses the wrong width. The
    // order of the tests matters: `at <= 0` excludes an empty label before back() is called, and
    // isEmpty() protects front().
    if (at <= 0 || firstColon != colonInSeparator || label.back().isSpace() || value.isEmpty() || value.front().isSpace()) {
        out.append(QStringLiteral("must be a label, %1 and the value").arg(quoted(separator)));
        return;
    }
    // Outside Latin script an English label shows up in checkScript() as foreign letters, so it is
    // looked for here only where the letters give nothing away. A label that is itself a cast
    // token may stay.
    if (language.isLatin() && !language.isEnglish()) {
        if (label == english.label && !context.english.cast.contains(label))
            out.append(QStringLiteral("keeps the English label %1").arg(quoted(label)));
    }
}

bool placeFormHolds(const QString& text, PlaceForm form)
{
    // With a place called Town and a word "le", commaWord accepts "Town, le ", word accepts "Town
    // le " and blank accepts "Town ". The closing blank is required in all three.
    static const QRegularExpression commaWord(QStringLiteral("^[^,]*[^,\\s], [^,\\s]+ $"));
    static const QRegularExpression word(QStringLiteral("^[^,]*[^,\\s] [^,\\s]+ $"));
    static const QRegularExpression blank(QStringLiteral("^[^,]*[^,\\s] $"));
    // True when a character other than white space stands right before the last `tail` characters;
    // it refuses a text that is nothing but the ending.
    auto before = [&](qsizetype tail) { return text.size() > tail && !text[text.size() - tail - 1].isSpace(); };
    switch (form) {
    // Counting the commas refuses a place that has one of its own.
    case PlaceForm::comma: return text.endsWith(QStringLiteral(", ")) && before(2) && text.count(u',') == 1;
    case PlaceForm::commaWord: return commaWord.match(text).hasMatch();
    case PlaceForm::word: return word.match(text).hasMatch();
    case PlaceForm::blank: return blank.match(text).hasMatch();
    case PlaceForm::arabicComma: return text.endsWith(QStringLiteral("، ")) && before(2);
    case PlaceForm::fullWidthComma: return text.endsWith(QStringLiteral("，")) && before(1);
    case PlaceForm::ideographicComma: return text.endsWith(QStringLiteral("、")) && before(1);
    }
    return false;
}

// The wording used in the fault message; it describes what placeFormHolds() accepts for the same
// form.
QString placeFormText(PlaceForm form)
{
    switch (form) {
    case PlaceForm::comma: return QStringLiteral("the place, \", \"");
    case PlaceForm::commaWord: return QStringLiteral("the place, \", \", the word before a date and a blank");
    case PlaceForm::word: return QStringLiteral("the place, a blank, the word before a date and a blank");
    case PlaceForm::blank: return QStringLiteral("the place and a blank");
    case PlaceForm::arabicComma: return QStringLiteral("the place, \"، \"");
    case PlaceForm::fullWidthComma: return QStringLiteral("the place and \"，\"");
    case PlaceForm::ideographicComma: return QStringLiteral("the place and \"、\"");
    }
    return QString();
}

void checkShape(const QString& name, const QString& text, const Context& context, QStringList& out)
{
    const Language& language = context.language;
    const qsizetype dots = text.count(u'·');
    if (name == u"pdfAbsenderAdresse" || name == u"pdfEmpfaenger") {
        // "A · B · C" has three parts and two dots. Counting the dots separately catches one
        // written without blanks, which split() would leave inside a part.
        const QStringList parts = text.split(QStringLiteral(" · "));
        const qsizetype expected = name == u"pdfEmpfaenger" ? 3 : 2;
        const bool partsOk = std::all_of(parts.begin(), parts.end(), [](const QString& part) { return !part.isEmpty() && Unicode::trimmed(part) == part; });
        if (parts.size() != expected || dots != expected - 1 || !partsOk)
            out.append(QStringLiteral("must be %1 parts joined by \" · \"").arg(expected));
    } else if (dots > 0) {
        out.append(QStringLiteral("holds the middle dot, which only the address lines use"));
    }
    if (name == u"pdfOrt" && !placeFormHolds(text, language.place))
        out.append(QStringLiteral("must be %1").arg(placeFormText(language.place)));
    if (scheduleLines.contains(name)) {
        // Accepts the colon, the "h" and the point alike, because checkFigures() has already
        // compared the time with the language's own form. The look-ahead refuses a second pair of
        // blanks later in the line.
        static const QRegularExpression line(QStringLiteral("^[0-9]{1,2}(?::|h|\\.)[0-9]{2}  \\S(?!.*  )"));
        if (!line.match(text).hasMatch())
            out.append(QStringLiteral("must begin with the clock time and two blanks"));
    }
    if (name.startsWith(u"datei")) {
        // The length test refuses a name that is nothing but the extension.
        if (!text.endsWith(QLatin1String(".pdf")) || text.size() <= 4 || text.contains(u'/') || text.contains(u':'))
            out.append(QStringLiteral("must be a file name ending in \".pdf\" without \"/\" or \":\""));
    }
    if (name.startsWith(u"tag")) {
        static const QString stops = QStringLiteral("()&|\"\u201C\u201D\u201E");
        // Tests each character, so a single blank or bracket anywhere in the tag is enough for the
        // fault.
        const bool single = std::none_of(text.begin(), text.end(), [](QChar c) {
            return Unicode::isWhitespaceOrNewline(c.unicode()) || stops.contains(c);
        });
        if (!single)
            out.append(QStringLiteral("must be one word of the smart-folder query (no white space, parentheses, \"&\", \"|\" or quotation marks)"));
        for (const QString& law : lawTags) {
            // Compares without regard to letter case, so "fees" collides with "Fees" as well.
            if (Unicode::equalsIgnoringCase(text, law))
                out.append(QStringLiteral("is the law tag %1 (tags that differ only in case are one tag)").arg(quoted(law)));
        }
    }
}

void checkScript(const QString& name, const QString& text, const Reading& reading, const Context& context, QStringList& out)
{
    const Language& language = context.language;
    // Uses the prose of the reading, so cast names, identifiers and file extensions in Latin
    // letters are not held against a Thai or Arabic text.
    const QStringList foreign = foreignLetters(reading.prose, language);
    // Outside Latin script every field also holds letters of its own: a line of cast, figures and
    // identifiers alone reads as the English line left in place. Only the fields the file lists
    // as the English text are exempt.
    if (!foreign.isEmpty())
        out.append(QStringLiteral("holds letters outside its script and the cast: %1").arg(foreign.join(QStringLiteral(", "))));
    else if (!language.isLatin() && !context.sameAsEnglish.contains(name) && !holdsOwnLetter(text, language))
        out.append(QStringLiteral("holds no letter of its script"));
    // Japanese has Han characters too but is not tested, since this rule is about the simplified
    // script of the Chinese table.
    if (QLatin1String(language.code) == QLatin1String("zh")) {
        const QString traditional = traditionalCharacters(reading.prose);
        if (!traditional.isEmpty())
            out.append(QStringLiteral("holds traditional characters: %1").arg(traditional));
    }
    // Looks at the prose and not at the text: the colon of a clock time and the comma of an amount
    // have been blanked out by then and may stay ASCII.
    QString marks;
    for (const char* mark = language.foreignMarks; *mark; ++mark) {
        if (reading.prose.contains(QLatin1Char(*mark)))
            marks += QLatin1Char(*mark);
    }
    if (!marks.isEmpty())
        out.append(QStringLiteral("uses the ASCII marks %1 where the language has its own").arg(quoted(marks)));
    if (QLatin1String(language.code) == QLatin1String("hi")) {
        // Only a point before white space or at the end counts as a full stop, so one inside an
        // abbreviation is left alone.
        static const QRegularExpression fullStop(QStringLiteral("\\.(?=\\s|$)"));
        if (fullStop.match(reading.prose).hasMatch())
            out.append(QStringLiteral("ends a sentence with \".\" in place of \"।\""));
    }
    if (QLatin1String(language.code) == QLatin1String("th") && text.endsWith(u'.'))
        out.append(QStringLiteral("ends with a full stop"));
}

void checkCast(const QString& text, const EnglishField& english, const Context& context, QStringList& out)
{
    QStringList missing;
    // A copy, since names may be added to it for Latin-script languages.
    QStringList tokens = english.castTokens;
    // A Latin-script language must keep these names as English writes them. Elsewhere they are
    // expected in the language's own script; as they need not be in the cast, read() does not
    // blank them out on their account.
    if (context.language.isLatin())
        tokens += english.transliteratedTokens;
    for (const QString& token : tokens) {
        // Case endings are tolerated in Latin script only; elsewhere the token must stand exactly
        // as listed.
        if (tokenIndex(text, token, 0, context.language.isLatin()) < 0)
            missing.append(quoted(token));
    }
    if (!missing.isEmpty())
        out.append(QStringLiteral("lacks %1 of the English text").arg(missing.join(QStringLiteral(", "))));
}

QStringList fieldFaults(const DemoWorte::Field& field, const QString& text, const Context& context)
{
    const Language& language = context.language;
    const QString name = QLatin1String(field.name);
    const QString& englishText = context.english.record->*(field.member);
    // The index comes from pointer arithmetic, so `field` must be an element of
    // DemoWorte::fields() itself. A copy of an element would give a meaningless index.
    const EnglishField& englishField = context.english.fields[size_t(&field - DemoWorte::fields().data())];
    QStringList out;
    // The locale and the date pattern are compared with the language table alone; the checks for
    // prose would make no sense for them.
    if (name == u"gebiet") {
        if (text != QLatin1String(language.gebiet))
            out.append(QStringLiteral("must be %1").arg(quoted(QLatin1String(language.gebiet))));
        else if (!icuHasLocale(language.gebiet))
            out.append(QStringLiteral("is not a locale ICU knows"));
    } else if (name == u"kurzFormat") {
        if (text != QLatin1String(language.kurzFormat))
            out.append(QStringLiteral("must be %1").arg(quoted(QLatin1String(language.kurzFormat))));
    } else {
        // Reports an empty text itself; the checks below are then skipped, because they would only
        // repeat the same fault in other words.
        checkCompleteness(name, text, language, out);
        if (!text.isEmpty()) {
            // Taken apart once and passed to both checkFigures() and checkScript(), so the two
            // judge the same remainder.
            const Reading reading = read(text, englishField.figures, context.english.cast, language, name);
            checkPlaceholders(field, text, englishField, out);
            checkMarkers(name, text, language, out);
            checkFigures(name, text, reading, englishField, context, out);
            // The capital after the "z" marks a line of a letter; only those have a label.
            if (name.size() > 1 && name[0] == u'z' && name[1].isUpper())
                checkLabel(name, text, englishField, context, out);
            checkShape(name, text, context, out);
            checkScript(name, text, reading, context, out);
            checkCast(text, englishField, context, out);
        }
    }
    // The list and the text must agree in both directions: a listed field has to equal English,
    // and an equal field has to be listed. That way an entry that has become outdated is noticed
    // as well.
    if (!language.isEnglish()) {
        const bool listed = context.sameAsEnglish.contains(name);
        if (listed && !mayEqualEnglish(name))
            out.append(QStringLiteral("is listed in sameAsEnglish, where only senders, the IBAN lines and pdfOrt may be"));
        else if (listed && text != englishText)
            out.append(QStringLiteral("is listed in sameAsEnglish but is not the English text"));
        else if (!listed && text == englishText && name != u"gebiet" && name != u"kurzFormat")
            out.append(QStringLiteral("is still the English text"));
    }
    // Puts the place in front of each message, as in "fr: zTeam: is empty".
    for (QString& line : out)
        line = QLatin1String(language.code) + QStringLiteral(": ") + name + QStringLiteral(": ") + line;
    return out;
}

// The quotation marks a language opens and closes a quotation with, where the law texts use them.
struct QuoteMarks {
    QChar open;
    QChar close;
};

// U+201C closes a quotation in German but opens one in English, so the pair depends on the
// language. Without a value the caller leaves quotation marks unchecked.
std::optional<QuoteMarks> quoteMarks(const Language& language)
{
    if (QLatin1String(language.code) == QLatin1String("de"))
        return QuoteMarks { QChar(0x201E), QChar(0x201C) };
    if (language.isEnglish())
        return QuoteMarks { QChar(0x201C), QChar(0x201D) };
    return std::nullopt;
}

QStringList proseFaultsIn(const Language& language, const QString& text, int maxPlaceholders)
{
    QStringList out;
    // The empty name fits none of the exceptions made for single fields, so the general rules for
    // blanks apply in full.
    checkCompleteness(QString(), text, language, out);
    int placeholders = 0;
    for (const QRegularExpressionMatch& m : matches(placeholderLikePattern(), text)) {
        // Any other specifier is reported at once and does not count towards the allowed number.
        if (m.captured() == u"%@")
            ++placeholders;
        else
            out.append(QStringLiteral("holds the format specifier %1").arg(m.captured()));
    }
    if (placeholders > maxPlaceholders)
        out.append(QStringLiteral("holds %1 placeholders \"%@\" where %2 may stand").arg(placeholders).arg(maxPlaceholders));
    QString rest = text;
    blankOut(rest, placeholderLikePattern());   // reported above; no percent sign of a figure
    const QStringList found = amounts(rest, language.amounts);
    // There is no English text to compare the sums with here, so only their form is judged: each
    // euro sign must belong to a readable amount.
    if (rest.count(u'€') != found.size())
        out.append(QStringLiteral("has a euro sign outside an amount in the language's form"));
    static const QRegularExpression blankPercent(QStringLiteral("[0-9] %"));
    static const QRegularExpression signFirstPercent(QStringLiteral("%[0-9]"));
    static const QRegularExpression directPercent(QStringLiteral("[0-9]%"));
    const QRegularExpression& percent = language.percent == PercentForm::blankBefore ? blankPercent
        : language.percent == PercentForm::signFirst                                 ? signFirstPercent
                                                                                     : directPercent;
    // Each percent sign must be part of a match. A German "20%" has one sign but no match for the
    // pattern with the blank, so it is reported.
    if (rest.count(u'%') != matches(percent, rest).size())
        out.append(QStringLiteral("writes a percent sign not as the language writes percentages"));
    if (const std::optional<QuoteMarks> marks = quoteMarks(language)) {
        // Starts from four marks and removes the permitted pair. For German the straight mark and
        // U+201D remain as wrong, for English the straight mark and U+201E.
        QString wrong = QStringLiteral("\"\u201C\u201D\u201E");
        wrong.remove(marks->open).remove(marks->close);
        if (std::any_of(text.begin(), text.end(), [&](QChar c) { return wrong.contains(c); }))
            out.append(QStringLiteral("quotes with other marks than %1 … %2").arg(marks->open).arg(marks->close));
    }
    return out;
}

// Every text of a law-text file with where it stands ("projects[1].documents[2].lines[4]").
void lawTexts(const QJsonValue& value, const QString& where, QList<std::pair<QString, QString>>& out)
{
    // Walks down the JSON tree and collects texts only; numbers, booleans and nulls are passed
    // over.
    if (value.isString()) {
        out.append({ where, value.toString() });
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            lawTexts(array[i], where + QStringLiteral("[%1]").arg(i), out);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        // At the top level the key stands without a leading dot. The path must come out the same
        // for both languages, because lawFaults() pairs the texts by it.
        for (auto it = object.begin(); it != object.end(); ++it)
            lawTexts(it.value(), where.isEmpty() ? it.key() : where + QLatin1Char('.') + it.key(), out);
    }
}

// Returned as a fault, so that a check that could not run is not mistaken for one that found
// nothing.
QStringList missingEnglish(QStringView code)
{
    return { code.toString() + QStringLiteral(": the English table is missing or unusable, so nothing can be checked against it") };
}

} // namespace

QStringList textFaults(QStringView code, QStringView field, const QString& text, const QStringList& sameAsEnglish)
{
    // German is in the language table, so its texts can be checked here one by one although it has
    // no record.
    const Language* language = languageOf(code);
    if (!language)
        return { code.toString() + QStringLiteral(": is not a language of the demo library") };
    // Points into the field table itself, as fieldFaults() needs for its index.
    const DemoWorte::Field* descriptor = DemoWorte::field(field);
    if (!descriptor)
        return { code.toString() + QStringLiteral(": ") + field.toString() + QStringLiteral(": is not a field") };
    if (!english().record)
        return missingEnglish(code);
    return fieldFaults(*descriptor, text, { *language, english(), sameAsEnglish });
}

QStringList faults(const DemoWorte& record, QStringView code, const QStringList& sameAsEnglish)
{
    const Language* language = languageOf(code);
    if (!language)
        return { code.toString() + QStringLiteral(": is not a language of the demo library") };
    if (!english().record)
        return missingEnglish(code);
    const Context context { *language, english(), sameAsEnglish };
    QStringList out;
    auto fault = [&](const QString& message) { out.append(code.toString() + QStringLiteral(": ") + message); };

    QHash<QString, QHash<QString, QString>> namesByKind;   // kind -> folded name -> field
    QList<std::pair<QString, QString>> tags;
    for (const DemoWorte::Field& field : DemoWorte::fields()) {
        const QString& text = record.*(field.member);
        out += fieldFaults(field, text, context);
        const QString name = QLatin1String(field.name);
        const QString kind = kindOf(name);
        // An empty text has been reported already; several empty ones would otherwise also count
        // as equal names.
        if (kind.isEmpty() || text.isEmpty())
            continue;
        // Folding the case makes "Energy" and "ENERGY" one name, while the message still quotes
        // the text as written.
        const QString folded = Unicode::caseFolded(text);
        QHash<QString, QString>& seen = namesByKind[kind];
        // The first field with a name stays in the table, so each later one is reported against
        // that first field.
        if (seen.contains(folded))
            fault(QStringLiteral("%1 and %2 have the same name %3 (names of one kind must differ, also in letter case)").arg(seen.value(folded), name, quoted(text)));
        else
            seen.insert(folded, name);
    }
    // fieldFaults() only asks whether its own field is listed, so a misspelt entry would go
    // unnoticed without this loop.
    for (const QString& listed : sameAsEnglish) {
        if (!DemoWorte::field(listed))
            fault(QStringLiteral("sameAsEnglish names the unknown field %1").arg(quoted(listed)));
    }
    if (language->isEnglish()) {
        // Every cast token is used, so the list says what the records share and nothing more.
        QSet<QString> used;
        for (const EnglishField& f : english().fields)
            used += QSet<QString>(f.castTokens.begin(), f.castTokens.end()) + QSet<QString>(f.transliteratedTokens.begin(), f.transliteratedTokens.end());
        // Runs for English alone, because the token lists come from the English file.
        for (const QString& token : english().cast + english().transliterated) {
            if (!used.contains(token))
                fault(QStringLiteral("the cast token %1 stands in no field").arg(quoted(token)));
        }
    }
    return out;
}

QStringList faults(const QJsonObject& data, QStringView code)
{
    QStringList out;
    auto fault = [&](const QString& message) { out.append(code.toString() + QStringLiteral(": ") + message); };
    // Only the English file may have the two token lists; in another language those keys are
    // reported as unknown.
    const bool isEnglish = code == u"en";
    for (auto it = data.begin(); it != data.end(); ++it) {
        const QString& key = it.key();
        const bool known = key == u"fields" || key == u"sameAsEnglish" || (isEnglish && (key == u"cast" || key == u"transliterated"));
        if (!known)
            fault(QStringLiteral("the file has the unknown key %1").arg(quoted(key)));
        else if (key != u"fields" && (!it->isArray() || !std::all_of(it->toArray().begin(), it->toArray().end(), [](const QJsonValue& v) { return v.isString(); })))
            fault(QStringLiteral("%1 must be a list of texts").arg(quoted(key)));
    }
    // An absent key, a value that is no array and an empty array all end up here, because
    // toArray() gives an empty array for each.
    if (isEnglish && data.value(QLatin1String("cast")).toArray().isEmpty())
        fault(QStringLiteral("the English file must list the cast"));
    // If the value is no object this becomes an empty one, and the loop below reports each field
    // as missing.
    const QJsonObject fields = data.value(QLatin1String("fields")).toObject();
    // Lists all missing and mistyped fields at once, whereas fromData() stops at the first.
    for (const DemoWorte::Field& field : DemoWorte::fields()) {
        const QJsonValue value = fields.value(QLatin1String(field.name));
        if (value.isUndefined())
            fault(QLatin1String(field.name) + QStringLiteral(": is missing"));
        else if (!value.isString())
            fault(QLatin1String(field.name) + QStringLiteral(": is not a text"));
    }
    // The opposite direction: finds keys that fromData() would ignore without a word, such as a
    // misspelt field name.
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        if (!DemoWorte::field(it.key()))
            fault(it.key() + QStringLiteral(": is not a field"));
    }
    // Gives nothing when a field is missing or is no text, so the contents are checked only once
    // the file is complete.
    const std::optional<DemoWorte> record = DemoWorte::fromData(data);
    if (record)
        out += faults(*record, code, stringList(data.value(QLatin1String("sameAsEnglish"))));
    return out;
}

QStringList proseFaults(QStringView code, const QString& text, int maxPlaceholders)
{
    const Language* language = languageOf(code);
    if (!language)
        return { code.toString() + QStringLiteral(": is not a language of the demo library") };
    // Works without the English record, so it can also judge a text when that table is unusable.
    return proseFaultsIn(*language, text, maxPlaceholders);
}

QStringList lawFaults(const QJsonObject& data, QStringView code, const QJsonObject& english)
{
    const Language* language = languageOf(code);
    if (!language || (code != u"de" && code != u"en"))
        return { code.toString() + QStringLiteral(": the law texts exist in German and English only") };
    QStringList out;
    const QStringList sameAsEnglish = stringList(data.value(QLatin1String("sameAsEnglish")));
    // The list is taken out of a copy first; otherwise its entries would be walked and judged like
    // texts of the file.
    QJsonObject texts = data;
    texts.remove(QLatin1String("sameAsEnglish"));
    QList<std::pair<QString, QString>> own;
    lawTexts(texts, QString(), own);
    QList<std::pair<QString, QString>> theirs;
    lawTexts(english, QString(), theirs);
    // Maps a place to the English text there, so both files must have the same structure for the
    // comparison to find its partner.
    const QHash<QString, QString> englishAt(theirs.begin(), theirs.end());
    for (const auto& [where, text] : own) {
        // A dated line carries the one place of its date; no other text has one.
        const bool line = where.contains(QLatin1String(".lines["));
        // The three parts go into one arg() call, so a "%1" that happens to stand in a quoted text
        // is not filled in by mistake.
        for (const QString& fault : proseFaultsIn(*language, text, line ? 1 : 0))
            out.append(QStringLiteral("%1: %2: %3").arg(code, where, fault));
        if (where.endsWith(QLatin1String(".filename"))
            && (!text.endsWith(QLatin1String(".pdf")) || text.size() <= 4 || text.contains(u'/') || text.contains(u':')))
            out.append(QStringLiteral("%1: %2: must be a file name ending in \".pdf\" without \"/\" or \":\"").arg(code, where));
        // In the law texts sameAsEnglish lists the texts themselves and not field names, as it
        // does for the records.
        if (code != u"en" && englishAt.value(where) == text && !sameAsEnglish.contains(text))
            out.append(QStringLiteral("%1: %2: is still the English text").arg(code, where));
    }
    for (const QString& listed : sameAsEnglish) {
        // An entry is justified by at least one place where both files have exactly this text;
        // otherwise it is reported as outdated.
        const bool shared = std::any_of(own.begin(), own.end(), [&](const auto& entry) {
            return entry.second == listed && englishAt.value(entry.first) == listed;
        });
        if (!shared)
            out.append(QStringLiteral("%1: sameAsEnglish lists %2, which is no text the English file has at the same place").arg(code, quoted(listed)));
    }
    return out;
}

} // namespace DemoWorteCheck
