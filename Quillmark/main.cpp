// The application's entry: one running instance per user session, then the shell.
#include "Quillmark/CoreBridge.h"
#include "Quillmark/shell/QuillmarkApp.h"
#include "Quillmark/doctypes/DocumentTypesPage.h"
#include "Quillmark/shell/MainWindow.h"
#include "Quillmark/settings/FilingPage.h"
#include "Quillmark/settings/SettingsWindow.h"
#include "Quillmark/shell/ShellPorts.h"
#include "Quillmark/shell/SingleInstance.h"
#include "Quillmark/ui/AppIcon.h"
#include "content/StringCatalogue.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QIcon>
#include <QWindow>

#include <cstdio>

namespace {

// With QUILLMARK_STARTUP_TIMING set, one line goes to standard error when the main window is first
// on screen: "quillmark: main window exposed after N ms" (N counted from the start of main). The
// start-up benchmark (bench/shell) waits for it; nothing else changes.
class ExposeReporter : public QObject {
public:
    explicit ExposeReporter(const QElapsedTimer& sinceStart)
        : m_sinceStart(sinceStart)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = event->type() == QEvent::Expose ? qobject_cast<QWindow*>(watched) : nullptr;
        if (!window || !window->isExposed())
            return false;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->windowHandle() == window && qobject_cast<MainWindow*>(widget)) {
                std::fprintf(stderr, "quillmark: main window exposed after %lld ms\n", static_cast<long long>(m_sinceStart.elapsed()));
                std::fflush(stderr);
                QCoreApplication::instance()->removeEventFilter(this);
                break;
            }
        return false;
    }

private:
    QElapsedTimer m_sinceStart;
};

} // namespace

int main(int argc, char** argv)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication::setApplicationName(QStringLiteral("Quillmark"));
    QApplication::setOrganizationDomain(QStringLiteral("veltane.com"));
    QApplication::setDesktopFileName(QStringLiteral("com.veltane.quillmark"));
    QApplication app(argc, argv);
    // The interface in the session's language (the content language), Qt's dialogs with it, and
    // right to left where the language is written so.
    StringCatalogue::installForSession();
    app.setWindowIcon(AppIcon::application());
    ExposeReporter exposeReporter(sinceStart);
    if (qEnvironmentVariableIsSet("QUILLMARK_STARTUP_TIMING"))
        app.installEventFilter(&exposeReporter);

    // Before anything else: a second start only hands its files to the running one.
    SingleInstance instance;
    // From the system's bytes (Qt has taken its own options out): a name that is no valid UTF-8
    // is reported, not turned into a path that names no file.
    const SingleInstance::CommandLine line = SingleInstance::commandLine(argc, argv);
    const QStringList& arguments = line.arguments;
    switch (instance.start(arguments, line.notUtf8)) {
    case SingleInstance::Role::forwarded:
        return 0;
    case SingleInstance::Role::failed:
        std::fprintf(stderr, "quillmark: %s\n", qPrintable(instance.errorString()));
        return 1;
    case SingleInstance::Role::primary:
        break;
    }

    // The core's diagnostics reach the debug log from the start: the watched folder's port creates
    // the pipeline, which at once settles what an ended run left beside the scans it was
    // replacing, and writes what it did to the core's log.
    CoreBridge::installLogSink();
    QuillmarkApp::Services services;
    services.watch = &WatchStatusPort::application();
    QuillmarkApp shell(services);
    SettingsWindow::installOpener();
    FilingPage::installFolderAccessPanel();
    DocumentTypesPage::installieren();
    shell.handleTerminationSignals();
    QObject::connect(&instance, &SingleInstance::received, &shell, &QuillmarkApp::openFiles);
    shell.construct();
    const QStringList initial = SingleInstance::absolutePaths(arguments, QDir::currentPath());
    const QStringList notUtf8 = line.notUtf8;
    QMetaObject::invokeMethod(&shell, [&shell, initial, notUtf8] {
        shell.launch();
        if (!initial.isEmpty() || !notUtf8.isEmpty())
            shell.openFiles(initial, notUtf8);
    }, Qt::QueuedConnection);
    return app.exec();
}
