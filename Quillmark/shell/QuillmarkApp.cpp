#include "Quillmark/shell/QuillmarkApp.h"

#include "Quillmark/AppSettings.h"
#include "Quillmark/CoreBridge.h"
#include "Quillmark/CrashReporter.h"
#include "Quillmark/DebugLog.h"
#include "Quillmark/MLXClient.h"
#include "Quillmark/shell/AboutPanel.h"
#include "Quillmark/shell/MainWindow.h"
#include "Quillmark/shell/MenuBarExtra.h"
#include "Quillmark/shell/NotificationManager.h"
#include "Quillmark/shell/OnboardingPresenter.h"
#include "Quillmark/shell/OnboardingView.h"
#include "Quillmark/shell/PipelinePort.h"
#include "Quillmark/shell/ReminderScheduling.h"
#include "Quillmark/shell/SleepPreventer.h"
#include "Quillmark/shell/UpdaterService.h"
#include "Quillmark/shell/ShellPorts.h"
#include "Quillmark/settings/PromptSafeguard.h"
#include "Quillmark/settings/SettingsWindow.h"
#include "Quillmark/ui/BoundControls.h"
#include "content/Dokumenttypablage.h"
#include "extraction/OCRService.h"
#include "foundation/LogManager.h"
#include "foundation/MessageFormat.h"
#include "foundation/Modellpuffer.h"
#include "foundation/SettingsKeys.h"
#include "content/SharedModelCache.h"
#include "foundation/UserDefaults.h"
#include "pipeline/FileProcessor.h"
#include "reading/ReaderProcess.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QSystemTrayIcon>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

using MessageFormat::localized;
using MessageFormat::localizedFormat;

namespace {
int signalPipe[2] = { -1, -1 };

void onTerminationSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

// A window of the kind the user closes: not a menu, popup, tooltip or splash.
bool isTitledWindow(const QWidget* widget)
{
    if (!widget->isWindow())
        return false;
    switch (widget->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Drawer:
    case Qt::Tool:
        return true;
    default:
        return false;
    }
}

// The settings window puts the document-text placeholder back into the naming prompt when it
// closes; the immediate exit closes nothing, so a settings window still open gets that repair here.
void repairPromptOfOpenSettingsWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (dynamic_cast<SettingsWindow*>(window)) {
            PromptSafeguard::ensurePromptContainsPlaceholder();
            return;
        }
}
} // namespace

QuillmarkApp::QuillmarkApp(Services services, QObject* parent)
    : QObject(parent)
    , m_services(services)
{
    if (!m_services.pipeline)
        m_services.pipeline = &PipelinePort::application();
    if (!m_services.log)
        m_services.log = &LogManager::shared();
    if (!m_services.defaults)
        m_services.defaults = &UserDefaults::standard();
    if (!m_services.onboarding)
        m_services.onboarding = &OnboardingPresenter::shared();
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        app->setQuitOnLastWindowClosed(false);
        // Every window that closes, whichever it is, may have been the last one.
        app->installEventFilter(this);
    }
    connect(this, &QuillmarkApp::willTerminate, this, &repairPromptOfOpenSettingsWindow);
}

bool QuillmarkApp::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close && watched->isWidgetType() && isTitledWindow(static_cast<QWidget*>(watched)))
        // Checked once the close has completed.
        QTimer::singleShot(0, this, &QuillmarkApp::lastWindowClosed);
    return QObject::eventFilter(watched, event);
}

QuillmarkApp::~QuillmarkApp()
{
    delete m_window;
}

void QuillmarkApp::construct()
{
    SharedModelCache::activate();
    Dokumenttypablage::aktivieren();
    SleepPreventer::shared().applyCurrentSetting();
}

void QuillmarkApp::launch()
{
    UserDefaults& defaults = *m_services.defaults;
    CoreBridge::install();
    // Files are read in the confined reader process, so that one that breaks a reader fails alone.
    // One reader is started now, its recognizer with it, so the first file finds it running.
    {
        ReaderOptions options;
        options.warmLanguages = OCRService::searchableLanguages();
        auto reader = std::make_shared<ProcessDocumentReader>(options);
        FileProcessor::shared().setReader(reader);
        (void)QtConcurrent::run([reader] { reader->prepare(); });
    }
    CoreBridge::setBatchNotice([](int processed, int failed) { NotificationManager::shared().notifyBatchComplete(processed, failed); });
    defaults.registerDefaults({ { SettingsKeys::notificationsEnabled, true } });
    // The access keys are read once, away from the window, so the first request does not wait.
    (void)QtConcurrent::run([] { AppSettings::preloadAccessKeys(); });
    const quint64 memory = Modellpuffer::arbeitsspeicher();
    // Set at every launch, so quitting always takes the immediate exit.
    MLXClient::hatJeGeladen = true;
    const int limit = Modellpuffer::grenzeMB(memory);
    DebugLog::write(QStringLiteral("MEMORY"), QStringLiteral("MLX cache limit %1 MB").arg(limit));
    NotificationManager::shared().requestAuthorizationIfNeeded();
    m_services.log->log(localizedFormat("Quillmark started. Log file: %@", m_services.log->logFilePath()), LogLevel::info);
    if (m_services.watch)
        m_services.watch->startIfEnabled();
    CrashReporter::shared().start();
    CrashReporter::askOnceIfNeeded();
    m_trayMenu = new MenuBarContent(*m_services.pipeline, m_services.watch,
        { [this] { bringWindowToFront(); }, [] { SettingsOpener::open(); }, [this] { quit(); } }, this);
    m_tray = new MenuBarExtra(*m_trayMenu, this);
    connect(m_services.defaults, &UserDefaults::valueChanged, this, [this](const QString& key) {
        if (key == SettingsKeys::menuBarIconEnabled)
            followTraySetting();
    });
    followTraySetting();
    ReminderScheduling::startShared(*m_services.defaults);
    OnboardingView::install(m_services.defaults);
    showMainWindow();
}

MainWindow* QuillmarkApp::showMainWindow()
{
    if (!m_window) {
        MainWindow::Commands commands;
        commands.quit = [this] { quit(); };
        commands.about = [] { AboutPanel::show(); };
        commands.checkForUpdates = [this] {
            // Without a feed there is nothing to ask; say so rather than doing nothing.
            UpdaterService& updater = UpdaterService::shared();
            if (!updater.istEingerichtet()) {
                QMessageBox::information(m_window, localized("Check for Updates…"),
                                         localized("This build has no update feed, so it cannot look for updates."));
                return;
            }
            updater.checkForUpdates();
        };
        m_window = new MainWindow(*m_services.pipeline, *m_services.log, *m_services.onboarding, commands,
                                  m_services.watch, m_services.defaults);
        m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    return m_window;
}

void QuillmarkApp::bringWindowToFront()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && isTitledWindow(window)) {
            window->raise();
            window->activateWindow();
            return;
        }
    showMainWindow();
}

void QuillmarkApp::followTraySetting()
{
    if (m_tray)
        m_tray->setShown(m_services.defaults->boolValue(SettingsKeys::menuBarIconEnabled));
}

void QuillmarkApp::openFiles(const QStringList& paths, const QStringList& notUtf8)
{
    for (const QString& name : notUtf8)
        m_services.log->log(LogText::localizedFormat("File name is not valid UTF-8 – skipped: %@", name), LogLevel::warning);
    if (!paths.isEmpty()) {
        m_services.log->log(localizedFormat("%d file(s) received via the file manager.", int(paths.size())), LogLevel::info);
        m_services.pipeline->enqueue(paths);
    }
    // Whatever was open, exactly one main window is shown and in front.
    showMainWindow();
}

bool QuillmarkApp::trayAvailable() { return QSystemTrayIcon::isSystemTrayAvailable(); }

bool QuillmarkApp::shouldQuitAfterLastWindowClosed() const
{
    const UserDefaults& defaults = *m_services.defaults;
    if (defaults.boolValue(SettingsKeys::watchFolderEnabled))
        return false;
    const bool tray = defaults.boolValue(SettingsKeys::menuBarIconEnabled) && trayAvailable();
    return !tray;
}

void QuillmarkApp::lastWindowClosed()
{
    if (m_beendetHart)
        return;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && isTitledWindow(window))
            return;
    if (shouldQuitAfterLastWindowClosed())
        quit();
}

void QuillmarkApp::quit()
{
    if (m_beendetHart)
        return;
    m_beendetHart = true;
    emit willTerminate();
    PipelinePort& pipeline = *m_services.pipeline;
    if (!pipeline.isIdle()) {
        // The file in work finishes its move or write; the model call in flight is cancelled.
        pipeline.stop();
        QDeadlineTimer deadline(quitWaitMs);
        while (!pipeline.isIdle() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
    }
    pipeline.endRun();
    // The watched folder's record of the files just finished, written before the process ends.
    if (m_services.watch)
        m_services.watch->writePending();
    SecretLineEdit::waitForPendingWrites();
    const bool modelLoaded = localModelLoaded ? localModelLoaded() : MLXClient::shared()->hasLoadedModel();
    if (modelLoaded)
        m_services.log->log(localized("Quitting with a loaded local model – skipping the model's teardown."), LogLevel::info);
    m_services.log->flush();
    DebugLog::flush();
    if (exitProcess)
        exitProcess(0);
    else
        ::_exit(0);
}

void QuillmarkApp::handleTerminationSignals()
{
    if (m_signalNotifier)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    m_signalNotifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(m_signalNotifier, &QSocketNotifier::activated, this, [this] {
        char byte;
        [[maybe_unused]] const auto got = ::read(signalPipe[0], &byte, 1);
        quit();
    });
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : { SIGTERM, SIGINT, SIGHUP })
        ::sigaction(sig, &action, nullptr);
}
