// The document-type editor: finding the field skeleton in a 100 KB prompt (a well-formed
// prompt and prompts full of unclosed braces, brackets and quotation marks; the goal is under
// 50 ms each), and writing an edited skeleton back.
#include "Quillmark/doctypes/DocumentTypesPage.h"
#include "Quillmark/doctypes/Promptfelder.h"

#include "content/TagRulesStore.h"

#include <QTemporaryDir>

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// Appends whole copies until the text has at least laenge UTF-16 units, so it can overshoot by
// less than one copy: an 11-unit piece asked for 102,400 units gives 9,310 copies, 102,410 units.
// The piece must not be empty, as only growth ends the loop.
QString wiederholt(const char* stueck, qsizetype laenge)
{
    const QString s = QString::fromUtf8(stueck);
    QString out;
    out.reserve(laenge + s.size());
    while (out.size() < laenge)
        out += s;
    return out;
}

const qsizetype hundertKB = 100 * 1024;

QString prompt(int art)
{
    switch (art) {
    case 0: {
        // Prose, the placeholder and a skeleton of 2,000 fields at the end.
        QString s = wiederholt("Read the document and answer in JSON. {{DOKUMENTTEXT}} ", hundertKB / 2);
        s += QStringLiteral("{\n");
        // Size ends this loop, not a count; i only keeps the keys distinct.
        for (int i = 0; s.size() < hundertKB; ++i)
            s += QStringLiteral("  \"field%1\": {\"name\": \"\u2026\", \"amount\": 0.0, \"ibans\": [\"\u2026\"]},\n").arg(i);
        // Closes the object without a trailing comma, and supplies the key that
        // BM_SchreibenNachEdit moves.
        s += QStringLiteral("  \"last\": null\n}");
        return s;
    }
    case 1: return wiederholt("{", hundertKB);
    case 2: return wiederholt("{\"a\":", hundertKB);
    case 3: return wiederholt("{\"a\":[[[[[[", hundertKB);
    // Quotation marks open and close strings in turn, so every second brace lies inside a string.
    case 4: return wiederholt("{\"", hundertKB);
    // The opening string never ends, because each later quotation mark is escaped; all further
    // braces are string content.
    case 5: return QStringLiteral("{\"") + wiederholt("\\\"{", hundertKB);
    // One visible character spans several UTF-16 units here: two for the letter with its combining
    // accent, four for the emoji with its skin tone.
    case 6: return wiederholt("{\"\u00e4\u0301\": \"\\u00e4 \U0001F44D\U0001F3FD", hundertKB);
    }
    return QString();
}

// Indexed by the same number as the cases of prompt(), so order and length must match them and the
// DenseRange below.
const char* namen[] = { "well-formed", "braces", "unclosed objects", "unclosed arrays", "brace-quote pairs", "escaped quotes", "clusters" };

void BM_Geruest(benchmark::State& state)
{
    const QString p = prompt(int(state.range(0)));
    state.SetLabel(namen[state.range(0)]);
    for (auto _ : state)
        benchmark::DoNotOptimize(Promptfelder::geruest(p));
    // size() counts UTF-16 units of two bytes each, hence the factor 2.
    state.SetBytesProcessed(int64_t(state.iterations()) * p.size() * 2);
}
BENCHMARK(BM_Geruest)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

void BM_SchreibenNachEdit(benchmark::State& state)
{
    const QString p = prompt(0);
    const auto g = Promptfelder::geruest(p);
    for (auto _ : state) {
        // The move edits w in place; a fresh copy lets each run start from the parsed order.
        QList<Promptfelder::Paar> w = g->wurzel;
        Promptfelder::verschieben(w, { QStringLiteral("last") }, true);
        benchmark::DoNotOptimize(Promptfelder::mitGeruest(p, g->bereich, w));
    }
}
BENCHMARK(BM_SchreibenNachEdit)->Unit(benchmark::kMillisecond);

// Saving one edited type on a page of 100 types: the list is stored and the page rebuilt
// (goal under 50 ms).
void BM_SeiteNachSichern(benchmark::State& state)
{
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    QList<TagRule> liste;
    for (int i = 0; i < 100; ++i)
        liste.append(TagRule(QStringLiteral("T%1").arg(i), QStringLiteral("Type %1").arg(i),
                             { QStringLiteral("keyword %1").arg(i), QStringLiteral("second") }, { QStringLiteral("Tax") },
                             QStringLiteral("{\"a\": 1}"), false));
    TagRulesStore::save(liste);
    DocumentTypesPage page;
    page.resize(900, 640);
    page.show();
    int n = 0;
    for (auto _ : state) {
        TagRule r = page.tagRules()[50];
        // The rising number makes the name differ in each run, so no run saves an unchanged rule.
        r.displayName = QStringLiteral("Renamed %1").arg(++n);
        page.uebernehmen(r);
        // No event loop runs here, so objects released with deleteLater would pile up from run to
        // run unless their deletion is dispatched by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_SeiteNachSichern)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Must precede the QApplication, which picks its platform plugin on construction; a value
    // already set wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
