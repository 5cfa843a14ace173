#pragma once

#include "foundation/Text.h"

#include <QHashFunctions>
#include <QString>

#include <optional>

// Equality and hashing of texts by Unicode canonical equivalence, for records whose texts compare
// that way ("é" equals "e" followed by U+0301). The hash is taken over the NFC form, so equal
// texts hash alike.
namespace CanonicalText {

inline bool equal(const QString& a, const QString& b) { return Unicode::canonicallyEqual(a, b); }

// Both absent, or both present and canonically equal.
inline bool equal(const std::optional<QString>& a, const std::optional<QString>& b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || Unicode::canonicallyEqual(*a, *b);
}

inline size_t hashKey(const QString& text) { return qHash(Unicode::nfc(text)); }

inline size_t hashKey(const std::optional<QString>& text)
{
    // An absent text hashes apart from every present one, the empty text included.
    return text ? qHash(Unicode::nfc(*text), 1) : size_t(0x9e3779b97f4a7c15ull);
}

} // namespace CanonicalText
