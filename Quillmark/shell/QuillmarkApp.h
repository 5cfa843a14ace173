#pragma once

#include <QObject>
#include "Quillmark/shell/MainWindow.h"

#include <QPointer>
#include <QStringList>

#include <functional>

class LogManager;

class MenuBarContent;
class MenuBarExtra;
class OnboardingPresenter;
class PipelinePort;
class QSocketNotifier;
class UserDefaults;
class WatchStatusPort;

// The running application: start-up, files handed over by other starts, the decision whether
// closing the last window quits, and quitting. Everything runs on the GUI thread.
class QuillmarkApp : public QObject {
    Q_OBJECT
public:
    struct Services {
        PipelinePort* pipeline = nullptr;
        LogManager* log = nullptr;
        UserDefaults* defaults = nullptr;
        OnboardingPresenter* onboarding = nullptr;
        WatchStatusPort* watch = nullptr; // none: no folder is watched
    };

    explicit QuillmarkApp(Services services, QObject* parent = nullptr);
    ~QuillmarkApp() override;

    // The steps before any window: shared model folder, shared document types, sleep setting.
    void construct();
    // The launch sequence once the event loop runs: model bridge, defaults, memory limit,
    // notifications, start line, watched folder, crash reports. Then shows the main window.
    void launch();

    // Files another start handed over (absolute paths): queued as one request; one main window
    // shown. Names that are no valid UTF-8 are named in the log and skipped.
    void openFiles(const QStringList& paths, const QStringList& notUtf8 = {});
    MainWindow* mainWindow() const { return m_window; }
    MainWindow* showMainWindow();
    // The tray's "Open Quillmark": the first visible window comes to the front (the settings
    // window, say); only when none is visible is the main window shown.
    void bringWindowToFront();

    // Whether closing the last window ends the application (read at the moment of asking).
    bool shouldQuitAfterLastWindowClosed() const;
    // The system tray can show the application's icon (else the tray setting reads as off).
    static bool trayAvailable();

    // The immediate exit: willTerminate, the pipeline stopped at a safe point and told that the
    // run ends normally, the watched folder's pending record written, pending secret writes finished, the quit line logged and the log flushed, then the process ends with
    // status 0 (no teardown of a loaded model, no exit handlers).
    void quit();
    // SIGTERM, SIGINT and SIGHUP take the quit road (installed once per process).
    void handleTerminationSignals();

    // The longest wait for the file in work when quitting.
    static constexpr int quitWaitMs = 30000;
    // What ends the process; tests replace it to observe the quit road without ending.
    static inline std::function<void(int)> exitProcess;
    // Whether a local model is loaded (the quit line says so only then); empty: the local model
    // client is asked. Tests replace it.
    static inline std::function<bool()> localModelLoaded;

signals:
    void willTerminate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lastWindowClosed();

    Services m_services;
    QPointer<MainWindow> m_window;
    bool m_beendetHart = false;
    QSocketNotifier* m_signalNotifier = nullptr;
    MenuBarContent* m_trayMenu = nullptr;
    MenuBarExtra* m_tray = nullptr;
    void followTraySetting();
};
