/*
 * Joins a fixed table of project shapes with the texts of one language, matching the two purely by
 * position: project p and document n of the table take entry p and n of the JSON arrays. lawData()
 * supplies the parsed texts, build() walks the table and fills in names, dates, tags and fields,
 * and germanLaw() and englishLaw() only choose the variant. A change of order or count in the
 * table therefore has to be made in both text files as well.
 */
#include "content/demo/DemoBuild.h"

#include "content/ContentResource.h"

#include "foundation/Kalender.h"

#include <QJsonArray>

// The law-firm projects: the firm's basics (deadline memo, text modules, fees) and three cases,
// each reading the basics as its parent. The structure (order, day offsets, folders, tags, field
// values, the one deadline) is here and the same in both variants; the texts are data, one file
// per variant (content/data/demo/law-de.json, law-en.json). A dated line's text holds "%@" where
// the variant's formatter writes its day.
namespace DemoContent {
namespace {

// The values serve as indexes into the "tags" array of the text files, so the order here must be
// the order there.
enum Tag { procedure, clause, fees, client, opposingSide, court, deadlineMatter };
// Indexes the "fields" array of the text files and fieldTypes below; amountInDispute is third and
// so gets the currency type.
enum Field { fileNumber, courtName, amountInDispute };

struct FieldValue {
    Field field;
    const char* value;   // nullptr: the court, the court order's sender up to the comma
};

// `line` counts from 0 within the document's body lines; `offset` is in days from now, negative
// for the past.
struct DatedLine {
    int line;
    int offset;
};

// `hasDeadline` stands last with a default so that the table rows can leave it out; only the court
// order sets it.
struct DocumentShape {
    int letterOffset;
    const char* folderKey;   // nullptr: in no folder
    std::vector<Tag> tags;
    std::vector<FieldValue> fields;
    std::vector<DatedLine> datedLines;
    bool hasDeadline = false;
};

// `isCase` decides whether the project gets folders, fields and a parent, or is itself the parent.
struct ProjectShape {
    const char* icon;
    const char* colorHex;
    bool isCase;
    std::vector<DocumentShape> documents;
};

// The court order's deadline: the end of the period for the defence, four weeks after service.
constexpr int defenceEnd = 18;
constexpr int defenceLeadDays = 5;

// The court order is dated 10 days back and four weeks are 28 days, so its deadline is -10 + 28 =
// 18, the value of defenceEnd. Moving that letter means adjusting the constant, which feeds both
// the dated line and the stored deadline and so keeps them on the same day.
const std::vector<ProjectShape>& shapes()
{
    static const std::vector<ProjectShape> list {
        { "building.2.fill", "#6B7280", false,
          { { -210, nullptr, { procedure }, {}, {} },
            { -180, nullptr, { clause }, {}, {} },
            { -150, nullptr, { fees }, {}, {} } } },
        { "hammer.fill", "#EA580C", true,
          { { -42, "mandant", { client }, { { fileNumber, "2026-118" }, { amountInDispute, "38400" } }, {} },
            { -22, "gegenseite", { opposingSide, deadlineMatter }, { { fileNumber, "2026-118" } }, { { 4, -8 } } },
            { -10, "gericht", { court, deadlineMatter }, { { fileNumber, "2026-118" }, { courtName, nullptr }, { amountInDispute, "38400" } },
              { { 2, -10 }, { 3, defenceEnd }, { 4, 46 } }, true } } },
        { "building.columns.fill", "#2563EB", true,
          { { -16, "mandant", { client }, { { fileNumber, "2026-119" }, { amountInDispute, "150000" } }, { { 3, 12 } } },
            { -6, "gegenseite", { opposingSide, deadlineMatter }, { { fileNumber, "2026-119" } }, { { 4, 5 } } } } },
        { "person.badge.shield.checkmark.fill", "#16A34A", true,
          { { -9, "gegenseite", { opposingSide, deadlineMatter }, { { fileNumber, "2026-120" }, { amountInDispute, "14550" } }, { { 2, 75 }, { 3, -9 } } },
            { -7, "mandant", { client }, { { fileNumber, "2026-120" } }, { { 3, 12 } } } } },
    };
    return list;
}

// These three arrays run in parallel. The keys must equal the folder keys used in the table; they
// are the same in both languages, while the shown names come from the text file.
const char* const folderKeys[] = { "mandant", "gegenseite", "gericht" };
const char* const folderIcons[] = { "person.fill", "person.2.fill", "building.columns.fill" };
const char* const folderColors[] = { "#0D9488", "#8B5CF6", "#2563EB" };
const DemoFieldType fieldTypes[] = { DemoFieldType::string, DemoFieldType::string, DemoFieldType::currency };

// A value that is no array gives an empty list. An item that is no string becomes an empty string,
// so the later items keep their positions.
QStringList texts(const QJsonValue& value)
{
    QStringList result;
    for (const QJsonValue& item : value.toArray())
        result.append(item.toString());
    return result;
}

// A list that is too short gives an empty string instead of an access past its end.
QString at(const QStringList& list, qsizetype index)
{
    return index < list.size() ? list[index] : QString();
}

QList<DemoProject> build(QStringView variant, Date now)
{
    const QJsonObject data = lawData(variant);
    // The same test as in lawData(), so the date format fits the language of the texts.
    const bool isGerman = variant == u"de";
    const DateFormatter dates = formatter(isGerman ? QStringLiteral("de_DE") : QStringLiteral("en_US"),
                                          isGerman ? QStringLiteral("dd.MM.yyyy") : QStringLiteral("MMM d, yyyy"), DateStyle::none);
    // Days from now, each step in a calendar of its own; now itself when the calendar has none.
    auto tage = [now](int days) { return Kalender::current().adding(now, Kalender::Unit::day, days).value_or(now); };

    const QStringList tagNames = texts(data.value(QLatin1String("tags")));
    const QStringList folderNames = texts(data.value(QLatin1String("folders")));
    const QStringList fieldNames = texts(data.value(QLatin1String("fields")));
    const QJsonArray projectTexts = data.value(QLatin1String("projects")).toArray();

    QList<DemoFolder> folders;
    for (int i = 0; i < 3; ++i)
        folders.append({ QLatin1String(folderKeys[i]), at(folderNames, i), QLatin1String(folderIcons[i]), QLatin1String(folderColors[i]) });
    QList<DemoField> fields;
    for (int i = 0; i < 3; ++i)
        fields.append({ at(fieldNames, i), fieldTypes[i] });

    QList<DemoProject> projects;
    QString basicsName;
    // The project without `isCase` has to come before the cases, because they take its name from
    // `basicsName` as their parent.
    for (size_t p = 0; p < shapes().size(); ++p) {
        const ProjectShape& shape = shapes()[p];
        // An index past the end of the array gives an empty object, so a missing entry leads to
        // empty texts, not to a failure.
        const QJsonObject projectText = projectTexts.at(qsizetype(p)).toObject();
        DemoProject project(projectText.value(QLatin1String("name")).toString(), QLatin1String(shape.icon), QLatin1String(shape.colorHex),
                            DemoAudience::law);
        project.subtitle = projectText.value(QLatin1String("subtitle")).toString();
        if (shape.isCase) {
            project.folders = folders;
            project.fields = fields;
            project.parentNames = { basicsName };
        } else {
            project.canBeParent = true;
            basicsName = project.name;
        }
        const QJsonArray documentTexts = projectText.value(QLatin1String("documents")).toArray();
        for (size_t n = 0; n < shape.documents.size(); ++n) {
            const DocumentShape& doc = shape.documents[n];
            const QJsonObject text = documentTexts.at(qsizetype(n)).toObject();
            QStringList lines = texts(text.value(QLatin1String("lines")));
            // Each dated line takes one day: with 20 March 2026 as now, an offset of -10 is
            // written "10.03.2026" in German and "Mar 10, 2026" in English. Line numbers beyond
            // the text are skipped.
            for (const DatedLine& dated : doc.datedLines) {
                if (dated.line < lines.size())
                    lines[dated.line] = filled(lines[dated.line], { dates.text(tage(dated.offset)) });
            }
            DemoDocument document(text.value(QLatin1String("filename")).toString(), text.value(QLatin1String("sender")).toString(),
                                  text.value(QLatin1String("title")).toString(), lines);
            // Set only when the key is present, so that a letter without terms stays distinct from
            // one whose list is empty.
            if (text.contains(QLatin1String("secondPage")))
                document.secondPage = texts(text.value(QLatin1String("secondPage")));
            if (doc.folderKey)
                document.folderKey = QLatin1String(doc.folderKey);
            for (Tag tag : doc.tags)
                document.tags.append(at(tagNames, tag));
            for (const FieldValue& value : doc.fields) {
                // Taking the court from the sender keeps the field and the letterhead the same:
                // "Regional Court, Chamber 4" gives "Regional Court". A sender without a comma is
                // used whole.
                const QString shown = value.value ? QLatin1String(value.value) : document.sender.section(QLatin1Char(','), 0, 0);
                document.fieldValues.insert(at(fieldNames, value.field), shown);
            }
            document.letterDate = tage(doc.letterOffset);
            if (doc.hasDeadline) {
                DemoDeadline deadline(tage(defenceEnd));
                deadline.leadDays = defenceLeadDays;
                document.deadline = deadline;
            }
            project.documents.append(document);
        }
        projects.append(project);
    }
    return projects;
}

} // namespace

// The first call parses both files, whichever variant it asks for. Any variant other than exactly
// "de" gets the English texts.
QJsonObject lawData(QStringView variant)
{
    // Parsed once and held: the texts are constant for the life of the process.
    static const QJsonObject german = ContentResource::object(QStringLiteral("demo/law-de.json"));
    static const QJsonObject english = ContentResource::object(QStringLiteral("demo/law-en.json"));
    return variant == u"de" ? german : english;
}

// Reads the same list that build() takes tag names from, so these names match the tags on the
// documents.
QStringList lawTags(QStringView variant)
{
    return texts(lawData(variant).value(QLatin1String("tags")));
}

QList<DemoProject> germanLaw(Date now)
{
    return build(u"de", now);
}

QList<DemoProject> englishLaw(Date now)
{
    return build(u"en", now);
}

} // namespace DemoContent
