// Reading the model's answer and the checks that make an extraction trustworthy: repair of bare
// values, bank-statement totals, quantity rows and the comparison with the recognised text.

#include "fields/DocumentExtractor.h"

#include "foundation/CoreJSON.h"
#include "foundation/IcuRegex.h"
#include "foundation/JsonValues.h"
#include "foundation/JsonWriter.h"
#include "foundation/LogManager.h"
#include "foundation/Mengenspalten.h"
#include "foundation/MessageFormat.h"
#include "foundation/Text.h"
#include "foundation/Zahlenleser.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QVariant>

#include <charconv>
#include <cmath>

namespace DocumentExtractor {
namespace {

// Work limit of the patterns run over model answers and page texts (ICU's units, roughly
// milliseconds); a search that exceeds it counts as no match.
constexpr int patternTimeLimit = 2000;

std::optional<QJsonObject> parseObject(const QString& text)
{
    QJsonParseError error;
    const QJsonDocument document = JsonValues::read(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

// A bare value that JSON reads as it stands: a number in JSON's own syntax.
bool isJsonNumber(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto digit = [&](qsizetype at) { return at < n && text[at] >= u'0' && text[at] <= u'9'; };
    if (i < n && text[i] == u'-')
        ++i;
    if (!digit(i))
        return false;
    if (text[i] == u'0')
        ++i;
    else
        while (digit(i))
            ++i;
    if (i < n && text[i] == u'.') {
        ++i;
        if (!digit(i))
            return false;
        while (digit(i))
            ++i;
    }
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        if (!digit(i))
            return false;
        while (digit(i))
            ++i;
    }
    return i == n;
}

QString mitGruppen(const QString& ganzzahl, const QString& gruppe)
{
    if (gruppe.isEmpty() || ganzzahl.size() <= 3)
        return ganzzahl;
    QString out;
    const qsizetype first = ganzzahl.size() % 3;
    for (qsizetype i = 0; i < ganzzahl.size(); ++i) {
        if (i > 0 && (i - first) % 3 == 0)
            out += gruppe;
        out += ganzzahl[i];
    }
    return out;
}

// Characters of the numeric property (numbers of every script).
int ziffernzahl(const QString& text)
{
    int count = 0;
    for (char32_t c : Unicode::codePoints(text))
        if (QChar::isNumber(c))
            ++count;
    return count;
}

QStringList woerter(const QString& text)
{
    QStringList words;
    QString current;
    auto finish = [&] {
        if (Unicode::graphemeCount(current) > 2)
            words.append(current);
        current.clear();
    };
    for (char32_t c : Unicode::codePoints(text)) {
        if (QChar::isLetterOrNumber(c) || QChar::isMark(c))
            current += Unicode::fromCodePoint(c);
        else
            finish();
    }
    finish();
    return words;
}

const IcuRegex& isoDatumMuster()
{
    static const IcuRegex pattern(uR"(\b(\d{4})-(\d{2})-(\d{2})\b)");
    return pattern;
}

struct Abgleich {
    QString suchtext;
    QStringList woerter;
    QJsonArray korrekturen;
    QJsonArray nichtGefunden;

    QJsonValue pruefe(const QJsonValue& value, const QString& pfad)
    {
        if (value.isDouble() || value.isBool()) {
            const QString s = JsonWriter::numberText(value);
            if (s.size() < 3)
                return value;
            const double d = value.isBool() ? (value.toBool() ? 1.0 : 0.0) : value.toDouble();
            for (const QString& form : schreibweisen(d, s))
                if (suchtext.contains(form))
                    return value;
            nichtGefunden.append(pfad + QStringLiteral(": ") + s);
            return value;
        }
        if (!value.isString())
            return value;
        const QString t = value.toString();
        const QStringList daten = isoDaten(t);
        if (!daten.isEmpty()) {
            for (const QString& datum : daten) {
                bool gefunden = false;
                for (const QString& form : schreibweisen(datum))
                    if (suchtext.contains(form)) {
                        gefunden = true;
                        break;
                    }
                if (!gefunden) {
                    nichtGefunden.append(pfad + QStringLiteral(": ") + t);
                    return value;
                }
            }
            return value;
        }
        const qsizetype laenge = Unicode::graphemeCount(t);
        if (laenge < 4 || laenge > 40 || ziffernzahl(t) < 3)
            return value;
        const QString klein = Unicode::lowercased(t);
        if (suchtext.contains(klein))
            return value;
        QStringList kandidaten;
        for (const QString& wort : std::as_const(woerter)) {
            const qsizetype wortlaenge = Unicode::graphemeCount(wort);
            if ((wortlaenge == laenge + 1 || wortlaenge == laenge + 2) && enthaeltTeilfolge(wort, t))
                kandidaten.append(wort);
        }
        bool einig = !kandidaten.isEmpty();
        for (const QString& kandidat : std::as_const(kandidaten))
            if (Unicode::lowercased(kandidat) != Unicode::lowercased(kandidaten.first()))
                einig = false;
        if (einig) {
            korrekturen.append(QJsonObject { { QStringLiteral("field"), pfad },
                                             { QStringLiteral("was"), t },
                                             { QStringLiteral("now"), kandidaten.first() } });
            return kandidaten.first();
        }
        nichtGefunden.append(pfad + QStringLiteral(": ") + t);
        return value;
    }
};

} // namespace

std::optional<QJsonObject> jsonObject(const QString& answer)
{
    if (const auto balanced = CoreJSON::firstBalancedJSONObject(answer)) {
        if (auto object = parseObject(*balanced))
            return object;
    }
    const QString repaired = repariereNackteWerte(answer);
    const QString candidate = CoreJSON::firstBalancedJSONObject(repaired).value_or(repaired);
    if (auto object = parseObject(candidate)) {
        LogManager::shared().log(MessageFormat::localized("The model returned unreadable values in number fields – they were set to null."),
                                 LogLevel::warning);
        return object;
    }
    return std::nullopt;
}

QString repariereNackteWerte(const QString& text)
{
    static const IcuRegex pattern(uR"(("(?:[^"\\]|\\.)*"\s*:\s*)([^"\s\[\{][^,\}\]]*?)(\s*[,\}]))");
    if (!pattern.isValid())
        return text;
    bool timedOut = false;
    const QList<IcuRegex::Match> matches = pattern.allMatches(text, patternTimeLimit, &timedOut);
    if (timedOut)
        return text;
    QString out;
    qsizetype copied = 0;
    for (const IcuRegex::Match& match : matches) {
        QString wert = match.captured(text, 2);
        qsizetype a = 0, b = wert.size();
        while (a < b && (wert[a] == u' ' || wert[a] == u'\t'))
            ++a;
        while (b > a && (wert[b - 1] == u' ' || wert[b - 1] == u'\t'))
            --b;
        wert = wert.mid(a, b - a);
        if (isJsonNumber(wert) || wert == u"true" || wert == u"false" || wert == u"null")
            continue;
        out += QStringView(text).mid(copied, match.start - copied);
        out += match.captured(text, 1) + QStringLiteral("null") + match.captured(text, 3);
        copied = match.end;
    }
    out += QStringView(text).mid(copied);
    return out;
}

std::optional<double> number(const QJsonValue& value)
{
    if (value.isBool())
        return value.toBool() ? 1.0 : 0.0;
    if (value.isDouble())
        return value.toDouble();
    if (value.isString())
        return Zahlenleser::zahl(value.toString());
    return std::nullopt;
}

double gerundet2(double value)
{
    return std::round(value * 100.0) / 100.0;
}

void appendComputedStatementFieldsIfApplicable(QJsonObject& object)
{
    const QString keys[] = { QStringLiteral("openingBalance"), QStringLiteral("closingBalance"),
                             QStringLiteral("totalDebits"), QStringLiteral("totalCredits") };
    bool any = false;
    for (const QString& key : keys)
        any = any || object.contains(key);
    if (!any)
        return;
    const auto o = number(object.value(keys[0]));
    const auto c = number(object.value(keys[1]));
    const auto d = number(object.value(keys[2]));
    const auto k = number(object.value(keys[3]));
    if (o && c)
        object.insert(QStringLiteral("difference"), gerundet2(*c - *o));
    const bool match = o && c && d && k && std::fabs(*o + *k - *d - *c) < 0.01;
    object.insert(QStringLiteral("balancesMatch"), match);
}

void appendComputedRowChecksIfApplicable(QJsonObject& object)
{
    int getestet = 0;
    int markiert = 0;
    // Members are read and rewritten through the iteration (see JsonValues).
    for (auto member = object.begin(); member != object.end(); ++member) {
        const QJsonValue value = member.value();
        if (!JsonValues::isListOfObjects(value) || value.toArray().isEmpty())
            continue;
        QJsonArray rows = value.toArray();
        for (qsizetype i = 0; i < rows.size(); ++i) {
            QJsonObject row = rows.at(i).toObject();
            const QVariantMap felder = row.toVariantMap();
            const auto tKey = Mengenspalten::schluessel(felder, Mengenspalten::gesamt());
            const auto gKey = Mengenspalten::schluessel(felder, Mengenspalten::gut());
            const auto bKey = Mengenspalten::schluessel(felder, Mengenspalten::schlecht());
            const int rollen = int(tKey.has_value()) + int(gKey.has_value()) + int(bKey.has_value());
            if (rollen == 0)
                continue;
            ++getestet;
            const auto markieren = [&] {
                JsonValues::setMember(row, QStringLiteral("checkFailed"), true);
                ++markiert;
            };
            if (rollen < 3) {
                markieren();
            } else {
                const auto t = number(JsonValues::member(row, *tKey));
                const auto g = number(JsonValues::member(row, *gKey));
                const auto b = number(JsonValues::member(row, *bKey));
                auto berechnet = [&](const QString& feld, double wert) {
                    JsonValues::setMember(row, feld, gerundet2(wert));
                    JsonValues::setMember(row, QStringLiteral("computedField"), feld);
                    markieren();
                };
                if (t && g && b) {
                    if (std::fabs(*g + *b - *t) >= 0.01)
                        markieren();
                } else if (t && b && !g) {
                    berechnet(*gKey, *t - *b);
                } else if (t && g && !b) {
                    berechnet(*bKey, *t - *g);
                } else if (g && b && !t) {
                    berechnet(*tKey, *g + *b);
                } else {
                    markieren();
                }
            }
            rows[i] = row;
        }
        member.value() = rows;
    }
    if (getestet > 0) {
        object.insert(QStringLiteral("rowsMatch"), markiert == 0);
        object.insert(QStringLiteral("rowsToCheck"), markiert);
    }
}

void reconcileWithOCR(QJsonObject& object, const QString& ocrText)
{
    const QString trimmed = Unicode::trimmed(ocrText);
    if (Unicode::graphemeCount(trimmed) < 11)
        return;
    Abgleich abgleich;
    abgleich.woerter = woerter(trimmed);
    if (abgleich.woerter.isEmpty())
        return;
    abgleich.suchtext = Unicode::lowercased(trimmed);
    for (auto member = object.begin(); member != object.end(); ++member) {
        const QString key = member.key();
        const QJsonValue value = member.value();
        if (JsonValues::isListOfObjects(value)) {
            QJsonArray rows = value.toArray();
            for (qsizetype i = 0; i < rows.size(); ++i) {
                QJsonObject row = rows.at(i).toObject();
                for (auto cell = row.begin(); cell != row.end(); ++cell) {
                    const QString pfad = key + QLatin1Char('[') + QString::number(i) + QStringLiteral("].") + cell.key();
                    cell.value() = abgleich.pruefe(cell.value(), pfad);
                }
                rows[i] = row;
            }
            member.value() = rows;
        } else {
            member.value() = abgleich.pruefe(value, key);
        }
    }
    if (!abgleich.korrekturen.isEmpty())
        object.insert(QStringLiteral("correctedFromOCR"), abgleich.korrekturen);
    if (!abgleich.nichtGefunden.isEmpty())
        object.insert(QStringLiteral("notInOCR"), abgleich.nichtGefunden);
}

QStringList schreibweisen(double number, const QString& eigenerTextDerZahl)
{
    QSet<QString> forms;
    forms.insert(eigenerTextDerZahl.toLower());
    if (!std::isfinite(number))
        return QStringList(forms.begin(), forms.end());
    struct Trenner { QString gruppe; QString dezimal; };
    const Trenner paare[] = {
        { QStringLiteral("."), QStringLiteral(",") }, { QStringLiteral(","), QStringLiteral(".") },
        { QString(), QStringLiteral(",") },            { QString(), QStringLiteral(".") },
        { QStringLiteral(" "), QStringLiteral(",") }, { QStringLiteral("'"), QStringLiteral(".") },
    };
    for (int stellen = 0; stellen <= 4; ++stellen) {
        // The formatted text reads back as the rounded value; it counts only when that is the number.
        const QString fest = QString::number(std::fabs(number), 'f', stellen);
        const double gelesen = fest.toDouble();
        if (std::fabs(gelesen - std::fabs(number)) >= 1e-9)
            continue;
        const qsizetype punkt = fest.indexOf(u'.');
        const QString ganz = punkt < 0 ? fest : fest.left(punkt);
        const QString bruch = punkt < 0 ? QString() : fest.mid(punkt + 1);
        const bool negativ = number < 0 && gelesen != 0.0;
        for (const Trenner& paar : paare) {
            QString text = mitGruppen(ganz, paar.gruppe);
            if (!bruch.isEmpty())
                text += paar.dezimal + bruch;
            forms.insert(negativ ? QStringLiteral("-") + text : text);
        }
    }
    return QStringList(forms.begin(), forms.end());
}

QStringList isoDaten(const QString& text)
{
    const IcuRegex& pattern = isoDatumMuster();
    if (!pattern.isValid())
        return {};
    bool timedOut = false;
    const QList<IcuRegex::Match> matches = pattern.allMatches(text, patternTimeLimit, &timedOut);
    if (timedOut)
        return {};
    QStringList daten;
    for (const IcuRegex::Match& match : matches)
        daten.append(match.captured(text));
    return daten;
}

QStringList schreibweisen(const QString& isoDatum)
{
    const QStringList teile = isoDatum.split(u'-');
    int werte[3] = {};
    bool ok = teile.size() == 3;
    for (int i = 0; ok && i < 3; ++i) {
        for (QChar c : teile[i])
            ok = ok && c >= u'0' && c <= u'9';
        ok = ok && !teile[i].isEmpty();
        if (ok)
            werte[i] = teile[i].toInt(&ok);
    }
    if (!ok)
        return { isoDatum };
    const int y = werte[0], m = werte[1], d = werte[2];
    const QString dd = QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0'));
    const QString mm = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
    const QString ds = QString::number(d), ms = QString::number(m);
    const QString yyyy = QString::number(y);
    const QString yy = QStringLiteral("%1").arg(y % 100, 2, 10, QLatin1Char('0'));
    return {
        isoDatum,
        dd + u'.' + mm + u'.' + yyyy,
        ds + u'.' + ms + u'.' + yyyy,
        dd + u'.' + mm + u'.' + yy,
        ds + u'.' + ms + u'.' + yy,
        dd + QStringLiteral(". ") + mm + QStringLiteral(". ") + yyyy,
        ds + QStringLiteral(". ") + ms + QStringLiteral(". ") + yyyy,
        dd + u'/' + mm + u'/' + yyyy,
        mm + u'/' + dd + u'/' + yyyy,
        ds + u'/' + ms + u'/' + yyyy,
        ms + u'/' + ds + u'/' + yyyy,
    };
}

bool enthaeltTeilfolge(const QString& text, const QString& teilfolge)
{
    const QStringList heu = Unicode::graphemes(Unicode::lowercased(text));
    const QStringList nadel = Unicode::graphemes(Unicode::lowercased(teilfolge));
    qsizetype j = 0;
    for (qsizetype i = 0; i < heu.size() && j < nadel.size(); ++i)
        if (heu[i] == nadel[j])
            ++j;
    return j == nadel.size();
}

} // namespace DocumentExtractor
