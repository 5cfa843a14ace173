#pragma once

#include "fields/ExtractedField.h"
#include "foundation/Date.h"
#include "knowledge/KBRecurrence.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// Proposes a new amount for a recurring payment when a newer invoice of the same payee shows
// another one: the payment is found by the sender names where both are known (every word of the
// shorter name in the other), else by the words the file names share. Two equally good payments
// give no proposal. Nothing is changed until the caller applies a proposal. Pure; any thread.
namespace PaymentAmountChange {

// Amounts within half a cent count as the same.
inline constexpr double toleranz = 0.005;
// Words shorter than this (in user-perceived characters) take no part in matching.
inline constexpr int mindestwortlaenge = 5;

struct Zahlung {
    QString docId;
    QString dateiname;
    std::optional<QString> absender;
    KBRecurrence recurrence;
};

struct Vorschlag {
    QString zahlungDocId;
    QString rechnungDocId;
    double alterBetrag = 0;
    double neuerBetrag = 0;
    Date gilt_ab;
    std::optional<QString> waehrung;
    bool operator==(const Vorschlag&) const = default;
};

// What a text is: a file name loses its extension before its words are taken; a name (a sender,
// a company: "Dr. Müller GmbH") keeps every full stop as a separator.
enum class Herkunft { name, dateiname };

// The proposal for an invoice of the given amount and date, or nothing. An amount that is not a
// finite number above 0 (a credit note) proposes nothing.
std::optional<Vorschlag> vorschlag(const QString& rechnungDocId, const QString& dateiname, const std::optional<QString>& absender,
                                   double betrag, Date datum, const QList<Zahlung>& zahlungen);
// The same with amount, date and sender read from the invoice's facts: the first amount that
// reads as a number, the first date fact's date (else the filing time), the first sender.
std::optional<Vorschlag> vorschlag(const QString& rechnungDocId, const QString& dateiname, const QList<ExtractedField>& felder,
                                   Date abgelegtAm, const QList<Zahlung>& zahlungen);
// The recurrence with the proposal's amount from its date on; everything else stays.
KBRecurrence uebernehmen(const Vorschlag& vorschlag, const KBRecurrence& recurrence);

// The number the text holds (no locale), or nothing.
std::optional<double> betrag(const QString& text);
// The lower-cased runs of letters of at least five characters.
QSet<QString> woerter(const QString& text, Herkunft herkunft = Herkunft::name);
// Whether every word of the smaller set matches a word of the other (words match when one
// begins with the other); an empty smaller set matches nothing.
bool absenderPasst(const QSet<QString>& a, const QSet<QString>& b);
// The words of a that match a word of b.
qsizetype gemeinsameWoerter(const QSet<QString>& a, const QSet<QString>& b);

} // namespace PaymentAmountChange
