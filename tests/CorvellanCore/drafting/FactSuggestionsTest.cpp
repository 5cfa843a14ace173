#include "content/LocalizedContent.h"
#include "drafting/DraftEngine.h"
#include "foundation/CoreServiceError.h"
#include "foundation/LLMError.h"
#include "support/ScriptedModel.h"
#include "DraftTesting.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using DraftEngine::FactOccurrence;
using DraftEngine::FactSuggestion;
using DraftEngine::TextRange;

const LocalizedDefaultsTable& english()
{
    static const LocalizedDefaultsTable table = LocalizedContent::table(AppLanguage::en);
    return table;
}

KBDraftField fact(const QString& id, const QString& name, const QString& value = QString())
{
    return KBDraftField { id, QStringLiteral("D"), 0, name, value, KBFieldType::string, false, std::nullopt, std::nullopt };
}

KBRetrievedChunk chunk(qint64 id, const QString& docId, const QString& filename, const QString& text)
{
    KBRetrievedChunk c;
    c.chunkId = id;
    c.docId = docId;
    c.filename = filename;
    c.text = text;
    return c;
}

// A search that answers by question from a table, records every question and throws for the
// questions it is told to fail.
struct TableSearch {
    QHash<QString, QList<KBRetrievedChunk>> hits;
    QHash<QString, std::exception_ptr> failures;
    QStringList questions;
    QList<int> ks;

    DraftEngine::FactSearch function()
    {
        return [this](const QString& question, const QString& projectId, int k, const CancellationToken&) {
            EXPECT_EQ(projectId, QStringLiteral("P"));
            questions.append(question);
            ks.append(k);
            if (const auto failure = failures.constFind(question); failure != failures.cend())
                std::rethrow_exception(*failure);
            return hits.value(question);
        };
    }
};

void expectOccurrences(const QString& value, const QString& text, const QList<std::pair<TextRange, QString>>& expected)
{
    const QList<FactOccurrence> found = DraftEngine::occurrences(value, text);
    ASSERT_EQ(found.size(), expected.size()) << value.toStdString() << " in " << text.toStdString();
    for (qsizetype i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].range, expected[i].first) << value.toStdString() << " #" << i;
        EXPECT_EQ(found[i].sentence, expected[i].second) << value.toStdString() << " #" << i;
        EXPECT_EQ(found[i].sentence, text.mid(found[i].sentenceRange.location, found[i].sentenceRange.length));
    }
}

TEST(FactSuggestions, OccurrencesAreWholeWordsInUtf16Ranges)
{
    expectOccurrences(QStringLiteral("12"), QStringLiteral("Invoice 12 of 2012. Paid."), { { { 8, 2 }, QStringLiteral("Invoice 12 of 2012.") } });
    expectOccurrences(QStringLiteral("1"), QStringLiteral("1 and 1"), {});
    expectOccurrences(QStringLiteral(" \n"), QStringLiteral("anything"), {});
    expectOccurrences(QStringLiteral("ab"), QString(), {});
    expectOccurrences(QStringLiteral(" anna meier\n"), QStringLiteral("To Anna Meier. From ANNA MEIER!\nAnna Meiers."),
                      { { { 3, 10 }, QStringLiteral("To Anna Meier.") }, { { 20, 10 }, QStringLiteral("From ANNA MEIER!") } });
    // Case folding changes lengths: the ranges stay those of the original text.
    expectOccurrences(QStringLiteral("STRASSE"), QStringLiteral("Die Straße 12.\nStrasse"),
                      { { { 4, 6 }, QStringLiteral("Die Straße 12.") }, { { 15, 7 }, QStringLiteral("Strasse") } });
    expectOccurrences(QStringLiteral("straße"), QStringLiteral("In der STRASSE."), { { { 7, 7 }, QStringLiteral("In der STRASSE.") } });
    expectOccurrences(QStringLiteral("\u0130stanbul"), QStringLiteral("Nach \u0130STANBUL und i\u0307stanbul."),
                      { { { 5, 8 }, QStringLiteral("Nach \u0130STANBUL und i\u0307stanbul.") },
                        { { 18, 9 }, QStringLiteral("Nach \u0130STANBUL und i\u0307stanbul.") } });
    // A letter, a mark or a digit beside the match makes it part of a longer word; punctuation does not.
    expectOccurrences(QStringLiteral("cafe"), QStringLiteral("cafe\u0301, (cafe), xcafe, cafe2, \U0001D400cafe"),
                      { { { 8, 4 }, QStringLiteral("cafe\u0301, (cafe), xcafe, cafe2, \U0001D400cafe") } });
    // Ranges count UTF-16 code units: a character beyond U+FFFF takes two.
    expectOccurrences(QStringLiteral("Ort"), QStringLiteral("\U0001F600 Ort"), { { { 3, 3 }, QStringLiteral("\U0001F600 Ort") } });
    // The next search starts right after a match, skipped or not.
    expectOccurrences(QStringLiteral("aa"), QStringLiteral("aaa aa"), { { { 4, 2 }, QStringLiteral("aaa aa") } });
}

TEST(FactSuggestions, SentenceRangeBudgetAndStringValues)
{
    const QString text = QStringLiteral("First line\n  Second line without end");
    const qsizetype second = text.indexOf(QStringLiteral("line without"));
    EXPECT_EQ(DraftEngine::sentenceRange({ second, 4 }, text), (TextRange { 13, 23 }));
    EXPECT_EQ(text.mid(13), QStringLiteral("Second line without end"));
    EXPECT_EQ(DraftEngine::sentenceRange({ 0, 5 }, text), (TextRange { 0, 11 })) << "the line feed belongs to the sentence";
    EXPECT_EQ(DraftEngine::sentenceRange({ 4, 2 }, u"Hi! Yo? No."), (TextRange { 4, 3 }));
    EXPECT_EQ(DraftEngine::sentenceRange({ 0, 0 }, u""), (TextRange { 0, 0 }));

    struct Budget {
        int window;
        int budget;
    };
    for (const Budget& b : { Budget { 8192, 5068 }, Budget { 3500, 376 }, Budget { 2000, 0 }, Budget { 3124, 0 }, Budget { 0, 0 } })
        EXPECT_EQ(DraftEngine::excerptBudget(b.window), b.budget) << b.window;

    const QJsonArray values = QJsonDocument::fromJson(R"(["Anna", 42, 3.5, true, false, null, [], {}, -0.25, 1e21, ""])").array();
    const std::optional<QString> expected[] { QStringLiteral("Anna"), QStringLiteral("42"), QStringLiteral("3.5"), QStringLiteral("1"),
                                              QStringLiteral("0"), std::nullopt, std::nullopt, std::nullopt, QStringLiteral("-0.25"),
                                              QStringLiteral("1e+21"), QString() };
    ASSERT_EQ(values.size(), qsizetype(std::size(expected)));
    for (qsizetype i = 0; i < values.size(); ++i)
        EXPECT_EQ(DraftEngine::stringValue(values[i]), expected[i]) << i;
}

TEST(FactSuggestions, NastyTextsHoldNoOccurrences)
{
    for (const QString& text : nastyTexts()) {
        EXPECT_TRUE(DraftEngine::occurrences(QStringLiteral("Anna"), text).isEmpty()) << text.size();
        EXPECT_TRUE(DraftEngine::occurrences(text, QStringLiteral("Anna")).isEmpty()) << text.size();
    }
}

} // namespace

namespace {

TEST(FactSuggestions, AsksForEmptyFactsAndReadsTheAnswer)
{
    ScriptedModel model;
    LogLines log;
    model.onAny().reply(QStringLiteral(
        "Here is what I found:\n```json\n{\"recipient\": \" Anna Meier \", \"Contract number\": 42, \"Start\": null, "
        "\"Amount\": \" \", \"City\": [\"Köln\"], \"Stra\u00dfe\": \"Ring 1\", \"Extra\": \"x\"}\n```"));
    TableSearch search;
    search.hits.insert(QStringLiteral("Lease Recipient"), { chunk(7, QStringLiteral("DOC-A"), QStringLiteral("lease.pdf"), QStringLiteral("Tenant: Anna Meier")),
                                                             chunk(8, QStringLiteral("DOC-B"), QStringLiteral("letter.txt"), QStringLiteral("Dear Ms Meier")) });
    search.hits.insert(QStringLiteral("Lease Contract number"), { chunk(8, QStringLiteral("DOC-B"), QStringLiteral("letter.txt"), QStringLiteral("Dear Ms Meier")),
                                                                   chunk(9, QStringLiteral("DOC-C"), QStringLiteral("c.md"), QStringLiteral("Contract 42")) });
    const QList<KBDraftField> fields {
        fact(QStringLiteral("F1"), QStringLiteral("Recipient")),
        fact(QStringLiteral("F2"), QStringLiteral("Date"), QStringLiteral("1 March")),   // has a value: never asked
        fact(QStringLiteral("F3"), QStringLiteral("Contract number"), QStringLiteral(" \n")),
        fact(QStringLiteral("F4"), QStringLiteral(" \t")),                                // no name: never asked
        fact(QStringLiteral("F5"), QStringLiteral("Start")),
        fact(QStringLiteral("F6"), QStringLiteral("Amount")),
        fact(QStringLiteral("F7"), QStringLiteral("City")),
        fact(QStringLiteral("F8"), QStringLiteral("STRASSE")),
    };
    const QList<FactSuggestion> suggestions = DraftEngine::suggestFacts(fields, QStringLiteral("P"), QStringLiteral("Lease"), AppLanguage::en, search.function());
    EXPECT_EQ(search.questions, QStringList({ "Lease Recipient", "Lease Contract number", "Lease Start", "Lease Amount", "Lease City", "Lease STRASSE" }));
    EXPECT_EQ(search.ks, QList<int>(6, DraftEngine::factHitsPerField));
    EXPECT_EQ(suggestions,
              (QList<FactSuggestion> { { QStringLiteral("F1"), QStringLiteral("Anna Meier"), QStringLiteral("DOC-A"), QStringLiteral("lease.pdf") },
                                       { QStringLiteral("F3"), QStringLiteral("42"), QStringLiteral("DOC-B"), QStringLiteral("letter.txt") },
                                       { QStringLiteral("F8"), QStringLiteral("Ring 1"), std::nullopt, std::nullopt } }));
    ASSERT_EQ(model.callCount(), 1);
    EXPECT_EQ(model.lastCall().system, english().draftFactsSystem);
    // Chunk 8 came back for two facts and is listed once.
    EXPECT_EQ(model.lastCall().user,
              QStringLiteral("Fields:\n- Recipient\n- Contract number\n- Start\n- Amount\n- City\n- STRASSE\n\nExcerpts from the documents:\n"
                             "[lease.pdf]\nTenant: Anna Meier\n\n[letter.txt]\nDear Ms Meier\n\n[c.md]\nContract 42\n\n"));
    EXPECT_TRUE(log.lines().isEmpty());

    // Without a kind the name alone is the question; a name holding a token is not filled again.
    TableSearch plain;
    plain.hits.insert(QStringLiteral("{{EXCERPTS}}"), { chunk(1, QStringLiteral("D1"), QStringLiteral("a"), QStringLiteral("t")) });
    DraftEngine::suggestFacts({ fact(QStringLiteral("F"), QStringLiteral("{{EXCERPTS}}")) }, QStringLiteral("P"), QString(), AppLanguage::en, plain.function());
    EXPECT_EQ(plain.questions, QStringList({ "{{EXCERPTS}}" }));
    EXPECT_EQ(model.lastCall().user, QStringLiteral("Fields:\n- {{EXCERPTS}}\n\nExcerpts from the documents:\n[a]\nt\n\n"));
}

TEST(FactSuggestions, AmongKeysDifferingInCaseTheFirstByCodePointIsTaken)
{
    struct Case {
        QString answer;
        std::optional<QString> value;
        QString name = QStringLiteral("Recipient");
    };
    const Case cases[] {
        { QStringLiteral("{\"recipient\": \"lower\", \"RECIPIENT\": \"upper\", \"Recipient\": \"title\"}"), QStringLiteral("upper") },
        // The first such key decides even when its value is unusable.
        { QStringLiteral("{\"RECIPIENT\": null, \"recipient\": \"lower\"}"), std::nullopt },
        { QStringLiteral("{\"Recipient \": \"spaced\"}"), std::nullopt },
        { QStringLiteral("{\"Récipient\": \"accent\"}"), std::nullopt },
        { QStringLiteral("{\"recipient\": true}"), QStringLiteral("1") },
        { QStringLiteral("{\"recipient\": {\"name\": \"x\"}}"), std::nullopt },
        // Keys that Qt's lookup cannot find again in the parsed answer.
        { QStringLiteral("{\"\uFF01\": \"Rent\", \"\\ud83d\\ude00\": \"Flat\"}"), QStringLiteral("Rent"), QStringLiteral("\uFF01") },
        { QStringLiteral("{\"\\uff01\": \"Rent\", \"\U0001F600\": \"Flat\"}"), QStringLiteral("Flat"), QStringLiteral("\U0001F600") },
        { QStringLiteral("{\"\u00C30123456789abcdefg\": \"A\", \"b\": \"B\"}"), QStringLiteral("A"), QStringLiteral("\u00C30123456789abcdefg") },
        // One key in two spellings: its last occurrence counts, as Python's json module reads it.
        { QStringLiteral("{\"\\ud83d\\ude00\": \"first\", \"\U0001F600\": \"last\", \"\\uff01\": \"x\"}"), QStringLiteral("last"),
          QStringLiteral("\U0001F600") },
        { QStringLiteral("{\"\U0001F600\": \"first\", \"\\ud83d\\ude00\": \"last\", \"\\uff01\": \"x\"}"), QStringLiteral("last"),
          QStringLiteral("\U0001F600") },
        { QStringLiteral("{\"0\U0001D400\": \"first\", \"0\\udfff\u00E9\": \"x\", \"\\u0030\U0001D400\": \"last\", \"\\u0030\\udfff\u00E9\": \"y\"}"),
          QStringLiteral("last"), QStringLiteral("0\U0001D400") },
    };
    for (const Case& c : cases) {
        ScriptedModel model;
        model.onAny().reply(c.answer);
        TableSearch search;
        search.hits.insert(c.name, { chunk(1, QStringLiteral("D"), QStringLiteral("f"), QStringLiteral("t")) });
        const auto suggestions = DraftEngine::suggestFacts({ fact(QStringLiteral("F"), c.name) }, QStringLiteral("P"), QString(),
                                                           AppLanguage::en, search.function());
        EXPECT_EQ(suggestions.isEmpty() ? std::nullopt : std::optional<QString>(suggestions.first().value), c.value) << c.answer.toStdString();
    }
}

TEST(FactSuggestions, ExcerptsWithinTheWindowsBudget)
{
    // Entries are "[a.txt]\n" + text + "\n\n": ten characters around the text.
    const auto entry = [](qint64 id, qsizetype length) { return chunk(id, QStringLiteral("D"), QStringLiteral("a.txt"), QString(length - 10, QLatin1Char('x'))); };
    struct Case {
        std::optional<int> window;   // absent: no context-window hook
        QList<qsizetype> entries;
        int listed;
    };
    const Case cases[] {
        { 8192, { 20000, 272 }, 2 },
        { 8192, { 20000, 273, 11 }, 1 },   // the first entry over the limit ends the list
        { std::nullopt, { 20000, 272 }, 2 },
        { std::nullopt, { 20000, 273 }, 1 },
        { 3500, { 1990, 10 }, 2 },
        { 3500, { 1990, 11 }, 1 },
        { 2000, { 2000 }, 1 },
        { 2000, { 2001, 10 }, 0 },
        { 3625, { 1994, 10 }, 2 },   // a budget of 501 tokens: four characters each, 2004
        { 3624, { 1994, 10 }, 1 },   // 500 tokens: 2000 characters
    };
    for (const Case& c : cases) {
        ScriptedModel model;
        model.onAny().reply(QStringLiteral("{}"));
        if (c.window)
            model.setContextWindow(CoreServices::ContextWindow { *c.window, QStringLiteral("test") });
        TableSearch search;
        QList<KBRetrievedChunk> hits;
        for (qsizetype i = 0; i < c.entries.size(); ++i)
            hits.append(entry(i + 1, c.entries[i]));
        search.hits.insert(QStringLiteral("Name"), hits);
        EXPECT_TRUE(DraftEngine::suggestFacts({ fact(QStringLiteral("F"), QStringLiteral("Name")) }, QStringLiteral("P"), QString(), AppLanguage::en,
                                              search.function())
                        .isEmpty());
        ASSERT_EQ(model.callCount(), 1);
        EXPECT_EQ(model.lastCall().user.count(QStringLiteral("[a.txt]")), c.listed) << (c.window ? *c.window : -1) << " " << c.entries.first();
    }
}

TEST(FactSuggestions, SearchFailuresEmptyResultsAndModelErrors)
{
    const QList<KBDraftField> fields { fact(QStringLiteral("F1"), QStringLiteral("Recipient")), fact(QStringLiteral("F2"), QStringLiteral("City")) };
    const auto embeddingsMissing = std::make_exception_ptr(CoreServiceError::notConfigured(QStringLiteral("Embeddings")));
    {
        // One search fails: that fact is skipped with a log line, the other goes on.
        ScriptedModel model;
        LogLines log;
        model.onAny().reply(QStringLiteral("{\"City\": \"Köln\", \"Recipient\": \"Anna\"}"));
        TableSearch search;
        search.failures.insert(QStringLiteral("Recipient"), embeddingsMissing);
        search.hits.insert(QStringLiteral("City"), { chunk(1, QStringLiteral("D"), QStringLiteral("f"), QStringLiteral("in Köln")) });
        EXPECT_EQ(DraftEngine::suggestFacts(fields, QStringLiteral("P"), QString(), AppLanguage::en, search.function()),
                  (QList<FactSuggestion> { { QStringLiteral("F1"), QStringLiteral("Anna"), std::nullopt, std::nullopt },
                                           { QStringLiteral("F2"), QStringLiteral("Köln"), QStringLiteral("D"), QStringLiteral("f") } }));
        EXPECT_EQ(log.lines(), QStringList { QStringLiteral("DRAFT FACTS: Suche nach „Recipient“ fehlgeschlagen: Embeddings is not configured in the core.") });
    }
    {
        // Every search fails: the first error, not an empty list.
        ScriptedModel model;
        TableSearch search;
        search.failures.insert(QStringLiteral("Recipient"), embeddingsMissing);
        search.failures.insert(QStringLiteral("City"), std::make_exception_ptr(LLMError::httpError(500, QStringLiteral("x"))));
        try {
            DraftEngine::suggestFacts(fields, QStringLiteral("P"), QString(), AppLanguage::en, search.function());
            ADD_FAILURE() << "the first search error is thrown";
        } catch (const CoreServiceError& error) {
            EXPECT_EQ(error, CoreServiceError::notConfigured(QStringLiteral("Embeddings")));
        }
        EXPECT_EQ(search.questions.size(), 2);
        EXPECT_EQ(model.callCount(), 0);
    }
    {
        // Nothing found, or nothing to ask for: no model call.
        ScriptedModel model;
        TableSearch search;
        EXPECT_TRUE(DraftEngine::suggestFacts(fields, QStringLiteral("P"), QString(), AppLanguage::en, search.function()).isEmpty());
        EXPECT_TRUE(DraftEngine::suggestFacts({ fact(QStringLiteral("F"), QStringLiteral("Name"), QStringLiteral("x")) }, QStringLiteral("P"), QString(),
                                              AppLanguage::en, search.function())
                        .isEmpty());
        EXPECT_EQ(search.questions.size(), 2);
        EXPECT_EQ(model.callCount(), 0);
    }
    TableSearch found;
    found.hits.insert(QStringLiteral("City"), { chunk(1, QStringLiteral("D"), QStringLiteral("f"), QStringLiteral("in Köln")) });
    {
        // No chat hook, and a failing model: their errors.
        EXPECT_THROW(DraftEngine::suggestFacts(fields, QStringLiteral("P"), QString(), AppLanguage::en, found.function()), CoreServiceError);
        ScriptedModel model;
        model.onAny().fail(LLMError::unauthorized());
        EXPECT_THROW(DraftEngine::suggestFacts(fields, QStringLiteral("P"), QString(), AppLanguage::en, found.function()), LLMError);
    }
    const QString prose = QStringLiteral("I could not find any of these values in the excerpts, sorry. ").repeated(5);
    for (const QString& answer : { prose, QStringLiteral("[\"Köln\"]"), QStringLiteral("{\"City\": \"Köln\""), QString() }) {
        ScriptedModel model;
        LogLines log;
        model.onAny().reply(answer);
        EXPECT_TRUE(DraftEngine::suggestFacts(fields, QStringLiteral("P"), QString(), AppLanguage::en, found.function()).isEmpty());
        EXPECT_EQ(log.lines(), QStringList { QStringLiteral("DRAFT FACTS: unbrauchbare Antwort: ") + answer.left(200) }) << answer.toStdString();
    }
    {
        ScriptedModel model;
        CancellationToken cancel;
        cancel.cancel();
        model.onAny().reply(QStringLiteral("{}"));
        EXPECT_THROW(DraftEngine::suggestFacts(fields, QStringLiteral("P"), QString(), AppLanguage::en, found.function(), cancel), CancelledError);
        EXPECT_EQ(model.callCount(), 0);
    }
}

} // namespace
