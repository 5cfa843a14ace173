#include "knowledge/CipherVfs.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr int walHeaderSize = 32;
constexpr int walFrameHeaderSize = 24;

// ---- Key registry ---------------------------------------------------------------------------

struct RegisteredKey {
    SecureBytes key;
    CipherProfile profile;
};

std::mutex& registryMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::unordered_map<std::string, RegisteredKey>& registry()
{
    static std::unordered_map<std::string, RegisteredKey> keys;
    return keys;
}

// Canonical form of a path whose file may not exist yet: the folder resolved, the name appended.
std::string canonicalPathOf(const std::string& path)
{
    if (path.empty())
        return path;
    QString absolute = QDir::cleanPath(QFileInfo(QString::fromStdString(path)).absoluteFilePath());
    const QFileInfo info(absolute);
    if (info.exists()) {
        const QString canonical = info.canonicalFilePath();
        if (!canonical.isEmpty())
            return canonical.toStdString();
    }
    const QString folder = info.absoluteDir().canonicalPath();
    if (!folder.isEmpty())
        return (folder + QLatin1Char('/') + info.fileName()).toStdString();
    return absolute.toStdString();
}

std::optional<RegisteredKey> lookUpKey(const char* databaseName)
{
    const std::string canonical = canonicalPathOf(databaseName);
    std::lock_guard lock(registryMutex());
    auto it = registry().find(canonical);
    if (it == registry().end())
        return std::nullopt;
    return it->second;
}

// ---- The file object ---------------------------------------------------------------------------

enum class FileKind { plain, keyedDatabase, keyedWal };

// What a database file and the log of the same pager share, used by that pager's thread only.
// Between SQLite's checkpoint hints (start and done) the pager only copies pages from its log into
// its database file. The log then hands over each page as stored once it is authenticated, and
// the database file writes exactly those bytes, which verify under the same page number there:
// a checkpoint decrypts and encrypts nothing and no plaintext passes through it.
struct CheckpointCopy {
    bool logAttached = false; // the pager's log is open and shares this object
    bool active = false;
    std::uint32_t pageNumber = 0; // of the page handed over last and not yet written; 0: none
    std::vector<unsigned char> stored;
};

// The frames a log wrote, by frame index: page numbers (0: none) and the pages as stored, one
// after another. Bytes that are still the same in the file are authentic (this layer produced
// them for that page number under its key), so a checkpoint copies them without computing their
// HMAC again. The first 1024 frames are kept, 4 MiB with 4096-byte pages (SQLite checkpoints
// after 1000 frames unless told otherwise); later frames are verified by their HMAC. The pages'
// memory is reserved on the first frame and taken from the system as frames arrive; it stays
// while the log is open, so a log that starts over reuses it.
struct WrittenFrames {
    static constexpr sqlite3_int64 maxFrames = 1024;
    std::vector<std::uint32_t> pageNumbers;
    std::unique_ptr<unsigned char[]> pages; // left uninitialised: only remembered frames are read

    void remember(sqlite3_int64 frame, std::uint32_t pageNumber, const unsigned char* stored, int pageSize)
    {
        if (frame < 0 || frame >= maxFrames)
            return;
        if (!pages)
            pages.reset(new (std::nothrow) unsigned char[std::size_t(maxFrames) * std::size_t(pageSize)]);
        if (!pages)
            return; // without the memory every frame is verified by its HMAC
        const auto index = std::size_t(frame);
        if (index >= pageNumbers.size())
            pageNumbers.resize(index + 1, 0);
        pageNumbers[index] = pageNumber;
        std::memcpy(pages.get() + index * std::size_t(pageSize), stored, std::size_t(pageSize));
    }
    bool contains(sqlite3_int64 frame, std::uint32_t pageNumber, const unsigned char* stored, int pageSize) const
    {
        const auto index = std::size_t(frame);
        return frame >= 0 && index < pageNumbers.size() && pageNumbers[index] == pageNumber
            && std::memcmp(pages.get() + index * std::size_t(pageSize), stored, std::size_t(pageSize)) == 0;
    }
    void forget() { std::fill(pageNumbers.begin(), pageNumbers.end(), 0); }
};

struct CipherFile {
    sqlite3_file base;
    std::string canonicalName; // keyed database files: their entry in the open-files table
    sqlite3_file* real = nullptr; // the unix VFS's file, stored right after this object
    FileKind kind = FileKind::plain;
    std::shared_ptr<CipherPageCodec> codec;
    std::shared_ptr<CheckpointCopy> checkpoint; // only with the pager's own database file
    std::vector<unsigned char> stored; // one stored (encrypted) page, or a log frame: header and page
    std::vector<unsigned char> plain;  // one plaintext page
    // Write-ahead log: the page data of a frame that arrived in pieces, and the last frame header.
    std::vector<unsigned char> pending;
    sqlite3_int64 pendingFrame = -1;
    int pendingFilled = 0;
    sqlite3_int64 lastHeaderFrame = -1;
    std::uint32_t lastHeaderPage = 0;
    WrittenFrames writtenFrames;
};

// Keyed database files open in this process, by canonical path: a log or journal whose owner
// SQLite cannot hand over directly (another VFS stacked above this one) is matched by name.
std::mutex& openFilesMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::unordered_multimap<std::string, CipherFile*>& openKeyedFiles()
{
    static std::unordered_multimap<std::string, CipherFile*> files;
    return files;
}

sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_vfs;
sqlite3_io_methods g_methods;
int g_realOffset = 0;

CipherFile* cipherFile(sqlite3_file* file)
{
    return reinterpret_cast<CipherFile*>(file);
}

const sqlite3_io_methods* realMethods(CipherFile* f)
{
    return f->real->pMethods;
}

std::uint32_t bigEndian32(const unsigned char* p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | std::uint32_t(p[3]);
}

bool allZero(const unsigned char* p, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        if (p[i])
            return false;
    return true;
}

int realRead(CipherFile* f, void* buffer, int amount, sqlite3_int64 offset)
{
    return realMethods(f)->xRead(f->real, buffer, amount, offset);
}

int realWrite(CipherFile* f, const void* buffer, int amount, sqlite3_int64 offset)
{
    return realMethods(f)->xWrite(f->real, buffer, amount, offset);
}

// ---- Page 1 of a keyed file ---------------------------------------------------------------------

// The header fields the layer relies on: the page size and the reserved bytes of the profile. Any
// other value means SQLite would lay out pages that the transform would damage.
bool headerMatchesCodec(const unsigned char* page, const CipherPageCodec& codec)
{
    const int pageSize = (int(page[16]) << 8) | (int(page[17]) << 16);
    return pageSize == codec.pageSize() && int(page[20]) == codec.reserve();
}

// A decoded page 1 as SQLite gets it: write-ahead logging always on (file format 2).
void presentHeader(unsigned char* page)
{
    page[18] = 2;
    page[19] = 2;
}

// The plaintext of an empty database in WAL mode with the profile's page size and reserve, as
// SQLite itself would write it for a new file.
void buildEmptyDatabase(unsigned char* page, const CipherPageCodec& codec)
{
    const int pageSize = codec.pageSize();
    std::memset(page, 0, std::size_t(pageSize));
    std::memcpy(page, "SQLite format 3", 16);
    page[16] = static_cast<unsigned char>((pageSize >> 8) & 0xff);
    page[17] = static_cast<unsigned char>((pageSize >> 16) & 0xff);
    page[18] = 2;
    page[19] = 2;
    page[20] = static_cast<unsigned char>(codec.reserve());
    page[21] = 64;
    page[22] = 32;
    page[23] = 32;
    page[27] = 1; // file change counter
    page[31] = 1; // database size in pages
    page[95] = 1; // version-valid-for = change counter
    const int version = sqlite3_libversion_number();
    page[96] = static_cast<unsigned char>(version >> 24);
    page[97] = static_cast<unsigned char>(version >> 16);
    page[98] = static_cast<unsigned char>(version >> 8);
    page[99] = static_cast<unsigned char>(version);
    // Empty leaf table b-tree of sqlite_schema: no cells, content area starts at the usable end.
    const int usable = pageSize - codec.reserve();
    page[100] = 0x0d;
    page[105] = static_cast<unsigned char>((usable >> 8) & 0xff);
    page[106] = static_cast<unsigned char>(usable & 0xff);
}

// Reads, verifies and decrypts one page of the database file (pageNumber from 1).
int readDatabasePage(CipherFile* f, std::uint32_t pageNumber, unsigned char* out)
{
    CipherPageCodec& codec = *f->codec;
    const int pageSize = codec.pageSize();
    const int rc = realRead(f, f->stored.data(), pageSize, sqlite3_int64(pageNumber - 1) * pageSize);
    if (rc == SQLITE_IOERR_SHORT_READ && allZero(f->stored.data(), std::size_t(pageSize))) {
        std::memset(out, 0, std::size_t(pageSize)); // beyond the end of the file
        return SQLITE_IOERR_SHORT_READ;
    }
    if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ)
        return rc;
    if (!codec.decode(pageNumber, f->stored.data(), out))
        return pageNumber == 1 ? SQLITE_NOTADB : SQLITE_CORRUPT;
    if (pageNumber == 1) {
        if (!headerMatchesCodec(out, codec)) {
            std::memset(out, 0, std::size_t(pageSize));
            return SQLITE_NOTADB;
        }
        presentHeader(out);
    }
    return SQLITE_OK;
}

int encodeForWrite(CipherFile* f, std::uint32_t pageNumber, const unsigned char* plain)
{
    if (pageNumber == 1 && !headerMatchesCodec(plain, *f->codec))
        return SQLITE_IOERR_WRITE; // a page size or reserve the transform cannot hold
    return f->codec->encode(pageNumber, plain, f->stored.data()) ? SQLITE_OK : SQLITE_IOERR_WRITE;
}

int keyedDatabaseRead(CipherFile* f, void* buffer, int amount, sqlite3_int64 offset)
{
    const int pageSize = f->codec->pageSize();
    auto* out = static_cast<unsigned char*>(buffer);
    if (offset % pageSize == 0 && amount == pageSize)
        return readDatabasePage(f, std::uint32_t(offset / pageSize + 1), out);
    // Reads of part of a page (SQLite's header probes of page 1) or across pages.
    int result = SQLITE_OK;
    sqlite3_int64 position = offset;
    const sqlite3_int64 end = offset + amount;
    while (position < end) {
        const auto pageNumber = std::uint32_t(position / pageSize + 1);
        const int within = int(position % pageSize);
        const int count = int(std::min<sqlite3_int64>(end - position, pageSize - within));
        const int rc = readDatabasePage(f, pageNumber, f->plain.data());
        if (rc == SQLITE_NOTADB && amount < pageSize) {
            // A header probe of a file this key does not open: nothing readable, the first full
            // read of page 1 reports the error.
            std::memset(out, 0, std::size_t(amount));
            return SQLITE_OK;
        }
        if (rc == SQLITE_IOERR_SHORT_READ)
            result = SQLITE_IOERR_SHORT_READ;
        else if (rc != SQLITE_OK) {
            std::memset(out, 0, std::size_t(amount));
            return rc;
        }
        std::memcpy(out + (position - offset), f->plain.data() + within, std::size_t(count));
        position += count;
    }
    return result;
}

int keyedDatabaseWrite(CipherFile* f, const void* buffer, int amount, sqlite3_int64 offset)
{
    const int pageSize = f->codec->pageSize();
    if (offset % pageSize != 0 || amount % pageSize != 0)
        return SQLITE_IOERR_WRITE; // SQLite writes whole pages; anything else would leak or damage
    const auto* in = static_cast<const unsigned char*>(buffer);
    if (CheckpointCopy* copy = f->checkpoint.get(); copy && copy->active) {
        // A page the log handed over as stored. Any other page here means the log's index and
        // its frame disagree about the page number: nothing is written.
        const auto pageNumber = std::uint32_t(offset / pageSize + 1);
        const bool isCopy = amount == pageSize && copy->pageNumber == pageNumber
            && std::memcmp(copy->stored.data(), in, std::size_t(pageSize)) == 0;
        copy->pageNumber = 0;
        return isCopy ? realWrite(f, in, pageSize, offset) : SQLITE_CORRUPT;
    }
    for (int done = 0; done < amount; done += pageSize) {
        const auto pageNumber = std::uint32_t((offset + done) / pageSize + 1);
        int rc = encodeForWrite(f, pageNumber, in + done);
        if (rc == SQLITE_OK)
            rc = realWrite(f, f->stored.data(), pageSize, offset + done);
        if (rc != SQLITE_OK)
            return rc;
    }
    return SQLITE_OK;
}

// ---- Write-ahead log of a keyed file ------------------------------------------------------------
// Layout as SQLite writes it: a 32-byte header, then frames of a 24-byte header (page number,
// commit size, salts, checksums: all left clear) and one page, whose bytes take the page transform.

sqlite3_int64 frameSize(const CipherFile* f)
{
    return walFrameHeaderSize + f->codec->pageSize();
}

sqlite3_int64 frameOffset(const CipherFile* f, sqlite3_int64 frame)
{
    return walHeaderSize + frame * frameSize(f);
}

// Reads one whole frame, header and stored page, into f->stored.
int readStoredFrame(CipherFile* f, sqlite3_int64 frame)
{
    return realRead(f, f->stored.data(), int(frameSize(f)), frameOffset(f, frame));
}

const unsigned char* storedFramePage(const CipherFile* f)
{
    return f->stored.data() + walFrameHeaderSize;
}

// Verifies and decrypts the page of the frame in f->stored.
int decodeFramePage(CipherFile* f, std::uint32_t pageNumber, unsigned char* out)
{
    if (pageNumber == 0 || !f->codec->decode(pageNumber, storedFramePage(f), out)) {
        std::memset(out, 0, std::size_t(f->codec->pageSize()));
        return pageNumber == 1 ? SQLITE_NOTADB : SQLITE_CORRUPT;
    }
    if (pageNumber == 1) {
        if (!headerMatchesCodec(out, *f->codec)) {
            std::memset(out, 0, std::size_t(f->codec->pageSize()));
            return SQLITE_NOTADB;
        }
        presentHeader(out);
    }
    return SQLITE_OK;
}

// The page of one frame, strictly: a page that does not verify is an error.
int readFramePage(CipherFile* f, sqlite3_int64 frame, unsigned char* out)
{
    const int pageSize = f->codec->pageSize();
    const int rc = readStoredFrame(f, frame);
    if (rc == SQLITE_IOERR_SHORT_READ && allZero(storedFramePage(f), std::size_t(pageSize))) {
        std::memset(out, 0, std::size_t(pageSize));
        return SQLITE_IOERR_SHORT_READ;
    }
    if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ)
        return rc;
    return decodeFramePage(f, bigEndian32(f->stored.data()), out);
}

// The page of one frame for a checkpoint: as stored, once authenticated, and kept for the
// database file's write that follows.
int copyFramePage(CipherFile* f, sqlite3_int64 frame, unsigned char* out)
{
    CheckpointCopy& copy = *f->checkpoint;
    const int pageSize = f->codec->pageSize();
    copy.pageNumber = 0;
    const int rc = readStoredFrame(f, frame);
    const std::uint32_t pageNumber = bigEndian32(f->stored.data());
    const unsigned char* stored = storedFramePage(f);
    if (rc != SQLITE_OK) {
        std::memset(out, 0, std::size_t(pageSize));
        return rc;
    }
    if (pageNumber == 0 || !(f->writtenFrames.contains(frame, pageNumber, stored, pageSize) || f->codec->verify(pageNumber, stored))) {
        std::memset(out, 0, std::size_t(pageSize));
        return pageNumber == 1 ? SQLITE_NOTADB : SQLITE_CORRUPT;
    }
    std::memcpy(out, stored, std::size_t(pageSize));
    std::memcpy(copy.stored.data(), stored, std::size_t(pageSize));
    copy.pageNumber = pageNumber;
    return SQLITE_OK;
}

// A whole frame, as recovery reads it. A frame whose page does not verify is what a torn or
// half-overwritten frame looks like after a crash: it comes back with its salts inverted, so that
// SQLite ends the log there as it does for any invalid frame, and with a zeroed page.
int readWholeFrame(CipherFile* f, sqlite3_int64 frame, unsigned char* out)
{
    const int pageSize = f->codec->pageSize();
    const int rc = readStoredFrame(f, frame);
    std::memcpy(out, f->stored.data(), walFrameHeaderSize);
    if (rc == SQLITE_IOERR_SHORT_READ) {
        std::memset(out + walFrameHeaderSize, 0, std::size_t(pageSize));
        return rc;
    }
    if (rc != SQLITE_OK)
        return rc;
    if (decodeFramePage(f, bigEndian32(out), out + walFrameHeaderSize) != SQLITE_OK) {
        for (int i = 8; i < 16; ++i)
            out[i] ^= 0xff;
    }
    return SQLITE_OK;
}

int keyedWalRead(CipherFile* f, void* buffer, int amount, sqlite3_int64 offset)
{
    auto* out = static_cast<unsigned char*>(buffer);
    const int pageSize = f->codec->pageSize();
    const sqlite3_int64 frameBytes = frameSize(f);
    if (offset >= walHeaderSize) {
        const sqlite3_int64 frame = (offset - walHeaderSize) / frameBytes;
        const sqlite3_int64 within = (offset - walHeaderSize) % frameBytes;
        if (within == 0 && amount == frameBytes)
            return readWholeFrame(f, frame, out);
        if (within == walFrameHeaderSize && amount == pageSize)
            return f->checkpoint && f->checkpoint->active ? copyFramePage(f, frame, out) : readFramePage(f, frame, out);
    }
    // Any other shape, piece by piece: headers as stored, page bytes verified and decrypted.
    int result = SQLITE_OK;
    sqlite3_int64 position = offset;
    const sqlite3_int64 end = offset + amount;
    while (position < end) {
        unsigned char* target = out + (position - offset);
        sqlite3_int64 count;
        int rc;
        if (position < walHeaderSize) {
            count = std::min<sqlite3_int64>(end, walHeaderSize) - position;
            rc = realRead(f, target, int(count), position);
        } else {
            const sqlite3_int64 frame = (position - walHeaderSize) / frameBytes;
            const sqlite3_int64 within = (position - walHeaderSize) % frameBytes;
            if (within < walFrameHeaderSize) {
                count = std::min<sqlite3_int64>(end - position, walFrameHeaderSize - within);
                rc = realRead(f, target, int(count), position);
            } else {
                count = std::min<sqlite3_int64>(end - position, frameBytes - within);
                rc = readFramePage(f, frame, f->plain.data());
                std::memcpy(target, f->plain.data() + (within - walFrameHeaderSize), std::size_t(count));
            }
        }
        if (rc == SQLITE_IOERR_SHORT_READ)
            result = rc;
        else if (rc != SQLITE_OK) {
            std::memset(out, 0, std::size_t(amount));
            return rc;
        }
        position += count;
    }
    return result;
}

int writeFramePage(CipherFile* f, sqlite3_int64 frame, const unsigned char* plain)
{
    std::uint32_t pageNumber = 0;
    if (f->lastHeaderFrame == frame) {
        pageNumber = f->lastHeaderPage;
    } else {
        // A page rewritten in place within a transaction: its header is already in the file.
        unsigned char header[walFrameHeaderSize];
        const int rc = realRead(f, header, walFrameHeaderSize, frameOffset(f, frame));
        if (rc != SQLITE_OK)
            return rc == SQLITE_IOERR_SHORT_READ ? SQLITE_IOERR_WRITE : rc;
        pageNumber = bigEndian32(header);
    }
    if (pageNumber == 0)
        return SQLITE_IOERR_WRITE;
    int rc = encodeForWrite(f, pageNumber, plain);
    if (rc == SQLITE_OK)
        rc = realWrite(f, f->stored.data(), f->codec->pageSize(), frameOffset(f, frame) + walFrameHeaderSize);
    if (rc == SQLITE_OK && f->checkpoint)
        f->writtenFrames.remember(frame, pageNumber, f->stored.data(), f->codec->pageSize());
    return rc;
}

int keyedWalWrite(CipherFile* f, const void* buffer, int amount, sqlite3_int64 offset)
{
    const auto* in = static_cast<const unsigned char*>(buffer);
    const int pageSize = f->codec->pageSize();
    const sqlite3_int64 frameBytes = frameSize(f);
    sqlite3_int64 position = offset;
    const sqlite3_int64 end = offset + amount;
    while (position < end) {
        const unsigned char* source = in + (position - offset);
        sqlite3_int64 count;
        int rc = SQLITE_OK;
        if (position < walHeaderSize) {
            // A new log header: the log starts over, the frames written before are void.
            f->writtenFrames.forget();
            count = std::min<sqlite3_int64>(end, walHeaderSize) - position;
            rc = realWrite(f, source, int(count), position);
        } else {
            const sqlite3_int64 frame = (position - walHeaderSize) / frameBytes;
            const sqlite3_int64 within = (position - walHeaderSize) % frameBytes;
            if (within < walFrameHeaderSize) {
                count = std::min<sqlite3_int64>(end - position, walFrameHeaderSize - within);
                if (within == 0 && count == walFrameHeaderSize) {
                    f->lastHeaderFrame = frame;
                    f->lastHeaderPage = bigEndian32(source);
                } else if (f->lastHeaderFrame == frame) {
                    f->lastHeaderFrame = -1;
                }
                rc = realWrite(f, source, int(count), position);
            } else {
                const int pageOffset = int(within - walFrameHeaderSize);
                count = std::min<sqlite3_int64>(end - position, frameBytes - within);
                if (pageOffset == 0 && count == pageSize) {
                    rc = writeFramePage(f, frame, source);
                } else {
                    // A page split over several writes (SQLite syncs at a sector boundary in
                    // between): collected until complete, then encrypted whole.
                    if (f->pendingFrame != frame || pageOffset == 0) {
                        f->pendingFrame = frame;
                        f->pendingFilled = 0;
                    }
                    if (pageOffset != f->pendingFilled) {
                        f->pendingFrame = -1;
                        return SQLITE_IOERR_WRITE;
                    }
                    std::memcpy(f->pending.data() + pageOffset, source, std::size_t(count));
                    f->pendingFilled += int(count);
                    if (f->pendingFilled == pageSize) {
                        f->pendingFrame = -1;
                        rc = writeFramePage(f, frame, f->pending.data());
                        Crypto::wipe(f->pending.data(), f->pending.size());
                    }
                }
            }
        }
        if (rc != SQLITE_OK)
            return rc;
        position += count;
    }
    return SQLITE_OK;
}

// ---- I/O methods ----------------------------------------------------------------------------------

int xClose(sqlite3_file* file)
{
    CipherFile* f = cipherFile(file);
    int rc = SQLITE_OK;
    if (f->kind == FileKind::keyedDatabase) {
        std::lock_guard lock(openFilesMutex());
        auto [first, last] = openKeyedFiles().equal_range(f->canonicalName);
        for (auto it = first; it != last; ++it)
            if (it->second == f) {
                openKeyedFiles().erase(it);
                break;
            }
    }
    if (f->kind == FileKind::keyedWal && f->checkpoint) {
        f->checkpoint->logAttached = false;
        f->checkpoint->active = false;
    }
    if (f->real->pMethods)
        rc = realMethods(f)->xClose(f->real);
    Crypto::wipe(f->plain.data(), f->plain.size());
    Crypto::wipe(f->pending.data(), f->pending.size());
    f->~CipherFile();
    return rc;
}

int xRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset)
{
    CipherFile* f = cipherFile(file);
    switch (f->kind) {
    case FileKind::keyedDatabase: return keyedDatabaseRead(f, buffer, amount, offset);
    case FileKind::keyedWal: return keyedWalRead(f, buffer, amount, offset);
    case FileKind::plain: break;
    }
    return realRead(f, buffer, amount, offset);
}

int xWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset)
{
    CipherFile* f = cipherFile(file);
    switch (f->kind) {
    case FileKind::keyedDatabase: return keyedDatabaseWrite(f, buffer, amount, offset);
    case FileKind::keyedWal: return keyedWalWrite(f, buffer, amount, offset);
    case FileKind::plain: break;
    }
    return realWrite(f, buffer, amount, offset);
}

int xTruncate(sqlite3_file* file, sqlite3_int64 size)
{
    CipherFile* f = cipherFile(file);
    f->pendingFrame = -1;
    f->lastHeaderFrame = -1;
    f->writtenFrames.forget();
    return realMethods(f)->xTruncate(f->real, size);
}

int xSync(sqlite3_file* file, int flags)
{
    CipherFile* f = cipherFile(file);
    return realMethods(f)->xSync(f->real, flags);
}

int xFileSize(sqlite3_file* file, sqlite3_int64* size)
{
    CipherFile* f = cipherFile(file);
    return realMethods(f)->xFileSize(f->real, size);
}

int xLock(sqlite3_file* file, int level)
{
    CipherFile* f = cipherFile(file);
    return realMethods(f)->xLock(f->real, level);
}

int xUnlock(sqlite3_file* file, int level)
{
    CipherFile* f = cipherFile(file);
    return realMethods(f)->xUnlock(f->real, level);
}

int xCheckReservedLock(sqlite3_file* file, int* reserved)
{
    CipherFile* f = cipherFile(file);
    return realMethods(f)->xCheckReservedLock(f->real, reserved);
}

bool isKeyPragma(const char* name)
{
    static const char* const names[] = {"key", "rekey", "hexkey", "hexrekey", "textkey", "textrekey"};
    for (const char* candidate : names)
        if (sqlite3_stricmp(name, candidate) == 0)
            return true;
    return sqlite3_strnicmp(name, "cipher", 6) == 0;
}

int xFileControl(sqlite3_file* file, int op, void* arg)
{
    CipherFile* f = cipherFile(file);
    const bool keyed = f->kind != FileKind::plain;
    switch (op) {
    case CipherVfs::fileControlIsKeyed:
        *static_cast<int*>(arg) = f->kind == FileKind::keyedDatabase ? 1 : 0;
        return SQLITE_OK;
    case SQLITE_FCNTL_PRAGMA: {
        auto** parts = static_cast<char**>(arg);
        if (parts[1] && isKeyPragma(parts[1])) {
            // The value (parts[2]) may be a key: it is never echoed.
            parts[0] = sqlite3_mprintf("keys are not accepted in SQL; the application sets them through its key registry");
            return SQLITE_ERROR;
        }
        break;
    }
    case SQLITE_FCNTL_CKPT_START:
    case SQLITE_FCNTL_CKPT_DONE:
        if (f->kind == FileKind::keyedDatabase && f->checkpoint) {
            f->checkpoint->active = op == SQLITE_FCNTL_CKPT_START && f->checkpoint->logAttached;
            f->checkpoint->pageNumber = 0;
        }
        break;
    case SQLITE_FCNTL_MMAP_SIZE:
        if (keyed) {
            *static_cast<sqlite3_int64*>(arg) = 0; // pages are decrypted on read, never mapped
            return SQLITE_OK;
        }
        break;
    case SQLITE_FCNTL_VFSNAME: {
        const int rc = realMethods(f)->xFileControl(f->real, op, arg);
        auto** name = static_cast<char**>(arg);
        if (rc == SQLITE_OK && *name)
            *name = sqlite3_mprintf("%s/%z", CipherVfs::vfsName, *name);
        else
            *name = sqlite3_mprintf("%s", CipherVfs::vfsName);
        return SQLITE_OK;
    }
    default: break;
    }
    return realMethods(f)->xFileControl(f->real, op, arg);
}

int xSectorSize(sqlite3_file* file)
{
    CipherFile* f = cipherFile(file);
    return realMethods(f)->xSectorSize(f->real);
}

int xDeviceCharacteristics(sqlite3_file* file)
{
    CipherFile* f = cipherFile(file);
    int characteristics = realMethods(f)->xDeviceCharacteristics(f->real);
    if (f->kind != FileKind::plain)
        characteristics &= ~(SQLITE_IOCAP_ATOMIC | SQLITE_IOCAP_ATOMIC512 | SQLITE_IOCAP_ATOMIC1K | SQLITE_IOCAP_ATOMIC2K
                             | SQLITE_IOCAP_ATOMIC4K | SQLITE_IOCAP_ATOMIC8K | SQLITE_IOCAP_ATOMIC16K | SQLITE_IOCAP_ATOMIC32K
                             | SQLITE_IOCAP_ATOMIC64K | SQLITE_IOCAP_BATCH_ATOMIC);
    return characteristics;
}

int xShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory)
{
    CipherFile* f = cipherFile(file);
    return realMethods(f)->xShmMap(f->real, region, size, extend, memory);
}

int xShmLock(sqlite3_file* file, int offset, int n, int flags)
{
    CipherFile* f = cipherFile(file);
    // Releasing the checkpoint lock (slot 1 of the log index) ends any checkpoint, even one
    // whose done hint did not arrive: ordinary reads never get stored bytes.
    constexpr int checkpointLock = 1;
    if (f->checkpoint && (flags & SQLITE_SHM_UNLOCK) && offset <= checkpointLock && checkpointLock < offset + n)
        f->checkpoint->active = false;
    return realMethods(f)->xShmLock(f->real, offset, n, flags);
}

void xShmBarrier(sqlite3_file* file)
{
    CipherFile* f = cipherFile(file);
    realMethods(f)->xShmBarrier(f->real);
}

int xShmUnmap(sqlite3_file* file, int deleteFlag)
{
    CipherFile* f = cipherFile(file);
    return realMethods(f)->xShmUnmap(f->real, deleteFlag);
}

int xFetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pointer)
{
    CipherFile* f = cipherFile(file);
    if (f->kind != FileKind::plain || realMethods(f)->iVersion < 3) {
        *pointer = nullptr; // SQLite falls back to xRead
        return SQLITE_OK;
    }
    return realMethods(f)->xFetch(f->real, offset, amount, pointer);
}

int xUnfetch(sqlite3_file* file, sqlite3_int64 offset, void* pointer)
{
    CipherFile* f = cipherFile(file);
    if (f->kind != FileKind::plain || realMethods(f)->iVersion < 3)
        return SQLITE_OK;
    return realMethods(f)->xUnfetch(f->real, offset, pointer);
}

// ---- Opening ---------------------------------------------------------------------------------------

// Reads the salt of an existing keyed file, or writes page 1 of an empty database into a new one
// under an exclusive lock, so that two connections creating the file at once agree on one salt.
int setUpKeyedDatabase(CipherFile* f, const RegisteredKey& key, int flags)
{
    const CipherPageCodec::Parameters parameters = CipherPageCodec::parameters(key.profile);
    const sqlite3_io_methods* methods = realMethods(f);
    unsigned char salt[CipherPageCodec::saltSize];
    sqlite3_int64 size = 0;
    int rc = methods->xFileSize(f->real, &size);
    if (rc != SQLITE_OK)
        return rc;
    const bool writable = (flags & SQLITE_OPEN_READWRITE) != 0;
    bool created = false;
    if (size == 0 && writable) {
        rc = methods->xLock(f->real, SQLITE_LOCK_SHARED);
        if (rc == SQLITE_OK)
            rc = methods->xFileSize(f->real, &size);
        if (rc == SQLITE_OK && size == 0) {
            rc = methods->xLock(f->real, SQLITE_LOCK_RESERVED);
            if (rc == SQLITE_OK)
                rc = methods->xLock(f->real, SQLITE_LOCK_EXCLUSIVE);
            if (rc == SQLITE_OK && !Crypto::fillRandom(salt, sizeof salt))
                rc = SQLITE_IOERR;
            if (rc == SQLITE_OK) {
                try {
                    f->codec = std::make_shared<CipherPageCodec>(key.profile, key.key, salt);
                } catch (const Crypto::CryptoError&) {
                    rc = SQLITE_IOERR;
                }
            }
            if (rc == SQLITE_OK) {
                f->stored.assign(std::size_t(parameters.pageSize), 0);
                f->plain.assign(std::size_t(parameters.pageSize), 0);
                buildEmptyDatabase(f->plain.data(), *f->codec);
                rc = f->codec->encode(1, f->plain.data(), f->stored.data()) ? SQLITE_OK : SQLITE_IOERR;
                if (rc == SQLITE_OK)
                    rc = methods->xWrite(f->real, f->stored.data(), parameters.pageSize, 0);
                if (rc == SQLITE_OK)
                    rc = methods->xSync(f->real, SQLITE_SYNC_NORMAL);
                created = rc == SQLITE_OK;
            }
        }
        methods->xUnlock(f->real, SQLITE_LOCK_NONE);
        if (rc != SQLITE_OK)
            return rc;
    }
    if (!created) {
        if (size == 0) {
            // A read-only open of an empty file: nothing to decrypt, nothing can be written.
            if (!Crypto::fillRandom(salt, sizeof salt))
                return SQLITE_IOERR;
        } else if (size < CipherPageCodec::saltSize) {
            return SQLITE_NOTADB;
        } else {
            rc = methods->xRead(f->real, salt, sizeof salt, 0);
            if (rc != SQLITE_OK)
                return rc;
        }
        try {
            f->codec = std::make_shared<CipherPageCodec>(key.profile, key.key, salt);
        } catch (const Crypto::CryptoError&) {
            return SQLITE_IOERR;
        }
    }
    f->stored.assign(std::size_t(parameters.pageSize + walFrameHeaderSize), 0);
    f->plain.assign(std::size_t(parameters.pageSize), 0);
    f->checkpoint = std::make_shared<CheckpointCopy>();
    f->checkpoint->stored.assign(std::size_t(parameters.pageSize), 0);
    return SQLITE_OK;
}

enum class Owner { plain, keyed, ambiguous };

// The keyed database a log or journal belongs to: the pager's own file when it is one of ours,
// else the open keyed files of the same path, which must agree on key and salt.
Owner keyedDatabaseOf(const char* journalOrWalName, std::shared_ptr<CipherPageCodec>* codec,
                      std::shared_ptr<CheckpointCopy>* checkpoint)
{
    sqlite3_file* database = sqlite3_database_file_object(journalOrWalName);
    if (database && database->pMethods == &g_methods) {
        CipherFile* owner = cipherFile(database);
        if (owner->kind != FileKind::keyedDatabase)
            return Owner::plain;
        *codec = owner->codec;
        *checkpoint = owner->checkpoint;
        return Owner::keyed;
    }
    std::string name(journalOrWalName);
    const std::size_t dash = name.rfind('-');
    if (dash == std::string::npos)
        return Owner::plain;
    const std::string canonical = canonicalPathOf(name.substr(0, dash));
    std::lock_guard lock(openFilesMutex());
    auto [first, last] = openKeyedFiles().equal_range(canonical);
    if (first == last)
        return Owner::plain;
    for (auto it = first; it != last; ++it)
        if (!it->second->codec->sameKeyAndSalt(*first->second->codec))
            return Owner::ambiguous;
    *codec = first->second->codec;
    return Owner::keyed;
}

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    auto* f = new (file) CipherFile();
    f->base.pMethods = nullptr;
    f->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + g_realOffset);
    std::memset(f->real, 0, std::size_t(g_real->szOsFile));

    std::optional<RegisteredKey> key;
    if (name && (flags & SQLITE_OPEN_MAIN_DB)) {
        key = lookUpKey(name);
        if (key)
            f->kind = FileKind::keyedDatabase;
    } else if (name && (flags & (SQLITE_OPEN_WAL | SQLITE_OPEN_MAIN_JOURNAL))) {
        std::shared_ptr<CipherPageCodec> codec;
        std::shared_ptr<CheckpointCopy> checkpoint; // only with the pager's own file: same thread
        const Owner owner = keyedDatabaseOf(name, &codec, &checkpoint);
        if (owner == Owner::ambiguous || (owner == Owner::keyed && (flags & SQLITE_OPEN_MAIN_JOURNAL))) {
            // A rollback journal would hold pages outside the transform: keyed files only log
            // ahead. A log whose key cannot be told is refused as well.
            f->~CipherFile();
            return SQLITE_CANTOPEN;
        }
        if (owner == Owner::keyed) {
            f->kind = FileKind::keyedWal;
            f->codec = std::move(codec);
            f->checkpoint = std::move(checkpoint);
            const int pageSize = f->codec->pageSize();
            f->stored.assign(std::size_t(pageSize + walFrameHeaderSize), 0);
            f->plain.assign(std::size_t(pageSize), 0);
            f->pending.assign(std::size_t(pageSize), 0);
        }
    }

    int rc = g_real->xOpen(g_real, name, f->real, flags, outFlags);
    if (rc != SQLITE_OK) {
        f->~CipherFile();
        file->pMethods = nullptr;
        return rc;
    }
    f->base.pMethods = &g_methods;
    if (f->kind == FileKind::keyedWal && f->checkpoint)
        f->checkpoint->logAttached = true;
    if (f->kind == FileKind::keyedDatabase) {
        rc = setUpKeyedDatabase(f, *key, flags);
        if (rc != SQLITE_OK) {
            realMethods(f)->xClose(f->real);
            f->~CipherFile();
            file->pMethods = nullptr;
            return rc;
        }
        f->canonicalName = canonicalPathOf(name);
        std::lock_guard lock(openFilesMutex());
        openKeyedFiles().emplace(f->canonicalName, f);
    }
    return SQLITE_OK;
}

int xDelete(sqlite3_vfs*, const char* name, int syncDir)
{
    return g_real->xDelete(g_real, name, syncDir);
}

int xAccess(sqlite3_vfs*, const char* name, int flags, int* result)
{
    return g_real->xAccess(g_real, name, flags, result);
}

int xFullPathname(sqlite3_vfs*, const char* name, int size, char* out)
{
    return g_real->xFullPathname(g_real, name, size, out);
}

void* xDlOpen(sqlite3_vfs*, const char* name)
{
    return g_real->xDlOpen(g_real, name);
}

void xDlError(sqlite3_vfs*, int size, char* message)
{
    g_real->xDlError(g_real, size, message);
}

void (*xDlSym(sqlite3_vfs*, void* handle, const char* symbol))(void)
{
    return g_real->xDlSym(g_real, handle, symbol);
}

void xDlClose(sqlite3_vfs*, void* handle)
{
    g_real->xDlClose(g_real, handle);
}

int xRandomness(sqlite3_vfs*, int size, char* out)
{
    return g_real->xRandomness(g_real, size, out);
}

int xSleep(sqlite3_vfs*, int microseconds)
{
    return g_real->xSleep(g_real, microseconds);
}

int xCurrentTime(sqlite3_vfs*, double* now)
{
    return g_real->xCurrentTime(g_real, now);
}

int xGetLastError(sqlite3_vfs*, int size, char* out)
{
    return g_real->xGetLastError ? g_real->xGetLastError(g_real, size, out) : 0;
}

int xCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* now)
{
    return g_real->xCurrentTimeInt64(g_real, now);
}

int xSetSystemCall(sqlite3_vfs*, const char* name, sqlite3_syscall_ptr call)
{
    return g_real->xSetSystemCall(g_real, name, call);
}

sqlite3_syscall_ptr xGetSystemCall(sqlite3_vfs*, const char* name)
{
    return g_real->xGetSystemCall(g_real, name);
}

const char* xNextSystemCall(sqlite3_vfs*, const char* name)
{
    return g_real->xNextSystemCall(g_real, name);
}

int installOnce()
{
    int rc = sqlite3_initialize();
    if (rc != SQLITE_OK)
        return rc;
    g_real = sqlite3_vfs_find("unix");
    if (!g_real || g_real->iVersion < 3)
        return SQLITE_ERROR;

    g_methods = sqlite3_io_methods{};
    g_methods.iVersion = 3;
    g_methods.xClose = xClose;
    g_methods.xRead = xRead;
    g_methods.xWrite = xWrite;
    g_methods.xTruncate = xTruncate;
    g_methods.xSync = xSync;
    g_methods.xFileSize = xFileSize;
    g_methods.xLock = xLock;
    g_methods.xUnlock = xUnlock;
    g_methods.xCheckReservedLock = xCheckReservedLock;
    g_methods.xFileControl = xFileControl;
    g_methods.xSectorSize = xSectorSize;
    g_methods.xDeviceCharacteristics = xDeviceCharacteristics;
    g_methods.xShmMap = xShmMap;
    g_methods.xShmLock = xShmLock;
    g_methods.xShmBarrier = xShmBarrier;
    g_methods.xShmUnmap = xShmUnmap;
    g_methods.xFetch = xFetch;
    g_methods.xUnfetch = xUnfetch;

    g_realOffset = int((sizeof(CipherFile) + 15) / 16 * 16);
    g_vfs = sqlite3_vfs{};
    g_vfs.iVersion = 3;
    g_vfs.szOsFile = g_realOffset + g_real->szOsFile;
    g_vfs.mxPathname = g_real->mxPathname;
    g_vfs.zName = CipherVfs::vfsName;
    g_vfs.xOpen = xOpen;
    g_vfs.xDelete = xDelete;
    g_vfs.xAccess = xAccess;
    g_vfs.xFullPathname = xFullPathname;
    g_vfs.xDlOpen = xDlOpen;
    g_vfs.xDlError = xDlError;
    g_vfs.xDlSym = xDlSym;
    g_vfs.xDlClose = xDlClose;
    g_vfs.xRandomness = xRandomness;
    g_vfs.xSleep = xSleep;
    g_vfs.xCurrentTime = xCurrentTime;
    g_vfs.xGetLastError = xGetLastError;
    g_vfs.xCurrentTimeInt64 = xCurrentTimeInt64;
    g_vfs.xSetSystemCall = xSetSystemCall;
    g_vfs.xGetSystemCall = xGetSystemCall;
    g_vfs.xNextSystemCall = xNextSystemCall;
    return sqlite3_vfs_register(&g_vfs, 1);
}

} // namespace

int CipherVfs::install()
{
    static const int result = installOnce();
    return result;
}

void CipherVfs::registerKey(const QString& databasePath, const SecureBytes& key, CipherProfile profile)
{
    if (key.size() != std::size_t(CipherPageCodec::keySize))
        throw Crypto::CryptoError("a database key has 32 bytes");
    const std::string canonical = canonicalPathOf(databasePath.toStdString());
    std::lock_guard lock(registryMutex());
    registry()[canonical] = RegisteredKey{key, profile};
}

void CipherVfs::unregisterKey(const QString& databasePath)
{
    const std::string canonical = canonicalPathOf(databasePath.toStdString());
    std::lock_guard lock(registryMutex());
    registry().erase(canonical); // the entry's SecureBytes wipes itself
}

bool CipherVfs::hasRegisteredKey(const QString& databasePath)
{
    const std::string canonical = canonicalPathOf(databasePath.toStdString());
    std::lock_guard lock(registryMutex());
    return registry().count(canonical) != 0;
}

bool CipherVfs::isKeyed(sqlite3* db, const char* schema)
{
    int keyed = 0;
    if (sqlite3_file_control(db, schema, fileControlIsKeyed, &keyed) != SQLITE_OK)
        return false;
    return keyed == 1;
}

int CipherVfs::prepareConnection(sqlite3* db)
{
    return sqlite3_exec(db, "PRAGMA temp_store = MEMORY;", nullptr, nullptr, nullptr);
}

QString CipherVfs::canonicalPath(const QString& path)
{
    return QString::fromStdString(canonicalPathOf(path.toStdString()));
}

CipherVfs::ScopedKey::ScopedKey(const QString& databasePath, const SecureBytes& key, CipherProfile profile)
    : m_path(databasePath)
{
    registerKey(databasePath, key, profile);
}

CipherVfs::ScopedKey::~ScopedKey()
{
    unregisterKey(m_path);
}
