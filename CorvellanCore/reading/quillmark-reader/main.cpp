// The document reader of Quillmark: a child process of the application that reads the user's
// files with the libraries that parse them (Poppler, libjpeg, Tesseract and Leptonica, Qt's image
// plug-ins, Exiv2, ZXing, libzip, libheif…), so that a file that crashes, hangs or exhausts one of
// them fails alone. It is started by the application (ReaderProcess) with its channel as
// descriptor 3, caps its own memory, confines itself (no sockets, no programs, no tracing; with
// Landlock it opens only what reading needs) and then answers requests until the channel closes.
//
// Arguments: --language=<code> (the interface language of the lines it logs),
// --memory-limit=<bytes> (0: none), --warm-languages=<tag,…> (a recognizer started at once);
// tests only: --test-fault=<operation>:<kind>, --test-probes.
#include "content/AppLanguage.h"
#include "content/StringCatalogue.h"
#include "platform/ProcessConfinement.h"
#include "reading/ReaderService.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr int channel = 3;

// Descriptors the application let through by mistake are closed: the reader holds only its
// channel, its standard streams and what a request hands it.
void closeInheritedDescriptors()
{
    if (::syscall(SYS_close_range, channel + 1, ~0U, 0) == 0)
        return;
    const long highest = ::sysconf(_SC_OPEN_MAX);
    for (long fd = channel + 1; fd < highest && fd < 65536; ++fd)
        ::close(int(fd));
}

void capMemory(long long bytes)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // The sanitizers reserve terabytes of shadow memory: the application watches the reader's
    // resident memory instead.
    (void)bytes;
#else
    if (bytes <= 0)
        return;
    // The data segment counts what the reader allocates (heap and private mappings), not the
    // libraries mapped from disk.
    const rlimit limit { rlim_t(bytes), rlim_t(bytes) };
    if (::setrlimit(RLIMIT_DATA, &limit) != 0)
        std::perror("quillmark-reader: memory limit");
#endif
}

QString valueOf(const QStringList& arguments, const QString& name)
{
    const QString prefix = QStringLiteral("--") + name + QLatin1Char('=');
    for (const QString& argument : arguments)
        if (argument.startsWith(prefix))
            return argument.mid(prefix.size());
    return QString();
}

} // namespace

int main(int argc, char** argv)
{
    closeInheritedDescriptors();
    if (::fcntl(channel, F_GETFD) < 0) {
        std::fprintf(stderr, "quillmark-reader: this program is started by Quillmark, with its channel as descriptor %d\n", channel);
        return 64;
    }
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    capMemory(valueOf(arguments, QStringLiteral("memory-limit")).toLongLong());
    ReaderService::installMemoryGuard(channel);

    // The lines it logs speak the application's language.
    if (const std::optional<AppLanguage> language = AppLanguage::fromRawValue(valueOf(arguments, QStringLiteral("language"))))
        StringCatalogue::install(*language, QLocale::system());

    ReaderService::Options options;
    options.channel = channel;
    options.fault = valueOf(arguments, QStringLiteral("test-fault"));
    options.probes = arguments.contains(QStringLiteral("--test-probes"));
    const QString warm = valueOf(arguments, QStringLiteral("warm-languages"));
    if (!warm.isEmpty())
        options.warmLanguages = warm.split(QLatin1Char(','), Qt::SkipEmptyParts);
    ReaderService service(options);

    // Confined before any thread of its own starts, so that every thread is.
    const ProcessConfinement::Report report = ProcessConfinement::confine(ProcessConfinement::readerPaths());
    return service.run({ report.seccomp, report.landlockAbi, report.missing });
}
