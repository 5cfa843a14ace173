#include "foundation/JsonValues.h"
#include "foundation/Text.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// Objects read from text whose keys Qt 6.4 cannot look up again, with their members in code
// point order.
const struct {
    const char* json;
    QList<std::pair<QString, QString>> members;
} parsedObjects[] = {
    { R"({"！":"Rent","\ud83d\ude00":"Flat"})", { { u"！"_qs, u"Rent"_qs }, { u"😀"_qs, u"Flat"_qs } } },
    { R"({"\uff01":"Rent","😀":"Flat"})", { { u"！"_qs, u"Rent"_qs }, { u"😀"_qs, u"Flat"_qs } } },
    { R"({"u":"U","\ud800":"S"})", { { u"u"_qs, u"U"_qs }, { QString(QChar(0xD800)), u"S"_qs } } },
    { R"({"Ã0123456789abcdefg":"A","b":"B"})", { { u"b"_qs, u"B"_qs }, { u"Ã0123456789abcdefg"_qs, u"A"_qs } } },
};

} // namespace

// Every ordering of short texts from units at the edges of the surrogates agrees with the order
// of their code points.
TEST(JsonValues, CodePointOrderIsTheOrderOfTheDecodedCodePoints)
{
    const char16_t alphabet[] = { 0x41, 0x75, 0xD7FF, 0xD800, 0xDBFF, 0xDC00, 0xDFFF, 0xE000, 0xFFFF };
    QStringList texts { QString() };
    for (int length = 1; length <= 3; ++length) {
        const QStringList shorter = texts;
        for (const QString& prefix : shorter)
            if (prefix.size() == length - 1)
                for (const char16_t u : alphabet)
                    texts.append(prefix + QChar(u));
    }
    int checked = 0;
    for (const QString& a : texts) {
        const QList<char32_t> ca = Unicode::codePoints(a);
        for (const QString& b : texts) {
            const QList<char32_t> cb = Unicode::codePoints(b);
            const int expected = ca < cb ? -1 : (cb < ca ? 1 : 0);
            const int got = JsonValues::codePointCompare(a, b);
            ASSERT_EQ((got > 0) - (got < 0), expected) << a.toUcs4().size() << " " << b.toUcs4().size() << " at " << checked;
            ASSERT_EQ(JsonValues::codePointLess(a, b), expected < 0);
            ++checked;
        }
    }
    EXPECT_EQ(checked, texts.size() * texts.size());

    QStringList keys { u"u"_qs, QString(QChar(0xD800)), u"😀"_qs, u"！"_qs, u"\uE000"_qs };
    JsonValues::sortByCodePoints(keys);
    EXPECT_EQ(keys, (QStringList { u"u"_qs, QString(QChar(0xD800)), u"\uE000"_qs, u"！"_qs, u"😀"_qs }));
}

// Members of parsed objects are found and rewritten by iteration, where Qt's lookup by key misses
// them and its insert adds a second member of the same name.
TEST(JsonValues, MembersOfParsedObjectsAreReadAndWrittenInPlace)
{
    for (const auto& c : parsedObjects) {
        const QJsonObject object = QJsonDocument::fromJson(c.json).object();
        ASSERT_EQ(object.size(), c.members.size()) << c.json;
        const QList<JsonValues::Member> members = JsonValues::membersInCodePointOrder(object);
        ASSERT_EQ(members.size(), c.members.size()) << c.json;
        for (qsizetype i = 0; i < members.size(); ++i) {
            EXPECT_EQ(members[i].first, c.members[i].first) << c.json;
            EXPECT_EQ(members[i].second.toString(), c.members[i].second) << c.json;
            EXPECT_EQ(JsonValues::member(object, c.members[i].first).toString(), c.members[i].second) << c.json;
        }
        EXPECT_TRUE(JsonValues::member(object, u"absent").isUndefined());

        QJsonObject rewritten = object;
        for (const auto& [key, value] : c.members)
            JsonValues::setMember(rewritten, key, value + u'!');
        JsonValues::setMember(rewritten, u"new"_qs, 1);
        EXPECT_EQ(rewritten.size(), c.members.size() + 1) << c.json;
        for (const auto& [key, value] : c.members)
            EXPECT_EQ(JsonValues::member(rewritten, key).toString(), value + u'!') << c.json;
        EXPECT_EQ(JsonValues::member(rewritten, u"new").toInt(), 1);
    }
}

// Where no key repeats, read() gives what Qt's reader gives for the text as it stands: the same
// values (also without the byte-order mark that Qt drops at the start of a string without
// escapes), and for a text that is no JSON the same error at the same offset.
TEST(JsonValues, ReadGivesQtsValuesAndErrorsWhereNoKeyRepeats)
{
    const QByteArray texts[] = {
        "{\"k\":\"\xEF\xBB\xBFx\",\"\xEF\xBB\xBFk\":\"\xEF\xBB\xBF\",\"n\":\"\\n\"}",
        "[\"\xEF\xBB\xBF\\u00e9\",\"a\xEF\xBB\xBF\",\"\\\"\xC3\xA9\"]",
        R"({"é":"\u00e9","\"q":"😀","\ue000":{"\uffff":["€","\ud800"]},"ÿ":"\/"})",
        R"({"é":1,"\n":})",
        "[\"\xC3\x28\",\"\\n\"]",
        "[\"\xED\xA0\x80\",\"\\n\"]",
        "[\"\xC0\xAF\",\"\\n\"]",
        "{\"a\":\"\xC3\xA9\\",
        "[\"\xC3\xA9\"] \xC3\xA9 \"\\n\"",
    };
    for (const QByteArray& text : texts) {
        QJsonParseError ours {}, qts {};
        const QJsonDocument document = JsonValues::read(text, &ours);
        const QJsonDocument expected = QJsonDocument::fromJson(text, &qts);
        EXPECT_EQ(document.toVariant(), expected.toVariant()) << text.constData();
        EXPECT_EQ(ours.error, qts.error) << text.constData();
        EXPECT_EQ(ours.offset, qts.offset) << text.constData();
    }
}

// An object with two members of one name (Qt's reader makes one of this text) is taken with the
// last of them in its iteration, and rewriting or removing the name leaves no second member;
// read() makes one member of the text, with the value of the last occurrence.
TEST(JsonValues, OfTwoMembersOfOneNameTheLastCounts)
{
    const QByteArray text = R"({"\ud83d\ude00":0,"😀":1,"\uff01":2})";
    const QJsonObject once = JsonValues::read(text).object();
    ASSERT_EQ(once.size(), 2);
    EXPECT_EQ(JsonValues::member(once, u"😀").toInt(), 1);

    const QJsonObject twice = QJsonDocument::fromJson(text).object();
    if (twice.size() != 3)
        GTEST_SKIP() << "this Qt keeps one member of each name";
    const QList<JsonValues::Member> members = JsonValues::membersInCodePointOrder(twice);
    ASSERT_EQ(members.size(), 2);
    EXPECT_EQ(members[0], JsonValues::Member(u"！"_qs, 2));
    EXPECT_EQ(members[1], JsonValues::Member(u"😀"_qs, 1));
    EXPECT_EQ(JsonValues::member(twice, u"😀").toInt(), 1);

    QJsonObject rewritten = twice;
    JsonValues::setMember(rewritten, u"😀"_qs, 5);
    EXPECT_EQ(rewritten.size(), 2);
    EXPECT_EQ(JsonValues::member(rewritten, u"😀").toInt(), 5);
    EXPECT_EQ(JsonValues::member(rewritten, u"！").toInt(), 2);
    JsonValues::removeMember(rewritten, u"😀");
    EXPECT_EQ(rewritten.size(), 1);
    QJsonObject removed = twice;
    JsonValues::removeMember(removed, u"😀");
    EXPECT_EQ(removed.size(), 1);
    EXPECT_TRUE(JsonValues::member(removed, u"😀").isUndefined());
}
