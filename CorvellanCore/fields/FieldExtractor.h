#pragma once

#include "fields/ExtractedField.h"
#include "fields/FieldFormat.h"
#include "foundation/Date.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

class IcuRegex;

// Finds typed facts in a document's plain text without a language model, by regular expressions,
// label words and a little calendar arithmetic: the document date, sender, amount, invoice and
// customer numbers, IBAN, due date, contract end, notice period, the last day to give notice and
// the end of a warranty. The vocabulary is German (with Austrian words) and English. Positions
// and distance windows count UTF-16 code units, lengths count characters (grapheme clusters).
// Nothing here fails: whatever cannot be read leaves its field out. Any thread.
namespace FieldExtractor {

// The version of this rule set; stored with the facts it found.
inline constexpr int version = 1;

// A span of the text in UTF-16 code units.
struct Range {
    qsizetype location = 0;
    qsizetype length = 0;
    qsizetype end() const { return location + length; }
    bool operator==(const Range&) const = default;
};

// One date of a text: the day (its start in the process time zone) and where it stands.
struct FoundDate {
    Date date;
    Range range;
    bool operator==(const FoundDate&) const = default;
};

// A notice period: count units (month, week or day) and its display text ("3 months").
struct Period {
    int count = 0;
    FieldFormat::CalendarUnit unit = FieldFormat::CalendarUnit::month;
    QString text;
    bool operator==(const Period&) const = default;
};

// Every fact found, at most one per kind, in the order date, sender, amount, invoice number,
// customer number, IBAN, due date, contract end, notice period, cancel-by, warranty. A text of
// fewer than 20 characters gives none. The kind is the caller's document kind; the result does
// not depend on it.
QList<ExtractedField> extract(QStringView text, const std::optional<QString>& kind = std::nullopt);

// Every date of the text ("3.2.2024", "3. März 2024", "2024-02-03"), in text order.
QList<FoundDate> dates(QStringView text);
// The notice period after "Kündigungsfrist" or "notice period", or nothing.
std::optional<Period> noticePeriod(QStringView text);
// A day as display text: the current locale's numeric date style.
QString format(Date date);

// The issuer: after a from-label, else the first company-like line among the first 15.
std::optional<QString> sender(QStringView text);
// The euro amount to pay (the labelled one, else the largest), in the locale's currency style.
std::optional<QString> amount(QStringView text);
// The first IBAN that passes its check digits, in groups of four.
std::optional<QString> iban(QStringView text);

// The ISO 7064 MOD 97-10 check of a compact IBAN (no spaces).
bool isValidIBAN(QStringView compact);

} // namespace FieldExtractor
