// Neighbour widening of retrieved chunks, the project lists of retrieval, and the documents most
// similar to a document by the sum of their chunk vectors.
#include "knowledge/KnowledgeBaseStore.h"

#include "foundation/Text.h"
#include "knowledge/KBVectorMath.h"

#include <QtEndian>

#include <sqlite3.h>

#include <cmath>
#include <cstring>

namespace {

// Floats of a little-endian blob; a trailing partial float is ignored.
std::vector<float> decodeVector(const char* bytes, qint64 byteCount)
{
    // Integer division drops the rest, so 10 bytes give 2 floats.
    std::vector<float> v(std::size_t(byteCount / 4));
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        // An empty vector may hand out a null data pointer, which memcpy must not receive even for
        // a size of 0.
        if (!v.empty())
            std::memcpy(v.data(), bytes, v.size() * 4);
    } else {
        for (std::size_t i = 0; i < v.size(); ++i)
            v[i] = qFromLittleEndian<float>(bytes + 4 * i);
    }
    return v;
}

// The vector divided by its length; nothing for an empty vector or one of length 0.
std::optional<std::vector<float>> normalized(const std::vector<float>& v)
{
    if (v.empty())
        return std::nullopt;
    const float squares = KBVectorMath::sumOfSquares(v.data(), v.size());
    // Written as a negated comparison so that a NaN sum is refused along with 0; every comparison
    // with NaN is false.
    if (!(squares > 0.0f))
        return std::nullopt;
    const float length = std::sqrt(squares);
    std::vector<float> out(v.size());
    for (std::size_t i = 0; i < v.size(); ++i)
        out[i] = v[i] / length;
    return out;
}

} // namespace

// Reads the rows seq - 1 to seq + 1 of the same document and joins them in ascending order. At the
// start or end of a document one neighbour is absent and the other is still used; with fewer than
// two rows there is nothing to add and the chunk comes back as it was.
KBRetrievedChunk KnowledgeBaseStore::expandWithNeighbors(const KBRetrievedChunk& chunk, qint64 seq, int chars)
{
    KBStatement st = prepare("SELECT seq, page, text FROM kb_chunks\n"
                             "WHERE doc_id = ? AND seq BETWEEN ? AND ? ORDER BY seq");
    st.bindText(1, chunk.docId);
    st.bindInt64(2, seq - 1);
    st.bindInt64(3, seq + 1);
    QList<std::pair<qint64, QString>> rows;
    while (st.nextRow())
        rows.append({ st.int64(0), st.text(2) });
    if (rows.size() < 2)
        return chunk;
    QString text;
    for (const auto& [rowSeq, rowText] : rows) {
        // The neighbours give only the side that touches the middle row. For seq 5 and chars 100
        // that is the end of row 4, the whole of row 5 and the beginning of row 6.
        const QString piece = rowSeq < seq ? Unicode::graphemeSuffix(rowText, chars)
                            : rowSeq > seq ? Unicode::graphemePrefix(rowText, chars)
                                           : rowText;
        text = text.isEmpty() ? piece : joinDeduplicatingOverlap(text, piece);
    }
    // Only the text is replaced, so the other fields still describe the chunk that was found.
    KBRetrievedChunk widened = chunk;
    widened.text = text;
    return widened;
}

// Compares ends of a with beginnings of b in grapheme clusters, so a join never cuts through a
// character. Without a match both texts are kept whole, with a line break between them.
QString KnowledgeBaseStore::joinDeduplicatingOverlap(const QString& a, const QString& b)
{
    const QList<qsizetype> aBounds = Unicode::graphemeBoundaries(a);
    const QList<qsizetype> bBounds = Unicode::graphemeBoundaries(b);
    // The boundary list holds one entry more than there are characters, because it includes the
    // end of the text.
    const qsizetype aLength = aBounds.size() - 1;
    const qsizetype bLength = bBounds.size() - 1;
    const qsizetype shorter = std::min(aLength, bLength);
    // Overlaps of 20 characters or fewer are not looked for, so their text appears twice. Lengths
    // are tried downwards from at most 400, which makes the first match the longest. With 500
    // characters in a and n = 50, the tail starts at aBounds[450].
    if (shorter > 20) {
        // Consecutive chunks overlap: the longest end of a that begins b is written once.
        for (qsizetype n = std::min<qsizetype>(shorter, 400); n > 20; --n) {
            const QStringView tail = QStringView(a).mid(aBounds[aLength - n]);
            const QStringView head = QStringView(b).left(bBounds[n]);
            if (tail == head) {
                QString joined = a;
                joined += QStringView(b).mid(bBounds[n]);
                return joined;
            }
        }
    }
    return a + QLatin1Char('\n') + b;
}

// Ids come in ascending created_at; projects with the same value have no fixed order among
// themselves.
QStringList KnowledgeBaseStore::allProjectIds()
{
    return on(Connection::main(), [&] {
        QStringList ids;
        KBStatement st = prepare("SELECT id FROM projects ORDER BY created_at");
        while (st.nextRow())
            ids.append(st.text(0));
        return ids;
    });
}

QHash<QString, QString> KnowledgeBaseStore::projectNamesById()
{
    return on(Connection::main(), [&] {
        QHash<QString, QString> names;
        KBStatement st = prepare("SELECT id, name FROM projects");
        while (st.nextRow())
            names.insert(st.text(0), st.text(1));
        return names;
    });
}

// Adds up the chunk vectors of each document, scales the sums to length 1 and ranks the other
// documents by their dot product with the one asked for. A docId that has no sum in the chosen
// scope gives an empty list.
QList<KnowledgeBaseStore::SimilarDocument> KnowledgeBaseStore::similarDocuments(const QString& docId,
                                                                                const std::optional<QString>& projectId, int limit)
{
    auto guard = lock();
    openIfNeeded();
    using Sums = QHash<QString, std::vector<float>>;
    Sums sums = scoped(projectId, [&] {
        Sums here;
        QString sql = QStringLiteral("SELECT c.doc_id, c.embedding FROM kb_chunks c JOIN kb_documents d ON d.id = c.doc_id "
                                     "WHERE d.source_type = 'document'");
        // This placeholder and the binding below hang on the same condition and must change
        // together.
        if (projectId)
            sql += QStringLiteral(" AND d.project_id = ?");
        KBStatement st = prepare(sql);
        if (projectId)
            st.bindText(1, *projectId);
        while (st.nextRow()) {
            const char* bytes = st.blobData(1);
            const qint64 byteCount = st.blobSize(1);
            if (!bytes || byteCount <= 0)
                continue;
            // Decoding copies the bytes, so the sum does not depend on the row once the statement
            // moves on.
            std::vector<float> vector = decodeVector(bytes, byteCount);
            if (!KBEmbeddingCache::isUsable(vector))
                continue;
            auto it = here.find(st.text(0));
            if (it == here.end()) {
                here.insert(st.text(0), std::move(vector));
                continue;
            }
            std::vector<float>& sum = it.value();
            // A sum keeps the length of the document's first usable vector. Extra floats of a
            // longer vector are ignored, and a shorter one adds only to the front.
            const std::size_t n = std::min(sum.size(), vector.size());
            for (std::size_t i = 0; i < n; ++i)
                sum[i] += vector[i];
        }
        return here;
    });
    if (limit <= 0)
        return {};
    const auto targetSum = sums.find(docId);
    if (targetSum == sums.end())
        return {};
    const auto target = normalized(targetSum.value());
    // The document must not be listed as similar to itself. Erasing invalidates the iterator, so
    // its sum is normalized first.
    sums.erase(targetSum);
    if (!target)
        return {};
    QList<SimilarDocument> scored;
    for (auto it = sums.cbegin(); it != sums.cend(); ++it) {
        const auto other = normalized(it.value());
        // The dot product reads target->size() floats from both sides, so sums of another length
        // cannot be compared.
        if (!other || other->size() != target->size())
            continue;
        // Between vectors of length 1 the dot product is the cosine: sums (3, 4) and (4, 3) become
        // (0.6, 0.8) and (0.8, 0.6) and score 0.96.
        scored.append(SimilarDocument { it.key(), double(KBVectorMath::dot(target->data(), other->data(), target->size())) });
    }
    std::stable_sort(scored.begin(), scored.end(), [](const SimilarDocument& a, const SimilarDocument& b) { return a.score > b.score; });
    if (scored.size() > limit)
        scored.resize(limit);
    return scored;
}

