/*
 * Checks which prompt a document type leads to and what the record of the extraction says about
 * it. Each test works on three stored rules: one with a prompt, one whose prompt is only
 * whitespace, and the photo type. run() sends a fixed text through extract() against a scripted
 * model and collects the result, the record, the number of calls and the prompt sent.
 */
#include "fields/DocumentExtractor.h"

#include "content/LocalizedContent.h"
#include "content/PhotoTypeDefaults.h"
#include "content/TagRulesStore.h"
#include "foundation/UserDefaults.h"

#include "FieldsTestSupport.h"
#include "support/ScriptedModel.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

using namespace DocumentExtractor;

namespace {

class ExtractionByType : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An assertion that fails in SetUp keeps the test body from running, so no test works on
        // rules that were not saved.
        ASSERT_TRUE(TagRulesStore::save({
            TagRule("inv", "Invoice", { "invoice" }, { "Finance" }, QStringLiteral("\n  Invoice fields:\n{{DOKUMENTTEXT}}  \n"), false),
            TagRule("blank", "Blank", { "blank" }, {}, QStringLiteral(" \n\t "), false),
            TagRule(QString(PhotoTypeDefaults::id), "Photo", { "photo" }, {}, QStringLiteral("Describe {{DOKUMENTTEXT}}"), false),
        }));
    }
    void TearDown() override
    {
        // The rules live in the shared standard defaults and would otherwise still be there for
        // later tests.
        UserDefaults::standard().remove(TagRulesStore::rulesKey);
        UserDefaults::standard().remove(TagRulesStore::versionKey);
    }

    struct Outcome {
        std::optional<QJsonObject> result;
        std::optional<Protokoll> protokoll;
        int calls = 0;
        QString user;
    };
    Outcome run(const std::optional<QString>& type, bool allgemein, std::optional<QByteArray> image = std::nullopt)
    {
        // extract() is not handed a model, so the scripted one has to exist before the call and
        // until its last call has been read. A new one per run also keeps the call count to this
        // run.
        ScriptedModel model;
        model.setModelSupportsImages(true);
        model.onAny().reply(QStringLiteral(R"({"x": "y"})"));
        Outcome outcome;
        Eingabe e;
        e.text = QStringLiteral("the text");
        e.imageData = image;
        // Writes into a local by reference, which relies on extract() delivering the record before
        // it returns.
        e.protokoll = [&](const Protokoll& p) { outcome.protokoll = p; };
        outcome.result = extract(type, e, allgemein);
        outcome.calls = model.callCount();
        outcome.user = model.lastCall().user;
        return outcome;
    }
};

} // namespace

TEST_F(ExtractionByType, TheTypesOwnPromptTrimmed)
{
    // The keyword "invoice" is found inside a longer text and in other capitals. The record
    // carries the rule's name "Invoice", not the text passed in.
    const Outcome o = run(QStringLiteral("Final INVOICE"), false);
    ASSERT_TRUE(o.result);
    EXPECT_EQ(o.user, QStringLiteral("Invoice fields:\nthe text"));
    ASSERT_TRUE(o.protokoll);
    EXPECT_EQ(o.protokoll->dokumenttyp, QStringLiteral("Invoice"));
    EXPECT_TRUE(o.protokoll->vordefiniert);
}

TEST_F(ExtractionByType, WithoutAPromptOfItsOwn)
{
    // A blank prompt and no general form allowed: the record, no model call, no result.
    Outcome o = run(QStringLiteral("blank page"), false);
    EXPECT_FALSE(o.result);
    EXPECT_EQ(o.calls, 0);
    ASSERT_TRUE(o.protokoll);
    EXPECT_EQ(*o.protokoll, (Protokoll { QStringLiteral("Blank"), false, std::nullopt, std::nullopt }));

    // No type matches and there is no fallback: the caller's text names the record.
    o = run(QStringLiteral("Contract"), false);
    EXPECT_FALSE(o.result);
    EXPECT_EQ(*o.protokoll, (Protokoll { QStringLiteral("Contract"), false, std::nullopt, std::nullopt }));

    // The general form prompt when allowed.
    o = run(QStringLiteral("Contract"), true);
    ASSERT_TRUE(o.result);
    EXPECT_EQ(o.protokoll->dokumenttyp, QStringLiteral("Form (no document type)"));
    EXPECT_FALSE(o.protokoll->vordefiniert);
    QString expected = allgemeinesFormular();
    expected.replace(QStringLiteral("{{DOKUMENTTEXT}}"), QStringLiteral("the text"));
    EXPECT_EQ(o.user, expected);
    // Pins the length of the general prompt with its placeholder still in it, so a change to its
    // wording has to be repeated here.
    EXPECT_EQ(allgemeinesFormular().size(), 1005);

    // A matched type keeps its own name in the record even when the general form is allowed; the
    // "no document type" name is for texts that match no rule.
    o = run(QStringLiteral("blank"), true);
    EXPECT_EQ(o.protokoll->dokumenttyp, QStringLiteral("Blank"));
}

TEST_F(ExtractionByType, ThePhotoTypeReadsNoForm)
{
    // Both runs pass the same kind of image to a model that accepts images. Only the invoice
    // prompt gains the image hint; the photo prompt is compared as a whole, so nothing may be
    // added to it.
    const Outcome photo = run(QStringLiteral("photo"), false, FieldsTest::blankPng(60, 40));
    EXPECT_EQ(photo.user, QStringLiteral("Describe the text"));
    const Outcome scan = run(QStringLiteral("invoice"), false, FieldsTest::blankPng(60, 40));
    EXPECT_TRUE(scan.user.contains(bildHinweis()));
}
