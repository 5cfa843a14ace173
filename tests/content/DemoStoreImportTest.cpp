/*
 * Writes a complete built demo library into a KnowledgeBaseStore in a temporary directory, then
 * reads it back through the store's own listing calls and compares the two. The parameterised test
 * checks each kind of record in turn, using maps from store ids to names, because the library
 * refers to things by name or key and the store by id. The ids handed back by
 * DemoStoreImport::write link both sides, so the import has to run before any lookup. The second
 * test uses the same import only to get document ids, and follows each chat answer's citations
 * through C++ and Python JSON readers.
 */
#include "content/demo/DemoContent.h"
#include "knowledge/KnowledgeBaseStore.h"
#include "reminders/SmartQueryParser.h"
#include "retrieval/RAGSource.h"
#include "retrieval/SmartQuery.h"

#include "support/DemoStoreImport.h"
#include "support/QtPrinters.h"
#include "support/ScopedTimeZone.h"
#include "support/TestEnvironment.h"

#include "DemoTestSupport.h"

#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

using namespace DemoTest;

namespace {

// Asking for the four audiences together builds the full library, which the fixed totals further
// down count on.
const QSet<DemoAudience> everyone { DemoAudience::family, DemoAudience::home, DemoAudience::business, DemoAudience::law };

// Builds the recurrence the store should hold for a payment, so that a stored deadline can be
// compared as one value. The interval is fixed at 1, so a quarterly payment is expected as one
// quarterly step and not as three monthly ones.
KBRecurrence expectedRecurrence(const DemoPayment& p)
{
    // The last branch takes whatever is neither yearly nor quarterly, so a rhythm added to the
    // enum would be expected as monthly until it gets its own branch here.
    const KBRhythm rhythm = p.rhythm == DemoPayment::Rhythm::yearly ? KBRhythm::yearly
        : p.rhythm == DemoPayment::Rhythm::quarterly                 ? KBRhythm::quarterly
                                                                     : KBRhythm::monthly;
    const KBNoticeTarget target = p.noticeTarget == DemoPayment::NoticeTarget::termEnd ? KBNoticeTarget::termEnd
        : p.noticeTarget == DemoPayment::NoticeTarget::monthEnd                         ? KBNoticeTarget::monthEnd
                                                                                        : KBNoticeTarget::anytime;
    return KBRecurrence::make(rhythm, 1, p.firstPayment, p.termEnd, p.autoRenewMonths, p.amount, p.currency, p.amountSince, p.noticeDays, target);
}

// Reduces tags to a set of names, so comparisons ignore the order in which the store lists them as
// well as their ids and colours.
QSet<QString> namesOf(const QList<KBTag>& tags)
{
    QSet<QString> names;
    for (const KBTag& tag : tags)
        names.insert(tag.name);
    return names;
}

} // namespace

// A whole library written into a store by its public operations reads back as it was built, each
// smart folder's query, parsed as the store's smart folders are, finds exactly the documents
// carrying its tag, and each chat's messages carry sources that name stored documents.
class DemoStoreImportLanguage : public testing::TestWithParam<const char*> {};

TEST_P(DemoStoreImportLanguage, LibraryReadsBackFromTheStore)
{
    const QString code = QString::fromLatin1(GetParam());
    // The zone has to stay fixed for the whole test: date formatters take the machine's zone when
    // they are made, and the letters are built again below and compared byte for byte with the
    // imported ones.
    const ScopedTimeZone zone("Europe/Berlin");
    const Date now = at(2026, 3, 31, 9, 15);
    const DemoLibrary library = DemoContent::library(code, everyone, now);
    // Declared before the store, so it is destroyed after it and the directory is still there
    // while the store closes.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Kept outside the block because the path is needed after the store has been destroyed at the
    // block's end.
    QString mainDatabase;
    {
        KnowledgeBaseStore store(dir.path());
        const DemoStoreImport::Imported imported = DemoStoreImport::write(store, library, code, now);
        mainDatabase = store.mainDatabasePath();

        // Keyed by name, so two stored tags sharing a name would collapse into one entry and the
        // size check would fail.
        QHash<QString, KBTag> tags;
        for (const KBTag& tag : store.listTags())
            tags.insert(tag.name, tag);
        ASSERT_EQ(tags.size(), library.tags.size()) << "no two tag names merged";
        for (const DemoTag& tag : library.tags)
            EXPECT_EQ(tags.value(tag.name).colorHex, tag.colorHex) << tag.name.toStdString();

        // Turns the import's name-to-id map around, since the store reports parents as ids. The
        // size check fails if two projects share a name or an id.
        QHash<QString, QString> projectNames;   // by id
        for (auto it = imported.projectIds.begin(); it != imported.projectIds.end(); ++it)
            projectNames.insert(it.value(), it.key());
        ASSERT_EQ(projectNames.size(), library.projects.size());
        int smartFolders = 0, chats = 0, versions = 0, deadlines = 0;
        for (const DemoProject& project : library.projects) {
            SCOPED_TRACE(project.name.toStdString());
            const QString projectId = imported.projectIds.value(project.name);
            const std::optional<KBProject> stored = store.project(projectId);
            ASSERT_TRUE(stored);
            EXPECT_EQ(stored->name, project.name);
            EXPECT_EQ(stored->icon, project.icon);
            EXPECT_EQ(stored->colorHex, project.colorHex);
            EXPECT_EQ(stored->canBeParent, project.canBeParent);
            QStringList parents;
            for (const QString& id : store.parentProjectIds(projectId))
                parents.append(projectNames.value(id));
            // Compared as lists, so the order of the parents counts too.
            EXPECT_EQ(parents, project.parentNames);

            QHash<QString, QString> folderNames;   // by id
            // Both lists are sorted before they are compared, so the order in which the store
            // lists folders is not checked, but a missing, extra or doubled folder still shows.
            QList<std::tuple<QString, QString, QString>> folders, expectedFolders;
            for (const KBFolder& folder : store.listFolders(projectId)) {
                folderNames.insert(folder.id, folder.name);
                folders.append({ folder.name, folder.icon.value_or(QString()), folder.colorHex.value_or(QString()) });
            }
            // A demo document names its folder by key and a stored one by id. This map and
            // folderNames bring both to the folder's name, where they can be compared.
            QHash<QString, QString> folderNameOfKey;
            for (const DemoFolder& folder : project.folders) {
                folderNameOfKey.insert(folder.key, folder.name);
                expectedFolders.append({ folder.name, folder.icon, folder.colorHex });
            }
            std::sort(folders.begin(), folders.end());
            std::sort(expectedFolders.begin(), expectedFolders.end());
            EXPECT_EQ(folders, expectedFolders);

            QHash<QString, QString> fieldNames;   // by id
            // Left unsorted, unlike the folders: the fields have to come back in the order the
            // project declares them.
            QList<std::pair<QString, KBFieldType>> fields, expectedFields;
            for (const KBFieldDef& field : store.listFieldDefs(projectId)) {
                fieldNames.insert(field.id, field.name);
                fields.append({ field.name, field.type });
            }
            for (const DemoField& field : project.fields)
                expectedFields.append({ field.name, field.type == DemoFieldType::currency ? KBFieldType::currency : KBFieldType::string });
            EXPECT_EQ(fields, expectedFields);

            // The documents: file, size and hash of the letter (of its later version where one
            // exists), folder, tags, note, field values and deadline.
            const QHash<QString, QString> ids = imported.documentIds.value(project.name);
            // These maps are read once per project and keyed by document id, so the loop below
            // only looks things up in them.
            const QHash<QString, QList<KBTag>> tagsOf = store.tagsByDocument(projectId);
            const QHash<QString, QString> notes = store.notesByDocument(projectId);
            const QHash<QString, QHash<QString, QString>> values = store.fieldValuesByDocument(projectId);
            const QHash<QString, KBDeadline> storedDeadlines = store.deadlinesByDocument(projectId);
            QHash<QString, KBDocument> documents;
            for (const KBDocument& d : store.listDocuments(projectId))
                documents.insert(d.id, d);
            ASSERT_EQ(documents.size(), project.documents.size());
            for (const DemoDocument& d : project.documents) {
                SCOPED_TRACE(d.filename.toStdString());
                const QString id = ids.value(d.filename);
                ASSERT_TRUE(documents.contains(id));
                const KBDocument& stored = documents[id];
                // Points into the project's newVersions, which stays unchanged while the pointer
                // is in use. Null means the document was never replaced.
                const DemoDocument* later = nullptr;
                for (const DemoDocument& v : project.newVersions) {
                    if (v.filename == d.filename)
                        later = &v;
                }
                const QByteArray letter = DemoContent::pdf(later ? *later : d, code);
                EXPECT_EQ(imported.letters.value(id), letter) << "the letter is the same twice";
                EXPECT_EQ(stored.filename, d.filename);
                EXPECT_EQ(stored.byteSize, letter.size());
                EXPECT_EQ(stored.contentHash, DemoStoreImport::contentHash(letter));
                // The date stays that of the first letter even when a later version supplies the
                // size and hash.
                EXPECT_EQ(stored.addedAt, d.letterDate);
                // Comparing optionals keeps "no folder" apart from "a folder with an unknown id":
                // the first is nullopt, the second an optional holding an empty name.
                EXPECT_EQ(stored.folderId ? std::optional<QString>(folderNames.value(*stored.folderId)) : std::nullopt,
                          d.folderKey ? std::optional<QString>(folderNameOfKey.value(*d.folderKey)) : std::nullopt);
                // A new version adds its tags to those already there. With {A, B} on the first
                // letter and {B, C} on the later one, {A, B, C} is expected.
                QSet<QString> expectedTags(d.tags.begin(), d.tags.end());
                if (later)
                    expectedTags.unite(QSet<QString>(later->tags.begin(), later->tags.end()));
                EXPECT_EQ(namesOf(tagsOf.value(id)), expectedTags);
                EXPECT_EQ(notes.contains(id) ? std::optional<QString>(notes.value(id)) : std::nullopt, d.note);
                // Stored values are keyed by field id, so they are rekeyed by field name before
                // the comparison.
                QHash<QString, QString> named;
                const QHash<QString, QString> byField = values.value(id);
                for (auto it = byField.begin(); it != byField.end(); ++it)
                    named.insert(fieldNames.value(it.key()), it.value());
                EXPECT_EQ(named, d.fieldValues);
                // Checked in both directions: a deadline that was lost fails, and so does one the
                // library never had.
                ASSERT_EQ(storedDeadlines.contains(id), d.deadline.has_value());
                if (d.deadline) {
                    ++deadlines;
                    const KBDeadline& deadline = storedDeadlines[id];
                    EXPECT_EQ(deadline.date, d.deadline->date);
                    EXPECT_EQ(deadline.kind, d.deadline->isReminder ? KBDeadline::Kind::reminder : KBDeadline::Kind::event);
                    EXPECT_EQ(deadline.leadDays, d.deadline->leadDays);
                    EXPECT_EQ(deadline.recurrence, d.deadline->payment ? std::optional<KBRecurrence>(expectedRecurrence(*d.deadline->payment)) : std::nullopt);
                }
                // A document that was never replaced has an empty version list, not a list of one.
                // After a replacement the list holds both the earlier letter and the current one.
                const QList<KBDocumentVersion> stack = store.versions(id);
                if (!later) {
                    EXPECT_TRUE(stack.isEmpty());
                    continue;
                }
                ++versions;
                ASSERT_EQ(stack.size(), 2);
                for (const KBDocumentVersion& v : stack) {
                    // The active entry must match the later letter and the other one the first,
                    // whichever order the store returns them in.
                    const QByteArray pdf = DemoContent::pdf(v.isActive ? *later : d, code);
                    EXPECT_EQ(v.byteSize, pdf.size());
                    EXPECT_EQ(v.contentHash, DemoStoreImport::contentHash(pdf));
                    EXPECT_EQ(v.createdAt, v.isActive ? later->letterDate : d.letterDate);
                }
                EXPECT_NE(stack[0].contentHash, stack[1].contentHash);
                // The two flags add up as integers: one active version gives 1, while none gives 0
                // and two give 2.
                EXPECT_EQ(stack[0].isActive + stack[1].isActive, 1);
            }

            const QList<KBSmartSearch> searches = store.listSmartSearches(projectId);
            ASSERT_EQ(searches.size(), project.smartFolders.size());
            for (const KBSmartSearch& search : searches) {
                SCOPED_TRACE(search.query.toStdString());
                ++smartFolders;
                // Matched by name, because the store's order of smart folders need not be the
                // project's.
                const auto expected = std::find_if(project.smartFolders.begin(), project.smartFolders.end(),
                                                   [&](const DemoSmartFolder& s) { return s.name == search.name; });
                ASSERT_NE(expected, project.smartFolders.end());
                EXPECT_EQ(search.query, expected->query);
                EXPECT_EQ(search.colorHex, expected->colorHex);
                const std::optional<SmartQueryNode> tree = SmartQueryParser::parse(search.query);
                ASSERT_TRUE(tree);
                // The query is a one-character mark followed by the tag's name, so mid(1) leaves
                // the bare name, which must parse to a single tag node.
                EXPECT_EQ(*tree, SmartQueryNode::tag(search.query.mid(1)));
                // The same set is reached in two ways: found comes from running the parsed query,
                // tagged from the tags stored on each document.
                QSet<QString> found, tagged;
                for (const SmartScopeHit& hit : store.smartScope(*tree, projectId))
                    found.insert(hit.docId);
                for (auto it = tagsOf.begin(); it != tagsOf.end(); ++it) {
                    if (namesOf(it.value()).contains(search.query.mid(1)))
                        tagged.insert(it.key());
                }
                // Without this, a query that finds nothing for a tag nobody carries would pass as
                // two equal empty sets.
                EXPECT_FALSE(tagged.isEmpty());
                EXPECT_EQ(found, tagged);
            }

            const QList<ChatSession> sessions = store.listSessions(projectId);
            // Has to be fatal, since sessions[0] is read next.
            ASSERT_EQ(sessions.size(), project.chat ? 1 : 0);
            if (project.chat) {
                ++chats;
                EXPECT_EQ(sessions[0].title, project.chat->title);
                EXPECT_EQ(sessions[0].id, imported.sessionIds.value(project.name));
                // The turns in order, each answer with sources that name stored documents.
                const QList<ChatMessage> messages = store.listMessages(sessions[0].id);
                ASSERT_EQ(messages.size(), project.chat->turns.size());
                for (qsizetype i = 0; i < messages.size(); ++i) {
                    const DemoTurn& turn = project.chat->turns[i];
                    EXPECT_EQ(messages[i].role, turn.isUser ? ChatRole::user : ChatRole::assistant);
                    EXPECT_EQ(messages[i].text, turn.text);
                    EXPECT_EQ(messages[i].sourcesJSON, DemoContent::sourcesJSON(turn.citations, ids));
                    // Only answers carry sources. A user's turn has no value at all, which differs
                    // from an empty list.
                    EXPECT_EQ(messages[i].sourcesJSON.has_value(), !turn.isUser);
                    if (!messages[i].sourcesJSON)
                        continue;
                    const std::optional<QList<RAGSource>> sources =
                        RAGSource::listFromJson(QJsonDocument::fromJson(messages[i].sourcesJSON->toUtf8()).array());
                    ASSERT_TRUE(sources);
                    ASSERT_EQ(sources->size(), turn.citations.size());
                    for (const RAGSource& source : *sources)
                        EXPECT_EQ(documents.value(source.docId).filename, source.document);
                }
            }
        }
        // Every library carries a smart folder, a chat and a deadline in each non-law project.
        EXPECT_EQ(smartFolders, 4);
        EXPECT_EQ(chats, 4);
        // Counts replaced documents, not entries in version lists: two documents here mean four
        // entries. Fixed totals also catch a library that was built with too little, which
        // comparing it with its own import would not notice.
        EXPECT_EQ(versions, 2);
        EXPECT_EQ(deadlines, 15);
    }

    // The file the store wrote, checked by SQLite's own shell.
    QM_REQUIRE_PROGRAM("sqlite3");
    // integrity_check prints a single "ok" for a sound file and foreign_key_check prints one row
    // per violation, so output of exactly one "ok" line means both passed.
    const TestEnvironment::ProcessResult check =
        TestEnvironment::run(QStringLiteral("sqlite3"), { mainDatabase, QStringLiteral("PRAGMA integrity_check; PRAGMA foreign_key_check;") });
    ASSERT_TRUE(check.ok()) << check.standardError.toStdString();
    EXPECT_EQ(check.standardOutput, QByteArray("ok\n"));
}

// The language code becomes the test's suffix, so a failure shows which library it came from.
// GoogleTest accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(DemoStoreImport, DemoStoreImportLanguage, testing::Values("en", "de", "ja"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// Every answer of every chat, its citations resolved to the documents of a store: the text is
// JSON for Python, reads back as the sources a stored message holds, and each source names a
// page the cited letter has.
TEST(DemoChatSources, EveryAnswerResolvesInTheStore)
{
    const ScopedTimeZone zone("Europe/Berlin");
    for (const char* language : { "en", "de", "ar" }) {
        const QString code = QString::fromLatin1(language);
        SCOPED_TRACE(language);
        const DemoLibrary library = DemoContent::library(code, everyone, at(2026, 3, 31, 9, 15));
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        KnowledgeBaseStore store(dir.path());
        const DemoStoreImport::Imported imported = DemoStoreImport::write(store, library, code, at(2026, 3, 31, 9, 15));
        QStringList texts;
        int answers = 0;
        for (const DemoProject& project : library.projects) {
            if (!project.chat)
                continue;
            // Taken per project, so equal filenames in two projects cannot be mixed up.
            const QHash<QString, QString> ids = imported.documentIds.value(project.name);
            // A letter has two pages if it has a second page text, otherwise one. A filename
            // missing here gives 0, so the upper bound below fails for any page from 1 up.
            QHash<QString, qsizetype> pages;
            for (const DemoDocument& d : project.documents)
                pages.insert(d.filename, d.secondPage ? 2 : 1);
            for (const DemoTurn& turn : project.chat->turns) {
                const std::optional<QString> text = DemoContent::sourcesJSON(turn.citations, ids);
                ASSERT_EQ(text.has_value(), !turn.isUser) << turn.text.toStdString();
                if (!text)
                    continue;
                ++answers;
                // The Python script splits its input at line breaks and parses each piece alone,
                // so each text must be a single line of JSON.
                texts.append(*text);
                QJsonParseError error;
                const QJsonDocument parsed = QJsonDocument::fromJson(text->toUtf8(), &error);
                ASSERT_EQ(error.error, QJsonParseError::NoError);
                const std::optional<QList<RAGSource>> sources = RAGSource::listFromJson(parsed.array());
                ASSERT_TRUE(sources);
                ASSERT_EQ(sources->size(), turn.citations.size());
                for (qsizetype i = 0; i < sources->size(); ++i) {
                    const RAGSource& s = sources->at(i);
                    EXPECT_EQ(s.document, turn.citations[i].filename);
                    EXPECT_EQ(s.docId, ids.value(s.document));
                    EXPECT_EQ(store.documentInfo(s.docId)->filename, s.document);
                    EXPECT_EQ(s.type, QStringLiteral("document"));
                    // These optional parts must be unset, in keeping with the script's demand for
                    // exactly four keys.
                    EXPECT_FALSE(s.projectName || s.projectId || s.heading);
                    ASSERT_TRUE(s.page);
                    EXPECT_GE(*s.page, 1);
                    EXPECT_LE(*s.page, pages.value(s.document)) << "the cited page exists";
                }
            }
        }
        // Summed over the chats of one library, and the same for each language. It also keeps the
        // loops above from passing without having checked anything.
        EXPECT_EQ(answers, 8);

        // Python's json reads each text as the same four keys, with the page an integer.
        const TestEnvironment::ProcessResult python = TestEnvironment::runPython(QStringLiteral(R"(
import json, sys
for line in sys.stdin.read().split('\n'):
    for source in json.loads(line):
        assert set(source) == {'document', 'page', 'docId', 'type'}, source
        assert isinstance(source['page'], int) and source['type'] == 'document', source
        print(source['docId'], source['page'])
)"), {}, texts.join(u'\n').toUtf8());
        // A failed assert in the script ends it with an error, and its message, which includes the
        // offending source, is shown here.
        ASSERT_TRUE(python.ok()) << python.standardError.toStdString();
        // The script prints one line per source, and each source has one docId key. Two answers
        // with two sources and one source give three lines and three keys, so a skipped source
        // would show.
        EXPECT_EQ(python.standardOutput.count('\n'), texts.join(u'\n').count(QStringLiteral("\"docId\"")));
    }
}
