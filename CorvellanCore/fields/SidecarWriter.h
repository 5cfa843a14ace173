#pragma once

#include "extraction/BarcodeHit.h"
#include "foundation/HookSlot.h"
#include "foundation/SidecarFormat.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <optional>

// The companion file written next to a processed document: same folder, same base name,
// extension ".json" or ".csv". It carries the final file name, the document type, the tags, the
// barcodes, the extracted fields, the image metadata and the document text. It never replaces an
// existing item: a taken name gets " (1)", " (2)", … before the extension, and the bytes are
// published with a write that refuses to overwrite (NoOverwriteWrite), so a name taken at the
// last moment, a full disk or a lost folder leave no partial file behind.
namespace SidecarWriter {

struct Payload {
    QString filename;                       // the document's file name after renaming
    std::optional<QString> documentType;
    QStringList tags;
    QList<BarcodeHit> barcodes;
    std::optional<QJsonObject> extraction;  // the detail extraction result
    QJsonObject imageMetadata;
    std::optional<QString> text;

    Payload(QString filename, std::optional<QString> documentType = std::nullopt, QStringList tags = {},
            QList<BarcodeHit> barcodes = {}, std::optional<QJsonObject> extraction = std::nullopt,
            QJsonObject imageMetadata = {}, std::optional<QString> text = std::nullopt);
};

// A payload value that JSON cannot express (a number that is not finite).
class EncodingError : public std::exception {
public:
    explicit EncodingError(QString path);
    const QString& path() const { return m_path; }   // where the value sits, e.g. "extraction.total"
    QString description() const;
    const char* what() const noexcept override { return m_what.constData(); }

private:
    QString m_path;
    QByteArray m_what;
};

// Asked for write access to a folder after a sidecar write failed for lack of permission; true
// when access was granted. It runs on the GUI thread (the write waits for it). The host points
// it at its folder-access service; while it is empty the first error stands.
using WriteAccessRequest = std::function<bool(const QString& folder)>;
inline HookSlot<WriteAccessRequest> writeAccessRequest;

// Writes the sidecar of the document at documentPath and returns its path; nothing for
// SidecarFormat::none (no file is touched). Throws EncodingError before any name is chosen, or
// the FileWriteError that ends the write. Blocks; call it off the GUI thread. Logs nothing.
std::optional<QString> write(const Payload& payload, const QString& documentPath, SidecarFormat format);

// The two encodings, byte for byte as written.
QByteArray encodeJSON(const Payload& payload);   // throws EncodingError
QByteArray encodeCSV(const Payload& payload);

// The first free candidate path for the document's sidecar: "<base>.<ext>", else "<base> (n).<ext>".
QString candidatePath(const QString& documentPath, SidecarFormat format);

} // namespace SidecarWriter
