#include "receipts/BelegdatenIndex.h"

#include "receipts/BelegWerte.h"
#include "receipts/Belegpruefung.h"
#include "receipts/Teilarbeit.h"

#include <QCoreApplication>
#include <QThread>

#include <vector>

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

bool BelegdatenIndex::unveraendert(const KBDocument& dokument) const
{
    static const QString leer;
    const auto bekannt = m_geprueft.constFind(dokument.id);
    return bekannt != m_geprueft.cend() && bekannt->json == (dokument.belegJSON ? *dokument.belegJSON : leer)
        && bekannt->contentHash == (dokument.contentHash ? *dokument.contentHash : leer);
}

void BelegdatenIndex::laden(const QList<KBDocument>& dokumente)
{
    aufGuiThread();
    // Which documents still have the check key they were looked at under. Large lists are
    // compared in parts of 4,096 documents on up to eight workers, while nothing is written:
    // the texts are mostly read from memory, which several threads read faster than one.
    constexpr qsizetype teilGroesse = 4096;
    const qsizetype n = dokumente.size();
    std::vector<char> gleich(std::size_t(n), 0);
    Teilarbeit::verteilen((n + teilGroesse - 1) / teilGroesse, n >= 5 * teilGroesse, [&] {
        return [&](qsizetype t) {
            for (qsizetype i = t * teilGroesse, bis = std::min(n, i + teilGroesse); i < bis; ++i)
                gleich[std::size_t(i)] = unveraendert(dokumente[i]);
        };
    });

    bool geaendert = false;
    static const QString leer;
    // Documents looked at in this pass: a later entry with the same id is compared anew.
    QSet<QString> gelesen;
    for (qsizetype i = 0; i < n; ++i) {
        const KBDocument& dokument = dokumente[i];
        if (gleich[std::size_t(i)] && (gelesen.isEmpty() || !gelesen.contains(dokument.id)))
            continue;
        if (unveraendert(dokument))
            continue;
        // The check key is remembered before the record is read: a text that cannot be decoded is
        // not read again until the text or the content hash changes.
        m_geprueft.insert(dokument.id, { dokument.belegJSON ? *dokument.belegJSON : leer, dokument.contentHash ? *dokument.contentHash : leer });
        gelesen.insert(dokument.id);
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
