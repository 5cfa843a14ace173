#pragma once

#include "foundation/CoreLog.h"
#include "knowledge/KnowledgeBaseStore.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>

#include <gtest/gtest.h>

// Reaches the store's connection handling from the tests: vault files are opened here as plain
// files (the page encryption is not part of these tests), and projects are marked as vaults the
// way a conversion leaves them.
struct KnowledgeBaseStoreProbe {
    static void openVault(KnowledgeBaseStore& store, const QString& projectId)
    {
        auto guard = store.lock();
        store.openVaultConnection(projectId, *store.vaultDatabasePath(projectId), nullptr);
    }
    static void closeVault(KnowledgeBaseStore& store, const QString& projectId)
    {
        auto guard = store.lock();
        store.closeVaultDatabase(projectId);
    }
    // Flags the project as a vault in the main database and reloads the store's vault list.
    static void markVault(KnowledgeBaseStore& store, const QString& projectId)
    {
        auto guard = store.lock();
        store.openIfNeeded();
        store.on(KnowledgeBaseStore::Connection::main(), [&] {
            KBStatement st = store.prepare("UPDATE projects SET is_vault = 1 WHERE id = ?");
            st.bindText(1, projectId);
            store.stepDone(st);
            store.reloadVaultProjectIds();
        });
    }
    static void removeVaultFile(KnowledgeBaseStore& store, const QString& projectId)
    {
        auto guard = store.lock();
        store.removeVaultDatabaseFile(projectId);
    }
    // Runs SQL on the main database (nothing) or on a vault's connection.
    static void exec(KnowledgeBaseStore& store, const std::optional<QString>& vault, const QString& sql)
    {
        auto guard = store.lock();
        store.openIfNeeded();
        store.on(vault ? KnowledgeBaseStore::Connection::vault(*vault) : KnowledgeBaseStore::Connection::main(),
                 [&] { store.exec(sql); });
    }
    template <typename Body>
    static auto onMain(KnowledgeBaseStore& store, Body&& body)
    {
        auto guard = store.lock();
        store.openIfNeeded();
        return store.on(KnowledgeBaseStore::Connection::main(), std::forward<Body>(body));
    }
    static std::optional<QString> activeVaultId(KnowledgeBaseStore& store) { return store.m_activeVaultId; }

    // The routing primitives, each as its own call.
    template <typename Body>
    static auto scoped(KnowledgeBaseStore& store, const std::optional<QString>& projectId, Body&& body)
    {
        auto guard = store.lock();
        store.openIfNeeded();
        return store.scoped(projectId, std::forward<Body>(body));
    }
    template <typename Body>
    static auto writeProject(KnowledgeBaseStore& store, const QString& projectId, Body&& body)
    {
        auto guard = store.lock();
        store.openIfNeeded();
        return store.writeProject(projectId, std::forward<Body>(body));
    }
    template <typename Body>
    static auto onVault(KnowledgeBaseStore& store, const QString& projectId, Body&& body)
    {
        auto guard = store.lock();
        return store.on(KnowledgeBaseStore::Connection::vault(projectId), std::forward<Body>(body));
    }
    // Which connection holds the row: "main", a vault id, or "" when none does.
    static QString locate(KnowledgeBaseStore& store, const char* table, const char* column, const QString& value)
    {
        auto guard = store.lock();
        store.openIfNeeded();
        const auto c = store.locate(table, column, value);
        if (!c)
            return QString();
        return c->isMain() ? QStringLiteral("main") : *c->vaultId();
    }
    // One text column of every row of a statement, on the active connection.
    static QStringList column(KnowledgeBaseStore& store, const char* sql)
    {
        QStringList values;
        KBStatement st = store.prepare(sql);
        while (st.nextRow())
            values.append(st.text(0));
        return values;
    }
    static void execHere(KnowledgeBaseStore& store, const char* sql) { store.exec(sql); }
};

namespace KnowledgeBaseTest {

// A folder for one store, removed at the end of the test.
class StoreFolder {
public:
    StoreFolder() { EXPECT_TRUE(m_dir.isValid()); }
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }
    QString mainDatabase() const { return file(KnowledgeBaseStore::mainDatabaseName); }

private:
    QTemporaryDir m_dir;
};

// Collects the core log's lines ("CATEGORY: message") while it lives.
struct LogCapture {
    QStringList entries;
    LogCapture()
    {
        CoreLog::setSink([this](const QString& category, const QString& message) { entries << category + QStringLiteral(": ") + message; });
    }
    ~LogCapture() { CoreLog::setSink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    int count(const QString& prefix) const
    {
        return int(std::count_if(entries.begin(), entries.end(), [&](const QString& e) { return e.startsWith(prefix); }));
    }
};

// Runs SQL through the sqlite3 program against a file and returns its standard output.
inline QByteArray sqlite3Program(const QString& database, const QByteArray& sql, bool* ok = nullptr)
{
    const auto result = TestEnvironment::run(QStringLiteral("sqlite3"), { QStringLiteral("-batch"), database }, sql);
    if (ok)
        *ok = result.ok() && result.standardError.isEmpty();
    EXPECT_TRUE(result.ok()) << result.standardError.constData();
    return result.standardOutput;
}

// A key bundle of fixed bytes: the store keeps it and hands it back, it never opens it.
inline VaultKeyBundle sampleBundle()
{
    VaultKeyBundle bundle;
    bundle.passwordSalt = QByteArray(16, '\x01');
    bundle.passwordIterations = 600000;
    bundle.passwordWrappedKey = QByteArray(60, '\x02');
    bundle.recoverySalt = QByteArray(16, '\x03');
    bundle.recoveryWrappedKey = QByteArray(60, '\x04');
    return bundle;
}

// A small embedding whose values show their position: chunk k gets k + i / 8.
inline std::vector<float> vectorFor(int k, int dimension)
{
    std::vector<float> v(static_cast<std::size_t>(dimension));
    for (int i = 0; i < dimension; ++i)
        v[std::size_t(i)] = float(k) + float(i) / 8.0f;
    return v;
}

} // namespace KnowledgeBaseTest
