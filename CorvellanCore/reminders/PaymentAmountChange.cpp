/*
 * Finds the recurring payment that a newer invoice belongs to and proposes the invoice's amount
 * for it. Texts become sets of lower-cased words, the sets are compared by common beginnings, and
 * each eligible payment gets a score; the single best one becomes the proposal. The overload
 * taking extracted fields only picks amount, date and sender and then hands over to the scoring
 * one. Applying a proposal works on a copy of the recurrence.
 */
#include "reminders/PaymentAmountChange.h"

#include "foundation/Text.h"
#include "foundation/Zahlenleser.h"
#include "knowledge/KnowledgeBaseStore.h"

#include <QTextBoundaryFinder>

#include <unicode/uchar.h>

#include <cmath>

namespace {

// Either word may be the longer one: "strom" and "stromrechnung" match in both directions.
bool match(const QString& a, const QString& b) { return a.startsWith(b) || b.startsWith(a); }

bool matchesAny(const QString& word, const QSet<QString>& words)
{
    for (const QString& other : words)
        if (match(word, other))
            return true;
    return false;
}

// Judges a whole user-perceived character by its first code point, so a letter followed by
// combining accents is still one letter. The view must not be empty.
bool isLetter(QStringView character)
{
    char32_t first = character[0].unicode();
    if (character.size() > 1 && QChar::isHighSurrogate(first))
        first = QChar::surrogateToUcs4(character[0], character[1]);
    return u_hasBinaryProperty(UChar32(first), UCHAR_ALPHABETIC);
}

} // namespace

std::optional<double> PaymentAmountChange::betrag(const QString& text) { return Zahlenleser::zahl(text); }

QSet<QString> PaymentAmountChange::woerter(const QString& text, Herkunft herkunft)
{
    // Without this, a long extension such as "pages" would count as a word of the file name.
    const QString lower = Unicode::lowercased(herkunft == Herkunft::dateiname ? KnowledgeBaseStore::deletingPathExtension(text) : text);
    QSet<QString> words;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, lower);
    qsizetype runStart = -1, runLength = 0, position = 0;
    // Ends the current run just before position. Length is counted in characters but the slice is
    // cut in UTF-16 units, hence the two variables. In "müller gmbh" the first run has 6
    // characters and is kept, the second has 4 and is dropped.
    const auto close = [&] {
        if (runStart >= 0 && runLength >= mindestwortlaenge)
            words.insert(lower.mid(runStart, position - runStart));
        runStart = -1;
        runLength = 0;
    };
    while (position < lower.size()) {
        qsizetype next = finder.toNextBoundary();
        // The finder returns -1 when it has no further boundary; jumping to the end keeps the loop
        // moving forward.
        if (next <= position)
            next = lower.size();
        if (isLetter(QStringView(lower).mid(position, next - position))) {
            if (runStart < 0)
                runStart = position;
            ++runLength;
        } else {
            close();
        }
        position = next;
    }
    // A run that reaches the end of the text has no separator after it to close it.
    close();
    return words;
}

bool PaymentAmountChange::absenderPasst(const QSet<QString>& a, const QSet<QString>& b)
{
    const QSet<QString>& smaller = b.size() < a.size() ? b : a;
    // Compared by address, because both names are references to the parameters; with equal sizes a
    // is the smaller.
    const QSet<QString>& other = &smaller == &a ? b : a;
    if (smaller.isEmpty())
        return false;
    for (const QString& word : smaller)
        if (!matchesAny(word, other))
            return false;
    return true;
}

qsizetype PaymentAmountChange::gemeinsameWoerter(const QSet<QString>& a, const QSet<QString>& b)
{
    qsizetype count = 0;
    // Counts words of a, so the order of arguments matters: {"strom", "stromrechnung"} against
    // {"strom"} gives 2, the reverse gives 1.
    for (const QString& word : a)
        if (matchesAny(word, b))
            ++count;
    return count;
}

std::optional<PaymentAmountChange::Vorschlag> PaymentAmountChange::vorschlag(const QString& rechnungDocId, const QString& dateiname,
                                                                             const std::optional<QString>& absender, double betrag,
                                                                             Date datum, const QList<Zahlung>& zahlungen)
{
    // A credit note or an amount that is no number changes no payment.
    if (!std::isfinite(betrag) || !(betrag > 0))
        return std::nullopt;
    const QSet<QString> dateiWoerter = woerter(dateiname, Herkunft::dateiname);
    const QSet<QString> absenderWoerter = woerter(absender.value_or(QString()));
    const Zahlung* best = nullptr;
    qsizetype bestScore = 0;
    bool tie = false;
    for (const Zahlung& z : zahlungen) {
        // Skips the invoice's own document, payments without an amount and those whose amount is
        // unchanged within the tolerance.
        if (z.docId == rechnungDocId || !z.recurrence.amount || std::fabs(*z.recurrence.amount - betrag) <= toleranz)
            continue;
        // The invoice must be later than the day the current amount took effect, or an old invoice
        // would bring back an old price.
        const Date seit = z.recurrence.amountSince.value_or(z.recurrence.startDate);
        if (!(datum > seit))
            continue;
        const QSet<QString> zahlungAbsender = woerter(z.absender.value_or(QString()));
        qsizetype score = 0;
        // When both senders yield words, they alone decide: a mismatch rules the payment out, even
        // if the file names agree.
        if (!absenderWoerter.isEmpty() && !zahlungAbsender.isEmpty()) {
            if (!absenderPasst(absenderWoerter, zahlungAbsender))
                continue;
            // The base lifts a sender match above ordinary file name matches. The added count is
            // the invoice's own, so two payments with matching senders score the same and tie.
            score = 1000 + absenderWoerter.size();
        } else {
            score = gemeinsameWoerter(dateiWoerter, woerter(z.dateiname, Herkunft::dateiname));
        }
        if (score < 1)
            continue;
        // A higher score clears an earlier tie: scores 2, 2, 3 pick the third payment, while 3, 3,
        // 2 pick none.
        if (!best || bestScore < score) {
            best = &z;
            bestScore = score;
            tie = false;
        } else if (bestScore == score) {
            tie = true;
        }
    }
    if (!best || tie)
        return std::nullopt;
    return Vorschlag { best->docId, rechnungDocId, *best->recurrence.amount, betrag, datum, best->recurrence.currency };
}

std::optional<PaymentAmountChange::Vorschlag> PaymentAmountChange::vorschlag(const QString& rechnungDocId, const QString& dateiname,
                                                                             const QList<ExtractedField>& felder, Date abgelegtAm,
                                                                             const QList<Zahlung>& zahlungen)
{
    std::optional<double> betrag;
    std::optional<Date> datum;
    // The first date fact settles the matter even when it holds no date; the filing time then
    // applies, not a later date fact. An unreadable amount, by contrast, lets the next one be
    // tried.
    bool datumGesehen = false;
    std::optional<QString> absender;
    for (const ExtractedField& f : felder) {
        const ExtractedField::Kind::Case kind = f.kind;
        if (kind == ExtractedField::Kind::amount && !betrag)
            betrag = Zahlenleser::zahl(f.value);
        else if (kind == ExtractedField::Kind::date && !datumGesehen) {
            datumGesehen = true;
            datum = f.date;
        } else if (kind == ExtractedField::Kind::sender && !absender)
            absender = f.value;
    }
    if (!betrag)
        return std::nullopt;
    return vorschlag(rechnungDocId, dateiname, absender, *betrag, datum.value_or(abgelegtAm), zahlungen);
}

KBRecurrence PaymentAmountChange::uebernehmen(const Vorschlag& v, const KBRecurrence& recurrence)
{
    KBRecurrence changed = recurrence;
    changed.amount = v.neuerBetrag;
    // From now on vorschlag accepts only invoices dated after this day for the payment.
    changed.amountSince = v.gilt_ab;
    return changed;
}
