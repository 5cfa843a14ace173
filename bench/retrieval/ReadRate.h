#pragma once

#include <cstddef>

// The floor of a scan: one core reading a buffer with the widest vector loads it has, as
// `streams` sequential streams through equal parts of it (the rest of the floats after the last
// whole part are not read). Returns the sum of what it read, so nothing is left out.
float readStreams(const float* data, std::size_t count, std::size_t streams);
// The instruction set readStreams() runs on.
const char* readStreamsTarget();
