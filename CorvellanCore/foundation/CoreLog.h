#pragma once

#include <QString>

#include <functional>

// The core's sink for diagnostics that are not user-facing: (category, message) pairs such as
// ("TRANSCRIBE", "locale de-DE not supported – skipping"). It starts empty, so messages vanish
// until the host points it at its debug log. The sink may be replaced at any time from any
// thread; a write in flight keeps the sink it started with.
namespace CoreLog {

using Sink = std::function<void(const QString& category, const QString& message)>;

// Sets the sink (an empty function removes it).
void setSink(Sink sink);
bool hasSink();

// Passes both texts to the sink when one is set; does nothing otherwise. Never fails, and may be
// called from any thread.
void write(const QString& category, const QString& message);

} // namespace CoreLog
