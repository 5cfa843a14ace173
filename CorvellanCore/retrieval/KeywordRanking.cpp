// The BM25 keyword search of one project over the full-text index.
#include "knowledge/KnowledgeBaseStore.h"

#include "retrieval/KeywordQuery.h"

#include <sqlite3.h>

namespace KeywordQuery {

QStringList distinctTokens(const QString& text)
{
    QStringList tokens;
    QSet<QString> seen;
    for (QString token : KnowledgeBaseStore::keywordTokens(text)) {
        if (token.count(QLatin1Char(' ')) >= maxPhraseWords)
            token = token.section(QLatin1Char(' '), 0, maxPhraseWords - 1);
        if (seen.contains(token))
            continue;
        seen.insert(token);
        tokens.append(token);
        if (tokens.size() == maxTokens)
            break;
    }
    return tokens;
}

QString matchExpression(const QStringList& tokens, QStringView joiner, bool prefixMatching)
{
    QStringList phrases;
    phrases.reserve(tokens.size());
    for (const QString& token : tokens)
        phrases.append(QLatin1Char('"') + token + QLatin1Char('"') + (prefixMatching ? QStringLiteral("*") : QString()));
    return phrases.join(joiner);
}

} // namespace KeywordQuery

QList<qint64> KnowledgeBaseStore::keywordRanking(const QString& projectId, const QString& query, bool prefixMatching)
{
    auto guard = lock();
    openIfNeeded();
    const QStringList tokens = KeywordQuery::distinctTokens(query);
    if (tokens.isEmpty())
        return {};
    KBStatement st = prepare("SELECT f.rowid\n"
                             "FROM kb_fts f\n"
                             "JOIN kb_chunks c ON c.id = f.rowid\n"
                             "JOIN kb_documents d ON d.id = c.doc_id\n"
                             "WHERE kb_fts MATCH ? AND d.project_id = ? AND d.missing_since IS NULL\n"
                             "ORDER BY bm25(kb_fts, 2.0, 1.0)\n"
                             "LIMIT 300");
    st.bindText(1, KeywordQuery::matchExpression(tokens, u" OR ", prefixMatching));
    st.bindText(2, projectId);
    QList<qint64> ids;
    while (st.nextRow())
        ids.append(st.int64(0));
    return ids;
}
