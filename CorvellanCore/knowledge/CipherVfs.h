#pragma once

#include "knowledge/CipherPageCodec.h"
#include "platform/Crypto.h"

#include <QString>

struct sqlite3;

// The encrypted page layer of the knowledge base: a SQLite VFS over the unix VFS that encrypts the
// pages of keyed database files (and the frames of their write-ahead logs) in SQLCipher 4's
// default format, and passes every other file through byte for byte.
//
// Use:
//   CipherVfs::install();                       // once, before the first connection opens
//   CipherVfs::registerKey(path, dataKey);      // before opening or attaching the vault file
//   sqlite3_open_v2(path, &db, flags, nullptr); // or ATTACH DATABASE 'path' AS name
//   CipherVfs::prepareConnection(db);           // first statement on every connection
//   CipherVfs::unregisterKey(path);             // the open file keeps what it needs
//   if (!CipherVfs::isKeyed(db, "main")) ...    // refuse to go on: the file is not encrypted
//
// install() registers the layer as SQLite's default VFS, so every connection of the process
// passes through it, including the main database that another part opens without naming a VFS
// and every ATTACH. Unkeyed files are handed to the unix VFS unchanged. Keys are never accepted in
// SQL: PRAGMA key and its relatives fail with an error on every connection.
//
// Keyed files always run in write-ahead-log mode (the layer presents their header that way and
// creates new ones so); a rollback journal of a keyed file is refused, memory mapping is off for
// them, and their temporary data stays in memory (prepareConnection sets temp_store = MEMORY). A
// page whose HMAC fails reads as "file is not a database" for page 1 and as a corruption error
// for any other page; unauthenticated bytes are never returned. A checkpointed keyed file opens
// in SQLCipher 4 with the raw key; the write-ahead log itself is private to this layer.
class CipherVfs {
public:
    static constexpr const char* vfsName = "quillmark-cipher";
    // sqlite3_file_control(db, schema, fileControlIsKeyed, &int): 1 for a keyed file, 0 otherwise.
    static constexpr int fileControlIsKeyed = 0x51c10001;

    // Registers the layer as the default VFS (idempotent, thread-safe). Returns SQLite's result code.
    static int install();

    // Keys by the file's canonical path (symbolic links and "." or ".." resolved). A file opens
    // keyed when its path is registered at the moment SQLite opens it. key: 32 bytes.
    static void registerKey(const QString& databasePath, const SecureBytes& key,
                            CipherProfile profile = CipherProfile::sqlcipher4);
    // Wipes and forgets the registered key; files already open stay usable.
    static void unregisterKey(const QString& databasePath);
    static bool hasRegisteredKey(const QString& databasePath);

    // Whether the schema ("main", an attachment's name) of the connection is an open keyed file.
    static bool isKeyed(sqlite3* db, const char* schema = "main");
    // Runs the statements every connection needs first (temp_store = MEMORY). SQLite result code.
    static int prepareConnection(sqlite3* db);

    static QString canonicalPath(const QString& path);

    // Registers a key for the lifetime of the object (open or attach within it).
    class ScopedKey {
    public:
        ScopedKey(const QString& databasePath, const SecureBytes& key, CipherProfile profile = CipherProfile::sqlcipher4);
        ~ScopedKey();
        ScopedKey(const ScopedKey&) = delete;
        ScopedKey& operator=(const ScopedKey&) = delete;

    private:
        QString m_path;
    };
};
