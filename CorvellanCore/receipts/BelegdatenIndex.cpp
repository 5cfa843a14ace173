#include "receipts/BelegdatenIndex.h"

#include "receipts/BelegWerte.h"
#include "receipts/Belegpruefung.h"

#include <QCoreApplication>
#include <QThread>

BelegdatenIndex::BelegdatenIndex(QObject* parent) : QObject(parent) {}

BelegdatenIndex& BelegdatenIndex::shared()
{
    Q_ASSERT(!QCoreApplication::instance() || QThread::currentThread() == QCoreApplication::instance()->thread());
    // Never released: observers may still hold it while the application object goes away.
    static BelegdatenIndex* index = new BelegdatenIndex;
    return *index;
}

void BelegdatenIndex::aufGuiThread() const
{
    Q_ASSERT(QThread::currentThread() == thread());
}

BelegdatenIndex::Pruefung BelegdatenIndex::pruefung(const Belegdatensatz& satz)
{
    return { satz.json(), satz.contentHash.value_or(QString()) };
}

BelegBlatt::Werte BelegdatenIndex::gemeinsam(const BelegBlatt::Werte& werte)
{
    BelegBlatt::Werte out;
    for (auto it = werte.cbegin(); it != werte.cend(); ++it) {
        auto key = m_schluessel.constFind(it.key());
        if (key == m_schluessel.cend())
            key = m_schluessel.insert(it.key());
        out.insert(out.cend(), *key, it.value());
    }
    return out;
}

void BelegdatenIndex::setStand(qint64 stand)
{
    aufGuiThread();
    m_stand = stand;
    emit standChanged();
}

void BelegdatenIndex::spaltenNeu()
{
    m_spalten = Belegfelder::spalten(m_werte.values());
    emit spaltenChanged();
}

void BelegdatenIndex::laden(const QList<KBDocument>& dokumente)
{
    aufGuiThread();
    bool geaendert = false;
    static const QString leer;
    for (const KBDocument& dokument : dokumente) {
        const QString& json = dokument.belegJSON ? *dokument.belegJSON : leer;
        const QString& hash = dokument.contentHash ? *dokument.contentHash : leer;
        // The check key is remembered before the record is read: a text that cannot be decoded is
        // not read again until the text or the content hash changes.
        const auto bekannt = m_geprueft.find(dokument.id);
        if (bekannt != m_geprueft.end()) {
            if (bekannt->json == json && bekannt->contentHash == hash)
                continue;
            *bekannt = { json, hash };
        } else {
            m_geprueft.insert(dokument.id, { json, hash });
        }
        if (auto satz = Belegfelder::gespeichert(dokument)) {
            m_werte.insert(dokument.id, gemeinsam(Belegfelder::flacheWerte(*satz)));
            m_saetze.insert(dokument.id, std::move(*satz));
            geaendert = true;
        } else if (m_saetze.remove(dokument.id) > 0) {
            m_werte.remove(dokument.id);
            geaendert = true;
        }
    }
    if (!geaendert)
        return;
    emit saetzeChanged();
    emit werteChanged();
    spaltenNeu();
}

void BelegdatenIndex::aktualisiere(const Belegdatensatz& satz)
{
    aufGuiThread();
    m_saetze.insert(satz.docId, satz);
    m_werte.insert(satz.docId, gemeinsam(Belegfelder::flacheWerte(satz)));
    m_geprueft.insert(satz.docId, pruefung(satz));
    emit saetzeChanged();
    emit werteChanged();
    spaltenNeu();
}

void BelegdatenIndex::entferne(const QString& docId)
{
    aufGuiThread();
    m_geprueft.remove(docId);
    if (m_saetze.remove(docId) > 0)
        emit saetzeChanged();
    if (m_werte.remove(docId) > 0)
        emit werteChanged();
    spaltenNeu();
}

void BelegdatenIndex::titelGeaendert()
{
    aufGuiThread();
    spaltenNeu();
    ++m_stand;
    emit standChanged();
}

BelegBlatt::Zeile BelegdatenIndex::zeile(const KBDocument& dokument) const
{
    aufGuiThread();
    const auto satz = m_saetze.constFind(dokument.id);
    return BelegBlatt::Zeile(dokument.id, dokument,
                             satz != m_saetze.cend() ? std::optional<Belegdatensatz>(*satz) : std::nullopt,
                             m_werte.value(dokument.id));
}
