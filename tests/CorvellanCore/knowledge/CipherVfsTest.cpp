// The encrypted page layer against real SQLite and against Debian's sqlcipher program.
#include "Sqlcipher4Decoder.h"
#include "knowledge/CipherVfs.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <csignal>
#include <cstring>

namespace {

// Derives a 32-byte test key from one number: byte i is (seed + 7 * i) modulo 256, so keyOf(1)
// starts 1, 8, 15 and a sum past 255 wraps. Keys from different seeds differ in every byte, so
// keyOf(41) is a wrong key for a file made with keyOf(40), and the same seed rebuilds the same key
// anywhere in the tests.
SecureBytes keyOf(unsigned char seed)
{
    SecureBytes key(32);
    for (int i = 0; i < 32; ++i)
        key.data()[i] = static_cast<unsigned char>(seed + i * 7);
    return key;
}

// Gives the 64 lower-case hex digits that the tests place inside x'...' for sqlcipher, which takes
// that form as the raw key instead of a passphrase. The crash test also passes a key to its child
// process this way.
QByteArray hexOf(const SecureBytes& key)
{
    return key.toByteArray().toHex();
}

// ---- A VFS stacked over the page layer for the tests: it sees the bytes SQLite hands down (so
// it can tell whether temporary files were written) and can kill the process at a chosen write
// of a write-ahead log (a crash in the middle of a commit).

struct ObservedFile {
    // Must stay the first member: SQLite hands back a pointer to this base, and the callbacks cast
    // that pointer to ObservedFile.
    sqlite3_file base;
    // Points into the same allocation, 64 bytes after the start of this struct, so it is not freed
    // separately.
    sqlite3_file* inner;
    // Kept from the open call because SQLite does not pass the file kind to a write; oWrite needs
    // it to tell a log from a temporary file.
    int flags;
};

// SQLite stores the address of a registered VFS and of a method table without copying them, so
// both have to live for the whole process.
sqlite3_vfs g_observer;
sqlite3_io_methods g_observerMethods;
// The page layer's VFS, beneath the observer. Filled in by observerVfs() before any observed file
// can be opened.
sqlite3_vfs* g_observed = nullptr;
int g_killAtWalWrite = 0; // 0: never
// Advances only while g_killAtWalWrite is positive, since the condition in oWrite stops before the
// increment otherwise. Log writes made before the kill is armed are therefore not counted.
int g_walWrites = 0;
int g_tempFilesOpened = 0;
// Collects temporary file content as SQLite hands it down, before the page layer sees it, so
// plaintext in a spill would show here even if the layer encrypted it afterwards.
QByteArray g_tempBytes;

// The main database, its rollback journal and the write-ahead log are left out on purpose: a keyed
// session needs the first and the last, and the tests look at those on disk.
constexpr int temporaryKinds = SQLITE_OPEN_TEMP_DB | SQLITE_OPEN_TEMP_JOURNAL | SQLITE_OPEN_TRANSIENT_DB
    | SQLITE_OPEN_SUBJOURNAL | SQLITE_OPEN_SUPER_JOURNAL;

sqlite3_file* inner(sqlite3_file* f)
{
    return reinterpret_cast<ObservedFile*>(f)->inner;
}

int oClose(sqlite3_file* f)
{
    // An inner file without a method table has nothing to close, and calling through the null
    // pointer would crash.
    int rc = inner(f)->pMethods ? inner(f)->pMethods->xClose(inner(f)) : SQLITE_OK;
    return rc;
}
int oRead(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return inner(f)->pMethods->xRead(inner(f), b, n, o); }
int oWrite(sqlite3_file* f, const void* b, int n, sqlite3_int64 o)
{
    // The kill comes before the forwarding call, so the fatal write does not reach the file: with
    // g_killAtWalWrite = 9 exactly eight log writes have landed. SIGKILL runs no destructors and
    // no SQLite close, so nothing gets checkpointed or tidied up on the way out.
    const int flags = reinterpret_cast<ObservedFile*>(f)->flags;
    if ((flags & SQLITE_OPEN_WAL) && g_killAtWalWrite > 0 && ++g_walWrites >= g_killAtWalWrite)
        std::raise(SIGKILL);
    if (flags & temporaryKinds)
        g_tempBytes.append(static_cast<const char*>(b), n);
    // Offset, length and bytes go down unchanged; the observer records but does not alter what the
    // page layer receives.
    return inner(f)->pMethods->xWrite(inner(f), b, n, o);
}
int oTruncate(sqlite3_file* f, sqlite3_int64 s) { return inner(f)->pMethods->xTruncate(inner(f), s); }
int oSync(sqlite3_file* f, int fl) { return inner(f)->pMethods->xSync(inner(f), fl); }
int oFileSize(sqlite3_file* f, sqlite3_int64* s) { return inner(f)->pMethods->xFileSize(inner(f), s); }
int oLock(sqlite3_file* f, int l) { return inner(f)->pMethods->xLock(inner(f), l); }
int oUnlock(sqlite3_file* f, int l) { return inner(f)->pMethods->xUnlock(inner(f), l); }
int oCheck(sqlite3_file* f, int* r) { return inner(f)->pMethods->xCheckReservedLock(inner(f), r); }
int oControl(sqlite3_file* f, int op, void* a) { return inner(f)->pMethods->xFileControl(inner(f), op, a); }
int oSector(sqlite3_file* f) { return inner(f)->pMethods->xSectorSize(inner(f)); }
int oDevice(sqlite3_file* f) { return inner(f)->pMethods->xDeviceCharacteristics(inner(f)); }
// The shared-memory calls must be forwarded as well, because write-ahead logging keeps its index
// there and the observed sessions run in that mode.
int oShmMap(sqlite3_file* f, int r, int s, int e, void volatile** m) { return inner(f)->pMethods->xShmMap(inner(f), r, s, e, m); }
int oShmLock(sqlite3_file* f, int o, int n, int fl) { return inner(f)->pMethods->xShmLock(inner(f), o, n, fl); }
void oShmBarrier(sqlite3_file* f) { inner(f)->pMethods->xShmBarrier(inner(f)); }
int oShmUnmap(sqlite3_file* f, int d) { return inner(f)->pMethods->xShmUnmap(inner(f), d); }
int oFetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return inner(f)->pMethods->xFetch(inner(f), o, n, p); }
int oUnfetch(sqlite3_file* f, sqlite3_int64 o, void* p) { return inner(f)->pMethods->xUnfetch(inner(f), o, p); }

// Opens the layer's file in the second part of the buffer and wraps it. The VFS argument is
// ignored and g_observed is passed on, so the layer receives its own VFS object instead of the
// renamed copy.
int oOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags)
{
    auto* o = reinterpret_cast<ObservedFile*>(f);
    // ObservedFile has to fit in these first 64 bytes, and the offset keeps the inner file
    // aligned. The same 64 is added to szOsFile in observerVfs(); change both together or the
    // inner file runs past the buffer.
    o->inner = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(f) + 64);
    o->flags = flags;
    // SQLite calls xClose after a failed open whenever pMethods is set. It therefore stays null
    // until the inner open has succeeded.
    o->base.pMethods = nullptr;
    // Counted before the open is tried, so an attempt that fails is counted too.
    if (flags & temporaryKinds)
        ++g_tempFilesOpened;
    const int rc = g_observed->xOpen(g_observed, name, o->inner, flags, outFlags);
    if (rc == SQLITE_OK)
        o->base.pMethods = &g_observerMethods;
    return rc;
}

// Builds and registers the observer on the first call and returns the same object afterwards. The
// guard keeps a later call from overwriting structures that open files already use.
sqlite3_vfs* observerVfs()
{
    static bool done = false;
    if (!done) {
        done = true;
        // The layer has to be registered first, otherwise the lookup by name finds nothing and the
        // copy below reads through a null pointer.
        CipherVfs::install();
        g_observed = sqlite3_vfs_find(CipherVfs::vfsName);
        // Version 3 tells SQLite that the shared-memory and memory-mapping slots are present. The
        // forwarders call the inner slots without checking them, so the layer's table must fill
        // them as well.
        g_observerMethods = sqlite3_io_methods{3, oClose, oRead, oWrite, oTruncate, oSync, oFileSize, oLock, oUnlock, oCheck,
                                               oControl, oSector, oDevice, oShmMap, oShmLock, oShmBarrier, oShmUnmap, oFetch, oUnfetch};
        // Starts as a copy, so deleting files, checking for them and resolving paths still run the
        // layer's functions. The name, the file size and the open call are what make it an
        // observer.
        g_observer = *g_observed;
        g_observer.zName = "cipher-observer";
        // SQLite allocates this many bytes for each file: 64 for the wrapper and the rest for the
        // layer's own file structure.
        g_observer.szOsFile = 64 + g_observed->szOsFile;
        g_observer.xOpen = oOpen;
        g_observer.pNext = nullptr;
        // Zero registers it without making it the default, so just the connections that ask for it
        // by name are observed.
        sqlite3_vfs_register(&g_observer, 0);
    }
    return &g_observer;
}

// ---- Small SQL helpers -----------------------------------------------------------------------------

struct Connection {
    sqlite3* db = nullptr;
    int openCode = SQLITE_OK;
    Connection() = default;
    // A null vfs means SQLite's default VFS. The open code is kept instead of checked here, so a
    // test can construct a Connection that fails and inspect the result through exec() or value().
    explicit Connection(const QString& path, const char* vfs = nullptr, int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)
    {
        openCode = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, vfs);
        if (openCode == SQLITE_OK)
            CipherVfs::prepareConnection(db);
    }
    ~Connection() { close(); }
    // Safe to call more than once: the handle is nulled, so the destructor does nothing after an
    // explicit close. SQLite usually returns a handle even when opening fails, which is why the
    // test is on db and not on openCode.
    void close()
    {
        if (db)
            sqlite3_close_v2(db);
        db = nullptr;
    }
    // A copy would share the handle and close it twice.
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Runs one or more statements; returns SQLite's primary result code.
    int exec(const char* sql)
    {
        // A failed open is reported as the result of the statement, so callers see one code
        // whichever step failed.
        if (openCode != SQLITE_OK)
            return openCode;
        // Execution stops at the first statement that fails, and the effects of the ones before it
        // remain. The mask drops the extended part of a code: 517 (a form of busy) becomes 5,
        // SQLITE_BUSY.
        return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) & 0xff;
    }
    int exec(const QString& sql) { return exec(sql.toUtf8().constData()); }
    QString message() const { return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(openCode)); }
    // The first column of the first row, or "error: <message>".
    QString value(const char* sql)
    {
        if (openCode != SQLITE_OK)
            return QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errstr(openCode));
        sqlite3_stmt* statement = nullptr;
        // Compiles the first statement only; text after its semicolon is ignored.
        int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        QString result;
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(statement);
            // An SQL NULL in the column gives a null QString, the same as a query without rows, so
            // a test cannot tell these two apart by the result.
            if (rc == SQLITE_ROW)
                result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
            else if (rc == SQLITE_DONE)
                result = QString();
        }
        // Catches failures of both compiling and stepping, since rc holds whichever ran last. The
        // message is taken before the statement is finalized.
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            result = QStringLiteral("error: ") + message();
        // Finalizing a statement whose step failed leaves that error on the connection, and
        // finalizing null does nothing. Tests can therefore check sqlite3_errcode() right after
        // value().
        sqlite3_finalize(statement);
        return result;
    }
};

// Put into every row that fillSql() makes, then searched for in raw file bytes. It is plain ASCII,
// so it would appear in an unencrypted page exactly as written here.
const char* const marker = "PLAINTEXT-MARKER-7c1d";

// Builds one INSERT whose rows read marker, number, padding. hex(zeroblob(n)) yields 2n zeros and
// substr cuts them to n, so with width 200 row 1 is 21 + 3 + 200 = 224 characters. The number
// makes rows differ within one call, but a second call repeats the same values from 1. The
// starting row is unconditional, so rows = 0 would still insert one.
QString fillSql(const char* table, int rows, int width)
{
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                          "INSERT INTO %2(x) SELECT '%3-' || i || '-' || substr(hex(zeroblob(%4)), 1, %4) FROM n;")
        .arg(rows)
        .arg(QLatin1String(table))
        .arg(QLatin1String(marker))
        .arg(width);
}

class CipherVfsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Runs before each test, so installing again after the first time has to succeed too. A
        // failed ASSERT here keeps the test body from running.
        ASSERT_EQ(CipherVfs::install(), SQLITE_OK);
        ASSERT_TRUE(m_dir.isValid());
    }
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // A keyed file with one table of `rows` rows, closed (checkpointed) afterwards.
    void makeKeyedFile(const QString& file, const SecureBytes& key, int rows = 200, int width = 200,
                       CipherProfile profile = CipherProfile::sqlcipher4)
    {
        // Declared before the connection so that it is destroyed after it: the key is still
        // registered while closing checkpoints the log into the file.
        CipherVfs::ScopedKey scoped(file, key, profile);
        Connection c(file);
        ASSERT_EQ(c.exec("CREATE TABLE t(id INTEGER PRIMARY KEY, x TEXT);"), SQLITE_OK) << c.message().toStdString();
        ASSERT_EQ(c.exec(fillSql("t", rows, width)), SQLITE_OK) << c.message().toStdString();
    }

    // Each test gets its own fixture object and thus its own empty folder, which is why tests can
    // reuse names such as vault.sqlite. The folder goes away with the fixture.
    QTemporaryDir m_dir;
};

TEST_F(CipherVfsTest, KeyedFilesAreEncryptedAndUnkeyedFilesPassThroughByteForByte)
{
    const QString vault = path(QStringLiteral("vault.sqlite"));
    makeKeyedFile(vault, keyOf(1));
    const QByteArray stored = TestEnvironment::readFile(vault);
    ASSERT_FALSE(stored.isEmpty());
    EXPECT_FALSE(stored.startsWith("SQLite format 3"));
    // The IV and the HMAC live inside the 4096-byte page, so encryption does not change the file's
    // page grid.
    EXPECT_EQ(stored.size() % 4096, 0);
    EXPECT_FALSE(stored.contains(marker));
    EXPECT_FALSE(QFileInfo::exists(vault + QStringLiteral("-wal"))); // checkpointed and removed on close

    {
        // A new scope with the same key bytes, because the one in makeKeyedFile() has ended.
        // Reading now shows that the file depends on the key alone and not on state left from its
        // creation.
        CipherVfs::ScopedKey scoped(vault, keyOf(1));
        Connection c(vault);
        EXPECT_EQ(c.value("SELECT count(*) FROM t WHERE x LIKE 'PLAINTEXT-MARKER%'"), u"200");
        EXPECT_EQ(c.value("PRAGMA journal_mode"), u"wal");
        EXPECT_EQ(c.value("PRAGMA page_size"), u"4096");
        EXPECT_EQ(c.value("PRAGMA integrity_check"), u"ok");
        EXPECT_TRUE(CipherVfs::isKeyed(c.db));
    }

    // The same statements through the layer and through the unix VFS give the same bytes.
    const QString throughLayer = path(QStringLiteral("plain-layer.sqlite"));
    const QString direct = path(QStringLiteral("plain-unix.sqlite"));
    for (const auto& [file, vfs] : {std::pair{throughLayer, (const char*)nullptr}, std::pair{direct, "unix"}}) {
        Connection c(file, vfs);
        // The log mode is set explicitly so that both files record the same mode in their headers;
        // a difference there would break the byte comparison.
        ASSERT_EQ(c.exec("PRAGMA journal_mode = WAL; CREATE TABLE t(id INTEGER PRIMARY KEY, x TEXT);"), SQLITE_OK);
        ASSERT_EQ(c.exec(fillSql("t", 300, 100)), SQLITE_OK);
        EXPECT_FALSE(CipherVfs::isKeyed(c.db));
    }
    const QByteArray plain = TestEnvironment::readFile(throughLayer);
    EXPECT_TRUE(plain.startsWith("SQLite format 3"));
    // The comparison works because the statements hold nothing random or time-dependent, and it
    // runs after both connections have closed and checkpointed. The random salts of a log stay in
    // the log and do not reach the database file.
    EXPECT_EQ(plain, TestEnvironment::readFile(direct));
}

TEST_F(CipherVfsTest, SqlcipherProgramReadsOurFileAndWeReadItsFile)
{
    QM_REQUIRE_PROGRAM("sqlcipher");
    const SecureBytes key = keyOf(40);
    const QByteArray keyStatement = "PRAGMA key = \"x'" + hexOf(key) + "'\";\n";

    // Ours, read by sqlcipher 3 (1024-byte pages, HMAC-SHA1).
    const QString ours = path(QStringLiteral("ours.sqlite"));
    // The profile is passed explicitly because the helper's default is sqlcipher4; the scope that
    // reopens the other program's file below must name the same one.
    makeKeyedFile(ours, key, 300, 150, CipherProfile::sqlcipher3);
    auto result = TestEnvironment::run(QStringLiteral("sqlcipher"), {ours},
                                       keyStatement + "PRAGMA integrity_check;\nSELECT count(*) || ':' || max(id) FROM t;\n");
    ASSERT_TRUE(result.ok()) << result.standardError.toStdString();
    const QList<QByteArray> lines = result.standardOutput.trimmed().split('\n');
    EXPECT_TRUE(lines.contains("ok")) << result.standardOutput.toStdString();
    // 300 rows with automatic ids from 1 give count 300 and highest id 300. Matching a whole
    // output line keeps other output from counting as a hit.
    EXPECT_TRUE(lines.contains("300:300")) << result.standardOutput.toStdString();

    // A wrong key is refused by sqlcipher as well: the transform is keyed, not merely obfuscated.
    const SecureBytes wrongKey = keyOf(41);
    result = TestEnvironment::run(QStringLiteral("sqlcipher"), {ours},
                                  "PRAGMA key = \"x'" + hexOf(wrongKey) + "'\";\nSELECT count(*) FROM t;\n");
    EXPECT_TRUE(result.standardError.contains("not a database")) << result.standardError.toStdString();

    // Theirs, read and extended by us, then read back by sqlcipher.
    const QString theirs = path(QStringLiteral("theirs.sqlite"));
    result = TestEnvironment::run(QStringLiteral("sqlcipher"), {theirs},
                                  keyStatement + "CREATE TABLE t(id INTEGER PRIMARY KEY, x TEXT);\n"
                                                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) "
                                                 "INSERT INTO t(x) SELECT 'row ' || i || ' ' || hex(randomblob(40)) FROM n;\n");
    ASSERT_TRUE(result.ok()) << result.standardError.toStdString();
    ASSERT_FALSE(TestEnvironment::readFile(theirs).startsWith("SQLite format 3"));
    {
        // The inner block ends before sqlcipher runs again. Closing the connection moves the new
        // row from the log into the file, so the other program finds it without needing our log.
        CipherVfs::ScopedKey scoped(theirs, key, CipherProfile::sqlcipher3);
        Connection c(theirs);
        EXPECT_EQ(c.value("SELECT count(*) FROM t WHERE x LIKE 'row %'"), u"500");
        EXPECT_EQ(c.value("PRAGMA integrity_check"), u"ok");
        // The table already holds ids 1 to 500, so this row gets 501, the id the last query asks
        // for.
        ASSERT_EQ(c.exec("INSERT INTO t(x) VALUES ('added by us');"), SQLITE_OK) << c.message().toStdString();
    }
    result = TestEnvironment::run(QStringLiteral("sqlcipher"), {theirs},
                                  keyStatement + "PRAGMA integrity_check;\nSELECT count(*) FROM t;\nSELECT x FROM t WHERE id = 501;\n");
    ASSERT_TRUE(result.ok()) << result.standardError.toStdString();
    const QList<QByteArray> back = result.standardOutput.trimmed().split('\n');
    EXPECT_TRUE(back.contains("ok")) << result.standardOutput.toStdString();
    EXPECT_TRUE(back.contains("501")) << result.standardOutput.toStdString();
    EXPECT_TRUE(back.contains("added by us")) << result.standardOutput.toStdString();
}

// Appended to the shared prelude, which has to leave an open connection named db for these two
// lines. Python's own SQLite then judges the decoded content without any of the page layer's code.
const QString pythonSqlcipher4Decoder = QString::fromLatin1(sqlcipher4DecoderPrelude) + QStringLiteral(
    "print(db.execute('PRAGMA integrity_check').fetchone()[0])\n"
    "print(db.execute('SELECT count(*), min(x) FROM t').fetchone())\n");

TEST_F(CipherVfsTest, AnIndependentDecoderReadsTheDefaultFormat)
{
    QM_REQUIRE_PYTHON_MODULE("cryptography");
    const QString vault = path(QStringLiteral("vault.sqlite"));
    makeKeyedFile(vault, keyOf(21), 400, 120);
    // The script's arguments are in order: the encrypted file, the key as hex, and the path for
    // the decoded copy.
    const auto result = TestEnvironment::runPython(pythonSqlcipher4Decoder,
                                                   {vault, QString::fromLatin1(hexOf(keyOf(21))), path(QStringLiteral("decoded.sqlite"))});
    ASSERT_TRUE(result.ok()) << result.standardError.toStdString();
    // The second line is a Python tuple, hence the parenthesis and quote. min(x) compares text:
    // "...-1-" sorts before "...-10-" because '-' (0x2D) comes before '0' (0x30), so row 1 is the
    // smallest.
    EXPECT_TRUE(result.standardOutput.startsWith("ok\n(400, 'PLAINTEXT-MARKER-7c1d-1-")) << result.standardOutput.toStdString();
}

TEST_F(CipherVfsTest, WrongKeyPlainFileAndMissingKeyAreNotADatabase)
{
    const QString vault = path(QStringLiteral("vault.sqlite"));
    makeKeyedFile(vault, keyOf(1));
    const QString plain = path(QStringLiteral("plain.sqlite"));
    {
        // Created without a registered key, so it is an ordinary database that the second case
        // then opens with one.
        Connection c(plain);
        ASSERT_EQ(c.exec("CREATE TABLE t(x); INSERT INTO t VALUES (1);"), SQLITE_OK);
    }
    struct Case {
        const char* name;
        QString file;
        // The seed for keyOf(), or nothing to open without a key. The vault was made with seed 1,
        // so seed 2 is the wrong key.
        std::optional<unsigned char> key;
    };
    for (const Case& test : {Case{"wrong key", vault, 2}, Case{"plain file opened with a key", plain, 1},
                             Case{"keyed file opened without a key", vault, std::nullopt}}) {
        // Lives outside the if so that the registration lasts for the whole iteration, and is
        // declared before the connection so that it ends after it.
        std::optional<CipherVfs::ScopedKey> scoped;
        if (test.key)
            scoped.emplace(test.file, keyOf(*test.key));
        const QByteArray before = TestEnvironment::readFile(test.file);
        Connection c(test.file);
        // Asking for the schema makes SQLite read page 1, which is where a bad key shows.
        EXPECT_EQ(c.value("SELECT count(*) FROM sqlite_master;"), u"error: file is not a database") << test.name;
        EXPECT_EQ(sqlite3_errcode(c.db), SQLITE_NOTADB) << test.name;
        // Closed before the comparison, since closing is another moment at which a connection
        // could write to the file.
        c.close();
        EXPECT_EQ(TestEnvironment::readFile(test.file), before) << test.name << ": a failed open changes nothing";
    }
}

TEST_F(CipherVfsTest, TamperedBytesFailClosed)
{
    const QString original = path(QStringLiteral("original.sqlite"));
    makeKeyedFile(original, keyOf(9), 120, 300);
    const QByteArray bytes = TestEnvironment::readFile(original);
    // The cases damage pages 1, 3 and 4 at fixed offsets, so the file must be long enough to hold
    // them.
    ASSERT_GE(bytes.size(), 4096 * 5);
    constexpr int page = 4096;
    // Each page ends in 80 bytes: a 16-byte IV at 4016 and a 64-byte HMAC at 4032. The IV of page
    // 3 thus starts at 2 * 4096 + 4016 = 12208, and the last case hits 3 * 4096 + 4032 + 60 =
    // 16380, still inside page 4, which ends at 16384.
    constexpr int ivAt = page - 80;
    constexpr int hmacAt = ivAt + 16;
    struct Case {
        const char* name;
        qsizetype offset;
        int expectedCode;
    };
    // Page 1 is what identifies a database, so damage there reads as "not a database". Once it has
    // verified, damage further on is reported as corruption.
    const Case cases[] = {
        {"salt of page 1", 3, SQLITE_NOTADB},
        {"ciphertext of page 1", 200, SQLITE_NOTADB},
        {"HMAC of page 1", hmacAt + 5, SQLITE_NOTADB},
        {"ciphertext of page 3", 2 * page + 100, SQLITE_CORRUPT},
        {"IV of page 3", 2 * page + ivAt + 3, SQLITE_CORRUPT},
        {"HMAC of page 4", 3 * page + hmacAt + 60, SQLITE_CORRUPT},
    };
    for (const Case& test : cases) {
        const QString copy = path(QStringLiteral("tampered.sqlite"));
        QFile::remove(copy);
        QByteArray damaged = bytes;
        // XOR with a non-zero value is certain to change the byte, whatever was stored there.
        damaged[test.offset] = char(damaged[test.offset] ^ 0x20);
        ASSERT_TRUE(TestEnvironment::writeFile(copy, damaged));
        CipherVfs::ScopedKey scoped(copy, keyOf(9));
        Connection c(copy);
        // length() of a text has to read the text itself, so the query visits the pages that hold
        // the rows, the damaged one included.
        const QString result = c.value("SELECT sum(length(x)) FROM t;");
        EXPECT_TRUE(result.startsWith(u"error: ")) << test.name << " gave " << result.toStdString();
        EXPECT_EQ(sqlite3_errcode(c.db), test.expectedCode) << test.name << ": " << result.toStdString();
    }
    // Swapping two valid pages is caught too: the page number is part of the HMAC.
    QByteArray swapped = bytes;
    // Exchanges pages 3 and 4 in full, with their IVs and HMACs, so each is still intact in itself
    // and sits merely in the wrong place.
    for (int i = 0; i < page; ++i)
        std::swap(swapped[2 * page + i], swapped[3 * page + i]);
    const QString copy = path(QStringLiteral("swapped.sqlite"));
    ASSERT_TRUE(TestEnvironment::writeFile(copy, swapped));
    CipherVfs::ScopedKey scoped(copy, keyOf(9));
    Connection c(copy);
    EXPECT_TRUE(c.value("SELECT sum(length(x)) FROM t;").startsWith(u"error: "));
    EXPECT_EQ(sqlite3_errcode(c.db), SQLITE_CORRUPT);
}

// Reads the page numbers of the frames of a write-ahead log with 4096-byte pages.
QList<QPair<qsizetype, quint32>> walFrames(const QByteArray& wal)
{
    QList<QPair<qsizetype, quint32>> frames;
    // A log starts with a 32-byte header, then each frame is a 24-byte header and one page:
    // offsets 32, 4152, 8272 and so on. A frame cut short at the end of the file is left out.
    // Salts and checksums are not checked, so frames left over from an earlier use of the log
    // would be listed too.
    for (qsizetype offset = 32; offset + 24 + 4096 <= wal.size(); offset += 24 + 4096) {
        const auto* p = reinterpret_cast<const unsigned char*>(wal.constData() + offset);
        // The page number is the first field of the frame header, stored big-endian. It is
        // readable here because frame headers are not encrypted.
        frames.append({offset, (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3])});
    }
    return frames;
}

TEST_F(CipherVfsTest, TamperedLogFramesAreNeverReturned)
{
    const QString vault = path(QStringLiteral("vault.sqlite"));
    makeKeyedFile(vault, keyOf(5), 10, 100);
    CipherVfs::ScopedKey scoped(vault, keyOf(5));

    // While a connection keeps the log index, a reader takes pages straight from the log.
    {
        Connection writer(vault);
        // Keeps the frames in the log; an automatic checkpoint could move them into the database
        // file before they are damaged.
        ASSERT_EQ(writer.exec("PRAGMA wal_autocheckpoint = 0;"), SQLITE_OK);
        ASSERT_EQ(writer.exec(fillSql("t", 100, 200)), SQLITE_OK);
        const QString walPath = vault + QStringLiteral("-wal");
        QByteArray wal = TestEnvironment::readFile(walPath);
        EXPECT_FALSE(wal.contains(marker));
        int damaged = 0;
        for (const auto& [offset, pageNumber] : walFrames(wal)) {
            // Page 1 is spared so that the reader still gets a valid header and schema. The
            // failure then comes from a data page and is reported as corruption.
            if (pageNumber != 1) {
                // Skips the 24-byte frame header and flips one bit at byte 500 of the page. SQLite
                // compares frame checksums only when it recovers a log, not on an ordinary read,
                // so it is the page's HMAC that has to catch this.
                wal[offset + 24 + 500] = char(wal[offset + 24 + 500] ^ 1);
                ++damaged;
            }
        }
        ASSERT_GT(damaged, 0);
        QFile file(walPath);
        // ReadWrite opens the existing file without truncating it. The writer still has this log
        // open, so it must keep its identity and length while the bytes change.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.write(wal);
        file.close();
        // A new connection has an empty page cache; the writer could answer from pages it still
        // holds in memory.
        Connection reader(vault);
        EXPECT_EQ(reader.value("SELECT sum(length(x)) FROM t;"), u"error: database disk image is malformed");
        EXPECT_EQ(sqlite3_errcode(reader.db), SQLITE_CORRUPT);
        EXPECT_EQ(writer.exec("PRAGMA wal_checkpoint(TRUNCATE);"), SQLITE_CORRUPT) << "damaged frames are not copied";
    }

    // Recovery after the last connection went away: a damaged frame ends the log as a torn write
    // does, so the transaction it belonged to is not applied and nothing of it is returned.
    const QString other = path(QStringLiteral("other.sqlite"));
    makeKeyedFile(other, keyOf(5), 10, 100);
    CipherVfs::ScopedKey otherKey(other, keyOf(5));
    {
        Connection c(other);
        // Without this, closing the last connection would checkpoint and remove the log, leaving
        // nothing to damage or recover.
        ASSERT_EQ(sqlite3_db_config(c.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr), SQLITE_OK);
        // Two separate statements outside a transaction commit separately, so the log holds one
        // commit for each and the last frame belongs to the second.
        ASSERT_EQ(c.exec("INSERT INTO t(x) VALUES ('first');"), SQLITE_OK);
        ASSERT_EQ(c.exec("INSERT INTO t(x) VALUES ('second');"), SQLITE_OK);
    }
    const QString walPath = other + QStringLiteral("-wal");
    QByteArray wal = TestEnvironment::readFile(walPath);
    const auto frames = walFrames(wal);
    ASSERT_GE(frames.size(), 2);
    wal[frames.last().first + 24 + 10] = char(wal[frames.last().first + 24 + 10] ^ 4);
    ASSERT_TRUE(TestEnvironment::writeFile(walPath, wal));
    // With the index file gone the next connection has to rebuild the index from the log, which is
    // the step that checks every frame.
    QFile::remove(other + QStringLiteral("-shm"));
    Connection c(other);
    EXPECT_EQ(c.value("SELECT count(*) FROM t WHERE x = 'first'"), u"1");
    EXPECT_EQ(c.value("SELECT count(*) FROM t WHERE x = 'second'"), u"0");
    EXPECT_EQ(c.value("PRAGMA integrity_check"), u"ok");
}

// The stored bytes of the newest frame of each page in a write-ahead log with 4096-byte pages.
QMap<quint32, QByteArray> newestFramePages(const QByteArray& wal)
{
    // Frames are visited in log order, so a later frame of the same page replaces the earlier one
    // in the map. What is left is the version a checkpoint has to copy.
    QMap<quint32, QByteArray> pages;
    for (const auto& [offset, pageNumber] : walFrames(wal))
        pages[pageNumber] = wal.mid(offset + 24, 4096);
    return pages;
}

TEST_F(CipherVfsTest, CheckpointsCopyLogPagesAsStoredAndRefuseFramesThatDisagreeWithTheIndex)
{
    const QString vault = path(QStringLiteral("vault.sqlite"));
    makeKeyedFile(vault, keyOf(6), 10, 100);
    CipherVfs::ScopedKey scoped(vault, keyOf(6));
    const QString walPath = vault + QStringLiteral("-wal");

    // Checkpointed by the connection that wrote the frames, and by one that only read them: the
    // file then holds each page exactly as the log stored it (encrypting again would give it a
    // new IV), and opens and verifies.
    for (const bool byWriter : {true, false}) {
        Connection writer(vault);
        Connection other(vault);
        ASSERT_EQ(writer.exec("PRAGMA wal_autocheckpoint = 0;"), SQLITE_OK);
        ASSERT_EQ(writer.exec(fillSql("t", 300, 300)), SQLITE_OK);
        // This read makes the second connection load the frames through the index before it
        // checkpoints. The count is 10 + 300 in the first round and 10 + 600 in the second.
        ASSERT_EQ(other.value("SELECT count(*) FROM t"), byWriter ? u"310" : u"610");
        // Read before the checkpoint, because TRUNCATE empties the log. That also means the second
        // round sees frames from its own insert alone.
        const QMap<quint32, QByteArray> logged = newestFramePages(TestEnvironment::readFile(walPath));
        ASSERT_GT(logged.size(), 20);
        Connection& checkpointer = byWriter ? writer : other;
        ASSERT_EQ(checkpointer.exec("PRAGMA wal_checkpoint(TRUNCATE);"), SQLITE_OK) << checkpointer.message().toStdString();
        const QByteArray file = TestEnvironment::readFile(vault);
        // Page numbers start at 1, so page n lies at (n - 1) * 4096: page 3 at 8192.
        for (auto it = logged.cbegin(); it != logged.cend(); ++it)
            EXPECT_TRUE(file.mid((it.key() - 1) * 4096, 4096) == it.value()) << "page " << it.key() << (byWriter ? " by the writer" : " by a reader");
        Connection fresh(vault);
        EXPECT_EQ(fresh.value("PRAGMA integrity_check"), u"ok");
    }

    // Two valid frames of different pages trade places in the log while the index still knows
    // where each page was: each verifies under its own page number, but copying it to the other
    // page's place would put a wrong page into the file. The checkpoint stops instead.
    Connection writer(vault);
    ASSERT_EQ(writer.exec("PRAGMA wal_autocheckpoint = 0;"), SQLITE_OK);
    ASSERT_EQ(writer.exec(fillSql("t", 300, 300)), SQLITE_OK);
    QByteArray wal = TestEnvironment::readFile(walPath);
    const auto frames = walFrames(wal);
    const auto notPageOne = [](const auto& frame) { return frame.second != 1; };
    const auto first = std::find_if(frames.cbegin(), frames.cend(), notPageOne);
    ASSERT_NE(first, frames.cend());
    const auto [firstOffset, firstPage] = *first;
    // Searches from the end for a frame of a different page. Exchanging two frames of the same
    // page would leave each under the right number and prove nothing.
    const auto lastFrame = std::find_if(frames.crbegin(), frames.crend(),
                                        [&](const auto& frame) { return notPageOne(frame) && frame.second != firstPage; });
    ASSERT_NE(lastFrame, frames.crend());
    // Saved first, because the next line overwrites this place in the buffer. Header and page move
    // together, so each frame still names its own page and only its position is wrong.
    const QByteArray firstFrame = wal.mid(firstOffset, 24 + 4096);
    wal.replace(firstOffset, 24 + 4096, wal.mid(lastFrame->first, 24 + 4096));
    wal.replace(lastFrame->first, 24 + 4096, firstFrame);
    QFile file(walPath);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_EQ(file.write(wal), wal.size());
    file.close();
    const QByteArray before = TestEnvironment::readFile(vault);
    EXPECT_EQ(writer.exec("PRAGMA wal_checkpoint(TRUNCATE);"), SQLITE_CORRUPT);
    const QByteArray after = TestEnvironment::readFile(vault);
    // Checks the two pages involved and not the whole file, as the checkpoint may have copied
    // other, valid pages before it stopped.
    for (const quint32 page : {firstPage, lastFrame->second})
        EXPECT_TRUE(after.mid((page - 1) * 4096, 4096) == before.mid((page - 1) * 4096, 4096)) << "page " << page << " was overwritten";
}

TEST_F(CipherVfsTest, SeveralKeyedFilesOnOneConnectionAndOneFileOnTwoConnections)
{
    const QString mainPath = path(QStringLiteral("main.sqlite"));
    const QString first = path(QStringLiteral("first.sqlite"));
    const QString second = path(QStringLiteral("second.sqlite"));
    makeKeyedFile(first, keyOf(1), 5, 10);
    makeKeyedFile(second, keyOf(2), 7, 10);

    // Registered by hand instead of through ScopedKey, because the test withdraws the keys while
    // the files are still open.
    CipherVfs::registerKey(first, keyOf(1));
    Connection own(first); // the vault's own connection
    Connection mainConnection(mainPath);
    ASSERT_EQ(mainConnection.exec("PRAGMA journal_mode = WAL; CREATE TABLE m(x);"), SQLITE_OK);
    CipherVfs::registerKey(second, keyOf(2));
    // ATTACH opens the files, so both keys have to be registered by this point. Each is looked up
    // by path, which lets one connection hold files with different keys.
    ASSERT_EQ(mainConnection.exec(QStringLiteral("ATTACH DATABASE '%1' AS a; ATTACH DATABASE '%2' AS b;").arg(first, second)),
              SQLITE_OK)
        << mainConnection.message().toStdString();
    // From here the open files must work with the key they took at opening. The checks below show
    // that withdrawing a key does not lock out existing connections.
    CipherVfs::unregisterKey(first);
    CipherVfs::unregisterKey(second);
    EXPECT_FALSE(CipherVfs::hasRegisteredKey(first));
    EXPECT_FALSE(CipherVfs::isKeyed(mainConnection.db, "main"));
    EXPECT_TRUE(CipherVfs::isKeyed(mainConnection.db, "a"));
    EXPECT_TRUE(CipherVfs::isKeyed(mainConnection.db, "b"));

    // One transaction over the plain main file and both vaults.
    ASSERT_EQ(mainConnection.exec("BEGIN; INSERT INTO m VALUES ('m'); INSERT INTO a.t(x) VALUES ('into a');"
                                  "INSERT INTO b.t(x) SELECT x FROM a.t WHERE id = 1; COMMIT;"),
              SQLITE_OK)
        << mainConnection.message().toStdString();
    EXPECT_EQ(own.value("SELECT x FROM t ORDER BY id DESC LIMIT 1"), u"into a");
    ASSERT_EQ(own.exec("INSERT INTO t(x) VALUES ('from own');"), SQLITE_OK);
    // first.sqlite had 5 rows and gained one from the transaction and one from its own connection,
    // 7 in total. second.sqlite had 7 and gained one.
    EXPECT_EQ(mainConnection.value("SELECT count(*) FROM a.t"), u"7");
    EXPECT_EQ(mainConnection.value("SELECT count(*) FROM b.t"), u"8");

    // The write lock of the file is shared: while its own connection writes, the attachment waits.
    ASSERT_EQ(own.exec("BEGIN IMMEDIATE; INSERT INTO t(x) VALUES ('pending');"), SQLITE_OK);
    EXPECT_EQ(mainConnection.exec("INSERT INTO a.t(x) VALUES ('blocked');"), SQLITE_BUSY);
    // The lock belongs to one file, so the other vault on the same connection can still be
    // written.
    EXPECT_EQ(mainConnection.exec("INSERT INTO b.t(x) VALUES ('other vault is free');"), SQLITE_OK);
    ASSERT_EQ(own.exec("COMMIT;"), SQLITE_OK);
    EXPECT_EQ(mainConnection.exec("INSERT INTO a.t(x) VALUES ('now');"), SQLITE_OK);
    // The first five rows came from makeKeyedFile(). The refused insert left no row, so ids 6 to 9
    // are the four successful ones in the order they were committed.
    EXPECT_EQ(own.value("SELECT group_concat(x, ',') FROM (SELECT x FROM t WHERE id > 5 ORDER BY id)"),
              u"into a,from own,pending,now");
    EXPECT_EQ(mainConnection.exec("DETACH DATABASE a; DETACH DATABASE b;"), SQLITE_OK);
    mainConnection.close();
    own.close();

    // Each vault stays bound to its own key; without a key an attachment is no database.
    CipherVfs::ScopedKey secondKey(second, keyOf(2));
    Connection reopened(second);
    // Seven original rows, one from the shared transaction and one written while the other vault
    // was locked.
    EXPECT_EQ(reopened.value("SELECT count(*) FROM t"), u"9");
    Connection plainMain(mainPath);
    // Only the key of second.sqlite is registered at this point, so first.sqlite is read as a
    // plain file and its first page is no database header.
    EXPECT_EQ(plainMain.exec(QStringLiteral("ATTACH DATABASE '%1' AS a;").arg(first)), SQLITE_NOTADB);
    EXPECT_FALSE(CipherVfs::isKeyed(plainMain.db, "a"));
}

TEST_F(CipherVfsTest, KeysAreRefusedInSqlAndRollbackJournalsFailClosed)
{
    const QString vault = path(QStringLiteral("vault.sqlite"));
    makeKeyedFile(vault, keyOf(3), 20, 50);
    const SecureBytes key = keyOf(3);
    Connection plainConnection(path(QStringLiteral("plain.sqlite")));
    const QByteArray hex = hexOf(key);
    // These run on a connection to an unkeyed file, so the refusal does not depend on a keyed
    // database being open.
    for (const QByteArray& statement :
         QList<QByteArray>{"PRAGMA key = \"x'" + hex + "'\";", "PRAGMA rekey = 'secret';", QByteArray("PRAGMA cipher_page_size = 1024;"),
          "PRAGMA hexkey = '" + hex + "';"}) {
        EXPECT_EQ(plainConnection.exec(statement.constData()), SQLITE_ERROR) << statement.constData();
        // Error messages tend to end up in logs, so one that quoted the statement would spread the
        // key.
        EXPECT_FALSE(plainConnection.message().toUtf8().contains(hex)) << "the key is never echoed";
        EXPECT_FALSE(plainConnection.message().contains(u"secret"));
        EXPECT_TRUE(plainConnection.message().contains(u"key registry")) << plainConnection.message().toStdString();
    }

    CipherVfs::ScopedKey scoped(vault, key);
    {
        Connection c(vault);
        // Leaving write-ahead logging needs a rollback journal, which a keyed file never gets.
        const QString mode = c.value("PRAGMA journal_mode = DELETE");
        if (mode == u"delete") {
            EXPECT_NE(c.exec("INSERT INTO t(x) VALUES ('needs a journal');"), SQLITE_OK);
        } else {
            EXPECT_TRUE(mode.startsWith(u"error") || mode == u"wal") << mode.toStdString();
        }
        EXPECT_FALSE(QFileInfo::exists(vault + QStringLiteral("-journal")));
    }
    // A fresh connection shows that the attempt left the file as it was: still in log mode, with
    // its 20 rows.
    Connection c(vault);
    EXPECT_EQ(c.value("PRAGMA journal_mode"), u"wal");
    EXPECT_EQ(c.value("SELECT count(*) FROM t"), u"20");
    EXPECT_EQ(c.value("PRAGMA integrity_check"), u"ok");
}

TEST_F(CipherVfsTest, NoPlaintextInAnyFileAfterAScriptedSession)
{
    const QString folder = path(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString vault = folder + QStringLiteral("/vault.sqlite");
    CipherVfs::ScopedKey scoped(vault, keyOf(77));
    // The counters are shared by the whole process, so what an earlier test left in them has to be
    // cleared first.
    g_tempFilesOpened = 0;
    g_tempBytes.clear();
    auto scanFolder = [&](const char* when) {
        // Takes in the files that SQLite puts beside the database, such as the log and its index,
        // and hidden ones as well.
        for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
            EXPECT_FALSE(TestEnvironment::readFile(info.filePath()).contains(marker)) << info.fileName().toStdString() << " " << when;
        }
    };
    {
        // Opened through the observer so that temporary files are noticed even where SQLite puts
        // them outside this folder or removes them before a scan.
        Connection c(vault, observerVfs()->zName);
        ASSERT_EQ(c.exec("PRAGMA cache_size = 20;" // small cache: pages spill to the log mid-transaction
                         "CREATE TABLE t(id INTEGER PRIMARY KEY, x TEXT UNIQUE, y TEXT);"
                         "CREATE VIRTUAL TABLE f USING fts5(x, tokenize = 'unicode61 remove_diacritics 2');"),
                  SQLITE_OK)
            << c.message().toStdString();
        ASSERT_EQ(c.exec(fillSql("t", 3000, 300)), SQLITE_OK) << c.message().toStdString();
        ASSERT_EQ(c.exec("UPDATE t SET y = x; INSERT INTO f(x) SELECT x FROM t;"), SQLITE_OK);
        scanFolder("after the inserts");
        // Sorting, an index build, a temporary table, a statement journal and a vacuum.
        EXPECT_EQ(c.value("SELECT count(*) FROM (SELECT y FROM t ORDER BY y DESC, id)"), u"3000");
        ASSERT_EQ(c.exec("CREATE INDEX ty ON t(y);"), SQLITE_OK);
        ASSERT_EQ(c.exec("CREATE TEMP TABLE tt AS SELECT * FROM t; SELECT count(*) FROM tt ORDER BY y;"), SQLITE_OK);
        ASSERT_EQ(c.exec("BEGIN; UPDATE t SET y = y || '!';"), SQLITE_OK);
        // The first copied x already exists, so the UNIQUE constraint fails. That undoes this
        // statement alone; the transaction stays open with the UPDATE in place, and the COMMIT
        // that follows succeeds.
        EXPECT_EQ(c.exec("INSERT INTO t(x) SELECT x FROM t;"), SQLITE_CONSTRAINT); // undone by the statement journal
        ASSERT_EQ(c.exec("COMMIT;"), SQLITE_OK);
        ASSERT_EQ(c.exec("VACUUM;"), SQLITE_OK) << c.message().toStdString();
        // The tokenizer splits at hyphens and folds case, so MARKER inside each row is indexed as
        // marker and all 3000 rows match.
        EXPECT_EQ(c.value("SELECT count(*) FROM f WHERE f MATCH 'marker'"), u"3000");
        scanFolder("while open");
    }
    scanFolder("after closing");
    EXPECT_FALSE(g_tempBytes.contains(marker)) << g_tempFilesOpened << " temporary files were written";
    // Stricter than the check above: it also fails when a temporary file was opened but held
    // nothing recognisable.
    EXPECT_EQ(g_tempFilesOpened, 0);
}

TEST_F(CipherVfsTest, FullTextSearchCascadesAndAutoincrementInsideAKeyedFile)
{
    const QString vault = path(QStringLiteral("vault.sqlite"));
    CipherVfs::ScopedKey scoped(vault, keyOf(12));
    {
        Connection c(vault);
        // Foreign keys are off by default in SQLite and are set per connection; without this line
        // the delete below would leave the chunks behind. The sequence is seeded before any chunk
        // is inserted, so the three chunks get ids ending in 417, 418 and 419.
        ASSERT_EQ(c.exec("PRAGMA foreign_keys = ON;"
                         "CREATE TABLE docs(id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT);"
                         "CREATE TABLE chunks(id INTEGER PRIMARY KEY AUTOINCREMENT,"
                         "  doc_id INTEGER NOT NULL REFERENCES docs(id) ON DELETE CASCADE, text TEXT);"
                         "CREATE VIRTUAL TABLE kb_fts USING fts5(title, text, tokenize = 'unicode61 remove_diacritics 2');"
                         "INSERT INTO sqlite_sequence(name, seq) VALUES ('chunks', 17592186044416);"
                         "INSERT INTO docs(name) VALUES ('Rechnung'), ('Café');"
                         "INSERT INTO chunks(doc_id, text) VALUES (1, 'Stromrechnung März'), (2, 'crème brûlée'), (2, 'Kaffee');"
                         "INSERT INTO kb_fts(rowid, title, text) SELECT c.id, d.name, c.text FROM chunks c JOIN docs d ON d.id = c.doc_id;"),
                  SQLITE_OK)
            << c.message().toStdString();
        EXPECT_EQ(c.value("SELECT min(id) FROM chunks"), u"17592186044417");
        // The tokenizer strips diacritics, so crème is found as creme. It is the second chunk,
        // hence the id ending in 418.
        EXPECT_EQ(c.value("SELECT rowid FROM kb_fts WHERE kb_fts MATCH 'creme' "), u"17592186044418");
        // Both chunks of the second document carry its title Café, so the count is two although
        // the word stands in docs once.
        EXPECT_EQ(c.value("SELECT count(*) FROM kb_fts WHERE kb_fts MATCH 'title:cafe'"), u"2");
        ASSERT_EQ(c.exec("DELETE FROM docs WHERE id = 2;"), SQLITE_OK);
        EXPECT_EQ(c.value("SELECT count(*) FROM chunks"), u"1");
        // Memory mapping is asked for but never used on a keyed file; a vacuum keeps the format.
        ASSERT_EQ(c.exec("PRAGMA mmap_size = 268435456; VACUUM;"), SQLITE_OK) << c.message().toStdString();
    }
    EXPECT_FALSE(TestEnvironment::readFile(vault).contains("Stromrechnung"));
    Connection c(vault);
    // AUTOINCREMENT keeps the highest id ever given out, so deleting chunks 418 and 419 does not
    // lower it, and the value survives the vacuum and the reopening.
    EXPECT_EQ(c.value("SELECT seq FROM sqlite_sequence WHERE name = 'chunks'"), u"17592186044419");
    EXPECT_EQ(c.value("SELECT text FROM chunks"), u"Stromrechnung März");
    EXPECT_EQ(c.value("SELECT count(*) FROM kb_fts WHERE kb_fts MATCH 'marz'"), u"1");
    EXPECT_EQ(c.value("PRAGMA integrity_check"), u"ok");
}

// Reports failure and leaves the buffer untouched, so code that ignored the result would go on
// with bytes that are not random.
bool failingRandom(unsigned char*, std::size_t)
{
    return false;
}

TEST_F(CipherVfsTest, AFailingRandomSourceCreatesNothingAndWritesNothing)
{
    const QString existing = path(QStringLiteral("existing.sqlite"));
    // Made while the normal random source is still in place, since writing a keyed file needs it.
    makeKeyedFile(existing, keyOf(8), 10, 10);
    const QByteArray before = TestEnvironment::readFile(existing);
    const QString fresh = path(QStringLiteral("fresh.sqlite"));
    CipherVfs::ScopedKey freshKey(fresh, keyOf(8));
    CipherVfs::ScopedKey existingKey(existing, keyOf(8));

    // The source is shared by the whole process. The block below uses EXPECT and not ASSERT,
    // because an early return would leave the failing source active for later tests.
    const auto previous = Crypto::setRandomSource(&failingRandom);
    {
        Connection c(fresh);
        EXPECT_NE(c.exec("CREATE TABLE t(x);"), SQLITE_OK);
        Connection e(existing);
        EXPECT_EQ(e.value("SELECT count(*) FROM t"), u"10"); // reading needs no randomness
        // Every page written gets a new IV, so without random bytes even a one-row insert has to
        // fail.
        EXPECT_NE(e.exec("INSERT INTO t(x) VALUES ('not written');"), SQLITE_OK);
    }
    // Restored after the block has closed both connections, so their closing is covered by the
    // failing source as well.
    Crypto::setRandomSource(previous);
    // QFileInfo gives size 0 for a missing file too, so this accepts either no file or an empty
    // one.
    EXPECT_EQ(QFileInfo(fresh).size(), 0);
    EXPECT_EQ(TestEnvironment::readFile(existing), before);
    Connection e(existing);
    EXPECT_EQ(e.value("SELECT count(*) FROM t"), u"10");
    EXPECT_EQ(e.value("PRAGMA integrity_check"), u"ok");
}

// ---- A crash in the middle of a commit -------------------------------------------------------------

// Runs only as the child of CrashInTheMiddleOfACommitRecovers: it commits one transaction, then
// dies at a chosen write to the log during the second one.
TEST(CipherVfsChild, CommitsThenDiesInTheMiddleOfTheNextCommit)
{
    // The variable marks a child started by the crash test. In an ordinary run of the whole
    // program it is unset, and the test skips instead of killing the runner.
    const QByteArray file = qgetenv("QM_CIPHER_CHILD_FILE");
    if (file.isEmpty()) {
        GTEST_SKIP() << "runs only as a child process";
    }
    const SecureBytes key(QByteArray::fromHex(qgetenv("QM_CIPHER_CHILD_KEY")));
    const bool reuse = qgetenv("QM_CIPHER_CHILD_MODE") == "reuse";
    CipherVfs::install();
    CipherVfs::registerKey(QString::fromUtf8(file), key);
    // The observer has to be in the path, as it is what carries out the kill.
    Connection c(QString::fromUtf8(file), observerVfs()->zName);
    ASSERT_EQ(c.exec("PRAGMA wal_autocheckpoint = 0; CREATE TABLE t(id INTEGER PRIMARY KEY, x TEXT);"), SQLITE_OK);
    ASSERT_EQ(c.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50) "
                     "INSERT INTO t(x) SELECT 'committed ' || hex(randomblob(100)) FROM n;"),
              SQLITE_OK);
    if (reuse) { // the log is copied into the file, so the next transaction overwrites its frames
        // FULL copies every frame but leaves the log at its length. The next writer starts again
        // at the beginning with new salts in the header, so old frames behind the torn spot no
        // longer match and are ignored in recovery.
        ASSERT_EQ(c.exec("PRAGMA wal_checkpoint(FULL);"), SQLITE_OK);
    }
    g_walWrites = 0;
    // Armed only now, after the first transactions are in the log, so the kill cannot hit the rows
    // the parent expects to find.
    g_killAtWalWrite = qEnvironmentVariableIntValue("QM_CIPHER_CHILD_KILL_AT");
    c.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) "
           "INSERT INTO t(x) SELECT 'doomed ' || hex(randomblob(100)) FROM n;");
    // Reached if the transaction makes fewer log writes than the chosen number; 500 rows are meant
    // to give enough of them for the largest case.
    FAIL() << "the process should have died in the middle of the commit";
}

TEST_F(CipherVfsTest, CrashInTheMiddleOfACommitRecovers)
{
    const SecureBytes key = keyOf(55);
    struct Case {
        const char* mode;
        int killAt;
    };
    // Writes are counted from the start of the doomed transaction: 1 is the log header (or first
    // frame header), even counts fall between a frame's header and its page.
    const Case cases[] = {{"fresh", 1}, {"fresh", 2}, {"fresh", 9}, {"fresh", 40},
                          {"reuse", 1}, {"reuse", 2}, {"reuse", 3}, {"reuse", 8}, {"reuse", 31}};
    int index = 0;
    for (const Case& test : cases) {
        // A separate file for each case, so that one crash does not affect the next.
        const QString file = path(QStringLiteral("crash-%1.sqlite").arg(index++));
        qputenv("QM_CIPHER_CHILD_FILE", file.toUtf8());
        qputenv("QM_CIPHER_CHILD_KEY", hexOf(key));
        qputenv("QM_CIPHER_CHILD_MODE", test.mode);
        qputenv("QM_CIPHER_CHILD_KILL_AT", QByteArray::number(test.killAt));
        // Starts this same test program again, limited to the child suite. The child takes its
        // settings from the environment variables set above.
        const auto result = TestEnvironment::run(QCoreApplication::applicationFilePath(),
                                                 {QStringLiteral("--gtest_filter=CipherVfsChild.*")});
        // The file name alone decides whether the child test runs, so clearing it is enough even
        // though the other variables stay set.
        qunsetenv("QM_CIPHER_CHILD_FILE");
        // A child that skipped or failed an assertion would exit normally; a crash shows that the
        // kill really happened.
        ASSERT_TRUE(result.crashed) << test.mode << " " << test.killAt << ": " << result.standardOutput.toStdString();
        ASSERT_TRUE(QFileInfo::exists(file + QStringLiteral("-wal")));
        const QByteArray wal = TestEnvironment::readFile(file + QStringLiteral("-wal"));
        EXPECT_FALSE(wal.contains("committed")) << "the log holds no plaintext";

        CipherVfs::ScopedKey scoped(file, key);
        // The first query on this connection recovers the log. The doomed rows have no complete
        // commit, so recovery ends at the last transaction that does.
        Connection c(file);
        EXPECT_EQ(c.value("SELECT count(*) FROM t WHERE x LIKE 'committed %'"), u"50") << test.mode << " " << test.killAt;
        EXPECT_EQ(c.value("SELECT count(*) FROM t WHERE x LIKE 'doomed %'"), u"0") << test.mode << " " << test.killAt;
        EXPECT_EQ(c.value("PRAGMA integrity_check"), u"ok") << test.mode << " " << test.killAt;
        // Shows that the recovered file accepts new transactions and is not merely readable.
        ASSERT_EQ(c.exec("INSERT INTO t(x) VALUES ('after the crash');"), SQLITE_OK);
    }
}

} // namespace
