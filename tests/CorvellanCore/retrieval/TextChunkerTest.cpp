#include "RetrievalTestSupport.h"
#include "foundation/Text.h"
#include "retrieval/TextChunker.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using TextChunker::Characters;
using TextChunker::Chunk;
using TextChunker::Groesse;
using TextChunker::Piece;

namespace {

QString u8(const char* text) { return QString::fromUtf8(text); }

// n characters of one repeated letter: no white space, no sentence end.
QString run(qsizetype n, char c = 'x') { return QString(n, QLatin1Char(c)); }

QList<Chunk> chunkOnePage(const QString& text, std::optional<qint64> page = 1) { return TextChunker::chunk({ { page, text } }); }

} // namespace

TEST(TextChunker, NormalizesWhiteSpaceAndSqueezesListBreaks)
{
    const QString longLine = run(80, 'L');
    struct Case {
        QString text;
        QString normalized;
    } cases[] = {
        { u8("a\u00A0b"), u8("a b") },
        { u8("a  \t\nb \t\n  c"), u8("a\nb\nc") },
        { longLine + u8("\n\n\n\n") + longLine, longLine + u8("\n\n") + longLine },
        // Blank lines between short lines close up; next to running text they stay.
        { u8("Milch\n\nEier\n\n\nBrot"), u8("Milch\nEier\nBrot") },
        { longLine + u8("\n\nkurz"), longLine + u8("\n\nkurz") },
        { u8("kurz\n\n") + longLine, u8("kurz\n\n") + longLine },
        { run(79) + u8("\n\nkurz"), run(79) + u8("\nkurz") },
        // Blank lines without a non-empty line on one side stay.
        { u8("\n\nkurz\n\n"), u8("\n\nkurz\n\n") },
        // Line breaks of other systems become line feeds.
        { u8("Zeile eins\r\n\r\n") + longLine + u8("\rdrei"), u8("Zeile eins\n\n") + longLine + u8("\ndrei") },
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextChunker::normalizedWhitespace(c.text), c.normalized) << c.text.toStdString();
}

TEST(TextChunker, ChunkSizeFollowsTheWritingScript)
{
    EXPECT_EQ(Groesse::fuer(Textschrift::lateinisch), (Groesse { 1800, 200 }));
    EXPECT_EQ(Groesse::fuer(Textschrift::kyrillisch), (Groesse { 1800, 200 }));
    EXPECT_EQ(Groesse::fuer(Textschrift::cjk), (Groesse { 600, 70 }));
    EXPECT_EQ(Groesse::fuer(Textschrift::thai), (Groesse { 600, 70 }));
    EXPECT_EQ(Groesse::fuer(Textschrift::arabisch), (Groesse { 1200, 130 }));
    EXPECT_EQ(Groesse::fuer(Textschrift::indisch), (Groesse { 1200, 130 }));

    // A Chinese text: pieces of 600 characters overlapping by 70.
    QString chinese;
    for (int i = 0; i < 1500; ++i)
        chinese += QChar(0x4E00 + i % 500);
    const QList<Chunk> chunks = chunkOnePage(chinese);
    ASSERT_EQ(chunks.size(), 3);
    EXPECT_EQ(chunks[0].text, chinese.left(600));
    EXPECT_EQ(chunks[1].text, chinese.mid(530, 600));
    EXPECT_EQ(chunks[2].text, chinese.mid(1060));
}

TEST(TextChunker, PlainChunksOfPages)
{
    EXPECT_TRUE(TextChunker::chunk({}).isEmpty());
    EXPECT_TRUE(TextChunker::chunk({ { 1, u8(" \n\t ") }, { 2, QString() } }).isEmpty());

    // A blank page gives no page start; the text's page is its own.
    const QString text = QString(u8("Ein Satz ohne Ende und ohne Absatz ")).repeated(14).trimmed();
    const QList<Chunk> one = TextChunker::chunk({ { 1, u8("   ") }, { 2, u8("\n  ") + text + u8("  \n") } });
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one[0], (Chunk { 0, 2, text, std::nullopt }));

    // A page break is a paragraph break: the piece ends at the first page's end, and the next
    // piece, starting in the overlap, is on the first page still.
    const QList<Chunk> two = TextChunker::chunk({ { 7, run(1000, 'a') }, { 8, run(2500, 'b') } });
    ASSERT_EQ(two.size(), 3);
    EXPECT_EQ(two[0], (Chunk { 0, 7, run(1000, 'a'), std::nullopt }));
    EXPECT_EQ(two[1], (Chunk { 1, 7, run(199, 'a') + u8("\n\n") + run(1599, 'b'), std::nullopt }));
    EXPECT_EQ(two[2], (Chunk { 2, 8, run(1101, 'b'), std::nullopt }));
}

TEST(TextChunker, PiecesEndAtParagraphSentenceOrHardEnd)
{
    // 4000 characters without breaks: pieces [0, 1800), [1600, 3400), [3200, 4000).
    QString letters;
    for (int i = 0; i < 4000; ++i)
        letters += QChar(u'a' + i % 26);
    const Characters plain(letters);
    const Groesse latin = Groesse::fuer(Textschrift::lateinisch);
    EXPECT_EQ(TextChunker::split(plain, 0, 4000, latin),
              (QList<Piece> { { 0, letters.mid(0, 1800) }, { 1600, letters.mid(1600, 1800) }, { 3200, letters.mid(3200) } }));
    EXPECT_TRUE(TextChunker::split(plain, 10, 10, latin).isEmpty());

    auto breakOf = [](QString text, std::initializer_list<std::pair<int, char16_t>> marks, qsizetype length = 1800) {
        for (const auto& [at, c] : marks)
            text[at] = QChar(c);
        return TextChunker::bestBreak(Characters(text), 0, length, length);
    };
    const QString x = run(4000);
    // The latest paragraph break wins over a later sentence end.
    EXPECT_EQ(breakOf(x, { { 1499, u'\n' }, { 1500, u'\n' }, { 1700, u'.' }, { 1701, u' ' } }), 1500);
    EXPECT_EQ(breakOf(x, { { 1700, u'.' }, { 1701, u' ' } }), 1701);
    EXPECT_EQ(breakOf(x, { { 1700, u'?' }, { 1701, u'\n' } }), 1701);
    // A mark without white space after it, or right before the hard end, ends nothing.
    EXPECT_EQ(breakOf(x, { { 1700, u'.' } }), 1800);
    EXPECT_EQ(breakOf(x, { { 1799, u'.' }, { 1800, u' ' } }), 1800);
    // Marks before the earliest break (half the length) are not looked at.
    EXPECT_EQ(breakOf(x, { { 800, u'.' }, { 801, u' ' } }), 1800);
    // Devanagari danda and the ideographic full stop (no space needed).
    EXPECT_EQ(breakOf(x, { { 1600, u'\u0964' }, { 1601, u' ' } }), 1601);
    EXPECT_EQ(breakOf(run(1000), { { 500, u'\u3002' } }, 600), 501);
    // Thai without marks is cut after its last space; Latin in the same place at the hard end.
    QString thai;
    for (int i = 0; i < 1000; ++i)
        thai += QChar(i % 50 == 20 ? 0x20 : 0x0E01 + i % 40);
    EXPECT_EQ(TextChunker::bestBreak(Characters(thai), 0, 600, 600), 571);
    EXPECT_EQ(breakOf(x, { { 1749, u' ' } }), 1800);
}

TEST(TextChunker, OutlinedDocumentsChunkAlongTheirSections)
{
    const QString body1000 = run(1000, 'b');
    const QString page1 = u8("Vorbemerkung ohne Überschrift.\n"
                             "\n"
                             "# Chapter 1\n"
                             "Short text one.\n"
                             "# Chapter 2\n"
                             "Intro of chapter two.\n"
                             "## 2.1 Scope\n")
                        + body1000 + u8("\n## 2.2 Terms\n") + body1000;
    const QString page2 = u8("# Chapter 3\n"
                             "Short text three.\n"
                             "# Chapter 4\n"
                             "## 4.1 Small\n"
                             "small one\n"
                             "## 4.2 Small\n"
                             "small two\n"
                             "## 4.3 Large\n")
                        + run(1900, 'c');
    const QList<Chunk> chunks = TextChunker::chunk({ { 1, page1 }, { 2, page2 } });
    const QList<Chunk> expected {
        { 0, 1, u8("Vorbemerkung ohne Überschrift."), std::nullopt },
        // Short top-level sections stay apart, start with their heading and carry no prefix.
        { 1, 1, u8("# Chapter 1\nShort text one."), u8("Chapter 1") },
        // A long section: its own text, then each subsection that fits with the path in front.
        { 2, 1, u8("# Chapter 2\nIntro of chapter two."), u8("Chapter 2") },
        { 3, 1, u8("Chapter 2 › 2.1 Scope\n\n## 2.1 Scope\n") + body1000, u8("Chapter 2 › 2.1 Scope") },
        { 4, 1, u8("Chapter 2 › 2.2 Terms\n\n## 2.2 Terms\n") + body1000, u8("Chapter 2 › 2.2 Terms") },
        { 5, 2, u8("# Chapter 3\nShort text three."), u8("Chapter 3") },
        // A heading-only section makes no chunk; its short subsections go together under its path.
        { 6, 2, u8("Chapter 4\n\n## 4.1 Small\nsmall one\n## 4.2 Small\nsmall two"), u8("Chapter 4") },
        { 7, 2, u8("Chapter 4 › 4.3 Large\n\n## 4.3 Large\n") + run(1787, 'c'), u8("Chapter 4 › 4.3 Large") },
        { 8, 2, u8("Chapter 4 › 4.3 Large\n\n") + run(313, 'c'), u8("Chapter 4 › 4.3 Large") },
    };
    ASSERT_EQ(chunks.size(), expected.size());
    for (qsizetype i = 0; i < chunks.size(); ++i)
        EXPECT_EQ(chunks[i], expected[i]) << "chunk " << i << ": " << chunks[i].text.left(60).toStdString();

    // Switched off, the same document is cut into plain pieces without paths.
    DefaultsKey setting(TextChunker::structuredChunkingKey);
    setting.set(false);
    EXPECT_FALSE(TextChunker::structuredChunkingEnabled());
    const QList<Chunk> plain = TextChunker::chunk({ { 1, page1 }, { 2, page2 } });
    ASSERT_FALSE(plain.isEmpty());
    for (const Chunk& c : plain)
        EXPECT_EQ(c.headingPath, std::nullopt);
    setting.set(u8("no"));
    EXPECT_TRUE(TextChunker::structuredChunkingEnabled());
}

// The character counts agree with an independent grapheme segmentation (Python's regex \X):
// a Devanagari text with emoji sequences and combining marks, without spaces or sentence marks,
// is cut into pieces of exactly 1200 characters that overlap by exactly 130. (Conjuncts joined
// by a virama are left out: Unicode 15.1 made them one character, which ICU already does and
// Debian's regex module does not yet.)
TEST(TextChunker, PieceLengthsAgreeWithPythonGraphemes)
{
    QM_REQUIRE_PYTHON_MODULE("regex");
    const QStringList units { u8("कि"), u8("👩‍👩‍👧"), u8("e\u0301"), u8("नीं"), u8("🇩🇪"), u8("ह\u093C"), u8("ग") };
    QString text;
    for (int i = 0; i < 3000; ++i)
        text += units[(i * 7 + i / 3) % units.size()];
    const QList<Chunk> chunks = chunkOnePage(text);
    ASSERT_GE(chunks.size(), 3);
    QJsonArray pieces;
    for (const Chunk& c : chunks)
        pieces.append(c.text);
    const auto result = TestEnvironment::runPython(QStringLiteral(R"(
import json, sys, regex
pieces = json.load(sys.stdin)
lengths = [len(regex.findall(r'\X', p)) for p in pieces]
overlaps = all(regex.findall(r'\X', b)[:130] == regex.findall(r'\X', a)[-130:] for a, b in zip(pieces, pieces[1:]))
print(json.dumps({"lengths": lengths, "overlaps": overlaps}))
)"),
                                                   {}, QJsonDocument(pieces).toJson());
    ASSERT_TRUE(result.ok()) << result.standardError.constData();
    const QJsonObject report = QJsonDocument::fromJson(result.standardOutput).object();
    const QJsonArray lengths = report.value(QStringLiteral("lengths")).toArray();
    ASSERT_EQ(lengths.size(), chunks.size());
    for (qsizetype i = 0; i + 1 < lengths.size(); ++i)
        EXPECT_EQ(lengths[i].toInt(), 1200) << "piece " << i;
    EXPECT_LE(lengths.last().toInt(), 1200);
    EXPECT_EQ(lengths.last().toInt(), Unicode::graphemeCount(chunks.last().text));
    EXPECT_TRUE(report.value(QStringLiteral("overlaps")).toBool());
}

// Debian's licence texts, chunked as one page each, against chunk lists checked by hand once
// (set QM_WRITE_GOLDEN=1 to write them anew). Each line: seq, heading path, length, start, end.
TEST(TextChunker, LicenceTextsGiveTheirGoldenChunkLists)
{
    for (const char* name : { "GPL-3", "Apache-2.0", "MPL-2.0" }) {
        const QString source = QStringLiteral("/usr/share/common-licenses/") + QLatin1String(name);
        if (!QFile::exists(source))
            GTEST_SKIP() << "base-files' licence texts are not installed";
        const QList<Chunk> chunks = chunkOnePage(QString::fromUtf8(TestEnvironment::readFile(source)));
        QStringList lines;
        for (const Chunk& c : chunks) {
            auto oneLine = [](QString s) { return s.replace(QLatin1Char('\n'), QStringLiteral("⏎")); };
            lines.append(QStringLiteral("%1\t%2\t%3\t%4\t%5")
                             .arg(c.seq)
                             .arg(c.headingPath.value_or(QStringLiteral("-")))
                             .arg(Unicode::graphemeCount(c.text))
                             .arg(oneLine(Unicode::graphemePrefix(c.text, 50)), oneLine(Unicode::graphemeSuffix(c.text, 30))));
        }
        const QString golden = TestEnvironment::fixture(QStringLiteral("retrieval/") + QLatin1String(name) + QStringLiteral(".chunks"));
        const QByteArray actual = lines.join(QLatin1Char('\n')).toUtf8() + '\n';
        if (qEnvironmentVariableIsSet("QM_WRITE_GOLDEN")) {
            ASSERT_TRUE(TestEnvironment::writeFile(golden, actual));
            continue;
        }
        EXPECT_EQ(QString::fromUtf8(actual), QString::fromUtf8(TestEnvironment::readFile(golden))) << name;
    }
}

// A page of 5 MB without a line feed, with lone surrogates in it, is cut like any long text.
TEST(TextChunker, AHugePageWithoutLineFeedsIsCutInBoundedPieces)
{
    QString page;
    page.reserve(5 * 1024 * 1024);
    while (page.size() < 5 * 1024 * 1024)
        page += QStringLiteral("Wort ohne Ende ");
    page[100] = QChar(0xD800);
    page[4000] = QChar(0xDFFF);
    const QList<Chunk> chunks = chunkOnePage(page);
    ASSERT_GT(chunks.size(), 3000);
    for (const Chunk& c : chunks)
        ASSERT_LE(Unicode::graphemeCount(c.text), 1800);
    EXPECT_EQ(chunks.last().seq, chunks.size() - 1);
}
