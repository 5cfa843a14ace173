#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QString>
#include <QStringView>
#include <QUrl>

#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

// Version texts as release feeds write them ("1.10", "2.0.1", "1.0b2"): runs of digits compare
// as numbers (so 1.10 is newer than 1.9), runs of letters as words without regard to case, other
// characters only separate. A missing trailing part counts as zero (1.0 equals 1.0.0), except
// that a trailing word marks a pre-release (1.0b2 is older than 1.0, 1.0.1 newer than 1.0b2).
namespace UpdateVersion {

// Below zero: `a` is older than `b`; zero: the same version; above zero: `a` is newer.
int compare(QStringView a, QStringView b);

} // namespace UpdateVersion

// One release of the update feed.
struct UpdateFeedEntry {
    QString version;      // the version shown to people ("1.10"); the build number when no other
    QString build;        // the build number, when the feed gives one
    QString title;
    QUrl page;            // the release's web page (https only), else the feed's own page
};

// An appcast: an RSS 2.0 channel whose items carry the release's version as the elements
// sparkle:shortVersionString and sparkle:version (or as attributes of the same names on their
// enclosure), in the namespace "http://www.andymatuschak.org/xml-namespaces/sparkle".
struct UpdateFeedReading {
    std::optional<UpdateFeedEntry> newest; // the item with the highest version
    QString error;                         // why the feed is unusable; empty when `newest` is set
};
UpdateFeedReading readUpdateFeed(const QByteArray& xml);

struct UpdateCheckResult {
    enum class Outcome { updateAvailable, upToDate, failed };
    Outcome outcome = Outcome::failed;
    QString installedVersion;
    std::optional<UpdateFeedEntry> newest; // set unless the check failed
    QString error;                         // the user-facing reason of a failed check
};

// Reads the update feed over https and compares its newest release with the installed version.
// It only reports: nothing is downloaded besides the feed and nothing is installed. Runs on the
// GUI thread without blocking it (Qt's network layer); one check at a time.
//
// Refused before anything is sent: a feed address that is not https. Redirects are followed
// only to https. The feed is limited to 2 MiB and 30 seconds without data.
class UpdateChecker : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 maxFeedBytes = 2 * 1024 * 1024;

    explicit UpdateChecker(QObject* parent = nullptr);
    ~UpdateChecker() override;

    // The TLS settings of feed requests (the system's trust store unless set).
    void setSslConfiguration(const QSslConfiguration& configuration) { m_ssl = configuration; }
    void setTimeoutMilliseconds(int ms) { m_timeoutMs = ms; }

    // Starts a check; `finished` follows once, always after start() has returned. Returns false
    // and starts nothing while a check runs.
    bool start(const QUrl& feed, const QString& installedVersion);
    bool isChecking() const { return m_checking; }
    // Ends a running check without a `finished` signal.
    void cancel();

    // The verdict on a feed's bytes (also the end of start()).
    static UpdateCheckResult evaluate(const QByteArray& feed, const QString& installedVersion);

signals:
    void checkingChanged(bool checking);
    void finished(const UpdateCheckResult& result);

private:
    void replyFinished();
    void finish(const UpdateCheckResult& result);

    QNetworkAccessManager* m_network;
    QPointer<QNetworkReply> m_reply;
    QSslConfiguration m_ssl = QSslConfiguration::defaultConfiguration();
    int m_timeoutMs = 30000;
    bool m_checking = false;
    bool m_tooLarge = false;
    QString m_installed;
    QByteArray m_body;
    quint64 m_generation = 0;
};
