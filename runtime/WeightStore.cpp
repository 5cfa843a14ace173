/*
 * Opens the weight shards of one model folder and answers tensor lookups across them. The
 * constructor settles the shard list and fills m_files; the other methods only read it, through
 * find() or file by file. matrix() returns pointers into the files that m_files owns, so a
 * MatrixRef must not outlive the store, while vector() and floats() return converted copies.
 * Absent tensors and unfit shapes end in a RuntimeError with a readable message, except in find(),
 * which returns null.
 */
#include "runtime/WeightStore.h"

#include "runtime/RuntimeError.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QSet>

namespace qrt {

WeightStore::WeightStore(const QString& folder)
{
    const QDir dir(folder);
    QStringList shards;
    const QString index = dir.filePath(QStringLiteral("model.safetensors.index.json"));
    if (QFileInfo::exists(index)) {
        const QJsonObject map = readJsonObjectFile(index).value(QLatin1String("weight_map")).toObject();
        // Many tensors map to the same shard, so the names are reduced to one entry per file;
        // otherwise a shard would be opened once per tensor.
        QSet<QString> seen;
        for (auto it = map.begin(); it != map.end(); ++it) {
            const QString file = it.value().toString();
            // A value that is not a JSON string becomes an empty string and is rejected here too.
            // Refusing "/" keeps a name from pointing into another folder.
            if (file.isEmpty() || file.contains(QLatin1Char('/')) || file == QLatin1String(".."))
                throw RuntimeError(QStringLiteral("The model file %1 names an invalid shard \"%2\".").arg(index, file));
            if (!seen.contains(file)) {
                seen.insert(file);
                shards << file;
            }
        }
        // Gives the same name order as the branch without an index. The order matters because
        // find() takes the first hit.
        shards.sort();
        // Checks all shards before the first is opened, so an incomplete download is reported by
        // the missing file's name.
        for (const QString& shard : shards)
            if (!QFileInfo::exists(dir.filePath(shard)))
                throw RuntimeError(QStringLiteral("The model file %1 named in model.safetensors.index.json is missing.").arg(dir.filePath(shard)));
    } else {
        shards = dir.entryList({ QStringLiteral("*.safetensors") }, QDir::Files, QDir::Name);
    }
    // Also reached when the index exists but its weight_map is absent or empty.
    if (shards.isEmpty())
        throw RuntimeError(QStringLiteral("The model folder %1 holds no weights (*.safetensors).").arg(folder));
    for (const QString& shard : shards)
        m_files.push_back(std::make_unique<SafeTensorsFile>(dir.filePath(shard)));
}

// Asks the shards in file name order; if two hold the same name, the earlier one wins.
const TensorView* WeightStore::find(const QString& name) const
{
    for (const auto& f : m_files)
        if (const TensorView* t = f->find(name))
            return t;
    return nullptr;
}

const TensorView& WeightStore::require(const QString& name) const
{
    if (const TensorView* t = find(name))
        return *t;
    throw RuntimeError(QStringLiteral("The model's weights lack the tensor %1.").arg(name));
}

// The presence of ".scales" decides between dense and quantized, not the config. Bits and group
// size are derived from the tensor shapes, and the config only serves as a cross-check.
MatrixRef WeightStore::matrix(const QString& module, int64_t rows, int64_t cols, const QuantizationConfig& quantization) const
{
    const TensorView& w = require(module + QStringLiteral(".weight"));
    const TensorView* scales = find(module + QStringLiteral(".scales"));
    const TensorView* biases = find(module + QStringLiteral(".biases"));
    MatrixRef m;
    m.rows = rows;
    m.cols = cols;
    // Builds the error without throwing it, so the `throw` stays visible at each call.
    auto badShape = [&](const QString& what) {
        return RuntimeError(QStringLiteral("The tensor %1 does not fit a [%2, %3] matrix: %4.").arg(w.describe()).arg(rows).arg(cols).arg(what));
    };
    // Only the rows are compared for both kinds. A quantized weight's second dimension counts
    // packed 32-bit words, not columns.
    if (w.rank() != 2 || w.dim(0) != rows)
        throw badShape(QStringLiteral("wrong shape"));
    if (!scales) {
        if (w.dim(1) != cols)
            throw badShape(QStringLiteral("wrong shape"));
        if (w.dtype != DType::F32 && w.dtype != DType::F16 && w.dtype != DType::BF16)
            throw badShape(QStringLiteral("unsupported element type"));
        m.kind = MatrixRef::Kind::Dense;
        m.dataType = w.dtype;
        m.data = reinterpret_cast<const uint8_t*>(w.data);
        return m;
    }
    if (!biases)
        throw RuntimeError(QStringLiteral("The quantized tensor %1 has scales but no biases.").arg(module));
    if (w.dtype != DType::U32)
        throw badShape(QStringLiteral("quantized weights must be U32"));
    if (scales->rank() != 2 || scales->dim(0) != rows || biases->rank() != 2 || biases->dim(0) != rows
        || biases->dim(1) != scales->dim(1) || scales->dtype != biases->dtype
        || (scales->dtype != DType::BF16 && scales->dtype != DType::F16 && scales->dtype != DType::F32))
        throw RuntimeError(QStringLiteral("The scales or biases of %1 do not fit its weights.").arg(module));
    // Each row has one scale and one bias per group of columns: 4096 columns with 128 scales give
    // groups of 32. Testing for zero first keeps the remainder from dividing by zero.
    const int64_t groups = scales->dim(1);
    if (groups <= 0 || cols % groups != 0)
        throw RuntimeError(QStringLiteral("The scales of %1 do not divide its %2 columns.").arg(module).arg(cols));
    const int groupSize = int(cols / groups);
    // Recovers the bits per element from the row width: 512 words are 16384 bits, which over 4096
    // columns makes 4 bits.
    const int64_t packedBits = w.dim(1) * 32;
    if (packedBits % cols != 0)
        throw badShape(QStringLiteral("packed width does not match"));
    const int bits = int(packedBits / cols);
    const QuantizationSpec spec = quantization.forModule(module);
    // Compared only if the config calls this module quantized; otherwise the values derived from
    // the shapes stand alone.
    if (spec.quantized && (spec.bits != bits || spec.groupSize != groupSize))
        throw RuntimeError(QStringLiteral("The quantized tensor %1 has %2 bits in groups of %3, config.json says %4 bits in groups of %5.")
                               .arg(module).arg(bits).arg(groupSize).arg(spec.bits).arg(spec.groupSize));
    // A width such as 768 words for 4096 columns divides evenly into 6 bits, so it passes the
    // remainder test and is stopped here.
    if (bits != 2 && bits != 4 && bits != 8)
        throw RuntimeError(QStringLiteral("The quantized tensor %1 uses %2 bits; supported are 2, 4 and 8.").arg(module).arg(bits));
    m.kind = MatrixRef::Kind::Quantized;
    m.data = reinterpret_cast<const uint8_t*>(w.data);
    m.scales = scales->data;
    m.biases = biases->data;
    m.scaleType = scales->dtype;
    m.bits = bits;
    m.groupSize = groupSize;
    return m;
}

std::vector<float> WeightStore::vector(const QString& name, int64_t size) const
{
    const TensorView& t = require(name);
    // The rank counts as well as the size: a [1, size] tensor is refused although its element
    // count fits.
    if (t.elementCount() != size || t.rank() != 1)
        throw RuntimeError(QStringLiteral("The tensor %1 should hold %2 elements.").arg(t.describe()).arg(size));
    return floats(name);
}

std::vector<float> WeightStore::floats(const QString& name) const
{
    const TensorView& t = require(name);
    const int64_t size = t.elementCount();
    std::vector<float> out(static_cast<size_t>(size));
    for (int64_t i = 0; i < size; ++i) {
        switch (t.dtype) {
        case DType::F32: out[size_t(i)] = t.as<float>()[i]; break;
        case DType::BF16: out[size_t(i)] = bf16ToFloat(t.as<uint16_t>()[i]); break;
        case DType::F16: out[size_t(i)] = f16ToFloat(t.as<uint16_t>()[i]); break;
        default: throw RuntimeError(QStringLiteral("The tensor %1 has an unsupported element type.").arg(t.describe()));
        }
    }
    return out;
}

// Sums each file's own tensors, looking names up in that file and not through the store's find(),
// so a name present in two shards counts twice.
int64_t WeightStore::totalBytes() const
{
    int64_t total = 0;
    for (const auto& f : m_files)
        for (const QString& name : f->tensorNames())
            total += int64_t(f->find(name)->byteCount);
    return total;
}

void WeightStore::adviseWillNeed() const
{
    for (const auto& f : m_files)
        f->adviseWillNeed();
}

} // namespace qrt
