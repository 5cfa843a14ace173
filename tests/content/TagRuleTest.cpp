/*
 * Pins down how a tag rule is read from JSON, written back and compared. Decoding fills in absent
 * optional keys but rejects wrong types, and a list is accepted only as a whole. Keys the type
 * doesn't know travel with the rule through fromJson() and toJson(), yet stay out of equality and
 * hash. Round trips therefore need separate checks for those keys, since comparing two rules can't
 * reveal their loss.
 */
#include "content/TagRule.h"

#include "support/QtPrinters.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// Text that is not valid JSON yields an empty object here, which decodes like a record without an
// id. A typing error in a row that expects no value would therefore go unnoticed.
std::optional<TagRule> decode(const char* json)
{
    return TagRule::fromJson(QJsonDocument::fromJson(QByteArray(json)).object());
}

} // namespace

TEST(TagRule, DecodesLenientlyButRequiresIdAndName)
{
    struct Row {
        const char* json;
        // No value means that the record must be rejected.
        std::optional<TagRule> expected;
    };
    // What a record with only the two required keys turns into: empty lists, no prompt, not a
    // fallback.
    const TagRule minimal(QStringLiteral("x"), QStringLiteral("X"), {}, {}, std::nullopt, false);
    // Null counts as absent for the optional keys but is rejected for displayName. An empty prompt
    // is kept as a present, empty value. A wrong type in an optional key rejects the whole record
    // instead of falling back to the default, and so does a single number among the keywords.
    const Row rows[] = {
        { R"({"id":"x","displayName":"X"})", minimal },
        { R"({"id":"x","displayName":"X","keywords":null,"tags":null,"extractionPrompt":null,"isFallback":null})", minimal },
        { R"({"id":"x","displayName":"X","keywords":["a","b"],"tags":["Red"],"extractionPrompt":"P","isFallback":true})",
          TagRule(QStringLiteral("x"), QStringLiteral("X"), { QStringLiteral("a"), QStringLiteral("b") }, { QStringLiteral("Red") },
                  QStringLiteral("P"), true) },
        { R"({"id":"x","displayName":"X","extractionPrompt":""})", TagRule(QStringLiteral("x"), QStringLiteral("X"), {}, {}, QString(), false) },
        { R"({"displayName":"X"})", std::nullopt },
        { R"({"id":"x"})", std::nullopt },
        { R"({"id":"x","displayName":null})", std::nullopt },
        { R"({"id":7,"displayName":"X"})", std::nullopt },
        { R"({"id":"x","displayName":"X","keywords":"a"})", std::nullopt },
        { R"({"id":"x","displayName":"X","keywords":["a",1]})", std::nullopt },
        { R"({"id":"x","displayName":"X","isFallback":"yes"})", std::nullopt },
        { R"({"id":"x","displayName":"X","extractionPrompt":3})", std::nullopt },
    };
    for (const Row& row : rows)
        EXPECT_EQ(decode(row.json), row.expected) << row.json;
}

TEST(TagRule, OneUndecodableRecordFailsTheWholeList)
{
    // Returns an optional list, so a failed decode can be told apart from an empty list.
    const auto list = [](const char* json) { return TagRule::listFromJson(QJsonDocument::fromJson(QByteArray(json)).array()); };
    ASSERT_TRUE(list(R"([{"id":"a","displayName":"A"},{"id":"b","displayName":"B"}])"));
    EXPECT_EQ(list(R"([{"id":"a","displayName":"A"},{"id":"b","displayName":"B"}])")->size(), 2);
    // The second record lacks its name. The valid first one is not returned alone, so a caller
    // can't mistake part of a list for all of it.
    EXPECT_FALSE(list(R"([{"id":"a","displayName":"A"},{"id":"b"}])"));
    // An object in place of an array is rejected too, even when it is empty.
    EXPECT_FALSE(TagRule::listFromJson(QJsonObject()));
}

TEST(TagRule, WritesThePromptOnlyWhenPresentAndReadsBackEqual)
{
    const TagRule without(QStringLiteral("other"), QStringLiteral("Other"), { QStringLiteral("misc") }, {}, std::nullopt, true);
    const QJsonObject written = without.toJson();
    EXPECT_FALSE(written.contains(QLatin1String("extractionPrompt")));
    // QJsonObject returns its keys sorted. The empty tags list is still written; only a missing
    // prompt leaves its key out.
    EXPECT_EQ(written.keys(), (QStringList { "displayName", "id", "isFallback", "keywords", "tags" }));
    EXPECT_EQ(TagRule::fromJson(written), without);

    TagRule with = without;
    with.extractionPrompt = QStringLiteral("Extract {{DOKUMENTTEXT}}");
    EXPECT_EQ(with.toJson().value(QLatin1String("extractionPrompt")).toString(), *with.extractionPrompt);
    EXPECT_EQ(TagRule::fromJson(with.toJson()), with);
    // Differing in the prompt alone is enough to make two rules unequal.
    EXPECT_NE(with, without);
}

TEST(TagRule, EqualityAndHashCoverTheSixFieldsAndCarryUnknownKeys)
{
    const std::optional<TagRule> newer = decode(R"({"id":"x","displayName":"X","color":"#ff0000","rank":{"n":2}})");
    ASSERT_TRUE(newer);
    EXPECT_EQ(newer->unknownFields.value(QLatin1String("color")).toString(), u"#ff0000");
    // Written back unchanged, but not part of the type's identity.
    EXPECT_EQ(newer->toJson().value(QLatin1String("rank")).toObject().value(QLatin1String("n")).toInt(), 2);
    const TagRule plain(QStringLiteral("x"), QStringLiteral("X"), {}, {}, std::nullopt, false);
    EXPECT_EQ(*newer, plain);
    // Equal rules must have equal hashes, so the unknown keys have to be left out of both.
    EXPECT_EQ(qHash(*newer), qHash(plain));

    // An absent prompt and an empty one differ; so do keyword orders.
    TagRule empty = plain;
    // This sets a present but empty prompt, which is not the same as no value.
    empty.extractionPrompt = QString();
    EXPECT_NE(empty, plain);
    EXPECT_NE(qHash(empty), qHash(plain));
    // Keyword order is part of a rule's identity, so reordering the words counts as a change.
    TagRule ab = plain, ba = plain;
    ab.keywords = { QStringLiteral("a"), QStringLiteral("b") };
    ba.keywords = { QStringLiteral("b"), QStringLiteral("a") };
    EXPECT_NE(ab, ba);
}
