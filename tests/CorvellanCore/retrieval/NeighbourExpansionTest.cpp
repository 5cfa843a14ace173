#include "RetrievalTestSupport.h"

#include <cmath>

namespace {

// n distinct characters: blocks of different bases share no stretch.
QString block(int base, int n)
{
    QString text;
    for (int i = 0; i < n; ++i)
        text += QChar(0x4E00 + base * 1000 + i);
    return text;
}

const QString P = QStringLiteral("P");

} // namespace

TEST(NeighbourExpansion, JoinsWithoutRepeatingTheSharedStretch)
{
    const QString s200 = block(1, 200);
    const QString s450 = block(2, 450);
    const QString periodic = QStringLiteral("ab").repeated(20);
    QString accents;
    for (int i = 0; i < 25; ++i)
        accents += QStringLiteral("e\u0301");
    struct Case {
        const char* title;
        QString a;
        QString b;
        QString joined;
    } cases[] = {
        { "200 shared", block(3, 30) + s200, s200 + block(4, 30), block(3, 30) + s200 + block(4, 30) },
        { "21 shared", block(3, 30) + s200.left(21), s200.left(21) + block(4, 30), block(3, 30) + s200.left(21) + block(4, 30) },
        { "20 shared", block(3, 30) + s200.left(20), s200.left(20) + block(4, 30),
          block(3, 30) + s200.left(20) + QStringLiteral("\n") + s200.left(20) + block(4, 30) },
        { "more than 400 shared", block(3, 5) + s450, s450 + block(4, 5), block(3, 5) + s450 + QStringLiteral("\n") + s450 + block(4, 5) },
        { "the longest overlap wins", QStringLiteral("Q") + periodic, periodic + QStringLiteral("Z"), QStringLiteral("Q") + periodic + QStringLiteral("Z") },
        { "short pieces", QStringLiteral("same"), QStringLiteral("same"), QStringLiteral("same\nsame") },
        // 25 characters of two code units each are shared.
        { "characters, not code units", QStringLiteral("x").repeated(30) + accents, accents + QStringLiteral("y"),
          QStringLiteral("x").repeated(30) + accents + QStringLiteral("y") },
        { "nothing shared", block(3, 30), block(4, 30), block(3, 30) + QStringLiteral("\n") + block(4, 30) },
    };
    for (const Case& c : cases)
        EXPECT_EQ(KnowledgeBaseStore::joinDeduplicatingOverlap(c.a, c.b), c.joined) << c.title;
}

TEST(NeighbourExpansion, HitsTakeTheEndOfTheChunkBeforeAndTheStartOfTheChunkAfter)
{
    // Consecutive chunks overlap as the chunker cuts them: S ends chunk 0 and starts chunk 1, T
    // ends chunk 1 and starts chunk 2.
    const QString a = block(1, 800), s = block(2, 200), b = block(3, 600), t = block(4, 200), c = block(5, 800);
    const QString note = QString(50, QLatin1Char('N'));
    Library library;
    const QByteArray t0 = (a + s).toUtf8(), t1 = (s + b + t).toUtf8(), t2 = (t + c).toUtf8(), tn = note.toUtf8();
    library.add({
        { "D-note", "P", "D", -1, {}, tn.constData() },
        { "D-0", "P", "D", 0, scored(0.2f), t0.constData() },
        { "D-1", "P", "D", 1, scored(0.9f), t1.constData() },
        { "D-2", "P", "D", 2, {}, t2.constData() },
        { "E-0", "P", "E", 0, scored(0.1f), "lonely" },
    });
    const auto hits = library.store.topK(P, e1, std::nullopt, 3, false, 300, false);
    ASSERT_EQ(library.names(hits), (QStringList { "D-1", "D-0", "E-0" }));
    // Only the last 300 characters of the 1000 before, and the first 300 of the 1000 after.
    EXPECT_EQ(hits[0].text, a.right(100) + s + b + t + c.left(100));
    // The first content chunk has the note before it.
    EXPECT_EQ(hits[1].text, note + QStringLiteral("\n") + a + s + b.left(100));
    // A chunk without neighbours keeps its text; so does everything without widening.
    EXPECT_EQ(hits[2].text, u"lonely");
    EXPECT_EQ(library.store.topK(P, e1, std::nullopt, 1, false, 0, false)[0].text, s + b + t);
    // Only the text changes.
    EXPECT_EQ(hits[0].page, std::nullopt);
    EXPECT_FLOAT_EQ(hits[0].score, 0.9f);
}

// A vector with a NaN or an infinity counts as no vector in a document's sum.
TEST(NeighbourExpansion, SimilarDocumentsPassOverUnusableVectors)
{
    const float nan = std::nanf("");
    Library library;
    library.add({
        { "T-0", "P", "T", 0, { 1, 0, 0 } },
        { "T-1", "P", "T", 1, { nan, 0, 0 } },
        { "A-0", "P", "A", 0, { 2, 0, 0 } },
        { "B-0", "P", "B", 0, { nan, 1, 0 } },
        { "C-0", "P", "C", 0, { 0, std::numeric_limits<float>::infinity(), 0 } },
        { "D-0", "P", "D", 0, { 1, 1, 0 } },
    });
    const auto similar = library.store.similarDocuments(QStringLiteral("T"), P, 10);
    ASSERT_EQ(similar.size(), 2);
    EXPECT_EQ(similar[0].docId, u"A");
    EXPECT_DOUBLE_EQ(similar[0].score, 1.0);
    EXPECT_EQ(similar[1].docId, u"D");
    EXPECT_NEAR(similar[1].score, std::sqrt(0.5), 1e-6);
}
