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
