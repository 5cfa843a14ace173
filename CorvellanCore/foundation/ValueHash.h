#pragma once

#include "foundation/Date.h"

#include <QHashFunctions>

#include <optional>

// Hashing of value records over their fields in order, for records with optional fields and
// times (neither has a qHash of its own). An absent optional hashes apart from every present one.
namespace ValueHash {

inline size_t of(Date date) { return qHash(date.timeIntervalSinceReferenceDate()); }

template <typename T>
size_t of(const T& value)
{
    return qHash(value);
}

template <typename T>
size_t of(const std::optional<T>& value)
{
    return value ? qHashMulti(1, of(*value)) : size_t(0x9e3779b97f4a7c15ull);
}

template <typename... T>
size_t combine(size_t seed, const T&... values)
{
    return qHashMulti(seed, of(values)...);
}

} // namespace ValueHash
