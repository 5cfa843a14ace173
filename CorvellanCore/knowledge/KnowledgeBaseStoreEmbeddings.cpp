// The embedding cache: loading, snapshots, the vaults whose vectors come from another embedding
// model, and the companion setting.
#include "knowledge/KnowledgeBaseStore.h"

#include "foundation/CoreLog.h"
#include "foundation/MessageFormat.h"
#include "foundation/UserDefaults.h"

#include <sqlite3.h>

namespace {

const char* const cacheRows =
    "SELECT c.id, d.project_id, c.embedding, c.seq, c.doc_id, d.filename, "
    "CASE WHEN instr(c.text, '[Image: ') > 0 THEN c.text END "
    "FROM kb_chunks c JOIN kb_documents d ON d.id = c.doc_id WHERE d.missing_since IS NULL";

} // namespace

void KnowledgeBaseStore::loadCacheEntriesHere(KBEmbeddingCache& cache)
{
    {
        KBStatement size = prepare("SELECT COUNT(*), COALESCE(SUM(length(c.embedding)), 0) FROM kb_chunks c "
                                   "JOIN kb_documents d ON d.id = c.doc_id WHERE d.missing_since IS NULL");
        if (size.nextRow())
            cache.reserve(cache.size() + std::size_t(size.int64(0)), cache.values().size() + std::size_t(size.int64(1) / 4));
    }
    KBStatement st = prepare(cacheRows);
    while (st.nextRow()) {
        const char* bytes = st.blobData(2);
        const qint64 byteCount = st.blobSize(2);
        if (!bytes || byteCount <= 0)
            continue;
        const qint64 seq = st.int64(3);
        const KBSearchPriority priority = KBSearchPriorities::priority(seq, st.text(5), st.optionalText(6));
        cache.appendBlob(st.int64(0), st.text(1), st.text(4), seq, priority, bytes, std::size_t(byteCount));
    }
}

std::shared_ptr<const KBEmbeddingCache> KnowledgeBaseStore::loadedCache()
{
    auto guard = lock();
    openIfNeeded();
    if (!m_embeddingCache) {
        auto cache = std::make_shared<KBEmbeddingCache>();
        for (const Connection& connection : openConnections()) {
            // A vault whose vectors come from another embedding model than the index's would mix
            // incomparable scores into the ranking.
            if (connection.vaultId() && m_staleEmbeddingVaults.contains(*connection.vaultId()))
                continue;
            on(connection, [&] { loadCacheEntriesHere(*cache); });
        }
        m_embeddingCache = std::move(cache);
    }
    return m_embeddingCache;
}

bool KnowledgeBaseStore::isEmbeddingCacheLoaded()
{
    auto guard = lock();
    return m_embeddingCache != nullptr;
}

std::shared_ptr<KBEmbeddingCache> KnowledgeBaseStore::mutableCache()
{
    // A snapshot that a reader still holds is never changed under it: the store continues on a copy.
    if (m_embeddingCache && m_embeddingCache.use_count() > 1)
        m_embeddingCache = std::make_shared<KBEmbeddingCache>(*m_embeddingCache);
    return m_embeddingCache;
}

QStringList KnowledgeBaseStore::vaultsWithStaleEmbeddings()
{
    auto guard = lock();
    QStringList ids = m_staleEmbeddingVaults.keys();
    ids.sort();
    return ids;
}

void KnowledgeBaseStore::checkVaultEmbeddingModel(const QString& projectId)
{
    auto readMarker = [this]() -> std::optional<QString> {
        KBStatement st = prepare("SELECT value FROM kb_meta WHERE key = 'embedding_model'");
        if (st.nextRow())
            return st.text(0);
        return std::nullopt;
    };
    const std::optional<QString> vaultModel = readMarker();
    const std::optional<QString> indexModel = on(Connection::main(), readMarker);
    if (!indexModel || indexModel->isEmpty())
        return;
    if (!vaultModel || vaultModel->isEmpty()) {
        // A vault without a record holds vectors of the index's model: it was made from the main
        // database's rows, or before vaults kept a record.
        KBStatement marker = prepare("INSERT OR REPLACE INTO kb_meta (key, value) VALUES ('embedding_model', ?)");
        marker.bindText(1, *indexModel);
        stepDone(marker);
        return;
    }
    if (*vaultModel == *indexModel)
        return;
    m_staleEmbeddingVaults.insert(projectId, *vaultModel);
    CoreLog::write(QStringLiteral("KB EMBEDDINGS"),
                   MessageFormat::fmt(u"vault %@ holds vectors of %@, the index those of %@: left out of the search until embedded again",
                                      projectId, *vaultModel, *indexModel));
}

bool KnowledgeBaseStore::companionsDefault()
{
    const auto stored = UserDefaults::standard().number(companionChunksKey);
    return !stored || *stored != 0.0;
}
