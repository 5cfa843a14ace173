// The receipt evaluation on the 100,000 rows of the export benchmark (BelegBenchBlatt.h): the data
// basis and the pivot of invoice date by month × issuer by currency under Sum and under Median,
// the chart points (X by month, series by issuer), a change of the aggregate in the pivot table
// view, and a repaint of a chart of 60 X keys × 8 series. Times are wall-clock (UseRealTime).
//
// The peer is pandas: pivot_table(..., margins=True) over the same rows, with its own parsing of
// the date texts (to_datetime) and the amounts (to_numeric), run by Debian's python3 in this run
// before the benchmarks; its wall and CPU seconds are reported beside ours as pandas_s and
// pandas_cpu_s, and speedup is the pandas wall time over ours. Goals: the pivot at least 5×
// faster than pandas; an aggregate change in the view at most 1.5× the pure pivot pass
// (view_over_pass); a repaint of 60 × 8 under 16 ms. The pivot reads its rows on up to eight
// workers; pinned to one core (taskset -c 0) it shows what a single thread does.
#include "receipts/BelegDatenbasis.h"
#include "receipts/BelegDiagramm.h"
#include "receipts/BelegPivot.h"
#include "widgets/receipts/BelegDiagrammAnsicht.h"
#include "widgets/receipts/BelegPivotAnsicht.h"

#include "BelegBenchBlatt.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace {

using namespace BelegBenchBlatt;

struct Pandas {
    double summeWall = 0, summeCpu = 0, medianWall = 0, medianCpu = 0;
    bool gemessen = false;
};
Pandas pandas;
double reinerPass = 0;  // wall seconds of the pivot pass alone, Sum, from BM_PivotPassOnly

const char* const pandasSkript = R"PY(
import json, sys, time
import pandas as pd

with open(sys.argv[1], encoding="utf-8") as f:
    rows = [json.loads(line) for line in f]
raw = pd.DataFrame(rows, columns=["invoiceDate", "issuer", "currency", "grossAmount"], dtype=object)
result = {}
for aggfunc in ("sum", "median"):
    best = None
    for _ in range(3):
        wall, cpu = time.perf_counter(), time.process_time()
        datum = pd.to_datetime(raw["invoiceDate"], format="%Y-%m-%d", errors="coerce")
        frame = pd.DataFrame({
            "month": datum.dt.strftime("%Y-%m").fillna("no date"),
            "issuer": raw["issuer"].fillna("").str.strip().replace("", "not stated"),
            "currency": raw["currency"].fillna("").str.strip().replace("", "not stated"),
            "v": pd.to_numeric(raw["grossAmount"], errors="coerce"),
        })
        table = pd.pivot_table(frame, values="v", index=["month", "issuer"], columns=["currency"],
                               aggfunc=aggfunc, margins=True)
        took = (time.perf_counter() - wall, time.process_time() - cpu)
        if best is None or took[0] < best[0]:
            best = took
    result[aggfunc] = {"wall": best[0], "cpu": best[1], "cells": int(table.size)}
print(json.dumps(result))
)PY";

// Writes the rows' raw values and lets pandas pivot them; best of three runs each.
void pandasMessen()
{
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("rows.jsonl"));
    QFile f(datei);
    if (!f.open(QIODevice::WriteOnly))
        return;
    for (const BelegBlatt::Zeile& z : blatt().zeilen) {
        const QJsonArray zeile { z.werte.value("invoiceDate"), z.werte.value("issuer.name"), z.werte.value("currency"),
                                 z.werte.value("grossAmount") };
        f.write(QJsonDocument(zeile).toJson(QJsonDocument::Compact));
        f.write("\n");
    }
    f.close();
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), { QStringLiteral("-c"), QString::fromUtf8(pandasSkript), datei });
    if (!python.waitForFinished(600000) || python.exitCode() != 0) {
        std::fprintf(stderr, "pandas peer failed: %s\n", python.readAllStandardError().constData());
        return;
    }
    const QJsonObject o = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    pandas.summeWall = o["sum"]["wall"].toDouble();
    pandas.summeCpu = o["sum"]["cpu"].toDouble();
    pandas.medianWall = o["median"]["wall"].toDouble();
    pandas.medianCpu = o["median"]["cpu"].toDouble();
    pandas.gemessen = true;
    std::fprintf(stderr, "pandas pivot_table with margins, parsing included, %d rows: sum %.3f s wall (%.3f s CPU), median %.3f s wall (%.3f s CPU)\n",
                 anzahl, pandas.summeWall, pandas.summeCpu, pandas.medianWall, pandas.medianCpu);
}

BelegDimension dimension(const BelegDatenbasis& basis, const QString& id)
{
    for (const BelegDimension& d : basis.dimensionen)
        if (d.id() == id)
            return d;
    return {};
}

struct Wahl {
    QList<BelegDimension> zeilen, spalten;
};

Wahl wahl(const BelegDatenbasis& basis)
{
    return { { dimension(basis, QStringLiteral("invoiceDate›monat")), dimension(basis, QStringLiteral("issuer.name")) },
             { dimension(basis, QStringLiteral("currency")) } };
}

void mitPeer(benchmark::State& state, double peerWall, double peerCpu, double unsereSekunden)
{
    if (!pandas.gemessen)
        return;
    state.counters["pandas_s"] = peerWall;
    state.counters["pandas_cpu_s"] = peerCpu;
    state.counters["speedup"] = peerWall / unsereSekunden;
}

// Data basis and pivot pass, as a screen builds them from the sheet.
void BM_BasisAndPivot(benchmark::State& state)
{
    const BelegAggregat aggregat = state.range(0) == 0 ? BelegAggregat::summe : BelegAggregat::median;
    const Blatt& b = blatt();
    qsizetype zellen = 0;
    double sekunden = 0;
    for (auto _ : state) {
        // Freeing the basis again is part of the time.
        const auto start = std::chrono::steady_clock::now();
        {
            const BelegDatenbasis basis = BelegDatenbasis::aus(b.zeilen, b.spalten);
            const Wahl w = wahl(basis);
            const BelegPivotErgebnis e = BelegPivot::berechnen(basis, w.zeilen, w.spalten, QStringLiteral("grossAmount"), aggregat);
            zellen = e.zellen.size();
            benchmark::DoNotOptimize(e.gesamt);
        }
        sekunden += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["cells"] = double(zellen);
    state.counters["rows_per_s"] = benchmark::Counter(double(anzahl) * double(state.iterations()), benchmark::Counter::kIsRate);
    const double mittel = sekunden / double(state.iterations());
    if (aggregat == BelegAggregat::summe)
        mitPeer(state, pandas.summeWall, pandas.summeCpu, mittel);
    else
        mitPeer(state, pandas.medianWall, pandas.medianCpu, mittel);
}
BENCHMARK(BM_BasisAndPivot)->Arg(0)->Arg(1)->ArgName("median")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// The pivot pass alone, on a basis already built: what the view repeats on every change.
void BM_PivotPassOnly(benchmark::State& state)
{
    const BelegDatenbasis basis = BelegDatenbasis::aus(blatt().zeilen, blatt().spalten);
    const Wahl w = wahl(basis);
    double sekunden = 0;
    bool median = false;
    for (auto _ : state) {
        // Sum and Median by turns, as the view's benchmark changes them.
        median = !median;
        const auto start = std::chrono::steady_clock::now();
        const BelegPivotErgebnis e = BelegPivot::berechnen(basis, w.zeilen, w.spalten, QStringLiteral("grossAmount"),
                                                           median ? BelegAggregat::median : BelegAggregat::summe);
        sekunden += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(e.gesamt);
    }
    reinerPass = sekunden / double(state.iterations());
}
BENCHMARK(BM_PivotPassOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// A change of the aggregate in the pivot table view, alternating Sum and Median, up to the
// repainted grid.
void BM_PivotViewAggregateChange(benchmark::State& state)
{
    BelegPivotAnsicht ansicht(BelegDatenbasis::aus(blatt().zeilen, blatt().spalten));
    ansicht.resize(1000, 700);
    ansicht.show();
    QApplication::processEvents();
    const Wahl w = wahl(ansicht.basis());
    ansicht.setZeilenDims(w.zeilen);
    ansicht.setSpaltenDims(w.spalten);
    ansicht.setWertSpalte(QStringLiteral("grossAmount"));
    QApplication::processEvents();
    double sekunden = 0;
    bool median = false;
    for (auto _ : state) {
        median = !median;
        const auto start = std::chrono::steady_clock::now();
        ansicht.setAggregat(median ? BelegAggregat::median : BelegAggregat::summe);
        ansicht.repaint();
        sekunden += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (reinerPass > 0)
        state.counters["view_over_pass"] = sekunden / double(state.iterations()) / reinerPass;
}
BENCHMARK(BM_PivotViewAggregateChange)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// The chart points: X by month, series by issuer, Sum of the gross amounts.
void BM_ChartPoints(benchmark::State& state)
{
    const BelegDatenbasis basis = BelegDatenbasis::aus(blatt().zeilen, blatt().spalten);
    const auto x = dimension(basis, QStringLiteral("invoiceDate›monat"));
    const auto reihe = dimension(basis, QStringLiteral("issuer.name"));
    qsizetype n = 0;
    for (auto _ : state) {
        const auto p = BelegDiagramm::punkte(basis, x, reihe, { QStringLiteral("grossAmount") }, BelegAggregat::summe);
        n = p.size();
        benchmark::DoNotOptimize(p.constData());
    }
    state.counters["points"] = double(n);
    state.counters["rows_per_s"] = benchmark::Counter(double(anzahl) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ChartPoints)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// A repaint of a chart of 60 X keys × 8 series, layout included, for each kind of chart.
void BM_ChartRepaint60x8(benchmark::State& state)
{
    const BelegDiagrammArt art = BelegDiagrammArt::alle()[state.range(0)];
    QList<BelegDiagramm::Punkt> punkte;
    for (int x = 0; x < 60; ++x)
        for (int r = 0; r < 8; ++r)
            punkte.append({ QStringLiteral("2020-%1").arg(x + 1, 2, 10, QLatin1Char('0')), QStringLiteral("Issuer %1").arg(r),
                            double((x * 37 + r * 101) % 500) + 10.0 });
    BelegDiagrammFlaeche flaeche;
    flaeche.resize(1200, 600);
    QImage bild(flaeche.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        flaeche.setInhalt({ punkte, art, QStringLiteral("Invoice Date › Month"), QStringLiteral("Sum Gross"), false });
        bild.fill(Qt::white);
        QPainter maler(&bild);
        flaeche.malen(maler);
    }
    state.SetLabel(art.rohwert().toStdString());
}
BENCHMARK(BM_ChartRepaint60x8)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

} // namespace

int main(int argc, char** argv)
{
    // Column titles come from the user defaults: read them from an empty home, not the user's.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    blatt();
    pandasMessen();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
