// Fuzzes the reader of document-type archives (the exchange files of the document types): any
// bytes give an archive or a failure with a message; an archive read is encoded again and reads
// back as the same.
#include "content/DocumentTypeArchive.h"

#include <QByteArray>

#include <cstdint>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto read = DocumentTypeArchive::read(bytes);
    if (const auto* failure = std::get_if<DocumentTypeArchive::ReadFailure>(&read)) {
        if (failure->message.isEmpty())
            __builtin_trap();
        return 0;
    }
    const DocumentTypeArchive& archive = std::get<DocumentTypeArchive>(read);
    const auto again = DocumentTypeArchive::decode(archive.encoded());
    if (!again || again->encoded() != archive.encoded())
        __builtin_trap();
    return 0;
}
