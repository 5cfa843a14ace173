#include "Quillmark/CrashSignalHandler.h"

#include "foundation/AsciiDigits.h"
#include "foundation/Paths.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <mutex>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 7> fatalSignals { SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP, SIGSYS };
constexpr int maximumFrames = 64;
constexpr size_t alternateStackBytes = 256 * 1024;

// Everything the handler reads is prepared here at installation: no allocation happens later.
struct State {
    std::atomic<int> folder { -1 };
    char home[4096] = {};
    size_t homeLength = 0;
    struct sigaction previous[std::size(fatalSignals)] {};
    bool installed = false;
    void* alternateStack = nullptr;
    stack_t previousStack {};
};
State state;
std::atomic<int> handling { 0 };

// The report's "fileInWork" member, ready to be written: set by any thread while the handler may
// read it in another. A sequence that is odd while a text is being put in (and changes with every
// text) lets the handler take a copy that no writer touched halfway; the bytes are atomics, so the
// copy is no data race. After a few tries that met a writer, the report goes without it.
struct FileInWork {
    static constexpr size_t capacity = 2048;
    std::atomic<unsigned> sequence { 0 };
    std::atomic<size_t> length { 0 };
    std::atomic<char> bytes[capacity] {};
};
FileInWork fileInWork;
std::mutex fileInWorkWriters;

// A fixed buffer that goes out with write(2) whenever it fills.
struct Out {
    int fd;
    char buffer[4096];
    size_t used = 0;

    void flush()
    {
        size_t done = 0;
        while (done < used) {
            const ssize_t n = ::write(fd, buffer + done, used - done);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                break;
            }
            done += size_t(n);
        }
        used = 0;
    }
    void put(char c)
    {
        if (used == sizeof buffer)
            flush();
        buffer[used++] = c;
    }
    void put(const char* text)
    {
        while (*text)
            put(*text++);
    }
    void put(const char* text, size_t length)
    {
        for (size_t i = 0; i < length; ++i)
            put(text[i]);
    }
    void decimal(long long value)
    {
        char digits[24];
        int n = 0;
        unsigned long long v = value < 0 ? 0ull - (unsigned long long)value : (unsigned long long)value;
        do {
            digits[n++] = char('0' + v % 10);
            v /= 10;
        } while (v);
        if (value < 0)
            put('-');
        while (n)
            put(digits[--n]);
    }
    void hexQuoted(unsigned long long value)
    {
        static const char hex[] = "0123456789abcdef";
        char digits[20];
        int n = 0;
        do {
            digits[n++] = hex[value & 0xf];
            value >>= 4;
        } while (value);
        put("\"0x");
        while (n)
            put(digits[--n]);
        put('"');
    }
    // A JSON string; control characters as \u00XX, other bytes unchanged (paths are UTF-8).
    void string(const char* text, size_t length)
    {
        static const char hex[] = "0123456789abcdef";
        put('"');
        for (size_t i = 0; i < length; ++i) {
            const unsigned char c = (unsigned char)text[i];
            if (c == '"' || c == '\\') {
                put('\\');
                put(char(c));
            } else if (c < 0x20) {
                put("\\u00");
                put(hex[c >> 4]);
                put(hex[c & 0xf]);
            } else {
                put(char(c));
            }
        }
        put('"');
    }
};

const char* signalName(int sig)
{
    switch (sig) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGILL: return "SIGILL";
    case SIGFPE: return "SIGFPE";
    case SIGABRT: return "SIGABRT";
    case SIGTRAP: return "SIGTRAP";
    case SIGSYS: return "SIGSYS";
    }
    return "?";
}

bool parseHex(const char*& p, const char* end, unsigned long long& value)
{
    value = 0;
    const char* start = p;
    while (p < end) {
        const int digit = Ascii::hexValue(*p);
        if (digit < 0)
            break;
        value = (value << 4) | unsigned(digit);
        ++p;
    }
    return p > start;
}

// One line of /proc/self/maps: "start-end perms offset dev inode   path".
void writeMapping(Out& out, const char* line, size_t length, bool& first)
{
    const char* p = line;
    const char* end = line + length;
    unsigned long long start = 0, stop = 0, offset = 0;
    if (!parseHex(p, end, start) || p >= end || *p++ != '-' || !parseHex(p, end, stop) || p >= end || *p++ != ' ')
        return;
    if (end - p < 5 || p[2] != 'x')
        return; // only code: data mappings say nothing about where the crash happened
    p += 4;
    if (p >= end || *p++ != ' ' || !parseHex(p, end, offset))
        return;
    // Skip dev and inode to the path (may be empty for anonymous code).
    for (int field = 0; field < 2; ++field) {
        while (p < end && *p == ' ')
            ++p;
        while (p < end && *p != ' ')
            ++p;
    }
    while (p < end && *p == ' ')
        ++p;
    const char* path = p;
    size_t pathLength = size_t(end - p);

    if (!first)
        out.put(',');
    first = false;
    out.put("{\"start\":");
    out.hexQuoted(start);
    out.put(",\"end\":");
    out.hexQuoted(stop);
    out.put(",\"offset\":");
    out.hexQuoted(offset);
    out.put(",\"path\":");
    if (state.homeLength > 0 && pathLength > state.homeLength && std::memcmp(path, state.home, state.homeLength) == 0
        && path[state.homeLength] == '/') {
        char shortened[4096];
        shortened[0] = '~';
        const size_t rest = std::min(pathLength - state.homeLength, sizeof shortened - 1);
        std::memcpy(shortened + 1, path + state.homeLength, rest);
        out.string(shortened, rest + 1);
    } else {
        out.string(path, pathLength);
    }
    out.put('}');
}

void writeMappings(Out& out)
{
    const int maps = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (maps < 0)
        return;
    static char line[8192];
    size_t lineLength = 0;
    char chunk[4096];
    bool first = true;
    for (;;) {
        const ssize_t n = ::read(maps, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        for (ssize_t i = 0; i < n; ++i) {
            if (chunk[i] == '\n') {
                writeMapping(out, line, lineLength, first);
                lineLength = 0;
            } else if (lineLength < sizeof line) {
                line[lineLength++] = chunk[i];
            }
        }
    }
    if (lineLength > 0)
        writeMapping(out, line, lineLength, first);
    ::close(maps);
}

unsigned long long programCounter(void* context)
{
    const auto* uc = static_cast<const ucontext_t*>(context);
    if (!uc)
        return 0;
#if defined(__x86_64__)
    return (unsigned long long)uc->uc_mcontext.gregs[REG_RIP];
#elif defined(__aarch64__)
    return (unsigned long long)uc->uc_mcontext.pc;
#elif defined(__i386__)
    return (unsigned long long)uc->uc_mcontext.gregs[REG_EIP];
#else
    return 0;
#endif
}

void writeReport(int sig, siginfo_t* info, void* context)
{
    const int folder = state.folder.load();
    if (folder < 0)
        return;
    void* frames[maximumFrames];
    const int frameCount = backtrace(frames, maximumFrames);

    const long long now = (long long)::time(nullptr);
    const long long pid = (long long)::getpid();
    char name[64];
    {
        Out namer { -1, {}, 0 };
        namer.decimal(now);
        namer.put('-');
        namer.decimal(pid);
        namer.put(".json");
        std::memcpy(name, namer.buffer, namer.used);
        name[namer.used] = 0;
    }
    const int fd = ::openat(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    static Out out { -1, {}, 0 };
    out.fd = fd;
    out.used = 0;
    out.put("{\"signal\":");
    out.decimal(sig);
    out.put(",\"signalName\":\"");
    out.put(signalName(sig));
    out.put("\",\"code\":");
    out.decimal(info ? info->si_code : 0);
    out.put(",\"faultAddress\":");
    out.hexQuoted(info ? (unsigned long long)(uintptr_t)info->si_addr : 0);
    out.put(",\"pid\":");
    out.decimal(pid);
    out.put(",\"thread\":");
    out.decimal((long long)::syscall(SYS_gettid));
    out.put(",\"time\":");
    out.decimal(now);
    out.put(",\"pc\":");
    out.hexQuoted(programCounter(context));
    out.put(",\"frames\":[");
    for (int i = 0; i < frameCount; ++i) {
        if (i)
            out.put(',');
        out.hexQuoted((unsigned long long)(uintptr_t)frames[i]);
    }
    out.put("],\"mappings\":[");
    writeMappings(out);
    out.put(']');
    static char member[FileInWork::capacity];
    for (int attempt = 0; attempt < 100; ++attempt) {
        const unsigned before = fileInWork.sequence.load(std::memory_order_acquire);
        if (before & 1u)
            continue;
        const size_t length = std::min(fileInWork.length.load(std::memory_order_relaxed), FileInWork::capacity);
        for (size_t i = 0; i < length; ++i)
            member[i] = fileInWork.bytes[i].load(std::memory_order_relaxed);
        std::atomic_thread_fence(std::memory_order_acquire);
        if (fileInWork.sequence.load(std::memory_order_relaxed) == before) {
            out.put(member, length);
            break;
        }
    }
    out.put("}\n");
    out.flush();
    ::fsync(fd);
    ::close(fd);
}

void handleFatalSignal(int sig, siginfo_t* info, void* context)
{
    // A second fault while writing (or in another thread at the same time) only dies.
    if (handling.exchange(1) == 0)
        writeReport(sig, info, context);
    // Let the signal kill the process as it would have without us.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(sig, &fallback, nullptr);
    // Sent again, it is delivered as soon as this handler returns (it is blocked until then),
    // before a faulting instruction could run once more.
    ::raise(sig);
}

} // namespace

namespace CrashSignalHandler {

bool install(const QString& folder)
{
    if (!Paths::ensurePrivateFolder(folder))
        return false;
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const int old = state.folder.exchange(fd);
    if (old >= 0)
        ::close(old);
    if (state.installed)
        return true;

    const QByteArray home = QFile::encodeName(QDir::cleanPath(Paths::homeFolder()));
    state.homeLength = 0;
    if (!home.isEmpty() && home != "/" && size_t(home.size()) < sizeof state.home) {
        std::memcpy(state.home, home.constData(), size_t(home.size()));
        state.homeLength = size_t(home.size());
    }

    // Load the unwinder now: its first use may allocate, which a signal handler must not.
    void* warmUp[4];
    backtrace(warmUp, 4);

    state.alternateStack = ::mmap(nullptr, alternateStackBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (state.alternateStack != MAP_FAILED) {
        stack_t stack {};
        stack.ss_sp = state.alternateStack;
        stack.ss_size = alternateStackBytes;
        ::sigaltstack(&stack, &state.previousStack);
    } else {
        state.alternateStack = nullptr;
    }

    struct sigaction action {};
    action.sa_sigaction = handleFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < fatalSignals.size(); ++i)
        ::sigaction(fatalSignals[i], &action, &state.previous[i]);
    state.installed = true;
    return true;
}

void uninstall()
{
    if (state.installed) {
        for (size_t i = 0; i < fatalSignals.size(); ++i)
            ::sigaction(fatalSignals[i], &state.previous[i], nullptr);
        if (state.alternateStack) {
            ::sigaltstack(&state.previousStack, nullptr);
            ::munmap(state.alternateStack, alternateStackBytes);
            state.alternateStack = nullptr;
        }
        state.installed = false;
    }
    const int old = state.folder.exchange(-1);
    if (old >= 0)
        ::close(old);
}

bool isInstalled()
{
    return state.installed;
}

void setFileInWork(const QString& name, const QString& step)
{
    QByteArray member;
    if (!name.isEmpty())
        member = ",\"fileInWork\":"
            + QJsonDocument(QJsonObject { { QStringLiteral("name"), name }, { QStringLiteral("step"), step } })
                  .toJson(QJsonDocument::Compact);
    if (size_t(member.size()) > FileInWork::capacity)
        member = ",\"fileInWork\":"
            + QJsonDocument(QJsonObject { { QStringLiteral("step"), step } }).toJson(QJsonDocument::Compact);
    std::lock_guard lock(fileInWorkWriters);
    fileInWork.sequence.fetch_add(1, std::memory_order_relaxed); // odd: being written
    std::atomic_thread_fence(std::memory_order_release);
    for (qsizetype i = 0; i < member.size(); ++i)
        fileInWork.bytes[i].store(member[i], std::memory_order_relaxed);
    fileInWork.length.store(size_t(member.size()), std::memory_order_relaxed);
    fileInWork.sequence.fetch_add(1, std::memory_order_release); // even: complete
}

} // namespace CrashSignalHandler
