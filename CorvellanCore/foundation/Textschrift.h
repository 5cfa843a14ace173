#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// The dominant writing script of a text. Lengths and sizes are chosen by it (token estimates,
// chunk sizes, excerpt lengths), and embedding vectors of a text in a script other than Latin are
// lengthened by a fixed number of zero components per script, so that vectors of different
// scripts differ in length and stale ones can be found and embedded again.
class Textschrift {
public:
    // In declaration order, which is also the tie-break order of erkenne().
    enum Fall { lateinisch, kyrillisch, cjk, arabisch, indisch, thai };

    constexpr Textschrift(Fall fall) : m_fall(fall) {}
    constexpr operator Fall() const { return m_fall; }

    // Counts the scalars of each script (CJK scalars weigh 2, the others 1) and returns the script
    // with the highest count; ties go to the earlier script, and a text in which nothing counts
    // (empty, digits, punctuation, emoji) is lateinisch. One pass, no allocation.
    static Textschrift erkenne(QStringView text);

    static const std::array<Textschrift, 6>& allCases();
    // The string form equals the case name ("lateinisch", "cjk"); anything else gives nothing.
    QString rawValue() const;
    static std::optional<Textschrift> fromRawValue(QStringView raw);

    // Zero components appended to an embedding vector of a text in this script.
    int zusatzstellen() const;
    // The vector with zusatzstellen() zeros appended; unchanged when empty or lateinisch.
    std::vector<float> aufgefuellt(std::vector<float> vektor) const;
    // Whether a stored vector length fits this script for a model of the given base length.
    bool passt(int dimension, int grundlaenge) const;

    // The chunks, in input order, whose text (as `eingabe` gives it) is not in the Latin script
    // and whose stored vector length does not fit that script: (chunkId, text) pairs. A chunk is
    // any record with `chunkId` and `embeddingDim` (the store's KBChunkForReindex).
    template <typename Chunk, typename Eingabe>
    static QList<std::pair<qint64, QString>> nachzuholen(const QList<Chunk>& chunks, int grundlaenge, Eingabe&& eingabe)
    {
        QList<std::pair<qint64, QString>> result;
        for (const Chunk& chunk : chunks) {
            QString text = eingabe(chunk);
            const Textschrift schrift = erkenne(text);
            if (schrift == lateinisch)
                continue;
            if (!schrift.passt(chunk.embeddingDim, grundlaenge))
                result.append({ qint64(chunk.chunkId), std::move(text) });
        }
        return result;
    }

private:
    Fall m_fall;
};
