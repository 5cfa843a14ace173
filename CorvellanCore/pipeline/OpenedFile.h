#pragma once

#include "pipeline/ProcessingError.h"
#include "platform/SafeFiles.h"
#include "reading/DocumentReader.h"

#include <QFile>
#include <QString>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A document opened for its reader, read-only; its descriptor goes to the reader, which reads it
// from its start. Opened without waiting (a FIFO put under the name would block the worker
// forever) and checked to be a regular file.
class OpenedFile {
public:
    explicit OpenedFile(const QString& path)
    {
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (m_fd < 0) {
            m_error = errno;
            return;
        }
        struct stat st {};
        if (::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            m_error = S_ISREG(st.st_mode) ? errno : EINVAL;
            ::close(m_fd);
            m_fd = -1;
            return;
        }
        ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) & ~O_NONBLOCK);
    }
    ~OpenedFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    int error() const { return m_error; }
    ReaderInput input() const { return ReaderInput::descriptor(m_fd); }
    // Throws the file-system error when the file could not be opened.
    const OpenedFile& orThrow() const
    {
        if (m_fd < 0)
            throw ProcessingError(ProcessingError::Kind::fileSystem, FileOutcome::failure(m_error ? m_error : EIO).message());
        return *this;
    }

private:
    int m_fd = -1;
    int m_error = 0;
};
