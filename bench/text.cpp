// Text utilities: encoding detection of a 1 MiB file on each path through the detection (goal:
// under 50 ms), and word tokenisation throughput.
#include "foundation/Kennwoerter.h"
#include "foundation/Textkodierung.h"
#include "foundation/Wortzaehler.h"

#include <benchmark/benchmark.h>

namespace {

QByteArray repeatedTo(const QByteArray& unit, qsizetype size)
{
    QByteArray out;
    out.reserve(size + unit.size());
    while (out.size() < size)
        out += unit;
    out.truncate(size);
    return out;
}

const QByteArray& sample(int which)
{
    static const QByteArray utf8 = repeatedTo(QStringLiteral("Sehr geehrte Damen und Herren, anbei die Rechnung für März – Grüße aus Wien. ").toUtf8(), 1 << 20);
    // "Sehr geehrte Damen und Herren, anbei die Rechnung für März – Grüße" in Windows-1252.
    static const QByteArray cp1252 = repeatedTo(QByteArray("Sehr geehrte Damen und Herren, anbei die Rechnung f\xFCr M\xE4rz \x96 Gr\xFC\xDF" "e aus Wien. "), 1 << 20);
    // "お世話になっております。請求書を送付いたします。" in Shift-JIS.
    static const QByteArray sjis = repeatedTo(QByteArray::fromHex("82a890a2986282c982c882c182c482a882e882dc82b7814290bf8b818f9182f09197957482a282bd82b582dc82b78142"), 1 << 20);
    // Random bytes: every detector says no, Windows-1252 or the replacing decoder ends it.
    static const QByteArray noise = [] {
        QByteArray b(1 << 20, Qt::Uninitialized);
        quint32 x = 2463534242u;
        for (char& c : b) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            c = char(x);
        }
        return b;
    }();
    switch (which) {
    case 0: return utf8;
    case 1: return cp1252;
    case 2: return sjis;
    default: return noise;
    }
}

void BM_EncodingDetection1MiB(benchmark::State& state)
{
    const QByteArray& bytes = sample(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Textkodierung::erkenne(bytes));
    state.SetBytesProcessed(qint64(state.iterations()) * bytes.size());
    state.SetLabel(Textkodierung::erkenne(bytes).kodierung.name().toStdString());
}
BENCHMARK(BM_EncodingDetection1MiB)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

const QString& words(int which)
{
    static const QString latin = QStringLiteral(
        "Sehr geehrte Frau Huber, anbei erhalten Sie die Rechnung Nr. 2025-117 vom 14.03.2025 für die Wartung der "
        "Heizungsanlage. Betrag gesamt: 1.234,56 Euro. Mit freundlichen Grüßen, Installateur Berger GmbH. ").repeated(500);
    static const QString chinese = QStringLiteral("尊敬的客户，您好！随函附上本次交货的发票，请查收。如有疑问，请随时与我们联系。").repeated(1000);
    return which == 0 ? latin : chinese;
}

// Characters per second of word tokenisation (Latin text with spaces, Chinese through ICU's
// dictionary), and of the distinctive-word filter on top of it.
void BM_WordTokens(benchmark::State& state)
{
    const QString& text = words(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Wortzaehler::woerter(text));
    state.SetItemsProcessed(qint64(state.iterations()) * text.size());
}
BENCHMARK(BM_WordTokens)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DistinctiveWords(benchmark::State& state)
{
    const QString& text = words(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Kennwoerter::unterscheidend(text));
    state.SetItemsProcessed(qint64(state.iterations()) * text.size());
}
BENCHMARK(BM_DistinctiveWords)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
