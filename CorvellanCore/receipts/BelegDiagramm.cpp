#include "receipts/BelegDiagramm.h"

#include "fields/Belegfelder.h"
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
    const QString einzigeSpalte = yWerte.value(0);

    QHash<QString, qsizetype> xIndex;
    QStringList xSchluessel;
    QHash<std::pair<qsizetype, QString>, qsizetype> gruppenIndex;
    QList<Gruppe> gruppen;
    auto gruppe = [&](qsizetype x, const QString& reihe) -> Gruppe& {
        const auto key = std::make_pair(x, reihe);
        auto it = gruppenIndex.constFind(key);
        if (it == gruppenIndex.cend()) {
            it = gruppenIndex.insert(key, gruppen.size());
            gruppen.append({ x, reihe, {}, 0 });
        }
        return gruppen[*it];
    };
    auto hinzu = [](Gruppe& g, const BelegBlatt::Werte& zeile, const QString& spalte) {
        ++g.anzahl;
        const auto it = zeile.constFind(spalte);
        if (it == zeile.cend())
            return;
        if (const auto z = Belegfelder::zahl(*it))
            g.zahlen.append(*z);
    };

    for (const BelegBlatt::Werte& zeile : basis.zeilen) {
        const QString xKey = xDim->schluessel(zeile);
        auto xi = xIndex.constFind(xKey);
        if (xi == xIndex.cend()) {
            xi = xIndex.insert(xKey, xSchluessel.size());
            xSchluessel.append(xKey);
        }
        if (mehrere) {
            for (const QString& id : yWerte)
                hinzu(gruppe(*xi, id), zeile, id);
        } else {
            hinzu(gruppe(*xi, reihenDim ? reihenDim->schluessel(zeile) : QString()), zeile, einzigeSpalte);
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
