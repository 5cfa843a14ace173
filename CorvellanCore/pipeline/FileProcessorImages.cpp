// The image road: recognition, the image-naming request, the rename and the image's sidecar.
#include "pipeline/FileProcessor.h"
#include "platform/FileId.h"

#include "content/AppLanguage.h"
#include "content/LocalizedContent.h"
#include "extraction/Lesesprachen.h"
#include "fields/SidecarWriter.h"
#include "foundation/CoreJSON.h"
#include "foundation/CoreServices.h"
#include "foundation/MessageFormat.h"
#include "foundation/Text.h"
#include "pipeline/LLMImageName.h"
#include "pipeline/OpenedFile.h"
#include "pipeline/ProcessingError.h"
#include "reading/ReaderError.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QLocale>
#include <QMimeDatabase>

using MessageFormat::localized;
using MessageFormat::localizedFormat;

struct FileProcessor::NamingExchange {
    LLMImageName answer;
    std::optional<QString> note;
};

namespace {

constexpr double modelImageEdge = 1536.0;
constexpr int maximumOcrTextInPrompt = 3000;
constexpr int maximumImageName = 200;

// Trimmed; empty or "null" (any case) is absent.
std::optional<QString> cleaned(const std::optional<QString>& value)
{
    if (!value)
        return std::nullopt;
    const QString trimmed = Unicode::trimmed(*value);
    if (trimmed.isEmpty() || trimmed.toLower() == u"null")
        return std::nullopt;
    return trimmed;
}

// Whether the answer holds a JSON object that has no text "filename".
bool isObjectWithoutFilename(const QString& answer)
{
    const std::optional<QString> object = CoreJSON::firstBalancedJSONObject(answer);
    const std::optional<QJsonValue> value = CoreJSON::parse(object ? QStringView(*object) : QStringView(answer).trimmed());
    return value && value->isObject() && !value->toObject().value(QLatin1String("filename")).isString();
}

} // namespace

QString FileProcessor::fallbackImageName()
{
    return localized("Image") + QStringLiteral("_") + QLocale().toString(QDate::currentDate(), QStringLiteral("yyyy-MM-dd"));
}

std::optional<QByteArray> FileProcessor::downscaledJPEG(const QByteArray& imageFile, double maxDimension)
{
    return InProcessDocumentReader::downscaledJPEG(imageFile, maxDimension);
}

QString FileProcessor::fileExtension(const QString& mimeType)
{
    static const QMimeDatabase database;
    const QMimeType type = database.mimeTypeForName(mimeType);
    if (type.isValid() && !type.preferredSuffix().isEmpty())
        return type.preferredSuffix();
    const QString lower = mimeType.toLower();
    if (lower == u"image/jpeg" || lower == u"image/jpg")
        return QStringLiteral("jpg");
    if (lower == u"image/png")
        return QStringLiteral("png");
    if (lower == u"image/heic")
        return QStringLiteral("heic");
    if (lower == u"image/gif")
        return QStringLiteral("gif");
    return QStringLiteral("dat");
}

FileProcessor::NamingExchange FileProcessor::requestImageNameJSON(const QString& system, const QString& prompt,
                                                                  const std::optional<QByteArray>& imageData,
                                                                  const QString& ocrText, const CancellationToken& cancel)
{
    auto ask = [&](const std::optional<QByteArray>& image) {
        const QString answer = CoreServices::chat(system, prompt, image, QStringLiteral("image/jpeg"), nullptr, cancel);
        try {
            return CoreJSON::extractJSON<LLMImageName>(answer);
        } catch (const CoreServiceError& error) {
            // Valid JSON that lacks the name is not "not valid JSON": say what is missing.
            if (error.kind() == CoreServiceError::Kind::invalidJSON && isObjectWithoutFilename(answer))
                throw ProcessingError(ProcessingError::Kind::answerWithoutFilename);
            throw;
        }
    };
    auto malformed = [](const std::exception& error) {
        const auto* serviceError = dynamic_cast<const CoreServiceError*>(&error);
        const auto* processingError = dynamic_cast<const ProcessingError*>(&error);
        return (serviceError && serviceError->kind() == CoreServiceError::Kind::invalidJSON)
            || (processingError && processingError->kind() == ProcessingError::Kind::answerWithoutFilename);
    };
    try {
        return { ask(imageData), std::nullopt };
    } catch (const CancelledError&) {
        throw;
    } catch (const std::exception& error) {
        if (malformed(error) && imageData && !ocrText.isEmpty()) {
            log(localized("Response with image was malformed – retrying with OCR text only."), LogLevel::warning);
            return { ask(std::nullopt), std::nullopt };
        }
        if (!ocrText.isEmpty())
            if (const auto refusal = CoreServices::imageRefusalReason.get())
                if (const std::optional<QString> reason = (*refusal)(error)) {
                    log(*reason, LogLevel::warning);
                    return { ask(std::nullopt), reason };
                }
        throw;
    }
}

FileProcessor::Bildbenennung FileProcessor::requestImageName(const QString& ocrText, const std::optional<QByteArray>& imageData,
                                                             const std::optional<QString>& descriptionPrompt,
                                                             const QStringList& metadaten, const QStringList& typNamen,
                                                             const CancellationToken& cancel)
{
    const LocalizedDefaultsTable table = LocalizedContent::table(AppLanguage::current());
    QString prompt = table.imageNamingInstruction;
    QStringList keys { QStringLiteral("filename") };
    const QString description = Unicode::trimmed(descriptionPrompt.value_or(QString()));
    if (!description.isEmpty()) {
        prompt += QStringLiteral("\n") + description;
        keys.append(QStringLiteral("description"));
    } else {
        prompt += QStringLiteral("\n")
            + localized("Also describe what can be seen in the image, three times: \"descriptionShort\" in one sentence "
                        "(suitable as alt text), \"description\" in two to three sentences, \"descriptionLong\" in detail "
                        "in one paragraph.");
        keys << QStringLiteral("descriptionShort") << QStringLiteral("description") << QStringLiteral("descriptionLong");
    }
    if (!typNamen.isEmpty()) {
        prompt += QStringLiteral("\n")
            + localizedFormat("Also decide which of these document types fits the image and put its name into "
                              "\"documentType\" – or null if none fits: %@",
                              typNamen.join(QStringLiteral(", ")));
        keys.append(QStringLiteral("documentType"));
    }
    QStringList shape;
    for (const QString& key : keys)
        shape.append(QStringLiteral("\"%1\": \"\u2026\"").arg(key));
    prompt += QStringLiteral("\n") + localizedFormat("Answer as JSON: %@", QStringLiteral("{") + shape.join(QStringLiteral(", ")) + QStringLiteral("}"));
    if (!metadaten.isEmpty())
        prompt += QStringLiteral("\n\n") + localizedFormat("Camera metadata of the image:\n%@", metadaten.join(QLatin1Char('\n')));
    if (!ocrText.isEmpty())
        prompt += QStringLiteral("\n\n")
            + localizedFormat("OCR-recognized text on the image:\n%@", Unicode::graphemePrefix(ocrText, maximumOcrTextInPrompt));

    const NamingExchange exchange = requestImageNameJSON(table.imageNamingSystemMessage, prompt, imageData, ocrText, cancel);

    // A proposed extension is dropped: the file keeps its own. Each is tested once, in this order.
    QString name = exchange.answer.filename;
    for (const char* extension : { "jpg", "jpeg", "png", "heic", "gif", "pdf" }) {
        const QString tail = QStringLiteral(".") + QLatin1String(extension);
        if (name.toLower().endsWith(tail))
            name.chop(tail.size());
    }
    Bildbenennung result;
    result.name = sanitizeFilename(name, fallbackImageName(), maximumImageName);
    result.beschreibung = cleaned(exchange.answer.description);
    result.kurz = cleaned(exchange.answer.descriptionShort);
    result.lang = cleaned(exchange.answer.descriptionLong);
    result.typ = cleaned(exchange.answer.documentType);
    result.hinweis = exchange.note;
    return result;
}

void FileProcessor::processImage(const QString& path, const CancellationToken& cancel)
{
    const QString shownName = QFileInfo(path).fileName();
    log(LogText::localizedFormat("OCR started (Vision) for image: %@", shownName), LogLevel::info);
    const std::shared_ptr<DocumentReader> reading = reader();
    // The image stays open: its barcodes and metadata are read from the same file after the rename.
    const OpenedFile file(path);
    const bool readable = file.isOpen();
    const ReaderInput image = file.input();
    const QString imageFormat = QFileInfo(path).suffix().toLower();
    QString text;
    try {
        if (readable)
            text = reading->imageText(image, imageFormat, Lesesprachen::vorgabe(), false, cancel);
    } catch (const CancelledError&) {
        throw;
    } catch (const ReaderError&) {
        throw; // the reader failed, not the image: the file fails with that
    } catch (const std::exception&) {
        text.clear(); // an unreadable image counts as one without text
    }
    if (text.isEmpty())
        log(localized("No text recognized in the image."), LogLevel::info);
    else
        log(LogText::localizedFormat("OCR complete (%d characters recognized).", int(Unicode::graphemeCount(text))),
            LogLevel::success);

    SidecarFormat format = SidecarFormat::none;
    std::optional<QByteArray> imageData;
    if (const auto provider = CoreServices::processingSettingsProvider.get()) {
        const CoreProcessingSettings settings = (*provider)();
        format = settings.sidecarFormat;
        if (settings.mayAttachImage) {
            imageData = readable ? reading->imageJPEG(image, imageFormat, modelImageEdge, cancel) : std::nullopt;
            if (imageData)
                log(localized("Image is being sent to the LLM as Base64 (multimodal mode)."), LogLevel::info);
            else
                log(localized("Image could not be converted for sending – sending only the OCR text."), LogLevel::warning);
        }
    }
    if (text.isEmpty() && !imageData) {
        log(localized("Neither text nor image data available – file left unchanged. Tip: enable multimodal mode in Settings."),
            LogLevel::warning);
        return;
    }

    const std::optional<FileId> readId = FileId::of(path);
    QString name;
    QString original = path;
    if (m_namedBefore && m_resultNaming && m_resultNaming->imageName) {
        name = *m_resultNaming->imageName;
        original = m_resultNaming->original;
    } else {
        noteStep(WorkGuard::Step::naming, path, readId);
        name = requestImageName(text, imageData, std::nullopt, {}, {}, cancel).name;
    }
    ensureStillTheFileRead(path, readId);
    noteNaming(readId, { original, std::nullopt, name });
    noteStep(WorkGuard::Step::renaming, path, readId);
    const QString renamed = rename(path, name + QStringLiteral(".") + QFileInfo(path).suffix().toLower());
    m_resultPath = renamed;

    if (format == SidecarFormat::none) {
        notifyProcessed(original, renamed, std::nullopt);
        return;
    }
    if (const std::optional<QString> earlier = earlierSidecar(renamed, format)) {
        notifyProcessed(original, renamed, earlier);
        return;
    }

    noteStep(WorkGuard::Step::sidecar, renamed, readId);
    QList<BarcodeHit> barcodes;
    QJsonObject metadata;
    if (readable) {
        barcodes = reading->imageBarcodes(image, cancel);
        metadata = reading->imageMetadata(image, cancel);
    }

    std::optional<QString> documentType;
    if (!text.isEmpty()) {
        try {
            documentType = requestDocumentInfo(text, cancel).type;
        } catch (const CancelledError&) {
            throw;
        } catch (const std::exception&) {
            documentType.reset(); // the sidecar then follows the fallback type, if any
        }
    }

    const std::optional<QJsonObject> extraction = extractDetails(documentType, text, barcodes, imageData, text, cancel);
    SidecarWriter::Payload payload(QFileInfo(renamed).fileName(), documentType, sidecarTags(documentType), barcodes,
                                   extraction, metadata, text);
    const std::optional<QString> sidecar = writeSidecar(payload, renamed, format);
    notifyProcessed(original, renamed, sidecar);
}
