#pragma once

#include <memory>
#include <mutex>
#include <utility>

// One replaceable closure that any thread may call while another replaces it. get() hands out
// the closure as it is at that moment, kept alive by the returned pointer, so a call in flight
// finishes with the closure it started with; set() swaps in a new one (an empty function empties
// the slot). The previous closure is released outside the lock, so whatever it captured may do
// anything in its destructor, including setting a slot.
template <typename Function>
class HookSlot {
public:
    constexpr HookSlot() = default;
    HookSlot(const HookSlot&) = delete;
    HookSlot& operator=(const HookSlot&) = delete;

    std::shared_ptr<const Function> get() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_function;
    }

    void set(Function function)
    {
        std::shared_ptr<const Function> replacement;
        if (function)
            replacement = std::make_shared<const Function>(std::move(function));
        std::shared_ptr<const Function> previous;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            previous = std::exchange(m_function, std::move(replacement));
        }
    }

    void reset() { set(Function()); }
    bool isSet() const { return get() != nullptr; }

private:
    mutable std::mutex m_mutex;
    std::shared_ptr<const Function> m_function;
};
