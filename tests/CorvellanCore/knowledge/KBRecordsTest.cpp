// Records, the id lists and the attribute encoding.
#include "knowledge/KnowledgeBaseStore.h"

#include <gtest/gtest.h>

// Both helpers drop empty ids, so { "a", "", "b" } joins to "a\nb" and a list of two empty ids
// joins to the same empty text as an empty list. Spaces are not separators.
TEST(KnowledgeBaseStoreHelpers, IdListsJoinAndSplitAtLineFeeds)
{
    struct Case {
        QStringList ids;
        const char* joined;
    } joins[] = {
        { { "a", "", "b" }, "a\nb" },
        { {}, "" },
        { { "", "" }, "" },
        { { "A-1" }, "A-1" },
    };
    for (const Case& c : joins)
        EXPECT_EQ(KnowledgeBaseStore::joinIds(c.ids), QString::fromUtf8(c.joined));
    struct Split {
        const char* text;
        QStringList ids;
    } splits[] = {
        { "a\nb", { "a", "b" } },
        { "a\n\n\nb\n", { "a", "b" } },
        { "\n", {} },
        { "", {} },
        { "one two", { "one two" } },
    };
    for (const Split& s : splits)
        EXPECT_EQ(KnowledgeBaseStore::splitIds(QString::fromUtf8(s.text)), s.ids) << s.text;
    // A round trip is exact here because none of these ids is empty or holds a line feed.
    const QStringList ids { "X", "Y", "Z" };
    EXPECT_EQ(KnowledgeBaseStore::splitIds(KnowledgeBaseStore::joinIds(ids)), ids);
}

TEST(KnowledgeBaseStoreHelpers, AttributesEncodeAsCompactPairsAndDecodeLeniently)
{
    using Pairs = KBAttributeList;
    // An empty list encodes as an absent value, not as "[]". Decoding turns both back into an
    // empty list.
    EXPECT_EQ(KnowledgeBaseStore::encodeAttributes({}), std::nullopt);
    struct Encoding {
        Pairs pairs;
        const char* bytes;
    } encodings[] = {
        { { { "Typ", "Rechnung" }, { "Betrag", QString::fromUtf8("12,50 €") } }, "[[\"Typ\",\"Rechnung\"],[\"Betrag\",\"12,50 €\"]]" },
        { { { "Pfad", "a/b" } }, "[[\"Pfad\",\"a\\/b\"]]" },
        { { { "q", "say \"hi\"\n\tnow\\" } }, "[[\"q\",\"say \\\"hi\\\"\\n\\tnow\\\\\"]]" },
        { { { "ctl", QString(QChar(1)) } }, "[[\"ctl\",\"\\u0001\"]]" },
    };
    for (const Encoding& e : encodings) {
        const auto encoded = KnowledgeBaseStore::encodeAttributes(e.pairs);
        ASSERT_TRUE(encoded.has_value());
        // The bytes themselves are pinned: a slash is written as \/, control characters are
        // escaped, and € stays plain UTF-8. QJsonDocument leaves a slash unescaped, so replacing
        // the encoder with its plain output would fail on "a/b".
        EXPECT_EQ(encoded->toUtf8(), QByteArray(e.bytes));
        EXPECT_EQ(KnowledgeBaseStore::decodeAttributes(encoded), e.pairs);
    }
    // The attributes are an ordered list of pairs, not a map, so the key "a" may occur twice and
    // both values come back in order.
    const Pairs repeated { { "a", "1" }, { "a", "2" }, { QString::fromUtf8("ä"), QString::fromUtf8("日本") } };
    EXPECT_EQ(KnowledgeBaseStore::decodeAttributes(KnowledgeBaseStore::encodeAttributes(repeated)), repeated);

    // Decoding never throws in these cases and has two degrees of leniency. An inner list of the
    // wrong length is skipped by itself, so a/b and g/h survive around ["c"] and the triple. An
    // outer element that is no list at all empties the whole result: a/b is lost because of the
    // "c" after it.
    struct Decoding {
        std::optional<QString> text;
        Pairs pairs;
    } decodings[] = {
        { std::nullopt, {} },
        { QStringLiteral("not json"), {} },
        { QStringLiteral("[]"), {} },
        { QStringLiteral("{\"a\":\"b\"}"), {} },
        { QStringLiteral("[[\"a\",\"b\"],[\"c\"],[\"d\",\"e\",\"f\"],[\"g\",\"h\"]]"), { { "a", "b" }, { "g", "h" } } },
        { QStringLiteral("[[\"a\",1]]"), {} },
        { QStringLiteral("[[\"a\",\"b\"],\"c\"]"), {} },
    };
    for (const Decoding& d : decodings)
        EXPECT_EQ(KnowledgeBaseStore::decodeAttributes(d.text), d.pairs) << qPrintable(d.text.value_or(QStringLiteral("<absent>")));
}

TEST(KnowledgeBaseStoreHelpers, FileNamesLoseOnlyTheirLastExtension)
{
    // A leading dot does not start an extension, so ".profile" stays whole. Nor does a dot in a
    // folder name count: "dir.v1/notes" is left as it is.
    const std::pair<const char*, const char*> cases[] = {
        { "report.final.pdf", "report.final" }, { "report", "report" }, { ".profile", ".profile" },
        { "dir.v1/notes", "dir.v1/notes" },     { "a/b.txt", "a/b" },   { "", "" },
    };
    for (const auto& [name, stem] : cases)
        EXPECT_EQ(KnowledgeBaseStore::deletingPathExtension(QString::fromUtf8(name)), QString::fromUtf8(stem)) << name;
}

TEST(KBRecords, DocumentEqualityComparesOnlyWhatListsShow)
{
    KBDocument base;
    base.id = QStringLiteral("D");
    base.filename = QStringLiteral("a.pdf");
    // Two different attributes are needed, or the swap in the attribute order case would change
    // nothing.
    base.autoAttributes = { { "a", "1" }, { "b", "2" } };
    // stillEqual marks the fields that operator== ignores. Code that uses == to detect a change
    // will not notice a new contentHash or missingSince.
    struct Change {
        const char* field;
        std::function<void(KBDocument&)> apply;
        bool stillEqual;
    } changes[] = {
        { "projectId", [](KBDocument& d) { d.projectId = QStringLiteral("P2"); }, true },
        { "addedAt", [](KBDocument& d) { d.addedAt = Date(99); }, true },
        { "contentHash", [](KBDocument& d) { d.contentHash = QStringLiteral("h"); }, true },
        { "missingSince", [](KBDocument& d) { d.missingSince = Date(5); }, true },
        { "sourceType", [](KBDocument& d) { d.sourceType = KBSourceType::qa; }, true },
        { "fieldsVersion", [](KBDocument& d) { d.fieldsVersion = 3; }, true },
        { "summary", [](KBDocument& d) { d.summary = QStringLiteral("s"); }, false },
        { "attribute order", [](KBDocument& d) { std::swap(d.autoAttributes[0], d.autoAttributes[1]); }, false },
        { "chunkCount", [](KBDocument& d) { d.chunkCount = 4; }, false },
        { "belegJSON", [](KBDocument& d) { d.belegJSON = QStringLiteral("{}"); }, false },
        { "suggestionDismissed", [](KBDocument& d) { d.suggestionDismissed = true; }, false },
    };
    for (const Change& c : changes) {
        // Each change starts from a fresh copy. If they piled up, the first visible difference
        // would hide the result of the later ones.
        KBDocument changed = base;
        c.apply(changed);
        EXPECT_EQ(changed == base, c.stillEqual) << c.field;
    }
    KBProject p;
    p.id = QStringLiteral("P");
    p.name = QStringLiteral("n");
    KBProject q = p;
    // An explicit 0.0 must stay distinct from a project whose similarity was never set.
    q.minSimilarity = 0.0;
    EXPECT_NE(p, q);
    q = p;
    // The same holds for the icon: empty data is not equal to the untouched default.
    q.customIconData = QByteArray();
    EXPECT_NE(p, q);
    EXPECT_TRUE(p.copyDocuments && p.apiLogEnabled && !p.canBeParent);
    EXPECT_EQ((KBDocumentText { QStringLiteral("t"), std::nullopt }), (KBDocumentText { QStringLiteral("t"), std::nullopt }));
    // An empty page list and an absent one are different answers, so equality keeps them apart.
    EXPECT_NE((KBDocumentText { QStringLiteral("t"), QStringList() }), (KBDocumentText { QStringLiteral("t"), std::nullopt }));
}
