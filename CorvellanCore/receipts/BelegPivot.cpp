#include "receipts/BelegPivot.h"

#include "fields/Belegfelder.h"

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

// The groups met in one pass, in the order they were first met, with their ordering weights.
struct Gruppen {
    QHash<QStringList, qsizetype> index;
    QList<QStringList> schluessel;
    QList<double> summen;

    qsizetype finde(const QStringList& key)
    {
        const auto it = index.constFind(key);
        if (it != index.cend())
            return *it;
        const qsizetype i = schluessel.size();
        index.insert(key, i);
        schluessel.append(key);
        summen.append(0.0);
        return i;
    }

    // Positions in display order.
    QList<qsizetype> ordnung(bool zeitlich) const
    {
        QStringList texte;
        texte.reserve(schluessel.size());
        for (const QStringList& k : schluessel)
            texte.append(text(k));
        return BelegOrdnung::reihenfolge(texte, zeitlich, summen);
    }
};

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
    Gruppen zeilen, spalten;
    QList<Zelle> zellen;
    QHash<quint64, qsizetype> zellenIndex;
    // The cells of each row and of each column, as (position of the other group, cell).
    QList<QList<std::pair<qsizetype, qsizetype>>> zellenDerZeile, zellenDerSpalte;
    const bool zaehlen = aggregat == BelegAggregat::anzahl;

    for (const BelegBlatt::Werte& zeile : basis.zeilen) {
        const qsizetype z = zeilen.finde(schluessel(zeile, zeilenDims));
        const qsizetype s = spalten.finde(spaltenDims.isEmpty() ? QStringList() : schluessel(zeile, spaltenDims));
        if (z == zellenDerZeile.size())
            zellenDerZeile.append(QList<std::pair<qsizetype, qsizetype>>());
        if (s == zellenDerSpalte.size())
            zellenDerSpalte.append(QList<std::pair<qsizetype, qsizetype>>());
        const quint64 ort = (quint64(z) << 32) | quint64(s);
        auto it = zellenIndex.find(ort);
        if (it == zellenIndex.end()) {
            it = zellenIndex.insert(ort, zellen.size());
            zellenDerZeile[z].append({ s, zellen.size() });
            zellenDerSpalte[s].append({ z, zellen.size() });
            zellen.append(Zelle());
        }
        Zelle& zelle = zellen[*it];
        ++zelle.anzahl;
        std::optional<double> zahl;
        const auto wert = zeile.constFind(wertSpalte);
        if (wert != zeile.cend())
            zahl = Belegfelder::zahl(*wert);
        if (zahl)
            zelle.zahlen.append(*zahl);
        const double gewicht = zaehlen ? 1.0 : zahl.value_or(0.0);
        zeilen.summen[z] += gewicht;
        spalten.summen[s] += gewicht;
    }

    const bool zeilenZeitlich = !zeilenDims.isEmpty() && zeilenDims.first().zeitlich();
    const bool spaltenZeitlich = !spaltenDims.isEmpty() && spaltenDims.first().zeitlich();
    const QList<qsizetype> zeilenFolge = zeilen.ordnung(zeilenZeitlich);
    const QList<qsizetype> spaltenFolge = spalten.ordnung(spaltenZeitlich);
    QList<qsizetype> zeilenPlatz(zeilenFolge.size()), spaltenPlatz(spaltenFolge.size());
    for (qsizetype i = 0; i < zeilenFolge.size(); ++i)
        zeilenPlatz[zeilenFolge[i]] = i;
    for (qsizetype i = 0; i < spaltenFolge.size(); ++i)
        spaltenPlatz[spaltenFolge[i]] = i;

    BelegPivotErgebnis e;
    for (qsizetype z : zeilenFolge) {
        e.zeilenSchluessel.append(zeilen.schluessel[z]);
        e.zeilenTexte.append(text(zeilen.schluessel[z]));
    }
    for (qsizetype s : spaltenFolge) {
        e.spaltenSchluessel.append(spalten.schluessel[s]);
        e.spaltenTexte.append(text(spalten.schluessel[s]));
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
