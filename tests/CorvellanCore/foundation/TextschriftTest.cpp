#include "foundation/Textschrift.h"
#include "knowledge/KBRecords.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

static void PrintTo(Textschrift s, std::ostream* os)
{
    *os << s.rawValue().toStdString();
}

TEST(Textschrift, DominantScriptWithTies)
{
    const QList<std::pair<QString, Textschrift>> rows {
        { QString(), Textschrift::lateinisch },
        { QStringLiteral("12.03.2025 – 1.234,56 € !?"), Textschrift::lateinisch },
        { QStringLiteral("😀😀😀"), Textschrift::lateinisch },                 // emoji count for nothing
        { QStringLiteral("ab中"), Textschrift::lateinisch },                   // 2 : 2, Latin first
        { QStringLiteral("ab中文"), Textschrift::cjk },                        // 2 : 4
        { QStringLiteral("a中"), Textschrift::cjk },                           // one CJK outweighs one letter
        { QStringLiteral("abc где"), Textschrift::lateinisch },                // 3 : 3
        { QStringLiteral("123 ж"), Textschrift::kyrillisch },                  // no threshold
        { QStringLiteral("عربي हिंद"), Textschrift::arabisch },                // 4 : 4 (two Indic signs count too)
        { QStringLiteral("Grüße aus Österreich, Straße"), Textschrift::lateinisch },
        { QStringLiteral("Tiếng Việt có dấu ở đây"), Textschrift::lateinisch }, // U+1E00-U+1EFF
        { QStringLiteral("×÷"), Textschrift::lateinisch },
        { QStringLiteral("한국어 텍스트"), Textschrift::cjk },
        { QStringLiteral("ᄀᄁᄂ"), Textschrift::cjk },                          // Jamo
        { QStringLiteral("ひらがなカタカナ"), Textschrift::cjk },
        { QStringLiteral("ｶﾀｶﾅ abcdefg"), Textschrift::cjk },                  // halfwidth katakana: 8 : 7
        { QStringLiteral("\U00020000 ab"), Textschrift::lateinisch },          // outside the BMP: 2 : 2
        { QStringLiteral("\U00020000\U0002A6D6 abc"), Textschrift::cjk },
        { QStringLiteral("नमस्ते दुनिया"), Textschrift::indisch },
        { QStringLiteral("සිංහල"), Textschrift::indisch },                     // Sinhala ends the range
        { QStringLiteral("สวัสดีครับ hello"), Textschrift::thai },
        { QStringLiteral("ﻻ ﷲ"), Textschrift::arabisch },                      // presentation forms
        { QStringLiteral("\xD800 a"), Textschrift::lateinisch },               // a lone surrogate is ignored
    };
    for (const auto& [text, expected] : rows)
        EXPECT_EQ(Textschrift::erkenne(text), expected) << text.toStdString();
}

TEST(Textschrift, RawValuesAndVectorPadding)
{
    QStringList names;
    QList<int> extra;
    for (Textschrift s : Textschrift::allCases()) {
        names << s.rawValue();
        extra << s.zusatzstellen();
        EXPECT_EQ(Textschrift::fromRawValue(s.rawValue()), s);
    }
    EXPECT_EQ(names, (QStringList { "lateinisch", "kyrillisch", "cjk", "arabisch", "indisch", "thai" }));
    EXPECT_EQ(extra, (QList<int> { 0, 2, 1, 3, 4, 5 }));
    EXPECT_FALSE(Textschrift::fromRawValue(u"Lateinisch"));
    EXPECT_FALSE(Textschrift::fromRawValue(u""));

    const std::vector<float> v { 0.5f, -1.0f, 2.0f };
    EXPECT_EQ(Textschrift(Textschrift::kyrillisch).aufgefuellt(v), (std::vector<float> { 0.5f, -1.0f, 2.0f, 0.0f, 0.0f }));
    EXPECT_EQ(Textschrift(Textschrift::lateinisch).aufgefuellt(v), v);
    for (Textschrift s : Textschrift::allCases())
        EXPECT_TRUE(s.aufgefuellt({}).empty());

    EXPECT_TRUE(Textschrift(Textschrift::lateinisch).passt(384, 384));
    EXPECT_TRUE(Textschrift(Textschrift::cjk).passt(385, 384));
    EXPECT_TRUE(Textschrift(Textschrift::thai).passt(389, 384));
    EXPECT_FALSE(Textschrift(Textschrift::thai).passt(384, 384));
}

TEST(Textschrift, ChunksToEmbedAgain)
{
    auto chunk = [](qint64 id, QString text, int dim) {
        KBChunkForReindex c;
        c.chunkId = id;
        c.text = std::move(text);
        c.embeddingDim = dim;
        return c;
    };
    const QList<KBChunkForReindex> chunks {
        chunk(1, QStringLiteral("Rechnung Nr. 4711"), 999),   // Latin: never listed, whatever its length
        chunk(2, QStringLiteral("ใบแจ้งหนี้"), 384),           // Thai at the base length: stale
        chunk(3, QStringLiteral("ใบแจ้งหนี้"), 389),           // Thai padded: fine
        chunk(4, QStringLiteral("Счёт"), 386),                // Cyrillic padded: fine
        chunk(5, QStringLiteral("請求書です"), 384),           // CJK at the base length: stale
        chunk(6, QStringLiteral("請求書"), 384),               // Latin once the prefix is counted
    };
    QList<qint64> asked;
    // The script is judged on the text to embed, which here carries a Latin prefix.
    const auto result = Textschrift::nachzuholen(chunks, 384, [&](const KBChunkForReindex& c) {
        asked << c.chunkId;
        return QStringLiteral("passage: ") + c.text;
    });
    EXPECT_EQ(asked, (QList<qint64> { 1, 2, 3, 4, 5, 6 }));
    ASSERT_EQ(result.size(), 2);
    EXPECT_EQ(result[0], (std::pair<qint64, QString> { 2, QStringLiteral("passage: ใบแจ้งหนี้") }));
    EXPECT_EQ(result[1].first, 5);
    EXPECT_TRUE(Textschrift::nachzuholen(QList<KBChunkForReindex> {}, 384, [](const KBChunkForReindex&) { return QString(); }).isEmpty());
}
