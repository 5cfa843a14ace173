/*
 * Keeps the chosen dimensions in click order and tells the base class what the button and each row
 * show. A click changes m_gewaehlt, refreshes the display and only then emits, so a listener reads
 * the new list; setGewaehlt() from code emits nothing.
 */
#include "widgets/receipts/DimensionenWahl.h"

#include "foundation/MessageFormat.h"

DimensionenWahl::DimensionenWahl(const QString& titel, int hoechstens, QWidget* parent)
    : WahlGrundlage(titel, Art(), parent)
    , m_hoechstens(hoechstens)
{
    // The base constructor cannot reach this class's beschriftungsText(), so the first caption is
    // set here.
    wahlGeaendert();
}

void DimensionenWahl::setAlle(const QList<BelegDimension>& alle)
{
    m_alle = alle;
    QList<Eintrag> eintraege;
    eintraege.reserve(alle.size());
    for (const BelegDimension& d : alle)
        eintraege.append({ d.titel(), d.spalte, d.haeufig });
    setEintraege(eintraege);
}

void DimensionenWahl::setGewaehlt(const QList<BelegDimension>& gewaehlt)
{
    m_gewaehlt = gewaehlt;
    wahlGeaendert();
}

QString DimensionenWahl::beschriftungsText() const
{
    if (m_gewaehlt.isEmpty())
        return MessageFormat::localized("None");
    QStringList titel;
    for (const BelegDimension& d : m_gewaehlt)
        titel << d.titel();
    return titel.join(QStringLiteral(" \u00D7 "));
}

WahlGrundlage::Zustand DimensionenWahl::zustand(qsizetype index) const
{
    Zustand z;
    // value() returns a default dimension for a bad index, which the range check below then
    // rejects.
    const qsizetype platz = m_gewaehlt.indexOf(m_alle.value(index));
    z.markiert = index >= 0 && index < m_alle.size() && platz >= 0;
    if (z.markiert)
        z.nummer = QString::number(platz + 1);
    z.aktiv = z.markiert || m_gewaehlt.size() < m_hoechstens;
    return z;
}

void DimensionenWahl::geklickt(qsizetype index)
{
    if (index < 0 || index >= m_alle.size())
        return;
    const BelegDimension& d = m_alle[index];
    // Later choices move up: after removing the first of three, the second shows 1.
    if (m_gewaehlt.contains(d))
        m_gewaehlt.removeAll(d);
    else if (m_gewaehlt.size() < m_hoechstens)
        m_gewaehlt.append(d);
    else
        return;
    wahlGeaendert();
    emit gewaehltGeaendert();
}
