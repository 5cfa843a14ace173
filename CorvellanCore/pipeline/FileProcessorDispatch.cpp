// The road of one file: which reader takes it, its text, and the naming tail shared by the text kinds.
#include "pipeline/FileProcessor.h"

#include "extraction/OCRService.h"
#include "extraction/OfficeTextExtractor.h"
#include "foundation/KBStoreError.h"
#include "foundation/MessageFormat.h"
#include "foundation/Text.h"
#include "pipeline/FileKinds.h"
#include "pipeline/OpenedFile.h"
#include "pipeline/ProcessingError.h"
#include "platform/FileId.h"
#include "platform/PdfDocument.h"
#include "platform/SafeFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using MessageFormat::localized;
using MessageFormat::localizedFormat;

namespace {

QString fileName(const QString& path) { return QFileInfo(path).fileName(); }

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
    const std::shared_ptr<DocumentReader> reading = reader();
    QString text;
    if (extension == u"docx" || extension == u"odt" || extension == u"xlsx" || extension == u"pptx") {
        const OpenedFile file(path);
        if (!file.isOpen())
            throw KBStoreError::noReadableText();
        text = reading->officeText(file.input(), extension, cancel);
    } else if (extension == u"rtf") {
        const OpenedFile file(path);
        const std::optional<QString> plain = reading->rtfText(file.orThrow().input(), cancel);
        if (!plain)
            throw ProcessingError(ProcessingError::Kind::noTextFound);
        text = *plain;
    } else if (extension == u"html" || extension == u"htm") {
        if (const OpenedFile file(path); file.isOpen())
            text = reading->htmlText(file.input(), cancel);
    } else if (extension == u"eml") {
        const OpenedFile file(path);
        const std::optional<DocumentReader::EmailText> mail = reading->emailText(file.orThrow().input(), cancel);
        if (!mail)
            throw ProcessingError(ProcessingError::Kind::noTextFound);
        text = QStringLiteral("From: ") + mail->from + QStringLiteral("\nSubject: ") + mail->subject
            + QStringLiteral("\nDate: ") + mail->date + QStringLiteral("\n\n") + mail->body;
    } else if (extension == u"pages" || extension == u"numbers" || extension == u"key") {
        // A package folder holds its preview as a file of its own; a single file is an archive
        // that the reader unpacks in memory.
        const QFileInfo info(path);
        DocumentReader::PdfText preview;
        if (info.exists() && !info.isDir()) {
            const OpenedFile file(path);
            if (!file.isOpen())
                throw KBStoreError::noReadableText();
            preview = reading->iworkPreviewText(file.input(), cancel);
        } else {
            const QDir folder(path);
            const QStringList& candidates = OfficeTextExtractor::previewCandidates();
            const auto found = std::find_if(candidates.begin(), candidates.end(),
                                            [&](const QString& candidate) { return QFileInfo::exists(folder.filePath(candidate)); });
            if (found == candidates.end())
                throw OfficeExtractionError::noPreview();
            const OpenedFile file(folder.filePath(*found));
            if (!file.isOpen())
                throw OfficeExtractionError::fileSystem(FileOutcome::failure(file.error() ? file.error() : EIO).message());
            preview = reading->pdfText(file.input(), cancel);
        }
        if (!preview.openError)
            text = preview.text;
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
    const OpenedFile file(path);
    if (!file.isOpen())
        throw ProcessingError::ofPdf(PdfDocument::OpenError::unreadable);
    const std::shared_ptr<DocumentReader> reading = reader();
    const DocumentReader::PdfText layer = reading->pdfText(file.input(), cancel);
    if (layer.openError)
        throw ProcessingError::ofPdf(*layer.openError);

    // The barcodes for the sidecar come from the document that is named: the file as it is, or
    // the searchable copy that replaced it. The descriptor stays the file's through the rename.
    BarcodeSource barcodes = [reading, input = file.input()](const CancellationToken& token) {
        return reading->pdfBarcodes(input, token);
    };
    QString text = Unicode::trimmed(layer.text);
    if (characterCount(text) > 9) {
        log(LogText::localizedFormat("PDF already contains searchable text (%d characters).", characterCount(text)),
            LogLevel::info);
    } else {
        log(localized("No searchable text found – OCR started (Vision) …"), LogLevel::info);
        const DocumentReader::Searchable searchable
            = reading->searchablePdf(file.input(), OCRService::searchableLanguages(), 0, cancel);
        text = Unicode::trimmed(searchable.text);
        // A scan in which nothing was recognized (a blank page, a duplex scanner's empty back) has
        // nothing to gain from a copy: it stays as it is.
        if (text.isEmpty()) {
            log(localized("PDF contains no recognizable text – file left unchanged."), LogLevel::warning);
            return;
        }

        // The searchable copy goes beside the scan first; it takes the scan's place in one atomic
        // step, and only while the scan is still the file that was read. A run that ends in
        // between leaves the scan, or the searchable copy in its place, and a note from which the
        // next run removes what lies beside it. Notes an ended run left are settled first.
        settleReplacements(m_ledger);
        noteStep(WorkGuard::Step::replacing, path, version->id);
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

        log(LogText::localizedFormat("OCR complete – searchable PDF saved (%d characters recognized).", characterCount(text)),
            LogLevel::success);
        // Names, tags and sidecar refer to the searchable document from here on.
        barcodes = [reading, data = searchable.data](const CancellationToken& token) {
            return reading->pdfBarcodes(ReaderInput::data(data), token);
        };
    }
    namingTail(text, path, QStringLiteral("pdf"), barcodes, cancel);
}

void FileProcessor::processTextFile(const QString& path, const CancellationToken& cancel)
{
    // A file that cannot be read is an error, not an empty text.
    const OpenedFile file(path);
    QString text = Unicode::trimmed(reader()->plainText(file.orThrow().input(), cancel));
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
                               const BarcodeSource& barcodes, const CancellationToken& cancel)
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
        noteStep(WorkGuard::Step::naming, path, readId);
        info = requestDocumentInfo(text, cancel);
        // An answer that holds no part of a name ("{}", prose around a stray object) names
        // nothing: the file keeps its name rather than becoming "Document".
        if (!namesTheDocument(info))
            throw ProcessingError(ProcessingError::Kind::unusableAnswer);
    }
    const QString newName = buildFilename(info, extension);
    ensureStillTheFileRead(path, readId);
    noteNaming(readId, { original, info, std::nullopt });
    noteStep(WorkGuard::Step::renaming, path, readId);
    const QString renamed = rename(path, newName);
    m_resultPath = renamed;
    noteStep(WorkGuard::Step::tagging, renamed, readId);
    applyFinderTags(info.type, renamed);
    noteStep(WorkGuard::Step::sidecar, renamed, readId);
    const std::optional<QString> sidecar = writeSidecarIfEnabled(renamed, info.type, text, barcodes, cancel);
    notifyProcessed(original, renamed, sidecar);
}
