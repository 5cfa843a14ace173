// Fuzzes the reader of model weight files: the input is written to a file and opened as a
// safetensors file. Every tensor it accepts lies inside the file and holds exactly the bytes its
// shape and element type need.
#include "runtime/RuntimeError.h"
#include "runtime/SafeTensors.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <unistd.h>

namespace {

QString inputPath()
{
    static const QString path = QDir::tempPath() + QStringLiteral("/quillmark-fuzz-safetensors-%1.safetensors").arg(::getpid());
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    {
        QFile file(inputPath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    try {
        const qrt::SafeTensorsFile file(inputPath());
        for (const QString& name : file.tensorNames()) {
            const qrt::TensorView* t = file.find(name);
            if (!t || std::size_t(t->elementCount()) * qrt::dtypeSize(t->dtype) != t->byteCount)
                __builtin_trap();
            // Every byte of every tensor is readable (the sanitizer sees a read past the mapping).
            unsigned char sum = 0;
            for (std::size_t i = 0; i < t->byteCount; i += 4096)
                sum = static_cast<unsigned char>(sum + static_cast<unsigned char>(t->data[i]));
            if (t->byteCount > 0)
                sum = static_cast<unsigned char>(sum + static_cast<unsigned char>(t->data[t->byteCount - 1]));
            (void)sum;
            (void)t->describe();
        }
    } catch (const qrt::RuntimeError&) {
    }
    QFile::remove(inputPath());
    return 0;
}
