#include "foundation/JsonWriter.h"

#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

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

TEST(JsonWriter, MatchesPythonsSortedIndentedDumpAndReadsBack)
{
    QM_REQUIRE_PROGRAM("python3");
    const QByteArray ours = JsonWriter::pretty(samplePayload());
    // Python sorts str keys by code point, as we do.
    const auto result = TestEnvironment::runPython(QStringLiteral(
        "import json,sys\n"
        "data=json.loads(sys.stdin.buffer.read().decode('utf-8'))\n"
        "sys.stdout.buffer.write(json.dumps(data, sort_keys=True, indent=2, separators=(',', ' : '), ensure_ascii=False).encode('utf-8'))\n"),
        {}, ours);
    ASSERT_TRUE(result.ok()) << result.standardError.constData();
    EXPECT_EQ(ours, result.standardOutput);

    const auto tool = TestEnvironment::run(QStringLiteral("python3"), { QStringLiteral("-m"), QStringLiteral("json.tool") }, ours);
    EXPECT_TRUE(tool.ok()) << tool.standardError.constData();
    // Read back by Qt as well: the same values.
    const QVariantMap reread = QJsonDocument::fromJson(ours).object().toVariantMap();
    const QVariantMap original = samplePayload().toVariantMap();
    EXPECT_EQ(reread.keys(), original.keys());
    for (const QString& key : original.keys())
        EXPECT_EQ(reread.value(key), original.value(key)) << qPrintable(key);
}
