/*
 * Plays an audio or video file inside a widget. MediaPlayerView picks a VideoPlayerContainer or an
 * AudioPlayerBar by extension; each creates an AudioPlayerModel when shown and hands it to a
 * MediaControls row. Commands run from the controls through the model to a MediaBackend. State
 * comes back by polling: the model's timer reads the backend, changed() is emitted, and the
 * controls redraw from the model. The backend factory is shared by all players and guarded by a
 * mutex.
 */
#include "widgets/MediaPlayerView.h"

#include "extraction/MediaTranscriber.h"
#include "widgets/CoreSymbols.h"
#include "widgets/Darstellung.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QMediaPlayer>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QShowEvent>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoSink>

#include <cmath>

namespace {

// Qt Multimedia's player (the GStreamer back end on Linux) with an audio output of its own.
class QtMediaBackend : public MediaBackend {
public:
    explicit QtMediaBackend(const QUrl& url)
    {
        m_player.setAudioOutput(&m_audio);
        m_player.setSource(url);
    }
    void play() override { m_player.play(); }
    void pause() override { m_player.pause(); }
    void seek(double seconds) override { m_player.setPosition(qint64(std::llround(seconds * 1000.0))); }
    double position() const override { return double(m_player.position()) / 1000.0; }
    double duration() const override
    {
        // Qt reports 0 until the item's length is known.
        const qint64 ms = m_player.duration();
        // NaN carries "unknown" to observe(), whose isfinite test then keeps the last length
        // instead of storing 0.
        return ms > 0 ? double(ms) / 1000.0 : std::nan("");
    }
    bool isPlaying() const override
    {
        // A stalled player can still report PlayingState, so the media status is asked as well;
        // while it waits for data, the controls show the play symbol.
        return m_player.playbackState() == QMediaPlayer::PlayingState && m_player.mediaStatus() != QMediaPlayer::StalledMedia;
    }
    void setVideoSink(QVideoSink* sink) override { m_player.setVideoSink(sink); }

private:
    // Declared before the player so that it is destroyed after it: the player is given a pointer
    // to this output.
    QAudioOutput m_audio;
    QMediaPlayer m_player;
};

struct FactorySlot {
    QMutex mutex;
    MediaBackend::Factory factory;
};

FactorySlot& factorySlot()
{
    static FactorySlot slot;
    return slot;
}

// The accessible name doubles as state: MediaControls compares it to decide whether the play icon
// must change, and playSymbol() returns it. Whoever swaps the icon has to set the name too.
QToolButton* symbolButton(const QString& symbol, int size, const QColor& colour, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIconSize(QSize(size, size));
    button->setIcon(CoreSymbols::icon(symbol, colour, size));
    button->setCursor(Qt::PointingHandCursor);
    button->setAccessibleName(symbol);
    return button;
}

QLabel* timeLabel(QWidget* parent)
{
    auto* label = new QLabel(AudioPlayerBar::timeText(0), parent);
    label->setFont(Darstellung::caption());
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Darstellung::sekundaer(label->palette()));
    label->setPalette(p);
    return label;
}

} // namespace

// ---- The back end ---------------------------------------------------------------------------

std::unique_ptr<MediaBackend> MediaBackend::create(const QUrl& url)
{
    // The factory is copied under the lock and called after its release. QMutex is not recursive,
    // so a factory that itself calls create() or replaceFactory() would otherwise deadlock.
    Factory factory;
    {
        QMutexLocker lock(&factorySlot().mutex);
        factory = factorySlot().factory;
    }
    if (factory)
        return factory(url);
    return std::make_unique<QtMediaBackend>(url);
}

MediaBackend::Factory MediaBackend::replaceFactory(Factory factory)
{
    QMutexLocker lock(&factorySlot().mutex);
    return std::exchange(factorySlot().factory, std::move(factory));
}

// ---- The model ------------------------------------------------------------------------------

AudioPlayerModel::AudioPlayerModel(const QUrl& url, QObject* parent) : QObject(parent), m_player(MediaBackend::create(url))
{
    m_observer = new QTimer(this);
    m_observer->setInterval(observerIntervalMs);
    // Each reading is applied in a later turn of the event loop than the timer's own.
    connect(m_observer, &QTimer::timeout, this, [this] { QMetaObject::invokeMethod(this, &AudioPlayerModel::observe, Qt::QueuedConnection); });
    m_observer->start();
}

AudioPlayerModel::~AudioPlayerModel() = default;

void AudioPlayerModel::observe()
{
    // A call queued before teardown() can still arrive after it; the cleared timer pointer turns
    // it into a no-op.
    if (!m_observer)
        return;
    // A drag of the slider is not fought by playback.
    if (!m_isScrubbing)
        m_position = m_player->position();
    const double length = m_player->duration();
    if (std::isfinite(length))
        m_duration = length;
    m_isPlaying = m_player->isPlaying();
    emit changed();
}

// Acts on the cached flag, not on the backend's current state. If the backend does not follow, the
// next observe() corrects the flag.
void AudioPlayerModel::toggle()
{
    if (m_isPlaying)
        m_player->pause();
    else
        m_player->play();
    // The symbol changes at once; the next reading confirms the player's state.
    m_isPlaying = !m_isPlaying;
    emit changed();
}

// With a length of 100, going forward 15 from 95 asks for 110 and lands on 100; going back 15 from
// 8 asks for -7 and lands on 0. While m_duration is 0, only the lower bound applies.
void AudioPlayerModel::scrub(double seconds)
{
    double target = std::max(seconds, 0.0);
    if (m_duration > 0)
        target = std::min(target, m_duration);
    // Stored without waiting for the backend, so label and slider follow at once, also during a
    // drag, when observe() leaves the position alone.
    m_position = target;
    m_player->seek(target);
    emit changed();
}

void AudioPlayerModel::setScrubbing(bool scrubbing)
{
    m_isScrubbing = scrubbing;
}

void AudioPlayerModel::pause()
{
    m_player->pause();
    m_isPlaying = false;
    emit changed();
}

void AudioPlayerModel::teardown()
{
    m_player->pause();
    if (m_observer) {
        m_observer->stop();
        // Deleting at once is possible because observe() runs from a queued call: a slot of
        // changed() that ends up here is not inside the timer's own timeout signal.
        delete m_observer;
        m_observer = nullptr;
    }
}

// ---- The controls ---------------------------------------------------------------------------

MediaControls::MediaControls(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    const QColor secondary = Darstellung::sekundaer(palette()).toRgb();
    m_back = symbolButton(QStringLiteral("gobackward.15"), 18, secondary, this);
    m_play = symbolButton(QStringLiteral("play.circle.fill"), 26, Darstellung::akzent(palette()), this);
    m_play->setObjectName(QStringLiteral("kb-media-play"));
    m_forward = symbolButton(QStringLiteral("goforward.15"), 18, secondary, this);
    m_positionLabel = timeLabel(this);
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("kb-media-position"));
    m_durationLabel = timeLabel(this);
    for (QWidget* item : std::initializer_list<QWidget*> { m_back, m_play, m_forward, m_positionLabel, m_slider, m_durationLabel })
        row->addWidget(item, item == m_slider ? 1 : 0, Qt::AlignVCenter);

    connect(m_back, &QToolButton::clicked, this, [this] {
        if (m_model)
            m_model->scrub(m_model->position() - 15);
    });
    connect(m_forward, &QToolButton::clicked, this, [this] {
        if (m_model)
            m_model->scrub(m_model->position() + 15);
    });
    connect(m_play, &QToolButton::clicked, this, [this] {
        if (m_model)
            m_model->toggle();
    });
    connect(m_slider, &QSlider::sliderPressed, this, [this] {
        if (m_model)
            m_model->setScrubbing(true);
    });
    connect(m_slider, &QSlider::sliderReleased, this, [this] {
        if (m_model)
            m_model->setScrubbing(false);
    });
    // Values the user sets (render() sets the slider with its signals blocked).
    connect(m_slider, &QSlider::valueChanged, this, [this](int ms) {
        // With the slider's default tracking this fires at each step of a drag, so playback seeks
        // along; keys and the wheel arrive here too, without sliderPressed.
        if (m_model)
            m_model->scrub(double(ms) / 1000.0);
    });
    render();
}

// Drops the old model's connection first, so passing the same model again does not make render()
// run twice per change. The row does not own the model. Null is allowed and empties the row.
void MediaControls::setModel(AudioPlayerModel* model)
{
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (m_model)
        connect(m_model, &AudioPlayerModel::changed, this, &MediaControls::render);
    render();
}

QString MediaControls::positionText() const
{
    return m_positionLabel->text();
}

QString MediaControls::durationText() const
{
    return m_durationLabel->text();
}

QString MediaControls::playSymbol() const
{
    return m_play->accessibleName();
}

double MediaControls::sliderUpperBound() const
{
    return double(m_slider->maximum()) / 1000.0;
}

void MediaControls::render()
{
    const double position = m_model ? m_model->position() : 0;
    const double duration = m_model ? m_model->duration() : 0;
    const bool playing = m_model && m_model->isPlaying();
    m_positionLabel->setText(AudioPlayerBar::timeText(position));
    m_durationLabel->setText(AudioPlayerBar::timeText(duration));
    const QString symbol = playing ? QStringLiteral("pause.circle.fill") : QStringLiteral("play.circle.fill");
    if (m_play->accessibleName() != symbol) {
        m_play->setIcon(CoreSymbols::icon(symbol, Darstellung::akzent(palette()), 26));
        m_play->setAccessibleName(symbol);
    }
    // An item whose length is not reported yet gets a slider of one second.
    const double upper = duration > 1 ? duration : 1;
    // Without the blocker, setRange() and setValue() could emit valueChanged, which scrubs the
    // model, which emits changed() and lands here again.
    const QSignalBlocker quiet(m_slider);
    m_slider->setRange(0, int(std::llround(upper * 1000.0)));
    if (!m_slider->isSliderDown())
        m_slider->setValue(int(std::llround(std::clamp(position, 0.0, upper) * 1000.0)));
}

// ---- The audio bar --------------------------------------------------------------------------

AudioPlayerBar::AudioPlayerBar(const QUrl& url, QWidget* parent) : QWidget(parent), m_url(url)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    m_controls = new MediaControls(this);
    layout->addWidget(m_controls);
}

AudioPlayerBar::~AudioPlayerBar()
{
    m_controls->setModel(nullptr);
}

QString AudioPlayerBar::timeText(double seconds)
{
    if (!std::isfinite(seconds))
        return QStringLiteral("0:00");
    // 59.6 rounds to 60 before the split and so reads "1:00", not "0:60"; 125.4 gives 2 and 5,
    // padded to "2:05".
    const long long total = std::llround(seconds); // halves away from zero
    const long long minutes = total / 60;
    const long long rest = std::llabs(total % 60);
    return QString::number(minutes) + QLatin1Char(':') + QStringLiteral("%1").arg(rest, 2, 10, QLatin1Char('0'));
}

void AudioPlayerBar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, for example on restoring a minimised window;
    // they neither create nor tear down a model.
    if (event->spontaneous())
        return;
    // A torn-down model has no observer left, so it is replaced, and the new one starts at
    // position 0. The controls let go of the old one first, because the assignment destroys it.
    if (!m_model || m_model->isTornDown()) {
        m_controls->setModel(nullptr);
        m_model = std::make_unique<AudioPlayerModel>(m_url);
        m_controls->setModel(m_model.get());
    }
}

void AudioPlayerBar::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous() && m_model)
        m_model->teardown();
}

void AudioPlayerBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The fourth level of the text colour, at 35 %.
    QColor fill = palette().color(QPalette::WindowText);
    fill.setAlphaF(0.18f * 0.35f);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 8, 8);
    painter.fillPath(shape, fill);
}

// ---- The video ------------------------------------------------------------------------------

VideoSurface::VideoSurface(QWidget* parent) : QWidget(parent), m_sink(new QVideoSink(this))
{
    setFixedHeight(surfaceHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Each frame is kept as an image, so a repaint between frames or while paused still has a
    // picture to draw.
    connect(m_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
        m_frame = frame.toImage();
        update();
    });
}

void VideoSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 8, 8);
    painter.fillPath(shape, QColor::fromRgbF(0, 0, 0, 0.85f));
    if (m_frame.isNull())
        return;
    painter.setClipPath(shape);
    // In a surface of 600 by 280, a 1920 by 1080 frame shrinks to 497 by 280 and starts at x = 51,
    // leaving dark bars left and right.
    const QSize shown = m_frame.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
    painter.drawImage(target, m_frame);
}

VideoPlayerContainer::VideoPlayerContainer(const QUrl& url, QWidget* parent) : QWidget(parent), m_url(url)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    m_surface = new VideoSurface(this);
    layout->addWidget(m_surface);
    m_controls = new MediaControls(this);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(10, 0, 10, 0);
    bar->addWidget(m_controls);
    layout->addLayout(bar);
}

// The player is given the surface's sink. The model is a member and goes before QWidget deletes
// the child widgets, so the sink outlives the player.
VideoPlayerContainer::~VideoPlayerContainer()
{
    m_controls->setModel(nullptr);
}

void VideoPlayerContainer::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous() || m_model)
        return;
    m_model = std::make_unique<AudioPlayerModel>(m_url);
    m_model->backend().setVideoSink(m_surface->sink());
    m_controls->setModel(m_model.get());
}

void VideoPlayerContainer::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Paused, with its player and position kept for when it shows again.
    if (!event->spontaneous() && m_model)
        m_model->pause();
}

// ---- The choice -----------------------------------------------------------------------------

bool MediaPlayerView::isVideo(const QUrl& url)
{
    // Only the last suffix of the path counts: "Talk.v2.MP4" is looked up as "mp4".
    return MediaTranscriber::videoExtensions().contains(QFileInfo(url.path()).suffix().toLower());
}

MediaPlayerView::MediaPlayerView(const QUrl& url, QWidget* parent) : QWidget(parent), m_url(url)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Just one of m_video and m_audio is set; the other stays null, so callers of videoPlayer()
    // and audioBar() have to check.
    if (isVideo(url)) {
        m_video = new VideoPlayerContainer(url, this);
        layout->addWidget(m_video);
    } else {
        m_audio = new AudioPlayerBar(url, this);
        layout->addWidget(m_audio);
    }
}
