// Smart-folder scope evaluation: a parsed query tree scored against the documents of a project
// (or of every open database) through their texts, their tags and the keyword index.
#include "knowledge/KnowledgeBaseStore.h"

#include "foundation/Text.h"
#include "retrieval/KeywordQuery.h"
#include "retrieval/SmartQuery.h"
#include "foundation/Stichwortform.h"

#include <QCollator>

#include <sqlite3.h>

#include <cmath>
#include <limits>

namespace {

// Longest quoted phrase that goes to the keyword index, in characters.
constexpr qsizetype maxPhraseCharacters = 1000;

// A document's searchable texts, folded once for comparisons that ignore case and diacritics.
struct FoldedDocument {
    QString id;
    QStringList fieldValues;                      // values of non-password fields, empty ones left out
    QList<std::pair<QString, QString>> attributes;   // (value, name) in stored order
    QString annotations;
    QString note;
    QString summary;
    QString filename;
    QStringList tags;
};

// Whether the folded text contains the folded term; an empty text or term contains nothing.
bool contains(const QString& text, const QString& term) { return !text.isEmpty() && !term.isEmpty() && text.contains(term); }

// ids decides which documents match, scores only how they rank, and the two need not share their
// keys: a notNode fills ids and leaves scores empty.
struct Evaluation {
    QSet<QString> ids;
    QHash<QString, double> scores;
};

// The ids that carry a score, in arbitrary hash order. A leaf uses them to turn its scores into
// its set of matches.
QStringList scoreKeys(const QHash<QString, double>& scores)
{
    QStringList keys;
    keys.reserve(scores.size());
    for (auto it = scores.constBegin(); it != scores.constEnd(); ++it)
        keys.append(it.key());
    return keys;
}

} // namespace

// Folds the texts of the listed documents once, evaluates the query tree recursively over them and
// the keyword index, then sorts the hits. A locked vault asked for by id and a scope without
// documents both give an empty list.
QList<SmartScopeHit> KnowledgeBaseStore::smartScope(const SmartQueryNode& query, const std::optional<QString>& projectId)
{
    // The guard lives until the return, so the texts, the tags and the index rows are all read
    // under the same lock.
    auto guard = lock();
    openIfNeeded();
    if (projectId && isLockedVault(*projectId))
        return {};
    const QList<KBDocument> documents = listDocuments(projectId, KBSourceType::document);
    if (documents.isEmpty())
        return {};
    // The documents in scope. A notNode subtracts from this set, and keyword rows are checked
    // against it, because the index query does not filter by source type while this listing does.
    QSet<QString> universe;
    QSet<QString> projects;
    QHash<QString, QString> filenames;
    for (const KBDocument& d : documents) {
        universe.insert(d.id);
        projects.insert(d.projectId);
        // Should an id turn up twice in the listing, the first filename stays the one used for
        // sorting.
        if (!filenames.contains(d.id))
            filenames.insert(d.id, d.filename);
    }
    const QHash<QString, QList<KBTag>> tags = tagsByDocument(projectId);
    // Document id to field id to value; the inner key is what the password check below compares
    // with definition.id.
    const QHash<QString, QHash<QString, QString>> fieldValues = fieldValuesByDocument(projectId);
    // Values of password fields never count as evidence.
    QSet<QString> passwordFields;
    for (const QString& project : projects) {
        if (isLockedVault(project))
            continue;
        try {
            for (const KBFieldDef& definition : listFieldDefs(project))
                if (definition.type == KBFieldType::password)
                    passwordFields.insert(definition.id);
        } catch (const KBStoreError&) {
        }
    }
    const QHash<QString, QString> notes = notesByDocument(projectId);
    const QHash<QString, QString> annotations = annotationTextByDocument(projectId);
    // A single project lives in one database, its vault's or the main one. Without a project the
    // index of each open connection is asked.
    QList<Connection> keywordSources;
    if (projectId)
        keywordSources.append(m_vaultProjectIds.contains(*projectId) ? Connection::vault(*projectId) : Connection::main());
    else
        keywordSources = openConnections();

    std::vector<FoldedDocument> folded;
    folded.reserve(std::size_t(documents.size()));
    for (const KBDocument& d : documents) {
        FoldedDocument f;
        f.id = d.id;
        // The named copy keeps the iterators of the loop below valid; value() returns a temporary.
        const QHash<QString, QString> values = fieldValues.value(d.id);
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            if (!passwordFields.contains(it.key()) && !it.value().isEmpty())
                f.fieldValues.append(Unicode::foldedForSearch(it.value()));
        for (const KBAttribute& attribute : d.autoAttributes)
            f.attributes.append({ Unicode::foldedForSearch(attribute.value), Unicode::foldedForSearch(attribute.name) });
        f.annotations = Unicode::foldedForSearch(annotations.value(d.id));
        f.note = Unicode::foldedForSearch(notes.value(d.id));
        // A missing summary becomes an empty text, which contains() treats as no match.
        f.summary = d.summary ? Unicode::foldedForSearch(*d.summary) : QString();
        f.filename = Unicode::foldedForSearch(d.filename);
        for (const KBTag& tag : tags.value(d.id))
            f.tags.append(Unicode::foldedForSearch(tag.name));
        folded.push_back(std::move(f));
    }

    // The keyword part of a content leaf: BM25 per database, normalised by that database's best.
    auto addKeywordScores = [&](const QString& match, QHash<QString, double>& scores) {
        for (const Connection& source : keywordSources) {
            // The index returns one row per chunk, so a document can come up many times. Its best
            // chunk counts rather than the sum, or long documents would win by their mere number
            // of chunks.
            QHash<QString, double> best;
            on(source, [&] {
                // The weights 2.0 and 1.0 make a hit in the first indexed column count double.
                // Chunks with seq -3, which AnswerTrace::kind calls annotations, are left out
                // here; annotation text scores through d.annotations instead.
                QString sql = QStringLiteral("SELECT d.id, bm25(kb_fts, 2.0, 1.0)\n"
                                             "FROM kb_fts f\n"
                                             "JOIN kb_chunks c ON c.id = f.rowid\n"
                                             "JOIN kb_documents d ON d.id = c.doc_id\n"
                                             "WHERE kb_fts MATCH ? AND c.seq <> -3");
                if (projectId)
                    sql += QStringLiteral(" AND d.project_id = ?");
                KBStatement st;
                try {
                    st = prepare(sql);
                } catch (const KBStoreError&) {
                    // Leaves the inner lambda alone: this database adds nothing, and the loop goes
                    // on with the next one.
                    return;
                }
                st.bindText(1, match);
                if (projectId)
                    st.bindText(2, *projectId);
                // A step the index refuses ends this database's rows; those read so far count.
                try {
                    while (st.nextRow()) {
                        const QString id = st.text(0);
                        // bm25() of FTS5 gives smaller, usually negative, numbers to better
                        // matches. With the sign turned, greater is better and std::max picks the
                        // best chunk.
                        const double v = -st.real(1);
                        auto it = best.find(id);
                        if (it == best.end())
                            best.insert(id, v);
                        else
                            it.value() = std::max(it.value(), v);
                    }
                } catch (const KBStoreError&) {
                }
            });
            // Raw BM25 values depend on the word statistics of their own database, so they are
            // comparable across databases only after division by the local best. Starting from
            // minus infinity finds the true maximum even if no value is positive.
            double top = 1.0;
            if (!best.isEmpty()) {
                top = -std::numeric_limits<double>::infinity();
                for (const double v : std::as_const(best))
                    top = std::max(top, v);
            }
            // With best values 4.0, 1.0 and 0.2 the documents gain 2.0, 0.5 and 0.4: the last
            // ratio, 0.05, is raised to 0.2. If the best is not positive a ratio would mean
            // nothing, and each document gets 1.0. The gain adds to the direct evidence already in
            // scores.
            for (auto it = best.constBegin(); it != best.constEnd(); ++it)
                if (universe.contains(it.key()))
                    scores[it.key()] += top > 0 ? 2.0 * std::max(it.value() / top, 0.2) : 1.0;
        }
    };

    // A std::function because the lambda calls itself by name for child nodes. It captures locals
    // by reference and must not outlive this call.
    std::function<Evaluation(const SmartQueryNode&)> evaluate = [&](const SmartQueryNode& node) -> Evaluation {
        Evaluation result;
        switch (node.kind) {
        case SmartQueryNode::Kind::term:
        case SmartQueryNode::Kind::phrase: {
            const QString term = Unicode::foldedForSearch(node.text);
            for (const FoldedDocument& d : folded) {
                // Each kind of evidence counts once, however often it matches: a term in two
                // fields and in the filename gives 16 + 3 = 19, and all kinds together 39. One
                // database's index adds at most 2, so for a single leaf in one project it mainly
                // orders documents with equal direct evidence.
                double s = 0;
                for (const QString& value : d.fieldValues)
                    if (contains(value, term)) {
                        s = 16;
                        break;
                    }
                for (const auto& [value, name] : d.attributes)
                    if (contains(value, term) || contains(name, term)) {
                        s += 8;
                        break;
                    }
                if (contains(d.annotations, term))
                    s += 5;
                if (contains(d.note, term))
                    s += 4;
                if (contains(d.summary, term))
                    s += 3;
                if (contains(d.filename, term))
                    s += 3;
                if (s > 0)
                    result.scores.insert(d.id, s);
            }
            QString match;
            if (node.kind == SmartQueryNode::Kind::term) {
                match = KeywordQuery::matchExpression(KeywordQuery::distinctTokens(node.text), u" AND ", true);
            } else {
                QString words = node.text;
                // The phrase is wrapped in quotes below; a quote left inside would end the FTS5
                // string early and change the expression.
                words.remove(QLatin1Char('"'));
                words = Unicode::graphemePrefix(words, maxPhraseCharacters);
                match = QLatin1Char('"') + Stichwortform::fuerIndex(words) + QLatin1Char('"');
            }
            // An empty expression skips the index, and the leaf rests on the direct evidence
            // alone.
            if (!match.isEmpty())
                addKeywordScores(match, result.scores);
            // Having a score is the same as matching here: direct evidence gives at least 3 and
            // the index at least 0.4, so no entry holds 0.
            for (const QString& id : scoreKeys(result.scores))
                result.ids.insert(id);
            break;
        }
        case SmartQueryNode::Kind::tag: {
            const QString name = Unicode::foldedForSearch(node.text);
            // Tags compare as whole folded names, unlike the substring test of the texts: a query
            // for "report" does not find the tag "reports".
            for (const FoldedDocument& d : folded)
                if (d.tags.contains(name))
                    result.scores.insert(d.id, 6);
            for (const QString& id : scoreKeys(result.scores))
                result.ids.insert(id);
            break;
        }
        case SmartQueryNode::Kind::andNode: {
            // The first child seeds the set; intersecting with the still empty result.ids would
            // leave nothing. A node without children matches no document.
            bool first = true;
            for (const SmartQueryNode& child : node.children) {
                Evaluation part = evaluate(child);
                if (first)
                    result.ids = std::move(part.ids);
                else
                    result.ids.intersect(part.ids);
                first = false;
                addScores(result.scores, part.scores);
            }
            // The children's scores were gathered before the intersection was complete, so entries
            // of documents that another child ruled out are dropped here.
            result.scores = restrictScores(result.scores, result.ids);
            break;
        }
        case SmartQueryNode::Kind::orNode:
            for (const SmartQueryNode& child : node.children) {
                Evaluation part = evaluate(child);
                result.ids.unite(part.ids);
                addScores(result.scores, part.scores);
            }
            break;
        case SmartQueryNode::Kind::notNode: {
            // The complement within the scope, without scores: under an andNode it narrows the
            // matches and leaves their ranking to the siblings. Without a child it matches the
            // whole scope.
            result.ids = universe;
            if (!node.children.isEmpty())
                result.ids.subtract(evaluate(node.children.first()).ids);
            break;
        }
        }
        return result;
    };

    const Evaluation root = evaluate(query);
    QList<SmartScopeHit> hits;
    hits.reserve(root.ids.size());
    for (const QString& id : root.ids)
        hits.append(SmartScopeHit { id, root.scores.value(id, 0.0) });
    // Equal scores in the order a file browser shows the names: case-insensitive, numbers by value.
    // Qt's collator of the C locale compares code units only; English collation stands in for it.
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English);
    QCollator collator(locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The hits come out of a QSet in arbitrary order and std::sort is not stable, so the final
    // comparison by docId is what makes the result repeatable. Scores are compared exactly, since
    // a tolerance would break the strict ordering std::sort requires.
    std::sort(hits.begin(), hits.end(), [&](const SmartScopeHit& a, const SmartScopeHit& b) {
        if (a.score != b.score)
            return a.score > b.score;
        const int order = collator.compare(filenames.value(a.docId), filenames.value(b.docId));
        if (order != 0)
            return order < 0;
        return a.docId < b.docId;
    });
    return hits;
}
