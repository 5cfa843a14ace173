/*
 * Moves the document-type store to a file in a shared container and keeps this process in step
 * with other writers. aktivieren sets the store's path and hook, merges the own types under a lock
 * unless the flag says it is done, records the file's stamp and then starts observing. Own writes
 * reach melden through the hook; foreign ones reach uebernehmen through the bus or the folder
 * watch. Both share the stamp in zustand(), by which uebernehmen tells a new change from a known
 * one.
 */
#include "content/Dokumenttypablage.h"

#include "content/TagRulesStore.h"
#include "foundation/CoreIdentity.h"
#include "foundation/CoreLog.h"
#include "foundation/FileStamp.h"
#include "foundation/LogManager.h"
#include "foundation/MessageFormat.h"
#include "foundation/Paths.h"
#include "foundation/UserDefaults.h"
#include "platform/CrossAppNotifier.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QPointer>

namespace Dokumenttypablage {
namespace {

// letzterStand is the last file stamp this process has dealt with. The two objects have the
// application object as their parent, and the QPointers turn null when they are destroyed.
struct Zustand {
    std::optional<FileStamp> letzterStand;
    QPointer<QFileSystemWatcher> quelle;
    QPointer<CrossAppNotifier> notifier;
};

Zustand& zustand()
{
    static Zustand state;
    return state;
}

CrossAppNotifier& notifier()
{
    Zustand& state = zustand();
    if (!state.notifier)
        state.notifier = new CrossAppNotifier(signalPath, signalInterface, signalMember, QCoreApplication::instance());
    return *state.notifier;
}

// Blanks and tabs only: a line break at the end makes another name.
QString blanksTrimmed(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && (text[start] == u' ' || text[start] == u'\t'))
        ++start;
    while (end > start && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    return text.mid(start, end - start);
}

void beobachten(const QString& path)
{
    Zustand& state = zustand();
    CrossAppNotifier& bus = notifier();
    if (bus.observe()) {
        // Drops the earlier connection first, so a repeated call does not make one signal run the
        // handler twice.
        QObject::disconnect(&bus, &CrossAppNotifier::received, nullptr, nullptr);
        QObject::connect(&bus, &CrossAppNotifier::received, &bus, [](const QString& sender) {
            if (sender == CoreIdentity::bundleIdentifier())
                return;
            uebernehmen();
        });
    }
    // The folder is watched because QFileSystemWatcher cannot add a file that does not exist yet
    // and stops watching one that is removed or renamed.
    const QString folder = QFileInfo(path).absolutePath();
    Paths::ensurePrivateFolder(folder);
    delete state.quelle;
    auto* watcher = new QFileSystemWatcher(QCoreApplication::instance());
    if (!watcher->addPath(folder)) {
        delete watcher;
        return;
    }
    QObject::connect(watcher, &QFileSystemWatcher::directoryChanged, watcher, [] { uebernehmen(); });
    state.quelle = watcher;
}

} // namespace

std::optional<QString> dateiURL()
{
    const SharedContainer container { QString(gruppe) };
    if (!container.ensureExists())
        return std::nullopt;
    return container.filePath(QStringLiteral("Dokumenttypen/dokumenttypen.json"));
}

QList<TagRule> zusammenfuehren(const QList<TagRule>& container, const QList<TagRule>& eigene)
{
    QList<TagRule> result = container;
    bool sharedHasFallback = false;
    for (const TagRule& rule : container)
        sharedHasFallback = sharedHasFallback || rule.isFallback;
    for (TagRule own : eigene) {
        const QString name = blanksTrimmed(own.displayName);
        bool present = false;
        for (const TagRule& rule : result) {
            // The check runs against the growing result, so two own types with the same name are
            // added once.
            if (rule.id == own.id || blanksTrimmed(rule.displayName).compare(name, Qt::CaseInsensitive) == 0) {
                present = true;
                break;
            }
        }
        if (present)
            continue;
        if (sharedHasFallback)
            own.isFallback = false;
        qsizetype at = result.size();
        // Searched anew for each type because an insertion moves "other": [invoice, other] plus
        // contract and receipt gives [invoice, contract, receipt, other].
        for (qsizetype i = 0; i < result.size(); ++i) {
            if (result[i].id == QLatin1String("other")) {
                at = i;
                break;
            }
        }
        result.insert(at, std::move(own));
    }
    return result;
}

void aktivieren()
{
    const std::optional<QString> path = dateiURL();
    if (!path) {
        LogManager::shared().log(MessageFormat::localized(
            "Shared document types: the group container is not available – this app keeps its own types."), LogLevel::warning);
        return;
    }
    // Both must be read before setDateiURL, which makes the store use the shared file instead of
    // the user defaults.
    const bool hatEigene = TagRulesStore::hatEigeneVorgaben();
    QList<TagRule> eigene = TagRulesStore::ladeVorgaben();

    TagRulesStore::setDateiURL(*path);
    TagRulesStore::setNachSichern([] {
        // Queued, so melden runs from the event loop after the save has returned, not inside it.
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, [] { melden(); }, Qt::QueuedConnection);
    });

    UserDefaults& defaults = UserDefaults::standard();
    if (!defaults.boolValue(mergedKey)) {
        const QString folder = QFileInfo(*path).absolutePath();
        Paths::ensurePrivateFolder(folder);
        // Two applications starting for the first time at once must not both read the old
        // file and then overwrite each other's merge.
        TagRulesStore::DateiSperre lock(folder);
        QList<TagRule> merged;
        if (QFileInfo::exists(*path)) {
            const QList<TagRule> shared = TagRulesStore::load();
            // Types are added to an existing file only if this app has its own stored ones;
            // otherwise the empty list leaves the shared list as it is.
            merged = zusammenfuehren(shared, hatEigene ? eigene : QList<TagRule>());
            LogManager::shared().log(MessageFormat::localizedFormat(
                "Shared document types: %1$d type(s) found, %2$d of this app's own added.",
                int(shared.size()), int(merged.size() - shared.size())), LogLevel::info);
        } else {
            merged = eigene;
            LogManager::shared().log(MessageFormat::localizedFormat(
                "Shared document types: file created with %d type(s) of this app.", int(merged.size())), LogLevel::info);
        }
        // Only a file that now holds the merged list counts as merged; otherwise the next
        // start tries again, and the own types stay in the user defaults meanwhile.
        if (TagRulesStore::save(merged))
            defaults.setBool(mergedKey, true);
        else
            LogManager::shared().log(MessageFormat::localizedFormat(
                "Shared document types: the file %@ could not be written; this app's types will be merged at the next start.", *path),
                LogLevel::error);
    }

    // Recorded before observing starts, so the merge written above is not reported as a foreign
    // change.
    zustand().letzterStand = TagRulesStore::aenderungsdatum(*path);
    beobachten(*path);
}

void melden()
{
    // The stamp is updated before the post, so a folder event for the own write that arrives
    // afterwards finds it equal in uebernehmen and ends there.
    if (const std::optional<QString> path = TagRulesStore::dateiURL())
        zustand().letzterStand = TagRulesStore::aenderungsdatum(*path);
    notifier().post(CoreIdentity::bundleIdentifier());
}

void uebernehmen()
{
    const std::optional<QString> path = TagRulesStore::dateiURL();
    if (!path)
        return;
    const std::optional<FileStamp> stand = TagRulesStore::aenderungsdatum(*path);
    // One write can arrive both as a signal and as a folder event; the second finds the stored
    // stamp and stops.
    if (stand == zustand().letzterStand)
        return;
    zustand().letzterStand = stand;
    CoreLog::write(QStringLiteral("DOCTYPES"), QStringLiteral("shared file changed by another app – reloading"));
    emit TagRulesStore::events().geaendert();
}

} // namespace Dokumenttypablage
