#pragma once

#include <QByteArray>
#include <QString>

#include <exception>
#include <optional>

struct AppSettings;

// The optional detailed diagnostics file "debug.log" beside the application log: full model
// requests and answers, errors, crash-report events and the core's own diagnostics. It writes
// only while the setting "debugLogEnabled" is on, and may hold document text, so the file is
// private to the user (0600).
//
// One entry is one block:
//     "[" yyyy-MM-dd HH:mm:ss.SSS "] ===== " CATEGORY " =====\n" text "\n\n"
// Blocks are appended by one writer thread in the order write() was called. Before each block
// the file is rotated when it has grown past 5 MiB ("debug.log.1", "debug.log.2" kept). Nothing
// here ever fails towards the caller: an entry that cannot be written is lost.
namespace DebugLog {

inline constexpr quint64 maximumBytes = 0x500000;
inline constexpr int keptGenerations = 2;

// Queues one entry and returns at once; does nothing while the setting is off. Any thread.
void write(const QString& category, const QString& text);

// Blocks until every entry queued before the call has been written (or dropped).
void flush();

// The file: "debug.log" in the application log's folder.
QString filePath();

// The text of a "REQUEST" entry, one item a line: "provider: " raw value, "model: " model id,
// with an image "image: <bytes> bytes (<type>)", with a system text "--- system ---" and the
// text, then "--- user ---" and the user text.
QString requestDescription(const AppSettings& settings, const std::optional<QString>& system, const QString& user,
                           const std::optional<QByteArray>& imageData, const QString& imageMimeType);

// The text of an "ERROR" entry for a failure: its user-facing message, followed in brackets by
// what the transport, the model hub or the local runtime reported beyond it (curl's words with
// address and port, the request or the file that failed), which the user never sees.
QString errorDescription(const std::exception& error);

// The time stamp of a head line, in local time ("yyyy-MM-dd HH:mm:ss.SSS").
QString timestamp(double unixSeconds);

} // namespace DebugLog
