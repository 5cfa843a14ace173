#include "extraction/MediaTranscriber.h"

#include "foundation/CoreLog.h"
#include "foundation/MessageFormat.h"
#include "platform/AvMediaReader.h"
#include "platform/SpeechRecognizer.h"

#include <QFileInfo>
#include <QLocale>

namespace {

const QString category = QStringLiteral("TRANSCRIBE");

// The segments of the recording, joined as they come: each carries its own spacing.
QString transcribeAudio(AvMediaReader& reader, int stream, SpeechRecognizer& recognizer)
{
    QString transcript;
    reader.decodeAudio(stream, PcmFormat { SpeechRecognizer::sampleRate, 1 }, [&](std::span<const std::int16_t> samples) {
        for (const QString& segment : recognizer.process(samples))
            transcript += segment;
        return true;
    });
    for (const QString& segment : recognizer.finish())
        transcript += segment;
    return transcript.trimmed();
}

} // namespace

MediaTranscriberError::MediaTranscriberError(Kind kind)
    : m_kind(kind)
    , m_what(errorDescription().toUtf8())
{
}

QString MediaTranscriberError::errorDescription() const
{
    return MessageFormat::localized("The file contains no readable audio track.");
}

namespace MediaTranscriber {

const QSet<QString>& audioExtensions()
{
    static const QSet<QString> set { QStringLiteral("mp3"), QStringLiteral("m4a"), QStringLiteral("aac"), QStringLiteral("wav"),
                                     QStringLiteral("aiff"), QStringLiteral("aif"), QStringLiteral("caf"), QStringLiteral("flac") };
    return set;
}

const QSet<QString>& videoExtensions()
{
    static const QSet<QString> set { QStringLiteral("mp4"), QStringLiteral("mov"), QStringLiteral("m4v") };
    return set;
}

QSet<QString> mediaExtensions()
{
    return audioExtensions() | videoExtensions();
}

QString transcribe(const QString& path)
{
    // Only the video set is consulted: any other extension is read as audio. A video's audio
    // track is chosen before anything else happens, as exporting it would be; a video that cannot
    // be opened has no readable track either.
    const bool video = videoExtensions().contains(QFileInfo(path).suffix().toLower());
    std::unique_ptr<AvMediaReader> reader;
    int stream = -1;
    if (video) {
        try {
            reader = AvMediaReader::openFile(path);
        } catch (const AvMediaError&) {
            throw MediaTranscriberError::noReadableAudioTrack();
        }
        stream = reader->bestStream(AvStreamInfo::Kind::audio);
        if (stream < 0)
            throw MediaTranscriberError::noReadableAudioTrack();
    }

    // The installed languages are the supported ones: there is never language data to fetch.
    const QString locale = SpeechRecognizer::localeIdentifier(QLocale());
    if (!SpeechRecognizer::supportedLocales().contains(locale)) {
        CoreLog::write(category, QStringLiteral("locale ") + locale + QStringLiteral(" not supported – skipping"));
        return QString();
    }
    SpeechRecognizer recognizer(locale);

    if (!video) {
        reader = AvMediaReader::openFile(path);
        stream = reader->bestStream(AvStreamInfo::Kind::audio);
        if (stream < 0)
            throw AvMediaError(QStringLiteral("%1 holds no audio").arg(path));
    }
    return transcribeAudio(*reader, stream, recognizer);
}

} // namespace MediaTranscriber
