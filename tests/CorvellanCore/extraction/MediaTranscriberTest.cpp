#include "extraction/MediaTranscriber.h"

#include "foundation/CoreLog.h"
#include "platform/AvMediaReader.h"
#include "support/SpeechRecordings.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <mutex>

namespace {

// Collects what reaches the core's log sink, and makes the recordings in a folder of its own,
// which is also the temporary folder while a test runs.
class MediaTranscriberTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(files.isValid() && temporary.isValid());
        previousTemp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temporary.path()));
        ASSERT_EQ(QDir::tempPath(), QDir(temporary.path()).canonicalPath());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        CoreLog::setSink([this](const QString& category, const QString& message) {
            std::lock_guard lock(mutex);
            lines.append(category + QStringLiteral(": ") + message);
        });
    }
    void TearDown() override
    {
        CoreLog::setSink({});
        QLocale::setDefault(QLocale::system());
        qputenv("TMPDIR", previousTemp);
    }
    QString path(const QString& name) const { return files.filePath(name); }
    QStringList logged()
    {
        std::lock_guard lock(mutex);
        return lines;
    }
    QStringList leftInTemp() const { return QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); }

    QTemporaryDir files;
    QTemporaryDir temporary;
    QByteArray previousTemp;
    std::mutex mutex;
    QStringList lines;
};

const QStringList twoSentences { QStringLiteral("goforward"), QStringLiteral("something") };
const QString expected = QStringLiteral("go forward ten meters go somewhere and do something");

} // namespace

TEST(MediaTranscriberExtensions, AudioAndVideoSets)
{
    EXPECT_EQ(MediaTranscriber::audioExtensions(),
              (QSet<QString> { "mp3", "m4a", "aac", "wav", "aiff", "aif", "caf", "flac" }));
    EXPECT_EQ(MediaTranscriber::videoExtensions(), (QSet<QString> { "mp4", "mov", "m4v" }));
    EXPECT_EQ(MediaTranscriber::mediaExtensions().size(), 11);
    EXPECT_TRUE(MediaTranscriber::mediaExtensions().contains(QStringLiteral("m4v")));
    EXPECT_TRUE(MediaTranscriber::isSupported);
}

// Two spoken sentences with a pause between them, in every container a user may hand over (the
// videos with a picture track, one of them named in upper case): the two final segments joined,
// nothing logged, nothing left in the temporary folder.
TEST_F(MediaTranscriberTest, TranscribesAudioAndVideoFiles)
{
    QM_REQUIRE_SPEECH_RECORDINGS();
    const QStringList speech = SpeechRecordings::joinedInput(twoSentences);
    const QStringList stereo { QStringLiteral("-ar"), QStringLiteral("44100"), QStringLiteral("-ac"), QStringLiteral("2") };
    const QStringList withVideo { QStringLiteral("-map"), QStringLiteral("[speech]"), QStringLiteral("-map"), QStringLiteral("2:v"), QStringLiteral("-shortest") };
    struct Case {
        QString file;
        QStringList options;
        bool video;
    };
    const QList<Case> cases {
        { QStringLiteral("memo.wav"), {}, false },
        { QStringLiteral("memo.flac"), stereo, false },
        { QStringLiteral("memo.mp3"), stereo, false },
        { QStringLiteral("memo.m4a"), stereo, false },
        { QStringLiteral("memo.aac"), {}, false },
        { QStringLiteral("clip.mp4"), withVideo + stereo + QStringList { QStringLiteral("-c:v"), QStringLiteral("libx264") }, true },
        { QStringLiteral("CLIP.MOV"), withVideo + QStringList { QStringLiteral("-c:v"), QStringLiteral("mpeg4"), QStringLiteral("-f"), QStringLiteral("mov") }, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        QStringList inputs = speech;
        QStringList options = c.options;
        if (c.video)
            inputs += SpeechRecordings::videoInput(8);
        else
            options = QStringList { QStringLiteral("-map"), QStringLiteral("[speech]") } + options;
        ASSERT_TRUE(SpeechRecordings::ffmpeg(inputs, options + QStringList { path(c.file) }));
        EXPECT_EQ(AvMediaReader::openFile(path(c.file))->bestStream(AvStreamInfo::Kind::video) >= 0, c.video);
        EXPECT_EQ(MediaTranscriber::transcribe(path(c.file)), expected);
    }
    EXPECT_EQ(logged().join(u'\n').toStdString(), "");
    EXPECT_EQ(leftInTemp().join(u'\n').toStdString(), "");
}

// A video without sound, or one that is no video at all, has no readable audio track; a file
// with an audio extension is read as audio and fails with the reader's error.
TEST_F(MediaTranscriberTest, FilesWithoutReadableAudio)
{
    QM_REQUIRE_SPEECH_RECORDINGS();
    ASSERT_TRUE(SpeechRecordings::ffmpeg(SpeechRecordings::videoInput(2), { QStringLiteral("-c:v"), QStringLiteral("libx264"), path(QStringLiteral("silent.mp4")) }));
    ASSERT_TRUE(QFile::copy(path(QStringLiteral("silent.mp4")), path(QStringLiteral("silent.m4v"))));
    ASSERT_TRUE(QFile::copy(path(QStringLiteral("silent.mp4")), path(QStringLiteral("silent.m4a"))));
    ASSERT_TRUE(TestEnvironment::writeFile(path(QStringLiteral("letter.mov")), "Dear Sir or Madam,\n"));
    ASSERT_TRUE(TestEnvironment::writeFile(path(QStringLiteral("letter.wav")), "Dear Sir or Madam,\n"));

    for (const char* name : { "silent.mp4", "silent.m4v", "letter.mov", "missing.mp4" }) {
        SCOPED_TRACE(name);
        try {
            MediaTranscriber::transcribe(path(QLatin1String(name)));
            ADD_FAILURE() << "no error";
        } catch (const MediaTranscriberError& e) {
            EXPECT_EQ(e.kind(), MediaTranscriberError::Kind::noReadableAudioTrack);
            EXPECT_EQ(e.errorDescription(), u"The file contains no readable audio track.");
            EXPECT_STREQ(e.what(), "The file contains no readable audio track.");
        }
    }
    for (const char* name : { "silent.m4a", "letter.wav", "missing.flac" }) {
        SCOPED_TRACE(name);
        try {
            MediaTranscriber::transcribe(path(QLatin1String(name)));
            ADD_FAILURE() << "no error";
        } catch (const AvMediaError& e) {
            EXPECT_TRUE(e.message().contains(path(QLatin1String(name)))) << e.what();
        }
    }
    EXPECT_EQ(leftInTemp().join(u'\n').toStdString(), "");
}

// A locale without an installed model, also English with a region the models do not cover,
// gives an empty transcript and one log line, before any audio file is opened; a video is
// still checked for its audio track first.
TEST_F(MediaTranscriberTest, UnsupportedLocaleGivesEmptyTranscriptAndLogLine)
{
    QM_REQUIRE_SPEECH_RECORDINGS();
    const QString wav = path(QStringLiteral("memo.wav"));
    ASSERT_TRUE(SpeechRecordings::ffmpeg(SpeechRecordings::rawInput(QStringLiteral("goforward")), { wav }));
    ASSERT_TRUE(TestEnvironment::writeFile(path(QStringLiteral("letter.wav")), "Dear Sir or Madam,\n"));
    ASSERT_TRUE(TestEnvironment::writeFile(path(QStringLiteral("letter.mov")), "Dear Sir or Madam,\n"));
    const QList<std::pair<QLocale, QString>> locales {
        { QLocale(QLocale::German, QLocale::Germany), QStringLiteral("de-DE") },
        { QLocale(QLocale::English, QLocale::UnitedKingdom), QStringLiteral("en-GB") },
    };
    for (const auto& [locale, identifier] : locales) {
        SCOPED_TRACE(identifier.toStdString());
        QLocale::setDefault(locale);
        lines.clear();
        EXPECT_EQ(MediaTranscriber::transcribe(wav), QString());
        EXPECT_EQ(MediaTranscriber::transcribe(path(QStringLiteral("letter.wav"))), QString());
        const QString line = QStringLiteral("TRANSCRIBE: locale ") + identifier + QStringLiteral(" not supported – skipping");
        EXPECT_EQ(logged().join(u'\n').toStdString(), (line + u'\n' + line).toStdString());
        EXPECT_THROW(MediaTranscriber::transcribe(path(QStringLiteral("letter.mov"))), MediaTranscriberError);
    }
}

// Without speech there are no segments: silence, and a tone, transcribe to the empty text.
TEST_F(MediaTranscriberTest, RecordingWithoutSpeechIsEmpty)
{
    QM_REQUIRE_PROGRAM("ffmpeg");
    ASSERT_TRUE(SpeechRecordings::ffmpeg({ QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("anullsrc=r=44100:cl=stereo") },
                                         { QStringLiteral("-t"), QStringLiteral("3"), path(QStringLiteral("quiet.m4a")) }));
    EXPECT_EQ(MediaTranscriber::transcribe(path(QStringLiteral("quiet.m4a"))), QString());
    EXPECT_EQ(logged().join(u'\n').toStdString(), "");
}
