#pragma once

#include "fields/ExtractedField.h"
#include "foundation/Date.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

// Asks a language model for the key facts of one document (sender, date, amount and currency, due
// date, invoice and customer numbers, IBAN, contract end, notice period, warranty end, and the kind
// of document in a language the caller names) and keeps only what the document's own text bears
// out: a sender's name must occur in the text, an amount must equal a number written there, a
// date's day and year must be numbers of the text, an identifier must occur with spaces ignored.
// A value that fails its check is dropped on its own; the model is asked once. Nothing here
// throws. Any thread.
namespace Dokumentauskunft {

// The revision of this procedure; stored with the facts it read.
inline constexpr int version = 100;

inline constexpr QStringView system =
    u"You read a document and report facts that are written in it. Reply ONLY with a single JSON object, no markdown fences, no commentary.";
inline constexpr QStringView regeln =
    u"Use null for everything the document does not state. Never guess and never calculate a value that is not written there. "
    u"Dates in another calendar (Japanese era, Thai Buddhist year) are converted to the Gregorian calendar.";
inline constexpr QStringView schluessel =
    u"\"sender\": the company or person who issued the document, exactly as written.\n"
    u"\"date\": the date of the document itself, as YYYY-MM-DD.\n"
    u"\"amount\": the total amount to pay (or the one main amount of the document), as a plain number with a dot as decimal separator, e.g. 1234.56.\n"
    u"\"currency\": the ISO code of that amount (EUR, USD, JPY ...).\n"
    u"\"dueDate\": the date by which payment is due, as YYYY-MM-DD.\n"
    u"\"invoiceNumber\": the number of an invoice, exactly as written. Only if the document is an invoice; otherwise null.\n"
    u"\"customerNumber\": the customer, contract or policy number, exactly as written.\n"
    u"\"iban\": an IBAN, exactly as written.\n"
    u"\"contractEnd\": the date on which a contract, policy or subscription ends, as YYYY-MM-DD.\n"
    u"\"noticeCount\" and \"noticeUnit\": the notice period for cancelling, as a number and one of \"day\", \"week\", \"month\", \"year\".\n"
    u"\"warrantyUntil\": the date on which a warranty ends, as YYYY-MM-DD.";

// What the model read and the document bore out.
struct Ergebnis {
    // The document's kind as the model wrote it, in the display language.
    std::optional<QString> art;
    // The facts that passed their checks, in a fixed order.
    QList<ExtractedField> felder;

    bool istLeer() const { return !art && felder.isEmpty(); }
    bool operator==(const Ergebnis&) const = default;
};

// The model: (system prompt, user prompt) -> answer text. It may throw; it is called at most once
// and must be callable from any thread.
using Modell = std::function<QString(const QString& system, const QString& prompt)>;

// The facts of the document, or nothing when the text is shorter than 40 characters after
// trimming (the model is then not called), the model fails, or its answer yields nothing.
// `anzeigesprache` is a language name ("English") inserted into the prompt as it is. Blocks while
// the model runs; not on the GUI thread.
std::optional<Ergebnis> hole(const QString& text, const QString& anzeigesprache, const Modell& modell);
// The user prompt: the instructions, the keys and an excerpt of the document sized by its script.
QString auftrag(QStringView text, QStringView anzeigesprache);
// The answer's JSON object (between its first "{" and its last "}") read against the document
// text; nothing when there is no object.
std::optional<Ergebnis> werte(QStringView antwort, QStringView text);
// An already decoded answer object read against the document text.
Ergebnis werte(const QJsonObject& objekt, QStringView text);
// The model-read facts, followed by the first IBAN of the pattern-found facts when the model gave
// none; the other pattern-found facts are not taken over.
QList<ExtractedField> zusammengefuehrt(const QList<ExtractedField>& modell, const QList<ExtractedField>& regeln);

// The day a "YYYY-MM-DD" text names (its first 10 characters), at its start in the process time
// zone; nothing for a year outside 1990 to 2100 or a day the month does not have.
std::optional<Date> isoDatum(QStringView text);

} // namespace Dokumentauskunft
