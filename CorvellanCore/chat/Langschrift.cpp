#include "chat/Langschrift.h"

#include "foundation/IcuRegex.h"
#include "foundation/Text.h"

#include <QStringList>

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

// A count before the word: a digit, then digits, points and commas, white space, the word, and
// after a short Latin word no further letter. The match may begin only where a run of digits,
// points and commas begins (its points and commas before the first digit are skipped), and the
// runs are taken possessively: the first match and its number are those of the plain pattern,
// found in linear time also on a long run of digits.
struct Suche {
    QString wort;
    IcuRegex muster;
};

bool bekommtSchutz(const QString& wort)
{
    const QList<char32_t> scalars = Unicode::codePoints(wort);
    return Unicode::graphemeCount(wort) <= 4 && std::all_of(scalars.begin(), scalars.end(), [](char32_t c) { return c <= 0x024F; });
}

QList<Suche> suchen(const QStringList& liste)
{
    QList<Suche> out;
    for (const QString& wort : liste) {
        const QString muster = QStringLiteral("(?<![\\d.,])[.,]*+(\\d[\\d.,]*+)\\s*+") + IcuRegex::escape(wort)
            + (bekommtSchutz(wort) ? QStringLiteral("(?!\\p{L})") : QString());
        out.append({ wort, IcuRegex(muster) });
    }
    return out;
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
        // A word absent from the text cannot match; most requests name none of the list.
        if (!s.muster.isValid() || !text.contains(s.wort))
            continue;
        const auto match = s.muster.firstMatch(text);
        if (!match)
            continue;
        if (const auto value = zahl(match->captured(text, 1), faktor))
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
