// The Outlook message reader against messages Outlook wrote (msgconvert's own samples), checked
// field by field against msgconvert's conversion read back by Python's email package, and against
// messages of the test builder for the rules of each field.
#include "CompoundFileBuilder.h"

#include "extraction/MsgParser.h"
#include "support/QtPrinters.h"
#include "support/ScopedTimeZone.h"
#include "support/TestEnvironment.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <gtest/gtest.h>

#include <ctime>

using namespace CompoundFileBuilder;

namespace {

// msgconvert's conversion of a .msg file, read by Python's email package.
QJsonObject msgconvertView(const QString& path)
{
    // The output file "-" sends the converted message to standard output, from where it is fed to
    // the script below. The checks here are EXPECT because ASSERT needs a function that returns
    // void; after a failure the result is an empty object and the comparisons of the caller fail
    // as well.
    const auto converted = TestEnvironment::run(QStringLiteral("msgconvert"), { QStringLiteral("--outfile"), QStringLiteral("-"), path });
    EXPECT_TRUE(converted.ok()) << converted.standardError.constData();
    // The message is parsed twice because the default policy gives decoded subjects and split
    // addresses but rewrites the date, while compat32 leaves the Date header as it was written.
    // The body gets plain line feeds and loses its outer white space, and each attachment becomes
    // name, type and MD5 of its decoded bytes.
    const auto parsed = TestEnvironment::runPython(QStringLiteral(R"(
import email, email.policy, hashlib, json, sys
raw = sys.stdin.buffer.read()
msg = email.message_from_bytes(raw, policy=email.policy.default)
date = email.message_from_bytes(raw, policy=email.policy.compat32)["date"]
body = msg.get_body(preferencelist=("plain",))
to = msg["to"].addresses if msg["to"] else []
sender = msg["from"].addresses[0] if msg["from"] else None
print(json.dumps({
    "subject": str(msg["subject"] or ""),
    "date": date or "",
    "fromName": sender.display_name if sender else "",
    "from": str(msg["from"] or ""),
    "to": "; ".join(a.display_name or a.addr_spec for a in to),
    "body": body.get_content().replace("\r\n", "\n").strip() if body else "",
    "attachments": [[p.get_filename() or "", p.get_content_type(), hashlib.md5(p.get_payload(decode=True)).hexdigest()]
                    for p in msg.iter_attachments()],
}))
)"), {}, converted.standardOutput);
    EXPECT_TRUE(parsed.ok()) << parsed.standardError.constData();
    return QJsonDocument::fromJson(parsed.standardOutput).object();
}

// Builds the same triples as the script, with the hash in lower-case hex like Python's hexdigest,
// so that the two arrays can be compared directly. Their order counts too.
QJsonArray attachmentsView(const EmailParser::ParsedEmail& mail)
{
    QJsonArray list;
    for (const EmailParser::Attachment& a : mail.attachments)
        list.append(QJsonArray { a.filename, a.mimeType, QString::fromLatin1(QCryptographicHash::hash(a.data, QCryptographicHash::Md5).toHex()) });
    return list;
}

// Suits messages whose date comes from the transport headers or is empty. A submit time is written
// in the form of the locale, such as "5. Jan. 2024, 15:07", and would not match a Date header.
void expectAgreesWithMsgconvert(const QString& path, const EmailParser::ParsedEmail& mail)
{
    const QJsonObject peer = msgconvertView(path);
    EXPECT_EQ(mail.subject, peer.value(QStringLiteral("subject")).toString());
    // Only line ends are evened out on this side. The script strips its body, so the parser has to
    // deliver a trimmed one: the built message below ends its body with a line break and must
    // still compare equal. The copy is needed because replace() changes the string in place.
    EXPECT_EQ(QString(mail.bodyText).replace(QLatin1String("\r\n"), QLatin1String("\n")), peer.value(QStringLiteral("body")).toString());
    EXPECT_EQ(mail.to, peer.value(QStringLiteral("to")).toString());
    // The sender: the whole address when we have one, else the name alone.
    const char* sender = mail.from.contains(QLatin1Char('<')) ? "from" : "fromName";
    EXPECT_EQ(mail.from, peer.value(QLatin1String(sender)).toString());
    // A date from the transport headers is msgconvert's Date header as written.
    if (!mail.date.isEmpty()) {
        EXPECT_EQ(mail.date, peer.value(QStringLiteral("date")).toString());
    }
    EXPECT_EQ(attachmentsView(mail), peer.value(QStringLiteral("attachments")).toArray());
}

// Runs the parser on a compound file made in memory, with the nodes as its content. An empty
// result means that the parser saw no message in it.
std::optional<EmailParser::ParsedEmail> parseBuilt(const QList<Node>& nodes)
{
    return MsgParser::parse(build(nodes).bytes);
}

} // namespace

TEST(MsgParser, OutlookSamplesAgreeWithMsgconvert)
{
    QM_REQUIRE_PROGRAM("msgconvert");
    const struct {
        const char* file;
        const char* subject;
        const char* from;
        const char* date;
        const char* body;
        int attachments;
    } cases[] = {
        { "plain_uc_unsent.msg", "Test for MSGConvert -- plain text", "", "", "This is a test\r\nThe body is in plain text", 0 },
        { "plain_jpeg_attached.msg", "test", "Matijs van Zuijlen <Matijs.van.Zuijlen@xs4all.nl>", "Mon, 24 Sep 2007 15:28:03 +0200", "test", 1 },
        // Windows-1252 text (an ellipsis) stored with terminating zeros.
        { "charset.msg", "PST Export - Embedded Email Test", "Joseph Q Bloggs", "Wed, 9 Oct 2019 05:55:10 +0000",
          "This email contains an email\u2026 Email-ception!!!", 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = TestEnvironment::fixture(QStringLiteral("extraction/msg/") + QLatin1String(c.file));
        const std::optional<EmailParser::ParsedEmail> mail = MsgParser::parse(TestEnvironment::readFile(path));
        // The result is dereferenced below, so a missing message has to end the test here.
        ASSERT_TRUE(mail);
        EXPECT_EQ(mail->subject, QString::fromUtf8(c.subject));
        EXPECT_EQ(mail->from, QString::fromUtf8(c.from));
        EXPECT_EQ(mail->date, QString::fromUtf8(c.date));
        EXPECT_EQ(mail->bodyText, QString::fromUtf8(c.body));
        EXPECT_EQ(mail->attachments.size(), c.attachments);
        expectAgreesWithMsgconvert(path, *mail);
    }

    // A message of the test builder reads the same through msgconvert.
    const QByteArray jpegLike = QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(6000, 'j');
    // msgconvert takes a path, so the message goes to disk. The first attachment has 6004 bytes
    // and the second 11, which puts them on either side of the 4096 bytes below which the compound
    // file format keeps streams in its mini stream.
    const QString built = TestEnvironment::root() + QStringLiteral("/built.msg");
    // The parser takes the recipients from 0E04, as the table of the next test shows. The
    // recipient folder repeats the same name, so both sources agree on who the message is for.
    ASSERT_TRUE(TestEnvironment::writeFile(built, build({
        messageProperties(),
        stringProperty("0037", QStringLiteral("Rechnung Nr. 4711 – März")),
        stringProperty("0C1A", QStringLiteral("Jörg Müller")),
        stringProperty("5D01", QStringLiteral("joerg@example.de")),
        stringProperty("0C1F", QStringLiteral("joerg@example.de")),
        stringProperty("0E04", QStringLiteral("Anna Schmidt")),
        stringProperty("1000", QStringLiteral("Guten Tag,\r\nanbei die Rechnung.\r\n")),
        stringProperty("007D", QStringLiteral("Received: by mx.example.de\r\nDate: Tue, 2 Jan 2024 10:00:00 +0100\r\n")),
        attachment(0, { binaryProperty("3701", jpegLike), stringProperty("3707", QStringLiteral("scan.jpg")), stringProperty("370E", QStringLiteral("image/jpeg")) }),
        attachment(1, { binaryProperty("3701", "plain words"), stringProperty("3707", QStringLiteral("notes.txt")), stringProperty("370E", QStringLiteral("text/plain")) }),
        Node::folder(QStringLiteral("__recip_version1.0_#00000000"), {
            Node::stream(QStringLiteral("__properties_version1.0"), QByteArray(8, '\0')),
            stringProperty("3001", QStringLiteral("Anna Schmidt")),
            stringProperty("3003", QStringLiteral("anna@example.de")),
            stringProperty("39FE", QStringLiteral("anna@example.de")),
        }),
    }).bytes));
    const std::optional<EmailParser::ParsedEmail> mail = MsgParser::parse(TestEnvironment::readFile(built));
    ASSERT_TRUE(mail);
    // Sender and date are also checked against fixed texts because the comparison with msgconvert
    // is lenient on both: without a "<" it compares the name alone, and it skips an empty date. A
    // lost address or date would pass there.
    EXPECT_EQ(mail->from, QStringLiteral("Jörg Müller <joerg@example.de>"));
    EXPECT_EQ(mail->date, QStringLiteral("Tue, 2 Jan 2024 10:00:00 +0100"));
    expectAgreesWithMsgconvert(built, *mail);
}

// The sender is put together from the name in 0C1A and an address. 5D01 wins over 0C1F, and 0C1F
// counts only if it contains an @, so a directory path leaves the name alone. A name equal to the
// address is not repeated, and an address without a name stands by itself, trimmed.
TEST(MsgParser, SenderRecipientsAndTextProperties)
{
    struct Fields {
        const char* subject;
        const char* from;
        const char* to;
        const char* body;
    };
    // 8-bit text is tried as Windows-1252 first and as UTF-8 only if that fails. The bytes C3 A9
    // are both defined in Windows-1252, so they become two characters although they would be one
    // in UTF-8. Byte 81 is undefined there, so "\xC3\x81gua" is read as UTF-8. In the case that
    // neither decodes, the last 81 stands alone, which UTF-8 does not allow either.
    const struct {
        const char* what;
        QList<Node> nodes;
        std::optional<Fields> expected; // nothing: no message at all
    } cases[] = {
        { "name and SMTP address",
          { stringProperty("0C1A", QStringLiteral("Jane Roe")), stringProperty("5D01", QStringLiteral("jane@example.com")),
            stringProperty("0C1F", QStringLiteral("other@example.com")) },
          Fields { "", "Jane Roe <jane@example.com>", "", "" } },
        { "name and a directory address without @",
          { stringProperty("0C1A", QStringLiteral("Jane Roe")), stringProperty("0C1F", QStringLiteral("/O=EXAMPLE/OU=FIRST/CN=JROE")) },
          Fields { "", "Jane Roe", "", "" } },
        { "name and the sender's own address field",
          { stringProperty("0C1A", QStringLiteral("Jane Roe")), stringProperty("0C1F", QStringLiteral("jane@example.com")) },
          Fields { "", "Jane Roe <jane@example.com>", "", "" } },
        { "name equal to the address",
          { stringProperty("0C1A", QStringLiteral("jane@example.com")), stringProperty("5D01", QStringLiteral("jane@example.com")) },
          Fields { "", "jane@example.com", "", "" } },
        { "address without a name", { stringProperty("5D01", QStringLiteral(" jane@example.com\r\n")) }, Fields { "", "jane@example.com", "", "" } },
        { "8-bit text is Windows-1252", { ansiProperty("0037", "M\xE4rz"), ansiProperty("0E04", "A; B") }, Fields { "März", "", "A; B", "" } },
        { "valid Windows-1252 wins over UTF-8", { ansiProperty("0037", "caf\xC3\xA9") }, Fields { "caf\u00C3\u00A9", "", "", "" } },
        { "UTF-8 where Windows-1252 fails", { ansiProperty("0037", "\xC3\x81gua \xE2\x82\xAC") }, Fields { "\u00C1gua \u20AC", "", "", "" } },
        { "8-bit text that neither decodes", { ansiProperty("0037", "\xC3\x81 \x81") }, std::nullopt },
        // An undecodable UTF-16 stream makes the text empty; the 8-bit stream is not tried.
        { "broken UTF-16",
          { Node::stream(QStringLiteral("__substg1.0_0037001F"), "abc"), ansiProperty("0037", "fallback"), stringProperty("1000", QStringLiteral("body")) },
          Fields { "", "", "", "body" } },
        // Terminating zeros, as Outlook writes them, are no part of the text.
        { "terminating zeros",
          { ansiProperty("0037", QByteArray("Hello\0", 6)), stringProperty("0E04", QStringLiteral("Someone Else") + QChar(u'\0')) },
          Fields { "Hello", "", "Someone Else", "" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<EmailParser::ParsedEmail> mail = parseBuilt(c.nodes);
        // Only the undecodable subject expects no message, since no sender or body is left beside
        // it. The broken UTF-16 case, whose three bytes make no whole number of 16-bit units,
        // carries a body for that reason: its empty subject alone would give nothing too.
        ASSERT_EQ(mail.has_value(), c.expected.has_value());
        // Both sides are empty here, so there is nothing to dereference below.
        if (!mail)
            continue;
        EXPECT_EQ(mail->subject, QString::fromUtf8(c.expected->subject));
        EXPECT_EQ(mail->from, QString::fromUtf8(c.expected->from));
        EXPECT_EQ(mail->to, QString::fromUtf8(c.expected->to));
        EXPECT_EQ(mail->bodyText, QString::fromUtf8(c.expected->body));
    }
}

TEST(MsgParser, DateFromTheHeadersElseTheSubmitTime)
{
    // The submit time is a Windows file time: units of 100 nanoseconds since 1601. 11644473600 is
    // the number of seconds from 1601 to 1970, and the factor turns seconds into units. The ull
    // suffixes keep the whole calculation in 64 bits.
    const quint64 submitted = (1704467220ull + 11644473600ull) * 10000000ull; // 2024-01-05 15:07 UTC
    // Both messages also carry a submit time, so these cases show that the header wins. Its name
    // matches in any case, lines may end in CRLF or LF alone, blanks and tabs around the value are
    // dropped, and X-Date is not taken for Date.
    const struct {
        const char* headers;
        const char* expected;
    } cases[] = {
        { "Received: from a\r\nDate:  Tue, 2 Jan 2024 10:00:00 +0100 \r\nX-Date: no\r\n", "Tue, 2 Jan 2024 10:00:00 +0100" },
        { "X-Mailer: m\nDATE:\tWed, 3 Jan 2024 08:00:00 GMT\n", "Wed, 3 Jan 2024 08:00:00 GMT" },
    };
    for (const auto& c : cases) {
        const std::optional<EmailParser::ParsedEmail> mail = parseBuilt({
            messageProperties(submitted), stringProperty("0037", QStringLiteral("s")), stringProperty("007D", QString::fromUtf8(c.headers)) });
        ASSERT_TRUE(mail);
        EXPECT_EQ(mail->date, QString::fromUtf8(c.expected));
    }

    // The submit time is written in the local zone, so the zone is fixed for 15:07 UTC to appear
    // as 15:07. tzset() makes the C library take up the changed variable.
    qputenv("TZ", "UTC");
    tzset();
    const struct {
        const char* locale;
        // UTF-16 literals, since the English time has a narrow no-break space (U+202F) before PM.
        // An ordinary space would not compare equal.
        const char16_t* expected;
    } locales[] = {
        { "en_US", u"Jan 5, 2024, 3:07\u202FPM" },
        { "de_DE", u"5. Jan. 2024, 15:07" },
    };
    for (const auto& l : locales) {
        SCOPED_TRACE(l.locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(l.locale)));
        // The headers are present but hold no Date line, which has to lead to the submit time just
        // as missing headers would.
        const std::optional<EmailParser::ParsedEmail> mail = parseBuilt({
            messageProperties(submitted), stringProperty("0037", QStringLiteral("s")),
            stringProperty("007D", QStringLiteral("Received: from a\r\n")) });
        ASSERT_TRUE(mail);
        EXPECT_EQ(mail->date, QString::fromUtf16(l.expected));
    }
    QLocale::setDefault(QLocale::system());

    // With neither headers nor a submit time the date is empty, but the message is still returned.
    const std::optional<EmailParser::ParsedEmail> none = parseBuilt({ messageProperties(), stringProperty("0037", QStringLiteral("s")) });
    ASSERT_TRUE(none);
    EXPECT_EQ(none->date, QString());
}

// The submit time is written in the local zone also when TZ holds a POSIX rule.
TEST(MsgParser, SubmitTimeInTheLocalZoneOfAPosixRule)
{
    const double submitted = 1704467220;   // 2024-01-05 15:07 UTC
    // POSIX rules count the offset westwards, so JST-9 lies nine hours east of UTC: 15:07 becomes
    // 00:07 on the next day. EST5EDT lies five hours west and gives 10:07. The date is in January,
    // so the summer time parts of the rules must not apply. Asia/Tokyo names the same zone as the
    // first rule and must give the same text.
    const struct {
        const char* zone;
        const char16_t* expected;
    } zones[] = {
        { "JST-9", u"Jan 6, 2024, 12:07\u202FAM" },
        { "Asia/Tokyo", u"Jan 6, 2024, 12:07\u202FAM" },
        { "CET-1CEST,M3.5.0,M10.5.0/3", u"Jan 5, 2024, 4:07\u202FPM" },
        { "EST5EDT,M3.2.0,M11.1.0", u"Jan 5, 2024, 10:07\u202FAM" },
    };
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    for (const auto& z : zones) {
        // A named object lives until the end of the pass and so covers the call below; an unnamed
        // one would be gone before it.
        const ScopedTimeZone zone(z.zone);
        EXPECT_EQ(MsgParser::formattedSubmitTime(submitted), QString::fromUtf16(z.expected)) << z.zone;
    }
    QLocale::setDefault(QLocale::system());
}

TEST(MsgParser, AttachmentsInDirectoryOrder)
{
    // The second attachment has an empty long name in 3707, so the short one in 3704 is used,
    // trimmed like its type. An attachment without a 3701 stream is left out, whereas one with an
    // empty stream is kept.
    const std::optional<EmailParser::ParsedEmail> mail = parseBuilt({
        stringProperty("0037", QStringLiteral("with attachments")),
        attachment(0, { binaryProperty("3701", "first") }),
        attachment(1, { stringProperty("3707", QString()), ansiProperty("3704", " SHORT.TXT \r\n"), binaryProperty("3701", "second"),
                        stringProperty("370E", QStringLiteral(" text/plain ")) }),
        attachment(2, { stringProperty("3707", QStringLiteral("no data.bin")) }), // skipped
        attachment(3, { binaryProperty("3701", QByteArray()) }),                  // empty bytes still count
        attachment(4, { binaryProperty("3701", QByteArray(5000, 'z')), stringProperty("3707", QStringLiteral("Bericht März.pdf")),
                        stringProperty("370E", QStringLiteral("application/pdf")) }),
    });
    ASSERT_TRUE(mail);
    // The number in a made-up name is the position in the result, not in the file: the attachment
    // built with index 3 becomes attachment-3, because the one before it was skipped. A missing
    // type becomes application/octet-stream.
    const QList<EmailParser::Attachment> expected {
        { QStringLiteral("attachment-1"), QStringLiteral("application/octet-stream"), "first" },
        { QStringLiteral("SHORT.TXT"), QStringLiteral("text/plain"), "second" },
        { QStringLiteral("attachment-3"), QStringLiteral("application/octet-stream"), QByteArray() },
        { QStringLiteral("Bericht März.pdf"), QStringLiteral("application/pdf"), QByteArray(5000, 'z') },
    };
    EXPECT_EQ(mail->attachments, expected);
}

TEST(MsgParser, FilesWithoutSubjectSenderOrBodyGiveNothing)
{
    // A recipient, a date and an attachment together do not make a message; it takes a subject, a
    // sender or a body.
    EXPECT_FALSE(parseBuilt({
        stringProperty("0E04", QStringLiteral("Someone")),
        stringProperty("007D", QStringLiteral("Date: Tue, 2 Jan 2024 10:00:00 +0100")),
        attachment(0, { binaryProperty("3701", "data") }),
    }));
    // A subject of nothing but white space counts as empty.
    EXPECT_FALSE(parseBuilt({ stringProperty("0037", QStringLiteral(" \r\n\t")) }));
    // The header of a compound file alone takes 512 bytes, so this input is one byte too short to
    // hold it.
    EXPECT_FALSE(MsgParser::parse(QByteArray(511, '\0')));
    // A .docx is a ZIP archive, so it fails as a compound file already, unlike the .doc below.
    EXPECT_FALSE(MsgParser::parse(TestEnvironment::readFile(TestEnvironment::fixture(QStringLiteral("extraction/office/report.docx")))));
    // A compound file that is no message.
    EXPECT_FALSE(MsgParser::parse(TestEnvironment::readFile(TestEnvironment::fixture(QStringLiteral("extraction/office/report.doc")))));
}
