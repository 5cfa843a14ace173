#include "extraction/RtfText.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    QByteArray rtf;
    QString text;
};

TEST(RtfTextTest, ReadsTheBodyText)
{
    const std::vector<Case> cases = {
        { "paragraphs, line breaks, tabs", R"({\rtf1\ansi one\par two\line three\tab four\par})", "one\ntwo\nthree\tfour\n" },
        { "control word delimiters", R"({\rtf1 a\b bold\b0 -\i0\par b})", "abold-\nb" },
        { "escaped specials", R"({\rtf1 \{x\} \\ y\~z\_w})", "{x} \\ y\u00A0z\u2011w" },
        { "windows-1252 bytes", R"({\rtf1\ansi\ansicpg1252 M\'fcller \'80 \'93q\'94})", "M\u00FCller \u20AC \u201Cq\u201D" },
        { "named punctuation", R"({\rtf1 a\emdash b\endash c\bullet\lquote d\rquote\ldblquote e\rdblquote})",
          "a\u2014b\u2013c\u2022\u2018d\u2019\u201Ce\u201D" },
        { "unicode with one fallback", R"({\rtf1\uc1 \u252?ber \u-3913?})", "\u00FCber \uF0B7" },
        { "unicode with two fallbacks and a hex one", R"({\rtf1\uc2 \u8364\'80\'80 x\uc0\u8364 y})", "\u20AC x\u20ACy" },
        { "surrogate pair", R"({\rtf1\uc1 \u-10179?\u-8704?})", QString::fromUtf8("\xF0\x9F\x98\x80") },
        { "fallback scope ends with the group", R"({\rtf1{\uc3\u1076?}ab})", "\u0434ab" },
        { "code page of the font", R"({\rtf1\ansi{\fonttbl{\f0 Arial;}{\f1\fcharset204 Arial Cyr;}}\f1 \'cf\'f0\'e8\f0 \'e9})",
          "\u041F\u0440\u0438\u00E9" },
        { "double-byte code page", R"({\rtf1\ansi{\fonttbl{\f0\fcharset128 MS Mincho;}}\f0 \'93\'fa\'96\'7b})", "\u65E5\u672C" },
        { "document code page", R"({\rtf1\ansi\ansicpg1251 \'c4\'e0})", "\u0414\u0430" },
        { "mac roman", R"({\rtf1\mac \'8a\'a5})", "\u00E4\u2022" },
        { "default font decides", R"({\rtf1\ansi\deff1{\fonttbl{\f0 A;}{\f1\fcharset161 G;}}\'e1})", "\u03B1" },
        { "skipped destinations",
          R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red0\green0\blue0;}{\stylesheet{\s0 Normal;}}{\info{\title T}{\author A}})"
          R"({\header Head}{\footer Foot}{\*\generator Writer}{\*\unknownthing x}Body{\footnote note}{\pict 0a0b}.})",
          "Body." },
        { "field shows its result", R"({\rtf1 see {\field{\*\fldinst HYPERLINK "http://x"}{\fldrslt the site}}.})", "see the site." },
        { "list text kept", R"({\rtf1{\listtext 1.\tab}First\par})", "1.\tFirst\n" },
        { "hidden text", R"({\rtf1 shown{\v hidden} again\v no\v0  yes})", "shown again yes" },
        { "table cells and rows", R"({\rtf1\trowd\cellx1000\cellx2000 a\cell b\cell\row\trowd c\cell d\cell\row})", "a\tb\nc\td\n" },
        { "binary data skipped", QByteArray("{\\rtf1 x{\\*\\blipuid 1}\\bin4 }{\\\\y}"), "xy" },
        { "line break written as backslash-newline", "{\\rtf1 a\\\nb}", "a\nb" },
        { "raw line breaks are not text", "{\\rtf1 a\r\nb\n c}", "ab c" },
        { "text after the closing brace ignored", R"({\rtf1 in}out)", "in" },
        { "unterminated document", R"({\rtf1 open{\b bold)", "openbold" },
        { "leading white space and BOM", "\xEF\xBB\xBF \n{\\rtf1 ok}", "ok" },
        { "empty document", R"({\rtf1})", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QString> text = RtfText::plainText(c.rtf);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(*text, c.text);
    }
}

TEST(RtfTextTest, RefusesWhatIsNotRtf)
{
    for (const QByteArray& bytes : { QByteArray(), QByteArray("plain text"), QByteArray("{\\rt"),
                                     QByteArray("%PDF-1.7"), QByteArray("{\\pard x}") })
        EXPECT_FALSE(RtfText::plainText(bytes).has_value()) << bytes.constData();
}

TEST(RtfTextTest, SurvivesHostileNesting)
{
    QByteArray deep = "{\\rtf1 ";
    deep += QByteArray(200000, '{') + "x" + QByteArray(200000, '}') + "y}";
    EXPECT_EQ(RtfText::plainText(deep), QStringLiteral("xy"));

    QByteArray unclosed = "{\\rtf1 " + QByteArray(100000, '{') + "z";
    EXPECT_EQ(RtfText::plainText(unclosed), QStringLiteral("z"));

    // Truncated escapes at the very end.
    for (const char* tail : { "\\", "\\'", "\\'4", "\\u", "\\u-", "\\bin99999" })
        EXPECT_TRUE(RtfText::plainText(QByteArray("{\\rtf1 a") + tail).has_value()) << tail;
}

// The words of a text in order, so that line breaks between table cells do not matter.
QStringList words(const QString& text)
{
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// A document written by LibreOffice reads as LibreOffice's own text export and as unrtf reads it.
TEST(RtfTextTest, AgreesWithLibreOfficeAndUnrtf)
{
    QM_REQUIRE_PROGRAM("soffice");
    QTemporaryDir dir;
    const QString html = QString::fromUtf8(R"(<html><head><meta charset="utf-8"></head><body>
<h1>Rechnung Nr. 2024-117</h1>
<p>Sehr geehrte Frau Müller, anbei die Übersicht — Größe: 12 €.</p>
<p>Русский текст, ελληνικά, 日本語の文書, עברית, emoji 😀 and “quotes”.</p>
<table><tr><td>Posten</td><td>Betrag</td></tr><tr><td>Miete</td><td>850,00</td></tr></table>
<p>Letzte Zeile<br>nach Umbruch.</p><p>{Klammern} und \Rückstrich</p>
</body></html>)");
    ASSERT_TRUE(TestEnvironment::writeFile(dir.filePath("doc.html"), html.toUtf8()));
    const QString profile = QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(dir.filePath("profile")).toString();
    auto soffice = [&](const QStringList& arguments) {
        const auto result = TestEnvironment::run("soffice", QStringList { profile, "--headless" } + arguments, {}, 180000,
                                                 dir.path());
        ASSERT_TRUE(result.ok()) << result.standardError.constData();
    };
    soffice({ "--convert-to", "rtf:Rich Text Format", "--outdir", dir.path(), dir.filePath("doc.html") });
    const QByteArray rtf = TestEnvironment::readFile(dir.filePath("doc.rtf"));
    ASSERT_FALSE(rtf.isEmpty());
    soffice({ "--infilter=Rich Text Format", "--convert-to", "txt:Text (encoded):UTF8", "--outdir", dir.filePath("txt"),
              dir.filePath("doc.rtf") });
    QString exported = QString::fromUtf8(TestEnvironment::readFile(dir.filePath("txt/doc.txt")));
    if (exported.startsWith(QChar(0xFEFF)))
        exported.remove(0, 1);

    const std::optional<QString> ours = RtfText::plainText(rtf);
    ASSERT_TRUE(ours.has_value());
    EXPECT_EQ(words(*ours), words(exported));
    EXPECT_TRUE(ours->contains(QStringLiteral("Posten\tBetrag\nMiete\t850,00\n"))) << ours->toStdString();

    if (!TestEnvironment::hasProgram("unrtf"))
        return;
    const auto unrtf = TestEnvironment::run("unrtf", { "--html", dir.filePath("doc.rtf") });
    ASSERT_TRUE(unrtf.ok());
    // unrtf writes characters as entities, those beyond the BMP as two surrogate entities.
    const auto text = TestEnvironment::runPython(R"(
import html, re, sys
page = sys.stdin.buffer.read().decode('utf-8', 'replace')
body = page[page.find('<body>'):]
body = re.sub(r'&#(5[5-7]\d{3});&#(5[6-7]\d{3});',
              lambda m: chr(0x10000 + ((int(m.group(1)) - 0xD800) << 10) + (int(m.group(2)) - 0xDC00)), body)
body = re.sub(r'<br>|</td>|</tr>', ' ', body)
sys.stdout.buffer.write(html.unescape(re.sub(r'<[^>]*>', '', body)).encode('utf-8'))
)", {}, unrtf.standardOutput);
    ASSERT_TRUE(text.ok()) << text.standardError.constData();
    EXPECT_EQ(words(*ours), words(QString::fromUtf8(text.standardOutput)));
}

} // namespace
