#pragma once

#include "CorvellanCore/retrieval/RetrievalTestSupport.h"
#include "content/LocalizedContent.h"
#include "retrieval/RAGEngine.h"
#include "retrieval/RAGError.h"
#include "support/ScriptedModel.h"
#include "support/TestEnvironment.h"
#include "support/TrigramEmbedder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace Answering {

inline const LocalizedDefaultsTable& en() { return LocalizedDefaultsTable::en(); }

// A store for the answering tests: project P with its parent Q, project R and vault V (opened as a
// plain file), documents added with their chunks; each chunk gets the trigram embedder's vector
// unless the document is added without vectors.
class Store {
public:
    struct Chunk {
        Chunk(QString text, qint64 seq = 0, std::optional<qint64> page = std::nullopt, std::optional<QString> heading = std::nullopt)
            : text(std::move(text)), seq(seq), page(page), heading(std::move(heading))
        {
        }
        QString text;
        qint64 seq = 0;
        std::optional<qint64> page;
        std::optional<QString> heading;
    };

    Store()
    {
        store.createProject(QStringLiteral("Q"), QStringLiteral("Parent"));
        store.setProjectCanBeParent(QStringLiteral("Q"), true);
        store.createProject(QStringLiteral("P"), QStringLiteral("Leases"));
        store.setParentProjectIds({ QStringLiteral("Q") }, QStringLiteral("P"));
        store.createProject(QStringLiteral("R"), QStringLiteral("Other"));
        store.createProject(QStringLiteral("V"), QStringLiteral("Vault"));
        KnowledgeBaseStoreProbe::markVault(store, QStringLiteral("V"));
        KnowledgeBaseStoreProbe::openVault(store, QStringLiteral("V"));
    }

    // Adds a document (file name `filename`) with its chunks; returns their chunk ids in order.
    QList<qint64> add(const QString& project, const QString& docId, const QString& filename, const QList<Chunk>& chunks,
                      bool vectors = true, KBSourceType type = KBSourceType::document)
    {
        store.addDocument(docId, project, filename, type, 1, TrigramEmbedder::modelId, std::nullopt, std::nullopt,
                          Date::fromTimeIntervalSince1970(1000 + ++m_added));
        QList<KnowledgeBaseStore::ChunkInput> inputs;
        QList<std::optional<QString>> headings;
        for (const Chunk& c : chunks) {
            inputs.append({ c.seq, c.page, c.text, vectors ? TrigramEmbedder::vector(c.text) : std::vector<float>() });
            headings.append(c.heading);
        }
        store.insertChunks(docId, project, inputs, headings);
        QList<qint64> ids;
        const QList<KBRetrievedChunk> stored = store.allChunks(docId);
        for (const Chunk& c : chunks)
            for (const KBRetrievedChunk& s : stored)
                if (s.text == c.text)
                    ids.append(s.chunkId);
        return ids;
    }
    // One chunk of text, page 1, in a document named after its id.
    qint64 addText(const QString& project, const QString& docId, const QString& text, bool vectors = true)
    {
        return add(project, docId, docId + QStringLiteral(".pdf"), { Chunk { text, 0, 1, std::nullopt } }, vectors).value(0);
    }

    MemoryFolder folder;
    KnowledgeBaseStore store { folder.path() };

private:
    int m_added = 0;
};

// Runs a Python script with JSON on its standard input; its standard output read as JSON.
inline QJsonValue python(const QString& script, const QJsonValue& input = QJsonValue())
{
    const QByteArray in = input.isObject() ? QJsonDocument(input.toObject()).toJson(QJsonDocument::Compact)
        : input.isArray()                  ? QJsonDocument(input.toArray()).toJson(QJsonDocument::Compact)
                                           : QByteArray("null");
    const TestEnvironment::ProcessResult r = TestEnvironment::runPython(script, {}, in);
    EXPECT_TRUE(r.ok()) << r.standardError.constData();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson("[" + r.standardOutput + "]", &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << r.standardOutput.constData();
    return doc.array().at(0);
}

// Validates JSON texts we wrote against the schemas in tests/fixtures/answering with
// python3-jsonschema (one run for all of them); for pretty texts also that every object's keys
// stand in the order json.dumps(sort_keys=True) gives them. Failures are test failures.
class SchemaCheck {
public:
    // schema: "answer-trace", "rag-source" or "used-context-entry".
    void add(const QString& schema, const QString& text, const QString& label = QString())
    {
        m_jobs.append(QJsonObject { { QStringLiteral("schema"), schema }, { QStringLiteral("text"), text },
                                    { QStringLiteral("label"), label.isEmpty() ? schema + QString::number(m_jobs.size()) : label } });
    }
    void add(const QString& schema, const QJsonObject& object, const QString& label = QString())
    {
        add(schema, QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)), label);
    }
    qsizetype size() const { return m_jobs.size(); }

    void verify()
    {
        if (!TestEnvironment::hasPythonModule(QStringLiteral("jsonschema"))) {
            ADD_FAILURE() << "python3-jsonschema is not installed (scripts/install-deps)";
            return;
        }
        static const QString script = QStringLiteral(R"py(
import json, os, sys
from jsonschema import Draft202012Validator
folder = sys.argv[1]
validators = {}
out = []
def sorted_everywhere(pairs_list):
    return all(keys == sorted(keys) for keys in pairs_list)
for job in json.load(sys.stdin):
    name = job["schema"]
    if name not in validators:
        with open(os.path.join(folder, name + ".schema.json"), encoding="utf-8") as f:
            validators[name] = Draft202012Validator(json.load(f))
    orders = []
    def hook(pairs):
        orders.append([k for k, _ in pairs])
        return dict(pairs)
    value = json.loads(job["text"], object_pairs_hook=hook)
    errors = [e.message + " at " + "/".join(str(p) for p in e.absolute_path) for e in validators[name].iter_errors(value)]
    out.append({"label": job["label"], "errors": errors, "sorted": sorted_everywhere(orders)})
print(json.dumps(out))
)py");
        const TestEnvironment::ProcessResult r = TestEnvironment::runPython(
            script, { TestEnvironment::fixture(QStringLiteral("answering")) }, QJsonDocument(m_jobs).toJson(QJsonDocument::Compact));
        ASSERT_TRUE(r.ok()) << r.standardError.constData();
        const QJsonArray results = QJsonDocument::fromJson(r.standardOutput).array();
        ASSERT_EQ(results.size(), m_jobs.size());
        for (qsizetype i = 0; i < results.size(); ++i) {
            const QJsonObject result = results[i].toObject();
            for (const QJsonValue& e : result.value(QStringLiteral("errors")).toArray())
                ADD_FAILURE() << result.value(QStringLiteral("label")).toString().toStdString() << ": " << e.toString().toStdString();
            m_sorted.append(result.value(QStringLiteral("sorted")).toBool());
        }
        m_jobs = {};
    }
    // After verify(): whether the i-th text had every object's keys in sorted order.
    bool keysSorted(qsizetype i) const { return m_sorted.value(i); }

private:
    QJsonArray m_jobs;
    QList<bool> m_sorted;
};

// The English texts and a plain store for each engine test; the store lives in memory.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() { AppLanguage::setPreferredLocalizationsOverride(QStringList { QStringLiteral("en") }); }
    ~EngineTest() override { AppLanguage::setPreferredLocalizationsOverride(std::nullopt); }

    // Every line of one category of the log.
    QStringList lines(const QString& category) const
    {
        QStringList out;
        for (const QString& line : log.lines)
            if (line.startsWith(category + QStringLiteral(": ")))
                out.append(line.mid(category.size() + 2));
        return out;
    }
    QStringList categories() const
    {
        QStringList out;
        for (const QString& line : log.lines)
            out.append(line.left(line.indexOf(QStringLiteral(": "))));
        return out;
    }

    Store s;
    LogLines log;
};

} // namespace Answering
