#pragma once

#include "platform/DesktopSearchIndex.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

#include <functional>

class UserDefaults;

// One result of KRunner's Match, as its D-Bus interface sends it: (sssida{sv}).
struct RemoteMatch {
    QString id;
    QString text;
    QString iconName;
    int type = 0;         // KRunner's match type: 100 exact, 30 possible
    double relevance = 0; // 0 to 1
    QVariantMap properties;

    bool operator==(const RemoteMatch&) const = default;
};
// One of KRunner's actions on a match: (sss) id, text, icon name.
struct RemoteAction {
    QString id;
    QString text;
    QString iconName;

    bool operator==(const RemoteAction&) const = default;
};
Q_DECLARE_METATYPE(RemoteMatch)
Q_DECLARE_METATYPE(RemoteAction)
QDBusArgument& operator<<(QDBusArgument& argument, const RemoteMatch& match);
const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteMatch& match);
QDBusArgument& operator<<(QDBusArgument& argument, const RemoteAction& action);
const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteAction& action);

// The desktop's search over the documents of the knowledge stores: serves GNOME Shell's
// org.gnome.Shell.SearchProvider2 and KRunner's org.kde.krunner1 on one object, answering from
// the search index file alone (read-only; the knowledge base and its keys stay closed). While the
// user has switched indexing off it finds nothing. Activating a result opens the document's
// original file with the desktop's default program when that file still exists, else starts the
// application; an id the index does not hold does nothing. After `idleMs` without a call, or once
// its bus is gone, it reports idle() so the program can end (D-Bus starts it again on demand).
class DesktopSearchProvider : public QObject {
    Q_OBJECT
public:
    static inline const QString serviceName = QStringLiteral("com.veltane.quillmark.SearchProvider");
    static inline const QString objectPath = QStringLiteral("/com/veltane/quillmark/SearchProvider");
    static constexpr int defaultIdleMs = 30000;
    // The most results one search gives.
    static constexpr int resultLimit = 50;

    // What activation does outside the process.
    struct Launcher {
        std::function<bool(const QUrl&)> openUrl;    // the file with its default program
        std::function<bool()> startApplication;      // the application itself
    };
    // xdg-open for files and the quillmark program beside this one (else on PATH).
    static Launcher desktopLauncher();

    DesktopSearchProvider(const QString& indexPath, UserDefaults& defaults, Launcher launcher, int idleMs = defaultIdleMs,
                          QObject* parent = nullptr);
    ~DesktopSearchProvider() override;

    // Puts the object with both interfaces on the connection and takes the service name.
    bool registerOn(QDBusConnection connection, QString* error = nullptr);

    // GNOME Shell.
    QStringList initialResultSet(const QStringList& terms);
    QStringList subsearchResultSet(const QStringList& previousResults, const QStringList& terms);
    QList<QVariantMap> resultMetas(const QStringList& identifiers);
    void activateResult(const QString& identifier);
    void launchSearch();
    // KRunner: the query is split at white space into terms.
    QList<RemoteMatch> match(const QString& query);
    QList<RemoteAction> actions();
    void run(const QString& matchId, const QString& actionId);

    // The serialized GIcon of a MIME type's icon, with its generic icon as fallback.
    static QString giconForMimeType(const QString& mimeType);

signals:
    void idle();

private:
    bool enabled();
    void touch();

    DesktopSearchIndex m_index;
    UserDefaults& m_defaults;
    Launcher m_launcher;
    QTimer m_idleTimer;
    QTimer m_busWatch;
    QDBusConnection m_connection;
};
