#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <exception>
#include <vector>

namespace qrt {

// A video attachment of a local model request.
struct VideoAnhang {
    QByteArray daten;   // the complete video file
    QString mimeType;   // for example "video/quicktime"
    int frames = 0;     // the largest number of frames to sample
    double fps = 0;     // frames to sample per second of video time
};

// Turns a video attachment into a few still frames at evenly spaced times, read with the FFmpeg
// libraries straight from the attachment's bytes (nothing is written to disk). For each time the
// first frame at or up to half a second after it is taken (none before it), turned upright as
// the video is meant to be shown and scaled down to fit a square of the edge length.
namespace Videobilder {

struct Bild {
    QImage cgImage;       // the frame picture, at most the edge length wide and high
    double sekunde = 0;   // the time of the delivered frame in the video, in seconds
};

struct Ergebnis {
    std::vector<Bild> bilder; // in delivery order; never empty
    int anzahl = 0;           // the number of frame times requested
    double dauer = 0;         // the video's duration in seconds
};

class Fehler : public std::exception {
public:
    enum class Art { keineVideospur, unlesbar };
    explicit Fehler(Art art);
    Art art() const { return m_art; }
    // The localized message.
    QString errorDescription() const;
    const char* what() const noexcept override { return m_what.constData(); }

private:
    Art m_art;
    QByteArray m_what;
};

// Throws Fehler, or AvMediaError when the container cannot be opened or read.
Ergebnis abtasten(const VideoAnhang& anhang, double kantenlaenge);
QString beschreibung(const Ergebnis& ergebnis, const VideoAnhang& anhang);
QString dateiendung(const QString& mimeType);
int anzahl(double dauer, int frames, double fps);
std::vector<double> zeitpunkte(double dauer, int anzahl);

} // namespace Videobilder

} // namespace qrt
