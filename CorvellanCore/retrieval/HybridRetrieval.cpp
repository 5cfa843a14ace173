// Hybrid retrieval: dense ranking of the cached chunk vectors, BM25 keyword lists per project,
// reciprocal rank fusion, priority weights, the primary-project preference, companion chunks,
// and the loading and widening of the winners. Without a usable query vector the keyword lists
// rank alone.
#include "knowledge/KnowledgeBaseStore.h"

#include "retrieval/DenseRanking.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Also the least number of dense places ordered at once, so that the report at the end of a
// retrieval needs no further block.
constexpr std::size_t reportedDensePlaces = 200;
constexpr qsizetype reportedKeywordPlaces = 60;
// Narrower than the reported places: a chunk at keyword place 15 reports that rank but does not
// count as a keyword match.
constexpr qsizetype keywordMatchWindow = 10;

// The weight of a 0-based place in one ranking: 1/61 for the first, 1/62 for the second. A chunk
// first in one ranking and third in another sums to 1/61 + 1/63, about 0.0323, and so beats one
// that is first in a single ranking (about 0.0164).
double fusionWeight(std::size_t place) { return 1.0 / (61.0 + double(place)); }

// The chunks a retrieval may return. Over the embedding cache (the entries of the searched
// projects), or, without a query vector, the chunks of the keyword lists in list order.
class Candidates {
public:
    struct Row {
        qint64 chunkId = 0;
        QString docId;
        qint64 seq = 0;
        QString projectId;
        KBSearchPriority priority = KBSearchPriority::normal;
    };

    // Cache mode: m_cache is set and every accessor reads from it. Only pointers are kept, so the
    // cache must outlive this object; retrieve holds it through its shared pointer. An empty
    // allowedSlots means that all projects are searched.
    Candidates(const KBEmbeddingCache& cache, std::vector<char> allowedSlots)
        : m_cache(&cache), m_lookup(&cache.lookup()), m_allowedSlots(std::move(allowedSlots))
    {
    }

    // List mode: m_cache stays null and the rows are owned here. Chunk ids must be unique among
    // the rows, since a repeated id would overwrite the earlier index in m_byChunk.
    explicit Candidates(std::vector<Row> rows) : m_rows(std::move(rows))
    {
        for (std::uint32_t i = 0; i < m_rows.size(); ++i) {
            m_byChunk.insert(m_rows[i].chunkId, i);
            m_byDocument[m_rows[i].docId].push_back(i);
        }
    }

    // In cache mode this counts the whole cache, entries of projects outside the search included;
    // isCandidate tells them apart.
    std::uint32_t size() const { return std::uint32_t(m_cache ? m_cache->size() : m_rows.size()); }
    bool isCandidate(std::uint32_t i) const
    {
        return !m_cache || m_allowedSlots.empty() || m_allowedSlots[m_cache->entries()[i].projectSlot];
    }
    // Nothing for an unknown chunk, and also for a cached chunk whose project is not searched.
    std::optional<std::uint32_t> find(qint64 chunkId) const
    {
        const auto& byChunk = m_cache ? m_lookup->byChunk : m_byChunk;
        const auto it = byChunk.constFind(chunkId);
        if (it == byChunk.constEnd() || !isCandidate(it.value()))
            return std::nullopt;
        return it.value();
    }
    // The document's chunks in candidate order (cache order, or list order).
    const std::vector<std::uint32_t>& ofDocument(const QString& docId) const
    {
        // One shared empty list, so that a reference can be returned for an unknown document too.
        // The list of a known document is not filtered: callers must ask isCandidate for each
        // index.
        static const std::vector<std::uint32_t> none;
        const auto& byDocument = m_cache ? m_lookup->byDocument : m_byDocument;
        const auto it = byDocument.constFind(docId);
        return it == byDocument.constEnd() ? none : it.value();
    }
    qint64 chunkId(std::uint32_t i) const { return m_cache ? m_cache->entries()[i].chunkId : m_rows[i].chunkId; }
    const QString& docId(std::uint32_t i) const { return m_cache ? m_cache->entries()[i].docId : m_rows[i].docId; }
    qint64 seq(std::uint32_t i) const { return m_cache ? m_cache->entries()[i].seq : m_rows[i].seq; }
    const QString& projectId(std::uint32_t i) const { return m_cache ? m_cache->entries()[i].projectId : m_rows[i].projectId; }
    KBSearchPriority priority(std::uint32_t i) const { return m_cache ? m_cache->entries()[i].priority : m_rows[i].priority; }

private:
    const KBEmbeddingCache* m_cache = nullptr;
    const KBEmbeddingCache::Lookup* m_lookup = nullptr;
    std::vector<char> m_allowedSlots;
    std::vector<Row> m_rows;
    QHash<qint64, std::uint32_t> m_byChunk;
    QHash<QString, std::vector<std::uint32_t>> m_byDocument;
};

// One chunk chosen for the result and what it brings along.
struct Pick {
    qint64 chunkId = 0;
    // Index into the Candidates of the same retrieval, meaningless with any other.
    std::uint32_t candidate = 0;
    // The dot product with the query, 0 when the chunk has none; a companion carries the score of
    // the hit that brought it.
    float score = 0.0f;
    bool companion = false;
};

// Joins the ids for an SQL IN (...) clause. They are integers, so the text holds nothing but
// digits, signs and commas. An empty list gives IN (), which SQLite accepts and which matches no
// row.
QString decimalIdList(const QList<qint64>& ids)
{
    QString list;
    list.reserve(ids.size() * 12);
    for (qsizetype i = 0; i < ids.size(); ++i) {
        if (i > 0)
            list += QLatin1Char(',');
        list += QString::number(ids[i]);
    }
    return list;
}

bool isUsableQuery(std::span<const float> embedding) { return KBEmbeddingCache::isUsable(embedding); }

} // namespace

// The one search behind all topK variants. It collects keyword lists, builds the candidates, takes
// up to k hits, applies the primary-project quota, adds companions, and only then reads the texts
// of the picks. An absent projectIdList searches all projects, an empty one searches none. The
// result can hold up to 2k chunks, k hits and k companions, or fewer when candidates run out.
QList<KBRetrievedChunk> KnowledgeBaseStore::retrieve(const std::optional<QStringList>& projectIdList,
                                                     const std::optional<QString>& primaryProjectId,
                                                     std::span<const float> queryEmbedding, const std::optional<QString>& queryText,
                                                     int k, bool prefixMatching, int neighborChars, std::optional<bool> companions)
{
    auto guard = lock();
    openIfNeeded();
    if (k <= 0)
        return {};
    // A query vector with a NaN or an infinity compares with nothing: it counts as none.
    const bool keywordOnly = !isUsableQuery(queryEmbedding);
    // Neither a vector nor a text leaves nothing to rank by.
    if (keywordOnly && !queryText)
        return {};

    // Repeated ids are dropped, order kept. A project listed twice would otherwise add its keyword
    // list twice and double its weights in the fusion, and the later size checks would see more
    // than one project.
    std::optional<QStringList> projectIds;
    if (projectIdList) {
        projectIds = QStringList();
        for (const QString& id : *projectIdList)
            if (!projectIds->contains(id))
                projectIds->append(id);
    }
    const std::array<double, 4> factors = KBSearchPriorities::effectiveFactors();
    auto factorOf = [&](KBSearchPriority p) { return factors[std::size_t(p)]; };
    // How deep each ranking feeds the fusion, deeper than k so that a chunk in the middle of
    // several rankings can still win: 30 places for k = 4, 50 for k = 10.
    const qint64 pool = std::max<qint64>(30, 5 * qint64(k));

    // The cache is loaded first: a store without vectors finds nothing, keywords or not.
    std::shared_ptr<const KBEmbeddingCache> cache;
    if (!keywordOnly) {
        cache = loadedCache();
        if (cache->isEmpty())
            return {};
    }

    // Keyword lists, one per project in project order; a project whose search fails has none.
    QList<std::pair<QString, QList<qint64>>> keywordLists;
    if (queryText) {
        const QStringList projects = projectIds ? *projectIds : allProjectIds();
        for (const QString& project : projects) {
            // A locked vault is passed over without an error, so its chunks add no keyword places.
            if (isLockedVault(project))
                continue;
            const Connection connection = m_vaultProjectIds.contains(project) ? Connection::vault(project) : Connection::main();
            QList<qint64> ids;
            try {
                ids = on(connection, [&] { return keywordRanking(project, *queryText, prefixMatching); });
            } catch (const KBStoreError&) {
            }
            // Empty lists are left out because the mere presence of a list switches the hits from
            // the dense ranking to fusion.
            if (!ids.isEmpty())
                keywordLists.append({ project, std::move(ids) });
        }
    }

    // Candidates and the dense ranking.
    std::optional<Candidates> candidates;
    DenseRanking ranking;
    if (!keywordOnly) {
        // Stays empty when all projects are searched, which both users below read as no
        // restriction. With a project list it gets one flag per cache slot, all 0 at first, so an
        // id the cache does not know opens nothing.
        std::vector<char> allowed;
        if (projectIds) {
            allowed.assign(std::size_t(cache->projectIds().size()), 0);
            for (const QString& id : *projectIds)
                if (const auto slot = cache->projectSlot(id))
                    allowed[*slot] = 1;
        }
        // Enough places for both the fusion pool and the reported dense places: 200 while k is at
        // most 40, 250 for k = 50. The score must be taken before the next line moves allowed
        // away.
        ranking = DenseRanking::score(*cache, queryEmbedding, allowed, factors, std::max<std::size_t>(std::size_t(pool), reportedDensePlaces));
        candidates.emplace(*cache, std::move(allowed));
    } else {
        // The keyword lists' chunks in list order, read with one statement per database.
        QList<std::pair<Connection, QList<qint64>>> groups;
        // A chunk id is asked for once, even if several lists name it.
        QSet<qint64> listed;
        for (const auto& [project, ids] : keywordLists) {
            const Connection connection = m_vaultProjectIds.contains(project) ? Connection::vault(project) : Connection::main();
            auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == connection; });
            if (group == groups.end()) {
                groups.append({ connection, {} });
                // The append may move the elements, so the iterator is taken anew.
                group = groups.end() - 1;
            }
            for (const qint64 id : ids)
                if (!listed.contains(id)) {
                    listed.insert(id);
                    group->second.append(id);
                }
        }
        QHash<qint64, Candidates::Row> rows;
        for (const auto& [connection, ids] : groups) {
            on(connection, [&] {
                KBStatement st = prepare(QStringLiteral("SELECT c.id, c.doc_id, c.seq, d.project_id\n"
                                                        "FROM kb_chunks c JOIN kb_documents d ON d.id = c.doc_id\n"
                                                        "WHERE c.id IN (")
                                         + decimalIdList(ids) + QLatin1Char(')'));
                while (st.nextRow()) {
                    const qint64 seq = st.int64(2);
                    rows.insert(st.int64(0), Candidates::Row { st.int64(0), st.text(1), seq, st.text(3),
                                                               KBSearchPriorities::priority(seq, QString(), std::nullopt) });
                }
            });
        }
        // SQL promises no row order here, so the order is rebuilt from the lists: project by
        // project, best keyword place first. This candidate order later decides which chunks fill
        // up for the primary project and which companion comes first. Ids whose row was not found
        // drop out.
        std::vector<Candidates::Row> ordered;
        QSet<qint64> placed;
        for (const auto& list : keywordLists)
            for (const qint64 id : list.second)
                if (rows.contains(id) && !placed.contains(id)) {
                    placed.insert(id);
                    ordered.push_back(rows.value(id));
                }
        candidates.emplace(std::move(ordered));
    }
    // Nothing in keyword-only mode, where candidate indices refer to list rows and not to cache
    // entries.
    auto denseScore = [&](std::uint32_t c) -> std::optional<float> { return keywordOnly ? std::nullopt : ranking.denseScore(c); };

    // Hits: reciprocal rank fusion over the first `pool` places of every ranking, or the dense
    // ranking alone. Keyword entries that are no candidates still take their places (they shape
    // the weights of the others) but are passed over before the first k are taken.
    std::vector<Pick> hits;
    QHash<qint64, double> fused;
    const bool fusion = !keywordLists.isEmpty();
    if (fusion) {
        // Remembers the order in which ids were first seen, since a QHash has no order of its own.
        // Dense places come first, then the lists in project order; that settles ties in the sort
        // below.
        QList<qint64> fusedOrder;
        auto add = [&](qint64 id, std::size_t place) {
            auto it = fused.find(id);
            if (it == fused.end()) {
                fused.insert(id, fusionWeight(place));
                fusedOrder.append(id);
            } else {
                it.value() += fusionWeight(place);
            }
        };
        if (!keywordOnly) {
            // Ranking places are cache entries, while keyword lists hold chunk ids. Both are added
            // under the chunk id, so a chunk found both ways gathers one sum.
            for (std::size_t p = 0; p < std::min<std::size_t>(std::size_t(pool), ranking.size()); ++p)
                add(candidates->chunkId(*ranking.at(p)), p);
        }
        for (const auto& list : keywordLists)
            for (qsizetype p = 0; p < std::min<qsizetype>(pool, list.second.size()); ++p)
                add(list.second[p], std::size_t(p));
        struct Entry {
            qint64 id;
            std::optional<std::uint32_t> candidate;
            double key;
        };
        std::vector<Entry> entries;
        entries.reserve(std::size_t(fusedOrder.size()));
        for (const qint64 id : fusedOrder) {
            const auto c = candidates->find(id);
            // The priority factor is applied to the sum, not to each place. An id that is no
            // candidate has no known priority and gets 1.0; it is skipped below, so its key never
            // puts it among the hits.
            entries.push_back(Entry { id, c, fused.value(id) * (c ? factorOf(candidates->priority(*c)) : 1.0) });
        }
        // Both indices are passed as 0, so equal keys compare as equal and the stable sort leaves
        // them in first-seen order. NaN keys go last.
        std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return DenseRanking::ranksBefore(a.key, 0, b.key, 0); });
        for (const Entry& entry : entries) {
            if (hits.size() == std::size_t(k))
                break;
            if (!entry.candidate)
                continue;
            // The hit reports its dense product, not the fused sum that placed it; scores
            // therefore need not fall from one hit to the next.
            hits.push_back(Pick { entry.id, *entry.candidate, denseScore(*entry.candidate).value_or(0.0f), false });
        }
    } else {
        // Without keyword lists the dense order stands as it is. In keyword-only mode the ranking
        // is empty, so the first place already ends the loop and there are no hits.
        for (std::size_t p = 0; p < std::size_t(k); ++p) {
            const auto c = ranking.at(p);
            if (!c)
                break;
            hits.push_back(Pick { candidates->chunkId(*c), *c, *ranking.denseScore(*c), false });
        }
    }

    // The primary project keeps its hits; other projects keep at most a third of k. The places
    // left are filled from the primary project's best chunks.
    if (primaryProjectId && projectIds && projectIds->size() > 1 && !hits.empty()) {
        // The quota for all other projects together: 1 for k up to 5, 2 for k = 6 to 8, 3 for k =
        // 9.
        const std::size_t quota = k < 3 ? 1 : std::size_t(k / 3);
        std::vector<Pick> kept;
        std::size_t foreign = 0;
        QSet<qint64> chosen;
        for (const Pick& hit : hits) {
            if (candidates->projectId(hit.candidate) != *primaryProjectId) {
                // Hits come best first, so those over the quota are the weakest of the other
                // projects. Their places are not given to another foreign chunk.
                if (foreign >= quota)
                    continue;
                ++foreign;
            }
            kept.push_back(hit);
            chosen.insert(hit.chunkId);
        }
        // Adds a chunk of the primary project unless it is already kept. Fillers go behind the
        // kept hits and are not sorted in: with k = 6 and hits of 1 primary and 5 foreign chunks,
        // 3 hits stay and up to 3 fillers follow. If the primary project runs out, fewer than k
        // remain.
        auto offer = [&](std::uint32_t c) {
            if (candidates->projectId(c) == *primaryProjectId && !chosen.contains(candidates->chunkId(c))) {
                chosen.insert(candidates->chunkId(c));
                kept.push_back(Pick { candidates->chunkId(c), c, denseScore(c).value_or(0.0f), false });
            }
        };
        if (keywordOnly) {
            for (std::uint32_t c = 0; c < candidates->size() && kept.size() < std::size_t(k); ++c)
                offer(c);
        } else {
            // This may walk far past the places ordered at first, as foreign entries are passed
            // over one by one; at() then orders further blocks on demand.
            for (std::size_t p = 0; kept.size() < std::size_t(k); ++p) {
                const auto c = ranking.at(p);
                if (!c)
                    break;
                offer(*c);
            }
        }
        hits = std::move(kept);
    }

    // Companions: a note, field or annotation hit brings its document's best content chunk; a
    // content or annotation hit brings its document's note. At most k come on top of the hits.
    std::vector<Pick> picks = hits;
    if (!hits.empty() && companions.value_or(companionsDefault())) {
        // Starts with all hits, so a companion never repeats a hit, even one further down, nor
        // another companion.
        QSet<qint64> chosen;
        for (const Pick& hit : hits)
            chosen.insert(hit.chunkId);
        std::size_t added = 0;
        auto addCompanion = [&](std::uint32_t c, float score) {
            chosen.insert(candidates->chunkId(c));
            picks.push_back(Pick { candidates->chunkId(c), c, score, true });
            ++added;
        };
        for (const Pick& hit : hits) {
            if (added >= std::size_t(k))
                break;
            const qint64 seq = candidates->seq(hit.candidate);
            const std::vector<std::uint32_t>& siblings = candidates->ofDocument(candidates->docId(hit.candidate));
            // Negative seq values mark notes, fields and annotations, and -1 is the note; content
            // chunks count from 0.
            if (seq < 0) {
                std::optional<std::uint32_t> best;
                float bestScore = -std::numeric_limits<float>::infinity();
                for (const std::uint32_t c : siblings) {
                    if (!candidates->isCandidate(c) || candidates->seq(c) < 0 || chosen.contains(candidates->chunkId(c)))
                        continue;
                    // A chunk without a dense score counts as -1, which still beats the starting
                    // infinity and can be taken. Equal scores keep the earlier sibling, so
                    // keyword-only mode takes the first content chunk in list order.
                    const float score = denseScore(c).value_or(-1.0f);
                    if (score > bestScore) {
                        best = c;
                        bestScore = score;
                    }
                }
                // The companion takes over the score of its hit, not its own, which may be
                // missing.
                if (best)
                    addCompanion(*best, hit.score);
            }
            // A note has no note to bring. The limit is checked again because the content chunk
            // just added may have been the last one allowed. Any other negative seq passes on, so
            // such a hit can bring both a content chunk and the note.
            if (seq == -1 || added >= std::size_t(k))
                continue;
            for (const std::uint32_t c : siblings) {
                if (candidates->isCandidate(c) && candidates->seq(c) == -1 && !chosen.contains(candidates->chunkId(c))) {
                    addCompanion(c, hit.score);
                    break;
                }
            }
        }
    }

    // What the results report: dense places (first 200), keyword places (first 60 of each list,
    // the best of several), and keyword matches (first 10 of any list).
    QHash<qint64, qint64> densePlaces;
    if (!keywordOnly) {
        // Reported places count from 1. The whole cache ranking is meant here, so a companion or
        // filler can have a dense rank too.
        for (std::size_t p = 0; p < std::min(reportedDensePlaces, ranking.size()); ++p)
            densePlaces.insert(candidates->chunkId(*ranking.at(p)), qint64(p) + 1);
    }
    QHash<qint64, qint64> keywordPlaces;
    QSet<qint64> keywordMatches;
    for (const auto& list : keywordLists) {
        for (qsizetype p = 0; p < std::min(reportedKeywordPlaces, list.second.size()); ++p) {
            const qint64 id = list.second[p];
            const auto it = keywordPlaces.constFind(id);
            // The smallest place wins: a chunk fifth in one list and second in another reports 2.
            if (it == keywordPlaces.constEnd() || it.value() > p + 1)
                keywordPlaces.insert(id, p + 1);
            if (p < keywordMatchWindow)
                keywordMatches.insert(id);
        }
    }
    // Names are looked up only when several projects may appear in the result; for a single
    // project projectName is not set here.
    const QHash<QString, QString> names = !projectIds || projectIds->size() >= 2 ? projectNamesById() : QHash<QString, QString>();

    // The winners are read from the databases that hold them, one statement per database.
    QList<std::pair<Connection, QList<qint64>>> groups;
    // The index of the group that holds a chunk, needed again when its text is widened. An index
    // stays valid when groups grows, an iterator would not.
    QHash<qint64, qsizetype> groupOf;
    for (const Pick& pick : picks) {
        const QString& project = candidates->projectId(pick.candidate);
        // A pick of a locked vault joins no group, so it is not loaded and drops out when the
        // results are built.
        if (isLockedVault(project))
            continue;
        const Connection connection = m_vaultProjectIds.contains(project) ? Connection::vault(project) : Connection::main();
        auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == connection; });
        if (group == groups.end()) {
            groups.append({ connection, {} });
            group = groups.end() - 1;
        }
        group->second.append(pick.chunkId);
        groupOf.insert(pick.chunkId, group - groups.begin());
    }
    struct Loaded {
        KBRetrievedChunk chunk;
        qint64 seq = 0;
    };
    // Keyed by chunk id because rows arrive in whatever order the database gives them; the order
    // of picks is restored below.
    QHash<qint64, Loaded> loaded;
    for (const auto& [connection, ids] : groups) {
        on(connection, [&] {
            KBStatement st = prepare(QStringLiteral("SELECT c.id, c.doc_id, d.filename, d.source_type, c.page, c.text, c.seq, "
                                                    "d.project_id, c.heading_path\n"
                                                    "FROM kb_chunks c JOIN kb_documents d ON d.id = c.doc_id\n"
                                                    "WHERE c.id IN (")
                                     + decimalIdList(ids) + QLatin1Char(')'));
            while (st.nextRow()) {
                KBRetrievedChunk chunk;
                chunk.chunkId = st.int64(0);
                chunk.docId = st.text(1);
                chunk.filename = st.text(2);
                chunk.sourceType = kbSourceTypeFromColumn(st.text(3));
                chunk.page = st.optionalInt64(4);
                chunk.text = st.text(5);
                chunk.projectId = st.text(7);
                if (const auto name = names.constFind(*chunk.projectId); name != names.constEnd())
                    chunk.projectName = name.value();
                chunk.headingPath = st.optionalText(8);
                // seq is kept beside the chunk, since the widening and the ranking info need it
                // later.
                loaded.insert(chunk.chunkId, Loaded { std::move(chunk), st.int64(6) });
            }
        });
    }

    QList<KBRetrievedChunk> results;
    results.reserve(qsizetype(picks.size()));
    // Results follow picks: hits first, companions behind them. A pick without a loaded row is
    // left out, which can make the result shorter than picks.
    for (const Pick& pick : picks) {
        const auto row = loaded.constFind(pick.chunkId);
        if (row == loaded.constEnd())
            continue;
        KBRetrievedChunk chunk = row->chunk;
        chunk.score = pick.score;
        // Without a query vector every chunk returned was found by its keywords.
        chunk.keywordMatch = keywordOnly || keywordMatches.contains(pick.chunkId);
        const KBSearchPriority priority = candidates->priority(pick.candidate);
        KBRankingInfo info;
        info.seq = row->seq;
        if (const auto place = densePlaces.constFind(pick.chunkId); place != densePlaces.constEnd())
            info.denseRank = place.value();
        if (const auto place = keywordPlaces.constFind(pick.chunkId); place != keywordPlaces.constEnd())
            info.keywordRank = place.value();
        // The bare sum of place weights, before the priority factor. The key that ordered the hits
        // is this value times info.factor. Ranks and sum stay unset for a chunk that no ranking
        // placed high enough.
        if (const auto score = fused.constFind(pick.chunkId); score != fused.constEnd())
            info.fusedScore = score.value();
        info.priority = KBSearchPriorities::rawValue(priority);
        info.factor = factorOf(priority);
        info.companion = pick.companion;
        chunk.ranking = info;
        // Widening reads from the database the chunk came from, hence the lookup of its group.
        // Notes and other chunks with a negative seq, and sources other than documents, keep their
        // text; a neighborChars of 0 or less turns widening off.
        if (neighborChars >= 1 && chunk.sourceType == KBSourceType::document && row->seq >= 0)
            chunk = on(groups[groupOf.value(pick.chunkId)].first, [&] { return expandWithNeighbors(chunk, row->seq, neighborChars); });
        results.append(std::move(chunk));
    }
    return results;
}

// Dense search in one project. Without a query text there are no keyword lists, so an unusable
// vector gives an empty result.
QList<KBRetrievedChunk> KnowledgeBaseStore::topK(const QString& projectId, std::span<const float> queryEmbedding, int k)
{
    return retrieve(QStringList { projectId }, projectId, queryEmbedding, std::nullopt, k, false, defaultNeighborChars, std::nullopt);
}

QList<KBRetrievedChunk> KnowledgeBaseStore::topK(const QString& projectId, std::span<const float> queryEmbedding,
                                                 const std::optional<QString>& queryText, int k, bool prefixMatching,
                                                 int neighborChars, std::optional<bool> companions)
{
    // The project is also named as primary, but with one project searched the quota step is
    // skipped.
    return retrieve(QStringList { projectId }, projectId, queryEmbedding, queryText, k, prefixMatching, neighborChars, companions);
}

QList<KBRetrievedChunk> KnowledgeBaseStore::topKWithParents(const QString& projectId, std::span<const float> queryEmbedding,
                                                            const std::optional<QString>& queryText, int k, bool prefixMatching,
                                                            int neighborChars, std::optional<bool> companions)
{
    // Held over both calls, so that the scope cannot change between its lookup and the search.
    // retrieve takes the same lock again, so it must be one that a thread can take twice.
    auto guard = lock();
    // When the scope holds several projects, projectId is the primary one and the others share the
    // quota of about a third of k.
    return retrieve(searchScope(projectId), projectId, queryEmbedding, queryText, k, prefixMatching, neighborChars, companions);
}

QList<KBRetrievedChunk> KnowledgeBaseStore::topKAllProjects(std::span<const float> queryEmbedding,
                                                            const std::optional<QString>& queryText, int k, bool prefixMatching,
                                                            int neighborChars, std::optional<bool> companions)
{
    // No project list and no primary project: everything unlocked competes on equal terms, without
    // a quota, and results carry project names.
    return retrieve(std::nullopt, std::nullopt, queryEmbedding, queryText, k, prefixMatching, neighborChars, companions);
}

void KnowledgeBaseStore::prewarmSearchCaches()
{
    // Only store errors are held back; any other exception still reaches the caller.
    try {
        loadedCache();
    } catch (const KBStoreError&) {
        // The first retrieval tries again and reports the error.
    }
}
