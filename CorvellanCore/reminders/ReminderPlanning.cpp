/*
 * Collects the reminders of each listed project into one list and hands that list to
 * Erinnerungsplaner::plane, whose return value is the result. Readable projects are built from the
 * store, to-dos first and document deadlines second, while a locked vault or a failed read puts
 * back what the reminder center already holds for that project. The plan replaces everything
 * pending, so a project left out of the list would lose its reminders.
 */
#include "reminders/ReminderPlanning.h"

#include "foundation/CoreLog.h"
#include "knowledge/KnowledgeBaseStore.h"
#include "platform/ReminderCenter.h"
#include "reminders/Erinnerungsplaner.h"

#include <mutex>

int ReminderPlanning::planAll(KnowledgeBaseStore& store, const UserDefaults& defaults, ReminderCenter& center, Date jetzt)
{
    // One planning at a time, from reading to scheduling: a later one (a new time of day) never
    // has its result replaced by an earlier one that read the records before it.
    static std::mutex serial;
    std::lock_guard lock(serial);
    const Kalender kalender = Kalender::current();
    const qint64 minuten = Erinnerungen::minuten(defaults);
    QList<Erinnerung> alle;
    QList<ReminderRequest> pending;
    bool pendingRead = false;
    // What is pending for the project stays pending: its records cannot be read now.
    const auto carryOver = [&](const QString& projectId) {
        // The pending requests are fetched at the first need and reused for later projects, so
        // several locked vaults cost one query.
        if (!pendingRead) {
            pending = center.pendingRequests();
            pendingRead = true;
        }
        for (const ReminderRequest& r : std::as_const(pending))
            if (r.userInfo.value(QStringLiteral("projectId")) == projectId)
                if (const auto e = Erinnerungsplaner::ausAnfrage(r, kalender))
                    alle.append(*e);
    };

    QList<KBProject> projects;
    try {
        projects = store.listProjects();
    } catch (const KBStoreError& error) {
        CoreLog::write(QStringLiteral("REMINDERS"), QStringLiteral("the knowledge base cannot be read: ") + error.errorDescription());
        return 0;   // nothing is replaced
    }
    for (const KBProject& project : std::as_const(projects)) {
        if (project.isVault && store.isVaultLocked(project.id)) {
            carryOver(project.id);
            continue;
        }
        try {
            // Joined to the full list only after both reads have succeeded. If the deadlines throw
            // after the to-dos were built, these are discarded and carryOver does not add the same
            // reminders a second time.
            QList<Erinnerung> eigene;
            const QList<KBTodoList> listen = store.listTodoLists(project.id);
            QList<KBTodo> aufgaben;
            for (const KBTodoList& liste : listen)
                aufgaben += store.listTodos(liste.id, project.id);
            eigene += Erinnerungen::aus(aufgaben, listen, project.name, project.isVault, jetzt, kalender);
            // Stays empty for a vault, so the deadline reminders of a vault are built without any
            // file name.
            QHash<QString, QString> dateinamen;
            if (!project.isVault)
                for (const KBDocument& d : store.listDocuments(project.id))
                    dateinamen.insert(d.id, d.filename);
            eigene += Erinnerungen::aus(store.deadlinesByDocument(project.id), dateinamen, project.id, project.name, project.isVault,
                                        jetzt, kalender);
            alle += eigene;
        } catch (const KBStoreError& error) {
            CoreLog::write(QStringLiteral("REMINDERS"), QStringLiteral("the records of a project cannot be read: ") + error.errorDescription());
            carryOver(project.id);
        }
    }
    return Erinnerungsplaner::plane(alle, minuten, jetzt, kalender, center);
}
