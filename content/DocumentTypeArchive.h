#pragma once

#include "content/TagRule.h"
#include "foundation/Date.h"

#include <QByteArray>
#include <QJsonObject>
#include <QLatin1String>
#include <QList>
#include <QString>

#include <optional>
#include <variant>

// Why an export file cannot be imported.
class DocumentTypeExchangeError {
public:
    enum Kind { unsupportedFormat, notADocumentTypeFile, empty };

    static DocumentTypeExchangeError unsupported(int format) { return DocumentTypeExchangeError(unsupportedFormat, format); }
    static DocumentTypeExchangeError notDocumentTypes() { return DocumentTypeExchangeError(notADocumentTypeFile, 0); }
    static DocumentTypeExchangeError noTypes() { return DocumentTypeExchangeError(empty, 0); }

    Kind kind() const { return m_kind; }
    // The file's format number (for unsupportedFormat).
    int format() const { return m_format; }
    // The user-facing message, in the user's language.
    QString description() const;

    bool operator==(const DocumentTypeExchangeError&) const = default;

private:
    DocumentTypeExchangeError(Kind kind, int format) : m_kind(kind), m_format(format) {}
    Kind m_kind;
    int m_format;
};

// The export file of document types: {"app": "Corvellan", "format": 1, "kind": "documentTypes",
// "appVersion", "platform", "exportedAt", "types": [...]}, the same for all of the maker's
// applications.
struct DocumentTypeArchive {
    static constexpr int currentFormat = 1;
    static inline const QLatin1String appMarker { "Corvellan" };
    static inline const QLatin1String kindDocumentTypes { "documentTypes" };

    QString app;
    int format = currentFormat;
    QString kind;
    std::optional<QString> appVersion;
    std::optional<QString> platform;
    QString exportedAt;   // e.g. "2026-03-01T09:30:00Z"; not interpreted when read
    QList<TagRule> types;

    // An archive of this format with the time in UTC, whole seconds.
    DocumentTypeArchive(QList<TagRule> types, std::optional<QString> appVersion, std::optional<QString> platform, Date exportedAt);

    // The time as the file writes it: yyyy-MM-ddTHH:mm:ssZ in UTC.
    static QString internetDateTime(Date date);

    QJsonObject toJson() const;
    // Pretty-printed, keys sorted, slashes as they are.
    QByteArray encoded() const;
    // Writes the file atomically (a failed write leaves an earlier file as it was).
    bool write(const QString& path, QString* error = nullptr) const;

    // Decodes without checking: "app", "format", "kind", "exportedAt" and "types" are required,
    // "appVersion" and "platform" may be missing or null, unknown keys are ignored.
    static std::optional<DocumentTypeArchive> decode(const QByteArray& bytes, QString* error = nullptr);

    // The check of a decoded archive, in this order: marker and kind, format, at least one type.
    std::optional<DocumentTypeExchangeError> check() const;

    // Decoding and checking together, as an import reads a file. The failure is a message: the
    // decoder's own, or the exchange error's description.
    struct ReadFailure {
        std::optional<DocumentTypeExchangeError> exchangeError;   // absent for a decode failure
        QString message;
    };
    static std::variant<DocumentTypeArchive, ReadFailure> read(const QByteArray& bytes);

private:
    DocumentTypeArchive() = default;
};
