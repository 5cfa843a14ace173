#pragma once

#include <functional>

// The application's side of the core's hook table: install() points the core's log sink at the
// debug log and fills twelve slots of CoreServices with the application's own answers, so that
// every request of the core reaches the provider the user chose. The chat hooks take one settings
// snapshot per request, hold the activity guard "language model" while they run, write
// "REQUEST", "RESPONSE" and "ERROR" to the debug log, refuse an image the chosen model cannot see
// before any model is contacted, and add the counts of the plain and multi-image hooks to the
// tally bound on the calling thread. The embedding slots stay empty.
namespace CoreBridge {

// Fills the slots (again, when called again).
void install();

// Points the core's log sink at the debug log, as install() does first. The application calls it
// before it creates anything of the core, so that what the core does at its creation (the
// pipeline settles the replacements an ended run left) is written down.
void installLogSink();

// Where the end of a batch is announced (processed, failed). The application shell installs its
// notification here.
using BatchNotice = std::function<void(int processed, int failed)>;
void setBatchNotice(BatchNotice notice);

} // namespace CoreBridge
