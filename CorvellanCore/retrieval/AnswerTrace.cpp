// The answer trace record: its JSON form, its text and its dates.
#include "retrieval/AnswerTrace.h"

#include "foundation/JsonWriter.h"
#include "retrieval/JsonFields.h"

#include <QJsonArray>
#include <QLocale>
#include <QTimeZone>

#include <cmath>

using namespace JsonFields;

namespace {

// Turns a trace into JSON and back, and moments into ISO 8601 text and back. Writing goes from
// jsonString to toJson, which calls the toJson of each entry; reading goes from fromJsonString to
// fromJson, which calls the entries' fromJson. Entry code and field readers report trouble by
// throwing, and the public methods catch those errors and return nothing or "{}" instead. The
// writer and the reader name the same keys, so a field added to one has to be added to the other.
template <typename Entry>
QJsonArray entryArray(const QList<Entry>& entries)
{
    QJsonArray array;
    for (const Entry& e : entries)
        array.append(e.toJson());
    return array;
}

// Reads the entries in array order. An entry that does not fit throws out of the loop, so the
// caller gets no shortened list and the whole trace fails.
template <typename Entry>
QList<Entry> entryList(const QJsonArray& array)
{
    QList<Entry> list;
    list.reserve(array.size());
    for (const QJsonValue& v : array)
        list.append(Entry::fromJson(v));
    return list;
}

// Reads exactly `count` ASCII digits starting at `from`. It does not check bounds: the caller must
// make sure that from + count lies within the text. After a false result `value` holds only the
// digits read so far and must not be used.
bool digits(QStringView text, qsizetype from, qsizetype count, int& value)
{
    value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const QChar c = text[i];
        if (c < u'0' || c > u'9')
            return false;
        // Shifts the earlier digits one decimal place: "14" gives 1, then 1 * 10 + 4 = 14. With at
        // most four digits per call here, the int cannot overflow.
        value = value * 10 + (c.unicode() - u'0');
    }
    return true;
}

} // namespace

// The floor matters before 1970, where a plain cast would round towards zero: -0.5 becomes -1 and
// is written as 1969-12-31T23:59:59Z, not as 1970-01-01T00:00:00Z.
QString AnswerTrace::isoDate(Date date)
{
    // Whole seconds: the fraction is cut, towards the earlier second.
    const double seconds = std::floor(date.timeIntervalSince1970());
    // Qt's ISO form writes a UTC offset as "+00:00"; the trace's form ends in "Z".
    return QLocale::c().toString(QDateTime::fromSecsSinceEpoch(qint64(seconds), QTimeZone::utc()), u"yyyy-MM-dd'T'HH:mm:ss'Z'");
}

// The length test comes first because all later index accesses rely on it: 20 characters fit the
// form with "Z", 25 the form with an offset. Letters must be upper case, and a text with a
// fraction such as "53.5Z" fails.
std::optional<Date> AnswerTrace::dateFromIso(QStringView text)
{
    // yyyy-MM-ddTHH:mm:ss followed by Z or an offset ±HH:mm, as internet date-time text has it.
    if (text.size() != 20 && text.size() != 25)
        return std::nullopt;
    // Left without values on purpose of the check below: its chain of || stops at the first
    // failure and returns, so none is read unless every digits call has succeeded.
    int year, month, day, hour, minute, second;
    if (!digits(text, 0, 4, year) || text[4] != u'-' || !digits(text, 5, 2, month) || text[7] != u'-' || !digits(text, 8, 2, day)
        || text[10] != u'T' || !digits(text, 11, 2, hour) || text[13] != u':' || !digits(text, 14, 2, minute) || text[16] != u':'
        || !digits(text, 17, 2, second))
        return std::nullopt;
    int offsetSeconds = 0;
    if (text.size() == 20) {
        if (text[19] != u'Z')
            return std::nullopt;
    } else {
        int oh, om;
        if ((text[19] != u'+' && text[19] != u'-') || !digits(text, 20, 2, oh) || text[22] != u':' || !digits(text, 23, 2, om) || oh > 23
            || om > 59)
            return std::nullopt;
        // The sign applies to hours and minutes together: "-01:30" gives (3600 + 1800) * -1 =
        // -5400.
        offsetSeconds = (oh * 3600 + om * 60) * (text[19] == u'-' ? -1 : 1);
    }
    // QDate rejects days the calendar lacks, such as 30 February, and the year 0. A leap second
    // written as 60 is refused by the range test.
    const QDate d(year, month, day);
    if (!d.isValid() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    const QDateTime utc(d, QTime(hour, minute, second), QTimeZone::utc());
    // Local time is UTC plus the offset, so the offset is subtracted: 10:26:53+01:00 becomes
    // 09:26:53 UTC.
    return Date::fromTimeIntervalSince1970(double(utc.toSecsSinceEpoch() - offsetSeconds));
}

// Builds the object in a local variable, so when an entry or a number cannot be written, the part
// already filled is dropped with it and no incomplete trace gets out.
std::optional<QJsonObject> AnswerTrace::toJson() const
{
    try {
        QJsonObject o;
        // Writes the trace's own version, not formatVersion, so a trace that was read in and is
        // written again keeps the number it came with.
        putInteger(o, "version", version);
        o.insert(QStringLiteral("createdAt"), isoDate(createdAt));
        o.insert(QStringLiteral("question"), question);
        o.insert(QStringLiteral("retrievalQuestion"), retrievalQuestion);
        putInteger(o, "historyTurnsUsed", historyTurnsUsed);
        putInteger(o, "tagFilterCount", tagFilterCount);
        putInteger(o, "docFilterCount", docFilterCount);
        o.insert(QStringLiteral("usedFullDocument"), usedFullDocument);
        putOptionalString(o, "imageDescription", imageDescription);
        o.insert(QStringLiteral("embeddingModel"), embeddingModel);
        putInteger(o, "embedMs", embedMs);
        putInteger(o, "searchMs", searchMs);
        putInteger(o, "requestedK", requestedK);
        putInteger(o, "fetchedK", fetchedK);
        putFloat(o, "minSimilarity", minSimilarity);
        putInteger(o, "neighborChars", neighborChars);
        putOptionalBool(o, "rankingEnabled", rankingEnabled);
        putOptionalBool(o, "companionsEnabled", companionsEnabled);
        // An empty list is still written, as [], because the reader requires the key.
        o.insert(QStringLiteral("hits"), entryArray(hits));
        putInteger(o, "filteredCount", filteredCount);
        putInteger(o, "companionCount", companionCount);
        o.insert(QStringLiteral("promptParts"), entryArray(promptParts));
        o.insert(QStringLiteral("excerpts"), entryArray(excerpts));
        putInteger(o, "contextBudgetChars", contextBudgetChars);
        putInteger(o, "promptChars", promptChars);
        putOptionalInteger(o, "promptTokens", promptTokens);
        o.insert(QStringLiteral("promptTokensEstimated"), promptTokensEstimated);
        putOptionalInteger(o, "contextWindowTokens", contextWindowTokens);
        putOptionalString(o, "contextWindowSource", contextWindowSource);
        o.insert(QStringLiteral("historyTurns"), entryArray(historyTurns));
        putOptionalInteger(o, "answerReserveTokens", answerReserveTokens);
        putOptionalInteger(o, "historyBudgetTokens", historyBudgetTokens);
        putOptionalInteger(o, "historyAvailable", historyAvailable);
        putOptionalInteger(o, "historyDropped", historyDropped);
        o.insert(QStringLiteral("model"), model.toJson());
        o.insert(QStringLiteral("citations"), entryArray(citations));
        putInteger(o, "answerChars", answerChars);
        return o;
    } catch (const JsonEncodingError&) {
        return std::nullopt;
    }
}

QString AnswerTrace::jsonString(bool pretty) const
{
    const std::optional<QJsonObject> object = toJson();
    // The "{}" stands for a failed write and does not read back: fromJson misses the required keys
    // and returns nothing.
    if (!object)
        return QStringLiteral("{}");
    return QString::fromUtf8(JsonWriter::write(QJsonValue(*object), JsonWriter::Options { pretty, true, false }));
}

// The fields are read in a fixed order and the first one that fails ends the reading, so `error`
// names one problem even when there are several. On success `error` is left untouched. A new key
// should be read as optional, since trace texts stored before it was added lack it and would fail
// as a whole.
std::optional<AnswerTrace> AnswerTrace::fromJson(const QJsonValue& value, QString* error)
{
    try {
        const Reader r = Reader::of(value, "trace");
        AnswerTrace t;
        t.version = r.integer("version");
        const std::optional<Date> created = dateFromIso(r.string("createdAt"));
        // The reader only ensures a string here; its form is tested separately. Throwing the field
        // error sends a bad date down the same path as any other unfit field.
        if (!created)
            throw JsonFieldError(QStringLiteral("\"createdAt\": not an ISO 8601 date"));
        // Replaces the current time that the constructor has put in.
        t.createdAt = *created;
        t.question = r.string("question");
        t.retrievalQuestion = r.string("retrievalQuestion");
        t.historyTurnsUsed = r.integer("historyTurnsUsed");
        t.tagFilterCount = r.integer("tagFilterCount");
        t.docFilterCount = r.integer("docFilterCount");
        t.usedFullDocument = r.boolean("usedFullDocument");
        t.imageDescription = r.optionalString("imageDescription");
        t.embeddingModel = r.string("embeddingModel");
        t.embedMs = r.integer("embedMs");
        t.searchMs = r.integer("searchMs");
        t.requestedK = r.integer("requestedK");
        t.fetchedK = r.integer("fetchedK");
        t.minSimilarity = float(r.number("minSimilarity"));
        t.neighborChars = r.integer("neighborChars");
        t.rankingEnabled = r.optionalBoolean("rankingEnabled");
        t.companionsEnabled = r.optionalBoolean("companionsEnabled");
        t.hits = entryList<Hit>(r.array("hits"));
        t.filteredCount = r.integer("filteredCount");
        t.companionCount = r.integer("companionCount");
        t.promptParts = entryList<PromptPart>(r.array("promptParts"));
        t.excerpts = entryList<ExcerptInfo>(r.array("excerpts"));
        t.contextBudgetChars = r.integer("contextBudgetChars");
        t.promptChars = r.integer("promptChars");
        t.promptTokens = r.optionalInteger("promptTokens");
        t.promptTokensEstimated = r.boolean("promptTokensEstimated");
        t.contextWindowTokens = r.optionalInteger("contextWindowTokens");
        t.contextWindowSource = r.optionalString("contextWindowSource");
        t.historyTurns = entryList<HistoryTurn>(r.array("historyTurns"));
        t.answerReserveTokens = r.optionalInteger("answerReserveTokens");
        t.historyBudgetTokens = r.optionalInteger("historyBudgetTokens");
        t.historyAvailable = r.optionalInteger("historyAvailable");
        t.historyDropped = r.optionalInteger("historyDropped");
        // Unlike the optional fields, the model call is required, so a trace without it is not
        // read.
        t.model = ModelCall::fromJson(r.value("model"));
        t.citations = entryList<Citation>(r.array("citations"));
        t.answerChars = r.integer("answerChars");
        return t;
    } catch (const JsonFieldError& e) {
        if (error)
            *error = e.message();
        return std::nullopt;
    }
}

// The catch here is for text that parseObject refuses. Errors in the fields are caught inside
// fromJson, which has then already filled `error`.
std::optional<AnswerTrace> AnswerTrace::fromJsonString(QStringView text, QString* error)
{
    try {
        return fromJson(parseObject(text), error);
    } catch (const JsonFieldError& e) {
        if (error)
            *error = e.message();
        return std::nullopt;
    }
}
