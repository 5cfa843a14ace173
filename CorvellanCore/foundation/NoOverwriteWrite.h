#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// A file write that failed: the operating system's error number, the path and its description.
class FileWriteError : public std::exception {
public:
    FileWriteError(int errorNumber, QString path);

    int errorNumber() const { return m_errno; }
    const QString& path() const { return m_path; }
    // The system's text for the error, followed by the path.
    QString description() const;
    // A missing permission (EACCES, EPERM): the only failure that asking for folder access can mend.
    bool isPermissionError() const;
    const char* what() const noexcept override { return m_what.constData(); }

private:
    int m_errno;
    QString m_path;
    QByteArray m_what;
};

// Writes a new file that must not replace anything: the bytes go to a temporary file in the
// target's folder, are flushed to disk, and the temporary file is then linked to the target name
// (link(2) refuses an existing name; where the file system has no hard links, renameat2 with
// RENAME_NOREPLACE). A full disk, a lost folder or a name taken in the meantime therefore leaves
// neither a partial file nor a changed existing one. Throws FileWriteError.
namespace NoOverwriteWrite {

void write(const QString& path, const QByteArray& bytes);

} // namespace NoOverwriteWrite
