#include "fields/Dokumentauskunft.h"

#include "fields/FieldFormat.h"
#include "fields/FieldText.h"
#include "foundation/IcuRegex.h"
#include "foundation/JsonValues.h"
#include "foundation/Text.h"
#include "foundation/Textschrift.h"
#include "foundation/Zahlenleser.h"

#include <QDate>
#include <QHash>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>

#include <unicode/uchar.h>

#include <cmath>

namespace Dokumentauskunft {
namespace {

using Kind = ExtractedField::Kind;
using FieldFormat::CalendarUnit;

using FieldText::isNumeric;

// Digits of other scripts as the ASCII digit of the same value.
char32_t asciiDigit(char32_t c)
{
    for (const char32_t zero : { 0x0660u, 0x06F0u, 0x0966u, 0x0E50u, 0xFF10u })
        if (c >= zero && c <= zero + 9)
            return U'0' + (c - zero);
    return c;
}

const IcuRegex& writtenNumber()
{
    static const IcuRegex re(QStringLiteral(R"(\d[\d.,'’\u066B\u066C\u00A0\u2009\u202F ]*\d|\d)"));
    return re;
}

// The evidence a text offers: its lowered and compact forms and the numbers written in it.
struct Beleg {
    QString lowered;
    QString compact;
    QList<double> numbers;
    QSet<qint64> numberParts;

    explicit Beleg(QStringView text)
    {
        QString digits;
        digits.reserve(text.size());
        for (const char32_t c : Unicode::codePoints(text))
            digits += Unicode::fromCodePoint(asciiDigit(c));
        lowered = Unicode::lowercased(digits);
        compact.reserve(lowered.size());
        for (const char32_t c : Unicode::codePoints(lowered))
            if (!Unicode::isWhitespaceOrNewline(c))
                compact += Unicode::fromCodePoint(c);

        if (!writtenNumber().isValid())
            return;
        for (const IcuRegex::Match& match : writtenNumber().allMatches(lowered)) {
            const QString written = match.captured(lowered);
            if (const auto value = Zahlenleser::zahl(written))
                numbers.append(*value);
            QString piece;
            const auto takePiece = [&] {
                if (const auto part = FieldText::decimalInteger(piece))
                    numberParts.insert(*part);
                piece.clear();
            };
            for (const char32_t c : Unicode::codePoints(written)) {
                if (isNumeric(c))
                    piece += Unicode::fromCodePoint(c);
                else if (!piece.isEmpty())
                    takePiece();
            }
            if (!piece.isEmpty())
                takePiece();
        }
    }

    // The day of month and the year, or the year in one of the eras documents write (two digits,
    // Thai Buddhist, Japanese Reiwa, Minguo), are numbers of the text; the month plays no part.
    bool nenntDatum(Date date) const
    {
        const QDate day = FieldFormat::localDay(date);
        if (!numberParts.contains(day.day()))
            return false;
        const qint64 year = day.year();
        for (const qint64 written : { year, year % 100, year + 543, year - 2018, year - 1911 })
            if (numberParts.contains(written))
                return true;
        return false;
    }

    // The name's first word of more than two characters occurs in the text; a name without such a
    // word must occur whole, spaces ignored.
    bool nenntNamen(QStringView name) const
    {
        const Beleg own(name);
        for (const QStringView word : FieldText::words(own.lowered))
            if (Unicode::graphemeCount(word) > 2)
                return lowered.contains(word);
        return Unicode::graphemeCount(own.compact) >= 2 && compact.contains(own.compact);
    }
};

bool isNothing(const QString& value)
{
    static const QSet<QString> words { "null", "none", "n/a", "unknown", "-", QStringLiteral("\u2013") };
    return value.isEmpty() || words.contains(Unicode::lowercased(value));
}

// A key's value: a text or a number, trimmed; nothing for other JSON types and for the words
// models write for "not stated".
std::optional<QString> read(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    QString text;
    if (value.isString()) {
        text = Unicode::trimmed(value.toString());
    } else if (value.isDouble()) {
        text = Unicode::trimmed(QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest));
    } else {
        return std::nullopt;
    }
    if (isNothing(text))
        return std::nullopt;
    return text;
}

std::optional<Date> readDate(const QJsonObject& object, const char* key, const Beleg& beleg)
{
    const auto value = read(object, key);
    if (!value)
        return std::nullopt;
    const auto date = isoDatum(*value);
    if (!date || !beleg.nenntDatum(*date))
        return std::nullopt;
    return date;
}

ExtractedField dateField(Kind kind, Date date)
{
    return ExtractedField(kind, FieldFormat::day(date), date);
}

bool containsCodePointIn(QStringView text, char32_t first, char32_t last)
{
    for (const char32_t c : Unicode::codePoints(text))
        if (c >= first && c <= last)
            return true;
    return false;
}

// The ISO code of a currency as models write it (a code, a sign or a common alias), or nothing.
// A yen sign is read by the document: Japanese when it has kana, Chinese when it has ideographs
// without kana.
std::optional<QString> waehrung(const std::optional<QString>& value, QStringView text)
{
    if (!value)
        return std::nullopt;
    QString code = Unicode::trimmedWhitespace(Unicode::uppercased(*value));
    if (code.isEmpty())
        return std::nullopt;
    static const QHash<QString, QString> aliases = {
        { "TL", "TRY" },   { "YTL", "TRY" },  { QStringLiteral("₺"), "TRY" },  { "RMB", "CNY" },
        { "CNH", "CNY" },  { QStringLiteral("CN¥"), "CNY" }, { QStringLiteral("ZŁ"), "PLN" }, { QStringLiteral("KČ"), "CZK" },
        { QStringLiteral("¥"), "JPY" }, { QStringLiteral("￥"), "JPY" }, { QStringLiteral("円"), "JPY" }, { QStringLiteral("元"), "CNY" },
        { "NT$", "TWD" },  { "RS", "INR" },   { QStringLiteral("₹"), "INR" },  { "SFR", "CHF" },
        { "FR", "CHF" },   { QStringLiteral("€"), "EUR" }, { "$", "USD" },     { "US$", "USD" },
        { QStringLiteral("£"), "GBP" }, { QStringLiteral("₩"), "KRW" }, { QStringLiteral("원"), "KRW" }, { QStringLiteral("฿"), "THB" },
    };
    code = aliases.value(code, code);
    if (!FieldFormat::isCommonCurrencyCode(code))
        return std::nullopt;
    if ((code == u"JPY" || code == u"CNY") && containsCodePointIn(text, 0x4E00, 0x9FFF))
        return containsCodePointIn(text, 0x3040, 0x30FF) ? QStringLiteral("JPY") : QStringLiteral("CNY");
    return code;
}

std::optional<CalendarUnit> einheit(const QString& value)
{
    const QString lowered = Unicode::lowercased(value);
    QStringView unit(lowered);
    const auto stripped = [](QChar c) { return c == u's' || c == u' '; };
    while (!unit.isEmpty() && stripped(unit.front()))
        unit = unit.mid(1);
    while (!unit.isEmpty() && stripped(unit.back()))
        unit.chop(1);
    if (unit == u"day")
        return CalendarUnit::day;
    if (unit == u"week")
        return CalendarUnit::week;
    if (unit == u"month")
        return CalendarUnit::month;
    if (unit == u"year")
        return CalendarUnit::year;
    return std::nullopt;
}

struct Auszug {
    Textschrift::Fall schrift;
    qsizetype grenze;
};

// The part of the document the model sees, by the script the text is mostly written in: whole up
// to the limit, else its first three quarters of the limit, an ellipsis line and its last quarter.
QString ausschnitt(QStringView text)
{
    static constexpr Auszug grenzen[] = {
        { Textschrift::lateinisch, 6000 }, { Textschrift::kyrillisch, 6000 }, { Textschrift::cjk, 2000 },
        { Textschrift::arabisch, 3500 },   { Textschrift::indisch, 3500 },    { Textschrift::thai, 2000 },
    };
    const Textschrift schrift = Textschrift::erkenne(text);
    qsizetype grenze = 6000;
    for (const Auszug& a : grenzen)
        if (a.schrift == Textschrift::Fall(schrift))
            grenze = a.grenze;
    if (FieldText::hasFewerCharacters(text, grenze + 1))
        return text.toString();
    const qsizetype kopf = grenze * 3 / 4;
    return Unicode::graphemePrefix(text, kopf) + QStringLiteral("\n\u2026\n") + Unicode::graphemeSuffix(text, grenze - kopf);
}

bool hasLineBreak(QStringView text)
{
    for (const char32_t c : Unicode::codePoints(text))
        if (Unicode::isNewline(c))
            return true;
    return false;
}

bool hasNumericCharacter(QStringView text)
{
    for (const char32_t c : Unicode::codePoints(text))
        if (isNumeric(c))
            return true;
    return false;
}

} // namespace

std::optional<Date> isoDatum(QStringView text)
{
    const QString head = Unicode::graphemePrefix(text, 10);
    QList<qint64> numbers;
    for (const QStringView piece : QStringView(head).tokenize(u'-', Qt::SkipEmptyParts))
        if (const auto n = FieldText::decimalInteger(piece))
            numbers.append(*n);
    if (numbers.size() != 3)
        return std::nullopt;
    const qint64 year = numbers[0], month = numbers[1], day = numbers[2];
    if (year < 1990 || year > 2100 || month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    const QDate date { int(year), int(month), int(day) };
    if (!date.isValid())
        return std::nullopt;
    return FieldFormat::startOfDay(date);
}

QString auftrag(QStringView text, QStringView anzeigesprache)
{
    QString prompt;
    prompt += u"Read the document text below and return JSON with exactly these keys. ";
    prompt += regeln;
    prompt += u"\n\"kind\": the type of the document in one to three words, written in ";
    prompt += anzeigesprache;
    prompt += u" (for example the ";
    prompt += anzeigesprache;
    prompt += u" words for invoice, rental contract, insurance policy, bank statement, payment reminder, tax assessment, warranty, quote, letter). null if unclear.\n";
    prompt += schluessel;
    prompt += u"\n\nDocument text:\n";
    prompt += ausschnitt(text);
    return prompt;
}

std::optional<Ergebnis> hole(const QString& text, const QString& anzeigesprache, const Modell& modell)
{
    if (FieldText::hasFewerCharacters(Unicode::trimmed(text), 40) || !modell)
        return std::nullopt;
    const QString prompt = auftrag(text, anzeigesprache);
    QString antwort;
    try {
        antwort = modell(system.toString(), prompt);
    } catch (...) {
        return std::nullopt;
    }
    auto ergebnis = werte(antwort, text);
    if (!ergebnis || ergebnis->istLeer())
        return std::nullopt;
    return ergebnis;
}

std::optional<Ergebnis> werte(QStringView antwort, QStringView text)
{
    const qsizetype first = antwort.indexOf(u'{');
    const qsizetype last = antwort.lastIndexOf(u'}');
    if (first < 0 || last <= first)
        return std::nullopt;
    QJsonParseError error {};
    const QJsonDocument document = JsonValues::read(antwort.mid(first, last - first + 1).toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return werte(document.object(), text);
}

Ergebnis werte(const QJsonObject& objekt, QStringView text)
{
    const Beleg beleg(text);
    Ergebnis ergebnis;
    QList<ExtractedField>& felder = ergebnis.felder;

    if (const auto date = readDate(objekt, "date", beleg))
        felder.append(dateField(Kind::date, *date));

    if (const auto sender = read(objekt, "sender"))
        if (Unicode::graphemeCount(*sender) <= 80 && beleg.nenntNamen(*sender))
            felder.append(ExtractedField(Kind::sender, *sender));

    if (const auto written = read(objekt, "amount")) {
        const auto amount = Zahlenleser::zahl(*written);
        const auto inText = [&](double value) {
            for (const double n : beleg.numbers)
                if (std::abs(n - value) < 0.005)
                    return true;
            return false;
        };
        if (amount && *amount > 0 && inText(*amount)) {
            const auto code = waehrung(read(objekt, "currency"), text);
            felder.append(ExtractedField(Kind::amount, code ? FieldFormat::currency(*amount, *code) : FieldFormat::decimalTwoPlaces(*amount)));
        }
    }

    if (const auto due = readDate(objekt, "dueDate", beleg))
        felder.append(dateField(Kind::dueDate, *due));

    const std::pair<const char*, Kind> identifiers[] = {
        { "invoiceNumber", Kind::invoiceNumber }, { "customerNumber", Kind::customerNumber }, { "iban", Kind::iban } };
    for (const auto& [key, kind] : identifiers) {
        const auto value = read(objekt, key);
        if (!value || Unicode::graphemeCount(*value) > 40 || !hasNumericCharacter(*value))
            continue;
        const Beleg own(*value);
        if (Unicode::graphemeCount(own.compact) < 3 || !beleg.compact.contains(own.compact))
            continue;
        felder.append(ExtractedField(kind, *value));
    }

    const auto contractEnd = readDate(objekt, "contractEnd", beleg);
    if (contractEnd)
        felder.append(dateField(Kind::contractEnd, *contractEnd));

    [&] {
        const auto countText = read(objekt, "noticeCount");
        const auto number = countText ? Zahlenleser::zahl(*countText) : std::nullopt;
        if (!number || !std::isfinite(*number))
            return;
        const double truncated = std::trunc(*number);
        if (truncated < 1 || truncated > 60)
            return;
        const int count = int(truncated);
        const auto unitText = read(objekt, "noticeUnit");
        const auto unit = unitText ? einheit(*unitText) : std::nullopt;
        if (!unit)
            return;
        felder.append(ExtractedField(Kind::noticePeriod, FieldFormat::duration(count, *unit).value_or(QString::number(count))));
        if (contractEnd)
            if (const auto cancelBy = FieldFormat::adding(*contractEnd, -count, *unit))
                felder.append(dateField(Kind::cancelBy, *cancelBy));
    }();

    if (const auto until = readDate(objekt, "warrantyUntil", beleg))
        felder.append(dateField(Kind::warrantyUntil, *until));

    if (const auto art = read(objekt, "kind"))
        if (Unicode::graphemeCount(*art) <= 40 && !hasLineBreak(*art))
            ergebnis.art = *art;
    return ergebnis;
}

QList<ExtractedField> zusammengefuehrt(const QList<ExtractedField>& modell, const QList<ExtractedField>& regeln)
{
    if (regeln.isEmpty())
        return modell;
    QList<ExtractedField> merged = modell;
    const auto hasIban = [&] {
        return std::any_of(merged.begin(), merged.end(), [](const ExtractedField& f) { return f.kind == Kind(Kind::iban); });
    };
    for (const ExtractedField& field : regeln)
        if (field.kind == Kind(Kind::iban) && !hasIban())
            merged.append(field);
    return merged;
}

} // namespace Dokumentauskunft
