// The strict reader and writer on their own: integers, times, Base64, paths of errors, numbers
// that are not finite, and texts that are no JSON object.
#include "foundation/StrictJson.h"
#include "support/QtPrinters.h"

#include <QJsonArray>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

StrictJson::Object objectOf(const char* json) { return StrictJson::Object(StrictJson::parse(json)); }

template <typename T>
std::variant<T, QString> readOf(const char* json)
{
    try {
        return objectOf(json).read<T>("v");
    } catch (const StrictJson::DecodeError& error) {
        return error.message();
    }
}

} // namespace

TEST(StrictJson, IntegersAreExactOverSixtyFourBits)
{
    const std::pair<const char*, std::variant<qint64, QString>> cases[] = {
        { R"({"v":9007199254740993})", qint64(9007199254740993LL) },
        { R"({"v":-9223372036854775808})", std::numeric_limits<qint64>::min() },
        { R"({"v":9223372036854775807})", std::numeric_limits<qint64>::max() },
        { R"({"v":5.0})", qint64(5) },
        { R"({"v":1e1})", qint64(10) },
        { R"({"v":-0})", qint64(0) },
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
    EXPECT_EQ(StrictJson::Object(StrictJson::parse(StrictJson::write(written))).read<qint64>("a"), 9007199254740993LL);
}

TEST(StrictJson, TimesBytesAndOptionals)
{
    // A time is any number, whole or not.
    EXPECT_EQ(objectOf(R"({"t":60.5,"u":-3,"w":1e300})").read<Date>("t"), Date(60.5));
    EXPECT_EQ(objectOf(R"({"t":60.5,"u":-3,"w":1e300})").read<Date>("u"), Date(-3));
    EXPECT_EQ(objectOf(R"({"t":60.5,"u":-3,"w":1e300})").read<Date>("w"), Date(1e300));
    EXPECT_EQ(StrictJson::write(StrictJson::Writer().put("t", Date(60.5)).put("n", std::optional<Date>()).take()), R"({"t":60.5})");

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
    EXPECT_EQ(objectOf(R"({"a":null})").read<std::optional<QString>>("a"), std::nullopt);
    EXPECT_EQ(objectOf(R"({})").read<std::optional<QString>>("a"), std::nullopt);
    EXPECT_EQ((readOf<std::optional<QStringList>>(R"({"v":["a",2]})")), (std::variant<std::optional<QStringList>, QString>(QString("v[1]: not a string"))));
}

TEST(StrictJson, ErrorsNameThePathAndNeverTheValue)
{
    // Paths through lists of lists and maps.
    EXPECT_EQ((readOf<QList<QStringList>>(R"({"v":[["a"],["b","geheim",3]]})")),
              (std::variant<QList<QStringList>, QString>(QString("v[1][2]: not a string"))));
    EXPECT_EQ((readOf<QMap<QString, QString>>(R"({"v":{"k":"geheim","z":false}})")),
              (std::variant<QMap<QString, QString>, QString>(QString("v.z: not a string"))));

    const std::pair<const char*, const char*> documents[] = {
        { "", "not JSON (" },
        { "[1]", "not a JSON object" },
        { R"({"v":NaN})", "not JSON (" },
        { R"({"v":1e400})", "not JSON (" },
        { R"({"v":"geheim")", "not JSON (" },
        { "{\"v\":\"\xff\"}", "not JSON (" },
    };
    for (const auto& [json, start] : documents) {
        try {
            StrictJson::parse(json);
            ADD_FAILURE() << json;
        } catch (const StrictJson::DecodeError& error) {
            EXPECT_TRUE(error.message().startsWith(QLatin1StringView(start))) << error.what();
            EXPECT_FALSE(error.message().contains(u"geheim")) << error.what();
            EXPECT_EQ(error.path(), QString());
        }
    }

    // A number that is not finite is refused with its path before any text is written.
    const double values[] = { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity() };
    for (const double value : values) {
        const QJsonObject object { { "a", QJsonArray { 1, QJsonObject { { "b", value } } } }, { "c", "x" } };
        EXPECT_EQ(StrictJson::nonFiniteNumberPath(object), QString("a[1].b"));
        try {
            StrictJson::write(object);
            ADD_FAILURE() << value;
        } catch (const StrictJson::EncodeError& error) {
            EXPECT_EQ(error.message(), u"a[1].b: not a finite number");
        }
    }
    EXPECT_EQ(StrictJson::nonFiniteNumberPath(QJsonArray { 1.5, -0.0, 1e308 }), std::nullopt);
}
