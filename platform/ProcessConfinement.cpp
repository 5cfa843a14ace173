#include "platform/ProcessConfinement.h"

#include "platform/SafeFiles.h"
#include "platform/TextRecognizer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <linux/landlock.h>
#include <seccomp.h>

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

// Sanitizer builds read their options' suppression files when they report, and LeakSanitizer
// stops the process's threads with ptrace for its check at exit.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define QM_SANITIZER_BUILD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define QM_SANITIZER_BUILD 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define QM_LEAK_CHECK_AT_EXIT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define QM_LEAK_CHECK_AT_EXIT 1
#endif
#endif

namespace ProcessConfinement {
namespace {

QString errorText(int error) { return FileOutcome::failure(error).message(); }

// ---------------------------------------------------------------------------------------------
// Landlock, through its system calls. The access rights are defined here with the kernel's
// values: the installed kernel headers may know fewer than the running kernel.
// ---------------------------------------------------------------------------------------------

constexpr std::uint64_t kExecute = 1ULL << 0;
constexpr std::uint64_t kWriteFile = 1ULL << 1;
constexpr std::uint64_t kReadFile = 1ULL << 2;
constexpr std::uint64_t kReadDir = 1ULL << 3;
// Bits 4 to 12: removing folders and files, making devices, folders, files, sockets, pipes and
// symbolic links.
constexpr std::uint64_t kBaseRights = (1ULL << 13) - 1;
constexpr std::uint64_t kRefer = 1ULL << 13;       // ABI 2: linking or renaming into another folder
constexpr std::uint64_t kTruncate = 1ULL << 14;    // ABI 3
constexpr std::uint64_t kIoctlDev = 1ULL << 15;    // ABI 5: ioctl on devices opened afterwards
constexpr std::uint64_t kResolveUnix = 1ULL << 16; // ABI 9: connecting to a socket by its path

// The only rights a rule on something other than a folder may carry.
constexpr std::uint64_t kFileRights = kExecute | kWriteFile | kReadFile | kTruncate | kIoctlDev;

// landlock_restrict_self: every thread of the process at once (ABI 8).
constexpr std::uint32_t kRestrictAllThreads = 1U << 3;
constexpr int kAllThreadsAbi = 8;

// The file-system rights the kernel's ABI knows, of those this code knows: all of them are
// handled, so everything not allowed by a rule is denied.
std::uint64_t handledRights(int abi)
{
    struct Added {
        int abi;
        std::uint64_t rights;
    };
    static constexpr Added added[] = { { 1, kBaseRights }, { 2, kRefer }, { 3, kTruncate }, { 5, kIoctlDev }, { 9, kResolveUnix } };
    std::uint64_t rights = 0;
    for (const Added& a : added)
        if (abi >= a.abi)
            rights |= a.rights;
    return rights;
}

class Descriptor {
public:
    explicit Descriptor(long fd) : m_fd(int(fd)) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// Restricts the file system to `paths`; the ABI applied, or 0 with the reason in `missing`.
int applyLandlock(const Paths& paths, QStringList& missing)
{
    const long abi = ::syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
    if (abi < 1) {
        const int error = errno;
        if (error == ENOSYS)
            missing << QStringLiteral("Landlock: this kernel has no Landlock (%1)").arg(errorText(error));
        else if (error == EOPNOTSUPP)
            missing << QStringLiteral("Landlock: it is disabled in this kernel (%1)").arg(errorText(error));
        else
            missing << QStringLiteral("Landlock: its version could not be asked (%1)").arg(errorText(error));
        return 0;
    }
    const std::uint64_t handled = handledRights(int(abi));
    landlock_ruleset_attr attributes {};
    attributes.handled_access_fs = handled;
    const Descriptor ruleset(::syscall(SYS_landlock_create_ruleset, &attributes, sizeof attributes, 0));
    if (ruleset.get() < 0) {
        missing << QStringLiteral("Landlock: no rule set could be made (%1)").arg(errorText(errno));
        return 0;
    }

    const auto allow = [&](const QString& path, std::uint64_t access) {
        // A path that does not exist (or cannot be reached) is left out: it stays closed.
        const Descriptor target(::open(QFile::encodeName(path).constData(), O_PATH | O_CLOEXEC));
        struct stat status {};
        if (target.get() < 0 || ::fstat(target.get(), &status) != 0)
            return;
        if (!S_ISDIR(status.st_mode))
            access &= kFileRights;
        landlock_path_beneath_attr rule {};
        rule.allowed_access = access & handled;
        rule.parent_fd = target.get();
        if (rule.allowed_access != 0 && ::syscall(SYS_landlock_add_rule, ruleset.get(), LANDLOCK_RULE_PATH_BENEATH, &rule, 0) != 0)
            missing << QStringLiteral("Landlock: %1 could not be allowed (%2)").arg(path, errorText(errno));
    };
    // Shared libraries and plug-ins are mapped, not run; execution is allowed where reading is
    // all the same (and stopped by the system-call filter).
    for (const QString& path : paths.readOnly)
        allow(path, kReadFile | kReadDir | kExecute);
    for (const QString& path : paths.readWrite)
        allow(path, kWriteFile | kTruncate);

    std::uint32_t flags = 0;
    if (abi >= kAllThreadsAbi) {
        flags |= kRestrictAllThreads;
    } else if (const int threads = threadCount(); threads > 1) {
        missing << QStringLiteral("Landlock: ABI %1 restricts only the calling thread; %2 other threads started before "
                                  "the confinement keep their file access")
                       .arg(abi)
                       .arg(threads - 1);
    }
    if (::syscall(SYS_landlock_restrict_self, ruleset.get(), flags) != 0) {
        missing << QStringLiteral("Landlock: the rule set could not be enforced (%1)").arg(errorText(errno));
        return 0;
    }
    return int(abi);
}

// ---------------------------------------------------------------------------------------------
// The system-call filter.
// ---------------------------------------------------------------------------------------------

struct DeniedCall {
    int number;
    const char* name;
    int error;
};

// Sockets and running programs fail as a refused access would; tracing, reading or writing
// another process's memory, io_uring (which can open sockets and files past the filter), and
// changing any file's mode, owner, extended attributes (the file managers' tags) or times as an
// operation that is not permitted: Landlock does not cover those, and the reader holds the user's
// documents open and could otherwise change them through the descriptor or by path.
const DeniedCall kDeniedCalls[] = {
    { SCMP_SYS(socket), "socket", EACCES },
    { SCMP_SYS(socketpair), "socketpair", EACCES },
    { SCMP_SYS(execve), "execve", EACCES },
    { SCMP_SYS(execveat), "execveat", EACCES },
    { SCMP_SYS(ptrace), "ptrace", EPERM },
    { SCMP_SYS(process_vm_readv), "process_vm_readv", EPERM },
    { SCMP_SYS(process_vm_writev), "process_vm_writev", EPERM },
    { SCMP_SYS(io_uring_setup), "io_uring_setup", EPERM },
    { SCMP_SYS(io_uring_enter), "io_uring_enter", EPERM },
    { SCMP_SYS(io_uring_register), "io_uring_register", EPERM },
    { SCMP_SYS(chmod), "chmod", EPERM },
    { SCMP_SYS(fchmod), "fchmod", EPERM },
    { SCMP_SYS(fchmodat), "fchmodat", EPERM },
    { SCMP_SYS(chown), "chown", EPERM },
    { SCMP_SYS(fchown), "fchown", EPERM },
    { SCMP_SYS(lchown), "lchown", EPERM },
    { SCMP_SYS(fchownat), "fchownat", EPERM },
    { SCMP_SYS(setxattr), "setxattr", EPERM },
    { SCMP_SYS(lsetxattr), "lsetxattr", EPERM },
    { SCMP_SYS(fsetxattr), "fsetxattr", EPERM },
    { SCMP_SYS(removexattr), "removexattr", EPERM },
    { SCMP_SYS(lremovexattr), "lremovexattr", EPERM },
    { SCMP_SYS(fremovexattr), "fremovexattr", EPERM },
    { SCMP_SYS(utime), "utime", EPERM },
    { SCMP_SYS(utimes), "utimes", EPERM },
    { SCMP_SYS(futimesat), "futimesat", EPERM },
    { SCMP_SYS(utimensat), "utimensat", EPERM },
};

bool applySeccomp(QStringList& missing)
{
    scmp_filter_ctx filter = ::seccomp_init(SCMP_ACT_ALLOW);
    if (!filter) {
        missing << QStringLiteral("seccomp: no filter could be made");
        return false;
    }
    // Every thread of the process gets the filter, also those already running. A system call
    // of another architecture's interface (int 0x80 on x86-64) is no library's doing: it ends
    // the process.
    int result = ::seccomp_attr_set(filter, SCMP_FLTATR_CTL_TSYNC, 1);
    if (result == 0)
        result = ::seccomp_attr_set(filter, SCMP_FLTATR_ACT_BADARCH, SCMP_ACT_KILL_PROCESS);
    if (result != 0) {
        missing << QStringLiteral("seccomp: the filter could not be set up (%1)").arg(errorText(-result));
        ::seccomp_release(filter);
        return false;
    }
    QStringList allowed;
    for (const DeniedCall& call : kDeniedCalls) {
#ifdef QM_LEAK_CHECK_AT_EXIT
        // Landlock still keeps every process outside the confinement out of ptrace's reach.
        if (call.number == SCMP_SYS(ptrace)) {
            allowed << QStringLiteral("seccomp: ptrace stays allowed in this sanitizer build: LeakSanitizer stops the "
                                      "threads with it for its check at exit");
            continue;
        }
#endif
        if (const int added = ::seccomp_rule_add(filter, SCMP_ACT_ERRNO(call.error), call.number, 0); added != 0)
            allowed << QStringLiteral("seccomp: %1 stays allowed (%2)").arg(QLatin1String(call.name), errorText(-added));
    }
    result = ::seccomp_load(filter);
    ::seccomp_release(filter);
    if (result != 0) {
        missing << QStringLiteral("seccomp: the filter could not be loaded (%1)").arg(errorText(-result));
        return false;
    }
    missing << allowed;
    return true;
}

// The suppression files the sanitizers' options name.
QStringList sanitizerFiles()
{
    QStringList files;
#ifdef QM_SANITIZER_BUILD
    static const QRegularExpression separators(QStringLiteral("[\\s:,]+"));
    for (const char* variable : { "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS", "TSAN_OPTIONS" })
        for (const QString& option : qEnvironmentVariable(variable).split(separators, Qt::SkipEmptyParts))
            if (option.startsWith(u"suppressions="))
                files << option.mid(13).remove(u'"').remove(u'\'');
#endif
    return files;
}

void appendExisting(QStringList& paths, const QString& path)
{
    if (path.isEmpty())
        return;
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (QFileInfo::exists(clean) && !paths.contains(clean))
        paths.append(clean);
}

} // namespace

Paths readerPaths()
{
    QStringList candidates {
        QStringLiteral("/usr"),
        QStringLiteral("/etc"),
        QStringLiteral("/lib"),
        QStringLiteral("/lib64"),
        QStringLiteral("/lib32"),
        QStringLiteral("/libx32"),
        QStringLiteral("/proc/self"),
        // The program's own file, which it already runs: read by symbolizers (a sanitizer
        // build's in-process one) to name the functions of a report.
        QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath(),
        QStringLiteral("/proc/meminfo"),
        QStringLiteral("/proc/cpuinfo"),
        QStringLiteral("/sys/devices/system/cpu"),
        QStringLiteral("/dev/null"),
        QStringLiteral("/dev/zero"),
        QStringLiteral("/dev/urandom"),
        TextRecognizer::dataFolder(),
        // fontconfig: its caches, the user's settings and fonts.
        QStringLiteral("/var/cache/fontconfig"),
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/fontconfig"),
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/fontconfig"),
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/fonts"),
        QDir::homePath() + QStringLiteral("/.fonts"),
        QLibraryInfo::path(QLibraryInfo::PluginsPath),
    };
    candidates << qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    candidates << sanitizerFiles();

    Paths paths;
    for (const QString& path : std::as_const(candidates))
        appendExisting(paths.readOnly, path);
    appendExisting(paths.readWrite, QStringLiteral("/dev/null"));
    return paths;
}

Report confine(const Paths& paths)
{
    Report report;
    // Without it neither Landlock nor the filter can be applied by an unprivileged process; with
    // it no program started later (none can be) gains privileges.
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
        report.missing << QStringLiteral("no_new_privs could not be set (%1)").arg(errorText(errno));
    report.landlockAbi = applyLandlock(paths, report.missing);
    report.seccomp = applySeccomp(report.missing);
    return report;
}

} // namespace ProcessConfinement
