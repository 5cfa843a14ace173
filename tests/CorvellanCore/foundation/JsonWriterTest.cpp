#include "foundation/JsonWriter.h"
#include "foundation/JsonValues.h"

#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

QJsonObject samplePayload()
{
    return QJsonObject {
        { QStringLiteral("zeta"), QStringLiteral("last") },
        { QStringLiteral("alpha"), 1 },
        { QStringLiteral("Beta"), true },
        { QStringLiteral("amount"), 1234.56 },
        { QStringLiteral("ratio"), 0.1 },
        { QStringLiteral("big"), 1e300 },
        { QStringLiteral("negative"), -42 },
        { QStringLiteral("text"), QStringLiteral("Müller / \"quoted\"\n\ttab\u0001 \u00E9\u4E2D\U0001F600") },
        { QStringLiteral("empty"), QJsonObject {} },
        { QStringLiteral("list"), QJsonArray { 1, QStringLiteral("two"), QJsonValue::Null, QJsonArray {}, QJsonObject { { QStringLiteral("k"), false } } } },
        { QStringLiteral("\u00E9clair"), QStringLiteral("accent sorts after ASCII") },
        { QStringLiteral("\U0001F600"), QStringLiteral("astral key sorts last") },
        { QStringLiteral("\uFF21"), QStringLiteral("BMP key above surrogates sorts before astral") },
    };
}

// Values whose text is easy to get wrong: every control character and the characters that are
// escaped, DEL and the line separators (never escaped), text at the edges of the writer's
// eight-unit and 4,096-unit steps with an escape or a surrogate pair across them, keys that need
// escapes or sort by their surrogates, numbers at the edges of exact integers and of the double
// range, and empty and nested containers.
QJsonObject trickyPayload()
{
    QString controls;
    for (char16_t c = 0; c < 0x20; ++c)
        controls += QChar(c);
    QString slices = QString(4095, QChar(u'a')) + QString::fromUtf16(u"\U0001F600") + QString(4090, QChar(u'b')) + QStringLiteral("\"\\/\n");
    QString eights;
    for (int i = 0; i < 40; ++i)
        eights += QString(i % 9, QChar(u'x')) + QChar(char16_t(i % 3 == 0 ? u'"' : i % 3 == 1 ? u'\u00e9' : u'\t'));
    return QJsonObject {
        { QStringLiteral("controls"), controls },
        { QStringLiteral("specials"), QString::fromUtf16(u"\u007F \u2028 \u2029 \uFFFD \uFFFF \uD7FF \uE000 \U00010000 \U0010FFFF") },
        { QStringLiteral("slices"), slices },
        { QStringLiteral("eights"), eights },
        { QStringLiteral("key with \"quotes\"\n"), 1 },
        { QString::fromUtf16(u"\U00010000"), QStringLiteral("astral") },
        { QString::fromUtf16(u"\uFFFF"), QStringLiteral("last of the BMP") },
        { QString(), QStringLiteral("empty key") },
        { QStringLiteral("numbers"),
          QJsonArray { -0.0, 0.0, 5e-324, 2.2250738585072014e-308, 1e-7, 0.1 + 0.2, 9007199254740991.0, 9007199254740992.0, 9007199254740994.0,
                       1e21, 1.5e300, -1e-300, 123456789.125, qint64(9223372036854775807LL), qint64(-9223372036854775807LL - 1), -1,
                       1.7976931348623157e308 } },
        { QStringLiteral("nested"),
          QJsonArray { QJsonArray {}, QJsonObject {}, QJsonArray { QJsonArray { QJsonObject { { QStringLiteral("deep"), QJsonArray { QJsonValue::Null } } } } } } },
        { QStringLiteral("flags"), QJsonArray { true, false, QJsonValue::Null } },
    };
}

// The payload as Python's json module writes it after reading ours: sorted keys, an indent of
// two, our " : " between key and value, UTF-8 without escapes.
TestEnvironment::ProcessResult pythonsDump(const QByteArray& ours)
{
    return TestEnvironment::runPython(QStringLiteral(
        "import json,sys\n"
        "data=json.loads(sys.stdin.buffer.read().decode('utf-8'))\n"
        "sys.stdout.buffer.write(json.dumps(data, sort_keys=True, indent=2, separators=(',', ' : '), ensure_ascii=False).encode('utf-8'))\n"),
        {}, ours);
}

} // namespace

TEST(JsonWriter, PrettySortedOutputIsByteExact)
{
    const QJsonObject obj {
        { QStringLiteral("b"), QJsonArray { 1, 2 } },
        { QStringLiteral("a"), QJsonObject { { QStringLiteral("y"), QStringLiteral("a/b") }, { QStringLiteral("x"), 1.5 } } },
        { QStringLiteral("c"), QJsonArray {} },
    };
    EXPECT_EQ(JsonWriter::pretty(obj),
              QByteArray("{\n  \"a\" : {\n    \"x\" : 1.5,\n    \"y\" : \"a/b\"\n  },\n  \"b\" : [\n    1,\n    2\n  ],\n  \"c\" : []\n}"));
    EXPECT_EQ(JsonWriter::pretty(obj, true).contains("\"a\\/b\""), true);
    EXPECT_EQ(JsonWriter::compact(obj), QByteArray("{\"a\":{\"x\":1.5,\"y\":\"a/b\"},\"b\":[1,2],\"c\":[]}"));
}

TEST(JsonWriter, NumbersAndEscapes)
{
    EXPECT_EQ(JsonWriter::number(3.0), "3");
    EXPECT_EQ(JsonWriter::number(-0.5), "-0.5");
    EXPECT_EQ(JsonWriter::number(0.1), "0.1");
    EXPECT_EQ(JsonWriter::number(1.0 / 3.0), "0.3333333333333333");
    EXPECT_EQ(JsonWriter::number(std::numeric_limits<double>::infinity()), "null");
    EXPECT_EQ(JsonWriter::number(std::nan("")), "null");
    EXPECT_EQ(JsonWriter::quoted(QStringLiteral("a\"b\\c\u001F")), QByteArray("\"a\\\"b\\\\c\\u001f\""));
    EXPECT_EQ(JsonWriter::quoted(QStringLiteral("x/y"), true), QByteArray("\"x\\/y\""));
}

// A surrogate without its partner, which UTF-8 cannot hold, is written as its \uXXXX escape, so
// two such keys stay two keys and every text reads back unit for unit; pairs stay UTF-8. Python
// reads the same units back, and its sorted dump orders the keys as ours (by code point, an
// unpaired surrogate counting as its own value).
TEST(JsonWriter, UnpairedSurrogatesAreWrittenAsEscapes)
{
    const auto text = [](std::initializer_list<char16_t> units) { return QString::fromUtf16(std::data(units), qsizetype(units.size())); };
    const struct {
        QString text;
        QByteArray quoted;
    } texts[] = {
        { text({ 0xDBFF }), "\"\\udbff\"" },
        { text({ u'a', 0xD800, u'b', 0xDC00, 0xD83D, 0xDE00, 0xD800 }), "\"a\\ud800b\\udc00\xF0\x9F\x98\x80\\ud800\"" },
        { text({ 0xDC00, 0xD800 }), "\"\\udc00\\ud800\"" },                       // a low one before a high one
        { text({ 0xD800, 0xD800, 0xDC00 }), "\"\\ud800\xF0\x90\x80\x80\"" },     // a high one before a pair
        // Across the writer's eight-unit steps and its 4,096-unit slices.
        { QString(7, u'x') + text({ 0xDFFF }) + QString(8, u'y'), "\"xxxxxxx\\udfffyyyyyyyy\"" },
        { QString(4095, u'z') + text({ 0xD83D }), "\"" + QByteArray(4095, 'z') + "\\ud83d\"" },
    };
    for (const auto& c : texts) {
        EXPECT_EQ(JsonWriter::quoted(c.text), c.quoted) << c.quoted.constData();
        const QJsonArray reread = QJsonDocument::fromJson("[" + c.quoted + "]").array();
        EXPECT_EQ(reread.at(0).toString(), c.text) << c.quoted.constData();
    }

    const QJsonObject twoKeys { { text({ 0xD800 }), 1 }, { text({ 0xDC00 }), 2 } };
    EXPECT_EQ(JsonWriter::compact(twoKeys), QByteArray("{\"\\ud800\":1,\"\\udc00\":2}"));
    EXPECT_EQ(JsonWriter::compact(QJsonArray { text({ 0xDBFF }) }), QByteArray("[\"\\udbff\"]"));
    const QJsonObject mixed { { QStringLiteral("u"), 1 }, { text({ 0xD800 }), 2 }, { QString::fromUtf16(u"\uE000"), 3 },
                              { QString::fromUtf16(u"\U0001F600"), 4 }, { text({ u'u', 0xDFFF }), 5 } };
    const QByteArray ours = JsonWriter::pretty(mixed);
    EXPECT_EQ(JsonWriter::compact(mixed), QByteArray("{\"u\":1,\"u\\udfff\":5,\"\\ud800\":2,\"\xEE\x80\x80\":3,\"\xF0\x9F\x98\x80\":4}"));
    EXPECT_EQ(QJsonDocument::fromJson(JsonWriter::compact(twoKeys)).object().size(), 2);
    EXPECT_EQ(QJsonDocument::fromJson(ours).object().size(), mixed.size());

    QM_REQUIRE_PROGRAM("python3");
    const auto peer = TestEnvironment::runPython(QStringLiteral(
        "import json,re,sys\n"
        "data=json.loads(sys.stdin.buffer.read().decode('utf-8'))\n"
        "assert list(data) == ['u', 'u\\udfff', '\\ud800', '\\ue000', '\\U0001f600'], list(data)\n"
        "out=json.dumps(data, sort_keys=True, indent=2, separators=(',', ' : '), ensure_ascii=False)\n"
        "out=re.sub('[\\ud800-\\udfff]', lambda m: '\\\\u%04x' % ord(m.group()), out)\n"
        "sys.stdout.buffer.write(out.encode('utf-8'))\n"),
        {}, ours);
    ASSERT_TRUE(peer.ok()) << peer.standardError.constData();
    EXPECT_EQ(peer.standardOutput, ours);
}

TEST(JsonWriter, MatchesPythonsSortedIndentedDumpAndReadsBack)
{
    QM_REQUIRE_PROGRAM("python3");
    const QByteArray ours = JsonWriter::pretty(samplePayload());
    // Python sorts str keys by code point, as we do.
    const auto result = pythonsDump(ours);
    ASSERT_TRUE(result.ok()) << result.standardError.constData();
    EXPECT_EQ(ours, result.standardOutput);
    const QByteArray tricky = JsonWriter::pretty(trickyPayload());
    const auto trickyResult = pythonsDump(tricky);
    ASSERT_TRUE(trickyResult.ok()) << trickyResult.standardError.constData();
    EXPECT_EQ(tricky, trickyResult.standardOutput);
    // Qt reads back every key and text unchanged (a parsed object lists its keys in another
    // order than a built one, so they are compared as sets).
    const QJsonObject rereadTricky = QJsonDocument::fromJson(tricky).object();
    const QJsonObject trickyOriginal = trickyPayload();
    QStringList rereadKeys = rereadTricky.keys(), originalKeys = trickyOriginal.keys();
    std::sort(rereadKeys.begin(), rereadKeys.end());
    std::sort(originalKeys.begin(), originalKeys.end());
    EXPECT_EQ(rereadKeys, originalKeys);
    for (auto it = trickyOriginal.begin(); it != trickyOriginal.end(); ++it) {
        if (it->isString()) {
            EXPECT_EQ(rereadTricky.value(it.key()).toString(), it->toString()) << qPrintable(it.key());
        }
    }

    const auto tool = TestEnvironment::run(QStringLiteral("python3"), { QStringLiteral("-m"), QStringLiteral("json.tool") }, ours);
    EXPECT_TRUE(tool.ok()) << tool.standardError.constData();
    // Read back by Qt as well: the same values.
    const QVariantMap reread = QJsonDocument::fromJson(ours).object().toVariantMap();
    const QVariantMap original = samplePayload().toVariantMap();
    EXPECT_EQ(reread.keys(), original.keys());
    for (const QString& key : original.keys())
        EXPECT_EQ(reread.value(key), original.value(key)) << qPrintable(key);
}

// Objects read from text keep their keys in another order than built ones, and Qt's lookup by
// key misses some of them (a key of "Ã" and sixteen more characters; keys between U+E000 and
// U+FFFF beside astral ones): every value is still written, as Python writes the same text.
TEST(JsonWriter, ObjectsReadFromTextKeepEveryValue)
{
    QM_REQUIRE_PROGRAM("python3");
    const QByteArray texts[] = {
        "{\"\xC3\x83/kkkkkkkkkkkkkkkkkkkk\":{\"b\":1},\"a\":2,\"z\":[3]}",
        "{\"\xEE\x80\x80private\":1,\"\xF0\x9F\x98\x80\":2,\"\xEF\xBF\xBF\":3,\"plain\":4}",
        "{\"Gr\xC3\x83\xC2\xB6\xC3\x83\xC5\xB8" "e der Rechnung\":\"12,50 \xE2\x82\xAC\",\"Datum\":\"2024-01-01\"}",
    };
    for (const QByteArray& text : texts) {
        const QByteArray ours = JsonWriter::pretty(QJsonDocument::fromJson(text).object());
        const auto peer = pythonsDump(text);
        ASSERT_TRUE(peer.ok()) << peer.standardError.constData();
        EXPECT_EQ(ours, peer.standardOutput) << text.constData();
    }
}

// A text that repeats a key, once with an escape and once without, can give Qt 6.4 an object
// with two members of that name, in an order from which no one can tell which came last. Read
// through JsonValues::read, each name is one member with the value of its last occurrence, and
// the writer writes what Python writes after reading the same text. An object that holds two
// members of one name all the same (from Qt's own reader) is written with the name once: the
// last member of the iteration.
TEST(JsonWriter, EachNameOnceWithTheValueOfItsLastOccurrence)
{
    QM_REQUIRE_PROGRAM("python3");
    const QByteArray texts[] = {
        R"({"\ud83d\ude00":0,"😀":1,"\uff01":2})",
        R"({"𝐀u":0,"！":1,"\uff01":2,"𝐀\u0075":3})",
        R"({"u\uff01":0,"u！":1,"u𝐀":2,"u\ud835\udc00":3,"u\uff01":4})",
        R"({"0𝐀":0,"0\udfffé":1,"\u0030𝐀":2,"\u0030\udfffé":3})",
        R"({"rows":[{"𝐀u":0,"！":1,"\uff01":2,"𝐀\u0075":3}],"n":{"u\uff01":0,"u！":1,"u𝐀":2,"u\ud835\udc00":3,"u\uff01":4}})",
    };
    for (const QByteArray& text : texts) {
        const QByteArray ours = JsonWriter::pretty(JsonValues::read(text).object());
        const auto peer = TestEnvironment::runPython(QStringLiteral(
            "import json,re,sys\n"
            "data=json.loads(sys.stdin.buffer.read().decode('utf-8'))\n"
            "out=json.dumps(data, sort_keys=True, indent=2, separators=(',', ' : '), ensure_ascii=False)\n"
            "out=re.sub('[\\ud800-\\udfff]', lambda m: '\\\\u%04x' % ord(m.group()), out)\n"
            "sys.stdout.buffer.write(out.encode('utf-8'))\n"),
            {}, text);
        ASSERT_TRUE(peer.ok()) << peer.standardError.constData();
        EXPECT_EQ(ours, peer.standardOutput) << text.constData();
    }

    const QJsonObject twice = QJsonDocument::fromJson(texts[0]).object();
    if (twice.size() != 3)
        GTEST_SKIP() << "this Qt keeps one member of each name";
    EXPECT_EQ(JsonWriter::compact(twice), QByteArray("{\"\xEF\xBC\x81\":2,\"\xF0\x9F\x98\x80\":1}"));
}
