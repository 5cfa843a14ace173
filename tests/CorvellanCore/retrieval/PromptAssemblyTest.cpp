// Query terms, excerpt windows, the excerpt block and the prompt.
#include "CorvellanCore/retrieval/AnsweringTestSupport.h"

using namespace Answering;

namespace {

// Checks how a question and its retrieved chunks turn into prompt text. Terms come out of the
// question, the terms choose a window in a chunk that is too long, the windows fill a character
// budget, and the finished excerpt block takes its place among the other parts of the prompt. The
// tests call the RAGEngine functions directly, with chunks built in memory by hit and the English
// strings from en(). hit derives the file name from the document id plus ".pdf", which the
// expected excerpt headers rely on. Lengths and offsets are counted in characters (graphemes), not
// code units.
KBRetrievedChunk hit(const QString& doc, std::optional<qint64> page, const QString& text, qint64 chunkId = 0,
                     std::optional<QString> heading = std::nullopt, std::optional<QString> project = std::nullopt)
{
    KBRetrievedChunk c;
    c.chunkId = chunkId;
    c.docId = doc;
    c.filename = doc + QStringLiteral(".pdf");
    c.page = page;
    c.text = text;
    c.headingPath = std::move(heading);
    c.projectName = std::move(project);
    return c;
}

QString repeated(const QString& piece, int times)
{
    QString s;
    for (int i = 0; i < times; ++i)
        s += piece;
    return s;
}

} // namespace

// Terms are lower-cased, listed in the order they first appear and taken once. In these rows no
// Latin term is longer than four characters ("kostet" gives "kost", "Straße" gives "stra"), and
// the three-letter words "Was", "die" and "der" give none.
TEST(PromptAssembly, QueryTerms)
{
    // Five characters without a space give the four overlapping pairs of neighbours. The single 家
    // further down has no neighbour and so gives no term.
    const QString fiveIdeographs = QStringLiteral("家賃の支払");
    const struct {
        QString question;
        QStringList terms;
    } cases[] = {
        { QStringLiteral("Was kostet die Miete?"), { QStringLiteral("kost"), QStringLiteral("miet") } },
        { QStringLiteral("MIETE, Miete; miete"), { QStringLiteral("miet") } },
        { QStringLiteral("Größe der Straße"), { QStringLiteral("größ"), QStringLiteral("stra") } },
        { QStringLiteral("e\u0301te\u0301s"), { QStringLiteral("e\u0301te\u0301s") } },   // four characters, six code units
        { fiveIdeographs, { QStringLiteral("家賃"), QStringLiteral("賃の"), QStringLiteral("の支"), QStringLiteral("支払") } },
        { QStringLiteral("家"), {} },
        { QStringLiteral("rent 2024 家賃"), { QStringLiteral("rent"), QStringLiteral("2024"), QStringLiteral("家賃") } },
        { QStringLiteral("?? -- !!"), {} },
    };
    for (const auto& c : cases)
        EXPECT_EQ(RAGEngine::queryTerms(c.question), c.terms) << c.question.toStdString();
    // A word of 30 ideographs gives its first 24 pairs.
    EXPECT_EQ(RAGEngine::queryTerms(repeated(QStringLiteral("一二三四五六七八九十"), 3)).size(), 10);   // repeats taken once
    // All thirty characters differ, so the 29 possible pairs differ too and only the limit can
    // shorten the list. In the word above, three rounds of ten characters hold just ten different
    // pairs (nine inside a round and 十一 where two rounds meet), which stays below the limit.
    QString thirty;
    for (int i = 0; i < 30; ++i)
        thirty += QChar(0x4E00 + i);
    const QStringList pairs = RAGEngine::queryTerms(thirty);
    EXPECT_EQ(pairs.size(), 24);
    // Pair i joins characters i and i + 1, so the 24th pair (i = 23) is made of characters 23 and
    // 24. This shows that the pairs at the end are the ones dropped.
    EXPECT_EQ(pairs.last(), QString(QChar(0x4E00 + 23)) + QChar(0x4E00 + 24));
}

// A line is dropped only when it equals the line directly before it. In the first case the empty
// line separates the last "a" from the others, so that "a" stays.
TEST(PromptAssembly, RepeatedLinesCollapse)
{
    EXPECT_EQ(RAGEngine::collapseRepeatedLines(QStringLiteral("a\na\n\na")), QStringLiteral("a\n\na"));
    // The two empty lines are equal neighbours as well, yet both stay: paragraph breaks are exempt
    // from collapsing. The last "a" stays because "b" precedes it.
    EXPECT_EQ(RAGEngine::collapseRepeatedLines(QStringLiteral("a\n\n\nb\nb\nb\na")), QStringLiteral("a\n\n\nb\na"));
    EXPECT_EQ(RAGEngine::collapseRepeatedLines(QStringLiteral("Header\nHeader\nHeader")), QStringLiteral("Header"));
    EXPECT_EQ(RAGEngine::collapseRepeatedLines(QString()), QString());
}

// Candidate windows start at multiples of a quarter of the cap. The one with the most distinct
// terms wins, and among equals the earliest. A window is a start and an end, with the end not
// included.
TEST(PromptAssembly, FocusedWindowSteps)
{
    // focusedWindow works on a list of graphemes, so the offsets it returns index characters of
    // the text, not QString positions.
    auto chars = [](const QString& text) { return Unicode::graphemes(text); };
    // Cap 200 moves by 50: a term at 260 lies in the windows starting at 100, 150, 200 and 250; 100 wins.
    QString text = QString(1000, u'x');
    // Four characters replace four, so the length stays 1000 and the term covers 260 to 263. The
    // window 50–250 ends before it; 100–300 is the first to hold it.
    text.replace(260, 4, QStringLiteral("miet"));
    EXPECT_EQ(RAGEngine::focusedWindow(chars(text), 200, { QStringLiteral("miet") }), (RAGEngine::Window { 100, 300 }));
    // Cap 2000 moves by 500.
    QString longer = QString(6000, u'x');
    // The term covers 4100 to 4103. With steps of 500 the window 2000–4000 ends too early, which
    // makes 2500–4500 the first match.
    longer.replace(4100, 4, QStringLiteral("KOST"));   // compared lower-cased
    EXPECT_EQ(RAGEngine::focusedWindow(chars(longer), 2000, { QStringLiteral("kost") }), (RAGEngine::Window { 2500, 4500 }));
    // No term anywhere: the window at 0; more distinct terms beat one term repeated.
    EXPECT_EQ(RAGEngine::focusedWindow(chars(text), 200, { QStringLiteral("zzzz") }), (RAGEngine::Window { 0, 200 }));
    // "aaaa" stands twice near the start, and once more close to the only "bbbb". Counting
    // occurrences would tie the two places and let the earlier window win; counting distinct terms
    // gives one against two.
    QString two = QString(1000, u'x');
    two.replace(50, 4, QStringLiteral("aaaa"));
    two.replace(60, 4, QStringLiteral("aaaa"));
    two.replace(700, 4, QStringLiteral("aaaa"));
    two.replace(710, 4, QStringLiteral("bbbb"));
    // Both terms must fit, the second ending at 714. The window 500–700 stops before either of
    // them, so 550–750 is the first that holds both.
    EXPECT_EQ(RAGEngine::focusedWindow(chars(two), 200, { QStringLiteral("aaaa"), QStringLiteral("bbbb") }).start, 550);
    // Whole text: cap at least the length, or below 1.
    EXPECT_EQ(RAGEngine::focusedWindow(chars(QStringLiteral("abc")), 3, {}), (RAGEngine::Window { 0, 3 }));
    EXPECT_EQ(RAGEngine::focusedWindow(chars(QStringLiteral("abc")), 0, {}), (RAGEngine::Window { 0, 3 }));
}

TEST(PromptAssembly, ExcerptBlockBudgetsAndNumbers)
{
    const LocalizedDefaultsTable& strings = en();
    // 6000 characters for three hits: each may take 2000.
    QList<KBRetrievedChunk> three;
    for (int i = 0; i < 3; ++i)
        three.append(hit(QStringLiteral("D%1").arg(i), std::nullopt, QString(2500, QChar(u'a' + i))));
    // No terms are passed, so each window starts at 0. The first two excerpts use 2001 characters
    // each, which leaves 6000 - 4002 = 1998 for the third. The header lines are not charged to the
    // budget, otherwise less would be left.
    const RAGEngine::ExcerptBlock b3 = RAGEngine::excerptsBlockDetailed(three, strings, 6000, {}, {});
    ASSERT_EQ(b3.info.size(), 3);
    for (const AnswerTrace::ExcerptInfo& e : b3.info) {
        EXPECT_TRUE(e.trimmed);
        EXPECT_EQ(e.originalChars, 2500);
        EXPECT_EQ(e.windowStart, 0);
    }
    EXPECT_EQ(b3.info[0].windowEnd, 2000);
    EXPECT_EQ(b3.info[0].usedChars, 2001);   // the ellipsis at the end counts
    EXPECT_EQ(b3.info[1].usedChars, 2001);
    EXPECT_EQ(b3.info[2].windowEnd, 1998);   // what is left of the budget
    EXPECT_EQ(b3.info[2].usedChars, 1999);

    // Ten hits: a cap of 700; once 200 characters or fewer remain, the rest stay out.
    QList<KBRetrievedChunk> ten;
    // An even share would be 6000 / 10 = 600, so the cap of 700 is not simply the budget divided
    // by the number of hits.
    for (int i = 0; i < 10; ++i)
        ten.append(hit(QStringLiteral("D%1").arg(i), 1, QString(1000, u'z')));
    const RAGEngine::ExcerptBlock b10 = RAGEngine::excerptsBlockDetailed(ten, strings, 6000, {}, {});
    // Eight excerpts of 701 characters take 5608. The 392 left are more than 200, so a ninth is
    // still written, and after it there is no room for the tenth.
    ASSERT_EQ(b10.info.size(), 9);
    EXPECT_EQ(b10.info[7].usedChars, 701);
    EXPECT_EQ(b10.info[8].usedChars, 6000 - 8 * 701 + 1);   // the 392 left, and its ellipsis
    EXPECT_FALSE(b10.block.contains(QStringLiteral("[10]")));

    // A budget of 200 or less writes nothing.
    EXPECT_TRUE(RAGEngine::excerptsBlockDetailed(ten, strings, 200, {}, {}).info.isEmpty());

    // Headers: the number of the source, project, page and the user's mark; one source, one number.
    const QList<KBRetrievedChunk> mixed {
        hit(QStringLiteral("lease"), 3, QStringLiteral("first"), 11, QStringLiteral("Rent"), QStringLiteral("Leases")),
        hit(QStringLiteral("other"), std::nullopt, QStringLiteral("second"), 12),
        hit(QStringLiteral("lease"), 3, QStringLiteral("third"), 13, QStringLiteral("Rent"), QStringLiteral("Leases")),
    };
    // The number belongs to the source, not to the chunk: chunks 11 and 13 share file and page and
    // both get [1], while keeping their places in the order of the hits. The mark belongs to the
    // chunk: only 13 is in the set, so the first [1] goes without it.
    EXPECT_EQ(RAGEngine::excerptsBlockDetailed(mixed, strings, 6000, { 13 }, {}).block,
              QStringLiteral("[1] Leases › lease.pdf, page 3\nfirst\n\n[2] other.pdf\nsecond\n\n[1] Leases › lease.pdf, page 3 – marked by you\nthird"));
}

TEST(PromptAssembly, ExcerptWindowsCarryTheirEllipses)
{
    const QString early = QStringLiteral("miete ") + QString(3000, u'x');
    const QString late = QString(3000, u'x') + QStringLiteral(" miete");
    // Both texts have 3006 characters and a budget of 2000 must serve the two of them, so each is
    // cut. The term stands at the very start of one and at the very end of the other, which puts
    // the cut on opposite sides.
    const RAGEngine::ExcerptBlock block = RAGEngine::excerptsBlockDetailed(
        { hit(QStringLiteral("a"), std::nullopt, early), hit(QStringLiteral("b"), std::nullopt, late) }, en(), 2000, {}, { QStringLiteral("miet") });
    ASSERT_EQ(block.info.size(), 2);
    EXPECT_TRUE(block.info[0].text->startsWith(QStringLiteral("miete")));
    EXPECT_TRUE(block.info[0].text->endsWith(QStringLiteral("…")));
    EXPECT_TRUE(block.info[1].text->startsWith(QStringLiteral("…")));
    EXPECT_TRUE(block.info[1].text->endsWith(QStringLiteral("miete")));
    EXPECT_EQ(block.info[1].windowEnd, block.info[1].originalChars);
    // Repeated lines are collapsed before anything is measured.
    const RAGEngine::ExcerptBlock collapsed = RAGEngine::excerptsBlockDetailed({ hit(QStringLiteral("c"), 2, QStringLiteral("Kopf\nKopf\nText")) }, en(), 6000, {}, {});
    // The text arrives with 14 characters. After collapsing it has 4 + 1 + 4 = 9, and that is the
    // length recorded as the original one.
    EXPECT_EQ(collapsed.info[0].originalChars, 9);
    EXPECT_EQ(collapsed.info[0].text, QStringLiteral("Kopf\nText"));
    EXPECT_EQ(collapsed.info[0].page, 2);
}

TEST(PromptAssembly, GoldenEnglishPrompt)
{
    // The third field of a turn is its pinned flag. It shows up in the turn records checked below
    // but leaves no trace in the prompt text.
    const QList<RAGEngine::HistoryTurn> history { { ChatRole::user, QStringLiteral("Hi") }, { ChatRole::assistant, QStringLiteral("Hello!"), true } };
    const RAGEngine::PromptResult r = RAGEngine::buildPromptDetailed(
        QStringLiteral("What is the rent?"), history, { hit(QStringLiteral("lease"), 2, QStringLiteral("Rent: 950 EUR"), 5, std::nullopt, QStringLiteral("Leases")) },
        en(), 6000, 6000, QStringLiteral("A photo of a letter"), QStringLiteral("notes.txt"), QStringLiteral("Bring the keys."), {}, { QStringLiteral("rent") });
    // The whole prompt is compared, so a change to a label, a blank line or the order of the parts
    // fails here. The question comes last, after the material it refers to.
    EXPECT_EQ(r.prompt, QStringLiteral("Description of the attached photo:\nA photo of a letter\n\n") + MessageFormat::fmt(en().chatAttachmentIntro, QStringLiteral("notes.txt"))
                            + QStringLiteral("\nBring the keys.\n\n"
                                             "Document store excerpts:\n\n[1] Leases › lease.pdf, page 2\nRent: 950 EUR\n\n"
                                             "Conversation so far:\nUser: Hi\nAssistant: Hello!\n\n"
                                             "Question: What is the rent?\nAnswer the question directly – do not repeat the excerpts or this prompt."));
    QStringList names;
    for (const AnswerTrace::PromptPart& p : r.parts) {
        names.append(p.name);
        // A part records its length in graphemes of its own text. The token count stays unset at
        // this stage.
        EXPECT_EQ(p.chars, Unicode::graphemeCount(p.text));
        EXPECT_FALSE(p.tokens);
    }
    EXPECT_EQ(names, (QStringList { "image", "attachment", "excerpts", "history", "question" }));
    EXPECT_EQ(r.historyTurns, 2);
    ASSERT_EQ(r.turns.size(), 2);
    EXPECT_EQ(r.turns[1].role, QStringLiteral("assistant"));
    EXPECT_EQ(r.turns[1].pinned, true);
    EXPECT_EQ(r.turns[0].pinned, false);
    EXPECT_EQ(r.turns[1].chars, 6);
    EXPECT_EQ(r.excerpts.size(), 1);
}

TEST(PromptAssembly, AttachmentsAndEmptyParts)
{
    // Only the question.
    const RAGEngine::PromptResult bare = RAGEngine::buildPromptDetailed(QStringLiteral("Q?"), {}, {}, en(), 6000, std::nullopt, QString(), std::nullopt,
                                                                        QString(), {}, {});
    EXPECT_EQ(bare.prompt, QStringLiteral("Question: Q?\n") + en().chatAnswerInstruction);
    EXPECT_EQ(bare.parts.size(), 1);

    // 8000 characters with a budget of 6000: the first 6000 and an ellipsis; no name shows "…".
    const QString text = QString(8000, u'a');
    // The two budgets differ on purpose, 3000 for excerpts and 6000 for the attachment, so the
    // length of the result tells which one was applied.
    const RAGEngine::PromptResult clipped = RAGEngine::buildPromptDetailed(QStringLiteral("Q?"), {}, {}, en(), 3000, 6000, std::nullopt, std::nullopt,
                                                                           text, {}, {});
    EXPECT_EQ(clipped.parts[0].text, MessageFormat::fmt(en().chatAttachmentIntro, QStringLiteral("…")) + QLatin1Char('\n') + QString(6000, u'a') + QStringLiteral("…"));
    // Without an attachment budget the excerpt budget limits it.
    const RAGEngine::PromptResult byContext = RAGEngine::buildPromptDetailed(QStringLiteral("Q?"), {}, {}, en(), 3000, std::nullopt, std::nullopt,
                                                                             std::nullopt, text, {}, {});
    EXPECT_TRUE(byContext.parts[0].text.endsWith(QString(3000, u'a') + QStringLiteral("…")));

    // Placeholders in a name stay as written.
    const RAGEngine::PromptResult literal = RAGEngine::buildPromptDetailed(QStringLiteral("Q?"), {}, {}, en(), 6000, 6000, std::nullopt,
                                                                           QStringLiteral("%@ %d %n %1$@.txt"), QStringLiteral("x"), {}, {});
    // The intro is itself a format string that takes the name. Sequences such as %@ or %d in the
    // name must pass through as data and not be read as further placeholders.
    EXPECT_TRUE(literal.parts[0].text.contains(QStringLiteral("%@ %d %n %1$@.txt"))) << literal.parts[0].text.toStdString();

    // Hits present but no room: the excerpts part is still written, empty.
    const RAGEngine::PromptResult noRoom = RAGEngine::buildPromptDetailed(QStringLiteral("Q?"), {}, { hit(QStringLiteral("a"), 1, QStringLiteral("x")) },
                                                                          en(), 150, std::nullopt, std::nullopt, std::nullopt, std::nullopt, {}, {});
    // A budget of 150 lies under the 200 an excerpt needs, so no excerpt is written. The part
    // depends on there being hits, not on their fitting: the bare prompt above, without hits, has
    // no such part.
    EXPECT_EQ(noRoom.parts[0].name, QStringLiteral("excerpts"));
    EXPECT_EQ(noRoom.parts[0].text, QStringLiteral("Document store excerpts:\n\n"));
    EXPECT_TRUE(noRoom.excerpts.isEmpty());
}
