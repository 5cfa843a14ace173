#pragma once

#include "content/demo/DemoRecords.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringView>

#include <optional>

// The demo library: a complete fictional knowledge-store library for one language and a set of
// audiences, built afresh from the moment passed in, so its letters, deadlines and payments lie
// around the day of generation. A code whose lower-case form begins with "de" gets the German
// library, every other code the catalogue in its vocabulary's language (English when it has
// none); the law-firm projects come in German for German and in English for every other code.
//
// Every operation is synchronous, keeps no state between calls, never fails and may run on any
// thread at once. Besides its arguments a library depends only on the machine's time zone (read
// when the calendar steps run) and ICU's locale data; a letter depends only on the document and
// the code, byte for byte.
namespace DemoContent {

// The library of one language, cut down to the projects of the given audiences (in the builder's
// order) and the tags their documents and later versions carry.
DemoLibrary library(QStringView languageCode, const QSet<DemoAudience>& audiences, Date now);
// The projects library() gives for the set holding only `audience`.
QList<DemoProject> projects(DemoAudience audience, QStringView languageCode, Date now);

// A demo document as the bytes of a PDF letter of one or two A4 pages (595 × 842 points): the
// sender, address, place and date, recipient, title, the body lines each over a thin rule, the
// greeting and signature; a second page with the sender's terms when the document has one. No
// text is wrapped or shortened. Empty bytes when the PDF cannot be made (logged once).
QByteArray pdf(const DemoDocument& document, QStringView languageCode);

// The sources of one demo answer as a stored chat message keeps them: a compact JSON array of
// {"document", "page", "docId", "type": "document"} for each citation whose file name has an
// identifier in `docIds` (compared in NFC), in order. Nothing when no citation resolves.
std::optional<QString> sourcesJSON(const QList<DemoCitation>& citations, const QHash<QString, QString>& docIds);

} // namespace DemoContent
