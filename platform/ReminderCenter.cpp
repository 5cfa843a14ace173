#include "platform/ReminderCenter.h"

#include "foundation/JsonValues.h"
#include "foundation/Text.h"

#include "foundation/CoreLog.h"
#include "foundation/JsonWriter.h"
#include "foundation/LogManager.h"
#include "foundation/Paths.h"
#include "platform/DesktopNotifier.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QVariantMap>
#include <QtConcurrent>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

const QString notificationsService = QStringLiteral("org.freedesktop.Notifications");
const QString notificationsPath = QStringLiteral("/org/freedesktop/Notifications");
const QString systemdService = QStringLiteral("org.freedesktop.systemd1");
const QString systemdPath = QStringLiteral("/org/freedesktop/systemd1");
const QString systemdManager = QStringLiteral("org.freedesktop.systemd1.Manager");
const QString category = QStringLiteral("REMINDERS");

constexpr int lockTimeoutMs = 10000;
constexpr int capabilitiesTimeoutMs = 5000;
constexpr int notifyTimeoutMs = 10000;
constexpr int systemdTimeoutMs = 25000;
constexpr int clockCheckMs = 60000;

QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The reply-less text of a D-Bus error for the debug log.
QString errorText(const QDBusMessage& reply) { return reply.errorName() + QStringLiteral(": ") + reply.errorMessage(); }

// A program path as the double-quoted first word of ExecStart=: the specifier sign doubled (the
// program's own path sees no variable expansion). systemd refuses a program path holding a
// control character, a quote or a backslash; such a path gets no unit.
std::optional<QString> quotedExecWord(const QString& path)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : path) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == u'\\' || c == u'"' || c == u'\'')
            return std::nullopt;
        if (c == u'%')
            out += c;
        out += c;
    }
    return out + u'"';
}

bool sameOrEarlierDay(const ReminderRequest::Trigger& t, const Kalender::Civil& c, bool& earlier)
{
    const auto key = [](qint64 y, int m, int d) { return std::tuple(y, m, d); };
    earlier = key(t.year, t.month, t.day) < key(c.year, c.month, c.day);
    return key(t.year, t.month, t.day) <= key(c.year, c.month, c.day);
}

} // namespace

// ---- The request --------------------------------------------------------------------------------

QString ReminderRequest::Trigger::calendarText() const
{
    return QStringLiteral("%1-%2-%3 %4:%5:00").arg(year, 4, 10, QLatin1Char('0')).arg(two(month), two(day), two(hour), two(minute));
}

QJsonObject ReminderRequest::toJson() const
{
    QJsonObject content { { "title", title }, { "body", body }, { "threadIdentifier", threadIdentifier } };
    if (subtitle)
        content.insert(QStringLiteral("subtitle"), *subtitle);
    QJsonObject info;
    for (auto it = userInfo.begin(); it != userInfo.end(); ++it)
        info.insert(it.key(), it.value());
    content.insert(QStringLiteral("userInfo"), info);
    return QJsonObject { { "identifier", identifier },
                         { "content", content },
                         { "trigger", QJsonObject { { "year", double(trigger.year) }, { "month", trigger.month }, { "day", trigger.day },
                                                    { "hour", trigger.hour }, { "minute", trigger.minute } } } };
}

std::optional<ReminderRequest> ReminderRequest::fromJson(const QJsonObject& o)
{
    const QJsonObject content = o.value(QStringLiteral("content")).toObject();
    const QJsonObject trigger = o.value(QStringLiteral("trigger")).toObject();
    const auto text = [](const QJsonObject& from, const char* key) -> std::optional<QString> {
        const QJsonValue v = from.value(QLatin1String(key));
        return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
    };
    const auto whole = [&](const char* key, qint64 low, qint64 high) -> std::optional<qint64> {
        const QJsonValue v = trigger.value(QLatin1String(key));
        if (!v.isDouble() || v.toDouble() != std::trunc(v.toDouble()) || v.toDouble() < double(low) || v.toDouble() > double(high))
            return std::nullopt;
        return qint64(v.toDouble());
    };
    ReminderRequest r;
    const auto id = text(o, "identifier");
    const auto title = text(content, "title");
    const auto body = text(content, "body");
    const auto thread = text(content, "threadIdentifier");
    const auto year = whole("year", Kalender::firstYear, Kalender::lastYear);
    const auto month = whole("month", 1, 12);
    const auto day = whole("day", 1, 31);
    const auto hour = whole("hour", 0, 23);
    const auto minute = whole("minute", 0, 59);
    if (!id || id->isEmpty() || !title || !body || !thread || !year || !month || !day || !hour || !minute)
        return std::nullopt;
    if (content.contains(QStringLiteral("subtitle"))) {
        r.subtitle = text(content, "subtitle");
        if (!r.subtitle)
            return std::nullopt;
    }
    const QJsonObject info = content.value(QStringLiteral("userInfo")).toObject();
    for (auto it = info.begin(); it != info.end(); ++it) {
        if (!it.value().isString())
            return std::nullopt;
        r.userInfo.insert(it.key(), it.value().toString());
    }
    r.identifier = *id;
    r.title = *title;
    r.body = *body;
    r.threadIdentifier = *thread;
    r.trigger = { *year, int(*month), int(*day), int(*hour), int(*minute) };
    return r;
}

// ---- The centre ---------------------------------------------------------------------------------

ReminderCenter::Options ReminderCenter::standardOptions()
{
    Options o;
    o.folder = Paths::applicationSupport() + QStringLiteral("/Reminders");
    o.unitFolder = Paths::configHome() + QStringLiteral("/systemd/user");
    // Beside the running program (as installed, and in the build tree), else on the PATH.
    const QString beside = QCoreApplication::applicationDirPath() + u'/' + delivererName;
    o.deliverer = QFileInfo(beside).isExecutable() ? beside : QStandardPaths::findExecutable(delivererName);
    o.sessionBus = QDBusConnection::sessionBus();
    o.systemBus = QDBusConnection::systemBus();
    return o;
}

ReminderCenter& ReminderCenter::shared()
{
    static ReminderCenter* center = [] {
        auto* c = new ReminderCenter(standardOptions());
        if (QCoreApplication::instance() && QThread::currentThread() != QCoreApplication::instance()->thread())
            c->moveToThread(QCoreApplication::instance()->thread());
        return c;
    }();
    return *center;
}

ReminderCenter::ReminderCenter(Options options, QObject* parent)
    : QObject(parent)
    , m_options(std::move(options))
{
}

ReminderCenter::~ReminderCenter() = default;

QString ReminderCenter::filePath() const { return m_options.folder + u'/' + fileName; }

template <typename Body>
auto ReminderCenter::underLock(Body&& body) -> decltype(body())
{
    using Result = decltype(body());
    QMutexLocker threads(&m_mutex);
    if (!Paths::ensurePrivateFolder(m_options.folder)) {
        LogManager::shared().log(QStringLiteral("The reminders folder %1 cannot be created.").arg(m_options.folder), LogLevel::error);
        return Result {};
    }
    QLockFile processes(filePath() + QStringLiteral(".lock"));
    if (!processes.tryLock(lockTimeoutMs)) {
        LogManager::shared().log(QStringLiteral("The reminders file %1 stayed locked; nothing was changed.").arg(filePath()),
                                 LogLevel::warning);
        return Result {};
    }
    return body();
}

QList<ReminderRequest> ReminderCenter::readLocked()
{
    QFile file(filePath());
    if (!file.exists())
        return {};
    QList<ReminderRequest> requests;
    bool damaged = !file.open(QIODevice::ReadOnly);
    if (!damaged) {
        QJsonParseError error {};
        const QJsonDocument document = JsonValues::read(file.readAll(), &error);
        file.close();
        const QJsonValue list = document.object().value(QStringLiteral("requests"));
        damaged = error.error != QJsonParseError::NoError || !document.isObject() || !list.isArray();
        for (const QJsonValue& entry : list.toArray()) {
            const auto request = entry.isObject() ? ReminderRequest::fromJson(entry.toObject()) : std::nullopt;
            if (!request) {
                damaged = true;
                break;
            }
            requests.append(*request);
        }
    }
    if (damaged) {
        // Kept for a look by hand; the reminders start afresh.
        const QString aside = filePath() + QStringLiteral(".damaged");
        QFile::remove(aside);
        const bool kept = QFile::rename(filePath(), aside);
        LogManager::shared().log(kept ? QStringLiteral("The reminders file was damaged and was set aside as %1.").arg(aside)
                                      : QStringLiteral("The reminders file %1 is damaged and cannot be set aside.").arg(filePath()),
                                 LogLevel::warning);
        return {};
    }
    return requests;
}

bool ReminderCenter::writeLocked(const QList<ReminderRequest>& requests)
{
    QJsonArray list;
    for (const ReminderRequest& r : requests)
        list.append(r.toJson());
    QSaveFile file(filePath());
    if (!file.open(QIODevice::WriteOnly)) {
        LogManager::shared().log(QStringLiteral("The reminders file %1 cannot be written: %2").arg(filePath(), file.errorString()),
                                 LogLevel::error);
        return false;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray bytes = JsonWriter::pretty(QJsonObject { { "requests", list } }) + '\n';
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        LogManager::shared().log(QStringLiteral("The reminders file %1 cannot be written: %2").arg(filePath(), file.errorString()),
                                 LogLevel::error);
        return false;
    }
    return true;
}

QList<ReminderRequest> ReminderCenter::pendingRequests()
{
    return underLock([&] { return readLocked(); });
}

void ReminderCenter::removePendingRequests(const QStringList& identifiers)
{
    if (identifiers.isEmpty())
        return;
    underLock([&] {
        QList<ReminderRequest> requests = readLocked();
        const qsizetype before = requests.size();
        requests.removeIf([&](const ReminderRequest& r) { return identifiers.contains(r.identifier); });
        if (requests.size() != before)
            writeLocked(requests);
        return true;
    });
}

bool ReminderCenter::add(const ReminderRequest& request)
{
    if (request.identifier.isEmpty() || !moment(request.trigger, Kalender(QTimeZone::utc())))
        return false;
    return underLock([&] {
        QList<ReminderRequest> requests = readLocked();
        requests.removeIf([&](const ReminderRequest& r) { return r.identifier == request.identifier; });
        requests.append(request);
        return writeLocked(requests);
    });
}

std::optional<Date> ReminderCenter::moment(const ReminderRequest::Trigger& t, const Kalender& calendar)
{
    if (t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59)
        return std::nullopt;
    return calendar.date(t.year, t.month, t.day, t.hour * 3600.0 + t.minute * 60.0);
}

ReminderRequest::Trigger ReminderCenter::trigger(Date moment, const Kalender& calendar)
{
    const Kalender::Civil c = calendar.civil(moment);
    const int seconds = int(std::floor(c.secondsOfDay));
    return { c.year, c.month, c.day, std::min(seconds / 3600, 23), (seconds % 3600) / 60 };
}

// ---- Showing ------------------------------------------------------------------------------------

bool ReminderCenter::notify(const ReminderRequest& request, bool& serverMissing)
{
    QDBusConnection bus = m_options.sessionBus;
    if (!bus.isConnected()) {
        serverMissing = true;
        return false;
    }
    const QDBusMessage capabilities = bus.call(
        QDBusMessage::createMethodCall(notificationsService, notificationsPath, notificationsService, QStringLiteral("GetCapabilities")),
        QDBus::Block, capabilitiesTimeoutMs);
    if (capabilities.type() != QDBusMessage::ReplyMessage) {
        CoreLog::write(category, QStringLiteral("no notification server: ") + errorText(capabilities));
        serverMissing = true;
        return false;
    }
    const QStringList listed = capabilities.arguments().value(0).toStringList();
    const bool markup = listed.contains(QStringLiteral("body-markup"));
    QString body = request.subtitle ? *request.subtitle + u'\n' + request.body : request.body;
    if (markup)
        body = Unicode::escapedMarkup(body);
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QString::fromLatin1(DesktopNotifier::desktopEntry));
    if (listed.contains(QStringLiteral("sound")))
        hints.insert(QStringLiteral("sound-name"), QStringLiteral("message-new-instant"));
    QDBusMessage call = QDBusMessage::createMethodCall(notificationsService, notificationsPath, notificationsService, QStringLiteral("Notify"));
    call << QStringLiteral("Quillmark") << quint32(0) << QString::fromLatin1(DesktopNotifier::desktopEntry) << request.title << body
         << QStringList() << hints << qint32(-1);
    const QDBusMessage reply = bus.call(call, QDBus::Block, notifyTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        CoreLog::write(category, QStringLiteral("the notification server refused a reminder: ") + errorText(reply));
        serverMissing = true;
        return false;
    }
    return true;
}

ReminderCenter::Delivery ReminderCenter::deliverDue(Date now)
{
    return underLock([&] {
        Delivery delivery;
        QList<ReminderRequest> requests = readLocked();
        const Kalender calendar = Kalender::current();
        const Kalender::Civil today = calendar.civil(now);
        QList<ReminderRequest> kept;
        bool changed = false;
        for (const ReminderRequest& r : std::as_const(requests)) {
            const auto at = moment(r.trigger, calendar);
            bool earlierDay = false;
            if (at && *at > now) {
                kept.append(r);
            } else if (!at || (sameOrEarlierDay(r.trigger, today, earlierDay) && earlierDay)) {
                LogManager::shared().log(at ? QStringLiteral("The reminder \u201c%1\u201d of %2 was not shown: its day has passed.")
                                                  .arg(r.title, r.trigger.calendarText().left(10))
                                            : QStringLiteral("The reminder \u201c%1\u201d names no day of the calendar (%2) and was dropped.")
                                                  .arg(r.title, r.trigger.calendarText()),
                                         LogLevel::info);
                ++delivery.dropped;
                changed = true;
            } else if (!delivery.serverMissing && notify(r, delivery.serverMissing)) {
                ++delivery.shown;
                changed = true;
            } else {
                kept.append(r);
            }
        }
        if (changed)
            writeLocked(kept);
        return delivery;
    });
}

ReminderCenter::Delivery ReminderCenter::deliverDueWithRetries()
{
    QElapsedTimer waited;
    waited.start();
    Delivery total;
    for (;;) {
        const Delivery round = deliverDue(Date::now());
        total.shown += round.shown;
        total.dropped += round.dropped;
        total.serverMissing = round.serverMissing;
        if (!round.serverMissing || waited.elapsed() + m_options.retryIntervalMs > m_options.retryForMs)
            return total;
        QThread::msleep(ulong(std::max(m_options.retryIntervalMs, 0)));
    }
}

// ---- Scheduling ---------------------------------------------------------------------------------

QString ReminderCenter::timerUnitText(const QList<ReminderRequest>& requests)
{
    QStringList times;
    for (const ReminderRequest& r : requests)
        times << r.trigger.calendarText();
    times.sort();
    times.removeDuplicates();
    QString text = QStringLiteral("# Written by Quillmark: the times of its pending reminders.\n"
                                  "[Unit]\n"
                                  "Description=Quillmark reminders\n"
                                  "\n"
                                  "[Timer]\n");
    for (const QString& t : std::as_const(times))
        text += QStringLiteral("OnCalendar=") + t + u'\n';
    text += QStringLiteral("Persistent=true\n"
                           "AccuracySec=1s\n"
                           "\n"
                           "[Install]\n"
                           "WantedBy=timers.target\n");
    return text;
}

std::optional<QString> ReminderCenter::serviceUnitText(const QString& deliverer)
{
    const auto program = quotedExecWord(deliverer);
    if (!program || !QDir::isAbsolutePath(deliverer))
        return std::nullopt;
    return QStringLiteral("# Written by Quillmark: shows its reminders when they fall due.\n"
                          "[Unit]\n"
                          "Description=Quillmark reminders\n"
                          "\n"
                          "[Service]\n"
                          "Type=oneshot\n"
                          "ExecStart=")
        + *program + QStringLiteral(" --deliver\n");
}

bool ReminderCenter::writeUnitFiles(const QList<ReminderRequest>& requests)
{
    const auto service = serviceUnitText(m_options.deliverer);
    if (!service) {
        CoreLog::write(category, QStringLiteral("no usable path of the delivering program: ") + m_options.deliverer);
        return false;
    }
    if (!QDir().mkpath(m_options.unitFolder))
        return false;
    const auto write = [&](const QString& name, const QString& text) {
        QSaveFile file(m_options.unitFolder + u'/' + name);
        const QByteArray bytes = text.toUtf8();
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    };
    return write(serviceUnitName, *service) && write(timerUnitName, timerUnitText(requests));
}

void ReminderCenter::removeUnitFiles()
{
    QFile::remove(m_options.unitFolder + u'/' + timerUnitName);
    QFile::remove(m_options.unitFolder + u'/' + serviceUnitName);
}

void ReminderCenter::callSystemd(const QStringList& steps, std::function<void(bool)> done)
{
    if (steps.isEmpty()) {
        done(true);
        return;
    }
    const QString method = steps.first();
    QDBusMessage call = QDBusMessage::createMethodCall(systemdService, systemdPath, systemdManager, method);
    if (method == u"EnableUnitFiles")
        call << QStringList { timerUnitName } << false << true;
    else if (method == u"DisableUnitFiles")
        call << QStringList { timerUnitName } << false;
    else if (method == u"RestartUnit" || method == u"StopUnit")
        call << timerUnitName << QStringLiteral("replace");
    auto* watcher = new QDBusPendingCallWatcher(m_options.sessionBus.asyncCall(call, systemdTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, steps, done, method](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        // Stopping or disabling a timer that is not there is no failure.
        const bool tolerated = method == u"StopUnit" || method == u"DisableUnitFiles";
        if (w->isError() && !tolerated) {
            CoreLog::write(category, QStringLiteral("systemd %1 failed: %2").arg(method, w->error().message()));
            done(false);
            return;
        }
        callSystemd(steps.mid(1), done);
    });
}

void ReminderCenter::scheduleDelivery()
{
    QMetaObject::invokeMethod(this, [this] { syncUnits(); }, Qt::QueuedConnection);
}

void ReminderCenter::syncUnits()
{
    const QList<ReminderRequest> requests = pendingRequests();
    const auto fallBack = [this] {
        armInProcess();
        emit scheduled(false);
    };
    if (!m_options.sessionBus.isConnected()) {
        fallBack();
        return;
    }
    QDBusMessage ask = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                                      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    ask << systemdService;
    auto* watcher = new QDBusPendingCallWatcher(m_options.sessionBus.asyncCall(ask, systemdTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, requests, fallBack](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<bool> reply = *w;
        if (reply.isError() || !reply.value()) {
            fallBack();
            return;
        }
        const auto finished = [this, fallBack](bool ok) {
            if (!ok) {
                fallBack();
                return;
            }
            m_inProcess = false;
            if (m_dueTimer)
                m_dueTimer->stop();
            if (m_clockTimer)
                m_clockTimer->stop();
            emit scheduled(true);
        };
        if (requests.isEmpty()) {
            const bool written = QFileInfo::exists(m_options.unitFolder + u'/' + timerUnitName);
            if (!written) {
                finished(true);
                return;
            }
            callSystemd({ QStringLiteral("StopUnit"), QStringLiteral("DisableUnitFiles") }, [this, finished](bool) {
                removeUnitFiles();
                callSystemd({ QStringLiteral("Reload") }, finished);
            });
            return;
        }
        if (!writeUnitFiles(requests)) {
            fallBack();
            return;
        }
        callSystemd({ QStringLiteral("Reload"), QStringLiteral("EnableUnitFiles"), QStringLiteral("RestartUnit") }, finished);
    });
}

// ---- In-process delivery ------------------------------------------------------------------------

void ReminderCenter::startInProcessDelivery()
{
    QMetaObject::invokeMethod(this, [this] {
        if (m_options.systemBus.isConnected() && !m_watchingSleep)
            m_watchingSleep = m_options.systemBus.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                                        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
                                        SLOT(prepareForSleep(bool)));
        connect(this, &ReminderCenter::scheduled, this, [this](bool bySystemd) {
            // At start (and whenever systemd is missing) the application shows what fell due.
            if (!bySystemd)
                checkInProcess();
        }, Qt::SingleShotConnection);
        syncUnits();
    }, Qt::QueuedConnection);
}

bool ReminderCenter::inProcessDeliveryArmed() const { return m_inProcess; }

void ReminderCenter::prepareForSleep(bool sleeping)
{
    if (!sleeping && m_inProcess)
        checkInProcess();
}

void ReminderCenter::armInProcess()
{
    m_inProcess = true;
    if (!m_dueTimer) {
        m_dueTimer = new QTimer(this);
        m_dueTimer->setSingleShot(true);
        m_dueTimer->setTimerType(Qt::PreciseTimer);
        connect(m_dueTimer, &QTimer::timeout, this, &ReminderCenter::checkInProcess);
        // The clock may jump (a change of time or zone, a wake from suspend): look every minute.
        m_clockTimer = new QTimer(this);
        m_clockTimer->setInterval(clockCheckMs);
        connect(m_clockTimer, &QTimer::timeout, this, &ReminderCenter::checkInProcess);
        m_retryTimer = new QTimer(this);
        m_retryTimer->setSingleShot(true);
        connect(m_retryTimer, &QTimer::timeout, this, &ReminderCenter::checkInProcess);
    }
    if (!m_clockTimer->isActive())
        m_clockTimer->start();
    const Kalender calendar = Kalender::current();
    const Date now = Date::now();
    std::optional<Date> next;
    for (const ReminderRequest& r : pendingRequests())
        if (const auto at = moment(r.trigger, calendar); at && (!next || *at < *next))
            next = at;
    if (!next) {
        m_dueTimer->stop();
        return;
    }
    const double wait = std::clamp(next->timeIntervalSince(now) * 1000.0, 0.0, double(clockCheckMs));
    m_dueTimer->start(int(std::ceil(wait)));
}

void ReminderCenter::checkInProcess()
{
    if (m_checking || !m_inProcess)
        return;
    m_checking = true;
    auto* watcher = new QFutureWatcher<Delivery>(this);
    connect(watcher, &QFutureWatcher<Delivery>::finished, this, [this, watcher] {
        watcher->deleteLater();
        m_checking = false;
        const Delivery delivery = watcher->result();
        if (delivery.serverMissing) {
            const qint64 nowMs = QDateTime::currentMSecsSinceEpoch();
            if (m_retryStartedMs < 0)
                m_retryStartedMs = nowMs;
            if (nowMs - m_retryStartedMs + m_options.retryIntervalMs <= m_options.retryForMs)
                m_retryTimer->start(m_options.retryIntervalMs);
        } else {
            m_retryStartedMs = -1;
        }
        armInProcess();
        emit delivered(delivery);
    });
    watcher->setFuture(QtConcurrent::run([this] { return deliverDue(Date::now()); }));
}
