#include "foundation/LogManager.h"

#include "foundation/Paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <ctime>
#include <deque>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

QString rawValue(LogLevel level)
{
    switch (level) {
    case LogLevel::info: return QStringLiteral("INFO");
    case LogLevel::success: return QStringLiteral("OK");
    case LogLevel::warning: return QStringLiteral("WARNING");
    case LogLevel::error: return QStringLiteral("ERROR");
    }
    return QString();
}

std::optional<LogLevel> logLevelFromRawValue(QStringView raw)
{
    if (raw == u"INFO") return LogLevel::info;
    if (raw == u"OK") return LogLevel::success;
    if (raw == u"WARNING") return LogLevel::warning;
    if (raw == u"ERROR") return LogLevel::error;
    return std::nullopt;
}

LogEntry::LogEntry(Date date_, LogLevel level_, QString message_)
    : id(QUuid::createUuid()), date(date_), level(level_), message(std::move(message_))
{
}

namespace {

// "yyyy-MM-dd HH:mm:ss" in local time, cached per thread for the current second.
QString formatTimestamp(double unixSeconds)
{
    thread_local time_t cachedSecond = -1;
    thread_local QString cached;
    const time_t second = time_t(std::floor(unixSeconds));
    if (second != cachedSecond) {
        struct tm t {};
        localtime_r(&second, &t);
        char buf[32];
        // Fixed-width digits only; no locale is involved.
        const int year = t.tm_year + 1900;
        auto two = [](char* p, int v) { p[0] = char('0' + (v / 10) % 10); p[1] = char('0' + v % 10); };
        buf[0] = char('0' + (year / 1000) % 10);
        buf[1] = char('0' + (year / 100) % 10);
        buf[2] = char('0' + (year / 10) % 10);
        buf[3] = char('0' + year % 10);
        buf[4] = '-';
        two(buf + 5, t.tm_mon + 1);
        buf[7] = '-';
        two(buf + 8, t.tm_mday);
        buf[10] = ' ';
        two(buf + 11, t.tm_hour);
        buf[13] = ':';
        two(buf + 14, t.tm_min);
        buf[16] = ':';
        two(buf + 17, t.tm_sec);
        cached = QString::fromLatin1(buf, 19);
        cachedSecond = second;
    }
    return cached;
}

bool fileSize(const QByteArray& path, quint64* size)
{
    struct stat st {};
    if (::stat(path.constData(), &st) != 0)
        return false;
    *size = quint64(st.st_size);
    return true;
}

bool writeAll(int fd, const char* data, size_t length)
{
    while (length > 0) {
        const ssize_t n = ::write(fd, data, length);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        length -= size_t(n);
    }
    return true;
}

int openAppending(const QByteArray& path, const QByteArray& folder)
{
    int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0 && errno == ENOENT) {
        // The folder went away while running: make it again rather than lose every later line.
        Paths::ensurePrivateFolder(QFile::decodeName(folder));
        fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    }
    return fd;
}

} // namespace

bool LogManager::appendToFile(const QString& path, QByteArrayView bytes)
{
    const int fd = openAppending(QFile::encodeName(path), QFile::encodeName(QFileInfo(path).absolutePath()));
    if (fd < 0)
        return false;
    const bool written = writeAll(fd, bytes.data(), size_t(bytes.size()));
    ::close(fd);
    return written;
}

// The writer thread: takes queued lines in order and appends them to the file.
struct LogManager::Writer {
    QByteArray folder;
    QByteArray path;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable drained;
    std::deque<QByteArray> queue;
    quint64 queued = 0;   // lines handed over
    quint64 written = 0;  // lines done (written or dropped)
    bool stopping = false;
    std::thread thread;

    void run()
    {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [&] { return stopping || !queue.empty(); });
            if (queue.empty() && stopping)
                return;
            std::deque<QByteArray> batch;
            batch.swap(queue);
            lock.unlock();
            writeBatch(batch);
            lock.lock();
            written += batch.size();
            drained.notify_all();
        }
    }

    int openForAppend() { return openAppending(path, folder); }

    void writeBatch(const std::deque<QByteArray>& lines)
    {
        int fd = -1;
        quint64 size = 0;
        bool sizeKnown = false;
        for (const QByteArray& line : lines) {
            if (!sizeKnown) {
                quint64 s = 0;
                if (fileSize(path, &s) && s > maximumLogBytes) {
                    if (fd >= 0) {
                        ::close(fd);
                        fd = -1;
                    }
                    rotateIfNeeded(QFile::decodeName(path), maximumLogBytes, keptGenerations);
                    s = 0;
                }
                size = s;
                sizeKnown = true;
            } else if (size > maximumLogBytes) {
                if (fd >= 0) {
                    ::close(fd);
                    fd = -1;
                }
                rotateIfNeeded(QFile::decodeName(path), maximumLogBytes, keptGenerations);
                quint64 s = 0;
                size = fileSize(path, &s) ? s : 0;
            }
            if (fd < 0) {
                fd = openForAppend();
                if (fd < 0) {
                    sizeKnown = false;
                    continue; // this line is lost for the file; the next one tries again
                }
            }
            if (!writeAll(fd, line.constData(), size_t(line.size()))) {
                ::close(fd);
                fd = -1;
                sizeKnown = false;
                continue;
            }
            size += quint64(line.size());
        }
        if (fd >= 0)
            ::close(fd);
    }
};

namespace {
LogManager::Forwarder& sharedForwarder()
{
    static LogManager::Forwarder forwarder;
    return forwarder;
}
} // namespace

void LogManager::forwardShared(Forwarder forwarder)
{
    sharedForwarder() = std::move(forwarder);
}

LogManager::LogManager(ForwardOnly) : QObject(nullptr) {}

LogManager& LogManager::shared()
{
    // Never destroyed: lines may be logged until the very end of the process.
    static LogManager* instance = [] {
        auto* log = sharedForwarder() ? new LogManager(ForwardOnly {}) : new LogManager(protokollordner());
        if (auto* app = QCoreApplication::instance(); app && log->thread() != app->thread())
            log->moveToThread(app->thread());
        return log;
    }();
    return *instance;
}

LogManager::LogManager(const QString& folder, QObject* parent)
    : QObject(parent), m_writer(new Writer), m_folder(folder)
{
    Paths::ensurePrivateFolder(m_folder);
    m_logFile = m_folder + QStringLiteral("/app.log");
    m_writer->folder = QFile::encodeName(m_folder);
    m_writer->path = QFile::encodeName(m_logFile);
    m_writer->thread = std::thread([w = m_writer] { w->run(); });
}

LogManager::~LogManager()
{
    if (!m_writer)
        return;
    {
        std::lock_guard lock(m_writer->mutex);
        m_writer->stopping = true;
    }
    m_writer->wake.notify_all();
    m_writer->thread.join();
    delete m_writer;
}

QString LogManager::timestamp(Date date)
{
    return formatTimestamp(date.timeIntervalSince1970());
}

QString LogManager::formatted(const LogEntry& entry) const
{
    return QLatin1Char('[') + timestamp(entry.date) + QStringLiteral("] [") + rawValue(entry.level) + QStringLiteral("] ") + entry.message;
}

void LogManager::log(const QString& message, LogLevel level)
{
    if (!m_writer) {
        sharedForwarder()(level, message);
        return;
    }
    LogEntry entry(Date::now(), level, message);
    QByteArray line = formatted(entry).toUtf8();
    line.append('\n');
    {
        std::lock_guard lock(m_writer->mutex);
        m_writer->queue.push_back(std::move(line));
        ++m_writer->queued;
    }
    m_writer->wake.notify_one();
    if (QThread::currentThread() == thread() && QCoreApplication::instance() == nullptr) {
        appendEntry(entry);
        return;
    }
    QMetaObject::invokeMethod(this, [this, entry = std::move(entry)] { appendEntry(entry); }, Qt::QueuedConnection);
}

void LogManager::appendEntry(const LogEntry& entry)
{
    m_entries.append(entry);
    if (m_entries.size() > maximumEntries)
        m_entries.remove(0, m_entries.size() - maximumEntries);
    emit entriesChanged();
}

void LogManager::clear()
{
    m_entries.clear();
    emit entriesChanged();
}

void LogManager::flush()
{
    if (!m_writer)
        return;
    std::unique_lock lock(m_writer->mutex);
    const quint64 target = m_writer->queued;
    m_writer->drained.wait(lock, [&] { return m_writer->written >= target; });
}

QString LogManager::protokollordner(const std::optional<QString>& isoliert)
{
    if (isoliert)
        return *isoliert;
    return Paths::applicationSupport();
}

void LogManager::rotateIfNeeded(const QString& path, quint64 maximumBytes, int keeping)
{
    quint64 size = 0;
    if (!fileSize(QFile::encodeName(path), &size))
        return;
    if (size <= maximumBytes)
        return;
    auto generation = [&](int n) { return QFile::encodeName(path + QLatin1Char('.') + QString::number(n)); };
    for (int n = keeping; n >= 1; --n) {
        if (n == keeping) {
            ::unlink(generation(n).constData());
            continue;
        }
        const QByteArray from = generation(n);
        if (::access(from.constData(), F_OK) == 0) {
            const QByteArray to = generation(n + 1);
            ::unlink(to.constData());
            ::rename(from.constData(), to.constData());
        }
    }
    const QByteArray first = generation(1);
    ::unlink(first.constData());
    ::rename(QFile::encodeName(path).constData(), first.constData());
}
