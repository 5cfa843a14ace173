// The audio and video players, offscreen: the player chosen by the file's extension, the time
// texts, the controls on a scripted back end (skips, clamping, the slider, the observer's
// readings, play/pause, teardown when hidden) and Qt Multimedia's back end on real files: a sound
// of the freedesktop sound theme and a video made by ffmpeg, whose lengths ffprobe reports.
#include "widgets/MediaPlayerView.h"

#include "support/Eventually.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// NaN stands for a length the player does not know yet. It is unequal even to itself, so it cannot
// be found with ==.
constexpr double unknown = std::numeric_limits<double>::quiet_NaN();

// What a scripted player was asked and what it reports; shared by every player the factory
// made, so a test sees the calls of the one its view holds.
struct Script {
    int made = 0;
    int plays = 0;
    int pauses = 0;
    QList<double> seeks;
    // Set by the tests and also by seek(), so that the next reading agrees with the seek.
    double position = 0;
    double duration = unknown;
    // Only the tests change this: play() and pause() are counted but leave it alone, so a test can
    // play a player that never starts.
    bool playing = false;
    QVideoSink* sink = nullptr;
};

// Keeps a reference to the script and no state of its own, so the script must outlive each player,
// and a new player reports at once what the script holds.
class ScriptedBackend : public MediaBackend {
public:
    // Counts the players made, which shows whether a view kept its player or asked the factory for
    // another.
    explicit ScriptedBackend(Script& script) : m_script(script) { ++m_script.made; }
    void play() override { ++m_script.plays; }
    void pause() override { ++m_script.pauses; }
    void seek(double seconds) override
    {
        m_script.seeks << seconds;
        m_script.position = seconds;
    }
    double position() const override { return m_script.position; }
    double duration() const override { return m_script.duration; }
    bool isPlaying() const override { return m_script.playing; }
    void setVideoSink(QVideoSink* sink) override { m_script.sink = sink; }

private:
    Script& m_script;
};

// Puts the scripted player in place of the real one for the length of a test; the views a test
// makes are gone before TearDown() runs.
class MediaPlayerScripted : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The new factory holds this fixture, so it must not stay installed after the test; the
        // one it replaces is kept for TearDown().
        m_previous = MediaBackend::replaceFactory([this](const QUrl&) { return std::make_unique<ScriptedBackend>(script); });
    }
    void TearDown() override { MediaBackend::replaceFactory(m_previous); }

    // Waits for two of the observer's readings to have been applied.
    static void letTheObserverRead() { QTest::qWait(2 * AudioPlayerModel::observerIntervalMs + 100); }

    Script script;

private:
    MediaBackend::Factory m_previous;
};

// The file need not exist, since the scripted factory ignores the address. Its extension gives the
// view an audio bar.
const QUrl memo = QUrl::fromLocalFile(QStringLiteral("/tmp/memo.m4a"));

TEST(MediaPlayerTimes, MinutesAndSecondsRoundedHalfAwayFromZero)
{
    // Seconds are rounded first and split afterwards: 59.5 becomes 60 and so "1:00", not "0:60".
    // Minutes do not turn into hours: 3725 is 62 times 60 plus 5, so "62:05". NaN and both
    // infinities read "0:00".
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        { 0, "0:00" },          { 0.4, "0:00" },         { 0.5, "0:01" },     { 59.4, "0:59" },
        { 59.5, "1:00" },       { 75, "1:15" },          { 3599.6, "60:00" }, { 3725, "62:05" },
        { 36000, "600:00" },    { unknown, "0:00" },     { std::numeric_limits<double>::infinity(), "0:00" },
        { -std::numeric_limits<double>::infinity(), "0:00" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(AudioPlayerBar::timeText(c.seconds), QLatin1String(c.text)) << c.seconds;
}

TEST(MediaPlayerChoice, TheTranscribersVideoExtensionsGetTheVideoPlayer)
{
    // Only the last extension of the file's own name counts, in upper or lower case:
    // "archive.tar.mp4" is a video, while "film.mp4.txt" and a file in a folder named "clips.mov"
    // are not.
    const struct {
        const char* path;
        bool video;
    } cases[] = {
        { "/media/Clip.MOV", true },   { "/media/film.mp4", true },   { "/media/a.M4V", true },
        { "/media/memo.m4a", false },  { "/media/talk.mp3", false },  { "/media/recording", false },
        { "/media/film.mp4.txt", false }, { "/media/clips.mov/voice", false }, { "/media/archive.tar.mp4", true },
    };
    const MediaBackend::Factory previous = MediaBackend::replaceFactory([](const QUrl&) -> std::unique_ptr<MediaBackend> {
        // Static, because the players keep a reference to it beyond the call of the factory.
        static Script unused;
        return std::make_unique<ScriptedBackend>(unused);
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const QUrl url = QUrl::fromLocalFile(QString::fromUtf8(c.path));
        EXPECT_EQ(MediaPlayerView::isVideo(url), c.video);
        MediaPlayerView view(url);
        EXPECT_EQ(view.url(), url);
        EXPECT_EQ(view.videoPlayer() != nullptr, c.video);
        // Exactly one of the two players exists; the accessor of the other gives null.
        EXPECT_EQ(view.audioBar() != nullptr, !c.video);
    }
    MediaBackend::replaceFactory(previous);
}

TEST_F(MediaPlayerScripted, ANewBarShowsZeroesAndASliderOfOneSecondUntilTheLengthIsKnown)
{
    MediaPlayerView view(memo);
    view.show();
    MediaControls* controls = view.audioBar()->controls();
    ASSERT_NE(view.audioBar()->model(), nullptr);
    EXPECT_EQ(script.made, 1);
    EXPECT_EQ(script.plays, 0); // nothing starts by itself
    EXPECT_EQ(controls->positionText(), u"0:00");
    EXPECT_EQ(controls->durationText(), u"0:00");
    EXPECT_DOUBLE_EQ(controls->sliderUpperBound(), 1.0);
    EXPECT_EQ(controls->playSymbol(), u"play.circle.fill");
    EXPECT_EQ(controls->playButton()->objectName(), u"kb-media-play");

    // The slider's upper bound is the length once that exceeds one second.
    const struct {
        double reported;
        double upper;
        const char* durationText;
    } lengths[] = {
        { unknown, 1, "0:00" }, { 0.4, 1, "0:00" }, { 1, 1, "0:01" }, { 1.5, 1.5, "0:02" }, { 100, 100, "1:40" },
    };
    for (const auto& l : lengths) {
        SCOPED_TRACE(l.reported);
        script.duration = l.reported;
        letTheObserverRead();
        // The upper bound is the larger of 1 and the length, so an unknown length or 0.4 s gives
        // 1. The text is rounded on its own: at 1.5 s the bound is 1.5 but the label reads "0:02".
        EXPECT_DOUBLE_EQ(controls->sliderUpperBound(), l.upper);
        EXPECT_EQ(controls->durationText(), QLatin1String(l.durationText));
    }
}

TEST_F(MediaPlayerScripted, SkipsAndTheSliderSeekWithinTheItem)
{
    // A skip is 15 seconds, held within the item: 50 - 15 gives 35, 10 - 15 gives -5 and lands on
    // 0, 90 + 15 gives 105 and lands on 100. Without a length only the start is a limit, so 95 +
    // 15 gives 110.
    const struct {
        const char* name;
        double length; // unknown: the item reports none
        double at;
        const char* button;
        double target;
    } cases[] = {
        { "back at 10 s lands on the start", 100, 10, "back", 0 },
        { "back in the middle", 100, 50, "back", 35 },
        { "forward 10 s before the end lands on the end", 100, 90, "forward", 100 },
        { "forward in the middle", 100, 20, "forward", 35 },
        { "forward without a length is not limited", unknown, 95, "forward", 110 },
        { "back without a length still stops at the start", unknown, 5, "back", 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Assigning keeps the script at its address, so references to it stay valid; the view of
        // the round before is already destroyed and cannot write to it.
        script = Script();
        script.duration = c.length;
        script.position = c.at;
        MediaPlayerView view(memo);
        view.show();
        AudioPlayerModel* model = view.audioBar()->model();
        // A new model starts at 0 and learns the position from a reading, so a click before that
        // could skip from the wrong place.
        QM_ASSERT_EVENTUALLY(model->position() == c.at);
        MediaControls* controls = view.audioBar()->controls();
        QToolButton* button = QLatin1String(c.button) == QLatin1String("back") ? controls->backButton() : controls->forwardButton();
        QTest::mouseClick(button, Qt::LeftButton);
        // Exactly one seek: the slider moves along to the new position, and that move must not
        // seek a second time.
        ASSERT_EQ(script.seeks.size(), 1);
        EXPECT_DOUBLE_EQ(script.seeks.last(), c.target);
        EXPECT_DOUBLE_EQ(model->position(), c.target);
    }
    // Scrubbing directly: below the start, past the end.
    script = Script();
    script.duration = 100;
    MediaPlayerView view(memo);
    view.show();
    AudioPlayerModel* model = view.audioBar()->model();
    // The end is a limit only once the length is known; before that, 250 would pass unchanged.
    QM_ASSERT_EVENTUALLY(model->duration() == 100);
    for (const auto& [to, lands] : { std::pair { -3.0, 0.0 }, { 250.0, 100.0 }, { 42.5, 42.5 } }) {
        model->scrub(to);
        EXPECT_DOUBLE_EQ(script.seeks.last(), lands) << to;
    }
}

TEST_F(MediaPlayerScripted, ReadingsFollowThePlayerButLeaveADraggedPositionAlone)
{
    MediaPlayerView view(memo);
    view.show();
    AudioPlayerModel* model = view.audioBar()->model();
    MediaControls* controls = view.audioBar()->controls();
    QSlider* slider = controls->slider();

    script.duration = 100;
    script.position = 42;
    script.playing = true;
    QM_ASSERT_EVENTUALLY(model->position() == 42);
    EXPECT_TRUE(model->isPlaying());
    EXPECT_EQ(controls->positionText(), u"0:42");
    EXPECT_EQ(controls->durationText(), u"1:40");
    // The slider counts in milliseconds, so 42 seconds are 42000.
    EXPECT_EQ(slider->value(), 42000);
    EXPECT_EQ(controls->playSymbol(), u"pause.circle.fill");
    // Moving the slider to follow playback is no seek of the user's.
    EXPECT_TRUE(script.seeks.isEmpty());

    // A drag: readings keep their hands off the position, the length still follows, the drag's
    // own values seek.
    slider->setSliderDown(true);
    // setSliderDown() emits the slider's pressed signal as a mouse press does, so the drag starts
    // without any mouse events; setSliderDown(false) ends it in the same way.
    EXPECT_TRUE(model->isScrubbing());
    script.position = 50;
    script.duration = 120;
    letTheObserverRead();
    EXPECT_DOUBLE_EQ(model->position(), 42);
    EXPECT_DOUBLE_EQ(model->duration(), 120);
    // Emptied so that the list compared below holds only what the drag itself asks for.
    script.seeks.clear();
    // While the slider is down a new value is the user's, so 30000 ms must reach the player as a
    // seek to 30 s.
    slider->setValue(30000);
    EXPECT_EQ(script.seeks, QList<double> { 30.0 });
    EXPECT_DOUBLE_EQ(model->position(), 30);
    slider->setSliderDown(false);
    EXPECT_FALSE(model->isScrubbing());
    // The seek left the script at 30, so only a fresh reading can bring the model to 61.
    script.position = 61;
    QM_EXPECT_EVENTUALLY(model->position() == 61);

    // An item that plays out: the player stops, the position stays at the end.
    script.position = 120;
    // The length is 120 from the drag above, so this is the end of the item. The player stops
    // without a call of pause(), and only a reading can tell the model.
    script.playing = false;
    QM_EXPECT_EVENTUALLY(!model->isPlaying());
    EXPECT_DOUBLE_EQ(model->position(), 120);
    EXPECT_EQ(controls->playSymbol(), u"play.circle.fill");
}

TEST_F(MediaPlayerScripted, PlayAndPauseSwapTheSymbolAtOnce)
{
    MediaPlayerView view(memo);
    view.show();
    MediaControls* controls = view.audioBar()->controls();
    QTest::mouseClick(controls->playButton(), Qt::LeftButton);
    EXPECT_EQ(script.plays, 1);
    // Checked without a wait: script.playing is still false, so the symbol has to come from the
    // click and not from a reading.
    EXPECT_EQ(controls->playSymbol(), u"pause.circle.fill");
    EXPECT_TRUE(view.audioBar()->model()->isPlaying());
    // This click pauses because the model counts itself as playing. Waiting before it would let a
    // reading set the model back, and the click would play again.
    QTest::mouseClick(controls->playButton(), Qt::LeftButton);
    EXPECT_EQ(script.pauses, 1);
    EXPECT_EQ(controls->playSymbol(), u"play.circle.fill");
    // The next reading confirms what the player does: this one never started.
    QTest::mouseClick(controls->playButton(), Qt::LeftButton);
    EXPECT_EQ(controls->playSymbol(), u"pause.circle.fill");
    QM_EXPECT_EVENTUALLY(controls->playSymbol() == u"play.circle.fill");
}

TEST_F(MediaPlayerScripted, AHiddenBarIsTornDownAndShownAgainGetsANewModel)
{
    MediaPlayerView view(memo);
    view.show();
    AudioPlayerBar* bar = view.audioBar();
    QTest::mouseClick(bar->controls()->playButton(), Qt::LeftButton);
    script.position = 12;
    QM_ASSERT_EVENTUALLY(bar->model()->position() == 12);
    // Kept to look at the old model after hiding. It has to stay alive while the bar is hidden,
    // and is not touched again once show() has replaced it.
    AudioPlayerModel* first = bar->model();

    view.hide();
    // The player is paused on hiding although the script reports that it is not playing.
    EXPECT_EQ(script.pauses, 1);
    EXPECT_TRUE(first->isTornDown());
    // Torn down for good: it no longer follows its player.
    script.position = 20;
    letTheObserverRead();
    EXPECT_DOUBLE_EQ(first->position(), 12);

    view.show();
    // The second showing asks the factory again, as the torn-down model is not taken up once more.
    EXPECT_EQ(script.made, 2);
    ASSERT_NE(bar->model(), nullptr);
    EXPECT_FALSE(bar->model()->isTornDown());
    // The new model begins at 0 even though the script already stands at 20; the first reading
    // then brings the label to "0:20".
    EXPECT_DOUBLE_EQ(bar->model()->position(), 0);
    // The controls have to move to the new model, or their buttons would still work on the one
    // torn down.
    EXPECT_EQ(bar->controls()->model(), bar->model());
    QM_EXPECT_EVENTUALLY(bar->controls()->positionText() == u"0:20");
}

TEST_F(MediaPlayerScripted, AHiddenVideoPausesAndKeepsItsPlayerAndPosition)
{
    MediaPlayerView view(QUrl::fromLocalFile(QStringLiteral("/media/Clip.MOV")));
    EXPECT_EQ(script.made, 0); // made when first shown
    view.resize(480, 400);
    view.show();
    VideoPlayerContainer* video = view.videoPlayer();
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(script.made, 1);
    EXPECT_EQ(script.plays, 0);
    // The player draws into the sink of the surface on screen, so it must have been handed over by
    // the time the view is shown.
    EXPECT_EQ(script.sink, video->surface()->sink());
    EXPECT_EQ(video->surface()->height(), VideoSurface::surfaceHeight);
    EXPECT_EQ(video->surface()->width(), 480);

    QTest::mouseClick(video->controls()->playButton(), Qt::LeftButton);
    EXPECT_EQ(script.plays, 1);
    script.duration = 60;
    script.position = 33;
    script.playing = true;
    // Taken before hiding, to show afterwards that the video keeps this very model, where the
    // audio bar makes a new one.
    AudioPlayerModel* model = video->model();
    QM_ASSERT_EVENTUALLY(model->position() == 33);

    view.hide();
    EXPECT_EQ(script.pauses, 1);
    // script.playing is still true, so it is the pause on hiding that sets this and not a reading.
    EXPECT_FALSE(model->isPlaying());
    EXPECT_FALSE(model->isTornDown());
    view.show();
    EXPECT_EQ(script.made, 1);
    EXPECT_EQ(video->model(), model);
    EXPECT_DOUBLE_EQ(model->position(), 33);
    EXPECT_EQ(script.plays, 1); // showing again does not start it
}

// A video of a known length with a tone, made by ffmpeg.
QString makeVideo(const QString& folder, double seconds)
{
    const QString path = folder + QStringLiteral("/clip.mp4");
    const QString length = QString::number(seconds);
    // Two generated inputs, a test picture at 25 frames a second and a 440 Hz tone, both of the
    // same length: 2.4 seconds make 60 frames. No media file has to be kept with the tests.
    const auto made = TestEnvironment::run(
        QStringLiteral("ffmpeg"),
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
          QStringLiteral("testsrc=size=160x120:rate=25:duration=") + length, QStringLiteral("-f"), QStringLiteral("lavfi"),
          QStringLiteral("-i"), QStringLiteral("sine=frequency=440:duration=") + length, QStringLiteral("-c:v"), QStringLiteral("libx264"),
          QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-shortest"),
          path });
    // An empty path means that ffmpeg failed; the caller has to check for it.
    return made.ok() ? path : QString();
}

// The length ffprobe reads from the container.
double probedLength(const QString& path)
{
    const auto probe = TestEnvironment::run(QStringLiteral("ffprobe"), { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                                                                         QStringLiteral("format=duration"), QStringLiteral("-of"),
                                                                         QStringLiteral("default=nw=1:nk=1"), path });
    bool ok = false;
    const double seconds = QString::fromUtf8(probe.standardOutput).trimmed().toDouble(&ok);
    // NaN if ffprobe failed or printed no number, which the caller catches with isfinite().
    return probe.ok() && ok ? seconds : unknown;
}

TEST(MediaPlayerQtMultimedia, RealFilesReportTheLengthFfprobeReads)
{
    QM_REQUIRE_PROGRAM("ffmpeg");
    QM_REQUIRE_PROGRAM("ffprobe");
    const QString sound = QStringLiteral("/usr/share/sounds/freedesktop/stereo/complete.oga");
    if (!QFile::exists(sound))
        GTEST_SKIP() << "sound-theme-freedesktop is not installed";
    // Has to outlive the views below, because its destructor deletes the video they play.
    QTemporaryDir dir;
    const QString video = makeVideo(dir.path(), 2.4);
    ASSERT_FALSE(video.isEmpty());

    for (const QString& path : { sound, video }) {
        SCOPED_TRACE(path.toStdString());
        const double expected = probedLength(path);
        ASSERT_TRUE(std::isfinite(expected));
        MediaPlayerView view(QUrl::fromLocalFile(path));
        view.resize(480, 400);
        view.show();
        EXPECT_EQ(view.videoPlayer() != nullptr, path == video);
        // Either kind of player leads to the same type of model, so the steps below serve both
        // files.
        AudioPlayerModel* model = view.videoPlayer() ? view.videoPlayer()->model() : view.audioBar()->model();
        ASSERT_NE(model, nullptr);
        // Qt Multimedia loads the file in the background and knows the length only afterwards,
        // hence the long limit.
        QM_ASSERT_EVENTUALLY_WITHIN(model->duration() > 0, 15000);
        // A small difference is allowed, as the two programs need not work out the length in quite
        // the same way.
        EXPECT_NEAR(model->duration(), expected, 0.05);
        EXPECT_FALSE(model->isPlaying());
        // Played a little and sought back: the position follows the player.
        model->toggle();
        QM_EXPECT_EVENTUALLY(model->position() > 0.2);
        // Sought while playing, so the position may have moved past 0.1 when it is read; the check
        // after the pause therefore only asks for less than the length.
        model->scrub(0.1);
        model->toggle();
        QM_EXPECT_EVENTUALLY(!model->isPlaying());
        EXPECT_LT(model->position(), expected);
        if (view.videoPlayer()) {
            // A frame on the surface shows that pictures were really decoded and delivered, which
            // the length and position alone would not prove.
            QM_EXPECT_EVENTUALLY(!view.videoPlayer()->surface()->frame().isNull());
        }
    }
}

} // namespace
