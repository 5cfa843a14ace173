// The application's entry: one running instance per user session, then the shell.
#include "Quillmark/shell/QuillmarkApp.h"
#include "Quillmark/doctypes/DocumentTypesPage.h"
#include "Quillmark/settings/FilingPage.h"
#include "Quillmark/settings/SettingsWindow.h"
#include "Quillmark/shell/ShellPorts.h"
#include "Quillmark/shell/SingleInstance.h"
#include "Quillmark/ui/AppIcon.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication::setApplicationName(QStringLiteral("Quillmark"));
    QApplication::setOrganizationDomain(QStringLiteral("veltane.com"));
    QApplication::setDesktopFileName(QStringLiteral("com.veltane.quillmark"));
    QApplication app(argc, argv);
    app.setWindowIcon(AppIcon::application());

    // Before anything else: a second start only hands its files to the running one.
    SingleInstance instance;
    const QStringList arguments = app.arguments().mid(1);
    switch (instance.start(arguments)) {
    case SingleInstance::Role::forwarded:
        return 0;
    case SingleInstance::Role::failed:
        std::fprintf(stderr, "quillmark: %s\n", qPrintable(instance.errorString()));
        return 1;
    case SingleInstance::Role::primary:
        break;
    }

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
    QMetaObject::invokeMethod(&shell, [&shell, initial] {
        shell.launch();
        if (!initial.isEmpty())
            shell.openFiles(initial);
    }, Qt::QueuedConnection);
    return app.exec();
}
