// The sender, amount and IBAN finders of the pattern extraction.
#include "fields/FieldExtractor.h"

#include "fields/FieldExtractorRules.h"
#include "fields/FieldText.h"
#include "foundation/IcuRegex.h"
#include "foundation/Text.h"

#include <unicode/uchar.h>

#include <charconv>
#include <string>

namespace FieldExtractor {
namespace {

// Legal forms of companies and associations and the typical issuers of letters.
const IcuRegex& companyRe()
{
    // Compiled on the first call; the initialisation of a function-local static is thread-safe, so
    // callers on different threads share one pattern.
    static const IcuRegex re(
        QStringLiteral(R"(\b(GmbH|AG|KG|OG|GesmbH|e\.?\s?V\.?|Ltd\.?|Inc\.?|LLC|S\.?A\.?|SE|Versicherung|Versicherungen|Bank|Sparkasse|Raiffeisen|Finanzamt|Magistrat|Gemeinde|Stadtwerke|Krankenkasse|ÖGK|Universität|Klinik|Praxis|Apotheke|Energie|Telekom|Immobilien|Hausverwaltung)\b)"),
        IcuRegex::CaseInsensitive);
    return re;
}

const IcuRegex& senderLabel()
{
    // The \s* after the colon also takes line breaks, so a name on the line below "Absender:" is
    // captured. The capture itself stops at the end of that line or after 60 characters.
    static const IcuRegex re(QStringLiteral(R"((?:absender|von|from)\s*:\s*([^\n]{3,60}))"), IcuRegex::CaseInsensitive);
    return re;
}

// Groups 1 and 2 hold the whole part and decimals when the currency comes first, groups 3 and 4
// when it comes last: "1.234,56 €" fills group 3 with "1.234" and group 4 with "56". amount()
// depends on this numbering.
const IcuRegex& euroAmount()
{
    static const IcuRegex re(
        QStringLiteral(R"((?:(?:€|EUR|Euro)\s?(\d{1,3}(?:[. \u2009]\d{3})*|\d+)(?:[,.](\d{2}))?|(\d{1,3}(?:[. \u2009]\d{3})*|\d+)(?:[,.](\d{2}))?\s?(?:€|EUR|Euro)))"),
        IcuRegex::CaseInsensitive);
    return re;
}

// The words the from-label begins with.
const FoldedText::Words& senderLabelStart()
{
    // Each way senderLabel() can begin must be listed here: the search starts at the first of
    // these words, so a label added to the pattern alone would be passed over.
    static const FoldedText::Words words(QStringList { "absender", "von", "from" });
    return words;
}

// Labels of the amount to pay, matched case-insensitively anywhere, without word boundaries.
const FoldedText::Words& amountLabel()
{
    static const FoldedText::Words words(QStringList { "gesamtbetrag", "rechnungsbetrag", "endbetrag", "gesamtsumme", "zu zahlen",
                                                       "zahlbetrag", "bruttobetrag", "brutto", "gesamt", "summe", "total",
                                                       "amount due", "betrag" });
    return words;
}

const IcuRegex& ibanCandidate()
{
    static const IcuRegex re(QStringLiteral(R"(\b([A-Z]{2}\d{2}(?:\s?[A-Z0-9]{4}){2,7}(?:\s?[A-Z0-9]{1,4})?)\b)"));
    return re;
}

constexpr qsizetype maxLinesForSender = 15;
constexpr qsizetype maxSenderLineLength = 60;
// Measured from the label's end to the amount's start, both ends included: after a label ending at
// offset 20, an amount may begin at offsets 20 to 80.
constexpr qsizetype amountLabelWindow = 60;

struct Candidate {
    double value = 0;
    qsizetype start = 0;
};

// "1.234" + "56" as 1234.56: the digits of the whole part, a point and the decimals, read the
// same in every locale. Digits of other scripts are no candidate.
std::optional<double> amountValue(QStringView whole, QStringView decimals)
{
    std::string number;
    number.reserve(whole.size() + decimals.size() + 1);
    for (const QChar c : whole) {
        if (!u_isdigit(c.unicode()))
            continue;
        // ICU's \d also matches digits outside ASCII, so they can arrive here; the cast to char
        // would cut them down to unrelated bytes.
        if (c.unicode() > 0x7F)
            return std::nullopt;
        number += char(c.unicode());
    }
    number += '.';
    for (const QChar c : decimals) {
        if (c.unicode() > 0x7F)
            return std::nullopt;
        number += char(c.unicode());
    }
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<QString> sender(QStringView text)
{
    return Rules::sender(text, FoldedText(text));
}

std::optional<QString> Rules::sender(QStringView text, const FoldedText& folded)
{
    // A labelled sender wins wherever it stands, without the company and line tests below.
    if (const auto match = firstMatchFrom(senderLabel(), senderLabelStart(), folded, text))
        return Unicode::trimmed(match->captured(text, 1));

    const IcuRegex& company = companyRe();
    if (!company.isValid())
        return std::nullopt;
    qsizetype taken = 0;
    for (const QStringView piece : text.tokenize(u'\n', Qt::SkipEmptyParts)) {
        // A carriage return of a CRLF text goes with the line feed.
        const QString line = Unicode::trimmed(piece);
        if (line.isEmpty())
            continue;
        // Blank lines were skipped before this count, but a line that fails the test below does
        // use up one of the 15.
        if (++taken > maxLinesForSender)
            break;
        if (Unicode::graphemeCount(line) <= maxSenderLineLength && FieldText::letterCount(line) > 2 && company.containsMatch(line))
            return line;
    }
    return std::nullopt;
}

std::optional<QString> amount(QStringView text)
{
    return Rules::amount(text, FoldedText(text));
}

std::optional<QString> Rules::amount(QStringView text, const FoldedText& folded)
{
    const IcuRegex& re = euroAmount();
    if (!re.isValid())
        return std::nullopt;
    QList<Candidate> candidates;
    for (const IcuRegex::Match& m : re.allMatches(text)) {
        const int wholeGroup = m.hasGroup(1) ? 1 : 3;
        const QString whole = m.captured(text, wholeGroup);
        QString decimals = m.hasGroup(2) ? m.captured(text, 2) : m.captured(text, 4);
        // "50 €" fills neither decimals group, so amountValue() gets "00" and reads "50.00".
        if (!m.hasGroup(2) && !m.hasGroup(4))
            decimals = QStringLiteral("00");
        if (const auto value = amountValue(whole, decimals))
            candidates.append(Candidate { *value, m.start });
    }
    if (candidates.isEmpty())
        return std::nullopt;

    std::optional<double> chosen;
    // The first label with an amount in its window decides, and takes the first amount starting at
    // or after its end. So "Summe 80,00 €" gives 80 even if an unlabelled 500,00 € stands
    // elsewhere.
    for (const auto& [labelStart, labelEnd] : folded.findAll(amountLabel())) {
        for (const Candidate& c : candidates)
            if (c.start >= labelEnd && c.start <= labelEnd + amountLabelWindow) {
                chosen = c.value;
                break;
            }
        if (chosen)
            break;
    }
    // With no amount near a label the largest is taken: 100,00 €, 20,00 € and 120,00 € give 120.
    if (!chosen) {
        chosen = candidates.first().value;
        for (const Candidate& c : candidates)
            if (c.value > *chosen)
                chosen = c.value;
    }
    return FieldFormat::currency(*chosen, u"EUR");
}

bool isValidIBAN(QStringView compact)
{
    if (compact.size() < 4)
        return false;
    // The first four characters move to the end: "AT611904" becomes "1904AT61".
    const QString rearranged = compact.mid(4).toString() + compact.left(4).toString();
    int remainder = 0;
    for (const QChar ch : rearranged) {
        const char16_t c = ch.unicode();
        int value = 0;
        if (c >= u'0' && c <= u'9')
            value = c - u'0';
        else if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))
            value = c - 55;
        else
            return false;
        // Carrying only the remainder keeps the value within an int, however long the input. A
        // digit shifts it by one decimal place, a letter by two: remainder 5 followed by A, which
        // counts 10, gives 510 % 97 = 25.
        remainder = value < 10 ? (remainder * 10 + value) % 97 : (remainder * 100 + value) % 97;
    }
    return remainder == 1;
}

std::optional<QString> iban(QStringView text)
{
    const IcuRegex& re = ibanCandidate();
    if (!re.isValid())
        return std::nullopt;
    for (const IcuRegex::Match& m : re.allMatches(text)) {
        QString compact = m.captured(text, 1);
        compact.remove(QLatin1Char(' '));
        // The pattern admits 12 to 36 characters besides spaces, so the length is limited here;
        // isValidIBAN() asks only for at least four. A failed candidate does not end the search.
        if (compact.size() >= 15 && compact.size() <= 34 && isValidIBAN(compact))
            return FieldText::chunked(compact, 4);
    }
    return std::nullopt;
}

} // namespace FieldExtractor
