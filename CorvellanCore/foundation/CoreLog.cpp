#include "foundation/CoreLog.h"

#include <memory>
#include <mutex>

namespace CoreLog {
namespace {

std::mutex& slotMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<const Sink>& slot()
{
    static std::shared_ptr<const Sink> sink;
    return sink;
}

std::shared_ptr<const Sink> current()
{
    std::lock_guard lock(slotMutex());
    return slot();
}

} // namespace

void setSink(Sink sink)
{
    auto replacement = sink ? std::make_shared<const Sink>(std::move(sink)) : nullptr;
    std::shared_ptr<const Sink> previous;
    {
        std::lock_guard lock(slotMutex());
        previous = std::exchange(slot(), std::move(replacement));
    }
    // The previous sink is released outside the lock: its captures may log themselves.
}

bool hasSink()
{
    return current() != nullptr;
}

void write(const QString& category, const QString& message)
{
    if (const auto sink = current()) {
        try {
            (*sink)(category, message);
        } catch (...) {
            // Diagnostics never make the work that reports them fail.
        }
    }
}

} // namespace CoreLog
