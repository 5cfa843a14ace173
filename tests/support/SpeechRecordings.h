#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// Recordings of read speech for the transcription tests: pocketsphinx's test recordings
// (16 kHz mono 16-bit raw PCM of a human voice), muxed by the ffmpeg program into whatever
// container a test needs.
namespace SpeechRecordings {

// A raw recording of pocketsphinx-testdata by name: "goforward" ("go forward ten meters"),
// "something" ("go somewhere and do something").
QString raw(const QString& name);
bool available();
// The samples of a raw recording.
std::vector<std::int16_t> samples(const QString& name);

// Runs ffmpeg with `inputs` and `output` (each a list of arguments, the output file last);
// fails the current test with ffmpeg's message when it does not succeed.
bool ffmpeg(const QStringList& inputs, const QStringList& output);

// The input arguments of a raw recording.
QStringList rawInput(const QString& name);
// The input arguments of `raws` joined by one second of silence, as one audio stream "[speech]".
QStringList joinedInput(const QStringList& raws);
// A test picture video stream of the given seconds.
QStringList videoInput(double seconds);

} // namespace SpeechRecordings

// Skips the current test when ffmpeg or the recordings are missing.
#define QM_REQUIRE_SPEECH_RECORDINGS()                                                       \
    do {                                                                                     \
        if (!SpeechRecordings::available())                                                  \
            GTEST_SKIP() << "ffmpeg or pocketsphinx-testdata is not installed";             \
    } while (0)
