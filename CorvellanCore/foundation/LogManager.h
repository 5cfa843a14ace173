#pragma once

#include "foundation/Date.h"

#include <QList>
#include <QObject>
#include <QByteArrayView>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

enum class LogLevel { info, success, warning, error };

QString rawValue(LogLevel level);                           // "INFO", "OK", "WARNING", "ERROR"
std::optional<LogLevel> logLevelFromRawValue(QStringView raw); // exact, case-sensitive

struct LogEntry {
    LogEntry(Date date, LogLevel level, QString message);

    QUuid id;        // fresh for every entry
    Date date;
    LogLevel level;
    QString message; // exactly as given, line breaks included

    bool operator==(const LogEntry&) const = default;
};

// The application log: one process-wide object to which every subsystem reports. It keeps the
// latest 1000 entries of this launch for the log panel (changed on the object's thread, the GUI
// thread, in call order) and appends every entry as one line to "app.log" in the product's
// folder under Application Support:
//     "[" yyyy-MM-dd HH:mm:ss "] [" LEVEL "] " message "\n"
// The file is written by one writer thread in call order and rotated when it has grown past
// 5 MiB, keeping "app.log.1" and "app.log.2". log() is cheap on any thread: it formats the
// line and queues it. A log folder that disappears while running is created again.
class LogManager : public QObject {
    Q_OBJECT
public:
    static constexpr quint64 maximumLogBytes = 5242880;
    static constexpr int keptGenerations = 2;
    static constexpr int maximumEntries = 1000;

    static LogManager& shared();

    // A helper process of the application (the document reader) keeps no log file of its own:
    // with a forwarder set before the first use of shared(), the shared log hands every line to
    // it (on the logging thread) and writes nothing, keeps no entries.
    using Forwarder = std::function<void(LogLevel level, const QString& message)>;
    static void forwardShared(Forwarder forwarder);

    // A log writing into `folder` (the shared instance uses protokollordner()).
    explicit LogManager(const QString& folder, QObject* parent = nullptr);
    ~LogManager() override;

    void log(const QString& message, LogLevel level);

    // GUI thread only.
    const QList<LogEntry>& entries() const { return m_entries; }
    void clear();

    QString formatted(const LogEntry& entry) const;

    // Blocks until every line logged before the call is in the file.
    void flush();

    QString logFileURL() const { return m_logFile; }
    QString logFilePath() const { return m_logFile; }

    // The log folder: the given one, else the product's folder under Application Support.
    static QString protokollordner(const std::optional<QString>& isoliert = std::nullopt);

    // Rotates the file when it is larger than maximumBytes: P.N is removed, P.n becomes P.(n+1),
    // P becomes P.1. Nothing happens for a missing file.
    static void rotateIfNeeded(const QString& path, quint64 maximumBytes, int keeping);

    // Appends the bytes to the file, opened O_APPEND and created 0600 (its folder 0700 when it
    // went away); never truncates. False when the file cannot be opened or written.
    static bool appendToFile(const QString& path, QByteArrayView bytes);

    // The time stamp of a line ("yyyy-MM-dd HH:mm:ss", local time).
    static QString timestamp(Date date);

signals:
    void entriesChanged();

private:
    void appendEntry(const LogEntry& entry);
    struct Writer;
    struct ForwardOnly {};
    explicit LogManager(ForwardOnly);
    Writer* m_writer = nullptr; // none while forwarding
    QString m_folder;
    QString m_logFile;
    QList<LogEntry> m_entries;
};
