#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QClipboard;

// Ready-made script steps for FileMaker in its XML clipboard format: Set Variable steps that
// prepare an address, an optional request body and the cURL options, then one Insert from URL
// step that sends the request and stores the answer in a target field or variable. Every snippet
// carries the XML document FileMaker reads and a readable text with one line per step for the
// plain-text type of the clipboard. The builders are pure and may run on any thread.
//
// What the caller passes is written so that it can change nothing but its own value: "]]>" in a
// calculation is split across two CDATA sections, "&", "<" and ">" in names and targets are
// entities, characters XML cannot carry become U+FFFD in the document, and the method, the header
// and the content type are quoted for cURL (their line breaks become spaces) before they are
// escaped as part of the options' text constant. Ordinary values stay as they are.
namespace FMScriptSnippet {

struct Example {
    QString displayText; // one line per step, joined by line feeds, none at the end
    QString xml;         // the whole snippet document

    bool operator==(const Example&) const = default;
};

// One member of a JSON request body.
struct JSONPair {
    QString key;
    QString value;                              // a constant text, or a calculation when istAusdruck
    QString type = QStringLiteral("JSONString"); // FileMaker's JSON type constant
    bool istAusdruck = false;

    JSONPair(QString key, QString value, QString type = QStringLiteral("JSONString"))
        : key(std::move(key)), value(std::move(value)), type(std::move(type))
    {
    }
    // A member whose value is a FileMaker calculation, written unquoted.
    static JSONPair calculation(QString key, QString calculation, QString type = QStringLiteral("JSONString"))
    {
        JSONPair pair(std::move(key), std::move(calculation), std::move(type));
        pair.istAusdruck = true;
        return pair;
    }
    bool operator==(const JSONPair&) const = default;
};

// A request body taken as a FileMaker calculation (assigned to "$file") with its media type.
struct RawBody {
    QString contentType;
    QString source;
};

inline const QString scriptStepsPasteboardType = QStringLiteral("dyn.ah62d4rv4gk8zuxnxnq");
// The three types under which FileMaker looks for script steps, in this order.
const QStringList& scriptStepsPasteboardTypes();

// A FileMaker text constant: each backslash doubled, each double quote escaped, in quotes.
QString textConstant(const QString& text);

Example setVariableStep(const QString& name, const QString& calculation);
// The snippets' steps in one document, their readable lines in one text.
Example verketten(const QList<Example>& snippets);
// The request script: $url, then $file for a raw body, $json for JSON members (also for an empty
// list), $curl, and Insert from URL into `target`.
Example request(const QString& url, const QString& method, const QString& headerName, const QString& headerValue,
                const std::optional<QList<JSONPair>>& jsonPairs, const std::optional<RawBody>& rawBody, const QString& target);

// Puts the snippet on the clipboard in one piece: its readable text as plain text and its XML as
// UTF-8 under each of the three script-step types. True when all three read back as written.
bool copyToPasteboard(const Example& snippet, QClipboard* clipboard);

} // namespace FMScriptSnippet
