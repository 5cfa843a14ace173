#include "fields/FieldExtractor.h"

#include "fields/FieldExtractorRules.h"
#include "fields/FieldText.h"
#include "fields/FoldedText.h"
#include "foundation/IcuRegex.h"
#include "foundation/MessageFormat.h"
#include "foundation/Text.h"

#include <QHash>

#include <algorithm>

namespace FieldExtractor {
namespace {

using Kind = ExtractedField::Kind;
using FieldFormat::CalendarUnit;

// Every pattern of the rules is fixed: each is compiled once, on first use, and shared.
#define FIELD_PATTERN(name, options, source)                      \
    const IcuRegex& name()                                         \
    {                                                              \
        static const IcuRegex re(QStringLiteral(source), options); \
        return re;                                                 \
    }

FIELD_PATTERN(numericDate, IcuRegex::NoOptions, R"(\b(\d{1,2})\.\s?(\d{1,2})\.\s?(\d{4})\b)")
FIELD_PATTERN(namedMonthDate, IcuRegex::NoOptions, R"(\b(\d{1,2})\.\s?([A-Za-zäöüÄÖÜ]{3,9})\s(\d{4})\b)")
FIELD_PATTERN(isoDate, IcuRegex::NoOptions, R"(\b(\d{4})-(\d{2})-(\d{2})\b)")

FIELD_PATTERN(invoiceNumberPattern, IcuRegex::CaseInsensitive,
              R"((?:rechnungs|invoice)[\s\-]?(?:nummer|nr\.?|number|no\.?)\s*[:#]?\s*([A-Z0-9][A-Z0-9\-/.]{2,24}))")
FIELD_PATTERN(customerNumberPattern, IcuRegex::CaseInsensitive,
              R"((?:kunden|customer)[\s\-]?(?:nummer|nr\.?|number|no\.?)\s*[:#]?\s*([A-Z0-9][A-Z0-9\-/.]{2,24}))")
FIELD_PATTERN(paymentTerm, IcuRegex::CaseInsensitive, R"((?:innerhalb von|innerhalb|zahlbar in|within)\s+(\d{1,3})\s+(?:tagen|tage|days))")
FIELD_PATTERN(noticePattern, IcuRegex::CaseInsensitive,
              R"((?:kündigungsfrist|notice period)[^\n]{0,25}?(\d{1,2}|ein|eine|einem|zwei|drei|vier|sechs|zwölf|one|two|three|six)\s*(monat|monate|monaten|woche|wochen|tag|tage|tagen|month|months|week|weeks|day|days))")
FIELD_PATTERN(warrantyLabel, IcuRegex::CaseInsensitive, R"((garantie|gewährleistung|warranty)[^\n]{0,40}?bis)")
FIELD_PATTERN(warrantyYearsBefore, IcuRegex::CaseInsensitive,
              R"((\d{1,2}|ein|zwei|drei|fünf|zehn)\s*jahre?\s*(?:garantie|gewährleistung|warranty))")
FIELD_PATTERN(warrantyYearsAfter, IcuRegex::CaseInsensitive,
              R"((?:garantie|gewährleistung|warranty)[^\n]{0,30}?(\d{1,2}|ein|zwei|drei|fünf|zehn)\s*(?:jahre?|years?))")

#undef FIELD_PATTERN

// The label words, matched case-insensitively anywhere (no word boundaries), in their order of
// preference at one position.
#define FIELD_WORDS(name, ...)                                         \
    const FoldedText::Words& name()                                    \
    {                                                                  \
        static const FoldedText::Words words(QStringList { __VA_ARGS__ }); \
        return words;                                                  \
    }

FIELD_WORDS(documentDateLabel, "rechnungsdatum", "belegdatum", "ausstellungsdatum", "ausgestellt am", "datum", "vom", "date")
FIELD_WORDS(dueDateLabel, "zahlbar bis", "fällig am", "fällig bis", "fälligkeit", "zahlungsziel", "zahlung bis", "überweisen sie bis",
            "due date", "payment due", "pay by")
FIELD_WORDS(contractEndLabel, "vertragsende", "endet am", "läuft bis", "befristet bis", "gültig bis", "laufzeit bis", "mietende",
            "vertragslaufzeit bis", "ends on", "valid until", "expires on")
// Every warranty rule needs one of these words.
FIELD_WORDS(warrantyWord, "garantie", "gewährleistung", "warranty")
// The words the other case-insensitive patterns begin with.
FIELD_WORDS(invoiceNumberStart, "rechnungs", "invoice")
FIELD_WORDS(customerNumberStart, "kunden", "customer")
FIELD_WORDS(paymentTermStart, "innerhalb", "zahlbar in", "within")
FIELD_WORDS(noticeStart, "kündigungsfrist", "notice period")

#undef FIELD_WORDS

// A label counts only when a date starts this close after it.
constexpr qsizetype labelWindow = 40;

const QHash<QString, int>& monthNames()
{
    static const QHash<QString, int> names = {
        { QStringLiteral("januar"), 1 },    { QStringLiteral("jänner"), 1 },    { QStringLiteral("februar"), 2 },
        { QStringLiteral("märz"), 3 },      { QStringLiteral("april"), 4 },     { QStringLiteral("mai"), 5 },
        { QStringLiteral("juni"), 6 },      { QStringLiteral("juli"), 7 },      { QStringLiteral("august"), 8 },
        { QStringLiteral("september"), 9 }, { QStringLiteral("oktober"), 10 },  { QStringLiteral("november"), 11 },
        { QStringLiteral("dezember"), 12 }, { QStringLiteral("january"), 1 },   { QStringLiteral("february"), 2 },
        { QStringLiteral("march"), 3 },     { QStringLiteral("may"), 5 },       { QStringLiteral("june"), 6 },
        { QStringLiteral("july"), 7 },      { QStringLiteral("october"), 10 },  { QStringLiteral("december"), 12 },
    };
    return names;
}

const QHash<QString, int>& numberWords()
{
    static const QHash<QString, int> words = {
        { QStringLiteral("ein"), 1 },  { QStringLiteral("eine"), 1 }, { QStringLiteral("einem"), 1 }, { QStringLiteral("one"), 1 },
        { QStringLiteral("zwei"), 2 }, { QStringLiteral("two"), 2 },  { QStringLiteral("drei"), 3 },  { QStringLiteral("three"), 3 },
        { QStringLiteral("vier"), 4 }, { QStringLiteral("fünf"), 5 }, { QStringLiteral("sechs"), 6 }, { QStringLiteral("six"), 6 },
        { QStringLiteral("zehn"), 10 }, { QStringLiteral("zwölf"), 12 },
    };
    return words;
}

Range rangeOf(const IcuRegex::Match& match)
{
    return Range { match.start, match.length() };
}

// A day from three texts of decimal digits, in the ranges the documents use; the calendar
// normalises a day beyond the month's end ("31.02.2024" is 2 March).
std::optional<Date> make(QStringView day, QStringView month, QStringView year)
{
    const auto d = FieldText::decimalInteger(day);
    const auto m = FieldText::decimalInteger(month);
    const auto y = FieldText::decimalInteger(year);
    if (!d || !m || !y || *d < 1 || *d > 31 || *m < 1 || *m > 12 || *y < 1990 || *y > 2100)
        return std::nullopt;
    return FieldFormat::startOfDay(QDate(int(*y), int(*m), 1).addDays(*d - 1));
}

std::optional<int> number(QStringView text)
{
    if (const auto value = FieldText::decimalInteger(text))
        return *value >= INT_MIN && *value <= INT_MAX ? std::optional<int>(int(*value)) : std::nullopt;
    const auto it = numberWords().constFind(Unicode::lowercased(text));
    if (it == numberWords().constEnd())
        return std::nullopt;
    return *it;
}

// The first label match that a date follows within the window decides.
std::optional<FoundDate> dateAfterEnds(const QList<qsizetype>& labelEnds, const QList<FoundDate>& dates)
{
    for (const qsizetype end : labelEnds)
        for (const FoundDate& found : dates)
            if (found.range.location >= end && found.range.location <= end + labelWindow)
                return found;
    return std::nullopt;
}

std::optional<FoundDate> dateAfter(const FoldedText::Words& labels, const FoldedText& folded, const QList<FoundDate>& dates)
{
    if (dates.isEmpty())
        return std::nullopt;
    QList<qsizetype> ends;
    for (const auto& [start, end] : folded.findAll(labels))
        ends.append(end);
    return dateAfterEnds(ends, dates);
}

std::optional<FoundDate> dateAfter(const IcuRegex& labels, QStringView text, const QList<FoundDate>& dates)
{
    if (!labels.isValid() || dates.isEmpty())
        return std::nullopt;
    QList<qsizetype> ends;
    for (const IcuRegex::Match& label : labels.allMatches(text))
        ends.append(label.end);
    return dateAfterEnds(ends, dates);
}

ExtractedField dateField(Kind kind, Date date)
{
    return ExtractedField(kind, format(date), date);
}

std::optional<QString> groupTrimmed(const std::optional<IcuRegex::Match>& match, QStringView text)
{
    if (!match || !match->hasGroup(1))
        return std::nullopt;
    return Unicode::trimmed(match->captured(text, 1));
}

std::optional<QString> firstGroupTrimmed(const IcuRegex& re, QStringView text)
{
    if (!re.isValid())
        return std::nullopt;
    return groupTrimmed(re.firstMatch(text), text);
}

QString unitWord(CalendarUnit unit, int count)
{
    const bool one = count == 1;
    switch (unit) {
    case CalendarUnit::month: return one ? MessageFormat::localized("month") : MessageFormat::localized("months");
    case CalendarUnit::week: return one ? MessageFormat::localized("week") : MessageFormat::localized("weeks");
    case CalendarUnit::day:
    case CalendarUnit::year: break;
    }
    return one ? MessageFormat::localized("day") : MessageFormat::localized("days");
}

} // namespace

QString format(Date date)
{
    return FieldFormat::day(date);
}

QList<FoundDate> dates(QStringView text)
{
    QList<FoundDate> found;
    auto add = [&](const IcuRegex::Match& match, QStringView day, QStringView month, QStringView year) {
        if (const auto date = make(day, month, year))
            found.append(FoundDate { *date, rangeOf(match) });
    };
    auto group = [&](const IcuRegex::Match& match, int g) {
        return text.mid(match.groups[g].first, match.groups[g].second - match.groups[g].first);
    };

    if (numericDate().isValid())
        for (const auto& m : numericDate().allMatches(text))
            add(m, group(m, 1), group(m, 2), group(m, 3));
    if (namedMonthDate().isValid())
        for (const auto& m : namedMonthDate().allMatches(text)) {
            const auto month = monthNames().constFind(Unicode::lowercased(group(m, 2)));
            if (month != monthNames().constEnd())
                add(m, group(m, 1), QString::number(*month), group(m, 3));
        }
    if (isoDate().isValid())
        for (const auto& m : isoDate().allMatches(text))
            add(m, group(m, 3), group(m, 2), group(m, 1));

    std::stable_sort(found.begin(), found.end(),
                     [](const FoundDate& a, const FoundDate& b) { return a.range.location < b.range.location; });
    return found;
}

std::optional<IcuRegex::Match> Rules::firstMatchFrom(const IcuRegex& re, const FoldedText::Words& starts, const FoldedText& folded,
                                                     QStringView text)
{
    if (!re.isValid())
        return std::nullopt;
    const auto start = folded.find(starts);
    if (!start)
        return std::nullopt;
    return re.firstMatch(text, start->first);
}

std::optional<Period> noticePeriod(QStringView text)
{
    return Rules::noticePeriod(text, FoldedText(text));
}

std::optional<Period> Rules::noticePeriod(QStringView text, const FoldedText& folded)
{
    const auto match = firstMatchFrom(noticePattern(), noticeStart(), folded, text);
    if (!match)
        return std::nullopt;
    const auto count = number(match->captured(text, 1));
    if (!count)
        return std::nullopt;
    const QString word = Unicode::lowercased(match->captured(text, 2));
    CalendarUnit unit = CalendarUnit::day;
    if (word.startsWith(u"monat") || word.startsWith(u"month"))
        unit = CalendarUnit::month;
    else if (word.startsWith(u"woche") || word.startsWith(u"week"))
        unit = CalendarUnit::week;
    return Period { *count, unit, QString::number(*count) + QLatin1Char(' ') + unitWord(unit, *count) };
}

QList<ExtractedField> extract(QStringView text, const std::optional<QString>& kind)
{
    Q_UNUSED(kind);
    if (FieldText::hasFewerCharacters(text, 20))
        return {};

    QList<ExtractedField> fields;
    const QList<FoundDate> all = dates(text);
    const FoldedText folded(text);

    // Document date: the labelled one, else the earliest of the text.
    std::optional<Date> documentDate;
    if (const auto labelled = dateAfter(documentDateLabel(), folded, all))
        documentDate = labelled->date;
    else if (!all.isEmpty())
        documentDate = all.first().date;
    if (documentDate)
        fields.append(dateField(Kind::date, *documentDate));

    if (const auto s = Rules::sender(text, folded))
        fields.append(ExtractedField(Kind::sender, *s));
    if (const auto a = Rules::amount(text, folded))
        fields.append(ExtractedField(Kind::amount, *a));
    if (const auto n = groupTrimmed(Rules::firstMatchFrom(invoiceNumberPattern(), invoiceNumberStart(), folded, text), text))
        fields.append(ExtractedField(Kind::invoiceNumber, *n));
    if (const auto n = groupTrimmed(Rules::firstMatchFrom(customerNumberPattern(), customerNumberStart(), folded, text), text))
        fields.append(ExtractedField(Kind::customerNumber, *n));
    if (const auto i = iban(text))
        fields.append(ExtractedField(Kind::iban, *i));

    // Due date: labelled, else the document date plus a payment term in days.
    if (const auto due = dateAfter(dueDateLabel(), folded, all)) {
        fields.append(dateField(Kind::dueDate, due->date));
    } else if (const auto days = groupTrimmed(Rules::firstMatchFrom(paymentTerm(), paymentTermStart(), folded, text), text)) {
        const auto n = FieldText::decimalInteger(*days);
        if (n && documentDate)
            if (const auto due = FieldFormat::adding(*documentDate, int(*n), CalendarUnit::day))
                fields.append(dateField(Kind::dueDate, *due));
    }

    std::optional<Date> contractEnd;
    if (const auto end = dateAfter(contractEndLabel(), folded, all)) {
        contractEnd = end->date;
        fields.append(dateField(Kind::contractEnd, end->date));
    }

    if (const auto period = Rules::noticePeriod(text, folded)) {
        fields.append(ExtractedField(Kind::noticePeriod, period->text));
        if (contractEnd)
            if (const auto cancelBy = FieldFormat::adding(*contractEnd, -period->count, period->unit))
                fields.append(dateField(Kind::cancelBy, *cancelBy));
    }

    // Warranty: a labelled end date, else the document date plus a number of years.
    if (!folded.contains(warrantyWord())) {
        // None of the rules can match.
    } else if (const auto until = dateAfter(warrantyLabel(), text, all)) {
        fields.append(dateField(Kind::warrantyUntil, until->date));
    } else {
        std::optional<QString> years = firstGroupTrimmed(warrantyYearsBefore(), text);
        if (!years)
            years = firstGroupTrimmed(warrantyYearsAfter(), text);
        const auto n = years ? number(*years) : std::nullopt;
        if (n && documentDate)
            if (const auto until = FieldFormat::adding(*documentDate, *n, CalendarUnit::year))
                fields.append(dateField(Kind::warrantyUntil, *until));
    }
    return fields;
}

} // namespace FieldExtractor
