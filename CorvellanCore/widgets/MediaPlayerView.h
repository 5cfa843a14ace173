#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QSlider;
class QTimer;
class QToolButton;
class QVideoSink;

// What the players need of a media player: Qt Multimedia's in the application, a scripted one in
// tests. Times are seconds.
class MediaBackend {
public:
    virtual ~MediaBackend() = default;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void seek(double seconds) = 0;
    virtual double position() const = 0;
    // The item's length; not finite while the item has reported none.
    virtual double duration() const = 0;
    // Playing, not paused and not waiting for data.
    virtual bool isPlaying() const = 0;
    // Where video frames go (none for audio).
    virtual void setVideoSink(QVideoSink* sink) = 0;

    using Factory = std::function<std::unique_ptr<MediaBackend>(const QUrl& url)>;
    // A player for the file; Qt Multimedia's unless a test put another factory in place.
    static std::unique_ptr<MediaBackend> create(const QUrl& url);
    // Puts a factory in place (an empty one brings Qt Multimedia back); returns the one before.
    static Factory replaceFactory(Factory factory);
};

// The state of one player as the controls show it: position, duration and whether it plays,
// followed every 250 ms by a timer (the observer) whose readings are applied in a later turn of
// the event loop. While the user drags the position slider, readings leave the position alone.
// Teardown pauses and stops the observer for good.
class AudioPlayerModel : public QObject {
    Q_OBJECT
public:
    static constexpr int observerIntervalMs = 250;

    explicit AudioPlayerModel(const QUrl& url, QObject* parent = nullptr);
    ~AudioPlayerModel() override;

    double position() const { return m_position; }
    double duration() const { return m_duration; }
    bool isPlaying() const { return m_isPlaying; }
    bool isScrubbing() const { return m_isScrubbing; }
    bool isTornDown() const { return !m_observer; }
    MediaBackend& backend() { return *m_player; }

    void toggle();
    // Clamped to 0 and, once the length is known, to the length.
    void scrub(double seconds);
    void setScrubbing(bool scrubbing);
    void pause();
    void teardown();

signals:
    void changed();

private:
    void observe();

    double m_position = 0;
    double m_duration = 0;
    bool m_isPlaying = false;
    bool m_isScrubbing = false;
    std::unique_ptr<MediaBackend> m_player;
    QTimer* m_observer = nullptr;
};

// The row of controls for a model: back 15 s, play/pause, forward 15 s, the position, a position
// slider from 0 to the length (at least 1 s) and the length.
class MediaControls : public QWidget {
    Q_OBJECT
public:
    explicit MediaControls(QWidget* parent = nullptr);
    void setModel(AudioPlayerModel* model);
    AudioPlayerModel* model() const { return m_model; }

    QToolButton* playButton() const { return m_play; }
    QToolButton* backButton() const { return m_back; }
    QToolButton* forwardButton() const { return m_forward; }
    QSlider* slider() const { return m_slider; }
    QString positionText() const;
    QString durationText() const;
    // The symbol the play button shows.
    QString playSymbol() const;
    // The slider's range in seconds.
    double sliderUpperBound() const;

private:
    void render();

    QPointer<AudioPlayerModel> m_model;
    QToolButton* m_back;
    QToolButton* m_play;
    QToolButton* m_forward;
    QLabel* m_positionLabel;
    QSlider* m_slider;
    QLabel* m_durationLabel;
};

// The compact bar for audio: its model is made when the bar is shown and torn down when it is
// hidden; shown again, it gets a new one.
class AudioPlayerBar : public QWidget {
    Q_OBJECT
public:
    explicit AudioPlayerBar(const QUrl& url, QWidget* parent = nullptr);
    ~AudioPlayerBar() override;

    // "0:00" for a time that is not finite; else whole minutes and seconds, rounded half away
    // from zero ("62:05": no hours).
    static QString timeText(double seconds);

    AudioPlayerModel* model() const { return m_model.get(); }
    MediaControls* controls() const { return m_controls; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QUrl m_url;
    std::unique_ptr<AudioPlayerModel> m_model;
    MediaControls* m_controls;
};

// The video's frames, scaled to fit and centred on a dark rounded surface.
class VideoSurface : public QWidget {
    Q_OBJECT
public:
    static constexpr int surfaceHeight = 280;
    explicit VideoSurface(QWidget* parent = nullptr);
    QVideoSink* sink() const { return m_sink; }
    QImage frame() const { return m_frame; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVideoSink* m_sink;
    QImage m_frame;
};

// A video with the audio bar's controls under its surface. The player is made when it is first
// shown and does not start by itself; hidden, it pauses and keeps its player and position.
class VideoPlayerContainer : public QWidget {
    Q_OBJECT
public:
    explicit VideoPlayerContainer(const QUrl& url, QWidget* parent = nullptr);
    ~VideoPlayerContainer() override;

    AudioPlayerModel* model() const { return m_model.get(); }
    VideoSurface* surface() const { return m_surface; }
    MediaControls* controls() const { return m_controls; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QUrl m_url;
    std::unique_ptr<AudioPlayerModel> m_model;
    VideoSurface* m_surface;
    MediaControls* m_controls;
};

// An audio or video document played in place: the video player for the transcriber's video
// extensions (compared lower-cased), the audio bar for any other file.
class MediaPlayerView : public QWidget {
    Q_OBJECT
public:
    explicit MediaPlayerView(const QUrl& url, QWidget* parent = nullptr);
    static bool isVideo(const QUrl& url);

    QUrl url() const { return m_url; }
    VideoPlayerContainer* videoPlayer() const { return m_video; }
    AudioPlayerBar* audioBar() const { return m_audio; }

private:
    QUrl m_url;
    VideoPlayerContainer* m_video = nullptr;
    AudioPlayerBar* m_audio = nullptr;
};
