#include "drafting/DraftDiff.h"

#include "foundation/Text.h"

#include <QHash>

#include <algorithm>
#include <climits>
#include <vector>

namespace DraftDiff {
namespace {

QStringList splitLines(const QString& text)
{
    return text.split(QLatin1Char('\n'));
}

// Myers' difference of two sequences of line numbers in linear space: the middle snake of each
// range is found by searching from both ends at once, and the two halves are solved in turn.
// Lines that occur on one side only are edits in every script, so they are marked before the
// search and left out of it, which keeps unrelated texts cheap.
class ShortestScript {
public:
    ShortestScript(const std::vector<int>& a, const std::vector<int>& b, std::vector<char>& removed, std::vector<char>& inserted)
        : m_removed(removed), m_inserted(inserted)
    {
        // Common head and tail first.
        std::size_t head = 0;
        while (head < a.size() && head < b.size() && a[head] == b[head])
            ++head;
        std::size_t tail = 0;
        while (tail < a.size() - head && tail < b.size() - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
            ++tail;

        // Keep the lines of the middle that have an equal line on the other side.
        std::vector<char> inA, inB;
        int maxLine = 0;
        for (std::size_t i = head; i < a.size() - tail; ++i)
            maxLine = std::max(maxLine, a[i]);
        for (std::size_t j = head; j < b.size() - tail; ++j)
            maxLine = std::max(maxLine, b[j]);
        inA.assign(std::size_t(maxLine) + 1, 0);
        inB.assign(std::size_t(maxLine) + 1, 0);
        for (std::size_t i = head; i < a.size() - tail; ++i)
            inA[std::size_t(a[i])] = 1;
        for (std::size_t j = head; j < b.size() - tail; ++j)
            inB[std::size_t(b[j])] = 1;
        for (std::size_t i = head; i < a.size() - tail; ++i) {
            if (inB[std::size_t(a[i])]) {
                m_a.push_back(a[i]);
                m_aIndex.push_back(int(i));
            } else {
                m_removed[i] = 1;
            }
        }
        for (std::size_t j = head; j < b.size() - tail; ++j) {
            if (inA[std::size_t(b[j])]) {
                m_b.push_back(b[j]);
                m_bIndex.push_back(int(j));
            } else {
                m_inserted[j] = 1;
            }
        }

        const int n = int(m_a.size());
        const int m = int(m_b.size());
        // Diagonals run from -m to n; one more on each side for the sentinels.
        m_offset = m + 1;
        m_forward.assign(std::size_t(n + m + 3), 0);
        m_backward.assign(std::size_t(n + m + 3), 0);
        // The search of one range stops widening at this edit count and splits where it got
        // furthest: about 4e8 diagonal steps in all, and never below 256.
        const long long total = std::max(1LL, (long long)n + m);
        m_budget = int(std::clamp(400000000LL / total, 256LL, 16384LL));
        compare(0, n, 0, m);
    }

private:
    struct Split {
        int x;
        int y;
    };

    int& fd(int diagonal) { return m_forward[std::size_t(diagonal + m_offset)]; }
    int& bd(int diagonal) { return m_backward[std::size_t(diagonal + m_offset)]; }

    void compare(int xoff, int xlim, int yoff, int ylim)
    {
        while (xoff < xlim && yoff < ylim && m_a[std::size_t(xoff)] == m_b[std::size_t(yoff)]) {
            ++xoff;
            ++yoff;
        }
        while (xlim > xoff && ylim > yoff && m_a[std::size_t(xlim - 1)] == m_b[std::size_t(ylim - 1)]) {
            --xlim;
            --ylim;
        }
        if (xoff == xlim) {
            for (int y = yoff; y < ylim; ++y)
                m_inserted[std::size_t(m_bIndex[std::size_t(y)])] = 1;
            return;
        }
        if (yoff == ylim) {
            for (int x = xoff; x < xlim; ++x)
                m_removed[std::size_t(m_aIndex[std::size_t(x)])] = 1;
            return;
        }
        const Split split = middle(xoff, xlim, yoff, ylim);
        compare(xoff, split.x, yoff, split.y);
        compare(split.x, xlim, split.y, ylim);
    }

    bool same(int x, int y) const { return m_a[std::size_t(x)] == m_b[std::size_t(y)]; }

    // A point on a shortest path through the range (which differs at both ends), found where the
    // search from the start and the search from the end meet on one diagonal.
    Split middle(int xoff, int xlim, int yoff, int ylim)
    {
        const int dmin = xoff - ylim;
        const int dmax = xlim - yoff;
        const int fmid = xoff - yoff;
        const int bmid = xlim - ylim;
        int fmin = fmid, fmax = fmid, bmin = bmid, bmax = bmid;
        const bool odd = ((fmid - bmid) & 1) != 0;
        fd(fmid) = xoff;
        bd(bmid) = xlim;
        for (int cost = 1;; ++cost) {
            // One more edit from the start.
            if (fmin > dmin)
                fd(--fmin - 1) = -1;
            else
                ++fmin;
            if (fmax < dmax)
                fd(++fmax + 1) = -1;
            else
                --fmax;
            for (int d = fmax; d >= fmin; d -= 2) {
                const int below = fd(d - 1);
                const int above = fd(d + 1);
                int x = below >= above ? below + 1 : above;
                int y = x - d;
                while (x < xlim && y < ylim && same(x, y)) {
                    ++x;
                    ++y;
                }
                fd(d) = x;
                if (odd && bmin <= d && d <= bmax && bd(d) <= x)
                    return { x, y };
            }
            // One more edit from the end.
            if (bmin > dmin)
                bd(--bmin - 1) = INT_MAX;
            else
                ++bmin;
            if (bmax < dmax)
                bd(++bmax + 1) = INT_MAX;
            else
                --bmax;
            for (int d = bmax; d >= bmin; d -= 2) {
                const int below = bd(d - 1);
                const int above = bd(d + 1);
                int x = below < above ? below : above - 1;
                int y = x - d;
                while (x > xoff && y > yoff && same(x - 1, y - 1)) {
                    --x;
                    --y;
                }
                bd(d) = x;
                if (!odd && fmin <= d && d <= fmax && x <= fd(d))
                    return { x, y };
            }
            if (cost >= m_budget)
                return furthest(xoff, xlim, yoff, ylim, fmin, fmax, bmin, bmax);
        }
    }

    // Over budget: the point either search has carried furthest along its way, so that both
    // halves are smaller than the range.
    Split furthest(int xoff, int xlim, int yoff, int ylim, int fmin, int fmax, int bmin, int bmax)
    {
        long long forwardBest = -1;
        Split forward { xoff, yoff };
        for (int d = fmax; d >= fmin; d -= 2) {
            const int x = std::min(fd(d), xlim);
            const int y = x - d;
            if (y < yoff || y > ylim)
                continue;
            if ((long long)x + y > forwardBest) {
                forwardBest = (long long)x + y;
                forward = { x, y };
            }
        }
        long long backwardBest = LLONG_MAX;
        Split backward { xlim, ylim };
        for (int d = bmax; d >= bmin; d -= 2) {
            const int x = std::max(bd(d), xoff);
            const int y = x - d;
            if (y < yoff || y > ylim)
                continue;
            if ((long long)x + y < backwardBest) {
                backwardBest = (long long)x + y;
                backward = { x, y };
            }
        }
        const long long forwardGain = forwardBest - ((long long)xoff + yoff);
        const long long backwardGain = ((long long)xlim + ylim) - backwardBest;
        Split split = forwardGain >= backwardGain ? forward : backward;
        // A split at either corner would not shrink the range: step one line in from it.
        if (split.x == xoff && split.y == yoff)
            split = { xoff + 1, yoff };
        else if (split.x == xlim && split.y == ylim)
            split = { xlim - 1, ylim };
        return split;
    }

    std::vector<char>& m_removed;
    std::vector<char>& m_inserted;
    std::vector<int> m_a, m_b;
    std::vector<int> m_aIndex, m_bIndex;
    std::vector<int> m_forward, m_backward;
    int m_offset = 0;
    int m_budget = 0;
};

// Lines made only of code points below U+0300 contain no combining mark and are in NFC already,
// which spares the normalizer nearly every line of Latin-script text.
QString canonicalKey(const QString& line)
{
    for (QChar c : line) {
        if (c.unicode() >= 0x300)
            return Unicode::nfc(line);
    }
    return line;
}

QList<Line> marked(const QStringList& lines, Kind kind)
{
    QList<Line> result;
    result.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        result.append(Line { i, kind, lines[i] });
    return result;
}

} // namespace

QString rawValue(Kind kind)
{
    switch (kind) {
    case Kind::same: return QStringLiteral("same");
    case Kind::added: return QStringLiteral("added");
    case Kind::removed: return QStringLiteral("removed");
    }
    return QString();
}

std::optional<Kind> kindFromRawValue(QStringView raw)
{
    if (raw == u"same")
        return Kind::same;
    if (raw == u"added")
        return Kind::added;
    if (raw == u"removed")
        return Kind::removed;
    return std::nullopt;
}

QList<Line> lines(const QString& before, const QString& after)
{
    if (before.isEmpty())
        return marked(splitLines(after), Kind::added);
    const QStringList earlier = splitLines(before);
    if (after.isEmpty())
        return marked(earlier, Kind::removed);
    const QStringList later = splitLines(after);

    // Each distinct line (by its NFC form) becomes one number.
    QHash<QString, int> numbers;
    numbers.reserve(earlier.size() + later.size());
    const auto number = [&](const QStringList& source) {
        std::vector<int> out;
        out.reserve(std::size_t(source.size()));
        for (const QString& line : source) {
            const QString key = canonicalKey(line);
            auto it = numbers.find(key);
            if (it == numbers.end())
                it = numbers.insert(key, int(numbers.size()));
            out.push_back(it.value());
        }
        return out;
    };
    const std::vector<int> a = number(earlier);
    const std::vector<int> b = number(later);
    std::vector<char> removed(a.size(), 0), inserted(b.size(), 0);
    ShortestScript(a, b, removed, inserted);

    QList<Line> result;
    result.reserve(earlier.size() + later.size());
    std::size_t k = 0, j = 0;
    const std::size_t n = a.size(), m = b.size();
    const auto append = [&](Kind kind, const QString& text) { result.append(Line { result.size(), kind, text }); };
    for (;;) {
        while (k < n && (removed[k] || j >= m)) {
            append(Kind::removed, earlier[qsizetype(k)]);
            ++k;
        }
        if (k < n) {
            if (inserted[j]) {
                append(Kind::added, later[qsizetype(j)]);
                ++j;
            } else {
                append(Kind::same, earlier[qsizetype(k)]);
                ++k;
                ++j;
            }
        } else {
            if (j >= m)
                break;
            append(Kind::added, later[qsizetype(j)]);
            ++j;
        }
    }
    return result;
}

QList<Line> condensed(const QString& before, const QString& after, int context)
{
    const QList<Line> all = lines(before, after);
    const qsizetype size = all.size();
    const qsizetype reach = std::min<qsizetype>(std::max(context, 0), size);
    // +1 where a change's window opens, -1 after it closes.
    std::vector<int> windows(std::size_t(size) + 1, 0);
    bool changed = false;
    for (qsizetype p = 0; p < size; ++p) {
        if (all[p].kind == Kind::same)
            continue;
        changed = true;
        windows[std::size_t(std::max<qsizetype>(0, p - reach))] += 1;
        windows[std::size_t(std::min(size, p + reach + 1))] -= 1;
    }
    if (!changed)
        return {};
    QList<Line> selected;
    int open = 0;
    for (qsizetype p = 0; p < size; ++p) {
        open += windows[std::size_t(p)];
        if (open > 0)
            selected.append(all[p]);
    }
    return selected;
}

bool hasChanges(const QString& before, const QString& after)
{
    return !Unicode::canonicallyEqual(before, after);
}

} // namespace DraftDiff
