/*
 * Converts document types to and from JSON and defines their equality and hash. Reading is strict:
 * one known field of the wrong kind rejects the record, and listFromJson() then rejects the list.
 * Keys outside the known six travel from fromJson() through unknownFields back out of toJson().
 * isKnownKey(), fromJson(), toJson(), operator== and qHash() each name the fields, so a new field
 * has to be added to all of them.
 */
#include "content/TagRule.h"

#include <QHashFunctions>

namespace {

const QLatin1String kId("id");
const QLatin1String kDisplayName("displayName");
const QLatin1String kKeywords("keywords");
const QLatin1String kTags("tags");
const QLatin1String kExtractionPrompt("extractionPrompt");
const QLatin1String kIsFallback("isFallback");

// A key missing from this list would be taken for an unknown one and also be kept in
// unknownFields.
bool isKnownKey(const QString& key)
{
    return key == kId || key == kDisplayName || key == kKeywords || key == kTags || key == kExtractionPrompt
        || key == kIsFallback;
}

// A list of texts that may be missing or null; anything else than an array of strings fails.
bool readTextList(const QJsonObject& object, QLatin1String key, QStringList& out)
{
    const QJsonValue value = object.value(key);
    // Leaves the list as the caller passed it, which is empty for a fresh TagRule.
    if (value.isUndefined() || value.isNull())
        return true;
    if (!value.isArray())
        return false;
    const QJsonArray array = value.toArray();
    out.reserve(array.size());
    for (const QJsonValue& element : array) {
        // Elements before the bad one are already in the list by now; fromJson() discards the
        // whole rule in that case.
        if (!element.isString())
            return false;
        out.append(element.toString());
    }
    return true;
}

} // namespace

TagRule::TagRule(QString id, QString displayName, QStringList keywords, QStringList tags,
                 std::optional<QString> extractionPrompt, bool isFallback)
    : id(std::move(id))
    , displayName(std::move(displayName))
    , keywords(std::move(keywords))
    , tags(std::move(tags))
    , extractionPrompt(std::move(extractionPrompt))
    , isFallback(isFallback)
{
}

bool TagRule::operator==(const TagRule& other) const
{
    return id == other.id && displayName == other.displayName && keywords == other.keywords && tags == other.tags
        && extractionPrompt == other.extractionPrompt && isFallback == other.isFallback;
}

QJsonObject TagRule::toJson() const
{
    // The unknown fields go in first, so a known key of the same name is overwritten by the
    // member's value.
    QJsonObject object = unknownFields;
    object.insert(kId, id);
    object.insert(kDisplayName, displayName);
    object.insert(kKeywords, QJsonArray::fromStringList(keywords));
    object.insert(kTags, QJsonArray::fromStringList(tags));
    // An empty but present prompt is written as an empty text. The remove() makes sure that no
    // prompt key from unknownFields gets out when the rule has none.
    if (extractionPrompt)
        object.insert(kExtractionPrompt, *extractionPrompt);
    else
        object.remove(kExtractionPrompt);
    object.insert(kIsFallback, isFallback);
    return object;
}

std::optional<TagRule> TagRule::fromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const QJsonValue id = object.value(kId);
    const QJsonValue displayName = object.value(kDisplayName);
    if (!id.isString() || !displayName.isString())
        return std::nullopt;

    TagRule rule;
    rule.id = id.toString();
    rule.displayName = displayName.toString();
    if (!readTextList(object, kKeywords, rule.keywords) || !readTextList(object, kTags, rule.tags))
        return std::nullopt;

    // Three outcomes: a text is taken over, a missing or null value leaves the prompt unset, and a
    // value such as 5 fails the record. The flag below follows the same pattern.
    const QJsonValue prompt = object.value(kExtractionPrompt);
    if (prompt.isString())
        rule.extractionPrompt = prompt.toString();
    else if (!prompt.isUndefined() && !prompt.isNull())
        return std::nullopt;

    const QJsonValue fallback = object.value(kIsFallback);
    if (fallback.isBool())
        rule.isFallback = fallback.toBool();
    else if (!fallback.isUndefined() && !fallback.isNull())
        return std::nullopt;

    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!isKnownKey(it.key()))
            rule.unknownFields.insert(it.key(), it.value());
    }
    return rule;
}

std::optional<QList<TagRule>> TagRule::listFromJson(const QJsonValue& value)
{
    // An empty array is a valid, empty list and differs from the nullopt of a failed read.
    if (!value.isArray())
        return std::nullopt;
    const QJsonArray array = value.toArray();
    QList<TagRule> rules;
    rules.reserve(array.size());
    for (const QJsonValue& element : array) {
        std::optional<TagRule> rule = fromJson(element);
        if (!rule)
            return std::nullopt;
        rules.append(std::move(*rule));
    }
    return rules;
}

QJsonArray TagRule::listToJson(const QList<TagRule>& rules)
{
    QJsonArray array;
    for (const TagRule& rule : rules)
        array.append(rule.toJson());
    return array;
}

size_t qHash(const TagRule& rule, size_t seed)
{
    // Covers the same six fields as operator==, so equal rules hash alike. Rules that differ in
    // unknownFields alone are equal and must not get different hashes.
    QtPrivate::QHashCombine combine;
    seed = combine(seed, rule.id);
    seed = combine(seed, rule.displayName);
    // The sizes mark where one list ends. Keywords [a] with tags [b] feed in 1, a, 1, b, while
    // keywords [a, b] without tags feed in 2, a, b, 0.
    seed = combine(seed, rule.keywords.size());
    for (const QString& keyword : rule.keywords)
        seed = combine(seed, keyword);
    seed = combine(seed, rule.tags.size());
    for (const QString& tag : rule.tags)
        seed = combine(seed, tag);
    // Keeps a missing prompt apart from an empty one, as equality does.
    seed = combine(seed, rule.extractionPrompt.has_value());
    if (rule.extractionPrompt)
        seed = combine(seed, *rule.extractionPrompt);
    seed = combine(seed, rule.isFallback);
    return seed;
}
