/*
 * Has a language model read a document into a JSON object and turns such an object into CSV.
 * lies() carries the whole run: it picks the text, builds the prompt, adds notes and image bands,
 * calls the model through hooks in CoreServices, parses the answer and then checks it against the
 * recognised text. extract() is the entry for a field set and only supplies its prompt and name.
 * csv() works on a finished object and needs none of this.
 */
#include "fields/DocumentExtractor.h"

#include "content/AppLanguage.h"
#include "content/LocalizedContent.h"
#include "extraction/Formularraster.h"
#include "extraction/Lesesprachen.h"
#include "fields/Bildkachelung.h"
#include "fields/Feldsatz.h"
#include "foundation/CoreServiceError.h"
#include "foundation/CoreServices.h"
#include "foundation/CsvText.h"
#include "foundation/JsonValues.h"
#include "foundation/JsonWriter.h"
#include "foundation/LLMError.h"
#include "foundation/LogManager.h"
#include "foundation/MessageFormat.h"
#include "content/PromptDefaults.h"
#include "foundation/Text.h"

#include <QJsonArray>
#include <QSet>
#include <QVariant>

#include <algorithm>

namespace DocumentExtractor {
namespace {

// Both limits count graphemes, not UTF-16 units, so a cut does not split a composed character.
constexpr qsizetype textGrenze = 10000;
constexpr qsizetype barcodeGrenze = 1000;

// The entry whose value is the longest non-empty list of objects; the first in key order on a tie.
std::optional<QString> tabellenSchluessel(const QList<JsonValues::Member>& membersInOrder)
{
    std::optional<QString> best;
    qsizetype bestSize = 0;
    for (const auto& [key, value] : membersInOrder) {
        if (!JsonValues::isListOfObjects(value))
            continue;
        const qsizetype size = value.toArray().size();
        // The strict comparison does two jobs: the earlier key keeps its place on a tie, and an
        // empty list can never win against the initial 0.
        if (size > bestSize) {
            best = key;
            bestSize = size;
        }
    }
    return best;
}

// A cell of the extraction CSV.
QString feld(const QJsonValue& value)
{
    return CsvText::wert(value);
}

QString zeile(const QStringList& zellen)
{
    QStringList out;
    for (const QString& zelle : zellen)
        out.append(CsvText::cell(zelle));
    return out.join(u',') + u'\n';
}

} // namespace

QString allgemeinesFormular()
{
    return MessageFormat::localized(
        "This is a filled-in form. Return its content as JSON and nothing else.\n\n"
        "Build the keys from the form's OWN labels: lower case, no spaces, no umlauts. Fields that appear once (name, date, "
        "number of the sheet) go at the top level. A table whose lines repeat goes into an array named \"rows\", one object "
        "per line, with the same keys in every line.\n\n"
        "Every field holds EXACTLY ONE piece of information. Where two things stand next to each other on the sheet – a "
        "number and a time, a name and a code – give each one its own key rather than putting both into one. A field whose "
        "value reads like two answers is a mistake.\n\n"
        "Where a table counts quantities, use exactly the names \"total\" (the whole amount of the line), \"ok\" and \"nok\" "
        "INSTEAD of the form's own wording for those three columns, so a sum can be checked. Never write such a column twice "
        "under two names.\n\n"
        "Read every value. Calculate nothing. A value you cannot read with confidence is null – never a guess and never a "
        "computed number.\n\n"
        "{{DOKUMENTTEXT}}");
}

// The wording speaks of the text "above" and describes the cell layout, so it belongs after the
// document text, and only when that text came from Formularraster. lies() tracks this in
// positionell.
QString positionsHinweis()
{
    return MessageFormat::localized(
        "The document text above is arranged BY POSITION: one line of the form per line, cells separated by \" | \", and "
        "behind each cell its horizontal position on the sheet in percent. Cells with a similar position belong to the same "
        "column, even across lines. This arrangement comes from measured coordinates, not from an interpretation — trust it "
        "for what belongs together. A cell that is missing from a line was not readable: that field is null, and you must not "
        "shift the remaining cells to fill the gap.");
}

QString bildHinweis()
{
    return MessageFormat::localized(
        "You also get the original image. Its digit sequences are less reliable than the text above – take numbers and "
        "identifiers from the text and use the picture only to judge what the text leaves open.\n\n"
        "Never calculate a value. Read every number. Anything you cannot read with confidence is null – never a computed "
        "value.");
}

// Takes the number of sections without the overview: 3 bands announce 4 images, the first being
// the whole form. Unlike the other two notes it brings its own leading blank line, so the caller
// appends it as it is.
QString ausschnittHinweis(int anzahl)
{
    return QStringLiteral("\n\n")
        + MessageFormat::localizedFormat(
               "You get %1$d images. The FIRST shows the whole form and gives you the layout. The %2$d following ones are "
               "horizontal sections of that same form, from top to bottom and overlapping slightly — they show the same "
               "content sharply. Read every value from the sections and use the overview only to see which row and column "
               "it belongs to. Report each row ONCE, even where two sections overlap.",
               anzahl + 1, anzahl);
}

QString barcodeSection(const QList<BarcodeHit>& barcodes, const LocalizedDefaultsTable& strings)
{
    // An empty list gives an empty text, so the prompt carries no heading without codes under it.
    if (barcodes.isEmpty())
        return QString();
    QString out = QStringLiteral("\n\n") + strings.barcodeSectionIntro + QStringLiteral("\n\n");
    for (const BarcodeHit& hit : barcodes) {
        QString text = hit.text;
        // The ellipsis comes on top of the 1000 characters and shows the model that the content
        // was cut.
        if (Unicode::graphemeCount(text) > barcodeGrenze)
            text = Unicode::graphemePrefix(text, barcodeGrenze) + QStringLiteral("…");
        out += u'[' + hit.symbology + QStringLiteral(", ") + strings.barcodePageLabel + u' ' + QString::number(hit.page)
            + QStringLiteral("]\n") + text + QStringLiteral("\n\n");
    }
    return out;
}

QJsonObject extract(const Feldsatz& feldsatz, const Eingabe& eingabe)
{
    const LocalizedDefaultsTable strings = LocalizedContent::table(AppLanguage::current());
    // Passing false for istFoto keeps reading by position, the image note and the bands available
    // to field sets; all three are skipped for photos.
    return lies(feldsatz.prompt(strings), feldsatz.name, true, false, eingabe);
}

QJsonObject lies(const QString& templateText, const QString& anzeigename, bool vordefiniert, bool istFoto,
                 const Eingabe& eingabe)
{
    const bool mitBild = eingabe.imageData.has_value();
    // 1. A scanned form is read by position on the sheet.
    QString dokumenttext = eingabe.text;
    bool positionell = false;
    if (mitBild && !istFoto) {
        const QStringList sprachen = Lesesprachen::sprachen(Lesesprachen::bevorzugt(), Lesesprachen::unterstuetztGenau());
        const auto zeilen = Formularraster::zeilen(*eingabe.imageData, sprachen, eingabe.cancel);
        // With fewer than two lines the recognised text stays in use and positionell stays false,
        // so the prompt does not promise an arrangement that is not there.
        if (zeilen.size() >= 2) {
            dokumenttext = Formularraster::alsText(zeilen, true);
            positionell = true;
        }
    }
    // 2. At most 10000 characters.
    if (Unicode::graphemeCount(dokumenttext) > textGrenze)
        dokumenttext = Unicode::graphemePrefix(dokumenttext, textGrenze);
    // 3.–5. The prompt.
    const LocalizedDefaultsTable strings = LocalizedContent::table(AppLanguage::current());
    const QString& platzhalter = PromptDefaults::documentTextPlaceholder();
    QString prompt;
    if (templateText.contains(platzhalter)) {
        prompt = templateText;
        // Replaces every occurrence, so a template that names the placeholder twice gets the
        // document text twice. The length limit was applied before and holds for each copy, not
        // for the whole prompt.
        prompt.replace(platzhalter, dokumenttext);
    } else {
        prompt = templateText + QStringLiteral("\n\n") + strings.documentTextFallbackLabel + u'\n' + dokumenttext;
    }
    // Added after the replacement, so a placeholder that happens to stand in a barcode is left as
    // it is.
    prompt += barcodeSection(eingabe.barcodes, strings);
    // 6. Whether the model sees images; without the hook it counts as seeing.
    std::optional<bool> siehtBilder;
    // Three states are kept: yes, no and unknown. Unknown counts as seeing when the prompt is
    // built, but only a definite no leads to the "imageIgnored" entry further down.
    if (const auto supports = CoreServices::modelSupportsImages.get())
        siehtBilder = (*supports)();
    const bool kannSehen = siehtBilder.value_or(true);
    // 7. Notes about the image.
    if (mitBild) {
        // This note describes the text, so it is also sent to a model that cannot see images. The
        // next one speaks of the picture and needs a model that receives it.
        if (positionell)
            prompt += QStringLiteral("\n\n") + positionsHinweis();
        if (kannSehen && !istFoto)
            prompt += QStringLiteral("\n\n") + bildHinweis();
    }
    // 8.
    LogManager::shared().log(MessageFormat::localizedFormat("Detail extraction started (%@) …", anzeigename), LogLevel::info);
    // 9. Bands of a large form.
    QList<QByteArray> baender;
    if (mitBild && kannSehen && !istFoto) {
        if (const auto made = Bildkachelung::baender(*eingabe.imageData)) {
            baender = *made;
            // The number comes from the bands actually made, which can be fewer than planned when
            // one could not be encoded.
            prompt += ausschnittHinweis(int(baender.size()));
        }
    }
    // 10.
    if (eingabe.protokoll)
        eingabe.protokoll(Protokoll { anzeigename, vordefiniert, strings.extractionSystemMessage, prompt });
    // 11.–12. The model call.
    const std::optional<QByteArray> bild = mitBild && kannSehen ? eingabe.imageData : std::nullopt;
    QString antwort;
    const auto multi = CoreServices::multiImageChatHandler.get();
    if (multi && !baender.isEmpty()) {
        antwort = (*multi)(strings.extractionSystemMessage, prompt, bild, eingabe.imageMimeType, baender, eingabe.cancel);
    } else {
        const auto chat = CoreServices::chatHandler.get();
        // The hook is optional. Without it the run ends here with an error, after the log entry
        // and the protocol callback have already happened.
        if (!chat)
            throw CoreServiceError::notConfigured(QStringLiteral("LLM"));
        antwort = (*chat)(strings.extractionSystemMessage, prompt, bild, eingabe.imageMimeType, nullptr, eingabe.cancel);
    }
    // 13.
    auto gelesen = jsonObject(antwort);
    // The raw answer travels with the error, so a caller can still get at what the model wrote.
    if (!gelesen)
        throw LLMError::invalidJSON(antwort);
    QJsonObject objekt = *gelesen;
    // 14.
    if (!baender.isEmpty())
        objekt.insert(QStringLiteral("sections"), int(baender.size()));
    // Comparing the optional with false holds only for a definite no; an empty optional is not
    // equal to false.
    if (mitBild && siehtBilder == false) {
        QString name;
        if (const auto display = CoreServices::modelDisplayName.get())
            name = (*display)();
        objekt.insert(QStringLiteral("imageIgnored"),
                      MessageFormat::localizedFormat("The selected model (%@) cannot see images – only the recognized text was used.", name));
    }
    // 15. Checks and computed fields, then the comparison with the recognised text.
    appendComputedStatementFieldsIfApplicable(objekt);
    appendComputedRowChecksIfApplicable(objekt);
    // Compares with the OCR text, or the full input text when there is none. dokumenttext would
    // not do: it may be cut at 10000 characters and carry position figures.
    reconcileWithOCR(objekt, eingabe.ocrText.value_or(eingabe.text));
    // 16.
    LogManager::shared().log(MessageFormat::localizedFormat("Detail extraction completed (%d fields).", int(objekt.size())),
                             LogLevel::success);
    return objekt;
}

// Without a table the result is one header line and one value line. With one, the single fields
// are repeated in front of every table row: {"date":…, "rows":[{"ok":3},{"ok":4,"nok":1}]} gives
// the columns date, ok, nok and two data lines.
QString csv(const QJsonObject& auslesung)
{
    // Members are read through the iteration, never looked up by their own keys (see JsonValues).
    const QList<JsonValues::Member> members = JsonValues::membersInCodePointOrder(auslesung);
    const auto tabelle = tabellenSchluessel(members);
    static const QSet<QString> ausgelassen { QStringLiteral("notInOCR"), QStringLiteral("correctedFromOCR"),
                                             QStringLiteral("imageIgnored") };
    QStringList kopf;
    QStringList kopfwerte;
    QJsonArray rows;
    for (const auto& [key, value] : members) {
        // An empty tabelle equals no key, so rows stays empty when no table was found.
        if (key == tabelle)
            rows = value.toArray();
        // Only the longest list becomes rows; other arrays and nested objects do not appear in the
        // CSV.
        if (value.isArray() || value.isObject() || key == tabelle || ausgelassen.contains(key))
            continue;
        kopf.append(key);
        kopfwerte.append(feld(value));
    }
    if (!tabelle)
        return zeile(kopf) + zeile(kopfwerte);
    QStringList spalten;
    QSet<QString> gesehen;
    // Rows may have different keys, so the columns are the union over all rows, in order of first
    // appearance.
    for (const QJsonValue& row : std::as_const(rows)) {
        for (const auto& [key, value] : JsonValues::membersInCodePointOrder(row.toObject()))
            if (!gesehen.contains(key)) {
                gesehen.insert(key);
                spalten.append(key);
            }
    }
    // Moves the check column to the end, but only if some row has it.
    if (spalten.removeOne(QStringLiteral("checkFailed")))
        spalten.append(QStringLiteral("checkFailed"));
    QString out = zeile(kopf + spalten);
    for (const QJsonValue& row : std::as_const(rows)) {
        const QJsonObject object = row.toObject();
        QStringList zellen = kopfwerte;
        // Each column adds a cell even when the row lacks the key, so every line keeps the width
        // of the header.
        for (const QString& spalte : std::as_const(spalten))
            zellen.append(feld(JsonValues::member(object, spalte)));
        out += zeile(zellen);
    }
    return out;
}

} // namespace DocumentExtractor
