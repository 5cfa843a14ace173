/*
 * Pins how CoreJSON turns a model's free-form answer into a typed value: it looks for a complete
 * object, repairs one that was cut off, then parses and decodes. A small record with its own
 * decoder is the target type, and a capture of the log shows whether an answer was repaired on the
 * way. Fixed tables cover the known shapes of answers, and a randomized test compares the repair
 * with a second implementation kept in the test. The log sink is shared by the whole process, so
 * one capture has to be gone before the next one installs its own.
 */
#include "foundation/CoreJSON.h"
#include "foundation/CoreLog.h"
#include "foundation/IcuRegex.h"

#include "support/QtPrinters.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <mutex>
#include <random>

namespace {

// The naming answer: the record type the pipeline decodes.
struct Naming {
    // Empty both when the key is absent and when its value is JSON null; the decoder makes no
    // difference between the two.
    std::optional<QString> date;
    QString type;
    QString details;

    static std::optional<Naming> fromJson(const QJsonValue& value)
    {
        // toObject() yields an empty object for any other kind of value, so the lookups below are
        // harmless even before isObject() is consulted.
        const QJsonObject object = value.toObject();
        if (!value.isObject() || !object.value(QLatin1String("type")).isString() || !object.value(QLatin1String("details")).isString())
            return std::nullopt;
        const QJsonValue date = object.value(QLatin1String("date"));
        // A date of another type rejects the whole record instead of being dropped: "date": 2024
        // gives nullopt, "date": null gives a record without a date.
        if (!date.isNull() && !date.isUndefined() && !date.isString())
            return std::nullopt;
        return Naming { date.isString() ? std::optional<QString>(date.toString()) : std::nullopt,
                        object.value(QLatin1String("type")).toString(), object.value(QLatin1String("details")).toString() };
    }
    bool operator==(const Naming&) const = default;
};

// Collects what reaches the core's log sink.
struct LogCapture {
    // Guards lines, because the sink runs on whichever thread writes to the log.
    std::mutex mutex;
    QStringList lines;
    LogCapture()
    {
        // The sink holds a pointer to this object, so the destructor has to uninstall it;
        // otherwise a later write would append to a destroyed list.
        CoreLog::setSink([this](const QString& category, const QString& message) {
            std::lock_guard<std::mutex> lock(mutex);
            lines.append(category + QStringLiteral(": ") + message);
        });
    }
    ~LogCapture() { CoreLog::setSink({}); }
};

// Folds a failed extraction into nullopt so that a table can hold successes and failures alike. On
// the way it checks that the error carries the answer exactly as passed in, surrounding spaces
// included.
std::optional<Naming> tryExtract(const QString& answer)
{
    try {
        return CoreJSON::extractJSON<Naming>(answer);
    } catch (const CoreServiceError& error) {
        EXPECT_EQ(error.kind(), CoreServiceError::Kind::invalidJSON);
        EXPECT_EQ(error.payload(), answer);
        return std::nullopt;
    }
}

} // namespace

TEST(CoreJSON, ExtractsTheNamingAnswerFromWhatModelsWrite)
{
    // The category and the message joined with ": ", as LogCapture stores them.
    const QString repairedLine = QStringLiteral("LLM JSON: response was cut off mid-JSON – missing closing characters repaired");
    struct Row {
        QString answer;
        std::optional<Naming> expected;
        // True when exactly one repair line must be logged. Rows that fail to decode have false
        // here, so a failure must not log a repair either.
        bool repaired;
    };
    const Naming acme { QStringLiteral("2024-03-01"), QStringLiteral("Invoice"), QStringLiteral("ACME, 12.50 EUR") };
    const Row rows[] = {
        { R"(Here you go: {"date": "2024-03-01", "type": "Invoice", "details": "ACME, 12.50 EUR"} Hope this helps!)", acme, false },
        { R"(```json
{"date": null, "type": "Note {draft}", "details": "a } b"}
```)", Naming { std::nullopt, QStringLiteral("Note {draft}"), QStringLiteral("a } b") }, false },
        // Cut inside a string value: the value keeps what arrived.
        { R"({"date": "2024-03-01", "type": "Invoice", "details": "ACME, 12.5)",
          Naming { QStringLiteral("2024-03-01"), QStringLiteral("Invoice"), QStringLiteral("ACME, 12.5") }, true },
        // Cut after a key, with and without its colon: the key and its comma go.
        { R"({"type": "Invoice", "details": "ACME", "date")", Naming { std::nullopt, QStringLiteral("Invoice"), QStringLiteral("ACME") }, true },
        { R"({"type": "Invoice", "details": "ACME", "date":)", Naming { std::nullopt, QStringLiteral("Invoice"), QStringLiteral("ACME") }, true },
        { R"({"type": "Invoice", "details": "ACME",)", Naming { std::nullopt, QStringLiteral("Invoice"), QStringLiteral("ACME") }, true },
        // Cut right after a backslash inside a string: the lone backslash goes.
        { R"({"type": "Invoice", "details": "C:\\dir\)", Naming { std::nullopt, QStringLiteral("Invoice"), QStringLiteral("C:\\dir") }, true },
        // A complete object followed by a cut-off second one: the first decodes directly.
        { R"({"type": "A", "details": "1"} {"type": "B", "det)", Naming { std::nullopt, QStringLiteral("A"), QStringLiteral("1") }, false },
        // No brace at all: decoded from the trimmed text, which is no record.
        { QStringLiteral("  I cannot name this file.  "), std::nullopt, false },
        // A complete object without a required field: nothing is open, so nothing to repair.
        { R"({"date": "2024", "type": "Invoice"})", std::nullopt, false },
        // A closing bracket that matches nothing stays and spoils the JSON.
        { R"({"type": "x", "details": "y"]  )", std::nullopt, false },
        { QString(), std::nullopt, false },
    };
    for (const Row& row : rows) {
        // One capture per row: its destructor clears the sink at the end of the pass, so lines of
        // one answer cannot count for the next.
        LogCapture log;
        EXPECT_EQ(tryExtract(row.answer), row.expected) << row.answer.toStdString();
        EXPECT_EQ(log.lines, row.repaired ? QStringList { repairedLine } : QStringList()) << row.answer.toStdString();
    }
}

TEST(CoreJSON, BracesAndQuotesCountOnlyAsWholeCharacters)
{
    // A quote or brace carrying a combining mark is another character.
    const QString quoteWithMark = QStringLiteral("{\"a\": \"x\"\u0301, \"b\": 1}");
    // The marked quote does not end the string that starts before x. The plain quote before b ends
    // it instead, the one after b opens another, and the final brace then lies inside a string, so
    // nothing balances.
    EXPECT_EQ(CoreJSON::firstBalancedJSONObject(quoteWithMark), std::nullopt);
    // The search passes over the marked brace and starts at the plain one after it.
    EXPECT_EQ(CoreJSON::firstBalancedJSONObject(QStringLiteral("x {\u0301 {\"a\": 1} y")), QStringLiteral("{\"a\": 1}"));
    // The brace after the joined emoji is string content and closes nothing; the object ends at
    // the next one, and the exclamation mark is left out.
    EXPECT_EQ(CoreJSON::firstBalancedJSONObject(QStringLiteral("{\"e\u0301\": \"\U0001F469\u200D\U0001F4BB}\"}!")),
              QStringLiteral("{\"e\u0301\": \"\U0001F469\u200D\U0001F4BB}\"}"));
    // The joined emoji at the cut survives whole; only the missing quote and brace are added
    // behind it.
    EXPECT_EQ(CoreJSON::repairTruncatedJSON(QStringLiteral("{\"a\": \"caf\u00E9 \U0001F469\u200D\U0001F4BB")),
              QStringLiteral("{\"a\": \"caf\u00E9 \U0001F469\u200D\U0001F4BB\"}"));
    EXPECT_EQ(CoreJSON::firstBalancedJSONObject(u"no object here"), std::nullopt);
    // The scan is tied to the first brace. That one never closes, so the complete inner object is
    // not offered in its place.
    EXPECT_EQ(CoreJSON::firstBalancedJSONObject(u"{\"open\": {\"x\": 1}"), std::nullopt);
    EXPECT_EQ(CoreJSON::firstBalancedJSONObject(u"[{\"a\": [1, {\"b\": \"}\"}]}, 2]"), QStringLiteral("{\"a\": [1, {\"b\": \"}\"}]}"));
}

// One row per cut position of one model answer.
TEST(CoreJSON, RepairsTheAnswerCutAtEveryPosition)
{
    // A nullopt in repaired means there was nothing to repair: either no opening brace or nothing
    // left open at the end.
    struct Row {
        QString cut;
        std::optional<QString> repaired;
    };
    // The cleanup removes a last string only when a comma stands before it. So the cut at "l":
    // loses that key and its comma, while the very first key stays and {"t": becomes {"t":}. The
    // repair balances the text; whether the result parses is decided later.
    const Row rows[] = {
        { R"()", std::nullopt },
        { R"({)", QStringLiteral(R"({})") },
        { R"({")", QStringLiteral(R"({""})") },
        { R"({"t)", QStringLiteral(R"({"t"})") },
        { R"({"t")", QStringLiteral(R"({"t"})") },
        { R"({"t":)", QStringLiteral(R"({"t":})") },
        { R"({"t": )", QStringLiteral(R"({"t":})") },
        { R"({"t": ")", QStringLiteral(R"({"t": ""})") },
        { R"({"t": "a)", QStringLiteral(R"({"t": "a"})") },
        { R"({"t": "a\)", QStringLiteral(R"({"t": "a"})") },
        { R"({"t": "a\")", QStringLiteral(R"({"t": "a\""})") },
        { R"({"t": "a\"b)", QStringLiteral(R"({"t": "a\"b"})") },
        { R"({"t": "a\"b")", QStringLiteral(R"({"t": "a\"b"})") },
        { R"({"t": "a\"b",)", QStringLiteral(R"({"t": "a\"b"})") },
        { R"({"t": "a\"b", )", QStringLiteral(R"({"t": "a\"b"})") },
        { R"({"t": "a\"b", ")", QStringLiteral(R"({"t": "a\"b"})") },
        { R"({"t": "a\"b", "l)", QStringLiteral(R"({"t": "a\"b"})") },
        { R"({"t": "a\"b", "l")", QStringLiteral(R"({"t": "a\"b"})") },
        { R"({"t": "a\"b", "l":)", QStringLiteral(R"({"t": "a\"b"})") },
        { R"({"t": "a\"b", "l": )", QStringLiteral(R"({"t": "a\"b"})") },
        { R"({"t": "a\"b", "l": [)", QStringLiteral(R"({"t": "a\"b", "l": []})") },
        { R"({"t": "a\"b", "l": [")", QStringLiteral(R"({"t": "a\"b", "l": [""]})") },
        { R"({"t": "a\"b", "l": ["c)", QStringLiteral(R"({"t": "a\"b", "l": ["c"]})") },
        { R"({"t": "a\"b", "l": ["c")", QStringLiteral(R"({"t": "a\"b", "l": ["c"]})") },
        { R"({"t": "a\"b", "l": ["c",)", QStringLiteral(R"({"t": "a\"b", "l": ["c"]})") },
        { R"({"t": "a\"b", "l": ["c", )", QStringLiteral(R"({"t": "a\"b", "l": ["c"]})") },
        { R"({"t": "a\"b", "l": ["c", 1)", QStringLiteral(R"({"t": "a\"b", "l": ["c", 1]})") },
        { R"({"t": "a\"b", "l": ["c", 1])", QStringLiteral(R"({"t": "a\"b", "l": ["c", 1]})") },
        { R"({"t": "a\"b", "l": ["c", 1],)", QStringLiteral(R"({"t": "a\"b", "l": ["c", 1]})") },
        { R"({"t": "a\"b", "l": ["c", 1], )", QStringLiteral(R"({"t": "a\"b", "l": ["c", 1]})") },
        { R"({"t": "a\"b", "l": ["c", 1], ")", QStringLiteral(R"({"t": "a\"b", "l": ["c", 1]})") },
        { R"({"t": "a\"b", "l": ["c", 1], "o)", QStringLiteral(R"({"t": "a\"b", "l": ["c", 1]})") },
        { R"({"t": "a\"b", "l": ["c", 1], "o")", QStringLiteral(R"({"t": "a\"b", "l": ["c", 1]})") },
        { R"({"t": "a\"b", "l": ["c", 1], "o":)", QStringLiteral(R"({"t": "a\"b", "l": ["c", 1]})") },
        { R"({"t": "a\"b", "l": ["c", 1], "o": )", QStringLiteral(R"({"t": "a\"b", "l": ["c", 1]})") },
        { R"({"t": "a\"b", "l": ["c", 1], "o": {)", QStringLiteral(R"({"t": "a\"b", "l": ["c", 1], "o": {}})") },
        { R"({"t": "a\"b", "l": ["c", 1], "o": {})", QStringLiteral(R"({"t": "a\"b", "l": ["c", 1], "o": {}})") },
        { R"({"t": "a\"b", "l": ["c", 1], "o": {}})", std::nullopt },
    };
    for (const Row& row : rows)
        EXPECT_EQ(CoreJSON::repairTruncatedJSON(row.cut), row.repaired) << row.cut.toStdString();

    // Text before the first brace is dropped; open arrays inside objects close innermost first.
    EXPECT_EQ(CoreJSON::repairTruncatedJSON(u"Sure: {\"a\": [{\"b\": [1, 2"), QStringLiteral("{\"a\": [{\"b\": [1, 2]}]}"));
    // The comma rule holds inside arrays too: "y is first closed to "y", then removed with its
    // comma, and only "x" is left.
    EXPECT_EQ(CoreJSON::repairTruncatedJSON(u"{\"a\": [\"x\", \"y"), QStringLiteral("{\"a\": [\"x\"]}"));
    // The bracket does not match the open brace, so it stays in the text and the brace is still
    // closed after it.
    EXPECT_EQ(CoreJSON::repairTruncatedJSON(u"{\"a\": 1]"), QStringLiteral("{\"a\": 1]}"));
    EXPECT_EQ(CoreJSON::repairTruncatedJSON(u"no brace, \"x\""), std::nullopt);
}

// The repair compared with the algorithm written literally: a character walk and the two
// regular expressions of its cleanup, run by ICU, over many random cut-off answers.
TEST(CoreJSON, RepairAgreesWithTheLiteralAlgorithmOnRandomAnswers)
{
    // Matches a comma, one complete string and an optional colon at the end of the text. Escaped
    // pairs are consumed as units, so the quote in "a\"b" does not end the string early.
    const IcuRegex danglingString(uR"(,\s*"(?:[^"\\]|\\.)*"\s*:?\s*$)");
    const IcuRegex trailingCommas(uR"([,\s]+$)");
    ASSERT_TRUE(danglingString.isValid() && trailingCommas.isValid());
    // Reference version of the repair: cut to the first brace, walk the characters to learn what
    // is open, close a string, clean up the end, then add the closers.
    const auto literal = [&](const QString& text) -> std::optional<QString> {
        const qsizetype start = text.indexOf(QLatin1Char('{'));
        if (start < 0)
            return std::nullopt;
        QString work = text.mid(start);
        bool inString = false, escape = false;
        // Holds the closers still owed, in the order their openers came; the last character
        // belongs to the innermost one.
        QString stack;
        for (QChar c : work) {
            if (inString) {
                if (escape) escape = false;
                else if (c == u'\\') escape = true;
                else if (c == u'"') inString = false;
            } else if (c == u'"') inString = true;
            else if (c == u'{') stack.append(u'}');
            else if (c == u'[') stack.append(u']');
            else if ((c == u'}' || c == u']') && !stack.isEmpty() && stack.back() == c) stack.chop(1);
        }
        // With every bracket closed and no string open the text counts as complete, which is
        // reported as no repair.
        if (stack.isEmpty() && !inString)
            return std::nullopt;
        if (inString) {
            // A backslash waiting for its partner has to go first, or it would escape the quote
            // appended next and leave the string open.
            if (escape) work.chop(1);
            work.append(u'"');
        }
        // Runs after the quote was added, since the first expression needs a complete string. Its
        // removal can expose more to trim, hence the order: 1,, "x" becomes 1, and then 1.
        work = trailingCommas.replaceAll(danglingString.replaceAll(work, u""), u"");
        // For {[ the stack reads }] and has to be written as ]} to close the innermost first.
        std::reverse(stack.begin(), stack.end());
        return work + stack;
    };
    // Characters whose clusters are single characters, white space of every kind included.
    const QString alphabet = QStringLiteral("{}[]\"\"\"\\\\,,::  ab1\n\t\u00A0\u0085\u2028\u000B\u00E9x");
    // The fixed seed gives the same sequence on every run, so a mismatch can be reproduced.
    std::mt19937 random(20240301);
    for (int round = 0; round < 20000; ++round) {
        QString text = QStringLiteral("{");
        // 0 to 39 characters follow the leading brace, which makes sure both versions find a
        // start.
        const int length = int(random() % 40);
        for (int i = 0; i < length; ++i)
            text.append(alphabet[int(random() % alphabet.size())]);
        ASSERT_EQ(CoreJSON::repairTruncatedJSON(text), literal(text)) << text.toStdString();
    }
}

TEST(CoreJSON, SingleValuesAndArraysDecodeToo)
{
    // Without a brace the trimmed text is decoded as it stands, so a bare string or array works
    // with a decoder passed in by the caller.
    EXPECT_EQ(CoreJSON::extractJSON<QString>(QStringLiteral(" \"plain\" "), [](const QJsonValue& v) {
        return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
    }), u"plain");
    const auto count = CoreJSON::extractJSON<qsizetype>(QStringLiteral("[1, 2, 3]"), [](const QJsonValue& v) {
        return v.isArray() ? std::optional<qsizetype>(v.toArray().size()) : std::nullopt;
    });
    EXPECT_EQ(count, 3);
    // parse() takes exactly one value and rejects text after it, whereas extractJSON() accepts an
    // object surrounded by prose.
    EXPECT_EQ(CoreJSON::parse(u"1, 2"), std::nullopt);
    EXPECT_EQ(CoreJSON::parse(u"{\"a\":1} x"), std::nullopt);
}
