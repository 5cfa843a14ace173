/*
 * Holds at most one choice as a name plus a row position, so the button can go on showing a name
 * that no row matches. A click stores the choice through setGewaehlt(), which refreshes button and
 * rows, and the signal comes last.
 */
#include "widgets/receipts/EinzelWahl.h"

#include "foundation/MessageFormat.h"

EinzelWahl::Art EinzelWahl::art(bool keineErlaubt)
{
    Art a;
    a.kreuzchen = false;
    a.keineZeile = keineErlaubt;
    a.hinweisOhneTreffer = true;
    a.schluesselSuchen = false;
    a.schliesstNachWahl = true;
    a.zeilenAbstand = 2;
    a.groesse = QSize(320, 360);
    return a;
}

EinzelWahl::EinzelWahl(const QString& titel, bool keineErlaubt, QWidget* parent)
    : WahlGrundlage(titel, art(keineErlaubt), parent)
    , m_keineErlaubt(keineErlaubt)
{
    wahlGeaendert();
}

void EinzelWahl::setAlle(const QList<Element>& alle)
{
    m_alle = alle;
    QList<Eintrag> eintraege;
    eintraege.reserve(alle.size());
    for (const Element& e : alle)
        eintraege.append({ e.name, QString(), e.haeufig });
    // A mark past the new end is dropped while the name stays. One still in range is only a
    // position, so the caller sets the choice again afterwards, as EinzelWahlVon does.
    if (m_markiert >= m_alle.size())
        m_markiert = -1;
    setEintraege(eintraege);
}

void EinzelWahl::setGewaehlt(std::optional<QString> name, qsizetype markiert)
{
    m_name = std::move(name);
    m_markiert = m_name && markiert >= 0 && markiert < m_alle.size() ? markiert : -1;
    wahlGeaendert();
}

QString EinzelWahl::beschriftungsText() const
{
    return m_name ? *m_name : MessageFormat::localized("None");
}

WahlGrundlage::Zustand EinzelWahl::zustand(qsizetype index) const
{
    Zustand z;
    z.markiert = m_name && index == m_markiert;
    return z;
}

void EinzelWahl::geklickt(qsizetype index)
{
    // The "None" row comes in as -1 and clears the choice.
    if (index >= 0 && index < m_alle.size())
        setGewaehlt(m_alle[index].name, index);
    else
        setGewaehlt(std::nullopt);
    emit gewaehltGeaendert(index);
}
