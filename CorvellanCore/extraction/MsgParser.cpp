/*
 * Reads the property streams of a compound file into a mail record. parse collects the entries of
 * the top level and asks for each property by its four-digit code, while every attachment storage
 * has a level of its own that is searched in the same way. Missing or undecodable text becomes an
 * empty string, so one bad property does not stop the rest. Functions here keep no state between
 * calls.
 */
#include "extraction/MsgParser.h"

#include "extraction/CompoundFile.h"
#include "foundation/IcuZone.h"
#include "foundation/Text.h"
#include "foundation/Textkodierung.h"

#include <QLocale>

#include <unicode/datefmt.h>
#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <memory>

namespace {

using Entries = QList<CompoundFile::Entry>;

// Property "0037" with type "001F" gives "__substg1.0_0037001F". In this code 001F marks the
// UTF-16 stream and 001E the 8-bit one.
QString streamName(const char* property, const char* type)
{
    return QStringLiteral("__substg1.0_") + QLatin1String(property) + QLatin1String(type);
}

// Outlook often stores string properties with their terminating zero; it is no part of the text.
QString withoutTerminators(QString text)
{
    while (text.endsWith(QChar(u'\0')))
        text.chop(1);
    return text;
}

// A text property: the UTF-16 stream when there is one (undecodable: empty, the 8-bit stream is
// not tried), else the 8-bit stream as Windows-1252, then (where allowed) as UTF-8.
QString propertyText(const CompoundFile& file, const Entries& level, const char* property, bool utf8Fallback)
{
    using Textkodierung::Kodierung;
    if (const std::optional<QByteArray> wide = file.streamData(streamName(property, "001F"), level))
        return withoutTerminators(Kodierung::utf16LittleEndian().decodeStrict(*wide).value_or(QString()));
    const std::optional<QByteArray> narrow = file.streamData(streamName(property, "001E"), level);
    if (!narrow)
        return QString();
    if (std::optional<QString> text = Kodierung::windows1252().decodeStrict(*narrow))
        return withoutTerminators(*text);
    if (utf8Fallback) {
        if (std::optional<QString> text = Kodierung::utf8().decodeStrict(*narrow))
            return withoutTerminators(*text);
    }
    return QString();
}

// For the message's own properties: UTF-8 is allowed as the last attempt, which attachments() does
// not allow for names and types.
QString messageText(const CompoundFile& file, const Entries& level, const char* property)
{
    return Unicode::trimmed(propertyText(file, level, property, true));
}

QString trimmedSpacesAndTabs(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (begin < end && blank(text[begin]))
        ++begin;
    while (end > begin && blank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin).toString();
}

// The "Date:" line of the transport headers, as written.
std::optional<QString> headerDate(const QString& headers)
{
    // The pieces are views into headers, which outlives the loop, so no line is copied. Splitting
    // at the line feed leaves the carriage return of a CRLF ending on the line; it is cut off
    // next, so that it does not end up in the date.
    for (QStringView line : QStringView(headers).split(u'\n', Qt::SkipEmptyParts)) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        // Compares the first five characters without regard to case, so "DATE:" matches too, and
        // the first match ends the search. The colon is part of the comparison, which keeps out
        // names that merely begin with "date".
        if (Unicode::lowercased(line.left(5)) == u"date:")
            return trimmedSpacesAndTabs(line.mid(5));
    }
    return std::nullopt;
}

QList<EmailParser::Attachment> attachments(const CompoundFile& file)
{
    QList<EmailParser::Attachment> found;
    // Goes through the file's whole entry list and picks the storages by name prefix, so it does
    // not need the top level that parse has collected.
    for (const CompoundFile::Entry& entry : file.entries()) {
        if (!entry.isStorage || !entry.name.startsWith(QLatin1String("__attach_version1.0_")))
            continue;
        // The streams must be looked up among the children of this storage: the same stream names
        // recur in every attachment.
        const Entries level = file.collectSiblings(entry.childId);
        const std::optional<QByteArray> data = file.streamData(QStringLiteral("__substg1.0_37010102"), level);
        // A storage without this stream has no bytes to hand over and is left out altogether.
        if (!data)
            continue;
        // Name 3707 is preferred, 3704 comes second, and a numbered name is made up when both are
        // empty.
        QString name = propertyText(file, level, "3707", false);
        if (name.isEmpty())
            name = propertyText(file, level, "3704", false);
        if (name.isEmpty())
            name = QStringLiteral("attachment-") + QString::number(found.size() + 1);
        QString type = propertyText(file, level, "370E", false);
        if (type.isEmpty())
            type = QStringLiteral("application/octet-stream");
        found.append({ Unicode::trimmed(name), Unicode::trimmed(type), *data });
    }
    return found;
}

} // namespace

namespace MsgParser {

// Lets ICU choose the order and separators for the locale. Gives an empty string when ICU has no
// pattern or format for it.
QString formattedSubmitTime(double secondsSince1970)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(QLocale().name().toLatin1().constData());
    std::unique_ptr<icu::DateTimePatternGenerator> generator(icu::DateTimePatternGenerator::createInstance(locale, status));
    // Must come before the generator is used, since it may be null after a failure.
    if (U_FAILURE(status))
        return QString();
    // The "j" asks for the hour cycle usual in the locale, 12 or 24 hours. One check after the
    // next step covers both calls, because ICU functions do nothing once status holds an error.
    const icu::UnicodeString pattern = generator->getBestPattern(icu::UnicodeString(u"yMMMdjm"), status);
    icu::SimpleDateFormat format(pattern, locale, status);
    if (U_FAILURE(status))
        return QString();
    // The format takes ownership of the zone, hence release(); keeping the smart pointer as owner
    // would delete it twice.
    format.adoptTimeZone(IcuZone::current().release());
    icu::UnicodeString text;
    // ICU counts dates in milliseconds since 1970, so 1.5 seconds are passed as 1500.
    format.format(secondsSince1970 * 1000.0, text);
    // The ICU buffer need not end in a zero, so the length is passed along. QString copies the
    // characters before text goes out of scope.
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

std::optional<EmailParser::ParsedEmail> parse(const QByteArray& data)
{
    const std::optional<CompoundFile> file = CompoundFile::open(data);
    if (!file)
        return std::nullopt;
    // The first entry serves as the root: its child leads to the streams of the message itself.
    // first() needs a non-empty list.
    const Entries top = file->collectSiblings(file->entries().first().childId);

    EmailParser::ParsedEmail mail;
    mail.subject = messageText(*file, top, "0037");
    const QString senderName = messageText(*file, top, "0C1A");
    QString senderAddress = messageText(*file, top, "5D01");
    if (senderAddress.isEmpty()) {
        const QString directoryAddress = messageText(*file, top, "0C1F");
        // Property 0C1F may hold something other than a mail address, so it is used only when it
        // contains "@".
        if (directoryAddress.contains(QLatin1Char('@')))
            senderAddress = directoryAddress;
    }
    // Name and address together give "name <address>". When both are the same text it appears
    // once, and when one is missing the other stands alone.
    if (senderName.isEmpty())
        mail.from = senderAddress;
    else if (senderAddress.isEmpty() || senderAddress == senderName)
        mail.from = senderName;
    else
        mail.from = senderName + QStringLiteral(" <") + senderAddress + QLatin1Char('>');
    mail.to = messageText(*file, top, "0E04");
    mail.bodyText = messageText(*file, top, "1000");

    // The header line is taken over as written; the submit time is formatted only when the headers
    // have no such line.
    if (const std::optional<QString> date = headerDate(messageText(*file, top, "007D")))
        mail.date = *date;
    else if (const std::optional<Date> submitted = file->submitTime(top))
        mail.date = formattedSubmitTime(submitted->timeIntervalSince1970());

    mail.attachments = attachments(*file);
    // Recipients, date and attachments do not count here: a message that has nothing but
    // attachments gives nothing.
    if (mail.subject.isEmpty() && mail.from.isEmpty() && mail.bodyText.isEmpty())
        return std::nullopt;
    return mail;
}

} // namespace MsgParser
