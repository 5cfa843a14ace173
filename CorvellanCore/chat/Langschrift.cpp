#include "chat/Langschrift.h"

#include "foundation/Text.h"

#include <QStringList>

#include <unicode/uchar.h>

#include <algorithm>
#include <charconv>
#include <limits>

namespace Langschrift {

const QStringList& woerterListe()
{
    static const QStringList list {
        QStringLiteral("wörter"), QStringLiteral("woerter"), QStringLiteral("worte"), QStringLiteral("words"), QStringLiteral("word"),
        QStringLiteral("palabras"), QStringLiteral("palavras"), QStringLiteral("mots"), QStringLiteral("parole"), QStringLiteral("woorden"),
        QStringLiteral("ord"), QStringLiteral("sanaa"), QStringLiteral("słów"), QStringLiteral("słowa"), QStringLiteral("kelime"),
        QStringLiteral("sözcük"), QStringLiteral("kata"), QStringLiteral("perkataan"), QStringLiteral("từ"), QStringLiteral("字"),
        QStringLiteral("词"), QStringLiteral("詞"), QStringLiteral("語"), QStringLiteral("文字"), QStringLiteral("단어"),
        QStringLiteral("자"), QStringLiteral("كلمة"), QStringLiteral("كلمات"), QStringLiteral("शब्द"), QStringLiteral("คำ"),
    };
    return list;
}

const QStringList& seitenListe()
{
    static const QStringList list {
        QStringLiteral("seiten"), QStringLiteral("seite"), QStringLiteral("pages"), QStringLiteral("page"), QStringLiteral("páginas"),
        QStringLiteral("página"), QStringLiteral("pagine"), QStringLiteral("pagina's"), QStringLiteral("pagina"), QStringLiteral("sidor"),
        QStringLiteral("sida"), QStringLiteral("sider"), QStringLiteral("side"), QStringLiteral("sivua"), QStringLiteral("sivu"),
        QStringLiteral("stron"), QStringLiteral("strony"), QStringLiteral("strona"), QStringLiteral("sayfa"), QStringLiteral("halaman"),
        QStringLiteral("muka surat"), QStringLiteral("trang"), QStringLiteral("页"), QStringLiteral("頁"), QStringLiteral("ページ"),
        QStringLiteral("쪽"), QStringLiteral("페이지"), QStringLiteral("صفحات"), QStringLiteral("صفحة"), QStringLiteral("पृष्ठ"),
        QStringLiteral("पेज"), QStringLiteral("หน้า"),
    };
    return list;
}

namespace {

// A count before the word, as the pattern "(\d[\d.,]*)\s*" + word (+ "(?!\p{L})" after a short
// Latin word) finds it, read from each place of the word backwards: white space (the pattern's
// \s), then a run of decimal digits, points and commas, whose first digit begins the count. The
// first place of the word with such a count is the pattern's first match (the run before a later
// place cannot reach back past the word's letters at an earlier one). Each character is looked
// at a bounded number of times, so a text of megabytes of digits or spaces is read in linear time
// (a backtracking matcher runs out of stack on such runs and finds nothing).
struct Suche {
    QString wort;
    bool schutz;   // no letter may follow the word
};

bool bekommtSchutz(const QString& wort)
{
    const QList<char32_t> scalars = Unicode::codePoints(wort);
    return Unicode::graphemeCount(wort) <= 4 && std::all_of(scalars.begin(), scalars.end(), [](char32_t c) { return c <= 0x024F; });
}

QList<Suche> suchen(const QStringList& liste)
{
    QList<Suche> out;
    for (const QString& wort : liste)
        out.append({ wort, bekommtSchutz(wort) });
    return out;
}

// The code point that ends before `at`, and where it begins.
std::pair<char32_t, qsizetype> davor(QStringView text, qsizetype at)
{
    const QChar low = text[at - 1];
    if (low.isLowSurrogate() && at >= 2 && text[at - 2].isHighSurrogate())
        return { QChar::surrogateToUcs4(text[at - 2], low), at - 2 };
    return { low.unicode(), at - 1 };
}

char32_t ab(QStringView text, qsizetype at)
{
    const QChar high = text[at];
    if (high.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(high, text[at + 1]);
    return high.unicode();
}

// What the pattern's \s matches (ICU): tab, line feed, form feed, carriage return and the
// separators of category Z.
bool istMusterLeerraum(char32_t c)
{
    static constexpr char32_t steuer[] = { u'\t', u'\n', u'\f', u'\r' };
    if (std::find(std::begin(steuer), std::end(steuer), c) != std::end(steuer))
        return true;
    const int8_t type = u_charType(UChar32(c));
    return type == U_SPACE_SEPARATOR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR;
}

bool istZiffer(char32_t c) { return u_charType(UChar32(c)) == U_DECIMAL_DIGIT_NUMBER; }

// The count's text before the first place of the word that has one; none when no place has.
std::optional<QStringView> zahlText(QStringView text, const Suche& s)
{
    for (qsizetype at = text.indexOf(s.wort); at >= 0; at = text.indexOf(s.wort, at + 1)) {
        const qsizetype nach = at + s.wort.size();
        if (s.schutz && nach < text.size() && u_isalpha(UChar32(ab(text, nach))))
            continue;
        qsizetype ende = at;
        while (ende > 0) {
            const auto [c, begin] = davor(text, ende);
            if (!istMusterLeerraum(c))
                break;
            ende = begin;
        }
        qsizetype lauf = ende;
        while (lauf > 0) {
            const auto [c, begin] = davor(text, lauf);
            if (c != u'.' && c != u',' && !istZiffer(c))
                break;
            lauf = begin;
        }
        for (qsizetype k = lauf; k < ende; k += QChar::requiresSurrogates(ab(text, k)) ? 2 : 1)
            if (istZiffer(ab(text, k)))
                return text.mid(k, ende - k);
    }
    return std::nullopt;
}

// The number of the capture: its points and commas removed, ASCII digits only, at least 1, and
// times `faktor` within a signed 64-bit integer.
std::optional<qint64> zahl(QStringView capture, qint64 faktor)
{
    QByteArray digits;
    digits.reserve(capture.size());
    for (QChar c : capture) {
        if (c == u'.' || c == u',')
            continue;
        if (c < u'0' || c > u'9')
            return std::nullopt;
        digits.append(char(c.unicode()));
    }
    qint64 value = 0;
    const auto [end, error] = std::from_chars(digits.constData(), digits.constData() + digits.size(), value);
    if (error != std::errc() || end != digits.constData() + digits.size() || digits.isEmpty() || value <= 0)
        return std::nullopt;
    if (value > std::numeric_limits<qint64>::max() / faktor)
        return std::nullopt;
    return value * faktor;
}

std::optional<qint64> zahlVor(const QString& text, const QList<Suche>& liste, qint64 faktor)
{
    for (const Suche& s : liste) {
        const auto capture = zahlText(text, s);
        if (!capture)
            continue;
        if (const auto value = zahl(*capture, faktor))
            return value;
    }
    return std::nullopt;
}

bool istLeer(QStringView line) { return Unicode::trimmedWhitespace(line).isEmpty(); }

} // namespace

std::optional<qint64> gewuenschteWoerter(const QString& anfrage)
{
    static const QList<Suche> nachWoertern = suchen(woerterListe());
    static const QList<Suche> nachSeiten = suchen(seitenListe());
    const QString text = Unicode::lowercased(anfrage);
    if (const auto words = zahlVor(text, nachWoertern, 1))
        return words;
    return zahlVor(text, nachSeiten, 400);
}

bool brauchtAbschnittsweise(std::optional<qint64> gewuenscht, bool gliederungVorhanden)
{
    return gliederungVorhanden || (gewuenscht && *gewuenscht > woerterJeAufruf);
}

QList<Abschnitt> abschnitte(const QString& gliederung)
{
    QList<Abschnitt> out;
    std::optional<QString> heading;
    QStringList hints;
    const auto abschliessen = [&] {
        if (heading && !Unicode::trimmed(*heading).isEmpty())
            out.append({ *heading, Unicode::trimmed(hints.join(QLatin1Char(' '))) });
    };
    for (const QString& line : Unicode::lines(gliederung)) {
        const QString trimmed = Unicode::trimmedWhitespace(line);
        if (Unicode::startsWithCharacters(trimmed, u"#")) {
            abschliessen();
            qsizetype hashes = 0;
            while (hashes < trimmed.size() && trimmed[hashes] == u'#')
                ++hashes;
            heading = Unicode::trimmedWhitespace(QStringView(trimmed).mid(hashes));
            hints.clear();
        } else if (!trimmed.isEmpty() && heading) {
            hints.append(trimmed);
        }
    }
    abschliessen();
    return out;
}

std::optional<qint64> woerterJeAbschnitt(std::optional<qint64> gesamt, qint64 anzahl)
{
    if (!gesamt || anzahl <= 0)
        return std::nullopt;
    return std::clamp<qint64>(*gesamt / anzahl, 120, woerterJeAufruf);
}

QString kurzfassung(const QList<Geschrieben>& abschnitte, qint64 hoechstens)
{
    QStringList entries;
    for (const auto& [heading, text] : abschnitte) {
        QStringList kept;
        for (const QString& line : Unicode::lines(text)) {
            if (!istLeer(line))
                kept.append(line);
            if (kept.size() == 2)
                break;
        }
        entries.append(QStringLiteral("## ") + heading + QLatin1Char('\n') + Unicode::graphemePrefix(kept.join(QLatin1Char(' ')), 220));
    }
    const QString all = entries.join(QStringLiteral("\n\n"));
    if (hoechstens <= 0)
        return QString();
    return Unicode::graphemeSuffix(all, hoechstens);
}

QString zusammenbauen(const QList<Geschrieben>& abschnitte)
{
    QStringList parts;
    for (const auto& [heading, text] : abschnitte) {
        const QString body = Unicode::trimmed(text);
        const bool hasHeading = Unicode::startsWithCharacters(body, QStringLiteral("## ") + heading)
            || Unicode::startsWithCharacters(body, QStringLiteral("# ") + heading);
        parts.append(hasHeading ? body : QStringLiteral("## ") + heading + QStringLiteral("\n\n") + body);
    }
    return parts.join(QStringLiteral("\n\n"));
}

} // namespace Langschrift
