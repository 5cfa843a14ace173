/*
 * Keeps a searchable copy of items in one SQLite file: a plain table holds the fields to show, and
 * two full-text tables hold the words, tied to it by a shared rowid. replace() writes all three
 * tables; search() turns terms into a query and returns ids, which items() turns back into fields.
 * The connection is opened on first use by openLocked() and shared under m_mutex, which the
 * methods ending in Locked expect to be held already. Writes run in transactions that roll back
 * when an exception leaves them, and SQLite failures surface as DesktopSearchIndexError.
 */
#include "platform/DesktopSearchIndex.h"

#include "foundation/Paths.h"
#include "foundation/SettingsKeys.h"
#include "foundation/Stichwortform.h"
#include "foundation/UserDefaults.h"

#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

DesktopSearchIndexError::DesktopSearchIndexError(QString message)
    : m_message(std::move(message)), m_what(m_message.toUtf8())
{
}

namespace {

// The plain operating-system layer: the index is no vault, so a page layer installed as the
// process's default must not see it.
constexpr const char* plainVfs = "unix";

// Weights of bm25 per column: a hit in the title counts most, then the keywords (project and tag
// names), then the description (project name, note), then the text.
constexpr const char* ftsRanking = "bm25(items_fts, 10.0, 2.0, 5.0, 1.0)";
// bm25 must name the table that the query matches, hence one string per table. Better hits get
// smaller values, so a plain ascending sort puts the best first.
constexpr const char* trigramRanking = "bm25(items_tri, 10.0, 2.0, 5.0, 1.0)";

// Owns one prepared statement. Parameters count from 1, columns from 0, as in SQLite itself.
class Statement {
public:
    Statement(sqlite3* db, const QString& sql) : m_db(db)
    {
        const QByteArray text = sql.toUtf8();
        // A failed prepare leaves m_st null, so nothing leaks although the destructor does not run
        // after a throwing constructor.
        if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &m_st, nullptr) != SQLITE_OK)
            throw DesktopSearchIndexError(QString::fromUtf8(sqlite3_errmsg(db)));
    }
    ~Statement() { sqlite3_finalize(m_st); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(int index, const QString& value)
    {
        const QByteArray bytes = value.toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the text at once; bytes is gone when this method
        // returns, before step() runs.
        sqlite3_bind_text(m_st, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    }
    void bind(int index, qint64 value) { sqlite3_bind_int64(m_st, index, value); }
    void bind(int index, std::optional<double> value)
    {
        if (value)
            sqlite3_bind_double(m_st, index, *value);
        else
            sqlite3_bind_null(m_st, index);
    }
    // Ready to run again with new values.
    void reset()
    {
        // sqlite3_reset keeps the old bindings, so they are cleared separately; otherwise a
        // parameter left unbound would carry the previous item's value.
        sqlite3_reset(m_st);
        sqlite3_clear_bindings(m_st);
    }
    // True while a row is there.
    bool step()
    {
        const int rc = sqlite3_step(m_st);
        if (rc == SQLITE_ROW)
            return true;
        // Anything but a row or the end throws, including a lock that outlasted the busy timeout.
        if (rc != SQLITE_DONE)
            throw DesktopSearchIndexError(QString::fromUtf8(sqlite3_errmsg(m_db)));
        return false;
    }
    QString text(int column) const
    {
        // The text is fetched before its length, so that the byte count refers to the UTF-8 form.
        // A NULL column gives an empty string.
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_st, column));
        return bytes ? QString::fromUtf8(bytes, sqlite3_column_bytes(m_st, column)) : QString();
    }
    qint64 integer(int column) const { return sqlite3_column_int64(m_st, column); }
    std::optional<double> real(int column) const
    {
        // SQLite would read NULL as 0.0, which as a creation date means 1970; the type check keeps
        // "no date" apart from that.
        if (sqlite3_column_type(m_st, column) == SQLITE_NULL)
            return std::nullopt;
        return sqlite3_column_double(m_st, column);
    }

private:
    sqlite3* m_db;
    sqlite3_stmt* m_st = nullptr;
};

void exec(sqlite3* db, const char* sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // The message is copied before sqlite3_free releases it, and both happen before the throw.
        const QString message = error ? QString::fromUtf8(error) : QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_free(error);
        throw DesktopSearchIndexError(message);
    }
}

// Rolls back unless committed.
class Transaction {
public:
    // IMMEDIATE takes the write lock at the start, so a competing writer is met here and not
    // halfway through the changes. If BEGIN throws, the destructor does not run and nothing is
    // rolled back.
    explicit Transaction(sqlite3* db) : m_db(db) { exec(db, "BEGIN IMMEDIATE"); }
    ~Transaction()
    {
        // The result is ignored because this may run while another exception unwinds the stack,
        // when a second throw would end the process.
        if (m_db)
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    void commit()
    {
        // m_db is cleared only after COMMIT succeeded; if it throws, the destructor still rolls
        // back.
        exec(m_db, "COMMIT");
        m_db = nullptr;
    }

private:
    sqlite3* m_db;
};

// The file exists with mode 0600 before SQLite opens it (its journal takes the same mode).
void preparePrivateFile(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    // Without O_TRUNC an existing index keeps its content. A failure is not reported here, as
    // opening the database afterwards meets the same path.
    const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
    struct stat info {};
    // O_CREAT's mode applies only to a new file, so an older one is narrowed here: 0644 has bits
    // in 077 and becomes 0600.
    if (::stat(native.constData(), &info) == 0 && (info.st_mode & 077) != 0)
        ::chmod(native.constData(), info.st_mode & 0700);
}

// Every script written without word spaces lies at U+0E00 or above, so a text whose UTF-16 units
// are all below that holds none. The units are looked at in blocks of 64 whose largest unit the
// compiler finds with vector instructions; only a block with a unit that high, and the text after
// it, are read code point by code point.
constexpr char16_t firstUnspacedUnit = 0x0E00;

// With 130 units, two blocks are checked and the last 2 units go straight to betrifft(). A high
// unit alone decides nothing: a dash at U+2014 merely starts the slower reading. Surrogates lie
// above the limit too, so a reading never starts in the middle of a pair.
bool holdsUnspacedScript(const QString& text)
{
    constexpr qsizetype block = 64;
    const char16_t* units = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype size = text.size();
    qsizetype start = 0;
    for (; start + block <= size; start += block) {
        char16_t largest = 0;
        for (qsizetype i = 0; i < block; ++i)
            largest = units[start + i] > largest ? units[start + i] : largest;
        if (largest >= firstUnspacedUnit)
            return Stichwortform::betrifft(QStringView(text).mid(start));
    }
    return Stichwortform::betrifft(QStringView(text).mid(start));
}

// One such field is enough for the whole item. These are the four fields that the full-text tables
// hold, so a change to their columns belongs here as well.
bool hasUnspacedScript(const DesktopSearchIndex::Item& item)
{
    return holdsUnspacedScript(item.title) || holdsUnspacedScript(item.contentDescription) || holdsUnspacedScript(item.textContent)
        || std::any_of(item.keywords.begin(), item.keywords.end(), holdsUnspacedScript);
}

// The trigram tokenizer counts characters, not UTF-16 units: two characters outside the basic
// plane are four units but count as 2 here, too few for a trigram.
qsizetype codePointCount(const QString& text)
{
    return text.toUcs4().size();
}

// Makes an FTS5 string, in which operators such as AND or * are ordinary text. An inner quote is
// doubled: a"b becomes "a""b".
QString quoted(const QString& term)
{
    QString escaped = term;
    escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

} // namespace

QString DesktopSearchIndex::standardFilePath()
{
    return Paths::applicationSupport() + QLatin1Char('/') + fileName;
}

bool DesktopSearchIndex::indexingEnabled(const UserDefaults& defaults)
{
    // Only a stored boolean false switches indexing off; a missing value or one of another type
    // counts as on.
    const QVariant stored = defaults.object(SettingsKeys::spotlightEnabled);
    return !(stored.typeId() == QMetaType::Bool && !stored.toBool());
}

// The explicit INTEGER PRIMARY KEY matters: without it VACUUM could renumber the rows of items,
// and the full-text rows would point to the wrong ones. The unicode61 table ignores case and
// diacritics, so "zurich" finds "Zürich"; the trigram table finds pieces inside text that has no
// word breaks.
QStringList DesktopSearchIndex::schemaStatements()
{
    return {
        QStringLiteral("CREATE TABLE IF NOT EXISTS items (rowid INTEGER PRIMARY KEY, id TEXT NOT NULL UNIQUE, "
                       "domain TEXT NOT NULL, content_type TEXT NOT NULL, title TEXT NOT NULL, display_name TEXT NOT NULL, "
                       "description TEXT NOT NULL, keywords TEXT NOT NULL, created REAL, source_path TEXT NOT NULL)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS items_domain ON items (domain)"),
        QStringLiteral("CREATE VIRTUAL TABLE IF NOT EXISTS items_fts USING fts5(title, description, keywords, body, "
                       "tokenize = 'unicode61 remove_diacritics 2')"),
        QStringLiteral("CREATE VIRTUAL TABLE IF NOT EXISTS items_tri USING fts5(title, description, keywords, body, "
                       "tokenize = 'trigram')"),
    };
}

QString DesktopSearchIndex::quotedPrefixTerm(const QString& term)
{
    // The star must stand outside the quotes to mean a prefix: quill becomes "quill"* and finds
    // "quills". In a term of several words only the last one is a prefix.
    return quoted(term) + QLatin1Char('*');
}

DesktopSearchIndex::DesktopSearchIndex(QString filePath, Access access) : m_path(std::move(filePath)), m_access(access) {}

DesktopSearchIndex::~DesktopSearchIndex()
{
    if (m_db)
        sqlite3_close_v2(m_db);
}

// Needs m_mutex held. It returns false only when a read-only index has no file yet; with readWrite
// access it returns true or throws. The writing methods ignore the result and so need readWrite
// access.
bool DesktopSearchIndex::openLocked()
{
    if (m_db)
        return true;
    const QByteArray native = QFile::encodeName(m_path);
    if (m_access == Access::readOnly) {
        if (!QFileInfo::exists(m_path))
            return false;
    } else {
        Paths::ensurePrivateFolder(QFileInfo(m_path).absolutePath());
        preparePrivateFile(m_path);
    }
    const int flags = m_access == Access::readOnly ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(native.constData(), &db, flags, plainVfs) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails. It holds the message, which
        // is copied first, and must still be closed; closing null does nothing.
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("unknown");
        sqlite3_close_v2(db);
        throw DesktopSearchIndexError(message);
    }
    // Waits up to 3 seconds for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db, 3000);
    try {
        // Freed pages are overwritten with zeros, so deleted text does not stay in the file.
        exec(db, "PRAGMA secure_delete = ON");
        // Only a writer sets up the journal and the tables. The negative cache size counts KiB, so
        // -16384 stands for 16 MiB.
        if (m_access == Access::readWrite) {
            exec(db, "PRAGMA journal_mode = DELETE");
            // Room for the pages a batch of the indexing pass writes: a transaction that fits
            // takes the exclusive lock, which holds off the search provider's reads, only for its
            // commit, not from the moment its pages would no longer fit. replace() gives the
            // memory back after each commit.
            exec(db, "PRAGMA cache_size = -16384");
            for (const QString& statement : schemaStatements())
                exec(db, statement.toUtf8().constData());
        }
    } catch (...) {
        sqlite3_close_v2(db);
        throw;
    }
    // The handle is kept only once the setup has succeeded, so after a failure the next call tries
    // again from the start.
    m_db = db;
    return true;
}

void DesktopSearchIndex::replace(const QList<Item>& items)
{
    QMutexLocker lock(&m_mutex);
    openLocked();
    // Declared before the statements, so they are finalized before a rollback runs. The whole list
    // is one transaction: if any item fails, none is changed.
    Transaction transaction(m_db);
    Statement find(m_db, QStringLiteral("SELECT rowid FROM items WHERE id = ?"));
    Statement dropText(m_db, QStringLiteral("DELETE FROM items_fts WHERE rowid = ?"));
    Statement dropTrigrams(m_db, QStringLiteral("DELETE FROM items_tri WHERE rowid = ?"));
    Statement dropItem(m_db, QStringLiteral("DELETE FROM items WHERE rowid = ?"));
    Statement insert(m_db, QStringLiteral("INSERT INTO items (id, domain, content_type, title, display_name, description, "
                                          "keywords, created, source_path) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    Statement insertText(m_db, QStringLiteral("INSERT INTO items_fts (rowid, title, description, keywords, body) VALUES (?, ?, ?, ?, ?)"));
    Statement insertTrigrams(m_db, QStringLiteral("INSERT INTO items_tri (rowid, title, description, keywords, body) VALUES (?, ?, ?, ?, ?)"));
    for (const Item& item : items) {
        find.reset();
        find.bind(1, item.id);
        // An item already present is removed under its old rowid and inserted anew. If an id
        // occurs twice in the list, the second pass finds the row of the first, and the last one
        // wins.
        if (find.step()) {
            const qint64 old = find.integer(0);
            // The trigram row is dropped regardless of the new text, since the old version may
            // have had one; where there is none, the DELETE changes nothing.
            for (Statement* drop : { &dropText, &dropTrigrams, &dropItem }) {
                drop->reset();
                drop->bind(1, old);
                drop->step();
            }
        }
        // items() splits at the same line break, so a keyword must not contain one or it would
        // come back as two.
        const QString keywords = item.keywords.join(QLatin1Char('\n'));
        insert.reset();
        insert.bind(1, item.id);
        insert.bind(2, item.domain);
        insert.bind(3, item.contentType);
        insert.bind(4, item.title);
        insert.bind(5, item.displayName);
        insert.bind(6, item.contentDescription);
        insert.bind(7, keywords);
        insert.bind(8, item.contentCreationDate ? std::optional<double>(item.contentCreationDate->timeIntervalSince1970())
                                                : std::nullopt);
        insert.bind(9, item.sourcePath);
        insert.step();
        // This rowid ties the tables together: the text rows are stored under it, which lets
        // search() join a hit back to its item.
        const qint64 rowid = sqlite3_last_insert_rowid(m_db);
        // Every item goes into the word table, but only those with an unspaced script into the
        // trigram table, which keeps that one small. Both statements take the same five parameters
        // in the same order.
        QList<Statement*> texts { &insertText };
        if (hasUnspacedScript(item))
            texts << &insertTrigrams;
        for (Statement* text : texts) {
            text->reset();
            text->bind(1, rowid);
            text->bind(2, item.title);
            text->bind(3, item.contentDescription);
            text->bind(4, keywords);
            text->bind(5, item.textContent);
            text->step();
        }
    }
    transaction.commit();
    sqlite3_db_release_memory(m_db);
}

// Needs m_mutex held and the database open. The clause becomes part of the SQL, so it must be
// fixed text with one placeholder, such as "id = ?"; the value is bound.
void DesktopSearchIndex::removeRowsLocked(const QString& whereClause, const QString& value)
{
    Transaction transaction(m_db);
    // The text tables come first because their subquery finds the rowids through items. With items
    // emptied first, it would find none and the text would stay behind.
    for (const char* table : { "items_fts", "items_tri" }) {
        Statement drop(m_db, QStringLiteral("DELETE FROM %1 WHERE rowid IN (SELECT rowid FROM items WHERE %2)")
                                 .arg(QLatin1String(table), whereClause));
        drop.bind(1, value);
        drop.step();
    }
    Statement drop(m_db, QStringLiteral("DELETE FROM items WHERE %1").arg(whereClause));
    drop.bind(1, value);
    drop.step();
    transaction.commit();
}

void DesktopSearchIndex::remove(const QStringList& ids)
{
    QMutexLocker lock(&m_mutex);
    openLocked();
    // Each id has its own transaction, so a failure keeps the removals before it. Unknown ids
    // delete nothing, and no compaction follows.
    for (const QString& id : ids)
        removeRowsLocked(QStringLiteral("id = ?"), id);
}

void DesktopSearchIndex::removeDomain(const QString& domain)
{
    QMutexLocker lock(&m_mutex);
    openLocked();
    {
        // An unknown domain ends here and spares the costly rewrite of the file. The block
        // finalizes the query before compactLocked(), since VACUUM refuses to run while another
        // statement is active.
        Statement any(m_db, QStringLiteral("SELECT 1 FROM items WHERE domain = ? LIMIT 1"));
        any.bind(1, domain);
        if (!any.step())
            return;
    }
    removeRowsLocked(QStringLiteral("domain = ?"), domain);
    compactLocked();
}

void DesktopSearchIndex::removeAll()
{
    QMutexLocker lock(&m_mutex);
    openLocked();
    Transaction transaction(m_db);
    exec(m_db, "DELETE FROM items_fts");
    exec(m_db, "DELETE FROM items_tri");
    exec(m_db, "DELETE FROM items");
    // The commit must precede compactLocked(), because VACUUM cannot run inside a transaction.
    transaction.commit();
    compactLocked();
}

void DesktopSearchIndex::compactLocked()
{
    // Deleting from an FTS5 table only adds delete markers to its index; "optimize" merges every
    // segment into one without the deleted entries. VACUUM then writes the file anew, and
    // secure_delete zeroes the pages it frees.
    exec(m_db, "INSERT INTO items_fts (items_fts) VALUES ('optimize')");
    exec(m_db, "INSERT INTO items_tri (items_tri) VALUES ('optimize')");
    // Comes last so that the pages freed by both merges are left out of the new file.
    exec(m_db, "VACUUM");
}

// An item must match every term. Terms are sorted into three groups, since each kind of text is
// found in a different way, and the groups are then joined into one query.
QStringList DesktopSearchIndex::search(const QStringList& terms, int limit)
{
    QStringList spaced;      // prefix phrases of the unicode61 table
    QStringList unspacedLong; // runs of three or more characters: trigram phrases
    QStringList unspacedShort; // one or two characters: searched as substrings
    for (const QString& given : terms) {
        // U+0000 separates terms as white space does: no bus message carries it, and FTS5's
        // query syntax ends at it.
        for (const QString& part : given.split(QChar(u'\0'))) {
            const QString term = part.trimmed();
            if (term.isEmpty())
                continue;
            // A spaced word becomes a prefix phrase. In an unspaced script three characters are
            // looked up as a trigram phrase, while two are too few and are searched as they stand.
            if (!Stichwortform::betrifft(term))
                spaced << quotedPrefixTerm(term);
            else if (codePointCount(term) >= 3)
                unspacedLong << quoted(term);
            else
                unspacedShort << term;
        }
    }
    // Blank terms alone find nothing rather than everything, and the database is not opened for
    // them.
    if (spaced.isEmpty() && unspacedLong.isEmpty() && unspacedShort.isEmpty())
        return {};

    QMutexLocker lock(&m_mutex);
    if (!openLocked())
        return {};
    QString from;
    QString order;
    QStringList conditions;
    QStringList values;
    if (!spaced.isEmpty()) {
        from = QStringLiteral("items_fts JOIN items ON items.rowid = items_fts.rowid");
        conditions << QStringLiteral("items_fts MATCH ?");
        // FTS5 reads phrases with a space between them as AND.
        values << spaced.join(QLatin1Char(' '));
        order = QString::fromLatin1(ftsRanking);
        if (!unspacedLong.isEmpty()) {
            // The trigram match sits in a subquery, so it narrows the result while the rank comes
            // from the word table alone.
            conditions << QStringLiteral("items.rowid IN (SELECT rowid FROM items_tri WHERE items_tri MATCH ?)");
            values << unspacedLong.join(QLatin1Char(' '));
        }
    } else if (!unspacedLong.isEmpty()) {
        from = QStringLiteral("items_tri JOIN items ON items.rowid = items_tri.rowid");
        conditions << QStringLiteral("items_tri MATCH ?");
        values << unspacedLong.join(QLatin1Char(' '));
        order = QString::fromLatin1(trigramRanking);
    } else {
        // Without a MATCH there is no bm25 rank, so the newest items come first; those without a
        // date come last, as SQLite sorts NULL lowest.
        from = QStringLiteral("items");
        order = QStringLiteral("items.created DESC");
    }
    // The trigram index cannot look up fewer than three characters: those terms are found by a
    // scan of the (few) items in such scripts.
    for (const QString& term : unspacedShort) {
        // The number is the place the term is about to take in values. After one MATCH value the
        // first short term becomes ?2 in all four calls and is bound once. The plain placeholders
        // come earlier in the SQL, so their numbers follow the list too.
        conditions << QStringLiteral("items.rowid IN (SELECT rowid FROM items_tri WHERE instr(title, ?1) OR "
                                     "instr(description, ?1) OR instr(keywords, ?1) OR instr(body, ?1))")
                          .replace(QStringLiteral("?1"), QStringLiteral("?%1").arg(values.size() + 1));
        values << term;
    }
    // SQLite takes a negative LIMIT as no limit; qMax turns -1 into 0, which returns no rows. Only
    // fixed fragments and numbers enter the SQL, while the terms are bound.
    Statement st(m_db, QStringLiteral("SELECT items.id FROM %1 WHERE %2 ORDER BY %3 LIMIT %4")
                           .arg(from, conditions.join(QStringLiteral(" AND ")), order, QString::number(qMax(limit, 0))));
    for (int i = 0; i < values.size(); ++i)
        st.bind(i + 1, values[i]);
    QStringList ids;
    while (st.step())
        ids << st.text(0);
    return ids;
}

// Results follow the order of the ids given, but unknown ids are skipped, so match them by id and
// not by position. The text content is not filled in, as items does not store it.
QList<DesktopSearchIndex::Item> DesktopSearchIndex::items(const QStringList& ids)
{
    QMutexLocker lock(&m_mutex);
    QList<Item> found;
    if (ids.isEmpty() || !openLocked())
        return found;
    Statement st(m_db, QStringLiteral("SELECT id, domain, content_type, title, display_name, description, keywords, created, "
                                      "source_path FROM items WHERE id = ?"));
    for (const QString& id : ids) {
        st.reset();
        st.bind(1, id);
        if (!st.step())
            continue;
        Item item;
        item.id = st.text(0);
        item.domain = st.text(1);
        item.contentType = st.text(2);
        item.title = st.text(3);
        item.displayName = st.text(4);
        item.contentDescription = st.text(5);
        const QString keywords = st.text(6);
        // Splitting an empty string would give one empty keyword instead of none.
        item.keywords = keywords.isEmpty() ? QStringList() : keywords.split(QLatin1Char('\n'));
        if (const auto created = st.real(7))
            item.contentCreationDate = Date::fromTimeIntervalSince1970(*created);
        item.sourcePath = st.text(8);
        found << item;
    }
    return found;
}

std::optional<DesktopSearchIndex::Item> DesktopSearchIndex::item(const QString& id)
{
    // items() takes the lock itself, so none is taken here.
    const QList<Item> found = items({ id });
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

int DesktopSearchIndex::count()
{
    QMutexLocker lock(&m_mutex);
    if (!openLocked())
        return 0;
    Statement st(m_db, QStringLiteral("SELECT count(*) FROM items"));
    // count(*) yields one row even for an empty table, so the result of step() needs no check.
    st.step();
    return int(st.integer(0));
}
