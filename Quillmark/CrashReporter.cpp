#include "Quillmark/CrashReporter.h"

#include "Quillmark/BuildConfiguration.h"
#include "Quillmark/CrashSignalHandler.h"
#include "Quillmark/DebugLog.h"
#include "foundation/JsonValues.h"
#include "foundation/MessageFormat.h"
#include "foundation/Paths.h"
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"
#include "pipeline/WorkGuard.h"
#include "platform/HttpClient.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSysInfo>
#include <QTimer>
#include <QUuid>

#include <cerrno>
#include <condition_variable>
#include <fcntl.h>
#include <unistd.h>
#include <mutex>
#include <thread>

namespace {

struct Config {
    std::mutex mutex;
    std::optional<std::pair<QUrl, QByteArray>> endpoint;
    CrashReporter::ConsentPresenter presenter;
    std::condition_variable uploadsDone;
    int uploadsRunning = 0;
};

Config& config()
{
    static Config* c = new Config;
    return *c;
}

std::pair<QUrl, QByteArray> endpointAndKey()
{
    Config& c = config();
    std::lock_guard lock(c.mutex);
    if (c.endpoint)
        return *c.endpoint;
    return { BuildConfiguration::crashReportEndpoint(), BuildConfiguration::crashReportKey() };
}

// Reports leave the machine over https only; plain http is allowed to the loopback, where
// nothing crosses a network.
bool sendable(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    if (url.scheme() != QLatin1String("http"))
        return false;
    if (url.host() == QLatin1String("localhost"))
        return true;
    const QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
}

QString isoNow()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
}

QStringList jsonFiles(const QString& folder)
{
    QStringList files = QDir(folder).entryList({ QStringLiteral("*.json") }, QDir::Files, QDir::Name);
    return files;
}

// Written whole under a temporary name, then renamed: 0600, never half a report.
void writePrivately(const QString& path, const QByteArray& bytes)
{
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temporary = target + ".part";
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    const bool complete = done == bytes.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!complete || ::rename(temporary.constData(), target.constData()) != 0)
        ::unlink(temporary.constData());
}

bool consent()
{
    return UserDefaults::standard().boolValue(SettingsKeys::crashReportsEnabled);
}

} // namespace

CrashReporter& CrashReporter::shared()
{
    static CrashReporter reporter;
    return reporter;
}

QString CrashReporter::pendingDirectory()
{
    const QString folder = Paths::applicationSupport() + QStringLiteral("/CrashReports");
    Paths::ensurePrivateFolder(folder);
    return folder;
}

QString CrashReporter::signalDirectory()
{
    return pendingDirectory() + QStringLiteral("/Signals");
}

void CrashReporter::setEndpoint(const QUrl& endpoint, const QByteArray& key)
{
    Config& c = config();
    std::lock_guard lock(c.mutex);
    if (endpoint.isEmpty())
        c.endpoint.reset();
    else
        c.endpoint = std::make_pair(endpoint, key);
}

QUrl CrashReporter::endpoint()
{
    return endpointAndKey().first;
}

void CrashReporter::start()
{
    const QString records = signalDirectory();
    const bool agreed = consent();
    for (const QString& name : jsonFiles(records)) {
        const QString path = records + QLatin1Char('/') + name;
        if (agreed) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                store(file.readAll());
        }
        QFile::remove(path);
    }
    CrashSignalHandler::install(records);
    // A report names the file the pipeline was working on, and the step.
    WorkGuard::noted.set([](const QString& name, const QString& step) { CrashSignalHandler::setFileInWork(name, step); });
    if (agreed)
        uploadPending();
}

void CrashReporter::didReceive(const QList<QByteArray>& payloads)
{
    if (!consent())
        return;
    for (const QByteArray& payload : payloads)
        store(payload);
    uploadPending();
}

void CrashReporter::store(const QByteArray& payload)
{
    QJsonObject report;
    report.insert(QStringLiteral("app"), QStringLiteral("Quillmark-Linux"));
    const QString version = QCoreApplication::applicationVersion();
    report.insert(QStringLiteral("version"), version.isEmpty() ? QStringLiteral("?") : version);
    const QString build = BuildConfiguration::buildNumber();
    report.insert(QStringLiteral("build"), build.isEmpty() ? QStringLiteral("?") : build);
    report.insert(QStringLiteral("os"), QSysInfo::prettyProductName() + QStringLiteral(" (") + QSysInfo::kernelType()
                                            + QLatin1Char(' ') + QSysInfo::kernelVersion() + QLatin1Char(')'));
    report.insert(QStringLiteral("locale"), QLocale().name());
    const QString now = isoNow();
    report.insert(QStringLiteral("receivedAt"), now);
    QJsonParseError error {};
    const QJsonDocument parsed = JsonValues::read(payload, &error);
    if (error.error == QJsonParseError::NoError && !parsed.isNull())
        report.insert(QStringLiteral("payload"), parsed.isObject() ? QJsonValue(parsed.object()) : QJsonValue(parsed.array()));
    else
        report.insert(QStringLiteral("payload"), QString::fromUtf8(payload));

    const QString folder = pendingDirectory();
    QString stamp = now;
    stamp.replace(QLatin1Char(':'), QLatin1Char('-'));
    const QString name = stamp + QLatin1Char('-') + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".json");
    writePrivately(folder + QLatin1Char('/') + name, QJsonDocument(report).toJson(QJsonDocument::Compact));

    const QStringList files = jsonFiles(folder);
    for (qsizetype i = 0; i + maximumReports < files.size(); ++i)
        QFile::remove(folder + QLatin1Char('/') + files[i]);
}

void CrashReporter::uploadPending()
{
    const auto [url, key] = endpointAndKey();
    if (!sendable(url))
        return;
    const QString folder = pendingDirectory();
    for (const QString& name : jsonFiles(folder)) {
        QFile file(folder + QLatin1Char('/') + name);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        HttpRequest request = HttpRequest::post(url, file.readAll(), "application/json");
        request.timeoutSeconds = 60;
        request.totalTimeoutSeconds = 60;
        request.headers.set("X-Corvellan-Key", key);
        const QString path = file.fileName();
        Config& c = config();
        {
            std::lock_guard lock(c.mutex);
            ++c.uploadsRunning;
        }
        std::thread([request, path, name] {
            try {
                const HttpResponse response = HttpClient::shared().send(request);
                if (response.isSuccess()) {
                    QFile::remove(path);
                    DebugLog::write(QStringLiteral("CRASH"), QStringLiteral("uploaded ") + name);
                }
            } catch (const std::exception&) {
                // Kept for the next start.
            }
            Config& c = config();
            std::lock_guard lock(c.mutex);
            --c.uploadsRunning;
            c.uploadsDone.notify_all();
        }).detach();
    }
}

void CrashReporter::waitForUploads()
{
    Config& c = config();
    std::unique_lock lock(c.mutex);
    c.uploadsDone.wait(lock, [&] { return c.uploadsRunning == 0; });
}

void CrashReporter::setConsentPresenter(ConsentPresenter presenter)
{
    Config& c = config();
    std::lock_guard lock(c.mutex);
    c.presenter = std::move(presenter);
}

CrashReporter::ConsentQuestion CrashReporter::consentQuestion()
{
    return {
        MessageFormat::localized("Send crash reports to Veltane?"),
        MessageFormat::localized("If the app crashes, a technical diagnostic report (call stacks and system information – never "
                                 "document contents) is sent to Veltane on the next launch. This helps us fix problems faster.")
            + QStringLiteral("\n\n") + MessageFormat::localized("You can change this at any time under Settings › Advanced."),
        MessageFormat::localized("Send"),
        MessageFormat::localized("Don't send"),
    };
}

void CrashReporter::askOnceIfNeeded(std::chrono::milliseconds delay)
{
    UserDefaults& defaults = UserDefaults::standard();
    if (defaults.hasStoredValue(QStringLiteral("crashReportsAsked")))
        return;
    if (!defaults.boolValue(SettingsKeys::hasCompletedOnboarding))
        return;
    if (consent()) {
        defaults.setBool(QStringLiteral("crashReportsAsked"), true);
        return;
    }
    if (launchFlag(QStringLiteral("screenshotMode")))
        return;
    ConsentPresenter presenter;
    {
        Config& c = config();
        std::lock_guard lock(c.mutex);
        presenter = c.presenter;
    }
    QCoreApplication* app = QCoreApplication::instance();
    if (!presenter || !app)
        return;
    QTimer::singleShot(delay, app, [presenter] {
        presenter(consentQuestion(), [](bool send) {
            UserDefaults::standard().setBool(SettingsKeys::crashReportsEnabled, send);
            UserDefaults::standard().setBool(QStringLiteral("crashReportsAsked"), true);
            DebugLog::write(QStringLiteral("CRASH"),
                            QStringLiteral("first-launch question answered: ") + (send ? QStringLiteral("send") : QStringLiteral("don't send")));
            if (send)
                uploadPending();
        });
    });
}

bool CrashReporter::launchFlag(const QString& name)
{
    return launchFlag(name, QCoreApplication::instance() ? QCoreApplication::arguments() : QStringList());
}

bool CrashReporter::launchFlag(const QString& name, const QStringList& arguments)
{
    const QString flag = QLatin1Char('-') + name;
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] != flag)
            continue;
        const QString value = arguments[i + 1];
        if (value == QLatin1String("YES") || value == QLatin1String("yes") || value == QLatin1String("true") || value == QLatin1String("1"))
            return true;
        bool isNumber = false;
        const double number = value.toDouble(&isNumber);
        return isNumber && number != 0;
    }
    return false;
}
