#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <span>

struct AVFrame;

// The error of opening or decoding media. The message is English and names what failed, with
// FFmpeg's own reason where it gave one.
class AvMediaError : public std::exception {
public:
    explicit AvMediaError(QString message);
    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    QString m_message;
    QByteArray m_what;
};

// One elementary stream of a container, as the demuxer reports it.
struct AvStreamInfo {
    enum class Kind { audio, video, subtitle, other };

    int index = -1;
    Kind kind = Kind::other;
    QString codecName;          // FFmpeg's short name ("aac", "h264"); empty when unknown
    double durationSeconds = 0; // 0 when the container does not say
    int sampleRate = 0;         // audio
    int channels = 0;           // audio
    int width = 0;              // video
    int height = 0;             // video
    bool attachedPicture = false; // a still picture (cover art) stored as a video stream
    double timeBase = 0;        // seconds per time stamp unit of the stream's frames
    double startSeconds = 0;    // the stream's first time stamp, 0 when unknown
    int rotation = 0;           // video: clockwise degrees (0, 90, 180, 270) to show it upright
};

// The sample layout that decodeAudio() delivers: interleaved signed 16-bit samples.
struct PcmFormat {
    int sampleRate = 16000;
    int channels = 1;
};

// Reads audio and video with FFmpeg's libraries, from a file or from bytes in memory, without
// writing anything to disk. Opening probes the container and lists its streams; the decode
// functions then run one pass over the packets of one stream. Nested resources are refused: a
// file may only refer to further local files (never to the network), data in memory to nothing.
// FFmpeg's own error messages go to CoreLog under the category "FFmpeg". One reader is used
// by one thread at a time.
class AvMediaReader {
public:
    // Throws AvMediaError when the file cannot be read or holds no container FFmpeg knows.
    static std::unique_ptr<AvMediaReader> openFile(const QString& path);
    // Reads from the given bytes; nameHint (a file name) only helps the probe.
    static std::unique_ptr<AvMediaReader> openData(QByteArray data, const QString& nameHint = QString());

    ~AvMediaReader();
    AvMediaReader(const AvMediaReader&) = delete;
    AvMediaReader& operator=(const AvMediaReader&) = delete;

    // The container's short name ("mov,mp4,m4a,3gp,3g2,mj2", "wav", "mp3").
    QString formatName() const;
    const QList<AvStreamInfo>& streams() const { return m_streams; }
    // The container's duration, else the longest stream's; 0 when neither is known.
    double durationSeconds() const;
    // The main stream of a kind, or -1 when there is none. For video, still pictures count
    // only when nothing else is there.
    int bestStream(AvStreamInfo::Kind kind) const;

    // Decodes an audio stream, converted to `format`, and hands the samples to `sink` in
    // consecutive blocks (any length, whole sample frames). The sink returns false to stop.
    // Returns the number of sample frames delivered. Throws AvMediaError when the stream cannot
    // be decoded or the input fails while reading; a packet the decoder rejects is skipped, as
    // players do.
    using PcmSink = std::function<bool(std::span<const std::int16_t> samples)>;
    std::int64_t decodeAudio(int streamIndex, PcmFormat format, const PcmSink& sink);

    // Decodes the frames of one stream (audio or video) in decoding order and hands each to
    // `sink`, which may read it during the call only and returns false to stop. Every decode
    // call starts at the beginning of the input. Returns false when the sink stopped the pass.
    // decodeAudio() is built on this; video frame readers build on it the same way.
    using FrameSink = std::function<bool(const AVFrame& frame)>;
    bool decodeFrames(int streamIndex, const FrameSink& sink);

private:
    struct Input;
    explicit AvMediaReader(std::unique_ptr<Input> input);
    void rewind();

    std::unique_ptr<Input> m_input;
    QList<AvStreamInfo> m_streams;
    bool m_consumed = false;
};
