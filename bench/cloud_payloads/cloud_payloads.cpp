// Sealing and opening of cloud payloads, each beside python3-cryptography's AESGCM (and Python's
// json for whole payloads) timed by Python in the same run:
// - sealJSON and openJSON of JSON texts of 1 KiB, 64 KiB, 1 MiB and 5 MiB; goal at least 1.5 times
//   Python's MB/s at 1 KiB and at least 0.8 times from 64 KiB up (Python: a fresh nonce from
//   os.urandom and AESGCM.encrypt; AESGCM.decrypt of the box's parts);
// - seal and open of a document payload of about 1 MB (extracted text, page texts, 20 table
//   rows); goal at least 1.0 times json.dumps + AESGCM for sealing and at least 0.7 times
//   AESGCM + json.loads for opening.
// Rates are MB (10^6 bytes) of JSON per second of wall time.
#include "cloud/CloudDocumentPayload.h"
#include "cloud/CloudSealing.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

const SecureBytes& dataKey()
{
    static const SecureBytes key = Crypto::randomKey(32);
    return key;
}

const qsizetype sizes[] = { 1024, 64 * 1024, 1024 * 1024, 5 * 1024 * 1024 };

// Words of a scanned letter, with umlauts, quotes and line breaks as extracted text has them.
QString letterText(qsizetype characters, quint32 seed)
{
    static const char* const words[] = { "Sehr", "geehrte", "Damen", "und", "Herren,", "die", "Miete", "für", "März", "beträgt",
                                         "850,00", "€", "\"netto\"", "gemäß", "§ 3", "Vertrag", "Nr.", "2024/17", "Grüße", "Straße" };
    QRandomGenerator random(seed);
    QString text;
    text.reserve(characters + 16);
    while (text.size() < characters) {
        text.append(QString::fromUtf8(words[random.bounded(int(std::size(words)))]));
        text.append(random.bounded(12) == 0 ? QLatin1Char('\n') : QLatin1Char(' '));
    }
    text.truncate(characters);
    return text;
}

// A JSON text of exactly the given size: one key whose text is words of plain ASCII.
QByteArray jsonOfSize(qsizetype size)
{
    const QByteArray head = "{\"extractedText\":\"", tail = "\"}";
    QByteArray words;
    QRandomGenerator random(1);
    static const char* const ascii[] = { "Miete", "Vertrag", "Betrag", "Datum", "Seite", "und", "der", "2024", "EUR", "Nr." };
    while (words.size() < size)
        words.append(ascii[random.bounded(int(std::size(ascii)))]).append(' ');
    return head + words.left(size - head.size() - tail.size()) + tail;
}

CloudDocumentPayload megabyteDocument()
{
    CloudDocumentPayload d {
        .filename = "Mietvertrag 2024 – Müller.pdf",
        .type = "document",
        .kind = "Vertrag",
        .pageCount = 40,
        .byteSize = 2'400'000,
        .status = "analysed",
        .extractedText = letterText(560'000, 2),
        .pageTexts = QStringList(),
        .contentHash = "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08",
        .tagIds = { "T1", "T2", "T3" },
        .note = "Kündigungsfrist beachten",
        .deadline = CloudDeadlinePayload { "reminder", Date(760000000.5), 14, {}, "Haushalt",
                                           KBRecurrence::make(KBRhythm::monthly, 1, Date(700000000), {}, 12, 850.0, "EUR", {}, 90,
                                                              KBNoticeTarget::termEnd) },
        .creatorName = {},
        .sourceURL = {},
        .folderId = {},
        .summary = {},
        .autoAttributes = {},
        .fieldValues = {},
        .fileRevision = 3,
        .activeVersionId = {},
        .rows = QList<KBDocumentRow>(),
        .beleg = R"({"betrag":850,"datum":"2024-03-01","waehrung":"EUR"})",
    };
    for (int page = 0; page < 40; ++page)
        d.pageTexts->append(letterText(10'000, quint32(10 + page)));
    for (int row = 0; row < 20; ++row)
        d.rows->append(KBDocumentRow { { { "Position", QString::number(row + 1) }, { "Text", letterText(80, quint32(100 + row)) },
                                         { "Betrag", QStringLiteral("%1,00").arg(row * 17) } },
                                       row % 7 == 0, row % 5 == 0 ? std::optional<QString>("Summe") : std::nullopt });
    return d;
}

const CloudDocumentPayload& document()
{
    static const CloudDocumentPayload d = megabyteDocument();
    return d;
}

std::map<std::string, double> ours, peer;

void setRate(benchmark::State& state, const std::string& name, double bytesPerIteration)
{
    state.counters["MB/s"] = benchmark::Counter(bytesPerIteration / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    ours[name] = bytesPerIteration * double(state.iterations());
}

std::string sizeName(qsizetype size)
{
    return size >= 1024 * 1024 ? std::to_string(size / (1024 * 1024)) + " MiB" : std::to_string(size / 1024) + " KiB";
}

void BM_SealJSON(benchmark::State& state)
{
    const QByteArray json = jsonOfSize(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(CloudSealing::sealJSON(json, dataKey()));
    setRate(state, "seal " + sizeName(json.size()), double(json.size()));
}

void BM_OpenJSON(benchmark::State& state)
{
    const QByteArray json = jsonOfSize(state.range(0));
    const QByteArray box = CloudSealing::sealJSON(json, dataKey());
    for (auto _ : state)
        benchmark::DoNotOptimize(CloudSealing::openJSON(box, dataKey()));
    setRate(state, "open " + sizeName(json.size()), double(json.size()));
}

void BM_SealDocumentPayload(benchmark::State& state)
{
    const double bytes = double(CloudSealing::encode(document()).size());
    for (auto _ : state)
        benchmark::DoNotOptimize(CloudSealing::seal(document(), dataKey()));
    setRate(state, "seal document", bytes);
    state.SetLabel(std::to_string(qint64(bytes)) + " bytes of JSON");
}

void BM_OpenDocumentPayload(benchmark::State& state)
{
    const QByteArray box = CloudSealing::seal(document(), dataKey());
    for (auto _ : state)
        benchmark::DoNotOptimize(CloudSealing::open<CloudDocumentPayload>(box, dataKey()));
    setRate(state, "open document", double(box.size() - 28));
}

// Measures each operation for at least 0.3 s with time.perf_counter and prints MB/s by name.
const char* const pythonPeer = R"PY(
import sys, json, os, time
from cryptography.hazmat.primitives.ciphers.aead import AESGCM
given = json.load(sys.stdin)
aes = AESGCM(bytes.fromhex(given["key"]))
def rate(size, run):
    n, begin = 0, time.perf_counter()
    while True:
        run(); n += 1
        elapsed = time.perf_counter() - begin
        if elapsed >= 0.3 and n >= 5:
            return size * n / elapsed / 1e6
def seal(data):
    nonce = os.urandom(12)
    return nonce + aes.encrypt(nonce, data, None)
def opened(box):
    return aes.decrypt(box[:12], box[12:], None)
rates = {}
for name, text in given["texts"].items():
    data = text.encode("utf-8")
    box = seal(data)
    rates["seal " + name] = rate(len(data), lambda: seal(data))
    rates["open " + name] = rate(len(data), lambda: opened(box))
document = json.loads(given["document"])
size = len(json.dumps(document, ensure_ascii=False, separators=(",", ":")).encode("utf-8"))
box = seal(json.dumps(document, ensure_ascii=False, separators=(",", ":")).encode("utf-8"))
rates["seal document"] = rate(size, lambda: seal(json.dumps(document, ensure_ascii=False, separators=(",", ":")).encode("utf-8")))
rates["open document"] = rate(size, lambda: json.loads(opened(box)))
print(json.dumps(rates))
)PY";

void BM_Peer_PythonAESGCMAndJson(benchmark::State& state)
{
    QJsonObject texts;
    for (const qsizetype size : sizes)
        texts.insert(QString::fromStdString(sizeName(size)), QString::fromUtf8(jsonOfSize(size)));
    const QJsonObject input { { "key", QString::fromLatin1(dataKey().toByteArray().toHex()) },
                              { "texts", texts },
                              { "document", QString::fromUtf8(CloudSealing::encode(document())) } };
    for (auto _ : state) {
        const auto result = TestEnvironment::runPython(QString::fromUtf8(pythonPeer), {}, QJsonDocument(input).toJson(), 600000);
        if (!result.ok()) {
            state.SkipWithError(result.standardError.constData());
            return;
        }
        const QJsonObject rates = QJsonDocument::fromJson(result.standardOutput).object();
        for (auto it = rates.constBegin(); it != rates.constEnd(); ++it)
            peer[it.key().toStdString()] = it.value().toDouble();
    }
    state.SetLabel("peer: python3-cryptography AESGCM (and json), timed by Python");
}

} // namespace

BENCHMARK(BM_SealJSON)->Arg(sizes[0])->Arg(sizes[1])->Arg(sizes[2])->Arg(sizes[3])->UseRealTime();
BENCHMARK(BM_OpenJSON)->Arg(sizes[0])->Arg(sizes[1])->Arg(sizes[2])->Arg(sizes[3])->UseRealTime();
BENCHMARK(BM_SealDocumentPayload)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenDocumentPayload)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Peer_PythonAESGCMAndJson)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

namespace {

// Our rate per name from the benchmarks' totals: bytes over the wall time Google Benchmark
// measured is what the counters show; the summary repeats them beside Python's with the goal.
class Summary : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const auto counter = run.counters.find("MB/s");
            if (counter != run.counters.end())
                measured[run.benchmark_name()] = counter->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> measured;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Summary reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // Benchmark names in the order they ran, with the peer's name and the goal.
    struct Line {
        std::string benchmark, name;
        double goal;
    };
    std::vector<Line> lines;
    for (const char* op : { "SealJSON", "OpenJSON" })
        for (const qsizetype size : sizes)
            lines.push_back({ std::string("BM_") + op + "/" + std::to_string(size) + "/real_time",
                              std::string(op[0] == 'S' ? "seal " : "open ") + sizeName(size), size == sizes[0] ? 1.5 : 0.8 });
    lines.push_back({ "BM_SealDocumentPayload/real_time", "seal document", 1.0 });
    lines.push_back({ "BM_OpenDocumentPayload/real_time", "open document", 0.7 });
    std::printf("\n%-16s %12s %12s %8s %6s\n", "", "MB/s here", "MB/s Python", "ratio", "goal");
    for (const Line& line : lines) {
        const auto here = reporter.measured.find(line.benchmark);
        const auto there = peer.find(line.name);
        if (here == reporter.measured.end() || there == peer.end())
            continue;
        const double ratio = here->second / there->second;
        std::printf("%-16s %12.1f %12.1f %8.2f %6.1f%s\n", line.name.c_str(), here->second, there->second, ratio, line.goal,
                    ratio >= line.goal ? "" : "  BELOW GOAL");
    }
    return 0;
}
