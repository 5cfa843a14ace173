// The store's lifecycle, its statement layer and the routing between connections.
#include "knowledge/KnowledgeBaseStore.h"

#include "foundation/CoreIdentity.h"
#include "foundation/JsonValues.h"
#include "foundation/JsonWriter.h"
#include "foundation/Paths.h"
#include "knowledge/CipherVfs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>

#include <sqlite3.h>

#include <charconv>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Creates a missing database file with mode 0600 and takes group and other access away from an
// existing one and its side files (SQLite gives new -wal and -shm files the database's mode).
void prepareDatabaseFile(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
    for (const char* suffix : { "", "-wal", "-shm" }) {
        const QByteArray file = native + suffix;
        struct stat info {};
        if (::stat(file.constData(), &info) == 0 && (info.st_mode & 077) != 0)
            ::chmod(file.constData(), info.st_mode & 0700);
    }
}

} // namespace

// ---- Construction and location ------------------------------------------------------------------

KnowledgeBaseStore& KnowledgeBaseStore::shared()
{
    // Lives as long as the process: its connections are never closed behind a late caller.
    static KnowledgeBaseStore* instance = new KnowledgeBaseStore();
    return *instance;
}

KnowledgeBaseStore::KnowledgeBaseStore(const QString& directory) : m_directory(directory) {}

KnowledgeBaseStore::~KnowledgeBaseStore()
{
    for (sqlite3* vault : std::as_const(m_vaultHandles))
        sqlite3_close_v2(vault);
    if (m_db)
        sqlite3_close_v2(m_db);
}

QString KnowledgeBaseStore::appGroupId() { return ::appGroupId(CoreIdentity::current()); }

QString KnowledgeBaseStore::productFolderName() { return ::displayName(CoreIdentity::current()); }

QString KnowledgeBaseStore::dataDirectory() { return Paths::applicationSupportRoot() + QLatin1Char('/') + productFolderName(); }

QString KnowledgeBaseStore::directory() const { return m_directory ? *m_directory : dataDirectory(); }

QString KnowledgeBaseStore::mainDatabasePath() const { return directory() + QLatin1Char('/') + mainDatabaseName; }

bool KnowledgeBaseStore::isSafeProjectIdForFileName(QStringView id)
{
    if (id.isEmpty() || id.size() > 64)
        return false;
    for (QChar c : id) {
        const char16_t u = c.unicode();
        const bool ok = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-';
        if (!ok)
            return false;
    }
    return true;
}

std::optional<QString> KnowledgeBaseStore::vaultDatabasePath(const QString& projectId) const
{
    if (!isSafeProjectIdForFileName(projectId))
        return std::nullopt;
    return directory() + QLatin1Char('/') + vaultsFolderName + QLatin1Char('/') + projectId + QStringLiteral(".sqlite");
}

// ---- Opening --------------------------------------------------------------------------------------

sqlite3* KnowledgeBaseStore::openConnection(const QString& path)
{
    // The page layer is the process's default VFS: plain files pass through it unchanged, and a
    // vault file whose key is registered opens encrypted.
    CipherVfs::install();
    prepareDatabaseFile(path);
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("unknown");
        if (db)
            sqlite3_close_v2(db);
        throw KBStoreError::openFailed(message);
    }
    sqlite3_busy_timeout(db, 3000);
    sqlite3_extended_result_codes(db, 0);
    CipherVfs::prepareConnection(db);
    return db;
}

void KnowledgeBaseStore::open()
{
    auto guard = lock();
    openIfNeeded();
}

void KnowledgeBaseStore::openIfNeeded()
{
    // While the migrations run they may call operations of the store (the default project's
    // chat session): those find the database open.
    if (m_db && (m_migrated || m_opening))
        return;
    if (!m_db) {
        Paths::ensurePrivateFolder(directory());
        m_db = openConnection(mainDatabasePath());
    }
    // A schema step that failed earlier in this process is tried again: the steps are
    // idempotent, so a half-migrated file heals instead of serving later calls a partial schema.
    m_opening = true;
    try {
        ActiveConnectionScope scope(*this, std::nullopt);
        prepareConnection();
        removeUnclaimedVaultFiles();
    } catch (...) {
        m_opening = false;
        throw;
    }
    m_opening = false;
    m_migrated = true;
}

void KnowledgeBaseStore::prepareConnection()
{
    exec("PRAGMA foreign_keys = ON;");
    // Deleted rows of the plain main database are overwritten, so that rows moved into a vault
    // leave no readable copy behind.
    if (!m_activeVaultId)
        exec("PRAGMA secure_delete = ON;");
    exec("PRAGMA journal_mode = WAL;");
    applyBaseSchema();
    migrateIfNeeded();
    const QString file = m_activeVaultId.value_or(QString());
    if (!m_repairedFiles.contains(file)) {
        repairDocumentsWithoutTheirChunks();
        m_repairedFiles.insert(file);
    }
}

void KnowledgeBaseStore::removeVaultDatabaseFile(const QString& projectId)
{
    closeVaultDatabase(projectId);
    // Only an id that is a plain file name may name a file: "../KnowledgeBase" must not reach
    // the main database.
    const auto path = vaultDatabasePath(projectId);
    if (!path)
        return;
    QFile::remove(*path);
    QFile::remove(*path + QStringLiteral("-wal"));
    QFile::remove(*path + QStringLiteral("-shm"));
}

void KnowledgeBaseStore::beimBeenden()
{
    auto guard = lock();
    try {
        openIfNeeded();
    } catch (const KBStoreError&) {
    }
    if (!m_db)
        return;
    ActiveConnectionScope scope(*this, std::nullopt);
    sqlite3_exec(m_db, "PRAGMA wal_checkpoint(TRUNCATE);", nullptr, nullptr, nullptr);
}

// ---- Statement layer ------------------------------------------------------------------------------

sqlite3* KnowledgeBaseStore::handle() const
{
    if (!m_activeVaultId)
        return m_db;
    return m_vaultHandles.value(*m_activeVaultId, nullptr);
}

QString KnowledgeBaseStore::errorMessage() const
{
    sqlite3* h = handle();
    return h ? QString::fromUtf8(sqlite3_errmsg(h)) : QStringLiteral("connection not open");
}

void KnowledgeBaseStore::exec(const char* sql)
{
    sqlite3* h = handle();
    if (!h)
        throw KBStoreError::sqlError(QStringLiteral("connection not open"));
    char* error = nullptr;
    if (sqlite3_exec(h, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = error ? QString::fromUtf8(error) : QStringLiteral("unknown");
        sqlite3_free(error);
        throw KBStoreError::sqlError(message);
    }
    sqlite3_free(error);
}

void KnowledgeBaseStore::exec(const QString& sql) { exec(sql.toUtf8().constData()); }

KBStatement KnowledgeBaseStore::prepare(const char* sql)
{
    sqlite3* h = handle();
    if (!h)
        throw KBStoreError::sqlError(QStringLiteral("connection not open"));
    sqlite3_stmt* statement = nullptr;
    const int rc = sqlite3_prepare_v2(h, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK || !statement) {
        if (statement)
            sqlite3_finalize(statement);
        throw KBStoreError::sqlError(QString::fromUtf8(sqlite3_errmsg(h)));
    }
    return KBStatement(statement);
}

KBStatement KnowledgeBaseStore::prepare(const QString& sql) { return prepare(sql.toUtf8().constData()); }

void KnowledgeBaseStore::stepDone(KBStatement& statement)
{
    // run() reads the message before the statement is finalised, which may reset it.
    statement.run();
    statement.finalize();
}

std::optional<KBStatement> KnowledgeBaseStore::prepareIfValid(const QString& sql)
{
    try {
        return prepare(sql);
    } catch (const KBStoreError&) {
        return std::nullopt;
    }
}

bool KnowledgeBaseStore::tableExists(const QString& table)
{
    auto st = prepareIfValid(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='table' AND name=?"));
    if (!st)
        return false;
    st->bindText(1, table);
    return st->nextRow();
}

bool KnowledgeBaseStore::columnExists(const QString& table, const QString& column)
{
    auto st = prepareIfValid(QStringLiteral("PRAGMA table_info(") + table + QLatin1Char(')'));
    if (!st)
        return false;
    while (st->nextRow())
        if (st->text(1) == column)
            return true;
    return false;
}

// ---- Routing -----------------------------------------------------------------------------------------

QList<KnowledgeBaseStore::Connection> KnowledgeBaseStore::openConnections() const
{
    QList<Connection> connections { Connection::main() };
    for (auto it = m_vaultHandles.keyBegin(); it != m_vaultHandles.keyEnd(); ++it)
        connections.append(Connection::vault(*it));
    return connections;
}

std::optional<KnowledgeBaseStore::Connection> KnowledgeBaseStore::locate(const char* table, const char* column, const QString& value)
{
    if (m_vaultHandles.isEmpty())
        return Connection::main();
    const QString sql = QStringLiteral("SELECT 1 FROM ") + QLatin1String(table) + QStringLiteral(" WHERE ")
        + QLatin1String(column) + QStringLiteral(" = ? LIMIT 1");
    for (const Connection& connection : openConnections()) {
        const bool found = on(connection, [&] {
            KBStatement st = prepare(sql);
            st.bindText(1, value);
            return st.nextRow();
        });
        if (found)
            return connection;
    }
    return std::nullopt;
}

// ---- Helpers -------------------------------------------------------------------------------------------

QString KnowledgeBaseStore::joinIds(const QStringList& ids)
{
    QStringList kept;
    kept.reserve(ids.size());
    for (const QString& id : ids)
        if (!id.isEmpty())
            kept.append(id);
    return kept.join(QLatin1Char('\n'));
}

QStringList KnowledgeBaseStore::splitIds(const QString& text) { return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }

QString KnowledgeBaseStore::newId() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(); }

std::optional<QString> KnowledgeBaseStore::encodeAttributes(const KBAttributeList& attributes)
{
    if (attributes.isEmpty())
        return std::nullopt;
    QJsonArray outer;
    for (const KBAttribute& a : attributes)
        outer.append(QJsonArray { a.name, a.value });
    return QString::fromUtf8(JsonWriter::compact(outer, /*escapeSlashes=*/true));
}

KBAttributeList KnowledgeBaseStore::decodeAttributes(const std::optional<QString>& text)
{
    if (!text)
        return {};
    QJsonParseError error {};
    const QJsonDocument document = JsonValues::read(text->toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return {};
    KBAttributeList pairs;
    for (const QJsonValue& element : document.array()) {
        if (!element.isArray())
            return {};
        const QJsonArray inner = element.toArray();
        for (const QJsonValue& part : inner)
            if (!part.isString())
                return {};
        if (inner.size() == 2)
            pairs.append(KBAttribute { inner[0].toString(), inner[1].toString() });
    }
    return pairs;
}

QString KnowledgeBaseStore::deletingPathExtension(const QString& filename)
{
    const qsizetype slash = filename.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = filename.lastIndexOf(QLatin1Char('.'));
    // A dot that starts the last component (".profile") does not begin an extension.
    if (dot <= slash + 1)
        return filename;
    return filename.left(dot);
}

// ---- Index metadata --------------------------------------------------------------------------------------

std::optional<QString> KnowledgeBaseStore::indexedEmbeddingModel()
{
    auto guard = lock();
    openIfNeeded();
    std::optional<QString> model = on(Connection::main(), [&]() -> std::optional<QString> {
        KBStatement st = prepare("SELECT value FROM kb_meta WHERE key = 'embedding_model'");
        if (st.nextRow())
            return st.text(0);
        return std::nullopt;
    });
    // While an open vault holds vectors of another model, the index is of no single model: the
    // recorded models joined by ", " equal no model's identifier, so the index reads as stale
    // until it is embedded again.
    if (model && !m_staleEmbeddingVaults.isEmpty()) {
        QStringList models { *model };
        for (const QString& vault : vaultsWithStaleEmbeddings())
            if (!models.contains(m_staleEmbeddingVaults.value(vault)))
                models.append(m_staleEmbeddingVaults.value(vault));
        model = models.join(QStringLiteral(", "));
    }
    return model;
}

int KnowledgeBaseStore::indexFormat()
{
    auto guard = lock();
    openIfNeeded();
    return on(Connection::main(), [&]() -> int {
        KBStatement st = prepare("SELECT value FROM kb_meta WHERE key = 'index_format'");
        if (!st.nextRow())
            return 1;
        QByteArray digits = st.text(0).toLatin1();
        const char* begin = digits.constData();
        const char* end = begin + digits.size();
        if (begin != end && *begin == '+') {
            ++begin;
            if (begin != end && *begin == '-')
                return 1;
        }
        int value = 0;
        const auto [ptr, ec] = std::from_chars(begin, end, value);
        if (ec != std::errc() || ptr != end || begin == end)
            return 1;
        return value;
    });
}

void KnowledgeBaseStore::setIndexedEmbeddingModel(const QString& model)
{
    auto guard = lock();
    openIfNeeded();
    on(Connection::main(), [&] {
        KBStatement st = prepare("INSERT OR REPLACE INTO kb_meta (key, value) VALUES ('embedding_model', ?)");
        st.bindText(1, model);
        stepDone(st);
        KBStatement format = prepare("INSERT OR REPLACE INTO kb_meta (key, value) VALUES ('index_format', ?)");
        format.bindText(1, QString::number(currentIndexFormat));
        stepDone(format);
    });
}

// ---- Chat sessions -------------------------------------------------------------------------------------------

void KnowledgeBaseStore::createSession(const QString& id, const QString& projectId, const QString& title,
                                       const std::optional<QString>& smartSearchId)
{
    auto guard = lock();
    openIfNeeded();
    writeProject(projectId, [&] {
        const double now = Date::now().timeIntervalSince1970();
        KBStatement st = prepare("INSERT INTO chat_sessions (id, project_id, title, created_at, updated_at, smart_search_id) "
                                 "VALUES (?, ?, ?, ?, ?, ?)");
        st.bindText(1, id);
        st.bindText(2, projectId);
        st.bindText(3, title);
        st.bindDouble(4, now);
        st.bindDouble(5, now);
        st.bindOptionalText(6, smartSearchId);
        stepDone(st);
    });
}
