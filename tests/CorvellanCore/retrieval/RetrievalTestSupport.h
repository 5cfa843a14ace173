#pragma once

#include "CorvellanCore/knowledge/KnowledgeBaseTestSupport.h"
#include "foundation/CoreLog.h"
#include "foundation/UserDefaults.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QHash>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A folder for a test store in memory (/dev/shm) where the system has one: creating a store's
// schema commits many times, which a loaded disk makes slow.
class MemoryFolder {
public:
    MemoryFolder() : m_dir(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/quillmark-test-XXXXXX") : QDir::tempPath() + QStringLiteral("/quillmark-test-XXXXXX")) { EXPECT_TRUE(m_dir.isValid()); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// A temporary knowledge base for retrieval tests: projects P, its parent Q and R in the main
// database, vault V opened as a plain file (the page encryption is not part of these tests), and
// chunks named by their text so that results read as lists of names.
class Library {
public:
    struct Chunk {
        const char* name;     // the chunk's text (and its name in results)
        const char* project;  // "P", "Q", "R" or "V"
        const char* doc;      // document id; its file name is the id with ".pdf"
        qint64 seq = 0;
        std::vector<float> vector;   // empty: stored without a vector
        const char* text = nullptr;  // the stored text when it differs from the name
    };

    Library()
    {
        store.createProject(QStringLiteral("Q"), QStringLiteral("Project Q"));
        store.setProjectCanBeParent(QStringLiteral("Q"), true);
        store.createProject(QStringLiteral("P"), QStringLiteral("Project P"));
        store.setParentProjectIds({ QStringLiteral("Q") }, QStringLiteral("P"));
        store.createProject(QStringLiteral("R"), QStringLiteral("Project R"));
        store.createProject(QStringLiteral("V"), QStringLiteral("Vault V"));
        KnowledgeBaseStoreProbe::markVault(store, QStringLiteral("V"));
        KnowledgeBaseStoreProbe::openVault(store, QStringLiteral("V"));
    }

    void add(const std::vector<Chunk>& chunks, KBSourceType sourceType = KBSourceType::document)
    {
        for (const Chunk& c : chunks) {
            const QString doc = QString::fromUtf8(c.doc);
            const QString project = QString::fromUtf8(c.project);
            if (!m_documents.contains(doc)) {
                store.addDocument(doc, project, doc + QStringLiteral(".pdf"), sourceType, 1, QStringLiteral("test-model"), std::nullopt,
                                  std::nullopt, Date::fromTimeIntervalSince1970(1000 + m_documents.size()));
                m_documents.insert(doc);
            }
            const QString text = QString::fromUtf8(c.text ? c.text : c.name);
            store.insertChunks(doc, project, { KnowledgeBaseStore::ChunkInput { c.seq, std::nullopt, text, c.vector } }, {});
            const qint64 id = project == u"V" ? KnowledgeBaseStoreProbe::onVault(store, project, [&] { return lastChunkId(); })
                                              : KnowledgeBaseStoreProbe::onMain(store, [&] { return lastChunkId(); });
            m_names.insert(id, QString::fromUtf8(c.name));
            m_ids.insert(QString::fromUtf8(c.name), id);
        }
    }

    // The chunk names of results, companions marked with "+".
    QStringList names(const QList<KBRetrievedChunk>& results) const
    {
        QStringList out;
        for (const KBRetrievedChunk& r : results)
            out.append((r.ranking && r.ranking->companion ? QStringLiteral("+") : QString()) + m_names.value(r.chunkId, QStringLiteral("?")));
        return out;
    }
    qint64 id(const char* name) const { return m_ids.value(QString::fromUtf8(name)); }
    QString name(qint64 id) const { return m_names.value(id); }

    MemoryFolder folder;
    KnowledgeBaseStore store { folder.path() };

private:
    qint64 lastChunkId() { return KnowledgeBaseStoreProbe::column(store, "SELECT max(id) FROM kb_chunks").value(0).toLongLong(); }

    QSet<QString> m_documents;
    QHash<qint64, QString> m_names;
    QHash<QString, qint64> m_ids;
};

// A vector whose dot product with the query e1 = (1, 0, 0, 0) is the given score.
inline std::vector<float> scored(float score) { return { score, 0.25f, -0.5f, 0.125f }; }
inline const std::vector<float> e1 { 1.0f, 0.0f, 0.0f, 0.0f };

// Sets a user default for the test's lifetime.
class DefaultsKey {
public:
    explicit DefaultsKey(QString key) : m_key(std::move(key)) {}
    ~DefaultsKey() { UserDefaults::standard().remove(m_key); }
    void set(const QVariant& value) { UserDefaults::standard().setValue(m_key, value); }

private:
    QString m_key;
};

// Collects the core's log lines while it lives.
struct LogLines {
    LogLines()
    {
        CoreLog::setSink([this](const QString& category, const QString& message) { lines << category + QStringLiteral(": ") + message; });
    }
    ~LogLines() { CoreLog::setSink(nullptr); }
    QStringList lines;
};
