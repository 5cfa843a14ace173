// Fuzzes the office reader. The first input byte picks what the rest becomes:
//   0-3: a whole package read as xlsx, pptx, docx or odt (libzip's parsing, the caps);
//   4-7: XML packed by the harness into a package of that format, so that the collectors get
//        well-formed archives with fuzzed parts: the rest is split at every "\x01" byte into
//        the parts (xlsx: shared strings, workbook, relationships, then sheets; pptx: slides;
//        docx: the document; odt: the content).
// Every input must end in text or in KBStoreError::noReadableText, nothing else.
#include "extraction/OfficeTextExtractor.h"
#include "foundation/KBStoreError.h"
#include "support/InMemoryZip.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>

namespace {

const char* const extensions[] = { "xlsx", "pptx", "docx", "odt" };

QByteArray packaged(int format, const QList<QByteArray>& parts)
{
    QList<std::pair<QString, QByteArray>> entries;
    switch (format) {
    case 0: {
        const char* fixed[] = { "xl/sharedStrings.xml", "xl/workbook.xml", "xl/_rels/workbook.xml.rels" };
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (i < 3)
                entries.append({ QString::fromLatin1(fixed[i]), parts[i] });
            else
                entries.append({ QStringLiteral("xl/worksheets/sheet%1.xml").arg(i - 2), parts[i] });
        }
        break;
    }
    case 1:
        for (qsizetype i = 0; i < parts.size(); ++i)
            entries.append({ QStringLiteral("ppt/slides/slide%1.xml").arg(parts.size() - i), parts[i] });
        break;
    case 2:
        entries.append({ QStringLiteral("word/document.xml"), parts.value(0) });
        break;
    default:
        entries.append({ QStringLiteral("content.xml"), parts.value(0) });
        break;
    }
    return InMemoryZip::build(entries, false);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const int mode = data[0] % 8;
    const QByteArray rest(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    const QByteArray package = mode < 4 ? rest : packaged(mode - 4, rest.split('\x01'));
    // Small caps keep each run quick; the cap paths are part of what is fuzzed.
    OfficePackage::Limits limits;
    limits.maxPartBytes = 4 * 1024 * 1024;
    limits.maxTotalBytes = 8 * 1024 * 1024;
    limits.maxTextLength = 4 * 1024 * 1024;
    try {
        const QString text = OfficeTextExtractor::extractText(package, QString::fromLatin1(extensions[mode % 4]), limits);
        if (text.isEmpty())
            __builtin_trap();
    } catch (const KBStoreError& error) {
        if (error.kind() != KBStoreError::Kind::noReadableText)
            __builtin_trap();
    }
    return 0;
}
