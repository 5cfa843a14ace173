/*
 * Checks the document-type list that several applications share through one file.
 * Dokumenttypablage::aktivieren() points TagRulesStore at that file and, on the first start,
 * merges the application's own types from the user defaults into it; a flag in the defaults then
 * keeps later starts from merging again. The pure merge is checked with a table, activation with a
 * fixture that resets the process-wide store, defaults and environment, and the exchange between
 * running applications with two processes on a private session bus. In that scenario the outer
 * test starts the coordinator, which starts the peer.
 */
#include "content/TagRulesStore.h"
#include "foundation/CoreIdentity.h"
#include "content/Dokumenttypablage.h"
#include "foundation/JsonWriter.h"
#include "foundation/LogManager.h"
#include "foundation/UserDefaults.h"

#include "support/DocumentTypeLists.h"
#include "support/QtPrinters.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using DocumentTypeLists::ids;
using DocumentTypeLists::fallbacks;

// The id doubles as the only keyword, so it occurs twice in the encoded JSON.
TagRule type(const char* id, const char* name, bool fallback = false)
{
    return TagRule(QString::fromUtf8(id), QString::fromUtf8(name), { QString::fromUtf8(id) }, {}, std::nullopt, fallback);
}

// Writes the defaults directly, because TagRulesStore::save() goes to the shared file once one is
// set. The list then counts as what the application had before sharing.
void storeOwnTypes(const QList<TagRule>& rules)
{
    UserDefaults::standard().setData(TagRulesStore::rulesKey, JsonWriter::compact(TagRule::listToJson(rules)));
    UserDefaults::standard().setInteger(TagRulesStore::versionKey, 5);
}

// A fresh container and fresh user defaults for every activation within one process.
class SharedDocumentTypes : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppLanguage::setPreferredLocalizationsOverride(QStringList { QStringLiteral("en") });
        // No session bus: posting and observing are silent no-ops.
        // The shared log settles on its folder when first used; let that be the process's own
        // folder, not the container of one test.
        LogManager::shared();
        // Both values must be kept before they are replaced below, so that TearDown can put them
        // back.
        m_busBefore = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        m_dataBefore = qgetenv("XDG_DATA_HOME");
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/quillmark-test-bus");
        ASSERT_TRUE(m_data.isValid());
        // The container path is derived from this variable, so it must be set before anything asks
        // for dateiURL().
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
        TagRulesStore::setDateiURL(std::nullopt);
        // A merged flag left by an earlier test would make the next activation a later start,
        // which skips the merge.
        for (const QString& key : { QString(TagRulesStore::rulesKey), QString(TagRulesStore::versionKey), QString(Dokumenttypablage::mergedKey) })
            UserDefaults::standard().remove(key);
    }
    void TearDown() override
    {
        // These store settings outlive the fixture, so an activation would otherwise reach into
        // the next test.
        TagRulesStore::setDateiURL(std::nullopt);
        TagRulesStore::setNachSichern({});
        AppLanguage::setPreferredLocalizationsOverride(std::nullopt);
        qputenv("XDG_DATA_HOME", m_dataBefore);
        // qgetenv gives an empty value for an unset variable as well, so empty is put back as
        // unset.
        if (m_busBefore.isEmpty())
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        else
            qputenv("DBUS_SESSION_BUS_ADDRESS", m_busBefore);
    }
    QString filePath() const { return *Dokumenttypablage::dateiURL(); }
    // Plays a sibling application that was there first. The folder is made here because nothing
    // has been activated yet, and the store's own encoder gives the file the form the store would
    // write.
    void writeShared(const QList<TagRule>& rules)
    {
        QDir().mkpath(QFileInfo(filePath()).absolutePath());
        ASSERT_TRUE(TestEnvironment::writeFile(filePath(), TagRulesStore::encodeFile(rules)));
    }
    // Reads the disk and not the store, so the checks see what another application would find.
    // Rules that cannot be decoded count as an empty list.
    QList<TagRule> shared() const
    {
        const QJsonObject envelope = QJsonDocument::fromJson(TestEnvironment::readFile(filePath())).object();
        return TagRule::listFromJson(envelope.value(QLatin1String("rules"))).value_or(QList<TagRule>());
    }
    bool merged() const { return UserDefaults::standard().boolValue(Dokumenttypablage::mergedKey); }

    QTemporaryDir m_data;
    QByteArray m_dataBefore;
    QByteArray m_busBefore;
};

} // namespace

TEST(SharedDocumentTypesMerge, AddsOwnTypesThatTheSharedListLacks)
{
    const TagRule invoice = type("invoice", "Invoice");
    const TagRule other = type("other", "Other Documents");
    struct Row {
        const char* what;
        QList<TagRule> container;
        QList<TagRule> own;
        QStringList expectedIds;
        QStringList expectedFallbacks;
    };
    // An own type is dropped if its id or its name is already there. Names ignore case and
    // trailing blanks or tabs but not a line break, unlike the comparison in DocumentTypeMerge.
    // New types go before "other", or to the end without it. Only a shared fallback takes the flag
    // from own ones; without it both "f1" and "f2" keep theirs. Added types count at once, so "b"
    // named "a" is dropped after "a" named "A".
    const Row rows[] = {
        { "same id", { invoice, other }, { type("invoice", "Bill") }, { "invoice", "other" }, {} },
        { "same name, other case and a trailing blank", { invoice, other }, { type("rechnung", "iNVOICE \t") }, { "invoice", "other" }, {} },
        { "a trailing line break makes another name", { invoice, other }, { type("rechnung", "Invoice\n") },
          { "invoice", "rechnung", "other" }, {} },
        { "placed before other, in own order", { invoice, other, type("z", "Z") }, { type("a", "A"), type("b", "B") },
          { "invoice", "a", "b", "other", "z" }, {} },
        { "appended without other", { invoice }, { type("a", "A"), type("b", "B") }, { "invoice", "a", "b" }, {} },
        { "own fallback loses its flag beside a shared one", { invoice, type("misc", "Misc", true) }, { type("own", "Own", true) },
          { "invoice", "misc", "own" }, { "misc" } },
        { "two own fallbacks keep theirs without a shared one", { invoice }, { type("f1", "F1", true), type("f2", "F2", true) },
          { "invoice", "f1", "f2" }, { "f1", "f2" } },
        { "added types count for later duplicates", {}, { type("a", "A"), type("b", "a") }, { "a" }, {} },
        { "nothing shared", {}, { invoice, other }, { "invoice", "other" }, {} },
    };
    for (const Row& row : rows) {
        const QList<TagRule> result = Dokumenttypablage::zusammenfuehren(row.container, row.own);
        EXPECT_EQ(ids(result), row.expectedIds) << row.what;
        EXPECT_EQ(fallbacks(result), row.expectedFallbacks) << row.what;
    }
}

TEST_F(SharedDocumentTypes, FirstStartWithoutFileOrOwnTypesCreatesItFromTheDefaults)
{
    // With neither a file nor own types, activation has to create the folder as well as the file.
    Dokumenttypablage::aktivieren();
    EXPECT_EQ(TagRulesStore::dateiURL(), filePath());
    EXPECT_TRUE(filePath().endsWith(QStringLiteral("/Q4K7M2ZP9X.group.com.veltane.aimodels/Dokumenttypen/dokumenttypen.json")));
    EXPECT_EQ(shared(), TagRulesStore::defaultRules());
    EXPECT_TRUE(ids(shared()).contains(QStringLiteral("photo")));
    EXPECT_TRUE(merged());
    const TestEnvironment::ProcessResult parsed = TestEnvironment::run(QStringLiteral("/usr/bin/python3"),
                                                                       { QStringLiteral("-m"), QStringLiteral("json.tool"), filePath() });
    EXPECT_TRUE(parsed.ok()) << parsed.standardError.toStdString();
}

TEST_F(SharedDocumentTypes, FirstStartMergesOwnTypesIntoASiblingsFileAndLaterStartsOnlySwitch)
{
    writeShared({ type("invoice", "Invoice"), type("other", "Other", true) });
    storeOwnTypes({ type("rechnung", "invoice "), type("mine", "Mine", true) });
    Dokumenttypablage::aktivieren();
    // "rechnung" is dropped because its name "invoice " matches the shared one. "mine" is placed
    // before "other" and loses its flag, since "other" is already the fallback.
    EXPECT_EQ(ids(shared()), (QStringList { "invoice", "mine", "other" }));
    EXPECT_EQ(fallbacks(shared()), QStringList { "other" });
    EXPECT_TRUE(merged());
    // The own copy in the user defaults is left as it was.
    EXPECT_EQ(ids(TagRulesStore::ladeVorgaben()), (QStringList { "rechnung", "mine" }));

    // A later start does not merge again.
    writeShared({ type("invoice", "Invoice") });
    // Clearing the URL stands in for a restart within the same process; the merged flag stays set.
    // "mine" is still in the defaults, so a second merge would bring it back into the list.
    TagRulesStore::setDateiURL(std::nullopt);
    Dokumenttypablage::aktivieren();
    EXPECT_EQ(ids(TagRulesStore::load()), QStringList { "invoice" });
}

TEST_F(SharedDocumentTypes, FirstStartWithoutOwnTypesLeavesAFileInTheStoresFormAlone)
{
    writeShared({ type("invoice", "Invoice") });
    // Taken before activation, so an equal stamp afterwards shows that the file was not written
    // again, although the flag is set.
    const std::optional<FileStamp> before = FileStamp::of(filePath());
    Dokumenttypablage::aktivieren();
    EXPECT_EQ(FileStamp::of(filePath()), before);
    EXPECT_TRUE(merged());
}

TEST_F(SharedDocumentTypes, AFailedFirstSaveLeavesTheFlagUnsetAndTheOwnTypesInTheDefaults)
{
    // A folder where the file should be: it can be neither read nor replaced.
    QDir().mkpath(filePath());
    storeOwnTypes({ type("mine", "Mine") });
    Dokumenttypablage::aktivieren();
    // The flag may be set only after the save has succeeded. Set earlier, it would keep the next
    // start from merging, and "mine" would never reach the shared file.
    EXPECT_FALSE(merged());
    EXPECT_TRUE(QFileInfo(filePath()).isDir());
    EXPECT_EQ(ids(TagRulesStore::ladeVorgaben()), QStringList { "mine" });

    // Once the way is clear, the next start merges.
    QDir(filePath()).removeRecursively();
    TagRulesStore::setDateiURL(std::nullopt);
    Dokumenttypablage::aktivieren();
    EXPECT_TRUE(merged());
    EXPECT_EQ(ids(shared()), QStringList { "mine" });
}

// -- two applications on one private session bus ------------------------------------------------

namespace {

// The environment variable that hands the data folder down to the coordinator and from it to the
// peer. The scenario bodies fail at once if it is not set.
const char* const kSharedData = "QM_SHARED_DOCTYPES_DATA";
// Must differ from the coordinator's identifier, because a notice that carries the receiver's own
// identifier is ignored.
const QString kPeerId = QStringLiteral("com.veltane.tarnwick.tests");

// Must run before the first activation, since the place of the shared file depends on
// XDG_DATA_HOME.
bool prepareScenarioProcess()
{
    const QByteArray data = qgetenv(kSharedData);
    if (data.isEmpty())
        return false;
    qputenv("XDG_DATA_HOME", data);
    AppLanguage::setPreferredLocalizationsOverride(QStringList { QStringLiteral("en") });
    return true;
}

bool listHas(const char* id)
{
    return ids(TagRulesStore::load()).contains(QString::fromUtf8(id));
}

// Both scenario processes are this same test binary, started again with a filter for one test.
QString self()
{
    return QCoreApplication::applicationFilePath();
}

} // namespace

// The second application: run by the coordinator below.
TEST(SharedDocumentTypesScenario, DISABLED_Peer)
{
    ASSERT_TRUE(prepareScenarioProcess());
    // Set before activation so that whatever the peer announces goes out under its own identifier.
    CoreIdentity::setBundleIdentifier(kPeerId);
    storeOwnTypes({ type("beta", "Beta") });
    Dokumenttypablage::aktivieren();
    ASSERT_TRUE(TagRulesStore::dateiURL());
    // The coordinator waits for this word. Output to a pipe is buffered, so without the flush it
    // could stay unseen until the peer ends.
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    // The coordinator adds "gamma"; the signal or the folder watch tells us.
    QSignalSpy changed(&TagRulesStore::events(), &TagRulesStoreEvents::geaendert);
    // The signal alone is not enough: it could report another write, such as the coordinator's own
    // first merge. The content has to be there too.
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.count() > 0 && listHas("gamma"); }, 20000));
    // save() takes the whole list, so it is loaded anew to keep "gamma" and the types of both
    // first starts.
    QList<TagRule> rules = TagRulesStore::load();
    rules.append(type("delta", "Delta"));
    ASSERT_TRUE(TagRulesStore::save(rules));
    QTest::qWait(200);   // lets the queued announcement go out
}

TEST(SharedDocumentTypesScenario, DISABLED_Coordinator)
{
    ASSERT_TRUE(prepareScenarioProcess());
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"));
    const QString ownId = CoreIdentity::bundleIdentifier();
    ASSERT_NE(ownId, kPeerId);

    QProcess monitor;
    // Started before either application activates, so that it can record the notices of both.
    // waitForStarted() only says that the process runs; the pause gives it time to join the bus.
    monitor.start(QStringLiteral("dbus-monitor"), { QStringLiteral("--session"), QStringLiteral("type='signal',interface='com.veltane.dokumenttypen'") });
    ASSERT_TRUE(monitor.waitForStarted());
    QTest::qWait(300);

    // Both applications start for the first time at the same moment, each with a type of its own.
    storeOwnTypes({ type("alpha", "Alpha") });
    QProcess peer;
    // Errors go straight to the console, while standard output stays readable for the "ready"
    // line.
    peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    peer.start(self(), { QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=SharedDocumentTypesScenario.DISABLED_Peer") });
    ASSERT_TRUE(peer.waitForStarted());
    // Called without waiting for "ready", so that the two first merges can overlap. Neither may
    // lose the other's type.
    Dokumenttypablage::aktivieren();
    // Also ends when the peer has exited, so that an early failure does not use up the whole wait.
    // A peer that stopped too soon shows up in the checks that follow.
    ASSERT_TRUE(QTest::qWaitFor([&] { return peer.readAllStandardOutput().contains("ready") || peer.state() == QProcess::NotRunning; }, 20000));
    QSignalSpy changed(&TagRulesStore::events(), &TagRulesStoreEvents::geaendert);
    EXPECT_TRUE(listHas("alpha"));
    EXPECT_TRUE(listHas("beta"));

    // Our change reaches the peer, and the peer's change reaches us.
    QList<TagRule> rules = TagRulesStore::load();
    rules.append(type("gamma", "Gamma"));
    ASSERT_TRUE(TagRulesStore::save(rules));
    // The peer adds "delta" only after it has seen "gamma", so this one wait proves both
    // directions.
    EXPECT_TRUE(QTest::qWaitFor([&] { return listHas("delta"); }, 20000));
    // Only a lower bound, since the number of change signals depends on how the writes and notices
    // fall together.
    EXPECT_GE(changed.count(), 1);
    // The peer must be gone before the exact counts below, or a late write of its own could
    // disturb them.
    ASSERT_TRUE(peer.waitForFinished(20000));
    EXPECT_EQ(peer.exitCode(), 0) << peer.readAllStandardOutput().toStdString();

    // A write in place is not seen by the folder watch; only the signal reports it, and only
    // when it comes from another application.
    QTest::qWait(300);
    // Late notices about the peer's save have had time to arrive, so the count can start from
    // zero.
    changed.clear();
    QByteArray bytes = TestEnvironment::readFile(*TagRulesStore::dateiURL());
    // Replaces both the id and the keyword; the display name "Gamma" has a capital and stays.
    bytes.replace("\"gamma\"", "\"epsilon\"");
    {
        QFile file(*TagRulesStore::dateiURL());
        // ExistingOnly with Truncate rewrites the same file instead of putting a new one in its
        // place, so the folder's entries do not change. The block closes the file, which flushes
        // it before the wait.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::ExistingOnly));
        file.write(bytes);
    }
    QTest::qWait(300);
    EXPECT_EQ(changed.count(), 0);
    // The sender is an argument of the signal, not the bus name of the caller, so gdbus can speak
    // for either application. gdbus parses arguments as GVariant text, hence the single quotes
    // around the string.
    const auto emitSignal = [](const QString& sender) {
        return TestEnvironment::run(QStringLiteral("gdbus"), { QStringLiteral("emit"), QStringLiteral("--session"), QStringLiteral("--object-path"),
                                                               QStringLiteral("/com/veltane/dokumenttypen"), QStringLiteral("--signal"),
                                                               QStringLiteral("com.veltane.dokumenttypen.verteilt"), QLatin1Char('\'') + sender + QLatin1Char('\'') });
    };
    ASSERT_TRUE(emitSignal(ownId).ok());
    QTest::qWait(300);
    // The file has changed by now, yet a notice under the application's own identifier must not
    // trigger a reload.
    EXPECT_EQ(changed.count(), 0);
    ASSERT_TRUE(emitSignal(QStringLiteral("com.veltane.corvellan")).ok());
    EXPECT_TRUE(QTest::qWaitFor([&] { return changed.count() == 1; }, 5000));
    EXPECT_TRUE(listHas("epsilon"));
    // The same notice again, with the file unchanged, causes nothing.
    ASSERT_TRUE(emitSignal(QStringLiteral("com.veltane.corvellan")).ok());
    QTest::qWait(300);
    EXPECT_EQ(changed.count(), 1);

    monitor.terminate();
    // Waiting for the end collects the output that is still in the pipe before it is read.
    monitor.waitForFinished(5000);
    const QByteArray seen = monitor.readAllStandardOutput();
    EXPECT_TRUE(seen.contains("path=/com/veltane/dokumenttypen; interface=com.veltane.dokumenttypen; member=verteilt")) << seen.toStdString();
    EXPECT_TRUE(seen.contains(QByteArray("string \"") + ownId.toUtf8() + '"')) << seen.toStdString();
    // gdbus is never run with this identifier, so the notice can only have come from the peer
    // itself.
    EXPECT_TRUE(seen.contains(QByteArray("string \"") + kPeerId.toUtf8() + '"')) << seen.toStdString();
}

TEST(SharedDocumentTypesScenario, TwoApplicationsShareOneFileOverAPrivateSessionBus)
{
    QM_REQUIRE_PROGRAM("dbus-run-session");
    QM_REQUIRE_PROGRAM("dbus-monitor");
    QM_REQUIRE_PROGRAM("gdbus");
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    // Must be set before the run, because the child processes inherit it.
    qputenv(kSharedData, QFile::encodeName(data.path()));
    // The bus lives only as long as the coordinator, which keeps the notices away from the user's
    // session. The limit of 120000 ms leaves room for the waits of 20000 ms inside.
    const TestEnvironment::ProcessResult result = TestEnvironment::run(
        QStringLiteral("dbus-run-session"),
        { QStringLiteral("--"), self(), QStringLiteral("--gtest_also_run_disabled_tests"),
          QStringLiteral("--gtest_filter=SharedDocumentTypesScenario.DISABLED_Coordinator") },
        QByteArray(), 120000);
    qunsetenv(kSharedData);
    EXPECT_TRUE(result.ok()) << result.standardOutput.toStdString() << result.standardError.toStdString();
    // A filter that matches no test can also end with exit code 0, so the count shows that the
    // coordinator really ran.
    EXPECT_TRUE(result.standardOutput.contains("[  PASSED  ] 1 test")) << result.standardOutput.toStdString();

    // Both first launches kept their own types in the one file.
    const QByteArray file = TestEnvironment::readFile(data.path() + QStringLiteral("/Q4K7M2ZP9X.group.com.veltane.aimodels/Dokumenttypen/dokumenttypen.json"));
    // "gamma" is left out because the coordinator turned it into "epsilon" in place.
    for (const char* id : { "\"alpha\"", "\"beta\"", "\"delta\"", "\"epsilon\"" })
        EXPECT_TRUE(file.contains(id)) << id;
}
