#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>
#include <utility>

// Case-insensitive search for fixed words, with the meaning that ICU gives a case-insensitive
// alternation of literal words ("(datum|vom|date)"): the text and the words are compared in full
// case folding ("ß" matches "ss", "K" (Kelvin) matches "k"), a match starts and ends on whole
// characters of the text, the leftmost match wins and, at one position, the first word that
// matches. It folds the text once and then runs in linear time, which ICU's backtracking matcher
// does not for a long list of words. Offsets are UTF-16 offsets into the original text.
class FoldedText {
public:
    // The words of one alternation, folded once.
    class Words {
    public:
        explicit Words(const QStringList& words);

    private:
        friend class FoldedText;
        QStringList m_folded;
        // One bit per value of a word's first folded unit modulo 256: positions whose unit has no
        // bit set are passed over without comparing any word.
        std::array<quint64, 4> m_first {};
    };

    explicit FoldedText(QStringView text);

    // [start, end) of the first match at or after the original offset `from`.
    std::optional<std::pair<qsizetype, qsizetype>> find(const Words& words, qsizetype from = 0) const;
    // Every non-overlapping match, in order.
    QList<std::pair<qsizetype, qsizetype>> findAll(const Words& words) const;
    bool contains(const Words& words) const { return find(words).has_value(); }

    static QString fold(QStringView text);

private:
    QString m_folded;
    // For each folded unit: the original offset of the character it belongs to; one more entry
    // for the end. m_boundary marks the folded units that begin a character's folding.
    QList<qsizetype> m_original;
    QList<bool> m_boundary;
    // For each original offset: the folded offset of the character that starts there (of the
    // next one for the second half of a surrogate pair); one more entry for the end.
    QList<qsizetype> m_foldedIndex;
};
