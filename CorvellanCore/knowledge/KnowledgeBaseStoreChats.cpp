// Chat sessions listed across connections and the pruning of a project's request log.
#include "knowledge/KnowledgeBaseStore.h"

#include <sqlite3.h>

QList<ChatSession> KnowledgeBaseStore::listSessions(const std::optional<QString>& projectId)
{
    auto guard = lock();
    openIfNeeded();
    QList<ChatSession> sessions = scoped(projectId, [&] {
        QList<ChatSession> here;
        KBStatement st = prepare(QStringLiteral("SELECT id, project_id, title, created_at, updated_at, smart_search_id FROM chat_sessions")
                     + (projectId ? QStringLiteral(" WHERE project_id = ?") : QString()) + QStringLiteral(" ORDER BY updated_at DESC"));
        if (projectId)
            st.bindText(1, *projectId);
        while (st.nextRow())
            here.append(ChatSession { st.text(0), st.text(1), st.text(2), st.date(3), st.date(4), st.optionalText(5) });
        return here;
    });
    resortMerged(projectId, sessions, [](const ChatSession& a, const ChatSession& b) { return a.updatedAt > b.updatedAt; });
    return sessions;
}

qint64 KnowledgeBaseStore::pruneAPIRequests(const QString& projectId, std::optional<Date> olderThan, std::optional<qint64> keep)
{
    auto guard = lock();
    openIfNeeded();
    return writeProject(projectId, [&] {
        qint64 removed = 0;
        if (olderThan) {
            KBStatement st = prepare("DELETE FROM api_requests WHERE project_id = ? AND created_at < ?");
            st.bindText(1, projectId);
            st.bindDate(2, *olderThan);
            stepDone(st);
            removed += sqlite3_changes64(handle());
        }
        if (keep) {
            KBStatement st = prepare("DELETE FROM api_requests WHERE project_id = ?1 AND id NOT IN "
                                     "(SELECT id FROM api_requests WHERE project_id = ?1 ORDER BY created_at DESC, id ASC LIMIT ?2)");
            st.bindText(1, projectId);
            st.bindInt64(2, std::max<qint64>(0, *keep));
            stepDone(st);
            removed += sqlite3_changes64(handle());
        }
        return removed;
    });
}
