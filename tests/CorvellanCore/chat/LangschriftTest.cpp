// Long texts in sections: the wanted length of a request, outlines, the word budget, the
// running summary and the finished text.
#include "chat/Langschrift.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(Langschrift, TheWantedLengthIsTheFirstListedWordWithACountThenPagesTimes400)
{
    // Points and commas between digits are dropped, so 1.500 is 1500 and 2,5 Seiten is 25 pages,
    // giving 10000. A word count beats a page count wherever it stands. A zero gives nothing and
    // lets the page word decide. For the limit, 23058430092136939 times 400 is 9223372036854775600
    // and still fits in 64 bits, while one page more does not.
    const QList<std::pair<const char*, std::optional<qint64>>> cases {
        { "Schreib mir einen Text mit 1.500 Wörtern über Mietrecht", 1500 },
        { "Write 800 words about leases", 800 },
        { "Write 3 pages about leases", 1200 },
        { "3 pages, about 900 words", 900 },
        { "900 words on 3 pages", 900 },
        { "about 2,5 Seiten", 10000 },
        { "0 words, then 2 pages", 800 },
        { "500words", 500 },
        // The guard stands after short words only: "words" (5 letters) matches inside "wordsmith".
        { "a letter of 5 wordsmith quality", 5 },
        { "a letter of 5 wordy sentences", std::nullopt },
        { "5 wordy 2 pages", 800 },
        { "写一篇300字以上的文章", 300 },
        { "3ページ", 1200 },
        { "٣٠٠ words", std::nullopt },
        { "３００ words", std::nullopt },
        { "300 WORDS", 300 },
        { "une lettre de 250 mots", 250 },
        { "viết 400 từ", 400 },
        { "tulis 2 muka surat", 800 },
        { "ten words", std::nullopt },
        { "", std::nullopt },
        // Too big for 64 bits: that word gives nothing, the search goes on.
        { "99999999999999999999 words or 2 pages", 800 },
        { "9223372036854775807 words", 9223372036854775807LL },
        // Times 400 would overflow: no count from the page word.
        { "23058430092136940 pages", std::nullopt },
        { "23058430092136939 pages", 23058430092136939LL * 400 },
        // Only the first match of a word is tried.
        { "0 words and 200 words", std::nullopt },
    };
    for (const auto& [request, words] : cases)
        EXPECT_EQ(Langschrift::gewuenschteWoerter(QString::fromUtf8(request)), words) << request;
}

TEST(Langschrift, SectionsAreNeededAbove700WordsOrWithAnOutline)
{
    // The limit itself still fits in one request; 701 is the first count that needs sections. An
    // outline decides by itself, whatever the count and even without one.
    EXPECT_FALSE(Langschrift::brauchtAbschnittsweise(700, false));
    EXPECT_TRUE(Langschrift::brauchtAbschnittsweise(701, false));
    EXPECT_FALSE(Langschrift::brauchtAbschnittsweise(std::nullopt, false));
    EXPECT_TRUE(Langschrift::brauchtAbschnittsweise(10, true));
    EXPECT_TRUE(Langschrift::brauchtAbschnittsweise(std::nullopt, true));

    // The total is divided as integers and kept between 120 and 700: 3000 over 3 would be 1000 and
    // is cut to 700, 1000 over 10 would be 100 and is raised to 120, and 1000 over 3 gives 333. A
    // missing total or a count of zero or less gives no budget, so nothing is divided by zero.
    const QList<std::tuple<std::optional<qint64>, qint64, std::optional<qint64>>> budgets {
        { 3000, 3, 700 }, { 1000, 10, 120 }, { std::nullopt, 5, std::nullopt }, { 1000, 0, std::nullopt }, { 1000, -2, std::nullopt },
        { 1000, 3, 333 },
    };
    for (const auto& [total, count, each] : budgets)
        EXPECT_EQ(Langschrift::woerterJeAbschnitt(total, count), each);
}

TEST(Langschrift, OutlinesBecomeSectionsAtEveryHashLine)
{
    using A = Langschrift::Abschnitt;
    // Hint lines are trimmed, blank ones dropped and the rest joined by single spaces. Text before
    // the first heading belongs to no section. Hashes without a title open none either, and the
    // lines below them are dropped, as "lost" shows.
    const QList<std::pair<const char*, QList<A>>> cases {
        { "# Intro\nFirst words.\n\n   Indented line. \n## Details", { { "Intro", "First words. Indented line." }, { "Details", "" } } },
        { "Preamble ignored\n#Heading\n1. not a heading\n- nor this", { { "Heading", "1. not a heading - nor this" } } },
        { "###\nlost\n# Kept\nkept", { { "Kept", "kept" } } },
        { "  ##   Spaced  \r\nhint", { { "Spaced", "hint" } } },
        { "no headings at all", {} },
        { "", {} },
    };
    for (const auto& [outline, sections] : cases)
        EXPECT_EQ(Langschrift::abschnitte(QString::fromUtf8(outline)), sections) << outline;
}

TEST(Langschrift, TheRunningSummaryKeepsTheNewestCharactersAndTheTextJoinsUnderHeadings)
{
    // Section A has three lines with text, of which the summary keeps the first two, joined by a
    // space with the leading indentation intact. The 300 letters of B are cut to 220.
    const QList<Langschrift::Geschrieben> written {
        { "A", "\n  first line\n\nsecond line\nthird line" },
        { "B", QString(300, u'b') },
    };
    const QString all = QStringLiteral("## A\n  first line second line\n\n## B\n") + QString(220, u'b');
    EXPECT_EQ(Langschrift::kurzfassung(written, 10000), all);
    // The limit cuts from the front, so the newest text survives even if a heading or word is
    // split: 230 leaves the 220 letters, the heading of B and three letters of the line before it.
    EXPECT_EQ(Langschrift::kurzfassung(written, 230), all.right(230));
    EXPECT_EQ(Langschrift::kurzfassung(written, 0), u"");
    // The limit counts an e with its combining accent as one character, so 3 keeps six code units
    // and no accent is parted from its letter.
    EXPECT_EQ(Langschrift::kurzfassung({ { "E", QStringLiteral("e\u0301").repeated(300) } }, 3), QStringLiteral("e\u0301").repeated(3));

    // A heading is added unless the text already opens with that title. The number of hashes may
    // differ, as for Teil, but the case may not, so Ende gets a second heading. A text of blanks
    // leaves just its heading.
    EXPECT_EQ(Langschrift::zusammenbauen({ { "Intro", "## Intro\nText" }, { "Teil", "# Teil\n\nx" }, { "Ende", "## ende\nklein" },
                                           { "Leer", "  \n" } }),
              u"## Intro\nText\n\n# Teil\n\nx\n\n## Ende\n\n## ende\nklein\n\n## Leer\n\n");
    EXPECT_EQ(Langschrift::zusammenbauen({}), u"");
}

// Any request and any outline is read, in time linear in its length: megabytes of digits,
// points, spaces and hashes, a NUL and lone surrogates, carriage returns only.
TEST(Langschrift, AnyRequestAndOutlineIsRead)
{
    // The long runs would take very long if the search started over at each digit. Five million
    // digits overflow and give no count. In the fourth row the x parts the 5 from its word, so the
    // later 7 counts.
    const QList<std::pair<QString, std::optional<qint64>>> requests {
        { QString(10'000'000, u'1'), std::nullopt },
        { QString(5'000'000, u'1') + QStringLiteral(" words"), std::nullopt },
        { QStringLiteral("1.").repeated(2'000'000) + QStringLiteral(" pages"), std::nullopt },
        { QStringLiteral("5") + QString(1'000'000, u' ') + QStringLiteral("x words, 7 words"), 7 },
        { QStringLiteral("7 ") + QString(1'000'000, u'.') + QStringLiteral(" 3 pages"), 1200 },
        { QString(QChar(0)) + QChar(0xDC00) + QStringLiteral("12 words") + QChar(0xD800), 12 },
        { QString(1'000'000, u'\r'), std::nullopt },
    };
    // The message shows the first 20 characters because some requests are megabytes long.
    for (const auto& [request, words] : requests)
        EXPECT_EQ(Langschrift::gewuenschteWoerter(request), words) << request.left(20).toStdString();

    EXPECT_EQ(Langschrift::abschnitte(QString(10'000'000, u'#')), QList<Langschrift::Abschnitt>());
    EXPECT_EQ(Langschrift::abschnitte(QString(1'000'000, u'\r')), QList<Langschrift::Abschnitt>());
    // A million lines of "x" joined by single spaces make a million letters and one space fewer.
    const QList<Langschrift::Abschnitt> one = Langschrift::abschnitte(QStringLiteral("# A\n") + QStringLiteral("x\n").repeated(1'000'000));
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one.front().hinweis.size(), 2 * 1'000'000 - 1);
    // A NUL and a lone surrogate are neither trimmed nor replaced, in the title or in the hint.
    const QString odd = QString(QChar(0)) + QChar(0xD800);
    EXPECT_EQ(Langschrift::abschnitte(QStringLiteral("# ") + odd + QStringLiteral("\n") + odd),
              QList<Langschrift::Abschnitt>({ { odd, odd } }));
}
