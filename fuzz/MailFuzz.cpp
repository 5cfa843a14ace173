// Fuzzes the two mail readers and the HTML conversion. The first input byte picks the reader:
//   even: the rest is an Internet mail message; its body is also run through the HTML
//         conversion as text;
//   odd:  the rest is an Outlook message file, and every stream of its compound file is read.
#include "extraction/CompoundFile.h"
#include "extraction/EmailParser.h"
#include "extraction/MsgParser.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    if (data[0] % 2 == 0) {
        if (const std::optional<EmailParser::ParsedEmail> mail = EmailParser::parse(rest)) {
            for (const EmailParser::Attachment& attachment : mail->attachments) {
                if (attachment.data.isEmpty() || attachment.mimeType.isEmpty())
                    __builtin_trap();
            }
        }
        EmailParser::htmlToText(QString::fromUtf8(rest));
        return 0;
    }
    if (const std::optional<CompoundFile> file = CompoundFile::open(rest)) {
        qint64 total = 0;
        for (const CompoundFile::Entry& entry : file->entries())
            total += file->contents(entry).size();
        for (const CompoundFile::Entry& entry : file->entries())
            file->collectSiblings(entry.childId);
        (void)total;
    }
    if (const std::optional<EmailParser::ParsedEmail> mail = MsgParser::parse(rest)) {
        if (mail->subject.isEmpty() && mail->from.isEmpty() && mail->bodyText.isEmpty())
            __builtin_trap();
    }
    return 0;
}
