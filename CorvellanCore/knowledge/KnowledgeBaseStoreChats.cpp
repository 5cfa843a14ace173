// Chat sessions and messages, quick commands and the request log: stored in the connection of
// their project (a vault project's in its vault file), found by row where only an id is given.
#include "knowledge/KnowledgeBaseStore.h"

#include "foundation/CoreLog.h"

#include <sqlite3.h>

#include <algorithm>

namespace {

// listMessages() reads these columns by index, so their order is fixed: id is 0 and kind is 15. A
// new column belongs at the end, or the later indexes shift. session_id is absent because the
// reader already knows it.
const char* const messageColumns = "id, role, text, sources_json, created_at, image, attachment_name, context_json, attachment_text, "
                                   "device, attachment_doc_id, attachment_project_id, trace_json, pinned, excluded, kind";

// The columns of a request row in the order readRequest() takes them; the trace is left out of
// the listings (a NULL in its place).
QString requestColumns(bool withTrace)
{
    // The NULL keeps the column count equal in both forms. Index 14 is the trace or nothing, and
    // model stays at 15, cost_usd at 16 and created_at at 17, so one reader serves both.
    return QStringLiteral("id, project_id, session, client, endpoint, question, system_text, answer, status, duration_ms, queue_ms, "
                          "tokens_in, tokens_out, hits, ")
        + (withTrace ? QStringLiteral("trace_json") : QStringLiteral("NULL")) + QStringLiteral(", model, cost_usd, created_at");
}

// Turns the statement's current row into a record, so nextRow() must have returned true before.
// The indexes follow requestColumns(), and a change to either has to be made in both.
APIRequestRecord readRequest(const KBStatement& st)
{
    APIRequestRecord r;
    r.id = st.text(0);
    r.projectId = st.text(1);
    r.session = st.optionalText(2);
    r.client = st.optionalText(3);
    r.endpoint = st.text(4);
    r.question = st.text(5);
    r.system = st.optionalText(6);
    r.answer = st.optionalText(7);
    r.status = st.int64(8);
    r.durationMs = st.int64(9);
    // These figures are optional, so a value that was never recorded stays distinct from a
    // measured 0.
    r.queueMs = st.optionalInt64(10);
    r.tokensIn = st.optionalInt64(11);
    r.tokensOut = st.optionalInt64(12);
    r.hits = st.optionalInt64(13);
    r.traceJSON = st.optionalText(14);
    r.model = st.optionalText(15);
    r.costUSD = st.optionalReal(16);
    r.createdAt = st.date(17);
    return r;
}

// Both queries of listCustomCommands() select their columns in this order. A NULL project_id marks
// a command that belongs to no single project.
KBCustomCommand readCommand(const KBStatement& st)
{
    return KBCustomCommand { st.text(0), st.optionalText(1), st.text(2), st.text(3), st.date(4) };
}

// A negative limit asks for no rows (SQLite would read it as no limit at all).
qint64 rowLimit(qint64 limit) { return std::max<qint64>(0, limit); }

} // namespace

// ---- Sessions -------------------------------------------------------------------------------------

QList<ChatSession> KnowledgeBaseStore::listSessions(const std::optional<QString>& projectId)
{
    auto guard = lock();
    openIfNeeded();
    QList<ChatSession> sessions = scoped(projectId, [&] {
        QList<ChatSession> here;
        // The placeholder exists only when a project is given, so the bind below hangs on the same
        // condition.
        KBStatement st = prepare(QStringLiteral("SELECT id, project_id, title, created_at, updated_at, smart_search_id FROM chat_sessions")
                     + (projectId ? QStringLiteral(" WHERE project_id = ?") : QString()) + QStringLiteral(" ORDER BY updated_at DESC"));
        if (projectId)
            st.bindText(1, *projectId);
        while (st.nextRow())
            here.append(ChatSession { st.text(0), st.text(1), st.text(2), st.date(3), st.date(4), st.optionalText(5) });
        return here;
    });
    // Each connection returns its own sessions newest first; once several are joined, the list has
    // to be sorted again by the same rule. Sessions updated at 9 and 5 in one and at 7 in another
    // end up as 9, 7, 5.
    resortMerged(projectId, sessions, [](const ChatSession& a, const ChatSession& b) { return a.updatedAt > b.updatedAt; });
    return sessions;
}

void KnowledgeBaseStore::upsertSession(const QString& id, const QString& projectId, const QString& title, Date createdAt, Date updatedAt,
                                       const std::optional<QString>& smartSearchId)
{
    auto guard = lock();
    openIfNeeded();
    writeProject(projectId, [&] {
        // For a stored id the project and created_at stay, while title, updated_at and
        // smart_search_id are all overwritten. A caller that only wants a new title must pass the
        // current smart search again, or the link is lost; renameSession() avoids that.
        KBStatement st = prepare("INSERT INTO chat_sessions (id, project_id, title, created_at, updated_at, smart_search_id) "
                                 "VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT(id) DO UPDATE SET "
                                 "title = excluded.title, updated_at = excluded.updated_at, smart_search_id = excluded.smart_search_id");
        st.bindText(1, id);
        st.bindText(2, projectId);
        st.bindText(3, title);
        st.bindDate(4, createdAt);
        st.bindDate(5, updatedAt);
        st.bindOptionalText(6, smartSearchId);
        stepDone(st);
    });
}

void KnowledgeBaseStore::renameSession(const QString& id, const QString& title)
{
    auto guard = lock();
    openIfNeeded();
    // The session's row decides the connection, with the main one as fallback. An unknown id
    // therefore ends in an UPDATE that matches nothing. updated_at is left alone, so a rename does
    // not move the session in listSessions().
    onRowOrMain("chat_sessions", id, [&] {
        KBStatement st = prepare("UPDATE chat_sessions SET title = ? WHERE id = ?");
        st.bindText(1, title);
        st.bindText(2, id);
        stepDone(st);
    });
}

// Setting updated_at to now moves the session to the front of listSessions(), which sorts by that
// column. addMessage() relies on this after its insert.
void KnowledgeBaseStore::touchSession(const QString& id)
{
    auto guard = lock();
    openIfNeeded();
    onRowOrMain("chat_sessions", id, [&] {
        KBStatement st = prepare("UPDATE chat_sessions SET updated_at = ? WHERE id = ?");
        st.bindDate(1, Date::now());
        st.bindText(2, id);
        stepDone(st);
    });
}

void KnowledgeBaseStore::deleteSession(const QString& id)
{
    auto guard = lock();
    openIfNeeded();
    onRowOrMain("chat_sessions", id, [&] {
        // Only the id is needed, as onRowOrMain() finds the connection; deleting an id that does
        // not exist changes no row.
        KBStatement st = prepare("DELETE FROM chat_sessions WHERE id = ?");
        st.bindText(1, id);
        stepDone(st);
    });
}

std::optional<ChatSession> KnowledgeBaseStore::session(const QString& id)
{
    auto guard = lock();
    openIfNeeded();
    const auto connection = locate("chat_sessions", "id", id);
    // Unlike the writing methods, a read has no need to fall back on the main connection: if no
    // connection holds the row, there is nothing to return.
    if (!connection)
        return std::nullopt;
    return on(*connection, [&]() -> std::optional<ChatSession> {
        KBStatement st = prepare("SELECT id, project_id, title, created_at, updated_at, smart_search_id FROM chat_sessions WHERE id = ?");
        st.bindText(1, id);
        if (!st.nextRow())
            return std::nullopt;
        return ChatSession { st.text(0), st.text(1), st.text(2), st.date(3), st.date(4), st.optionalText(5) };
    });
}

// ---- Messages -------------------------------------------------------------------------------------

QList<ChatMessage> KnowledgeBaseStore::listMessages(const QString& sessionId)
{
    auto guard = lock();
    openIfNeeded();
    // Messages are looked up where their session lives, the same choice addMessage() makes when it
    // stores them. An unknown session gives an empty list.
    const auto connection = locate("chat_sessions", "id", sessionId);
    if (!connection)
        return {};
    return on(*connection, [&] {
        QList<ChatMessage> messages;
        // The id breaks ties between messages with the same created_at, so the order is the same
        // on every read.
        KBStatement st = prepare(QStringLiteral("SELECT ") + QLatin1String(messageColumns)
                                 + QStringLiteral(" FROM chat_messages WHERE session_id = ? ORDER BY created_at, id"));
        st.bindText(1, sessionId);
        while (st.nextRow()) {
            ChatMessage m;
            m.id = st.text(0);
            // Filled from the argument, as the query selects by it and does not return it.
            m.sessionId = sessionId;
            m.role = chatRoleFromColumn(st.text(1));
            m.text = st.text(2);
            m.sourcesJSON = st.optionalText(3);
            m.createdAt = st.date(4);
            m.imageData = st.blob(5);
            m.attachmentName = st.optionalText(6);
            m.contextJSON = st.optionalText(7);
            m.attachmentText = st.optionalText(8);
            m.device = st.optionalText(9);
            m.attachmentDocId = st.optionalText(10);
            m.attachmentProjectId = st.optionalText(11);
            m.traceJSON = st.optionalText(12);
            m.pinned = st.flag(13);
            m.excludedFromContext = st.flag(14);
            m.kind = st.optionalText(15);
            messages.append(std::move(m));
        }
        return messages;
    });
}

void KnowledgeBaseStore::addMessage(const ChatMessage& m, bool orIgnore)
{
    auto guard = lock();
    openIfNeeded();
    // A session that no open connection holds sends the insert to the main database, where the
    // foreign key refuses it (OR IGNORE does not ignore that).
    onRowOrMain("chat_sessions", m.sessionId, [&] {
        // With orIgnore a message whose id is already stored is left as it is; without it the
        // insert is refused. The columns here include session_id in second place, so the numbers
        // below differ from the read indexes: kind is parameter 17 here and index 15 in
        // listMessages().
        KBStatement st = prepare(QStringLiteral("INSERT ") + (orIgnore ? QStringLiteral("OR IGNORE ") : QString())
                                 + QStringLiteral("INTO chat_messages (id, session_id, role, text, sources_json, created_at, image, "
                                                  "attachment_name, context_json, attachment_text, device, attachment_doc_id, "
                                                  "attachment_project_id, trace_json, pinned, excluded, kind) "
                                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        st.bindText(1, m.id);
        st.bindText(2, m.sessionId);
        st.bindText(3, rawValue(m.role));
        st.bindText(4, m.text);
        st.bindOptionalText(5, m.sourcesJSON);
        st.bindDate(6, m.createdAt);
        st.bindOptionalBlob(7, m.imageData);
        st.bindOptionalText(8, m.attachmentName);
        st.bindOptionalText(9, m.contextJSON);
        st.bindOptionalText(10, m.attachmentText);
        st.bindOptionalText(11, m.device);
        st.bindOptionalText(12, m.attachmentDocId);
        st.bindOptionalText(13, m.attachmentProjectId);
        st.bindOptionalText(14, m.traceJSON);
        st.bindFlag(15, m.pinned);
        st.bindFlag(16, m.excludedFromContext);
        st.bindOptionalText(17, m.kind);
        stepDone(st);
    });
    // Runs after the insert, outside its lambda, and looks up the session's connection anew. It
    // takes the lock a second time while this method still holds it, so the lock has to be
    // re-entrant. It also runs when OR IGNORE has skipped the message, so updated_at moves in that
    // case too.
    touchSession(m.sessionId);
}

void KnowledgeBaseStore::setMessageContextFlags(const QString& id, std::optional<bool> pinned, std::optional<bool> excluded)
{
    auto guard = lock();
    openIfNeeded();
    // With neither flag given there is nothing to write, and the search for the message's row is
    // spared.
    if (!pinned && !excluded)
        return;
    onRowOrMain("chat_messages", id, [&] {
        // Each flag has its own UPDATE so that one not passed keeps its stored value: pinned =
        // true with no excluded leaves the excluded column untouched.
        if (pinned) {
            KBStatement st = prepare("UPDATE chat_messages SET pinned = ? WHERE id = ?");
            st.bindFlag(1, *pinned);
            st.bindText(2, id);
            stepDone(st);
        }
        if (excluded) {
            KBStatement st = prepare("UPDATE chat_messages SET excluded = ? WHERE id = ?");
            st.bindFlag(1, *excluded);
            st.bindText(2, id);
            stepDone(st);
        }
    });
}

void KnowledgeBaseStore::setMessageImage(const QString& id, const QByteArray& imageData)
{
    auto guard = lock();
    openIfNeeded();
    onRowOrMain("chat_messages", id, [&] {
        // Only the image column is replaced; the text and flags of the message stay, and the
        // session's updated_at does not move.
        KBStatement st = prepare("UPDATE chat_messages SET image = ? WHERE id = ?");
        st.bindBlob(1, imageData);
        st.bindText(2, id);
        stepDone(st);
    });
}

// ---- Quick commands -------------------------------------------------------------------------------

QList<KBCustomCommand> KnowledgeBaseStore::listCustomCommands(const std::optional<QString>& projectId)
{
    auto guard = lock();
    openIfNeeded();
    // Commands without a project are kept in the main database, so they are read there whichever
    // project is asked for.
    QList<KBCustomCommand> commands = on(Connection::main(), [&] {
        QList<KBCustomCommand> global;
        KBStatement st = prepare("SELECT id, project_id, name, prompt, created_at FROM custom_commands WHERE project_id IS NULL ORDER BY name");
        while (st.nextRow())
            global.append(readCommand(st));
        return global;
    });
    // The project's own commands follow the global ones and the two groups are not sorted
    // together: globals "b, d" and own "a, c" give b, d, a, c. Without a project only the globals
    // are returned.
    if (projectId) {
        commands += readOnProject(*projectId, [&] {
            QList<KBCustomCommand> own;
            KBStatement st = prepare("SELECT id, project_id, name, prompt, created_at FROM custom_commands WHERE project_id = ? ORDER BY name");
            st.bindText(1, *projectId);
            while (st.nextRow())
                own.append(readCommand(st));
            return own;
        });
    }
    return commands;
}

void KnowledgeBaseStore::saveCustomCommand(const KBCustomCommand& command)
{
    auto guard = lock();
    openIfNeeded();
    // The same statement serves both targets. It is prepared only when the lambda runs, and so on
    // the connection chosen below.
    const auto write = [&] {
        // Saving a stored id again changes its name and prompt only; project_id and created_at
        // keep their first values.
        KBStatement st = prepare("INSERT INTO custom_commands (id, project_id, name, prompt, created_at) VALUES (?, ?, ?, ?, ?) "
                                 "ON CONFLICT(id) DO UPDATE SET name = excluded.name, prompt = excluded.prompt");
        st.bindText(1, command.id);
        st.bindOptionalText(2, command.projectId);
        st.bindText(3, command.name);
        st.bindText(4, command.prompt);
        st.bindDate(5, command.createdAt);
        stepDone(st);
    };
    // A command without a project must go to the main connection, since that is where
    // listCustomCommands() looks for global ones.
    if (command.projectId)
        writeProject(*command.projectId, write);
    else
        on(Connection::main(), write);
}

void KnowledgeBaseStore::deleteCustomCommand(const QString& id)
{
    auto guard = lock();
    openIfNeeded();
    // The id alone does not say whether the command is global or a project's, so its row is looked
    // up first.
    onRowOrMain("custom_commands", id, [&] {
        KBStatement st = prepare("DELETE FROM custom_commands WHERE id = ?");
        st.bindText(1, id);
        stepDone(st);
    });
}

// ---- Request log ----------------------------------------------------------------------------------

void KnowledgeBaseStore::addAPIRequest(const APIRequestRecord& r)
{
    auto guard = lock();
    openIfNeeded();
    writeProject(r.projectId, [&] {
        // A request may be written more than once under one id, for example first with status 0
        // and again with its result. What identifies it (project, session, client, endpoint,
        // question, created_at) stays from the first write. The result columns are all replaced,
        // so a value left unset the second time overwrites the earlier one.
        KBStatement st = prepare("INSERT INTO api_requests (id, project_id, session, client, endpoint, question, answer, status, duration_ms, "
                                 "queue_ms, tokens_in, tokens_out, hits, trace_json, model, cost_usd, created_at, system_text) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(id) DO UPDATE SET "
                                 "answer = excluded.answer, status = excluded.status, duration_ms = excluded.duration_ms, "
                                 "queue_ms = excluded.queue_ms, tokens_in = excluded.tokens_in, tokens_out = excluded.tokens_out, "
                                 "hits = excluded.hits, trace_json = excluded.trace_json, model = excluded.model, "
                                 "cost_usd = excluded.cost_usd, system_text = excluded.system_text");
        st.bindText(1, r.id);
        st.bindText(2, r.projectId);
        st.bindOptionalText(3, r.session);
        st.bindOptionalText(4, r.client);
        st.bindText(5, r.endpoint);
        st.bindText(6, r.question);
        st.bindOptionalText(7, r.answer);
        st.bindInt64(8, r.status);
        st.bindInt64(9, r.durationMs);
        st.bindOptionalInt64(10, r.queueMs);
        st.bindOptionalInt64(11, r.tokensIn);
        st.bindOptionalInt64(12, r.tokensOut);
        st.bindOptionalInt64(13, r.hits);
        st.bindOptionalText(14, r.traceJSON);
        st.bindOptionalText(15, r.model);
        st.bindOptionalDouble(16, r.costUSD);
        st.bindDate(17, r.createdAt);
        // system_text stands last in this INSERT, as parameter 18, although requestColumns() lists
        // it before the answer. The two orders are independent.
        st.bindOptionalText(18, r.system);
        stepDone(st);
        // Called inside writeProject(), because the trimming counts on whatever connection is
        // current. Each write thus also checks the size of the project's log.
        trimAPIRequests(r.projectId);
    });
}

// Takes no lock and chooses no connection itself, so it has to be called with the lock held and
// from within writeProject() for the same project, as addAPIRequest() does.
void KnowledgeBaseStore::trimAPIRequests(const QString& projectId)
{
    KBStatement count = prepare("SELECT count(*) FROM api_requests WHERE project_id = ?");
    count.bindText(1, projectId);
    const qint64 rows = count.nextRow() ? count.int64(0) : 0;
    // The count has been stepped to its row but not to its end. Finalizing it here keeps an open
    // read from lasting into the deletes below.
    count.finalize();
    // Two bounds keep the trimming rare as long as the first is the larger. If, say, it were 120
    // with 100 to keep, row 121 would trigger a cut to 100, and the next one would come only after
    // 21 more rows. A count equal to the bound is left alone.
    if (rows <= apiRequestTrimAbove)
        return;
    // No age limit is passed, so only the number of rows counts. The call takes the lock and
    // enters writeProject() once more, nested in the caller's.
    pruneAPIRequests(projectId, std::nullopt, apiRequestKeep);
    CoreLog::write(QStringLiteral("API-LOG"), QStringLiteral("aufgeräumt: %1 → %2 in %3").arg(rows).arg(apiRequestKeep).arg(projectId));
}

QList<APIRequestRecord> KnowledgeBaseStore::listAPIRequests(const QString& projectId, qint64 limit)
{
    auto guard = lock();
    openIfNeeded();
    return readOnProject(projectId, [&] {
        QList<APIRequestRecord> requests;
        // The listing leaves out the traces; apiRequest() fetches the one of a single record.
        // Newest come first, and the id settles equal times, so the limit cuts at the same place
        // on every read.
        KBStatement st = prepare(QStringLiteral("SELECT ") + requestColumns(false)
                                 + QStringLiteral(" FROM api_requests WHERE project_id = ? ORDER BY created_at DESC, id ASC LIMIT ?"));
        st.bindText(1, projectId);
        // The limit passes through rowLimit(), so 0 and -5 both give an empty list.
        st.bindInt64(2, rowLimit(limit));
        while (st.nextRow())
            requests.append(readRequest(st));
        return requests;
    });
}

QList<APIRequestRecord> KnowledgeBaseStore::listAPIRequests(const QString& projectId, const QString& session, qint64 limit)
{
    auto guard = lock();
    openIfNeeded();
    QList<APIRequestRecord> requests = readOnProject(projectId, [&] {
        QList<APIRequestRecord> newest;
        // Sorted newest first so that the limit keeps the latest requests of the session; an
        // ascending sort would keep its oldest ones instead.
        KBStatement st = prepare(QStringLiteral("SELECT ") + requestColumns(false)
                                 + QStringLiteral(" FROM api_requests WHERE project_id = ? AND session = ? "
                                                  "ORDER BY created_at DESC, id ASC LIMIT ?"));
        st.bindText(1, projectId);
        st.bindText(2, session);
        st.bindInt64(3, rowLimit(limit));
        while (st.nextRow())
            newest.append(readRequest(st));
        return newest;
    });
    // Turns the selection into reading order, oldest first. With requests at times 1 to 5 and a
    // limit of 3, the query yields 5, 4, 3 and the caller gets 3, 4, 5.
    std::reverse(requests.begin(), requests.end());
    return requests;
}

std::optional<APIRequestRecord> KnowledgeBaseStore::apiRequest(const QString& id)
{
    auto guard = lock();
    openIfNeeded();
    const auto connection = locate("api_requests", "id", id);
    if (!connection)
        return std::nullopt;
    return on(*connection, [&]() -> std::optional<APIRequestRecord> {
        // A single record is read with its trace, which the listings omit.
        KBStatement st = prepare(QStringLiteral("SELECT ") + requestColumns(true) + QStringLiteral(" FROM api_requests WHERE id = ?"));
        st.bindText(1, id);
        if (!st.nextRow())
            return std::nullopt;
        return readRequest(st);
    });
}

qint64 KnowledgeBaseStore::countAPIRequests(const QString& projectId)
{
    auto guard = lock();
    openIfNeeded();
    return readOnProject(projectId, [&] {
        // Counts the project's rows whatever their status, so requests still at status 0 are
        // included.
        KBStatement st = prepare("SELECT count(*) FROM api_requests WHERE project_id = ?");
        st.bindText(1, projectId);
        return st.nextRow() ? st.int64(0) : qint64(0);
    });
}

// Changes the project's rows that still have status 0 to the aborted status and returns how many
// there were. Their age is not looked at, so a request still in progress is marked too, until a
// later addAPIRequest() for its id overwrites the status.
qint64 KnowledgeBaseStore::markStaleAPIRequestsAborted(const QString& projectId)
{
    auto guard = lock();
    openIfNeeded();
    return writeProject(projectId, [&] {
        KBStatement st = prepare("UPDATE api_requests SET status = ? WHERE project_id = ? AND status = 0");
        st.bindInt64(1, apiRequestAborted);
        st.bindText(2, projectId);
        stepDone(st);
        // sqlite3_changes64() reports on the latest completed statement of a connection, so it is
        // read directly after the UPDATE and inside the lambda, where handle() is still the same
        // connection.
        return qint64(sqlite3_changes64(handle()));
    });
}

// Applies up to two independent rules, age first and then number, and returns the total removed.
// With rows at times 1, 2, 5, 6, 7, a cutoff of 3 and keep = 2, the first rule removes 1 and 2,
// the second removes 5, and the result is 3. With neither rule given nothing is deleted.
qint64 KnowledgeBaseStore::pruneAPIRequests(const QString& projectId, std::optional<Date> olderThan, std::optional<qint64> keep)
{
    auto guard = lock();
    openIfNeeded();
    return writeProject(projectId, [&] {
        qint64 removed = 0;
        if (olderThan) {
            // The comparison is strict: a request created exactly at the cutoff stays.
            KBStatement st = prepare("DELETE FROM api_requests WHERE project_id = ? AND created_at < ?");
            st.bindText(1, projectId);
            st.bindDate(2, *olderThan);
            stepDone(st);
            removed += sqlite3_changes64(handle());
        }
        if (keep) {
            // The subquery picks the newest rows in the order listAPIRequests() uses, so the rows
            // kept are those it would list first. The outer project condition is essential: other
            // projects' ids are not in the subquery either, and their rows in the same table would
            // be deleted. ?1 appears twice but is bound once.
            KBStatement st = prepare("DELETE FROM api_requests WHERE project_id = ?1 AND id NOT IN "
                                     "(SELECT id FROM api_requests WHERE project_id = ?1 ORDER BY created_at DESC, id ASC LIMIT ?2)");
            st.bindText(1, projectId);
            // A keep of 0 or less makes the subquery empty, so NOT IN holds for each row and the
            // project's whole log is removed.
            st.bindInt64(2, rowLimit(*keep));
            stepDone(st);
            // Added to the earlier figure, because the change count covers only the latest
            // statement and not both deletes.
            removed += sqlite3_changes64(handle());
        }
        return removed;
    });
}

void KnowledgeBaseStore::deleteAPIRequests(const QString& projectId)
{
    auto guard = lock();
    openIfNeeded();
    writeProject(projectId, [&] {
        // Empties the log of this one project, whatever the age or status of its rows; the
        // condition spares other projects' rows in the same table.
        KBStatement st = prepare("DELETE FROM api_requests WHERE project_id = ?");
        st.bindText(1, projectId);
        stepDone(st);
    });
}
