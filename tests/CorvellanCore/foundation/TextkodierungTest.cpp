#include "foundation/Textkodierung.h"

#include "support/QtPrinters.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace Textkodierung;

namespace Textkodierung {
void PrintTo(const Kodierung& k, std::ostream* os)
{
    *os << k.name().toStdString();
}
void PrintTo(const Ergebnis& e, std::ostream* os)
{
    *os << '"' << e.text.toStdString() << "\" as " << e.kodierung.name().toStdString();
}
} // namespace Textkodierung

namespace {

Kodierung named(const char* name)
{
    const std::optional<Kodierung> k = kodierung(QString::fromLatin1(name));
    EXPECT_TRUE(k) << name;
    return k.value_or(Kodierung());
}

// The bytes of a UTF-8 text in another encoding, made by iconv (a converter none of us wrote).
QByteArray iconv(const QString& text, const char* to)
{
    const auto r = TestEnvironment::run(QStringLiteral("iconv"), { QStringLiteral("-f"), QStringLiteral("UTF-8"), QStringLiteral("-t"), QString::fromLatin1(to) },
                                        text.toUtf8());
    EXPECT_TRUE(r.ok()) << to << ": " << r.standardError.toStdString();
    return r.standardOutput;
}

QByteArray hex(const char* h)
{
    return QByteArray::fromHex(h);
}

} // namespace

TEST(Textkodierung, DetectsEachCandidateFromIconvBytes)
{
    QM_REQUIRE_PROGRAM("iconv");
    struct Row {
        const char* iconvName;
        const char* expected; // the encoding erkenne must report
        QString text;
    };
    const QList<Row> rows {
        { "SHIFT_JIS", "shift_jis", QStringLiteral("お世話になっております。請求書を送付いたしますので、ご確認のほどよろしくお願いいたします。") },
        { "EUC-JP", "euc-jp", QStringLiteral("お世話になっております。請求書を送付いたしますので、ご確認のほどよろしくお願いいたします。") },
        { "GB18030", "gb18030", QStringLiteral("尊敬的客户，您好！随函附上本次交货的发票，请查收。如有疑问，请随时与我们联系。此致敬礼，张伟") },
        { "BIG5", "big5", QStringLiteral("尊敬的客戶，您好！隨函附上本次交貨的發票，請查收。如有疑問，請隨時與我們聯繫。此致敬禮，張偉") },
        { "EUC-KR", "euc-kr", QStringLiteral("안녕하세요. 이번 납품에 대한 청구서를 보내드립니다. 확인 부탁드립니다. 감사합니다.") },
        { "WINDOWS-1250", "windows-1250",
          QStringLiteral("Dobrý den, posíláme vám fakturu za dodávku zboží. Příliš žluťoučký kůň úpěl ďábelské ódy. S pozdravem, Jiří Šťastný") },
        { "WINDOWS-1251", "windows-1251",
          QStringLiteral("Уважаемые дамы и господа, направляем вам счёт за поставку товара. С уважением, Иван Петров.") },
        { "WINDOWS-1252", "windows-1252",
          QStringLiteral("Sehr geehrte Damen und Herren, anbei erhalten Sie die Rechnung für die Lieferung – „bitte“ prüfen. Mit freundlichen Grüßen, Jürgen Müller") },
        { "WINDOWS-1254", "windows-1254",
          QStringLiteral("Sayın yetkili, ekte teslimat için faturayı bulabilirsiniz. Saygılarımızla, Ahmet Yılmaz. Şişli, İstanbul, Güneşli.") },
        { "WINDOWS-1256", "windows-1256", QStringLiteral("السادة المحترمون، نرفق لكم فاتورة التسليم. مع أطيب التحيات، أحمد محمد.") },
        { "WINDOWS-874", "windows-874", QStringLiteral("เรียน ท่านผู้เกี่ยวข้อง ทางบริษัทขอส่งใบแจ้งหนี้สำหรับการจัดส่งสินค้า ขอแสดงความนับถือ") },
        { "ISO-8859-2", "iso-8859-2",
          QStringLiteral("Dobrý den, posíláme vám fakturu za dodávku zboží. Příliš žluťoučký kůň úpěl ďábelské ódy. S pozdravem, Jiří Šťastný") },
    };
    for (const Row& row : rows) {
        const QByteArray bytes = iconv(row.text, row.iconvName);
        ASSERT_FALSE(bytes.isEmpty()) << row.iconvName;
        const Ergebnis result = erkenne(bytes);
        EXPECT_EQ(result, (Ergebnis { row.text, named(row.expected) })) << row.iconvName;
    }

    // ISO-2022-JP is seven-bit and so valid UTF-8: only its declaration finds it.
    const QString japanese = QStringLiteral("請求書を送付いたします。");
    const QByteArray jis = iconv(japanese, "ISO-2022-JP");
    EXPECT_EQ(erkenne(jis, QStringLiteral("ISO-2022-JP")), (Ergebnis { japanese, named("iso-2022-jp") }));
    EXPECT_EQ(erkenne(jis).kodierung, Kodierung::utf8());
}

TEST(Textkodierung, ByteOrderMarks)
{
    QM_REQUIRE_PROGRAM("iconv");
    const QString text = QStringLiteral("Grüße aus Wien 😀 \u20AC");
    struct Row {
        const char* iconvName;
        QByteArray mark;
        Kodierung expected;
    };
    const QList<Row> rows {
        { "UTF-8", hex("EFBBBF"), Kodierung::utf8() },
        { "UTF-32LE", hex("FFFE0000"), Kodierung::utf32LittleEndian() },
        { "UTF-32BE", hex("0000FEFF"), Kodierung::utf32BigEndian() },
        { "UTF-16LE", hex("FFFE"), Kodierung::utf16LittleEndian() },
        { "UTF-16BE", hex("FEFF"), Kodierung::utf16BigEndian() },
    };
    for (const Row& row : rows) {
        // The mark is dropped; a declaration does not come before it.
        const QByteArray bytes = row.mark + iconv(text, row.iconvName);
        EXPECT_EQ(erkenne(bytes, QStringLiteral("windows-1252")), (Ergebnis { text, row.expected })) << row.iconvName;
    }

    EXPECT_EQ(erkenne(hex("EFBBBF")), (Ergebnis { QString(), Kodierung::utf8() }));
    EXPECT_EQ(erkenne(hex("FFFE")), (Ergebnis { QString(), Kodierung::utf16LittleEndian() }));
    // FF FE 00 00 whose rest is no UTF-32 is tried as UTF-16 LE after two bytes.
    EXPECT_EQ(erkenne(hex("FFFE00004100")), (Ergebnis { QStringLiteral("\u0000A"), Kodierung::utf16LittleEndian() }));
    // A UTF-16 mark on bytes that are no UTF-16 (an odd count) is passed over.
    const Ergebnis odd = erkenne(hex("FEFF41"));
    EXPECT_NE(odd.kodierung, Kodierung::utf16BigEndian());
    EXPECT_EQ(odd.text.size(), 3);
}

TEST(Textkodierung, DeclaredCharacterSet)
{
    const QByteArray utf8 = QStringLiteral("Grüße").toUtf8();
    // The declaration comes before UTF-8 and wins when it decodes.
    EXPECT_EQ(erkenne(utf8, QStringLiteral("windows-1252")), (Ergebnis { QStringLiteral("GrÃ¼ÃŸe"), Kodierung::windows1252() }));
    for (const char* spelling : { " \"Windows-1252\" ", "\t'WINDOWS-1252'", "cp1252" })
        EXPECT_EQ(erkenne(utf8, QString::fromLatin1(spelling)).kodierung, Kodierung::windows1252()) << spelling;

    // Unknown names, names that are no registry names and declarations that do not fit are ignored.
    for (const char* name : { "x-unknown-charset", "", " \" ", "../../../../tmp/evil", "utf-8,version=1", "ütf-8" })
        EXPECT_EQ(erkenne(utf8, QString::fromUtf8(name)), (Ergebnis { QStringLiteral("Grüße"), Kodierung::utf8() })) << name;
    const QByteArray western = hex("4772FC DF 65206175732057 69656E");
    EXPECT_EQ(erkenne(western, QStringLiteral("us-ascii")), (Ergebnis { QStringLiteral("Grüße aus Wien"), Kodierung::windows1252() }));

    // Empty input is "" as UTF-8 whatever is declared.
    EXPECT_EQ(erkenne(QByteArray(), QStringLiteral("shift_jis")), (Ergebnis { QString(), Kodierung::utf8() }));

    EXPECT_EQ(named("latin1"), named("ISO-8859-1"));
    EXPECT_EQ(named("  \"UTF-8\"").name(), u"UTF-8");
    EXPECT_EQ(named("cp1252").name(), u"windows-1252");
    EXPECT_EQ(named("sjis"), Kodierung::shiftJIS());
    EXPECT_FALSE(kodierung(u"nonsense-9"));
    EXPECT_FALSE(kodierung(u" '\" "));
}

TEST(Textkodierung, ShiftJisWithHiraganaOverridesDetector)
{
    QM_REQUIRE_PROGRAM("iconv");
    // Chinese text whose GB18030 bytes also read as Shift-JIS: every byte of the common characters
    // lies in A1-DF (halfwidth katakana there), and each of the rare characters 偁 偄 偆 (82 A0, 82
    // A2, 82 A4) reads as one hiragana.
    const QString two = QStringLiteral("客户好，附上本次发票。偁 偄 我们联系。此致 张伟");
    const QString three = QStringLiteral("客户好，附上本次发票。偁 偄 偆 我们联系。此致 张伟");
    const QByteArray twoBytes = iconv(two, "GB18030");
    const QByteArray threeBytes = iconv(three, "GB18030");
    ASSERT_TRUE(Kodierung::shiftJIS().decodeStrict(twoBytes));
    const std::optional<QString> japanese = Kodierung::shiftJIS().decodeStrict(threeBytes);
    ASSERT_TRUE(japanese);

    // Two hiragana: the detector's choice stands.
    EXPECT_EQ(erkenne(twoBytes), (Ergebnis { two, named("gb18030") }));
    // Three: Shift-JIS wins.
    EXPECT_EQ(erkenne(threeBytes), (Ergebnis { *japanese, Kodierung::shiftJIS() }));
    EXPECT_TRUE(japanese->contains(QStringLiteral("\u3042 \u3044 \u3046")));
}

TEST(Textkodierung, FallbacksAfterDetection)
{
    // Undecodable in every step up to Windows-1252 (0x81 is unassigned there, 0xFF is no lead byte
    // of any multi-byte candidate): UTF-8 with one U+FFFD per maximal invalid subpart.
    const QByteArray broken = hex("41E282FF81");
    ASSERT_FALSE(Kodierung::windows1252().decodeStrict(broken));
    const Ergebnis last = erkenne(broken);
    EXPECT_EQ(last.kodierung, Kodierung::utf8());
    EXPECT_EQ(last.text, QStringLiteral("A\uFFFD\uFFFD\uFFFD"));

    // Short Western text that no detector is sure of ends as Windows-1252.
    EXPECT_EQ(erkenne(hex("4772FCDF65")), (Ergebnis { QStringLiteral("Grüße"), Kodierung::windows1252() }));
    EXPECT_EQ(lies(hex("4d FC 6c 6c 65 72")), u"Müller");
}

TEST(Textkodierung, ReplacingDecoderAgreesWithPython)
{
    QM_REQUIRE_PROGRAM("python3");
    // Byte soup rich in lead bytes, truncated sequences, surrogates and overlong forms; Python's
    // decoder replaces maximal subparts as the Unicode standard recommends.
    QRandomGenerator random(7);
    const QByteArray pieces[] = { hex("E282"), hex("F09F98"), hex("EDA080"), hex("C080"), hex("F4908080"), hex("80"),
                                  hex("FF"), hex("E0A0"), hex("C3A4"), hex("F09F9880"), "abc", hex("EFBFBD") };
    QByteArray soup;
    for (int i = 0; i < 4000; ++i)
        soup += pieces[random.bounded(int(std::size(pieces)))];
    const auto py = TestEnvironment::runPython(
        QStringLiteral("import sys; sys.stdout.buffer.write(sys.stdin.buffer.read().decode('utf-8', 'replace').encode('utf-16-le'))"), {},
        soup);
    ASSERT_TRUE(py.ok()) << py.standardError.toStdString();
    const QString expected = QString::fromUtf16(reinterpret_cast<const char16_t*>(py.standardOutput.constData()), py.standardOutput.size() / 2);
    EXPECT_EQ(Kodierung::utf8().decodeReplacing(soup), expected);
}

TEST(Textkodierung, NeverLossyWhenAStrictDecodingFits)
{
    // Random bytes that Windows-1252 accepts: whatever the detectors think, the result is a strict
    // decoding, so no replacement character appears.
    QRandomGenerator random(20250314);
    for (int round = 0; round < 200; ++round) {
        QByteArray bytes;
        const int length = 1 + int(random.bounded(400));
        while (bytes.size() < length) {
            const char b = char(random.bounded(0x20, 0x100));
            if (!QByteArrayView("\x81\x8D\x8F\x90\x9D").contains(b))
                bytes.append(b);
        }
        const Ergebnis result = erkenne(bytes);
        EXPECT_FALSE(result.text.contains(QChar(0xFFFD))) << bytes.toHex().toStdString() << " as " << result.kodierung.name().toStdString();
        EXPECT_EQ(result.kodierung.decodeStrict(bytes), result.text);
    }
}

TEST(Textkodierung, ReadsFiles)
{
    const QString path = QDir(TestEnvironment::root()).filePath(QStringLiteral("brief.txt"));
    ASSERT_TRUE(TestEnvironment::writeFile(path, hex("EFBBBF") + QStringLiteral("Grüße").toUtf8()));
    EXPECT_EQ(liesDatei(path), QStringLiteral("Grüße"));
    EXPECT_FALSE(liesDatei(path + QStringLiteral(".missing")));
    EXPECT_FALSE(liesDatei(TestEnvironment::root()));
    const QString empty = QDir(TestEnvironment::root()).filePath(QStringLiteral("empty.txt"));
    ASSERT_TRUE(TestEnvironment::writeFile(empty, QByteArray()));
    EXPECT_EQ(liesDatei(empty), QString());
}

TEST(Textkodierung, CharsetOfContentType)
{
    const QList<std::pair<std::optional<QString>, std::optional<QString>>> rows {
        { std::nullopt, std::nullopt },
        { QStringLiteral("text/plain"), std::nullopt },
        { QStringLiteral("text/plain; charset=\"UTF-8\""), QStringLiteral("UTF-8") },
        { QStringLiteral("text/plain;CHARSET = iso-8859-1 ;format=flowed"), QStringLiteral("iso-8859-1") },
        { QStringLiteral("text/html; charset='Windows-1252'"), QStringLiteral("Windows-1252") },
        { QStringLiteral("text/plain;\tcharset=\t utf-8"), QStringLiteral("utf-8") },
        // Nothing after the equals sign: one part only, not a parameter; the search goes on.
        { QStringLiteral("text/plain; charset=; charset=koi8-r"), QStringLiteral("koi8-r") },
        // Only quotes: nothing, even with a later charset parameter.
        { QStringLiteral("text/plain; charset=\"\"; charset=koi8-r"), std::nullopt },
        { QStringLiteral("text/plain; charset=\" \"; charset=koi8-r"), std::nullopt },
        // Empty pieces do not count towards the single split at "=".
        { QStringLiteral("text/plain;=charset=big5"), QStringLiteral("big5") },
        { QStringLiteral("text/plain; =charset=big5"), std::nullopt },
        { QStringLiteral("text/plain; charset==big5"), QStringLiteral("=big5") },
        { QStringLiteral("text/plain;; ;charset=gbk"), QStringLiteral("gbk") },
        { QStringLiteral("text/plain; name=\"a;b\"; xcharset=utf-8"), std::nullopt },
    };
    for (const auto& [in, out] : rows)
        EXPECT_EQ(zeichensatzInContentType(in), out) << in.value_or(QStringLiteral("(none)")).toStdString();
}

TEST(Textkodierung, CharsetOfHtmlMeta)
{
    EXPECT_EQ(zeichensatzInHTML("<html><head><META CharSet=\"Shift_JIS\"></head>"), QStringLiteral("Shift_JIS"));
    EXPECT_EQ(zeichensatzInHTML("<meta http-equiv=\"Content-Type\" content=\"text/html; charset= ISO-8859-2\">"),
              QStringLiteral("ISO-8859-2"));
    EXPECT_EQ(zeichensatzInHTML("<meta name=x><meta charset='x-mac-roman'>"), QStringLiteral("x-mac-roman"));
    EXPECT_FALSE(zeichensatzInHTML("<html><body>charset=utf-8</body></html>"));
    EXPECT_FALSE(zeichensatzInHTML(QByteArray()));

    // Only the first 4096 bytes count, and invalid UTF-8 before the tag does not hide it.
    const QByteArray tag = "<meta charset=\"windows-1251\">";
    QByteArray html = "\xFF\xFE<html><head>" + QByteArray(4096 - 14 - tag.size(), ' ') + tag;
    ASSERT_EQ(html.size(), 4096);
    EXPECT_EQ(zeichensatzInHTML(html), QStringLiteral("windows-1251"));
    html.insert(0, QByteArray(tag.size(), ' '));
    EXPECT_FALSE(zeichensatzInHTML(html));
}

TEST(Textkodierung, CandidateList)
{
    QStringList names;
    for (const Kodierung& k : kandidaten())
        names << k.name();
    EXPECT_EQ(names, (QStringList { "Shift_JIS", "EUC-JP", "ISO-2022-JP", "GB18030", "Big5", "EUC-KR", "windows-1250",
                                    "windows-1251", "windows-1252", "windows-1254", "windows-1256", "windows-874",
                                    "ISO-8859-2" }));
}
