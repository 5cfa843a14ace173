// Chat sessions, messages, quick commands and the request log in the store: where each operation
// reads and writes (main database, an open vault, a locked vault, a row held nowhere), the rules
// of each operation, and rows exchanged with Python's sqlite3 module.
#include "KnowledgeBaseTestSupport.h"
#include "support/QtPrinters.h"

#include <QFile>

#include <functional>

using namespace KnowledgeBaseTest;
using Probe = KnowledgeBaseStoreProbe;

namespace {

// The ids double as project names and as prefixes of the row ids, so "VAULT-2-s" tells at once
// which project a row belongs to.
const QString plain = QStringLiteral("PLAIN-1");
const QString vault = QStringLiteral("VAULT-2");
const QString locked = QStringLiteral("LOCKED-3");

// The time is a parameter because message order depends on it; fields not set here keep the
// defaults of ChatMessage.
ChatMessage message(const QString& id, const QString& session, double createdAt, const QString& text = QStringLiteral("hello"))
{
    ChatMessage m;
    m.id = id;
    m.sessionId = session;
    m.text = text;
    m.createdAt = Date::fromTimeIntervalSince1970(createdAt);
    return m;
}

// A status of 0 stands for a request that has not finished; the default of 200 makes a finished
// one, which the stale check leaves alone.
APIRequestRecord request(const QString& id, const QString& project, double createdAt, qint64 status = 200)
{
    APIRequestRecord r;
    r.id = id;
    r.projectId = project;
    r.endpoint = QStringLiteral("/v1/ask");
    r.question = QStringLiteral("Which invoices are open?");
    r.status = status;
    r.durationMs = 12;
    r.createdAt = Date::fromTimeIntervalSince1970(createdAt);
    return r;
}

// The creation date is fixed so that a command read back from the store can be compared as a whole
// with one built here.
KBCustomCommand command(const QString& id, const std::optional<QString>& project, const QString& name, const QString& prompt = QStringLiteral("p"))
{
    return KBCustomCommand { id, project, name, prompt, Date::fromTimeIntervalSince1970(1700000000.0) };
}

// True only for the store's own refusal. A write that succeeds, or fails with another store error
// such as a broken constraint, gives false, and an exception of another type leaves the function.
bool failsAsLocked(const std::function<void()>& write)
{
    try {
        write();
    } catch (const KBStoreError& e) {
        return e.kind() == KBStoreError::Kind::sqlError && e.text() == u"This vault is locked.";
    }
    return false;
}

// One plain project and two vault projects, one of them locked; each holds a session with one
// message, a quick command and a logged request, named after the project ("<project>-s" …).
class ChatStore : public ::testing::Test {
protected:
    // Both vaults have to be open while the rows are written, since a closed one refuses writes.
    // Only then is the second one closed, which leaves its rows in place but out of reach for the
    // tests.
    void SetUp() override
    {
        for (const QString& id : { plain, vault, locked })
            store.createProject(id, id);
        Probe::markVault(store, vault);
        Probe::markVault(store, locked);
        Probe::openVault(store, vault);
        Probe::openVault(store, locked);
        for (const QString& p : { plain, vault, locked }) {
            store.createSession(p + QLatin1String("-s"), p, QStringLiteral("Chat of ") + p, std::nullopt);
            // The message goes in after its session, because a foreign key ties it to an existing
            // one.
            store.addMessage(message(p + QLatin1String("-m"), p + QLatin1String("-s"), 1700000000.0), false);
            store.saveCustomCommand(command(p + QLatin1String("-c"), p, QStringLiteral("own")));
            store.addAPIRequest(request(p + QLatin1String("-r"), p, 1700000000.0));
        }
        Probe::closeVault(store, locked);
    }

    // Which open connection holds the row: "main", the vault's id, or "" for none.
    QString holder(const char* table, const QString& id) { return Probe::locate(store, table, "id", id); }
    // One text of the row in the locked vault, read with the vault opened for a moment.
    QString inLockedVault(const QByteArray& sql)
    {
        // The vault is closed again before returning, so later steps of a test find it locked as
        // before. If the query throws, the closing line is not reached and the vault stays open.
        Probe::openVault(store, locked);
        const QStringList values = Probe::onVault(store, locked, [&] { return Probe::column(store, sql.constData()); });
        Probe::closeVault(store, locked);
        return values.join(u',');
    }

    // Declared before the store because the store's initializer uses its path, and members are
    // destroyed in reverse order, so the store goes before the folder object.
    StoreFolder folder;
    KnowledgeBaseStore store { folder.path() };
};

} // namespace

// A write that is given a project picks its connection from that project, and the refusal is an
// exception, not a silent loss.
TEST_F(ChatStore, WritesByProjectGoToTheProjectsConnectionAndALockedVaultRefusesBeforeAnyStatement)
{
    // One row of the table: the function under test, the table it writes to and the id suffix, so
    // that the same checks run for each write.
    struct Write {
        const char* name;
        const char* table;
        const char* suffix;   // of the id written: the project's id and this
        std::function<void(KnowledgeBaseStore&, const QString& project, const QString& id)> run;
    };
    const QList<Write> writes {
        { "createSession", "chat_sessions", "-new",
          [](KnowledgeBaseStore& s, const QString& p, const QString& id) { s.createSession(id, p, QStringLiteral("t"), std::nullopt); } },
        { "upsertSession", "chat_sessions", "-up",
          [](KnowledgeBaseStore& s, const QString& p, const QString& id) {
              s.upsertSession(id, p, QStringLiteral("t"), Date(1.0), Date(2.0), QStringLiteral("smart"));
          } },
        { "saveCustomCommand", "custom_commands", "-c2",
          [](KnowledgeBaseStore& s, const QString& p, const QString& id) { s.saveCustomCommand(command(id, p, QStringLiteral("x"))); } },
        { "addAPIRequest", "api_requests", "-r2",
          [](KnowledgeBaseStore& s, const QString& p, const QString& id) { s.addAPIRequest(request(id, p, 1.0)); } },
    };
    // A project id that was never created is no vault, so its rows go to the main database just
    // like those of the plain project.
    const QList<std::pair<QString, QString>> placements { { plain, QStringLiteral("main") }, { vault, vault },
                                                          { QStringLiteral("UNKNOWN-9"), QStringLiteral("main") } };
    for (const Write& w : writes) {
        SCOPED_TRACE(w.name);
        for (const auto& [project, expected] : placements) {
            const QString id = project + QLatin1String(w.suffix);
            w.run(store, project, id);
            EXPECT_EQ(holder(w.table, id), expected) << project.toStdString();
        }
        // Three checks belong together: the call fails as locked, no open connection holds the
        // row, and the vault opened afterwards does not hold it either. The second alone would
        // miss a row that had been written to the vault.
        const QString id = locked + QLatin1String(w.suffix);
        EXPECT_TRUE(failsAsLocked([&] { w.run(store, locked, id); }));
        EXPECT_EQ(holder(w.table, id), u"");
        EXPECT_EQ(inLockedVault(QStringLiteral("SELECT count(*) FROM %1 WHERE id = '%2'").arg(QLatin1String(w.table), id).toUtf8()), u"0");
    }
    // The writes that change rows of a project refuse a locked vault too, and the vault keeps them.
    EXPECT_TRUE(failsAsLocked([&] { store.markStaleAPIRequestsAborted(locked); }));
    // Keeping 0 rows would empty the log if the call got through, so the fixture's request found
    // in the vault below proves that nothing ran.
    EXPECT_TRUE(failsAsLocked([&] { store.pruneAPIRequests(locked, std::nullopt, 0); }));
    EXPECT_TRUE(failsAsLocked([&] { store.deleteAPIRequests(locked); }));
    EXPECT_EQ(inLockedVault("SELECT id FROM api_requests ORDER BY id"), locked + QLatin1String("-r"));
    EXPECT_EQ(inLockedVault("SELECT id FROM chat_sessions ORDER BY id"), locked + QLatin1String("-s"));
    // A global command is written to the main database whatever vault is open.
    store.saveCustomCommand(command(QStringLiteral("g1"), std::nullopt, QStringLiteral("global")));
    // The project is absent, not empty, for a global command, and vault VAULT-2 is open at this
    // point, so the main database is a real choice here.
    EXPECT_EQ(holder("custom_commands", QStringLiteral("g1")), u"main");
}

// These operations get a row id and no project, so the store has to find the connection that holds
// the row before it can write.
TEST_F(ChatStore, RowOperationsChangeTheRowWhereItIsAndNothingWhereItIsNot)
{
    // Each entry carries its own query and the value expected after the write, so the change is
    // read from the table itself and not through the store's read methods.
    struct RowWrite {
        const char* name;
        const char* table;
        const char* suffix;
        std::function<void(KnowledgeBaseStore&, const QString& id)> run;
        const char* check;   // selects the changed value of the row
        const char* changed;
    };
    // The order matters, since the entries run one after another on the same rows: deleteSession
    // stands last because it also removes the message that the flag and image entries need. Its
    // check counts messages, not sessions, and so covers the cascade too.
    const QList<RowWrite> writes {
        { "renameSession", "chat_sessions", "-s", [](KnowledgeBaseStore& s, const QString& id) { s.renameSession(id, QStringLiteral("renamed")); },
          "SELECT title FROM chat_sessions", "renamed" },
        { "setMessageContextFlags", "chat_messages", "-m",
          [](KnowledgeBaseStore& s, const QString& id) { s.setMessageContextFlags(id, true, std::nullopt); }, "SELECT pinned FROM chat_messages",
          "1" },
        { "setMessageImage", "chat_messages", "-m", [](KnowledgeBaseStore& s, const QString& id) { s.setMessageImage(id, QByteArray("png")); },
          "SELECT CAST(image AS TEXT) FROM chat_messages", "png" },
        { "deleteCustomCommand", "custom_commands", "-c", [](KnowledgeBaseStore& s, const QString& id) { s.deleteCustomCommand(id); },
          "SELECT count(*) FROM custom_commands", "0" },
        { "deleteSession", "chat_sessions", "-s", [](KnowledgeBaseStore& s, const QString& id) { s.deleteSession(id); },
          "SELECT count(*) FROM chat_messages", "0" },
    };
    for (const RowWrite& w : writes) {
        SCOPED_TRACE(w.name);
        for (const QString& project : { plain, vault }) {
            w.run(store, project + QLatin1String(w.suffix));
            // The probe takes the main database and a vault through different calls, so the
            // project decides which one runs the query.
            const auto where = project == plain ? std::nullopt : std::optional<QString>(vault);
            const QStringList values = where ? Probe::onVault(store, vault, [&] { return Probe::column(store, w.check); })
                                             : Probe::onMain(store, [&] { return Probe::column(store, w.check); });
            // One matching value is enough, because a query without a condition returns the column
            // for every row of that database.
            EXPECT_TRUE(values.contains(QLatin1String(w.changed))) << project.toStdString() << ": " << values.join(u',').toStdString();
        }
        // The locked vault's row is held by no open connection, and an id held nowhere: the
        // operation runs on the main database, changes nothing and does not fail.
        EXPECT_NO_THROW(w.run(store, locked + QLatin1String(w.suffix)));
        EXPECT_NO_THROW(w.run(store, QStringLiteral("nowhere")));
    }
    // One query gathers title, pinned flag and number of commands as "Chat of LOCKED-3/0/1". A
    // rename or a new flag would change the text, and a deleted session would leave it empty.
    EXPECT_EQ(inLockedVault("SELECT title || '/' || (SELECT pinned FROM chat_messages) || '/' || (SELECT count(*) FROM custom_commands) FROM chat_sessions"),
              QStringLiteral("Chat of %1/0/1").arg(locked));
}

// Reads treat a locked vault differently from writes: they give empty results and do not throw, so
// a caller cannot tell a locked vault from an unknown project by them.
TEST_F(ChatStore, ReadsFindTheirRowsInOpenConnectionsAndALockedVaultReadsAsEmpty)
{
    for (const QString& project : { plain, vault }) {
        SCOPED_TRACE(project.toStdString());
        // The size is asserted first, so a project whose session is missing stops the test before
        // the next line dereferences it.
        ASSERT_EQ(store.listSessions(project).size(), 1);
        EXPECT_EQ(store.session(project + QLatin1String("-s"))->projectId, project);
        EXPECT_EQ(store.listMessages(project + QLatin1String("-s")).size(), 1);
        EXPECT_EQ(store.listAPIRequests(project, 10).size(), 1);
        EXPECT_EQ(store.countAPIRequests(project), 1);
        EXPECT_TRUE(store.apiRequest(project + QLatin1String("-r")));
        EXPECT_EQ(store.listCustomCommands(project).size(), 1);
    }
    // Locked and unknown projects share one loop because the expected answers are the same for
    // both, including a count of 0.
    for (const QString& project : { locked, QStringLiteral("UNKNOWN-9") }) {
        SCOPED_TRACE(project.toStdString());
        EXPECT_TRUE(store.listSessions(project).isEmpty());
        EXPECT_FALSE(store.session(project + QLatin1String("-s")));
        EXPECT_TRUE(store.listMessages(project + QLatin1String("-s")).isEmpty());
        EXPECT_TRUE(store.listAPIRequests(project, 10).isEmpty());
        EXPECT_TRUE(store.listAPIRequests(project, QStringLiteral("s"), 10).isEmpty());
        EXPECT_EQ(store.countAPIRequests(project), 0);
        EXPECT_FALSE(store.apiRequest(project + QLatin1String("-r")));
        EXPECT_TRUE(store.listCustomCommands(project).isEmpty());
    }
    // A message of a session no open connection holds goes to the main database, whose foreign
    // key refuses it, also as INSERT OR IGNORE.
    for (const bool orIgnore : { false, true }) {
        // In SQLite, OR IGNORE skips rows that break a uniqueness rule but does not apply to
        // foreign keys, so both variants must throw. Otherwise the message would vanish without a
        // word.
        try {
            store.addMessage(message(QStringLiteral("lost"), locked + QLatin1String("-s"), 1.0), orIgnore);
            ADD_FAILURE() << "a message of a session held nowhere was stored";
        } catch (const KBStoreError& e) {
            EXPECT_TRUE(e.text().contains(u"FOREIGN KEY")) << e.text().toStdString();
        }
    }
    // The whole list without a project: the sessions of every open connection.
    QStringList all;
    // Without a project the fixture's two open files contribute their sessions, and the locked one
    // is left out without an error.
    for (const ChatSession& session : store.listSessions(std::nullopt))
        all << session.id;
    EXPECT_TRUE(all.contains(plain + QLatin1String("-s")) && all.contains(vault + QLatin1String("-s")) && !all.contains(locked + QLatin1String("-s"))) << all.join(u' ').toStdString();
}

// Each file can sort only its own rows, so the store has to merge the lists by date. A tie is
// settled by the order of the connections: main first, then the vaults.
TEST_F(ChatStore, SessionListsMergeConnectionsNewestFirstAndTiesKeepTheConnectionOrder)
{
    const QString second = QStringLiteral("VAULT-5");
    store.createProject(second, second);
    Probe::markVault(store, second);
    Probe::openVault(store, second);
    // The fixture's sessions carry the time of their creation and would mix with the fixed dates
    // below, so both files are emptied; an absent project addresses the main database.
    Probe::exec(store, std::nullopt, QStringLiteral("DELETE FROM chat_sessions"));
    Probe::exec(store, vault, QStringLiteral("DELETE FROM chat_sessions"));
    // Upsert takes both dates from the caller; ties at 50 in all three files.
    const QList<std::tuple<QString, QString, double>> rows {
        { QStringLiteral("m-old"), plain, 10 }, { QStringLiteral("m-tie"), plain, 50 },   { QStringLiteral("v-new"), vault, 90 },
        { QStringLiteral("v-tie"), vault, 50 }, { QStringLiteral("w-tie"), second, 50 }, { QStringLiteral("w-mid"), second, 70 },
    };
    // The rows go in unsorted, so the expected order cannot come from the order of insertion
    // within a file.
    for (const auto& [id, project, updated] : rows)
        store.upsertSession(id, project, id, Date(0), Date(updated), std::nullopt);
    QStringList order;
    for (const ChatSession& s : store.listSessions(std::nullopt))
        order << s.id;
    // 90 and 70 come from different vaults and stand before the three ties at 50, which follow the
    // connections: m from main, v from the first vault, w from the second. The session at 10 ends
    // the list.
    EXPECT_EQ(order, QStringList({ "v-new", "w-mid", "m-tie", "v-tie", "w-tie", "m-old" }));

    // Adding a message moves its session to the top; upsert keeps project and creation time.
    store.addMessage(message(QStringLiteral("x"), QStringLiteral("m-old"), 1.0), false);
    // The message itself is dated 1.0, so the session rises because of the time of the call and
    // not because of the date the message carries.
    EXPECT_EQ(store.listSessions(std::nullopt).front().id, u"m-old");
    // The session is found by its id, although the project named here is another one. Title,
    // update time and the last field are replaced, and the time may even go back, from 50 to 5.
    store.upsertSession(QStringLiteral("m-tie"), QStringLiteral("OTHER"), QStringLiteral("new title"), Date(999), Date(5), QStringLiteral("q"));
    const auto updated = store.session(QStringLiteral("m-tie"));
    ASSERT_TRUE(updated);
    // The whole record is compared: project and creation date still come from the first call, not
    // OTHER and 999.
    EXPECT_EQ(*updated, (ChatSession { "m-tie", plain, "new title", Date(0), Date(5), QStringLiteral("q") }));
}

// Messages are listed by time and then by id, and a full message must come back equal in all its
// fields.
TEST_F(ChatStore, MessagesRoundTripInOrderAndOrIgnoreStillTouchesTheSession)
{
    const QString s = plain + QLatin1String("-s");
    ChatMessage full = message(QStringLiteral("b"), s, 1700000100.5, QStringLiteral("Antwort\nzwei Zeilen"));
    full.role = ChatRole::assistant;
    full.sourcesJSON = QStringLiteral("[{\"doc\":\"1\"}]");
    full.device = QStringLiteral("Mac");
    // The length is given because the bytes contain a zero, at which a plain C string would end
    // after four of the six.
    full.imageData = QByteArray("\x89PNG\x00\x01", 6);
    full.attachmentName = QStringLiteral("scan.png");
    full.contextJSON = QStringLiteral("{}");
    full.attachmentText = QStringLiteral("text");
    full.attachmentDocId = QStringLiteral("D1");
    full.attachmentProjectId = plain;
    full.traceJSON = QStringLiteral("{\"t\":1}");
    full.pinned = true;
    full.excludedFromContext = true;
    full.kind = ChatMessage::compactKind;
    store.addMessage(full, false);
    // Stored after "b" but listed before it: with equal times the smaller id comes first, whatever
    // the order of insertion.
    store.addMessage(message(QStringLiteral("a"), s, 1700000100.5), false);   // same time, smaller id

    const QList<ChatMessage> listed = store.listMessages(s);
    ASSERT_EQ(listed.size(), 3);
    EXPECT_EQ(listed[0].id, plain + QLatin1String("-m"));
    EXPECT_EQ(listed[1].id, u"a");
    // Comparing the whole message catches a column that is swapped or forgotten in either the
    // insert or the select.
    EXPECT_EQ(listed[2], full);

    // Twice with OR IGNORE: one row, the first text stays, the session is touched both times.
    {
        // Fixes the current time for this block only, so the touched session gets a date that can
        // be checked exactly.
        Date::ScopedNow at(Date::fromTimeIntervalSince1970(1800000000.0));
        store.addMessage(message(QStringLiteral("a"), s, 1.0, QStringLiteral("second")), true);
    }
    EXPECT_EQ(store.listMessages(s)[1].text, u"hello");
    // The row was ignored, yet the session's date moved to the fixed time: touching the session
    // does not depend on whether a message was inserted.
    EXPECT_EQ(store.session(s)->updatedAt, Date::fromTimeIntervalSince1970(1800000000.0));
    // Without OR IGNORE the same id is an error, and SQLite's own message reaches the caller
    // unchanged in the exception.
    try {
        store.addMessage(message(QStringLiteral("a"), s, 1.0), false);
        ADD_FAILURE() << "a second message of the same id was stored";
    } catch (const KBStoreError& e) {
        EXPECT_EQ(e.text(), u"UNIQUE constraint failed: chat_messages.id");
    }

    // Flags: an absent one stays; both absent write nothing. Empty image bytes read as none.
    store.setMessageContextFlags(QStringLiteral("b"), std::nullopt, false);
    // A call with neither flag must leave both as they are; the checks below would show a pinned
    // flag reset to false.
    store.setMessageContextFlags(QStringLiteral("b"), std::nullopt, std::nullopt);
    store.setMessageImage(QStringLiteral("b"), QByteArray());
    // Index 2 is "b", the last of the three messages, read again after the three writes.
    const ChatMessage b = store.listMessages(s)[2];
    EXPECT_TRUE(b.pinned);
    EXPECT_FALSE(b.excludedFromContext);
    EXPECT_FALSE(b.imageData);
}

// SQLite enforces foreign keys per connection and only where this is switched on, so a vault needs
// its own check beside the main database.
TEST_F(ChatStore, DeletingASessionCascadesToItsMessagesInTheMainDatabaseAndInAVault)
{
    for (const QString& project : { plain, vault }) {
        const QString s = project + QLatin1String("-s");
        // A second message makes sure that the cascade removes more than one row.
        store.addMessage(message(project + QLatin1String("-m2"), s, 2.0), false);
        store.deleteSession(s);
        EXPECT_TRUE(store.listMessages(s).isEmpty());
        // The raw count matters because a list could be empty merely since the session is gone,
        // while orphaned messages would still lie in the table. The query runs on the database
        // that the probe has selected around it.
        const auto count = [&] { return Probe::column(store, "SELECT count(*) FROM chat_messages").join(QString()); };
        EXPECT_EQ(project == plain ? Probe::onMain(store, count) : Probe::onVault(store, vault, count), u"0") << project.toStdString();
    }
}

// Two groups, each sorted by name: the global commands come first, then those of the project.
TEST_F(ChatStore, QuickCommandsListGlobalsFirstAndAnUpsertKeepsTheirProject)
{
    // Saved out of alphabetical order on purpose, so the sorted lists below cannot be a product of
    // insertion.
    for (const auto& c : { command("g-b", std::nullopt, "beta"), command("g-a", std::nullopt, "alpha"), command("v-z", vault, "zeta"),
                           command("v-a", vault, "aaa") })
        store.saveCustomCommand(c);
    const auto names = [&](const std::optional<QString>& project) {
        QStringList out;
        for (const KBCustomCommand& c : store.listCustomCommands(project))
            out << c.name;
        return out;
    };
    // Without a project only the global commands are listed, not those of every project.
    EXPECT_EQ(names(std::nullopt), QStringList({ "alpha", "beta" }));
    // "aaa" would stand before "alpha" if the list were sorted as a whole; it comes third because
    // the globals form their own group. "own" is the fixture's command.
    EXPECT_EQ(names(vault), QStringList({ "alpha", "beta", "aaa", "own", "zeta" }));
    // A locked vault hides its own commands but not the global ones, which lie in the main
    // database, so this list is not empty.
    EXPECT_EQ(names(locked), QStringList({ "alpha", "beta" }));

    // Saving an existing id with another project changes only name and prompt.
    store.saveCustomCommand(command(QStringLiteral("PLAIN-1-c"), QStringLiteral("UNKNOWN-9"), QStringLiteral("renamed"), QStringLiteral("new")));
    const QList<KBCustomCommand> own = store.listCustomCommands(plain);
    // Two globals and the one command of the project: the save renamed the existing row and added
    // none.
    ASSERT_EQ(own.size(), 3);
    EXPECT_EQ(own.back(), command(QStringLiteral("PLAIN-1-c"), plain, QStringLiteral("renamed"), QStringLiteral("new")));
}

// A request is logged twice under one id, first when it starts and again when it is done. The
// second write fills in the outcome but must not change who asked what and when.
TEST_F(ChatStore, RequestsCompleteInPlaceAndListNewestFirstWithoutTheirTraces)
{
    APIRequestRecord started = request(QStringLiteral("req"), plain, 1700000500.0, 0);
    started.session = QStringLiteral("S");
    started.client = QStringLiteral("FileMaker");
    started.traceJSON = QStringLiteral("{\"steps\":[]}");
    store.addAPIRequest(started);
    // Fields of the first call get new values here to show that they are ignored, while answer,
    // status, timings, tokens, model and cost are to be taken over.
    APIRequestRecord done = started;
    done.session = QStringLiteral("other");
    done.client = QStringLiteral("other");
    done.endpoint = QStringLiteral("/other");
    done.question = QStringLiteral("other");
    done.createdAt = Date(5);
    done.answer = QStringLiteral("Two.");
    done.system = QStringLiteral("system text");
    done.status = 200;
    done.durationMs = 900;
    done.queueMs = 3;
    done.tokensIn = 1200;
    done.tokensOut = 40;
    done.hits = 6;
    done.model = QStringLiteral("qwen3");
    done.costUSD = 0.00125;
    store.addAPIRequest(done);
    // Built from the second record with the five fixed fields put back from the first, so it
    // describes exactly the merged row.
    APIRequestRecord expected = done;
    expected.session = started.session;
    expected.client = started.client;
    expected.endpoint = started.endpoint;
    expected.question = started.question;
    expected.createdAt = started.createdAt;
    EXPECT_EQ(store.apiRequest(QStringLiteral("req")), expected);
    // The list leaves the trace out, and a caller who needs it has to fetch the single request by
    // its id.
    expected.traceJSON.reset();
    // A limit of 1 returns this request because its time, 1700000500, is later than that of the
    // fixture's request, 1700000000.
    EXPECT_EQ(store.listAPIRequests(plain, 1), QList<APIRequestRecord>({ expected }));

    // The newest three of a session's five, oldest of them first.
    for (int i = 1; i <= 5; ++i) {
        // The times rise with the number, so s5 is the newest of the five.
        APIRequestRecord r = request(QStringLiteral("s%1").arg(i), plain, 1600000000.0 + i);
        r.session = QStringLiteral("T");
        store.addAPIRequest(r);
    }
    QStringList ids;
    for (const APIRequestRecord& r : store.listAPIRequests(plain, QStringLiteral("T"), 3))
        ids << r.id;
    // The limit takes the newest three, s5, s4 and s3, and the result is then turned round to read
    // in order of time. The overload without a session gives the newest first.
    EXPECT_EQ(ids, QStringList({ "s3", "s4", "s5" }));
    // SQLite reads a negative LIMIT as no limit, so the store must catch this case itself to
    // return nothing.
    EXPECT_TRUE(store.listAPIRequests(plain, -1).isEmpty());

    // Stale requests: only those still at 0, counted.
    store.addAPIRequest(request(QStringLiteral("open"), plain, 1.0, 0));
    // The finished request and the fixture's stand at 200 and are not counted. The second call
    // finds nothing at 0 any more, so repeating it does no harm.
    EXPECT_EQ(store.markStaleAPIRequestsAborted(plain), 1);
    EXPECT_EQ(store.markStaleAPIRequestsAborted(plain), 0);
    EXPECT_EQ(store.apiRequest(QStringLiteral("open"))->status, KnowledgeBaseStore::apiRequestAborted);
    EXPECT_EQ(store.apiRequest(QStringLiteral("req"))->status, 200);
    // Deleting the log of one project leaves that of another alone, here the single request of the
    // open vault.
    store.deleteAPIRequests(plain);
    EXPECT_EQ(store.countAPIRequests(plain), 0);
    EXPECT_EQ(store.countAPIRequests(vault), 1);
}

// The gap between the limit of 2100 and the 2000 rows kept means that a full log is trimmed only
// once in about a hundred requests and not at each one.
TEST_F(ChatStore, TheLogIsTrimmedOnceItHoldsMoreThan2100RowsKeepingTheNewestWithSmallerIdsOnTies)
{
    for (const QString& project : { plain, vault }) {
        SCOPED_TRACE(project.toStdString());
        // 2099 more rows, all of one time: with the row of the fixture, 2100.
        const QString fill = QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2099) "
            "INSERT INTO api_requests (id, project_id, endpoint, question, status, duration_ms, created_at) "
            "SELECT printf('%05d', i), '%1', '/v1/ask', 'q', 200, 1, 1800000000.0 FROM n;").arg(project);
        // Filling the table with one statement avoids 2099 calls to the store, and since it
        // bypasses the store, it cannot set off the trimming early.
        Probe::exec(store, project == plain ? std::nullopt : std::optional<QString>(project), fill);
        // Created anew in each round, so it holds only the entry of this project.
        LogCapture log;
        store.addAPIRequest(request(QStringLiteral("02100"), project, 1800000000.0));   // the 2100th of that time
        EXPECT_EQ(log.entries, QStringList({ QStringLiteral("API-LOG: aufgeräumt: 2101 → 2000 in ") + project }));
        // The 2100 rows of one time keep their 2000 smallest ids; the older row goes.
        const QList<APIRequestRecord> kept = store.listAPIRequests(project, 5000);
        // 101 rows go: the fixture's older one and the ids 02001 to 02100. The request added last
        // is among them, since with equal times the smaller ids win. The ids are padded to five
        // digits so that text order equals number order.
        ASSERT_EQ(kept.size(), 2000);
        EXPECT_EQ(kept.front().id, u"00001");
        EXPECT_EQ(kept.back().id, u"02000");
    }
    // The log grows to 2100 rows untouched; the 2101st trims it again.
    LogCapture log;
    // 2000 rows and 100 more make exactly 2100, which is still allowed, so no trimming and no log
    // entry may follow.
    for (int i = 0; i < 100; ++i)
        store.addAPIRequest(request(QStringLiteral("y%1").arg(i), plain, 3.0));
    EXPECT_EQ(store.countAPIRequests(plain), 2100);
    EXPECT_TRUE(log.entries.isEmpty());
    // Age is judged by the creation time and not by insertion: the hundred rows at 3.0 and this
    // one at 4.0 are the oldest, so they go and the 2000 earlier rows stay.
    store.addAPIRequest(request(QStringLiteral("z"), plain, 4.0));
    EXPECT_EQ(store.countAPIRequests(plain), 2000);
    EXPECT_EQ(log.entries.size(), 1);
}

// The two limits apply one after the other, first the date and then the number of rows, and the
// result is the sum of both deletions.
TEST_F(ChatStore, PruningDeletesOlderRowsThenKeepsTheNewestAndCountsBothInAVault)
{
    // The fixture's request is dated far later than the rows below and would take one of the ten
    // places, so it is removed first.
    Probe::exec(store, vault, QStringLiteral("DELETE FROM api_requests"));
    // The ids r00 to r29 get the times 1000 to 1029, so the number in an id gives its age
    // directly.
    for (int i = 0; i < 30; ++i)
        store.addAPIRequest(request(QStringLiteral("r%1").arg(i, 2, 10, QLatin1Char('0')), vault, 1000.0 + i));
    // Before 1005: five rows; then 25 remain, of which the newest 10 stay.
    EXPECT_EQ(store.pruneAPIRequests(vault, Date::fromTimeIntervalSince1970(1005.0), 10), 5 + 15);
    const QList<APIRequestRecord> kept = store.listAPIRequests(vault, 100);
    ASSERT_EQ(kept.size(), 10);
    // r00 to r04 go by date, while r05, at exactly 1005, is not older and survives that step. Of
    // r05 to r29 the newest ten remain, so the last one listed is r20.
    EXPECT_EQ(kept.back().id, u"r20");
    // An absent limit means no limit, so with both absent nothing is deleted; for the number of
    // rows this differs from 0.
    EXPECT_EQ(store.pruneAPIRequests(vault, std::nullopt, std::nullopt), 0);
    EXPECT_EQ(store.countAPIRequests(vault), 10);
}

// Rows as another program writes them (Python's sqlite3): a session without a project, a role the
// store does not know, a pinned flag of 2, an empty image, a NULL title in a file of an older
// layout; and the store's rows as that program reads them.
TEST_F(ChatStore, RowsOfPythonsSqlite3ReadAndTheStoresRowsReadBackThere)
{
    // The quarter second can be held exactly in a double, so the time printed by Python matches
    // digit for digit; the umlaut and the check mark test the encoding.
    ChatMessage sent = message(QStringLiteral("from-store"), plain + QLatin1String("-s"), 1700000123.25, QStringLiteral("Grüße ✓"));
    // A zero byte and 0xff show that the image is stored as a blob with its length and is not
    // treated as text.
    sent.imageData = QByteArray("\x00\xff\x10", 3);
    sent.pinned = true;
    store.addMessage(sent, false);

    // While the store has the file open (write-ahead log), Python reads and writes it.
    const auto live = TestEnvironment::runPython(QStringLiteral(R"py(
import sqlite3, sys
c = sqlite3.connect(sys.argv[1])
c.execute("PRAGMA foreign_keys = ON")
print(repr(c.execute("SELECT role, text, image, pinned, excluded, kind, created_at FROM chat_messages WHERE id = 'from-store'").fetchone()))
c.execute("INSERT INTO chat_sessions (id, project_id, title, created_at, updated_at) VALUES ('py', NULL, 'x', 1.5, 2.5)")
c.execute("INSERT INTO chat_messages (id, session_id, role, text, created_at, image, pinned) VALUES ('py-m', 'py', 'user', 'hi', 3.0, x'', 2)")
c.execute("PRAGMA ignore_check_constraints = ON")
c.execute("INSERT INTO chat_messages (id, session_id, role, text, created_at) VALUES ('py-sys', 'py', 'system', 'sys', 4.0)")
c.commit()
)py"), { folder.mainDatabase() });
    // The script's error output is added to the failure, since otherwise only a missing result
    // would be seen.
    ASSERT_TRUE(live.ok()) << live.standardError.constData();
    // The tuple shows the types in the file: text as UTF-8, the image as bytes, flags as 1 and 0,
    // and an absent kind as NULL, which Python prints as None.
    EXPECT_EQ(live.standardOutput.trimmed(), QByteArray("('user', 'Grüße ✓', b'\\x00\\xff\\x10', 1, 0, None, 1700000123.25)"));
    const auto session = store.session(QStringLiteral("py"));
    ASSERT_TRUE(session);
    // The NULL project becomes an empty id, not an error, and the times read back as seconds since
    // 1970.
    EXPECT_EQ(*session, (ChatSession { "py", "", "x", Date::fromTimeIntervalSince1970(1.5), Date::fromTimeIntervalSince1970(2.5), std::nullopt }));
    const QList<ChatMessage> messages = store.listMessages(QStringLiteral("py"));
    ASSERT_EQ(messages.size(), 2);
    // A flag counts as set when it isn't 0, so the 2 written by the script reads as true.
    EXPECT_TRUE(messages[0].pinned);
    // An empty blob reads like NULL, so the rest of the program has only one form of "no image" to
    // handle.
    EXPECT_FALSE(messages[0].imageData);
    // The script had to switch off the check constraints to write the role "system". The store
    // reads the unknown role as user and keeps the text, so one odd row does not spoil the whole
    // list.
    EXPECT_EQ(messages[1].role, ChatRole::user);
    EXPECT_EQ(messages[1].text, u"sys");

    // A file whose sessions table still allows a NULL title: the store adds its columns and
    // reads the title as empty text.
    StoreFolder older;
    // The table is created before any store opens the folder, so the store meets an existing file
    // that lacks the project column.
    const auto made = TestEnvironment::runPython(QStringLiteral(R"py(
import sqlite3, sys
c = sqlite3.connect(sys.argv[1])
c.execute("CREATE TABLE chat_sessions (id TEXT PRIMARY KEY, title TEXT, created_at REAL NOT NULL, updated_at REAL NOT NULL)")
c.execute("INSERT INTO chat_sessions VALUES ('old', NULL, 10.0, 20.0)")
c.commit()
)py"), { older.mainDatabase() });
    ASSERT_TRUE(made.ok()) << made.standardError.constData();
    // Opening the store is what brings the old table up to date; the read below relies on columns
    // that the script did not create.
    KnowledgeBaseStore reader(older.path());
    const auto old = reader.session(QStringLiteral("old"));
    ASSERT_TRUE(old);
    // The title's NULL turns into empty text, so callers need no separate case for it.
    EXPECT_EQ(old->title, u"");
    // The old dates survive the added columns, so updating the layout does not touch the session.
    EXPECT_EQ(old->updatedAt, Date::fromTimeIntervalSince1970(20.0));
}
