#pragma once

#include <QSet>
#include <QString>

// What the pipeline does with a file is decided by its name alone, never by its content: an
// explicit table of extensions stands in for the platform's type system. The table lists the
// formats this build reads (Poppler for PDF, Qt's image plug-ins and libheif for images, the
// encoding detection for text).
namespace FileKinds {

enum class Kind { none, pdf, image, plainText };

// Folders with these extensions are document packages, taken as single files.
const QSet<QString>& packageExtensions();     // "pages", "numbers", "key"
// Handled by text extraction whatever their type.
const QSet<QString>& extractableExtensions(); // 11 extensions

// The kind of a lower-case extension; none for anything the table does not list.
Kind kindOfExtension(const QString& lowerExtension);

// The lower-cased extension of a path's last component ("" when it has none). A leading dot
// does not start an extension (".bashrc" has none).
QString lowerExtension(const QString& path);

// Whether the pipeline takes the file: an extractable extension, or a PDF, image or text kind.
bool isSupported(const QString& path);

// The type name shown in messages for an extension: the MIME type the shared MIME database gives
// the name, else "application/octet-stream". Empty when the name has no extension (no type).
QString typeIdentifier(const QString& path);

} // namespace FileKinds
