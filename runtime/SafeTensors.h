#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace qrt {

// Element types of a tensor file.
enum class DType { F32, F16, BF16, U32, I32, U8, I8, I64, F64, U16, I16, Bool };

QString dtypeName(DType type);
std::size_t dtypeSize(DType type);

// One tensor of a memory-mapped file: no bytes are copied, `data` points into the mapping and
// stays valid while the file (or the store holding it) lives.
struct TensorView {
    QString name;
    DType dtype = DType::F32;
    std::vector<int64_t> shape;
    const std::byte* data = nullptr;
    std::size_t byteCount = 0;

    int64_t elementCount() const;
    int64_t dim(int i) const { return shape.at(i < 0 ? shape.size() + i : i); }
    int rank() const { return int(shape.size()); }
    template <typename T> const T* as() const { return reinterpret_cast<const T*>(data); }
    QString describe() const; // "name [a, b] BF16"
};

// A safetensors file, memory-mapped read-only. The header (an 8-byte little-endian length and a
// JSON object) is checked completely when the file is opened: every tensor's dtype, shape and
// byte range must agree and lie inside the file, so a damaged file fails here with the file's name
// and the reason, never later as a bad read.
class SafeTensorsFile {
public:
    // Throws RuntimeError when the file is missing, cannot be mapped or its header is damaged.
    explicit SafeTensorsFile(const QString& path);
    ~SafeTensorsFile();
    SafeTensorsFile(const SafeTensorsFile&) = delete;
    SafeTensorsFile& operator=(const SafeTensorsFile&) = delete;

    QString path() const { return m_path; }
    QStringList tensorNames() const { return m_order; }
    bool contains(const QString& name) const { return m_tensors.contains(name); }
    const TensorView* find(const QString& name) const;
    QHash<QString, QString> metadata() const { return m_metadata; }

    // Asks the kernel to read the mapped pages ahead (the whole model is read on every token).
    void adviseWillNeed() const;

private:
    QString m_path;
    void* m_map = nullptr;
    std::size_t m_size = 0;
    QHash<QString, TensorView> m_tensors;
    QStringList m_order;
    QHash<QString, QString> m_metadata;
};

// Writes a safetensors file (tests and tools that make model files). Tensors keep the order in
// which they are added; the header is padded with spaces to a multiple of 8 bytes as the format's
// own writer does.
class SafeTensorsWriter {
public:
    void add(const QString& name, DType dtype, std::vector<int64_t> shape, QByteArray bytes);
    void setMetadata(const QString& key, const QString& value) { m_metadata.insert(key, value); }
    // Throws RuntimeError when the file cannot be written.
    void write(const QString& path) const;

private:
    struct Entry {
        QString name;
        DType dtype;
        std::vector<int64_t> shape;
        QByteArray bytes;
    };
    QList<Entry> m_entries;
    QHash<QString, QString> m_metadata;
};

} // namespace qrt
