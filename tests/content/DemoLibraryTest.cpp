/*
 * Builds the demo library at a fixed moment in a fixed time zone and checks it as data, without
 * drawing any letters. Most tests first set the zone, then make the moment with at(), then call
 * DemoContent::library, and either walk the result or compare its dump() text with that of another
 * build. That order matters, because both at() and the builder read the zone in force. The walks
 * address projects, documents and lines by position, so the catalogue's order is part of what is
 * tested. The remaining tests feed small hand-made inputs to the helpers around the library: the
 * selection by audience, the text checks, the stored chat sources and the filling of placeholders.
 */
#include "content/demo/DemoBuild.h"
#include "content/demo/DemoContent.h"
#include "content/demo/DemoWorte.h"
#include "content/demo/DemoWorteCheck.h"

#include "support/QtPrinters.h"
#include "support/ScopedTimeZone.h"

#include "DemoTestSupport.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace DemoTest;

namespace {

// Asking for these four gives the whole catalogue of eight projects and fourteen tags that the
// tests below count.
const QSet<DemoAudience> everyone { DemoAudience::family, DemoAudience::home, DemoAudience::business, DemoAudience::law };

// One entry per line, for the failure messages of the text checks.
std::string joined(const QStringList& lines)
{
    return lines.join(u'\n').toStdString();
}

// Every text of a library that a person reads, with where it stands.
QList<std::pair<QString, QString>> allTexts(const DemoLibrary& library)
{
    QList<std::pair<QString, QString>> texts;
    for (const DemoTag& tag : library.tags)
        texts.append({ QStringLiteral("tag"), tag.name });
    for (const DemoProject& p : library.projects) {
        // A project's name serves as its own place, so a failure on the name still says which
        // project it is.
        texts.append({ p.name, p.name });
        texts.append({ p.name, p.subtitle });
        for (const DemoFolder& f : p.folders)
            texts.append({ p.name, f.name });
        for (const DemoField& f : p.fields)
            texts.append({ p.name, f.name });
        // Name and query are checked as one text; the blank between them keeps a "%" at the end of
        // one and an "@" at the start of the other from looking like a placeholder.
        for (const DemoSmartFolder& s : p.smartFolders)
            texts.append({ p.name, s.name + QLatin1Char(' ') + s.query });
        if (p.chat) {
            texts.append({ p.name, p.chat->title });
            for (const DemoTurn& t : p.chat->turns)
                texts.append({ p.chat->title, t.text });
        }
    }
    // The walk covers the later versions as well as the documents, so replaced texts are searched
    // too. An absent second page adds no entry and an absent note adds an empty one, which cannot
    // hold a placeholder.
    forEachDocument(library, [&](const DemoProject&, const DemoDocument& d, bool) {
        for (const QString& text : QStringList { d.filename, d.sender, d.title } + d.lines + d.secondPage.value_or(QStringList())
                 + QStringList(d.fieldValues.values()) + QStringList(d.fieldValues.keys()) + QStringList { d.note.value_or(QString()) })
            texts.append({ d.filename, text });
    });
    return texts;
}

} // namespace

// The catalogue's invariants in every language.
TEST(DemoLibrary, EveryLanguageHoldsTheWholeCatalogue)
{
    // The zone has to be set before at() is called: the moment is given as local wall-clock time,
    // and the library's days are local days.
    const ScopedTimeZone zone("Europe/Berlin");
    const Date now = at(2026, 3, 31, 9, 15);
    // The expected deadlines, computed once straight from the moment, since they do not depend on
    // the language. Each becomes one line of compact JSON and the lines are sorted, so they can be
    // compared with what the documents carry regardless of the documents' order. Duplicates are
    // kept on purpose: a deadline standing on two documents makes the lists differ.
    const QString fristen = [&] {
        const DemoContent::Dates dates(now);
        const DemoContent::Fristen f(dates, now);
        QStringList all;
        for (const DemoDeadline* d : { &f.tournament, &f.camp, &f.accident, &f.fridge, &f.washer, &f.contents, &f.utility, &f.power,
                                       &f.lease, &f.quote, &f.invoice, &f.supplier, &f.maintenance, &f.tax })
            all.append(QString::fromUtf8(QJsonDocument(dump(*d)).toJson(QJsonDocument::Compact)));
        all.sort();
        return all.join(u'\n');
    }();
    // Matches a citation marker such as "[2]" and captures its number.
    static const QRegularExpression marker(QStringLiteral("\\[([0-9]+)\\]"));

    for (const QString& code : allCodes()) {
        SCOPED_TRACE(code.toStdString());
        const DemoLibrary library = DemoContent::library(code, everyone, now);
        // These sizes are asserted, not merely expected, because the code below indexes projects
        // up to 7 and tags at 7 without looking again. A wrong size therefore ends the test, and
        // the languages after it are not reached.
        ASSERT_EQ(library.tags.size(), 14);
        ASSERT_EQ(library.projects.size(), 8);
        // Tags are referred to by their translated names, so two tags translated alike would
        // become one; a set smaller than fourteen shows that.
        QSet<QString> tagNames;
        for (const DemoTag& tag : library.tags)
            tagNames.insert(tag.name);
        EXPECT_EQ(tagNames.size(), 14);
        // Filled before the main loop, so a project may name a parent that stands later in the
        // list.
        QSet<QString> projectNames;
        for (const DemoProject& p : library.projects)
            projectNames.insert(p.name);

        int documents = 0, versions = 0, lawDocuments = 0;
        QStringList deadlines;
        for (int i = 0; i < 8; ++i) {
            const DemoProject& p = library.projects[i];
            SCOPED_TRACE(p.name.toStdString());
            // Positions 0 to 3 are the everyday projects and 4 to 7 the law projects; the
            // index-based checks further down rely on this split.
            EXPECT_EQ(p.audience == DemoAudience::law, i >= 4);
            QSet<QString> folderKeys, fieldNames, filenames;
            for (const DemoFolder& f : p.folders)
                folderKeys.insert(f.key);
            for (const DemoField& f : p.fields)
                fieldNames.insert(f.name);
            // A query is "#" followed by a tag's name: "#Angebot" is looked up as "Angebot" and
            // must be a tag of the same language.
            for (const DemoSmartFolder& s : p.smartFolders)
                EXPECT_TRUE(s.query.startsWith(u'#') && tagNames.contains(s.query.mid(1))) << s.query.toStdString();
            for (const QString& parent : p.parentNames)
                EXPECT_TRUE(projectNames.contains(parent) && parent != p.name) << parent.toStdString();
            // How many pages each document has, for checking the chat's citations below. Only the
            // documents are entered, not their later versions.
            QHash<QString, int> pagesOf;
            for (const DemoDocument& d : p.documents) {
                filenames.insert(d.filename);
                pagesOf.insert(d.filename, d.secondPage ? 2 : 1);
                // The conditional yields the counter itself, not a copy, so the increment lands in
                // whichever of the two was chosen.
                ++(p.audience == DemoAudience::law ? lawDocuments : documents);
                // Deadlines in law projects are left out, because the expected list holds only the
                // fourteen of the other projects.
                if (d.deadline && p.audience != DemoAudience::law)
                    deadlines.append(QString::fromUtf8(QJsonDocument(dump(*d.deadline)).toJson(QJsonDocument::Compact)));
            }
            EXPECT_EQ(filenames.size(), p.documents.size()) << "file names within a project differ";
            for (const DemoDocument& v : p.newVersions) {
                ++versions;
                // A version belongs to its document through the file name alone. Its deadline is
                // ruled out here because the loop that collects deadlines reads only the documents
                // and would not notice one.
                EXPECT_TRUE(filenames.contains(v.filename)) << v.filename.toStdString();
                EXPECT_FALSE(v.deadline);
            }
            // Wrapping the single project in a library lets the same walk visit its documents and
            // versions. It has to be done per project, since folder keys and field names are valid
            // only within their own project.
            forEachDocument(DemoLibrary({}, { p }), [&](const DemoProject&, const DemoDocument& d, bool) {
                SCOPED_TRACE(d.filename.toStdString());
                EXPECT_TRUE(d.filename.endsWith(QLatin1String(".pdf")));
                if (d.folderKey) {
                    EXPECT_TRUE(folderKeys.contains(*d.folderKey)) << d.folderKey->toStdString();
                }
                for (const QString& tag : d.tags)
                    EXPECT_TRUE(tagNames.contains(tag)) << tag.toStdString();
                for (auto it = d.fieldValues.begin(); it != d.fieldValues.end(); ++it)
                    EXPECT_TRUE(fieldNames.contains(it.key())) << it.key().toStdString();
                // Fifteen lines are what the letter's layout can hold with its signature still on
                // the page. The signature's baseline is at 543 − 34 × n: 33 for fifteen lines, but
                // −1 for sixteen, which is below the bottom edge.
                EXPECT_LE(d.lines.size(), 15);
            });
            // Every citation names a document of the project and a page it has; every marker
            // of the answer points at one of its citations, and each citation is pointed at.
            if (p.chat) {
                // Asserted because the loop indexes four turns: questions at 0 and 2, answers at 1
                // and 3.
                ASSERT_EQ(p.chat->turns.size(), 4);
                for (int t = 0; t < 4; ++t) {
                    const DemoTurn& turn = p.chat->turns[t];
                    EXPECT_EQ(turn.isUser, t % 2 == 0);
                    // A set, so an answer may point at the same citation several times.
                    QSet<int> used;
                    for (const QRegularExpressionMatch& m : marker.globalMatch(turn.text))
                        used.insert(m.captured(1).toInt());
                    if (turn.isUser) {
                        EXPECT_TRUE(turn.citations.isEmpty() && used.isEmpty());
                        continue;
                    }
                    // Range and count together prove that each citation is pointed at. With three
                    // citations, the markers [1] [3] [3] give the set {1, 3}, which fails the
                    // count; [1] [2] [4] has the right count but fails the range.
                    for (int n : used)
                        EXPECT_TRUE(n >= 1 && n <= turn.citations.size()) << turn.text.toStdString();
                    EXPECT_EQ(used.size(), turn.citations.size()) << turn.text.toStdString();
                    for (const DemoCitation& c : turn.citations) {
                        EXPECT_TRUE(pagesOf.contains(c.filename)) << c.filename.toStdString();
                        // A second page can be cited only where the document has one. For an
                        // unknown file name value() gives 0, so no page passes.
                        EXPECT_TRUE(c.page >= 1 && c.page <= pagesOf.value(c.filename)) << c.filename.toStdString() << " page " << c.page;
                    }
                }
            } else {
                // Only a law project may come without a chat.
                EXPECT_EQ(p.audience, DemoAudience::law);
            }
        }
        // Together 19 + 2 + 10 make the 31 letters that the walk over a whole library visits in
        // each language.
        EXPECT_EQ(documents, 19);
        EXPECT_EQ(versions, 2);
        EXPECT_EQ(lawDocuments, 10);
        // Each of the fourteen deadlines stands on exactly one document.
        deadlines.sort();
        // Compared as one text, so a deadline that is absent, doubled or shifted by a day shows up
        // in the printed difference.
        EXPECT_EQ(deadlines.join(u'\n'), fristen);

        // No placeholder is left anywhere, and the year values stand where the catalogue puts them.
        for (const auto& [where, text] : allTexts(library))
            EXPECT_FALSE(text.contains(QLatin1String("%@"))) << where.toStdString() << ": " << text.toStdString();
        // The literals from here on belong to the moment of 31 March 2026 and to the catalogue's
        // present order. Changing the moment or moving a project, document or line means revising
        // them together.
        const DemoProject& books = library.projects[3];
        EXPECT_TRUE(books.name.contains(QLatin1String("2026"))) << books.name.toStdString();
        EXPECT_TRUE(library.projects[1].documents[1].title.contains(QLatin1String("2023-04")));
        EXPECT_TRUE(books.documents[1].lines[0].contains(QLatin1String("RV-2024-0448")));
        EXPECT_TRUE(library.projects[0].documents[1].title.contains(QLatin1String("2025/2026")));
        EXPECT_TRUE(library.projects[0].documents[2].lines[0].contains(QLatin1String("2016")));
        EXPECT_TRUE(library.projects[2].documents[1].lines[5].contains(QLatin1String("41")));
        EXPECT_TRUE(library.projects[1].documents[4].filename.contains(QLatin1String("2026")));
        EXPECT_TRUE(library.projects[1].documents[4].title.contains(QLatin1String("2025")));
        EXPECT_TRUE(books.documents[2].filename.contains(QLatin1String("2025")));
        EXPECT_EQ(local(library.projects[1].documents[5].letterDate), QStringLiteral("2025-11-20 12:00"));
        // The invoice the second customer answer cites is the invoice, both named with the year.
        EXPECT_EQ(library.projects[2].chat->turns[3].citations[0].filename, library.projects[2].documents[3].filename);
        // Decides the decimal separator of the amounts and the language of the law projects. The
        // codes looped over here need no prefix rule; that one is tested separately below.
        const bool german = code == u"de";
        // The values are looked up by the field's name as this language has it, because the keys
        // of fieldValues are translated as well. An absent entry reads as an empty string, so it
        // fails the comparison instead of stopping the test.
        const QStringList fieldValues { library.projects[2].documents[0].fieldValues.value(library.projects[2].fields[0].name),
                                        library.projects[2].documents[1].fieldValues.value(library.projects[2].fields[0].name),
                                        library.projects[2].documents[2].fieldValues.value(library.projects[2].fields[0].name),
                                        library.projects[2].documents[3].fieldValues.value(library.projects[2].fields[0].name),
                                        books.documents[0].fieldValues.value(books.fields[0].name),
                                        books.documents[1].fieldValues.value(books.fields[0].name),
                                        books.documents[2].fieldValues.value(books.fields[0].name),
                                        library.projects[1].documents[2].fieldValues.value(library.projects[1].fields[1].name),
                                        books.documents[2].fieldValues.value(books.fields[1].name) };
        // Numbers and references are the same in every language; only the two amounts differ, and
        // only in the separator. They carry no thousands separator and no currency: "1912,00", not
        // "1.912,00 €".
        EXPECT_EQ(fieldValues, (QStringList { "2026-0117", "AB-2026-0293", "LS-2026-4711", "2026-0641", "KB-2026-20714", "RV-2024-0448",
                                              "12 345/6789", german ? "899,00" : "899.00", german ? "1912,00" : "1912.00" }));
        // Asked with contains(), because value() would return an empty string both for an absent
        // entry and for an empty one.
        EXPECT_FALSE(library.projects[2].documents[2].fieldValues.contains(library.projects[2].fields[1].name)) << "the delivery note has no amount";
        // The serial and tax numbers in the letters are those of the field values.
        EXPECT_TRUE(library.projects[1].documents[2].lines[1].contains(QLatin1String("NF-320-7741962")));
        EXPECT_TRUE(books.documents[2].lines[0].contains(QLatin1String("12 345/6789")));
        // The law projects: German for German, English for every other code.
        EXPECT_EQ(library.projects[4].name, german ? QStringLiteral("Kanzlei-Grundlagen") : QStringLiteral("Firm Basics"));
        // Seven tags of the everyday projects come first, so index 7 is the first law tag.
        EXPECT_EQ(library.tags[7].name, german ? QStringLiteral("Verfahren") : QStringLiteral("Procedure"));
    }
}

// Which library a code and a set of audiences give. Whole libraries are compared through dump(),
// so a difference in a single text, date or tag is enough to fail.
TEST(DemoLibrary, AssemblyByCodeAndAudience)
{
    const ScopedTimeZone zone("Europe/Berlin");
    const Date now = at(2026, 3, 31, 9, 15);
    const QString german = dump(DemoContent::library(u"de", everyone, now));
    const QString english = dump(DemoContent::library(u"en", everyone, now));
    // Without this difference the two loops below would prove nothing, since each tells German
    // from English only by comparing with these texts.
    EXPECT_NE(german, english);
    // German by the first two letters in any case; codes without a record give English.
    for (const char16_t* code : { u"DE", u"de-AT", u"de_ch", u"deu", u"De-Latn" })
        EXPECT_EQ(dump(DemoContent::library(code, everyone, now)), german) << QString::fromUtf16(code).toStdString();
    // A single letter is not enough to choose German: "d" gives English, while "deu" above gives
    // German.
    for (const char16_t* code : { u"", u"xx", u"EN-gb", u"e", u"d" })
        EXPECT_EQ(dump(DemoContent::library(code, everyone, now)), english) << QString::fromUtf16(code).toStdString();
    EXPECT_EQ(dump(DemoContent::library(u"NB", everyone, now)), dump(DemoContent::library(u"nn", everyone, now)));
    // German is not among the records found by code; its words come from germanWorte(), so code
    // that looks up a language has to treat German first.
    EXPECT_FALSE(DemoWorte::worte(u"de"));

    // Nothing asked, nothing given.
    const DemoLibrary none = DemoContent::library(u"fr", {}, now);
    // The tags go too, because a tag stays only when a chosen project carries it.
    EXPECT_TRUE(none.tags.isEmpty() && none.projects.isEmpty());

    // One audience: its projects in the builder's order and only the tags their documents carry.
    struct Case {
        const char16_t* code;
        DemoAudience audience;
        QStringList projects;
        QStringList tags;
    };
    // A tag used by two audiences appears in both selections: "Versicherung" for family and, in
    // English, "Insurance" for home. French and Japanese show that the law projects and their tags
    // fall back to English as a whole.
    const Case cases[] = {
        { u"de", DemoAudience::law, { "Kanzlei-Grundlagen", "2026-118 Wieser ./. Kronsteiner", "2026-119 Lindqvist", "2026-120 Hollmann ./. Velbrück" },
          { "Verfahren", "Textbaustein", "Honorar", "Mandant", "Gegenseite", "Gericht", "Fristsache" } },
        { u"fr", DemoAudience::law, { "Firm Basics", "2026-118 Wieser v. Kronsteiner", "2026-119 Lindqvist", "2026-120 Hollmann v. Velbrück" },
          { "Procedure", "Clause", "Fees", "Client", "Opposing side", "Court", "Deadline" } },
        { u"ja", DemoAudience::law, { "Firm Basics", "2026-118 Wieser v. Kronsteiner", "2026-119 Lindqvist", "2026-120 Hollmann v. Velbrück" },
          { "Procedure", "Clause", "Fees", "Client", "Opposing side", "Court", "Deadline" } },
        { u"en", DemoAudience::business, { "Customers & Orders", "Bookkeeping 2026" }, { "Quote", "Invoice", "Contract" } },
        { u"de", DemoAudience::family, { "Familie" }, { "Termin", "Versicherung" } },
        { u"en", DemoAudience::home, { "Home" }, { "Insurance", "Warranty", "Energy" } },
    };
    for (const Case& c : cases) {
        const DemoLibrary library = DemoContent::library(c.code, { c.audience }, now);
        QStringList projects, tags;
        for (const DemoProject& p : library.projects)
            projects.append(p.name);
        for (const DemoTag& t : library.tags)
            tags.append(t.name);
        EXPECT_EQ(projects, c.projects);
        EXPECT_EQ(tags, c.tags);
        // projects() for one audience must give what library() gives for it. Both sides are joined
        // in order, so the same projects in another sequence would fail.
        QString viaProjects;
        for (const DemoProject& p : DemoContent::projects(c.audience, c.code, now))
            viaProjects += QString::fromUtf8(QJsonDocument(dump(p)).toJson());
        QString viaLibrary;
        for (const DemoProject& p : library.projects)
            viaLibrary += QString::fromUtf8(QJsonDocument(dump(p)).toJson());
        EXPECT_EQ(viaProjects, viaLibrary);
    }

    // The selection itself: a tag only a later version carries is kept, one only an unrequested
    // project carries is dropped, a name without a library tag adds nothing.
    DemoProject kept(QStringLiteral("Kept"), QStringLiteral("house.fill"), QStringLiteral("#16A34A"), DemoAudience::home);
    DemoDocument version(QStringLiteral("a.pdf"), QStringLiteral("S"), QStringLiteral("T"), {});
    // The first name has a tag in the library below, the second has none; the project has no
    // documents, so only its version can bring a tag in.
    version.tags = { QStringLiteral("OnlyOnVersion"), QStringLiteral("NoSuchTag") };
    kept.newVersions = { version };
    DemoProject other(QStringLiteral("Other"), QStringLiteral("house.fill"), QStringLiteral("#16A34A"), DemoAudience::family);
    DemoDocument document(QStringLiteral("b.pdf"), QStringLiteral("S"), QStringLiteral("T"), {});
    document.tags = { QStringLiteral("OnlyOnOther") };
    other.documents = { document };
    // The unrequested project and its tag stand first, so a selection that merely took the first
    // entries would fail.
    const DemoLibrary built({ { QStringLiteral("OnlyOnOther"), QStringLiteral("#000000") }, { QStringLiteral("OnlyOnVersion"), QStringLiteral("#111111") } },
                            { other, kept });
    const DemoLibrary chosen = DemoContent::selected(built, { DemoAudience::home });
    ASSERT_EQ(chosen.projects.size(), 1);
    EXPECT_EQ(chosen.projects[0].name, QStringLiteral("Kept"));
    // One tag is left: "OnlyOnOther" went with its project, and "NoSuchTag" did not create an
    // entry.
    ASSERT_EQ(chosen.tags.size(), 1);
    EXPECT_EQ(chosen.tags[0].name, QStringLiteral("OnlyOnVersion"));
}

// The builder must take time from its argument and the zone, not from the current time, or the
// same call would give another library on another day.
TEST(DemoLibrary, BuildsDependOnTheMomentNotTheClock)
{
    const ScopedTimeZone zone("Europe/Berlin");
    const Date now = at(2026, 3, 31, 9, 15);
    for (const char16_t* code : { u"de", u"en", u"th" }) {
        QString first, second;
        {
            // The two clocks differ in year, month, day and time of day, down to a fraction of a
            // second, while the moment passed in stays the same. A text that took its year from
            // the clock would read 2031 in the second build and 2026 in the first.
            const Date::ScopedNow clock(at(2026, 1, 1, 0, 0));
            first = dump(DemoContent::library(code, everyone, now));
        }
        {
            const Date::ScopedNow clock(at(2031, 7, 9, 17, 3, 12.25));
            second = dump(DemoContent::library(code, everyone, now));
        }
        EXPECT_EQ(first, second) << QString::fromUtf16(code).toStdString();
    }
    // Another zone moves the local midnights: the same instant gives another library.
    const QString berlin = dump(DemoContent::library(u"en", everyone, now));
    // The moment is reused and not made again with at(), which would now mean 9:15 in Tokyo and be
    // another instant. 9:15 in Berlin is 16:15 in Tokyo on the same day, so the calendar day
    // agrees; what differs is the instant at which local days begin.
    const ScopedTimeZone tokyo("Asia/Tokyo");
    EXPECT_NE(dump(DemoContent::library(u"en", everyone, now)), berlin);
}

// A zone given as a POSIX TZ rule builds the library its name builds, texts and dates alike; the
// moment is half past midnight local time, the previous day in GMT.
TEST(DemoLibrary, APosixZoneRuleBuildsWhatItsNameBuilds)
{
    // In a POSIX rule the sign is reversed: "JST-9" is nine hours ahead of UTC. The second rule
    // also carries the change to summer time on the last Sunday of March and back on the last
    // Sunday of October.
    const std::pair<const char*, const char*> zones[] = {
        { "JST-9", "Asia/Tokyo" },
        { "CET-1CEST,M3.5.0,M10.5.0/3", "Europe/Berlin" },
    };
    for (const auto& [rule, name] : zones) {
        for (const char16_t* code : { u"de", u"en", u"ja" }) {
            QString byName;
            {
                // The zone named here ends with the block, before the rule takes over. at() is
                // called anew under each, so both builds start from the same wall-clock time: 0:30
                // on 6 March is 15:30 UTC on the 5th for Tokyo and 23:30 UTC on the 5th for
                // Berlin. A day taken in UTC would be one too early.
                const ScopedTimeZone zone(name);
                byName = dump(DemoContent::library(code, everyone, at(2026, 3, 6, 0, 30)));
            }
            const ScopedTimeZone zone(rule);
            EXPECT_EQ(dump(DemoContent::library(code, everyone, at(2026, 3, 6, 0, 30))), byName)
                << rule << " " << QString::fromUtf16(code).toStdString();
        }
    }
}

// How dates and amounts read in the two notations, from a moment in June instead of March. Letters
// use numeric dates, 2026-04-01 in English and 01.04.2026 in German, while chat answers spell out
// the month.
TEST(DemoLibrary, EnglishAndGermanDates)
{
    const ScopedTimeZone zone("Europe/Berlin");
    const Date noon = at(2026, 6, 10, 12, 0);
    const DemoLibrary english = DemoContent::library(u"en", everyone, noon);
    const DemoProject& home = english.projects[1];
    EXPECT_EQ(home.newVersions[0].lines[2], QStringLiteral("Base rent: €812.00 per month (from 2026-04-01)"));

    const DemoLibrary german = DemoContent::library(u"de", everyone, noon);
    const DemoProject& wohnung = german.projects[1];
    EXPECT_EQ(wohnung.newVersions[0].lines[2], QStringLiteral("Hauptmiete: 812,00 € monatlich (ab 01.04.2026)"));
    EXPECT_EQ(*wohnung.documents[6].note, QStringLiteral("Kaution überwiesen am 20.03.2023."));
    EXPECT_EQ(wohnung.documents[6].lines[4], QStringLiteral("Mietbeginn: 01.04.2023"));
    EXPECT_EQ(german.projects[0].documents[1].lines[6], QStringLiteral("Ausgestellt am: 04.07.2026"));
    // The same letter date as for the moment in March in the catalogue test.
    EXPECT_EQ(local(wohnung.documents[5].letterDate), QStringLiteral("2025-11-20 12:00"));
    EXPECT_EQ(wohnung.documents[5].lines[3], QStringLiteral("Vertragslaufzeit bis: 31.12.2027"));
    // The addendum: the lease's eight lines with only the third, the base rent, replaced.
    const QStringList lease = wohnung.documents[6].lines;
    const QStringList addendum = wohnung.newVersions[0].lines;
    ASSERT_EQ(addendum.size(), 8);
    // Compares two truth values: the lines must be equal at every index except 2, and there they
    // must differ, so an addendum that left the rent unchanged fails as well.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(addendum[i] == lease[i], i != 2) << i;
    // The shared file name is what makes this a new version of the lease and not another document.
    EXPECT_EQ(wohnung.newVersions[0].filename, wohnung.documents[6].filename);
    EXPECT_EQ(wohnung.newVersions[0].sender, wohnung.documents[6].sender);
    EXPECT_EQ(local(wohnung.newVersions[0].letterDate), QStringLiteral("2026-03-01 12:00"));

    // Every date in a German letter line is ten characters; chat answers name the month.
    static const QRegularExpression anyDate(QStringLiteral("[0-9]{1,4}[./-][0-9]{1,2}[./-][0-9]{2,4}"));
    static const QRegularExpression shortDate(QStringLiteral("^[0-9]{2}\\.[0-9]{2}\\.[0-9]{4}$"));
    int dates = 0;
    // Only the four everyday projects. Their documents and later versions are searched in the body
    // lines and the note, not on the second page.
    for (int p = 0; p < 4; ++p) {
        forEachDocument(DemoLibrary({}, { german.projects[p] }), [&](const DemoProject&, const DemoDocument& d, bool) {
            for (const QString& line : d.lines + QStringList { d.note.value_or(QString()) }) {
                for (const QRegularExpressionMatch& m : anyDate.globalMatch(line)) {
                    EXPECT_TRUE(shortDate.match(m.captured()).hasMatch()) << line.toStdString();
                    ++dates;
                }
            }
        });
    }
    // The count keeps the loop from passing because it found nothing. Adding or removing a date in
    // these texts means changing it.
    EXPECT_EQ(dates, 34);
    const QString chat = german.projects[0].chat->turns[1].text;
    EXPECT_TRUE(chat.contains(QRegularExpression(QStringLiteral("[0-9]{1,2}\\. (Juli|Juni|August) 2026")))) << chat.toStdString();
    EXPECT_FALSE(chat.contains(anyDate)) << chat.toStdString();

    // The German library's own words: tags, amounts, the revised quote's title.
    QStringList tags;
    for (const DemoTag& tag : german.tags)
        tags.append(tag.name);
    EXPECT_EQ(tags, (QStringList { "Termin", "Versicherung", "Garantie", "Energie", "Angebot", "Rechnung", "Vertrag", "Verfahren",
                                   "Textbaustein", "Honorar", "Mandant", "Gegenseite", "Gericht", "Fristsache" }));
    EXPECT_EQ(german.projects[2].newVersions[0].title, german.projects[2].documents[0].title + QStringLiteral(" – überarbeitet"));
    EXPECT_EQ(german.projects[3].name, QStringLiteral("Buchhaltung 2026"));
    EXPECT_EQ(german.projects[2].smartFolders[0].query, QStringLiteral("#Angebot"));
}

// The German texts are checked like a vocabulary, in German notation; the law texts of both
// variants as prose of their language.
TEST(DemoLibrary, GermanAndLawTextsPassTheCheck)
{
    // The last argument is the English law data, against which untranslated texts are recognised.
    // The English data is compared with itself and must still come out without faults, so being
    // equal to English counts only against another language.
    const QStringList faults = DemoWorteCheck::faults(DemoContent::germanData(), u"de")
        + DemoWorteCheck::lawFaults(DemoContent::lawData(u"de"), u"de", DemoContent::lawData(u"en"))
        + DemoWorteCheck::lawFaults(DemoContent::lawData(u"en"), u"en", DemoContent::lawData(u"en"));
    EXPECT_TRUE(faults.isEmpty()) << joined(faults);
    // Other code dereferences this pointer directly, so the German words have to be there.
    ASSERT_NE(DemoContent::germanWorte(), nullptr);

    // The German mode finds English notation and English text.
    struct Case {
        const char* field;
        const char16_t* text;
        const char* fault;
    };
    // Each text is wrong in one respect and goes with the field it would stand in, plus a piece of
    // the message it must cause. The last one is correct German notation and is faulted only for
    // its placeholders, which shows that they are checked according to the field.
    const Case cases[] = {
        { "zPreis899", u"Preis: €899.00", "amounts" },
        { "zUst3000", u"USt 20%: 3.000,00 €", "percentages" },
        { "zWohnen", u"Wohn- und Esszimmer: 28.4 m²", "28,4" },
        { "p2Garantie1", u"The warranty covers defects in materials and workmanship.", "English text" },
        { "zHauptmiete812", u"Hauptmiete: 812,00 € monatlich", "placeholders" },
    };
    for (const Case& c : cases) {
        const QStringList found = DemoWorteCheck::textFaults(u"de", QString::fromLatin1(c.field), QString::fromUtf16(c.text));
        // Exactly one fault: the right check must respond and the others must stay silent. It is
        // asserted because found[0] is read next.
        ASSERT_EQ(found.size(), 1) << c.field << ":\n" << joined(found);
        EXPECT_TRUE(found[0].contains(QLatin1String(c.fault))) << found[0].toStdString();
    }
    // One broken rule per text: English amount, percent sign without a blank and English quotation
    // marks in German; German amount, a second placeholder, a numbered placeholder and a no-break
    // space before a placeholder in English.
    const std::pair<const char*, const char16_t*> prose[] = {
        { "de", u"Stammkapital: €250,000.00" },
        { "de", u"Beteiligung: 60%" },
        { "de", u"Bestreiten: “Bestritten.”" },
        { "en", u"Share capital: 250.000,00 €" },
        { "en", u"Payment by: %@ and %@" },
        { "en", u"Payment by: %1$@" },
        { "en", u"Served on:\u00A0%@" },
    };
    for (const auto& [code, text] : prose)
        EXPECT_EQ(DemoWorteCheck::proseFaults(QString::fromLatin1(code), QString::fromUtf16(text), 1).size(), 1) << QString::fromUtf16(text).toStdString();
    // The counterpart in correct German notation, with quotation marks, percentage and amount in
    // one text, so the checks are shown not to fault what is right.
    EXPECT_TRUE(DemoWorteCheck::proseFaults(u"de", QStringLiteral("Bestreiten: „Bestritten.“ 60 % von 38.400,00 €")).isEmpty());

    // Qt's JSON arrays and objects are values, so what is taken out is a copy. The changed project
    // has to be put back into the array and the array back into the object, or the check would see
    // the unchanged data.
    QJsonObject broken = DemoContent::lawData(u"de");
    QJsonArray projects = broken.value(QLatin1String("projects")).toArray();
    QJsonObject basics = projects[0].toObject();
    basics.insert(QStringLiteral("subtitle"), QStringLiteral("Deadlines, standard clauses and fees – every case reads these too"));
    projects[0] = basics;
    broken.insert(QStringLiteral("projects"), projects);
    // The whole list is compared: the one English subtitle is reported with its path, and nothing
    // else is.
    EXPECT_EQ(DemoWorteCheck::lawFaults(broken, u"de", DemoContent::lawData(u"en")),
              QStringList { QStringLiteral("de: projects[0].subtitle: is still the English text") });
}

// Turns a chat answer's citations into the JSON text stored with it, using a table from file name
// to document identifier. Citations whose file name has no identifier are dropped, and the rest
// keep their order.
TEST(DemoChatSources, CitationsBecomeStoredSources)
{
    using DemoContent::sourcesJSON;
    // Two of the three name the same document on different pages, so resolving only "A.pdf" leaves
    // the first and the last.
    const QList<DemoCitation> three { { QStringLiteral("A.pdf"), 1 }, { QStringLiteral("B.pdf"), 2 }, { QStringLiteral("A.pdf"), 3 } };
    struct Case {
        const char* name;
        QList<DemoCitation> citations;
        QHash<QString, QString> ids;
        // No value means that there is nothing to store, which is distinct from an empty array.
        std::optional<QString> expected;
    };
    // File names are matched exactly except for Unicode normalisation: "e" followed by a combining
    // accent finds the single letter "é", and the output keeps the citation's own spelling. Equal
    // sources are not merged, and page numbers and identifiers are written as given, even 0, −4 or
    // an empty string.
    const Case cases[] = {
        { "no citations", {}, { { "A.pdf", "1" } }, std::nullopt },
        { "no identifiers", three, {}, std::nullopt },
        { "none resolves", three, { { "C.pdf", "9" } }, std::nullopt },
        { "a gap leaves no gap", three, { { "A.pdf", "d1" } },
          QStringLiteral(R"([{"docId":"d1","document":"A.pdf","page":1,"type":"document"},{"docId":"d1","document":"A.pdf","page":3,"type":"document"}])") },
        { "the same source twice", { { "A.pdf", 2 }, { "A.pdf", 2 } }, { { "A.pdf", "x" } },
          QStringLiteral(R"([{"docId":"x","document":"A.pdf","page":2,"type":"document"},{"docId":"x","document":"A.pdf","page":2,"type":"document"}])") },
        { "case, blanks, extension and folder make another name",
          { { "a.pdf", 1 }, { " A.pdf", 1 }, { "A", 1 }, { "A.PDF", 1 }, { "dir/A.pdf", 1 } }, { { "A.pdf", "x" } }, std::nullopt },
        { "the normalisation form does not", { { QStringLiteral("Cafe\u0301.pdf"), 1 } }, { { QStringLiteral("Caf\u00E9.pdf"), "c" } },
          QStringLiteral("[{\"docId\":\"c\",\"document\":\"Cafe\u0301.pdf\",\"page\":1,\"type\":\"document\"}]") },
        { "an empty identifier is written", { { "A.pdf", 0 } }, { { "A.pdf", "" } },
          QStringLiteral(R"([{"docId":"","document":"A.pdf","page":0,"type":"document"}])") },
        { "a negative page stands", { { "A.pdf", -4 } }, { { "A.pdf", "x" } },
          QStringLiteral(R"([{"docId":"x","document":"A.pdf","page":-4,"type":"document"}])") },
        { "slashes escaped, other letters as they are", { { QStringLiteral("Bescheid 1/2 – Ä.pdf"), 1 } }, { { QStringLiteral("Bescheid 1/2 – Ä.pdf"), QStringLiteral("ü/1") } },
          QStringLiteral(R"([{"docId":"ü\/1","document":"Bescheid 1\/2 – Ä.pdf","page":1,"type":"document"}])") },
    };
    for (const Case& c : cases)
        EXPECT_EQ(sourcesJSON(c.citations, c.ids), c.expected) << c.name;
}

// "%@" filled strictly in order; the search goes on after each inserted value, so a value that
// itself holds "%@" stays as it is.
TEST(DemoLibrary, PlaceholdersFillInOrder)
{
    struct Case {
        const char* text;
        QStringList values;
        const char* expected;
    };
    // In the case "a%@", "b", the first value turns the text into "a%@%@" and the search resumes
    // behind it, at position 3, giving "a%@b"; starting over from the front would give "ab%@".
    // Surplus values are ignored, surplus placeholders stay, an empty value still uses up its
    // placeholder, and a "%" without "@" is ordinary text.
    const Case cases[] = {
        { "Order %@ of %@", { "AB-1", "2026" }, "Order AB-1 of 2026" },
        { "X %@ Y %@", { "%@", "z" }, "X %@ Y z" },
        { "%@%@", { "a%@", "b" }, "a%@b" },
        { "%@%@", { "x", "y" }, "xy" },
        { "one %@", { "1", "2" }, "one 1" },
        { "%@ and %@", { "1" }, "1 and %@" },
        { "a%@b", { "" }, "ab" },
        { "no placeholder", { "1" }, "no placeholder" },
        { "%@", {}, "%@" },
        { "100% %@", { "sure" }, "100% sure" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(DemoContent::filled(QString::fromUtf8(c.text), c.values), QString::fromUtf8(c.expected)) << c.text;
}
