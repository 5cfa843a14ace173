#include "receipts/BelegDiagramm.h"

#include "fields/Belegfelder.h"
#include "receipts/BelegGruppen.h"
#include "foundation/Text.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <utility>

namespace BelegDiagramm {

namespace {

// One (X key, series key) group: the numbers its rows hold in its value column, in row order,
// and its row count.
struct Gruppe {
    qsizetype x = 0;
    QString reihe;
    QList<double> zahlen;
    qint64 anzahl = 0;
};

} // namespace

QList<Punkt> punkte(const BelegDatenbasis& basis, const std::optional<BelegDimension>& xDim,
                    const std::optional<BelegDimension>& reihenDim, const QStringList& yWerte, BelegAggregat aggregat)
{
    if (!xDim)
        return {};
    const bool mehrere = yWerte.size() >= 2;

    // Groups by (X key, series): the series is the key of reihenDim (none: one series) while at
    // most one value column is chosen, else each value column in turn.
    const bool mitReihe = !mehrere && reihenDim;
    QList<BelegDimension> dims { *xDim };
    if (mitReihe)
        dims.append(*reihenDim);
    const QStringList spalten = mehrere ? yWerte : QStringList { yWerte.value(0) };
    const QList<BelegGruppen::Teil> teile = BelegGruppen::lesen(basis, dims, spalten);
    BelegGruppen::Nummern nummern(dims.size());
    QHash<quint64, qsizetype> gruppenIndex;
    QList<Gruppe> gruppen;
    QStringList xSchluessel;
    for (const BelegGruppen::Teil& teil : teile) {
        nummern.teil(teil);
        for (qsizetype r = 0; r < teil.bis - teil.von; ++r) {
            const qint32 xi = nummern.nummer(0, teil.schluessel[0][r]);
            if (xi == xSchluessel.size())
                xSchluessel.append(nummern.text(0, xi));
            const qint32 ri = mitReihe ? nummern.nummer(1, teil.schluessel[1][r]) : 0;
            for (qsizetype w = 0; w < spalten.size(); ++w) {
                // A value column chosen twice is one group that takes each row twice.
                const qint32 reihe = mehrere ? qint32(yWerte.indexOf(yWerte[w])) : ri;
                const quint64 key = (quint64(quint32(xi)) << 32) | quint32(reihe);
                auto it = gruppenIndex.constFind(key);
                if (it == gruppenIndex.cend()) {
                    it = gruppenIndex.insert(key, gruppen.size());
                    gruppen.append({ xi, mehrere ? yWerte[w] : mitReihe ? nummern.text(1, ri) : QString(), {}, 0 });
                }
                Gruppe& g = gruppen[*it];
                ++g.anzahl;
                if (teil.hatZahl[w][r])
                    g.zahlen.append(teil.zahlen[w][r]);
            }
        }
    }

    auto reihenName = [&](const QString& key) {
        if (!mehrere)
            return key;
        for (const BelegBlatt::Spalte& s : basis.zahlenSpalten)
            if (s.id == key)
                return s.titel;
        return key;
    };

    struct Roh {
        Punkt punkt;
        qsizetype x;
        QString form;  // the series name in NFC, for the order
    };
    QList<Roh> roh;
    QList<double> xSumme(xSchluessel.size(), 0.0);
    QList<bool> xHatPunkt(xSchluessel.size(), false);
    QHash<QString, QString> formen;
    for (const Gruppe& g : std::as_const(gruppen)) {
        const auto wert = aggregat.wert(g.zahlen, g.anzahl);
        if (!wert || !std::isfinite(*wert))
            continue;
        const QString name = reihenName(g.reihe);
        auto form = formen.constFind(name);
        if (form == formen.cend())
            form = formen.insert(name, Unicode::nfc(name));
        roh.append({ { xSchluessel[g.x], name, *wert }, g.x, *form });
        xSumme[g.x] += *wert;
        xHatPunkt[g.x] = true;
    }

    // The X keys that have points, in the order they were met, put in display order.
    QStringList texte;
    QList<double> summen;
    QList<qsizetype> wer;
    for (qsizetype i = 0; i < xSchluessel.size(); ++i) {
        if (!xHatPunkt[i])
            continue;
        texte.append(xSchluessel[i]);
        summen.append(xSumme[i]);
        wer.append(i);
    }
    QList<qsizetype> platz(xSchluessel.size(), 0);
    const QList<qsizetype> folge = BelegOrdnung::reihenfolge(texte, xDim->zeitlich(), summen);
    for (qsizetype i = 0; i < folge.size(); ++i)
        platz[wer[folge[i]]] = i;

    std::stable_sort(roh.begin(), roh.end(), [&](const Roh& a, const Roh& b) {
        if (platz[a.x] != platz[b.x])
            return platz[a.x] < platz[b.x];
        return BelegOrdnung::codepunkteVor(a.form, b.form);
    });
    QList<Punkt> out;
    out.reserve(roh.size());
    for (Roh& r : roh)
        out.append(std::move(r.punkt));
    return out;
}

} // namespace BelegDiagramm
