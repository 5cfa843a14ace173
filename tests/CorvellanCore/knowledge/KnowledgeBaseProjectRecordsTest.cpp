// Smart searches, to-do lists, chat sessions and the request log.
#include "KnowledgeBaseTestSupport.h"

#include "platform/Crypto.h"

using namespace KnowledgeBaseTest;
using Probe = KnowledgeBaseStoreProbe;

namespace {

// Fixture giving each test its own folder, store and project P. The helpers build to-dos and
// flatten results to string lists, so one comparison checks both content and order.
class ProjectRecordsTest : public ::testing::Test {
protected:
    void SetUp() override { store.createProject(project, QStringLiteral("Project")); }
    // Reads one column straight from the main database, past the store's own read methods. Values
    // come back as text, which is why counts are compared with strings such as "1".
    QStringList rows(const char* sql) { return Probe::onMain(store, [&] { return Probe::column(store, sql); }); }
    // The id doubles as the title, so a failed order check names its rows. Each to-do points at
    // list L, though no test creates a row for that list. The modification time is fixed at 2,
    // which matters where completion time falls back to it.
    KBTodo task(const char* id, qint64 position, std::optional<double> due, bool done = false, std::optional<double> doneAt = std::nullopt)
    {
        KBTodo t;
        t.id = QString::fromLatin1(id);
        t.listId = QStringLiteral("L");
        t.projectId = project;
        t.title = QString::fromLatin1(id);
        t.position = position;
        if (due)
            t.dueAt = Date::fromTimeIntervalSince1970(*due);
        t.done = done;
        if (doneAt)
            t.doneAt = Date::fromTimeIntervalSince1970(*doneAt);
        t.createdAt = Date::fromTimeIntervalSince1970(1);
        t.modifiedAt = Date::fromTimeIntervalSince1970(2);
        return t;
    }
    QStringList titles(const QList<KBTodo>& todos)
    {
        QStringList list;
        for (const KBTodo& t : todos)
            list.append(t.title);
        return list;
    }

    // Must stay declared before the store: members are built top to bottom and destroyed in
    // reverse, so the folder exists before the store opens in it and outlives the store.
    StoreFolder folder;
    KnowledgeBaseStore store { folder.path() };
    const QString project = QStringLiteral("P");
};

} // namespace

TEST_F(ProjectRecordsTest, SmartSearchesSortByNameAndUntieSessions)
{
    for (const char* name : { "beta", "Alpha", "gamma" })
        store.upsertSmartSearch({ QString::fromLatin1(name), project, QString::fromLatin1(name), QStringLiteral("q"), Date(), QStringLiteral("#fff") });
    QStringList names;
    for (const auto& s : store.listSmartSearches(project))
        names.append(s.name);
    EXPECT_EQ(names, QStringList({ "Alpha", "beta", "gamma" }));
    // Saving under an existing id replaces name, query and colour, and a missing colour clears the
    // old one. The project and creation date passed here are ignored: the entry stays in P with
    // its first date, as the comparison below shows.
    store.upsertSmartSearch({ QStringLiteral("beta"), QStringLiteral("other"), QStringLiteral("Beta 2"), QStringLiteral("q2"),
                              Date::fromTimeIntervalSince1970(9), std::nullopt });
    const auto beta = store.listSmartSearches(project).at(1);
    EXPECT_EQ(beta, (KBSmartSearch { QStringLiteral("beta"), project, QStringLiteral("Beta 2"), QStringLiteral("q2"), Date(), std::nullopt }));

    // Both sessions refer to the search, so the delete below has links to clear. The sessions
    // themselves are meant to survive it.
    store.createSession(QStringLiteral("S1"), project, QStringLiteral("One"), QStringLiteral("beta"));
    store.createSession(QStringLiteral("S2"), project, QStringLiteral("Two"), QStringLiteral("beta"));
    store.deleteSmartSearch(QStringLiteral("beta"));
    EXPECT_EQ(store.listSmartSearches(project).size(), 2);
    for (const ChatSession& s : store.listSessions(project))
        EXPECT_FALSE(s.smartSearchId.has_value()) << s.id.toStdString();

    // With a vault open the lists merge by name, the main database's entry first among equals.
    store.createProject(QStringLiteral("V"), QStringLiteral("Vault"));
    store.upsertSmartSearch({ QStringLiteral("M-INV"), project, QStringLiteral("Invoices"), QStringLiteral("q"), Date(), std::nullopt });
    // The vault is open after this call, as the next save into V needs; a write to a closed vault
    // throws.
    store.encryptProjectData(QStringLiteral("V"), sampleBundle(), Crypto::randomKey(32));
    store.upsertSmartSearch({ QStringLiteral("V-INV"), QStringLiteral("V"), QStringLiteral("invoices"), QStringLiteral("q"), Date(), std::nullopt });
    QStringList all;
    for (const auto& s : store.listAllSmartSearches())
        all.append(s.id);
    // Case is ignored in the merge: a byte-wise sort would put "Invoices" before "gamma".
    // "Invoices" and "invoices" therefore tie, and the tie goes to the main database's M-INV.
    EXPECT_EQ(all, QStringList({ "Alpha", "gamma", "M-INV", "V-INV" }));
}

TEST_F(ProjectRecordsTest, TodoListsAndTodosInDisplayOrder)
{
    store.upsertTodoList({ QStringLiteral("LB"), project, QStringLiteral("B"), 1, Date() });
    store.upsertTodoList({ QStringLiteral("Lb"), project, QStringLiteral("b"), 0, Date() });
    store.upsertTodoList({ QStringLiteral("LA"), project, QStringLiteral("A"), 0, Date() });
    // Saving LA again under another project must not move it. If it did, "A@P" would be missing
    // from the list below.
    store.upsertTodoList({ QStringLiteral("LA"), QStringLiteral("other"), QStringLiteral("A"), 0, Date::fromTimeIntervalSince1970(5) });
    QStringList lists;
    for (const auto& l : store.listTodoLists(project))
        lists.append(l.name + QLatin1Char('@') + l.projectId);
    // Position comes first, then name without regard to case: A and b share position 0, and B
    // follows at position 1.
    EXPECT_EQ(lists, QStringList({ "A@P", "b@P", "B@P" }));

    const KBTag a = store.createTag(QStringLiteral("a"), std::nullopt);
    const KBTag b = store.createTag(QStringLiteral("b"), std::nullopt);
    KBTodo tagged = task("tagged", 2, std::nullopt);
    // The repeated tag must be stored once, so two ids are expected back.
    tagged.tagIds = { b.id, a.id, b.id };
    store.upsertTodo(tagged);
    store.upsertTodo(task("first", 1, 500));
    store.upsertTodo(task("dated", 2, 100));
    // Finished to-dos get position 0, lower than that of the open ones, so the expected order
    // shows that being done outranks position.
    store.upsertTodo(task("done early", 0, std::nullopt, true, 10));
    store.upsertTodo(task("done late", 0, std::nullopt, true, 20));
    store.upsertTodo(task("done unknown", 0, std::nullopt, true));   // completion from modifiedAt
    const auto listed = store.listTodos(QStringLiteral("L"), project);
    // Open to-dos come first, by position and then due date, with undated ones last: "first" leads
    // at position 1 despite its later due date of 500, and "dated" beats "tagged" at position 2.
    // Finished ones follow, latest completion first: 20, 10, then 2 taken from the modification
    // time.
    EXPECT_EQ(titles(listed), QStringList({ "first", "dated", "tagged", "done late", "done early", "done unknown" }));
    QStringList tags = listed[2].tagIds;
    tags.sort();
    QStringList expected { a.id, b.id };
    expected.sort();
    EXPECT_EQ(tags, expected);
    // The fallback to the modification time serves sorting only; the field itself still reads as
    // absent.
    EXPECT_FALSE(listed[5].doneAt.has_value());
    // Three of the six to-dos are open; the finished ones are not counted.
    EXPECT_EQ(store.openTodoCounts(project), (QHash<QString, qint64> { { QStringLiteral("L"), 3 } }));

    KBTodo broken = task("broken", 0, std::nullopt);
    broken.tagIds = { QStringLiteral("no such tag") };
    // An unknown tag id makes the save throw, yet the to-do's row stays, as the count below shows.
    // A caller must not read this exception as "nothing was written".
    EXPECT_THROW(store.upsertTodo(broken), KBStoreError);
    EXPECT_EQ(rows("SELECT count(*) FROM kb_todos WHERE id = 'broken'"), QStringList({ "1" }));

    QStringList deleted = store.deleteTodoList(QStringLiteral("L"));
    // The six listed to-dos plus "broken". They are found by their list id alone, since L has no
    // row of its own.
    EXPECT_EQ(deleted.size(), 7);
    EXPECT_EQ(rows("SELECT count(*) FROM kb_todos"), QStringList({ "0" }));
    EXPECT_EQ(rows("SELECT count(*) FROM kb_todo_tags"), QStringList({ "0" }));
    EXPECT_TRUE(store.deleteTodoList(QStringLiteral("L")).isEmpty());
}

// A to-do's tags read back in the order they were saved in, whatever the tags' ids, in the main
// database, in a vault, and after the project moved into its vault file and back.
TEST_F(ProjectRecordsTest, ATodosTagsKeepTheirSavedOrder)
{
    QHash<QString, QString> ids;
    for (const char* name : { "Zeta", "Alpha", "Mid" })
        ids.insert(QString::fromLatin1(name), store.createTag(QString::fromLatin1(name), std::nullopt).id);
    // Tag ids are made by the store, so the cases speak of names and this turns them into ids.
    const auto named = [&](const QStringList& names) {
        QStringList list;
        for (const QString& name : names)
            list.append(ids.value(name));
        return list;
    };
    struct Case {
        const char* id;
        QStringList saved;
        QStringList read;
    };
    // "two" and "two reversed" hold the same tags in opposite orders, so no sorting by id or name
    // could satisfy both.
    const Case cases[] = {
        { "two", { "Zeta", "Alpha" }, { "Zeta", "Alpha" } },
        { "two reversed", { "Alpha", "Zeta" }, { "Alpha", "Zeta" } },
        { "three", { "Mid", "Zeta", "Alpha" }, { "Mid", "Zeta", "Alpha" } },
        { "a repeat keeps its first place", { "Zeta", "Alpha", "Zeta", "Mid" }, { "Zeta", "Alpha", "Mid" } },
        { "one", { "Alpha" }, { "Alpha" } },
        { "none", {}, {} },
    };
    // Keyed by id because these to-dos all share position 0 and their order in the list is of no
    // interest here.
    const auto readBack = [&] {
        QHash<QString, QStringList> byTodo;
        for (const KBTodo& t : store.listTodos(QStringLiteral("L"), project))
            byTodo.insert(t.id, t.tagIds);
        return byTodo;
    };
    const auto expectSavedOrder = [&](const char* where) {
        const QHash<QString, QStringList> read = readBack();
        for (const Case& c : cases)
            EXPECT_EQ(read.value(QString::fromLatin1(c.id)), named(c.read)) << where << ": " << c.id;
    };
    for (const Case& c : cases) {
        KBTodo t = task(c.id, 0, std::nullopt);
        t.tagIds = named(c.saved);
        store.upsertTodo(t);
    }
    expectSavedOrder("main database");
    // Saving again in another order replaces the order.
    KBTodo again = task("three", 0, std::nullopt);
    again.tagIds = named({ "Alpha", "Mid", "Zeta" });
    store.upsertTodo(again);
    EXPECT_EQ(readBack().value(QStringLiteral("three")), named({ "Alpha", "Mid", "Zeta" }));
    // Puts back the order given in the case table, which the later checks compare against.
    again.tagIds = named({ "Mid", "Zeta", "Alpha" });
    store.upsertTodo(again);

    // Kept in a variable because moving the project back out needs the same key.
    const SecureBytes key = Crypto::randomKey(32);
    store.encryptProjectData(project, sampleBundle(), key);
    expectSavedOrder("moved into the vault");
    // This one is written directly to the vault instead of being moved there. It is not in the
    // case table, so it gets its own checks before and after the move back.
    KBTodo inVault = task("in the vault", 0, std::nullopt);
    inVault.tagIds = named({ "Mid", "Alpha", "Zeta" });
    store.upsertTodo(inVault);
    EXPECT_EQ(readBack().value(QStringLiteral("in the vault")), named({ "Mid", "Alpha", "Zeta" }));
    store.decryptProjectData(project, key);
    expectSavedOrder("moved back");
    EXPECT_EQ(readBack().value(QStringLiteral("in the vault")), named({ "Mid", "Alpha", "Zeta" }));
}

// Tags are created without naming a project, so a vault needs its own copy of a tag row once one
// of its to-dos uses it.
TEST_F(ProjectRecordsTest, TaggingATodoInsideAVaultMirrorsTheTag)
{
    const SecureBytes key = Crypto::randomKey(32);
    store.encryptProjectData(project, sampleBundle(), key);
    const KBTag tag = store.createTag(QStringLiteral("Errand"), QStringLiteral("#123"));
    KBTodo t = task("T", 0, std::nullopt);
    t.tagIds = { tag.id };
    store.upsertTodo(t);
    EXPECT_EQ(store.listTodos(QStringLiteral("L"), project).first().tagIds, QStringList({ tag.id }));
    // Joining name and colour into one string checks that both were copied, and that this is the
    // only tag in the vault.
    EXPECT_EQ(Probe::onVault(store, project, [&] { return Probe::column(store, "SELECT name || color FROM tags"); }), QStringList({ "Errand#123" }));
    // Only the id is given, so the store has to find the to-do in the open vault by itself.
    store.deleteTodo(QStringLiteral("T"));
    EXPECT_TRUE(store.listTodos(QStringLiteral("L"), project).isEmpty());
    store.closeVaultDatabase(project);
    // With the vault closed, writing throws while listing just returns nothing. An empty list
    // therefore does not prove that there is no data.
    EXPECT_THROW(store.upsertTodo(t), KBStoreError);
    EXPECT_TRUE(store.listTodoLists(project).isEmpty());
}

TEST_F(ProjectRecordsTest, SessionsMergeByUpdateTimeAndTheRequestLogPrunes)
{
    store.createProject(QStringLiteral("V"), QStringLiteral("Vault"));
    store.encryptProjectData(QStringLiteral("V"), sampleBundle(), Crypto::randomKey(32));
    store.createSession(QStringLiteral("MAIN"), project, QStringLiteral("m"), std::nullopt);
    store.createSession(QStringLiteral("VAULT"), QStringLiteral("V"), QStringLiteral("v"), std::nullopt);
    store.createSession(QStringLiteral("LATER"), QStringLiteral("V"), QStringLiteral("l"), std::nullopt);
    // Overwrites the times set at creation with fixed ones, so that the order does not depend on
    // the clock.
    Probe::exec(store, std::nullopt, QStringLiteral("UPDATE chat_sessions SET updated_at = 50"));
    Probe::exec(store, QStringLiteral("V"), QStringLiteral("UPDATE chat_sessions SET updated_at = 50 WHERE id = 'VAULT';"
                                                           "UPDATE chat_sessions SET updated_at = 60 WHERE id = 'LATER'"));
    QStringList ids;
    for (const ChatSession& s : store.listSessions(std::nullopt))
        ids.append(s.id);
    // Latest update first: LATER at 60, then the tie at 50, where the main database's session
    // precedes the vault's.
    EXPECT_EQ(ids, QStringList({ "LATER", "MAIN", "VAULT" }));

    // R0 and R1 are dated 10, R2 and R3 are dated 20.
    for (int i = 0; i < 4; ++i)
        Probe::exec(store, std::nullopt, QStringLiteral("INSERT INTO api_requests (id, project_id, endpoint, question, status, duration_ms, created_at) "
                                                        "VALUES ('R%1', 'P', '/a', 'q', 0, 1, %2)").arg(i).arg(i < 2 ? 10 : 20));
    // With neither a date nor a number to keep, nothing is pruned.
    EXPECT_EQ(store.pruneAPIRequests(project, std::nullopt, std::nullopt), 0);
    EXPECT_EQ(store.pruneAPIRequests(project, Date::fromTimeIntervalSince1970(10), std::nullopt), 0);   // exactly at the date stays
    // Keeps the single newest request. R2 and R3 tie at 20 and the smaller id wins, so R0, R1 and
    // R3 go.
    EXPECT_EQ(store.pruneAPIRequests(project, std::nullopt, 1), 3);
    EXPECT_EQ(rows("SELECT id FROM api_requests"), QStringList({ "R2" }));   // newest, then id ascending
    // Zero is a real limit, unlike an absent one: it removes the last request too.
    EXPECT_EQ(store.pruneAPIRequests(project, std::nullopt, 0), 1);
    store.closeVaultDatabase(QStringLiteral("V"));
    EXPECT_THROW(store.pruneAPIRequests(QStringLiteral("V"), std::nullopt, 0), KBStoreError);

    // Leading slashes, spaces and punctuation are dropped and letters are lowered, including
    // non-ASCII ones, while digits, hyphens and underscores stay: " /My Cmd! " becomes "mycmd".
    // Input with nothing usable gives an empty name, not an error.
    for (const auto& [name, normalized] : { std::pair { " /My Cmd! ", "mycmd" }, std::pair { "//x", "x" },
                                            std::pair { "Übersicht-2_a", "übersicht-2_a" }, std::pair { "/", "" }, std::pair { "   ", "" } })
        EXPECT_EQ(KBCustomCommand::normalizedName(QString::fromUtf8(name)), QString::fromUtf8(normalized)) << name;
}
