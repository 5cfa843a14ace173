// JSON extraction from model answers: repair and balanced-object search must stay linear in the
// answer's length, also for answers built to make a backtracking pattern work hard (many
// commas followed by strings, long runs of white space, a cut inside a long string).
#include "foundation/CoreJSON.h"

#include <benchmark/benchmark.h>

namespace {

QString adversarial(int64_t length)
{
    QString text = QStringLiteral("{\"items\": [");
    while (text.size() < length)
        text += QStringLiteral(", \"a\\\"b\",        \"");
    return text;
}

QString cutAnswer(int64_t length)
{
    QString text = QStringLiteral("Here is the result: {\"type\": \"Invoice\", \"details\": \"");
    while (text.size() < length)
        text += QStringLiteral("ACME Corp., Invoice 2024-0042, 12.50 EUR; ");
    return text;
}

} // namespace

static void BM_RepairAdversarial(benchmark::State& state)
{
    const QString text = adversarial(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(CoreJSON::repairTruncatedJSON(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RepairAdversarial)->RangeMultiplier(4)->Range(1 << 10, 1 << 18)->Complexity();

static void BM_ExtractCutAnswer(benchmark::State& state)
{
    const QString text = cutAnswer(state.range(0));
    for (auto _ : state) {
        try {
            CoreJSON::extractJSONValue(text, [](const QJsonValue& value) { return value.isObject(); });
        } catch (const CoreServiceError&) {
        }
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ExtractCutAnswer)->RangeMultiplier(4)->Range(1 << 10, 1 << 18)->Complexity();

BENCHMARK_MAIN();
