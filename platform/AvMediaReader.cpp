/*
 * Opens a media file or bytes in memory with FFmpeg, lists the streams and decodes one stream at a
 * time into frames or 16-bit PCM. Input owns the demuxer and, for data in memory, the byte source
 * behind it; the factory functions open it before the reader's constructor walks its streams.
 * decodeAudio builds on decodeFrames, which pushes decoded frames into a sink, and puts a
 * resampler between the frames and the caller. A sink ends the run by returning false, while
 * errors are thrown as AvMediaError. Decoding uses up the demuxer's position, so a later run
 * reopens the input from its start.
 */
#include "platform/AvMediaReader.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/display.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
#include <libswresample/swresample.h>
}

#include "foundation/CoreLog.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <vector>

// m_what is built from m_message because the parameter has been moved from by then; m_message must
// therefore stay declared before m_what.
AvMediaError::AvMediaError(QString message)
    : m_message(std::move(message))
    , m_what(m_message.toUtf8())
{
}

namespace {

QString ffmpegReason(int code)
{
    // av_strerror writes a generic text for a code it does not know, so its result needs no check.
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

// FFmpeg's free functions take the pointer's address and null it; here that is only the deleter's
// own copy. Held in a unique_ptr, the object is also freed when a sink or an error path throws.
struct CodecContextFree {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct PacketFree {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct FrameFree {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct ResamplerFree {
    void operator()(SwrContext* s) const { swr_free(&s); }
};
// Owns what a channel layout of a custom order allocates.
struct ChannelLayout {
    // Zeroed, so that the destructor's uninit has nothing to free when no layout was ever set.
    // Copying is deleted because two copies would free the same channel map.
    AVChannelLayout layout {};
    ChannelLayout() = default;
    ChannelLayout(const ChannelLayout&) = delete;
    ChannelLayout& operator=(const ChannelLayout&) = delete;
    ~ChannelLayout() { av_channel_layout_uninit(&layout); }
};

// Nested resources of data read from memory are refused outright.
int refuseNestedOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**)
{
    return AVERROR(EPERM);
}

constexpr int ioBufferSize = 64 * 1024;

// FFmpeg's errors go to the core's diagnostics, one line each, instead of standard
// error. A message may arrive in parts; each thread gathers its own until the line ends.
void logFromFfmpeg(void* context, int level, const char* format, va_list arguments)
{
    // FFmpeg's levels grow with verbosity: errors, fatal errors and panics pass, warnings and
    // below are dropped.
    if (level > AV_LOG_ERROR)
        return;
    // Kept between calls so that FFmpeg puts its context prefix only at the start of a line, not
    // before every part of it.
    thread_local int printPrefix = 1;
    thread_local QByteArray pending;
    char part[1024];
    av_log_format_line2(context, level, format, arguments, part, sizeof part, &printPrefix);
    pending += part;
    if (!pending.endsWith('\n'))
        return;
    CoreLog::write(QStringLiteral("FFmpeg"), QString::fromUtf8(pending).trimmed());
    pending.clear();
}

void routeFfmpegLog()
{
    // The callback is global to the process, so one registration serves every input.
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_callback(&logFromFfmpeg); });
}

} // namespace

// The open demuxer and where its bytes come from; reopening it starts the input over.
struct AvMediaReader::Input {
    QString path;      // a file, or empty for data in memory
    QByteArray data;
    QString nameHint;
    // Offset in data of the next byte read() hands out; it stays between 0 and data.size().
    qint64 position = 0;
    AVFormatContext* format = nullptr;
    // Set only for data in memory; for a file FFmpeg opens and closes its own byte source.
    AVIOContext* io = nullptr;

    ~Input() { close(); }

    QString displayName() const { return path.isEmpty() ? (nameHint.isEmpty() ? QStringLiteral("data") : nameHint) : path; }

    // Can run repeatedly or on an input never opened, since the FFmpeg calls null the pointers
    // they free. The demuxer goes first because it still refers to io.
    void close()
    {
        avformat_close_input(&format);
        if (io) {
            // The buffer is freed through io, not through the pointer open() allocated, because
            // FFmpeg may have replaced it with another one. avio_context_free does not free it.
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
    }

    static int read(void* opaque, uint8_t* buffer, int size)
    {
        auto* self = static_cast<Input*>(opaque);
        const qint64 left = self->data.size() - self->position;
        if (left <= 0)
            return AVERROR_EOF;
        // The minimum is taken in 64 bits before narrowing to int. With 100000 bytes and a
        // 65536-byte buffer the calls give 65536, then 34464, then AVERROR_EOF.
        const int n = int(std::min<qint64>(left, size));
        std::memcpy(buffer, self->data.constData() + self->position, size_t(n));
        self->position += n;
        return n;
    }

    static int64_t seek(void* opaque, int64_t offset, int whence)
    {
        auto* self = static_cast<Input*>(opaque);
        const qint64 size = self->data.size();
        qint64 target = 0;
        // AVSEEK_FORCE is only a hint added to whence and is masked off. AVSEEK_SIZE asks for the
        // total size and must not move the position.
        switch (whence & ~AVSEEK_FORCE) {
        case AVSEEK_SIZE:
            return size;
        case SEEK_SET:
            target = offset;
            break;
        case SEEK_CUR:
            target = self->position + offset;
            break;
        case SEEK_END:
            target = size + offset;
            break;
        default:
            return AVERROR(EINVAL);
        }
        // The end itself is a valid target: the next read then reports the end of the data. With
        // 1000 bytes, SEEK_END and -128 lead to 872. A refused seek leaves the position as it was.
        if (target < 0 || target > size)
            return AVERROR(EINVAL);
        self->position = target;
        return target;
    }

    // Serves both the first opening and a rewind: whatever was open is closed first. On a throw,
    // anything still held is freed by the next close() or by the destructor.
    void open()
    {
        routeFfmpegLog();
        close();
        format = avformat_alloc_context();
        if (!format)
            throw AvMediaError(QStringLiteral("Out of memory while opening %1").arg(displayName()));
        AVDictionary* options = nullptr;
        QByteArray url;
        if (path.isEmpty()) {
            position = 0;
            auto* buffer = static_cast<unsigned char*>(av_malloc(ioBufferSize));
            // FFmpeg keeps this as the callbacks' opaque pointer, so the Input must not change its
            // address while io exists; the reader holds it by unique_ptr. The 0 makes the context
            // read-only.
            io = buffer ? avio_alloc_context(buffer, ioBufferSize, 0, this, &Input::read, nullptr, &Input::seek) : nullptr;
            if (!io) {
                // Without an io context nobody has taken over the buffer. av_free accepts null,
                // which covers a failed av_malloc as well.
                av_free(buffer);
                avformat_free_context(format);
                format = nullptr;
                throw AvMediaError(QStringLiteral("Out of memory while opening %1").arg(displayName()));
            }
            format->pb = io;
            format->io_open = &refuseNestedOpen;
            // Nothing is opened by this name, as pb already supplies the bytes; its extension can
            // help FFmpeg recognize the format.
            url = QFile::encodeName(nameHint);
        } else {
            // "file:" keeps a name with a colon from being taken for another protocol; the
            // white list keeps playlists and references inside the file off the network.
            url = "file:" + QFile::encodeName(QFileInfo(path).absoluteFilePath());
            av_dict_set(&options, "protocol_whitelist", "file", 0);
        }
        int rc = avformat_open_input(&format, url.constData(), nullptr, &options);
        // avformat_open_input leaves the options it did not use in the dictionary, so it is freed
        // on success and failure alike.
        av_dict_free(&options);
        if (rc < 0) {
            format = nullptr; // freed by avformat_open_input
            throw AvMediaError(QStringLiteral("Could not open %1 as media: %2").arg(displayName(), ffmpegReason(rc)));
        }
        rc = avformat_find_stream_info(format, nullptr);
        // Unlike after a failed open, format is still valid here and is left for close() to free.
        if (rc < 0)
            throw AvMediaError(QStringLiteral("Could not read the streams of %1: %2").arg(displayName(), ffmpegReason(rc)));
    }
};

// Expects an input that is already open. The stream list is taken once and is not rebuilt by a
// rewind.
AvMediaReader::AvMediaReader(std::unique_ptr<Input> input)
    : m_input(std::move(input))
{
    const AVFormatContext* format = m_input->format;
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const AVStream* stream = format->streams[i];
        const AVCodecParameters* par = stream->codecpar;
        AvStreamInfo info;
        info.index = int(i);
        switch (par->codec_type) {
        case AVMEDIA_TYPE_AUDIO:
            info.kind = AvStreamInfo::Kind::audio;
            info.sampleRate = par->sample_rate;
            info.channels = par->ch_layout.nb_channels;
            break;
        case AVMEDIA_TYPE_VIDEO:
            info.kind = AvStreamInfo::Kind::video;
            info.width = par->width;
            info.height = par->height;
            info.attachedPicture = (stream->disposition & AV_DISPOSITION_ATTACHED_PIC) != 0;
            if (const auto* matrix = reinterpret_cast<const int32_t*>(av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, nullptr))) {
                // The matrix rotates counter-clockwise; players turn the picture the other way.
                const double degrees = -av_display_rotation_get(matrix);
                // Rounds to a quarter turn and brings it into 0, 90, 180 or 270. A matrix angle of
                // 90 makes degrees -90; the remainder keeps its sign, and adding 360 gives 270. A
                // degenerate matrix yields NaN and is skipped.
                if (std::isfinite(degrees))
                    info.rotation = ((int(std::lround(degrees / 90.0)) * 90) % 360 + 360) % 360;
            }
            break;
        case AVMEDIA_TYPE_SUBTITLE:
            info.kind = AvStreamInfo::Kind::subtitle;
            break;
        default:
            break;
        }
        if (par->codec_id != AV_CODEC_ID_NONE)
            info.codecName = QString::fromLatin1(avcodec_get_name(par->codec_id));
        // Stream times count in units of the time base: a duration of 48000 at 1/16000 is 3
        // seconds.
        if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
            info.durationSeconds = double(stream->duration) * av_q2d(stream->time_base);
        info.timeBase = av_q2d(stream->time_base);
        if (stream->start_time != AV_NOPTS_VALUE)
            info.startSeconds = double(stream->start_time) * info.timeBase;
        // Streams of other kinds are listed too, so that a position in m_streams equals FFmpeg's
        // stream index; bestStream and decodeFrames index by it.
        m_streams.append(info);
    }
}

AvMediaReader::~AvMediaReader() = default;

std::unique_ptr<AvMediaReader> AvMediaReader::openFile(const QString& path)
{
    // Refuses folders and missing paths with a plain message before FFmpeg is involved.
    if (!QFileInfo(path).isFile())
        throw AvMediaError(QStringLiteral("Could not open %1 as media: it is not a readable file").arg(path));
    auto input = std::make_unique<Input>();
    input->path = path;
    input->open();
    return std::unique_ptr<AvMediaReader>(new AvMediaReader(std::move(input)));
}

std::unique_ptr<AvMediaReader> AvMediaReader::openData(QByteArray data, const QString& nameHint)
{
    auto input = std::make_unique<Input>();
    input->data = std::move(data);
    input->nameHint = nameHint;
    input->open();
    return std::unique_ptr<AvMediaReader>(new AvMediaReader(std::move(input)));
}

QString AvMediaReader::formatName() const
{
    // FFmpeg may give several short names joined by commas for one demuxer, such as
    // "mov,mp4,m4a,3gp,3g2,mj2", so compare with care.
    return QString::fromLatin1(m_input->format->iformat->name);
}

double AvMediaReader::durationSeconds() const
{
    const AVFormatContext* format = m_input->format;
    // The container's duration is in microseconds: 2500000 gives 2.5. If it is unknown or not
    // positive, the longest stream counts, and without any stream the result is 0.
    if (format->duration != AV_NOPTS_VALUE && format->duration > 0)
        return double(format->duration) / AV_TIME_BASE;
    double longest = 0;
    for (const AvStreamInfo& s : m_streams)
        longest = std::max(longest, s.durationSeconds);
    return longest;
}

int AvMediaReader::bestStream(AvStreamInfo::Kind kind) const
{
    AVMediaType type = AVMEDIA_TYPE_UNKNOWN;
    switch (kind) {
    case AvStreamInfo::Kind::audio:
        type = AVMEDIA_TYPE_AUDIO;
        break;
    case AvStreamInfo::Kind::video:
        type = AVMEDIA_TYPE_VIDEO;
        break;
    case AvStreamInfo::Kind::subtitle:
        type = AVMEDIA_TYPE_SUBTITLE;
        break;
    case AvStreamInfo::Kind::other:
        return -1;
    }
    const int best = av_find_best_stream(m_input->format, type, -1, -1, nullptr, 0);
    if (best < 0)
        return -1;
    // Cover art is a video stream to FFmpeg. If it was chosen, the first real video stream is
    // preferred; where there is only cover art, its index is returned.
    if (kind == AvStreamInfo::Kind::video && m_streams[best].attachedPicture) {
        for (const AvStreamInfo& s : m_streams)
            if (s.kind == AvStreamInfo::Kind::video && !s.attachedPicture)
                return s.index;
    }
    return best;
}

// Replaces the demuxer, so AVStream and AVFormatContext pointers taken earlier are dangling
// afterwards.
void AvMediaReader::rewind()
{
    m_input->open();
}

// Returns true when the stream was decoded to its end and false when the sink stopped it. The sink
// gets a frame that is valid only during the call, as it is unreferenced and reused right after.
bool AvMediaReader::decodeFrames(int streamIndex, const FrameSink& sink)
{
    if (streamIndex < 0 || streamIndex >= m_streams.size())
        throw AvMediaError(QStringLiteral("%1 has no stream %2").arg(m_input->displayName()).arg(streamIndex));
    if (m_consumed)
        rewind();
    // Set before any packet is read, so that a run that stops early or throws is also followed by
    // a reopening. The format and stream pointers below are fetched only after the possible
    // rewind.
    m_consumed = true;

    AVFormatContext* format = m_input->format;
    AVStream* stream = format->streams[streamIndex];
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec)
        throw AvMediaError(QStringLiteral("No decoder for the %1 stream of %2")
                               .arg(m_streams[streamIndex].codecName, m_input->displayName()));
    std::unique_ptr<AVCodecContext, CodecContextFree> decoder(avcodec_alloc_context3(codec));
    if (!decoder)
        throw AvMediaError(QStringLiteral("Out of memory while decoding %1").arg(m_input->displayName()));
    int rc = avcodec_parameters_to_context(decoder.get(), stream->codecpar);
    if (rc >= 0) {
        // avcodec_parameters_to_context does not carry the time base over; the decoder needs it to
        // interpret packet timestamps.
        decoder->pkt_timebase = stream->time_base;
        rc = avcodec_open2(decoder.get(), codec, nullptr);
    }
    if (rc < 0)
        throw AvMediaError(QStringLiteral("Could not start decoding the %1 stream of %2: %3")
                               .arg(m_streams[streamIndex].codecName, m_input->displayName(), ffmpegReason(rc)));
    // The demuxer skips the packets of every other stream.
    for (unsigned i = 0; i < format->nb_streams; ++i)
        format->streams[i]->discard = int(i) == streamIndex ? AVDISCARD_DEFAULT : AVDISCARD_ALL;

    std::unique_ptr<AVPacket, PacketFree> packet(av_packet_alloc());
    std::unique_ptr<AVFrame, FrameFree> frame(av_frame_alloc());
    if (!packet || !frame)
        throw AvMediaError(QStringLiteral("Out of memory while decoding %1").arg(m_input->displayName()));

    qint64 decoded = 0;
    qint64 rejected = 0;
    // Hands every frame the decoder has ready to the sink; false when the sink stopped.
    auto drain = [&]() -> bool {
        for (;;) {
            const int r = avcodec_receive_frame(decoder.get(), frame.get());
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
                return true;
            // One damaged frame does not end the run; it is counted, and the decoder is asked for
            // the next.
            if (r == AVERROR_INVALIDDATA) {
                ++rejected;
                continue;
            }
            if (r < 0)
                throw AvMediaError(QStringLiteral("Decoding %1 failed: %2").arg(m_input->displayName(), ffmpegReason(r)));
            ++decoded;
            const bool more = sink(*frame);
            av_frame_unref(frame.get());
            if (!more)
                return false;
        }
    };
    auto send = [&](const AVPacket* p) -> bool {
        int r = avcodec_send_packet(decoder.get(), p);
        // The decoder takes no more input until its finished frames are collected. The packet was
        // not consumed, so it is sent again after draining.
        if (r == AVERROR(EAGAIN)) {
            if (!drain())
                return false;
            r = avcodec_send_packet(decoder.get(), p);
        }
        if (r == AVERROR_INVALIDDATA)
            ++rejected;
        else if (r < 0 && r != AVERROR_EOF)
            throw AvMediaError(QStringLiteral("Decoding %1 failed: %2").arg(m_input->displayName(), ffmpegReason(r)));
        return drain();
    };

    for (;;) {
        rc = av_read_frame(format, packet.get());
        if (rc == AVERROR_EOF)
            break;
        if (rc < 0)
            throw AvMediaError(QStringLiteral("Reading %1 failed: %2").arg(m_input->displayName(), ffmpegReason(rc)));
        // Checked despite the discard setting, since packets buffered while the streams were
        // probed may belong to other streams.
        const bool ours = packet->stream_index == streamIndex;
        const bool more = !ours || send(packet.get());
        av_packet_unref(packet.get());
        if (!more)
            return false;
    }
    // A null packet marks the end of the input and makes the decoder release the frames it held
    // back for reordering or delay.
    if (!send(nullptr))
        return false;
    // Some rejected data is tolerated as long as at least one frame came out. A stream that simply
    // has no packets is not an error and ends with true.
    if (decoded == 0 && rejected > 0)
        throw AvMediaError(QStringLiteral("The %1 stream of %2 could not be decoded")
                               .arg(m_streams[streamIndex].codecName, m_input->displayName()));
    return true;
}

// Returns the samples per channel handed to the sink, including the block at which the sink
// stopped. The sink gets interleaved values in a buffer that the next conversion overwrites.
std::int64_t AvMediaReader::decodeAudio(int streamIndex, PcmFormat format, const PcmSink& sink)
{
    if (streamIndex < 0 || streamIndex >= m_streams.size() || m_streams[streamIndex].kind != AvStreamInfo::Kind::audio)
        throw AvMediaError(QStringLiteral("%1 has no audio stream %2").arg(m_input->displayName()).arg(streamIndex));
    if (format.sampleRate <= 0 || format.channels <= 0)
        throw AvMediaError(QStringLiteral("Invalid sample format for decoding %1").arg(m_input->displayName()));

    ChannelLayout outLayout;
    av_channel_layout_default(&outLayout.layout, format.channels);
    std::unique_ptr<SwrContext, ResamplerFree> resampler;
    ChannelLayout inLayout;
    int inFormat = -1;
    int inRate = 0;
    std::vector<std::int16_t> buffer;
    std::int64_t delivered = 0;

    // Converts `count` input samples (none to flush the resampler) and passes the result on.
    auto convert = [&](const uint8_t** in, int count) -> bool {
        for (;;) {
            // An upper bound that includes samples still buffered in the resampler. The floor of
            // 256 leaves room to flush and also replaces a negative error result.
            const int capacity = std::max(swr_get_out_samples(resampler.get(), count), 256);
            buffer.resize(size_t(capacity) * size_t(format.channels));
            auto* out = reinterpret_cast<uint8_t*>(buffer.data());
            const int n = swr_convert(resampler.get(), &out, capacity, in, count);
            if (n < 0)
                throw AvMediaError(QStringLiteral("Converting the audio of %1 failed: %2").arg(m_input->displayName(), ffmpegReason(n)));
            if (n > 0) {
                // n counts samples per channel: 1024 in stereo adds 1024 here but passes a span of
                // 2048 values.
                delivered += n;
                if (!sink(std::span<const std::int16_t>(buffer.data(), size_t(n) * size_t(format.channels))))
                    return false;
            }
            // A flush runs until the resampler is empty; a conversion is done in one call.
            if (in || n == 0)
                return true;
        }
    };

    const bool completed = decodeFrames(streamIndex, [&](const AVFrame& frame) {
        ChannelLayout layout;
        if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
            av_channel_layout_default(&layout.layout, frame.ch_layout.nb_channels);
        else if (av_channel_layout_copy(&layout.layout, &frame.ch_layout) < 0)
            throw AvMediaError(QStringLiteral("Out of memory while decoding %1").arg(m_input->displayName()));
        // The first frame always counts as a change, so the resampler is set up from what the
        // decoder really delivers, not from the stream's header.
        const bool changed = !resampler || frame.format != inFormat || frame.sample_rate != inRate
            || av_channel_layout_compare(&layout.layout, &inLayout.layout) != 0;
        if (changed) {
            // A stream whose layout changes midway gets a new resampler; the old one's tail first.
            if (resampler && !convert(nullptr, 0))
                return false;
            SwrContext* raw = nullptr;
            int rc = swr_alloc_set_opts2(&raw, &outLayout.layout, AV_SAMPLE_FMT_S16, format.sampleRate, &layout.layout,
                                         AVSampleFormat(frame.format), frame.sample_rate, 0, nullptr);
            // Ownership is taken before rc is checked, so that the throw below cannot leak the
            // context.
            resampler.reset(raw);
            if (rc >= 0)
                rc = swr_init(resampler.get());
            if (rc < 0)
                throw AvMediaError(QStringLiteral("Cannot convert the audio of %1: %2").arg(m_input->displayName(), ffmpegReason(rc)));
            av_channel_layout_uninit(&inLayout.layout);
            if (av_channel_layout_copy(&inLayout.layout, &layout.layout) < 0)
                throw AvMediaError(QStringLiteral("Out of memory while decoding %1").arg(m_input->displayName()));
            inFormat = frame.format;
            inRate = frame.sample_rate;
        }
        // extended_data rather than data, because planar audio with more than eight channels does
        // not fit into data's fixed array of pointers.
        return convert(const_cast<const uint8_t**>(frame.extended_data), frame.nb_samples);
    });
    // Rate conversion holds back a few samples, which are fetched here. After a stop by the sink
    // nothing more is delivered, and without any frame there is no resampler to flush.
    if (completed && resampler)
        convert(nullptr, 0);
    return delivered;
}
