#pragma once

#include "platform/PdfDocument.h"

#include <QByteArray>
#include <QString>

#include <exception>

// Why the pipeline gave up on a file. The descriptions are English keys of the string table;
// description() gives them in the interface language.
class ProcessingError : public std::exception {
public:
    enum class Kind {
        pdfLoadFailed,  // "The PDF could not be opened."
        pdfEmpty,       // the PDF file has no bytes
        pdfDamaged,     // the bytes are no PDF that can be read
        pdfPasswordProtected, // it needs a password to be opened
        noTextFound,    // "No text could be extracted."
        notRegularFile, // a FIFO, a device or a folder under a document's name
        fileChanged,    // the file was written to while it was being recognised
        fileSystem,     // a file operation failed; the system's text is the detail
        unusableAnswer, // the model's answer gave neither date, type nor details
        answerWithoutFilename, // the image-naming answer was an object without "filename"
    };

    explicit ProcessingError(Kind kind, QString detail = {});

    Kind kind() const { return m_kind; }
    QString description() const;
    const char* what() const noexcept override { return m_what.constData(); }

    bool operator==(const ProcessingError& other) const { return m_kind == other.m_kind && m_detail == other.m_detail; }

    // The error for a PDF that could not be opened, by its cause.
    static ProcessingError ofPdf(PdfDocument::OpenError error);

    // The text of any error that reaches the pipeline: the description of the system's own errors
    // (their what(), in the interface language), the stop's sentence for cancelled work, the
    // core's sentence for an answer without JSON in the interface language, what() of anything
    // else.
    static QString describe(const std::exception& error);

    // Whether an error that ended a file's road has a passing cause outside the file: the model
    // could not be reached (no connection, the connection broke off, no answer in time) or its
    // server answered that it cannot serve now (HTTP 5xx, 408, 429). The same file may well
    // succeed later. Everything else, the file's own faults and the model's answers to it among
    // them, would fail the same way again.
    static bool isPassing(const std::exception& error);

private:
    Kind m_kind;
    QString m_detail;
    QByteArray m_what;
};
