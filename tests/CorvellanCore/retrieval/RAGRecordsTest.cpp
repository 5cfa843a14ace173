// The records, errors and settings functions the answering operations share.
#include "CorvellanCore/retrieval/AnsweringTestSupport.h"

#include "content/StringCatalogue.h"

#include <QJsonDocument>

using namespace Answering;

namespace {

// Fixes the behaviour of the small values that the answering code passes around: the JSON form of
// sources and used context entries, the labels of internal turns, the limits derived from provider
// and settings, and the errors with their messages. object turns a JSON literal into the
// QJsonObject that the fromJson functions read; a literal that does not parse would give an empty
// object. Records that are written out are also added to a SchemaCheck, which is verified at the
// end of the test. The later tests change settings and the interface language, which the functions
// under test read for themselves.
QJsonObject object(const char* json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

} // namespace

TEST(RAGRecords, SourceJsonKeepsItsKeysAndReadsStrictly)
{
    RAGSource minimal { QStringLiteral("lease.pdf"), std::nullopt, QStringLiteral("D1") };
    // Unset optional fields are left out, not written as null. QJsonObject returns its keys
    // sorted, hence docId before document.
    EXPECT_EQ(minimal.toJson().keys(), (QStringList { QStringLiteral("docId"), QStringLiteral("document") }));

    RAGSource full { QStringLiteral("Scan/ä.pdf"), 3, QStringLiteral("D2") };
    full.type = QStringLiteral("qa");
    full.projectName = QStringLiteral("Leases");
    full.projectId = QStringLiteral("P");
    full.heading = QStringLiteral("Terms › Rent");
    EXPECT_EQ(RAGSource::fromJson(full.toJson()), full);

    struct Case {
        const char* json;
        bool reads;
        std::optional<qint64> page;
    };
    // document and docId must be present as strings. The other fields may be missing or null, but
    // a value of the wrong type fails the whole source, while an unknown key such as score is
    // ignored. A page must be a whole number however it is written: 4.0 reads as 4, and 3.5 and
    // "3" fail.
    const Case cases[] = {
        { R"({"document":"a.pdf","docId":"D"})", true, std::nullopt },
        { R"({"docId":"D","document":"a.pdf","page":null,"type":null})", true, std::nullopt },
        { R"({"document":"a.pdf","docId":"D","page":4,"score":0.9})", true, 4 },
        { R"({"document":"a.pdf","docId":"D","page":4.0})", true, 4 },
        { R"({"document":"a.pdf"})", false, std::nullopt },
        { R"({"document":null,"docId":"D"})", false, std::nullopt },
        { R"({"document":"a.pdf","docId":7})", false, std::nullopt },
        { R"({"document":"a.pdf","docId":"D","page":"3"})", false, std::nullopt },
        { R"({"document":"a.pdf","docId":"D","page":3.5})", false, std::nullopt },
        { R"({"document":"a.pdf","docId":"D","heading":1})", false, std::nullopt },
    };
    for (const Case& c : cases) {
        const auto source = RAGSource::fromJson(object(c.json));
        EXPECT_EQ(source.has_value(), c.reads) << c.json;
        // Rows that must not read leave no source, so the page is compared only where there is
        // one.
        if (source) {
            EXPECT_EQ(source->page, c.page) << c.json;
        }
    }
    // One bad element fails the whole list.
    const QJsonArray list { minimal.toJson(), object(R"({"document":"b.pdf"})") };
    EXPECT_FALSE(RAGSource::listFromJson(list));
    EXPECT_EQ(RAGSource::listFromJson(QJsonArray { minimal.toJson(), full.toJson() }), (QList<RAGSource> { minimal, full }));

    SchemaCheck check;
    check.add(QStringLiteral("rag-source"), minimal.toJson(), QStringLiteral("minimal source"));
    check.add(QStringLiteral("rag-source"), full.toJson(), QStringLiteral("full source"));
    check.verify();
}

TEST(RAGRecords, UsedContextEntryJson)
{
    const RAGEngine::UsedContextEntry entry { QStringLiteral("Leases › lease.pdf"), std::nullopt, QStringLiteral("rent"), 0.1f };
    const QJsonObject written = entry.toJson();
    EXPECT_FALSE(written.contains(QStringLiteral("page")));
    // The entry goes through JSON text and back, not just through the object, so the way the
    // number is printed is covered too. 0.1f has no exact decimal or binary form, which makes it a
    // good probe for lost digits.
    const auto back = RAGEngine::UsedContextEntry::fromJson(QJsonDocument::fromJson(QJsonDocument(written).toJson()).object());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->score, 0.1f);   // the float comes back bit for bit
    EXPECT_EQ(*back, entry);

    // A whole number is accepted as the score and a null page counts as none. The lines below show
    // that text and score are required and that a score in quotes is refused.
    EXPECT_TRUE(RAGEngine::UsedContextEntry::fromJson(object(R"({"document":"d","text":"t","score":1,"page":null})")));
    EXPECT_FALSE(RAGEngine::UsedContextEntry::fromJson(object(R"({"document":"d","text":"t"})")));
    EXPECT_FALSE(RAGEngine::UsedContextEntry::fromJson(object(R"({"document":"d","text":"t","score":"0.5"})")));
    EXPECT_FALSE(RAGEngine::UsedContextEntry::fromJson(object(R"({"document":"d","score":0.5})")));

    SchemaCheck check;
    check.add(QStringLiteral("used-context-entry"), written);
    check.add(QStringLiteral("used-context-entry"), RAGEngine::UsedContextEntry { QStringLiteral("p"), 2, QString(), 1.0f }.toJson());
    check.verify();
}

// Case is ignored, and spaces and tabs around the kind are trimmed, but a line feed is not:
// "notiz\n" gets no label. Several kinds share one label, and an unknown kind such as "reply" has
// none.
TEST(RAGRecords, InternalNoteLabels)
{
    const struct {
        std::optional<QString> kind;
        std::optional<QString> label;
    } cases[] = {
        { std::nullopt, std::nullopt },
        { QStringLiteral("  Notiz\t"), QStringLiteral("Internal note") },
        { QStringLiteral("MEMO"), QStringLiteral("Internal note") },
        { QStringLiteral("internal"), QStringLiteral("Internal note") },
        { QStringLiteral("Zusammenfassung"), QStringLiteral("Internal summary") },
        { QStringLiteral("Problem"), QStringLiteral("Case description") },
        { QStringLiteral("problembeschreibung"), QStringLiteral("Case description") },
        { QStringLiteral("notiz\n"), std::nullopt },
        { QString(), std::nullopt },
        { QStringLiteral("reply"), std::nullopt },
    };
    for (const auto& c : cases) {
        RAGEngine::HistoryTurn turn { ChatRole::assistant, QStringLiteral("text") };
        turn.kind = c.kind;
        EXPECT_EQ(turn.internalLabel(), c.label) << c.kind.value_or(QStringLiteral("(none)")).toStdString();
        // Every labelled turn counts as an internal note, including those labelled as a summary or
        // a case description.
        EXPECT_EQ(turn.isInternalNote(), c.label.has_value());
    }
}

TEST(RAGRecords, BudgetsAndImageSupport)
{
    using P = CoreLLMProvider;
    // The budget is (window - 5024) * 3, but at least 6000: 8192 gives 3168 * 3 = 9504, and 7024
    // gives exactly 6000. A window that is missing, negative or too small ends at 6000.
    // appleIntelligence gets 3000 whatever its window.
    const struct {
        P provider;
        std::optional<qint64> window;
        // Needs 64 bits: the row with the largest window comes to about 6.4 billion, beyond a
        // 32-bit integer.
        qint64 budget;
    } attachment[] = {
        { P::appleIntelligence, 32768, 3000 }, { P::localMLX, std::nullopt, 6000 }, { P::openai, 4096, 6000 },
        { P::openai, 7024, 6000 },             { P::openai, 8192, 9504 },          { P::openai, 32768, 83232 },
        { P::openai, 2147483647, (2147483647LL - 5024) * 3 },                     { P::ollama, -5, 6000 },
    };
    for (const auto& c : attachment)
        EXPECT_EQ(RAGEngine::attachmentCharBudget(c.provider, c.window), c.budget) << c.window.value_or(-1);
    EXPECT_EQ(RAGEngine::contextCharBudget(P::appleIntelligence), 3000);
    EXPECT_EQ(RAGEngine::contextCharBudget(P::localMLX), 6000);
    EXPECT_EQ(RAGEngine::contextCharBudget(P::anthropic), 6000);

    // Which of the two flags counts depends on the provider: the first for localMLX, the second
    // for ollama. appleIntelligence takes no images even with both set.
    const struct {
        CoreAnswerSettings settings;
        bool supports;
    } images[] = {
        { { P::appleIntelligence, true, true }, false }, { { P::localMLX, true, false }, true },
        { { P::localMLX, false, true }, false },         { { P::ollama, true, false }, false },
        { { P::ollama, false, true }, true },            { { P::anthropic, false, true }, true },
    };
    for (const auto& c : images)
        EXPECT_EQ(RAGEngine::providerSupportsImages(c.settings), c.supports) << rawValue(c.settings.provider).toStdString();
}

TEST(RAGRecords, MinimumSimilarityAndDefaultExcerptCountFromTheSettings)
{
    DefaultsKey similarity(QStringLiteral("kbMinSimilarity"));
    EXPECT_EQ(RAGEngine::minSimilarity(), 0.3f);
    // A stored 0 is a real choice and is not taken for an unset value.
    similarity.set(0);
    EXPECT_EQ(RAGEngine::minSimilarity(), 0.0f);
    similarity.set(1.5);
    // The value is used as stored, with no limit at 1. Text is not converted to a number, so the
    // string "0.5" below leads back to the default.
    EXPECT_EQ(RAGEngine::minSimilarity(), 1.5f);
    similarity.set(QStringLiteral("0.5"));
    EXPECT_EQ(RAGEngine::minSimilarity(), 0.3f);

    DefaultsKey topK(QStringLiteral("kbTopK"));
    // 0 counts as unset and gives 6; any other value is held between 1 and 20. appleIntelligence
    // is limited to 3 on top of that, so a stored 10 gives 10 and 3, while 1 stays 1 for both.
    const struct {
        std::optional<int> stored;
        int other;
        int onDevice;
    } cases[] = { { std::nullopt, 6, 3 }, { 0, 6, 3 }, { 1, 1, 1 }, { 25, 20, 3 }, { -4, 1, 1 }, { 10, 10, 3 } };
    for (const auto& c : cases) {
        topK.set(c.stored ? QVariant(*c.stored) : QVariant());
        EXPECT_EQ(RAGEngine::topK(CoreLLMProvider::openai), c.other) << c.stored.value_or(-99);
        EXPECT_EQ(RAGEngine::topK(CoreLLMProvider::appleIntelligence), c.onDevice) << c.stored.value_or(-99);
    }
}

TEST(RAGRecords, OverridesAndErrorsCompareByValue)
{
    RAGEngine::RetrievalOverrides a, b;
    EXPECT_EQ(a, b);
    b.companions = false;
    // A switch set to false differs from one left alone, so the two records are equal again only
    // after both have set it.
    EXPECT_NE(a, b);
    a.companions = false;
    a.minSimilarity = 0.25f;
    b.minSimilarity = 0.25f;
    EXPECT_EQ(a, b);

    EXPECT_EQ(RAGError::nothingRelevant(), RAGError::nothingRelevant());
    EXPECT_NE(RAGError::nothingRelevant(), RAGError::emptyKnowledgeBase());
    // QSet needs a hash that agrees with equality: the two indexStale values must fall together,
    // leaving two of the three.
    const QSet<RAGError> errors { RAGError::indexStale(), RAGError::indexStale(), RAGError::imagesNotSupported() };
    EXPECT_EQ(errors.size(), 2);

    // The expected texts are English, so the language is fixed first and must not depend on the
    // system the test runs on.
    AppLanguage::setPreferredLocalizationsOverride(QStringList { QStringLiteral("en") });
    EXPECT_EQ(RAGError::nothingRelevant().description(),
              QString::fromUtf8("No excerpt matched the question closely enough \u2013 the documents may not cover it. If matches are "
                                "filtered too strictly, lower the minimum similarity in Settings \u2192 Search."));
    EXPECT_EQ(RAGError::emptyKnowledgeBase().description(),
              QStringLiteral("This project's document store is empty. Add documents to the project first."));
    AppLanguage::setPreferredLocalizationsOverride(std::nullopt);

    // The messages come from the string catalogue of the interface language.
    ASSERT_TRUE(StringCatalogue::install(AppLanguage::de));
    EXPECT_EQ(RAGError::emptyKnowledgeBase().description(),
              QStringLiteral("Die Dokumentablage dieses Projekts ist leer. Fügen Sie dem Projekt zuerst Dokumente hinzu."));
    EXPECT_TRUE(EmbeddingMissingError().description().startsWith(QStringLiteral("Das Embedding-Modell")));
    // The errors find their language without being given it, so a German catalogue left installed
    // would change the messages seen by later tests in the same process.
    StringCatalogue::install(AppLanguage::en);
}
