/*
 * Reads and writes the tag list as one comma-joined UTF-8 attribute on the file itself, using the
 * l-variants of the xattr calls so that links are not followed. Both directions first ask the
 * fault hook, whose nonzero result is returned as the errno before the file is touched. What
 * replace() writes passes through storable(), so that read() splits it into the same names.
 */
#include "platform/FileTags.h"

#include <QFile>

#include <cerrno>
#include <sys/xattr.h>

namespace {

QByteArray native(const QString& path) { return QFile::encodeName(path); }

} // namespace

FileTags::ReadResult FileTags::read(const QString& path)
{
    ReadResult result;
    if (const int e = FileFaults::injected(FileFaults::Step::ReadTags, path)) {
        result.error = e;
        return result;
    }
    const QByteArray file = native(path);
    QByteArray value;
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = ::lgetxattr(file.constData(), attributeName, nullptr, 0);
        if (size < 0) {
            if (errno == ENODATA)
                return result;
            result.error = errno;
            return result;
        }
        value.resize(size);
        const ssize_t got = ::lgetxattr(file.constData(), attributeName, value.data(), value.size());
        if (got >= 0) {
            // The attribute may also have shrunk since its size was asked; the unused tail must
            // not become part of a name.
            value.truncate(got);
            break;
        }
        // The attribute grew between the two calls: ask for its size again.
        if (errno != ERANGE) {
            result.error = errno;
            return result;
        }
    }
    // A stored "red, ,blue" gives "red" and "blue".
    for (const QString& piece : QString::fromUtf8(value).split(QLatin1Char(','))) {
        const QString name = piece.trimmed();
        if (!name.isEmpty())
            result.names.append(name);
    }
    return result;
}

QStringList FileTags::storable(const QStringList& names)
{
    QStringList kept;
    for (const QString& name : names) {
        const QString trimmed = name.trimmed();
        // A name such as "a,b" would come back from read() as two tags.
        if (!trimmed.isEmpty() && !trimmed.contains(QLatin1Char(',')))
            kept.append(trimmed);
    }
    return kept;
}

FileOutcome FileTags::replace(const QString& path, const QStringList& names)
{
    if (const int e = FileFaults::injected(FileFaults::Step::WriteTags, path))
        return FileOutcome::failure(e);
    const QByteArray file = native(path);
    const QStringList kept = storable(names);
    if (kept.isEmpty()) {
        // ENODATA means there was no attribute to remove, which is already the wanted state.
        if (::lremovexattr(file.constData(), attributeName) != 0 && errno != ENODATA)
            return FileOutcome::failure(errno);
        return FileOutcome::success(path);
    }
    const QByteArray value = kept.join(QLatin1Char(',')).toUtf8();
    if (::lsetxattr(file.constData(), attributeName, value.constData(), static_cast<size_t>(value.size()), 0) != 0)
        return FileOutcome::failure(errno);
    return FileOutcome::success(path);
}
