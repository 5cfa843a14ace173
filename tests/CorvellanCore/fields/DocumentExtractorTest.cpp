/*
 * Runs complete extractions against a scripted model and checks three things: the prompt and
 * images that reach the model, the record handed to the protokoll callback, and the JSON that
 * comes back. Most tests go through runLies, which scripts the answer, calls lies and gathers all
 * three in one Extraktion. The model is never passed to lies; a ScriptedModel takes effect by
 * existing, so it has to be created before the call and its scope decides how long it answers. The
 * last tests cover the CSV text made from a result.
 */
#include "fields/DocumentExtractor.h"

#include "content/AppLanguage.h"
#include "content/LocalizedContent.h"
#include "fields/Feldsatz.h"
#include "foundation/CoreServiceError.h"
#include "foundation/LLMError.h"

#include "CsvPeers.h"
#include "FieldsTestSupport.h"
#include "support/ScriptedModel.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace DocumentExtractor;

namespace {

// Looked up for the current language at the time of the call, so the expected prompts follow the
// language the tests run in.
LocalizedDefaultsTable strings()
{
    return LocalizedContent::table(AppLanguage::current());
}

// An image without any writing gives the recognizer no lines, so prompts built with it must not
// carry the position note.
QByteArray blankImage(int w, int h)
{
    return FieldsTest::blankPng(w, h);
}

// A small form with three lines of two cells each, readable by the recognizer.
QByteArray formImage()
{
    QImage image(1000, 420, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    // A size in pixels keeps the letters equally large whatever the screen resolution of the
    // platform is.
    font.setPixelSize(40);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const char* cells[3][2] = { { "Article", "Quantity" }, { "Bolt", "250" }, { "Washer", "13" } };
    // Baselines lie at 100, 210 and 320 and the cells start at x = 60 and x = 600, so lines and
    // columns are far enough apart to be told from each other.
    for (int row = 0; row < 3; ++row) {
        painter.drawText(60, 100 + row * 110, QString::fromLatin1(cells[row][0]));
        painter.drawText(600, 100 + row * 110, QString::fromLatin1(cells[row][1]));
    }
    // Painting has to be finished before the image is encoded.
    painter.end();
    return FieldsTest::png(image);
}

// What one run leaves behind: the returned object, the last call the model received and the
// record, which stays empty if the callback was not called.
struct Extraktion {
    QJsonObject result;
    ScriptedModel::Call call;
    std::optional<Protokoll> protokoll;
};

Extraktion runLies(ScriptedModel& model, const QString& templateText, Eingabe eingabe, bool istFoto = false,
            const QString& answer = QStringLiteral("{\"sender\": \"ACME\"}"))
{
    // The answer must be scripted before lies runs. It is tied to the extraction system message.
    model.onSystem(strings().extractionSystemMessage).reply(answer);
    Extraktion run;
    // The callback refers to the local run, so it is set on this function's own copy of eingabe;
    // the caller's object never holds a reference that outlives the call.
    eingabe.protokoll = [&](const Protokoll& p) {
        EXPECT_FALSE(run.protokoll) << "called at most once";
        run.protokoll = p;
    };
    run.result = lies(templateText, QStringLiteral("Invoice"), true, istFoto, eingabe);
    run.call = model.lastCall();
    return run;
}

Eingabe textInput(const QString& text)
{
    Eingabe e;
    e.text = text;
    return e;
}

} // namespace

TEST(DocumentExtraction, PromptFromTemplateTextAndBarcodes)
{
    const LocalizedDefaultsTable table = strings();
    // One character over the limit of 10000. The last one differs, so a cut at the wrong place
    // shows up in the prompt.
    const QString long10001 = QString(10000, u'x') + u'y';
    struct Case { QString templ; QString text; QList<BarcodeHit> codes; QString expected; };
    // Both placeholders are filled; a template without one gets the text appended under a label.
    // Document text is cut to 10000 characters without a mark, while exactly 10000 pass whole. A
    // barcode's content is cut to 1000 characters and ends in an ellipsis, so 1001 nines become
    // 1000 and "…". Barcodes follow the prompt, each headed by its type and page.
    const QList<Case> cases {
        { "A {{DOKUMENTTEXT}} B {{DOKUMENTTEXT}}", "doc", {}, "A doc B doc" },
        { "Read this.", "doc", {}, "Read this.\n\n" + table.documentTextFallbackLabel + "\ndoc" },
        { "{{DOKUMENTTEXT}}", long10001, {}, QString(10000, u'x') },
        { "{{DOKUMENTTEXT}}", QString(10000, u'z'), {}, QString(10000, u'z') },
        { "T: {{DOKUMENTTEXT}}", "doc",
          { BarcodeHit { 1, "QR", "BCD\n002" }, BarcodeHit { 3, "EAN13", QString(1001, u'9') } },
          "T: doc\n\n" + table.barcodeSectionIntro + "\n\n[QR, " + table.barcodePageLabel + " 1]\nBCD\n002\n\n[EAN13, "
              + table.barcodePageLabel + " 3]\n" + QString(1000, u'9') + "…\n\n" },
    };
    for (const Case& c : cases) {
        ScriptedModel model;
        Eingabe e = textInput(c.text);
        e.barcodes = c.codes;
        const Extraktion run = runLies(model, c.templ, e);
        EXPECT_EQ(run.call.user, c.expected) << qPrintable(c.templ);
        EXPECT_EQ(run.call.system, table.extractionSystemMessage);
        EXPECT_FALSE(run.call.imageData);
        ASSERT_TRUE(run.protokoll);
        // The record must hold the very prompt that was sent, after filling and cutting, not the
        // template.
        EXPECT_EQ(*run.protokoll, (Protokoll { QStringLiteral("Invoice"), true, table.extractionSystemMessage, c.expected }));
    }
}

TEST(DocumentExtraction, ImageNotesAndWhatIsSent)
{
    const QByteArray image = blankImage(40, 30);
    struct Case {
        const char* name;
        std::optional<bool> sees;   // nothing: the hook is not installed
        bool istFoto;
        bool imageSent;
        bool imageNote;
        bool ignored;
    };
    // A model counts as able to see unless the hook says otherwise, so the image is also sent when
    // no hook is installed. A photo is sent without the image note. A blind model gets neither
    // image nor note, and the result says so in imageIgnored.
    const Case cases[] = {
        { "seeing model, scan", true, false, true, true, false },
        { "seeing model, photo", true, true, true, false, false },
        { "blind model", false, false, false, false, true },
        { "blind model, photo", false, true, false, false, true },
        { "no image hook", std::nullopt, false, true, true, false },
    };
    for (const Case& c : cases) {
        ScriptedModel model;
        if (c.sees)
            model.setModelSupportsImages(*c.sees);
        // The name has to be set because the imageIgnored message quotes it.
        model.setModelDisplayName(QStringLiteral("Tiny Text 7"));
        Eingabe e = textInput(QStringLiteral("Invoice text"));
        e.imageData = image;
        e.imageMimeType = QStringLiteral("image/png");
        const Extraktion run = runLies(model, QStringLiteral("{{DOKUMENTTEXT}}"), e, c.istFoto);
        EXPECT_EQ(run.call.imageData.has_value(), c.imageSent) << c.name;
        if (c.imageSent) {
            EXPECT_EQ(*run.call.imageData, image) << c.name;
            EXPECT_EQ(run.call.imageMimeType, QStringLiteral("image/png")) << c.name;
        }
        EXPECT_EQ(run.call.user.contains(bildHinweis()), c.imageNote) << c.name;
        EXPECT_FALSE(run.call.user.contains(positionsHinweis())) << c.name;
        EXPECT_FALSE(run.result.contains("sections")) << c.name;
        if (c.ignored)
            EXPECT_EQ(run.result.value("imageIgnored").toString(),
                      QStringLiteral("The selected model (Tiny Text 7) cannot see images – only the recognized text was used."))
                << c.name;
        else
            EXPECT_FALSE(run.result.contains("imageIgnored")) << c.name;
    }
}

TEST(DocumentExtraction, LargeFormsGoAsOverviewAndBands)
{
    const QByteArray image = blankImage(1200, 1000);   // 1.2 million pixels: two bands
    // Runs once with a model that takes several images per call and once with one that has just
    // the plain chat hook, where no further images may be passed along.
    for (const bool multi : { true, false }) {
        ScriptedModel model(multi ? ScriptedModel::AllChatHooks : ScriptedModel::ChatHook);
        Eingabe e = textInput(QStringLiteral("Invoice text"));
        e.imageData = image;
        const Extraktion run = runLies(model, QStringLiteral("{{DOKUMENTTEXT}}"), e);
        // Counts the bands without the overview, so the three images named in the prompt are the
        // overview plus two bands.
        EXPECT_EQ(run.result.value("sections"), QJsonValue(2));
        EXPECT_TRUE(run.call.user.endsWith(ausschnittHinweis(2)));
        EXPECT_TRUE(run.call.user.contains(QStringLiteral("You get 3 images.")));
        EXPECT_EQ(run.call.hook, multi ? ScriptedModel::Hook::multiImageChat : ScriptedModel::Hook::chat);
        EXPECT_EQ(run.call.weitereBilder.size(), multi ? 2 : 0);
        ASSERT_TRUE(run.call.imageData);
        EXPECT_EQ(*run.call.imageData, image) << "the overview is the whole image";
        // FF D8 are the first two bytes of a JPEG file. With the plain chat hook the list is empty
        // and the loop checks nothing.
        for (const QByteArray& band : run.call.weitereBilder)
            EXPECT_TRUE(band.startsWith("\xFF\xD8")) << "bands are JPEG";
    }
}

TEST(DocumentExtraction, ScannedFormIsReadByPosition)
{
    ScriptedModel model;
    Eingabe e = textInput(QStringLiteral("Article Quantity Bolt 250 Washer 13"));
    e.imageData = formImage();
    const Extraktion run = runLies(model, QStringLiteral("Form:\n{{DOKUMENTTEXT}}"), e);
    // Whether the drawn text is recognised depends on the machine. Without a position mark in the
    // prompt the checks below have nothing to work on, so the test is skipped instead of failing.
    if (!run.call.user.contains(QStringLiteral(" [x=")))
        GTEST_SKIP() << "the recognizer read no lines here: " << run.call.user.toStdString();
    EXPECT_TRUE(run.call.user.contains(positionsHinweis()));
    EXPECT_TRUE(run.call.user.contains(QStringLiteral(" | ")));
    // The lines with positions take the place of the document text; the flat wording given as
    // input must not appear as well.
    EXPECT_FALSE(run.call.user.contains(QStringLiteral("Article Quantity Bolt")));
    EXPECT_TRUE(run.call.user.contains(bildHinweis())) << "the image note follows the position note";
    EXPECT_LT(run.call.user.indexOf(positionsHinweis()), run.call.user.indexOf(bildHinweis()));
}

TEST(DocumentExtraction, ChecksRunOnTheAnswerAndTheRecognisedText)
{
    ScriptedModel model;
    // The text carries the full invoice number while the answer below has lost a 0, which gives
    // the reconciliation something to put right.
    Eingabe e = textInput(QStringLiteral("Statement of ACME bank: opening 2.000,00 debits 500,00 closing 1.500,00 invoice INV20240417"));
    const qsizetype mark = FieldsTest::logMark();
    const Extraktion run = runLies(model, QStringLiteral("{{DOKUMENTTEXT}}"), e, false,
                            QStringLiteral(R"(```json
{"openingBalance": 2000, "closingBalance": 1500, "totalDebits": 500, "totalCredits": 0, "ref": "INV2024417",
 "rows": [{"total": 10, "ok": 7, "nok": 3}]}
```)"));
    // Computed as 1500 - 2000. The balances match because 2000 + 0 - 500 = 1500.
    EXPECT_EQ(run.result.value("difference"), QJsonValue(-500));
    EXPECT_EQ(run.result.value("balancesMatch"), QJsonValue(true));
    EXPECT_EQ(run.result.value("rowsMatch"), QJsonValue(true));
    EXPECT_EQ(run.result.value("ref"), QJsonValue("INV20240417"));
    // Computed fields are added before the comparison with the text, so they are tested too: the
    // text has 500,00 but no -500. The other amounts are found in their German form, and the row
    // quantities have too few digits to be tested.
    EXPECT_EQ(run.result.value("notInOCR").toArray(), (QJsonArray { "difference: -500" }));
    const QStringList log = FieldsTest::logSince(mark);
    EXPECT_TRUE(log.contains(QStringLiteral("Detail extraction started (Invoice) …")));
    EXPECT_TRUE(log.contains(QStringLiteral("Detail extraction completed (%1 fields).").arg(run.result.size())));

    // With a recognised text, that text is the reference, not the document text.
    ScriptedModel second;
    Eingabe withOcr = textInput(QStringLiteral("nothing of it here at all"));
    // 4711 stands in this text alone, so it would be reported as well if the document text were
    // still the reference.
    withOcr.ocrText = QStringLiteral("Total amount 4711 EUR on the receipt");
    const Extraktion checked = runLies(second, QStringLiteral("{{DOKUMENTTEXT}}"), withOcr, false,
                                QStringLiteral(R"({"total": 4711, "other": 815})"));
    EXPECT_EQ(checked.result.value("notInOCR").toArray(), (QJsonArray { "other: 815" }));
}

// Each block has its own scope, so a scripted model is gone before the next block starts, and the
// first block runs with none.
TEST(DocumentExtraction, FailuresReachTheCaller)
{
    {
        // No model at all: the record is handed over first, then "not configured".
        std::optional<Protokoll> seen;
        Eingabe e = textInput(QStringLiteral("doc"));
        e.protokoll = [&](const Protokoll& p) { seen = p; };
        // Caught by hand rather than with EXPECT_THROW, because the error's content is compared
        // and not just its type. The ADD_FAILURE after the call catches the case that nothing is
        // thrown.
        try {
            lies(QStringLiteral("{{DOKUMENTTEXT}}"), QStringLiteral("Invoice"), false, false, e);
            ADD_FAILURE() << "expected notConfigured";
        } catch (const CoreServiceError& error) {
            EXPECT_EQ(error, CoreServiceError::notConfigured(QStringLiteral("LLM")));
        }
        ASSERT_TRUE(seen);
        EXPECT_EQ(seen->prompt, QStringLiteral("doc"));
        EXPECT_FALSE(seen->vordefiniert);
    }
    {
        ScriptedModel model;
        // The model answers, but without any object in the text, which must end in an error and
        // not in an empty result.
        model.onAny().reply(QStringLiteral("I could not find any fields, sorry."));
        try {
            lies(QStringLiteral("{{DOKUMENTTEXT}}"), QStringLiteral("Invoice"), true, false, textInput("doc"));
            ADD_FAILURE() << "expected invalidJSON";
        } catch (const LLMError& error) {
            EXPECT_EQ(error.kind(), LLMError::Kind::invalidJSON);
        }
    }
    {
        ScriptedModel model;
        model.onAny().fail(LLMError::httpError(503, QStringLiteral("busy")));
        EXPECT_THROW(lies(QStringLiteral("{{DOKUMENTTEXT}}"), QStringLiteral("Invoice"), true, false, textInput("doc")), LLMError);
    }
}

TEST(DocumentExtraction, ByFieldSetUsesItsPrompt)
{
    ScriptedModel model;
    model.onSystem(strings().extractionSystemMessage).reply(QStringLiteral(R"({"invoiceDate": "2024-03-05"})"));
    std::optional<Protokoll> seen;
    Eingabe e = textInput(QStringLiteral("Receipt of 5.3.2024"));
    e.protokoll = [&](const Protokoll& p) { seen = p; };
    const Feldsatz satz = Feldsatz::belege();
    const QJsonObject result = extract(satz, e);
    // The expected prompt is built from the field set's own template, so the test keeps holding
    // when its wording changes.
    QString expected = satz.prompt(strings());
    expected.replace(QStringLiteral("{{DOKUMENTTEXT}}"), e.text);
    EXPECT_EQ(model.lastCall().user, expected);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->dokumenttyp, satz.name);
    EXPECT_TRUE(seen->vordefiniert);
    EXPECT_EQ(result.value("invoiceDate"), QJsonValue("2024-03-05"));
    EXPECT_FALSE(result.contains("notInOCR")) << "the date is on the page as 5.3.2024";
}

TEST(ExtractionCsv, HeadFieldsAndRows)
{
    // Even an empty result gives a header line and a data line, both blank.
    EXPECT_EQ(csv(QJsonObject()), QStringLiteral("\n\n"));
    // Columns follow the sorted keys. A null becomes an empty cell, a value with a comma is
    // quoted, and notInOCR, imageIgnored and the nested object get no column.
    EXPECT_EQ(csv(FieldsTest::object(R"({"b": "x, y", "a": true, "n": null, "notInOCR": ["a: 1"], "imageIgnored": "m", "o": {"k": 1}})")),
              QStringLiteral("a,b,n\ntrue,\"x, y\",\n"));
    const QJsonObject withRows = FieldsTest::object(R"({
        "sender": "ACME", "total": 12.5, "sections": 2,
        "rows": [{"total": 10, "checkFailed": true, "ok": 7}, {"nok": 3, "note": "=cmd|x"}],
        "short": [{"a": 1}], "correctedFromOCR": [{"field": "x", "was": "a", "now": "b"}]})");
    // There is one line per entry of "rows", with the head fields repeated in front. total appears
    // twice: 12.5 from the head and 10 from the row. Row columns come in the order they are first
    // met, with checkFailed moved to the end. The apostrophe before =cmd|x makes a spreadsheet
    // take the cell as text and not as a formula.
    EXPECT_EQ(csv(withRows), QStringLiteral("sections,sender,total,ok,total,nok,note,checkFailed\n"
                                            "2,ACME,12.5,7,10,,,true\n"
                                            "2,ACME,12.5,,,3,'=cmd|x,\n"));
}

TEST(ExtractionCsv, ReadBackByPython)
{
    QM_REQUIRE_PROGRAM("python3");
    // Quotes, a line break and a comma inside values are what the quoting has to get right; a
    // reader that shares no code with the writer confirms it. CSV has no types, so the number 3
    // comes back as text.
    const QJsonObject result = FieldsTest::object(R"({"sender": "Müller \"Bau\"\nGmbH", "rows": [{"item": "a,b", "total": 3}]})");
    const auto table = CsvPeers::readWithPython(csv(result).toUtf8());
    ASSERT_TRUE(table);
    EXPECT_EQ(*table, (CsvPeers::Table { { "sender", "item", "total" }, { "Müller \"Bau\"\nGmbH", "a,b", "3" } }));
}
