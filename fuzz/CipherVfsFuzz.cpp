// Fuzzes the page layer's decoding of stored pages and its reading of write-ahead logs. The first
// input byte picks what the rest becomes:
//   0: the whole database file, opened with the key (stored pages of any content and size);
//   1: the write-ahead log beside a valid keyed database (recovery reads frames of any shape);
//   2: plaintext pages that the harness encrypts with the key (SQLite then reads fuzzed content
//      that verifies, so the layer's page-1 checks and SQLite's own parsing both get exercised).
#include "knowledge/CipherPageCodec.h"
#include "knowledge/CipherVfs.h"

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string g_folder;
QByteArray g_validDatabase;

SecureBytes fuzzKey()
{
    SecureBytes key(32);
    for (int i = 0; i < 32; ++i)
        key.data()[i] = static_cast<unsigned char>(i * 13 + 1);
    return key;
}

void writeFile(const std::string& path, const void* data, std::size_t size)
{
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        if (size)
            std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
}

void exercise(const std::string& path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        CipherVfs::prepareConnection(db);
        sqlite3_exec(db, "PRAGMA integrity_check; SELECT * FROM sqlite_master; SELECT * FROM t;", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "INSERT INTO t(x) VALUES ('fuzz'); PRAGMA wal_checkpoint(TRUNCATE);", nullptr, nullptr, nullptr);
    }
    sqlite3_close_v2(db);
}

void removeFolder()
{
    std::error_code error;
    std::filesystem::remove_all(g_folder, error);
}

void setUp()
{
    char pattern[] = "/tmp/cipher-fuzz-XXXXXX";
    g_folder = mkdtemp(pattern);
    std::atexit(removeFolder);
    CipherVfs::install();
    const std::string seed = g_folder + "/seed.sqlite";
    const QString seedPath = QString::fromStdString(seed);
    CipherVfs::registerKey(seedPath, fuzzKey());
    sqlite3* db = nullptr;
    sqlite3_open(seed.c_str(), &db);
    CipherVfs::prepareConnection(db);
    sqlite3_exec(db, "CREATE TABLE t(id INTEGER PRIMARY KEY, x TEXT); INSERT INTO t(x) VALUES ('a'), ('b');", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    CipherVfs::unregisterKey(seedPath);
    FILE* file = std::fopen(seed.c_str(), "rb");
    std::vector<char> bytes(1 << 20);
    const std::size_t n = file ? std::fread(bytes.data(), 1, bytes.size(), file) : 0;
    if (file)
        std::fclose(file);
    g_validDatabase = QByteArray(bytes.data(), qsizetype(n));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = (setUp(), true);
    (void)ready;
    if (size < 1)
        return 0;
    const int mode = data[0] % 3;
    ++data;
    --size;
    const std::string path = g_folder + "/case.sqlite";
    std::remove((path + "-wal").c_str());
    std::remove((path + "-shm").c_str());
    const QString qpath = QString::fromStdString(path);
    CipherVfs::registerKey(qpath, fuzzKey());
    if (mode == 0) {
        writeFile(path, data, size);
    } else if (mode == 1) {
        writeFile(path, g_validDatabase.constData(), std::size_t(g_validDatabase.size()));
        writeFile(path + "-wal", data, size);
    } else {
        const unsigned char salt[16] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6};
        CipherPageCodec codec(CipherProfile::sqlcipher4, fuzzKey(), salt);
        const std::size_t pages = std::min<std::size_t>(size / 4096 + 1, 16);
        std::vector<unsigned char> plain(4096), stored(pages * 4096);
        for (std::size_t i = 0; i < pages; ++i) {
            std::memset(plain.data(), 0, plain.size());
            const std::size_t offset = i * 4096;
            if (offset < size)
                std::memcpy(plain.data(), data + offset, std::min<std::size_t>(4096, size - offset));
            if (i == 0) { // a header the layer accepts, so that SQLite parses the rest
                std::memcpy(plain.data(), "SQLite format 3", 16);
                plain[16] = 0x10;
                plain[17] = 0;
                plain[20] = 80;
            }
            if (!codec.encode(std::uint32_t(i + 1), plain.data(), stored.data() + offset))
                return 0;
        }
        writeFile(path, stored.data(), stored.size());
    }
    exercise(path);
    CipherVfs::unregisterKey(qpath);
    return 0;
}
