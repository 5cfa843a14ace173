// The road of one file: which reader takes it, its text, and the naming tail shared by the text kinds.
#include "pipeline/FileProcessor.h"

#include "extraction/EmailParser.h"
#include "extraction/OCRService.h"
#include "extraction/OfficeTextExtractor.h"
#include "extraction/RtfText.h"
#include "foundation/MessageFormat.h"
#include "foundation/Textkodierung.h"
#include "foundation/Text.h"
#include "pipeline/FileKinds.h"
#include "pipeline/ProcessingError.h"
#include "platform/FileId.h"
#include "platform/PdfDocument.h"
#include "platform/SafeFiles.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

using MessageFormat::localized;
using MessageFormat::localizedFormat;

namespace {

QString fileName(const QString& path) { return QFileInfo(path).fileName(); }

// The whole content of a file; nothing when it cannot be read.
std::optional<QByteArray> readBytes(const QString& path, int* error = nullptr)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // QFile reports most refusals as a general open error: ask the system for the reason.
        if (error)
            *error = ::access(QFile::encodeName(path).constData(), R_OK) != 0 && errno != 0 ? errno : EIO;
        return std::nullopt;
    }
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = EIO;
        return std::nullopt;
    }
    return data;
}

QByteArray readBytesOrThrow(const QString& path)
{
    int error = 0;
    std::optional<QByteArray> data = readBytes(path, &error);
    if (!data)
        throw ProcessingError(ProcessingError::Kind::fileSystem, FileOutcome::failure(error).message());
    return *data;
}

int characterCount(const QString& text) { return int(Unicode::graphemeCount(text)); }

// Whether the model's answer gives a part of a name: a real date, or a type or details that
// survive cleaning.
bool namesTheDocument(const LLMDocumentInfo& info)
{
    if (FileProcessor::normalizedDate(info.date))
        return true;
    auto survives = [](const std::optional<QString>& part) {
        return part && !FileProcessor::sanitizeFilename(*part, QString(), 200).isEmpty();
    };
    return survives(info.type) || survives(info.details);
}

} // namespace

QString FileProcessor::textLayer(const PdfDocument& document)
{
    QStringList pages;
    for (int i = 0; i < document.pageCount(); ++i)
        pages.append(document.pageText(i));
    return pages.join(QLatin1Char('\n'));
}

bool FileProcessor::process(const QString& path, const CancellationToken& cancel)
{
    log(LogText::localizedFormat("File detected: %@", fileName(path)), LogLevel::info);
    try {
        // Only regular files: a FIFO under a document's name would block the worker forever.
        struct stat st {};
        if (::stat(QFile::encodeName(path).constData(), &st) != 0)
            throw ProcessingError(ProcessingError::Kind::fileSystem, FileOutcome::failure(errno).message());
        if (!S_ISREG(st.st_mode) && !(S_ISDIR(st.st_mode) && FileKinds::packageExtensions().contains(
                                                                  FileKinds::lowerExtension(path))))
            throw ProcessingError(ProcessingError::Kind::notRegularFile);

        const QString type = FileKinds::typeIdentifier(path);
        if (type.isEmpty()) {
            log(LogText::localizedFormat("Unknown file type: %@", fileName(path)), LogLevel::warning);
            return false;
        }
        const QString extension = FileKinds::lowerExtension(path);
        if (FileKinds::extractableExtensions().contains(extension)) {
            processExtractableDocument(path, cancel);
            return true;
        }
        switch (FileKinds::kindOfExtension(extension)) {
        case FileKinds::Kind::pdf:
            processPDF(path, cancel);
            return true;
        case FileKinds::Kind::image:
            processImage(path, cancel);
            return true;
        case FileKinds::Kind::plainText:
            processTextFile(path, cancel);
            return true;
        case FileKinds::Kind::none:
            break;
        }
        log(LogText::localizedFormat("Unsupported file type (%@) – only PDF, images and text files are processed.", type),
            LogLevel::warning);
        return false;
    } catch (const std::exception& error) {
        // A file given up on because the user stopped is no failure, whatever the step that gave
        // up threw (a client's own word for the cancellation): the worker puts it back into the
        // queue that "Resume" works off.
        if (cancel.isCancelled()) {
            log(LogText::localizedFormat("Stopped by user: %@ – the file stays in the queue.", fileName(path)), LogLevel::info);
            return false;
        }
        m_resultPassing = ProcessingError::isPassing(error);
        log(LogText::localizedFormat("Error with %1$@: %2$@", fileName(path), ProcessingError::describe(error)), LogLevel::error);
        return false;
    }
}

void FileProcessor::processExtractableDocument(const QString& path, const CancellationToken& cancel)
{
    const QString extension = FileKinds::lowerExtension(path);
    QString text;
    if (extension == u"docx" || extension == u"odt" || extension == u"xlsx" || extension == u"pptx") {
        text = OfficeTextExtractor::extractText(path);
    } else if (extension == u"rtf") {
        const std::optional<QString> plain = RtfText::plainText(readBytesOrThrow(path));
        if (!plain)
            throw ProcessingError(ProcessingError::Kind::noTextFound);
        text = *plain;
    } else if (extension == u"html" || extension == u"htm") {
        if (const std::optional<QByteArray> data = readBytes(path))
            text = EmailParser::htmlToText(Textkodierung::lies(*data));
    } else if (extension == u"eml") {
        const std::optional<EmailParser::ParsedEmail> mail = EmailParser::parse(readBytesOrThrow(path));
        if (!mail)
            throw ProcessingError(ProcessingError::Kind::noTextFound);
        text = QStringLiteral("From: ") + mail->from + QStringLiteral("\nSubject: ") + mail->subject
            + QStringLiteral("\nDate: ") + mail->date + QStringLiteral("\n\n") + mail->bodyText;
    } else if (extension == u"pages" || extension == u"numbers" || extension == u"key") {
        const QString preview = OfficeTextExtractor::embeddedPreviewPDF(path);
        if (const std::unique_ptr<PdfDocument> document = PdfDocument::fromFile(preview))
            text = textLayer(*document);
        QFile::remove(preview);
    } else {
        throw ProcessingError(ProcessingError::Kind::noTextFound);
    }

    text = Unicode::trimmed(text);
    if (text.isEmpty()) {
        log(localized("No readable text found in the document."), LogLevel::warning);
        return;
    }
    log(LogText::localizedFormat("Text extracted from %1$@ (%2$d characters).", fileName(path), characterCount(text)),
        LogLevel::info);
    namingTail(text, path, extension, nullptr, cancel);
}

void FileProcessor::processPDF(const QString& path, const CancellationToken& cancel)
{
    // The version that is read: the searchable copy replaces exactly this file or nothing.
    int error = 0;
    const std::optional<FileVersion> version = FileVersion::of(path, &error);
    if (!version)
        throw ProcessingError(ProcessingError::Kind::fileSystem, FileOutcome::failure(error).message());
    PdfDocument::OpenError openError = PdfDocument::OpenError::unreadable;
    std::unique_ptr<PdfDocument> document = PdfDocument::fromFile(path, &openError);
    if (!document)
        throw ProcessingError::ofPdf(openError);

    QString text = Unicode::trimmed(textLayer(*document));
    if (characterCount(text) > 9) {
        log(LogText::localizedFormat("PDF already contains searchable text (%d characters).", characterCount(text)),
            LogLevel::info);
    } else {
        log(localized("No searchable text found – OCR started (Vision) …"), LogLevel::info);
        const OCRService::SearchablePDF searchable = OCRService::makeSearchablePDF(*document, cancel);

        // The searchable copy goes beside the scan first; it takes the scan's place in one atomic
        // step, and only while the scan is still the file that was read. A run that ends in
        // between leaves the scan, or the searchable copy in its place, and a note from which the
        // next run removes what lies beside it. Notes an ended run left are settled first.
        settleReplacements(m_ledger);
        // The copy keeps its identity when it takes the scan's name: told beforehand, a run that
        // ends right after the exchange still knows the file.
        const std::shared_ptr<Journal> told = journal();
        const FileOutcome replaced = SafeFiles::replaceWithContent(path, *version, searchable.data, m_ledger,
            [&](const FileId& copyId) {
                if (told)
                    told->replacing(version->id, copyId);
            });
        if (replaced.fileChanged)
            throw ProcessingError(ProcessingError::Kind::fileChanged);
        if (!replaced.ok())
            throw ProcessingError(ProcessingError::Kind::fileSystem, replaced.message());
        if (const std::optional<FileId> newId = FileId::of(path))
            emit fileReplaced(path, *newId);

        text = Unicode::trimmed(searchable.text);
        log(LogText::localizedFormat("OCR complete – searchable PDF saved (%d characters recognized).", characterCount(text)),
            LogLevel::success);
        // Names, tags and sidecar refer to the searchable document from here on.
        if (std::unique_ptr<PdfDocument> reopened = PdfDocument::fromData(searchable.data))
            document = std::move(reopened);
    }
    if (text.isEmpty()) {
        log(localized("PDF contains no recognizable text – file left unchanged."), LogLevel::warning);
        return;
    }
    namingTail(text, path, QStringLiteral("pdf"), document.get(), cancel);
}

void FileProcessor::processTextFile(const QString& path, const CancellationToken& cancel)
{
    // A file that cannot be read is an error, not an empty text.
    QString text = Unicode::trimmed(Textkodierung::lies(readBytesOrThrow(path)));
    if (text.isEmpty()) {
        log(localized("The text file is empty – file left unchanged."), LogLevel::warning);
        return;
    }
    log(LogText::localizedFormat("Text file read (%d characters).", characterCount(text)), LogLevel::info);
    QString extension = FileKinds::lowerExtension(path);
    if (extension.isEmpty())
        extension = QStringLiteral("txt");
    namingTail(text, path, extension, nullptr, cancel);
}

void FileProcessor::ensureStillTheFileRead(const QString& path, const std::optional<FileId>& readId)
{
    int error = 0;
    const std::optional<FileId> nowId = FileId::of(path, false, &error);
    if (!nowId)
        throw ProcessingError(ProcessingError::Kind::fileSystem, FileOutcome::failure(error).message());
    if (!readId || *readId != *nowId) {
        m_resultPath.clear(); // the file under the name is not the one this worker read
        throw ProcessingError(ProcessingError::Kind::fileChanged);
    }
}

void FileProcessor::noteNaming(const std::optional<FileId>& id, const KnownNaming& naming)
{
    m_resultNaming = naming;
    if (const std::shared_ptr<Journal> told = journal(); told && id)
        told->naming(*id, naming);
}

void FileProcessor::namingTail(const QString& text, const QString& path, const QString& extension,
                               const PdfDocument* document, const CancellationToken& cancel)
{
    // The file that was read; a file put under its name during the model call is not renamed in its
    // stead (it would get a name made for other content, and the new file would count as done).
    const std::optional<FileId> readId = FileId::of(path);
    LLMDocumentInfo info;
    QString original = path;
    if (m_namedBefore && m_resultNaming && m_resultNaming->document) {
        info = *m_resultNaming->document;
        original = m_resultNaming->original;
    } else {
        info = requestDocumentInfo(text, cancel);
        // An answer that holds no part of a name ("{}", prose around a stray object) names
        // nothing: the file keeps its name rather than becoming "Document".
        if (!namesTheDocument(info))
            throw ProcessingError(ProcessingError::Kind::unusableAnswer);
    }
    const QString newName = buildFilename(info, extension);
    ensureStillTheFileRead(path, readId);
    noteNaming(readId, { original, info, std::nullopt });
    const QString renamed = rename(path, newName);
    m_resultPath = renamed;
    applyFinderTags(info.type, renamed);
    const std::optional<QString> sidecar = writeSidecarIfEnabled(renamed, info.type, text, document, cancel);
    notifyProcessed(original, renamed, sidecar);
}
