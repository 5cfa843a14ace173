#pragma once

#include "foundation/Textschrift.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

// Cuts the page texts of one document into the chunks the knowledge base stores: white space is
// normalized page by page, the chunk length follows the writing script, and the text is either
// cut along its outline of headings (a chunk holds whole sections where they fit and carries the
// heading path of its section) or, without outline, into overlapping pieces that end at
// paragraph or sentence ends. All lengths and offsets count user-perceived characters (grapheme
// clusters). Every function is pure and may run on any thread.
namespace TextChunker {

// One page of a document.
struct Page {
    std::optional<qint64> page;
    QString text;
};

// One chunk of the result: seq counts 0, 1, 2 … in text order; page is the page it starts on.
struct Chunk {
    qint64 seq = 0;
    std::optional<qint64> page;
    QString text;
    std::optional<QString> headingPath;
    bool operator==(const Chunk&) const = default;
};

// Chunk length and overlap in characters.
struct Groesse {
    qsizetype length = 1800;
    qsizetype overlap = 200;
    static Groesse fuer(Textschrift script);
    bool operator==(const Groesse&) const = default;
};

// A heading line: its level (1 or more), its title and whether it is a marker of a statute or
// contract (§, Article, 第…条 …).
struct Heading {
    int level = 1;
    QString title;
    bool isLegal = false;
    bool operator==(const Heading&) const = default;
};

// One section of the outline: level 0 only for the text before the first heading; start and end
// are character offsets (end exclusive).
struct Section {
    int level = 0;
    QString path;
    QString parentPath;
    qsizetype start = 0;
    qsizetype end = 0;
    bool isNumbered = false;
    bool operator==(const Section&) const = default;
};

// A node of the section tree.
struct Node {
    Section section;
    QString title;   // the last element of the path; empty for the text before the first heading
    QList<Node> children;
    qsizetype subtreeEnd() const { return children.isEmpty() ? section.end : children.last().subtreeEnd(); }
};

// A text as a sequence of characters with random access: position i is the i-th grapheme cluster.
class Characters {
public:
    Characters() = default;
    explicit Characters(QString text);
    qsizetype size() const { return qsizetype(m_first.size()); }
    const QString& text() const { return m_text; }
    // The first code point of character i.
    char32_t first(qsizetype i) const { return m_first[std::size_t(i)]; }
    // Whether character i is that one code point alone.
    bool is(qsizetype i, char32_t c) const;
    // The characters [from, to) as text.
    QString slice(qsizetype from, qsizetype to) const;
    QStringView view(qsizetype from, qsizetype to) const;

private:
    QString m_text;
    std::vector<qsizetype> m_bounds;   // UTF-16 offset of each character, then the text's size
    std::vector<char32_t> m_first;
};

// A piece cut out of a range: where it starts and its trimmed text.
struct Piece {
    qsizetype start = 0;
    QString text;
    bool operator==(const Piece&) const = default;
};

// Heading patterns, in the order they are tried.
enum class Pattern { markdown, paragraph, article, articleEastAsia, articleArabicWord, articleWorld, subsection, numbered, roman };

inline constexpr qsizetype targetSize = 1800;
inline constexpr qsizetype overlap = 200;
inline constexpr qsizetype paragraphLength = 80;
inline constexpr int minimumHeadings = 3;
inline constexpr int maxPathLevels = 3;
inline constexpr qsizetype maxPathChars = 120;
inline const QString pathSeparator = QStringLiteral(" \u203A ");
inline const QString structuredChunkingKey = QStringLiteral("kbStructuredChunking");

// The chunks of a document's pages.
QList<Chunk> chunk(const QList<Page>& pages);
// No-break spaces become spaces, line breaks line feeds, blanks around line feeds go, three or
// more line feeds become two, and blank lines between short lines go (squeezedListBreaks).
QString normalizedWhitespace(QStringView text);
// Drops an empty line whose nearest non-empty neighbours on both sides are shorter than
// paragraphLength; blank lines next to running text stay.
QString squeezedListBreaks(QStringView text);
// The setting "kbStructuredChunking": a stored number or flag decides; on otherwise.
bool structuredChunkingEnabled();
// Overlapping pieces of [from, to), each ending at bestBreak(); empty pieces are left out.
QList<Piece> split(const Characters& characters, qsizetype from, qsizetype to, const Groesse& groesse);
// Where a piece starting at `from` ends before `hardEnd`: at the latest paragraph break, else the
// latest sentence end, else at hardEnd (for Thai after the latest white space).
qsizetype bestBreak(const Characters& characters, qsizetype from, qsizetype hardEnd, qsizetype targetSize);
// The roots of the section tree, in text order.
QList<Node> tree(const QList<Section>& sections);
// The chunks of an outlined text; pageStarts are (offset, page) pairs in order.
QList<Chunk> structuredChunks(const QList<Section>& sections, const Characters& characters,
                              const QList<std::pair<qsizetype, std::optional<qint64>>>& pageStarts, const Groesse& groesse);

// The heading of one line, or nothing; legalContext tells whether a legal heading of level 1 came before.
std::optional<Heading> heading(QStringView line, bool legalContext);
// The outline of a normalized text, or nothing when it has fewer than minimumHeadings headings.
std::optional<QList<Section>> sections(const Characters& characters);
// The titles of the innermost maxPathLevels headings joined by " › ", at most maxPathChars long.
QString path(const QList<Heading>& stack);
// The capture groups of the pattern's first match (group 0 first, "" for a group that took no
// part), or nothing.
std::optional<QStringList> match(Pattern pattern, QStringView text);
// The title trimmed and cut to 100 characters ("…" appended when cut).
QString clipped(QStringView title);

} // namespace TextChunker
