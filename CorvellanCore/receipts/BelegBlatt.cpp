#include "receipts/BelegBlatt.h"

#include "fields/Belegfelder.h"

#include <QHashFunctions>

#include <utility>

namespace BelegBlatt {

Zeile::Zeile(QString id_, KBDocument dokument_, std::optional<Belegdatensatz> satz_, Werte werte_,
             std::optional<QString> fehler_)
    : id(std::move(id_))
    , dokument(std::move(dokument_))
    , satz(std::move(satz_))
    , werte(std::move(werte_))
    , fehler(std::move(fehler_))
{
}

std::optional<Date> Zeile::datum() const
{
    const auto rechnung = werte.constFind(QStringLiteral("invoiceDate"));
    if (rechnung != werte.cend() && rechnung->isString()) {
        if (const auto day = Belegfelder::datum(rechnung->toString()))
            return day;
    }
    const auto eigenes = werte.constFind(QStringLiteral("_date"));
    if (eigenes != werte.cend() && eigenes->isString())
        return Belegfelder::datum(eigenes->toString());
    return std::nullopt;
}

size_t qHash(const Spalte& spalte, size_t seed)
{
    return qHashMulti(seed, spalte.id, spalte.titel, spalte.numerisch, spalte.istDatum);
}

} // namespace BelegBlatt
