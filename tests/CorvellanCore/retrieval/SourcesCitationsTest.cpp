// One numbering for excerpts, sources and citations; citations read back; the no-information
// sentence of a cited answer.
#include "CorvellanCore/retrieval/AnsweringTestSupport.h"

using namespace Answering;

namespace {

// The project is the same for each hit, so hits differ only in document, page and heading, the
// parts that make up a source's key.
KBRetrievedChunk hit(const char* doc, std::optional<qint64> page, std::optional<QString> heading = std::nullopt)
{
    KBRetrievedChunk c;
    c.docId = QString::fromLatin1(doc);
    c.filename = c.docId + QStringLiteral(".pdf");
    c.page = page;
    c.headingPath = std::move(heading);
    c.projectName = QStringLiteral("Leases");
    c.projectId = QStringLiteral("P");
    return c;
}

// A missing page or heading adds nothing to the string, so "C.pdf" alone shows that the source has
// neither.
QStringList documents(const QList<RAGSource>& sources)
{
    QStringList out;
    for (const RAGSource& s : sources)
        out.append(s.document + (s.page ? QStringLiteral(" p%1").arg(*s.page) : QString()) + (s.heading ? QStringLiteral(" ") + *s.heading : QString()));
    return out;
}

} // namespace

TEST(SourcesCitations, NumbersAndSourcesAgree)
{
    // The third hit repeats the first; the fifth differs from it only by its heading.
    const QList<KBRetrievedChunk> hits { hit("A", 1), hit("B", 2), hit("A", 1), hit("C", std::nullopt), hit("A", 1, QStringLiteral("Rent")) };
    // Numbers are given at first appearance and reused for an equal key, so five hits make four
    // sources. The source numbered n must stand at index n - 1 of the list below, or a citation
    // would point to the wrong document.
    EXPECT_EQ(RAGEngine::sourceNumbers(hits), (QList<qint64> { 1, 2, 1, 3, 4 }));
    const QList<RAGSource> sources = RAGEngine::sources(hits, true);
    EXPECT_EQ(documents(sources), (QStringList { "A.pdf p1", "B.pdf p2", "C.pdf", "A.pdf p1 Rent" }));
    // A missing page is written as -1 and a missing heading as an empty part, so the key keeps its
    // three fields.
    EXPECT_EQ(RAGEngine::sourceKey(hits[3]), QStringLiteral("C|-1|"));
    EXPECT_EQ(RAGEngine::sourceKey(hits[4]), QStringLiteral("A|1|Rent"));
    EXPECT_EQ(sources[0].projectName, QStringLiteral("Leases"));
    EXPECT_EQ(sources[0].type, QStringLiteral("document"));

    // Without the project flag both project fields stay unset, even though the hits carry them.
    const QList<RAGSource> plain = RAGEngine::sources(hits, false);
    EXPECT_FALSE(plain[0].projectName);
    EXPECT_FALSE(plain[0].projectId);
    KBRetrievedChunk qa = hit("QA", std::nullopt);
    qa.sourceType = KBSourceType::qa;
    EXPECT_EQ(RAGEngine::sources({ qa }, true).value(0).type, QStringLiteral("qa"));
}

TEST(SourcesCitations, CitedNumbers)
{
    // Spaces may stand around a comma but not next to a bracket. A list that breaks off keeps the
    // numbers before the break, so "[1,\n2]" still cites 1. Leading zeros are dropped: 007 is 7.
    const struct {
        QString text;
        QSet<qint64> numbers;
    } cases[] = {
        { QStringLiteral("[1]"), { 1 } },
        { QStringLiteral("see [1, 2] and [2,5]."), { 1, 2, 5 } },
        { QStringLiteral("[1,2 ,4]"), { 1, 2, 4 } },
        { QStringLiteral("[ 1]"), {} },
        { QStringLiteral("[1 ]"), {} },
        { QStringLiteral("(1)"), {} },
        { QStringLiteral("[a]"), {} },
        { QStringLiteral("[1a]"), {} },
        { QStringLiteral("[\u0661]"), {} },                     // an Arabic-Indic one is not a 0–9 digit
        { QStringLiteral("[99999999999999999999] [3]"), { 3 } },  // beyond 64 bits reads as no number
        { QStringLiteral("[1,\n2]"), { 1 } },                   // a line break is no horizontal white space
        { QStringLiteral("Miete [12] – 家賃 [007]"), { 12, 7 } },
        { QString(), {} },
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnswerTrace::citedNumbers(c.text), c.numbers) << c.text.toStdString();
}

TEST(SourcesCitations, ChunkKinds)
{
    // Negative sequence numbers are decided before the file name, so a.jpg at -2 is a summary.
    // From 0 on, only an image extension at the very end of the name counts, in either case:
    // dir.jpg/notes is content.
    const struct {
        qint64 seq;
        const char* filename;
        const char* kind;
    } cases[] = {
        { -1, "a.pdf", "note" },       { -2, "a.jpg", "summary" },       { -3, "Scan.JPG", "annotation" },
        { 4, "Scan.JPG", "image" },    { 0, "photo.heic", "image" },     { 0, "lease.pdf", "content" },
        { 0, "README", "content" },    { 0, "dir.jpg/notes", "content" }, { 2, "archive.tar.png", "image" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnswerTrace::kind(c.seq, QString::fromLatin1(c.filename)), QLatin1String(c.kind)) << c.filename << " " << c.seq;
}

TEST(SourcesCitations, NoInformationSentenceLeavesACitedAnswer)
{
    const QString none = QStringLiteral("The document store contains no information on this.");
    // Must be alive before the first call, since the checks below count the lines logged from here
    // on.
    LogLines log;
    // Without citations the sentence stays.
    EXPECT_EQ(RAGEngine::ohneLeerSatz(none), none);
    EXPECT_EQ(RAGEngine::ohneLeerSatz(QStringLiteral("Rent is due monthly.\n") + none), QStringLiteral("Rent is due monthly.\n") + none);
    // An answer left as it was must not be logged as cleaned.
    EXPECT_TRUE(log.lines.isEmpty());

    // The sentence is also found without its full stop, and a citation standing after it is enough
    // to make the answer a cited one. In the fourth row both occurrences go, and the blank lines
    // left between the paragraphs, one holding a space and a tab, shrink to a single empty line.
    const struct {
        QString answer;
        QString cleaned;
    } cases[] = {
        { QStringLiteral("The rent is 950 EUR [1].\n\n") + none + QStringLiteral("\n\n"), QStringLiteral("The rent is 950 EUR [1].") },
        { QStringLiteral("The rent is 950 EUR [1]. ") + none.chopped(1), QStringLiteral("The rent is 950 EUR [1].") },
        { none + QStringLiteral(" [2]"), QStringLiteral("[2]") },
        { QStringLiteral("\n\n") + none + QStringLiteral("\nFirst [1].\n\n \t\n\n") + none + QStringLiteral("\n\nSecond [2]."),
          QStringLiteral("First [1].\n\nSecond [2].") },
        { QStringLiteral("Keep [1].."), QStringLiteral("Keep [1]..") },   // nothing to remove: unchanged
    };
    for (const auto& c : cases)
        EXPECT_EQ(RAGEngine::ohneLeerSatz(c.answer), c.cleaned) << c.answer.toStdString();
    // One line for each changed answer, not for each sentence: the fourth row loses two sentences
    // but logs once, and the fifth logs nothing.
    EXPECT_EQ(log.lines.count(QStringLiteral("RAG CLEAN: no-information sentence removed from a cited answer")), 4);
}

TEST(SourcesCitations, NoInformationSentenceOfEveryLanguage)
{
    int languages = 0;
    for (const AppLanguage language : AppLanguage::allCases()) {
        const QString sentence = Unicode::trimmed(LocalizedContent::table(language).chatNoInfoAnswer);
        // An empty sentence would leave nothing to remove, so the test stops here and names the
        // language.
        ASSERT_FALSE(sentence.isEmpty()) << language.rawValue().toStdString();
        ++languages;
        const QString answer = QStringLiteral("Miete 950 [1].\n\n") + sentence;
        // The call is given no language, so the sentence has to be recognised from the text alone,
        // whichever language it is in.
        EXPECT_EQ(RAGEngine::ohneLeerSatz(answer), QStringLiteral("Miete 950 [1].")) << language.rawValue().toStdString();
        // Every occurrence goes.
        EXPECT_EQ(RAGEngine::ohneLeerSatz(sentence + QStringLiteral("\n[3] ") + sentence), QStringLiteral("[3]")) << language.rawValue().toStdString();
    }
    // Guards against a loop that ran over too few languages; adding one means raising this number.
    EXPECT_EQ(languages, 22);
    EXPECT_EQ(LocalizedContent::alleKeineAuskunftSaetze().size(), 22);
}
