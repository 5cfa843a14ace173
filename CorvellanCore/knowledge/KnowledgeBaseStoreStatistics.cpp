// Counts over the open connections, content checks and the backup of the knowledge base.
#include "knowledge/KnowledgeBaseStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <system_error>

namespace {

// Gathers figures about the stored content and writes backups. The public methods take the lock
// and call openIfNeeded before they touch a connection, and the helpers countHere and
// anyRowOnOpenConnections rely on that. Queries run on whichever connection on() has made current,
// so the same SQL serves the main database and an open vault. A locked vault cannot be read, so
// the methods for a single project answer with empty figures or false for it.
qint64 fileBytes(const QString& path)
{
    qint64 total = 0;
    // In WAL mode recent changes may sit only in the log beside the file. A database of 4096 bytes
    // with a log of 8192 and a shared-memory file of 32768 counts as 45056; missing files add
    // nothing.
    for (const QString& suffix : { QString(), QStringLiteral("-wal"), QStringLiteral("-shm") }) {
        const QFileInfo info(path + suffix);
        if (info.exists())
            total += info.size();
    }
    return total;
}

// Reports every file failure with the same io_error code, so only the message tells them apart.
[[noreturn]] void throwFileError(const QString& message)
{
    throw std::system_error(std::make_error_code(std::errc::io_error), message.toStdString());
}

} // namespace

// Returns the first column of the first row on the current connection. A statement that cannot be
// prepared and a result without rows both give 0, so a caller cannot tell them from a real zero.
qint64 KnowledgeBaseStore::countHere(const char* sql, const std::optional<QString>& projectId)
{
    auto st = prepareIfValid(QString::fromLatin1(sql));
    if (!st)
        return 0;
    // The SQL must contain a placeholder exactly when a project is passed.
    if (projectId)
        st->bindText(1, *projectId);
    return st->nextRow() ? st->int64(0) : 0;
}

// Works in passes: figures per project from the main database, corrections from the open vaults,
// file sizes, the embedding dimension and last the totals over all open connections.
KnowledgeBaseStore::Statistics KnowledgeBaseStore::statistics()
{
    auto guard = lock();
    openIfNeeded();
    Statistics stats;
    on(Connection::main(), [&] {
        // Separate subqueries keep the counts independent. Joining documents and sessions in one
        // query would multiply them: 3 documents and 2 chats would give 6 rows.
        KBStatement st = prepare("SELECT p.id, p.name,\n"
                                 "  (SELECT count(*) FROM kb_documents d WHERE d.project_id = p.id AND d.source_type = 'document'),\n"
                                 "  (SELECT count(*) FROM kb_documents d WHERE d.project_id = p.id AND d.source_type = 'qa'),\n"
                                 "  (SELECT coalesce(sum(d.chunk_count), 0) FROM kb_documents d WHERE d.project_id = p.id),\n"
                                 "  (SELECT count(*) FROM chat_sessions s WHERE s.project_id = p.id)\n"
                                 "FROM projects p ORDER BY p.created_at");
        while (st.nextRow())
            stats.perProject.append({ st.text(0), st.text(1), st.int64(2), st.int64(3), st.int64(4), st.int64(5) });
    });
    for (Statistics::ProjectStats& project : stats.perProject) {
        // Projects without an open vault keep the figures just read from the main database, and
        // that includes locked vaults.
        if (!m_vaultHandles.contains(project.id))
            continue;
        on(Connection::vault(project.id), [&] {
            // No project filter is needed, because a vault file holds the rows of one project
            // only.
            project.documents = countHere("SELECT count(*) FROM kb_documents WHERE source_type = 'document'");
            project.qaPairs = countHere("SELECT count(*) FROM kb_documents WHERE source_type = 'qa'");
            project.chunks = countHere("SELECT coalesce(sum(chunk_count), 0) FROM kb_documents");
            project.chats = countHere("SELECT count(*) FROM chat_sessions");
        });
    }
    // SQLite gives no usable name for an in-memory or temporary database, which then adds no
    // bytes.
    if (const char* mainPath = sqlite3_db_filename(m_db, "main"); mainPath && *mainPath)
        stats.databaseBytes += fileBytes(QFile::decodeName(mainPath));
    // Only open vaults are added here, so the size of a locked one is not part of databaseBytes.
    for (auto it = m_vaultHandles.keyBegin(); it != m_vaultHandles.keyEnd(); ++it)
        if (const auto path = vaultDatabasePath(*it))
            stats.databaseBytes += fileBytes(*path);
    const QList<Connection> connections = openConnections();
    for (const Connection& connection : connections) {
        // A connection without chunks yields 0, so the search goes on until one of them has a
        // chunk.
        stats.embeddingDimensions = on(connection, [&] { return countHere("SELECT embedding_dim FROM kb_chunks LIMIT 1"); });
        if (stats.embeddingDimensions != 0)
            break;
    }
    for (const Connection& connection : connections) {
        on(connection, [&] {
            stats.totalDocuments += countHere("SELECT count(*) FROM kb_documents WHERE source_type = 'document'");
            stats.totalQAPairs += countHere("SELECT count(*) FROM kb_documents WHERE source_type = 'qa'");
            // Counts the chunk rows themselves, while the figures per project add up the
            // chunk_count stored with each document.
            stats.totalChunks += countHere("SELECT count(*) FROM kb_chunks");
            stats.totalTextCharacters += countHere("SELECT coalesce(sum(length(text)), 0) FROM kb_chunks");
            stats.totalSessions += countHere("SELECT count(*) FROM chat_sessions");
            stats.totalMessages += countHere("SELECT count(*) FROM chat_messages");
        });
    }
    return stats;
}

KnowledgeBaseStore::ProjectDetailStats KnowledgeBaseStore::projectStatistics(const QString& projectId)
{
    auto guard = lock();
    openIfNeeded();
    if (isLockedVault(projectId))
        return {};
    // An open vault is asked directly; any other project is looked up in the main database.
    const Connection connection = m_vaultHandles.contains(projectId) ? Connection::vault(projectId) : Connection::main();
    return on(connection, [&] {
        ProjectDetailStats stats;
        stats.documents = countHere("SELECT count(*) FROM kb_documents WHERE project_id = ? AND source_type = 'document'", projectId);
        stats.qaPairs = countHere("SELECT count(*) FROM kb_documents WHERE project_id = ? AND source_type = 'qa'", projectId);
        stats.chunks = countHere("SELECT coalesce(sum(chunk_count), 0) FROM kb_documents WHERE project_id = ?", projectId);
        // Chunks carry no project of their own, so the filter has to go through their document.
        stats.textCharacters = countHere("SELECT coalesce(sum(length(c.text)), 0) FROM kb_chunks c JOIN kb_documents d ON d.id = c.doc_id "
                                         "WHERE d.project_id = ?",
                                         projectId);
        stats.chats = countHere("SELECT count(*) FROM chat_sessions WHERE project_id = ?", projectId);
        stats.messages = countHere("SELECT count(*) FROM chat_messages m JOIN chat_sessions s ON s.id = m.session_id WHERE s.project_id = ?",
                                   projectId);
        return stats;
    });
}

// Stops at the first connection that returns a row. The SQL must not have placeholders, as nothing
// is bound.
bool KnowledgeBaseStore::anyRowOnOpenConnections(const char* sql)
{
    for (const Connection& connection : openConnections()) {
        if (on(connection, [&] { return prepare(sql).nextRow(); }))
            return true;
    }
    return false;
}

bool KnowledgeBaseStore::hasAnyChunks()
{
    auto guard = lock();
    openIfNeeded();
    return anyRowOnOpenConnections("SELECT 1 FROM kb_chunks LIMIT 1");
}

bool KnowledgeBaseStore::anyProjectHasContent()
{
    auto guard = lock();
    openIfNeeded();
    return anyRowOnOpenConnections("SELECT 1 FROM kb_documents LIMIT 1");
}

bool KnowledgeBaseStore::projectHasContent(const QString& projectId)
{
    auto guard = lock();
    openIfNeeded();
    // False therefore means that no content can be seen, not that the vault is empty.
    if (isLockedVault(projectId))
        return false;
    const Connection connection = m_vaultHandles.contains(projectId) ? Connection::vault(projectId) : Connection::main();
    return on(connection, [&] {
        KBStatement st = prepare("SELECT 1 FROM kb_documents WHERE project_id = ? LIMIT 1");
        st.bindText(1, projectId);
        return st.nextRow();
    });
}

// Returns the path of the main copy; vault copies go into a folder beside it. Any failure leaves
// by exception, and copies finished before it stay on disk.
QString KnowledgeBaseStore::backupDatabase()
{
    auto guard = lock();
    openIfNeeded();
    const QString backups = directory() + QLatin1Char('/') + backupsFolderName;
    if (!QDir().mkpath(backups))
        throwFileError(QStringLiteral("cannot create ") + backups);
    // Colons are not allowed in file names on every platform, so 03:04:05.678Z becomes
    // 03-04-05.678Z. The milliseconds keep successive backups apart, which matters because VACUUM
    // INTO refuses a target that already has content.
    const QString stamp = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).replace(QLatin1Char(':'), QLatin1Char('-'));
    const QString copy = backups + QStringLiteral("/KnowledgeBase-") + stamp + QStringLiteral(".sqlite");
    QString quoted = copy;
    // The path becomes an SQL string literal, where a single quote is written twice: it's turns
    // into it''s.
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    // Writes one complete file that includes changes still in the log, which a plain file copy
    // would miss. SQLite does not allow this inside an open transaction.
    on(Connection::main(), [&] { exec(QStringLiteral("VACUUM INTO '") + quoted + QLatin1Char('\'')); });
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    const QDir vaults(directory() + QLatin1Char('/') + vaultsFolderName);
    QStringList names;
    // The shared-memory files are left out because SQLite rebuilds them from the log. Log files
    // are kept, since a vault that is not open here cannot be checkpointed below.
    for (const QString& name : vaults.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted))
        if (!name.startsWith(QLatin1Char('.')) && !name.endsWith(QStringLiteral("-shm")))
            names.append(name);
    if (names.isEmpty())
        return copy;
    // The open vaults' logs go into their files first, so that each copy is complete by itself.
    for (auto it = m_vaultHandles.keyBegin(); it != m_vaultHandles.keyEnd(); ++it)
        on(Connection::vault(*it), [&] { exec("PRAGMA wal_checkpoint(TRUNCATE);"); });
    // The shared stamp shows which vault folder belongs to which main copy.
    const QString vaultCopies = backups + QStringLiteral("/KnowledgeBase-") + stamp + QStringLiteral("-vaults");
    if (!QDir().mkpath(vaultCopies))
        throwFileError(QStringLiteral("cannot create ") + vaultCopies);
    for (const QString& name : names) {
        if (!QFile::copy(vaults.filePath(name), vaultCopies + QLatin1Char('/') + name))
            throwFileError(QStringLiteral("cannot copy ") + vaults.filePath(name));
    }
    return copy;
}
