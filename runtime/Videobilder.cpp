/*
 * Samples still pictures from a video held in memory. The sampling call opens the data, turns
 * duration, rate and frame limit into a number of pictures, spreads that many times over the video
 * and decodes forward once, matching frames to times. Each frame used is scaled and turned upright
 * before it is stored with its time in seconds. Pictures gathered before a decoding error are
 * kept; having none at the end is an error.
 */
#include "runtime/Videobilder.h"

#include "foundation/MessageFormat.h"
#include "platform/AvMediaReader.h"

#include <QCoreApplication>
#include <QTransform>

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace qrt {

namespace Videobilder {

// Every kind other than keineVideospur gets the second text.
Fehler::Fehler(Art art) : m_art(art)
{
    m_what = art == Art::keineVideospur ? QByteArray(MessageFormat::catalogueKey("The file has no video track."))
                                        : QByteArray(MessageFormat::catalogueKey("The video could not be read – no frame could be extracted."));
}

QString Fehler::errorDescription() const
{
    return MessageFormat::localized(m_what.constData());
}

// Matches the whole type in any letter case; anything else, an empty type included, becomes mp4.
QString dateiendung(const QString& mimeType)
{
    const QString m = mimeType.toLower();
    if (m == QLatin1String("video/quicktime"))
        return QStringLiteral("mov");
    if (m == QLatin1String("video/x-m4v"))
        return QStringLiteral("m4v");
    if (m == QLatin1String("video/webm"))
        return QStringLiteral("webm");
    if (m == QLatin1String("video/mpeg"))
        return QStringLiteral("mpg");
    return QStringLiteral("mp4");
}

// Rounds duration times rate and keeps it between 1 and frames: 10 s at 2 fps with a limit of 16
// gives 16, and 0.2 s at 1 fps rounds to 0 but gives 1.
int anzahl(double dauer, int frames, double fps)
{
    const double product = dauer * fps;
    // A rate that is not a number, or a product beyond the integers, asks for the frame limit.
    double n = std::isfinite(product) ? std::round(product) : double(std::numeric_limits<int>::max());
    // Limited before the cast, because converting a double beyond the range of int is undefined.
    n = std::min(n, double(std::numeric_limits<int>::max()));
    const int count = std::max(1, int(std::max(n, 1.0)));
    return std::min(count, std::max(1, frames));
}

// Ascending times with both ends included, the last 0.05 s before the end: 10.05 s and 5 pictures
// give 0, 2.5, 5, 7.5 and 10. A single picture comes from the middle, at most 0.5 s in.
std::vector<double> zeitpunkte(double dauer, int anzahl)
{
    if (anzahl < 2)
        return { std::min(dauer * 0.5, 0.5) };
    const double span = std::max(0.0, dauer - 0.05);
    std::vector<double> times;
    for (int i = 0; i < anzahl; ++i)
        times.push_back(span * double(i) / double(anzahl - 1));
    return times;
}

QString beschreibung(const Ergebnis& ergebnis, const VideoAnhang& anhang)
{
    return QString::asprintf("%.1f s, %d/%d Bilder (frames %d, fps %.2f), %d KB %s", ergebnis.dauer, int(ergebnis.bilder.size()),
                             ergebnis.anzahl, anhang.frames, anhang.fps, int(anhang.daten.size() / 1024), anhang.mimeType.toUtf8().constData());
}

namespace {

struct SwsFree {
    void operator()(SwsContext* c) const { sws_freeContext(c); }
};

// The frame as an upright RGB picture that fits into edge × edge (never enlarged).
QImage picture(const AVFrame& frame, int rotation, double edge)
{
    const bool turned = rotation == 90 || rotation == 270;
    const int shownW = turned ? frame.height : frame.width, shownH = turned ? frame.width : frame.height;
    double scale = 1.0;
    if (edge > 0 && (shownW > edge || shownH > edge))
        scale = std::min(edge / shownW, edge / shownH);
    // Scaling happens before the rotation, so this is the stored orientation: 1920 × 1080 turned
    // by 90 with edge 960 is scaled to 960 × 540, then rotated to 540 × 960.
    const int outW = std::max(1, int(std::lround((turned ? shownH : shownW) * scale)));
    const int outH = std::max(1, int(std::lround((turned ? shownW : shownH) * scale)));
    std::unique_ptr<SwsContext, SwsFree> sws(sws_getContext(frame.width, frame.height, AVPixelFormat(frame.format), outW, outH,
                                                            AV_PIX_FMT_RGB24, SWS_BICUBIC, nullptr, nullptr, nullptr));
    if (!sws)
        return QImage();
    QImage image(outW, outH, QImage::Format_RGB888);
    uint8_t* planes[4] = { image.bits(), nullptr, nullptr, nullptr };
    // QImage may pad its rows, so the stride is not simply three times the width.
    int strides[4] = { int(image.bytesPerLine()), 0, 0, 0 };
    sws_scale(sws.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
    if (rotation != 0)
        image = image.transformed(QTransform().rotate(rotation));
    return image;
}

} // namespace

Ergebnis abtasten(const VideoAnhang& anhang, double kantenlaenge)
{
    auto reader = AvMediaReader::openData(anhang.daten, QStringLiteral("video.") + dateiendung(anhang.mimeType));
    const int stream = reader->bestStream(AvStreamInfo::Kind::video);
    if (stream < 0)
        throw Fehler(Fehler::Art::keineVideospur);
    const double dauer = reader->durationSeconds();
    // The negated comparison also rejects NaN.
    if (!(dauer > 0) || !std::isfinite(dauer))
        throw Fehler(Fehler::Art::unlesbar);
    const AvStreamInfo info = reader->streams()[stream];
    Ergebnis result;
    result.dauer = dauer;
    result.anzahl = anzahl(dauer, anhang.frames, anhang.fps);
    const std::vector<double> times = zeitpunkte(dauer, result.anzahl);
    size_t next = 0;
    try {
        reader->decodeFrames(stream, [&](const AVFrame& frame) {
            const int64_t stamp = frame.best_effort_timestamp != AV_NOPTS_VALUE ? frame.best_effort_timestamp : frame.pts;
            if (stamp == AV_NOPTS_VALUE)
                return true;
            // Counted from the stream's start, as the sampling times are.
            const double seconds = double(stamp) * info.timeBase - info.startSeconds;
            // Times this frame comes too late for are skipped; the frame serves every time up to
            // half a second before it.
            while (next < times.size() && seconds > times[next] + 0.5)
                ++next;
            // One frame can serve several times: with times 0, 0.25 and 0.5, a first frame at 0.5
            // s is stored three times but converted once.
            if (next < times.size() && seconds >= times[next]) {
                QImage image = picture(frame, info.rotation, kantenlaenge);
                while (next < times.size() && seconds >= times[next] && seconds <= times[next] + 0.5) {
                    if (!image.isNull())
                        result.bilder.push_back({ image, seconds });
                    // Moves on even when the conversion failed, so bilder can end up shorter than
                    // anzahl.
                    ++next;
                }
            }
            // False once no time is left to serve.
            return next < times.size();
        });
    } catch (const AvMediaError&) {
        // A stream that breaks off keeps the frames delivered so far.
        if (result.bilder.empty())
            throw Fehler(Fehler::Art::unlesbar);
    }
    if (result.bilder.empty())
        throw Fehler(Fehler::Art::unlesbar);
    return result;
}

} // namespace Videobilder

} // namespace qrt
