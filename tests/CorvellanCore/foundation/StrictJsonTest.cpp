// The strict reader and writer on their own: integers, times, Base64, paths of errors, numbers
// that are not finite, and texts that are no JSON object.
#include "foundation/StrictJson.h"
#include "support/QtPrinters.h"

#include <QJsonArray>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

// The value of "v" in the text, or the message of the failure to read it.
template <typename T>
std::variant<T, QString> readOf(const char* json)
{
    // Opening the document and reading the value can both throw, and both end up as a message
    // here. The variant lets one table hold good values next to expected failures. T must not be
    // QString: with two equal alternatives a plain QString could no longer choose between them.
    try {
        const StrictJson::Document document(json);
        return document.root().read<T>("v");
    } catch (const StrictJson::DecodeError& error) {
        return error.message();
    }
}

} // namespace

TEST(StrictJson, IntegersAreExactOverSixtyFourBits)
{
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold; by way of a
    // double it would end in 2. What counts is the value and not the notation:
    // -92233720368547758.08e2 is exactly the smallest qint64, and 1.5e1 is 15. A zero stays zero
    // whatever its exponent. At the upper edge a fraction is reported as "not an integer", and the
    // whole number one above the maximum as "out of range".
    const std::pair<const char*, std::variant<qint64, QString>> cases[] = {
        { R"({"v":9007199254740993})", qint64(9007199254740993LL) },
        { R"({"v":-9223372036854775808})", std::numeric_limits<qint64>::min() },
        { R"({"v":9223372036854775807})", std::numeric_limits<qint64>::max() },
        { R"({"v":5.0})", qint64(5) },
        { R"({"v":1e1})", qint64(10) },
        { R"({"v":-0})", qint64(0) },
        { R"({"v":9007199254740993.0})", qint64(9007199254740993LL) },
        { R"({"v":9223372036854775807.000})", std::numeric_limits<qint64>::max() },
        { R"({"v":-92233720368547758.08e2})", std::numeric_limits<qint64>::min() },
        { R"({"v":1.5e1})", qint64(15) },
        { R"({"v":0.0e-99999})", qint64(0) },
        { R"({"v":1e19})", QString("v: out of range") },
        { R"({"v":9223372036854775807.5})", QString("v: not an integer") },
        { R"({"v":9223372036854775808})", QString("v: out of range") },
        { R"({"v":-9.3e18})", QString("v: out of range") },
        { R"({"v":5.5})", QString("v: not an integer") },
        { R"({"v":1e-1})", QString("v: not an integer") },
        { R"({"v":"5"})", QString("v: not a number") },
        { R"({"v":true})", QString("v: not a number") },
        { R"({"v":null})", QString("v: null") },
        { R"({"w":1})", QString("v: missing") },
    };
    for (const auto& [json, expected] : cases)
        EXPECT_EQ(readOf<qint64>(json), expected) << json;

    // Written exactly, read back exactly.
    const QJsonObject written = StrictJson::Writer().put("a", qint64(9007199254740993LL)).put("b", std::numeric_limits<qint64>::min()).take();
    EXPECT_EQ(StrictJson::write(written), R"({"a":9007199254740993,"b":-9223372036854775808})");
    // The text just written is parsed again, so the reader and the writer have to agree on the odd
    // number that a double would lose.
    const StrictJson::Document document(StrictJson::write(written));
    EXPECT_EQ(document.root().read<qint64>("a"), 9007199254740993LL);
}

TEST(StrictJson, TimesBytesAndOptionals)
{
    // A time is any number, whole or not.
    const StrictJson::Document times(R"({"t":60.5,"u":-3,"w":1e300,"x":-1e-400})");
    EXPECT_EQ(times.root().read<Date>("t"), Date(60.5));
    EXPECT_EQ(times.root().read<Date>("u"), Date(-3));
    EXPECT_EQ(times.root().read<Date>("w"), Date(1e300));
    // -1e-400 is too small for a double and counts as zero. The opposite case, a number too large
    // such as 1e400, makes the whole document fail.
    EXPECT_EQ(times.root().read<Date>("x"), Date(0));
    // An empty optional leaves no key behind. Reading that text again gives an empty optional too,
    // since a missing key and a null are treated alike.
    EXPECT_EQ(StrictJson::write(StrictJson::Writer().put("t", Date(60.5)).put("n", std::optional<Date>()).take()), R"({"t":60.5})");

    // The standard alphabet with full padding is required. "AP8" lacks its "=", "AP8=AP8=" goes on
    // after the padding, and "_-8=" uses the alphabet meant for URLs. " AP8" has the right length,
    // so it is the blank that is refused and not skipped. The expected bytes are given with their
    // length because a zero byte would otherwise end the literal.
    const std::pair<const char*, std::variant<QByteArray, QString>> bytes[] = {
        { R"({"v":""})", QByteArray() },
        { R"({"v":"AP8="})", QByteArray("\0\xff", 2) },
        { R"({"v":"+/+/"})", QByteArray("\xfb\xff\xbf", 3) },
        { R"({"v":"AP8"})", QString("v: not valid Base64") },
        { R"({"v":"AP8=AP8="})", QString("v: not valid Base64") },
        { R"({"v":"_-8="})", QString("v: not valid Base64") },
        { R"({"v":" AP8"})", QString("v: not valid Base64") },
        { R"({"v":"AP\u00ff="})", QString("v: not valid Base64") },
        { R"({"v":255})", QString("v: not a string") },
    };
    for (const auto& [json, expected] : bytes)
        EXPECT_EQ(readOf<QByteArray>(json), expected) << json;
    EXPECT_EQ(StrictJson::write(StrictJson::Writer().put("b", QByteArray("\0\xff", 2)).take()), R"({"b":"AP8="})");

    // Missing and null optionals are empty; a present value of the wrong type still fails.
    EXPECT_EQ(readOf<std::optional<QString>>(R"({"v":null})"), (std::variant<std::optional<QString>, QString>(std::nullopt)));
    // The extra parentheses around the variant keep the comma in its template arguments from
    // splitting the arguments of the macro.
    EXPECT_EQ(readOf<std::optional<QString>>(R"({})"), (std::variant<std::optional<QString>, QString>(std::nullopt)));
    // Being optional excuses a value that is absent, not one with wrong contents. The path names
    // the item at fault, with the index counted from 0.
    EXPECT_EQ((readOf<std::optional<QStringList>>(R"({"v":["a",2]})")), (std::variant<std::optional<QStringList>, QString>(QString("v[1]: not a string"))));
}

TEST(StrictJson, TextsUnescapeAndTheLastOfARepeatedKeyCounts)
{
    const std::pair<const char*, const char16_t*> texts[] = {
        { R"({"v":"a\/b\"\\\b\f\n\r\t"})", u"a/b\"\\\b\f\n\r\t" },
        { R"({"v":"\u00e4\ud83d\ude00"})", u"ä😀" },
        { "{\"v\":\"\xc3\xa4\xf0\x9f\x98\x80\xe2\x82\xac\"}", u"ä😀€" },
        { "{\"v\":\"\xc3\xa4\\n\xf0\x9f\x98\x80\"}", u"ä\n😀" },
        { R"({"v":"x","v":"y"})", u"y" },
        { R"({"\u0076":"escaped key"})", u"escaped key" },
    };
    // Reads without readOf(), which cannot be used for plain QString. A DecodeError is not caught
    // here and so fails the test.
    auto textOf = [](const char* json) {
        const StrictJson::Document document(json);
        return document.root().read<QString>("v");
    };
    for (const auto& [json, text] : texts)
        EXPECT_EQ(textOf(json), QString::fromUtf16(text)) << json;
    // A pair of surrogate escapes is the one character they name, in either letter case.
    EXPECT_EQ(textOf(R"({"v":"\uD83D\uDE00x"})"), QStringLiteral("\U0001F600x"));
    EXPECT_EQ(textOf(R"({"v":"\udbff\udfff"})"), QStringLiteral("\U0010FFFF"));
}

// An escape of a lone surrogate names no character: the document is refused where it stands, as
// text that is no UTF-8 is, with the path of the value, instead of reading back as another text.
TEST(StrictJson, LoneSurrogateEscapesAreRefusedWithTheirPath)
{
    const std::pair<const char*, const char*> documents[] = {
        { R"({"v":"\ud800x"})", "v: not JSON (lone surrogate escape at offset 6)" },
        { R"({"v":"ab\ud800"})", "v: not JSON (lone surrogate escape at offset 8)" },
        { R"({"v":"\udc00\ud800"})", "v: not JSON (lone surrogate escape at offset 6)" },
        { R"({"v":"\ude00"})", "v: not JSON (lone surrogate escape at offset 6)" },
        { R"({"v":"\ud83d\ud83d\ude00"})", "v: not JSON (lone surrogate escape at offset 6)" },
        { R"({"v":"\ud83d\u0041"})", "v: not JSON (lone surrogate escape at offset 6)" },
        { R"({"v":"\ud83d\n"})", "v: not JSON (lone surrogate escape at offset 6)" },
        { R"({"v":"\ud83d\ude00\ude00"})", "v: not JSON (lone surrogate escape at offset 18)" },
        { R"({"a":1,"rows":[{"x":"ok"},{"name":"\udfff"}]})", "rows[1].name: not JSON (lone surrogate escape at offset 35)" },
        { R"({"rows":[[],["ok","\ud800"]]})", "rows[1][1]: not JSON (lone surrogate escape at offset 19)" },
        { R"({"v":{"k\ud800":1}})", "v: not JSON (lone surrogate escape at offset 8)" },
        { R"({"\ud800":1})", "not JSON (lone surrogate escape at offset 2)" },
        { R"({"unknown":"\ud800","v":"x"})", "unknown: not JSON (lone surrogate escape at offset 12)" },
    };
    for (const auto& [json, message] : documents) {
        try {
            StrictJson::Document document(json);
            // Reaching this statement is already the failure. The read merely shows in the report
            // what the text was taken for.
            ADD_FAILURE() << json << " read as " << document.root().read<std::optional<QString>>("v").value_or("-").toStdString();
        } catch (const StrictJson::DecodeError& error) {
            EXPECT_EQ(error.message(), QString::fromUtf8(message)) << json;
        }
    }

    // Writing refuses what reading would refuse, with the same path and before any text is made;
    // pairs are written.
    const auto units = [](std::initializer_list<char16_t> list) { return QString::fromUtf16(std::data(list), qsizetype(list.size())); };
    // The strings are put together from single code units, because a lone surrogate cannot be
    // written in a literal. A QString holds such units without complaint, so the check falls to
    // write(). Its messages have a path but no offset, there being no text yet to count in, and a
    // bad key again goes by the path of its object.
    const std::pair<QJsonObject, const char*> records[] = {
        { QJsonObject { { "v", units({ 0xD800, u'x' }) } }, "v: not Unicode text (lone surrogate)" },
        { QJsonObject { { "v", units({ u'a', 0xDFFF }) } }, "v: not Unicode text (lone surrogate)" },
        { QJsonObject { { "rows", QJsonArray { QJsonObject { { "x", "ok" } }, QJsonObject { { "name", units({ 0xDC00, 0xD800 }) } } } } },
          "rows[1].name: not Unicode text (lone surrogate)" },
        { QJsonObject { { "v", QJsonObject { { units({ u'k', 0xD800 }), 1 } } } }, "v: not Unicode text (lone surrogate)" },
        { QJsonObject { { units({ 0xD800 }), 1 } }, "not Unicode text (lone surrogate)" },
    };
    for (const auto& [record, message] : records) {
        try {
            const QByteArray written = StrictJson::write(record);
            ADD_FAILURE() << written.constData();
        } catch (const StrictJson::EncodeError& error) {
            EXPECT_EQ(error.message(), QString::fromUtf8(message));
        }
    }
    // The emoji is a proper pair, and U+FFFF is an unusual code point but no surrogate. Both must
    // pass unchanged, as the check concerns unpaired surrogates and not rare characters.
    const QJsonObject paired { { "v", QString::fromUtf16(u"\U0001F600 \uFFFF") } };
    EXPECT_EQ(StrictJson::Document(StrictJson::write(paired)).root().read<QString>("v"), paired.value("v").toString());
}

TEST(StrictJson, ErrorsNameThePathAndNeverTheValue)
{
    // Paths through lists of lists and maps.
    EXPECT_EQ((readOf<QList<QStringList>>(R"({"v":[["a"],["b","geheim",3]]})")),
              (std::variant<QList<QStringList>, QString>(QString("v[1][2]: not a string"))));
    // Map entries are added to the path with a dot and their key, list items with an index in
    // brackets. The valid "geheim" next to the wrong value must not turn up in the message.
    EXPECT_EQ((readOf<QMap<QString, QString>>(R"({"v":{"k":"geheim","z":false}})")),
              (std::variant<QMap<QString, QString>, QString>(QString("v.z: not a string"))));

    // Exactly the grammar: what other readers would take differently or not at all is refused.
    const std::pair<const char*, const char*> documents[] = {
        { "", "not JSON (no value at offset 0)" },
        { "  ", "not JSON (no value at offset 2)" },
        { "[1]", "not a JSON object" },
        { R"("geheim")", "not a JSON object" },
        { R"({"v":NaN})", "not JSON (unexpected character at offset 5)" },
        { R"({"v":Infinity})", "not JSON (unexpected character at offset 5)" },
        { R"({"v":1e400})", "not JSON (number out of range at offset 10)" },
        { R"({"v":-1e309})", "not JSON (number out of range at offset 11)" },
        { R"({"v":1.})", "not JSON (invalid number at offset 7)" },
        { R"({"v":.5})", "not JSON (unexpected character at offset 5)" },
        { R"({"v":01})", "not JSON (',' or '}' expected at offset 6)" },
        { R"({"v":+1})", "not JSON (unexpected character at offset 5)" },
        { R"({"v":1e})", "not JSON (invalid number at offset 7)" },
        { R"({"v":[1,]})", "not JSON (unexpected character at offset 8)" },
        { R"({"v":1,})", "not JSON (a key expected at offset 7)" },
        { R"({'v':1})", "not JSON (a key expected at offset 1)" },
        { R"({"v":"geheim")", "not JSON (unexpected end at offset 13)" },
        { R"({"v":"geheim"} x)", "not JSON (text after the value at offset 15)" },
        { R"({"v":"a\x"})", "not JSON (invalid escape at offset 7)" },
        { R"({"v":"\u12"})", "not JSON (invalid escape at offset 6)" },
        { "{\"v\":\"a\tb\"}", "not JSON (control character in a string at offset 7)" },
        { "{\"v\":\"\xff\"}", "not JSON (invalid UTF-8 at offset 6)" },
        { "{\"v\":\"\xc0\x80\"}", "not JSON (invalid UTF-8 at offset 6)" },
        { "{\"v\":\"\xed\xa0\x80\"}", "not JSON (invalid UTF-8 at offset 6)" },
        { "{\"v\":\"\xf4\x90\x80\x80\"}", "not JSON (invalid UTF-8 at offset 6)" },
        { "{\"v\":\"\xe2\x82\"}", "not JSON (invalid UTF-8 at offset 6)" },
    };
    // Offsets show where reading came to a halt. In {"v":01} the 0 is a complete number, so the 1
    // at offset 6 stands where a comma or brace is due; 1e400 is reported at offset 10, just
    // behind its last digit. Among the UTF-8 rows, c0 80 is an overlong zero, ed a0 80 an encoded
    // surrogate and f4 90 80 80 a value above U+10FFFF, none of which UTF-8 permits.
    for (const auto& [json, start] : documents) {
        try {
            StrictJson::Document document(json);
            ADD_FAILURE() << json;
        } catch (const StrictJson::DecodeError& error) {
            EXPECT_EQ(error.message(), QString::fromUtf8(start)) << json;
            // Three of the documents contain "geheim", and a message that quoted the text around
            // the error would give it away.
            EXPECT_FALSE(error.message().contains(u"geheim")) << error.what();
            // For errors of grammar the path stays empty even when they occur inside "v". A lone
            // surrogate escape is different: its message does name the value.
            EXPECT_EQ(error.path(), QString());
        }
    }

    // The first bracket is at offset 5, so offset 516 is the 512th one. Together with the outer
    // object it would open level 513; the 512 levels before it are accepted.
    const QByteArray deep = QByteArray(600, '[') + QByteArray(600, ']');
    try {
        StrictJson::Document document("{\"v\":" + deep + "}");
        ADD_FAILURE() << "deep nesting read";
    } catch (const StrictJson::DecodeError& error) {
        EXPECT_EQ(error.message(), u"not JSON (nested too deeply at offset 516)");
    }

    // A number that is not finite is refused with its path before any text is written.
    const double values[] = { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity() };
    // QJsonObject can hold these three values in memory although JSON has no notation for them, so
    // write() has to look for them itself. The number sits in an object inside a list, which makes
    // the path cover both kinds of step: "a", then item 1, then "b".
    for (const double value : values) {
        const QJsonObject object { { "a", QJsonArray { 1, QJsonObject { { "b", value } } } }, { "c", "x" } };
        EXPECT_EQ(StrictJson::nonFiniteNumberPath(object), QString("a[1].b"));
        try {
            StrictJson::write(object);
            // Getting here means that write() returned normally, which it must not do for these
            // values.
            ADD_FAILURE() << value;
        } catch (const StrictJson::EncodeError& error) {
            EXPECT_EQ(error.message(), u"a[1].b: not a finite number");
        }
    }
    // The function also accepts a list at the top. Negative zero and 1e308, close to the largest
    // double, are finite, and nullopt means that no offending number was found.
    EXPECT_EQ(StrictJson::nonFiniteNumberPath(QJsonArray { 1.5, -0.0, 1e308 }), std::nullopt);
}
