/*
 * Checks the keyword half of retrieval, from user text to ranked chunk ids. Text is cut into
 * distinct tokens, these become a quoted FTS5 expression, and keywordRanking runs it against the
 * store's index. The tests pin the expression itself, the ids found in several scripts, the order
 * against Python's sqlite3, the filters and limit, and the conversion of older index rows at
 * opening. Each test fills its own store on disk, so they can run in any order.
 */
#include "RetrievalTestSupport.h"

#include "retrieval/KeywordQuery.h"
#include "foundation/Stichwortform.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString P = QStringLiteral("P");

// None of these chunks has a vector, so keywords alone decide. LQ and LM hold the word "Rechnung"
// like L1 and L3 but must not be found: LQ belongs to another project, and the test marks LM's
// document missing. L2 has it only inside "Stromrechnung", which neither the word nor the prefix
// "rech" matches.
const std::vector<Library::Chunk> scripts {
    { "L1", "P", "L1", 0, {}, "Rechnung März 2024" },
    { "L2", "P", "L2", 0, {}, "Stromrechnung für März, zahlbar" },
    { "L3", "P", "L3", 0, {}, "Die Rechnung kommt morgen mit der Post" },
    { "C1", "P", "C1", 0, {}, "東京タワーの高さ" },
    { "C2", "P", "C2", 0, {}, "東京の天気は晴れ" },
    { "C3", "P", "C3", 0, {}, "京都の寺" },
    { "T1", "P", "T1", 0, {}, "ภาษาไทยง่ายมาก" },
    { "T2", "P", "T2", 0, {}, "ภาษาอังกฤษ" },
    { "H1", "P", "H1", 0, {}, "हिन्दी भाषा सुंदर है" },
    { "H2", "P", "H2", 0, {}, "हिन्दी" },
    { "K1", "P", "K1", 0, {}, "서울 날씨 맑음" },
    { "LQ", "Q", "LQ", 0, {}, "Rechnung aus Q" },
    { "LM", "P", "LM", 0, {}, "Rechnung verschwunden" },
};

// Keeps the order of the ids, so callers can compare ranks as well as sets.
QStringList chunkNames(const Library& library, const QList<qint64>& ids)
{
    QStringList names;
    for (const qint64 id : ids)
        names.append(library.name(id));
    return names;
}

} // namespace

TEST(KeywordRanking, MatchExpressionsQuoteEveryToken)
{
    // A lone Latin letter or digit is dropped: "E-Mail" leaves "mail", "3." leaves nothing, and
    // "a" gives an empty expression. A run of ideographs becomes one phrase of single characters,
    // "東 京". The prefix star stands outside the quotes, since inside them it would be part of the
    // text.
    struct Case {
        const char* query;
        bool prefix;
        const char* expression;
    } cases[] = {
        { "Die E-Mail vom 3. März, Nr. 2024", false, R"("die" OR "mail" OR "vom" OR "märz" OR "nr" OR "2024")" },
        { "rech", true, R"("rech"*)" },
        { "東京", false, R"("東 京")" },
        { "a", false, "" },
        { "...!?", false, "" },
        // Query syntax in user text stays words: quotes, stars, NEAR, columns, ^, -, operators.
        { R"q(he said "NEAR(x y)" title:secret ^start -minus AND OR NOT * zebra*)q", false,
          R"("he" OR "said" OR "near" OR "title" OR "secret" OR "start" OR "minus" OR "and" OR "or" OR "not" OR "zebra")" },
        // Repeats go once.
        { "zebra Zebra ZEBRA", false, R"("zebra")" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeywordQuery::matchExpression(KeywordQuery::distinctTokens(QString::fromUtf8(c.query)), u" OR ", c.prefix),
                  QString::fromUtf8(c.expression))
            << c.query;

    // A huge text is bounded: at most 64 distinct tokens, phrases of at most 32 words.
    QString huge;
    // These 20,000 words are all different, so only the cap can bring the count down, not the
    // removal of repeats.
    for (int i = 0; i < 20000; ++i)
        huge += QStringLiteral("w%1 ").arg(i);
    EXPECT_EQ(KeywordQuery::distinctTokens(huge).size(), KeywordQuery::maxTokens);
    // A run without spaces is a single token however long it is, so the token cap does not bound
    // it. The phrase cap does, and it shows in the number of space-separated words.
    const QStringList cjk = KeywordQuery::distinctTokens(QString(100000, QChar(0x6771)));
    ASSERT_EQ(cjk.size(), 1);
    EXPECT_EQ(cjk[0].split(QLatin1Char(' ')).size(), KeywordQuery::maxPhraseWords);
}

// Python's sqlite3 runs the same statement on the checkpointed file and finds the same ids in
// the same order; FTS5's own integrity check passes on the index the store wrote.
TEST(KeywordRanking, AgreesWithPythonSqliteOnTheStoredIndex)
{
    Library library;
    library.add(scripts);
    // Has to come before the queries, or LM would join the results for "rechnung" and "rech".
    library.store.setDocumentMissing(QStringLiteral("LM"), Date::fromTimeIntervalSince1970(1));
    struct Query {
        const char* text;
        bool prefix;
        QStringList expected;   // as a set where BM25 ties
    } queries[] = {
        { "rechnung", false, { "L1", "L3" } },
        { "rech", true, { "L1", "L3" } },
        { "marz", false, { "L1", "L2" } },
        { "東京", false, { "C1", "C2" } },
        { "京", false, { "C1", "C2", "C3" } },
        { "東京 天気", false, { "C2", "C1" } },
        { "ภาษา", false, { "T2", "T1" } },
        { "ไทย", false, { "T1" } },
        { "हिन्दी", false, { "H2", "H1" } },
        { "날씨", false, { "K1" } },
        { "zebra", false, {} },
    };
    QJsonArray requests;
    QList<QStringList> ours;
    for (const Query& q : queries) {
        const QString text = QString::fromUtf8(q.text);
        ours.append(chunkNames(library, library.store.keywordRanking(P, text, q.prefix)));
        // Only a sorted copy is compared with the table, because equal BM25 values leave the order
        // open. The list in ours keeps its rank order for the comparison with Python.
        QStringList sorted = ours.last();
        sorted.sort();
        QStringList expected = q.expected;
        expected.sort();
        EXPECT_EQ(sorted, expected) << q.text;
        requests.append(QJsonObject {
            { QStringLiteral("match"), KeywordQuery::matchExpression(KeywordQuery::distinctTokens(text), u" OR ", q.prefix) },
            { QStringLiteral("project"), P } });
    }
    // An ideograph query ranks the document with both of its characters first.
    EXPECT_EQ(ours[5].first(), u"C2");

    // Another process reads the file next, and QFile::copy takes the main file alone. Pages still
    // waiting in a write-ahead log would be missing from the copy.
    library.store.beimBeenden();
    QM_REQUIRE_PYTHON_MODULE("sqlite3");
    // FTS5 starts its integrity check through an INSERT, which needs a writable connection. It
    // gets a copy, while the ranking reads the original in read-only mode.
    const QString copy = library.folder.path() + QStringLiteral("/copy.sqlite");
    ASSERT_TRUE(QFile::copy(library.store.mainDatabasePath(), copy));
    const QJsonObject input { { QStringLiteral("database"), library.store.mainDatabasePath() },
                              { QStringLiteral("copy"), copy },
                              { QStringLiteral("requests"), requests } };
    // bm25 gives better matches smaller values, hence the ascending order; its weights count the
    // first index column twice. An empty expression is answered with an empty list, because FTS5
    // rejects it as a syntax error. A change to the store's ranking statement must be repeated in
    // this SQL.
    const auto result = TestEnvironment::runPython(QStringLiteral(R"py(
import json, sys, sqlite3
job = json.load(sys.stdin)
sql = ("SELECT f.rowid\nFROM kb_fts f\nJOIN kb_chunks c ON c.id = f.rowid\nJOIN kb_documents d ON d.id = c.doc_id\n"
       "WHERE kb_fts MATCH ? AND d.project_id = ? AND d.missing_since IS NULL\nORDER BY bm25(kb_fts, 2.0, 1.0)\nLIMIT 300")
db = sqlite3.connect("file:" + job["database"] + "?mode=ro", uri=True)
answers = [[row[0] for row in db.execute(sql, (r["match"], r["project"]))] if r["match"] else [] for r in job["requests"]]
check = sqlite3.connect(job["copy"])
check.execute("INSERT INTO kb_fts(kb_fts) VALUES('integrity-check')")
print(json.dumps({"answers": answers, "integrity": "ok"}))
)py"),
                                                   {}, QJsonDocument(input).toJson());
    // A damaged index raises an exception in the script before it prints, so it appears here as a
    // failed run and not as another value of "integrity".
    ASSERT_TRUE(result.ok()) << result.standardError.constData();
    const QJsonObject report = QJsonDocument::fromJson(result.standardOutput).object();
    EXPECT_EQ(report.value(QStringLiteral("integrity")).toString(), u"ok");
    const QJsonArray answers = report.value(QStringLiteral("answers")).toArray();
    // The loop uses one index for answers, queries and ours, so a differing count has to stop the
    // test first.
    ASSERT_EQ(answers.size(), qsizetype(std::size(queries)));
    for (qsizetype i = 0; i < answers.size(); ++i) {
        QList<qint64> theirs;
        for (const QJsonValue& id : answers[i].toArray())
            theirs.append(qint64(id.toDouble()));
        EXPECT_EQ(chunkNames(library, theirs), ours[i]) << queries[i].text;
    }
}

TEST(KeywordRanking, UserTextNeverActsAsQuerySyntax)
{
    Library library;
    library.add({
        { "S1", "P", "S1", 0, {}, "the secret lies in the text column" },
        { "S2", "P", "S2", 0, {}, "near the zebra crossing" },
        { "S3", "P", "S3", 0, {}, "minus start" },
    });
    // Sorted, because these cases ask which chunks are found, not in which order.
    auto ranked = [&](const char* query) {
        QStringList names = chunkNames(library, library.store.keywordRanking(P, QString::fromUtf8(query), false));
        names.sort();
        return names;
    };
    // As column filter "title:secret" would find nothing (no title holds it).
    EXPECT_EQ(ranked("title:secret"), (QStringList { "S1" }));
    // Passed on raw, the unbalanced quote would be a syntax error in FTS5.
    EXPECT_EQ(ranked(R"("zebra)"), (QStringList { "S2" }));
    EXPECT_EQ(ranked("NEAR(zebra crossing)"), (QStringList { "S2" }));
    // As an operator, NOT would exclude S2, which holds both words.
    EXPECT_EQ(ranked("zebra NOT crossing"), (QStringList { "S2" }));
    EXPECT_EQ(ranked("-minus ^start"), (QStringList { "S3" }));
    // As an operator, AND would find nothing, since no chunk holds both words. Joined by OR, each
    // word finds its own chunk.
    EXPECT_EQ(ranked("secret AND zebra"), (QStringList { "S1", "S2" }));
    EXPECT_EQ(ranked("*"), QStringList {});

    // Text without tokens runs no statement: with the index gone it still answers, empty.
    KnowledgeBaseStoreProbe::exec(library.store, std::nullopt, QStringLiteral("DROP TABLE kb_fts"));
    EXPECT_TRUE(library.store.keywordRanking(P, QStringLiteral("\" * ( ) - ^ : !"), true).isEmpty());
    // Counterpart to the line above: a query with a token does reach the dropped table and throws.
    EXPECT_THROW(library.store.keywordRanking(P, QStringLiteral("zebra"), false), KBStoreError);
}

TEST(KeywordRanking, ProjectMissingDocumentsAndTheLimit)
{
    Library library;
    std::vector<Library::Chunk> many;
    // The chunks are built from pointers into these arrays. The list is filled completely before
    // constData() is called and outlives the library, so the pointers stay valid.
    static std::vector<QByteArray> names;
    names.clear();
    for (int i = 0; i < 320; ++i)
        names.push_back("M" + QByteArray::number(i));
    for (int i = 0; i < 320; ++i)
        many.push_back({ names[std::size_t(i)].constData(), i < 310 ? "P" : "Q", names[std::size_t(i)].constData(), 0, {}, "zebra" });
    library.add(many);
    // P has 310 matching chunks, ten more than the ranking returns.
    EXPECT_EQ(library.store.keywordRanking(P, QStringLiteral("zebra"), false).size(), 300);
    EXPECT_EQ(library.store.keywordRanking(QStringLiteral("Q"), QStringLiteral("zebra"), false).size(), 10);
    // Marks the documents 310, 312, 314, 316 and 318 missing, which leaves five of Q's ten.
    for (int i = 310; i < 320; i += 2)
        library.store.setDocumentMissing(QString::fromLatin1(names[std::size_t(i)]), Date::fromTimeIntervalSince1970(1));
    EXPECT_EQ(library.store.keywordRanking(QStringLiteral("Q"), QStringLiteral("zebra"), false).size(), 5);
}

// The keyword form of rows written before it existed is brought in once per database: a marker
// of 2 or more skips the scan; no marker, "1" or a text runs it.
TEST(KeywordRanking, IndexRowsOfTheEarlierFormAreConvertedOnce)
{
    MemoryFolder folder;
    {
        // The inner scope closes this store once it has created the tables and the one index row
        // that the cases below rewrite.
        KnowledgeBaseStore store(folder.path());
        store.createProject(P, QStringLiteral("P"));
        store.addDocument(QStringLiteral("D"), P, QStringLiteral("東京.pdf"), KBSourceType::document, 1, QString(), std::nullopt,
                          std::nullopt, Date::now());
        store.insertChunks(QStringLiteral("D"), P, { { 0, std::nullopt, QStringLiteral("東京の天気"), {} } }, {});
    }
    const QString raw = QString::fromUtf8("東京の天気");
    struct Case {
        const char* marker;   // nullptr: no marker row
        bool converted;
    } cases[] = { { nullptr, true }, { "1", true }, { "abc", true }, { "2", false }, { "+3", false } };
    for (const Case& c : cases) {
        KnowledgeBaseStore store(folder.path());
        // Runs after store has opened, so the unconverted text and the marker are first met by
        // reopened. Resetting both each time keeps a case independent of what the previous one
        // converted.
        KnowledgeBaseStoreProbe::exec(store, std::nullopt,
                                      QStringLiteral("UPDATE kb_fts SET text = '%1'; DELETE FROM kb_meta WHERE key = 'fts_form';").arg(raw));
        if (c.marker)
            KnowledgeBaseStoreProbe::exec(store, std::nullopt,
                                          QStringLiteral("INSERT INTO kb_meta VALUES ('fts_form', '%1')").arg(QLatin1String(c.marker)));
        // Opening the store is what triggers the conversion; no further call is needed before the
        // row is read.
        KnowledgeBaseStore reopened(folder.path());
        const QString text = KnowledgeBaseStoreProbe::onMain(reopened, [&] {
            return KnowledgeBaseStoreProbe::column(reopened, "SELECT text FROM kb_fts").value(0);
        });
        EXPECT_EQ(text, c.converted ? Stichwortform::fuerIndex(raw) : raw) << (c.marker ? c.marker : "no marker");
        // The query becomes the phrase "天 気". An unconverted row has no separate words 天 and 気, so
        // it is not found. The document's name lacks these characters, so a hit can only come from
        // the text.
        EXPECT_EQ(reopened.keywordRanking(P, QStringLiteral("天気"), false).size(), c.converted ? 1 : 0);
    }
}
