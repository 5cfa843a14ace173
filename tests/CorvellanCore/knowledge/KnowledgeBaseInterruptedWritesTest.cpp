// Writers killed in the middle: a document added without its chunks, and a vault file left by
// a conversion that never finished. A later opening of the store leaves every document complete
// or gone, and no vault file that no project claims.
#include "KnowledgeBaseTestSupport.h"

#include "foundation/CoreLog.h"
#include "platform/Crypto.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <csignal>

using namespace KnowledgeBaseTest;
using Probe = KnowledgeBaseStoreProbe;
using Chunk = KnowledgeBaseStore::ChunkInput;

namespace {

constexpr int chunksEach = 40;
const QString project = QStringLiteral("P-store");

QList<Chunk> chunksFor(const QString& id)
{
    QList<Chunk> chunks;
    for (int c = 0; c < chunksEach; ++c)
        chunks.append(Chunk { c, c / 4 + 1, QStringLiteral("%1 chunk %2 ").arg(id).arg(c).repeated(30), vectorFor(c, 256) });
    return chunks;
}

// The child's lines carry a mark, apart from what the test framework prints.
const QByteArray childMark = "@@ ";

void writeLine(const QByteArray& line)
{
    const QByteArray marked = childMark + line;
    std::fwrite(marked.constData(), 1, std::size_t(marked.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// A child test process of this binary, its standard output read line by line.
class Child {
public:
    Child(const char* filter, const QMap<QString, QString>& environment)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (auto it = environment.begin(); it != environment.end(); ++it)
            env.insert(it.key(), it.value());
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--gtest_filter=") + QLatin1String(filter) });
        EXPECT_TRUE(m_process.waitForStarted(10000));
    }
    ~Child()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }
    // The next line the child wrote with its mark; empty when it ended first or the wait ran out.
    QByteArray readLine(int timeoutMs = 30000)
    {
        for (;;) {
            while (!m_process.canReadLine()) {
                if (m_process.state() == QProcess::NotRunning || !m_process.waitForReadyRead(timeoutMs))
                    if (!m_process.canReadLine())
                        return QByteArray();
            }
            const QByteArray line = m_process.readLine().trimmed();
            if (line.startsWith(childMark))
                return line.mid(childMark.size());
        }
    }
    void write(const QByteArray& line)
    {
        m_process.write(line + '\n');
        m_process.waitForBytesWritten(10000);
    }
    void killNow()
    {
        ::kill(pid_t(m_process.processId()), SIGKILL);
        EXPECT_TRUE(m_process.waitForFinished(10000));
        EXPECT_EQ(m_process.exitStatus(), QProcess::CrashExit);
    }
    QByteArray errors() { return m_process.readAllStandardError(); }

private:
    QProcess m_process;
};

bool readStdinLine()
{
    char buffer[64];
    return std::fgets(buffer, sizeof buffer, stdin) != nullptr;
}

// A store over the folder with the project's vault opened when a key is given.
void openProject(KnowledgeBaseStore& store, const QByteArray& keyHex)
{
    store.open();
    if (!keyHex.isEmpty())
        store.openVaultDatabase(project, SecureBytes(QByteArray::fromHex(keyHex)));
}

} // namespace

// ---- A document and its chunks ---------------------------------------------------------------------

// Runs only as the child of the tests below: adds documents one after another until it is killed.
// With "wait" it asks for a line on its standard input between a document and its chunks, so the
// parent can kill it exactly there; otherwise it runs freely and is killed wherever it is.
TEST(KnowledgeBaseWriterChild, AddsDocumentsUntilKilled)
{
    const QString folder = qEnvironmentVariable("QM_KB_CHILD_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "runs only as a child process";
    const bool wait = qEnvironmentVariable("QM_KB_CHILD_MODE") == u"wait";
    const QString prefix = qEnvironmentVariable("QM_KB_CHILD_PREFIX");
    KnowledgeBaseStore store(folder);
    openProject(store, qgetenv("QM_KB_CHILD_KEY"));
    for (int d = 0;; ++d) {
        const QString id = prefix + QStringLiteral("-%1").arg(d);
        store.addDocument(id, project, id + QStringLiteral(".pdf"), KBSourceType::document, 10, QStringLiteral("embed"), std::nullopt,
                          std::nullopt, Date::now());
        writeLine("added " + id.toUtf8());
        if (wait && !readStdinLine())
            return;
        store.insertChunks(id, project, chunksFor(id), {});
        writeLine("stored " + id.toUtf8());
    }
}

class InterruptedAddTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        QM_SKIP_UNDER_ADDRESS_SANITIZER();
        KnowledgeBaseStore store(folder.path());
        store.createProject(project, QStringLiteral("Store"));
        if (GetParam()) {
            store.encryptProjectData(project, sampleBundle(), key);
            keyHex = key.toByteArray().toHex();
        }
    }
    Child start(const QString& prefix, const char* mode)
    {
        return Child("KnowledgeBaseWriterChild.*", { { QStringLiteral("QM_KB_CHILD_DIR"), folder.path() },
                                                     { QStringLiteral("QM_KB_CHILD_PREFIX"), prefix },
                                                     { QStringLiteral("QM_KB_CHILD_MODE"), QLatin1String(mode) },
                                                     { QStringLiteral("QM_KB_CHILD_KEY"), QString::fromLatin1(keyHex) } });
    }
    // Every document of the project has all its chunks; the ids of those present.
    QStringList expectEveryDocumentComplete()
    {
        KnowledgeBaseStore store(folder.path());
        openProject(store, keyHex);
        QStringList ids;
        for (const KBDocument& document : store.listDocuments(project)) {
            ids << document.id;
            EXPECT_EQ(document.chunkCount, chunksEach) << document.id.toStdString();
            EXPECT_EQ(store.allChunks(document.id).size(), chunksEach) << document.id.toStdString();
        }
        EXPECT_EQ(store.statistics().totalChunks, qint64(ids.size()) * chunksEach);
        return ids;
    }

    StoreFolder folder;
    const SecureBytes key = Crypto::randomKey(32);
    QByteArray keyHex;
};

TEST_P(InterruptedAddTest, AKillBetweenADocumentAndItsChunksLeavesNoDocumentWithoutThem)
{
    LogCapture log;
    // Killed exactly between the two calls, after some documents were stored in full.
    QStringList stored;
    for (int round = 0; round < 3; ++round) {
        const QString prefix = QStringLiteral("W%1").arg(round);
        Child child = start(prefix, "wait");
        for (int d = 0; d <= round; ++d) {
            const QByteArray added = child.readLine();
            ASSERT_EQ(added, "added " + (prefix + QStringLiteral("-%1").arg(d)).toUtf8()) << child.errors().toStdString();
            if (d == round) {
                child.killNow();
                break;
            }
            child.write("go");
            ASSERT_EQ(child.readLine(), "stored " + (prefix + QStringLiteral("-%1").arg(d)).toUtf8());
            stored << prefix + QStringLiteral("-%1").arg(d);
        }
    }
    QStringList present = expectEveryDocumentComplete();
    std::sort(present.begin(), present.end());
    EXPECT_EQ(present, stored) << "the stored documents stay, the cut-off ones are gone";
    // Each child's opening removed the document its predecessor left; the last one goes here.
    EXPECT_EQ(log.count(QStringLiteral("KB REPAIR: document W2-2 removed")), 1) << log.entries.join(u'\n').toStdString();

    // Killed wherever the writer happens to be, also inside a commit.
    for (int round = 0; round < 4; ++round) {
        Child child = start(QStringLiteral("F%1").arg(round), "free");
        ASSERT_TRUE(child.readLine().startsWith("added ")) << child.errors().toStdString();
        QThread::msleep(QRandomGenerator::global()->bounded(5, 60));
        child.killNow();
    }
    const QStringList after = expectEveryDocumentComplete();
    for (const QString& id : stored)
        EXPECT_TRUE(after.contains(id)) << id.toStdString();
    // A second opening has nothing left to repair.
    const int repaired = log.count(QStringLiteral("KB REPAIR: "));
    expectEveryDocumentComplete();
    EXPECT_EQ(log.count(QStringLiteral("KB REPAIR: ")), repaired);
}

TEST_P(InterruptedAddTest, ADocumentWaitingForItsChunksInThisProcessIsLeftAlone)
{
    // Locking and opening a vault again, or any further call, does not take a document that is
    // still being added in this process.
    KnowledgeBaseStore store(folder.path());
    openProject(store, keyHex);
    store.addDocument(QStringLiteral("D"), project, QStringLiteral("D.pdf"), KBSourceType::document, 1, QStringLiteral("embed"),
                      std::nullopt, std::nullopt, Date::now());
    if (GetParam()) {
        store.closeVaultDatabase(project);
        store.openVaultDatabase(project, key);
    }
    store.insertChunks(QStringLiteral("D"), project, chunksFor(QStringLiteral("D")), {});
    EXPECT_EQ(store.allChunks(QStringLiteral("D")).size(), chunksEach);
    // A document without text is complete after an empty insertChunks().
    store.addDocument(QStringLiteral("E"), project, QStringLiteral("E.png"), KBSourceType::document, 1, QStringLiteral("embed"),
                      std::nullopt, std::nullopt, Date::now());
    store.insertChunks(QStringLiteral("E"), project, {}, {});
    KnowledgeBaseStore later(folder.path());
    openProject(later, keyHex);
    EXPECT_EQ(later.listDocuments(project).size(), 2);
    EXPECT_EQ(later.allChunks(QStringLiteral("D")).size(), chunksEach);
}

// ---- A document read again -----------------------------------------------------------------------

constexpr int rereadDocuments = 5;

QString rereadId(int n)
{
    return QStringLiteral("R-%1").arg(n);
}

// Runs only as the child of the test below: reads the documents R-0 … R-4 again, one after another,
// until it is killed. With "wait" it asks for a line between the removal of a document's chunks and
// the storing of its new ones.
TEST(KnowledgeBaseRereaderChild, ReadsDocumentsAgainUntilKilled)
{
    const QString folder = qEnvironmentVariable("QM_KB_CHILD_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "runs only as a child process";
    const bool wait = qEnvironmentVariable("QM_KB_CHILD_MODE") == u"wait";
    KnowledgeBaseStore store(folder);
    openProject(store, qgetenv("QM_KB_CHILD_KEY"));
    for (int round = 1;; ++round) {
        const QString id = rereadId(round % rereadDocuments);
        store.prepareDocumentForReindex(id, project, id + QStringLiteral(" v%1.pdf").arg(round), round, QStringLiteral("embed"),
                                        QStringLiteral("hash %1").arg(round));
        writeLine("prepared " + id.toUtf8());
        if (wait && !readStdinLine())
            return;
        store.insertChunks(id, project, chunksFor(id), {});
        writeLine("stored " + id.toUtf8());
    }
}

class InterruptedRereadTest : public InterruptedAddTest {
protected:
    void SetUp() override
    {
        InterruptedAddTest::SetUp();
        if (IsSkipped())
            return;
        KnowledgeBaseStore store(folder.path());
        openProject(store, keyHex);
        const KBTag tag = store.createTag(QStringLiteral("kept"), std::nullopt);
        for (int d = 0; d < rereadDocuments; ++d) {
            store.addDocument(rereadId(d), project, rereadId(d) + QStringLiteral(".pdf"), KBSourceType::document, 10,
                              QStringLiteral("embed"), QStringLiteral("hash 0"), std::nullopt, Date::now());
            store.insertChunks(rereadId(d), project, chunksFor(rereadId(d)), {});
            store.setTag(rereadId(d), tag.id, true);
        }
        tagId = tag.id;
    }
    Child startRereader(const char* mode)
    {
        return Child("KnowledgeBaseRereaderChild.*", { { QStringLiteral("QM_KB_CHILD_DIR"), folder.path() },
                                                       { QStringLiteral("QM_KB_CHILD_MODE"), QLatin1String(mode) },
                                                       { QStringLiteral("QM_KB_CHILD_KEY"), QString::fromLatin1(keyHex) } });
    }
    // Every document is still there with its tag, and either has all its chunks or waits to be
    // read again with no content chunk and no content hash; the ids of those waiting.
    QStringList expectCompleteOrWaiting(KnowledgeBaseStore& store)
    {
        const QStringList waiting = store.documentsToReadAgain();
        EXPECT_EQ(store.documentsToReadAgain(project), waiting);
        const QList<KBDocument> documents = store.listDocuments(project);
        EXPECT_EQ(documents.size(), rereadDocuments);
        for (const KBDocument& document : documents) {
            SCOPED_TRACE(document.id.toStdString());
            const qsizetype chunks = store.allChunks(document.id).size();
            if (waiting.contains(document.id)) {
                EXPECT_EQ(chunks, 0);
                EXPECT_EQ(document.chunkCount, 0);
                EXPECT_EQ(document.contentHash, std::nullopt);
            } else {
                EXPECT_EQ(chunks, chunksEach);
                EXPECT_EQ(document.chunkCount, chunksEach);
                EXPECT_TRUE(document.contentHash.has_value());
            }
        }
        EXPECT_EQ(store.documentIdsWithAnyTag({ tagId }, project).size(), rereadDocuments);
        return waiting;
    }

    QString tagId;
};

TEST_P(InterruptedRereadTest, AKillBetweenRemovingAndStoringChunksLeavesTheDocumentWaitingToBeReadAgain)
{
    LogCapture log;
    {
        Child child = startRereader("wait");
        ASSERT_EQ(child.readLine(), "prepared R-1") << child.errors().toStdString();
        child.write("go");
        ASSERT_EQ(child.readLine(), "stored R-1");
        ASSERT_EQ(child.readLine(), "prepared R-2");
        child.killNow();
    }
    {
        KnowledgeBaseStore store(folder.path());
        openProject(store, keyHex);
        EXPECT_EQ(expectCompleteOrWaiting(store), QStringList { rereadId(2) });
        EXPECT_EQ(store.documentInfo(rereadId(2))->filename, QStringLiteral("R-2 v2.pdf"));
        EXPECT_EQ(log.count(QStringLiteral("KB REPAIR: document R-2 waits to be read again")), 1)
            << log.entries.join(u'\n').toStdString();
        EXPECT_EQ(log.count(QStringLiteral("KB REPAIR: ")), 1);
    }
    {
        // A further opening still lists it, without a second log line, until it is read again.
        KnowledgeBaseStore store(folder.path());
        openProject(store, keyHex);
        EXPECT_EQ(store.documentsToReadAgain(), QStringList { rereadId(2) });
        EXPECT_EQ(log.count(QStringLiteral("KB REPAIR: ")), 1);
        store.prepareDocumentForReindex(rereadId(2), project, QStringLiteral("R-2 v3.pdf"), 3, QStringLiteral("embed"),
                                        QStringLiteral("hash 3"));
        store.insertChunks(rereadId(2), project, chunksFor(rereadId(2)), {});
        EXPECT_TRUE(store.documentsToReadAgain().isEmpty());
    }
    KnowledgeBaseStore store(folder.path());
    openProject(store, keyHex);
    EXPECT_TRUE(expectCompleteOrWaiting(store).isEmpty());
    EXPECT_EQ(log.count(QStringLiteral("KB REPAIR: ")), 1);

    // Killed wherever the reader happens to be, also inside a commit.
    for (int round = 0; round < 4; ++round) {
        Child child = startRereader("free");
        ASSERT_TRUE(child.readLine().startsWith("prepared ")) << child.errors().toStdString();
        QThread::msleep(QRandomGenerator::global()->bounded(5, 60));
        child.killNow();
    }
    KnowledgeBaseStore later(folder.path());
    openProject(later, keyHex);
    expectCompleteOrWaiting(later);
}

TEST_P(InterruptedRereadTest, ADocumentNeverCompleteIsStillRemovedAndADeletedOneLeavesNoMark)
{
    LogCapture log;
    {
        // Added and prepared for re-reading, but never given chunks: it was never complete.
        KnowledgeBaseStore store(folder.path());
        openProject(store, keyHex);
        store.addDocument(QStringLiteral("N"), project, QStringLiteral("N.pdf"), KBSourceType::document, 1, QStringLiteral("embed"),
                          std::nullopt, std::nullopt, Date::now());
        store.prepareDocumentForReindex(QStringLiteral("N"), project, QStringLiteral("N2.pdf"), 2, QStringLiteral("embed"), std::nullopt);
        // Prepared for re-reading and then deleted; an unknown document prepared marks nothing.
        store.prepareDocumentForReindex(rereadId(3), project, QStringLiteral("R-3 v1.pdf"), 1, QStringLiteral("embed"), std::nullopt);
        store.deleteDocument(rereadId(3));
        store.prepareDocumentForReindex(QStringLiteral("unknown"), project, QStringLiteral("x.pdf"), 1, QStringLiteral("embed"),
                                        std::nullopt);
    }
    KnowledgeBaseStore store(folder.path());
    openProject(store, keyHex);
    EXPECT_FALSE(store.documentInfo(QStringLiteral("N")).has_value());
    EXPECT_EQ(log.count(QStringLiteral("KB REPAIR: document N removed")), 1) << log.entries.join(u'\n').toStdString();
    EXPECT_EQ(log.count(QStringLiteral("KB REPAIR: ")), 1);
    EXPECT_TRUE(store.documentsToReadAgain().isEmpty());
    EXPECT_EQ(store.listDocuments(project).size(), rereadDocuments - 1);
    EXPECT_EQ(Probe::writeProject(store, project,
                                  [&] { return Probe::column(store, "SELECT key FROM kb_meta WHERE key LIKE 'chunks_pending %'"); }),
              QStringList {});
}

INSTANTIATE_TEST_SUITE_P(PlainAndVault, InterruptedRereadTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Vault" : "Plain"; });

INSTANTIATE_TEST_SUITE_P(PlainAndVault, InterruptedAddTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Vault" : "Plain"; });

// ---- Vault files that no project claims ----------------------------------------------------------------

// Runs only as the child of the test below: converts a large project into a vault.
TEST(KnowledgeBaseConverterChild, ConvertsUntilKilled)
{
    const QString folder = qEnvironmentVariable("QM_KB_CHILD_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "runs only as a child process";
    KnowledgeBaseStore store(folder);
    store.open();
    writeLine("converting");
    store.encryptProjectData(project, sampleBundle(), SecureBytes(QByteArray::fromHex(qgetenv("QM_KB_CHILD_KEY"))));
    writeLine("converted");
    readStdinLine();
}

TEST(KnowledgeBaseVaultFiles, AConversionKilledMidwayLeavesAPlainProjectAndNoVaultFile)
{
    QM_SKIP_UNDER_ADDRESS_SANITIZER();
    LogCapture log;
    const SecureBytes key = Crypto::randomKey(32);
    int orphans = 0;
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        StoreFolder folder;
        {
            KnowledgeBaseStore store(folder.path());
            store.createProject(project, QStringLiteral("Store"));
            for (int d = 0; d < 40; ++d) {
                const QString id = QStringLiteral("D%1").arg(d);
                store.addDocument(id, project, id + QStringLiteral(".pdf"), KBSourceType::document, 1, QStringLiteral("embed"), std::nullopt,
                                  std::nullopt, Date::now());
                store.insertChunks(id, project, chunksFor(id), {});
            }
        }
        const QString vaultFile = folder.path() + QStringLiteral("/vaults/") + project + QStringLiteral(".sqlite");
        {
            Child child("KnowledgeBaseConverterChild.*",
                        { { QStringLiteral("QM_KB_CHILD_DIR"), folder.path() }, { QStringLiteral("QM_KB_CHILD_KEY"), QString::fromLatin1(key.toByteArray().toHex()) } });
            ASSERT_EQ(child.readLine(), "converting") << child.errors().toStdString();
            // Waits until the conversion has made its file, then a little longer.
            for (int i = 0; i < 2000 && !QFile::exists(vaultFile); ++i)
                QThread::usleep(500);
            QThread::usleep(QRandomGenerator::global()->bounded(0, 20000));
            child.killNow();
        }
        const bool fileLeft = QFile::exists(vaultFile) || QFile::exists(vaultFile + QStringLiteral("-wal"));
        KnowledgeBaseStore store(folder.path());
        store.open();
        if (store.project(project)->isVault) {
            EXPECT_TRUE(QFile::exists(vaultFile));
            store.openVaultDatabase(project, key);
        } else {
            orphans += fileLeft ? 1 : 0;
            EXPECT_FALSE(QFile::exists(vaultFile));
            EXPECT_FALSE(QFile::exists(vaultFile + QStringLiteral("-wal")));
        }
        EXPECT_EQ(store.listDocuments(project).size(), 40);
        EXPECT_EQ(store.statistics().totalChunks, 40 * chunksEach);
    }
    EXPECT_EQ(log.count(QStringLiteral("VAULT DB: removed the vault file of ") + project), orphans);
}

TEST(KnowledgeBaseVaultFiles, OnlyFilesNoProjectClaimsAreRemovedAtOpening)
{
    LogCapture log;
    StoreFolder folder;
    const SecureBytes key = Crypto::randomKey(32);
    const QString vaults = folder.path() + QStringLiteral("/vaults/");
    {
        KnowledgeBaseStore store(folder.path());
        store.createProject(QStringLiteral("P-vault"), QStringLiteral("Vault"));
        store.createProject(QStringLiteral("P-plain"), QStringLiteral("Plain"));
        store.encryptProjectData(QStringLiteral("P-vault"), sampleBundle(), key);
        // What a conversion cut off after making its file leaves: a keyed file of a plain project.
        store.openVaultDatabase(QStringLiteral("P-plain"), key);
    }
    ASSERT_TRUE(QFile::exists(vaults + QStringLiteral("P-plain.sqlite")));
    QDir().mkpath(vaults);
    TestEnvironment::writeFile(vaults + QStringLiteral("P-gone.sqlite-wal"), QByteArray(64, 'w'));
    TestEnvironment::writeFile(vaults + QStringLiteral("notes.txt"), "not a vault");
    TestEnvironment::writeFile(vaults + QStringLiteral("two words.sqlite"), "not a name the store gives");
    // A file another process has open is left alone, whatever the projects table says.
    QProcess holder;
    holder.start(TestEnvironment::pythonProgram(),
                 { QStringLiteral("-c"), QStringLiteral("import sqlite3, sys\n"
                                                        "c = sqlite3.connect(sys.argv[1])\n"
                                                        "c.execute('PRAGMA journal_mode=WAL')\n"
                                                        "c.execute('CREATE TABLE t(x)')\n"
                                                        "c.commit()\n"
                                                        "print('open', flush=True)\n"
                                                        "sys.stdin.read()\n"),
                   vaults + QStringLiteral("P-held.sqlite") });
    ASSERT_TRUE(holder.waitForReadyRead(20000));
    ASSERT_EQ(holder.readLine().trimmed(), "open");

    KnowledgeBaseStore store(folder.path());
    store.open();
    holder.closeWriteChannel();
    holder.waitForFinished(10000);
    QStringList left = QDir(vaults).entryList(QDir::Files);
    left.sort();
    EXPECT_EQ(left, (QStringList { QStringLiteral("P-held.sqlite"), QStringLiteral("P-vault.sqlite"), QStringLiteral("notes.txt"),
                                   QStringLiteral("two words.sqlite") }));
    EXPECT_EQ(log.count(QStringLiteral("VAULT DB: removed the vault file of P-plain,")), 1) << log.entries.join(u'\n').toStdString();
    EXPECT_EQ(log.count(QStringLiteral("VAULT DB: removed the vault file of P-gone,")), 1);
    // The vault that is claimed still opens with its key.
    store.openVaultDatabase(QStringLiteral("P-vault"), key);
    EXPECT_TRUE(store.isVaultDatabaseOpen(QStringLiteral("P-vault")));
}
