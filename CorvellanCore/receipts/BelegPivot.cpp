#include "receipts/BelegPivot.h"

#include "fields/Belegfelder.h"
#include "receipts/BelegGruppen.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace BelegPivot {

namespace {

struct Zelle {
    QList<double> zahlen;  // in row order
    qint64 anzahl = 0;     // rows, with or without a number
};

std::optional<double> endlich(std::optional<double> wert)
{
    if (wert && !std::isfinite(*wert))
        return std::nullopt;
    return wert;
}

} // namespace

QStringList schluessel(const BelegBlatt::Werte& zeile, const QList<BelegDimension>& dimensionen)
{
    QStringList keys;
    keys.reserve(dimensionen.size());
    for (const BelegDimension& d : dimensionen)
        keys.append(d.schluessel(zeile));
    return keys;
}

QString text(const QStringList& schluessel)
{
    return schluessel.join(QStringLiteral(" \u00B7 "));
}

BelegPivotErgebnis berechnen(const BelegDatenbasis& basis, const QList<BelegDimension>& zeilenDims,
                             const QList<BelegDimension>& spaltenDims, const QString& wertSpalte, BelegAggregat aggregat)
{
    const qsizetype zd = zeilenDims.size(), sd = spaltenDims.size();
    const QList<BelegGruppen::Teil> teile = BelegGruppen::lesen(basis, zeilenDims + spaltenDims, { wertSpalte });
    BelegGruppen::Nummern nummern(zd + sd);
    BelegGruppen::Tupel zeilen(zd), spalten(sd);
    QList<qint32> zeilenTeile(zd), spaltenTeile(sd);
    QList<double> zeilenSummen, spaltenSummen;
    QList<Zelle> zellen;
    QHash<quint64, qsizetype> zellenIndex;
    // The cells of each row and of each column, as (position of the other group, cell).
    QList<QList<std::pair<qsizetype, qsizetype>>> zellenDerZeile, zellenDerSpalte;
    const bool zaehlen = aggregat == BelegAggregat::anzahl;

    for (const BelegGruppen::Teil& teil : teile) {
        nummern.teil(teil);
        for (qsizetype r = 0; r < teil.bis - teil.von; ++r) {
            for (qsizetype d = 0; d < zd; ++d)
                zeilenTeile[d] = nummern.nummer(d, teil.schluessel[d][r]);
            for (qsizetype d = 0; d < sd; ++d)
                spaltenTeile[d] = nummern.nummer(zd + d, teil.schluessel[zd + d][r]);
            const qint32 z = zeilen.nummer(zeilenTeile);
            const qint32 s = spalten.nummer(spaltenTeile);
            if (z == zellenDerZeile.size()) {
                zellenDerZeile.append(QList<std::pair<qsizetype, qsizetype>>());
                zeilenSummen.append(0.0);
            }
            if (s == zellenDerSpalte.size()) {
                zellenDerSpalte.append(QList<std::pair<qsizetype, qsizetype>>());
                spaltenSummen.append(0.0);
            }
            const quint64 ort = (quint64(quint32(z)) << 32) | quint32(s);
            auto it = zellenIndex.find(ort);
            if (it == zellenIndex.end()) {
                it = zellenIndex.insert(ort, zellen.size());
                zellenDerZeile[z].append({ s, zellen.size() });
                zellenDerSpalte[s].append({ z, zellen.size() });
                zellen.append(Zelle());
            }
            Zelle& zelle = zellen[*it];
            ++zelle.anzahl;
            const bool hat = teil.hatZahl[0][r];
            if (hat)
                zelle.zahlen.append(teil.zahlen[0][r]);
            const double gewicht = zaehlen ? 1.0 : hat ? teil.zahlen[0][r] : 0.0;
            zeilenSummen[z] += gewicht;
            spaltenSummen[s] += gewicht;
        }
    }
    auto keysVon = [&](const BelegGruppen::Tupel& tupel, qint32 nummer, qsizetype versatz) {
        QStringList keys;
        const QList<qint32> t = tupel.teile(nummer);
        for (qsizetype d = 0; d < t.size(); ++d)
            keys.append(nummern.text(versatz + d, t[d]));
        return keys;
    };

    // Positions in display order, by sortiert() over the keys' texts.
    auto ordnung = [&](const BelegGruppen::Tupel& g, qsizetype versatz, const QList<double>& summen, bool zeitlich, QList<QStringList>& keys) {
        QStringList texte;
        for (qint32 n = 0; n < qint32(g.anzahl()); ++n) {
            keys.append(keysVon(g, n, versatz));
            texte.append(text(keys.last()));
        }
        return BelegOrdnung::reihenfolge(texte, zeitlich, summen);
    };
    QList<QStringList> zeilenKeys, spaltenKeys;
    const bool zeilenZeitlich = !zeilenDims.isEmpty() && zeilenDims.first().zeitlich();
    const bool spaltenZeitlich = !spaltenDims.isEmpty() && spaltenDims.first().zeitlich();
    const QList<qsizetype> zeilenFolge = ordnung(zeilen, 0, zeilenSummen, zeilenZeitlich, zeilenKeys);
    const QList<qsizetype> spaltenFolge = ordnung(spalten, zd, spaltenSummen, spaltenZeitlich, spaltenKeys);
    QList<qsizetype> zeilenPlatz(zeilenFolge.size()), spaltenPlatz(spaltenFolge.size());
    for (qsizetype i = 0; i < zeilenFolge.size(); ++i)
        zeilenPlatz[zeilenFolge[i]] = i;
    for (qsizetype i = 0; i < spaltenFolge.size(); ++i)
        spaltenPlatz[spaltenFolge[i]] = i;

    BelegPivotErgebnis e;
    for (qsizetype z : zeilenFolge) {
        e.zeilenSchluessel.append(zeilenKeys[z]);
        e.zeilenTexte.append(text(zeilenKeys[z]));
    }
    for (qsizetype s : spaltenFolge) {
        e.spaltenSchluessel.append(spaltenKeys[s]);
        e.spaltenTexte.append(text(spaltenKeys[s]));
    }

    // The aggregate over cells given in display order: their numbers one after another, their
    // row counts added.
    QList<double> puffer;
    auto aggregiert = [&](const QList<qsizetype>& welche) {
        puffer.clear();
        qint64 anzahl = 0;
        for (qsizetype c : welche) {
            if (!zaehlen)
                puffer.append(zellen[c].zahlen);
            anzahl += zellen[c].anzahl;
        }
        return endlich(aggregat.wert(puffer, anzahl));
    };
    auto inFolge = [](QList<std::pair<qsizetype, qsizetype>> paare, const QList<qsizetype>& platz) {
        std::sort(paare.begin(), paare.end(), [&](const auto& a, const auto& b) { return platz[a.first] < platz[b.first]; });
        QList<qsizetype> welche;
        welche.reserve(paare.size());
        for (const auto& p : paare)
            welche.append(p.second);
        return welche;
    };

    const qsizetype breite = spaltenFolge.size();
    e.zellen.resize(zeilenFolge.size() * breite);
    QList<qsizetype> alle;
    alle.reserve(zellen.size());
    for (qsizetype i = 0; i < zeilenFolge.size(); ++i) {
        const QList<qsizetype> welche = inFolge(zellenDerZeile[zeilenFolge[i]], spaltenPlatz);
        for (const auto& [s, c] : zellenDerZeile[zeilenFolge[i]])
            e.zellen[i * breite + spaltenPlatz[s]] = endlich(aggregat.wert(zellen[c].zahlen, zellen[c].anzahl));
        e.zeilenWerte.append(aggregiert(welche));
        alle.append(welche);
    }
    for (qsizetype s : spaltenFolge)
        e.spaltenWerte.append(aggregiert(inFolge(zellenDerSpalte[s], zeilenPlatz)));
    e.gesamt = aggregiert(alle);
    return e;
}

} // namespace BelegPivot
