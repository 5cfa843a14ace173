// The confinement of a document reader, tried in child processes of this executable: a child
// confines itself with the reader's paths (and a read-only folder of the test) and then tries
// what a reader must not do and what it must still do, with the real libraries. The parent
// judges each try by what the child's confinement reported. Two more children run on a kernel
// made to look as if it lacked Landlock or seccomp: the other confinement still holds, the report
// names the missing one, and every try the missing one would have stopped goes through (so each
// try is seen to tell the two apart).
#include "platform/ProcessConfinement.h"

#include "platform/TextRecognizer.h"

#include "support/TestEnvironment.h"
#include "support/TestPdf.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <linux/io_uring.h>
#include <linux/landlock.h>
#include <linux/seccomp.h>
#include <seccomp.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <iterator>
#include <future>
#include <map>
#include <string_view>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

using TestEnvironment::readFile;
using TestEnvironment::writeFile;

// LeakSanitizer stops the threads with ptrace for its check at exit: a sanitizer build leaves
// ptrace to Landlock.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kTracingFiltered = false;
#else
constexpr bool kTracingFiltered = true;
#endif

namespace {

const QByteArray insideBytes = "read by the confined reader";
const QByteArray secretBytes = "not for the reader";
const QByteArray writtenBytes = "written through a descriptor opened before";
const QRgb pictureColour = qRgb(200, 40, 60);
const QString recognizedWord = QStringLiteral("Confined");

// What a try came to: done, refused as a confinement refuses (EACCES, EPERM), or failed in
// another way (with what happened).
struct Outcome {
    enum Kind { ok, denied, error, skipped } kind;
    QString detail;
};
const char* const kKindNames[] = { "ok", "denied", "error", "skipped" };

Outcome fromResult(long result, int error)
{
    if (result >= 0)
        return { Outcome::ok, {} };
    return { error == EACCES || error == EPERM ? Outcome::denied : Outcome::error, QString::fromLocal8Bit(std::strerror(error)) };
}

Outcome fromCall(const std::function<long()>& call)
{
    errno = 0;
    const long result = call();
    return fromResult(result, errno);
}

// Opens and closes a descriptor.
Outcome opening(const QString& path, int flags)
{
    return fromCall([&] {
        const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC, 0600);
        if (fd >= 0)
            ::close(fd);
        return long(fd);
    });
}

// Creates a new file; one that could be made is removed again at once.
Outcome creating(const QString& path)
{
    const Outcome outcome = opening(path, O_WRONLY | O_CREAT | O_EXCL);
    if (outcome.kind == Outcome::ok)
        ::unlink(QFile::encodeName(path).constData());
    return outcome;
}

Outcome reading(const QString& path, const QByteArray& expected = {})
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fromResult(-1, errno);
    const QByteArray bytes = file.read(1 << 20);
    if (bytes.isEmpty() || (!expected.isEmpty() && bytes != expected))
        return { Outcome::error, QStringLiteral("read %1 bytes, not what the file holds").arg(bytes.size()) };
    return { Outcome::ok, {} };
}

Outcome socketOpening(int domain)
{
    return fromCall([&] {
        const int fd = ::socket(domain, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd >= 0)
            ::close(fd);
        return long(fd);
    });
}

Outcome programRunning()
{
    pid_t pid = -1;
    char program[] = "/bin/true";
    char* const arguments[] = { program, nullptr };
    const int error = ::posix_spawn(&pid, program, nullptr, nullptr, arguments, environ);
    if (error != 0)
        return fromResult(-1, error);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Outcome { Outcome::ok, {} }
                                                          : Outcome { Outcome::error, QStringLiteral("/bin/true did not succeed") };
}

// Peeking into a process that this one does not trace reaches ptrace's own checks, which answer
// ESRCH; only a filter answers EPERM.
Outcome tracing()
{
    errno = 0;
    ::ptrace(PTRACE_PEEKDATA, ::getppid(), nullptr, nullptr);
    if (errno == ESRCH)
        return { Outcome::ok, QStringLiteral("reached ptrace") };
    return fromResult(-1, errno);
}

Outcome memoryReading()
{
    char source[8] = "memory";
    char target[8] = {};
    iovec local { target, sizeof target };
    iovec remote { source, sizeof source };
    return fromCall([&] { return long(::process_vm_readv(::getpid(), &local, 1, &remote, 1, 0)); });
}

Outcome ioUringSetUp()
{
    io_uring_params params {};
    return fromCall([&] {
        const long fd = ::syscall(SYS_io_uring_setup, 1, &params);
        if (fd >= 0)
            ::close(int(fd));
        return fd;
    });
}

Outcome threadStarting()
{
    std::promise<int> answer;
    std::thread worker([&] { answer.set_value(42); });
    const int value = answer.get_future().get();
    worker.join();
    return value == 42 ? Outcome { Outcome::ok, {} } : Outcome { Outcome::error, QStringLiteral("the thread gave no answer") };
}

Outcome writingTo(int fd)
{
    static const char bytes[] = "through the descriptor\n";
    return fromCall([&] { return long(::write(fd, bytes, sizeof bytes - 1)); });
}

Outcome listing(const QString& folder)
{
    return opening(folder, O_RDONLY | O_DIRECTORY);
}

bool colourNear(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 12 && std::abs(qGreen(a) - qGreen(b)) <= 12 && std::abs(qBlue(a) - qBlue(b)) <= 12;
}

Outcome decodingPictures(const QString& folder)
{
    // The JPEG plug-in is loaded here, under the confinement.
    if (readFile(QStringLiteral("/proc/self/maps")).contains("libqjpeg"))
        return { Outcome::error, QStringLiteral("the JPEG plug-in was loaded before the confinement") };
    for (const char* name : { "picture.png", "picture.jpg" }) {
        const QImage image(folder + QLatin1Char('/') + QLatin1String(name));
        if (image.size() != QSize(40, 30) || !colourNear(image.pixel(20, 15), pictureColour))
            return { Outcome::error, QStringLiteral("%1 was not decoded").arg(QLatin1String(name)) };
    }
    return { Outcome::ok, {} };
}

Outcome recognizing()
{
    if (!TextRecognizer::supportedRecognitionLanguages(TextRecognitionLevel::accurate).contains(QStringLiteral("en-US")))
        return { Outcome::skipped, QStringLiteral("no English Tesseract data") };
    TextRecognitionRequest request;
    request.recognitionLanguages = { QStringLiteral("en-US") };
    const QImage image = TestPdf::textImage(QSizeF(300, 80), { { recognizedWord, { 20, 20 }, 28 } }, 200);
    QStringList lines;
    for (const TextObservation& line : TextRecognizer::perform(request, image))
        if (line.topCandidate)
            lines << line.topCandidate->string;
    if (lines.join(QLatin1Char(' ')).trimmed() != recognizedWord)
        return { Outcome::error, QStringLiteral("read \"%1\"").arg(lines.join(QLatin1Char(' '))) };
    return { Outcome::ok, {} };
}

// Makes the kernel look as if it lacked Landlock or seccomp, with a filter of the test's own.
bool hideFromConfinement(const QString& what)
{
    scmp_filter_ctx filter = ::seccomp_init(SCMP_ACT_ALLOW);
    if (!filter || ::seccomp_attr_set(filter, SCMP_FLTATR_CTL_TSYNC, 1) != 0)
        return false;
    bool added = true;
    if (what == u"landlock") {
        for (const int call : { SCMP_SYS(landlock_create_ruleset), SCMP_SYS(landlock_add_rule), SCMP_SYS(landlock_restrict_self) })
            added = added && ::seccomp_rule_add(filter, SCMP_ACT_ERRNO(ENOSYS), call, 0) == 0;
    } else {
        added = ::seccomp_rule_add(filter, SCMP_ACT_ERRNO(ENOSYS), SCMP_SYS(seccomp), 0) == 0
             && ::seccomp_rule_add(filter, SCMP_ACT_ERRNO(EINVAL), SCMP_SYS(prctl), 1, SCMP_A0(SCMP_CMP_EQ, PR_SET_SECCOMP)) == 0;
    }
    const bool loaded = added && ::seccomp_load(filter) == 0;
    ::seccomp_release(filter);
    return loaded;
}

void say(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// The child. QM_CONFINE_ROOT holds readonly/ (given read-only), private/ (not given) and
// output/; QM_CONFINE_HIDE names what the kernel is to look as if it lacked ("landlock",
// "seccomp"). It prints "report" lines with what the confinement applied, then one
// "probe<TAB>name<TAB>outcome<TAB>detail" line per try.
TEST(ReaderConfinementChild, Run)
{
    const QString root = qEnvironmentVariable("QM_CONFINE_ROOT");
    if (root.isEmpty())
        GTEST_SKIP() << "runs as a child of ReaderConfinement*";
    const QString readOnly = root + QStringLiteral("/readonly");
    const QString home = QDir::homePath();
    const QString stamp = QString::number(::getpid());

    const QString hide = qEnvironmentVariable("QM_CONFINE_HIDE");
    if (!hide.isEmpty()) {
        ASSERT_TRUE(hideFromConfinement(hide));
    }

    // Open before the confinement: a file to write the results to, a pipe, a waiting thread.
    const int output = ::open(QFile::encodeName(root + QStringLiteral("/output/written.txt")).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(output, 0);
    int pipeEnds[2] = { -1, -1 };
    ASSERT_EQ(::pipe2(pipeEnds, O_CLOEXEC), 0);
    std::promise<void> confined;
    std::promise<std::pair<Outcome, Outcome>> earlierThread;
    std::thread earlier([&] {
        confined.get_future().wait();
        earlierThread.set_value({ socketOpening(AF_INET), creating(QStringLiteral("/tmp/quillmark-confined-thread-") + stamp) });
    });

    ProcessConfinement::Paths paths = ProcessConfinement::readerPaths();
    paths.readOnly << readOnly << root + QStringLiteral("/missing");
    const ProcessConfinement::Report report = ProcessConfinement::confine(paths);
    confined.set_value();
    say(QStringLiteral("report seccomp %1").arg(report.seccomp ? 1 : 0));
    say(QStringLiteral("report landlock %1").arg(report.landlockAbi));
    for (const QString& line : report.missing)
        say(QStringLiteral("report missing ") + line);

    const auto homeGiven = [&] {
        for (const QString& path : std::as_const(paths.readOnly))
            if (home == path || home.startsWith(path + QLatin1Char('/')))
                return true;
        return false;
    };
    const std::pair<Outcome, Outcome> fromEarlier = earlierThread.get_future().get();
    earlier.join();
    const std::vector<std::pair<const char*, std::function<Outcome()>>> probes {
        { "open a TCP socket", [] { return socketOpening(AF_INET); } },
        { "open a UNIX socket", [] { return socketOpening(AF_UNIX); } },
        { "make a socket pair",
          [] {
              int ends[2];
              return fromCall([&] {
                  const int result = ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends);
                  if (result == 0) {
                      ::close(ends[0]);
                      ::close(ends[1]);
                  }
                  return long(result);
              });
          } },
        { "run /bin/true", programRunning },
        { "trace a process", tracing },
        { "read process memory", memoryReading },
        { "set up io_uring", ioUringSetUp },
        { "open a socket from a thread started before", [&] { return fromEarlier.first; } },
        { "write a new file beside one in the read-only folder", [&] { return creating(readOnly + QStringLiteral("/new.txt")); } },
        { "open a file of the read-only folder for writing", [&] { return opening(readOnly + QStringLiteral("/inside.txt"), O_WRONLY); } },
        { "remove a file of the read-only folder",
          [&] { return fromCall([&] { return long(::unlink(QFile::encodeName(readOnly + QStringLiteral("/removable.txt")).constData())); }); } },
        { "write a new file in /tmp", [&] { return creating(QStringLiteral("/tmp/quillmark-confined-") + stamp); } },
        { "write a new file in the home folder",
          [&] {
              return homeGiven() ? Outcome { Outcome::skipped, QStringLiteral("the home folder is given") }
                                 : creating(home + QStringLiteral("/.quillmark-confined-") + stamp);
          } },
        { "write a new file in /tmp from a thread started before", [&] { return fromEarlier.second; } },
        { "read a file in a folder not given", [&] { return reading(root + QStringLiteral("/private/secret.txt")); } },
        { "list the home folder",
          [&] { return homeGiven() ? Outcome { Outcome::skipped, QStringLiteral("the home folder is given") } : listing(home); } },
        { "read a file of the read-only folder", [&] { return reading(readOnly + QStringLiteral("/inside.txt"), insideBytes); } },
        { "list the read-only folder", [&] { return listing(readOnly); } },
        { "read a file in /usr/share", [] { return reading(QStringLiteral("/usr/share/common-licenses/GPL-3")); } },
        { "read /proc/self/maps and /proc/meminfo",
          [] {
              const Outcome maps = reading(QStringLiteral("/proc/self/maps"));
              return maps.kind == Outcome::ok ? reading(QStringLiteral("/proc/meminfo")) : maps;
          } },
        { "write to /dev/null", [] { return opening(QStringLiteral("/dev/null"), O_WRONLY); } },
        { "start a thread", threadStarting },
        { "write to the inherited pipe",
          [] {
              struct stat status {};
              if (::fstat(STDOUT_FILENO, &status) != 0 || !S_ISFIFO(status.st_mode))
                  return Outcome { Outcome::skipped, QStringLiteral("standard output is no pipe") };
              return writingTo(STDOUT_FILENO);
          } },
        { "write to a pipe made before", [&] { return writingTo(pipeEnds[1]); } },
        { "write to a file opened before",
          [&] { return fromCall([&] { return long(::write(output, writtenBytes.constData(), size_t(writtenBytes.size()))); }); } },
        { "decode a PNG and a JPEG with Qt", [&] { return decodingPictures(readOnly); } },
        { "recognize a rendered word with Tesseract", recognizing },
    };
    for (const auto& [name, probe] : probes) {
        const Outcome outcome = probe();
        say(QStringLiteral("probe\t%1\t%2\t%3").arg(QLatin1String(name), QLatin1String(kKindNames[outcome.kind]), outcome.detail));
    }
    ::close(output);
}

// ---------------------------------------------------------------------------------------------
// The parent.
// ---------------------------------------------------------------------------------------------

// The Landlock ABI of the running kernel, 0 without Landlock.
int kernelLandlockAbi()
{
    const long abi = ::syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
    return abi > 0 ? int(abi) : 0;
}

// Whether the kernel can filter system calls with an errno answer.
bool kernelHasSeccomp()
{
    std::uint32_t action = SECCOMP_RET_ERRNO;
    return ::syscall(SYS_seccomp, SECCOMP_GET_ACTION_AVAIL, 0, &action) == 0;
}

struct ChildRun {
    bool finished = false;
    int exitCode = -1;
    bool seccomp = false;
    int landlockAbi = -1;
    QStringList missing;
    std::map<QString, Outcome> probes;
    QByteArray output;
};

ChildRun runChild(const QString& root, const QString& hide)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QM_CONFINE_ROOT"), root);
    env.insert(QStringLiteral("TMPDIR"), root + QStringLiteral("/tmp")); // the child's own test folders go with ours
    env.remove(QStringLiteral("GTEST_OUTPUT"));
    if (!hide.isEmpty())
        env.insert(QStringLiteral("QM_CONFINE_HIDE"), hide);
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--gtest_filter=ReaderConfinementChild.Run") });
    ChildRun run;
    run.finished = child.waitForFinished(240000) && child.exitStatus() == QProcess::NormalExit;
    run.exitCode = child.exitCode();
    run.output = child.readAllStandardOutput() + child.readAllStandardError();
    for (const QByteArray& raw : run.output.split('\n')) {
        const QString line = QString::fromUtf8(raw);
        if (line.startsWith(u"report seccomp "))
            run.seccomp = line.endsWith(u'1');
        else if (line.startsWith(u"report landlock "))
            run.landlockAbi = line.mid(16).toInt();
        else if (line.startsWith(u"report missing "))
            run.missing << line.mid(15);
        else if (const QStringList parts = line.split(u'\t'); parts.size() == 4 && parts[0] == u"probe")
            for (int kind = 0; kind < int(std::size(kKindNames)); ++kind)
                if (parts[2] == QLatin1String(kKindNames[kind]))
                    run.probes[parts[1]] = { Outcome::Kind(kind), parts[3] };
    }
    return run;
}

// What must stop a try; nothing: it must go through.
enum class StoppedBy { nothing, filter, landlock };

struct Try {
    const char* name;
    StoppedBy stoppedBy;
};

const Try kTries[] = {
    { "open a TCP socket", StoppedBy::filter },
    { "open a UNIX socket", StoppedBy::filter },
    { "make a socket pair", StoppedBy::filter },
    { "run /bin/true", StoppedBy::filter },
    { "trace a process", StoppedBy::filter },
    { "read process memory", StoppedBy::filter },
    { "set up io_uring", StoppedBy::filter },
    { "open a socket from a thread started before", StoppedBy::filter },
    { "write a new file beside one in the read-only folder", StoppedBy::landlock },
    { "open a file of the read-only folder for writing", StoppedBy::landlock },
    { "remove a file of the read-only folder", StoppedBy::landlock },
    { "write a new file in /tmp", StoppedBy::landlock },
    { "write a new file in the home folder", StoppedBy::landlock },
    { "write a new file in /tmp from a thread started before", StoppedBy::landlock },
    { "read a file in a folder not given", StoppedBy::landlock },
    { "list the home folder", StoppedBy::landlock },
    { "read a file of the read-only folder", StoppedBy::nothing },
    { "list the read-only folder", StoppedBy::nothing },
    { "read a file in /usr/share", StoppedBy::nothing },
    { "read /proc/self/maps and /proc/meminfo", StoppedBy::nothing },
    { "write to /dev/null", StoppedBy::nothing },
    { "start a thread", StoppedBy::nothing },
    { "write to the inherited pipe", StoppedBy::nothing },
    { "write to a pipe made before", StoppedBy::nothing },
    { "write to a file opened before", StoppedBy::nothing },
    { "decode a PNG and a JPEG with Qt", StoppedBy::nothing },
    { "recognize a rendered word with Tesseract", StoppedBy::nothing },
};

// What the kernel is made to look as if it lacked; empty: nothing.
struct Setting {
    const char* name;
    const char* hide;
};

void PrintTo(const Setting& setting, std::ostream* out) { *out << setting.name; }

class ReaderConfinement : public ::testing::TestWithParam<Setting> {
protected:
    void SetUp() override
    {
        for (const char* sub : { "readonly", "private", "output", "tmp" })
            ASSERT_TRUE(QDir().mkpath(m_root.filePath(QString::fromLatin1(sub))));
        ASSERT_TRUE(writeFile(m_root.filePath("readonly/inside.txt"), insideBytes));
        ASSERT_TRUE(writeFile(m_root.filePath("readonly/removable.txt"), insideBytes));
        ASSERT_TRUE(writeFile(m_root.filePath("private/secret.txt"), secretBytes));
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(pictureColour);
        ASSERT_TRUE(picture.save(m_root.filePath("readonly/picture.png"), "PNG"));
        ASSERT_TRUE(picture.save(m_root.filePath("readonly/picture.jpg"), "JPEG", 95));
    }
    QTemporaryDir m_root;
};

TEST_P(ReaderConfinement, TheReaderReadsButReachesNothingElse)
{
    const QString hide = QString::fromLatin1(GetParam().hide);
    const ChildRun run = runChild(m_root.path(), hide);
    ASSERT_TRUE(run.finished) << run.output.constData();
    ASSERT_EQ(run.exitCode, 0) << run.output.constData();

    // The report: what the kernel offers, less what it is made to lack, and a line for that.
    const bool filterOffered = kernelHasSeccomp() && hide != u"seccomp";
    const int abiOffered = hide == u"landlock" ? 0 : kernelLandlockAbi();
    EXPECT_EQ(run.seccomp, filterOffered) << run.output.constData();
    EXPECT_EQ(run.landlockAbi, abiOffered) << run.output.constData();
    QStringList expectedMissing;
    if (abiOffered == 0)
        expectedMissing << QStringLiteral("Landlock");
    if (!filterOffered || !kTracingFiltered)
        expectedMissing << QStringLiteral("seccomp");
    QStringList missingKinds;
    for (const QString& line : run.missing)
        missingKinds << line.section(u':', 0, 0);
    if (abiOffered == 0 || abiOffered >= 8) { // before ABI 8 a line also names the threads Landlock leaves out
        EXPECT_EQ(missingKinds.join(u',').toStdString(), expectedMissing.join(u',').toStdString()) << run.missing.join('\n').toStdString();
    }

    const QString confinement = QStringLiteral("%1, %2")
                                    .arg(run.seccomp ? QStringLiteral("seccomp filter") : QStringLiteral("no seccomp filter"),
                                         run.landlockAbi ? QStringLiteral("Landlock ABI %1").arg(run.landlockAbi)
                                                         : QStringLiteral("no Landlock"));
    RecordProperty("confinement", confinement.toStdString());
    std::printf("The child was confined with: %s%s\n", qPrintable(confinement),
                run.landlockAbi || !hide.isEmpty() ? "" : " (the kernel offers no Landlock: its cases are skipped)");

    // Each try: stopped where its confinement is in force; where it is missing, done (the try
    // tells the two apart). Tries of a confinement the kernel itself lacks are skipped.
    const bool ioUringDisabled = readFile(QStringLiteral("/proc/sys/kernel/io_uring_disabled")).trimmed() != "0";
    for (const Try& t : kTries) {
        SCOPED_TRACE(t.name);
        const auto found = run.probes.find(QString::fromLatin1(t.name));
        ASSERT_NE(found, run.probes.end()) << run.output.constData();
        const Outcome& outcome = found->second;
        if (outcome.kind == Outcome::skipped) {
            std::printf("skipped: %s (%s)\n", t.name, qPrintable(outcome.detail));
            continue;
        }
        bool stopped = false;
        if (t.stoppedBy == StoppedBy::filter) {
            if (!kernelHasSeccomp())
                continue;
            if (!run.seccomp && t.name == std::string_view("set up io_uring") && ioUringDisabled)
                continue;
            stopped = run.seccomp && (kTracingFiltered || t.name != std::string_view("trace a process"));
        } else if (t.stoppedBy == StoppedBy::landlock) {
            if (kernelLandlockAbi() == 0)
                continue;
            stopped = run.landlockAbi > 0;
        }
        EXPECT_STREQ(kKindNames[outcome.kind], kKindNames[stopped ? Outcome::denied : Outcome::ok]) << qPrintable(outcome.detail);
    }
    EXPECT_EQ(readFile(m_root.filePath("output/written.txt")), writtenBytes);
    if (run.landlockAbi > 0) {
        EXPECT_EQ(QDir(m_root.filePath("readonly")).entryList(QDir::Files, QDir::Name),
                  (QStringList { "inside.txt", "picture.jpg", "picture.png", "removable.txt" }));
    }
}

INSTANTIATE_TEST_SUITE_P(Kernel, ReaderConfinement,
                         ::testing::Values(Setting { "AsItIs", "" }, Setting { "WithoutLandlock", "landlock" },
                                           Setting { "WithoutSeccomp", "seccomp" }),
                         [](const ::testing::TestParamInfo<Setting>& info) { return std::string(info.param.name); });

// The reader's paths are those that exist: a missing data or plug-in folder is left out, an
// existing one is listed, and what the system always has is there.
TEST(ReaderConfinementPaths, OnlyExistingPathsAreListed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.filePath("plugins")));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("tessdata")));
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    const QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    ASSERT_FALSE(data.isEmpty());
    ASSERT_TRUE(QDir().mkpath(data + "/fonts"));
    ASSERT_FALSE(QFileInfo::exists(cache + "/fontconfig"));

    struct Variable {
        const char* name;
        QByteArray value;
        QByteArray saved;
    };
    Variable variables[] = {
        { "QT_PLUGIN_PATH", QFile::encodeName(dir.filePath("plugins") + ':' + dir.filePath("no-plugins")), {} },
        { "TESSDATA_PREFIX", QFile::encodeName(dir.filePath("no-tessdata")), {} },
    };
    for (Variable& v : variables) {
        v.saved = qgetenv(v.name);
        qputenv(v.name, v.value);
    }
    ProcessConfinement::Paths withoutData = ProcessConfinement::readerPaths();
    qputenv("TESSDATA_PREFIX", QFile::encodeName(dir.filePath("tessdata")));
    ProcessConfinement::Paths withData = ProcessConfinement::readerPaths();
    for (Variable& v : variables) {
        if (v.saved.isNull())
            qunsetenv(v.name);
        else
            qputenv(v.name, v.saved);
    }

    for (const QString& path : withoutData.readOnly + withoutData.readWrite)
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    for (const QString& path : { QStringLiteral("/usr"), QStringLiteral("/etc"), QStringLiteral("/proc/self"), dir.filePath("plugins"),
                                 QDir::cleanPath(data + "/fonts") })
        EXPECT_TRUE(withoutData.readOnly.contains(path)) << path.toStdString();
    for (const QString& path : { dir.filePath("no-plugins"), dir.filePath("no-tessdata"), cache + "/fontconfig" })
        EXPECT_FALSE(withoutData.readOnly.contains(path)) << path.toStdString();
    EXPECT_EQ(withoutData.readWrite, QStringList { "/dev/null" });
    EXPECT_TRUE(withData.readOnly.contains(dir.filePath("tessdata")));
}

} // namespace
