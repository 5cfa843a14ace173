// Re-embedding and re-reading support: chunks handed out for new vectors, the vectors written
// back, the embedding model recorded on every document and database, and the documents in
// scripts other than Latin and Cyrillic that are read anew once.
#include "knowledge/KnowledgeBaseStore.h"

#include "foundation/Textschrift.h"

#include <sqlite3.h>

namespace {

const char* const reindexRows = "SELECT c.id, c.doc_id, d.source_type, d.filename, c.text, d.project_id, c.embedding_dim\n"
                                "FROM kb_chunks c JOIN kb_documents d ON d.id = c.doc_id\n"
                                "ORDER BY c.id";

} // namespace

QList<KBChunkForReindex> KnowledgeBaseStore::allChunksForReindex()
{
    auto guard = lock();
    openIfNeeded();
    QList<KBChunkForReindex> chunks;
    for (const Connection& connection : openConnections()) {
        on(connection, [&] {
            KBStatement st = prepare(reindexRows);
            while (st.nextRow())
                chunks.append(KBChunkForReindex { st.int64(0), st.text(1), kbSourceTypeFromColumn(st.text(2)), st.text(3),
                                                  st.text(4), st.text(5), int(st.int64(6)) });
        });
    }
    return chunks;
}

QList<KnowledgeBaseStore::RereadCandidate> KnowledgeBaseStore::dokumenteInAndererSchrift()
{
    auto guard = lock();
    openIfNeeded();
    struct Sample {
        QString projectId;
        QString text;
        int count = 0;
    };
    QHash<QString, Sample> samples;
    QStringList order;
    for (const Connection& connection : openConnections()) {
        on(connection, [&] {
            // Only the first three chunks of a document count; their texts alone are kept.
            KBStatement st = prepare(reindexRows);
            while (st.nextRow()) {
                const QString docId = st.text(1);
                auto it = samples.find(docId);
                if (it == samples.end()) {
                    it = samples.insert(docId, Sample { st.text(5), QString(), 0 });
                    order.append(docId);
                }
                if (it->count < 3) {
                    it->text += st.text(4);
                    it->text += QLatin1Char('\n');
                }
                ++it->count;
            }
        });
    }
    QList<RereadCandidate> result;
    for (const QString& docId : order) {
        const Sample& sample = samples[docId];
        const Textschrift script = Textschrift::erkenne(sample.text);
        if (script != Textschrift::lateinisch && script != Textschrift::kyrillisch)
            result.append(RereadCandidate { docId, sample.projectId });
    }
    return result;
}

void KnowledgeBaseStore::updateChunkEmbeddings(const QList<EmbeddingUpdate>& updates)
{
    auto guard = lock();
    openIfNeeded();
    bool committed = false;
    try {
        for (const Connection& connection : openConnections()) {
            on(connection, [&] {
                // Ids are unique across the databases: an item of another database changes nothing here.
                inTransaction([&] {
                    KBStatement st = prepare("UPDATE kb_chunks SET embedding = ?, embedding_dim = ? WHERE id = ?");
                    for (const EmbeddingUpdate& update : updates) {
                        st.reset();
                        bindEmbedding(st, 1, update.embedding);
                        st.bindInt64(2, qint64(update.embedding.size()));
                        st.bindInt64(3, update.chunkId);
                        st.run();
                    }
                });
            });
            committed = true;
        }
    } catch (...) {
        // A database that committed holds new vectors; the cache must not keep their old ones.
        if (committed)
            dropEmbeddingCache();
        throw;
    }
    dropEmbeddingCache();
}

void KnowledgeBaseStore::setAllDocumentsEmbeddingModel(const QString& model)
{
    auto guard = lock();
    openIfNeeded();
    for (const Connection& connection : openConnections()) {
        on(connection, [&] {
            if (connection.isMain()) {
                KBStatement st = prepare("UPDATE kb_documents SET embedding_model = ?");
                st.bindText(1, model);
                stepDone(st);
                return;
            }
            // A vault records the model of its own vectors, so that it is recognised when it is
            // opened again after the index moved on while it was locked.
            inTransaction([&] {
                KBStatement st = prepare("UPDATE kb_documents SET embedding_model = ?");
                st.bindText(1, model);
                stepDone(st);
                KBStatement marker = prepare("INSERT OR REPLACE INTO kb_meta (key, value) VALUES ('embedding_model', ?)");
                marker.bindText(1, model);
                stepDone(marker);
            });
        });
    }
    setIndexedEmbeddingModel(model);
    if (!m_staleEmbeddingVaults.isEmpty()) {
        m_staleEmbeddingVaults.clear();
        dropEmbeddingCache();
    }
}
