// Vault files: one database file per vault project, encrypted page by page with the vault's data
// key by the page layer. A vault is unlocked exactly while its file is open. Keys reach the layer
// through its key registry, never through SQL text; every file opened or attached with a key is
// checked to be keyed before anything is read from it or copied into it.
#include "knowledge/KnowledgeBaseStore.h"

#include "foundation/CoreLog.h"
#include "foundation/Paths.h"
#include "foundation/Text.h"
#include "knowledge/CipherPageCodec.h"
#include "knowledge/CipherVfs.h"
#include "platform/Crypto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

const QString vaultDbLog = QStringLiteral("VAULT DB");

// The chunk ids of a vault file start at a random point of [2^44, 2^51], far above the main
// database's range, so chunk ids stay unique when rows are copied between files.
constexpr qint64 chunkIdSeedBase = qint64(1) << 44;
// The + 1 makes the upper end inclusive: a draw of chunkIdSeedSpan - 1 added to chunkIdSeedBase is
// exactly 2^51.
constexpr quint64 chunkIdSeedSpan = 2234207627640833ULL;   // 2^51 - 2^44 + 1

// The page layer takes 32-byte data keys only. A key of another length fails as the store's
// error, like a wrong key, before the layer is asked to register it.
void requireDataKeyLength(const SecureBytes& key)
{
    // With a 16-byte key the message reads "a vault key has 16 bytes, not 32". Throwing
    // KBStoreError matters, because setVaultKey catches that type and no other.
    if (key.size() != std::size_t(CipherPageCodec::keySize))
        throw KBStoreError::sqlError(QStringLiteral("a vault key has %1 bytes, not %2").arg(key.size()).arg(CipherPageCodec::keySize));
}

// Whether another process has the database file open through SQLite: an open connection holds a
// lock in the file's lock bytes (from 2^30) as long as it is open.
bool isOpenInAnotherProcess(const QString& path)
{
    // Record locks belong to the process, and closing any descriptor of a file drops all locks the
    // process holds on it. So this must not run on a vault that this process has open through
    // SQLite; removeUnclaimedVaultFiles skips the ids in m_vaultHandles before it asks.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    // A missing file counts as not open. That lets a leftover -wal or -shm file without its
    // database file still go on to removal.
    if (fd < 0)
        return false;
    struct flock probe {};
    // A write lock is probed because it conflicts with shared and exclusive locks alike; a
    // read-lock probe would miss a connection that holds a shared lock. F_GETLK takes no lock
    // itself.
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = 0x40000000;
    probe.l_len = 512;
    // fcntl overwrites l_type: F_UNLCK means that nothing conflicts, any other value describes the
    // lock found. Locks of this process are not reported.
    const bool locked = ::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
    ::close(fd);
    return locked;
}

} // namespace

// ---- Opening and closing --------------------------------------------------------------------------

void KnowledgeBaseStore::openVaultConnection(const QString& projectId, const QString& path, const SecureBytes* key)
{
    // An open vault stays as it is, and a key passed in for it is not compared with the one in
    // use. To change the key, the vault has to be closed first.
    if (m_vaultHandles.contains(projectId))
        return;
    // A folder that cannot be made lets the open below fail with the library's message.
    Paths::ensurePrivateFolder(QFileInfo(path).absolutePath());
    openIfNeeded();
    // Read before the vault becomes the active connection, because inside the scope below
    // statements run on the vault and would see its mirrored tags, not the master list.
    const QList<KBTag> mainTags = listTagsOnMain();
    sqlite3* vault = nullptr;
    {
        // The open file keeps what it needs of the key; the registry forgets (and wipes) it at
        // the end of this scope.
        std::optional<CipherVfs::ScopedKey> registered;
        // A null key registers nothing and also skips the isKeyed check below, so the two tests of
        // the pointer belong together.
        if (key) {
            requireDataKeyLength(*key);
            registered.emplace(path, *key);
        }
        vault = openConnection(path);
    }
    // Entered before the set-up, since the scope and the repair below are given the project id and
    // not the handle. From here on a failure must take the entry out again, which the catch block
    // does.
    m_vaultHandles.insert(projectId, vault);
    try {
        {
            ActiveConnectionScope scope(*this, projectId);
            // In place of the key statement: the file must have been opened keyed, else it is
            // refused before a page is read (fail closed).
            if (key && !CipherVfs::isKeyed(vault, "main"))
                throw KBStoreError::sqlError(QStringLiteral("the vault file was not opened encrypted"));
            // The key check: a wrong key fails here with "file is not a database".
            exec("SELECT count(*) FROM sqlite_master;");
            // Runs after the key check, so that a wrong key fails on a plain read. The steps after
            // it need the vault's tables: SQLite creates sqlite_sequence, for one, along with the
            // first AUTOINCREMENT table.
            prepareConnection();
            seedVaultChunkIds();
            syncTagMirror(mainTags);
            checkVaultEmbeddingModel(projectId);
        }
        // Outside the scope, because it switches between the vault and the main connection by
        // itself.
        repairInterruptedMoves(projectId);
    } catch (...) {
        // Undoes the opening completely, so a vault whose set-up failed counts as locked and can
        // be tried again with another key. The handle leaves the map before it is closed, so no
        // lookup can return a closed connection.
        m_vaultHandles.remove(projectId);
        m_staleEmbeddingVaults.remove(projectId);
        sqlite3_close_v2(vault);
        throw;
    }
    dropEmbeddingCache();
    CoreLog::write(vaultDbLog, QStringLiteral("opened ") + projectId);
}

// Deletes vault files that belong to no vault project, such as one left when encryptProjectData
// was cut off between its copy and its removal. It neither takes the lock nor opens the store, so
// the caller has to see to both.
void KnowledgeBaseStore::removeUnclaimedVaultFiles()
{
    const QDir folder(directory() + QLatin1Char('/') + vaultsFolderName);
    if (!folder.exists())
        return;
    // A set, because up to three files share one id: "abc.sqlite", "abc.sqlite-wal" and
    // "abc.sqlite-shm" all give "abc".
    QSet<QString> ids;
    for (const QString& name : folder.entryList({ QStringLiteral("*.sqlite"), QStringLiteral("*.sqlite-wal"), QStringLiteral("*.sqlite-shm") },
                                                QDir::Files | QDir::Hidden | QDir::System))
        ids.insert(name.left(name.lastIndexOf(QStringLiteral(".sqlite"))));
    for (const QString& id : std::as_const(ids)) {
        // Only names this store gives its vault files, of projects that are no vault and whose
        // file is not open; the projects table itself is asked, not only the list read at opening.
        if (!isSafeProjectIdForFileName(id) || m_vaultProjectIds.contains(id) || m_vaultHandles.contains(id))
            continue;
        // Any non-zero is_vault keeps the file, even when m_vaultProjectIds does not list the
        // project. A project with no row, or with the flag at 0, does not claim it.
        const bool claimed = on(Connection::main(), [&] {
            KBStatement st = prepare("SELECT 1 FROM projects WHERE id = ? AND is_vault <> 0");
            st.bindText(1, id);
            return st.nextRow();
        });
        // The path is dereferenced without a test, which relies on the name check above having let
        // the id through.
        if (claimed || isOpenInAnotherProcess(*vaultDatabasePath(id)))
            continue;
        removeVaultDatabaseFile(id);
        // Success is judged by the database file being gone, as the removal call hands back no
        // result here.
        const bool gone = !QFile::exists(*vaultDatabasePath(id));
        CoreLog::write(vaultDbLog, (gone ? QStringLiteral("removed the vault file of %1, which no vault project claims")
                                         : QStringLiteral("could not remove the vault file of %1, which no vault project claims"))
                                       .arg(id));
    }
}

void KnowledgeBaseStore::openVaultDatabase(const QString& projectId, const SecureBytes& key)
{
    // setVaultKey, encryptProjectData and decryptProjectData call this with the lock already held,
    // so lock() has to allow the same thread to take it again.
    auto guard = lock();
    openIfNeeded();
    if (m_vaultHandles.contains(projectId))
        return;
    const auto path = vaultDatabasePath(projectId);
    if (!path)
        throw KBStoreError::openFailed(QStringLiteral("no vault file name for project ") + projectId);
    openVaultConnection(projectId, *path, &key);
}

void KnowledgeBaseStore::closeVaultDatabase(const QString& projectId)
{
    auto guard = lock();
    // Closing a vault that is not open does nothing, so callers need not ask first.
    const auto it = m_vaultHandles.find(projectId);
    if (it == m_vaultHandles.end())
        return;
    sqlite3* vault = it.value();
    // The entry goes before the handle is closed, so that the map holds open connections only.
    m_vaultHandles.erase(it);
    m_staleEmbeddingVaults.remove(projectId);
    // Closing the file wipes the page layer's copy of the key.
    sqlite3_close_v2(vault);
    dropEmbeddingCache();
    CoreLog::write(vaultDbLog, QStringLiteral("closed ") + projectId);
}

// Unlocks the vault with a key, or locks it when the key is empty. A KBStoreError ends in the log
// and not with the caller, who has to ask isVaultDatabaseOpen whether the unlocking worked.
void KnowledgeBaseStore::setVaultKey(const std::optional<SecureBytes>& key, const QString& projectId)
{
    auto guard = lock();
    // A store that does not open is passed over here. If the project is already known as a vault,
    // openVaultDatabase tries to open the store again and a repeated failure is logged below.
    try {
        openIfNeeded();
    } catch (const KBStoreError&) {
    }
    if (!m_vaultProjectIds.contains(projectId))
        return;
    if (!key) {
        closeVaultDatabase(projectId);
        return;
    }
    try {
        openVaultDatabase(projectId, *key);
    } catch (const KBStoreError& e) {
        CoreLog::write(vaultDbLog, QStringLiteral("open FAILED for ") + projectId + QStringLiteral(": ") + e.errorDescription());
    }
}

bool KnowledgeBaseStore::isVaultLocked(const QString& projectId)
{
    auto guard = lock();
    try {
        openIfNeeded();
    } catch (const KBStoreError&) {
        // Without an opened store the answer is false, so false does not by itself mean that the
        // vault is open; isVaultDatabaseOpen answers that.
        return false;
    }
    return isLockedVault(projectId);
}

bool KnowledgeBaseStore::isVaultDatabaseOpen(const QString& projectId)
{
    auto guard = lock();
    return m_vaultHandles.contains(projectId);
}

// ---- Set-up steps of a vault file (active connection) ---------------------------------------------

void KnowledgeBaseStore::seedVaultChunkIds()
{
    {
        // The row exists once the table has been seeded or has taken its first chunk, so a file is
        // seeded one time. The probe is needed because sqlite_sequence has no unique key and would
        // accept a second row for the same table. The inner scope ends the read before the insert.
        KBStatement probe = prepare("SELECT 1 FROM sqlite_sequence WHERE name = 'kb_chunks'");
        if (probe.nextRow())
            return;
    }
    qint64 seed = 0;
    try {
        seed = chunkIdSeedBase + qint64(Crypto::randomUniform64(chunkIdSeedSpan));
    } catch (const Crypto::CryptoError& e) {
        // Turned into the store's own error type, which is what callers such as setVaultKey catch.
        throw KBStoreError::sqlError(QString::fromUtf8(e.what()));
    }
    // seq is the highest id handed out so far, so a seed of 2^44 gives the first new chunk the id
    // 2^44 + 1. Rows copied in later with smaller ids of their own do not lower it.
    KBStatement st = prepare("INSERT INTO sqlite_sequence (name, seq) VALUES ('kb_chunks', ?)");
    st.bindInt64(1, seed);
    stepDone(st);
}

void KnowledgeBaseStore::upsertMirroredTag(const KBTag& tag)
{
    // The conflict clause updates the row in place, so links to the tag id stay valid. It covers
    // the id only: a name held by another tag still fails, which is why syncTagMirror first frees
    // all names.
    KBStatement st = prepare("INSERT INTO tags (id, name, color) VALUES (?, ?, ?)\n"
                             "ON CONFLICT(id) DO UPDATE SET name = excluded.name, color = excluded.color");
    st.bindText(1, tag.id);
    st.bindText(2, tag.name);
    st.bindOptionalText(3, tag.colorHex);
    stepDone(st);
}

// Brings the vault's tag copies in line with the main list. A copy with a known id takes the main
// name and colour; one known by name only hands its links to the main tag of that name; one known
// by neither is deleted. Main tags that match no copy are not added.
void KnowledgeBaseStore::syncTagMirror(const QList<KBTag>& mainTags)
{
    QList<KBTag> vaultTags;
    {
        // The old names are kept in memory, because the transaction below overwrites them in the
        // table before they are compared. The colour is left out, as it is taken from the main
        // list.
        KBStatement st = prepare("SELECT id, name FROM tags");
        while (st.nextRow())
            vaultTags.append(KBTag { st.text(0), st.text(1), std::nullopt });
    }
    if (vaultTags.isEmpty())
        return;
    QHash<QString, KBTag> byId;
    QHash<QString, KBTag> byName;
    for (const KBTag& tag : mainTags) {
        // The first tag wins, here and for names: if the main list held "Tax" and then "tax", both
        // would fall under "tax" and the first would be used.
        if (!byId.contains(tag.id))
            byId.insert(tag.id, tag);
        const QString lower = Unicode::lowercased(tag.name);
        if (!byName.contains(lower))
            byName.insert(lower, tag);
    }
    // One transaction, so that a failure part way cannot leave tags named by their ids. The
    // renaming allows swaps: if A is "x" and B is "y" here but the other way round in the main
    // list, setting A to "y" directly would collide with B.
    inTransaction([&] {
        // Every copy takes its id as its name first: names are unique, and the renames below
        // must not collide with a name that is about to change.
        exec("UPDATE tags SET name = id");
        for (const KBTag& vaultTag : vaultTags) {
            if (const auto it = byId.constFind(vaultTag.id); it != byId.constEnd()) {
                upsertMirroredTag(*it);
                continue;
            }
            const auto named = byName.constFind(Unicode::lowercased(vaultTag.name));
            if (named != byName.constEnd()) {
                // Example: the vault has tag 7 "Tax", the main list has tag 9 "tax". Tag 9 is
                // written first so that the links have a target, then links to 7 are pointed at 9,
                // and tag 7 is deleted below.
                upsertMirroredTag(*named);
                // OR IGNORE passes over a link that would repeat an existing one, as when a
                // document carries both tags, so that it does not fail the whole sync.
                for (const char* sql : { "UPDATE OR IGNORE document_tags SET tag_id = ? WHERE tag_id = ?",
                                         "UPDATE OR IGNORE kb_todo_tags SET tag_id = ? WHERE tag_id = ?" }) {
                    KBStatement st = prepare(sql);
                    st.bindText(1, named->id);
                    st.bindText(2, vaultTag.id);
                    stepDone(st);
                }
            }
            KBStatement st = prepare("DELETE FROM tags WHERE id = ?");
            st.bindText(1, vaultTag.id);
            stepDone(st);
        }
    });
}

// A document found in both files was copied into the vault but not yet deleted from the main
// database. The vault's copy is kept and the main one removed. The files are open on separate
// connections, so the ids are read from one and looked up in the other.
void KnowledgeBaseStore::repairInterruptedMoves(const QString& projectId)
{
    const QStringList vaultDocuments = on(Connection::vault(projectId), [&] {
        QStringList ids;
        KBStatement st = prepare("SELECT id FROM kb_documents");
        while (st.nextRow())
            ids.append(st.text(0));
        return ids;
    });
    if (vaultDocuments.isEmpty())
        return;
    on(Connection::main(), [&] {
        QStringList twice;
        KBStatement probe = prepare("SELECT 1 FROM kb_documents WHERE id = ?");
        for (const QString& id : vaultDocuments) {
            probe.reset();
            probe.bindText(1, id);
            if (probe.nextRow())
                twice.append(id);
        }
        // Ends the read before the deletions and the checkpoint in scrubMainAfterRemoval; a
        // statement still standing on a row holds a read transaction, which can keep the log from
        // being truncated.
        probe.finalize();
        if (twice.isEmpty())
            return;
        inTransaction([&] {
            for (const QString& id : twice)
                deleteDocumentRows(QStringLiteral("main"), id);
        });
        for (const QString& id : twice)
            CoreLog::write(QStringLiteral("VAULT"), QStringLiteral("document ") + id + QStringLiteral(" was in the main database and in vault ")
                                                        + projectId + QStringLiteral(": the main database's copy is removed"));
        scrubMainAfterRemoval();
    });
}

// ---- Key bundles -----------------------------------------------------------------------------------

std::optional<VaultKeyBundle> KnowledgeBaseStore::vaultBundle(const QString& projectId)
{
    auto guard = lock();
    openIfNeeded();
    return on(Connection::main(), [&]() -> std::optional<VaultKeyBundle> {
        KBStatement st = prepare("SELECT vault_keys FROM projects WHERE id = ?");
        st.bindText(1, projectId);
        // No such project, no stored bundle and a bundle that does not decode all give an empty
        // result, so the caller cannot tell them apart.
        if (!st.nextRow())
            return std::nullopt;
        const auto bytes = st.blob(0);
        if (!bytes)
            return std::nullopt;
        return VaultKeyBundle::fromJson(*bytes);
    });
}

void KnowledgeBaseStore::writeVaultBundle(const std::optional<VaultKeyBundle>& bundle, const QString& projectId)
{
    on(Connection::main(), [&] {
        // Flag and bundle are written by one statement, so they cannot disagree in the row. An
        // empty bundle turns the project back into a plain one.
        KBStatement st = prepare("UPDATE projects SET is_vault = ?, vault_keys = ? WHERE id = ?");
        st.bindFlag(1, bundle.has_value());
        if (bundle)
            st.bindBlob(2, bundle->toJson());
        else
            st.bindNull(2);
        st.bindText(3, projectId);
        stepDone(st);
    });
    // The set changes as soon as the statement succeeds, even inside an outer transaction. A
    // caller that rolls back has to restore it, as decryptProjectData does.
    if (bundle)
        m_vaultProjectIds.insert(projectId);
    else
        m_vaultProjectIds.remove(projectId);
}

void KnowledgeBaseStore::setVaultBundle(const std::optional<VaultKeyBundle>& bundle, const QString& projectId)
{
    auto guard = lock();
    openIfNeeded();
    // Changes the flag and the bundle only; no rows move between the files. encryptProjectData and
    // decryptProjectData do that.
    writeVaultBundle(bundle, projectId);
}

// ---- Attaching ------------------------------------------------------------------------------------

void KnowledgeBaseStore::attachVaultFile(const QString& projectId, const SecureBytes& key, const char* schema)
{
    // Attaches to the active connection, and the caller must detach the schema afterwards. The
    // schema name goes into the SQL as it stands, so it has to be a fixed identifier such as
    // "vaultcopy".
    const auto path = vaultDatabasePath(projectId);
    if (!path)
        throw KBStoreError::sqlError(QStringLiteral("no vault file name for project ") + projectId);
    QString quoted = *path;
    // The path sits in a quoted SQL literal, so "/data/it's/a.sqlite" has to become
    // "/data/it''s/a.sqlite".
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    {
        // The key is registered for the ATTACH only; the attached file keeps what it needs.
        requireDataKeyLength(key);
        CipherVfs::ScopedKey registered(*path, key);
        exec(QStringLiteral("ATTACH DATABASE '") + quoted + QStringLiteral("' AS ") + QLatin1String(schema));
    }
    if (!CipherVfs::isKeyed(handle(), schema)) {
        // Detached before the throw, so nothing can be copied into the file and the schema name is
        // free for the next attempt.
        detachQuietly(schema);
        throw KBStoreError::sqlError(QStringLiteral("the vault file was not attached encrypted"));
    }
}

void KnowledgeBaseStore::detachQuietly(const char* schema)
{
    // Errors are dropped because this runs in catch blocks, where a second exception would replace
    // the one being reported. DETACH fails while a transaction still uses the schema, so it
    // belongs after inTransaction has ended.
    try {
        exec(QStringLiteral("DETACH DATABASE ") + QLatin1String(schema));
    } catch (const KBStoreError&) {
    }
}

QStringList KnowledgeBaseStore::columnNames(const QString& table, const QString& schema)
{
    QStringList names;
    KBStatement st = prepare(QStringLiteral("PRAGMA ") + schema + QStringLiteral(".table_info(") + table + QLatin1Char(')'));
    while (st.nextRow())
        names.append(st.text(1));
    return names;
}

void KnowledgeBaseStore::deleteDocumentRows(const QString& schema, const QString& docId)
{
    const QString fts = QStringLiteral("DELETE FROM ") + schema + QStringLiteral(".kb_fts WHERE rowid IN (SELECT id FROM ") + schema
        + QStringLiteral(".kb_chunks WHERE doc_id = ?)");
    const QString document = QStringLiteral("DELETE FROM ") + schema + QStringLiteral(".kb_documents WHERE id = ?");
    // The keyword rows go first: they are found through kb_chunks, whose rows disappear with the
    // document. Foreign keys do not reach into the kb_fts virtual table, so it has to be cleared
    // by hand.
    for (const QString& sql : { fts, document }) {
        KBStatement st = prepare(sql);
        st.bindText(1, docId);
        stepDone(st);
    }
}

void KnowledgeBaseStore::scrubMainAfterRemoval()
{
    on(Connection::main(), [&] {
        // Deleting keyword rows leaves their terms in the index as delete markers until the
        // segments are merged; merging them all drops the terms (the freed pages are zeroed by
        // secure deletion). The truncated log drops the old page images.
        try {
            // A failure is logged only, since the rows themselves are already deleted and
            // committed.
            exec("INSERT INTO kb_fts(kb_fts) VALUES('optimize')");
        } catch (const KBStoreError& e) {
            CoreLog::write(QStringLiteral("VAULT"), QStringLiteral("keyword index merge failed: ") + e.text());
        }
        // Works only outside a write transaction, so callers run this method after their commit.
        // The result is ignored.
        sqlite3_exec(m_db, "PRAGMA wal_checkpoint(TRUNCATE);", nullptr, nullptr, nullptr);
    });
    const QDir backups(directory() + QLatin1Char('/') + backupsFolderName);
    // The backups are not touched; the flag only makes takePlainBackupNotice report them.
    if (!backups.entryList({ QStringLiteral("KnowledgeBase-*.sqlite") }, QDir::Files).isEmpty())
        m_plainBackupNotice = true;
}

bool KnowledgeBaseStore::takePlainBackupNotice()
{
    auto guard = lock();
    // Reads and clears the flag in one step under the lock, so each notice is handed out once.
    return std::exchange(m_plainBackupNotice, false);
}

QString KnowledgeBaseStore::plainBackupNoticeText()
{
    return MessageFormat::localized("Older backups in the Backups folder still hold this data unencrypted. Delete them if the data must "
                                    "only exist in the vault.");
}

// ---- Copying rows between schemas of one connection ----------------------------------------------

QList<KnowledgeBaseStore::CopiedTable> KnowledgeBaseStore::projectTables(const QString& from, const QString& to)
{
    // Subqueries name the source schema, because both schemas hold tables of the same names and a
    // bare name would resolve to main. ?1 is the project id; however often it occurs in a filter,
    // one bind fills it.
    const QString documents = QStringLiteral("SELECT id FROM ") + from + QStringLiteral(".kb_documents WHERE project_id = ?1");
    const QString inDocuments = QStringLiteral("doc_id IN (") + documents + QLatin1Char(')');
    const QString todos = QStringLiteral("SELECT id FROM ") + from + QStringLiteral(".kb_todos WHERE project_id = ?1");
    const QString drafts = QStringLiteral("draft_id IN (SELECT id FROM ") + from + QStringLiteral(".kb_drafts WHERE project_id = ?1)");
    const QString byProject = QStringLiteral("project_id = ?1");
    const bool intoMain = to == u"main";
    // Into the main database only the links whose tag is still in the master list are copied.
    const QString knownTag = intoMain ? QStringLiteral(" AND tag_id IN (SELECT id FROM main.tags)") : QString();
    QList<CopiedTable> tables;
    if (!intoMain) {
        // The vault takes the tags that the project's documents or to-dos carry.
        tables.append({ QStringLiteral("tags"),
                        QStringLiteral("id IN (SELECT tag_id FROM ") + from + QStringLiteral(".document_tags WHERE ") + inDocuments
                            + QStringLiteral(") OR id IN (SELECT tag_id FROM ") + from + QStringLiteral(".kb_todo_tags WHERE todo_id IN (")
                            + todos + QStringLiteral("))") });
    }
    // From here on parents come before the rows that refer to them: documents before chunks,
    // versions before version chunks, to-dos before their tags, drafts before sections. A new
    // table has to be placed by the same rule.
    tables.append({ QStringLiteral("kb_documents"), byProject });
    for (const char* table : { "kb_chunks", "document_notes", "kb_document_rows", "document_annotations", "document_deadlines" })
        tables.append({ QString::fromLatin1(table), inDocuments });
    // The tag condition is part of the filter, so copyRows also applies it when counting, and a
    // link left out on purpose is not reported as a missing row.
    tables.append({ QStringLiteral("document_tags"), inDocuments + knownTag });
    tables.append({ QStringLiteral("kb_document_fields"), inDocuments });
    tables.append({ QStringLiteral("kb_document_versions"), inDocuments });
    tables.append({ QStringLiteral("kb_version_chunks"), QStringLiteral("version_id IN (SELECT id FROM ") + from
                                                           + QStringLiteral(".kb_document_versions WHERE ") + inDocuments + QLatin1Char(')') });
    // Image references travel when both of their documents belong to the project.
    tables.append({ QStringLiteral("kb_image_refs"), QStringLiteral("page_doc_id IN (") + documents + QStringLiteral(") AND image_doc_id IN (")
                                                       + documents + QLatin1Char(')') });
    for (const char* table : { "kb_folders", "kb_smart_searches", "kb_project_fields", "kb_todo_lists", "kb_todos" })
        tables.append({ QString::fromLatin1(table), byProject });
    // The last two values are insertOrIgnore and inRowOrder: the row count is still checked, and
    // rows are inserted by rowid so that the links keep their order.
    tables.append({ QStringLiteral("kb_todo_tags"), QStringLiteral("todo_id IN (") + todos + QLatin1Char(')') + knownTag, false, true });
    tables.append({ QStringLiteral("kb_drafts"), byProject });
    tables.append({ QStringLiteral("kb_doc_templates"), byProject });
    for (const char* table : { "kb_draft_sections", "kb_draft_turns", "kb_draft_fields" })
        tables.append({ QString::fromLatin1(table), drafts });
    tables.append({ QStringLiteral("chat_sessions"), byProject });
    tables.append({ QStringLiteral("chat_messages"), QStringLiteral("session_id IN (SELECT id FROM ") + from
                                                       + QStringLiteral(".chat_sessions WHERE project_id = ?1)") });
    tables.append({ QStringLiteral("custom_commands"), byProject });
    tables.append({ QStringLiteral("api_requests"), byProject });
    return tables;
}

// The counterpart of projectTables for a single document, with ?1 as the document id. It leaves
// out kb_document_fields and kb_image_refs. As there, the keyword index is not in the list and
// needs copyKeywordIndex.
QList<KnowledgeBaseStore::CopiedTable> KnowledgeBaseStore::documentTables(const QString& from, const QString& to)
{
    const bool intoMain = to == u"main";
    const QString byDocument = QStringLiteral("doc_id = ?1");
    QList<CopiedTable> tables;
    if (!intoMain) {
        // A vault that holds the tag already keeps its copy.
        tables.append({ QStringLiteral("tags"), QStringLiteral("id IN (SELECT tag_id FROM ") + from + QStringLiteral(".document_tags WHERE doc_id = ?1)"),
                        true });
    }
    tables.append({ QStringLiteral("kb_documents"), QStringLiteral("id = ?1") });
    for (const char* table : { "kb_chunks", "document_notes", "kb_document_rows", "document_annotations", "document_deadlines" })
        tables.append({ QString::fromLatin1(table), byDocument });
    tables.append({ QStringLiteral("document_tags"), intoMain ? byDocument + QStringLiteral(" AND tag_id IN (SELECT id FROM main.tags)") : byDocument });
    tables.append({ QStringLiteral("kb_document_versions"), byDocument });
    tables.append({ QStringLiteral("kb_version_chunks"), QStringLiteral("version_id IN (SELECT id FROM ") + from
                                                           + QStringLiteral(".kb_document_versions WHERE doc_id = ?1)") });
    return tables;
}

qint64 KnowledgeBaseStore::copyRows(const QList<CopiedTable>& tables, const QString& boundId, const QString& from, const QString& to)
{
    qint64 total = 0;
    for (const CopiedTable& table : tables) {
        // Only columns present on both sides are copied, so files with different table layouts
        // still work together. With a, b, c in the source and a, b, d in the target, a and b are
        // copied and d takes its default.
        const QStringList source = columnNames(table.table, from);
        QStringList columns;
        for (const QString& column : columnNames(table.table, to))
            if (source.contains(column))
                columns.append(QLatin1Char('"') + column + QLatin1Char('"'));
        if (columns.isEmpty())
            throw KBStoreError::sqlError(QStringLiteral("vault move: table ") + table.table + QStringLiteral(" is missing"));
        const QString list = columns.join(QStringLiteral(", "));
        {
            KBStatement insert = prepare(QStringLiteral("INSERT ") + (table.insertOrIgnore ? QStringLiteral("OR IGNORE ") : QString())
                                         + QStringLiteral("INTO ") + to + QLatin1Char('.') + table.table + QStringLiteral(" (") + list
                                         + QStringLiteral(") SELECT ") + list + QStringLiteral(" FROM ") + from + QLatin1Char('.')
                                         + table.table + QStringLiteral(" WHERE ") + table.filter
                                         + (table.inRowOrder ? QStringLiteral(" ORDER BY rowid") : QString()));
            insert.bindText(1, boundId);
            stepDone(insert);
        }
        // Must follow the insert directly, because SQLite reports the row count of the latest
        // completed change on this connection.
        const qint64 copied = sqlite3_changes64(handle());
        // With OR IGNORE skipped rows are expected, so no count is compared. Otherwise a
        // difference throws, and the caller's transaction takes back what was copied.
        if (!table.insertOrIgnore) {
            KBStatement count = prepare(QStringLiteral("SELECT count(*) FROM ") + from + QLatin1Char('.') + table.table
                                        + QStringLiteral(" WHERE ") + table.filter);
            count.bindText(1, boundId);
            const qint64 expected = count.nextRow() ? count.int64(0) : -1;
            if (copied != expected)
                throw KBStoreError::sqlError(QStringLiteral("vault move: %1 copied %2 of %3 rows").arg(table.table).arg(copied).arg(expected));
        }
        total += copied;
    }
    return total;
}

void KnowledgeBaseStore::copyKeywordIndex(const QString& chunkIds, const QString& boundId, const QString& from, const QString& to)
{
    // chunkIds is the text of a subselect with ?1 in it, not a list of values. The rowid of a
    // keyword row is its chunk's id and is copied along, so index and chunks still match in the
    // target.
    const QString filter = QStringLiteral("rowid IN (") + chunkIds + QLatin1Char(')');
    {
        KBStatement insert = prepare(QStringLiteral("INSERT INTO ") + to + QStringLiteral(".kb_fts (rowid, title, text)\nSELECT rowid, title, text FROM ")
                                     + from + QStringLiteral(".kb_fts WHERE ") + filter);
        insert.bindText(1, boundId);
        stepDone(insert);
    }
    const qint64 copied = sqlite3_changes64(handle());
    KBStatement count = prepare(QStringLiteral("SELECT count(*) FROM ") + from + QStringLiteral(".kb_fts WHERE ") + filter);
    count.bindText(1, boundId);
    const qint64 expected = count.nextRow() ? count.int64(0) : -1;
    // Reads the same filter as the insert; a count that yields no row gives -1, which no copied
    // number can equal.
    if (copied != expected)
        throw KBStoreError::sqlError(QStringLiteral("vault move: kb_fts copied %1 of %2 rows").arg(copied).arg(expected));
}

namespace {

// Returns SQL, not ids. The project is found through the documents table, and the open ?1 is bound
// later by copyKeywordIndex.
QString projectChunkIds(const QString& schema)
{
    return QStringLiteral("SELECT c.id FROM ") + schema + QStringLiteral(".kb_chunks c\n          JOIN ") + schema
        + QStringLiteral(".kb_documents d ON d.id = c.doc_id WHERE d.project_id = ?1");
}

// What leaves the main database when its project becomes a vault, in an order that respects
// the references between the tables (the rest goes with the documents, to-dos and sessions
// through their cascading references).
const char* const removalStatements[] = {
    "DELETE FROM kb_fts WHERE rowid IN (\n    SELECT c.id FROM kb_chunks c JOIN kb_documents d ON d.id = c.doc_id\n    WHERE d.project_id = ?)",
    "DELETE FROM kb_documents WHERE project_id = ?",
    "DELETE FROM kb_folders WHERE project_id = ?",
    "DELETE FROM kb_smart_searches WHERE project_id = ?",
    "DELETE FROM kb_project_fields WHERE project_id = ?",
    "DELETE FROM chat_sessions WHERE project_id = ?",
    "DELETE FROM kb_todos WHERE project_id = ?",
    "DELETE FROM kb_todo_lists WHERE project_id = ?",
    "DELETE FROM kb_draft_sections WHERE draft_id IN (SELECT id FROM kb_drafts WHERE project_id = ?)",
    "DELETE FROM kb_draft_turns WHERE draft_id IN (SELECT id FROM kb_drafts WHERE project_id = ?)",
    "DELETE FROM kb_draft_fields WHERE draft_id IN (SELECT id FROM kb_drafts WHERE project_id = ?)",
    "DELETE FROM kb_drafts WHERE project_id = ?",
    "DELETE FROM kb_doc_templates WHERE project_id = ?",
    "DELETE FROM custom_commands WHERE project_id = ?",
    "DELETE FROM api_requests WHERE project_id = ?",
};

const QString vaultLog = QStringLiteral("VAULT");

} // namespace

// ---- Conversion -------------------------------------------------------------------------------------

void KnowledgeBaseStore::encryptProjectData(const QString& projectId, const VaultKeyBundle& bundle, const SecureBytes& dek)
{
    auto guard = lock();
    openIfNeeded();
    // A project that is already a vault is left alone, and the bundle passed in is not stored.
    if (m_vaultProjectIds.contains(projectId))
        return;
    // A bundle that does not encode would leave a vault no one can open.
    const QByteArray bundleJson = bundle.toJson();
    if (bundleJson.isEmpty() || !VaultKeyBundle::fromJson(bundleJson))
        throw KBStoreError::sqlError(QStringLiteral("the vault's key bundle cannot be stored"));
    // A file left by an earlier attempt has to go before the opening below: its ids would collide
    // with the copy, and repairInterruptedMoves would take its documents for finished copies and
    // delete the main ones.
    removeVaultDatabaseFile(projectId);
    qint64 rows = 0;
    try {
        openVaultDatabase(projectId, dek);
        on(Connection::main(), [&] {
            // The vault's own connection has already set up the tables. Attaching the same file to
            // the main connection lets plain INSERT ... SELECT statements copy between the two.
            attachVaultFile(projectId, dek, "vaultcopy");
            try {
                // This transaction writes to the new file only, so a failure here costs nothing
                // but that file.
                inTransaction([&] {
                    rows = copyRows(projectTables(QStringLiteral("main"), QStringLiteral("vaultcopy")), projectId, QStringLiteral("main"),
                                    QStringLiteral("vaultcopy"));
                    copyKeywordIndex(projectChunkIds(QStringLiteral("main")), projectId, QStringLiteral("main"), QStringLiteral("vaultcopy"));
                });
            } catch (...) {
                detachQuietly("vaultcopy");
                throw;
            }
            detachQuietly("vaultcopy");
            try {
                // Starts once the copy is committed. If the program stops in between, the project
                // is still a plain one with all its rows. Removal and vault flag are committed
                // together, so the rows never vanish without the project becoming a vault.
                inTransaction([&] {
                    for (const char* sql : removalStatements) {
                        KBStatement st = prepare(sql);
                        st.bindText(1, projectId);
                        stepDone(st);
                    }
                    KBStatement st = prepare("UPDATE projects SET is_vault = ?, vault_keys = ? WHERE id = ?");
                    st.bindFlag(1, true);
                    st.bindBlob(2, bundleJson);
                    st.bindText(3, projectId);
                    stepDone(st);
                });
            } catch (...) {
                m_vaultProjectIds.remove(projectId);
                throw;
            }
            // Follows the commit, so the set does not name a vault that a rollback has undone.
            m_vaultProjectIds.insert(projectId);
        });
    } catch (...) {
        // Until the removal is committed the main database still holds the rows, so the new file
        // can be dropped.
        removeVaultDatabaseFile(projectId);
        dropEmbeddingCache();
        throw;
    }
    // Stays outside the try block: by now the vault file is the only copy, and an error here must
    // not lead to the handler that deletes it.
    scrubMainAfterRemoval();
    dropEmbeddingCache();
    CoreLog::write(vaultLog, QStringLiteral("project %1 encrypted: %2 rows in its own file").arg(projectId).arg(rows));
}

void KnowledgeBaseStore::decryptProjectData(const QString& projectId, const SecureBytes& dek)
{
    auto guard = lock();
    openIfNeeded();
    if (!m_vaultProjectIds.contains(projectId))
        return;
    // Also unlocks a locked vault. Opening runs repairInterruptedMoves, which clears documents
    // present in both files from the main database; their ids would otherwise collide with the
    // copy below.
    openVaultDatabase(projectId, dek);
    qint64 rows = 0;
    on(Connection::main(), [&] {
        attachVaultFile(projectId, dek, "vaultcopy");
        try {
            inTransaction([&] {
                rows = copyRows(projectTables(QStringLiteral("vaultcopy"), QStringLiteral("main")), projectId, QStringLiteral("vaultcopy"),
                                QStringLiteral("main"));
                copyKeywordIndex(projectChunkIds(QStringLiteral("vaultcopy")), projectId, QStringLiteral("vaultcopy"), QStringLiteral("main"));
                // In the same transaction as the copy, so the project turns plain exactly when its
                // rows are back.
                writeVaultBundle(std::nullopt, projectId);
            });
        } catch (...) {
            // writeVaultBundle may already have taken the id out of the set; the rollback restores
            // the row in the table but not this member.
            m_vaultProjectIds.insert(projectId);
            detachQuietly("vaultcopy");
            throw;
        }
        detachQuietly("vaultcopy");
    });
    // Deleted only after the commit. If the program stops before this, the file belongs to no
    // vault project and removeUnclaimedVaultFiles can pick it up.
    removeVaultDatabaseFile(projectId);
    dropEmbeddingCache();
    CoreLog::write(vaultLog, QStringLiteral("project %1 decrypted: %2 rows back in the main database").arg(projectId).arg(rows));
}
