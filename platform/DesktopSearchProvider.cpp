/*
 * Answers searches from GNOME Shell and KRunner over D-Bus, using a read-only search index. Two
 * adaptors, one per desktop interface, pass their calls on to a single provider. A search yields
 * item ids, later calls turn those ids into display data, and activating one opens the document's
 * file or starts the application. The provider must be constructed, which creates the adaptors,
 * before registerOn() puts it on a bus. Incoming calls restart an idle timer, and the idle signal
 * tells the owner that requests have stopped or the bus is gone. Index errors are logged and
 * answered with an empty result.
 */
#include "platform/DesktopSearchProvider.h"

#include "foundation/CoreLog.h"
#include "foundation/UserDefaults.h"

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusError>
#include <QDBusMetaType>
#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

// Writes the fields as one D-Bus structure. Their order and types must agree with the (sssida{sv})
// that the KRunner introspection text declares for Match, because the receiver reads by position
// and not by name.
QDBusArgument& operator<<(QDBusArgument& argument, const RemoteMatch& match)
{
    argument.beginStructure();
    argument << match.id << match.text << match.iconName << match.type << match.relevance << match.properties;
    argument.endStructure();
    return argument;
}

// Reads the fields in the order the writing operator put them, so a change to one operator needs
// the same change in the other.
const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteMatch& match)
{
    argument.beginStructure();
    argument >> match.id >> match.text >> match.iconName >> match.type >> match.relevance >> match.properties;
    argument.endStructure();
    return argument;
}

// Three strings in one structure, the (sss) that the introspection text declares for the elements
// of Actions.
QDBusArgument& operator<<(QDBusArgument& argument, const RemoteAction& action)
{
    argument.beginStructure();
    argument << action.id << action.text << action.iconName;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteAction& action)
{
    argument.beginStructure();
    argument >> action.id >> action.text >> action.iconName;
    argument.endStructure();
    return argument;
}

namespace {

// KRunner's match types (Plasma::QueryMatch::Type).
constexpr int exactMatch = 100;
// Given to a hit whose shown name is not the whole query, for example one found through its text
// content.
constexpr int possibleMatch = 30;

// GNOME Shell's interface, with the argument names of its published description.
class GnomeSearchAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")
    Q_CLASSINFO("D-Bus Introspection",
                "  <interface name=\"org.gnome.Shell.SearchProvider2\">\n"
                "    <method name=\"GetInitialResultSet\">\n"
                "      <arg type=\"as\" name=\"terms\" direction=\"in\"/>\n"
                "      <arg type=\"as\" name=\"results\" direction=\"out\"/>\n"
                "    </method>\n"
                "    <method name=\"GetSubsearchResultSet\">\n"
                "      <arg type=\"as\" name=\"previous_results\" direction=\"in\"/>\n"
                "      <arg type=\"as\" name=\"terms\" direction=\"in\"/>\n"
                "      <arg type=\"as\" name=\"results\" direction=\"out\"/>\n"
                "    </method>\n"
                "    <method name=\"GetResultMetas\">\n"
                "      <arg type=\"as\" name=\"identifiers\" direction=\"in\"/>\n"
                "      <arg type=\"aa{sv}\" name=\"metas\" direction=\"out\"/>\n"
                "    </method>\n"
                "    <method name=\"ActivateResult\">\n"
                "      <arg type=\"s\" name=\"identifier\" direction=\"in\"/>\n"
                "      <arg type=\"as\" name=\"terms\" direction=\"in\"/>\n"
                "      <arg type=\"u\" name=\"timestamp\" direction=\"in\"/>\n"
                "    </method>\n"
                "    <method name=\"LaunchSearch\">\n"
                "      <arg type=\"as\" name=\"terms\" direction=\"in\"/>\n"
                "      <arg type=\"u\" name=\"timestamp\" direction=\"in\"/>\n"
                "    </method>\n"
                "  </interface>\n")
public:
    // The object is the QObject parent, which owns the adaptor and through which Qt finds it when
    // exporting. The provider is the target of the calls. The constructor of DesktopSearchProvider
    // passes itself as both.
    GnomeSearchAdaptor(QObject* object, DesktopSearchProvider* provider) : QDBusAbstractAdaptor(object), m_provider(provider) {}

public slots:
    QStringList GetInitialResultSet(const QStringList& terms) { return m_provider->initialResultSet(terms); }
    QStringList GetSubsearchResultSet(const QStringList& previousResults, const QStringList& terms)
    {
        return m_provider->subsearchResultSet(previousResults, terms);
    }
    QList<QVariantMap> GetResultMetas(const QStringList& identifiers) { return m_provider->resultMetas(identifiers); }
    // The terms and the timestamp are required by the interface's signature but have no influence
    // on what is opened.
    void ActivateResult(const QString& identifier, const QStringList&, uint) { m_provider->activateResult(identifier); }
    void LaunchSearch(const QStringList&, uint) { m_provider->launchSearch(); }

private:
    // Not owned. The provider is also the adaptor's parent, so it outlives the adaptor's use of
    // this pointer.
    DesktopSearchProvider* m_provider;
};

// KRunner's interface for runners outside its process.
class KRunnerAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")
    Q_CLASSINFO("D-Bus Introspection",
                "  <interface name=\"org.kde.krunner1\">\n"
                "    <method name=\"Actions\">\n"
                "      <arg name=\"matches\" type=\"a(sss)\" direction=\"out\"/>\n"
                "    </method>\n"
                "    <method name=\"Run\">\n"
                "      <arg name=\"matchId\" type=\"s\" direction=\"in\"/>\n"
                "      <arg name=\"actionId\" type=\"s\" direction=\"in\"/>\n"
                "    </method>\n"
                "    <method name=\"Match\">\n"
                "      <arg name=\"query\" type=\"s\" direction=\"in\"/>\n"
                "      <arg name=\"matches\" type=\"a(sssida{sv})\" direction=\"out\"/>\n"
                "    </method>\n"
                "  </interface>\n")
public:
    KRunnerAdaptor(QObject* object, DesktopSearchProvider* provider) : QDBusAbstractAdaptor(object), m_provider(provider) {}

public slots:
    QList<RemoteAction> Actions() { return m_provider->actions(); }
    void Run(const QString& matchId, const QString& actionId) { m_provider->run(matchId, actionId); }
    QList<RemoteMatch> Match(const QString& query) { return m_provider->match(query); }

private:
    DesktopSearchProvider* m_provider;
};

// Makes the custom types known to Qt's D-Bus marshalling, which must happen before a call carries
// them. The lists are registered besides their elements because the slots return lists. The static
// initializer runs once per process, however many providers are built.
void registerTypes()
{
    static const bool done = [] {
        qDBusRegisterMetaType<RemoteMatch>();
        qDBusRegisterMetaType<RemoteAction>();
        qDBusRegisterMetaType<QList<RemoteMatch>>();
        qDBusRegisterMetaType<QList<RemoteAction>>();
        qDBusRegisterMetaType<QList<QVariantMap>>();
        return true;
    }();
    (void)done;
}

// A description on one line: the search results show one.
QString oneLine(QString text)
{
    // The plus sign turns a run of breaks into one separator: "A\r\n\r\nB" becomes "A · B", not
    // four dots in a row.
    static const QRegularExpression breaks(QStringLiteral("[\\n\\v\\f\\r\\x{85}\\x{2028}\\x{2029}]+"));
    return text.replace(breaks, QStringLiteral(" · "));
}

} // namespace

// Builds the launcher that acts on the real desktop. The provider reaches the outside through
// these two callables alone, so a caller can hand its constructor others instead.
DesktopSearchProvider::Launcher DesktopSearchProvider::desktopLauncher()
{
    Launcher launcher;
    launcher.openUrl = [](const QUrl& url) {
        // A file URL, never a bare path: nothing in a file name can read as an option.
        return QProcess::startDetached(QStringLiteral("xdg-open"), { url.toString(QUrl::FullyEncoded) });
    };
    launcher.startApplication = [] {
        // The folder of the running program comes first, so an application installed beside it
        // wins over one of the same name in PATH, which is searched next.
        QString program = QStandardPaths::findExecutable(QStringLiteral("quillmark"), { QCoreApplication::applicationDirPath() });
        if (program.isEmpty())
            program = QStandardPaths::findExecutable(QStringLiteral("quillmark"));
        return !program.isEmpty() && QProcess::startDetached(program, {});
    };
    return launcher;
}

// The index is opened for reading only. The idle timer starts here, not at the first call, so a
// provider that nobody asks anything still reports idle after idleMs milliseconds.
DesktopSearchProvider::DesktopSearchProvider(const QString& indexPath, UserDefaults& defaults, Launcher launcher, int idleMs,
                                             QObject* parent)
    : QObject(parent), m_index(indexPath, DesktopSearchIndex::Access::readOnly), m_defaults(defaults),
      m_launcher(std::move(launcher)), m_connection(QString())
{
    registerTypes();
    m_idleTimer.setSingleShot(true);
    m_idleTimer.setInterval(idleMs);
    connect(&m_idleTimer, &QTimer::timeout, this, &DesktopSearchProvider::idle);
    m_idleTimer.start();
    // A bus that went away (its session ended) calls nothing any more.
    m_busWatch.setInterval(1000);
    // This timer repeats, unlike the idle timer, so idle can be emitted once a second while the
    // bus stays away. A receiver must cope with more than one signal.
    connect(&m_busWatch, &QTimer::timeout, this, [this] {
        if (!m_connection.isConnected())
            emit idle();
    });
    // Both adaptors must exist before registerObject() runs with ExportAdaptors, since that
    // exports the adaptors attached to the object. As children of the provider they are deleted
    // with it.
    new GnomeSearchAdaptor(this, this);
    new KRunnerAdaptor(this, this);
}

// The connection test also covers a provider that was never registered, which has nothing to take
// back.
DesktopSearchProvider::~DesktopSearchProvider()
{
    if (m_connection.isConnected()) {
        m_connection.unregisterObject(objectPath);
        m_connection.unregisterService(serviceName);
    }
}

// Returns false at the first step that fails and, when error is not null, stores the step and the
// bus's message there.
bool DesktopSearchProvider::registerOn(QDBusConnection connection, QString* error)
{
    // Stored before the steps that can fail, so the destructor can also withdraw an object whose
    // service name could not be taken.
    m_connection = connection;
    const auto fail = [&](const QString& what) {
        if (error)
            *error = what + QStringLiteral(": ") + connection.lastError().message();
        return false;
    };
    if (!connection.isConnected())
        return fail(QStringLiteral("no bus"));
    // The object goes first and the name second: a client that sees the name on the bus can call
    // at once and finds the object in place.
    if (!connection.registerObject(objectPath, this, QDBusConnection::ExportAdaptors))
        return fail(QStringLiteral("the object could not be registered"));
    if (!connection.registerService(serviceName))
        return fail(QStringLiteral("the name %1 could not be taken").arg(serviceName));
    // Started after success only. Before that, an unconnected bus would be reported as idle.
    m_busWatch.start();
    return true;
}

bool DesktopSearchProvider::enabled()
{
    // The application may have switched indexing off since the last call.
    m_defaults.reload();
    return DesktopSearchIndex::indexingEnabled(m_defaults);
}

void DesktopSearchProvider::touch()
{
    // Starting a running timer begins its full interval again, so idle means idleMs milliseconds
    // without a call.
    m_idleTimer.start();
}

// The common path of all searches, from both desktops. The timer is restarted before the switch is
// read, so calls made while indexing is off count as activity too. Switched off, failed and no
// hits all look the same to the caller: an empty list.
QStringList DesktopSearchProvider::initialResultSet(const QStringList& terms)
{
    touch();
    if (!enabled())
        return {};
    try {
        return m_index.search(terms, resultLimit);
    } catch (const DesktopSearchIndexError& e) {
        CoreLog::write(QStringLiteral("SPOTLIGHT"), QStringLiteral("search failed: ") + e.message());
        return {};
    }
}

QStringList DesktopSearchProvider::subsearchResultSet(const QStringList& previousResults, const QStringList& terms)
{
    // A narrower search: the new results, restricted to the earlier ones.
    const QSet<QString> previous(previousResults.begin(), previousResults.end());
    QStringList results;
    // The order is that of the new search, not of the earlier one: with a, b, c before and c, d, a
    // now, the result is c, a. The result limit applies before this filter.
    for (const QString& id : initialResultSet(terms))
        if (previous.contains(id))
            results << id;
    return results;
}

// The specific icon name comes before the generic one, so a theme lacking the first can fall back
// on the second. A type unknown to the MIME database gives ". GThemedIcon text-x-generic".
QString DesktopSearchProvider::giconForMimeType(const QString& mimeType)
{
    const QMimeType type = QMimeDatabase().mimeTypeForName(mimeType);
    QStringList names;
    if (type.isValid()) {
        names << type.iconName();
        if (type.genericIconName() != type.iconName())
            names << type.genericIconName();
    }
    if (names.isEmpty())
        names << QStringLiteral("text-x-generic");
    // g_icon_to_string()'s form of a themed icon with fallbacks.
    return QStringLiteral(". GThemedIcon ") + names.join(QLatin1Char(' '));
}

QList<QVariantMap> DesktopSearchProvider::resultMetas(const QStringList& identifiers)
{
    touch();
    QList<QVariantMap> metas;
    if (!enabled())
        return metas;
    try {
        // Ids no longer in the index are left out by items(), so the answer may be shorter than
        // the request. Each map therefore carries its own id.
        for (const DesktopSearchIndex::Item& item : m_index.items(identifiers)) {
            QVariantMap meta;
            meta.insert(QStringLiteral("id"), item.id);
            meta.insert(QStringLiteral("name"), item.displayName.isEmpty() ? item.title : item.displayName);
            meta.insert(QStringLiteral("description"), oneLine(item.contentDescription));
            meta.insert(QStringLiteral("gicon"), giconForMimeType(item.contentType));
            metas << meta;
        }
    } catch (const DesktopSearchIndexError& e) {
        CoreLog::write(QStringLiteral("SPOTLIGHT"), QStringLiteral("metas failed: ") + e.message());
    }
    return metas;
}

// Opens the document's own file when it still exists, and otherwise starts the application.
void DesktopSearchProvider::activateResult(const QString& identifier)
{
    touch();
    if (!enabled())
        return;
    std::optional<DesktopSearchIndex::Item> item;
    try {
        item = m_index.item(identifier);
    } catch (const DesktopSearchIndexError& e) {
        CoreLog::write(QStringLiteral("SPOTLIGHT"), QStringLiteral("activation failed: ") + e.message());
        return;
    }
    // The item may have been removed between the search and the click. Nothing is opened then.
    if (!item)
        return;
    // isFile() is false for a missing file and for a folder, so both lead to starting the
    // application, as an empty path does.
    if (!item->sourcePath.isEmpty() && QFileInfo(item->sourcePath).isFile()) {
        if (m_launcher.openUrl)
            m_launcher.openUrl(QUrl::fromLocalFile(item->sourcePath));
        return;
    }
    if (m_launcher.startApplication)
        m_launcher.startApplication();
}

// Works with indexing switched off too, since it reads nothing from the index.
void DesktopSearchProvider::launchSearch()
{
    touch();
    if (m_launcher.startApplication)
        m_launcher.startApplication();
}

// KRunner expects ids, texts and icons in one answer, so this does in one call what GNOME Shell
// asks for in two. Restarting the timer, reading the switch and catching a failed search are left
// to initialResultSet().
QList<RemoteMatch> DesktopSearchProvider::match(const QString& query)
{
    static const QRegularExpression space(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
    // Splits at any run of white space, with Unicode spaces included: "  tax  2023 " gives the
    // terms "tax" and "2023".
    const QStringList terms = query.split(space, Qt::SkipEmptyParts);
    const QStringList ids = initialResultSet(terms);
    QList<RemoteMatch> matches;
    if (ids.isEmpty())
        return matches;
    const QString whole = query.trimmed();
    // The hash is for lookup only. The loop below walks the ids, which keeps the ranking of the
    // search.
    QHash<QString, DesktopSearchIndex::Item> byId;
    try {
        for (const DesktopSearchIndex::Item& item : m_index.items(ids))
            byId.insert(item.id, item);
    } catch (const DesktopSearchIndexError& e) {
        CoreLog::write(QStringLiteral("SPOTLIGHT"), QStringLiteral("match failed: ") + e.message());
        return matches;
    }
    // Cannot be zero, as an empty id list has returned above. With four ids the relevances are 1,
    // 0.875, 0.75 and 0.625. An id skipped below leaves its step unused and does not shift the
    // others.
    const double n = double(ids.size());
    for (int i = 0; i < ids.size(); ++i) {
        const auto found = byId.constFind(ids[i]);
        // The application can remove an item between the search and the fetch, so a found id may
        // have no item.
        if (found == byId.constEnd())
            continue;
        const DesktopSearchIndex::Item& item = *found;
        RemoteMatch m;
        m.id = item.id;
        m.text = item.displayName.isEmpty() ? item.title : item.displayName;
        const QMimeType type = QMimeDatabase().mimeTypeForName(item.contentType);
        m.iconName = type.isValid() ? type.iconName() : QStringLiteral("text-x-generic");
        // Compares with the query as typed apart from its outer spaces, not with the single terms:
        // "annual report" is exact for the name "Annual Report", while "annual" is a possible
        // match.
        m.type = m.text.compare(whole, Qt::CaseInsensitive) == 0 ? exactMatch : possibleMatch;
        // Best first, from 1 down to just above 0.5.
        m.relevance = 1.0 - 0.5 * double(i) / n;
        m.properties.insert(QStringLiteral("subtext"), oneLine(item.contentDescription));
        // No actions beside the default one (opening the document).
        m.properties.insert(QStringLiteral("actions"), QStringList());
        matches << m;
    }
    return matches;
}

// An empty list tells KRunner there are no extra buttons to show. The question still counts as
// activity.
QList<RemoteAction> DesktopSearchProvider::actions()
{
    touch();
    return {};
}

// A non-empty action id opens nothing and merely restarts the idle timer.
void DesktopSearchProvider::run(const QString& matchId, const QString& actionId)
{
    // Only the default action exists.
    if (actionId.isEmpty())
        activateResult(matchId);
    else
        touch();
}

#include "DesktopSearchProvider.moc"
