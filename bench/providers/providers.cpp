// Provider benchmarks: what the core bridge adds to a request beyond the server's own time (a
// raw exchange with the same loopback fake is the baseline; the target is under 1 ms more), and
// how fast streamed answers are read (target: 200,000 events/s on one core over a recorded
// 10 MB stream, in memory and over the loopback).
#include "Quillmark/AppSettings.h"
#include "Quillmark/CoreBridge.h"
#include "Quillmark/LLMClient.h"
#include "Quillmark/SseLineReader.h"
#include "foundation/CoreServices.h"
#include "platform/HttpClient.h"
#include "support/FakeProviderServer.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using Flavor = FakeProviderServer::Flavor;

AppSettings openAISettings(const FakeProviderServer& server)
{
    AppSettings s;
    s.provider = LLMProvider::openai;
    s.openaiModel = QStringLiteral("gpt-4o");
    s.openaiAPIKey = QStringLiteral("sk-bench");
    AppSettings::setCloudAPIBase(LLMProvider::openai, server.root());
    return s;
}

void BM_RawExchange(benchmark::State& state)
{
    FakeProviderServer server(Flavor::openai);
    server.answer({});
    const AppSettings settings = openAISettings(server);
    const QByteArray body = QJsonDocument(LLMClient::requestBody(settings, std::nullopt, QStringLiteral("Invoice text"), std::nullopt,
                                                                 QStringLiteral("image/jpeg"), {}, false))
                                .toJson(QJsonDocument::Compact);
    for (auto _ : state) {
        HttpRequest request = HttpRequest::post(*settings.endpointURL(), body, "application/json");
        request.headers.set("Authorization", "Bearer sk-bench");
        benchmark::DoNotOptimize(HttpClient::shared().send(request));
    }
}
BENCHMARK(BM_RawExchange)->Unit(benchmark::kMicrosecond);

void BM_BridgeRequest(benchmark::State& state)
{
    FakeProviderServer server(Flavor::openai);
    server.answer({});
    CoreBridge::install();
    AppSettings::Override scope(openAISettings(server));
    for (auto _ : state)
        benchmark::DoNotOptimize(CoreServices::chat(std::nullopt, QStringLiteral("Invoice text")));
    CoreServices::resetAll();
}
BENCHMARK(BM_BridgeRequest)->Unit(benchmark::kMicrosecond);

// About 10 MB of OpenRouter events.
const QByteArray& recordedStream()
{
    static const QByteArray bytes = [] {
        FakeProviderServer::Answer answer;
        answer.pieces.clear();
        for (int i = 0; i < 60000; ++i)
            answer.pieces.append(QStringLiteral(" wort%1 \u00e4\u00f6").arg(i));
        answer.cost = 0.01;
        return FakeProviderServer::streamBody(Flavor::openrouter, answer);
    }();
    return bytes;
}

// The reading the client does per line: framing, then the event's JSON.
void BM_SseEventsInMemory(benchmark::State& state)
{
    const QByteArray& stream = recordedStream();
    qint64 events = 0;
    for (auto _ : state) {
        SseLineReader reader;
        QString text;
        const auto line = [&](QByteArrayView bytes) {
            if (!bytes.startsWith("data:"))
                return true;
            const QByteArrayView payload = bytes.sliced(5).trimmed();
            if (payload == "[DONE]")
                return false;
            const QJsonObject event = QJsonDocument::fromJson(payload.toByteArray()).object();
            text += event.value(QLatin1String("choices")).toArray().first().toObject().value(QLatin1String("delta")).toObject()
                        .value(QLatin1String("content")).toString();
            ++events;
            return true;
        };
        for (qsizetype at = 0; at < stream.size(); at += 16384)
            if (reader.feed(QByteArrayView(stream).sliced(at, std::min<qsizetype>(16384, stream.size() - at)), line) != SseLineReader::Status::more)
                break;
        benchmark::DoNotOptimize(text);
    }
    state.counters["events/s"] = benchmark::Counter(double(events), benchmark::Counter::kIsRate);
    state.SetBytesProcessed(state.iterations() * stream.size());
}
BENCHMARK(BM_SseEventsInMemory)->Unit(benchmark::kMillisecond);

void BM_StreamedAnswerOverLoopback(benchmark::State& state)
{
    FakeProviderServer server(Flavor::openrouter);
    FakeProviderServer::Answer answer;
    answer.pieces.clear();
    for (int i = 0; i < 60000; ++i)
        answer.pieces.append(QStringLiteral(" wort%1 \u00e4\u00f6").arg(i));
    server.answer(answer);
    AppSettings s;
    s.provider = LLMProvider::openrouter;
    s.openrouterAPIKey = QStringLiteral("sk-bench");
    AppSettings::setCloudAPIBase(LLMProvider::openrouter, server.root());
    qint64 pieces = 0;
    for (auto _ : state) {
        const CoreChatResult result = LLMClient::shared().chatViaHTTPDetailed(s, std::nullopt, QStringLiteral("u"), std::nullopt,
                                                                              QStringLiteral("image/jpeg"), {}, [&](const QString&) { ++pieces; });
        benchmark::DoNotOptimize(result);
    }
    state.counters["events/s"] = benchmark::Counter(double(pieces), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StreamedAnswerOverLoopback)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The application log and the debug log go to a folder of this run only.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
