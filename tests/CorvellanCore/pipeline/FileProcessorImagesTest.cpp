/*
 * Runs the processor's image path end to end, with pictures drawn in memory, real text recognition
 * and a scripted model in place of a live one. Tests reach it in two ways: a file is written to
 * the test folder and put through a batch, or the processor's naming and analysis calls are made
 * directly with text or bytes. Settings and tag rules are global state, so they have to be in
 * place before the call that reads them. Results are judged by the folder's file names, log lines,
 * returned values and the recorded model calls. The last test takes a scanned PDF through the same
 * recognition and a failing model.
 */
#include "PipelineTesting.h"

#include "content/TagRulesStore.h"
#include "foundation/CoreServiceError.h"
#include "foundation/LLMError.h"
#include "foundation/MessageFormat.h"
#include "pipeline/ProcessingError.h"
#include "platform/FileTags.h"

#include "support/TestPdf.h"

#include <QBuffer>
#include <QDate>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

using TestEnvironment::readFile;
using TestEnvironment::writeFile;

namespace {

QByteArray encoded(const QImage& image, const char* format)
{
    // The buffer writes into this array through a pointer, so the array is declared first and
    // outlives it.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A photographed note: large black text on white.
QByteArray photoWithText(const char* format = "PNG")
{
    // The word PARKING is what later tests look for in the prompt and the sidecar, so changing
    // this text breaks them.
    return encoded(TestPdf::textImage(QSizeF(400, 160), { { "PARKING TICKET", { 20, 30 }, 30 }, { "EUR 4.50", { 20, 90 }, 30 } },
                                      150),
                   format);
}

QByteArray blankPhoto()
{
    // One flat colour gives the recognition nothing to find. The size matters too: a later test
    // compares it with the picture the model receives.
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(QColor(90, 140, 200));
    return encoded(image, "JPEG");
}

// Fixture with two known tag rules, so a document type leads to a predictable tag: "Ticket" gives
// "Travel", while the second rule is the fallback and carries no tags.
class ImagesTest : public PipelineTest {
protected:
    void SetUp() override
    {
        PipelineTest::SetUp();
        TagRulesStore::save({ TagRule("test-ticket", "Ticket", { "ticket" }, { "Travel" }, std::nullopt, false),
                              TagRule("test-other", "Other", {}, {}, std::nullopt, true) });
    }
    // Replaces the settings provider, so a test can call it again halfway through to switch image
    // sending on or off. The lambda captures by value because it runs after this method has
    // returned.
    void settings(bool mayAttachImage, bool canRefine = false, SidecarFormat format = SidecarFormat::none)
    {
        CoreServices::processingSettingsProvider.set([=] {
            CoreProcessingSettings s;
            s.mayAttachImage = mayAttachImage;
            s.canRefineOCR = canRefine;
            s.sidecarFormat = format;
            s.pdfPromptTemplate = "Name: {{DOKUMENTTEXT}}";
            return s;
        });
    }
    // Scripted replies are keyed on this exact system message. It is taken from the English table,
    // so the tests rely on the processor using English as well.
    QString namingSystem() const { return LocalizedContent::table(AppLanguage::en).imageNamingSystemMessage; }
};

TEST_F(ImagesTest, ImageIsNamedFromItsTextWithItsOwnExtension)
{
    settings(false);
    // The proposal ends in .JPG although the file is a PNG. The expected result drops the proposed
    // ending and adds the file's own in lower case: IMG_0001.PNG becomes Parking_Ticket.png.
    model.onSystem(namingSystem()).reply(R"({"filename": "Parking_Ticket.JPG", "description": "A ticket."})");
    ASSERT_TRUE(writeFile(path("IMG_0001.PNG"), photoWithText()));
    ASSERT_TRUE(runBatch({ path("IMG_0001.PNG") }));
    EXPECT_EQ(files(), QStringList { "Parking_Ticket.png" }) << messages().join('\n').toStdString();
    const ScriptedModel::Call call = model.lastCall();
    EXPECT_FALSE(call.imageData.has_value());
    EXPECT_TRUE(call.user.contains("OCR-recognized text on the image:\n")) << call.user.toStdString();
    EXPECT_TRUE(call.user.contains("PARKING"));
    EXPECT_TRUE(call.user.contains(R"(Answer as JSON: {"filename": "…", "descriptionShort": "…", "description": "…", "descriptionLong": "…"})"));
    ASSERT_EQ(processed.size(), 1);
    // The sidecar format is none here, so the entry must lack the key altogether.
    EXPECT_FALSE(processed[0].contains("sidecar"));
}

TEST_F(ImagesTest, AnImageWithoutTextNeedsImageSending)
{
    ASSERT_TRUE(writeFile(path("blue.jpg"), blankPhoto()));
    // The first run must leave the file under its old name, because the second run picks up the
    // same blue.jpg with image sending on.
    settings(false);
    ASSERT_TRUE(runBatch({ path("blue.jpg") }));
    EXPECT_EQ(batches.last(), (std::pair<int, int>(1, 0)));
    EXPECT_TRUE(logged("Neither text nor image data available – file left unchanged. Tip: enable multimodal mode in Settings."));
    EXPECT_EQ(files(), QStringList { "blue.jpg" });
    EXPECT_TRUE(processed.isEmpty());

    // With image sending the model names it from the picture alone.
    settings(true);
    model.onSystem(namingSystem()).reply(R"({"filename": "Blue_Sky"})");
    ASSERT_TRUE(runBatch({ path("blue.jpg") }));
    EXPECT_EQ(files(), QStringList { "Blue_Sky.jpg" });
    EXPECT_TRUE(logged("No text recognized in the image."));
    EXPECT_TRUE(logged("Image is being sent to the LLM as Base64 (multimodal mode)."));
    const ScriptedModel::Call call = model.lastCall();
    ASSERT_TRUE(call.imageData.has_value());
    // Decoding explicitly as JPEG checks the format sent, and the size shows that a picture this
    // small is not scaled.
    const QImage sent = QImage::fromData(*call.imageData, "JPEG");
    EXPECT_EQ(sent.size(), QSize(640, 480));
    EXPECT_FALSE(call.user.contains("OCR-recognized text"));
}

TEST_F(ImagesTest, MalformedAnswerWithImageIsAskedAgainWithoutIt)
{
    settings(true);
    // A call with a picture fits both rules, and this narrower one has to win. The retry carries
    // no picture, so only the general rule below fits it, which makes two calls in total.
    model.onRequest([&](const ScriptedModel::Call& c) { return c.system == namingSystem() && c.imageData; }).reply("not json");
    model.onSystem(namingSystem()).reply(R"({"filename": "Ticket"})");
    ASSERT_TRUE(writeFile(path("t.png"), photoWithText()));
    ASSERT_TRUE(runBatch({ path("t.png") }));
    EXPECT_EQ(files(), QStringList { "Ticket.png" });
    EXPECT_TRUE(logged("Response with image was malformed – retrying with OCR text only."));
    EXPECT_EQ(model.callCount(), 2);
}

TEST_F(ImagesTest, AnAnswerWithoutAFilenameSaysSo)
{
    settings(false);
    // The first row wraps its JSON in prose: the object is still found, so the complaint is about
    // the missing key. A number as filename counts as missing too. Only the answer without any
    // JSON gets the other message.
    const struct {
        const char* answer;
        const char* error;
    } rows[] = {
        { R"(Here you go: {"name": "Ticket", "description": "A ticket."})", "The model's answer has no \"filename\"." },
        { R"({"filename": 42})", "The model's answer has no \"filename\"." },
        { "Ticket, I think.", "The model's answer was not valid JSON." },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.answer);
        // A new model for each row keeps earlier replies from answering. It is not handed to the
        // processor; declaring it is enough for its answers to be used.
        ScriptedModel local;
        settings(false);
        local.onSystem(namingSystem()).reply(QString::fromUtf8(row.answer));
        ASSERT_TRUE(writeFile(path("t.png"), photoWithText()));
        ASSERT_TRUE(runBatch({ path("t.png") }));
        EXPECT_EQ(files(), QStringList { "t.png" });
        EXPECT_TRUE(logged(QStringLiteral("Error with t.png: ") + QString::fromUtf8(row.error))) << messages().join('\n').toStdString();
    }
}

TEST_F(ImagesTest, SidecarOfAnImageCarriesTypeTagsAndMetadataButTheFileNoTags)
{
    settings(false, false, SidecarFormat::json);
    model.onSystem(namingSystem()).reply(R"({"filename": "Parking_Ticket"})");
    // The type comes from a second, separately scripted answer. "Parking ticket" is not the name
    // of a rule, but it contains the word "ticket" listed in the first one, which yields the tag
    // Travel.
    answerNaming(R"({"type": "Parking ticket"})");
    ASSERT_TRUE(writeFile(path("p.png"), photoWithText()));
    ASSERT_TRUE(runBatch({ path("p.png") }));
    const QJsonObject json = QJsonDocument::fromJson(readFile(path("Parking_Ticket.json"))).object();
    ASSERT_FALSE(json.isEmpty()) << messages().join('\n').toStdString();
    EXPECT_EQ(json.value("documentType").toString(), "Parking ticket");
    EXPECT_EQ(json.value("tags").toVariant().toStringList(), QStringList { "Travel" });
    EXPECT_TRUE(json.value("text").toString().contains("PARKING"));
    // The tags belong in the sidecar only; the renamed picture itself stays untagged.
    EXPECT_TRUE(FileTags::read(path("Parking_Ticket.png")).names.isEmpty());
    ASSERT_EQ(processed.size(), 1);
    EXPECT_EQ(processed[0].value("sidecar").toString(), path("Parking_Ticket.json"));
}

TEST_F(ImagesTest, ProposedNamesLoseExtensionsAndFallBackToADatedName)
{
    settings(false);
    const QString fallback = "Image_" + QLocale().toString(QDate::currentDate(), "yyyy-MM-dd");
    struct Case {
        QString proposed, expected;
    };
    // Endings come off in a fixed order, not until none is left: photo.png.jpg loses both, while
    // photo.jpg.png loses only .png and keeps .jpg. Slash and colon turn into hyphens, and a name
    // of just blanks and a dot leaves nothing, so the dated name steps in.
    for (const Case& c : std::vector<Case> { { "photo.png.jpg", "photo" }, { "photo.jpg.png", "photo.jpg" },
                                             { "a/b:c", "a-b-c" }, { " . ", fallback } }) {
        ScriptedModel local;
        local.onSystem(namingSystem()).reply(QString(R"({"filename": "%1", "description": " NULL "})").arg(c.proposed));
        const FileProcessor::Bildbenennung naming = processor->requestImageName("some text", std::nullopt, std::nullopt, {}, {});
        EXPECT_EQ(naming.name, c.expected) << c.proposed.toStdString();
        // The text " NULL " counts as no description, despite its capitals and surrounding blanks.
        EXPECT_FALSE(naming.beschreibung.has_value());
    }
}

TEST_F(ImagesTest, MimeTypesGiveExtensions)
{
    EXPECT_EQ(FileProcessor::fileExtension("image/png"), "png");
    EXPECT_EQ(FileProcessor::fileExtension("image/jpeg"), "jpg"); // the shared MIME database's preferred one
    EXPECT_EQ(FileProcessor::fileExtension("application/pdf"), "pdf");
    // A type the MIME database does not know still gets an ending.
    EXPECT_EQ(FileProcessor::fileExtension("image/x-unknown"), "dat");
}

// Goes through the possible values of textSource one after another. Each further model declared
// below takes over from the one before, so the order of the blocks matters.
TEST_F(ImagesTest, AnalysisOfAnImageTakesEveryTextSource)
{
    settings(true, true);
    // Has to equal the processor's own message character for character, otherwise the scripted
    // repair is not matched.
    const QString refineSystem = MessageFormat::localized(
        "You put text back together that was read from an image by OCR. You get the image and the recognized text.\n\n"
        "Do these four things:\n"
        "1. Join words that were split at a line break (\"Fach-\" + \"semester\" becomes \"Fachsemester\").\n"
        "2. Put the text in reading order: a heading and the value belonging to it stay together.\n"
        "3. Turn a table into a Markdown table – one row per record, the column headings in the first row.\n"
        "4. Correct only what the image clearly shows differently.\n\n"
        "Keep every number, name, date and amount exactly as it is. Invent nothing, add nothing, leave nothing out. "
        "Answer with the text only – no explanation, no introduction.");
    model.onSystem(namingSystem()).reply(R"({"filename": "Ticket", "documentType": "Ticket"})");

    // Accepted repair that invents a number.
    model.onSystem(refineSystem).replyWith([](const ScriptedModel::Call& call) {
        // Drops the first line of the prompt and returns the rest with " 99" added. Nearly all
        // recognised text survives, so the repair is accepted, yet 99 is reported as a number the
        // recognition did not see.
        return call.user.section('\n', 1) + " 99";
    });
    ImageAnalysisResult result = processor->analyzeImage(photoWithText(), "image/png", std::nullopt, true, std::nullopt);
    EXPECT_EQ(result.textSource, "model");
    EXPECT_EQ(result.numbersNotInOCR, QStringList { "99" });
    EXPECT_EQ(result.documentType, "Ticket");
    EXPECT_EQ(result.tags, QStringList { "Travel" });
    EXPECT_EQ(result.filename, "Ticket.png");
    EXPECT_TRUE(result.namedByModel);
    EXPECT_FALSE(messages().filter("The model added numbers that are not in the recognized text: 99").isEmpty());
    // The model was offered every type but the fallback and "other", in list order.
    QStringList offered;
    // Cuts the list of types out of the naming prompt: the text after the marker, up to the end of
    // that line, split at the commas.
    for (const ScriptedModel::Call& call : model.calls())
        if (call.system == namingSystem())
            offered = call.user.section("or null if none fits: ", 1).section('\n', 0, 0).split(", ");
    QStringList expected;
    for (const TagRule& rule : TagRulesStore::load())
        if (rule.id != "other" && !rule.isFallback)
            expected.append(rule.displayName);
    EXPECT_EQ(offered, expected);
    EXPECT_TRUE(offered.contains("Ticket"));
    EXPECT_FALSE(offered.contains("Other"));

    // A repair that keeps too little of the recognised text is rejected.
    ScriptedModel second;
    second.onSystem(refineSystem).reply("something else entirely");
    second.onSystem(namingSystem()).reply(R"({"filename": "Ticket"})");
    result = processor->analyzeImage(photoWithText(), "image/png", " Receipt ", true, std::nullopt);
    EXPECT_EQ(result.textSource, "model-rejected");
    EXPECT_FALSE(result.refinedText.has_value());
    EXPECT_EQ(result.documentType, "Receipt"); // the caller's type wins, trimmed

    // No text: the model reads the picture itself.
    ScriptedModel third;
    // Matched by a fragment of the system message. The blanks around HELLO check that the text is
    // trimmed.
    third.onSystemContaining("You read the text of an image.").reply("  HELLO  ");
    third.onSystem(namingSystem()).reply(R"({"filename": "Hello"})");
    result = processor->analyzeImage(blankPhoto(), "image/jpeg", std::nullopt, false, std::nullopt);
    EXPECT_EQ(result.textSource, "model-only");
    EXPECT_EQ(result.refinedText, "HELLO");
    EXPECT_TRUE(result.ocrText.isEmpty());

    // A failing model: fallback name, the error as note; nothing recognised and no image: an error.
    ScriptedModel fourth;
    fourth.onAny().fail(LLMError::httpError(500, "down"));
    result = processor->analyzeImage(photoWithText(), "image/png", std::nullopt, false, std::nullopt);
    EXPECT_EQ(result.textSource, "vision");
    EXPECT_FALSE(result.namedByModel);
    EXPECT_TRUE(result.filename.startsWith("Image_"));
    EXPECT_TRUE(result.visionNote.has_value());
    // The failing model is still in place, but now no picture may be sent either. With neither
    // text nor image left, a fallback name is no longer enough and the call throws.
    settings(false);
    EXPECT_THROW(processor->analyzeImage(blankPhoto(), "image/jpeg", std::nullopt, false, std::nullopt), ProcessingError);
}

TEST_F(ImagesTest, AnalysisOfAPdfSurvivesAFailingModel)
{
    const QImage page = TestPdf::textImage(QSizeF(595, 200), { { "INVOICE 4711", { 40, 40 }, 36 } }, 150);
    // The page consists of a picture only, so 4711 can reach the result through recognition alone.
    const QByteArray scan = TestPdf::scanPdf({ { page, QSizeF(595, 200), 0 } });
    model.onAny().fail(LLMError::httpError(503, "busy"));
    const PDFAnalysisResult result = processor->analyzePDF(scan, std::nullopt);
    EXPECT_TRUE(result.text.contains("4711"));
    EXPECT_NE(result.pdfData, scan); // the searchable version
    EXPECT_FALSE(result.filename.has_value());
    EXPECT_TRUE(result.modelNote.has_value());
    EXPECT_TRUE(result.tags.isEmpty());
    EXPECT_TRUE(logged("API: No searchable text – OCR started (Vision) …"));

    // With a type from the caller the model is not asked.
    const int calls = model.callCount();
    // Feeds in the searchable version from the first call. It already has text, so the bytes come
    // back unchanged, and the trimmed type leads to its tag without the model.
    const PDFAnalysisResult hinted = processor->analyzePDF(result.pdfData, "  Ticket ");
    EXPECT_EQ(hinted.documentType, "Ticket");
    EXPECT_EQ(hinted.tags, QStringList { "Travel" });
    EXPECT_EQ(hinted.pdfData, result.pdfData);
    EXPECT_EQ(model.callCount(), calls);

    EXPECT_THROW(processor->analyzePDF("no pdf", std::nullopt), ProcessingError);
}

} // namespace
