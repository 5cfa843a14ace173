#pragma once

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// The line differences between an earlier and a later version of a draft: every line marked as
// unchanged, added or removed, in reading order, from a shortest edit script of whole lines (a
// replaced line shows as its removal followed by the addition). Texts are cut at "\n" only, so a
// carriage return stays at the end of its line; lines compare by canonical equivalence. Pure
// functions, safe on any thread. Inputs of any size take bounded time: where a shortest script
// would cost more than the budget (edit distances in the tens of thousands of lines), the search
// settles for a short script that is not always the shortest.
namespace DraftDiff {

enum class Kind { same, added, removed };

QString rawValue(Kind kind);                          // "same", "added", "removed"
std::optional<Kind> kindFromRawValue(QStringView raw);   // exact; nothing for any other text
inline size_t qHash(Kind kind, size_t seed = 0) { return ::qHash(int(kind), seed); }

struct Line {
    qint64 id = 0;   // the position in the full difference, counting from 0
    Kind kind = Kind::same;
    QString text;    // without its line break; unchanged lines carry the earlier version's text

    bool operator==(const Line&) const = default;
};

// The full difference. An empty earlier text makes every later line added (so two empty texts
// give one added empty line); an empty later text makes every earlier line removed.
QList<Line> lines(const QString& before, const QString& after);
// The changed lines with `context` lines around each (a negative context counts as 0), each line
// once and in order, ids as in the full difference; empty when nothing was added or removed.
QList<Line> condensed(const QString& before, const QString& after, int context);
// Whether the texts differ (compared whole, by canonical equivalence).
bool hasChanges(const QString& before, const QString& after);

} // namespace DraftDiff
