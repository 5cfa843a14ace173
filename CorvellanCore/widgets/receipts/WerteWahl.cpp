#include "widgets/receipts/WerteWahl.h"

#include "foundation/MessageFormat.h"

namespace {

WahlGrundlage::Art werteArt()
{
    WahlGrundlage::Art a;
    a.hinweisOhneTreffer = false;
    a.groesse = QSize(300, 340);
    return a;
}

} // namespace

WerteWahl::WerteWahl(const QString& titel, QWidget* parent)
    : WahlGrundlage(titel, werteArt(), parent)
{
    wahlGeaendert();
}

void WerteWahl::setAlle(const QList<BelegBlatt::Spalte>& alle, const QSet<QString>& selten)
{
    m_alle = alle;
    QList<Eintrag> eintraege;
    eintraege.reserve(alle.size());
    for (const BelegBlatt::Spalte& s : alle)
        eintraege.append({ s.titel, s.id, !selten.contains(s.id) });
    setEintraege(eintraege);
}

void WerteWahl::setGewaehlt(const QStringList& gewaehlt)
{
    m_gewaehlt = gewaehlt;
    wahlGeaendert();
}

QString WerteWahl::beschriftungsText() const
{
    if (m_gewaehlt.isEmpty())
        return MessageFormat::localized("None");
    QStringList titel;
    for (const QString& id : m_gewaehlt) {
        QString t = id;
        for (const BelegBlatt::Spalte& s : m_alle) {
            if (s.id == id) {
                t = s.titel;
                break;
            }
        }
        titel << t;
    }
    return titel.join(QStringLiteral(", "));
}

WahlGrundlage::Zustand WerteWahl::zustand(qsizetype index) const
{
    Zustand z;
    z.markiert = index >= 0 && index < m_alle.size() && m_gewaehlt.contains(m_alle[index].id);
    return z;
}

void WerteWahl::geklickt(qsizetype index)
{
    if (index < 0 || index >= m_alle.size())
        return;
    const QString& id = m_alle[index].id;
    if (m_gewaehlt.contains(id))
        m_gewaehlt.removeAll(id);
    else
        m_gewaehlt.append(id);
    wahlGeaendert();
    emit gewaehltGeaendert();
}
