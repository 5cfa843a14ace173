// The answer trace's JSON form, its text and its readers, against Python's json, jsonschema,
// datetime and numpy.
#include "CorvellanCore/retrieval/AnsweringTestSupport.h"

#include <cmath>
#include <limits>

using namespace Answering;

namespace {

// 2^53 + 1 = 9007199254740993 is the first positive whole number a double cannot hold. A writer or
// reader that passed chunk ids through a double would give back 9007199254740992, and the equality
// checks on chunkId would fail.
constexpr qint64 beyondDoubles = (qint64(1) << 53) + 1;

// A trace with every list filled and every optional field present.
AnswerTrace fullTrace()
{
    // The tests and their Python scripts index hits[0], promptParts[0], historyTurns[0] and
    // citations[0], so each of these lists needs at least one entry here.
    AnswerTrace t;
    // The .75 shows what writing does to a fraction: the tests expect 1741944413.0 back.
    t.createdAt = Date::fromTimeIntervalSince1970(1741944413.75);   // 2025-03-14T09:26:53.75Z
    // The slash here, and the … and › further down, have to reach the JSON text unescaped: the
    // text is later compared with a Python dump made with ensure_ascii=False, which leaves all
    // three as they are.
    t.question = QStringLiteral("Miete / Nebenkosten?");
    t.retrievalQuestion = QStringLiteral("Wie hoch ist die Miete?");
    t.historyTurnsUsed = 1;
    t.tagFilterCount = 2;
    t.usedFullDocument = false;
    t.imageDescription = QStringLiteral("a letter");
    t.embeddingModel = QStringLiteral("trigram-64");
    t.embedMs = 3;
    t.requestedK = 6;
    t.fetchedK = 36;
    // Neither 0.3f nor the hit's 0.1f is an exact decimal fraction, so the text must carry enough
    // digits for a reader to arrive at the same float again.
    t.minSimilarity = 0.3f;
    t.neighborChars = 300;
    t.rankingEnabled = false;
    t.companionsEnabled = true;
    AnswerTrace::Hit hit;
    hit.rank = 1;
    hit.chunkId = beyondDoubles;
    hit.docId = QStringLiteral("D");
    hit.filename = QStringLiteral("lease.pdf");
    hit.projectName = QStringLiteral("Leases");
    hit.page = 2;
    hit.kind = QStringLiteral("content");
    hit.score = 0.1f;
    hit.denseRank = 1;
    hit.keywordRank = 3;
    hit.fusedScore = 0.032522;
    hit.priority = QStringLiteral("high");
    hit.factor = 1.5;
    hit.keywordMatch = true;
    hit.chars = 812;
    t.hits = { hit };
    t.promptParts = { { QStringLiteral("system"), 4, 1, QStringLiteral("Sys.") } };
    t.excerpts = { { 1, QStringLiteral("lease.pdf"), 2, 812, 701, true, 100, 800, QStringLiteral("…text…") } };
    t.contextBudgetChars = 6000;
    t.promptChars = 900;
    t.promptTokens = 225;
    t.promptTokensEstimated = false;
    t.contextWindowTokens = 8192;
    t.contextWindowSource = QStringLiteral("server");
    // pinned is set to false here, not left empty, so that the round trip can tell a false flag
    // from an absent one.
    t.historyTurns = { { QStringLiteral("user"), 2, 1, false, false, QStringLiteral("Hi") } };
    t.answerReserveTokens = 1024;
    t.historyBudgetTokens = 1000;
    t.historyAvailable = 3;
    t.historyDropped = 2;
    t.model = { QStringLiteral("openai"), QStringLiteral("gpt"), true, 1200, 80, 225, 40, false, QStringLiteral("stop"), QStringLiteral("raw [1]"), 5 };
    t.citations = { { 1, QStringLiteral("D"), QStringLiteral("lease.pdf"), 2, true, QStringLiteral("Terms › Rent") } };
    t.answerChars = 7;
    return t;
}

} // namespace

TEST(AnswerTraceJson, FreshTraceWritesItsTwentySevenKeys)
{
    const AnswerTrace fresh;
    const QString pretty = fresh.jsonString(true);
    const QJsonObject o = QJsonDocument::fromJson(pretty.toUtf8()).object();
    // Unset optional fields are left out, not written as null. The ten names below are therefore
    // missing from the 27, and giving one of them a default value would change the count.
    EXPECT_EQ(o.size(), 27);
    for (const char* optional : { "imageDescription", "rankingEnabled", "companionsEnabled", "promptTokens", "contextWindowTokens",
                                  "contextWindowSource", "answerReserveTokens", "historyBudgetTokens", "historyAvailable", "historyDropped" })
        EXPECT_FALSE(o.contains(QLatin1String(optional))) << optional;
    EXPECT_EQ(o.value(QStringLiteral("version")).toInt(), 1);
    EXPECT_TRUE(o.value(QStringLiteral("promptTokensEstimated")).toBool());
    EXPECT_EQ(o.value(QStringLiteral("hits")), QJsonArray());
    // The whole object is compared, so an optional model field written without a value, even as
    // null, would fail here.
    EXPECT_EQ(o.value(QStringLiteral("model")).toObject(), (QJsonObject { { "provider", "" }, { "streaming", false }, { "totalMs", 0 },
                                                                         { "tokensEstimated", true }, { "rawText", "" } }));
    // Sorted: "answerChars" first, "version" last; "embedMs" before "embeddingModel" by code point.
    const qsizetype first = pretty.indexOf(u'"');
    // Eleven letters and two quotation marks make the 13 characters.
    EXPECT_EQ(pretty.mid(first, 13), QStringLiteral("\"answerChars\""));
    EXPECT_GT(pretty.lastIndexOf(QStringLiteral("\"version\"")), pretty.lastIndexOf(QStringLiteral("\"usedFullDocument\"")));
    // After the shared "embed" the keys differ in M (U+004D) and d (U+0064), so capitals come
    // first. A sort that ignored case would put "embeddingModel" before "embedMs".
    EXPECT_LT(pretty.indexOf(QStringLiteral("\"embedMs\"")), pretty.indexOf(QStringLiteral("\"embeddingModel\"")));
    // The compact form has no white space between tokens.
    EXPECT_FALSE(fresh.jsonString(false).contains(u'\n'));
    EXPECT_FALSE(fresh.jsonString(false).contains(QStringLiteral("\": ")));
}

TEST(AnswerTraceJson, NonFiniteNumbersGiveAnEmptyObject)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // JSON has no form for NaN or infinity. Each function spoils one field, float or double, at
    // the top level or inside a hit, and a single bad number is enough to replace the whole trace
    // with an empty object.
    std::vector<std::function<void(AnswerTrace&)>> spoilers {
        [&](AnswerTrace& t) { t.minSimilarity = nan; },
        [&](AnswerTrace& t) { t.hits[0].score = inf; },
        [&](AnswerTrace& t) { t.hits[0].fusedScore = double(nan); },
        [&](AnswerTrace& t) { t.hits[0].factor = -double(inf); },
    };
    for (const auto& spoil : spoilers) {
        // Each round starts from a new trace, so that a field spoiled earlier cannot be the cause
        // of the result.
        AnswerTrace t = fullTrace();
        spoil(t);
        EXPECT_EQ(t.jsonString(true), QStringLiteral("{}"));
        EXPECT_EQ(t.jsonString(false), QStringLiteral("{}"));
    }
}

TEST(AnswerTraceJson, ReadsBackWhatItWrites)
{
    const AnswerTrace t = fullTrace();
    for (const bool pretty : { true, false }) {
        const QString text = t.jsonString(pretty);
        QString error;
        const std::optional<AnswerTrace> back = AnswerTrace::fromJsonString(text, &error);
        ASSERT_TRUE(back) << error.toStdString();
        // Comparing the two texts also covers the fields that have no check of their own below.
        EXPECT_EQ(back->jsonString(pretty), text);   // every key and value as written
        EXPECT_EQ(back->hits[0].chunkId, beyondDoubles);
        EXPECT_EQ(back->hits[0].score, 0.1f);
        EXPECT_EQ(back->minSimilarity, 0.3f);
        EXPECT_EQ(back->question, QStringLiteral("Miete / Nebenkosten?"));
        // Whole seconds: the fraction is not written and does not come back.
        EXPECT_EQ(back->createdAt.timeIntervalSince1970(), 1741944413.0);
        // An empty optional does not equal false, so this also proves that the flag was present in
        // the text.
        EXPECT_EQ(back->historyTurns[0].pinned, false);
    }
    // Absent stays absent: a turn without its pinned flag.
    AnswerTrace absent = t;
    absent.historyTurns[0].pinned.reset();
    EXPECT_FALSE(AnswerTrace::fromJsonString(absent.jsonString(false))->historyTurns[0].pinned);
    EXPECT_FALSE(absent.historyTurns[0].toJson().contains(QStringLiteral("pinned")));
    // A hit without ranking data, project or page has exactly 13 keys.
    AnswerTrace::Hit bare;
    bare.rank = 1;
    bare.kind = QStringLiteral("content");
    // Two members were set, yet 13 keys appear: the members that are not optional are written with
    // their default values as well.
    EXPECT_EQ(bare.toJson().size(), 13);
}

TEST(AnswerTraceJson, PythonReadsWhatWeWrite)
{
    QM_REQUIRE_PYTHON_MODULE("numpy");
    const AnswerTrace t = fullTrace();
    const QString pretty = t.jsonString(true);
    // The full trace shows that the schema accepts the optional keys, the fresh one that it
    // accepts their absence.
    SchemaCheck check;
    check.add(QStringLiteral("answer-trace"), pretty, QStringLiteral("full trace, pretty"));
    check.add(QStringLiteral("answer-trace"), t.jsonString(false), QStringLiteral("full trace, compact"));
    check.add(QStringLiteral("answer-trace"), AnswerTrace().jsonString(true), QStringLiteral("fresh trace"));
    check.verify();
    EXPECT_TRUE(check.keysSorted(0));

    // Python's integers have no size limit, so the chunk id is compared exactly. The similarity
    // values are compared as float32, because their decimal text read as a double need not equal
    // the widened float. The created date has a time zone, and Python never finds it equal to a
    // date without one. The pretty form has a space before the colon as well as after it, hence
    // the replace() on Python's dump.
    const QJsonValue answer = python(QStringLiteral(R"py(
import json, sys, datetime, numpy
text = json.load(sys.stdin)["text"]
t = json.loads(text)
created = datetime.datetime.fromisoformat(t["createdAt"])
print(json.dumps({
    "chunkIdExact": t["hits"][0]["chunkId"] == 2**53 + 1,
    "created": created == datetime.datetime(2025, 3, 14, 9, 26, 53, tzinfo=datetime.timezone.utc),
    "score": bool(numpy.float32(t["hits"][0]["score"]) == numpy.float32(0.1)),
    "minSimilarity": bool(numpy.float32(t["minSimilarity"]) == numpy.float32(0.3)),
    "sameAsSortedDump": json.dumps(t, sort_keys=True, indent=2, ensure_ascii=False).replace('": ', '" : ') == text,
}))
)py"), QJsonObject { { QStringLiteral("text"), pretty } });
    // A name missing from the script's output reads as false, so a result that was not delivered
    // fails as well.
    for (const char* check : { "chunkIdExact", "created", "score", "minSimilarity", "sameAsSortedDump" })
        EXPECT_TRUE(answer.toObject().value(QLatin1String(check)).toBool()) << check;
}

TEST(AnswerTraceJson, ReadsWhatPythonWrites)
{
    // Python writes the trace with nulls for optional keys, extra keys, another key order and
    // version 2; then the faulty variants, each of which must fail whole.
    const QJsonValue texts = python(QStringLiteral(R"py(
import json, sys, random
t = json.loads(sys.stdin.read())["text"]
t = json.loads(t)
t["version"] = 2
t["futureKey"] = {"x": 1}
t["contextWindowTokens"] = None
t["historyDropped"] = None
t["promptParts"][0]["tokens"] = None
t["hits"][0]["unknown"] = [1, 2]
t["hits"][0]["chunkId"] = 2**63 - 1
keys = list(t.keys()); random.Random(7).shuffle(keys)
good = json.dumps({k: t[k] for k in keys})
def spoil(f):
    c = json.loads(good); f(c); return json.dumps(c)
bad = [
    spoil(lambda c: c.pop("historyTurns")),
    spoil(lambda c: c["citations"][0].pop("cited")),
    spoil(lambda c: c.__setitem__("answerChars", None)),
    spoil(lambda c: c["hits"][0].__setitem__("chunkId", "5")),
    spoil(lambda c: c["hits"][0].__setitem__("chars", 1.5)),
    spoil(lambda c: c["hits"][0].__setitem__("rank", 2**63)),
    spoil(lambda c: c["model"].__setitem__("streaming", 1)),
    spoil(lambda c: c.__setitem__("createdAt", "2025-03-14 09:26:53")),
    spoil(lambda c: c.__setitem__("createdAt", "2025-03-14T09:26:53.5Z")),
    spoil(lambda c: c.__setitem__("hits", {})),
    "[]",
    "{\"version\": 1",
]
print(json.dumps({"good": good, "bad": bad, "offset": spoil(lambda c: c.__setitem__("createdAt", "2025-03-14T10:26:53+01:00"))}))
)py"), QJsonObject { { QStringLiteral("text"), fullTrace().jsonString(true) } });

    QString error;
    const std::optional<AnswerTrace> read = AnswerTrace::fromJsonString(texts[QStringLiteral("good")].toString(), &error);
    ASSERT_TRUE(read) << error.toStdString();
    // A higher version number is accepted and kept, not set back to 1.
    EXPECT_EQ(read->version, 2);
    // null for an optional key reads as absent, at the top level and inside a prompt part.
    EXPECT_FALSE(read->contextWindowTokens);
    EXPECT_FALSE(read->historyDropped);
    EXPECT_FALSE(read->promptParts[0].tokens);
    // 2^63 − 1 is the largest id that fits. One of the faulty variants has 2^63 as a rank and must
    // be refused, not wrapped to a negative number.
    EXPECT_EQ(read->hits[0].chunkId, std::numeric_limits<qint64>::max());
    EXPECT_EQ(read->contextWindowSource, QStringLiteral("server"));
    // Writing the trace again shows what was kept: the unknown key is gone, and the keys that were
    // null are left out.
    const QJsonObject again = QJsonDocument::fromJson(read->jsonString(false).toUtf8()).object();
    EXPECT_EQ(again.value(QStringLiteral("version")).toInt(), 2);
    EXPECT_FALSE(again.contains(QStringLiteral("futureKey")));
    EXPECT_FALSE(again.contains(QStringLiteral("contextWindowTokens")));
    EXPECT_FALSE(again.value(QStringLiteral("promptParts"))[0].toObject().contains(QStringLiteral("tokens")));

    const QJsonArray bad = texts[QStringLiteral("bad")].toArray();
    // Without this count an empty list would let the loop below pass without having tested
    // anything.
    EXPECT_EQ(bad.size(), 12);
    for (const QJsonValue& text : bad)
        EXPECT_FALSE(AnswerTrace::fromJsonString(text.toString())) << text.toString().left(120).toStdString();

    // 10:26:53 at +01:00 is 09:26:53 UTC, the same second as in the full trace. Offsets are read,
    // while a fraction of a second or a blank in place of the T is refused.
    const auto offset = AnswerTrace::fromJsonString(texts[QStringLiteral("offset")].toString());
    ASSERT_TRUE(offset);
    EXPECT_EQ(offset->createdAt.timeIntervalSince1970(), 1741944413.0);
}
