#include "Quillmark/DebugLog.h"

#include "Quillmark/AppSettings.h"
#include "Quillmark/MLXClient.h"

#include "foundation/LLMError.h"
#include "foundation/LogManager.h"
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"
#include "platform/HttpClient.h"
#include "runtime/HubClient.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <ctime>
#include <deque>
#include <mutex>
#include <thread>

namespace {

struct Entry {
    QString category;
    QString text;
};

// The one writer thread. It formats each entry when it takes it (the time stamp is the time of
// writing, which in practice is the time of the call) and appends it to the file.
class Writer {
public:
    static Writer& shared()
    {
        // Never destroyed: entries may be written until the very end of the process.
        static Writer* writer = new Writer;
        return *writer;
    }

    void enqueue(Entry entry, QString path)
    {
        {
            std::lock_guard lock(m_mutex);
            m_queue.push_back({ std::move(entry), std::move(path) });
            ++m_queued;
        }
        m_wake.notify_one();
    }

    void flush()
    {
        std::unique_lock lock(m_mutex);
        const quint64 target = m_queued;
        m_drained.wait(lock, [&] { return m_done >= target; });
    }

private:
    struct Job {
        Entry entry;
        QString path;
    };

    Writer() : m_thread([this] { run(); }) { m_thread.detach(); }

    void run()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [&] { return !m_queue.empty(); });
            std::deque<Job> batch;
            batch.swap(m_queue);
            lock.unlock();
            for (const Job& job : batch)
                append(job);
            lock.lock();
            m_done += batch.size();
            m_drained.notify_all();
        }
    }

    static void append(const Job& job)
    {
        const double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
        QString block;
        block.reserve(job.entry.text.size() + job.entry.category.size() + 48);
        block += QLatin1Char('[') + DebugLog::timestamp(now) + QStringLiteral("] ===== ") + job.entry.category
            + QStringLiteral(" =====\n") + job.entry.text + QStringLiteral("\n\n");
        const QByteArray bytes = block.toUtf8();

        LogManager::rotateIfNeeded(job.path, DebugLog::maximumBytes, DebugLog::keptGenerations);
        // Appending only: a file that cannot be opened is never replaced by this block.
        LogManager::appendToFile(job.path, bytes);
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_drained;
    std::deque<Job> m_queue;
    quint64 m_queued = 0;
    quint64 m_done = 0;
    std::thread m_thread;
};

} // namespace

namespace DebugLog {

void write(const QString& category, const QString& text)
{
    if (!UserDefaults::standard().boolValue(SettingsKeys::debugLogEnabled))
        return;
    Writer::shared().enqueue(Entry { category, text }, filePath());
}

void flush()
{
    Writer::shared().flush();
}

QString requestDescription(const AppSettings& settings, const std::optional<QString>& system, const QString& user,
                           const std::optional<QByteArray>& imageData, const QString& imageMimeType)
{
    QStringList lines { QStringLiteral("provider: ") + rawValue(settings.provider), QStringLiteral("model: ") + settings.modelId() };
    if (imageData)
        lines.append(QStringLiteral("image: %1 bytes (%2)").arg(imageData->size()).arg(imageMimeType));
    if (system)
        lines.append(QStringLiteral("--- system ---\n") + *system);
    lines.append(QStringLiteral("--- user ---\n") + user);
    return lines.join(QLatin1Char('\n'));
}

QString errorDescription(const std::exception& error)
{
    const auto withReport = [](const QString& message, const QString& report) {
        return report.isEmpty() ? message : message + QStringLiteral(" [") + report + QLatin1Char(']');
    };
    if (const auto* llm = dynamic_cast<const LLMError*>(&error))
        return withReport(llm->errorDescription(), QString::fromUtf8(llm->what()));
    if (const auto* http = dynamic_cast<const HttpError*>(&error))
        return withReport(http->errorDescription(), http->detail());
    if (const auto* local = dynamic_cast<const MLXClientError*>(&error))
        return withReport(local->errorDescription(), local->detail());
    if (const auto* hub = dynamic_cast<const qrt::HubError*>(&error))
        return withReport(hub->errorDescription(), hub->diagnostic() == hub->errorDescription() ? QString() : hub->diagnostic());
    return QString::fromUtf8(error.what());
}

QString filePath()
{
    return QFileInfo(LogManager::shared().logFilePath()).absolutePath() + QStringLiteral("/debug.log");
}

QString timestamp(double unixSeconds)
{
    const double whole = std::floor(unixSeconds);
    const time_t second = time_t(whole);
    int millis = int((unixSeconds - whole) * 1000.0);
    millis = std::clamp(millis, 0, 999);
    struct tm t {};
    localtime_r(&second, &t);
    char buf[24];
    auto put = [&](int pos, int value, int width) {
        for (int i = width - 1; i >= 0; --i) {
            buf[pos + i] = char('0' + value % 10);
            value /= 10;
        }
    };
    put(0, t.tm_year + 1900, 4);
    buf[4] = '-';
    put(5, t.tm_mon + 1, 2);
    buf[7] = '-';
    put(8, t.tm_mday, 2);
    buf[10] = ' ';
    put(11, t.tm_hour, 2);
    buf[13] = ':';
    put(14, t.tm_min, 2);
    buf[16] = ':';
    put(17, t.tm_sec, 2);
    buf[19] = '.';
    put(20, millis, 3);
    return QString::fromLatin1(buf, 23);
}

} // namespace DebugLog
