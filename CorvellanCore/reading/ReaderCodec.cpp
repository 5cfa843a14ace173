#include "reading/ReaderCodec.h"

#include "extraction/OCRError.h"
#include "extraction/OfficeTextExtractor.h"
#include "foundation/KBStoreError.h"
#include "platform/TextRecognizer.h"
#include "reading/ReaderError.h"

#include <QJsonArray>

#include <new>

namespace ReaderCodec {

namespace {

using ReaderProtocol::Fields;
using ReaderProtocol::Malformed;

QString openErrorName(PdfDocument::OpenError error)
{
    switch (error) {
    case PdfDocument::OpenError::unreadable: return QStringLiteral("unreadable");
    case PdfDocument::OpenError::empty: return QStringLiteral("empty");
    case PdfDocument::OpenError::damaged: return QStringLiteral("damaged");
    case PdfDocument::OpenError::passwordProtected: return QStringLiteral("passwordProtected");
    }
    return QString();
}

std::optional<PdfDocument::OpenError> openErrorNamed(const QString& name)
{
    for (PdfDocument::OpenError e : { PdfDocument::OpenError::unreadable, PdfDocument::OpenError::empty,
                                      PdfDocument::OpenError::damaged, PdfDocument::OpenError::passwordProtected })
        if (openErrorName(e) == name)
            return e;
    return std::nullopt;
}

QString ocrKindName(OCRError::Kind kind)
{
    switch (kind) {
    case OCRError::Kind::imageLoadFailed: return QStringLiteral("imageLoadFailed");
    case OCRError::Kind::pdfContextFailed: return QStringLiteral("pdfContextFailed");
    case OCRError::Kind::integrityCheckFailed: return QStringLiteral("integrityCheckFailed");
    }
    return QString();
}

QString storeKindName(KBStoreError::Kind kind)
{
    switch (kind) {
    case KBStoreError::Kind::openFailed: return QStringLiteral("openFailed");
    case KBStoreError::Kind::sqlError: return QStringLiteral("sqlError");
    case KBStoreError::Kind::rowNotFound: return QStringLiteral("rowNotFound");
    case KBStoreError::Kind::noReadableText: return QStringLiteral("noReadableText");
    }
    return QString();
}

} // namespace

QJsonObject encode(const DocumentReader::PdfText& text)
{
    QJsonObject object;
    object.insert(QStringLiteral("openError"), text.openError ? QJsonValue(openErrorName(*text.openError)) : QJsonValue());
    object.insert(QStringLiteral("pageCount"), text.pageCount);
    object.insert(QStringLiteral("text"), text.text);
    return object;
}

DocumentReader::PdfText decodePdfText(const Fields& answer)
{
    DocumentReader::PdfText text;
    if (const std::optional<QString> error = answer.optionalString("openError")) {
        text.openError = openErrorNamed(*error);
        if (!text.openError)
            throw Malformed(QStringLiteral("unknown openError ") + *error);
    }
    text.pageCount = int(answer.integer("pageCount", 0, std::numeric_limits<int>::max()));
    text.text = answer.string("text");
    return text;
}

QJsonObject encode(const QList<BarcodeHit>& barcodes)
{
    QJsonArray list;
    for (const BarcodeHit& hit : barcodes)
        list.append(QJsonObject { { QStringLiteral("page"), hit.page },
                                  { QStringLiteral("symbology"), hit.symbology },
                                  { QStringLiteral("text"), hit.text } });
    return QJsonObject { { QStringLiteral("barcodes"), list } };
}

QList<BarcodeHit> decodeBarcodes(const Fields& answer)
{
    QList<BarcodeHit> hits;
    const QJsonArray list = answer.array("barcodes", maximumListSize);
    for (qsizetype i = 0; i < list.size(); ++i) {
        const Fields hit = answer.element(list.at(i), i);
        hits.append(BarcodeHit { int(hit.integer("page", 1, std::numeric_limits<int>::max())), hit.string("symbology", 256),
                                 hit.string("text") });
    }
    return hits;
}

QJsonObject encode(const std::optional<DocumentReader::EmailText>& mail)
{
    if (!mail)
        return QJsonObject { { QStringLiteral("email"), QJsonValue() } };
    return QJsonObject { { QStringLiteral("email"),
                           QJsonObject { { QStringLiteral("from"), mail->from },
                                         { QStringLiteral("subject"), mail->subject },
                                         { QStringLiteral("date"), mail->date },
                                         { QStringLiteral("body"), mail->body } } } };
}

std::optional<DocumentReader::EmailText> decodeEmail(const Fields& answer)
{
    if (answer.isNull("email") && answer.has("email"))
        return std::nullopt;
    const Fields mail = answer.fields("email");
    return DocumentReader::EmailText { mail.string("from"), mail.string("subject"), mail.string("date"), mail.string("body") };
}

QJsonObject encodeText(const QString& text) { return QJsonObject { { QStringLiteral("text"), text } }; }

QJsonObject encodeOptionalText(const std::optional<QString>& text)
{
    return QJsonObject { { QStringLiteral("text"), text ? QJsonValue(*text) : QJsonValue() } };
}

QJsonObject encodeError(const std::exception_ptr& error)
{
    const auto of = [](const char* type, std::initializer_list<std::pair<const char*, QJsonValue>> more) {
        QJsonObject object { { QStringLiteral("type"), QLatin1String(type) } };
        for (const auto& [key, value] : more)
            object.insert(QLatin1String(key), value);
        return object;
    };
    try {
        std::rethrow_exception(error);
    } catch (const OCRError& e) {
        return of("ocr", { { "kind", ocrKindName(e.kind()) } });
    } catch (const TextRecognitionError& e) {
        return of("recognition", { { "kind", e.kind() == TextRecognitionError::Kind::languageData ? QStringLiteral("languageData")
                                                                                                     : QStringLiteral("failed") },
                                   { "detail", e.detail() } });
    } catch (const KBStoreError& e) {
        return of("store", { { "kind", storeKindName(e.kind()) }, { "text", e.text() } });
    } catch (const OfficeExtractionError& e) {
        return of("office", { { "kind", e.kind() == OfficeExtractionError::Kind::noPreview ? QStringLiteral("noPreview")
                                                                                            : QStringLiteral("fileSystem") },
                              { "message", e.errorDescription() } });
    } catch (const CancelledError&) {
        return of("cancelled", {});
    } catch (const std::exception& e) {
        return of("other", { { "message", QString::fromUtf8(e.what()) } });
    } catch (...) {
        return of("other", { { "message", QStringLiteral("unknown error") } });
    }
}

void throwError(const Fields& error)
{
    const QString type = error.string("type", 64);
    if (type == u"ocr") {
        const QString kind = error.string("kind", 64);
        for (OCRError::Kind k : { OCRError::Kind::imageLoadFailed, OCRError::Kind::pdfContextFailed,
                                  OCRError::Kind::integrityCheckFailed })
            if (ocrKindName(k) == kind)
                throw OCRError(k);
    } else if (type == u"recognition") {
        const QString kind = error.string("kind", 64);
        const QString detail = error.string("detail", 4096);
        if (kind == u"languageData")
            throw TextRecognitionError(TextRecognitionError::Kind::languageData, detail);
        if (kind == u"failed")
            throw TextRecognitionError(TextRecognitionError::Kind::failed, detail);
    } else if (type == u"store") {
        const QString kind = error.string("kind", 64);
        const QString text = error.string("text", 4096);
        if (kind == storeKindName(KBStoreError::Kind::noReadableText))
            throw KBStoreError::noReadableText();
        if (kind == storeKindName(KBStoreError::Kind::openFailed))
            throw KBStoreError::openFailed(text);
        if (kind == storeKindName(KBStoreError::Kind::sqlError))
            throw KBStoreError::sqlError(text);
        if (kind == storeKindName(KBStoreError::Kind::rowNotFound))
            throw KBStoreError::rowNotFound(text);
    } else if (type == u"office") {
        const QString kind = error.string("kind", 64);
        if (kind == u"noPreview")
            throw OfficeExtractionError::noPreview();
        if (kind == u"fileSystem")
            throw OfficeExtractionError::fileSystem(error.string("message", 4096));
    } else if (type == u"cancelled") {
        throw CancelledError();
    } else if (type == u"other") {
        throw std::runtime_error(error.string("message", 4096).toStdString());
    }
    throw Malformed(QStringLiteral("unknown error ") + type);
}

} // namespace ReaderCodec
