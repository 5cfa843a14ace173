// Office, mail and Outlook readers on large inputs: a 50,000-cell workbook, a 10 MB mail, a 20 MB
// Outlook message, and 10 MB of HTML without closing brackets. With QM_BENCH_INPUTS=<folder> the
// inputs are also written there (ledger.xlsx, big.eml, big.msg), so that other programs can be
// timed on the same files; bench/extraction_peers.sh does so with Python's email package and
// msgconvert.
#include "CorvellanCore/extraction/CompoundFileBuilder.h"
#include "support/InMemoryZip.h"

#include "extraction/EmailParser.h"
#include "extraction/MsgParser.h"
#include "extraction/OfficeTextExtractor.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

namespace {

// Does nothing when the variable is unset or empty, and skips a file that can't be opened without
// a message. An existing file of that name is overwritten. The benchmarks call it before their
// timed loops, so disk access stays out of the figures.
void writeInput(const char* name, const QByteArray& bytes)
{
    const QString folder = qEnvironmentVariable("QM_BENCH_INPUTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + QLatin1String(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// Returns exactly the requested number of bytes. The division rounds down, so one more copy covers
// the remainder before the cut: for 100 bytes the 79-byte line is repeated twice and 158 bytes are
// cut to 100. The cut goes by bytes and can fall inside a line or a multi-byte character.
QByteArray prose(qsizetype bytes)
{
    // The literal is split before "ber" because b and e are hex digits and would otherwise be read
    // as part of the preceding escape.
    static const QByteArray line = "Sehr geehrte Damen und Herren, anbei die Rechnung f\xC3\xBCr M\xC3\xA4rz \xC3\xBC" "ber 129,90 \xE2\x82\xAC.\n";
    return line.repeated(bytes / line.size() + 1).left(bytes);
}

const QByteArray& workbook()
{
    // Built on the first call and kept, so later calls return the same bytes without building them
    // again.
    static const QByteArray bytes = [] {
        // 5,000 rows of 10 columns: names and texts as shared strings, amounts and dates as numbers.
        QByteArray shared = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sst>";
        // A shared string is addressed by its position in this list, so the order gives the
        // indexes 0 to 4999.
        for (int i = 0; i < 5000; ++i)
            shared += "<si><t>Kunde " + QByteArray::number(i) + " GmbH</t></si>";
        shared += "</sst>";
        QByteArray sheet = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet><sheetData>";
        for (int row = 1; row <= 5000; ++row) {
            sheet += "<row r=\"" + QByteArray::number(row) + "\">";
            for (int col = 0; col < 10; ++col) {
                // A single letter names the column, which holds for the ten columns A to J but not
                // beyond 26.
                const QByteArray ref = QByteArray(1, char('A' + col)) + QByteArray::number(row);
                // Even columns hold an index into the shared strings, odd ones a plain number. In
                // row 1, C1 gets index (7 + 2) % 5000 = 9, which is "Kunde 9 GmbH", and B1 gets
                // 12.5 + 1 = 13.5. The modulus keeps the index within the 5,000 strings.
                if (col % 2 == 0)
                    sheet += "<c r=\"" + ref + "\" t=\"s\"><v>" + QByteArray::number((row * 7 + col) % 5000) + "</v></c>";
                else
                    sheet += "<c r=\"" + ref + "\"><v>" + QByteArray::number(row * 12.5 + col) + "</v></c>";
            }
            sheet += "</row>";
        }
        sheet += "</sheetData></worksheet>";
        // The id rId1 has to match the relationship below, whose target is relative to xl/ and so
        // leads to the entry xl/worksheets/sheet1.xml.
        const QByteArray workbookXml = "<workbook xmlns:r=\"r\"><sheets><sheet name=\"Rechnungen\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
        const QByteArray rels = "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>";
        return InMemoryZip::build({ { QStringLiteral("xl/workbook.xml"), workbookXml },
                                    { QStringLiteral("xl/_rels/workbook.xml.rels"), rels },
                                    { QStringLiteral("xl/sharedStrings.xml"), shared },
                                    { QStringLiteral("xl/worksheets/sheet1.xml"), sheet } });
    }();
    return bytes;
}

// Wraps the encoded data at 76 characters, the longest line MIME allows for base64, and ends each
// line, the last included, with CRLF. Empty data gives an empty result.
QByteArray base64Lines(const QByteArray& data)
{
    const QByteArray encoded = data.toBase64();
    QByteArray out;
    // Two bytes per full line plus two for a shorter last one: 100 bytes encode to 136 characters,
    // and 136 + 2 + 2 = 140 is just what the lines of 76 and 60 take.
    out.reserve(encoded.size() + encoded.size() / 76 * 2 + 2);
    for (qsizetype i = 0; i < encoded.size(); i += 76)
        out += encoded.mid(i, 76) + "\r\n";
    return out;
}

// Nests a text and an HTML version of the same prose in an inner multipart, followed by four
// attachments in the outer one. Base64 adds a third, which brings four times 1.5 MB and the two
// bodies to roughly 10 MB.
const QByteArray& bigMail()
{
    static const QByteArray bytes = [] {
        QByteArray mail = "From: =?utf-8?q?J=C3=B6rg_M=C3=BCller?= <joerg@example.de>\r\nTo: anna@example.de\r\n"
                          "Subject: =?utf-8?q?Rechnung_f=C3=BCr_M=C3=A4rz?=\r\nDate: Tue, 02 Jan 2024 10:00:00 +0100\r\n"
                          "MIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=\"outer\"\r\n\r\n"
                          "--outer\r\nContent-Type: multipart/alternative; boundary=\"inner\"\r\n\r\n"
                          "--inner\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
        mail += base64Lines(prose(700 * 1024));
        mail += "--inner\r\nContent-Type: text/html; charset=utf-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
        // Each line break becomes a paragraph boundary, so the HTML body has thousands of short
        // elements rather than one long run of text.
        mail += base64Lines("<html><body><p>" + prose(700 * 1024).replace("\n", "</p><p>") + "</p></body></html>");
        // The inner multipart has to be closed before the next outer boundary, or the attachments
        // would not stand beside the bodies.
        mail += "--inner--\r\n";
        for (int i = 0; i < 4; ++i) {
            mail += "--outer\r\nContent-Type: application/pdf; name=\"scan" + QByteArray::number(i) + ".pdf\"\r\n"
                    "Content-Disposition: attachment; filename=\"scan" + QByteArray::number(i) + ".pdf\"\r\n"
                    "Content-Transfer-Encoding: base64\r\n\r\n";
            // A different fill letter gives each attachment its own content; the bytes are filler,
            // not a readable PDF.
            mail += base64Lines(QByteArray(1536 * 1024, char('a' + i)));
        }
        mail += "--outer--\r\n";
        return mail;
    }();
    return bytes;
}

const QByteArray& bigMessage()
{
    using namespace CompoundFileBuilder;
    static const QByteArray bytes = [] {
        // The time is given as Unix seconds, moved to the 1601 epoch and scaled to ticks of 100
        // nanoseconds; the ull suffixes keep the arithmetic in 64 bits.
        QList<Node> nodes {
            messageProperties((1704467220ull + 11644473600ull) * 10000000ull),
            stringProperty("0037", QStringLiteral("Rechnung für März")),
            stringProperty("0C1A", QStringLiteral("Jörg Müller")),
            stringProperty("5D01", QStringLiteral("joerg@example.de")),
            stringProperty("0C1F", QStringLiteral("joerg@example.de")),
            stringProperty("0E04", QStringLiteral("Anna Schmidt")),
            stringProperty("1000", QString::fromUtf8(prose(1024 * 1024))),
            stringProperty("007D", QStringLiteral("Received: by mx.example.de\r\nDate: Tue, 2 Jan 2024 10:00:00 +0100\r\n")),
        };
        // Three attachments of 6 MB supply most of the size, so copying long streams weighs
        // heavily in the timing.
        for (int i = 0; i < 3; ++i)
            nodes.append(attachment(i, { binaryProperty("3701", QByteArray(6 * 1024 * 1024, char('a' + i))),
                                         stringProperty("3707", QStringLiteral("scan%1.pdf").arg(i)),
                                         stringProperty("370E", QStringLiteral("application/pdf")) }));
        // A hundred attachments of 1,000 bytes add many small entries to the few large ones.
        // Numbering goes on from 3, so no attachment index is used twice.
        for (int i = 3; i < 103; ++i)
            nodes.append(attachment(i, { binaryProperty("3701", QByteArray(1000, char('0' + i % 10))),
                                         stringProperty("3707", QStringLiteral("note%1.txt").arg(i)) }));
        return build(nodes).bytes;
    }();
    return bytes;
}

void BM_XlsxText50000Cells(benchmark::State& state)
{
    const QByteArray& bytes = workbook();
    writeInput("ledger.xlsx", bytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(OfficeTextExtractor::extractText(bytes, QStringLiteral("xlsx")));
    // Throughput refers to the bytes of the archive, not to the XML inside or the extracted text.
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_XlsxText50000Cells)->Unit(benchmark::kMillisecond);

void BM_EmlParse10MB(benchmark::State& state)
{
    const QByteArray& bytes = bigMail();
    writeInput("big.eml", bytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(EmailParser::parse(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_EmlParse10MB)->Unit(benchmark::kMillisecond);

void BM_MsgParse20MB(benchmark::State& state)
{
    const QByteArray& bytes = bigMessage();
    writeInput("big.msg", bytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(MsgParser::parse(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_MsgParse20MB)->Unit(benchmark::kMillisecond);

void BM_HtmlToTextUnclosed10MB(benchmark::State& state)
{
    // Only the p tag has its own closing bracket; the three tags after it run into the next piece.
    // No closing style tag follows anywhere, so a search for one from every opening would walk to
    // the end each time and grow quadratically. The 291,271 repeats give about 10 million
    // characters.
    const QString html = QStringLiteral("<p>text <li class=x <style <a href=").repeated(10 * 1024 * 1024 / 36);
    for (auto _ : state)
        benchmark::DoNotOptimize(EmailParser::htmlToText(html));
    state.SetBytesProcessed(state.iterations() * html.size() * 2);
}
BENCHMARK(BM_HtmlToTextUnclosed10MB)->Unit(benchmark::kMillisecond);

} // namespace

// The macro's main creates no Qt application object, so benchmarks added here can't rely on one,
// unlike those that need widgets or an event loop.
BENCHMARK_MAIN();
