#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

#include <exception>

// The error of a video without an audio track that can be read.
class MediaTranscriberError : public std::exception {
public:
    enum class Kind { noReadableAudioTrack };

    static MediaTranscriberError noReadableAudioTrack() { return MediaTranscriberError(Kind::noReadableAudioTrack); }

    Kind kind() const { return m_kind; }
    // The user-facing message, looked up in the string table.
    QString errorDescription() const;
    const char* what() const noexcept override { return m_what.constData(); }

private:
    explicit MediaTranscriberError(Kind kind);
    Kind m_kind;
    QByteArray m_what;
};

// Turns the speech of an audio or video file into plain text with the on-device recognizer, in
// the user's current locale. Stateless; may be called from any thread but blocks for as long as
// the recording takes to analyse, so never on the GUI thread.
namespace MediaTranscriber {

// Lower-case file extensions a caller may hand over.
const QSet<QString>& audioExtensions(); // mp3 m4a aac wav aiff aif caf flac
const QSet<QString>& videoExtensions(); // mp4 mov m4v
QSet<QString> mediaExtensions();

// Transcription is built in on this system (the languages it covers are another matter: an
// unsupported locale gives an empty transcript).
inline constexpr bool isSupported = true;

// The transcript of the file's speech, trimmed; empty when the recording has no speech or the
// current locale has no installed speech model (that is logged, not an error). A file with a
// video extension (any case) is reduced to its audio track first and fails with
// MediaTranscriberError::noReadableAudioTrack() when it has none; any other file is read as
// audio directly, and its reading and recognition errors (AvMediaError, SpeechRecognizerError)
// are passed on. Audio is decoded in memory; no file is written.
QString transcribe(const QString& path);

} // namespace MediaTranscriber
