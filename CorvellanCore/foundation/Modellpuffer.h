#pragma once

#include <QtGlobal>

// How much memory the local model runtime may keep in its buffer cache: one sixty-fourth of the
// physical memory, at least 64 MiB (and exactly that below 4 GiB), at most 1024 MiB.
namespace Modellpuffer {

inline constexpr int mindestensMB = 64;
inline constexpr int hoechstensMB = 1024;

int grenzeMB(quint64 arbeitsspeicherBytes);
quint64 grenzeBytes(quint64 arbeitsspeicherBytes);

// The machine's physical memory in bytes (0 when it cannot be read).
quint64 arbeitsspeicher();

} // namespace Modellpuffer
