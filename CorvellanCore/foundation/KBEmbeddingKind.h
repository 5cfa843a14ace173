#pragma once

#include <QHashFunctions>

// What an embedding is for: a search query or a stored passage (models embed the two
// differently).
enum class KBEmbeddingKind { query, passage };

inline size_t qHash(KBEmbeddingKind kind, size_t seed = 0) { return ::qHash(int(kind), seed); }
