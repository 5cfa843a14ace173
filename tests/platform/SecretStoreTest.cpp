#include "platform/SecretStore.h"

#include "support/FakeSecretBackend.h"
#include "support/QtPrinters.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

const QString service = QStringLiteral("com.veltane.quillmark.tests");

// Files below the folder whose bytes contain the text.
QStringList filesContaining(const QString& folder, const QByteArray& text)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (TestEnvironment::readFile(path).contains(text))
            found << path;
    }
    return found;
}

bool inChild(const char* mode)
{
    return qEnvironmentVariable("QM_SECRET_SERVICE_CHILD") == QLatin1String(mode);
}


} // namespace

TEST(SecretStore, KeepsValuesForThisRunWhenTheServiceIsMissing)
{
    auto fake = std::make_shared<FakeSecretBackend>();
    SecretStore store(fake);

    EXPECT_EQ(store.write(QStringLiteral("openaiAPIKey"), QStringLiteral("sk-1")), SecretStore::WriteResult::stored);
    EXPECT_EQ(store.read(QStringLiteral("openaiAPIKey")), QStringLiteral("sk-1"));
    EXPECT_FALSE(store.read(QStringLiteral("anthropicAPIKey")));
    EXPECT_TRUE(store.isAvailable());

    // The service goes away: values are kept in memory for this run and the caller is told.
    fake->setAvailable(false);
    EXPECT_EQ(store.write(QStringLiteral("openaiAPIKey"), QStringLiteral("sk-2")), SecretStore::WriteResult::keptForThisRun);
    EXPECT_FALSE(store.isAvailable());
    EXPECT_FALSE(store.lastError().isEmpty());
    EXPECT_EQ(store.read(QStringLiteral("openaiAPIKey")), QStringLiteral("sk-2"));
    EXPECT_EQ(store.remove(QStringLiteral("openaiAPIKey")), SecretStore::WriteResult::keptForThisRun);
    EXPECT_FALSE(store.read(QStringLiteral("openaiAPIKey")));
    EXPECT_EQ(store.write(QStringLiteral("hub"), QStringLiteral("hf_x")), SecretStore::WriteResult::keptForThisRun);

    // Back again: this run's values still win over the service's older ones until written there.
    fake->setAvailable(true);
    EXPECT_EQ(store.read(QStringLiteral("hub")), QStringLiteral("hf_x"));
    EXPECT_FALSE(store.read(QStringLiteral("openaiAPIKey")));
    EXPECT_EQ(fake->items().value(QStringLiteral("openaiAPIKey")), QStringLiteral("sk-1"));
    EXPECT_EQ(store.write(QStringLiteral("hub"), QStringLiteral("hf_y")), SecretStore::WriteResult::stored);
    EXPECT_EQ(fake->items().value(QStringLiteral("hub")), QStringLiteral("hf_y"));
    EXPECT_TRUE(store.isAvailable());

    // An empty value removes the item.
    EXPECT_EQ(store.write(QStringLiteral("hub"), QString()), SecretStore::WriteResult::stored);
    EXPECT_FALSE(fake->items().contains(QStringLiteral("hub")));

    // The shared store takes an injected backend.
    ScopedFakeSecrets scoped;
    SecretStore::shared().write(QStringLiteral("k"), QStringLiteral("v"));
    EXPECT_EQ(scoped.backend().items().value(QStringLiteral("k")), QStringLiteral("v"));
}

// Without any session bus the Secret Service is simply unavailable, and nothing of the value
// lands in a file.
// A backend whose calls return only once two of them are inside at the same time.
class RendezvousBackend : public SecretBackend {
public:
    Answer read(const QString& key) override { return meet(key); }
    Answer write(const QString& key, const QString&) override { return meet(key); }
    Answer remove(const QString& key) override { return meet(key); }
    bool met = false;

private:
    Answer meet(const QString& key)
    {
        std::unique_lock lock(m_mutex);
        ++m_inside;
        m_changed.notify_all();
        if (m_changed.wait_for(lock, std::chrono::seconds(5), [&] { return m_inside >= 2; }))
            met = true;
        return { Outcome::ok, key.toUpper(), QString() };
    }
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_inside = 0;
};

// A call that waits in the backend (the Secret Service answers on the GUI thread) must not keep
// another thread's call out of the store meanwhile: that held the GUI thread until the time-out.
TEST(SecretStore, CallsOnTwoThreadsReachTheBackendTogether)
{
    auto backend = std::make_shared<RendezvousBackend>();
    SecretStore store(backend);
    std::optional<QString> fromWorker;
    std::thread worker([&] { fromWorker = store.read("a"); });
    const std::optional<QString> here = store.read("b");
    worker.join();
    EXPECT_TRUE(backend->met);
    EXPECT_EQ(fromWorker, "A");
    EXPECT_EQ(here, "B");
}

TEST(SecretStore, NoSessionBusMeansUnavailableNotClearText)
{
    const QString self = QCoreApplication::applicationFilePath();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + TestEnvironment::root() + QStringLiteral("/no-bus"));
    env.insert(QStringLiteral("QM_SECRET_SERVICE_CHILD"), QStringLiteral("nobus"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(self, { QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=SecretStoreChild.DISABLED_WithoutBus") });
    ASSERT_TRUE(child.waitForFinished(120000));
    const QByteArray out = child.readAllStandardOutput() + child.readAllStandardError();
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
}

TEST(SecretStoreChild, DISABLED_WithoutBus)
{
    ASSERT_TRUE(inChild("nobus"));
    KeychainSecretBackend backend(service, 20000);
    SecretStore store(std::make_shared<KeychainSecretBackend>(service, 20000));
    EXPECT_EQ(backend.read(QStringLiteral("huggingFaceToken")).outcome, SecretBackend::Outcome::unavailable);
    EXPECT_EQ(store.write(QStringLiteral("huggingFaceToken"), QStringLiteral("hf_nobus_4711")), SecretStore::WriteResult::keptForThisRun);
    EXPECT_FALSE(store.isAvailable());
    EXPECT_EQ(store.read(QStringLiteral("huggingFaceToken")), QStringLiteral("hf_nobus_4711"));
    // Settings, data and caches of this process all live below its temporary root.
    EXPECT_EQ(filesContaining(TestEnvironment::root(), "hf_nobus_4711"), QStringList());
}

// The real Secret Service: a private session bus with GNOME Keyring, and libsecret's own
// secret-tool as the independent reader.
TEST(SecretStore, RoundTripThroughGnomeKeyring)
{
    QM_REQUIRE_PROGRAM("dbus-run-session");
    QM_REQUIRE_PROGRAM("gnome-keyring-daemon");
    QM_REQUIRE_PROGRAM("secret-tool");
    const QString root = QDir(TestEnvironment::root()).filePath(QStringLiteral("keyring"));
    for (const char* sub : { "data", "runtime", "home" })
        QDir().mkpath(root + QLatin1Char('/') + QLatin1String(sub));
    QFile::setPermissions(root + QStringLiteral("/runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString script = root + QStringLiteral("/session.sh");
    ASSERT_TRUE(TestEnvironment::writeFile(script,
        "export XDG_DATA_HOME=\"$1/data\" XDG_RUNTIME_DIR=\"$1/runtime\" HOME=\"$1/home\"\n"
        "unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION\n"
        "printf 'test-password' | gnome-keyring-daemon --foreground --unlock --components=secrets >\"$1/daemon.log\" 2>&1 &\n"
        "daemon=$!\n"
        "i=0\n"
        "until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus "
        "org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q true; do\n"
        "  i=$((i+1)); if [ $i -gt 100 ] || ! kill -0 $daemon 2>/dev/null; then echo 'KEYRING-DID-NOT-START'; cat \"$1/daemon.log\"; kill $daemon 2>/dev/null; exit 77; fi\n"
        "  sleep 0.1\n"
        "done\n"
        "QM_SECRET_SERVICE_CHILD=keyring \"$2\" --gtest_also_run_disabled_tests --gtest_filter=SecretStoreChild.DISABLED_WithGnomeKeyring\n"
        "rc=$?\n"
        "kill $daemon; wait $daemon 2>/dev/null\n"
        "exit $rc\n"));
    const auto r = TestEnvironment::run(QStringLiteral("dbus-run-session"),
                                        { QStringLiteral("--"), QStringLiteral("sh"), script, root, QCoreApplication::applicationFilePath() },
                                        QByteArray(), 120000);
    const std::string output = (r.standardOutput + r.standardError).toStdString();
    if (r.exitCode == 77 || (!r.ok() && r.standardOutput.isEmpty()))
        GTEST_SKIP() << "GNOME Keyring could not be started on a private bus: " << output;
    ASSERT_TRUE(r.ok()) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
    // The keyring on disk is encrypted: the value is nowhere in clear text.
    EXPECT_EQ(filesContaining(root, "hf_keyring_0815"), QStringList());
}

TEST(SecretStoreChild, DISABLED_WithGnomeKeyring)
{
    ASSERT_TRUE(inChild("keyring"));
    SecretStore store(std::make_shared<KeychainSecretBackend>(service, 30000));
    EXPECT_FALSE(store.read(QStringLiteral("huggingFaceToken")));
    EXPECT_TRUE(store.isAvailable()) << store.lastError().toStdString();
    ASSERT_EQ(store.write(QStringLiteral("huggingFaceToken"), QStringLiteral("hf_keyring_0815")), SecretStore::WriteResult::stored)
        << store.lastError().toStdString();

    // A fresh store (as after a restart) reads it back from the service.
    SecretStore again(std::make_shared<KeychainSecretBackend>(service, 30000));
    EXPECT_EQ(again.read(QStringLiteral("huggingFaceToken")), QStringLiteral("hf_keyring_0815"));

    // libsecret's own tool finds the item among the service's items.
    const auto search = TestEnvironment::run(QStringLiteral("secret-tool"), { QStringLiteral("search"), QStringLiteral("--all"),
                                                                              QStringLiteral("user"), QStringLiteral("huggingFaceToken") });
    EXPECT_TRUE((search.standardOutput + search.standardError).contains("hf_keyring_0815"))
        << (search.standardOutput + search.standardError).toStdString();

    EXPECT_EQ(again.write(QStringLiteral("huggingFaceToken"), QStringLiteral("hf_second")), SecretStore::WriteResult::stored);
    EXPECT_EQ(store.read(QStringLiteral("huggingFaceToken")), QStringLiteral("hf_second"));
    EXPECT_EQ(store.remove(QStringLiteral("huggingFaceToken")), SecretStore::WriteResult::stored);
    EXPECT_FALSE(again.read(QStringLiteral("huggingFaceToken")));
    EXPECT_EQ(store.remove(QStringLiteral("huggingFaceToken")), SecretStore::WriteResult::stored); // nothing there: still fine
}
