/*
 * Assembles extraction prompts from a JSON table that is read on first use and then shared by all
 * callers for the rest of the process. ergaenzen asks prompt for each rule that has no text yet,
 * and prompt joins a type's structure with the texts of one language. Missing data comes back as
 * an empty optional, so the rule concerned stays as it was.
 */
#include "content/WeitereAuslesePrompts.h"

#include "content/ContentResource.h"
#include "content/LocalizedContent.h"
#include "foundation/Text.h"

#include <QHash>
#include <QJsonArray>

namespace WeitereAuslesePrompts {
namespace {

struct Data {
    QStringList ids;
    QHash<QString, QString> structures;
    QHash<QString, QHash<QString, QString>> parts;   // language code -> key -> text
};

const Data& data()
{
    // The initialisation of a local static runs once even when several threads arrive first;
    // afterwards the table is only read, so it needs no lock.
    static const Data built = [] {
        Data result;
        const QJsonObject file = ContentResource::object(QStringLiteral("doctypes/further-prompts.json"));
        for (const QJsonValue& id : file.value(QLatin1String("ids")).toArray())
            result.ids.append(id.toString());
        const QJsonObject structures = file.value(QLatin1String("structures")).toObject();
        for (auto it = structures.begin(); it != structures.end(); ++it) {
            if (std::optional<QString> text = ContentResource::text(it.value()))
                result.structures.insert(it.key(), *text);
        }
        const QJsonObject parts = file.value(QLatin1String("parts")).toObject();
        for (auto language = parts.begin(); language != parts.end(); ++language) {
            // operator[] creates the language's entry before any text is read. A language with an
            // empty object therefore still counts in hasOwnParts and gets no English fallback in
            // prompt.
            QHash<QString, QString>& texts = result.parts[language.key()];
            const QJsonObject object = language.value().toObject();
            for (auto it = object.begin(); it != object.end(); ++it) {
                if (it.value().isString())
                    texts.insert(it.key(), it.value().toString());
            }
        }
        return result;
    }();
    return built;
}

} // namespace

const QStringList& ids()
{
    return data().ids;
}

bool hasOwnParts(AppLanguage language)
{
    return data().parts.contains(language.rawValue());
}

std::optional<QString> prompt(const QString& id, AppLanguage language)
{
    const Data& d = data();
    const auto structure = d.structures.constFind(id);
    if (structure == d.structures.cend())
        return std::nullopt;
    // The fallback swaps the whole language, not single texts: a language that is present but
    // lacks "regeln" gives no prompt, even when English has that text.
    auto parts = d.parts.constFind(language.rawValue());
    if (parts == d.parts.cend())
        parts = d.parts.constFind(QStringLiteral("en"));
    if (parts == d.parts.cend())
        return std::nullopt;
    const auto intro = parts->constFind(id);
    const auto rules = parts->constFind(QStringLiteral("regeln"));
    const auto label = parts->constFind(QStringLiteral("text"));
    if (intro == parts->cend() || rules == parts->cend() || label == parts->cend())
        return std::nullopt;
    return *intro + QStringLiteral("\n\n") + *rules + QStringLiteral("\n\n") + *structure + QStringLiteral("\n\n") + *label
        + QLatin1Char('\n') + documentTextPlaceholderToken.toString();
}

Ergebnis ergaenzen(QList<TagRule> rules, AppLanguage language)
{
    Ergebnis result;
    for (TagRule& rule : rules) {
        if (rule.extractionPrompt && !Unicode::trimmed(*rule.extractionPrompt).isEmpty())
            continue;
        // A type without a further prompt yields nothing here, so its blank prompt stays and
        // geaendert is not set for it.
        if (std::optional<QString> filled = prompt(rule.id, language)) {
            rule.extractionPrompt = std::move(filled);
            result.geaendert = true;
        }
    }
    result.rules = std::move(rules);
    return result;
}

} // namespace WeitereAuslesePrompts
