#include "reading/ReaderProcess.h"

#include "content/StringCatalogue.h"
#include "foundation/CoreLog.h"
#include "foundation/LogManager.h"
#include "foundation/Text.h"
#include "reading/ReaderCodec.h"
#include "reading/ReaderError.h"
#include "reading/ReaderService.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <string_view>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

using ReaderProtocol::Fields;
using ReaderProtocol::Kind;
using ReaderProtocol::Malformed;
using Clock = std::chrono::steady_clock;

// Why a call gave up on its process.
enum Why { ended, timedOut, memory, malformed, notStarted };

constexpr qsizetype keptStandardError = 8192;
constexpr int keptLines = 20;
// The largest output an operation may write (a searchable copy, a JPEG).
constexpr qint64 maximumOutput = qint64(4) << 30;

QString describeStatus(int status)
{
    if (WIFSIGNALED(status))
        return QStringLiteral("ended by signal %1 (%2)").arg(WTERMSIG(status)).arg(QString::fromLocal8Bit(strsignal(WTERMSIG(status))));
    if (WIFEXITED(status))
        return QStringLiteral("exited with code %1").arg(WEXITSTATUS(status));
    return QStringLiteral("ended");
}

void closeQuietly(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// An unnamed file in memory holding `bytes`, read from its start; -1 when it cannot be made.
int memoryFile(const char* name, const QByteArray* bytes)
{
    const int fd = ::memfd_create(name, MFD_CLOEXEC);
    if (fd >= 0 && bytes && !ReaderProtocol::writeFromStart(fd, *bytes)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The environment of a reader: the application's, and in sanitizer builds the sanitizer told to
// leave fatal signals to the kernel, so that a crash reaches the application as the signal it is.
std::vector<QByteArray> readerEnvironment()
{
    std::vector<QByteArray> entries;
    for (char** e = environ; e && *e; ++e)
        entries.emplace_back(*e);
#if defined(__SANITIZE_ADDRESS__)
    const QByteArray fatalSignals = "handle_segv=0:handle_sigbus=0:handle_abort=0:handle_sigfpe=0:handle_sigill=0:detect_leaks=0";
    const auto options = std::find_if(entries.begin(), entries.end(), [](const QByteArray& e) { return e.startsWith("ASAN_OPTIONS="); });
    if (options == entries.end())
        entries.push_back("ASAN_OPTIONS=" + fatalSignals);
    else
        *options += ':' + fatalSignals;
#endif
    return entries;
}

} // namespace

// --- Options ------------------------------------------------------------------------------------

QString ReaderOptions::defaultProgram()
{
    const QString overridden = qEnvironmentVariable("QM_READER_PROGRAM");
    if (!overridden.isEmpty())
        return overridden;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/quillmark-reader");
}

qint64 ReaderOptions::defaultMemoryLimit()
{
    bool ok = false;
    const qint64 megabytes = qEnvironmentVariable("QM_READER_MEMORY_MB").toLongLong(&ok);
    if (ok && megabytes >= 0)
        return megabytes * 1024 * 1024;
    const qint64 physical = qint64(::sysconf(_SC_PHYS_PAGES)) * qint64(::sysconf(_SC_PAGESIZE));
    return std::max(qint64(2) << 30, physical / 4 * 3);
}

// --- One process ----------------------------------------------------------------------------------

ReaderProcess::ReaderProcess(ReaderOptions options) : m_options(std::move(options))
{
    if (m_options.program.isEmpty())
        m_options.program = ReaderOptions::defaultProgram();
    m_memoryLimit = m_options.memoryLimit < 0 ? ReaderOptions::defaultMemoryLimit() : m_options.memoryLimit;
    m_watchdogSeconds = m_options.watchdogSeconds > 0 ? m_options.watchdogSeconds : ReaderOptions::defaultWatchdogSeconds;
    m_startSeconds = std::max(m_watchdogSeconds, m_options.startSeconds);
}

ReaderProcess::~ReaderProcess() { end(); }

void ReaderProcess::end()
{
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        int status = 0;
        reap(&status);
    }
    closeQuietly(m_socket);
    closeQuietly(m_stderr);
    m_buffer.clear();
}

void ReaderProcess::reap(int* status)
{
    while (::waitpid(m_pid, status, 0) < 0 && errno == EINTR) {
    }
    m_pid = 0;
}

void ReaderProcess::start(const CancellationToken& cancel)
{
    if (m_pid > 0)
        return;
    cancel.throwIfCancelled();
    int channel[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, channel) != 0)
        throw ReaderError::notStarted(QStringLiteral("socketpair: ") + QString::fromLocal8Bit(std::strerror(errno)));
    int errors[2];
    if (::pipe2(errors, O_CLOEXEC) != 0) {
        const int error = errno;
        ::close(channel[0]);
        ::close(channel[1]);
        throw ReaderError::notStarted(QStringLiteral("pipe: ") + QString::fromLocal8Bit(std::strerror(error)));
    }

    QList<QByteArray> arguments { QFile::encodeName(m_options.program) };
    const QString language = m_options.interfaceLanguage.isEmpty() ? StringCatalogue::installed().rawValue() : m_options.interfaceLanguage;
    arguments << ("--language=" + language.toUtf8());
    arguments << ("--memory-limit=" + QByteArray::number(m_memoryLimit));
    if (!m_options.warmLanguages.isEmpty())
        arguments << ("--warm-languages=" + m_options.warmLanguages.join(QLatin1Char(',')).toUtf8());
    for (const QString& argument : std::as_const(m_options.testArguments))
        arguments << argument.toUtf8();
    std::vector<char*> argv;
    for (QByteArray& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<QByteArray> environment = readerEnvironment();
    std::vector<char*> envp;
    for (QByteArray& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    // The channel becomes descriptor 3, standard output and error the pipe, standard input
    // nothing; every other descriptor is close-on-exec here or closed by the reader at its start.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, channel[1], 3);
    posix_spawn_file_actions_adddup2(&actions, errors[1], 2);
    posix_spawn_file_actions_adddup2(&actions, errors[1], 1);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, argv.front(), &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(channel[1]);
    ::close(errors[1]);
    if (spawned != 0) {
        ::close(channel[0]);
        ::close(errors[0]);
        throw ReaderError::notStarted(m_options.program + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(spawned)));
    }
    m_pid = pid;
    m_socket = channel[0];
    m_stderr = errors[0];
    ::fcntl(m_stderr, F_SETFL, ::fcntl(m_stderr, F_GETFL) | O_NONBLOCK);
    m_buffer.clear();
    m_stderrTail.clear();
    m_recentLines.clear();
    m_confinement.reset();

    m_cancelled = false;
    m_registration = cancel.onCancel([this, pid] {
        m_cancelled = true;
        ::kill(pid, SIGKILL);
    });
    wait("start", 0, true);
    m_registration.reset();
}

QString ReaderProcess::lastWords() const
{
    QStringList words = m_recentLines;
    const QString tail = QString::fromUtf8(m_stderrTail).trimmed();
    if (!tail.isEmpty())
        words.append(QStringLiteral("standard error: ") + tail);
    return words.isEmpty() ? QStringLiteral("(none)") : words.join(QStringLiteral(" | "));
}

void ReaderProcess::drainStandardError()
{
    while (m_stderr >= 0) {
        char chunk[4096];
        const ssize_t n = ::read(m_stderr, chunk, sizeof chunk);
        if (n > 0) {
            m_stderrTail.append(chunk, n);
            if (m_stderrTail.size() > keptStandardError)
                m_stderrTail.remove(0, m_stderrTail.size() - keptStandardError);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            closeQuietly(m_stderr);
        return;
    }
}

qint64 ReaderProcess::residentBytes() const
{
    QFile statm(QStringLiteral("/proc/%1/statm").arg(m_pid));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * qint64(::sysconf(_SC_PAGESIZE)) : 0;
}

void ReaderProcess::fail(const char* operation, int why, const QString& detail)
{
    m_registration.reset();
    const bool cancelled = m_cancelled;
    const pid_t pid = m_pid;
    int status = 0;
    if (pid > 0) {
        if (why == ended) {
            // It closed the channel as it ends: its own status tells why (a moment to finish
            // exiting, then it is ended).
            for (int i = 0; i < 200; ++i) {
                const pid_t done = ::waitpid(pid, &status, WNOHANG);
                if (done == pid || (done < 0 && errno != EINTR)) {
                    m_pid = 0;
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        if (m_pid > 0) {
            ::kill(pid, SIGKILL);
            reap(&status);
        }
    }
    drainStandardError();
    closeQuietly(m_socket);
    closeQuietly(m_stderr);
    m_buffer.clear();

    std::optional<ReaderError> error;
    QString what;
    switch (why) {
    case timedOut:
        if (operation == std::string_view("start")) {
            error = ReaderError::notStarted(QStringLiteral("no greeting within %1 s").arg(m_startSeconds));
            what = QStringLiteral("did not greet within %1 s and was ended").arg(m_startSeconds);
            break;
        }
        error = ReaderError::timedOut(m_watchdogSeconds);
        what = QStringLiteral("reported no progress for %1 s and was ended").arg(m_watchdogSeconds);
        break;
    case memory:
        error = ReaderError::memory();
        what = QStringLiteral("used more than %1 MiB and was ended").arg(m_memoryLimit >> 20);
        break;
    case malformed:
        error = ReaderError::malformed(detail);
        what = QStringLiteral("answered malformed (") + detail + QStringLiteral(") and was ended");
        break;
    case notStarted:
        error = ReaderError::notStarted(detail);
        what = QStringLiteral("could not be started: ") + detail;
        break;
    default:
        if (WIFSIGNALED(status))
            error = ReaderError::crashed(WTERMSIG(status));
        else if (WIFEXITED(status) && WEXITSTATUS(status) == ReaderService::memoryExitCode)
            error = ReaderError::memory();
        else
            error = ReaderError::exited(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        what = describeStatus(status);
        if (!detail.isEmpty())
            what += QStringLiteral(" (") + detail + QLatin1Char(')');
        break;
    }
    if (cancelled) {
        CoreLog::write(QStringLiteral("READER"), QLatin1String(operation) + QStringLiteral(": stopped; the reader (pid %1) was ended").arg(pid));
        throw CancelledError();
    }
    CoreLog::write(QStringLiteral("READER"), Unicode::escapedForLogLine(QLatin1String(operation) + QStringLiteral(": the reader (pid %1) ").arg(pid) + what
                                                                         + QStringLiteral("; last words: ") + lastWords()));
    throw *error;
}

void ReaderProcess::handleFrame(Kind kind, const QJsonObject& payload, qint64 id, bool greeting, std::optional<QJsonObject>* answer)
{
    const Fields fields(payload, QStringLiteral("frame"));
    switch (kind) {
    case Kind::hello: {
        if (!greeting)
            throw Malformed(QStringLiteral("a second greeting"));
        if (fields.integer("version", 0, 65535) != ReaderProtocol::version)
            throw Malformed(QStringLiteral("a greeting of another version"));
        if (fields.integer("pid", 1, std::numeric_limits<int>::max()) != m_pid)
            throw Malformed(QStringLiteral("a greeting from another process"));
        Confinement confinement;
        confinement.seccomp = fields.boolean("seccomp");
        confinement.landlockAbi = int(fields.integer("landlock", 0, 1000));
        confinement.missing = fields.strings("missing", 64);
        m_confinement = confinement;
        QString state = QStringLiteral("reader started (pid %1): seccomp %2, Landlock %3")
                            .arg(m_pid)
                            .arg(confinement.seccomp ? QStringLiteral("on") : QStringLiteral("off"))
                            .arg(confinement.landlockAbi > 0 ? QStringLiteral("ABI %1").arg(confinement.landlockAbi) : QStringLiteral("off"));
        for (const QString& line : std::as_const(confinement.missing))
            state += QStringLiteral("; missing: ") + line;
        CoreLog::write(QStringLiteral("READER"), Unicode::escapedForLogLine(state));
        *answer = payload;
        return;
    }
    case Kind::progress:
        if (greeting || fields.integer("id", 0, qint64(1) << 52) != id)
            throw Malformed(QStringLiteral("progress of another request"));
        return;
    case Kind::log: {
        const QString text = fields.string("text", 1 << 20);
        // A line of the reader is one line here too, whatever it holds.
        const QString line = text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')) ? Unicode::escapedForLogLine(text) : text;
        if (const std::optional<QString> category = fields.optionalString("category")) {
            CoreLog::write(category->left(64), line);
        } else {
            const std::optional<LogLevel> level = logLevelFromRawValue(fields.string("level", 16));
            if (!level)
                throw Malformed(QStringLiteral("a log line of an unknown level"));
            LogManager::shared().log(line, *level);
        }
        m_recentLines.append(line.left(500));
        if (m_recentLines.size() > keptLines)
            m_recentLines.removeFirst();
        return;
    }
    case Kind::answer:
        if (greeting || fields.integer("id", 0, qint64(1) << 52) != id)
            throw Malformed(QStringLiteral("an answer to another request"));
        *answer = payload;
        return;
    case Kind::request:
        break;
    }
    throw Malformed(QStringLiteral("a request from the reader"));
}

std::optional<QJsonObject> ReaderProcess::wait(const char* operation, qint64 id, bool greeting)
{
    const auto watchdog = std::chrono::seconds(greeting ? m_startSeconds : m_watchdogSeconds);
    Clock::time_point deadline = Clock::now() + watchdog;
    Clock::time_point nextMemoryCheck = Clock::now();
    std::optional<QJsonObject> answer;
    while (!answer) {
        if (m_cancelled)
            fail(operation, ended, QString());
        const Clock::time_point now = Clock::now();
        if (now >= deadline)
            fail(operation, timedOut, QString());
        if (m_memoryLimit > 0 && now >= nextMemoryCheck) {
            if (residentBytes() > m_memoryLimit)
                fail(operation, memory, QString());
            nextMemoryCheck = now + std::chrono::milliseconds(250);
        }
        const auto until = std::min(deadline, m_memoryLimit > 0 ? nextMemoryCheck : deadline);
        const int timeout = int(std::clamp<qint64>(std::chrono::duration_cast<std::chrono::milliseconds>(until - now).count() + 1, 1, 250));
        pollfd watched[2] = { { m_socket, POLLIN, 0 }, { m_stderr, POLLIN, 0 } };
        const int ready = ::poll(watched, m_stderr >= 0 ? 2 : 1, timeout);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            fail(operation, ended, QStringLiteral("poll: ") + QString::fromLocal8Bit(std::strerror(errno)));
        }
        if (m_stderr >= 0 && (watched[1].revents & (POLLIN | POLLHUP | POLLERR)))
            drainStandardError();
        if (!(watched[0].revents & (POLLIN | POLLHUP | POLLERR)))
            continue;
        const qsizetype before = m_buffer.size();
        m_buffer.resize(before + (1 << 20));
        const ssize_t n = ::recv(m_socket, m_buffer.data() + before, 1 << 20, MSG_DONTWAIT);
        if (n <= 0) {
            m_buffer.resize(before);
            if (n < 0 && (errno == EINTR || errno == EAGAIN))
                continue;
            fail(operation, ended, greeting ? QStringLiteral("before it greeted") : QString());
        }
        m_buffer.resize(before + n);
        try {
            while (!answer && m_buffer.size() >= ReaderProtocol::headerSize) {
                QString problem;
                const std::optional<ReaderProtocol::Header> header = ReaderProtocol::decodeHeader(m_buffer.constData(), &problem);
                if (!header)
                    throw Malformed(problem);
                const qsizetype whole = ReaderProtocol::headerSize + qsizetype(header->length);
                if (m_buffer.size() < whole) {
                    m_buffer.reserve(whole);
                    break;
                }
                const std::optional<QJsonObject> payload
                    = ReaderProtocol::decodePayload(QByteArray::fromRawData(m_buffer.constData() + ReaderProtocol::headerSize, header->length), &problem);
                if (!payload)
                    throw Malformed(problem);
                m_buffer.remove(0, whole);
                handleFrame(header->kind, *payload, id, greeting, &answer);
                // Every frame is a sign of life.
                deadline = Clock::now() + watchdog;
            }
        } catch (const Malformed& error) {
            fail(operation, malformed, error.message());
        }
    }
    return answer;
}

void ReaderProcess::call(const char* operation, const QJsonObject& arguments, const QList<int>& descriptors,
                         const CancellationToken& cancel, const Decode& decode)
{
    cancel.throwIfCancelled();
    start(cancel);
    const qint64 id = ++m_nextId;
    m_recentLines.clear();
    drainStandardError();
    m_stderrTail.clear();
    m_cancelled = false;
    const pid_t pid = m_pid;
    m_registration = cancel.onCancel([this, pid] {
        m_cancelled = true;
        ::kill(pid, SIGKILL);
    });
    const QJsonObject request { { QStringLiteral("id"), double(id) },
                                { QStringLiteral("op"), QLatin1String(operation) },
                                { QStringLiteral("args"), arguments } };
    if (!ReaderProtocol::send(m_socket, ReaderProtocol::encode(Kind::request, request), descriptors))
        fail(operation, ended, QStringLiteral("the request could not be sent"));
    const std::optional<QJsonObject> answer = wait(operation, id, false);
    m_registration.reset();
    try {
        const Fields reply(*answer, QLatin1String(operation) + QStringLiteral(" answer"));
        if (reply.has("error"))
            ReaderCodec::throwError(reply.fields("error"));
        decode(reply.fields("ok"));
    } catch (const Malformed& error) {
        fail(operation, malformed, error.message());
    }
}

// --- The pool -------------------------------------------------------------------------------------

class ProcessDocumentReader::Lease {
public:
    explicit Lease(ProcessDocumentReader& owner) : m_owner(owner), m_process(owner.take()) {}
    ~Lease()
    {
        if (m_process->confinement()) {
            QMutexLocker lock(&m_owner.m_mutex);
            m_owner.m_lastConfinement = m_process->confinement();
        }
        m_owner.giveBack(std::move(m_process));
    }
    ReaderProcess* operator->() const { return m_process.get(); }

private:
    ProcessDocumentReader& m_owner;
    std::unique_ptr<ReaderProcess> m_process;
};

ProcessDocumentReader::ProcessDocumentReader(ReaderOptions options) : m_options(std::move(options)) {}

ProcessDocumentReader::~ProcessDocumentReader() = default;

std::unique_ptr<ReaderProcess> ProcessDocumentReader::take()
{
    QMutexLocker lock(&m_mutex);
    // The last given back first: it is the one most likely started.
    if (!m_idle.empty()) {
        std::unique_ptr<ReaderProcess> process = std::move(m_idle.back());
        m_idle.pop_back();
        return process;
    }
    lock.unlock();
    return std::make_unique<ReaderProcess>(m_options);
}

void ProcessDocumentReader::giveBack(std::unique_ptr<ReaderProcess> process)
{
    // Two readers stay for callers that run beside each other (the pipeline's worker and a
    // request of the host); more are ended.
    constexpr size_t kept = 2;
    QMutexLocker lock(&m_mutex);
    if (m_idle.size() < kept && process->isRunning())
        m_idle.push_back(std::move(process));
}

void ProcessDocumentReader::prepare()
{
    Lease lease(*this);
    try {
        lease->start();
    } catch (const std::exception&) {
        // The first request reports it.
    }
}

std::optional<ReaderProcess::Confinement> ProcessDocumentReader::confinement() const
{
    QMutexLocker lock(&m_mutex);
    return m_lastConfinement;
}

void ProcessDocumentReader::run(const char* operation, const QJsonObject& arguments, const ReaderInput* input,
                                QByteArray* written, const CancellationToken& cancel, const ReaderProcess::Decode& decode)
{
    Lease lease(*this);
    QList<int> descriptors;
    int ownInput = -1;
    int output = -1;
    const auto closeOwn = [&] {
        closeQuietly(ownInput);
        closeQuietly(output);
    };
    if (input) {
        if (input->fd() >= 0) {
            descriptors.append(input->fd());
        } else {
            ownInput = memoryFile("quillmark-reader-input", input->bytes());
            if (ownInput < 0)
                throw ReaderError::notStarted(QStringLiteral("memfd: ") + QString::fromLocal8Bit(std::strerror(errno)));
            descriptors.append(ownInput);
        }
    }
    if (written) {
        output = memoryFile("quillmark-reader-output", nullptr);
        if (output < 0) {
            closeOwn();
            throw ReaderError::notStarted(QStringLiteral("memfd: ") + QString::fromLocal8Bit(std::strerror(errno)));
        }
        descriptors.append(output);
    }
    try {
        lease->call(operation, arguments, descriptors, cancel, [&](const Fields& answer) {
            if (written) {
                if (answer.has("size") && answer.isNull("size")) {
                    *written = QByteArray(); // null: the operation wrote nothing
                } else {
                    const qint64 size = answer.integer("size", 0, maximumOutput);
                    std::optional<QByteArray> bytes = ReaderInput::descriptor(output).readAll();
                    if (!bytes || bytes->size() != size)
                        throw Malformed(QStringLiteral("the output does not have the size the answer gives"));
                    *written = std::move(*bytes);
                }
            }
            decode(answer);
        });
    } catch (...) {
        closeOwn();
        throw;
    }
    closeOwn();
}

DocumentReader::PdfText ProcessDocumentReader::pdfText(const ReaderInput& input, const CancellationToken& cancel)
{
    PdfText text;
    run(ReaderCodec::Op::pdfText, {}, &input, nullptr, cancel, [&](const Fields& a) { text = ReaderCodec::decodePdfText(a); });
    return text;
}

DocumentReader::Searchable ProcessDocumentReader::searchablePdf(const ReaderInput& input, const QStringList& languages,
                                                                int workers, const CancellationToken& cancel)
{
    Searchable made;
    QByteArray data;
    run(ReaderCodec::Op::searchablePdf,
        QJsonObject { { QStringLiteral("languages"), QJsonArray::fromStringList(languages) }, { QStringLiteral("workers"), workers } },
        &input, &data, cancel, [&](const Fields& a) {
            if (a.isNull("size"))
                throw Malformed(QStringLiteral("a searchable copy without bytes"));
            made.text = a.string("text");
        });
    made.data = std::move(data);
    return made;
}

QList<BarcodeHit> ProcessDocumentReader::pdfBarcodes(const ReaderInput& input, const CancellationToken& cancel)
{
    QList<BarcodeHit> hits;
    run(ReaderCodec::Op::pdfBarcodes, {}, &input, nullptr, cancel, [&](const Fields& a) { hits = ReaderCodec::decodeBarcodes(a); });
    return hits;
}

DocumentReader::PdfText ProcessDocumentReader::iworkPreviewText(const ReaderInput& input, const CancellationToken& cancel)
{
    PdfText text;
    run(ReaderCodec::Op::iworkPreviewText, {}, &input, nullptr, cancel, [&](const Fields& a) { text = ReaderCodec::decodePdfText(a); });
    return text;
}

QString ProcessDocumentReader::officeText(const ReaderInput& input, const QString& extension, const CancellationToken& cancel)
{
    QString text;
    run(ReaderCodec::Op::officeText, QJsonObject { { QStringLiteral("extension"), extension } }, &input, nullptr, cancel,
        [&](const Fields& a) { text = a.string("text"); });
    return text;
}

std::optional<QString> ProcessDocumentReader::rtfText(const ReaderInput& input, const CancellationToken& cancel)
{
    std::optional<QString> text;
    run(ReaderCodec::Op::rtfText, {}, &input, nullptr, cancel, [&](const Fields& a) {
        if (!a.has("text"))
            throw Malformed(QStringLiteral("no text"));
        text = a.optionalString("text");
    });
    return text;
}

QString ProcessDocumentReader::htmlText(const ReaderInput& input, const CancellationToken& cancel)
{
    QString text;
    run(ReaderCodec::Op::htmlText, {}, &input, nullptr, cancel, [&](const Fields& a) { text = a.string("text"); });
    return text;
}

QString ProcessDocumentReader::plainText(const ReaderInput& input, const CancellationToken& cancel)
{
    QString text;
    run(ReaderCodec::Op::plainText, {}, &input, nullptr, cancel, [&](const Fields& a) { text = a.string("text"); });
    return text;
}

std::optional<DocumentReader::EmailText> ProcessDocumentReader::emailText(const ReaderInput& input, const CancellationToken& cancel)
{
    std::optional<EmailText> mail;
    run(ReaderCodec::Op::emailText, {}, &input, nullptr, cancel, [&](const Fields& a) { mail = ReaderCodec::decodeEmail(a); });
    return mail;
}

QString ProcessDocumentReader::imageText(const ReaderInput& input, const QString& formatHint, const QStringList& languages,
                                         bool fast, const CancellationToken& cancel)
{
    QString text;
    run(ReaderCodec::Op::imageText,
        QJsonObject { { QStringLiteral("format"), formatHint.left(16) },
                      { QStringLiteral("languages"), QJsonArray::fromStringList(languages) },
                      { QStringLiteral("fast"), fast } },
        &input, nullptr, cancel, [&](const Fields& a) { text = a.string("text"); });
    return text;
}

std::optional<QByteArray> ProcessDocumentReader::imageJPEG(const ReaderInput& input, const QString& formatHint,
                                                           double maxDimension, const CancellationToken& cancel)
{
    QByteArray data;
    bool wrote = false;
    run(ReaderCodec::Op::imageJPEG,
        QJsonObject { { QStringLiteral("format"), formatHint.left(16) }, { QStringLiteral("maxDimension"), maxDimension } }, &input,
        &data, cancel, [&](const Fields& a) { wrote = !a.isNull("size"); });
    if (!wrote)
        return std::nullopt;
    return data;
}

QList<BarcodeHit> ProcessDocumentReader::imageBarcodes(const ReaderInput& input, const CancellationToken& cancel)
{
    QList<BarcodeHit> hits;
    run(ReaderCodec::Op::imageBarcodes, {}, &input, nullptr, cancel, [&](const Fields& a) { hits = ReaderCodec::decodeBarcodes(a); });
    return hits;
}

QJsonObject ProcessDocumentReader::imageMetadata(const ReaderInput& input, const CancellationToken& cancel)
{
    QJsonObject metadata;
    run(ReaderCodec::Op::imageMetadata, {}, &input, nullptr, cancel, [&](const Fields& a) { metadata = a.object("metadata"); });
    return metadata;
}

std::optional<QString> ProcessDocumentReader::fieldImageText(const ReaderInput& input, const QStringList& languages,
                                                             const CancellationToken& cancel)
{
    std::optional<QString> text;
    run(ReaderCodec::Op::fieldImageText, QJsonObject { { QStringLiteral("languages"), QJsonArray::fromStringList(languages) } }, &input,
        nullptr, cancel, [&](const Fields& a) {
            if (!a.has("text"))
                throw Malformed(QStringLiteral("no text"));
            text = a.optionalString("text");
        });
    return text;
}

std::pair<bool, int> ProcessDocumentReader::probe(const QString& what, const QString& path)
{
    std::pair<bool, int> result { false, 0 };
    run(ReaderCodec::Op::probe, QJsonObject { { QStringLiteral("what"), what }, { QStringLiteral("path"), path } }, nullptr, nullptr,
        CancellationToken::none(), [&](const Fields& a) {
            result = { a.boolean("ok"), int(a.integer("errno", 0, 4096)) };
        });
    return result;
}
