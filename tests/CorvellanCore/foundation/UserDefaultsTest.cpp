#include "foundation/LogManager.h"
#include "foundation/Paths.h"
#include "foundation/UserDefaults.h"

#include "support/InterfaceLanguage.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include <sys/stat.h>

namespace {
mode_t modeOf(const QString& path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 0777;
}
} // namespace

TEST(UserDefaults, EveryKindRoundTripsThroughTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/conf/defaults.json");
    {
        UserDefaults d(path);
        EXPECT_TRUE(d.setBool(QStringLiteral("flag"), true));
        d.setInteger(QStringLiteral("count"), 5000000000LL);
        d.setDouble(QStringLiteral("ratio"), 0.1);
        d.setString(QStringLiteral("text"), QStringLiteral("Grüße\n\"x\""));
        d.setData(QStringLiteral("bookmark"), QByteArray("\x00\x01\xFF path", 9));
        d.setArray(QStringLiteral("inodes"), QVariantList { 1, 2, 3 });
        d.setDictionary(QStringLiteral("dict"), QVariantMap { { QStringLiteral("k"), QStringLiteral("v") }, { QStringLiteral("n"), 2 } });
    }
    EXPECT_EQ(modeOf(path), 0600u);
    EXPECT_EQ(modeOf(QFileInfo(path).absolutePath()), 0700u);

    UserDefaults d(path);
    EXPECT_TRUE(d.loadError().isEmpty());
    EXPECT_TRUE(d.boolValue(QStringLiteral("flag")));
    EXPECT_EQ(d.integer(QStringLiteral("count")), 5000000000LL);
    EXPECT_DOUBLE_EQ(d.doubleValue(QStringLiteral("ratio")), 0.1);
    EXPECT_EQ(d.string(QStringLiteral("text")), QStringLiteral("Grüße\n\"x\""));
    EXPECT_EQ(d.data(QStringLiteral("bookmark")), QByteArray("\x00\x01\xFF path", 9));
    EXPECT_EQ(d.array(QStringLiteral("inodes")), (QVariantList { 1, 2, 3 }));
    EXPECT_EQ(d.dictionary(QStringLiteral("dict"))->value(QStringLiteral("n")).toInt(), 2);
    EXPECT_EQ(d.string(QStringLiteral("missing")), std::nullopt);
    EXPECT_EQ(d.data(QStringLiteral("text")), std::nullopt);

    // The file is plain JSON that an independent reader accepts.
    if (TestEnvironment::hasProgram(QStringLiteral("python3"))) {
        const auto r = TestEnvironment::run(QStringLiteral("python3"), { QStringLiteral("-m"), QStringLiteral("json.tool"), path });
        EXPECT_TRUE(r.ok()) << r.standardError.constData();
    }
}

TEST(UserDefaults, CoercionsRegisteredDefaultsAndRemoval)
{
    QTemporaryDir dir;
    UserDefaults d(dir.path() + QStringLiteral("/d.json"));
    d.registerDefaults({ { QStringLiteral("notificationsEnabled"), true } });
    EXPECT_TRUE(d.contains(QStringLiteral("notificationsEnabled")));
    EXPECT_FALSE(d.hasStoredValue(QStringLiteral("notificationsEnabled")));
    EXPECT_TRUE(d.boolValue(QStringLiteral("notificationsEnabled")));
    d.setBool(QStringLiteral("notificationsEnabled"), false);
    EXPECT_FALSE(d.boolValue(QStringLiteral("notificationsEnabled")));
    d.remove(QStringLiteral("notificationsEnabled"));
    EXPECT_TRUE(d.boolValue(QStringLiteral("notificationsEnabled")));

    struct Row {
        QVariant stored;
        bool asBool;
        qint64 asInt;
        double asDouble;
    };
    const Row rows[] = {
        { QVariant(QStringLiteral("YES")), true, 0, 0.0 },
        { QVariant(QStringLiteral("12")), true, 12, 12.0 },
        { QVariant(QStringLiteral("2.5")), true, 2, 2.5 },
        { QVariant(QStringLiteral("nope")), false, 0, 0.0 },
        { QVariant(3.9), true, 3, 3.9 },
        { QVariant(0), false, 0, 0.0 },
        { QVariant(true), true, 1, 1.0 },
    };
    for (const Row& row : rows) {
        d.setValue(QStringLiteral("k"), row.stored);
        EXPECT_EQ(d.boolValue(QStringLiteral("k")), row.asBool) << qPrintable(row.stored.toString());
        EXPECT_EQ(d.integer(QStringLiteral("k")), row.asInt) << qPrintable(row.stored.toString());
        EXPECT_DOUBLE_EQ(d.doubleValue(QStringLiteral("k")), row.asDouble) << qPrintable(row.stored.toString());
    }
    EXPECT_EQ(d.integer(QStringLiteral("absent"), 7), 7);
}

TEST(UserDefaults, ChangeSignalPerWrittenKey)
{
    QTemporaryDir dir;
    UserDefaults d(dir.path() + QStringLiteral("/d.json"));
    QSignalSpy spy(&d, &UserDefaults::valueChanged);
    d.setString(QStringLiteral("a"), QStringLiteral("1"));
    d.setString(QStringLiteral("a"), QStringLiteral("1")); // unchanged: no signal
    d.setString(QStringLiteral("a"), QStringLiteral("2"));
    d.remove(QStringLiteral("a"));
    d.remove(QStringLiteral("a")); // nothing to remove
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy.at(0).at(0).toString(), u"a");
}

// Several keys go into the file in one write: whoever reads it at the first change signal finds
// every one of them, removals included; a key whose value stays gives no signal.
TEST(UserDefaults, SeveralKeysInOneWrite)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/d.json");
    UserDefaults d(path);
    d.setString(QStringLiteral("a"), QStringLiteral("1"));
    d.setString(QStringLiteral("gone"), QStringLiteral("x"));
    d.setString(QStringLiteral("same"), QStringLiteral("s"));
    QStringList seen;
    QObject::connect(&d, &UserDefaults::valueChanged, [&](const QString& key) {
        UserDefaults onDisk(path);
        seen.append(key + u'=' + onDisk.stringValue(QStringLiteral("a")) + onDisk.stringValue(QStringLiteral("b"))
                    + (onDisk.hasStoredValue(QStringLiteral("gone")) ? QStringLiteral("+gone") : QString()));
    });
    EXPECT_TRUE(d.setValues({ { QStringLiteral("a"), QStringLiteral("2") }, { QStringLiteral("b"), QStringLiteral("3") },
                              { QStringLiteral("gone"), QVariant() }, { QStringLiteral("same"), QStringLiteral("s") } }));
    EXPECT_EQ(seen, (QStringList { QStringLiteral("a=23"), QStringLiteral("b=23"), QStringLiteral("gone=23") }));
    EXPECT_EQ(UserDefaults(path).stringValue(QStringLiteral("same")), u"s");
}

TEST(UserDefaults, DamagedFileIsReportedKeptAndSetAsideBeforeTheFirstWrite)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/defaults.json");
    const QByteArray damaged("{\"llmProvider\": \"ollama\", broken");
    ASSERT_TRUE(TestEnvironment::writeFile(path, damaged));
    UserDefaults d(path);
    EXPECT_FALSE(d.loadError().isEmpty());
    EXPECT_TRUE(d.loadError().contains(path));
    EXPECT_FALSE(d.contains(QStringLiteral("llmProvider")));
    // Reading leaves the file alone.
    EXPECT_EQ(TestEnvironment::readFile(path), damaged);
    // The first write keeps the damaged bytes beside the new file.
    EXPECT_TRUE(d.setString(QStringLiteral("llmProvider"), QStringLiteral("localMLX")));
    EXPECT_EQ(TestEnvironment::readFile(path + QStringLiteral(".damaged")), damaged);
    EXPECT_TRUE(d.loadError().isEmpty());
    UserDefaults again(path);
    EXPECT_EQ(again.string(QStringLiteral("llmProvider")), QStringLiteral("localMLX"));
}

// What a settings file's writes tell the user's log is in the interface language: the damaged
// file set aside, a folder that cannot be made.
TEST(UserDefaults, WritesReportInTheInterfaceLanguage)
{
    const InterfaceLanguage speaking(AppLanguage::de);
    ASSERT_TRUE(speaking.installed());
    QTemporaryDir dir;
    struct Row {
        const char* name;
        QString path;
        QString line;
        LogLevel level;
    };
    const QString damaged = dir.filePath(QStringLiteral("damaged/defaults.json"));
    ASSERT_TRUE(TestEnvironment::writeFile(damaged, "{ broken"));
    // A file where the settings' folder should be.
    ASSERT_TRUE(TestEnvironment::writeFile(dir.filePath(QStringLiteral("blocked")), "x"));
    const Row rows[] = {
        { "damaged", damaged, QStringLiteral("Die beschädigte Einstellungsdatei wurde als %1.damaged aufbewahrt.").arg(damaged),
          LogLevel::warning },
        { "no folder", dir.filePath(QStringLiteral("blocked/defaults.json")),
          QStringLiteral("Die Einstellungen konnten nicht gespeichert werden: Der Ordner %1 kann nicht angelegt werden.")
              .arg(dir.filePath(QStringLiteral("blocked"))),
          LogLevel::error },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        UserDefaults d(row.path);
        d.setString(QStringLiteral("llmProvider"), QStringLiteral("localMLX"));
        QCoreApplication::processEvents();
        const QList<LogEntry>& entries = LogManager::shared().entries();
        ASSERT_FALSE(entries.isEmpty());
        EXPECT_EQ(entries.last().message, row.line);
        EXPECT_EQ(entries.last().level, row.level);
    }
}

TEST(UserDefaults, ConcurrentWritersLoseNoKey)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/d.json");
    UserDefaults d(path);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&d, t] {
            for (int i = 0; i < 20; ++i)
                d.setInteger(QStringLiteral("k%1_%2").arg(t).arg(i), i);
        });
    for (auto& th : threads)
        th.join();
    UserDefaults reread(path);
    EXPECT_EQ(reread.storedKeys().size(), 160);
}

TEST(Paths, FollowTheXdgEnvironmentAndCreatePrivateFolders)
{
    QTemporaryDir dir;
    struct Restore {
        QByteArray data = qgetenv("XDG_DATA_HOME");
        QByteArray config = qgetenv("XDG_CONFIG_HOME");
        ~Restore()
        {
            qputenv("XDG_DATA_HOME", data);
            qputenv("XDG_CONFIG_HOME", config);
        }
    } restore;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path() + QStringLiteral("/share")));
    qputenv("XDG_CONFIG_HOME", "relative/ignored");
    EXPECT_EQ(Paths::dataHome(), dir.path() + QStringLiteral("/share"));
    EXPECT_EQ(Paths::configHome(), Paths::homeFolder() + QStringLiteral("/.config"));
    EXPECT_EQ(Paths::applicationSupport(), dir.path() + QStringLiteral("/share/Quillmark"));
    const SharedContainer group(QStringLiteral("Q4K7M2ZP9X.group.com.veltane.aimodels"));
    EXPECT_EQ(group.path(), dir.path() + QStringLiteral("/share/Q4K7M2ZP9X.group.com.veltane.aimodels"));
    EXPECT_TRUE(group.ensureExists());
    EXPECT_EQ(modeOf(group.path()), 0700u);
    EXPECT_EQ(modeOf(dir.path() + QStringLiteral("/share")), 0700u);
    EXPECT_FALSE(Paths::ensurePrivateFolder(QString()));
}
