// Fuzzes the RTF reader: any bytes, RTF or not, end in text or in nothing.
#include "extraction/RtfText.h"

#include <QByteArrayView>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView rtf(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const std::optional<QString> text = RtfText::plainText(rtf)) {
        // A text is given only for bytes that start as RTF does (after a UTF-8 byte order mark).
        if (!rtf.startsWith("{\\rtf") && !rtf.startsWith("\xEF\xBB\xBF{\\rtf"))
            __builtin_trap();
    }
    return 0;
}
