#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>

// Crash reports: the crash handler (CrashSignalHandler) records a dying process into a signal
// folder; the next start() turns each record into a queued report when the user agreed to send
// reports ("crashReportsEnabled") and deletes it otherwise. Queued reports (at most 50, the
// newest) go to the maker's diagnostics endpoint, a build configuration value that must be
// https; a report is deleted once the endpoint took it (2xx) and kept for the next try
// otherwise. A report holds no environment, no arguments and no document content.
class CrashReporter {
public:
    static constexpr int maximumReports = 50;

    static CrashReporter& shared();

    // Queues or deletes the records of earlier crashes, installs the crash handler (its records
    // name the file the pipeline is working on) and, with consent, sends the queue.
    void start();
    // Stores each payload (its JSON, or text) as a report when consent is on; then sends the queue.
    void didReceive(const QList<QByteArray>& payloads);

    // Sends every queued report without waiting (callers check consent).
    static void uploadPending();
    // Blocks until every upload started so far has ended.
    static void waitForUploads();

    // The one-time consent question, shown after delay on the application's thread through the
    // presenter; without a presenter nothing is asked or recorded.
    struct ConsentQuestion {
        QString message;
        QString informativeText;
        QString sendButton;
        QString dontSendButton;
    };
    using ConsentPresenter = std::function<void(const ConsentQuestion& question, std::function<void(bool send)> answered)>;
    static void setConsentPresenter(ConsentPresenter presenter);
    static void askOnceIfNeeded(std::chrono::milliseconds delay = std::chrono::milliseconds(1500));
    static ConsentQuestion consentQuestion();

    // Whether the command line sets "-<name>" to a true value (YES, yes, true, 1, or a non-zero number).
    static bool launchFlag(const QString& name);
    static bool launchFlag(const QString& name, const QStringList& arguments);

    // "Quillmark/CrashReports" under Application Support (created when missing) and the folder
    // inside it the crash handler writes to.
    static QString pendingDirectory();
    static QString signalDirectory();

    // The endpoint and key in use: the build's, unless replaced for this process (a test
    // server). An endpoint that is neither https nor on the loopback is never sent to.
    static void setEndpoint(const QUrl& endpoint, const QByteArray& key);
    static QUrl endpoint();

private:
    static void store(const QByteArray& payload);
};
