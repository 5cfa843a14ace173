#pragma once

#include <QString>

#include <optional>

// How strongly retrieval weighs a chunk. Annotation chunks (seq -3) hold what the user marked in
// a document and rank high; every other chunk ranks normal.
enum class KBSearchPriority : int { low = 0, normal = 1, high = 2, veryHigh = 3 };

namespace KBSearchPriorities {
inline KBSearchPriority priority(qint64 seq, const QString& /*filename*/, const std::optional<QString>& /*text*/)
{
    return seq == -3 ? KBSearchPriority::high : KBSearchPriority::normal;
}
} // namespace KBSearchPriorities
