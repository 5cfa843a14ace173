#include "reading/ReaderService.h"

#include "extraction/OCRService.h"
#include "foundation/CoreLog.h"
#include "foundation/LogManager.h"
#include "platform/TextRecognizer.h"
#include "reading/DocumentReader.h"
#include "reading/ReaderCodec.h"
#include "reading/ReaderProtocol.h"

#include <QImage>
#include <QJsonArray>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <new>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

using ReaderProtocol::Fields;
using ReaderProtocol::Kind;
namespace Op = ReaderCodec::Op;

int channel = 3;
std::mutex sendMutex;
std::atomic<qint64> currentRequest { 0 };
std::atomic<qint64> lastTick { 0 };

qint64 monotonicMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool sendFrame(Kind kind, const QJsonObject& payload)
{
    const QByteArray frame = ReaderProtocol::encode(kind, payload);
    std::lock_guard lock(sendMutex);
    return ReaderProtocol::send(channel, frame);
}

// Tells the application that reading is going on, at most once a second.
void tick()
{
    const qint64 now = monotonicMs();
    qint64 last = lastTick.load();
    if (now - last < 1000 || !lastTick.compare_exchange_strong(last, now))
        return;
    sendFrame(Kind::progress, QJsonObject { { QStringLiteral("id"), currentRequest.load() } });
}

void outOfMemory()
{
    // Nothing may be allocated here: the exit code says it.
    ::_exit(ReaderService::memoryExitCode);
}

// The probes of the confinement tests: each tries one thing and says whether it worked.
QJsonObject probe(const Fields& args)
{
    const QString what = args.string("what", 32);
    int result = -1;
    int error = 0;
    if (what == u"socket" || what == u"unixSocket") {
        const int fd = ::socket(what == u"socket" ? AF_INET : AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        result = fd;
        error = fd < 0 ? errno : 0;
        if (fd >= 0)
            ::close(fd);
    } else if (what == u"exec") {
        pid_t pid = 0;
        char program[] = "/bin/true";
        char* argv[] = { program, nullptr };
        const int spawned = ::posix_spawn(&pid, program, nullptr, nullptr, argv, environ);
        int status = 0;
        if (spawned == 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0)
            result = 0;
        else
            error = spawned != 0 ? spawned : ECHILD;
    } else if (what == u"chmod" || what == u"xattr") {
        const QByteArray path = args.string("path").toLocal8Bit();
        result = what == u"chmod" ? ::chmod(path.constData(), 0)
                                  : ::setxattr(path.constData(), "user.xdg.tags", "forged", 6, 0);
        error = result < 0 ? errno : 0;
    } else if (what == u"write" || what == u"read") {
        const QByteArray path = args.string("path").toLocal8Bit();
        const int fd = what == u"write" ? ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600)
                                        : ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        result = fd;
        error = fd < 0 ? errno : 0;
        if (fd >= 0)
            ::close(fd);
    }
    return QJsonObject { { QStringLiteral("ok"), result >= 0 }, { QStringLiteral("errno"), error } };
}

// A test's fault at this operation: what the reader does instead of reading.
void fault(const QString& kind, qint64 id)
{
    if (kind == u"crash") {
        // As a library's stray pointer ends it (raised, so that the sanitizers' checks of our own
        // code do not report it first).
        std::signal(SIGSEGV, SIG_DFL);
        ::raise(SIGSEGV);
    } else if (kind == u"hang") {
        for (;;)
            ::pause();
    } else if (kind == u"memory") {
        // Memory that is really used, 64 MiB at a time, until a limit ends it.
        for (;;) {
            char* block = new char[64 << 20];
            std::memset(block, 1, 64 << 20);
        }
    } else if (kind == u"garbage") {
        std::lock_guard lock(sendMutex);
        const char junk[] = "this is not a frame of the reader's protocol";
        (void)!::write(channel, junk, sizeof junk);
    } else if (kind == u"badfield") {
        sendFrame(Kind::answer, QJsonObject { { QStringLiteral("id"), id },
                                              { QStringLiteral("ok"), QJsonObject { { QStringLiteral("text"), 42 },
                                                                                    { QStringLiteral("pageCount"), -1 } } } });
    } else if (kind == u"exit") {
        ::_exit(7);
    } else if (kind == u"slow") {
        // Works for three seconds, telling of progress all along, then reads as usual.
        for (int i = 0; i < 15; ++i) {
            sendFrame(Kind::progress, QJsonObject { { QStringLiteral("id"), id } });
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    }
}

QJsonObject answer(const QString& op, const Fields& args, const QList<int>& fds)
{
    DocumentReader& reader = InProcessDocumentReader::instance();
    const CancellationToken none = CancellationToken::none();
    if (fds.isEmpty())
        throw ReaderProtocol::Malformed(QStringLiteral("the request carries no document"));
    const ReaderInput input = ReaderInput::descriptor(fds.at(0));
    const auto output = [&]() {
        if (fds.size() < 2)
            throw ReaderProtocol::Malformed(QStringLiteral("the request carries no output"));
        return fds.at(1);
    };
    const auto written = [&](const std::optional<QByteArray>& bytes) {
        if (!bytes)
            return QJsonObject { { QStringLiteral("size"), QJsonValue() } };
        if (!ReaderProtocol::writeFromStart(output(), *bytes))
            throw std::runtime_error(std::string("the output could not be written: ") + std::strerror(errno));
        return QJsonObject { { QStringLiteral("size"), double(bytes->size()) } };
    };

    if (op == Op::pdfText)
        return ReaderCodec::encode(reader.pdfText(input, none));
    if (op == Op::searchablePdf) {
        DocumentReader::Searchable made = reader.searchablePdf(input, args.strings("languages", 64),
                                                               int(args.integer("workers", 0, 4096)), none);
        QJsonObject object = written(made.data);
        object.insert(QStringLiteral("text"), made.text);
        return object;
    }
    if (op == Op::pdfBarcodes)
        return ReaderCodec::encode(reader.pdfBarcodes(input, none));
    if (op == Op::iworkPreviewText)
        return ReaderCodec::encode(reader.iworkPreviewText(input, none));
    if (op == Op::officeText)
        return ReaderCodec::encodeText(reader.officeText(input, args.string("extension", 16), none));
    if (op == Op::rtfText)
        return ReaderCodec::encodeOptionalText(reader.rtfText(input, none));
    if (op == Op::htmlText)
        return ReaderCodec::encodeText(reader.htmlText(input, none));
    if (op == Op::plainText)
        return ReaderCodec::encodeText(reader.plainText(input, none));
    if (op == Op::emailText)
        return ReaderCodec::encode(reader.emailText(input, none));
    if (op == Op::imageText)
        return ReaderCodec::encodeText(reader.imageText(input, args.string("format", 16), args.strings("languages", 64),
                                                        args.boolean("fast"), none));
    if (op == Op::imageJPEG)
        return written(reader.imageJPEG(input, args.string("format", 16), args.number("maxDimension"), none));
    if (op == Op::imageBarcodes)
        return ReaderCodec::encode(reader.imageBarcodes(input, none));
    if (op == Op::imageMetadata)
        return QJsonObject { { QStringLiteral("metadata"), reader.imageMetadata(input, none) } };
    if (op == Op::fieldImageText)
        return ReaderCodec::encodeOptionalText(reader.fieldImageText(input, args.strings("languages", 64), none));
    throw ReaderProtocol::Malformed(QStringLiteral("unknown operation ") + op);
}

} // namespace

void ReaderService::installMemoryGuard(int fd)
{
    channel = fd;
    std::set_new_handler(&outOfMemory);
}

ReaderService::ReaderService(Options options) : m_options(std::move(options))
{
    channel = m_options.channel;
    LogManager::forwardShared([](LogLevel level, const QString& message) {
        sendFrame(Kind::log, QJsonObject { { QStringLiteral("level"), rawValue(level) }, { QStringLiteral("text"), message } });
    });
    CoreLog::setSink([](const QString& category, const QString& message) {
        sendFrame(Kind::log, QJsonObject { { QStringLiteral("category"), category }, { QStringLiteral("text"), message } });
    });
    TextRecognizer::setProgressObserver(&tick);
}

int ReaderService::run(const Confinement& confinement)
{
    // The application going away closes the channel: a reader busy inside a library call ends
    // then too, instead of running on for nobody.
    std::thread([] {
        pollfd watched { channel, POLLRDHUP, 0 };
        for (;;) {
            const int n = ::poll(&watched, 1, -1);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 || (watched.revents & (POLLHUP | POLLRDHUP | POLLERR | POLLNVAL)))
                ::_exit(0);
        }
    }).detach();

    QJsonArray missing;
    for (const QString& line : confinement.missing)
        missing.append(line);
    if (!sendFrame(Kind::hello, QJsonObject { { QStringLiteral("version"), ReaderProtocol::version },
                                              { QStringLiteral("pid"), double(::getpid()) },
                                              { QStringLiteral("seccomp"), confinement.seccomp },
                                              { QStringLiteral("landlock"), confinement.landlockAbi },
                                              { QStringLiteral("missing"), missing } }))
        return 2;

    if (!m_options.warmLanguages.isEmpty()) {
        // The recognizer for the usual languages is started while the first files are opened,
        // so that the first scan does not wait for it.
        std::thread([languages = m_options.warmLanguages] {
            QImage blank(32, 32, QImage::Format_Grayscale8);
            blank.fill(255);
            try {
                OCRService::recognizeText(blank, languages, false);
            } catch (const std::exception&) {
                // No engine for them: the first request says so.
            }
        }).detach();
    }

    const QString faultOperation = m_options.fault.section(QLatin1Char(':'), 0, 0);
    const QString faultKind = m_options.fault.section(QLatin1Char(':'), 1);
    for (;;) {
        QString problem;
        std::optional<ReaderProtocol::Frame> frame = ReaderProtocol::receive(channel, &problem);
        if (!frame) {
            if (problem.isEmpty())
                return 0;
            std::fprintf(stderr, "quillmark-reader: %s\n", qPrintable(problem));
            return 2;
        }
        const auto closeDescriptors = [&] {
            for (int fd : std::as_const(frame->descriptors))
                ::close(fd);
        };
        if (frame->header.kind != Kind::request) {
            closeDescriptors();
            std::fprintf(stderr, "quillmark-reader: a frame of kind %d where a request belongs\n", int(frame->header.kind));
            return 2;
        }
        const Fields request(frame->payload, QStringLiteral("request"));
        qint64 id = 0;
        QJsonObject reply;
        try {
            id = request.integer("id", 0, qint64(1) << 52);
            const QString op = request.string("op", 64);
            const Fields args = request.fields("args");
            currentRequest = id;
            if (!faultOperation.isEmpty() && (faultOperation == op || faultOperation == u"*"))
                fault(faultKind, id);
            try {
                reply.insert(QStringLiteral("ok"), op == Op::probe && m_options.probes ? probe(args) : answer(op, args, frame->descriptors));
            } catch (const ReaderProtocol::Malformed&) {
                throw;
            } catch (const std::bad_alloc&) {
                outOfMemory();
            } catch (...) {
                reply.insert(QStringLiteral("error"), ReaderCodec::encodeError(std::current_exception()));
            }
        } catch (const ReaderProtocol::Malformed& error) {
            closeDescriptors();
            std::fprintf(stderr, "quillmark-reader: %s\n", error.what());
            return 2;
        }
        closeDescriptors();
        reply.insert(QStringLiteral("id"), double(id));
        if (!sendFrame(Kind::answer, reply))
            return 0;
    }
}
