// quillmark-search-provider: answers the desktop's search (GNOME Shell, KRunner) with the
// documents of Quillmark's knowledge stores, from the search index the application writes. The
// session bus starts it on the first search (its D-Bus service file) and it ends after 30 seconds
// without a call. It reads the index and the user's switch, nothing else.
#include "foundation/CoreIdentity.h"
#include "foundation/UserDefaults.h"
#include "platform/DesktopSearchIndex.h"
#include "platform/DesktopSearchProvider.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quillmark-search-provider"));
    // The files of Quillmark: its index and its settings.
    CoreIdentity::setBundleIdentifier(QStringLiteral("com.veltane.quillmark"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Answers the desktop's search with the documents of Quillmark."));
    parser.addHelpOption();
    const QCommandLineOption idle(QStringLiteral("idle-seconds"), QStringLiteral("Seconds without a call before it ends (30)."),
                                  QStringLiteral("seconds"), QStringLiteral("30"));
    parser.addOption(idle);
    parser.process(app);
    bool ok = false;
    const int idleSeconds = parser.value(idle).toInt(&ok);
    if (!ok || idleSeconds < 1 || idleSeconds > 3600) {
        QTextStream(stderr) << "quillmark-search-provider: --idle-seconds takes 1 to 3600\n";
        return 2;
    }

    UserDefaults defaults(UserDefaults::standardFilePath());
    DesktopSearchProvider provider(DesktopSearchIndex::standardFilePath(), defaults, DesktopSearchProvider::desktopLauncher(),
                                   idleSeconds * 1000);
    QString error;
    if (!provider.registerOn(QDBusConnection::sessionBus(), &error)) {
        QTextStream(stderr) << "quillmark-search-provider: " << error << '\n';
        return 1;
    }
    QObject::connect(&provider, &DesktopSearchProvider::idle, &app, &QCoreApplication::quit);
    return app.exec();
}
