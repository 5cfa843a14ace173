/*
 * Decides a checklist in two stages and merges the verdicts by point identifier. pruefe first lets
 * grundpruefungen look for placeholders, then settles the points with a required phrase by text
 * search and collects the rest for a single call of frageModell. That function numbers the
 * questions, reads the JSON answer and maps its numbers back to points; whatever it leaves out is
 * filled in by unanswered. The merged hash has no useful order, so pruefe rebuilds the list from
 * the points at the end. Apart from the compiled placeholder pattern nothing is kept between
 * calls.
 */
#include "drafting/Entwurfspruefung.h"

#include "foundation/CoreJSON.h"
#include "foundation/CoreServices.h"
#include "foundation/IcuRegex.h"
#include "foundation/JsonValues.h"
#include "foundation/MessageFormat.h"
#include "foundation/Text.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

#include <cmath>

namespace Entwurfspruefung {

namespace {

// Two opening braces, 1 to 60 characters none of which is a closing brace, two closing braces.
const IcuRegex& placeholderPattern()
{
    // Compiled on the first call and shared afterwards; C++ makes the initialization of a local
    // static safe across threads.
    static const IcuRegex pattern(u"\\{\\{([^}]{1,60})\\}\\}");
    return pattern;
}

KBChecklistResult unanswered(const KBChecklistItem& punkt)
{
    // The false marks a verdict that was not reached by text search; grundpruefungen and the
    // phrase points set true in this place.
    return KBChecklistResult { punkt.id, punkt.text, KBChecklistResult::Outcome::unknown,
                               MessageFormat::localized("The model did not answer this point."), false, Date::now() };
}

// "n" as a whole number: a fraction is cut, true and false count as 1 and 0.
std::optional<double> entryNumber(const QJsonValue& value)
{
    if (value.isBool())
        return value.toBool() ? 1.0 : 0.0;
    // Text such as "2" is no number here, so frageModell skips an entry that gives its number as a
    // string.
    if (value.isDouble() && std::isfinite(value.toDouble()))
        return std::trunc(value.toDouble());
    return std::nullopt;
}

// "ok" true or 1 passes, false or 0 fails, anything else (or nothing) is undecided.
KBChecklistResult::Outcome entryOutcome(const QJsonValue& value)
{
    if (value.isBool())
        return value.toBool() ? KBChecklistResult::Outcome::passed : KBChecklistResult::Outcome::failed;
    if (value.isDouble()) {
        if (value.toDouble() == 1.0)
            return KBChecklistResult::Outcome::passed;
        if (value.toDouble() == 0.0)
            return KBChecklistResult::Outcome::failed;
    }
    // A missing "ok" lands here too, which is how the model says that it can't judge a point. The
    // string "true" and the number 0.5 are undecided as well.
    return KBChecklistResult::Outcome::unknown;
}

} // namespace

QString systemPrompt()
{
    // The keys results, n, ok and note are the ones frageModell reads, so prompt and parser have
    // to change together.
    return QStringLiteral(
        "You check a finished document against a list of questions. Answer ONLY with JSON, no explanation around it:\n\n"
        "{\"results\":[{\"n\":1,\"ok\":true,\"note\":\"…\"}]}\n\n"
        "One entry per question, \"n\" is its number. \"ok\" is true only if the document really satisfies the point. "
        "\"note\" is one short sentence saying why – for a failed point, what is missing. Judge only by the document in "
        "front of you. If a point cannot be judged from it, leave \"ok\" out entirely instead of guessing.");
}

QHash<QString, KBChecklistResult> grundpruefungen(const QString& text)
{
    QSet<QString> seen;
    QStringList names;
    for (const IcuRegex::Match& match : placeholderPattern().allMatches(text)) {
        // Names are compared exactly as captured, with case and spaces: {{Name}} and {{ Name }}
        // count as two.
        const QString name = match.captured(text, 1);
        if (!seen.contains(name)) {
            seen.insert(name);
            names.append(name);
        }
    }
    // Sorting makes the note independent of the order in the text: "{{b}} {{a}} {{b}}" is reported
    // as {{a}}, {{b}}.
    JsonValues::sortByCodePoints(names);
    KBChecklistResult result { platzhalterId.toString(), MessageFormat::localized("No unfilled placeholders left"),
                               KBChecklistResult::Outcome::passed, std::nullopt, true, Date::now() };
    if (!names.isEmpty()) {
        QStringList quoted;
        for (const QString& name : names.mid(0, zitierteNamen))
            quoted.append(QStringLiteral("{{") + name + QStringLiteral("}}"));
        result.outcome = KBChecklistResult::Outcome::failed;
        result.note = MessageFormat::localizedFormat("Still in the text: %@", quoted.join(QStringLiteral(", ")));
    }
    return { { result.id, result } };
}

QHash<QString, KBChecklistResult> frageModell(const QList<KBChecklistItem>& punkte, const QString& text, const Modell& modell,
                                              const Protokoll& protokoll)
{
    QString document = text;
    // A text never has more characters than UTF-16 units, so the cheap size test spares the count
    // for short drafts. A draft of 13000 units that form 11000 characters passes the first test,
    // fails the second and is sent whole.
    if (text.size() > modellTextLimit && Unicode::graphemeCount(text) > modellTextLimit) {
        document = Unicode::graphemePrefix(text, modellTextLimit);
        protokoll(MessageFormat::localizedFormat("Check: the draft was shortened to %d characters for the model.", modellTextLimit), false);
    }
    QStringList numbered;
    // Numbers start at 1; the verdict loop below takes 1 off again to find the point in the same
    // list.
    for (qsizetype i = 0; i < punkte.size(); ++i)
        numbered.append(QString::number(i + 1) + QStringLiteral(". ") + punkte[i].text);
    const QString user = QStringLiteral("Questions:\n") + numbered.join(QLatin1Char('\n')) + QStringLiteral("\n\nDocument:\n") + document;

    QString answer;
    try {
        // An empty modell throws std::bad_function_call, which is reported below like any other
        // failed call. protokoll is called outside the try, so there an empty function would throw
        // to the caller.
        answer = modell(systemPrompt(), user);
    } catch (const CancelledError&) {
        // Has to stand before the other handlers: catch (...) at the latest would turn a
        // cancellation into a reported failure and the check would go on.
        throw;
    } catch (const std::exception& error) {
        protokoll(MessageFormat::localizedFormat("Check failed: %@", QString::fromUtf8(error.what())), true);
        return {};
    } catch (...) {
        protokoll(MessageFormat::localizedFormat("Check failed: %@", QStringLiteral("unknown error")), true);
        return {};
    }

    std::optional<QJsonValue> parsed;
    // Only the first balanced object is parsed, so an answer with sentences around its JSON can
    // still be read.
    if (const auto object = CoreJSON::firstBalancedJSONObject(answer))
        parsed = CoreJSON::parse(*object);
    if (!parsed || !parsed->isObject() || !JsonValues::isListOfObjects(parsed->toObject().value(QLatin1String("results")))) {
        protokoll(MessageFormat::localized("Check: the model did not return readable JSON."), false);
        return {};
    }

    QHash<QString, KBChecklistResult> verdicts;
    for (const QJsonValue& element : parsed->toObject().value(QLatin1String("results")).toArray()) {
        const QJsonObject entry = element.toObject();
        const auto n = entryNumber(entry.value(QLatin1String("n")));
        // The range is tested on the double, before the cast: converting a value such as 1e300 to
        // an integer is undefined. With 3 points, 0 and 4 are skipped and 2.9, already cut to 2,
        // goes to the second point.
        if (!n || *n < 1 || *n > double(punkte.size()))
            continue;
        const KBChecklistItem& punkt = punkte[qsizetype(*n) - 1];
        std::optional<QString> note;
        if (const QJsonValue value = entry.value(QLatin1String("note")); value.isString()) {
            const QString trimmed = Unicode::trimmed(value.toString());
            if (!trimmed.isEmpty())
                note = trimmed;
        }
        // A later entry of the same number replaces an earlier one.
        verdicts.insert(punkt.id, KBChecklistResult { punkt.id, punkt.text, entryOutcome(entry.value(QLatin1String("ok"))), note,
                                                      false, Date::now() });
    }
    return verdicts;
}

QList<KBChecklistResult> pruefe(const QList<KBChecklistItem>& punkte, const QString& text, const Modell& modell,
                                const Protokoll& protokoll)
{
    const QString trimmed = Unicode::trimmed(text);
    if (trimmed.isEmpty())
        return {};
    // Verdicts are keyed by identifier, so the points need distinct ones that also differ from
    // platzhalterId; an equal one would overwrite the earlier verdict.
    QHash<QString, KBChecklistResult> stored = grundpruefungen(trimmed);

    // The text is folded once for all phrase points.
    std::optional<QString> folded;
    QList<KBChecklistItem> modellPunkte;
    for (const KBChecklistItem& punkt : punkte) {
        const QString phrase = Unicode::trimmed(punkt.mustContain.value_or(QString()));
        if (phrase.isEmpty()) {
            modellPunkte.append(punkt);
            continue;
        }
        if (!folded)
            folded = Unicode::foldedForSearch(trimmed);
        // Text and phrase must go through the same folding, or differences in case would hide a
        // match.
        const bool found = folded->contains(Unicode::foldedForSearch(phrase));
        const QString note = found ? MessageFormat::localizedFormat("“%@” found in the text", phrase)
                                   : MessageFormat::localizedFormat("“%@” does not appear in the text", phrase);
        stored.insert(punkt.id, KBChecklistResult { punkt.id, punkt.text,
                                                    found ? KBChecklistResult::Outcome::passed : KBChecklistResult::Outcome::failed,
                                                    note, true, Date::now() });
    }
    if (!modellPunkte.isEmpty()) {
        const QHash<QString, KBChecklistResult> verdicts = frageModell(modellPunkte, trimmed, modell, protokoll);
        // Each point handed to the model gets an entry, even after a failed call, when verdicts is
        // empty and all of them become unknown.
        for (const KBChecklistItem& punkt : modellPunkte)
            stored.insert(punkt.id, verdicts.value(punkt.id, unanswered(punkt)));
    }

    QList<KBChecklistResult> results;
    QSet<QString> pointIds;
    for (const KBChecklistItem& punkt : punkte) {
        pointIds.insert(punkt.id);
        if (const auto it = stored.constFind(punkt.id); it != stored.cend())
            results.append(*it);
    }
    QStringList ownIds;
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        if (!pointIds.contains(it.key()))
            ownIds.append(it.key());
    }
    // QHash iterates in no fixed order, so the verdicts that belong to no point are sorted to keep
    // the result stable. Points p1 and p2 give p1, p2, _platzhalter.
    JsonValues::sortByCodePoints(ownIds);
    for (const QString& id : ownIds)
        results.append(stored.value(id));
    return results;
}

Modell kernModell(const CancellationToken& cancel)
{
    // The token is captured by value, so the returned function doesn't depend on the caller's
    // object staying alive.
    return [cancel](const QString& system, const QString& user) {
        QString answer = CoreServices::chat(system, user, std::nullopt, QStringLiteral("image/jpeg"), CoreServices::TokenCallback(), cancel);
        // Checked once more after the call, so that an answer which arrives after a cancellation
        // is not evaluated as a normal one.
        cancel.throwIfCancelled();
        return answer;
    };
}

} // namespace Entwurfspruefung
