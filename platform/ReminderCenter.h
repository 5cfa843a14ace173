#pragma once

#include "foundation/Date.h"
#include "foundation/Kalender.h"

#include <QDBusConnection>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class QTimer;

// A notification that waits for its moment: what it shows and a local wall-clock time on one day
// (a "floating" time: 09:00 stays 09:00 when the machine's zone changes).
struct ReminderRequest {
    struct Trigger {
        qint64 year = 1970;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        bool operator==(const Trigger&) const = default;
        // "YYYY-MM-DD HH:MM:00", as systemd's OnCalendar= reads a local time.
        QString calendarText() const;
    };

    QString identifier;
    QString title;
    std::optional<QString> subtitle;
    QString body;
    QString threadIdentifier;
    QMap<QString, QString> userInfo;
    Trigger trigger;

    bool operator==(const ReminderRequest&) const = default;

    QJsonObject toJson() const;
    static std::optional<ReminderRequest> fromJson(const QJsonObject& object);
};

// The pending reminders of the user and their delivery, in place of a system notification centre
// that keeps scheduled notifications while the application is closed.
//
// The requests live in "pending.json" ($XDG_DATA_HOME/Quillmark/Reminders/, mode 0600), written
// with QSaveFile under a QLockFile, so the application and the delivering program never see half
// a file or lose each other's changes; a file that does not read is set aside as
// "pending.json.damaged" and logged.
//
// Delivery: where the user has a systemd user manager, the centre writes the timer
// "quillmark-reminders.timer" (one OnCalendar= line per request, Persistent=true, so a time missed
// while the machine was off or asleep fires at the next start) and its service, which runs
// "quillmark-reminders --deliver", into $XDG_CONFIG_HOME/systemd/user/ and has systemd reload,
// enable and restart the timer over D-Bus; with no requests left it stops, disables and removes
// them. Without a user systemd the running application delivers itself: a timer for the next
// request, a look every 60 s (the clock may jump) and after waking from sleep, and one at start.
//
// A request is shown only on its own day; one whose day has passed is dropped and logged. A shown
// request leaves the file while the lock is held, so nothing shows twice. Without a notification
// server delivery is tried again every 15 s for 10 minutes. There is no permission to ask for.
class ReminderCenter : public QObject {
    Q_OBJECT
public:
    static inline const QString fileName = QStringLiteral("pending.json");
    static inline const QString timerUnitName = QStringLiteral("quillmark-reminders.timer");
    static inline const QString serviceUnitName = QStringLiteral("quillmark-reminders.service");
    static inline const QString delivererName = QStringLiteral("quillmark-reminders");

    struct Options {
        QString folder;          // holds pending.json
        QString unitFolder;      // the user's systemd unit folder
        QString deliverer;       // the quillmark-reminders program
        QDBusConnection sessionBus = QDBusConnection(QString());
        QDBusConnection systemBus = QDBusConnection(QString());
        int retryIntervalMs = 15000;
        int retryForMs = 600000;
    };
    // The user's folders, the session and system buses, the program beside the running one.
    static Options standardOptions();
    // The application's centre; it lives on the main thread.
    static ReminderCenter& shared();

    explicit ReminderCenter(Options options, QObject* parent = nullptr);
    ~ReminderCenter() override;

    const Options& options() const { return m_options; }
    QString filePath() const;

    // ---- The requests (any thread) ----
    QList<ReminderRequest> pendingRequests();
    void removePendingRequests(const QStringList& identifiers);
    // No permission model here: always granted. The notification server is asked at delivery.
    bool requestAuthorization() const { return true; }
    // Adds the request, replacing one of the same identifier; false when the file cannot be written.
    bool add(const ReminderRequest& request);

    // ---- Delivery ----
    // Brings the timer units (or the in-process timer) in step with the pending requests. May be
    // called from any thread; the work runs on the centre's thread, and finished() follows.
    void scheduleDelivery();

    struct Delivery {
        int shown = 0;
        int dropped = 0;              // their day had passed
        bool serverMissing = false;   // due requests wait for a notification server
        bool operator==(const Delivery&) const = default;
    };
    // Shows the requests due at `now` on their own day and drops those whose day has passed,
    // under the file's lock (blocking: D-Bus calls; not for the GUI thread).
    Delivery deliverDue(Date now);
    // deliverDue until nothing due waits for a server, retrying as the options say (blocking).
    Delivery deliverDueWithRetries();

    // The running application's part: if no user systemd manages the timer, arm the in-process
    // timer and show what fell due while the application was not running.
    void startInProcessDelivery();
    bool inProcessDeliveryArmed() const;

    // The moment a trigger names in the calendar's zone (a skipped time moves forward).
    static std::optional<Date> moment(const ReminderRequest::Trigger& trigger, const Kalender& calendar);
    static ReminderRequest::Trigger trigger(Date moment, const Kalender& calendar);
    // The unit files' texts.
    static QString timerUnitText(const QList<ReminderRequest>& requests);
    // Nothing for a program path that a unit file cannot carry (a line break or control character).
    static std::optional<QString> serviceUnitText(const QString& deliverer);

private slots:
    // login1's PrepareForSleep: after a wake the clock may have passed a reminder.
    void prepareForSleep(bool sleeping);

signals:
    // scheduleDelivery() has done its work (the systemd calls answered, or the timer is armed).
    void scheduled(bool bySystemd);
    // The in-process delivery ran.
    void delivered(const ReminderCenter::Delivery& delivery);

private:
    QList<ReminderRequest> readLocked();
    bool writeLocked(const QList<ReminderRequest>& requests);
    template <typename Body>
    auto underLock(Body&& body) -> decltype(body());
    void syncUnits();
    void armInProcess();
    void checkInProcess();
    bool writeUnitFiles(const QList<ReminderRequest>& requests);
    void removeUnitFiles();
    void callSystemd(const QStringList& steps, std::function<void(bool)> done);
    bool notify(const ReminderRequest& request, bool& serverMissing);

    Options m_options;
    QMutex m_mutex;
    QTimer* m_dueTimer = nullptr;
    QTimer* m_clockTimer = nullptr;
    QTimer* m_retryTimer = nullptr;
    bool m_inProcess = false;
    bool m_checking = false;
    bool m_watchingSleep = false;
    qint64 m_retryStartedMs = -1;
};

Q_DECLARE_METATYPE(ReminderCenter::Delivery)
