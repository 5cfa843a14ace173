#include "foundation/CancellationToken.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

struct CancellationToken::State {
    std::atomic<bool> cancelled { false };
    bool cancellable = true;
    std::mutex mutex;
    unsigned long long nextId = 1;
    std::map<unsigned long long, std::function<void()>> callbacks;
    // The callback being run by cancel(), and the thread running it.
    unsigned long long running = 0;
    std::thread::id runner;
    std::condition_variable finished;
};

CancellationToken::CancellationToken()
    : m_state(std::make_shared<State>())
{
}

CancellationToken CancellationToken::none()
{
    auto state = std::make_shared<State>();
    state->cancellable = false;
    return CancellationToken(std::move(state));
}

void CancellationToken::cancel() const
{
    if (!m_state->cancellable)
        return;
    std::unique_lock lock(m_state->mutex);
    if (m_state->cancelled.exchange(true))
        return;
    m_state->runner = std::this_thread::get_id();
    while (!m_state->callbacks.empty()) {
        auto node = m_state->callbacks.extract(m_state->callbacks.begin());
        m_state->running = node.key();
        lock.unlock();
        node.mapped()();
        lock.lock();
        m_state->running = 0;
        m_state->finished.notify_all();
    }
    m_state->runner = std::thread::id();
}

bool CancellationToken::isCancelled() const
{
    return m_state->cancelled.load(std::memory_order_acquire);
}

void CancellationToken::throwIfCancelled() const
{
    if (isCancelled())
        throw CancelledError();
}

CancellationToken::Registration CancellationToken::onCancel(std::function<void()> callback) const
{
    Registration registration;
    {
        std::lock_guard lock(m_state->mutex);
        if (!m_state->cancelled.load()) {
            registration.m_id = m_state->nextId++;
            m_state->callbacks.emplace(registration.m_id, std::move(callback));
            registration.m_state = m_state;
            return registration;
        }
    }
    callback();
    return registration;
}

CancellationToken::Registration::Registration(Registration&& other) noexcept
    : m_state(std::move(other.m_state)), m_id(other.m_id)
{
    other.m_id = 0;
}

CancellationToken::Registration& CancellationToken::Registration::operator=(Registration&& other) noexcept
{
    if (this != &other) {
        reset();
        m_state = std::move(other.m_state);
        m_id = other.m_id;
        other.m_id = 0;
    }
    return *this;
}

CancellationToken::Registration::~Registration()
{
    reset();
}

void CancellationToken::Registration::reset()
{
    if (m_state && m_id) {
        auto* state = static_cast<CancellationToken::State*>(m_state.get());
        std::unique_lock lock(state->mutex);
        state->callbacks.erase(m_id);
        if (state->runner != std::this_thread::get_id())
            state->finished.wait(lock, [&] { return state->running != m_id; });
    }
    m_state.reset();
    m_id = 0;
}
