/*
 * Splits text into tokens, lower-cases them and drops those too short for their script; the second
 * function then filters that list into a set, so repeats collapse and order is lost.
 */
#include "foundation/Kennwoerter.h"

#include "foundation/Stoppwoerter.h"
#include "foundation/Text.h"
#include "foundation/Textschrift.h"
#include "foundation/Wortzaehler.h"

namespace Kennwoerter {

QStringList woerter(QStringView text)
{
    QStringList result;
    for (const QString& token : Wortzaehler::tokens(text)) {
        QString wort = Unicode::lowercased(token);
        const Textschrift schrift = Textschrift::erkenne(wort);
        const qsizetype mindestens = (schrift == Textschrift::lateinisch || schrift == Textschrift::kyrillisch) ? 4 : 2;
        if (Unicode::graphemeCount(wort) >= mindestens)
            result.append(std::move(wort));
    }
    return result;
}

QSet<QString> unterscheidend(QStringView text)
{
    QSet<QString> result;
    for (const QString& wort : woerter(text)) {
        // A token like 2024 meets either minimum length, so the letter check is what keeps bare
        // numbers out.
        if (!Stoppwoerter::ist(wort) && Wortzaehler::enthaeltBuchstaben(wort))
            result.insert(wort);
    }
    return result;
}

} // namespace Kennwoerter
