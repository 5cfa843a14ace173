// Requests for callers that hand in text or bytes instead of files, and the model's re-reading
// of image text that the image request uses.
#include "pipeline/FileProcessor.h"

#include "content/TagRulesStore.h"
#include "extraction/ImageMetadataReader.h"
#include "extraction/Lesesprachen.h"
#include "extraction/OCRService.h"
#include "foundation/CoreServices.h"
#include "foundation/MessageFormat.h"
#include "foundation/Text.h"
#include "pipeline/ProcessingError.h"
#include "reading/ReaderError.h"

using MessageFormat::localized;
using MessageFormat::localizedFormat;

namespace {

constexpr int maximumSuggestionText = 8000;
constexpr int maximumRefinementText = 12000;
constexpr double modelImageEdge = 1536.0;

QStringList tagsFor(const std::optional<QString>& documentType)
{
    const std::optional<TagRule> rule = TagRulesStore::matchRule(documentType, TagRulesStore::load());
    return rule ? rule->tags : QStringList();
}

} // namespace

QString FileProcessor::suggestFilename(const QString& text, const QString& fileExtension, const CancellationToken& cancel)
{
    const LLMDocumentInfo info = requestDocumentInfo(Unicode::graphemePrefix(text, maximumSuggestionText), cancel);
    return buildFilename(info, fileExtension);
}

PDFAnalysisResult FileProcessor::analyzePDF(const QByteArray& data, const std::optional<QString>& typeHint,
                                            const CancellationToken& cancel)
{
    const std::shared_ptr<DocumentReader> reading = reader();
    const ReaderInput input = ReaderInput::data(data);
    const DocumentReader::PdfText layer = reading->pdfText(input, cancel);
    if (layer.openError)
        throw ProcessingError(ProcessingError::Kind::pdfLoadFailed);
    PDFAnalysisResult result;
    result.text = Unicode::trimmed(layer.text);
    result.pdfData = data;
    if (Unicode::graphemeCount(result.text) <= 9) {
        log(localized("API: No searchable text – OCR started (Vision) …"), LogLevel::info);
        const DocumentReader::Searchable searchable = reading->searchablePdf(input, OCRService::searchableLanguages(), 0, cancel);
        result.pdfData = searchable.data;
        result.text = Unicode::trimmed(searchable.text);
        log(LogText::localizedFormat("API: OCR complete (%d characters recognized).", int(Unicode::graphemeCount(result.text))),
            LogLevel::success);
    }
    if (result.text.isEmpty())
        throw ProcessingError(ProcessingError::Kind::noTextFound);

    result.barcodes = reading->pdfBarcodes(input, cancel);
    if (!result.barcodes.isEmpty())
        log(LogText::localizedFormat("API: %d barcode(s)/QR code(s) recognized in the document.", int(result.barcodes.size())),
            LogLevel::info);

    const QString hint = Unicode::trimmed(typeHint.value_or(QString()));
    if (!hint.isEmpty()) {
        log(LogText::localizedFormat("API: Document type \"%@\" provided by the caller – naming analysis skipped.", hint),
            LogLevel::info);
        result.tags = tagsFor(hint);
        result.documentType = hint;
        return result;
    }
    try {
        const LLMDocumentInfo info = requestDocumentInfo(result.text, cancel);
        result.filename = buildFilename(info, QStringLiteral("pdf"));
        result.tags = tagsFor(info.type);
        result.documentType = info.type;
    } catch (const CancelledError&) {
        throw;
    } catch (const std::exception& error) {
        const QString description = ProcessingError::describe(error);
        log(LogText::localizedFormat("API: The model did not answer – text and barcodes are returned without name and type: %@",
                            description),
            LogLevel::warning);
        result.modelNote = description;
    }
    return result;
}

ImageAnalysisResult FileProcessor::analyzeImage(const QByteArray& data, const QString& mimeType,
                                                const std::optional<QString>& typeHint, bool withDocumentType,
                                                const std::optional<QString>& descriptionPrompt,
                                                const CancellationToken& cancel)
{
    ImageAnalysisResult result;
    const std::shared_ptr<DocumentReader> reading = reader();
    const ReaderInput input = ReaderInput::data(data);
    try {
        result.ocrText = reading->imageText(input, QString(), Lesesprachen::vorgabe(), false, cancel);
    } catch (const CancelledError&) {
        throw;
    } catch (const ReaderError&) {
        throw;
    } catch (const std::exception&) {
        result.ocrText.clear();
    }

    const auto provider = CoreServices::processingSettingsProvider.get();
    const std::optional<CoreProcessingSettings> settings =
        provider ? std::optional<CoreProcessingSettings>((*provider)()) : std::nullopt;
    std::optional<QByteArray> imageData;
    if (settings && settings->mayAttachImage)
        imageData = reading->imageJPEG(input, QString(), modelImageEdge, cancel);

    result.barcodes = reading->imageBarcodes(input, cancel);
    if (!result.barcodes.isEmpty())
        log(LogText::localizedFormat("API: %d barcode(s)/QR code(s) recognized in the image.", int(result.barcodes.size())),
            LogLevel::info);
    if (result.ocrText.isEmpty() && !imageData)
        throw ProcessingError(ProcessingError::Kind::noTextFound);

    QString namingText = result.ocrText;
    if (settings && settings->canRefineOCR && imageData) {
        if (result.ocrText.isEmpty()) {
            if (const std::optional<QString> read = transcribeWithModel(*imageData, cancel)) {
                namingText = *read;
                result.refinedText = *read;
                result.textSource = QStringLiteral("model-only");
            }
        } else {
            const OCRRefinement::Result refined = refineOCR(result.ocrText, *imageData, cancel);
            switch (refined.outcome) {
            case OCRRefinement::Outcome::accepted:
                namingText = refined.text;
                result.refinedText = refined.text;
                result.numbersNotInOCR = refined.inventedNumbers;
                result.textSource = QStringLiteral("model");
                if (!refined.inventedNumbers.isEmpty())
                    log(LogText::localizedFormat("The model added numbers that are not in the recognized text: %@ – check them.",
                                        refined.inventedNumbers.join(QStringLiteral(", "))),
                        LogLevel::warning);
                break;
            case OCRRefinement::Outcome::rejectedTooDifferent:
                log(LogText::localizedFormat("The model's re-read differed too much from the recognized text (%.0f %% kept) – the "
                                    "recognized text was kept.",
                                    refined.retention * 100),
                    LogLevel::warning);
                result.textSource = QStringLiteral("model-rejected");
                break;
            case OCRRefinement::Outcome::empty:
                break;
            }
        }
    }

    result.metadata = reading->imageMetadata(input, cancel).toVariantMap();
    const QString callerType = Unicode::trimmed(typeHint.value_or(QString()));
    const QList<TagRule> rules = TagRulesStore::load();
    QStringList offered;
    if (withDocumentType && callerType.isEmpty())
        for (const TagRule& rule : rules)
            if (rule.id != u"other" && !rule.isFallback)
                offered.append(rule.displayName);

    QString name;
    std::optional<QString> chosenType;
    try {
        const Bildbenennung naming = requestImageName(namingText, imageData, descriptionPrompt,
                                                      ImageMetadataReader::summary(result.metadata), offered, cancel);
        name = naming.name;
        result.description = naming.beschreibung;
        result.descriptionShort = naming.kurz;
        result.descriptionLong = naming.lang;
        chosenType = naming.typ;
        result.visionNote = naming.hinweis;
    } catch (const CancelledError&) {
        throw;
    } catch (const std::exception& error) {
        const QString description = ProcessingError::describe(error);
        log(LogText::localizedFormat("API: The model did not answer – text, barcodes and metadata are returned without name and "
                            "description: %@",
                            description),
            LogLevel::warning);
        name = fallbackImageName();
        result.visionNote = description;
        result.namedByModel = false;
    }

    if (!callerType.isEmpty()) {
        result.documentType = callerType;
    } else if (const std::optional<TagRule> rule = chosenType ? TagRulesStore::matchRule(chosenType, rules) : std::nullopt) {
        result.documentType = rule->displayName;
    } else if (withDocumentType && !namingText.isEmpty()) {
        try {
            result.documentType = requestDocumentInfo(namingText, cancel).type;
        } catch (const CancelledError&) {
            throw;
        } catch (const std::exception&) {
            result.documentType.reset();
        }
    }
    result.filename = name + QStringLiteral(".") + fileExtension(mimeType);
    result.tags = tagsFor(result.documentType);
    return result;
}

OCRRefinement::Result FileProcessor::refineOCR(const QString& ocrText, const QByteArray& imageData,
                                               const CancellationToken& cancel)
{
    const QString system = localized(
        "You put text back together that was read from an image by OCR. You get the image and the recognized text.\n\n"
        "Do these four things:\n"
        "1. Join words that were split at a line break (\"Fach-\" + \"semester\" becomes \"Fachsemester\").\n"
        "2. Put the text in reading order: a heading and the value belonging to it stay together.\n"
        "3. Turn a table into a Markdown table – one row per record, the column headings in the first row.\n"
        "4. Correct only what the image clearly shows differently.\n\n"
        "Keep every number, name, date and amount exactly as it is. Invent nothing, add nothing, leave nothing out. "
        "Answer with the text only – no explanation, no introduction.");
    const QString user = localizedFormat("Recognized text:\n%@", Unicode::graphemePrefix(ocrText, maximumRefinementText));
    try {
        const QString answer = CoreServices::chat(system, user, imageData, QStringLiteral("image/jpeg"), nullptr, cancel);
        const OCRRefinement::Result result = OCRRefinement::judge(ocrText, answer, OCRRefinement::minimumSimilarity);
        log(LogText::localizedFormat("Model re-read the text: %1$@ (%2$.0f %% of the recognized text kept).",
                            OCRRefinement::rawValue(result.outcome), result.retention * 100),
            LogLevel::info);
        return result;
    } catch (const CancelledError&) {
        throw;
    } catch (const std::exception& error) {
        log(LogText::localizedFormat("Re-reading with the model failed: %@ – the recognized text is used.",
                            ProcessingError::describe(error)),
            LogLevel::warning);
        OCRRefinement::Result fallback;
        fallback.outcome = OCRRefinement::Outcome::empty;
        fallback.text = ocrText;
        return fallback;
    }
}

std::optional<QString> FileProcessor::transcribeWithModel(const QByteArray& imageData, const CancellationToken& cancel)
{
    const QString system = localized(
        "You read the text of an image. Give back exactly the text that is in the picture – tables as Markdown, in reading "
        "order. Invent nothing; if a passage is unreadable, write [unreadable]. Answer with the text only.");
    try {
        const QString answer = Unicode::trimmed(CoreServices::chat(system, localized("Read this image."), imageData,
                                                                   QStringLiteral("image/jpeg"), nullptr, cancel));
        if (answer.isEmpty())
            return std::nullopt;
        log(localized("Text recognition found nothing – the model read the image itself (unchecked)."), LogLevel::info);
        return answer;
    } catch (const CancelledError&) {
        throw;
    } catch (const std::exception& error) {
        log(LogText::localizedFormat("Re-reading with the model failed: %@ – the recognized text is used.",
                            ProcessingError::describe(error)),
            LogLevel::warning);
        return std::nullopt;
    }
}
