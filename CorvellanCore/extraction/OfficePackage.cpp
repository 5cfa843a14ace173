#include "extraction/OfficePackage.h"

#include "foundation/KBStoreError.h"

#include <zip.h>

#include <sys/stat.h>

namespace {

bool isSymbolicLink(zip_t* archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return false;
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

} // namespace

OfficePackage::OfficePackage(QByteArray bytes, Limits limits)
    : m_bytes(std::move(bytes)), m_limits(limits)
{
    if (m_bytes.isEmpty())
        return;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(m_bytes.constData(), zip_uint64_t(m_bytes.size()), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        return;
    }
    m_archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    zip_error_fini(&error);
    if (!m_archive) {
        zip_source_free(source);
        return;
    }
    const zip_int64_t count = zip_get_num_entries(m_archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(m_archive, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (!raw)
            continue;
        const QString name = QString::fromUtf8(raw);
        if (name.isEmpty() || name.endsWith(QLatin1Char('/')) || isSymbolicLink(m_archive, zip_uint64_t(i)))
            continue;
        if (!m_index.contains(name))
            m_names.append(name);
        m_index.insert(name, zip_uint64_t(i));
    }
}

OfficePackage::~OfficePackage()
{
    if (m_archive)
        zip_discard(m_archive);
}

std::optional<QByteArray> OfficePackage::read(const QString& name)
{
    const auto found = m_index.constFind(name);
    if (found == m_index.constEnd())
        return std::nullopt;
    const zip_uint64_t index = found.value();

    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(m_archive, index, 0, &stat) != 0)
        throw KBStoreError::noReadableText();
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
        throw KBStoreError::noReadableText();

    zip_file_t* file = zip_fopen_index(m_archive, index, 0);
    if (!file)
        throw KBStoreError::noReadableText();

    QByteArray data;
    // The declared size is outside input: it only sizes the first allocation, within the cap.
    if (stat.valid & ZIP_STAT_SIZE)
        data.reserve(qsizetype(std::min<zip_uint64_t>(stat.size, zip_uint64_t(m_limits.maxPartBytes))));
    char chunk[64 * 1024];
    for (;;) {
        const zip_int64_t got = zip_fread(file, chunk, sizeof chunk);
        if (got < 0) {
            zip_fclose(file);
            throw KBStoreError::noReadableText();
        }
        if (got == 0)
            break;
        m_totalRead += got;
        if (data.size() + got > m_limits.maxPartBytes || m_totalRead > m_limits.maxTotalBytes) {
            zip_fclose(file);
            throw KBStoreError::noReadableText();
        }
        data.append(chunk, qsizetype(got));
    }
    if (zip_fclose(file) != 0)
        throw KBStoreError::noReadableText();
    return data;
}

QStringList OfficePackage::filesIn(const QString& folder) const
{
    const QString prefix = folder + QLatin1Char('/');
    QStringList files;
    for (const QString& name : m_names) {
        if (!name.startsWith(prefix))
            continue;
        const QStringView rest = QStringView(name).mid(prefix.size());
        if (!rest.isEmpty() && !rest.contains(QLatin1Char('/')))
            files.append(rest.toString());
    }
    return files;
}
