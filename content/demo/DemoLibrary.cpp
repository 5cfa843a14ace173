/*
 * Builds the demo library of a language, narrows it to the requested audiences, and turns chat
 * citations into JSON. A call to projects() runs through library(), which hands the freshly built
 * library to selected(), so one filter serves both. sourcesJSON() stands apart and works only on
 * the citations and the table of ids its caller passes in.
 */
#include "content/demo/DemoContent.h"

#include "content/demo/DemoBuild.h"
#include "content/demo/DemoWorte.h"

#include "foundation/JsonWriter.h"
#include "foundation/Text.h"

#include <QJsonArray>
#include <QJsonObject>

namespace DemoContent {

DemoLibrary selected(DemoLibrary built, const QSet<DemoAudience>& audiences)
{
    QList<DemoProject> kept;
    QSet<QString> tagsInUse;
    for (DemoProject& project : built.projects) {
        if (!audiences.contains(project.audience))
            continue;
        // Later versions count as well, so a tag carried only by a new version stays in the
        // library.
        for (const QList<DemoDocument>* list : { &project.documents, &project.newVersions }) {
            for (const DemoDocument& document : *list) {
                for (const QString& tag : document.tags)
                    tagsInUse.insert(tag);
            }
        }
        // Moved only after its tags were read, since the move may leave the project's lists empty.
        kept.append(std::move(project));
    }
    QList<DemoTag> tags;
    // Walking the built tags keeps their order. With no audience given, no tag is in use and the
    // result is empty.
    for (DemoTag& tag : built.tags) {
        if (tagsInUse.contains(tag.name))
            tags.append(std::move(tag));
    }
    return DemoLibrary(tags, kept);
}

DemoLibrary library(QStringView languageCode, const QSet<DemoAudience>& audiences, Date now)
{
    // The builder always builds the whole library of the language; the audiences only select.
    DemoLibrary built = Unicode::lowercased(languageCode).startsWith(QLatin1String("de"))
        ? german(now)
        : aus(DemoWorte::worte(languageCode).value_or(DemoWorte::en()), now);
    return selected(std::move(built), audiences);
}

QList<DemoProject> projects(DemoAudience audience, QStringView languageCode, Date now)
{
    return library(languageCode, { audience }, now).projects;
}

std::optional<QString> sourcesJSON(const QList<DemoCitation>& citations, const QHash<QString, QString>& docIds)
{
    // File names match as the same text: letter case, blanks and extensions count, the
    // normalisation form does not.
    QHash<QString, QString> byName;
    for (auto it = docIds.begin(); it != docIds.end(); ++it)
        byName.insert(Unicode::nfc(it.key()), it.value());
    QJsonArray sources;
    for (const DemoCitation& citation : citations) {
        const auto found = byName.constFind(Unicode::nfc(citation.filename));
        // A citation whose file has no id is left out: three citations with one unknown name give
        // two entries.
        if (found == byName.constEnd())
            continue;
        sources.append(QJsonObject { { QStringLiteral("document"), citation.filename },
                                     { QStringLiteral("page"), QJsonValue(qint64(citation.page)) },
                                     { QStringLiteral("docId"), *found },
                                     { QStringLiteral("type"), QStringLiteral("document") } });
    }
    // No match gives no value at all, not the text "[]".
    if (sources.isEmpty())
        return std::nullopt;
    return QString::fromUtf8(JsonWriter::compact(sources, /*escapeSlashes=*/true));
}

} // namespace DemoContent
