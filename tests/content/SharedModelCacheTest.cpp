/*
 * Runs the model cache through its choice of folder, the move of an existing private cache into
 * the shared one, and the handling of the access token. The fixture points the cache and data
 * homes at a new folder through the XDG variables, so paths the code under test derives land below
 * the test root. A test lays out fake hub entries, calls activate() or a lower-level move
 * function, and then compares folder listings, file contents and captured messages. Environment,
 * log sink and hub configuration are process-wide, which is why setup and teardown bracket each
 * test.
 */
#include "content/SharedModelCache.h"

#include "foundation/CoreLog.h"
#include "foundation/HubConfiguration.h"
#include "foundation/LogManager.h"
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"

#include "support/FakeSecretBackend.h"
#include "support/QtPrinters.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class SharedModelCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The counter outlives the fixture object, so the first test gets model-cache-1 and the
        // next model-cache-2. Files left by one test can't turn up in the folder listings of
        // another.
        static int round = 0;
        base = QDir(TestEnvironment::root()).filePath(QStringLiteral("model-cache-%1").arg(++round));
        QDir().mkpath(base);
        // Both variables must be read before setFolders() overwrites them, or teardown would
        // restore the test's own paths.
        savedCache = qgetenv("XDG_CACHE_HOME");
        savedData = qgetenv("XDG_DATA_HOME");
        setFolders(base + QStringLiteral("/cache"), base + QStringLiteral("/data"));
        // The sink keeps a pointer to this fixture and collects only one category, so tests can
        // compare the whole message list exactly.
        CoreLog::setSink([this](const QString& category, const QString& message) {
            if (category == u"Model cache")
                messages << message;
        });
        QCoreApplication::processEvents(); // entries still queued by earlier tests
        // Taken after the event loop has been drained; otherwise late entries from an earlier test
        // would fall behind this mark and be counted as this test's own.
        logEntriesBefore = LogManager::shared().entries().size();
    }
    void TearDown() override
    {
        // The installed lambda refers to this fixture, so it has to go before the fixture is
        // destroyed.
        CoreLog::setSink({});
        qputenv("XDG_CACHE_HOME", savedCache);
        qputenv("XDG_DATA_HOME", savedData);
    }

    void setFolders(const QString& cache, const QString& data)
    {
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));
        qputenv("XDG_DATA_HOME", QFile::encodeName(data));
    }

    // A hub cache entry: a blob and a snapshot file linking to it, as the hub client lays it out.
    static void makeModel(const QString& hub, const QString& name, const QByteArray& content = "weights")
    {
        const QString root = hub + QLatin1Char('/') + name;
        ASSERT_TRUE(TestEnvironment::writeFile(root + QStringLiteral("/blobs/abc123"), content));
        QDir().mkpath(root + QStringLiteral("/snapshots/main"));
        // The link target is relative: from snapshots/main, two steps up lead to the model's root
        // and then into blobs. It therefore still resolves after the whole model folder has moved,
        // which the move tests rely on.
        ASSERT_EQ(::symlink("../../blobs/abc123", QFile::encodeName(root + QStringLiteral("/snapshots/main/model.safetensors")).constData()), 0);
        ASSERT_TRUE(TestEnvironment::writeFile(root + QStringLiteral("/refs/main"), "abc123"));
    }

    // Log entries arrive through the event queue, so pending events are processed before reading.
    // Only entries from the mark set in SetUp() onwards are returned.
    QStringList appLogSince() const
    {
        QCoreApplication::processEvents();
        QStringList texts;
        const auto& entries = LogManager::shared().entries();
        for (qsizetype i = logEntriesBefore; i < entries.size(); ++i)
            texts << entries[i].message;
        return texts;
    }

    // Hidden names are included so that .locks shows up, and QDir::System so that a dangling link
    // would too. Sorting by name makes the result comparable with a literal list.
    static QStringList entries(const QString& folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    QString base;
    QByteArray savedCache, savedData;
    QStringList messages;
    // Index of the first application log entry that belongs to the running test.
    qsizetype logEntriesBefore = 0;
    // Stands in for the secret store for the fixture's whole lifetime; the token tests switch its
    // availability and inspect its items through backend().
    ScopedFakeSecrets secrets;
};

} // namespace

TEST_F(SharedModelCacheTest, FoldersAreOurOwnAndTheGroupContainer)
{
    // The private folder follows the cache home, the shared one the data home, so the two can be
    // redirected independently.
    EXPECT_EQ(SharedModelCache::ownCacheDirectory(), base + QStringLiteral("/cache/Quillmark/huggingface/hub"));
    EXPECT_EQ(SharedModelCache::sharedCacheDirectory(),
              base + QStringLiteral("/data/Q4K7M2ZP9X.group.com.veltane.aimodels/huggingface/hub"));
}

TEST_F(SharedModelCacheTest, StaysOnItsOwnFolderWhenTheSharedOneCannotBeMade)
{
    // The data home is a file: no container can be made below it.
    ASSERT_TRUE(TestEnvironment::writeFile(base + QStringLiteral("/datafile"), "x"));
    // Creating a folder below a regular file fails with "Not a directory", the system's error text
    // that the message expected further down quotes.
    setFolders(base + QStringLiteral("/cache"), base + QStringLiteral("/datafile"));
    const QString own = SharedModelCache::ownCacheDirectory();
    makeModel(own, QStringLiteral("models--org--tiny"));

    SharedModelCache::activate();
    EXPECT_FALSE(SharedModelCache::isShared());
    EXPECT_EQ(SharedModelCache::directory(), own);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("Shared folder could not be created (Not a directory) \u2013 using ") + own);
    // Falling back must leave the models already downloaded where they are.
    EXPECT_TRUE(QFileInfo::exists(own + QStringLiteral("/models--org--tiny/blobs/abc123")));
    EXPECT_FALSE(qEnvironmentVariableIsSet("HF_HUB_CACHE"));
}

TEST_F(SharedModelCacheTest, UsesTheSharedFolderEvenWithoutOwnModels)
{
    SharedModelCache::activate();
    const QString shared = *SharedModelCache::sharedCacheDirectory();
    EXPECT_TRUE(SharedModelCache::isShared());
    EXPECT_EQ(SharedModelCache::directory(), shared);
    EXPECT_EQ(HubConfiguration::shared().cacheDirectory(), shared);
    EXPECT_TRUE(QFileInfo(shared).isDir());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(shared).constData(), &st), 0);
    // The mask drops the file type bits and leaves the permissions: 0700 gives access to the owner
    // alone.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // With no private models there is nothing to move, so nothing is reported.
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_FALSE(qEnvironmentVariableIsSet("HF_HUB_CACHE"));
}

TEST_F(SharedModelCacheTest, MovesOnlyHubEntriesAndNeverOverwrites)
{
    const QString own = SharedModelCache::ownCacheDirectory();
    const QString shared = *SharedModelCache::sharedCacheDirectory();
    makeModel(own, QStringLiteral("models--a"), "own a");
    makeModel(own, QStringLiteral("models--b"), "own b");
    makeModel(own, QStringLiteral("datasets--c"));
    ASSERT_TRUE(TestEnvironment::writeFile(own + QStringLiteral("/.locks/models--b/abc123.lock"), ""));
    ASSERT_TRUE(TestEnvironment::writeFile(own + QStringLiteral("/version.txt"), "1"));
    // The same name now exists on both sides with different content, which makes an overwrite
    // visible when the blob is read back.
    makeModel(shared, QStringLiteral("models--a"), "shared a");

    SharedModelCache::activate();
    // models--a stays because its name is taken in the shared folder, and version.txt because it
    // is not a hub entry. What remains also keeps the private folder from being removed.
    EXPECT_EQ(entries(own), (QStringList { "models--a", "version.txt" }));
    EXPECT_EQ(entries(shared), (QStringList { ".locks", "datasets--c", "models--a", "models--b" }));
    EXPECT_EQ(TestEnvironment::readFile(shared + QStringLiteral("/models--a/blobs/abc123")), "shared a");
    // Reading through the snapshot link shows that the link moved along with its blob and still
    // resolves.
    EXPECT_EQ(TestEnvironment::readFile(shared + QStringLiteral("/models--b/snapshots/main/model.safetensors")), "own b");
    // The count covers top-level entries, not models alone: datasets--c, models--b and .locks make
    // 3.
    EXPECT_EQ(messages, QStringList { QStringLiteral("Moved 3 model folder(s) to ") + shared });
}

TEST_F(SharedModelCacheTest, RemovesTheEmptiedOwnFoldersAndTellsTheUser)
{
    const QString own = SharedModelCache::ownCacheDirectory();
    makeModel(own, QStringLiteral("models--x"));
    ASSERT_TRUE(TestEnvironment::writeFile(own + QStringLiteral("/.locks/models--x/1.lock"), ""));

    SharedModelCache::activate();
    const QString shared = *SharedModelCache::sharedCacheDirectory();
    EXPECT_FALSE(QFileInfo::exists(own));
    // Cleaning up goes one level above the hub folder but stops at the application's own cache
    // folder, which the next check expects to survive.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(own).absolutePath())); // .../huggingface
    EXPECT_TRUE(QFileInfo::exists(base + QStringLiteral("/cache/Quillmark")));
    // models--x and .locks are the two entries counted.
    EXPECT_EQ(messages, QStringList { QStringLiteral("Moved 2 model folder(s) to ") + shared });
    // This text goes to the application log that the user sees, apart from the category message
    // caught by the sink.
    EXPECT_EQ(appLogSince(), QStringList { QStringLiteral("Downloaded models moved to the shared model folder \u2013 other Veltane apps can "
                                                          "use them from there without downloading again.") });
    // A second launch finds nothing to do.
    messages.clear();
    SharedModelCache::activate();
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(SharedModelCacheTest, OneEntryThatCannotMoveStaysAndTheOthersGo)
{
    const QString own = SharedModelCache::ownCacheDirectory();
    const QString shared = base + QStringLiteral("/shared-hub");
    QDir().mkpath(shared);
    for (const char* name : { "models--a", "models--b", "models--c" })
        makeModel(own, QString::fromLatin1(name));
    // The mover is passed in so that one entry can be made to fail. It returns an empty string for
    // success and the error text otherwise; the other entries go through the real moveEntry().
    const int moved = SharedModelCache::moveOwnCacheIntoSharedFolder(shared, [](const QString& from, const QString& to) {
        if (from.endsWith(u"models--b"))
            return QStringLiteral("No space left on device");
        return SharedModelCache::moveEntry(from, to);
    });
    EXPECT_EQ(moved, 2);
    // The failure is reported as it happens and the summary comes last, counting only the two
    // entries that arrived.
    EXPECT_EQ(messages, (QStringList { QStringLiteral("models--b could not be moved: No space left on device"),
                                       QStringLiteral("Moved 2 model folder(s) to ") + shared }));
    EXPECT_EQ(entries(own), QStringList { "models--b" });
    EXPECT_EQ(entries(shared), (QStringList { "models--a", "models--c" }));
}

TEST_F(SharedModelCacheTest, MovesAcrossFileSystemsByCopying)
{
    struct stat shm {};
    struct stat root {};
    // Different device numbers mean different file systems, where a plain rename can't work and
    // the data has to be copied. On a single file system the test would prove nothing, so it is
    // skipped.
    if (::stat("/dev/shm", &shm) != 0 || ::stat(QFile::encodeName(base).constData(), &root) != 0 || shm.st_dev == root.st_dev)
        GTEST_SKIP() << "no second file system at /dev/shm";
    QTemporaryDir other(QStringLiteral("/dev/shm/quillmark-test-XXXXXX"));
    ASSERT_TRUE(other.isValid());
    const QString own = SharedModelCache::ownCacheDirectory();
    makeModel(own, QStringLiteral("models--big"), QByteArray(3 * 1024 * 1024, 'w'));
    const QString target = other.path() + QStringLiteral("/models--big");

    // An empty string is the success result.
    EXPECT_EQ(SharedModelCache::moveEntry(own + QStringLiteral("/models--big"), target), QString());
    EXPECT_FALSE(QFileInfo::exists(own + QStringLiteral("/models--big")));
    const QString link = target + QStringLiteral("/snapshots/main/model.safetensors");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    // symLinkTarget() gives an absolute path, so this shows that the copied link leads to the new
    // blob and not back to the old folder. Had the copy followed the link, the check for a
    // symbolic link above would fail.
    EXPECT_EQ(QFile::symLinkTarget(link), target + QStringLiteral("/blobs/abc123"));
    EXPECT_EQ(TestEnvironment::readFile(link), QByteArray(3 * 1024 * 1024, 'w'));
    EXPECT_EQ(entries(other.path()), QStringList { "models--big" }); // no temporary left behind
}

TEST_F(SharedModelCacheTest, TokenGoesToTheHubConfigurationNeverTheEnvironment)
{
    // The hub receives the trimmed token, while the secret store keeps the text exactly as
    // entered, surrounding blanks and line break included.
    EXPECT_EQ(SharedModelCache::storeToken(QStringLiteral("  hf_abc123\n")), SecretStore::WriteResult::stored);
    EXPECT_EQ(HubConfiguration::shared().token(), QStringLiteral("hf_abc123"));
    EXPECT_EQ(secrets.backend().items().value(QStringLiteral("huggingFaceToken")), QStringLiteral("  hf_abc123\n"));
    EXPECT_FALSE(qEnvironmentVariableIsSet("HF_TOKEN"));

    // An empty token means removal: the secret disappears and the hub configuration has no token,
    // yet the call still reports success.
    EXPECT_EQ(SharedModelCache::storeToken(QString()), SecretStore::WriteResult::stored);
    EXPECT_FALSE(HubConfiguration::shared().token());
    EXPECT_FALSE(secrets.backend().items().contains(QStringLiteral("huggingFaceToken")));
    // Blanks alone trim down to nothing and count as no token for the hub.
    SharedModelCache::storeToken(QStringLiteral(" \t\n"));
    EXPECT_FALSE(HubConfiguration::shared().token());
}

TEST_F(SharedModelCacheTest, TokenOfAnEarlierVersionMovesOutOfTheSettingsFile)
{
    UserDefaults& defaults = UserDefaults::standard();
    const QString key = SettingsKeys::huggingFaceToken;

    // Without a Secret Service the token is used, and stays in the file until it can move.
    secrets.backend().setAvailable(false);
    defaults.setString(key, QStringLiteral("hf_legacy"));
    EXPECT_EQ(SharedModelCache::storedToken(), QStringLiteral("hf_legacy"));
    EXPECT_TRUE(defaults.hasStoredValue(key));

    secrets.backend().setAvailable(true);
    // With the secret store reachable, applying the token also completes the move: it is written
    // to the store and removed from the settings.
    SharedModelCache::applyToken();
    EXPECT_EQ(HubConfiguration::shared().token(), QStringLiteral("hf_legacy"));
    EXPECT_EQ(secrets.backend().items().value(key), QStringLiteral("hf_legacy"));
    EXPECT_FALSE(defaults.hasStoredValue(key));
    // The settings file itself is read as well, because a value dropped only in memory would still
    // leave the token on disk.
    EXPECT_FALSE(TestEnvironment::readFile(defaults.filePath()).contains("hf_legacy"));
    EXPECT_EQ(SharedModelCache::storedToken(), QStringLiteral("hf_legacy"));
}
