// Pictures of the knowledge-store views under Xvfb for a person to look at: the editor sheet in
// both modes, store icons at 16 and 64 pixels, the audio bar on a real sound, a video frame and
// the open pop-up field.
#include "widgets/Auswahlfeld.h"
#include "widgets/MediaPlayerView.h"
#include "widgets/ProjectEditorSheet.h"
#include "widgets/ProjectIconView.h"

#include "support/Eventually.h"
#include "support/Screenshot.h"
#include "support/TestEnvironment.h"

#include <QAbstractItemView>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The outer test starts the child test again under Xvfb with an environment variable set; the
// child skips itself without that variable, otherwise it shows real widgets one section at a time
// and saves a picture of each. Both tests take the variable's name from one constant, so the two
// sides agree on it. The child checks that windows open, media load and picture files have some
// size; how a picture looks is left to the person. Each section has its own block, so its widgets
// are gone before the next begins.
const char* const childVariable = "QM_STORE_VIEWS_SHOTS";

// The name doubles as the id, so two stores given the same name would also share an id. The
// default for the image is an empty optional, which means no own image, as opposed to an image of
// zero bytes.
KBProject store(const QString& name, std::optional<QString> icon, std::optional<QString> color, std::optional<QByteArray> image = {})
{
    KBProject p;
    p.id = name;
    p.name = name;
    p.icon = std::move(icon);
    p.colorHex = std::move(color);
    p.customIconData = std::move(image);
    return p;
}

QByteArray gradientPng()
{
    // A new QImage has undefined pixels; the fill below covers the whole rectangle, so none of
    // them reach the file.
    QImage image(64, 64, QImage::Format_ARGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 64, 64);
    gradient.setColorAt(0, QColor(0xEC, 0x48, 0x99));
    gradient.setColorAt(1, QColor(0x25, 0x63, 0xEB));
    painter.fillRect(image.rect(), gradient);
    // The painter has to let go of the image before the writer reads it.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The buffer writes straight into the byte array, so the array holds the whole PNG once this
    // statement ends.
    QImageWriter(&buffer, "png").write(image);
    return bytes;
}

void expectPicture(const QString& file)
{
    // A missing file has size 0, so a save that failed is caught here too. EXPECT rather than
    // ASSERT lets the remaining pictures still be taken.
    EXPECT_GT(QFileInfo(file).size(), 500) << file.toStdString();
}

TEST(StoreViewsScreenshots, UnderXvfb)
{
    QM_REQUIRE_PROGRAM("xvfb-run");
    // Without OpenGL: Xvfb's software GLX stalls the conversion of video frames after the first.
    const QString failure = Screenshot::runUnderXvfb(QStringLiteral("StoreViewsScreenshotChild.*"),
                                                     { { QString::fromLatin1(childVariable), QStringLiteral("1") },
                                                       { QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none") } });
    // An empty text stands for success; anything else is printed as the reason.
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
}

TEST(StoreViewsScreenshotChild, Pictures)
{
    // True for an unset variable and for one set to nothing, so the parent has to pass some text;
    // which text does not matter.
    if (qEnvironmentVariableIsEmpty(childVariable))
        GTEST_SKIP() << "runs under Xvfb, started by StoreViewsScreenshots.UnderXvfb";

    // The sheet: a new store, and a store with a colour and an own image.
    {
        ProjectEditorSheet create(std::nullopt, {});
        create.show();
        // ASSERT leaves the whole test, so a window that does not appear also drops the pictures
        // after it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&create));
        expectPicture(Screenshot::save(&create, QStringLiteral("store-editor-create")));
        ProjectEditorSheet edit(store(QStringLiteral("Household"), QStringLiteral("house.fill"), QStringLiteral("#0D9488")), {});
        edit.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
        expectPicture(Screenshot::save(&edit, QStringLiteral("store-editor-edit")));
        // Symbol and image are both given, so the picture shows how the sheet treats a store that
        // has the two at once.
        ProjectEditorSheet own(store(QStringLiteral("Holidays"), QStringLiteral("airplane"), QStringLiteral("#EA580C"), gradientPng()), {});
        own.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&own));
        expectPicture(Screenshot::save(&own, QStringLiteral("store-editor-own-image")));
    }

    // Icons: no symbol, a few symbols in colour, an unknown symbol and an own image.
    for (const int edge : { 16, 64 }) {
        // The row owns the layout and the icons, which are therefore created with new and not
        // deleted here.
        QWidget row;
        auto* layout = new QHBoxLayout(&row);
        layout->setSpacing(edge / 2);
        // The first store has neither symbol nor colour; the last has a symbol and an image but no
        // colour.
        const QList<KBProject> stores {
            store(QStringLiteral("a"), std::nullopt, std::nullopt),
            store(QStringLiteral("b"), QStringLiteral("car.fill"), QStringLiteral("#DC2626")),
            store(QStringLiteral("c"), QStringLiteral("leaf.fill"), QStringLiteral("#16A34A")),
            store(QStringLiteral("d"), QStringLiteral("banknote"), QStringLiteral("#CA8A04")),
            store(QStringLiteral("e"), QStringLiteral("graduationcap.fill"), QStringLiteral("#6366F1")),
            store(QStringLiteral("f"), QStringLiteral("music.note"), QStringLiteral("#2563EB")),
            store(QStringLiteral("g"), QStringLiteral("star.fill"), std::nullopt, gradientPng()),
        };
        for (const KBProject& p : stores)
            layout->addWidget(new ProjectIconView(p, edge, &row));
        row.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&row));
        expectPicture(Screenshot::save(&row, QStringLiteral("store-icons-%1").arg(edge)));
    }

    // The audio bar on a sound of the freedesktop theme, its length reported.
    const QString sound = QStringLiteral("/usr/share/sounds/freedesktop/stereo/complete.oga");
    // Without the sound file the section is passed over silently: the test goes on and does not
    // count as skipped.
    if (QFile::exists(sound)) {
        MediaPlayerView audio(QUrl::fromLocalFile(sound));
        audio.resize(480, 60);
        audio.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&audio));
        // The length becomes known only while the event loop runs, so it is awaited before the
        // position is moved.
        QM_ASSERT_EVENTUALLY_WITHIN(audio.audioBar()->model()->duration() > 0, 15000);
        audio.audioBar()->model()->scrub(0.4);
        // Runs the event loop so that the bar can repaint at its new position before it is saved.
        QTest::qWait(600);
        expectPicture(Screenshot::save(&audio, QStringLiteral("media-audio-bar")));
    }

    // A frame of a video made by ffmpeg, paused after a moment of playback.
    if (TestEnvironment::hasProgram(QStringLiteral("ffmpeg"))) {
        // Declared before the player, so the directory is removed after the player that reads the
        // clip from it is destroyed.
        QTemporaryDir dir;
        const QString clip = dir.filePath(QStringLiteral("clip.mp4"));
        // A test pattern of 320x240 at 25 frames a second for 3 seconds, so 75 frames, with a 440
        // Hz tone of the same length.
        const auto made = TestEnvironment::run(
            QStringLiteral("ffmpeg"), { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                                        QStringLiteral("-i"), QStringLiteral("testsrc=size=320x240:rate=25:duration=3"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                                        QStringLiteral("-i"), QStringLiteral("sine=frequency=440:duration=3"), QStringLiteral("-c:v"),
                                        QStringLiteral("libx264"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-c:a"),
                                        QStringLiteral("aac"), QStringLiteral("-shortest"), clip });
        ASSERT_TRUE(made.ok()) << made.standardError.toStdString();
        MediaPlayerView video(QUrl::fromLocalFile(clip));
        video.resize(520, 340);
        video.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&video));
        AudioPlayerModel* model = video.videoPlayer()->model();
        QM_ASSERT_EVENTUALLY_WITHIN(model->duration() > 0, 15000);
        // toggle only flips the state: this call starts playback and the one below pauses it. An
        // extra call between them would turn both round.
        model->toggle();
        // Waiting past 0.8 takes the picture from inside the clip and not from its first frame.
        QM_ASSERT_EVENTUALLY(model->position() > 0.8);
        model->toggle();
        // A position that moves does not prove that a frame has reached the surface, so the frame
        // is awaited on its own.
        QM_ASSERT_EVENTUALLY(!video.videoPlayer()->surface()->frame().isNull());
        QTest::qWait(300);
        expectPicture(Screenshot::save(&video, QStringLiteral("media-video-frame")));
    }

    // The pop-up field open, with a placeholder, a value that is not an option and a separator.
    {
        QWidget holder;
        auto* layout = new QHBoxLayout(&holder);
        // "Letter" is the current value although it is not in the list, so the closed field has to
        // show a text that no option supplies.
        auto* field = new Auswahlfeld({ QStringLiteral("Invoice"), QStringLiteral("Receipt"), QString(), QStringLiteral("Contract") },
                                      QStringLiteral("Letter"), QStringLiteral("Any type"), &holder);
        layout->addWidget(field);
        holder.resize(240, 40);
        holder.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&holder));
        expectPicture(Screenshot::save(&holder, QStringLiteral("popup-field-closed")));
        field->showPopup();
        // The open list is a top-level window of its own: it needs its own wait, and a picture of
        // the holder would not contain it.
        QWidget* popup = field->view()->window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
        QTest::qWait(300);
        expectPicture(Screenshot::save(popup, QStringLiteral("popup-field-open")));
        // Closes the list while the field still exists; the holder deletes the field at the end of
        // this block.
        field->hidePopup();
    }
}

} // namespace
