#pragma once

// Builds a zip archive in memory with libzip, for benchmarks and fuzz targets that need office
// packages of a chosen content without a program to write them.
#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

#include <zip.h>

namespace InMemoryZip {

// The archive of the given (name, bytes) entries in this order; deflated or stored.
inline QByteArray build(const QList<std::pair<QString, QByteArray>>& entries, bool deflate = true)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer)
        return QByteArray();
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_source_free(buffer);
        zip_source_free(buffer);
        return QByteArray();
    }
    for (const auto& [name, data] : entries) {
        // libzip reads the data when the archive is closed: keep each entry's bytes alive.
        zip_source_t* source = zip_source_buffer(archive, data.constData(), zip_uint64_t(data.size()), 0);
        const zip_int64_t index = source ? zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            zip_source_free(source);
            continue;
        }
        zip_set_file_compression(archive, zip_uint64_t(index), deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    }
    QByteArray bytes;
    if (zip_close(archive) != 0) {
        zip_discard(archive);
    } else if (zip_source_open(buffer) == 0) {
        zip_source_seek(buffer, 0, SEEK_END);
        const zip_int64_t size = zip_source_tell(buffer);
        zip_source_seek(buffer, 0, SEEK_SET);
        if (size > 0) {
            bytes.resize(qsizetype(size));
            const zip_int64_t read = zip_source_read(buffer, bytes.data(), zip_uint64_t(size));
            bytes.resize(qsizetype(read > 0 ? read : 0));
        }
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    return bytes;
}

} // namespace InMemoryZip
