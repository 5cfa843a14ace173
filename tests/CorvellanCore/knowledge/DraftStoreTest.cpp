// The drafting tables of the store: drafts, sections, turns, fields, templates and checklist
// results on the main database, an open vault, a locked vault and for drafts that exist nowhere;
// rows written by Python's sqlite3 read back with their fallbacks, and the JSON the store writes
// read by Python's json.
#include "KnowledgeBaseTestSupport.h"

#include "knowledge/KBDocTemplate.h"

#include "fields/FieldSuggestions.h"
#include "knowledge/KnowledgeBaseFieldSuggestionSource.h"
#include "platform/Crypto.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace KnowledgeBaseTest;
using Probe = KnowledgeBaseStoreProbe;

namespace {

const QString mainProject = QStringLiteral("M-PLAIN");
const QString openVault = QStringLiteral("V-OPEN");
const QString lockedVault = QStringLiteral("L-LOCKED");
// Compared whole with errorDescription(), so the prefix and the final full stop are part of what
// the tests fix.
const QString lockedMessage = QStringLiteral("Document store error: This vault is locked.");

// The enum values differ from the column fallbacks (bestimmt instead of sachlich, endgueltig
// instead of inArbeit), so a column lost on the way shows up as a mismatch and does not pass as a
// default. The title carries non-ASCII letters and quotes, the task a line break. The modified
// argument sets the place in listings, which run from newest to oldest.
KBDraft draft(const QString& id, const QString& projectId, double modified = 100.0)
{
    KBDraft d;
    d.id = id;
    d.projectId = projectId;
    d.title = QStringLiteral("Kündigung „Fitness“ ") + id;
    d.kind = QStringLiteral("Kündigung");
    d.templateDocId = QStringLiteral("DOC-1");
    d.templateId = QStringLiteral("TPL-1");
    d.task = QStringLiteral("Write the letter\nwith two lines");
    d.tone = DraftTone::bestimmt;
    d.citeSources = true;
    d.pinnedDocIds = { QStringLiteral("DOC-1"), QStringLiteral("DOC-2") };
    d.status = DraftStatus::endgueltig;
    d.createdAt = Date(10.5);
    d.modifiedAt = Date(modified);
    return d;
}

// Uses bearbeitet and uebernommen, since the fallbacks erzeugt and fertig would hide an origin or
// state that was not stored. The text ends in the id, so two sections cannot be mistaken for each
// other.
KBDraftSection section(const QString& id, const QString& draftId, qint64 order)
{
    return KBDraftSection { id, draftId, order, QStringLiteral("## Betreff"), QStringLiteral("Text ") + id, { QStringLiteral("DOC-9") },
                            DraftOrigin::bearbeitet, DraftSectionState::uebernommen, QStringLiteral("generated"), Date(20.25) };
}

// Again no fallback values: vorschlag and verschoben, where an unreadable column would give
// antwort and offen. The two texts, the file list and the differing numbers 3 and 4 reveal swapped
// columns.
KBDraftTurn turn(const QString& id, const QString& draftId, qint64 order)
{
    return KBDraftTurn { id,   draftId, order, KBDraftTurn::Kind::vorschlag, QStringLiteral("Proposal ") + id, { QStringLiteral("a.pdf") },
                         3,    4,       QStringLiteral("before"), QStringLiteral("after"), KBDraftTurn::Outcome::verschoben, Date(30.0) };
}

// The type is date because an unknown type reads back as string; the suggestion test at the end
// also relies on finding date here.
KBDraftField field(const QString& id, const QString& draftId, qint64 order, const QString& name, const QString& value, bool suggested = false)
{
    return KBDraftField { id, draftId, order, name, value, KBFieldType::date, suggested, QStringLiteral("DOC-3"), QStringLiteral("hint") };
}

// The first field has all its members and the second just a name; the first checklist item has a
// mustContain text and the second none. A round trip thus covers optional members both present and
// absent. The kind repeats the name.
KBDocTemplate docTemplate(const QString& id, const QString& projectId, const QString& name, qint64 position)
{
    KBDocTemplate t;
    t.id = id;
    t.projectId = projectId;
    t.name = name;
    t.kind = name;
    t.structure = QStringLiteral("## Subject\nWhat it is about.");
    t.tone = DraftTone::freundlich;
    t.citeSources = true;
    t.fields = { KBTemplateField { QStringLiteral("End date"), KBFieldType::date, QStringLiteral("leave empty for “at the next possible date”"),
                                   QStringLiteral("As of when?"), QStringLiteral("in 14 days") },
                 KBTemplateField::named(QStringLiteral("Contract")) };
    t.checklist = { KBChecklistItem { QStringLiteral("C1"), QStringLiteral("Is there a heading?"), QStringLiteral("##") },
                    KBChecklistItem { QStringLiteral("C2"), QStringLiteral("Does it close?"), std::nullopt } };
    t.position = position;
    t.createdAt = Date(1.0);
    t.modifiedAt = Date(2.0);
    return t;
}

// One result has no note, the other a note with a slash, typographic quotes and an umlaut, which
// JSON escaping must bring back unchanged. The dates have fractions, .125 and .5, that a double
// holds exactly, so they can be compared with ==; the second lies before the reference date.
QList<KBChecklistResult> results()
{
    return { KBChecklistResult { QStringLiteral("C1"), QStringLiteral("Is there a heading?"), KBChecklistResult::Outcome::passed, std::nullopt,
                                 true, Date(760000000.125) },
             KBChecklistResult { QStringLiteral("C2"), QStringLiteral("Does it close?"), KBChecklistResult::Outcome::failed,
                                 QStringLiteral("No sign-off / „Gruß“"), false, Date(-5.5) } };
}

// Main holds a plain project; one vault is open (a plain file here), one stays locked.
class DraftStoreTest : public ::testing::Test {
protected:
    // A project must be marked as a vault and then opened to be usable as one. lockedVault is
    // marked but never opened here, and that is what makes it locked for the tests.
    void SetUp() override
    {
        store.createProject(mainProject, QStringLiteral("Plain"));
        store.createProject(openVault, QStringLiteral("Open vault"));
        store.createProject(lockedVault, QStringLiteral("Locked vault"));
        Probe::markVault(store, openVault);
        Probe::markVault(store, lockedVault);
        Probe::openVault(store, openVault);
    }

    // The values of one column of every row, on main (nothing) or a vault.
    QStringList column(const std::optional<QString>& vault, const char* sql)
    {
        // The query has to run inside the callback, because the probe selects the database just
        // for that call.
        if (vault)
            return Probe::onVault(store, *vault, [&] { return Probe::column(store, sql); });
        return Probe::onMain(store, [&] { return Probe::column(store, sql); });
    }

    // Returns the text of a KBStoreError, or a null string when nothing was thrown, so comparing
    // with an expected message also fails if the write went through. Other exception types are not
    // caught and fail the test by themselves.
    template <typename Operation>
    QString failure(Operation&& operation)
    {
        try {
            operation();
        } catch (const KBStoreError& error) {
            return error.errorDescription();
        }
        return QString();
    }

    // Must stay above store: members are built in declaration order, so the path exists when the
    // store is constructed, and they are destroyed in reverse, so the store goes before its
    // folder.
    StoreFolder folder;
    KnowledgeBaseStore store { folder.path() };
};

} // namespace

TEST_F(DraftStoreTest, EveryRecordRoundTripsOnTheDatabaseOfItsProject)
{
    // The same steps run once for a plain project, whose rows belong on main (no vault), and once
    // for the open vault, whose rows belong in its own file.
    for (const auto& [project, vault] : { std::pair<QString, std::optional<QString>> { mainProject, std::nullopt },
                                          std::pair<QString, std::optional<QString>> { openVault, openVault } }) {
        SCOPED_TRACE(project.toStdString());
        const QString d = project + QStringLiteral("-D");
        KBDraft written = draft(d, project);
        written.pinnedDocIds.insert(1, QString());   // an empty entry is not kept
        store.upsertDraft(written);
        // Written in the order 2, 1 and expected as 1, 2 below, so the listing must sort by the
        // order member and not by insertion.
        store.upsertDraftSection(section(d + QStringLiteral("-S2"), d, 2));
        store.upsertDraftSection(section(d + QStringLiteral("-S1"), d, 1));
        store.upsertDraftTurn(turn(d + QStringLiteral("-T"), d, 0));
        store.upsertDraftField(field(d + QStringLiteral("-F"), d, 0, QStringLiteral("End date"), QStringLiteral(" 2025-03-31 ")));
        store.upsertDocTemplate(docTemplate(project + QStringLiteral("-TPL"), project, QStringLiteral("Cancellation"), 5));
        store.setChecklistResults(results(), d, project);

        // Built anew instead of copied from written, because the empty pinned id added above must
        // be missing from what is read.
        KBDraft expected = draft(d, project);
        ASSERT_EQ(store.listDrafts(project), QList<KBDraft> { expected });
        EXPECT_EQ(store.listDraftSections(d), (QList<KBDraftSection> { section(d + QStringLiteral("-S1"), d, 1), section(d + QStringLiteral("-S2"), d, 2) }));
        EXPECT_EQ(store.listDraftTurns(d), QList<KBDraftTurn> { turn(d + QStringLiteral("-T"), d, 0) });
        EXPECT_EQ(store.listDraftFields(d),
                  QList<KBDraftField> { field(d + QStringLiteral("-F"), d, 0, QStringLiteral("End date"), QStringLiteral(" 2025-03-31 ")) });
        EXPECT_EQ(store.listDocTemplates(project),
                  QList<KBDocTemplate> { docTemplate(project + QStringLiteral("-TPL"), project, QStringLiteral("Cancellation"), 5) });
        // The database where this pass must leave no trace: the open vault while main is tested,
        // and main while the vault is tested.
        EXPECT_EQ(store.checklistResults(d, project), results());
        // Every row is in the project's own file and nowhere else.
        const std::optional<QString> other = vault ? std::nullopt : std::optional<QString>(openVault);
        for (const char* sql : { "SELECT id FROM kb_drafts", "SELECT id FROM kb_draft_sections", "SELECT id FROM kb_draft_turns",
                                 "SELECT id FROM kb_draft_fields", "SELECT id FROM kb_doc_templates" }) {
            // The ids start with the project id, so filtering by it picks out the rows of this
            // pass. That matters in the second pass, when main still holds the rows of the first
            // and only those with "V-OPEN" in their id would be wrong there.
            EXPECT_FALSE(column(vault, sql).filter(project).isEmpty()) << sql;
            EXPECT_TRUE(column(other, sql).filter(project).isEmpty()) << sql;
        }
        EXPECT_EQ(column(vault, "SELECT pinned_doc_ids FROM kb_drafts").filter(project + QStringLiteral("-")).size(), 0);
    }
    // The list is stored as lines. Had the empty entry been kept, the column would hold a blank
    // line between DOC-1 and DOC-2.
    EXPECT_EQ(column(std::nullopt, "SELECT pinned_doc_ids FROM kb_drafts"), QStringList { QStringLiteral("DOC-1\nDOC-2") });
}

TEST_F(DraftStoreTest, LockedVaultReadsEmptyAndRefusesEveryWrite)
{
    // Rows in the vault file while it was open, then locked.
    Probe::openVault(store, lockedVault);
    // These three writes succeed only because the vault was opened just before; after the close
    // below the same calls are refused.
    store.upsertDraft(draft(QStringLiteral("LD"), lockedVault));
    store.upsertDocTemplate(docTemplate(QStringLiteral("LT"), lockedVault, QStringLiteral("Letter"), 0));
    store.setChecklistResults(results(), QStringLiteral("LD"), lockedVault);
    Probe::closeVault(store, lockedVault);

    // Reading from a locked vault does not throw. It gives empty lists, so a caller cannot tell a
    // locked vault from an empty one by these calls alone.
    EXPECT_TRUE(store.listDrafts(lockedVault).isEmpty());
    EXPECT_TRUE(store.listDocTemplates(lockedVault).isEmpty());
    EXPECT_TRUE(store.checklistResults(QStringLiteral("LD"), lockedVault).isEmpty());
    EXPECT_TRUE(store.listDraftSections(QStringLiteral("LD")).isEmpty());
    EXPECT_EQ(failure([&] { store.upsertDraft(draft(QStringLiteral("LD2"), lockedVault)); }), lockedMessage);
    EXPECT_EQ(failure([&] { store.upsertDocTemplate(docTemplate(QStringLiteral("LT2"), lockedVault, QStringLiteral("x"), 0)); }), lockedMessage);
    // Storing an empty list is refused as well: clearing results is a write like the others.
    EXPECT_EQ(failure([&] { store.setChecklistResults({}, QStringLiteral("LD"), lockedVault); }), lockedMessage);
    // The parts of a draft no open database holds may belong to the locked vault: refused, and
    // nothing of their text reaches the main database.
    EXPECT_EQ(failure([&] { store.upsertDraftSection(section(QStringLiteral("LS"), QStringLiteral("LD"), 0)); }), lockedMessage);
    EXPECT_EQ(failure([&] { store.upsertDraftTurn(turn(QStringLiteral("LTU"), QStringLiteral("LD"), 0)); }), lockedMessage);
    EXPECT_EQ(failure([&] { store.upsertDraftField(field(QStringLiteral("LF"), QStringLiteral("LD"), 0, QStringLiteral("n"), QStringLiteral("v"))); }),
              lockedMessage);
    // No draft has been written to main so far, so a row in one of these tables could come only
    // from the refused calls above.
    for (const char* sql : { "SELECT id FROM kb_draft_sections", "SELECT id FROM kb_draft_turns", "SELECT id FROM kb_draft_fields" })
        EXPECT_TRUE(column(std::nullopt, sql).isEmpty()) << sql;

    // Drafts that an open database holds take their parts, also while a vault is locked and also
    // when no vault is open at all.
    store.upsertDraft(draft(QStringLiteral("VD"), openVault));
    // The call names just the draft, not the project. The store has to find VD in the open vault
    // and put the section there, although another vault is locked at the same time.
    store.upsertDraftSection(section(QStringLiteral("VS"), QStringLiteral("VD"), 0));
    EXPECT_EQ(column(openVault, "SELECT id FROM kb_draft_sections"), QStringList { QStringLiteral("VS") });
    store.upsertDraft(draft(QStringLiteral("MD"), mainProject));
    // From here both vaults are closed. The draft MD is on main, so its field is still accepted:
    // the refusal depends on whether the draft can be found, not on a vault being locked.
    Probe::closeVault(store, openVault);
    store.upsertDraftField(field(QStringLiteral("MF"), QStringLiteral("MD"), 0, QStringLiteral("n"), QStringLiteral("v")));
    EXPECT_EQ(column(std::nullopt, "SELECT id FROM kb_draft_fields"), QStringList { QStringLiteral("MF") });
    // The lock reaches back: once the vault opens again, its rows are all there.
    Probe::openVault(store, lockedVault);
    EXPECT_EQ(store.listDrafts(lockedVault).size(), 1);
    EXPECT_EQ(store.checklistResults(QStringLiteral("LD"), lockedVault), results());
}

TEST(DraftStoreWithoutVaults, PartsOfADraftThatExistsNowhereGoToTheMainDatabase)
{
    // Does without the fixture on purpose, because that marks a locked vault and parts of an
    // unknown draft would then be refused. With no vault that could own the draft, main takes
    // them.
    StoreFolder folder;
    KnowledgeBaseStore store(folder.path());
    store.upsertDraftSection(section(QStringLiteral("S"), QStringLiteral("NOWHERE"), 0));
    store.upsertDraftTurn(turn(QStringLiteral("T"), QStringLiteral("NOWHERE"), 0));
    EXPECT_EQ(store.listDraftSections(QStringLiteral("NOWHERE")).size(), 1);
    EXPECT_EQ(store.listDraftTurns(QStringLiteral("NOWHERE")).size(), 1);
    // Deleting what is not there succeeds and changes nothing.
    store.deleteDraft(QStringLiteral("OTHER"));
    store.deleteDocTemplate(QStringLiteral("OTHER"));
    // Deleting the unknown draft OTHER must not take along the parts of NOWHERE, which has no
    // draft row either.
    EXPECT_EQ(store.listDraftSections(QStringLiteral("NOWHERE")).size(), 1);
}

TEST_F(DraftStoreTest, SavingAgainKeepsOwnerAndCreationColumns)
{
    for (const QString& project : { mainProject, openVault }) {
        SCOPED_TRACE(project.toStdString());
        const QString d = project + QStringLiteral("-D");
        const QString other = project + QStringLiteral("-OTHER");
        store.upsertDraft(draft(d, project));
        // A second draft in the same database, to which the parts are later offered. Its
        // modification date 1.0 keeps it behind the first draft, so drafts[0] below is the changed
        // one.
        store.upsertDraft(draft(other, project, 1.0));
        store.setChecklistResults(results(), d, project);
        store.upsertDraftSection(section(d + QStringLiteral("S"), d, 0));
        store.upsertDraftTurn(turn(d + QStringLiteral("T"), d, 0));
        store.upsertDraftField(field(d + QStringLiteral("F"), d, 0, QStringLiteral("n"), QStringLiteral("v")));
        store.upsertDocTemplate(docTemplate(d + QStringLiteral("TPL"), project, QStringLiteral("A"), 0));

        // Title, modification date and the cleared template must be taken over by the second save,
        // while the new creation date 999.0 must be ignored in favour of the stored 10.5.
        KBDraft changed = draft(d, project, 500.0);
        changed.title = QStringLiteral("New title");
        changed.createdAt = Date(999.0);
        changed.templateId.reset();
        store.upsertDraft(changed);
        changed.projectId = QStringLiteral("ELSEWHERE");   // main database: finds the row by id there
        // The project id chooses the database. In the vault pass this call would go to main, where
        // the draft does not exist, and add a row there instead of updating the one in the vault.
        if (project == mainProject)
            store.upsertDraft(changed);
        // Parts saved again under another draft of the same database keep their draft.
        KBDraftSection s = section(d + QStringLiteral("S"), other, 7);
        // This part and the two after it keep their ids but name the other draft. Content and
        // order are expected to change, from 0 to 7 for the section, while the owning draft stays.
        s.text = QStringLiteral("changed");
        KBDraftTurn t = turn(d + QStringLiteral("T"), other, 1);
        t.createdAt = Date(777.0);
        KBDraftField f = field(d + QStringLiteral("F"), other, 0, QStringLiteral("n"), QStringLiteral("w"));
        KBDocTemplate tpl = docTemplate(d + QStringLiteral("TPL"), project, QStringLiteral("B"), 3);
        tpl.createdAt = Date(888.0);
        store.upsertDraftSection(s);
        store.upsertDraftTurn(t);
        store.upsertDraftField(f);
        store.upsertDocTemplate(tpl);

        const QList<KBDraft> drafts = store.listDrafts(project);
        ASSERT_EQ(drafts.size(), 2);
        EXPECT_EQ(drafts[0].title, u"New title");
        EXPECT_EQ(drafts[0].createdAt, Date(10.5));
        EXPECT_EQ(drafts[0].modifiedAt, Date(500.0));
        EXPECT_FALSE(drafts[0].templateId.has_value());
        // The record passed to upsertDraft holds no results, so the save must leave that column
        // alone; otherwise each edit of a draft would wipe its checks.
        EXPECT_EQ(store.checklistResults(d, project), results()) << "an upsert of the draft keeps its checklist results";
        const QList<KBDraftSection> sections = store.listDraftSections(d);
        ASSERT_EQ(sections.size(), 1);
        EXPECT_EQ(sections[0].text, u"changed");
        EXPECT_EQ(sections[0].order, 7);
        const QList<KBDraftTurn> turns = store.listDraftTurns(d);
        ASSERT_EQ(turns.size(), 1);
        EXPECT_EQ(turns[0].order, 1);
        EXPECT_EQ(turns[0].createdAt, Date(30.0));
        const QList<KBDraftField> fields = store.listDraftFields(d);
        ASSERT_EQ(fields.size(), 1);
        EXPECT_EQ(fields[0].value, u"w");
        // The counterpart to the lists above: the parts were neither moved nor copied to the draft
        // they were offered to.
        EXPECT_TRUE(store.listDraftSections(other).isEmpty());
        EXPECT_TRUE(store.listDraftTurns(other).isEmpty());
        EXPECT_TRUE(store.listDraftFields(other).isEmpty());
        const QList<KBDocTemplate> templates = store.listDocTemplates(project);
        ASSERT_EQ(templates.size(), 1);
        EXPECT_EQ(templates[0].name, u"B");
        EXPECT_EQ(templates[0].position, 3);
        EXPECT_EQ(templates[0].createdAt, Date(1.0));
    }
    // The id "ELSEWHERE" must not show up: the save on main found the row by its id and left the
    // owner column as it was. The vault's drafts are not in this table at all.
    EXPECT_EQ(column(std::nullopt, "SELECT DISTINCT project_id FROM kb_drafts"), QStringList { mainProject });
}

TEST_F(DraftStoreTest, RowsWrittenByPythonReadWithTheirFallbacks)
{
    // Python works on the database file itself, so the store is shut down first. The results are
    // then read through a second store, which cannot answer from anything the first one held.
    store.beimBeenden();
    // The script writes values the enums do not know, such as 'Endgueltig', 'rude' and 'money',
    // the number 2 for flags, and JSON that breaks off in PBAD. The raw literal passes the
    // backslashes on to Python, which turns \n into a line break and C\\/1 into the JSON escape
    // C\/1.
    const auto py = TestEnvironment::runPython(QStringLiteral(R"py(
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("""INSERT INTO kb_drafts (id, project_id, title, kind, template_doc_id, task, pinned_doc_ids, status, created_at,
              modified_at, checks_json, template_id, tone, cite_sources)
              VALUES ('PD', ?, 'T', 'k', NULL, '', '\nA\n\nB\n', 'Endgueltig', 1.5, 2.5, ?, NULL, 'rude', 2)""",
           (sys.argv[2], '[{"id":"C\\/1","text":"a\\/b","outcome":"passed","mechanical":false,"checkedAt":7.2e8}]'))
db.execute("""INSERT INTO kb_drafts (id, project_id, title, created_at, modified_at, checks_json)
              VALUES ('PBAD', ?, 'bad', 1, 1, '[{"id":')""", (sys.argv[2],))
rows = [('S1', 'leer', 'erzeugt'), ('S2', 'gone', 'vonHand'), ('S3', 'fertig', 'VonHand')]
for i, (sid, state, origin) in enumerate(rows):
    db.execute("INSERT INTO kb_draft_sections (id, draft_id, ord, text, source_ids, origin, state, last_generated, modified_at) "
               "VALUES (?, 'PD', ?, 'x', '', ?, ?, NULL, 3)", (sid, i, origin, state))
for i, (tid, kind, outcome) in enumerate([('T1', 'frage', 'verworfen'), ('T2', 'FRAGE', 'maybe'), ('T3', 'vorschlag', 'offen')]):
    db.execute("INSERT INTO kb_draft_turns (id, draft_id, ord, kind, text, created_at, outcome) VALUES (?, 'PD', ?, ?, '', 4, ?)",
               (tid, i, kind, outcome))
db.execute("INSERT INTO kb_draft_fields (id, draft_id, ord, name, value, type, suggested, source_doc_id, hint) "
           "VALUES ('F1', 'PD', 0, 'Amount', '12', 'money', 2, NULL, NULL)")
db.execute("INSERT INTO kb_doc_templates (id, project_id, name, kind, structure, tone, cite_sources, position, created_at, modified_at, "
           "checklist_json, fields_json, field_names) VALUES ('TP', ?, 'n', 'k', 's', 'x', 5, 0, 1, 1, '{}', '[{\"name\":1}]', 'A\n\nB')",
           (sys.argv[2],))
db.commit()
)py"),
                                               { folder.mainDatabase(), mainProject });
    ASSERT_TRUE(py.ok()) << py.standardError.constData();

    KnowledgeBaseStore fresh(folder.path());
    const QList<KBDraft> drafts = fresh.listDrafts(mainProject);
    // Both drafts are listed, although the results of PBAD cannot be parsed. PD comes first
    // because it was modified at 2.5 and PBAD at 1.
    ASSERT_EQ(drafts.size(), 2);
    const KBDraft& d = drafts[0];
    EXPECT_EQ(d.id, u"PD");
    // 'Endgueltig' differs from the known text just in its first letter and still falls back,
    // since the comparison is case-sensitive.
    EXPECT_EQ(d.status, DraftStatus::inArbeit);
    EXPECT_EQ(d.tone, DraftTone::sachlich);
    // The column holds 2: a flag is true for this value too, not just for 1. The same goes for
    // suggested and for the template's flag below.
    EXPECT_TRUE(d.citeSources);
    EXPECT_FALSE(d.templateDocId.has_value());
    // Blank lines at the start, in the middle and at the end of '\nA\n\nB\n' are dropped, not
    // turned into empty ids.
    EXPECT_EQ(d.pinnedDocIds, (QStringList { QStringLiteral("A"), QStringLiteral("B") }));
    const QList<KBChecklistResult> checks = fresh.checklistResults(QStringLiteral("PD"), mainProject);
    ASSERT_EQ(checks.size(), 1);
    EXPECT_EQ(checks[0].id, u"C/1");
    EXPECT_EQ(checks[0].text, u"a/b");
    EXPECT_EQ(checks[0].checkedAt.timeIntervalSinceReferenceDate(), 7.2e8);
    // JSON that breaks off gives no results instead of an error, so a damaged column does not
    // block the draft.
    EXPECT_TRUE(fresh.checklistResults(QStringLiteral("PBAD"), mainProject).isEmpty());

    const QList<KBDraftSection> sections = fresh.listDraftSections(QStringLiteral("PD"));
    ASSERT_EQ(sections.size(), 3);
    EXPECT_EQ(sections[0].state, DraftSectionState::leer);
    // The columns fall back one by one: the unknown state 'gone' becomes fertig, while the valid
    // origin vonHand of the same row is kept. In the third row it is the other way round.
    EXPECT_EQ(sections[1].state, DraftSectionState::fertig);
    EXPECT_EQ(sections[1].origin, DraftOrigin::vonHand);
    EXPECT_EQ(sections[2].origin, DraftOrigin::erzeugt);
    EXPECT_EQ(sections[0].draftId, u"PD");
    const QList<KBDraftTurn> turns = fresh.listDraftTurns(QStringLiteral("PD"));
    ASSERT_EQ(turns.size(), 3);
    EXPECT_EQ(turns[0].kind, KBDraftTurn::Kind::frage);
    // 'FRAGE' is not recognised and becomes antwort, the kind that also belongs in the model
    // history.
    EXPECT_EQ(turns[1].kind, KBDraftTurn::Kind::antwort);
    EXPECT_EQ(turns[1].outcome, KBDraftTurn::Outcome::offen);
    EXPECT_EQ(turns[0].outcome, KBDraftTurn::Outcome::verworfen);
    const QList<KBDraftField> fields = fresh.listDraftFields(QStringLiteral("PD"));
    ASSERT_EQ(fields.size(), 1);
    EXPECT_EQ(fields[0].type, KBFieldType::string);
    EXPECT_TRUE(fields[0].suggested);
    const QList<KBDocTemplate> templates = fresh.listDocTemplates(mainProject);
    ASSERT_EQ(templates.size(), 1);
    // The name in fields_json is a number, so that column yields no usable field and the
    // older-style list in field_names is used: 'A\n\nB' gives two fields that have just a name,
    // without one for the blank line.
    EXPECT_EQ(templates[0].fields, (QList<KBTemplateField> { KBTemplateField::named(QStringLiteral("A")), KBTemplateField::named(QStringLiteral("B")) }));
    // '{}' is valid JSON but not an array, which counts as no checklist.
    EXPECT_TRUE(templates[0].checklist.isEmpty());
    EXPECT_TRUE(templates[0].citeSources);
    EXPECT_EQ(templates[0].tone, DraftTone::sachlich);
}

TEST_F(DraftStoreTest, JsonColumnsAreCompactAndReadByPython)
{
    store.upsertDraft(draft(QStringLiteral("D"), mainProject));
    store.setChecklistResults(results(), QStringLiteral("D"), mainProject);
    store.upsertDocTemplate(docTemplate(QStringLiteral("T"), mainProject, QStringLiteral("Cancellation"), 0));
    store.upsertDraft(draft(QStringLiteral("E"), mainProject));
    // An empty list is written explicitly, to see below that the column then holds no text and not
    // "[]".
    store.setChecklistResults({}, QStringLiteral("E"), mainProject);
    store.beimBeenden();
    // The script checks the raw text before parsing it, because whitespace between JSON tokens is
    // gone afterwards. It also turns checkedAt into calendar time by adding the seconds between
    // the Unix epoch and the reference date of the store's dates.
    const auto py = TestEnvironment::runPython(QStringLiteral(R"py(
import sqlite3, sys, json, datetime
db = sqlite3.connect(sys.argv[1])
checks, = db.execute("SELECT checks_json FROM kb_drafts WHERE id = 'D'").fetchone()
empty, = db.execute("SELECT checks_json FROM kb_drafts WHERE id = 'E'").fetchone()
names, fields, checklist = db.execute("SELECT field_names, fields_json, checklist_json FROM kb_doc_templates").fetchone()
for text in (checks, fields, checklist):
    assert "\n" not in text and ": " not in text and ", " not in text.replace("No sign-off / „Gruß“", ""), text
out = {"empty": empty, "names": names, "checks": json.loads(checks), "fields": json.loads(fields), "checklist": json.loads(checklist)}
out["dates"] = [datetime.datetime.fromtimestamp(c["checkedAt"] + 978307200, datetime.timezone.utc).isoformat(timespec="milliseconds")
                for c in out["checks"]]
print(json.dumps(out))
)py"),
                                               { folder.mainDatabase() });
    ASSERT_TRUE(py.ok()) << py.standardError.constData();
    const QJsonObject out = QJsonDocument::fromJson(py.standardOutput).object();
    EXPECT_EQ(out.value(u"empty").toString(), QString());
    // The names are also kept one per line next to the full JSON, in the same order as the fields.
    EXPECT_EQ(out.value(u"names").toString(), u"End date\nContract");
    // Fixes the reference date as 2001-01-01 UTC: -5.5 has to land five and a half seconds before
    // it, at 23:59:54.500 on the last day of 2000.
    EXPECT_EQ(out.value(u"dates").toArray(),
              (QJsonArray { QStringLiteral("2025-01-31T07:06:40.125+00:00"), QStringLiteral("2000-12-31T23:59:54.500+00:00") }));
    const QJsonArray checks = out.value(u"checks").toArray();
    ASSERT_EQ(checks.size(), 2);
    // The whole object is compared, so an absent note must leave out its key; a null or an empty
    // string in its place would fail. The missing mustContain of C2 below follows the same rule.
    EXPECT_EQ(checks[0].toObject(), (QJsonObject { { "id", "C1" }, { "text", "Is there a heading?" }, { "outcome", "passed" },
                                                   { "mechanical", true }, { "checkedAt", 760000000.125 } }));
    EXPECT_EQ(checks[1].toObject().value(u"note").toString(), u"No sign-off / „Gruß“");
    EXPECT_EQ(out.value(u"fields").toArray()[0].toObject(),
              (QJsonObject { { "name", "End date" }, { "type", "date" }, { "hint", "leave empty for “at the next possible date”" },
                             { "question", "As of when?" }, { "defaultAnswer", "in 14 days" } }));
    EXPECT_EQ(out.value(u"checklist").toArray(),
              (QJsonArray { QJsonObject { { "id", "C1" }, { "text", "Is there a heading?" }, { "mustContain", "##" } },
                            QJsonObject { { "id", "C2" }, { "text", "Does it close?" } } }));
}

TEST_F(DraftStoreTest, DeletionsRemoveTheirRowsAllOrNothing)
{
    for (const QString& project : { mainProject, openVault }) {
        SCOPED_TRACE(project.toStdString());
        const std::optional<QString> vault = project == mainProject ? std::nullopt : std::optional<QString>(project);
        const QString d = project + QStringLiteral("-D");
        // A second draft with the same parts, never deleted itself. Its rows show at the end that
        // deletions go by draft and do not empty whole tables.
        const QString keep = project + QStringLiteral("-K");
        for (const QString& id : { d, keep }) {
            store.upsertDraft(draft(id, project));
            store.upsertDraftSection(section(id + QStringLiteral("S"), id, 0));
            store.upsertDraftTurn(turn(id + QStringLiteral("T"), id, 0));
            store.upsertDraftField(field(id + QStringLiteral("F"), id, 0, QStringLiteral("n"), QStringLiteral("v")));
            store.upsertDraftField(field(id + QStringLiteral("G"), id, 1, QStringLiteral("m"), QStringLiteral("v")));
        }
        // A trigger makes the third statement fail: nothing of the draft is gone.
        Probe::exec(store, vault, QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON kb_draft_fields BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
        // The trigger's own text comes through behind the store's prefix, which shows that the
        // failure is this one and not some other error.
        EXPECT_EQ(failure([&] { store.deleteDraft(d); }), QStringLiteral("Document store error: refused"));
        EXPECT_EQ(store.listDraftSections(d).size(), 1);
        EXPECT_EQ(store.listDraftTurns(d).size(), 1);
        EXPECT_EQ(store.listDrafts(project).size(), 2);
        // Has to go before the next step, because deleting a single field would set it off as
        // well.
        Probe::exec(store, vault, QStringLiteral("DROP TRIGGER refuse;"));

        // Removes G and leaves F, so that deleteDraft below still has a field to take along after
        // the sections and turns have been cleared one by one.
        store.deleteDraftField(d + QStringLiteral("G"));
        EXPECT_EQ(store.listDraftFields(d).size(), 1);
        store.deleteDraftSection(d + QStringLiteral("S"));
        EXPECT_TRUE(store.listDraftSections(d).isEmpty());
        store.clearDraftTurns(d);
        EXPECT_TRUE(store.listDraftTurns(d).isEmpty());
        store.deleteDraft(d);
        EXPECT_EQ(store.listDrafts(project).size(), 1);
        EXPECT_TRUE(store.listDraftFields(d).isEmpty());
        EXPECT_EQ(store.listDraftSections(keep).size(), 1);
        EXPECT_EQ(store.listDraftTurns(keep).size(), 1);
        EXPECT_EQ(store.listDraftFields(keep).size(), 2);

        // A template goes; the drafts started from it stay, detached.
        const QString tpl = project + QStringLiteral("-TPL");
        store.upsertDocTemplate(docTemplate(tpl, project, QStringLiteral("A"), 0));
        KBDraft fromTemplate = draft(keep, project);
        // Replaces the "TPL-1" of the builder, so that this draft really refers to the template
        // about to be deleted.
        fromTemplate.templateId = tpl;
        store.upsertDraft(fromTemplate);
        Probe::exec(store, vault, QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON kb_doc_templates BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
        EXPECT_FALSE(failure([&] { store.deleteDocTemplate(tpl); }).isEmpty());
        // Deleting a template also changes the drafts that refer to it. When the deletion is
        // refused, that change must not remain, or the draft would have lost a template that still
        // exists.
        EXPECT_EQ(store.listDrafts(project)[0].templateId, tpl) << "a failed deletion leaves the drafts attached";
        Probe::exec(store, vault, QStringLiteral("DROP TRIGGER refuse;"));
        store.deleteDocTemplate(tpl);
        EXPECT_TRUE(store.listDocTemplates(project).isEmpty());
        ASSERT_EQ(store.listDrafts(project).size(), 1);
        EXPECT_FALSE(store.listDrafts(project)[0].templateId.has_value());
    }
}

TEST_F(DraftStoreTest, ListsKeepTheirOrder)
{
    // Written with dates 1, 3, 2, so neither the order of writing nor its reverse gives the
    // expected newest-first list.
    store.upsertDraft(draft(QStringLiteral("OLD"), mainProject, 1.0));
    store.upsertDraft(draft(QStringLiteral("NEW"), mainProject, 3.0));
    store.upsertDraft(draft(QStringLiteral("MID"), mainProject, 2.0));
    QStringList ids;
    for (const KBDraft& d : store.listDrafts(mainProject))
        ids << d.id;
    EXPECT_EQ(ids, (QStringList { QStringLiteral("NEW"), QStringLiteral("MID"), QStringLiteral("OLD") }));
    // Templates by position, then by the name's bytes ("B" before "a", "z" before "Ä").
    const QStringList names { QStringLiteral("a"), QStringLiteral("Ä"), QStringLiteral("B"), QStringLiteral("z") };
    // All four share position 1, which leaves the name to decide. In UTF-8 the first bytes are
    // 0x42 for B, 0x61 for a, 0x7A for z and 0xC3 for Ä; a locale-aware sort would place them
    // differently.
    for (int i = 0; i < names.size(); ++i)
        store.upsertDocTemplate(docTemplate(QStringLiteral("T%1").arg(i), mainProject, names[i], 1));
    // Would be last by name and is written last, yet position 0 puts it first.
    store.upsertDocTemplate(docTemplate(QStringLiteral("FIRST"), mainProject, QStringLiteral("zz"), 0));
    QStringList order;
    for (const KBDocTemplate& t : store.listDocTemplates(mainProject))
        order << t.name;
    EXPECT_EQ(order, (QStringList { QStringLiteral("zz"), QStringLiteral("B"), QStringLiteral("a"), QStringLiteral("z"), QStringLiteral("Ä") }));
}

TEST_F(DraftStoreTest, LastFieldValueIsTheNewestConfirmedNonBlankOne)
{
    store.upsertDraft(draft(QStringLiteral("D1"), mainProject, 10.0));
    store.upsertDraft(draft(QStringLiteral("D2"), mainProject, 20.0));
    store.upsertDraft(draft(QStringLiteral("D3"), mainProject, 30.0));
    // This project was never created, so it is no vault and its draft goes to main, next to those
    // of the plain project. The lookup must keep the two apart by project id.
    store.upsertDraft(draft(QStringLiteral("X"), QStringLiteral("OTHER-PROJECT"), 40.0));
    store.upsertDraft(draft(QStringLiteral("V"), openVault, 50.0));
    // The IBAN in the oldest draft is the one to be found. D3 (date 30) offers just a suggestion
    // and D2 (date 20) just spaces, so the search has to go on back to D1 (date 10).
    store.upsertDraftField(field(QStringLiteral("a"), QStringLiteral("D1"), 0, QStringLiteral("IBAN"), QStringLiteral(" DE01 ")));
    store.upsertDraftField(field(QStringLiteral("b"), QStringLiteral("D2"), 0, QStringLiteral("IBAN"), QStringLiteral("   ")));
    store.upsertDraftField(field(QStringLiteral("c"), QStringLiteral("D3"), 0, QStringLiteral("IBAN"), QStringLiteral("DE03"), true));
    store.upsertDraftField(field(QStringLiteral("d"), QStringLiteral("D3"), 1, QStringLiteral("iban"), QStringLiteral("lower")));
    store.upsertDraftField(field(QStringLiteral("e"), QStringLiteral("X"), 0, QStringLiteral("IBAN"), QStringLiteral("other")));
    store.upsertDraftField(field(QStringLiteral("f"), QStringLiteral("V"), 0, QStringLiteral("Vault"), QStringLiteral("secret")));
    struct Case {
        const char* name;
        const char* project;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        { "IBAN", "M-PLAIN", QStringLiteral(" DE01 ") },   // blank and suggested values skipped, returned untrimmed
        { "iban", "M-PLAIN", QStringLiteral("lower") },    // the name is compared case-sensitively
        { "Iban", "M-PLAIN", std::nullopt },
        { "IBAN", "OTHER-PROJECT", QStringLiteral("other") },
        { "Vault", "V-OPEN", std::nullopt },               // a vault project's drafts are not in the main database
    };
    for (const Case& c : cases)
        EXPECT_EQ(store.lastDraftFieldValue(QString::fromUtf8(c.name), QString::fromUtf8(c.project)), c.expected) << c.name << " " << c.project;
    // A newer confirmed value wins.
    store.upsertDraftField(field(QStringLiteral("c"), QStringLiteral("D3"), 0, QStringLiteral("IBAN"), QStringLiteral("DE03")));
    // Saving field c again under its id cleared the suggested flag, so D3 now wins over D1 by its
    // date, 30 against 10.
    EXPECT_EQ(store.lastDraftFieldValue(QStringLiteral("IBAN"), mainProject), QStringLiteral("DE03"));
}

TEST_F(DraftStoreTest, ChecklistResultsReplaceTheColumnOnly)
{
    store.upsertDraft(draft(QStringLiteral("D"), openVault, 42.0));
    store.setChecklistResults(results(), QStringLiteral("D"), openVault);
    EXPECT_EQ(store.checklistResults(QStringLiteral("D"), openVault), results());
    // Storing results must not count as an edit: a new modification date would move the draft up
    // in the listing.
    EXPECT_EQ(store.listDrafts(openVault)[0].modifiedAt, Date(42.0));
    store.setChecklistResults({}, QStringLiteral("D"), openVault);
    EXPECT_EQ(column(openVault, "SELECT checks_json FROM kb_drafts"), QStringList { QString() });
    EXPECT_TRUE(store.checklistResults(QStringLiteral("D"), openVault).isEmpty());
    // A draft that is not there: nothing is written, nothing read.
    store.setChecklistResults(results(), QStringLiteral("MISSING"), openVault);
    EXPECT_TRUE(store.checklistResults(QStringLiteral("MISSING"), openVault).isEmpty());
    // The call for the unknown id must update and not insert, so the count stays at one draft.
    EXPECT_EQ(column(openVault, "SELECT count(*) FROM kb_drafts"), QStringList { QStringLiteral("1") });
}

TEST_F(DraftStoreTest, EncryptedVaultCarriesTheDraftsThroughLockAndConversion)
{
    const QString project = QStringLiteral("P-ENC");
    // Kept for the whole test, since the same key is needed to unlock the vault again and to
    // convert it back.
    const SecureBytes key = Crypto::randomKey(32);
    store.createProject(project, QStringLiteral("To be encrypted"));
    store.upsertDraft(draft(QStringLiteral("ED"), project));
    store.upsertDraftSection(section(QStringLiteral("ES"), QStringLiteral("ED"), 0));
    store.upsertDocTemplate(docTemplate(QStringLiteral("ET"), project, QStringLiteral("A"), 0));
    store.encryptProjectData(project, sampleBundle(), key);
    // Read without a setVaultKey call in between: after the conversion the vault is open.
    EXPECT_EQ(store.listDrafts(project).size(), 1);
    EXPECT_EQ(store.listDraftSections(QStringLiteral("ED")).size(), 1);
    // Written after the conversion. The counts of 2 below therefore cover a row that was moved
    // into the encrypted file and one that was created there.
    store.upsertDraftSection(section(QStringLiteral("ES2"), QStringLiteral("ED"), 1));
    // Passing no key locks the vault. Reads then turn up empty and writes are refused, as with the
    // plain-file vaults above.
    store.setVaultKey(std::nullopt, project);
    EXPECT_TRUE(store.listDrafts(project).isEmpty());
    EXPECT_TRUE(store.listDraftSections(QStringLiteral("ED")).isEmpty());
    EXPECT_EQ(failure([&] { store.upsertDraftSection(section(QStringLiteral("ES3"), QStringLiteral("ED"), 2)); }), lockedMessage);
    store.setVaultKey(key, project);
    EXPECT_EQ(store.listDraftSections(QStringLiteral("ED")).size(), 2);
    store.decryptProjectData(project, key);
    // Checked without unlocking anything, because after the conversion back the rows belong to an
    // ordinary project again.
    EXPECT_EQ(store.listDraftSections(QStringLiteral("ED")).size(), 2);
    EXPECT_EQ(store.listDocTemplates(project).size(), 1);
}

TEST(DraftStoreDamage, AZeroedLeafPageMakesTheListingThrow)
{
    StoreFolder folder;
    QList<int> pages;
    {
        KnowledgeBaseStore store(folder.path());
        store.upsertDraft(draft(QStringLiteral("D"), QStringLiteral("P")));
        // Sixty texts of 2000 characters make at least 120,000 bytes, which spreads the table over
        // many pages of 4096 bytes, so that one in the middle can be damaged. The ids are padded
        // to three digits, such as S007.
        for (int i = 0; i < 60; ++i) {
            KBDraftSection s = section(QStringLiteral("S%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("D"), i);
            s.text = QString(2000, QChar(u'a' + i % 26));
            store.upsertDraftSection(s);
        }
        ASSERT_EQ(store.listDraftSections(QStringLiteral("D")).size(), 60);
        for (const QString& page : Probe::onMain(store, [&] {
                 return Probe::column(store, "SELECT pageno FROM dbstat WHERE name = 'kb_draft_sections' AND pagetype = 'leaf' ORDER BY path");
             }))
            pages << page.toInt();
        // The page numbers had to be read while the store was running. Now it is shut down and
        // leaves scope, so that the file can be changed underneath without an open connection.
        store.beimBeenden();
    }
    // With more than four leaves the middle one is neither the first nor the last, so the listing
    // meets intact rows before it reaches the damage.
    ASSERT_GT(pages.size(), 4);
    QFile file(folder.mainDatabase());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // SQLite numbers its pages from 1, so page 10 starts at byte 9 * 4096 = 36864. Widening to 64
    // bits before the multiplication keeps a large page number from overflowing.
    ASSERT_TRUE(file.seek(qint64(pages[pages.size() / 2] - 1) * 4096));
    file.write(QByteArray(4096, '\0'));
    file.close();

    KnowledgeBaseStore store(folder.path());
    // An all-zero page has no valid page type, which SQLite reports as corruption. The listing
    // must pass that on and not return the rows read so far as if they were all.
    EXPECT_THROW(store.listDraftSections(QStringLiteral("D")), KBStoreError);
    // The drafts table has its own pages, so the damage stays limited to the sections.
    EXPECT_EQ(store.listDrafts(QStringLiteral("P")).size(), 1);
}

TEST_F(DraftStoreTest, FieldSuggestionsLearnFromTheStoredDrafts)
{
    // Two vault drafts of the kind share "Kunde"; the fields are read from the vault file.
    for (const QString& id : { QStringLiteral("A"), QStringLiteral("B") }) {
        // The kind is stored with a capital M and asked for below in lower case, so the match must
        // not depend on letter case.
        KBDraft d = draft(id, openVault);
        d.kind = QStringLiteral("Mahnschreiben");
        store.upsertDraft(d);
        store.upsertDraftField(field(id + QStringLiteral("1"), id, 0, QStringLiteral("Kunde"), QString()));
        // Gives each draft one field the other lacks, Frist in A and Betrag in B. Kunde occurs
        // twice and the others once, which is why it is expected first. The values are empty:
        // names and types are enough to learn from.
        store.upsertDraftField(field(id + QStringLiteral("2"), id, 1, id == u"A" ? QStringLiteral("Frist") : QStringLiteral("Betrag"), QString()));
    }
    KnowledgeBaseFieldSuggestionSource source(store);
    const QList<KBTemplateField> suggestions = FieldSuggestions::fuer(u"mahnschreiben", openVault, &source, {});
    ASSERT_FALSE(suggestions.isEmpty());
    EXPECT_EQ(suggestions[0].name, u"Kunde");
    // The type comes from the stored fields, which the builder writes as date; a suggestion made
    // from the name alone would not show it.
    EXPECT_EQ(suggestions[0].type, KBFieldType::date);
    // Locked, the vault's drafts are not there to learn from.
    Probe::closeVault(store, openVault);
    // The same source object is asked again after the lock, so it has to read from the store on
    // each call and must not hand out drafts it saw earlier.
    EXPECT_TRUE(source.listDrafts(openVault).isEmpty());
    EXPECT_TRUE(source.listDraftFields(QStringLiteral("A")).isEmpty());
}
