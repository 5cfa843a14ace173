#pragma once

#include "extraction/BarcodeHit.h"
#include "foundation/CancellationToken.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct Feldsatz;
struct LocalizedDefaultsTable;

// Reads the details of one document through the configured language model and returns them as
// one JSON object, the extraction result: the fields the document type's extraction prompt, a
// field set or the general form prompt asks for. The answer is never trusted as it comes: the
// JSON is cut leniently out of it and repaired, bank-statement totals and quantity rows are
// checked and completed, and every number, date and code is looked up in the recognised text.
// Stateless; every call reads the document types, the strings table and the hooks afresh. The
// operations block in the model call: run them off the GUI thread.
namespace DocumentExtractor {

// What one extraction sent to the model.
struct Protokoll {
    std::optional<QString> dokumenttyp;   // display name the extraction ran under
    bool vordefiniert = false;            // a prompt defined for the type or field set
    std::optional<QString> system;        // absent when no model call is made
    std::optional<QString> prompt;

    bool operator==(const Protokoll&) const = default;
};
// Called at most once per extraction, before the model call (or instead of it), on the
// extracting thread.
using ProtokollCallback = std::function<void(const Protokoll&)>;

// The inputs shared by the operations.
struct Eingabe {
    QString text;                            // text layer, office or mail text, or recognised text
    QList<BarcodeHit> barcodes;
    std::optional<QByteArray> imageData;     // a photo or a scanned page
    QString imageMimeType = QStringLiteral("image/jpeg");
    std::optional<QString> ocrText;          // reference text of the recognised-text check
    ProtokollCallback protokoll;
    CancellationToken cancel = CancellationToken::none();
};

// The general form prompt (ends in the document-text placeholder).
QString allgemeinesFormular();

// By document type: the type's own extraction prompt, else the general form prompt when
// allgemeinErlaubt. Nothing (and no model call) when there is no prompt to use.
std::optional<QJsonObject> extract(const std::optional<QString>& documentType, const Eingabe& eingabe, bool allgemeinErlaubt);
// By field set.
QJsonObject extract(const Feldsatz& feldsatz, const Eingabe& eingabe);
// The core of both. Throws CoreServiceError::notConfigured("LLM") without a chat hook,
// LLMError::invalidJSON when the answer holds no object, and whatever a hook throws.
QJsonObject lies(const QString& templateText, const QString& anzeigename, bool vordefiniert, bool istFoto,
                 const Eingabe& eingabe);

// The extraction result as CSV text: head fields, and one line per row of its largest table.
QString csv(const QJsonObject& auslesung);

// Pieces of the prompt.
QString barcodeSection(const QList<BarcodeHit>& barcodes, const LocalizedDefaultsTable& strings);
QString ausschnittHinweis(int anzahl);
QString positionsHinweis();
QString bildHinweis();

// Reading and checking the answer.

// The first balanced object of the answer; else the answer with bare values repaired (logging a
// warning); else nothing.
std::optional<QJsonObject> jsonObject(const QString& answer);
// Bare, unquoted member values that are no JSON literal become null. A pattern that cannot be
// built, or a search that runs out of time, leaves the text unchanged.
QString repariereNackteWerte(const QString& text);
// A number, a Boolean (1 or 0) or a text read as a number; nothing for anything else.
std::optional<double> number(const QJsonValue& value);
// Halves away from zero.
double gerundet2(double value);

// "difference" and "balancesMatch" from the four statement totals.
void appendComputedStatementFieldsIfApplicable(QJsonObject& object);
// Quantity rows: "checkFailed", "computedField", "rowsMatch", "rowsToCheck".
void appendComputedRowChecksIfApplicable(QJsonObject& object);
// Numbers, dates and codes against the recognised text: "correctedFromOCR", "notInOCR".
void reconcileWithOCR(QJsonObject& object, const QString& ocrText);

QStringList schreibweisen(double number, const QString& eigenerText);
QStringList isoDaten(const QString& text);
QStringList schreibweisen(const QString& isoDatum);
bool enthaeltTeilfolge(const QString& text, const QString& teilfolge);

} // namespace DocumentExtractor
