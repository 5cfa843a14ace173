/*
 * Supplies the default document type for photos in each app language from one content resource.
 * The resource is read on first use into a table with one entry per language, which the accessors
 * then share. A prompt consists of a request and an explanation around a skeleton common to the
 * languages, with English sentences as the fallback.
 */
#include "content/PhotoTypeDefaults.h"

#include "content/ContentResource.h"

#include <QJsonArray>

namespace PhotoTypeDefaults {
namespace {

struct Entry {
    QString displayName;
    QStringList keywords;
    std::optional<QString> request;
    std::optional<QString> explanation;
};

struct Data {
    QString skeleton;
    QList<Entry> entries;   // by AppLanguage index
};

const Data& data()
{
    static const Data built = [] {
        Data result;
        const QJsonObject file = ContentResource::object(QStringLiteral("doctypes/photo.json"));
        result.skeleton = ContentResource::text(file.value(QLatin1String("skeleton"))).value_or(QString());
        const QJsonObject languages = file.value(QLatin1String("languages")).toObject();
        for (AppLanguage language : AppLanguage::allCases()) {
            const QJsonObject entry = languages.value(language.rawValue()).toObject();
            Entry e;
            e.displayName = entry.value(QLatin1String("displayName")).toString();
            for (const QJsonValue& keyword : entry.value(QLatin1String("keywords")).toArray())
                e.keywords.append(keyword.toString());
            e.request = ContentResource::text(entry.value(QLatin1String("request")));
            e.explanation = ContentResource::text(entry.value(QLatin1String("explanation")));
            // An entry is added even for a language the resource lacks, because entry() looks it
            // up by index().
            result.entries.append(e);
        }
        return result;
    }();
    return built;
}

const Entry& entry(AppLanguage language)
{
    return data().entries[language.index()];
}

} // namespace

QString displayName(AppLanguage language)
{
    return entry(language).displayName;
}

QStringList keywords(AppLanguage language)
{
    return entry(language).keywords;
}

bool hasOwnPrompt(AppLanguage language)
{
    // Both sentences are needed; with only one, prompt() takes both from English rather than
    // mixing languages.
    return entry(language).request && entry(language).explanation;
}

QString prompt(AppLanguage language)
{
    const Entry& sentences = hasOwnPrompt(language) ? entry(language) : entry(AppLanguage::en);
    // The English entry must hold both sentences, since the fallback is dereferenced without a
    // further test.
    return *sentences.request + QStringLiteral("\n\n") + data().skeleton + QStringLiteral("\n\n") + *sentences.explanation;
}

TagRule rule(AppLanguage language)
{
    return TagRule(QString(id), displayName(language), keywords(language), {}, prompt(language), false);
}

} // namespace PhotoTypeDefaults
