/*
 * Reads and writes model files made of an 8-byte header length, a JSON header and raw tensor data.
 * Reading maps the file and checks the header completely in the constructor, so lookups afterwards
 * just hand out views into the mapping, which are valid while the SafeTensorsFile lives. Writing
 * collects entries in memory through add and puts them out in one go in write, with offsets
 * following the order of the add calls. Both directions share one table of element types.
 */
#include "runtime/SafeTensors.h"

#include "runtime/RuntimeError.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <optional>
#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qrt {

namespace {

// name is the spelling used in the file's header and size the bytes of one element.
struct DTypeInfo {
    const char* name;
    DType type;
    std::size_t size;
};
// The name lookup, the size lookup and the header parser all search this table, so a type missing
// here can be neither read nor written properly.
constexpr DTypeInfo kDTypes[] = {
    { "F32", DType::F32, 4 }, { "F16", DType::F16, 2 }, { "BF16", DType::BF16, 2 },
    { "U32", DType::U32, 4 }, { "I32", DType::I32, 4 }, { "U8", DType::U8, 1 },
    { "I8", DType::I8, 1 },   { "I64", DType::I64, 8 }, { "F64", DType::F64, 8 },
    { "U16", DType::U16, 2 }, { "I16", DType::I16, 2 }, { "BOOL", DType::Bool, 1 },
};

QString damaged(const QString& path, const QString& reason)
{
    return QStringLiteral("The model file %1 is damaged: %2").arg(path, reason);
}

// JSON numbers arrive as doubles: every whole number up to 2^53 is exact, above that they are
// not, so no size or offset of a file can be larger.
constexpr uint64_t kLargestExactWhole = uint64_t(1) << 53;

// A whole number from 0 to kLargestExactWhole, or nothing. The double is compared with the bounds
// before it is converted, so a value too large for the integer never reaches the conversion.
std::optional<uint64_t> wholeNumber(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double v = value.toDouble();
    // Written as a negated comparison so that a NaN is refused as well. The floor test turns away
    // fractions such as 2.5.
    if (!(v >= 0.0) || v > double(kLargestExactWhole) || v != std::floor(v))
        return std::nullopt;
    return uint64_t(v);
}

} // namespace

QString dtypeName(DType type)
{
    for (const auto& info : kDTypes)
        if (info.type == type)
            return QString::fromLatin1(info.name);
    return QStringLiteral("?");
}

// Returns 0 for a type outside the table.
std::size_t dtypeSize(DType type)
{
    for (const auto& info : kDTypes)
        if (info.type == type)
            return info.size;
    return 0;
}

// An empty shape counts as one element, a scalar, and a dimension of 0 gives 0. The product is
// checked at each step, so it throws instead of wrapping around.
int64_t TensorView::elementCount() const
{
    int64_t n = 1;
    for (int64_t d : shape)
        if (d < 0 || __builtin_mul_overflow(n, d, &n))
            throw RuntimeError(QStringLiteral("The tensor %1 has a shape of more elements than can be counted.").arg(name));
    return n;
}

QString TensorView::describe() const
{
    QStringList dims;
    for (int64_t d : shape)
        dims << QString::number(d);
    return QStringLiteral("%1 [%2] %3").arg(name, dims.join(QStringLiteral(", ")), dtypeName(dtype));
}

SafeTensorsFile::SafeTensorsFile(const QString& path) : m_path(path)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            throw RuntimeError(QStringLiteral("The model file %1 is missing.").arg(path));
        throw RuntimeError(QStringLiteral("The model file %1 cannot be opened: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    }
    // Directories and devices can be opened too, but their reported size does not describe data
    // that can be mapped, so they are refused before st_size is used.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw RuntimeError(QStringLiteral("The model file %1 is not a regular file.").arg(path));
    }
    m_size = std::size_t(st.st_size);
    // The length field alone takes 8 bytes. Checking this first also keeps the subtraction m_size
    // - 8 below from wrapping around.
    if (m_size < 8) {
        ::close(fd);
        throw RuntimeError(damaged(path, QStringLiteral("it is shorter than its header")));
    }
    // The mapping stays valid after the descriptor is closed, so the descriptor need not be kept.
    m_map = ::mmap(nullptr, m_size, PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (m_map == MAP_FAILED) {
        m_map = nullptr;
        throw RuntimeError(QStringLiteral("The model file %1 cannot be mapped: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    }
    // A constructor that throws does not run its class's destructor, so the mapping has to be
    // released here. The reason is a finished string by then and no longer needs the mapped bytes.
    auto fail = [&](const QString& reason) {
        ::munmap(m_map, m_size);
        m_map = nullptr;
        throw RuntimeError(damaged(path, reason));
    };
    const auto* base = static_cast<const std::byte*>(m_map);
    uint64_t headerLength = 0;
    // The length is stored with its lowest byte first, so reading from byte 7 down builds it on
    // any host: bytes 16, 0, 0 and so on give 16, and the data then starts at 24.
    for (int i = 7; i >= 0; --i)
        headerLength = (headerLength << 8) | uint64_t(base[i]);
    if (headerLength == 0 || headerLength > m_size - 8 || headerLength > (uint64_t(100) << 20))
        fail(QStringLiteral("its header length %1 does not fit the file of %2 bytes").arg(headerLength).arg(m_size));
    // Wraps the mapped bytes without copying them, so this array must not be used once the file is
    // unmapped.
    const QByteArray header = QByteArray::fromRawData(reinterpret_cast<const char*>(base + 8), qsizetype(headerLength));
    QJsonParseError error {};
    const QJsonDocument doc = QJsonDocument::fromJson(header, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        fail(QStringLiteral("its header is not a JSON object (%1)").arg(error.errorString()));
    const std::size_t dataStart = 8 + std::size_t(headerLength);
    const std::size_t dataSize = m_size - dataStart;
    const QJsonObject root = doc.object();
    struct Range {
        uint64_t begin, end;
        QString name;
    };
    std::vector<Range> ranges;
    for (auto it = root.begin(); it != root.end(); ++it) {
        // This key holds free text pairs rather than a tensor and would fail the checks below. A
        // value that is not a string is stored as an empty one.
        if (it.key() == QLatin1String("__metadata__")) {
            const QJsonObject meta = it.value().toObject();
            for (auto m = meta.begin(); m != meta.end(); ++m)
                m_metadata.insert(m.key(), m.value().toString());
            continue;
        }
        const QJsonObject entry = it.value().toObject();
        TensorView view;
        view.name = it.key();
        const QString typeName = entry.value(QLatin1String("dtype")).toString();
        bool known = false;
        for (const auto& info : kDTypes)
            if (typeName == QLatin1String(info.name)) {
                view.dtype = info.type;
                known = true;
            }
        if (!known)
            fail(QStringLiteral("tensor %1 has the unknown dtype \"%2\"").arg(view.name, typeName));
        // Each dimension is checked on its own first, then multiplied with overflow checks: the
        // product of a shape such as [2^32, 2^32] must not wrap around to a size that the data fits.
        const QJsonValue shapeValue = entry.value(QLatin1String("shape"));
        if (!shapeValue.isArray())
            fail(QStringLiteral("tensor %1 has no shape").arg(view.name));
        // Starting at 1 makes an empty shape one element. For [2^30, 2^30] the product 2^60 does
        // not overflow, but the limit of 2^53 still refuses it.
        uint64_t count = 1;
        for (const QJsonValue& d : shapeValue.toArray()) {
            const auto dim = wholeNumber(d);
            if (!dim || __builtin_mul_overflow(count, *dim, &count) || count > kLargestExactWhole)
                fail(QStringLiteral("tensor %1 has an invalid shape").arg(view.name));
            view.shape.push_back(int64_t(*dim));
        }
        const QJsonArray offsets = entry.value(QLatin1String("data_offsets")).toArray();
        const auto first = offsets.size() == 2 ? wholeNumber(offsets[0]) : std::nullopt;
        const auto last = offsets.size() == 2 ? wholeNumber(offsets[1]) : std::nullopt;
        if (!first || !last)
            fail(QStringLiteral("tensor %1 has no data offsets").arg(view.name));
        const uint64_t begin = first.value_or(0), end = last.value_or(0);
        // Offsets count from the start of the data, not of the file. The test of end against begin
        // comes first so that end - begin below cannot wrap around.
        if (end < begin || end > dataSize)
            fail(QStringLiteral("tensor %1 lies outside the file").arg(view.name));
        uint64_t needed = 0;
        // The byte range must match the shape exactly: an F16 tensor of [2, 3] needs 2 × 3 × 2 =
        // 12 bytes, and 16 would be refused. Readers may therefore take the element count from the
        // shape without going past the range.
        if (__builtin_mul_overflow(count, uint64_t(dtypeSize(view.dtype)), &needed) || end - begin != needed)
            fail(QStringLiteral("tensor %1 holds %2 bytes, its shape needs %3 elements of %4 bytes")
                     .arg(view.name)
                     .arg(end - begin)
                     .arg(count)
                     .arg(dtypeSize(view.dtype)));
        view.data = base + dataStart + begin;
        view.byteCount = std::size_t(end - begin);
        ranges.push_back({ begin, end, view.name });
        m_tensors.insert(view.name, view);
    }
    // Sorting by end as a second key puts an empty tensor before a filled one with the same start,
    // so [0, 0] and [0, 16] do not count as overlapping.
    std::sort(ranges.begin(), ranges.end(), [](const Range& a, const Range& b) { return a.begin < b.begin || (a.begin == b.begin && a.end < b.end); });
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        // Comparing neighbours is enough: while no pair overlaps, the ends rise along with the
        // starts, so an earlier range cannot reach past the previous one. Gaps between tensors are
        // accepted.
        if (i > 0 && ranges[i].begin < ranges[i - 1].end)
            fail(QStringLiteral("tensors %1 and %2 overlap").arg(ranges[i - 1].name, ranges[i].name));
        // Names are kept in the order of their data in the file, which can differ from the key
        // order of the JSON object.
        m_order << ranges[i].name;
    }
}

SafeTensorsFile::~SafeTensorsFile()
{
    // Pointers taken from the views become invalid here.
    if (m_map)
        ::munmap(m_map, m_size);
}

// The returned pointer belongs to this object; an unknown name gives null.
const TensorView* SafeTensorsFile::find(const QString& name) const
{
    auto it = m_tensors.constFind(name);
    return it == m_tensors.constEnd() ? nullptr : &it.value();
}

// Asks the kernel to start reading the file ahead of use. It is only a hint, so its result is
// ignored.
void SafeTensorsFile::adviseWillNeed() const
{
    if (m_map)
        ::madvise(m_map, m_size, MADV_WILLNEED);
}

// bytes must hold exactly the product of the shape times the element size, as the reader refuses a
// file where they differ.
void SafeTensorsWriter::add(const QString& name, DType dtype, std::vector<int64_t> shape, QByteArray bytes)
{
    m_entries.append({ name, dtype, std::move(shape), std::move(bytes) });
}

void SafeTensorsWriter::write(const QString& path) const
{
    QJsonObject header;
    uint64_t offset = 0;
    for (const Entry& e : m_entries) {
        QJsonArray shape;
        for (int64_t d : e.shape)
            shape.append(double(d));
        QJsonObject entry;
        entry.insert(QStringLiteral("dtype"), dtypeName(e.dtype));
        entry.insert(QStringLiteral("shape"), shape);
        // Each range begins where the previous one ended: entries of 12 and 8 bytes get [0, 12]
        // and [12, 20]. The data loop below must write in this same order.
        entry.insert(QStringLiteral("data_offsets"), QJsonArray { double(offset), double(offset + e.bytes.size()) });
        header.insert(e.name, entry);
        offset += uint64_t(e.bytes.size());
    }
    if (!m_metadata.isEmpty()) {
        QJsonObject meta;
        for (auto it = m_metadata.begin(); it != m_metadata.end(); ++it)
            meta.insert(it.key(), it.value());
        header.insert(QStringLiteral("__metadata__"), meta);
    }
    QByteArray json = QJsonDocument(header).toJson(QJsonDocument::Compact);
    // Trailing spaces are harmless in JSON and bring the data start to a multiple of 8: a header
    // of 61 bytes grows to 64, and the data begins at 72. The length field is filled afterwards
    // because it counts the padding.
    while (json.size() % 8 != 0)
        json.append(' ');
    // QSaveFile writes to a temporary file and replaces the target at commit, so a failed write
    // leaves an existing model file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw RuntimeError(QStringLiteral("The model file %1 cannot be written: %2").arg(path, file.errorString()));
    QByteArray length(8, '\0');
    for (int i = 0; i < 8; ++i)
        length[i] = char((uint64_t(json.size()) >> (8 * i)) & 0xff);
    file.write(length);
    file.write(json);
    for (const Entry& e : m_entries)
        file.write(e.bytes);
    // Write errors from the calls above are remembered by QSaveFile and make commit fail, so this
    // one check covers them all.
    if (!file.commit())
        throw RuntimeError(QStringLiteral("The model file %1 cannot be written: %2").arg(path, file.errorString()));
}

} // namespace qrt
