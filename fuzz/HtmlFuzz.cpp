// Fuzzes the HTML conversion of web pages and mail bodies: the bytes of an HTML file are decoded
// as the file reader does (its encoding guessed) and converted; it ends in text whatever the
// markup, entities and nesting.
#include "extraction/EmailParser.h"
#include "foundation/Textkodierung.h"

#include <QString>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString html = Textkodierung::lies(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QString text = EmailParser::htmlToText(html);
    // The conversion only removes and decodes: it never grows the text beyond a small multiple.
    if (text.size() > 8 * html.size() + 64)
        __builtin_trap();
    return 0;
}
