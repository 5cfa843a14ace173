/*
 * These tests have ffmpeg make small media files in a temporary folder, open them with
 * AvMediaReader and compare what comes out with a known recording, a computed tone or a frame
 * count. Every test shares the fixture's folder helper, and sound is mostly collected by one
 * function that runs a full pass over the best audio stream. A reader is opened from a path or
 * from bytes, asked for a stream index and then decoded, and the same reader may be decoded more
 * than once. The last two tests cover refusals: input that cannot be read, and input that points
 * to other resources.
 */
#include "platform/AvMediaReader.h"

#include "support/SpeechRecordings.h"
#include "support/TestEnvironment.h"

extern "C" {
#include <libavutil/frame.h>
}

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cmath>
#include <vector>

namespace {

using Kind = AvStreamInfo::Kind;

// The sink always returns true, so the pass runs to the end of the stream. Checks here are EXPECT
// because gtest's ASSERT macros need a function that returns void.
std::vector<std::int16_t> decodeAll(AvMediaReader& reader, PcmFormat format = {})
{
    std::vector<std::int16_t> pcm;
    const int stream = reader.bestStream(Kind::audio);
    EXPECT_GE(stream, 0);
    const auto frames = reader.decodeAudio(stream, format, [&](std::span<const std::int16_t> block) {
        pcm.insert(pcm.end(), block.begin(), block.end());
        return true;
    });
    // The returned count is in frames, one sample for each channel, while pcm holds interleaved
    // samples: 44100 stereo frames make 88200 entries.
    EXPECT_EQ(std::size_t(frames) * std::size_t(format.channels), pcm.size());
    return pcm;
}

// Normalised correlation of two signals over their common length.
double correlation(const std::vector<std::int16_t>& a, const std::vector<std::int16_t>& b)
{
    // Lossy results may be slightly longer or shorter than the recording, so only the shared part
    // is compared. No shift between the signals is searched for.
    const std::size_t n = std::min(a.size(), b.size());
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Summing in double matters: one product can reach 2^30, so an int total could overflow
        // after two loud samples.
        ab += double(a[i]) * b[i];
        aa += double(a[i]) * a[i];
        bb += double(b[i]) * b[i];
    }
    // The result does not depend on volume and runs from -1 to 1. Silence or an empty signal gives
    // 0 instead of a division by zero, which then fails the caller's threshold.
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

// gtest builds a new fixture object for each test, so each has its own folder, and QTemporaryDir
// deletes it with the object.
class AvMediaReaderTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps gtest from running the test body, so no test works with an
    // unusable folder.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

} // namespace

// Each container made by ffmpeg from one human recording (16 kHz mono) decodes back to 16 kHz
// mono: lossless ones sample for sample, lossy ones (44.1 kHz stereo on the way) as the same
// waveform, with the encoders' padding removed.
TEST_F(AvMediaReaderTest, DecodesEveryContainerBackToTheRecording)
{
    QM_REQUIRE_SPEECH_RECORDINGS();
    const std::vector<std::int16_t> original = SpeechRecordings::samples(QStringLiteral("goforward"));
    // Output options that force a change of rate and channel count, so the reader must undo both
    // to return to 16 kHz mono.
    const QStringList lossy { QStringLiteral("-ar"), QStringLiteral("44100"), QStringLiteral("-ac"), QStringLiteral("2") };
    struct Case {
        QString file;
        QStringList options;
        bool video;
        // True only where the file holds the recording's own samples. ALAC is a lossless codec,
        // yet its case is false because the sound was resampled to 44.1 kHz before encoding.
        bool exact;
        QString codec;
    };
    const QList<Case> cases {
        { QStringLiteral("speech.wav"), {}, false, true, QStringLiteral("pcm_s16le") },
        { QStringLiteral("speech.flac"), {}, false, true, QStringLiteral("flac") },
        { QStringLiteral("speech.aiff"), {}, false, true, QStringLiteral("pcm_s16be") },
        { QStringLiteral("speech.mp3"), lossy, false, false, QStringLiteral("mp3") },
        { QStringLiteral("speech.m4a"), lossy, false, false, QStringLiteral("aac") },
        { QStringLiteral("speech.caf"), QStringList { QStringLiteral("-c:a"), QStringLiteral("alac") } + lossy, false, false, QStringLiteral("alac") },
        { QStringLiteral("speech.mp4"), lossy + QStringList { QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-shortest") }, true, false, QStringLiteral("aac") },
        { QStringLiteral("speech.mov"), lossy + QStringList { QStringLiteral("-c:v"), QStringLiteral("mpeg4"), QStringLiteral("-shortest") }, true, false, QStringLiteral("aac") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        QStringList inputs = SpeechRecordings::rawInput(QStringLiteral("goforward"));
        if (c.video)
            inputs += SpeechRecordings::videoInput(4);
        // ffmpeg applies options to the file named after them, so the path has to come last in the
        // output list.
        ASSERT_TRUE(SpeechRecordings::ffmpeg(inputs, c.options + QStringList { path(c.file) }));
        const auto reader = AvMediaReader::openFile(path(c.file));
        const int audio = reader->bestStream(Kind::audio);
        // Fatal, because the index is used on streams() next and -1 would be out of range.
        ASSERT_GE(audio, 0);
        EXPECT_EQ(reader->streams()[audio].codecName, c.codec);
        EXPECT_EQ(reader->bestStream(Kind::video) >= 0, c.video);
        // With a picture track the container's length can differ from that of the sound, so the
        // audio stream's own duration is checked. Dividing by 16000 turns samples into seconds:
        // 40000 samples are 2.5 s.
        EXPECT_NEAR(c.video ? reader->streams()[audio].durationSeconds : reader->durationSeconds(), original.size() / 16000.0, 0.1);
        const std::vector<std::int16_t> pcm = decodeAll(*reader);
        if (c.exact) {
            EXPECT_EQ(pcm, original);
        } else {
            // Converted twice, the samples differ a little; the waveform and its length stay.
            EXPECT_NEAR(double(pcm.size()), double(original.size()), 16000 * 0.05);
            // Because the signals are compared without a shift, encoder delay left at the start
            // would lower this value even if the waveform itself were right.
            EXPECT_GT(correlation(pcm, original), 0.9);
        }
    }
}

// Stereo 48 kHz becomes the requested rate and channel count: a 440 Hz tone on both channels
// keeps its pitch and its length.
TEST_F(AvMediaReaderTest, ResamplesAndMixesDownToTheRequestedFormat)
{
    QM_REQUIRE_PROGRAM("ffmpeg");
    const QString file = path(QStringLiteral("tone.flac"));
    // The sine source is mono, and -ac 2 puts the same tone on both channels. FLAC stores it
    // without loss, so any deviation comes from conversion rather than from the codec.
    ASSERT_TRUE(SpeechRecordings::ffmpeg({ QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                           QStringLiteral("sine=frequency=440:sample_rate=48000:duration=2") },
                                         { QStringLiteral("-ac"), QStringLiteral("2"), file }));
    const auto reader = AvMediaReader::openFile(file);
    EXPECT_EQ(reader->streams()[0].sampleRate, 48000);
    EXPECT_EQ(reader->streams()[0].channels, 2);
    // Both formats are taken from one reader, so the second pass must begin again at the start of
    // the file and must not keep the first format.
    for (const PcmFormat format : { PcmFormat { 16000, 1 }, PcmFormat { 22050, 2 } }) {
        SCOPED_TRACE(format.sampleRate);
        const std::vector<std::int16_t> pcm = decodeAll(*reader, format);
        // The tone lasts 2 s and the margin is 1 % of one second: at 16 kHz that is 32000 frames,
        // give or take 160. Being fatal, it also guarantees that the fixed indexes used below
        // exist.
        ASSERT_NEAR(double(pcm.size()) / format.channels, 2.0 * format.sampleRate, format.sampleRate * 0.01);
        int crossings = 0;
        // Stepping by the channel count stays on the first channel of the interleaved data. The
        // loop starts at the second frame because each step looks one frame back.
        for (std::size_t i = std::size_t(format.channels); i < pcm.size(); i += std::size_t(format.channels))
            crossings += (pcm[i - std::size_t(format.channels)] < 0) != (pcm[i] < 0);
        // A sine changes sign twice per period, so 440 Hz over 2 s gives about 1760 crossings.
        // Halving once for the two signs and once for the two seconds returns 440.
        EXPECT_NEAR(crossings / 2.0 / 2.0, 440.0, 3.0);
        if (format.channels == 2) {
            // Samples are interleaved, so 1000 and 1001 are the left and right values of frame
            // 500.
            EXPECT_EQ(pcm[1000], pcm[1001]);
        }
    }
}

// Reading from memory gives what reading the file gives, also for an MP4 whose index sits at
// its end (the reader has to seek in the bytes); a reader decodes again from the start.
TEST_F(AvMediaReaderTest, ReadsFromMemoryAsFromTheFile)
{
    QM_REQUIRE_SPEECH_RECORDINGS();
    const QString file = path(QStringLiteral("speech.m4a"));
    ASSERT_TRUE(SpeechRecordings::ffmpeg(SpeechRecordings::rawInput(QStringLiteral("goforward")), { file }));
    const auto fromFile = AvMediaReader::openFile(file);
    // No name is passed with the bytes, so the format has to be recognised from the content alone.
    const auto fromMemory = AvMediaReader::openData(TestEnvironment::readFile(file));
    EXPECT_EQ(fromMemory->formatName(), fromFile->formatName());
    const std::vector<std::int16_t> expected = decodeAll(*fromFile);
    // Without this check, two readers that both decoded nothing would count as equal.
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(decodeAll(*fromMemory), expected);
    EXPECT_EQ(decodeAll(*fromMemory), expected);

    // A sink that stops ends the pass at once.
    int blocks = 0;
    // The sink accepts blocks 1 and 2 and refuses the third. The false result tells a stopped pass
    // from a complete one, and a count above 3 would mean the sink was called again after
    // refusing.
    EXPECT_EQ(fromFile->decodeFrames(fromFile->bestStream(Kind::audio), [&](const AVFrame&) { return ++blocks < 3; }), false);
    EXPECT_EQ(blocks, 3);
}

// Video frames come through the same pass (the seam for frame readers); a cover picture in an
// audio file is listed as a still, and a video-only file has no audio stream.
TEST_F(AvMediaReaderTest, ListsStreamsAndDecodesVideoFrames)
{
    QM_REQUIRE_SPEECH_RECORDINGS();
    const QString video = path(QStringLiteral("silent.mp4"));
    ASSERT_TRUE(SpeechRecordings::ffmpeg(SpeechRecordings::videoInput(2), { QStringLiteral("-c:v"), QStringLiteral("libx264"), video }));
    const auto reader = AvMediaReader::openFile(video);
    // -1 is how bestStream reports that no stream of the kind exists, so callers must test the
    // index before using it.
    EXPECT_EQ(reader->bestStream(Kind::audio), -1);
    const int stream = reader->bestStream(Kind::video);
    ASSERT_GE(stream, 0);
    EXPECT_EQ(reader->streams()[stream].width, 160);
    EXPECT_EQ(reader->streams()[stream].height, 120);
    int frames = 0;
    EXPECT_TRUE(reader->decodeFrames(stream, [&](const AVFrame& frame) {
        EXPECT_EQ(frame.width, 160);
        ++frames;
        return true;
    }));
    // H.264 decoders can hold frames back for reordering, so the full count is reached only if the
    // decoder is drained after the last packet.
    EXPECT_EQ(frames, 20);

    const QString cover = path(QStringLiteral("cover.png"));
    const QString song = path(QStringLiteral("song.mp3"));
    ASSERT_TRUE(SpeechRecordings::ffmpeg(SpeechRecordings::videoInput(0.1), { QStringLiteral("-frames:v"), QStringLiteral("1"), cover }));
    // The two -map options take the sound from the first input and the picture from the second;
    // the disposition marks that picture as a cover instead of a film.
    ASSERT_TRUE(SpeechRecordings::ffmpeg(SpeechRecordings::rawInput(QStringLiteral("goforward")) + QStringList { QStringLiteral("-i"), cover },
                                         { QStringLiteral("-map"), QStringLiteral("0"), QStringLiteral("-map"), QStringLiteral("1"),
                                           QStringLiteral("-c:v"), QStringLiteral("png"), QStringLiteral("-disposition:v"),
                                           QStringLiteral("attached_pic"), song }));
    const auto withCover = AvMediaReader::openFile(song);
    ASSERT_EQ(withCover->streams().size(), 2);
    // A cover is returned as the best video stream, so a caller that wants moving pictures must
    // also look at attachedPicture.
    const int still = withCover->bestStream(Kind::video);
    ASSERT_GE(still, 0);
    EXPECT_TRUE(withCover->streams()[still].attachedPicture);
    EXPECT_EQ(withCover->streams()[withCover->bestStream(Kind::audio)].codecName, u"mp3");
    EXPECT_FALSE(decodeAll(*withCover).empty());
}

// What cannot be read fails with a message that names the input; nothing crashes.
TEST_F(AvMediaReaderTest, UnreadableInputFailsWithItsName)
{
    QM_REQUIRE_SPEECH_RECORDINGS();
    const QString whole = path(QStringLiteral("whole.mp4"));
    ASSERT_TRUE(SpeechRecordings::ffmpeg(SpeechRecordings::rawInput(QStringLiteral("goforward")), { whole }));
    const QByteArray bytes = TestEnvironment::readFile(whole);
    // An MP4 written this way has its index after the media data, so the first half lacks what is
    // needed to find the samples.
    ASSERT_TRUE(TestEnvironment::writeFile(path(QStringLiteral("cut.mp4")), bytes.left(bytes.size() / 2)));
    ASSERT_TRUE(TestEnvironment::writeFile(path(QStringLiteral("empty.wav")), QByteArray()));
    ASSERT_TRUE(TestEnvironment::writeFile(path(QStringLiteral("notes.mp3")), QByteArray("Meeting notes, not a recording.\n")));
    // A folder with a media file's name exists as a path but cannot be read as a file.
    QDir().mkpath(path(QStringLiteral("folder.wav")));
    for (const QString& name : { QStringLiteral("missing.wav"), QStringLiteral("cut.mp4"), QStringLiteral("empty.wav"),
                                QStringLiteral("notes.mp3"), QStringLiteral("folder.wav") }) {
        SCOPED_TRACE(name.toStdString());
        try {
            AvMediaReader::openFile(path(name));
            // Reached only if opening did not throw. The failure is recorded without leaving the
            // loop, so the remaining names are still tried.
            ADD_FAILURE() << "opened";
        } catch (const AvMediaError& e) {
            EXPECT_TRUE(e.message().contains(path(name))) << e.what();
        }
    }
    EXPECT_THROW(AvMediaReader::openData(bytes.left(bytes.size() / 2), QStringLiteral("cut.mp4")), AvMediaError);
    EXPECT_THROW(AvMediaReader::openData(QByteArray()), AvMediaError);

    const auto reader = AvMediaReader::openFile(whole);
    // The file itself opens, so these errors come from the stream index: 7 is past the end, and -1
    // is what bestStream gives when it finds nothing.
    EXPECT_THROW(reader->decodeAudio(7, PcmFormat {}, [](auto) { return true; }), AvMediaError);
    EXPECT_THROW(reader->decodeFrames(-1, [](const AVFrame&) { return true; }), AvMediaError);
}

// A media file may not reach out: a playlist is never fetched from the network, and data in
// memory cannot open even a local file.
TEST_F(AvMediaReaderTest, NestedResourcesStayOffTheNetwork)
{
    QM_REQUIRE_SPEECH_RECORDINGS();
    // A listener on an ephemeral loopback port that must never see a connection.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    // Zero-initialising leaves the port at 0, which asks the system to choose a free one.
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Once the socket listens, the kernel completes connections without an accept call, so an
    // attempt would show up in the later poll.
    ASSERT_EQ(::listen(listener, 4), 0);
    // Overwrites address with the bound one, which is the only way to learn the chosen port for
    // the URL.
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const QString url = QStringLiteral("http://127.0.0.1:%1/segment.ts").arg(ntohs(address.sin_port));
    const QByteArray playlist = QStringLiteral("#EXTM3U\n#EXT-X-TARGETDURATION:10\n#EXTINF:10,\n%1\n#EXT-X-ENDLIST\n").arg(url).toUtf8();
    ASSERT_TRUE(TestEnvironment::writeFile(path(QStringLiteral("playlist.mp4")), playlist));
    EXPECT_THROW(AvMediaReader::openFile(path(QStringLiteral("playlist.mp4"))), AvMediaError);
    EXPECT_THROW(AvMediaReader::openData(playlist, QStringLiteral("playlist.m3u8")), AvMediaError);
    // A listening socket becomes readable when a connection is waiting. A result of 0 means that
    // 200 ms passed with none, which covers both attempts above.
    pollfd waiting { listener, POLLIN, 0 };
    EXPECT_EQ(::poll(&waiting, 1, 200), 0) << "the reader connected to " << url.toStdString();
    ::close(listener);

    // A concat list naming a local recording: allowed from a file, refused from memory.
    const QString wav = path(QStringLiteral("speech.wav"));
    ASSERT_TRUE(SpeechRecordings::ffmpeg(SpeechRecordings::rawInput(QStringLiteral("goforward")), { wav }));
    const QByteArray list = "ffconcat version 1.0\nfile 'speech.wav'\n";
    ASSERT_TRUE(TestEnvironment::writeFile(path(QStringLiteral("list.ffconcat")), list));
    // The list names its entry by a relative path, which works because both files lie in the same
    // folder.
    const auto local = AvMediaReader::openFile(path(QStringLiteral("list.ffconcat")));
    // WAV keeps the samples unchanged, so the nested file must match the recording exactly.
    EXPECT_EQ(decodeAll(*local), SpeechRecordings::samples(QStringLiteral("goforward")));
    EXPECT_THROW(AvMediaReader::openData(list, QStringLiteral("list.ffconcat")), AvMediaError);
}
