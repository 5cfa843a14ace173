/*
 * Builds FileMaker script steps, each as a readable line and as XML, and places them on the
 * clipboard. request orders the steps so that each variable is set before Insert from URL reads
 * $url and $curl, whose options in turn name $file and $json. A value is escaped for each layer it
 * passes through, from the inside out: for cURL, for the text constant, and at last for CDATA or
 * element text when the step's XML is written. fromSteps wraps the steps in a document head and
 * tail, which verketten takes off again to join several snippets. Only copyToPasteboard has an
 * effect outside its arguments.
 */
#include "chat/FMScriptSnippet.h"

#include <QClipboard>
#include <QMimeData>

namespace FMScriptSnippet {

namespace {

// verketten finds head and tail by their exact text, line feeds included, so it and fromSteps must
// share these two constants.
const QString documentHead = QStringLiteral("<fmxmlsnippet type=\"FMObjectList\">\n");
const QString documentTail = QStringLiteral("\n</fmxmlsnippet>");

// One script step in both forms, kept together so that fromSteps lists the readable lines and the
// XML in the same order.
struct Step {
    QString line;
    QString xml;
};

// A character that XML 1.0 can carry (also as a reference) at all.
bool isXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

// The text with every character XML cannot carry (control characters, lone surrogates,
// U+FFFE/U+FFFF) replaced by U+FFFD; unchanged when there is none.
QString xmlCharacters(const QString& text)
{
    bool clean = true;
    for (qsizetype i = 0; i < text.size() && clean; ++i) {
        const QChar c = text[i];
        // A valid pair is stepped over whole, because either half on its own would count as a
        // character XML cannot carry.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate() || !isXmlChar(c.unicode()))
            clean = false;
    }
    if (clean)
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += c;
            out += text[++i];
        } else if (c.isSurrogate() || !isXmlChar(c.unicode())) {
            out += QChar(0xFFFD);
        } else {
            out += c;
        }
    }
    return out;
}

// A calculation inside CDATA: "]]>" would end the section, so it is split across two.
QString cdata(const QString& calculation)
{
    QString text = xmlCharacters(calculation);
    // For a]]>b the first section holds a]] and the second begins with >b, so a parser that joins
    // the two reads the calculation unchanged.
    text.replace(QStringLiteral("]]>"), QStringLiteral("]]]]><![CDATA[>"));
    return QStringLiteral("<![CDATA[") + text + QStringLiteral("]]>");
}

// A name or target as element text.
QString elementText(const QString& text)
{
    QString out = xmlCharacters(text);
    // The ampersand has to go first: replaced last, it would also hit the ampersands of the
    // entities written for the angle brackets.
    out.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    out.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    out.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    return out;
}

// The inside of a FileMaker text constant.
QString escapedForConstant(QString text)
{
    // Backslashes are doubled before the quotes are escaped; the other way round, the backslash
    // just put before a quote would be doubled and the quote would end the constant.
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    text.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return text;
}

// Line breaks, which would start a new option (or a new step in the readable text), as spaces.
// The pilcrow counts too: inside a FileMaker text constant it stands for a line break.
QString oneLine(QString text)
{
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        // Each break becomes one space, so the length stays the same and a carriage return with
        // line feed gives two spaces.
        if ((u >= 0x0A && u <= 0x0D) || u == 0x85 || u == 0x2028 || u == 0x2029 || u == 0xB6)
            c = QLatin1Char(' ');
    }
    return text;
}

// A value inside a double-quoted cURL argument, as it stands in the options' text constant:
// escaped for cURL, then for the constant.
QString curlQuotedPart(const QString& text)
{
    // The inner call escapes for cURL, the outer one for the constant: a"b becomes a\"b and then
    // a\\\"b. FileMaker evaluates that to a\"b, which cURL reads as a"b.
    return escapedForConstant(escapedForConstant(oneLine(text)));
}

// A bare cURL argument (the method): a plain token stays as it is; anything else is quoted, so a
// space cannot start another option.
QString curlWord(const QString& text)
{
    const QString flat = oneLine(text);
    // The test for empty is needed because all_of is true for an empty text. An empty method is
    // thus written as a quoted empty argument; left bare, it would let -X take the following
    // --header as its value.
    const bool plain = !flat.isEmpty() && std::all_of(flat.begin(), flat.end(), [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'_' || c == u'.';
    });
    if (plain)
        return flat;
    return QStringLiteral("\\\"") + curlQuotedPart(flat) + QStringLiteral("\\\"");
}

// The calculation is FileMaker source, so literal text has to pass through textConstant first. The
// readable line shows name and calculation as given; the escaping applies to the XML alone.
Step setVariable(const QString& name, const QString& calculation)
{
    Step step;
    step.line = QStringLiteral("Set Variable [ ") + name + QStringLiteral(" ; Value: ") + calculation + QStringLiteral(" ]");
    step.xml = QStringLiteral("  <Step enable=\"True\" id=\"141\" name=\"Set Variable\">\n"
                              "    <Value>\n"
                              "      <Calculation>")
        + cdata(calculation)
        + QStringLiteral("</Calculation>\n"
                         "    </Value>\n"
                         "    <Repetition>\n"
                         "      <Calculation><![CDATA[1]]></Calculation>\n"
                         "    </Repetition>\n"
                         "    <Name>")
        + elementText(name) + QStringLiteral("</Name>\n  </Step>");
    return step;
}

// Address and options are not parameters: the step reads them from $url and $curl, so the steps
// that set these must come before it.
Step insertFromURL(const QString& target)
{
    Step step;
    step.line = QStringLiteral("Insert from URL [ Target: ") + target
        + QStringLiteral(" ; $url ; cURL options: $curl ] [ Select ; No dialog ]");
    step.xml = QStringLiteral("  <Step enable=\"True\" id=\"160\" name=\"Insert from URL\">\n"
                              "    <NoInteract state=\"True\"></NoInteract>\n"
                              "    <DontEncodeURL state=\"False\"></DontEncodeURL>\n"
                              "    <SelectAll state=\"True\"></SelectAll>\n"
                              "    <DisableStepCollapsed state=\"False\"></DisableStepCollapsed>\n"
                              "    <VerifySSLCertificates state=\"True\"></VerifySSLCertificates>\n"
                              "    <CURLOptions>\n"
                              "      <Calculation><![CDATA[$curl]]></Calculation>\n"
                              "    </CURLOptions>\n"
                              "    <Calculation><![CDATA[$url]]></Calculation>\n"
                              "    <Text></Text>\n"
                              "    <Field>")
        + elementText(target) + QStringLiteral("</Field>\n  </Step>");
    return step;
}

Example fromSteps(const QList<Step>& steps)
{
    QStringList lines;
    QStringList xml;
    for (const Step& step : steps) {
        lines << step.line;
        xml << step.xml;
    }
    return Example { lines.join(QLatin1Char('\n')), documentHead + xml.join(QLatin1Char('\n')) + documentTail };
}

} // namespace

const QStringList& scriptStepsPasteboardTypes()
{
    static const QStringList types { QStringLiteral("CorePasteboardFlavorType 0x584D5353"), scriptStepsPasteboardType,
                                     QStringLiteral("com.apple.ostype:XMSS") };
    return types;
}

QString textConstant(const QString& text)
{
    return QLatin1Char('"') + escapedForConstant(text) + QLatin1Char('"');
}

Example setVariableStep(const QString& name, const QString& calculation)
{
    return fromSteps({ setVariable(name, calculation) });
}

Example verketten(const QList<Example>& snippets)
{
    QStringList lines;
    QStringList parts;
    for (const Example& snippet : snippets) {
        lines << snippet.displayText;
        QString xml = snippet.xml;
        // The line feeds next to the steps belong to head and tail and go with them. Joining the
        // rest with one line feed gives the same document as fromSteps would for all the steps at
        // once.
        if (xml.startsWith(documentHead))
            xml.remove(0, documentHead.size());
        if (xml.endsWith(documentTail))
            xml.chop(documentTail.size());
        parts << xml;
    }
    return Example { lines.join(QLatin1Char('\n')), documentHead + parts.join(QLatin1Char('\n')) + documentTail };
}

// Without a raw body and without JSON members the script has three steps: $url, $curl and Insert
// from URL.
Example request(const QString& url, const QString& method, const QString& headerName, const QString& headerValue,
                const std::optional<QList<JSONPair>>& jsonPairs, const std::optional<RawBody>& rawBody, const QString& target)
{
    QList<Step> steps { setVariable(QStringLiteral("$url"), textConstant(url)) };
    // From here on the options are kept as the inside of a text constant, so every quote meant for
    // cURL is written with a backslash. Whatever is appended must already have that form.
    QString options = QStringLiteral("-X ") + curlWord(method) + QStringLiteral(" --header \\\"") + curlQuotedPart(headerName)
        + QStringLiteral(": ") + curlQuotedPart(headerValue) + QStringLiteral("\\\"");
    if (rawBody) {
        steps << setVariable(QStringLiteral("$file"), rawBody->source);
        // The options carry only the name $file, so the body itself needs no escaping for cURL.
        options += QStringLiteral(" --header \\\"Content-Type: ") + curlQuotedPart(rawBody->contentType)
            + QStringLiteral("\\\" --data-binary @$file");
    }
    if (jsonPairs) {
        QStringList members;
        for (const JSONPair& pair : *jsonPairs) {
            // Only a plain constant of type JSONString is put in quotes: abc becomes "abc", while
            // 42 with JSONNumber stays 42. A value that begins with Base64Encode is taken as a
            // calculation even when istAusdruck is not set.
            const bool unquoted = pair.istAusdruck || pair.type != u"JSONString" || pair.value.startsWith(u"Base64Encode");
            members << QStringLiteral("[ ") + textConstant(pair.key) + QStringLiteral(" ; ")
                    + (unquoted ? pair.value : textConstant(pair.value)) + QStringLiteral(" ; ") + pair.type + QStringLiteral(" ]");
        }
        // A single member n with value 42 and type JSONNumber gives JSONSetElement ( "{}" ; [ "n"
        // ; 42 ; JSONNumber ] ).
        steps << setVariable(QStringLiteral("$json"),
                             QStringLiteral("JSONSetElement ( \"{}\" ; ") + members.join(QStringLiteral(" ; ")) + QStringLiteral(" )"));
        options += QStringLiteral(" --header \\\"Content-Type: application/json\\\" --data @$json");
    }
    // The options are already the inside of a text constant: their \" pairs are its escapes.
    steps << setVariable(QStringLiteral("$curl"), QLatin1Char('"') + options + QLatin1Char('"'));
    steps << insertFromURL(target);
    return fromSteps(steps);
}

bool copyToPasteboard(const Example& snippet, QClipboard* clipboard)
{
    if (!clipboard)
        return false;
    // Converted once, so that the bytes compared at the end are the very ones that were written.
    const QByteArray xml = snippet.xml.toUtf8();
    auto* data = new QMimeData;
    data->setText(snippet.displayText);
    // All types go into one QMimeData object, since each setMimeData replaces the whole content of
    // the clipboard.
    for (const QString& type : scriptStepsPasteboardTypes())
        data->setData(type, xml);
    // The clipboard takes ownership of data here, so it is neither deleted nor used afterwards.
    clipboard->setMimeData(data);
    // setMimeData reports no result, so success can only be learned by reading the clipboard back.
    // The comparison covers the script-step types, not the plain text.
    const QMimeData* placed = clipboard->mimeData();
    if (!placed)
        return false;
    for (const QString& type : scriptStepsPasteboardTypes())
        if (placed->data(type) != xml)
            return false;
    return true;
}

} // namespace FMScriptSnippet
