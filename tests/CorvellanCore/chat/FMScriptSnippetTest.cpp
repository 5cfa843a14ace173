// FileMaker script snippets: the request scripts byte for byte, the escaping of what the caller
// passes, and every document read back by xmllint and Python's XML parser, hostile inputs too.
#include "chat/FMScriptSnippet.h"

#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using FMScriptSnippet::Example;
using FMScriptSnippet::JSONPair;
using FMScriptSnippet::RawBody;

// The steps as FileMaker's clipboard format has them, written out by hand.
QString setVariableXml(const QString& name, const QString& calculation)
{
    // Neither argument is escaped here, so the helper fits calculations without "]]>" and names
    // without markup characters; the hostile values further down are compared by fragments
    // instead. The step ends without a newline because document() puts one between steps.
    return QStringLiteral("  <Step enable=\"True\" id=\"141\" name=\"Set Variable\">\n    <Value>\n      <Calculation><![CDATA[") + calculation
        + QStringLiteral("]]></Calculation>\n    </Value>\n    <Repetition>\n      <Calculation><![CDATA[1]]></Calculation>\n"
                         "    </Repetition>\n    <Name>")
        + name + QStringLiteral("</Name>\n  </Step>");
}

// The step reads its address and options from $url and $curl, so those names are fixed here and
// must match the variables that the earlier steps of a request set. The target is the one part
// that differs between requests, and it goes in unescaped.
QString insertXml(const QString& field)
{
    // The raw string starts right after the parenthesis with the two spaces of the step's
    // indentation. Whitespace counts in these comparisons, so reindenting the literal breaks the
    // tests.
    return QStringLiteral(R"(  <Step enable="True" id="160" name="Insert from URL">
    <NoInteract state="True"></NoInteract>
    <DontEncodeURL state="False"></DontEncodeURL>
    <SelectAll state="True"></SelectAll>
    <DisableStepCollapsed state="False"></DisableStepCollapsed>
    <VerifySSLCertificates state="True"></VerifySSLCertificates>
    <CURLOptions>
      <Calculation><![CDATA[$curl]]></Calculation>
    </CURLOptions>
    <Calculation><![CDATA[$url]]></Calculation>
    <Text></Text>
    <Field>)") + field + QStringLiteral("</Field>\n  </Step>");
}

// One newline stands between steps and none follows the closing tag. An empty list would leave a
// blank line between the two document lines, which is the form the joining test expects for no
// snippets.
QString document(const QStringList& steps)
{
    return QStringLiteral("<fmxmlsnippet type=\"FMObjectList\">\n") + steps.join(u'\n') + QStringLiteral("\n</fmxmlsnippet>");
}

// The request scripts: without a body, with JSON members, with both bodies, with a raw body.
QList<Example> scripts()
{
    // The exact-text test picks these by position: 0 has no body, 1 has JSON members, 2 has JSON
    // and a raw body, 3 has a raw body alone. Add new requests at the end, or adjust the indexes
    // there.
    return {
        FMScriptSnippet::request(QStringLiteral("https://api.example.com/v1/items"), QStringLiteral("GET"), QStringLiteral("Authorization"),
                                 QStringLiteral("Bearer abc"), std::nullopt, std::nullopt, QStringLiteral("$answer")),
        FMScriptSnippet::request(QStringLiteral("https://crm.example.com/contacts"), QStringLiteral("POST"), QStringLiteral("X-Api-Key"),
                                 QStringLiteral("k1"),
                                 QList<JSONPair> { JSONPair(QStringLiteral("name"), QStringLiteral("Anna")),
                                                   JSONPair(QStringLiteral("age"), QStringLiteral("42"), QStringLiteral("JSONNumber")) },
                                 std::nullopt, QStringLiteral("Kontakte::Antwort")),
        FMScriptSnippet::request(QStringLiteral("https://files.example.com/upload"), QStringLiteral("PUT"), QStringLiteral("Authorization"),
                                 QStringLiteral("Basic dXNlcg=="),
                                 QList<JSONPair> { JSONPair::calculation(QStringLiteral("id"), QStringLiteral("Get ( UUID )")) },
                                 RawBody { QStringLiteral("application/pdf"), QStringLiteral("Dokumente::Datei") }, QStringLiteral("$result")),
        FMScriptSnippet::request(QStringLiteral("https://x.example"), QStringLiteral("POST"), QStringLiteral("A"), QStringLiteral("b"),
                                 std::nullopt, RawBody { QStringLiteral("text/csv"), QStringLiteral("$csv") }, QStringLiteral("$r")),
    };
}

TEST(FMScriptSnippet, RequestsOfThreeFourAndFiveStepsAreExact)
{
    // The list is kept in a local because the references below point into it.
    const QList<Example> made = scripts();
    const Example& three = made[0];
    EXPECT_EQ(three.displayText,
              QStringLiteral("Set Variable [ $url ; Value: \"https://api.example.com/v1/items\" ]\n"
                             "Set Variable [ $curl ; Value: \"-X GET --header \\\"Authorization: Bearer abc\\\"\" ]\n"
                             "Insert from URL [ Target: $answer ; $url ; cURL options: $curl ] [ Select ; No dialog ]"));
    // The whole option string is one FileMaker text constant, so the quotes that cURL needs around
    // the header appear as \" inside it. The address has nothing to escape and just gains its
    // outer quotes.
    EXPECT_EQ(three.xml, document({ setVariableXml(QStringLiteral("$url"), QStringLiteral("\"https://api.example.com/v1/items\"")),
                                    setVariableXml(QStringLiteral("$curl"), QStringLiteral(R"("-X GET --header \"Authorization: Bearer abc\"")")),
                                    insertXml(QStringLiteral("$answer")) }));

    const Example& four = made[1];
    // The member without a type becomes a quoted text with JSONString, while 42 with JSONNumber
    // stays bare, so FileMaker evaluates it as a number.
    const QString json = QStringLiteral(R"(JSONSetElement ( "{}" ; [ "name" ; "Anna" ; JSONString ] ; [ "age" ; 42 ; JSONNumber ] ))");
    // The JSON body brings its own Content-Type header after the caller's header, and its data is
    // named by variable, not written into the options.
    const QString fourOptions
        = QStringLiteral(R"("-X POST --header \"X-Api-Key: k1\" --header \"Content-Type: application/json\" --data @$json")");
    EXPECT_EQ(four.xml, document({ setVariableXml(QStringLiteral("$url"), QStringLiteral("\"https://crm.example.com/contacts\"")),
                                   setVariableXml(QStringLiteral("$json"), json), setVariableXml(QStringLiteral("$curl"), fourOptions),
                                   insertXml(QStringLiteral("Kontakte::Antwort")) }));
    // Every step gives one line, so a line index is also a step index. $json is step 1, set before
    // $curl, whose options refer to it.
    EXPECT_EQ(four.displayText.split(u'\n').size(), 4);
    EXPECT_EQ(four.displayText.split(u'\n')[1], QStringLiteral("Set Variable [ $json ; Value: ") + json + QStringLiteral(" ]"));

    const Example& five = made[2];
    // With both bodies the order is $url, $file, $json, $curl, then the request step. In the
    // options the raw body's header and --data-binary come before the JSON header and --data. The
    // field Dokumente::Datei stands unquoted, so $file receives the field's content and not its
    // name.
    EXPECT_EQ(five.xml,
              document({ setVariableXml(QStringLiteral("$url"), QStringLiteral("\"https://files.example.com/upload\"")),
                         setVariableXml(QStringLiteral("$file"), QStringLiteral("Dokumente::Datei")),
                         setVariableXml(QStringLiteral("$json"), QStringLiteral(R"(JSONSetElement ( "{}" ; [ "id" ; Get ( UUID ) ; JSONString ] ))")),
                         setVariableXml(QStringLiteral("$curl"),
                                        QStringLiteral(R"("-X PUT --header \"Authorization: Basic dXNlcg==\" --header \"Content-Type: application/pdf\" --data-binary @$file --header \"Content-Type: application/json\" --data @$json")")),
                         insertXml(QStringLiteral("$result")) }));
    EXPECT_EQ(five.displayText.split(u'\n').size(), 5);
    EXPECT_TRUE(five.displayText.startsWith(u"Set Variable [ $url ; Value: \"https://files.example.com/upload\" ]\nSet Variable [ $file ; Value: Dokumente::Datei ]\n"));

    // A raw body alone: four steps, the options with the binary body only.
    const Example& raw = made[3];
    // Without JSON members $file is step 1 and $curl moves to index 2. The caller's source was
    // $csv, yet the options name $file, because the source is first copied into that variable.
    EXPECT_EQ(raw.displayText.split(u'\n')[2],
              QStringLiteral(R"(Set Variable [ $curl ; Value: "-X POST --header \"A: b\" --header \"Content-Type: text/csv\" --data-binary @$file" ])"));
}

// One JSON member and the bracketed argument it must become inside JSONSetElement.
struct MemberCase {
    JSONPair pair;
    QString member; // as it stands in the $json calculation
};

// The rows separate constants from calculations. A plain value with JSONString is quoted and
// escaped, so A"n\a becomes "A\"n\\a". Number and boolean values stay bare, as does a value built
// by JSONPair::calculation, even though its type is still JSONString. A text that begins with
// Base64Encode ( is taken as a calculation too, but one leading space turns it back into a
// constant. Keys are escaped like constant texts.
QList<MemberCase> memberCases()
{
    // The row with the leading space uses the delimiter x because its text contains a parenthesis
    // followed by a quote, which would end an ordinary raw string early.
    return {
        { JSONPair(QStringLiteral("name"), QStringLiteral("Anna")), QStringLiteral(R"([ "name" ; "Anna" ; JSONString ])") },
        { JSONPair(QStringLiteral("name"), QStringLiteral(R"(A"n\a)")), QStringLiteral(R"([ "name" ; "A\"n\\a" ; JSONString ])") },
        { JSONPair(QStringLiteral("n"), QStringLiteral("42"), QStringLiteral("JSONNumber")), QStringLiteral(R"([ "n" ; 42 ; JSONNumber ])") },
        { JSONPair(QStringLiteral("ok"), QStringLiteral("True"), QStringLiteral("JSONBoolean")), QStringLiteral(R"([ "ok" ; True ; JSONBoolean ])") },
        { JSONPair(QStringLiteral("f"), QStringLiteral("Base64Encode ( $file )")), QStringLiteral(R"([ "f" ; Base64Encode ( $file ) ; JSONString ])") },
        { JSONPair(QStringLiteral("f"), QStringLiteral(" Base64Encode ( $file )")), QStringLiteral(R"x([ "f" ; " Base64Encode ( $file )" ; JSONString ])x") },
        { JSONPair::calculation(QStringLiteral("who"), QStringLiteral("Kontakte::Name")), QStringLiteral(R"([ "who" ; Kontakte::Name ; JSONString ])") },
        { JSONPair(QStringLiteral(R"(k"e\y)"), QStringLiteral("v")), QStringLiteral(R"([ "k\"e\\y" ; "v" ; JSONString ])") },
        { JSONPair(QString(), QString()), QStringLiteral(R"([ "" ; "" ; JSONString ])") },
    };
}

// The list is passed as a value that is present even when it holds no members. That differs from
// std::nullopt, with which no $json step is made.
Example withMembers(const QList<JSONPair>& pairs)
{
    return FMScriptSnippet::request(QStringLiteral("https://x"), QStringLiteral("POST"), QStringLiteral("H"), QStringLiteral("v"), pairs,
                                    std::nullopt, QStringLiteral("$r"));
}

TEST(FMScriptSnippet, JsonMembersAreQuotedOnlyAsConstantTexts)
{
    for (const MemberCase& c : memberCases()) {
        const Example e = withMembers({ c.pair });
        EXPECT_EQ(e.displayText.split(u'\n')[1],
                  QStringLiteral("Set Variable [ $json ; Value: JSONSetElement ( \"{}\" ; ") + c.member + QStringLiteral(" ) ]"))
            << c.member.toStdString();
    }
    // A present but empty list still sends a body.
    const Example empty = withMembers({});
    // The separator after "{}" remains when there are no members, which is why two spaces stand
    // before the closing parenthesis.
    EXPECT_EQ(empty.displayText.split(u'\n')[1], QStringLiteral(R"(Set Variable [ $json ; Value: JSONSetElement ( "{}" ;  ) ])"));
    EXPECT_TRUE(empty.displayText.contains(u"--data @$json"));
}

// A snippet built from awkward values, with the fragment expected in each of its two forms. They
// differ where XML needs escaping or replacement that the readable text does not get.
struct HostileCase {
    Example snippet;
    QString xmlPart;  // found in the document
    QString linePart; // found in the readable text
};

QList<HostileCase> hostileCases()
{
    // A null content type means no raw body, and the {} in the rows below is such a null string;
    // an empty but non-null one would still create a body. The body's source is $f, while the
    // options refer to $file.
    const auto make = [](const QString& url, const QString& method, const QString& name, const QString& value,
                         const QString& contentType, const QString& target) {
        return FMScriptSnippet::request(url, method, name, value, std::nullopt,
                                        contentType.isNull() ? std::nullopt : std::optional<RawBody>(RawBody { contentType, QStringLiteral("$f") }),
                                        target);
    };
    // Escaping is layered. The header value a"b\c is first quoted for cURL as a\"b\\c, then
    // escaped for the constant as a\\\"b\\\\c. In the CDATA row, "]]>" is split so that one
    // section ends in "]]" and the next starts with ">", which a parser joins again. Each
    // line-breaking character becomes one space, so \r\n gives two, and so does U+2028 followed by
    // ¶.
    return {
        // The address as a text constant: backslash doubled, quote escaped.
        { make(QStringLiteral(R"(https://x/"a"\b)"), QStringLiteral("GET"), QStringLiteral("H"), QStringLiteral("v"), {}, QStringLiteral("$r")),
          QStringLiteral(R"(<![CDATA["https://x/\"a\"\\b"]]>)"), QStringLiteral(R"(Value: "https://x/\"a\"\\b" ])") },
        // "]]>" would close the CDATA section.
        { make(QStringLiteral("https://x/]]><Step>"), QStringLiteral("GET"), QStringLiteral("H"), QStringLiteral("v"), {}, QStringLiteral("$r")),
          QStringLiteral(R"(<![CDATA["https://x/]]]]><![CDATA[><Step>"]]>)"), QStringLiteral(R"(Value: "https://x/]]><Step>" ])") },
        // Markup characters of a target are entities in the document only.
        { make(QStringLiteral("u"), QStringLiteral("GET"), QStringLiteral("H"), QStringLiteral("v"), {}, QStringLiteral("T::A & <B>")),
          QStringLiteral("<Field>T::A &amp; &lt;B&gt;</Field>"), QStringLiteral("Target: T::A & <B> ;") },
        // A header value is quoted for cURL, then escaped for the constant.
        { make(QStringLiteral("u"), QStringLiteral("GET"), QStringLiteral("X"), QStringLiteral(R"(a"b\c)"), {}, QStringLiteral("$r")),
          QStringLiteral(R"(--header \"X: a\\\"b\\\\c\")"), QStringLiteral(R"(--header \"X: a\\\"b\\\\c\")") },
        // Line breaks in a header would start options (and steps): spaces.
        { make(QStringLiteral("u"), QStringLiteral("GET"), QStringLiteral("X\nY"), QStringLiteral("v\r\n--insecure\u2028¶-k"), {}, QStringLiteral("$r")),
          QStringLiteral(R"(--header \"X Y: v  --insecure  -k\")"), QStringLiteral(R"(--header \"X Y: v  --insecure  -k\")") },
        // A method is one cURL word: anything but a plain token is quoted.
        { make(QStringLiteral("u"), QStringLiteral("GET --output /tmp/x"), QStringLiteral("H"), QStringLiteral("v"), {}, QStringLiteral("$r")),
          QStringLiteral(R"("-X \"GET --output /tmp/x\" --header)"), QStringLiteral(R"("-X \"GET --output /tmp/x\" --header)") },
        { make(QStringLiteral("u"), QString(), QStringLiteral("H"), QStringLiteral("v"), {}, QStringLiteral("$r")),
          QStringLiteral(R"("-X \"\" --header)"), QStringLiteral(R"("-X \"\" --header)") },
        { make(QStringLiteral("u"), QStringLiteral("M\"E"), QStringLiteral("H"), QStringLiteral("v"), {}, QStringLiteral("$r")),
          QStringLiteral(R"("-X \"M\\\"E\" --header)"), QStringLiteral(R"("-X \"M\\\"E\" --header)") },
        { make(QStringLiteral("u"), QStringLiteral("PATCH"), QStringLiteral("H"), QStringLiteral("v"), QStringLiteral("text/plain\" -o x"), QStringLiteral("$r")),
          QStringLiteral(R"(Content-Type: text/plain\\\" -o x\" --data-binary @$file)"), QStringLiteral(R"(Content-Type: text/plain\\\" -o x\")") },
        // Characters XML cannot carry stand replaced in the document.
        { make(QStringLiteral("u\u0001v"), QStringLiteral("GET"), QStringLiteral("H"), QStringLiteral("v"), {}, QStringLiteral("$r\u001b")),
          QStringLiteral("<![CDATA[\"u\uFFFDv\"]]>"), QStringLiteral("Value: \"u\u0001v\" ]") },
        { FMScriptSnippet::setVariableStep(QStringLiteral("$a&b<c>"), QStringLiteral("Let ( [ x = \"]]>\" ] ; x )")),
          QStringLiteral("<Name>$a&amp;b&lt;c&gt;</Name>"), QStringLiteral("Set Variable [ $a&b<c> ; Value: Let ( [ x = \"]]>\" ] ; x ) ]") },
        { FMScriptSnippet::setVariableStep(QStringLiteral("\U0001F600 $emoji"), QStringLiteral("\"\U0001F600\" & ") + QChar(0xD800)),
          QStringLiteral("<![CDATA[\"\U0001F600\" & \uFFFD]]>"), QStringLiteral("\U0001F600 $emoji") },
    };
}

TEST(FMScriptSnippet, WhatTheCallerPassesChangesNothingButItsValue)
{
    const QList<HostileCase> cases = hostileCases();
    for (const HostileCase& c : cases) {
        // Both forms are searched for a fragment, not compared whole, so a row fixes just the part
        // its value affects. The full text is printed on failure.
        EXPECT_TRUE(c.snippet.xml.contains(c.xmlPart)) << c.xmlPart.toStdString() << "\n" << c.snippet.xml.toStdString();
        EXPECT_TRUE(c.snippet.displayText.contains(c.linePart)) << c.linePart.toStdString() << "\n" << c.snippet.displayText.toStdString();
        // One readable line per step, whatever the values hold.
        EXPECT_EQ(c.snippet.displayText.count(u'\n'), c.snippet.xml.count(QStringLiteral("<Step ")) - 1);
    }
    // Index 9 is the row with the control characters. Its xmlPart covers the calculation, and this
    // checks the replacement in the target field as well, so the row must keep its position.
    EXPECT_TRUE(cases[9].snippet.xml.contains(QStringLiteral("<Field>$r\uFFFD</Field>")));
}

TEST(FMScriptSnippet, JoinedSnippetsFormOneDocument)
{
    // The calculation is taken as written: 1 stays unquoted, unlike the texts that request() turns
    // into constants.
    const Example a = FMScriptSnippet::setVariableStep(QStringLiteral("$a"), QStringLiteral("1"));
    const Example b = FMScriptSnippet::setVariableStep(QStringLiteral("$b"), QStringLiteral("2"));
    EXPECT_EQ(a.displayText, u"Set Variable [ $a ; Value: 1 ]");
    EXPECT_EQ(a.xml, document({ setVariableXml(QStringLiteral("$a"), QStringLiteral("1")) }));

    // The steps of both documents end up under a single root element, in the order given, and the
    // readable texts are joined by one newline.
    const Example both = FMScriptSnippet::verketten({ a, b });
    EXPECT_EQ(both.displayText, u"Set Variable [ $a ; Value: 1 ]\nSet Variable [ $b ; Value: 2 ]");
    EXPECT_EQ(both.xml, document({ setVariableXml(QStringLiteral("$a"), QStringLiteral("1")), setVariableXml(QStringLiteral("$b"), QStringLiteral("2")) }));
    // A snippet without the document lines is taken whole.
    const Example bare { QStringLiteral("Set Variable [ $c ; Value: 3 ]"), setVariableXml(QStringLiteral("$c"), QStringLiteral("3")) };
    // The first input is itself a joined document. Its two steps come out directly beside the
    // third, so joining can be repeated without nesting one document in another.
    EXPECT_EQ(FMScriptSnippet::verketten({ both, bare }).xml,
              document({ setVariableXml(QStringLiteral("$a"), QStringLiteral("1")), setVariableXml(QStringLiteral("$b"), QStringLiteral("2")),
                         setVariableXml(QStringLiteral("$c"), QStringLiteral("3")) }));
    // Joining nothing still gives a complete document with an empty line inside, while the
    // readable text is empty.
    const Example none = FMScriptSnippet::verketten({});
    EXPECT_EQ(none.displayText, QString());
    EXPECT_EQ(none.xml, u"<fmxmlsnippet type=\"FMObjectList\">\n\n</fmxmlsnippet>");
    // The lists are compared element by element, so the order of the types is fixed along with
    // their names.
    EXPECT_EQ(FMScriptSnippet::scriptStepsPasteboardTypes(),
              (QStringList { QStringLiteral("CorePasteboardFlavorType 0x584D5353"), QStringLiteral("dyn.ah62d4rv4gk8zuxnxnq"),
                             QStringLiteral("com.apple.ostype:XMSS") }));
}

// Every document of the tables above, read by two XML parsers none of us wrote. Python also gives back each step's name, calculations and
// field, which must be the texts the snippet was built from.
TEST(FMScriptSnippet, EveryDocumentIsWellFormedXmlThatReadsBackItsValues)
{
    QM_REQUIRE_PROGRAM("xmllint");
    QList<Example> made = scripts();
    for (const HostileCase& c : hostileCases())
        made << c.snippet;
    for (const MemberCase& c : memberCases())
        made << withMembers({ c.pair });
    // Three more shapes: a body without members, several requests in one document, and a document
    // without steps.
    made << withMembers({}) << FMScriptSnippet::verketten(scripts()) << FMScriptSnippet::verketten({});
    QTemporaryDir dir;
    QStringList files;
    // The number in the name keeps the paths distinct, and files has the same order as made.
    for (qsizetype i = 0; i < made.size(); ++i) {
        files << dir.filePath(QStringLiteral("snippet%1.xml").arg(i));
        // The documents carry no XML declaration, so a parser takes them as UTF-8, which is what
        // is written here. If a file could not be written, the parser results would mean nothing,
        // so the test stops.
        ASSERT_TRUE(TestEnvironment::writeFile(files.last(), made[i].xml.toUtf8()));
    }
    // With --noout xmllint prints complaints but not the documents. All paths go into one call, so
    // a single malformed file fails the check, and its message is shown.
    const auto lint = TestEnvironment::run(QStringLiteral("xmllint"), QStringList { QStringLiteral("--noout") } + files);
    EXPECT_TRUE(lint.ok()) << lint.standardError.toStdString();

    // The path Value/Calculation picks the value and skips the calculation under Repetition. A
    // request step has none there and gives null, as it does for its name; a Set Variable step
    // gives null for the field. Looking up direct children of the root means that a wrongly nested
    // document would lose its steps.
    const auto parsed = TestEnvironment::runPython(QStringLiteral(R"PY(
import sys, json, xml.etree.ElementTree as ET
out = []
for path in sys.argv[1:]:
    root = ET.parse(path).getroot()
    steps = []
    for step in root.findall('Step'):
        value = step.find('Value/Calculation')
        steps.append({'id': step.get('id'), 'name': step.findtext('Name'), 'value': value.text if value is not None else None,
                      'field': step.findtext('Field')})
    out.append({'type': root.get('type'), 'steps': steps})
print(json.dumps(out))
)PY"), files);
    ASSERT_TRUE(parsed.ok()) << parsed.standardError.toStdString();
    const QJsonArray documents = QJsonDocument::fromJson(parsed.standardOutput).array();
    // One entry must come back per file.
    ASSERT_EQ(documents.size(), made.size());
    // The hostile address: Python reads the calculation exactly as the text constant of it.
    bool sawSplitSection = false;
    for (const QJsonValue& d : documents) {
        EXPECT_EQ(d.toObject().value(QStringLiteral("type")).toString(), u"FMObjectList");
        for (const QJsonValue& s : d.toObject().value(QStringLiteral("steps")).toArray()) {
            const QJsonObject step = s.toObject();
            // The parser returns the two CDATA sections of the split address as one text, which
            // must equal the constant before splitting. A null value reads as an empty string here
            // and does not match.
            if (step.value(QStringLiteral("value")).toString() == FMScriptSnippet::textConstant(QStringLiteral("https://x/]]><Step>")))
                sawSplitSection = true;
            // Id 160 marks the request step, the one kind that has a target. Every target in the
            // tables is non-empty, so an empty field means that it was lost on the way.
            if (step.value(QStringLiteral("id")).toString() == u"160") {
                EXPECT_FALSE(step.value(QStringLiteral("field")).toString().isEmpty());
            }
        }
    }
    // Without this flag the loop would pass even if no step had the expected calculation.
    EXPECT_TRUE(sawSplitSection);
    const QString text = QString::fromUtf8(parsed.standardOutput);
    // This searches the JSON that Python printed, not the XML. Markup characters appear there as
    // themselves, so an entity left undecoded or escaped twice would be noticed.
    EXPECT_TRUE(text.contains(u"T::A & <B>")) << "the target reads back as passed";
    EXPECT_TRUE(text.contains(u"$a&b<c>"));
    // JSON writes a quote inside a string as \", which is why the expected text has backslashes
    // that the calculation itself does not.
    EXPECT_TRUE(text.contains(QStringLiteral("Let ( [ x = \\\"]]>\\\" ] ; x )")));
}

} // namespace
