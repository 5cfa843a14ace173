// Speech transcription: the real-time factor of decoding plus recognition (run it pinned to one
// core: `taskset -c 2 build/bench/bench_transcription`), the word error rate on pocketsphinx's
// read-speech test recordings, and one whole transcription of a video with its audio in AAC.
#include "extraction/MediaTranscriber.h"
#include "platform/AvMediaReader.h"
#include "platform/SpeechRecognizer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace {

const QString testData = QStringLiteral("/usr/share/pocketsphinx/test/data/librivox");

// The reference words are kept as the transcription file spells them, while words() lower-cases
// only the recognised text. The two match only where the file is in lower case.
struct Recording {
    QString path;
    QStringList reference;
};

// The recordings and their reference words ("<s> words </s> (id)" per line).
QList<Recording> recordings()
{
    QList<Recording> list;
    QFile file(testData + QStringLiteral("/transcription"));
    // An unreadable file gives an empty list, which the benchmarks below take as the sign that the
    // test data is not installed.
    if (!file.open(QIODevice::ReadOnly))
        return list;
    static const QRegularExpression line(QStringLiteral("^<s>(.*)</s>\\s*\\((\\S+)\\)\\s*$"));
    for (const QByteArray& raw : file.readAll().split('\n')) {
        // A line "<s> good day </s> (x-01)" gives the file x-01.wav below testData and the words
        // "good" and "day". Lines of another form are passed over, among them the empty piece that
        // split() leaves after a final line break.
        const auto m = line.match(QString::fromUtf8(raw).trimmed());
        if (m.hasMatch())
            list.append({ testData + QLatin1Char('/') + m.captured(2) + QStringLiteral(".wav"),
                          m.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts) });
    }
    return list;
}

// Word-level edit distance.
qsizetype wordErrors(const QStringList& reference, const QStringList& hypothesis)
{
    // Two rows of the distance table are enough. previous[j] is the cost of turning the first i -
    // 1 reference words into the first j hypothesis words, and current is being filled for the
    // first i. Column 0 stands for an empty hypothesis, so back() is valid even when nothing was
    // recognised.
    std::vector<qsizetype> previous(size_t(hypothesis.size()) + 1), current(previous.size());
    for (size_t j = 0; j < previous.size(); ++j)
        previous[j] = qsizetype(j);
    for (qsizetype i = 1; i <= reference.size(); ++i) {
        current[0] = i;
        for (qsizetype j = 1; j <= hypothesis.size(); ++j) {
            // The candidates are a match or substitution, a reference word left out, and an extra
            // hypothesis word. Reference "a b c" against "a x c d" ends with the row 3 2 2 1 2, so
            // the result is 2: one substitution and one insertion.
            const qsizetype substitution = previous[size_t(j - 1)] + (reference[i - 1] == hypothesis[j - 1] ? 0 : 1);
            current[size_t(j)] = std::min({ substitution, previous[size_t(j)] + 1, current[size_t(j - 1)] + 1 });
        }
        std::swap(previous, current);
    }
    return previous.back();
}

QStringList words(const QString& transcript)
{
    return transcript.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

static void BM_ModelLoad(benchmark::State& state)
{
    for (auto _ : state) {
        SpeechRecognizer recognizer(QStringLiteral("en-US"));
        benchmark::DoNotOptimize(&recognizer);
    }
}
BENCHMARK(BM_ModelLoad)->Unit(benchmark::kMillisecond);

// Decoding and recognition of the five read sentences with a loaded model.
static void BM_RecognizeReadSpeech(benchmark::State& state)
{
    const QList<Recording> list = recordings();
    if (list.isEmpty()) {
        state.SkipWithError("pocketsphinx-testdata is not installed");
        return;
    }
    SpeechRecognizer recognizer(QStringLiteral("en-US"));
    double audioSeconds = 0;
    double elapsedSeconds = 0;
    qsizetype errors = 0;
    qsizetype referenceWords = 0;
    for (auto _ : state) {
        // The error counts start again in each pass, so WER% describes the last pass alone. The
        // two times add up over all passes, and RTF is their quotient.
        errors = 0;
        referenceWords = 0;
        for (const Recording& r : list) {
            const auto start = std::chrono::steady_clock::now();
            auto reader = AvMediaReader::openFile(r.path);
            QString transcript;
            reader->decodeAudio(reader->bestStream(AvStreamInfo::Kind::audio), PcmFormat {}, [&](std::span<const std::int16_t> pcm) {
                for (const QString& s : recognizer.process(pcm))
                    transcript += s;
                return true;
            });
            // finish() yields the text still outstanding at the end of a recording. It runs before
            // the clock stops and before the next recording, because one recognizer serves the
            // whole list.
            for (const QString& s : recognizer.finish())
                transcript += s;
            elapsedSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            audioSeconds += reader->durationSeconds();
            errors += wordErrors(r.reference, words(transcript));
            referenceWords += r.reference.size();
        }
    }
    state.counters["RTF"] = elapsedSeconds / audioSeconds;
    // Extra words count as errors too, so the rate can exceed 100. With 3 errors in 60 reference
    // words it is 5.
    state.counters["WER%"] = 100.0 * double(errors) / double(referenceWords);
    state.counters["audio_s"] = audioSeconds / double(state.iterations());
}
BENCHMARK(BM_RecognizeReadSpeech)->Unit(benchmark::kMillisecond)->Iterations(3);

// A whole call: a video (H.264 plus AAC) of the five sentences, model loading included.
static void BM_TranscribeVideo(benchmark::State& state)
{
    const QList<Recording> list = recordings();
    QTemporaryDir dir;
    const QString video = dir.filePath(QStringLiteral("sentences.mp4"));
    QStringList args { QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y") };
    QString concat;
    for (int i = 0; i < list.size(); ++i) {
        // Each recording becomes one ffmpeg input, numbered from 0. For five recordings concat
        // grows to "[0:a][1:a][2:a][3:a][4:a]", and the test picture added after them is input 5,
        // which is why the video map uses list.size().
        args << QStringLiteral("-i") << list[i].path;
        concat += QStringLiteral("[%1:a]").arg(i);
    }
    // The generated test picture has no end of its own, so -shortest is what ends the video with
    // the joined speech.
    args << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i") << QStringLiteral("testsrc=size=320x240:rate=15")
         << QStringLiteral("-filter_complex") << concat + QStringLiteral("concat=n=%1:v=0:a=1[a]").arg(list.size())
         << QStringLiteral("-map") << QStringLiteral("[a]") << QStringLiteral("-map") << QStringLiteral("%1:v").arg(list.size())
         << QStringLiteral("-shortest") << QStringLiteral("-c:v") << QStringLiteral("libx264") << QStringLiteral("-c:a")
         << QStringLiteral("aac") << QStringLiteral("-ar") << QStringLiteral("44100") << QStringLiteral("-ac") << QStringLiteral("2") << video;
    // The empty list is tested first, so ffmpeg is not started without recordings. execute()
    // returns a negative number when the program cannot be started, so a missing ffmpeg and a
    // failed encoding both end here.
    if (list.isEmpty() || QProcess::execute(QStringLiteral("ffmpeg"), args) != 0) {
        state.SkipWithError("ffmpeg or pocketsphinx-testdata is missing");
        return;
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const double audioSeconds = AvMediaReader::openFile(video)->durationSeconds();
    double elapsedSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(MediaTranscriber::transcribe(video));
        elapsedSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["RTF"] = elapsedSeconds / (audioSeconds * double(state.iterations()));
    state.counters["audio_s"] = audioSeconds;
}
BENCHMARK(BM_TranscribeVideo)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
