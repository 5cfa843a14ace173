#pragma once

#include <QSet>
#include <QString>

#include <array>
#include <optional>

// How strongly retrieval weighs a chunk. Ranking values of a chunk are multiplied by the factor
// of its priority, so favoured kinds climb and disfavoured kinds sink. Raw values order the cases.
enum class KBSearchPriority : int { low = 0, normal = 1, high = 2, veryHigh = 3 };

namespace KBSearchPriorities {

inline constexpr std::array<KBSearchPriority, 4> allCases { KBSearchPriority::low, KBSearchPriority::normal,
                                                           KBSearchPriority::high, KBSearchPriority::veryHigh };

// Nothing for a raw value outside 0...3.
std::optional<KBSearchPriority> fromRawValue(qint64 raw);
inline int rawValue(KBSearchPriority p) { return int(p); }
// "low", "normal", "high", "veryHigh".
QString name(KBSearchPriority p);
// 0.8, 1.0, 1.5, 2.0.
double defaultFactor(KBSearchPriority p);
// The user's key of a factor: "kbPriorityFactor." followed by the name.
QString factorKey(KBSearchPriority p);
// The number stored under factorKey() (any number or flag, used as stored), else the default.
double factor(KBSearchPriority p);

// Whether priorities weigh at all. The process-wide switch starts on; the override of the calling
// thread, while one is bound, decides in its place.
bool rankingEnabled();
void setRankingEnabled(bool enabled);
std::optional<bool> rankingOverride();
// factor() when the deciding switch is on, 1.0 when it is off.
double effectiveFactor(KBSearchPriority p);
// The four effective factors indexed by raw value, read once for one ranking.
std::array<double, 4> effectiveFactors();

// Binds the ranking override of the calling thread for the scope's lifetime and restores the
// outer binding afterwards. Binding "absent" hides an outer binding, so the process-wide switch
// decides inside. Work handed to another thread takes rankingOverride() along and binds it there.
class RankingOverrideScope {
public:
    explicit RankingOverrideScope(std::optional<bool> value);
    ~RankingOverrideScope();
    RankingOverrideScope(const RankingOverrideScope&) = delete;
    RankingOverrideScope& operator=(const RankingOverrideScope&) = delete;

private:
    std::optional<bool> m_outer;
};

// Extensions of image files, lower-case.
const QSet<QString>& imageExtensions();
inline const QString imageBlockStart = QStringLiteral("[Image: ");
inline const QString imageBlockEnd = QStringLiteral("[/Image]");
inline constexpr double imageBlockThreshold = 0.6;

// The rule the embedding cache applies: annotation chunks (seq -3) hold what the user marked in a
// document and rank high; every other chunk ranks normal.
inline KBSearchPriority priority(qint64 seq, const QString& /*filename*/, const std::optional<QString>& /*text*/)
{
    return seq == -3 ? KBSearchPriority::high : KBSearchPriority::normal;
}
// The finer rule offered beside it: the note very high, field values and annotations high,
// content chunks of image files or made mostly of image descriptions low.
KBSearchPriority draftPriority(qint64 seq, const QString& filename, const std::optional<QString>& text);
// The share of the text's characters (grapheme clusters) inside "[Image: " ... "[/Image]"
// blocks; a block without its end runs to the end of the text. 0 for a text without blocks.
double imageBlockShare(const QString& text);

} // namespace KBSearchPriorities
