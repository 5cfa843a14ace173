// quillmark-reminders --deliver: shows the reminders of Quillmark that are due today and drops
// those whose day has passed. The user's systemd timer "quillmark-reminders.timer" runs it at
// every reminder's time (and at the next start for a time missed while the machine was off).
#include "foundation/CoreIdentity.h"
#include "foundation/LogManager.h"
#include "platform/DesktopNotifier.h"
#include "platform/ReminderCenter.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(ReminderCenter::delivererName);
    // The files of Quillmark: its reminders, its log.
    CoreIdentity::setBundleIdentifier(QString::fromLatin1(DesktopNotifier::desktopEntry));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows the reminders of Quillmark that are due."));
    parser.addHelpOption();
    const QCommandLineOption deliver(QStringLiteral("deliver"), QStringLiteral("Show the reminders that are due now."));
    const QCommandLineOption interval(QStringLiteral("retry-interval"),
                                      QStringLiteral("Seconds between tries while no notification server answers (15)."),
                                      QStringLiteral("seconds"), QStringLiteral("15"));
    const QCommandLineOption retryFor(QStringLiteral("retry-for"),
                                      QStringLiteral("Seconds to keep trying while no notification server answers (600)."),
                                      QStringLiteral("seconds"), QStringLiteral("600"));
    parser.addOptions({ deliver, interval, retryFor });
    parser.process(app);
    if (!parser.isSet(deliver)) {
        QTextStream(stderr) << parser.helpText();
        return 2;
    }
    bool intervalOk = false, forOk = false;
    const double intervalSeconds = parser.value(interval).toDouble(&intervalOk);
    const double forSeconds = parser.value(retryFor).toDouble(&forOk);
    if (!intervalOk || !forOk || intervalSeconds < 0 || forSeconds < 0 || intervalSeconds > 86400 || forSeconds > 86400) {
        QTextStream(stderr) << "quillmark-reminders: --retry-interval and --retry-for take seconds from 0 to 86400\n";
        return 2;
    }

    ReminderCenter::Options options = ReminderCenter::standardOptions();
    options.deliverer = QCoreApplication::applicationFilePath();
    options.retryIntervalMs = int(intervalSeconds * 1000);
    options.retryForMs = int(forSeconds * 1000);
    ReminderCenter center(options);
    const ReminderCenter::Delivery delivery = center.deliverDueWithRetries();

    // The timer follows what is left: fewer times, or none and no timer.
    QObject::connect(&center, &ReminderCenter::scheduled, &app, &QCoreApplication::quit);
    QTimer::singleShot(60000, &app, &QCoreApplication::quit);
    center.scheduleDelivery();
    app.exec();

    LogManager::shared().flush();
    QTextStream(stdout) << "shown " << delivery.shown << ", dropped " << delivery.dropped
                        << (delivery.serverMissing ? ", waiting for a notification server" : "") << '\n';
    return delivery.serverMissing ? 1 : 0;
}
