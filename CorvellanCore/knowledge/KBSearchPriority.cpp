/*
 * Turns a chunk's search priority into the factor that weighs it and holds the rules that derive a
 * priority from a chunk. A factor comes from the user's stored number or else the built-in
 * default, and counts only while ranking is on. That switch has two layers: an atomic shared by
 * all threads and a per-thread override that wins while a scope object binds it.
 */
#include "knowledge/KBSearchPriority.h"

#include "foundation/Text.h"
#include "foundation/UserDefaults.h"

#include <atomic>

namespace KBSearchPriorities {
namespace {

std::atomic<bool> processRanking { true };
thread_local std::optional<bool> boundOverride;

QString pathExtension(const QString& filename)
{
    // A dot counts only after the first character of the last path part: "a/b.png" gives "png",
    // while ".png", "a/.png" and "a.b/c" give the empty text.
    const qsizetype slash = filename.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = filename.lastIndexOf(QLatin1Char('.'));
    if (dot <= slash + 1)
        return QString();
    return filename.mid(dot + 1);
}

} // namespace

std::optional<KBSearchPriority> fromRawValue(qint64 raw)
{
    // Checked on the 64-bit value before narrowing; 4294967296 cast to int first would become 0
    // and pass as low.
    if (raw < 0 || raw > 3)
        return std::nullopt;
    return KBSearchPriority(int(raw));
}

QString name(KBSearchPriority p)
{
    switch (p) {
    case KBSearchPriority::low: return QStringLiteral("low");
    case KBSearchPriority::normal: return QStringLiteral("normal");
    case KBSearchPriority::high: return QStringLiteral("high");
    case KBSearchPriority::veryHigh: return QStringLiteral("veryHigh");
    }
    return QStringLiteral("normal");
}

double defaultFactor(KBSearchPriority p)
{
    switch (p) {
    case KBSearchPriority::low: return 0.8;
    case KBSearchPriority::normal: return 1.0;
    case KBSearchPriority::high: return 1.5;
    case KBSearchPriority::veryHigh: return 2.0;
    }
    return 1.0;
}

QString factorKey(KBSearchPriority p) { return QStringLiteral("kbPriorityFactor.") + name(p); }

double factor(KBSearchPriority p) { return UserDefaults::standard().number(factorKey(p)).value_or(defaultFactor(p)); }

bool rankingEnabled() { return processRanking.load(std::memory_order_relaxed); }
void setRankingEnabled(bool enabled) { processRanking.store(enabled, std::memory_order_relaxed); }
std::optional<bool> rankingOverride() { return boundOverride; }

// With the deciding switch off the stored factor is not read at all, so multiplying by the result
// leaves scores as they are.
double effectiveFactor(KBSearchPriority p) { return boundOverride.value_or(rankingEnabled()) ? factor(p) : 1.0; }

std::array<double, 4> effectiveFactors()
{
    std::array<double, 4> factors {};
    for (KBSearchPriority p : allCases)
        factors[std::size_t(p)] = effectiveFactor(p);
    return factors;
}

// Saves the outer binding and installs the new one in one step. The binding is thread-local, so a
// scope must end on the thread that made it, and nested scopes must end innermost first.
RankingOverrideScope::RankingOverrideScope(std::optional<bool> value) : m_outer(std::exchange(boundOverride, value)) {}
RankingOverrideScope::~RankingOverrideScope() { boundOverride = m_outer; }

const QSet<QString>& imageExtensions()
{
    static const QSet<QString> extensions { QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                            QStringLiteral("heic"), QStringLiteral("heif"), QStringLiteral("tiff"),
                                            QStringLiteral("tif"), QStringLiteral("bmp"), QStringLiteral("webp"),
                                            QStringLiteral("gif") };
    return extensions;
}

KBSearchPriority draftPriority(qint64 seq, const QString& filename, const std::optional<QString>& text)
{
    if (seq == -1)
        return KBSearchPriority::veryHigh;
    if (seq == -2 || seq == -3)
        return KBSearchPriority::high;
    // Other negative numbers stop here, so only chunks numbered 0 and up are judged by file name
    // and text.
    if (seq < 0)
        return KBSearchPriority::normal;
    if (imageExtensions().contains(pathExtension(filename).toLower()))
        return KBSearchPriority::low;
    if (!text || text->isEmpty() || !text->contains(imageBlockStart))
        return KBSearchPriority::normal;
    // A share of exactly 0.6 stays normal, as the comparison is strict.
    return imageBlockShare(*text) > imageBlockThreshold ? KBSearchPriority::low : KBSearchPriority::normal;
}

double imageBlockShare(const QString& text)
{
    if (text.isEmpty() || !text.contains(imageBlockStart))
        return 0.0;
    qsizetype inside = 0;
    qsizetype from = 0;
    while (true) {
        const qsizetype start = text.indexOf(imageBlockStart, from);
        if (start < 0)
            break;
        const qsizetype close = text.indexOf(imageBlockEnd, start + imageBlockStart.size());
        // For "ab[Image: x[/Image]" the block runs from 2 to the end: 17 of 19 characters, a share
        // of about 0.89. Both markers count as inside.
        const qsizetype end = close < 0 ? text.size() : close + imageBlockEnd.size();
        inside += Unicode::graphemeCount(QStringView(text).mid(start, end - start));
        if (close < 0)
            break;
        // Searching on from the block's end keeps a start marker inside a block from being counted
        // twice.
        from = end;
    }
    return double(inside) / double(Unicode::graphemeCount(text));
}

} // namespace KBSearchPriorities
