#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// The errors of text recognition and of the searchable PDF. Failures of the recognizer itself
// reach callers as the recognizer's own error (TextRecognitionError) or CancelledError.
class OCRError : public std::exception {
public:
    enum class Kind { imageLoadFailed, pdfContextFailed, integrityCheckFailed };

    static OCRError imageLoadFailed() { return OCRError(Kind::imageLoadFailed); }
    static OCRError pdfContextFailed() { return OCRError(Kind::pdfContextFailed); }
    static OCRError integrityCheckFailed() { return OCRError(Kind::integrityCheckFailed); }

    explicit OCRError(Kind kind);

    Kind kind() const { return m_kind; }
    // The user-facing message, looked up for the current language.
    QString errorDescription() const;
    const char* what() const noexcept override { return m_what.constData(); }

    bool operator==(const OCRError& other) const { return m_kind == other.m_kind; }

private:
    Kind m_kind;
    QByteArray m_what;
};
