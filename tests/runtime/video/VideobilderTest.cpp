/*
 * Tests how a video is turned into a limited number of still pictures. The first test checks the
 * arithmetic without a file: how many pictures, at which times, which file suffix and which
 * summary text. The others write short clips with the ffmpeg program, sample them and compare
 * times and sizes, or expect an error where there is no picture to take. The number of pictures
 * asked for and the number found are separate values, and several checks depend on that.
 */
#include "platform/AvMediaReader.h"
#include "runtime/Videobilder.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace qrt;

namespace {

// A test file written by the ffmpeg program from the given input and output options.
QByteArray makeVideo(const QTemporaryDir& dir, const QString& name, const QStringList& input, const QStringList& options = {})
{
    const QString path = dir.filePath(name);
    QStringList args { "-hide_banner", "-loglevel", "error", "-y" };
    args << input << options << path;
    const auto result = TestEnvironment::run("ffmpeg", args, {}, 60000);
    // EXPECT and not ASSERT, because googletest's ASSERT macros return without a value and this
    // function has one to return.
    EXPECT_TRUE(result.ok()) << result.standardError.toStdString();
    return TestEnvironment::readFile(path);
}

} // namespace

TEST(Videobilder, FrameCountsTimesAndNames)
{
    // The count is length times rate, rounded and held between 1 and the frame limit: 4 s at 0.625
    // is 2.5 and gives 3, 100 s at 2 is 200 and gives 32. A limit of 0 or below still gives 1, and
    // a rate that is not a number or a product that overflows gives the limit.
    const struct {
        double dauer;
        int frames;
        double fps;
        int count;
    } counts[] = {
        { 10, 32, 1, 10 }, { 100, 32, 2, 32 }, { 0.3, 32, 2, 1 }, { 4, 32, 0.625, 3 }, { 10, 0, 1, 1 }, { 10, -3, 1, 1 },
        { 10, 32, std::nan(""), 32 }, { 1e300, 32, 1e300, 32 },
    };
    for (const auto& c : counts)
        EXPECT_EQ(Videobilder::anzahl(c.dauer, c.frames, c.fps), c.count) << c.dauer << " s at " << c.fps;

    // Several times are spread evenly from 0 to 0.05 s before the end, here in nine steps of 9.95
    // / 9.
    const auto ten = Videobilder::zeitpunkte(10, 10);
    ASSERT_EQ(ten.size(), 10u);
    EXPECT_DOUBLE_EQ(ten.front(), 0.0);
    EXPECT_DOUBLE_EQ(ten.back(), 9.95);
    EXPECT_DOUBLE_EQ(ten[1], 9.95 / 9);
    // A single picture is taken at half the length, but no later than 0.5 s: 0.15 for 0.3 s, 0.5
    // for 3 s.
    EXPECT_EQ(Videobilder::zeitpunkte(0.3, 1), std::vector<double> { 0.15 });
    EXPECT_EQ(Videobilder::zeitpunkte(3, 1), std::vector<double> { 0.5 });
    // The clip is shorter than the 0.05 s margin, so the last time would be negative; it is held
    // at 0.
    EXPECT_EQ(Videobilder::zeitpunkte(0.04, 3), (std::vector<double> { 0, 0, 0 }));

    EXPECT_EQ(Videobilder::dateiendung("Video/QuickTime"), "mov");
    EXPECT_EQ(Videobilder::dateiendung("video/x-m4v"), "m4v");
    EXPECT_EQ(Videobilder::dateiendung("video/webm"), "webm");
    EXPECT_EQ(Videobilder::dateiendung("video/mpeg"), "mpg");
    EXPECT_EQ(Videobilder::dateiendung("video/mp4"), "mp4");
    EXPECT_EQ(Videobilder::dateiendung("application/x-unknown"), "mp4");

    Videobilder::Ergebnis result;
    result.dauer = 12;
    result.anzahl = 12;
    // One picture fewer than asked for, so the text shows 11/12. The size is in whole units of
    // 1024 bytes: 2500000 / 1024 is 2441.4.
    result.bilder.resize(11);
    VideoAnhang attachment { QByteArray(2500000, 'x'), "video/mp4", 32, 1 };
    EXPECT_EQ(Videobilder::beschreibung(result, attachment), "12.0 s, 11/12 Bilder (frames 32, fps 1.00), 2441 KB video/mp4");
}

TEST(Videobilder, SamplesFramesFromFilesWrittenByFfmpeg)
{
    QM_REQUIRE_PROGRAM("ffmpeg");
    QTemporaryDir dir;
    // 3 s at 10 frames a second, 320×240.
    const QByteArray mp4 = makeVideo(dir, "clip.mp4", { "-f", "lavfi", "-i", "testsrc=duration=3:size=320x240:rate=10" },
                                     { "-c:v", "mpeg4", "-q:v", "5" });
    const VideoAnhang clip { mp4, "video/mp4", 32, 1 };
    const auto result = Videobilder::abtasten(clip, 160);
    EXPECT_NEAR(result.dauer, 3.0, 0.05);
    // Stays at the number asked for, although two pictures are found.
    EXPECT_EQ(result.anzahl, 3);
    // Times 0, 1.475 and 2.95: the frames at 0 and 1.5; nothing lies at or after 2.95.
    ASSERT_EQ(result.bilder.size(), 2u);
    EXPECT_NEAR(result.bilder[0].sekunde, 0.0, 1e-6);
    EXPECT_NEAR(result.bilder[1].sekunde, 1.5, 1e-6);
    for (const auto& b : result.bilder)
        EXPECT_EQ(b.cgImage.size(), QSize(160, 120));

    // A frame limit below the rate; a small frame kept at its size.
    const auto limited = Videobilder::abtasten(VideoAnhang { mp4, "video/mp4", 2, 10 }, 1024);
    // 3 s at 10 a second would be 30, so the limit of 2 decides. The bound of 1024 exceeds both
    // sides and nothing is enlarged.
    EXPECT_EQ(limited.anzahl, 2);
    ASSERT_FALSE(limited.bilder.empty());
    EXPECT_EQ(limited.bilder[0].cgImage.size(), QSize(320, 240));

    // Shown upright: a video stored turned by 90 degrees comes out 240 wide.
    makeVideo(dir, "plain.mp4", { "-f", "lavfi", "-i", "testsrc=duration=1:size=320x240:rate=5" }, { "-c:v", "mpeg4" });
    // The stream is copied, not encoded again, so the stored pixels stay 320 wide and the turn
    // exists as metadata alone.
    const QByteArray turned = makeVideo(dir, "turned.mp4", { "-i", dir.filePath("plain.mp4") }, { "-c", "copy", "-metadata:s:v:0", "rotate=90" });
    const auto upright = Videobilder::abtasten(VideoAnhang { turned, "video/mp4", 1, 1 }, 1024);
    ASSERT_EQ(upright.bilder.size(), 1u);
    EXPECT_EQ(upright.bilder[0].cgImage.size(), QSize(240, 320));
}

TEST(Videobilder, FilesWithoutPicturesFail)
{
    QM_REQUIRE_PROGRAM("ffmpeg");
    QTemporaryDir dir;
    const QByteArray sound = makeVideo(dir, "sound.m4a", { "-f", "lavfi", "-i", "sine=frequency=440:duration=1" }, { "-c:a", "aac" });
    try {
        // The type given says video/mp4, but the content decides: the file opens and then lacks a
        // video track.
        Videobilder::abtasten(VideoAnhang { sound, "video/mp4", 4, 1 }, 512);
        ADD_FAILURE() << "sound only was sampled";
    } catch (const Videobilder::Fehler& e) {
        EXPECT_EQ(e.art(), Videobilder::Fehler::Art::keineVideospur);
        EXPECT_EQ(e.errorDescription(), "The file has no video track.");
    }
    // Bytes that are no media file fail earlier, in the reader, and so with a different exception
    // type than the sound file.
    EXPECT_THROW(Videobilder::abtasten(VideoAnhang { QByteArray("not a video at all"), "video/mp4", 4, 1 }, 512), AvMediaError);
}
