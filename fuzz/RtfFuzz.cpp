// Fuzzes the RTF reader: any bytes, RTF or not, end in text or in nothing.
#include "extraction/RtfText.h"

#include <QByteArrayView>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView rtf(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const std::optional<QString> text = RtfText::plainText(rtf)) {
        // A text is given only for bytes that start as RTF does, after a UTF-8 byte order mark
        // and white space.
        QByteArrayView body = rtf.startsWith("\xEF\xBB\xBF") ? rtf.sliced(3) : rtf;
        while (!body.isEmpty() && (body.front() == ' ' || body.front() == '\t' || body.front() == '\r' || body.front() == '\n'))
            body = body.sliced(1);
        if (!body.startsWith("{\\rtf"))
            __builtin_trap();
    }
    return 0;
}
