/*
 * Turns rows into compact numbers in two steps, so that grouping compares integers instead of
 * texts. lesen() cuts the rows into parts and teilLesen() fills each one, with a Schluesselbuch
 * per dimension handing out key numbers that hold only inside that part. A caller then passes each
 * part to Nummern::teil() before asking Nummern::nummer() to translate its numbers, and can
 * combine the results into group numbers with Tupel. Workers share no mutable state, since each
 * writes to its own part alone.
 */
#include "receipts/BelegGruppen.h"

#include "fields/Belegfelder.h"
#include "receipts/Teilarbeit.h"

namespace BelegGruppen {

namespace {

constexpr qsizetype teilGroesse = 4096;

// One dimension's keys within a part. A key depends on the value's text alone (and, for a date
// with a time, on the process time zone, which a pass does not change), so a text met before
// gives its number without being read again.
class Schluesselbuch {
public:
    // Keeps pointers to both arguments, so the dimension and the text list must stay in place
    // while the book is used.
    Schluesselbuch(const BelegDimension& dimension, QStringList& texte) : m_dimension(&dimension), m_texte(&texte) { }

    qint32 nummer(const QJsonValue& wert)
    {
        const bool text = wert.isString();
        QString roh;
        if (text) {
            roh = wert.toString();
            const auto it = m_roh.constFind(roh);
            if (it != m_roh.cend())
                return *it;
        }
        // Different texts can share a key, so the key is looked up again here; non-string values
        // take this path every time.
        const QString key = m_dimension->schluesselVon(wert);
        auto it = m_nummer.constFind(key);
        if (it == m_nummer.cend()) {
            // The number is the key's position in the text list, so it must be taken before the
            // append.
            it = m_nummer.insert(key, qint32(m_texte->size()));
            m_texte->append(key);
        }
        if (text)
            m_roh.insert(roh, *it);
        return *it;
    }

private:
    const BelegDimension* m_dimension;
    QStringList* m_texte;
    QHash<QString, qint32> m_roh;
    QHash<QString, qint32> m_nummer;
};

void teilLesen(const BelegDatenbasis& basis, const QList<BelegDimension>& dimensionen, const QStringList& wertSpalten, Teil& t)
{
    const qsizetype n = t.bis - t.von;
    t.schluessel = QList<QList<qint32>>(dimensionen.size(), QList<qint32>(n, 0));
    t.texte = QList<QStringList>(dimensionen.size());
    t.zahlen = QList<QList<double>>(wertSpalten.size(), QList<double>(n, 0.0));
    t.hatZahl = QList<QList<bool>>(wertSpalten.size(), QList<bool>(n, false));
    QList<Schluesselbuch> buecher;
    buecher.reserve(dimensionen.size());
    for (qsizetype d = 0; d < dimensionen.size(); ++d)
        buecher.append(Schluesselbuch(dimensionen[d], t.texte[d]));
    // A row without the column still gets a key, the one the dimension gives for an undefined
    // value.
    const QJsonValue fehlt(QJsonValue::Undefined);
    for (qsizetype r = 0; r < n; ++r) {
        const BelegBlatt::Werte& zeile = basis.zeilen[t.von + r];
        for (qsizetype d = 0; d < dimensionen.size(); ++d) {
            const auto it = zeile.constFind(dimensionen[d].spalte);
            t.schluessel[d][r] = buecher[d].nummer(it == zeile.cend() ? fehlt : *it);
        }
        for (qsizetype w = 0; w < wertSpalten.size(); ++w) {
            const auto it = zeile.constFind(wertSpalten[w]);
            if (it == zeile.cend())
                continue;
            if (const auto z = Belegfelder::zahl(*it)) {
                // hatZahl tells a real 0 from a missing number, which also leaves 0 in zahlen.
                t.zahlen[w][r] = *z;
                t.hatZahl[w][r] = true;
            }
        }
    }
}

} // namespace

void inTeilen(qsizetype teile, const std::function<void(qsizetype)>& arbeit)
{
    // Four parts means at least 12,289 rows, as three full parts hold 12,288.
    Teilarbeit::verteilen(teile, teile >= 4, [&] { return [&](qsizetype t) { arbeit(t); }; });
}

QList<Teil> lesen(const BelegDatenbasis& basis, const QList<BelegDimension>& dimensionen, const QStringList& wertSpalten)
{
    const qsizetype n = basis.zeilen.size();
    // Rounds up: 10,000 rows give 3 parts, the last being [8192, 10000); no rows give none.
    QList<Teil> teile((n + teilGroesse - 1) / teilGroesse);
    for (qsizetype i = 0; i < teile.size(); ++i) {
        teile[i].von = i * teilGroesse;
        teile[i].bis = std::min(n, (i + 1) * teilGroesse);
    }
    // The placeholder keys are made once, here, before any worker asks for them.
    BelegDimension::ohneDatum();
    BelegDimension::ohneAngabe();
    inTeilen(teile.size(), [&](qsizetype i) { teilLesen(basis, dimensionen, wertSpalten, teile[i]); });
    return teile;
}

void Nummern::teil(const Teil& teil)
{
    // Only the address is kept, so the part must outlive the nummer() calls made for it.
    m_teil = &teil;
    for (qsizetype d = 0; d < m_zuordnung.size(); ++d)
        m_zuordnung[d] = QList<qint32>(teil.texte[d].size(), -1);
}

qint32 Nummern::nummer(qsizetype dimension, qint32 imTeil)
{
    // A reference, so the assignment below stores the translation and later rows with this key
    // skip the hash.
    qint32& n = m_zuordnung[dimension][imTeil];
    if (n >= 0)
        return n;
    const QString& key = m_teil->texte[dimension][imTeil];
    auto it = m_index[dimension].constFind(key);
    if (it == m_index[dimension].cend()) {
        it = m_index[dimension].insert(key, qint32(m_texte[dimension].size()));
        m_texte[dimension].append(key);
    }
    n = *it;
    return n;
}

qint32 Tupel::nummer(const QList<qint32>& teile)
{
    if (m_laenge == 0) {
        m_leerGesehen = true;
        return 0;
    }
    qint32 n = teile[0];
    if (m_laenge == 1) {
        m_hoechsteErste = std::max(m_hoechsteErste, n);
        return n;
    }
    // Each stage numbers a pair of prefix number and next part. With length 3, a first tuple (4,
    // 7, 1) stores (4, 7) as 0, then (0, 1) as 0; (4, 7, 2) next reuses prefix 0 and becomes 1.
    for (qsizetype i = 1; i < m_laenge; ++i) {
        Stufe& stufe = m_stufen[i - 1];
        const quint64 key = (quint64(quint32(n)) << 32) | quint32(teile[i]);
        auto it = stufe.index.constFind(key);
        if (it == stufe.index.cend()) {
            it = stufe.index.insert(key, qint32(stufe.herkunft.size()));
            stufe.herkunft.append({ n, teile[i] });
        }
        n = *it;
    }
    return n;
}

qsizetype Tupel::anzahl() const
{
    if (m_laenge == 0)
        return m_leerGesehen ? 1 : 0;
    // Counts correctly only if the numbers passed in have no gaps, as those from Nummern do.
    if (m_laenge == 1)
        return m_hoechsteErste + 1;
    return m_stufen.last().herkunft.size();
}

QList<qint32> Tupel::teile(qint32 nummer) const
{
    QList<qint32> out(m_laenge, 0);
    // Walks the stages backwards: number 1 from that example yields 2 and prefix 0, which yields 7
    // and 4.
    for (qsizetype i = m_laenge - 1; i >= 1; --i) {
        const auto [oben, teil] = m_stufen[i - 1].herkunft[nummer];
        out[i] = teil;
        nummer = oben;
    }
    if (m_laenge > 0)
        out[0] = nummer;
    return out;
}

} // namespace BelegGruppen
