#pragma once

#include "reading/DocumentReader.h"
#include "reading/ReaderProtocol.h"

#include <QJsonObject>
#include <QString>

#include <exception>

// The payloads of the reader's operations: how each answer is written by the reader process and
// read back, strictly, by the application, and how the core's errors cross the channel.
namespace ReaderCodec {

// Operation names of requests.
namespace Op {
inline constexpr char pdfText[] = "pdfText";
inline constexpr char searchablePdf[] = "searchablePdf";
inline constexpr char pdfBarcodes[] = "pdfBarcodes";
inline constexpr char iworkPreviewText[] = "iworkPreviewText";
inline constexpr char officeText[] = "officeText";
inline constexpr char rtfText[] = "rtfText";
inline constexpr char htmlText[] = "htmlText";
inline constexpr char plainText[] = "plainText";
inline constexpr char emailText[] = "emailText";
inline constexpr char imageText[] = "imageText";
inline constexpr char imageJPEG[] = "imageJPEG";
inline constexpr char imageBarcodes[] = "imageBarcodes";
inline constexpr char imageMetadata[] = "imageMetadata";
inline constexpr char fieldImageText[] = "fieldImageText";
// Only for a reader started with --test-probes: tries what the confinement forbids.
inline constexpr char probe[] = "probe";
} // namespace Op

// The most list entries an answer may carry (barcodes, languages).
inline constexpr qsizetype maximumListSize = 100000;

QJsonObject encode(const DocumentReader::PdfText& text);
DocumentReader::PdfText decodePdfText(const ReaderProtocol::Fields& answer);

QJsonObject encode(const QList<BarcodeHit>& barcodes);
QList<BarcodeHit> decodeBarcodes(const ReaderProtocol::Fields& answer);

QJsonObject encode(const std::optional<DocumentReader::EmailText>& mail);
std::optional<DocumentReader::EmailText> decodeEmail(const ReaderProtocol::Fields& answer);

// {"text": …} and {"text": … or null}.
QJsonObject encodeText(const QString& text);
QJsonObject encodeOptionalText(const std::optional<QString>& text);

// The error an operation threw, as an answer's "error" object (a std::bad_alloc is not one: the
// reader reports it as running out of memory).
QJsonObject encodeError(const std::exception_ptr& error);
// Throws the error an answer's "error" object describes, as the core threw it in process
// (ReaderError::malformed for one that describes nothing known).
[[noreturn]] void throwError(const ReaderProtocol::Fields& error);

} // namespace ReaderCodec
