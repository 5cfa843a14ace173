/*
 * Compares imported document types with the current list and builds a new list from the user's
 * choice. vergleiche looks for a counterpart of each incoming type and stores it in an entry with
 * the differences and the resulting status. anwenden then takes those entries together with the
 * same current list, because it finds the types to replace by the counterpart ids recorded in
 * them. No state is kept between calls, and the lists passed in are left unchanged.
 */
#include "content/DocumentTypeMerge.h"

#include "foundation/Text.h"

#include <algorithm>

namespace DocumentTypeMerge {
namespace {

QString nameKey(const QString& name)
{
    return Unicode::lowercased(Unicode::trimmed(name));
}

// Trimmed, lower-cased, blanks dropped, sorted by code point; duplicates stay.
QStringList normal(const QStringList& list)
{
    // For example, " Rechnung", "" and "rechnung" become two equal keys, so this list differs from
    // one that holds the word once.
    QStringList result;
    for (const QString& element : list) {
        QString key = nameKey(element);
        if (!key.isEmpty())
            result.append(std::move(key));
    }
    std::sort(result.begin(), result.end(), [](const QString& a, const QString& b) {
        return Unicode::codePoints(a) < Unicode::codePoints(b);
    });
    return result;
}

// Leaves one fallback type: the earlier one when it still is one, else the first.
QList<TagRule> einAuffangtyp(QList<TagRule> rules, const std::optional<QString>& bisheriger)
{
    QStringList fallbacks;
    for (const TagRule& rule : rules) {
        if (rule.isFallback)
            fallbacks.append(rule.id);
    }
    if (fallbacks.size() < 2)
        return rules;
    // With "other" flagged before and an imported "misc" flagged as well, "other" stays. If an
    // overwrite has cleared the flag of "other", the first type still flagged in list order is
    // kept.
    const QString keep = bisheriger && fallbacks.contains(*bisheriger) ? *bisheriger : fallbacks.first();
    for (TagRule& rule : rules) {
        if (rule.isFallback && rule.id != keep)
            rule.isFallback = false;
    }
    return rules;
}

} // namespace

QString rawValue(Status status)
{
    switch (status) {
    case Status::neu:
        return QStringLiteral("neu");
    case Status::gleich:
        return QStringLiteral("gleich");
    case Status::abweichend:
        return QStringLiteral("abweichend");
    }
    return QString();
}

std::optional<Status> statusFromRawValue(const QString& raw)
{
    for (Status status : { Status::neu, Status::gleich, Status::abweichend }) {
        if (rawValue(status) == raw)
            return status;
    }
    return std::nullopt;
}

std::optional<TagRule> partner(const TagRule& type, const QList<TagRule>& list)
{
    // The id is tried against the whole list before any name, so a later type with the same id
    // wins over an earlier one that shares only the name.
    for (const TagRule& candidate : list) {
        if (candidate.id == type.id)
            return candidate;
    }
    const QString name = nameKey(type.displayName);
    for (const TagRule& candidate : list) {
        if (nameKey(candidate.displayName) == name)
            return candidate;
    }
    return std::nullopt;
}

QStringList unterschiede(const TagRule& incoming, const TagRule& current)
{
    QStringList result;
    if (nameKey(incoming.displayName) != nameKey(current.displayName))
        result.append(QStringLiteral("displayName"));
    if (normal(incoming.keywords) != normal(current.keywords))
        result.append(QStringLiteral("keywords"));
    if (normal(incoming.tags) != normal(current.tags))
        result.append(QStringLiteral("tags"));
    if (Unicode::trimmed(incoming.extractionPrompt.value_or(QString())) != Unicode::trimmed(current.extractionPrompt.value_or(QString())))
        result.append(QStringLiteral("extractionPrompt"));
    if (incoming.isFallback != current.isFallback)
        result.append(QStringLiteral("isFallback"));
    return result;
}

QList<Eintrag> vergleiche(const QList<TagRule>& eingehend, const QList<TagRule>& vorhanden)
{
    QList<Eintrag> result;
    result.reserve(eingehend.size());
    for (const TagRule& incoming : eingehend) {
        Eintrag entry { incoming, partner(incoming, vorhanden), Status::neu, {} };
        if (entry.vorhanden) {
            entry.unterschiede = unterschiede(incoming, *entry.vorhanden);
            // The status follows from the difference list alone, which does not cover ids: a
            // counterpart found by name with equal fields counts as gleich.
            entry.status = entry.unterschiede.isEmpty() ? Status::gleich : Status::abweichend;
        }
        result.append(std::move(entry));
    }
    return result;
}

QList<TagRule> anwenden(const QList<Eintrag>& eintraege, const QList<TagRule>& vorhanden, const QSet<QString>& ueberschreiben)
{
    // Taken from the list before any change, since an overwrite below can clear the flag of this
    // type.
    std::optional<QString> bisheriger;
    for (const TagRule& rule : vorhanden) {
        if (rule.isFallback) {
            bisheriger = rule.id;
            break;
        }
    }
    QList<TagRule> result = vorhanden;
    for (const Eintrag& entry : eintraege) {
        switch (entry.status) {
        case Status::neu:
            result.append(entry.eingehend);
            break;
        case Status::gleich:
            break;
        case Status::abweichend: {
            // The set holds incoming ids, which differ from the counterpart's after a match by
            // name. If incoming "b7" matches "a1", the set must contain "b7", and the replaced
            // type keeps "a1".
            if (!ueberschreiben.contains(entry.eingehend.id) || !entry.vorhanden)
                break;
            for (TagRule& rule : result) {
                if (rule.id == entry.vorhanden->id) {
                    TagRule replacement = entry.eingehend;
                    replacement.id = entry.vorhanden->id;
                    rule = std::move(replacement);
                    break;
                }
            }
            break;
        }
        }
    }
    return einAuffangtyp(std::move(result), bisheriger);
}

} // namespace DocumentTypeMerge
