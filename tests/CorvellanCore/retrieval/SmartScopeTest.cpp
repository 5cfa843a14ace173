#include "RetrievalTestSupport.h"

#include "retrieval/SmartQuery.h"

using Node = SmartQueryNode;

namespace {

const QString P = QStringLiteral("P");

// A store whose documents of P hold one kind of evidence each. Only the note is also a chunk of
// the keyword index (it matches "acme" in title and text).
class ScopeLibrary : public Library {
public:
    ScopeLibrary()
    {
        store.upsertFieldDef(KBFieldDef { QStringLiteral("f-name"), P, QStringLiteral("Name"), KBFieldType::string, 0 });
        store.upsertFieldDef(KBFieldDef { QStringLiteral("f-note"), P, QStringLiteral("Remark"), KBFieldType::string, 1 });
        store.upsertFieldDef(KBFieldDef { QStringLiteral("f-pin"), P, QStringLiteral("PIN"), KBFieldType::password, 2 });
        document("fields", "Fields.pdf");
        store.setFieldValue(QStringLiteral("fields"), P, QStringLiteral("f-name"), QStringLiteral("Acme Müller"));
        store.setFieldValue(QStringLiteral("fields"), P, QStringLiteral("f-note"), QStringLiteral("acme again"));
        document("password", "Secret.pdf");
        store.setFieldValue(QStringLiteral("password"), P, QStringLiteral("f-pin"), QStringLiteral("acme"));
        document("attributes", "Attributes.pdf");
        store.setDocumentAnalysis(QStringLiteral("attributes"), P, std::nullopt,
                                  KBAttributeList { { QStringLiteral("Sender"), QStringLiteral("ACME Corp") }, { QStringLiteral("acme"), QStringLiteral("x") } });
        document("threeplaces", "acme-letter.pdf");
        store.setDocumentAnalysis(QStringLiteral("threeplaces"), P, QStringLiteral("About ACME."), std::nullopt);
        store.setNote(QStringLiteral("threeplaces"), P, QStringLiteral("acme-letter"), QStringLiteral("note on acme"), std::vector<float> { 1 });
        document("marked", "Marked.pdf");
        KBDocumentAnnotation mark { QStringLiteral("m1"), QStringLiteral("marked"), KBAnnotationKind::highlight, 1, QStringLiteral("Acme"),
                                    std::nullopt, std::nullopt };
        store.setAnnotations(QStringLiteral("marked"), P, QStringLiteral("Marked"), { mark }, QStringLiteral("Acme"), std::nullopt);
        document("beleg10", "Beleg 10.pdf");
        document("beleg2", "Beleg 2.pdf");
        const KBTag invoice = store.createTag(QStringLiteral("Rechnung"), std::nullopt);
        store.setTag(QStringLiteral("beleg10"), invoice.id, true);
        store.setTag(QStringLiteral("beleg2"), invoice.id, true);
        store.addDocument(QStringLiteral("qa"), P, QStringLiteral("acme.qa"), KBSourceType::qa, 1, QString(), std::nullopt, std::nullopt,
                          Date::now());
    }

    void document(const char* id, const char* filename)
    {
        store.addDocument(QString::fromLatin1(id), P, QString::fromUtf8(filename), KBSourceType::document, 1, QString(), std::nullopt,
                          std::nullopt, Date::now());
    }

    // "doc=score" in result order.
    QStringList scope(const Node& query, const std::optional<QString>& project = P)
    {
        QStringList out;
        for (const SmartScopeHit& hit : store.smartScope(query, project))
            out.append(hit.docId + QLatin1Char('=') + QString::number(hit.score));
        return out;
    }
};

} // namespace

TEST(SmartScope, PointsOfTheEvidence)
{
    ScopeLibrary library;
    // Fields 16 once (two values match; the password field never), the first matching
    // attribute 8, annotation 5, note 4 + summary 3 + file name 3 and the keyword index's best
    // match 2; case and diacritics ignored.
    EXPECT_EQ(library.scope(Node::term(QStringLiteral("ACME"))),
              (QStringList { "fields=16", "threeplaces=12", "attributes=8", "marked=5" }));
    EXPECT_EQ(library.scope(Node::term(QStringLiteral("muller"))), (QStringList { "fields=16" }));
    // Without keyword tokens the texts still count.
    EXPECT_EQ(library.scope(Node::term(QStringLiteral("-"))), (QStringList { "threeplaces=3" }));
    EXPECT_EQ(library.scope(Node::phrase(QStringLiteral("acme again"))), (QStringList { "fields=16" }));
    // Tags: equal names ignoring case and diacritics, 6 points; equal scores in file-browser order.
    EXPECT_EQ(library.scope(Node::tag(QStringLiteral("RECHNÜNG"))), (QStringList { "beleg2=6", "beleg10=6" }));
    EXPECT_TRUE(library.scope(Node::tag(QStringLiteral("Rech"))).isEmpty());
}

TEST(SmartScope, OperatorsCombineIdsAndScores)
{
    ScopeLibrary library;
    const Node acme = Node::term(QStringLiteral("acme"));
    const Node invoice = Node::tag(QStringLiteral("rechnung"));
    struct Case {
        const char* title;
        Node query;
        QStringList expected;
    } cases[] = {
        { "not over a tag", Node::negation(invoice),
          { "threeplaces=0", "attributes=0", "fields=0", "marked=0", "password=0" } },
        { "term and not tag", Node::allOf({ acme, Node::negation(invoice) }),
          { "fields=16", "threeplaces=12", "attributes=8", "marked=5" } },
        { "or of the same term", Node::anyOf({ acme, acme }), { "fields=32", "threeplaces=24", "attributes=16", "marked=10" } },
        { "and of one child", Node::allOf({ invoice }), { "beleg2=6", "beleg10=6" } },
        { "and of term and tag", Node::allOf({ acme, invoice }), {} },
        { "or of term and tag", Node::anyOf({ Node::term(QStringLiteral("muller")), invoice }), { "fields=16", "beleg2=6", "beleg10=6" } },
        { "empty and", Node::allOf({}), {} },
        { "empty or", Node::anyOf({}), {} },
    };
    // Zero scores tie and go in file-name order, case-insensitive: acme-letter, Attributes, Fields, Marked, Secret.
    for (const Case& c : cases)
        EXPECT_EQ(library.scope(c.query), c.expected) << c.title;
}

TEST(SmartScope, KeywordIndexScoresPerDatabase)
{
    Library library;
    library.add({
        { "K1", "P", "k1", 0, {}, "zebra zebra zebra" },
        { "K2", "P", "k2", 0, {}, "zebra and many other words of a long text here" },
        { "K2-ann", "P", "k2", -3, {}, "zebra zebra zebra zebra zebra" },
        { "KR", "R", "kr", 0, {}, "zebra" },
        { "KV", "V", "kv", 0, {}, "zebra stripes" },
    });
    // BM25 of one chunk for the term's match expression (read as text: 15 digits).
    auto bm25 = [&](const char* chunk) {
        const qint64 id = library.id(chunk);
        return -KnowledgeBaseStoreProbe::onMain(library.store, [&] {
                   return KnowledgeBaseStoreProbe::column(library.store,
                                                          QStringLiteral("SELECT bm25(kb_fts, 2.0, 1.0) FROM kb_fts WHERE kb_fts MATCH "
                                                                         "'\"zebra\"*' AND rowid = %1")
                                                              .arg(id)
                                                              .toUtf8()
                                                              .constData())
                       .value(0)
                       .toDouble();
               });
    };
    const auto hits = library.store.smartScope(Node::term(QStringLiteral("zebra")), P);
    ASSERT_EQ(hits.size(), 2);
    // The best document of the project gets 2, the other its share of that; the annotation chunk
    // does not count.
    const double top = std::max(bm25("K1"), bm25("K2"));
    EXPECT_EQ(hits[0].docId, u"k1");
    EXPECT_NEAR(hits[0].score, 2.0 * std::max(bm25("K1") / top, 0.2), 1e-9);
    EXPECT_EQ(hits[1].docId, u"k2");
    EXPECT_NEAR(hits[1].score, 2.0 * std::max(bm25("K2") / top, 0.2), 1e-9);

    // Without a project every open database normalises by its own best: the vault's document gets
    // 2, and in the main database R's document sets the scale for P's.
    QHash<QString, double> all;
    for (const SmartScopeHit& hit : library.store.smartScope(Node::term(QStringLiteral("zebra")), std::nullopt))
        all.insert(hit.docId, hit.score);
    EXPECT_EQ(all.value(QStringLiteral("kv")), 2.0);
    const double mainTop = std::max({ bm25("K1"), bm25("K2"), bm25("KR") });
    EXPECT_NEAR(all.value(QStringLiteral("k1")), 2.0 * std::max(bm25("K1") / mainTop, 0.2), 1e-9);
    EXPECT_NEAR(all.value(QStringLiteral("kr")), 2.0 * std::max(bm25("KR") / mainTop, 0.2), 1e-9);
    EXPECT_EQ(all.size(), 4);
    // A phrase matches consecutive words only.
    EXPECT_EQ(library.store.smartScope(Node::phrase(QStringLiteral("\"stripes zebra\"")), std::nullopt).size(), 0);
    EXPECT_EQ(library.store.smartScope(Node::phrase(QStringLiteral("\"zebra stripes\"")), std::nullopt).size(), 1);

    // A locked vault gives nothing, without error; a project without documents too.
    KnowledgeBaseStoreProbe::closeVault(library.store, QStringLiteral("V"));
    EXPECT_TRUE(library.store.smartScope(Node::term(QStringLiteral("zebra")), QStringLiteral("V")).isEmpty());
    EXPECT_TRUE(library.store.smartScope(Node::term(QStringLiteral("zebra")), QStringLiteral("Q")).isEmpty());
    EXPECT_EQ(library.store.smartScope(Node::term(QStringLiteral("zebra")), std::nullopt).size(), 3);
    EXPECT_EQ(KnowledgeBaseStoreProbe::activeVaultId(library.store), std::nullopt);
}
