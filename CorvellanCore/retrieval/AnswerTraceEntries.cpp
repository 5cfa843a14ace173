// The six entry records of the answer trace and their JSON form.
#include "retrieval/AnswerTrace.h"

#include "retrieval/JsonFields.h"

using namespace JsonFields;

// Converts the six kinds of trace entry to JSON objects and back, one pair of methods for each.
// Each pair uses the same keys on both sides, and an optional member without a value leaves its
// key out, so absent stays distinct from 0, false or empty text. Nothing is caught here: errors
// travel up to AnswerTrace::toJson and AnswerTrace::fromJson, which give up the whole trace.
// Values are carried as they stand, without comparing fields with one another.
QJsonObject AnswerTrace::Hit::toJson() const
{
    QJsonObject o;
    putInteger(o, "rank", rank);
    putInteger(o, "chunkId", chunkId);
    o.insert(QStringLiteral("docId"), docId);
    o.insert(QStringLiteral("filename"), filename);
    putOptionalString(o, "projectName", projectName);
    putOptionalInteger(o, "page", page);
    putInteger(o, "seq", seq);
    o.insert(QStringLiteral("kind"), kind);
    // Score, fused score and factor are the only floating-point members among the six entry types,
    // so a NaN or infinity in an entry can come only from a hit.
    putFloat(o, "score", score);
    putOptionalInteger(o, "denseRank", denseRank);
    putOptionalInteger(o, "keywordRank", keywordRank);
    putOptionalDouble(o, "fusedScore", fusedScore);
    o.insert(QStringLiteral("priority"), priority);
    putDouble(o, "factor", factor);
    o.insert(QStringLiteral("companion"), companion);
    o.insert(QStringLiteral("keywordMatch"), keywordMatch);
    o.insert(QStringLiteral("filtered"), filtered);
    putInteger(o, "chars", chars);
    return o;
}

// The struct's defaults, such as priority "normal" and factor 1.0, serve hits built in code. They
// do not fill gaps in the JSON: a hit without "priority" throws.
AnswerTrace::Hit AnswerTrace::Hit::fromJson(const QJsonValue& value)
{
    const Reader r = Reader::of(value, "hit");
    Hit h;
    h.rank = r.integer("rank");
    h.chunkId = r.integer("chunkId");
    h.docId = r.string("docId");
    h.filename = r.string("filename");
    h.projectName = r.optionalString("projectName");
    h.page = r.optionalInteger("page");
    h.seq = r.integer("seq");
    // Taken as any string; a kind outside the known ones is kept, not refused.
    h.kind = r.string("kind");
    h.score = float(r.number("score"));
    h.denseRank = r.optionalInteger("denseRank");
    h.keywordRank = r.optionalInteger("keywordRank");
    h.fusedScore = r.optionalNumber("fusedScore");
    h.priority = r.string("priority");
    h.factor = r.number("factor");
    h.companion = r.boolean("companion");
    h.keywordMatch = r.boolean("keywordMatch");
    h.filtered = r.boolean("filtered");
    h.chars = r.integer("chars");
    return h;
}

// A part whose tokens were not counted has no "tokens" key, while a count of 0 is written as 0.
QJsonObject AnswerTrace::PromptPart::toJson() const
{
    QJsonObject o;
    o.insert(QStringLiteral("name"), name);
    putInteger(o, "chars", chars);
    putOptionalInteger(o, "tokens", tokens);
    o.insert(QStringLiteral("text"), text);
    return o;
}

// "chars" is read, not measured from the text, so the two may differ in a trace from elsewhere.
AnswerTrace::PromptPart AnswerTrace::PromptPart::fromJson(const QJsonValue& value)
{
    const Reader r = Reader::of(value, "prompt part");
    PromptPart p;
    p.name = r.string("name");
    p.chars = r.integer("chars");
    p.tokens = r.optionalInteger("tokens");
    p.text = r.string("text");
    return p;
}

// The text is optional here, unlike that of a prompt part: an excerpt may carry its sizes and
// window alone.
QJsonObject AnswerTrace::ExcerptInfo::toJson() const
{
    QJsonObject o;
    putInteger(o, "number", number);
    o.insert(QStringLiteral("filename"), filename);
    putOptionalInteger(o, "page", page);
    putInteger(o, "originalChars", originalChars);
    putInteger(o, "usedChars", usedChars);
    o.insert(QStringLiteral("trimmed"), trimmed);
    putInteger(o, "windowStart", windowStart);
    putInteger(o, "windowEnd", windowEnd);
    putOptionalString(o, "text", text);
    return o;
}

AnswerTrace::ExcerptInfo AnswerTrace::ExcerptInfo::fromJson(const QJsonValue& value)
{
    const Reader r = Reader::of(value, "excerpt");
    ExcerptInfo e;
    e.number = r.integer("number");
    e.filename = r.string("filename");
    e.page = r.optionalInteger("page");
    e.originalChars = r.integer("originalChars");
    e.usedChars = r.integer("usedChars");
    // The flag is stored, not worked out: an entry with originalChars 5000, usedChars 1200 and
    // "trimmed" false reads back exactly so.
    e.trimmed = r.boolean("trimmed");
    e.windowStart = r.integer("windowStart");
    e.windowEnd = r.integer("windowEnd");
    e.text = r.optionalString("text");
    return e;
}

// The key "model" has two meanings: in the trace it holds this object, in this object the optional
// model name as a string.
QJsonObject AnswerTrace::ModelCall::toJson() const
{
    QJsonObject o;
    o.insert(QStringLiteral("provider"), provider);
    putOptionalString(o, "model", model);
    o.insert(QStringLiteral("streaming"), streaming);
    putInteger(o, "totalMs", totalMs);
    putOptionalInteger(o, "firstTokenMs", firstTokenMs);
    putOptionalInteger(o, "tokensIn", tokensIn);
    putOptionalInteger(o, "tokensOut", tokensOut);
    o.insert(QStringLiteral("tokensEstimated"), tokensEstimated);
    putOptionalString(o, "stopReason", stopReason);
    o.insert(QStringLiteral("rawText"), rawText);
    putOptionalInteger(o, "queueMs", queueMs);
    return o;
}

// "tokensEstimated" must be present although the member starts as true, whereas the token counts
// themselves may be missing.
AnswerTrace::ModelCall AnswerTrace::ModelCall::fromJson(const QJsonValue& value)
{
    const Reader r = Reader::of(value, "model");
    ModelCall m;
    m.provider = r.string("provider");
    m.model = r.optionalString("model");
    m.streaming = r.boolean("streaming");
    m.totalMs = r.integer("totalMs");
    m.firstTokenMs = r.optionalInteger("firstTokenMs");
    m.tokensIn = r.optionalInteger("tokensIn");
    m.tokensOut = r.optionalInteger("tokensOut");
    m.tokensEstimated = r.boolean("tokensEstimated");
    m.stopReason = r.optionalString("stopReason");
    m.rawText = r.string("rawText");
    m.queueMs = r.optionalInteger("queueMs");
    return m;
}

// "pinned" has three states: true, false, and no key at all when nothing was recorded. Writing an
// absent value as false would lose that difference.
QJsonObject AnswerTrace::HistoryTurn::toJson() const
{
    QJsonObject o;
    o.insert(QStringLiteral("role"), role);
    putInteger(o, "chars", chars);
    putOptionalInteger(o, "tokens", tokens);
    o.insert(QStringLiteral("truncated"), truncated);
    putOptionalBool(o, "pinned", pinned);
    putOptionalString(o, "text", text);
    return o;
}

// This is the trace's own turn type, with the role as text; the engine's history uses a different
// type with a ChatRole. The role is not checked against "user" and "assistant".
AnswerTrace::HistoryTurn AnswerTrace::HistoryTurn::fromJson(const QJsonValue& value)
{
    const Reader r = Reader::of(value, "history turn");
    HistoryTurn t;
    t.role = r.string("role");
    t.chars = r.integer("chars");
    t.tokens = r.optionalInteger("tokens");
    t.truncated = r.boolean("truncated");
    t.pinned = r.optionalBoolean("pinned");
    t.text = r.optionalString("text");
    return t;
}

// A source the answer does not cite is written too, with "cited" false, so the key is never left
// out.
QJsonObject AnswerTrace::Citation::toJson() const
{
    QJsonObject o;
    putInteger(o, "number", number);
    o.insert(QStringLiteral("docId"), docId);
    o.insert(QStringLiteral("filename"), filename);
    putOptionalInteger(o, "page", page);
    o.insert(QStringLiteral("cited"), cited);
    putOptionalString(o, "heading", heading);
    return o;
}

// Numbers are not checked for duplicates or order; the list keeps the entries as the array has
// them.
AnswerTrace::Citation AnswerTrace::Citation::fromJson(const QJsonValue& value)
{
    const Reader r = Reader::of(value, "citation");
    Citation c;
    c.number = r.integer("number");
    c.docId = r.string("docId");
    c.filename = r.string("filename");
    c.page = r.optionalInteger("page");
    c.cited = r.boolean("cited");
    c.heading = r.optionalString("heading");
    return c;
}
