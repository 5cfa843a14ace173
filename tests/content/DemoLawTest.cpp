/*
 * Builds the law demo projects in German and in English for one fixed moment and holds both
 * against the same tables, so the two languages must agree in structure, order and dates while
 * wording, number format and a few line counts differ. The tables name tags and fields by position
 * and dates as days from now; the test turns positions into words through lawTags() and the
 * project's fields, and offsets into dates through days(). Each variant also leaves behind a list
 * of its dates, and the two lists are compared at the end.
 */
#include "content/demo/DemoBuild.h"

#include "support/QtPrinters.h"
#include "support/ScopedTimeZone.h"

#include "DemoTestSupport.h"

#include <gtest/gtest.h>

using namespace DemoTest;

namespace {

// What differs between the languages: the builder to call, the text between the two parties in a
// case name, the date format, and line counts.
struct Variant {
    const char* code;
    QList<DemoProject> (*build)(Date);
    const char* separator;
    const char* locale;
    const char* pattern;
    // The first two count the lines and second-page lines of the first project's first document,
    // the third the lines of its second document.
    int memoLines, memoSecondPage, moduleLines;
};

const Variant variants[] = {
    { "de", &DemoContent::germanLaw, " ./. ", "de_DE", "dd.MM.yyyy", 7, 5, 5 },
    { "en", &DemoContent::englishLaw, " v. ", "en_US", "MMM d, yyyy", 6, 4, 4 },
};

// Each value is an index into lawTags(), so the order must match that list. client, opposing and
// court must also stay consecutive: the folder check reads tags[client + f] for folders 0 to 2.
enum Role { procedure, clause, fees, client, opposing, court, deadlineMatter };
// Indexes into a project's fields: the court's name is field 1 and the currency amount field 2.
enum FieldRole { fileNumber, courtName, amount };

struct ExpectedDocument {
    // Calendar days from now, negative for the past.
    int letterOffset;
    // nullptr expects a document without a folder key.
    const char* folderKey;
    std::vector<Role> tags;
    std::vector<std::pair<FieldRole, const char*>> fields;   // nullptr: the court's name
    // -2 selects moduleLines; any other count holds for both languages.
    int lines;                                                // -1: the variant's count
};

// The outer position is the project, the inner one the document, and both are compared by index,
// so rows must keep the builders' order. deadlineMatter stands in four rows, the total the test
// expects.
const std::vector<std::vector<ExpectedDocument>> expectedDocuments {
    { { -210, nullptr, { procedure }, {}, -1 }, { -180, nullptr, { clause }, {}, -2 }, { -150, nullptr, { fees }, {}, 6 } },
    { { -42, "mandant", { client }, { { fileNumber, "2026-118" }, { amount, "38400" } }, 5 },
      { -22, "gegenseite", { opposing, deadlineMatter }, { { fileNumber, "2026-118" } }, 6 },
      { -10, "gericht", { court, deadlineMatter }, { { fileNumber, "2026-118" }, { courtName, nullptr }, { amount, "38400" } }, 6 } },
    { { -16, "mandant", { client }, { { fileNumber, "2026-119" }, { amount, "150000" } }, 5 },
      { -6, "gegenseite", { opposing, deadlineMatter }, { { fileNumber, "2026-119" } }, 5 } },
    { { -9, "gegenseite", { opposing, deadlineMatter }, { { fileNumber, "2026-120" }, { amount, "14550" } }, 6 },
      { -7, "mandant", { client }, { { fileNumber, "2026-120" } }, 5 } },
};

// project, document and line count from zero; offset is in days from now, not from the letter's
// date.
struct DatedLine {
    int project, document, line, offset;
    bool closing;   // a closing phrase (German) or a full stop (English) follows the date
};
// With now on 20 March 2026, offset 18 gives 7 April, 46 gives 5 May and 75 gives 3 June.
const DatedLine datedLines[] = {
    { 1, 1, 4, -8, false }, { 1, 2, 2, -10, false }, { 1, 2, 3, 18, false }, { 1, 2, 4, 46, true }, { 2, 0, 3, 12, true },
    { 2, 1, 4, 5, false },  { 3, 0, 2, 75, false },  { 3, 0, 3, -9, false }, { 3, 1, 3, 12, false },
};

Date days(Date now, int n)
{
    // Adding calendar days keeps the local time of day across a clock change, which adding
    // multiples of 24 hours would not.
    return *Kalender::current().adding(now, Kalender::Unit::day, n);
}

} // namespace

TEST(DemoLaw, BothVariantsHaveTheSameShape)
{
    // The zone has to be in place before at() makes the first date. Berlin's clocks go forward on
    // 29 March 2026, so the offsets 12, 18, 46 and 75 cross the change.
    const ScopedTimeZone zone("Europe/Berlin");
    const Date now = at(2026, 3, 20, 10, 0);
    const char* const icons[] = { "building.2.fill", "hammer.fill", "building.columns.fill", "person.badge.shield.checkmark.fill" };
    const char* const colours[] = { "#6B7280", "#EA580C", "#2563EB", "#16A34A" };
    // The first project is the parent of the others and has no file number; its nullptr is never
    // read, as that branch handles p == 0 apart.
    const char* const fileNumbers[] = { nullptr, "2026-118", "2026-119", "2026-120" };
    // For each variant, every document's letter date and its deadline date if it has one, in
    // document order.
    QList<QList<std::pair<Date, std::optional<Date>>>> datesOfVariant;

    for (const Variant& v : variants) {
        SCOPED_TRACE(v.code);
        const QStringList tags = DemoContent::lawTags(QString::fromLatin1(v.code));
        // Stops the test on a wrong size, since the Role values index this list up to 6.
        ASSERT_EQ(tags.size(), 7);
        const QList<DemoProject> projects = v.build(now);
        ASSERT_EQ(projects.size(), 4);
        const DemoContent::DateFormatter dates = DemoContent::formatter(QLatin1String(v.locale), QLatin1String(v.pattern), DemoContent::DateStyle::none);
        QList<std::pair<Date, std::optional<Date>>> variantDates;
        int withDeadline = 0, deadlineMatters = 0;
        for (int p = 0; p < 4; ++p) {
            const DemoProject& project = projects[p];
            SCOPED_TRACE(project.name.toStdString());
            EXPECT_EQ(project.icon, QLatin1String(icons[p]));
            EXPECT_EQ(project.colorHex, QLatin1String(colours[p]));
            EXPECT_EQ(project.audience, DemoAudience::law);
            EXPECT_TRUE(project.smartFolders.isEmpty() && project.newVersions.isEmpty() && !project.chat);
            EXPECT_TRUE(project.subtitle.contains(QStringLiteral(" – ")));
            if (p == 0) {
                EXPECT_TRUE(project.canBeParent);
                EXPECT_TRUE(project.folders.isEmpty() && project.fields.isEmpty() && project.parentNames.isEmpty());
            } else {
                EXPECT_TRUE(project.name.startsWith(QLatin1String(fileNumbers[p]) + QLatin1Char(' ')));
                // Projects 1 and 3 are named after two parties, which the file name checks below
                // split at the separator; project 2 must not contain it.
                EXPECT_EQ(project.name.contains(QLatin1String(v.separator)), p != 2);
                EXPECT_FALSE(project.canBeParent);
                EXPECT_EQ(project.parentNames, QStringList { projects[0].name });
                ASSERT_EQ(project.folders.size(), 3);
                const char* const keys[] = { "mandant", "gegenseite", "gericht" };
                for (int f = 0; f < 3; ++f) {
                    EXPECT_EQ(project.folders[f].key, QLatin1String(keys[f]));
                    // The folder names are the client, opposing-side and court tags, numbered.
                    EXPECT_EQ(project.folders[f].name, QStringLiteral("0%1 %2").arg(f + 1).arg(tags[client + f]));
                }
                EXPECT_EQ(project.folders[0].icon, QStringLiteral("person.fill"));
                EXPECT_EQ(project.folders[2].colorHex, QStringLiteral("#2563EB"));
                ASSERT_EQ(project.fields.size(), 3);
                EXPECT_EQ(project.fields[1].name, tags[court]);
                EXPECT_EQ(project.fields[2].type, DemoFieldType::currency);
                EXPECT_EQ(project.fields[0].type, DemoFieldType::string);
            }
            const auto& expected = expectedDocuments[size_t(p)];
            ASSERT_EQ(project.documents.size(), qsizetype(expected.size()));
            for (size_t n = 0; n < expected.size(); ++n) {
                const DemoDocument& d = project.documents[qsizetype(n)];
                const ExpectedDocument& e = expected[n];
                SCOPED_TRACE(d.filename.toStdString());
                EXPECT_EQ(d.letterDate, days(now, e.letterOffset));
                EXPECT_EQ(d.folderKey, e.folderKey ? std::optional<QString>(QLatin1String(e.folderKey)) : std::nullopt);
                QStringList expectedTags;
                for (Role role : e.tags)
                    expectedTags.append(tags[role]);
                EXPECT_EQ(d.tags, expectedTags);
                deadlineMatters += d.tags.contains(tags[deadlineMatter]);
                QHash<QString, QString> values;
                // A nullptr value stands for the sender's text before its first comma. The whole
                // hash is compared, so an extra field fails as well as a missing one.
                for (const auto& [field, value] : e.fields)
                    values.insert(project.fields[field].name, value ? QLatin1String(value) : d.sender.section(u',', 0, 0));
                EXPECT_EQ(d.fieldValues, values);
                const int lines = e.lines == -1 ? v.memoLines : e.lines == -2 ? v.moduleLines : e.lines;
                EXPECT_EQ(d.lines.size(), lines);
                EXPECT_EQ(d.secondPage.has_value(), p == 0 && n == 0);
                if (d.secondPage) {
                    EXPECT_EQ(d.secondPage->size(), v.memoSecondPage);
                }
                EXPECT_FALSE(d.note);
                EXPECT_TRUE(d.filename.endsWith(QLatin1String(".pdf")));
                // Counts actual deadlines, apart from the deadline tag: four documents carry the
                // tag, but only the court order has a deadline.
                if (d.deadline)
                    ++withDeadline;
                variantDates.append({ d.letterDate, d.deadline ? std::optional<Date>(d.deadline->date) : std::nullopt });
            }
        }
        EXPECT_EQ(withDeadline, 1);
        EXPECT_EQ(deadlineMatters, 4);

        // The court order: served ten days ago, its period ends 28 days later, four weeks.
        const DemoDocument& order = projects[1].documents[2];
        ASSERT_TRUE(order.deadline);
        EXPECT_EQ(order.deadline->leadDays, 5);
        EXPECT_FALSE(order.deadline->isReminder || order.deadline->payment);
        EXPECT_EQ(local(order.deadline->date), QStringLiteral("2026-04-07 10:00"));
        EXPECT_EQ(order.deadline->date.timeIntervalSince(now), 431 * 3600.0) << "summer time began in between";
        EXPECT_EQ(local(order.letterDate), QStringLiteral("2026-03-10 10:00"));
        EXPECT_EQ(order.fieldValues.value(projects[1].fields[1].name), order.sender.left(order.sender.indexOf(u',')));
        EXPECT_EQ(local(projects[0].documents[0].letterDate), QStringLiteral("2025-08-22 10:00"));
        // Written-out dates pin the format itself, while the loop below takes its expected text
        // from formatter(). They are now plus 18 and plus 75 days.
        EXPECT_TRUE(order.lines[3].endsWith(QLatin1String(v.code) == QLatin1String("de") ? QStringLiteral("07.04.2026") : QStringLiteral("Apr 7, 2026")));
        EXPECT_TRUE(projects[3].documents[0].lines[2].endsWith(QLatin1String(v.code) == QLatin1String("de") ? QStringLiteral("03.06.2026") : QStringLiteral("Jun 3, 2026")));

        // Every dated line is its label and the variant's date, and only the two marked ones go
        // on after it: a phrase in German, a full stop in English.
        for (const DatedLine& dated : datedLines) {
            const QString line = projects[dated.project].documents[dated.document].lines[dated.line];
            const QString date = dates.text(days(now, dated.offset));
            // Without a match indexOf() would give -1 and the remainder below would be cut at the
            // wrong place, so the test stops here.
            ASSERT_TRUE(line.contains(date)) << line.toStdString() << " lacks " << date.toStdString();
            const QString after = line.mid(line.indexOf(date) + date.size());
            if (!dated.closing)
                EXPECT_TRUE(after.isEmpty()) << line.toStdString();
            else if (QLatin1String(v.code) == QLatin1String("de"))
                EXPECT_TRUE(after.size() > 2 && after.front() == u',') << line.toStdString();
            else
                EXPECT_EQ(after, QStringLiteral(".")) << line.toStdString();
        }

        // Five file names end in a party's short name, taken from the case names.
        const QString counselFor118 = projects[1].name.section(QLatin1String(v.separator), 1);
        // Everything after the first separator is the second party, so "2026-120 A v. B" gives
        // "B".
        const QString employer = projects[3].name.section(QLatin1String(v.separator), 1);
        // The word after the file number, "A" in such a name; this works only while the client's
        // short name is a single word.
        const QString client118 = projects[1].name.section(u' ', 1, 1);
        const QString client120 = projects[3].name.section(u' ', 1, 1);
        EXPECT_TRUE(projects[1].documents[0].filename.endsWith(QLatin1Char(' ') + client118 + QLatin1String(".pdf")));
        EXPECT_TRUE(projects[1].documents[1].filename.endsWith(QLatin1Char(' ') + counselFor118 + QLatin1String(".pdf")));
        EXPECT_TRUE(projects[3].documents[0].filename.endsWith(QLatin1Char(' ') + employer + QLatin1String(".pdf")));
        EXPECT_TRUE(projects[3].documents[1].filename.endsWith(QLatin1Char(' ') + client120 + QLatin1String(".pdf")));
        // The court order's caption: the building firm against the client.
        EXPECT_TRUE(order.lines[0].endsWith(QLatin1String(v.separator) + client118));
        // 38,400 in the client's letter and the court order; 14,550 is three monthly salaries.
        const QString amount38400 = QLatin1String(v.code) == QLatin1String("de") ? QStringLiteral("38.400,00 €") : QStringLiteral("€38,400.00");
        EXPECT_TRUE(projects[1].documents[0].lines.join(u' ').contains(amount38400));
        EXPECT_TRUE(order.lines.last().contains(amount38400));
        // The letter's last line shows one month's salary, while its amount field holds 3 × 4,850
        // = 14,550.
        const QString salary = QLatin1String(v.code) == QLatin1String("de") ? QStringLiteral("4.850,00 €") : QStringLiteral("€4,850.00");
        EXPECT_TRUE(projects[3].documents[0].lines.last().contains(salary));
        datesOfVariant.append(variantDates);
    }
    // Both variants date their documents alike, document for document.
    ASSERT_EQ(datesOfVariant.size(), 2);
    // List equality is sensitive to order, and a missing deadline equals only another missing one.
    EXPECT_TRUE(datesOfVariant[0] == datesOfVariant[1]);
}
