/*
 * Covers three pieces of the knowledge search: how text in scripts written without spaces is set
 * apart character by character, which priority a chunk gets from its sequence number, and how
 * ranking details go to JSON and back. The pieces share no state, so each test stands alone.
 */
#include "knowledge/KBRankingInfo.h"
#include "knowledge/KBSearchPriority.h"
#include "foundation/Stichwortform.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

TEST(Stichwortform, SetsApartCharactersOfScriptsWithoutSpaces)
{
    // The index form puts a blank on both sides of each such character, so two neighbours end up
    // two blanks apart. The words form has single blanks and none at the ends. "abc東京" gives "abc
    // 東  京 " in the one and "abc 東 京" in the other.
    struct Case {
        const char* text;
        bool affected;
        const char* index;
        const char* words;
    } cases[] = {
        { "Rechnung März 2024", false, "Rechnung März 2024", "Rechnung März 2024" },
        { "", false, "", "" },
        { "東京", true, " 東  京 ", "東 京" },
        { "abc東京", true, "abc 東  京 ", "abc 東 京" },
        { "서울 날씨", true, " 서  울   날  씨 ", "서 울 날 씨" },
        { "ภาษาไทย", true, " ภ  า  ษ  า  ไ  ท  ย ", "ภ า ษ า ไ ท ย" },
        { "ｶﾀｶﾅ", true, " ｶ  ﾀ  ｶ  ﾅ ", "ｶ ﾀ ｶ ﾅ" },
        // A character outside the Basic Multilingual Plane (CJK extension B) counts as one.
        { "𠀋x", true, " 𠀋 x", "𠀋 x" },
        // A combining mark stays with its base character.
        { "か\u3099", true, " か\u3099 ", "か\u3099" },
        { "Café", false, "Café", "Café" },
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(Stichwortform::betrifft(text), c.affected) << c.text;
        EXPECT_EQ(Stichwortform::fuerIndex(text), QString::fromUtf8(c.index)) << c.text;
        EXPECT_EQ(Stichwortform::alsWortfolge(text), QString::fromUtf8(c.words)) << c.text;
    }
    // The edges of each range.
    for (char32_t c : { 0x0E00u, 0x0E7Fu, 0x1100u, 0x11FFu, 0x3040u, 0x30FFu, 0x3400u, 0x4DBFu, 0x4E00u, 0x9FFFu, 0xAC00u, 0xD7AFu,
                        0xF900u, 0xFAFFu, 0xFF66u, 0xFF9Fu, 0x20000u, 0x2FA1Fu })
        EXPECT_TRUE(Stichwortform::isUnspacedScript(c)) << std::hex << unsigned(c);
    // Apart from the letter A at the end, these lie directly beside the ranges above: 0x0DFF and
    // 0x0E80 enclose 0x0E00 to 0x0E7F. Both ends belong to a range.
    for (char32_t c : { 0x0DFFu, 0x0E80u, 0x303Fu, 0x3100u, 0xFF65u, 0xFFA0u, 0x1FFFFu, 0x2FA20u, 0x41u })
        EXPECT_FALSE(Stichwortform::isUnspacedScript(c)) << std::hex << unsigned(c);
}

TEST(KBSearchPriority, AnnotationChunksRankHigh)
{
    EXPECT_EQ(KBSearchPriorities::priority(-3, QStringLiteral("a.pdf"), std::nullopt), KBSearchPriority::high);
    // -2 and -1 are normal like 0 and 7, so a negative number alone does not raise the priority.
    for (qint64 seq : { -2, -1, 0, 7 })
        EXPECT_EQ(KBSearchPriorities::priority(seq, QStringLiteral("a.pdf"), QStringLiteral("[Image: x]")), KBSearchPriority::normal);
    EXPECT_EQ(int(KBSearchPriority::veryHigh), 3);
}

TEST(KBRankingInfo, JsonUsesTheFieldNamesAndRoundTrips)
{
    KBRankingInfo info { -3, 2, std::nullopt, 0.5, 2, 1.25, true };
    const QJsonObject json = info.toJson();
    // The member without a value leaves out its key instead of writing null. QJsonObject keeps its
    // keys sorted, which makes the text predictable.
    EXPECT_EQ(QJsonDocument(json).toJson(QJsonDocument::Compact),
              QByteArray(R"({"companion":true,"denseRank":2,"factor":1.25,"fusedScore":0.5,"priority":2,"seq":-3})"));
    EXPECT_EQ(KBRankingInfo::fromJson(json), info);
    QJsonObject missing = json;
    missing.remove(QStringLiteral("factor"));
    // A missing field or a fraction in a whole-number field voids the entire record; neither a
    // default nor rounding steps in.
    EXPECT_EQ(KBRankingInfo::fromJson(missing), std::nullopt);
    QJsonObject fractional = json;
    fractional.insert(QStringLiteral("seq"), 1.5);
    EXPECT_EQ(KBRankingInfo::fromJson(fractional), std::nullopt);
}
