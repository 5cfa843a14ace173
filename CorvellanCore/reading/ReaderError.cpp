#include "reading/ReaderError.h"

#include "foundation/MessageFormat.h"

#include <csignal>


ReaderError::ReaderError(Kind kind, int number, QString detail)
    : m_kind(kind), m_number(number), m_detail(std::move(detail))
{
    m_what = description().toUtf8();
}

ReaderError ReaderError::crashed(int signal) { return ReaderError(Kind::crashed, signal, QString()); }
ReaderError ReaderError::memory() { return ReaderError(Kind::memory, 0, QString()); }
ReaderError ReaderError::timedOut(int seconds) { return ReaderError(Kind::timedOut, seconds, QString()); }
ReaderError ReaderError::malformed(const QString& detail) { return ReaderError(Kind::malformed, 0, detail); }
ReaderError ReaderError::exited(int exitCode) { return ReaderError(Kind::exited, exitCode, QString()); }
ReaderError ReaderError::notStarted(const QString& detail) { return ReaderError(Kind::notStarted, 0, detail); }

QString ReaderError::signalName(int signal)
{
    switch (signal) {
    case SIGSEGV:
        return MessageFormat::localized("segmentation fault");
    case SIGBUS:
        return MessageFormat::localized("bus error");
    case SIGABRT:
        return MessageFormat::localized("aborted");
    case SIGFPE:
        return MessageFormat::localized("arithmetic error");
    case SIGILL:
        return MessageFormat::localized("illegal instruction");
    case SIGKILL:
        return MessageFormat::localized("killed");
    case SIGTERM:
        return MessageFormat::localized("terminated");
    default:
        return MessageFormat::localizedFormat("signal %d", signal);
    }
}

QString ReaderError::description() const
{
    switch (m_kind) {
    case Kind::crashed:
        return MessageFormat::localizedFormat("The file could not be read: its reader stopped (%@). The file was left unchanged.",
                               signalName(m_number));
    case Kind::memory:
        return MessageFormat::localized("The file could not be read: its reader used more memory than allowed. The file was left unchanged.");
    case Kind::timedOut:
        return MessageFormat::localizedFormat("The file could not be read: its reader did not finish within %d seconds. The file was left unchanged.",
                               m_number);
    case Kind::malformed:
        return MessageFormat::localized("The file could not be read: its reader gave an answer that could not be understood. The file was left unchanged.");
    case Kind::exited:
        return MessageFormat::localizedFormat("The file could not be read: its reader ended unexpectedly (exit code %d). The file was left unchanged.",
                               m_number);
    case Kind::notStarted:
        return MessageFormat::localized("The file could not be read: its reader could not be started. The file was left unchanged.");
    }
    return {};
}
