// The mail reader against messages that Python's email package writes, compared field by field
// with what Python's own parser reads from the same bytes; then the rules that only our reader
// has (hand-written messages) and the HTML conversion.
#include "extraction/EmailParser.h"
#include "extraction/HtmlEntities.h"
#include "support/QtPrinters.h"
#include "support/TestEnvironment.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using EmailParser::Attachment;
using EmailParser::ParsedEmail;

namespace {

std::optional<ParsedEmail> parse(const char* message)
{
    return EmailParser::parse(QByteArray(message));
}

// Writes the messages of the differential test into `folder` and prints, for each, what Python's
// parser reads back from the written bytes.
const char* writerScript = R"PY(
import email, email.policy, email.utils, hashlib, json, os, sys
from email.header import Header
from email.message import EmailMessage, Message
from email.mime.text import MIMEText
from email.mime.multipart import MIMEMultipart
from email.mime.application import MIMEApplication
from email.mime.image import MIMEImage

folder = sys.argv[1]
date = "Tue, 02 Jan 2024 10:00:00 +0100"
pdf = b"%PDF-1.4\n" + bytes(range(256)) * 40
png = b"\x89PNG\r\n\x1a\n" + bytes(range(200))

def head(m, subject, sender=("J\u00f6rg M\u00fcller", "joerg@example.de"), to="anna@example.de"):
    m["Subject"] = subject
    m["From"] = email.utils.formataddr(sender, "utf-8")
    m["To"] = to
    m["Date"] = date
    return m

messages = {}

m = head(EmailMessage(), "Gr\u00fc\u00dfe aus M\u00fcnchen")
m.set_content("Hallo Anna,\nanbei die Rechnung f\u00fcr M\u00e4rz \u00fcber 129,90 \u20ac.\n" + "eine lange Zeile " * 12 + "\n", cte="quoted-printable")
messages["qp-utf8"] = m

m = head(EmailMessage(), "\u041f\u0440\u0438\u0432\u0435\u0442", to="a@example.com, Bob Stone <b@example.com>")
m.set_content("\u041f\u0440\u0438\u0432\u0435\u0442, \u043c\u0438\u0440\n\u0432\u0442\u043e\u0440\u0430\u044f \u0441\u0442\u0440\u043e\u043a\u0430\n", cte="base64")
messages["base64-utf8"] = m

m = head(MIMEText("\u0421\u0447\u0451\u0442 \u2116 17 \u0437\u0430 \u043c\u0430\u0439", "plain", "windows-1251"), "Rechnung")
messages["base64-cp1251"] = m

m = head(EmailMessage(), "Latin-1 in 8 bits")
m.set_content("Gr\u00fc\u00dfe und sch\u00f6ne Tage\n", charset="iso-8859-1", cte="8bit")
messages["8bit-latin1"] = m

m = head(EmailMessage(), "Ein sehr langer Betreff \u00fcber die Rechnung f\u00fcr M\u00e4rz, der in mehrere W\u00f6rter geteilt wird")
m.set_content("Plain version\n")
m.add_alternative("<html><body><p>HTML <b>version</b></p></body></html>", subtype="html")
m.add_attachment(pdf, maintype="application", subtype="pdf", filename="Rechnung-4711.pdf")
m.add_attachment(b"a,b\n1,2\n", maintype="text", subtype="csv", filename="data.csv")
messages["mixed-alternative"] = m

outer = head(MIMEMultipart("mixed"), "Nested parts")
related = MIMEMultipart("related")
alternative = MIMEMultipart("alternative")
alternative.attach(MIMEText("Nested plain text \u2013 with a dash", "plain", "utf-8"))
alternative.attach(MIMEText("<p>Nested <i>html</i></p>", "html", "utf-8"))
related.attach(alternative)
image = MIMEImage(png, "png")
image.add_header("Content-ID", "<logo>")
image.add_header("Content-Disposition", "inline", filename="logo.png")
related.attach(image)
outer.attach(related)
outer.attach(MIMEApplication(pdf, "pdf", Name="scan.pdf"))
messages["nested"] = outer

# An attachment name as an RFC 2047 word inside the quoted parameter, as many mail programs write it.
named = head(MIMEMultipart("mixed"), "Encoded name")
named.attach(MIMEText("see the scan", "plain", "utf-8"))
scan = MIMEApplication(pdf, "pdf")
scan.add_header("Content-Disposition", "attachment", filename=Header("Gr\u00fc\u00dfe M\u00e4rz.pdf", "utf-8").encode())
named.attach(scan)
messages["encoded-name"] = named

# A multipart type without a boundary: the raw body becomes one attachment of that type. Written
# with line feeds only: this reader turns CRLF into LF throughout a message before it splits it,
# while Python keeps the raw body's CRLF, so the bytes would differ by design.
unbounded = head(Message(), "No boundary")
unbounded["Content-Type"] = "multipart/mixed"
unbounded.set_payload("--b\n\ntext\n")
messages["no-boundary"] = unbounded

for name, m in messages.items():
    endings = [("\n", "lf")] if name == "no-boundary" else [("\n", "lf"), ("\r\n", "crlf")]
    for linesep, suffix in endings:
        data = m.as_bytes(policy=m.policy.clone(linesep=linesep))
        with open(os.path.join(folder, "%s-%s.eml" % (name, suffix)), "wb") as f:
            f.write(data)

result = {}
for file in sorted(os.listdir(folder)):
    raw = open(os.path.join(folder, file), "rb").read()
    msg = email.message_from_bytes(raw, policy=email.policy.default)
    body = msg.get_body(preferencelist=("plain",))
    attachments = []
    for part in msg.walk():
        if part.is_multipart() or part is body:
            continue
        if part.get_content_disposition() == "attachment" or part.get_filename() or part.get_content_maintype() != "text":
            attachments.append([part.get_filename() or "attachment", part.get_content_type(),
                                hashlib.md5(part.get_payload(decode=True)).hexdigest()])
    result[file] = {
        "subject": str(msg["subject"]),
        "from": str(msg["from"]),
        "to": str(msg["to"]),
        "date": email.message_from_bytes(raw, policy=email.policy.compat32)["date"],
        "body": body.get_content().replace("\r\n", "\n").strip() if body else "",
        "attachments": attachments,
    }
print(json.dumps(result))
)PY";

// Gives the attachments the shape the script prints, [name, type, MD5 as hex], so that one array
// comparison covers count, order, names and content. The hash stands in for the data because JSON
// has no raw bytes; toHex and Python's hexdigest both write lower-case digits.
QJsonArray attachmentsView(const ParsedEmail& mail)
{
    QJsonArray list;
    for (const Attachment& a : mail.attachments)
        list.append(QJsonArray { a.filename, a.mimeType, QString::fromLatin1(QCryptographicHash::hash(a.data, QCryptographicHash::Md5).toHex()) });
    return list;
}

} // namespace

// Python writes the messages and is also the judge: the script saves them to disk, reads the
// written bytes back and prints the fields as JSON keyed by file name. The test then parses the
// same files, so a new message needs only an entry in the script and a new count below.
TEST(EmailParser, AgreesWithPythonsEmailPackage)
{
    // The script reports every file it finds in this folder, not just those it wrote, so the
    // folder must hold nothing else: a stray file would become a further entry and break the
    // count.
    const QString folder = TestEnvironment::root() + QStringLiteral("/mails");
    ASSERT_TRUE(QDir().mkpath(folder));
    const auto written = TestEnvironment::runPython(QString::fromUtf8(writerScript), { folder });
    ASSERT_TRUE(written.ok()) << written.standardError.constData();
    const QJsonObject expected = QJsonDocument::fromJson(written.standardOutput).object();
    // Seven messages are written with both LF and CRLF and no-boundary with LF only: 7 * 2 + 1 =
    // 15. The check also keeps the loop from passing without a comparison, since output that is
    // not JSON gives an empty object of size 0.
    ASSERT_EQ(expected.size(), 15);

    for (auto it = expected.begin(); it != expected.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const QJsonObject peer = it.value().toObject();
        const std::optional<ParsedEmail> mail = EmailParser::parse(TestEnvironment::readFile(folder + QLatin1Char('/') + it.key()));
        ASSERT_TRUE(mail);
        EXPECT_EQ(mail->subject, peer.value(QStringLiteral("subject")).toString());
        EXPECT_EQ(mail->from, peer.value(QStringLiteral("from")).toString());
        EXPECT_EQ(mail->to, peer.value(QStringLiteral("to")).toString());
        // Python's default policy parses dates and writes them anew, so the script takes this
        // header with compat32, which hands out the text as it stands. The reader is thus held to
        // the written string, not to an equal point in time.
        EXPECT_EQ(mail->date, peer.value(QStringLiteral("date")).toString());
        EXPECT_EQ(mail->bodyText, peer.value(QStringLiteral("body")).toString());
        // walk() visits parts depth first, so the order is that of the message: for nested,
        // logo.png from the inner related part and then scan.pdf. A named inline part counts as an
        // attachment, while the unnamed html alternative does not.
        EXPECT_EQ(attachmentsView(*mail), peer.value(QStringLiteral("attachments")).toArray());
    }
}

TEST(EmailParser, HeadersAndEncodedWords)
{
    // The line without a colon neither ends the header block nor reaches the body; the blank line
    // separates the two. The folded To line joins with a single blank in place of line break and
    // tab, and Date loses the white space around it but is otherwise kept as written.
    const std::optional<ParsedEmail> mail = parse(
        "Received: first\r\n"
        "Received: second\r\n"
        "Subject: =?UTF-8?B?SGFsbG8=?=\r\n"
        "From: =?iso-8859-1?q?Gr=FC=DFe_aus?= <a@example.com>\r\n"
        "To: Anna,\r\n"
        "\tBob\r\n"
        "Date:   Tue, 2 Jan 2024 10:00:00 +0100\t\r\n"
        "not a header line\r\n"
        "\r\n"
        "Body\r\n");
    ASSERT_TRUE(mail);
    EXPECT_EQ(mail->subject, QStringLiteral("Hallo"));
    EXPECT_EQ(mail->from, QStringLiteral("Grüße aus <a@example.com>"));
    EXPECT_EQ(mail->to, QStringLiteral("Anna, Bob"));
    EXPECT_EQ(mail->date, QStringLiteral("Tue, 2 Jan 2024 10:00:00 +0100"));
    EXPECT_EQ(mail->bodyText, QStringLiteral("Body"));

    // Words that cannot be decoded fare differently: invalid base64 yields nothing, so just the
    // blank and the x after it remain, while an unknown encoding letter, an empty charset or a
    // missing end leaves the text as written. An unknown charset still lets ASCII text through.
    // The blank after the word with the unknown encoding stays, because that word counts as
    // ordinary text.
    const struct {
        const char* in;
        // In the BC row the first word turns into another encoded word, and B appears only after a
        // second decoding. The blank before the next word falls away all the same.
        const char* out;
    } words[] = {
        { "no words at all", "no words at all" },
        { "=?utf-8?q?caf=C3=A9?= au lait", "café au lait" },
        // Adjacent words join without the white space between them; other text keeps it.
        { "=?utf-8?q?Gr=C3=BC=C3=9Fe_aus_M?= \r\n =?utf-8?q?=C3=BCnchen?= und =?utf-8?b?QmVybGlu?=", "Grüße aus München und Berlin" },
        { "=?utf-8?b?not base64!?= x", " x" },
        { "=?utf-8?x?unknown?= =?utf-8?q?a?=", "=?utf-8?x?unknown?= a" },
        { "=?unknown-charset?q?plain?=", "plain" },
        // Decoded text is searched again: a decoded word that is an encoded word is decoded too.
        { "=?utf-8?q?=3D=3Futf-8=3Fq=3Fx=3F=3D?=", "x" },
        { "=?utf-8?q?=3D=3Futf-8=3Fq=3FB=3F=3D?= =?utf-8?q?C?=", "BC" },
        { "=??q?x?= =?utf-8?q?", "=??q?x?= =?utf-8?q?" },
    };
    for (const auto& w : words)
        EXPECT_EQ(EmailParser::decodeEncodedWords(QString::fromUtf8(w.in)), QString::fromUtf8(w.out)) << w.in;

    // One call decodes at most ten words, which also bounds the repeated search of decoded text:
    // w1 to w10 are decoded, w11 and w12 stay as they are. The x between the words keeps them from
    // being adjacent, and the blank at the end shows that the result is not trimmed.
    QString twelve;
    for (int i = 1; i <= 12; ++i)
        twelve += QStringLiteral("=?utf-8?q?w%1?= x ").arg(i);
    const QString decoded = EmailParser::decodeEncodedWords(twelve);
    EXPECT_TRUE(decoded.startsWith(QStringLiteral("w1 x w2 x"))) << decoded.toStdString();
    EXPECT_TRUE(decoded.endsWith(QStringLiteral("w10 x =?utf-8?q?w11?= x =?utf-8?q?w12?= x "))) << decoded.toStdString();

    // Parameter names come out in lower case while the value keeps its case, blanks around the
    // equals sign fall away, and a semicolon inside quotes does not end the parameter. Of the two
    // name entries, the empty one does not win.
    const EmailParser::HeaderValue value = EmailParser::parseHeaderValue(
        QStringLiteral(" Multipart/Mixed ; BOUNDARY = \"a;b\" ; flag; name=\"\"; name=x; charset=\"\" "));
    EXPECT_EQ(value.value, QStringLiteral("Multipart/Mixed"));
    EXPECT_EQ(value.params.value(QStringLiteral("boundary")), QStringLiteral("a;b"));
    EXPECT_EQ(value.params.value(QStringLiteral("name")), QStringLiteral("x"));
    // A null and an empty QString compare equal, so this holds whether an empty parameter is
    // stored or left out. flag has no equals sign and must be missing altogether, which is why
    // contains is asked there.
    EXPECT_EQ(value.params.value(QStringLiteral("charset")), QString());
    EXPECT_FALSE(value.params.contains(QStringLiteral("flag")));

    // Without a header line there is no result. In the second case the blank line at the start
    // already ends the header block, so the Subject after it does not count as one.
    EXPECT_FALSE(parse(""));
    EXPECT_FALSE(parse("\r\n\r\nSubject: after a blank line\r\n"));
    EXPECT_FALSE(parse("just text without any header"));
}

TEST(EmailParser, BodiesAndAttachments)
{
    const struct {
        const char* what;
        // The line break before a delimiter belongs to the delimiter, so the part written as
        // "line" and a line break yields just "line". A multipart type without a boundary is not
        // split and therefore keeps its final line break.
        const char* message;
        // Base64 that cannot be decoded is treated by use: as body text, not*base64 is kept as
        // written, whereas an attachment with such content is left out.
        const char* body;
        // The five parts of the names case give three attachments: the zip with undecodable
        // content and the part with an empty body are missing. The text part is marked as an
        // attachment and so does not become the body. An empty Content-Type yields
        // application/octet-stream, and a filename comes back as written, directories included, so
        // callers do not get a bare file name.
        QList<Attachment> attachments;
    } cases[] = {
        { "plain wins over html",
          "Content-Type: multipart/alternative; boundary=b\n\n--b\nContent-Type: text/html\n\n<p>html</p>\n--b\n"
          "Content-Type: text/plain\n\nplain\n--b--\n",
          "plain", {} },
        { "html alone",
          "Content-Type: multipart/alternative; boundary=b\n\n--b\nContent-Type: text/html; charset=utf-8\n"
          "Content-Transfer-Encoding: base64\n\nPHA+SMOkbGxvPC9wPjxicj53ZWx0\n--b--\n",
          "Hällo\n\nwelt", {} },
        // A part without header lines gives an empty plain body, which then wins over the html.
        { "part without headers",
          "Content-Type: multipart/alternative; boundary=b\n\n--b\n\nfirst text\n--b\nContent-Type: text/html\n\n<p>html</p>\n--b--\n",
          "", {} },
        { "soft line breaks",
          "Content-Type: text/plain; charset=iso-8859-1\nContent-Transfer-Encoding: quoted-printable\n\nGr=FC=DFe, eine lange =\nZeile =3D gleich=\n",
          "Grüße, eine lange Zeile = gleich", {} },
        { "invalid base64 text stays as written",
          "Content-Type: text/plain\nContent-Transfer-Encoding: base64\n\nnot*base64\n", "not*base64", {} },
        { "a pdf without a name",
          "Content-Type: multipart/mixed; boundary=\"x y\"\n\npreamble\n--x y\nContent-Type: text/plain\n\nsee attached\n"
          "--x y\nContent-Type: application/pdf\nContent-Transfer-Encoding: base64\n\nJVBERi0x\nLjQ=\n--x y--\nepilogue\n",
          "see attached", { { QStringLiteral("attachment"), QStringLiteral("application/pdf"), "%PDF-1.4" } } },
        { "names from disposition and type",
          "Content-Type: multipart/mixed; boundary=b\n\n"
          "--b\nContent-Type: text/plain\nContent-Disposition: attachment; filename=\"=?utf-8?q?Rechnung_M=C3=A4rz.txt?=\"\n\nline\n"
          "--b\nContent-Type: image/png; name=\"logo.png\"\nContent-Transfer-Encoding: quoted-printable\n\n=89PNG\n"
          "--b\nContent-Type: application/zip\nContent-Transfer-Encoding: base64\n\n!!!\n"
          "--b\nContent-Type: application/octet-stream\nContent-Disposition: attachment\n\n"
          "--b\nContent-Type: \nContent-Disposition: attachment; filename=../../etc/passwd\n\nroot\n--b--\n",
          "", {
              { QStringLiteral("Rechnung März.txt"), QStringLiteral("text/plain"), "line" },
              { QStringLiteral("logo.png"), QStringLiteral("image/png"), "\x89PNG" },
              { QStringLiteral("../../etc/passwd"), QStringLiteral("application/octet-stream"), "root" },
          } },
        { "boundary never occurs", "Content-Type: multipart/mixed; boundary=zzz\n\n--other\n\ntext\n", "", {} },
        { "multipart without boundary", "Content-Type: multipart/mixed\n\n--b\n\ntext\n",
          "", { { QStringLiteral("attachment"), QStringLiteral("multipart/mixed"), "--b\n\ntext\n" } } },
        { "unclosed last part is dropped",
          "Content-Type: multipart/mixed; boundary=b\n\n--b\nContent-Type: text/plain\n\nkept\n--b\nContent-Type: application/pdf\n\nlost\n", "kept", {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<ParsedEmail> mail = parse(c.message);
        ASSERT_TRUE(mail);
        EXPECT_EQ(mail->bodyText, QString::fromUtf8(c.body));
        EXPECT_EQ(mail->attachments, c.attachments);
    }
}

TEST(EmailParser, NestingAndPartCountAreBounded)
{
    // 40 nested multipart levels, an html part at level 20 and the plain text at the bottom:
    // levels beyond 32 are ignored, so the html part is all there is.
    QByteArray deep = "Subject: deep\n";
    // Closing delimiters are collected by prepending, so the innermost level closes first: --L39--
    // ends up in front and --L0-- last. They have to be there because a part that no delimiter
    // follows is dropped.
    QByteArray closing;
    for (int level = 0; level < 40; ++level) {
        deep += "Content-Type: multipart/mixed; boundary=L" + QByteArray::number(level) + "\n\n--L" + QByteArray::number(level) + "\n";
        if (level == 20)
            deep += "Content-Type: text/html\n\n<p>at twenty</p>\n--L20\n";
        closing.prepend("\n--L" + QByteArray::number(level) + "--\n");
    }
    deep += "Content-Type: text/plain\n\nat the bottom" + closing;
    const std::optional<ParsedEmail> nested = EmailParser::parse(deep);
    ASSERT_TRUE(nested);
    // Plain text wins over html, so without the depth limit the body would read "at the bottom".
    // Reaching the limit does not fail the message; the levels above it stay usable.
    EXPECT_EQ(nested->bodyText, QStringLiteral("at twenty"));

    QByteArray wide = "Subject: wide\nContent-Type: multipart/mixed; boundary=b\n\n";
    for (int i = 0; i < 12000; ++i)
        wide += "--b\nContent-Type: application/octet-stream\n\n" + QByteArray::number(i) + "\n";
    wide += "--b--\n";
    const std::optional<ParsedEmail> many = EmailParser::parse(wide);
    ASSERT_TRUE(many);
    // Of the 12000 parts 10000 are kept, and the surplus does not fail the message. Each part
    // holds its own index from 0, so 9999 in the last one shows that the first parts are those
    // kept, in order. The assertion must come before last(), which needs a non-empty list.
    ASSERT_EQ(many->attachments.size(), 10000);
    EXPECT_EQ(many->attachments.last().data, QByteArray("9999"));
}

TEST(EmailParser, HtmlToText)
{
    // Tag names are matched whole: header is not taken for head, styles for style or link for li.
    // Script and style go with their content, even where a script string contains a closing tag.
    const struct {
        // An ampersand that comes from &amp; can start a further reference, so &amp;euro; ends as
        // the euro sign and &amp;amp; as a single ampersand. Numbers that are no characters vanish
        // with their reference: 55296 is the surrogate D800, and 1114112 is hexadecimal 110000,
        // one past the last code point. References without valid digits, unknown names and names
        // without a semicolon stay as written.
        const char* html;
        // The text is not trimmed: a list starts with the line break of its first item, and a
        // closed table row leaves one at the end. In the row with c and d, everything from the
        // first less-than sign to the next greater-than sign goes as one tag, and the blanks left
        // around it shrink to one, giving "c e".
        const char* text;
    } cases[] = {
        { "<HTML><HEAD><title>t</title><STYLE>p{}</STYLE></HEAD><body>A<br>B<BR/>C<br \t/>D</body>", "A\nB\nC\nD" },
        { "<style type=x>a</style>one<script>var s='</p>';</script>two<!-- <p>gone</p> -->three", "onetwothree" },
        { "<header>kept</header><styles>kept too</styles>", "kept\nkept too" },
        { "<ul><li>a</li><LI class=x>b</li><link href=y></ul>", "\na\nb" },
        { "<h1>Title</h1><h7>x</h7><p>para</p><div>div</div><table><tr><td>cell</td></tr></table>", "Title\nx\npara\ndiv\ncell\n" },
        // Cells end in a blank and blocks in a line break, closed or not, so amounts keep apart.
        { "<table><tr><td>Gr. 43</td><td>129,95 &euro;</td></tr><tr><TD>Summe<TD align=right>129,95</table>after",
          "Gr. 43 129,95 €\nSumme 129,95\nafter" },
        { "<ul><li>one<li>two</ul>next<section>block</section><span>in</span>line", "\none\ntwo\nnext\nblock\ninline" },
        { "&amp;lt; &lt;b&gt; &quot;q&quot; &#39;s&#39; &auml;&ouml;&uuml;&Auml;&Ouml;&Uuml;&szlig; a&nbsp;b", "< <b> \"q\" 's' äöüÄÖÜß a b" },
        { "&#8364; &#x20AC; &#0065; &#55296;x &#1114112;y &#99999999999;z &#;", "€ € A x y z &#;" },
        // HTML's whole table of names and hexadecimal references, after the common ones.
        { "&copy; &middot; &Eacute;&eacute; &NotNestedGreaterGreater; &fjlig; &#X1F600; &#xD800;s &#x110000;t &#xZZ; &nosuch; &euro",
          "© · Éé ⪢̸ fj 😀 s t &#xZZ; &nosuch; &euro" },
        { "&amp;euro; AT&amp;T &amp;amp;", "€ AT&T &" },
        { "a \t  b\n\n\n\nc < d <> e", "a b\n\nc e" },
        { "<a href=\"x\"\nclass=y>link</a> <unclosed", "link <unclosed" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(EmailParser::htmlToText(QString::fromUtf8(c.html)), QString::fromUtf8(c.text)) << c.html;

    // Shapes that make a backtracking search quadratic: openings without their end. The result
    // keeps the text; the work stays linear (a quadratic pass would not finish here).
    for (const char* piece : { "<style ", "<script", "<!--", "<head ", "<li ", "<br   ", "</h", "&#1", "<", "&", "&#x", "<td>x" }) {
        SCOPED_TRACE(piece);
        const QString input = QString::fromLatin1(piece).repeated(400000 / qstrlen(piece));
        const QString text = EmailParser::htmlToText(input);
        // The exact text is not compared; what counts is that the call returns at all and does not
        // discard everything after an opening without an end.
        EXPECT_FALSE(text.isEmpty());
    }
}

TEST(EmailParser, NamedReferencesAgreeWithPythonsHtmlModule)
{
    // Every name of Python's table, each between two letters, read by html.unescape.
    const auto peer = TestEnvironment::runPython(QStringLiteral(R"PY(
import html, html.entities, json, sys
names = sorted(n for n in html.entities.html5 if n.endswith(";"))
json.dump({n: html.unescape("a&" + n + "b") for n in names}, sys.stdout)
)PY"));
    ASSERT_TRUE(peer.ok()) << peer.standardError.constData();
    const QJsonObject expected = QJsonDocument::fromJson(peer.standardOutput).object();
    // The loop below walks Python's names, so a name that only our table has would show up nowhere
    // but in this count. Names without the final semicolon are filtered out by the script and take
    // no part.
    ASSERT_EQ(expected.size(), HtmlEntities::count());
    int compared = 0;
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        // The common names keep their own replacements (a plain blank for a no-break space),
        // and white space runs become one blank.
        const QString name = it.key();
        if (name == u"nbsp;" || name == u"Tab;")
            continue;
        EXPECT_EQ(EmailParser::htmlToText(QStringLiteral("a&") + name + QStringLiteral("b")), it.value().toString())
            << name.toStdString();
        ++compared;
    }
    // The count proves that exactly the two names skipped above were left out: if one of them were
    // missing from Python's table, compared would be one higher.
    EXPECT_EQ(compared, HtmlEntities::count() - 2);
}
