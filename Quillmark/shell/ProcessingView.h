#pragma once

#include <QWidget>

class DropZone;
class ElidingLabel;
class LinkLabel;
class LogManager;
class LogTextView;
class PipelinePort;
class QLabel;
class QProgressBar;
class QToolButton;
class QPushButton;
class UserDefaults;
class WatchStatusPort;
class WerbungKarte;

// The main window's content: header (icon, name, model, watched folder, log toggle), the drop
// zone with what will happen to the files, the batch progress with stop/resume, the Corvellan
// card after a batch that named files, and the log panel.
class ProcessingView : public QWidget {
    Q_OBJECT
public:
    ProcessingView(PipelinePort& pipeline, LogManager& log, WatchStatusPort* watch = nullptr,
                   QWidget* parent = nullptr, UserDefaults* defaults = nullptr);

    // One request for every local file of a drop, in drop order; false when none was a local file.
    bool handleDrop(const QList<QUrl>& urls);
    // The sentence about sidecar files for the current settings.
    static QString sidecarHint();

    bool isLogVisible() const { return m_logVisible; }
    void setLogVisible(bool visible);
    QString progressTitle() const;
    void setWatchStatus(WatchStatusPort* watch);

    DropZone* dropZone() const { return m_dropZone; }

    static constexpr int minimumWidth = 560;
    static constexpr int minimumHeight = 420;
    // The widest the folder's name gets in the header's watch button.
    static constexpr int watchNameWidth = 180;

private:
    void refreshHeader();
    void refreshProgress();
    void handleLink(const QString& link);

    PipelinePort& m_pipeline;
    LogManager& m_log;
    WatchStatusPort* m_watch = nullptr;
    UserDefaults& m_defaults;
    bool m_logVisible = false;

    ElidingLabel* m_modelName;
    QToolButton* m_watchButton;
    QToolButton* m_logToggle;
    QLabel* m_logChevron;
    DropZone* m_dropZone;
    QLabel* m_sidecarHint;
    QWidget* m_progress;
    QLabel* m_progressTitle;
    QLabel* m_counter;
    QProgressBar* m_bar;
    QToolButton* m_stop;
    QToolButton* m_resume;
    WerbungKarte* m_card;
    QWidget* m_logPanel;
    LogTextView* m_logView;
};
