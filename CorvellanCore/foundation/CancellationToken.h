#pragma once

#include <exception>
#include <functional>
#include <memory>

// A shared flag through which one party asks long work on another thread to stop. Copies share
// one state. Work polls isCancelled() at safe points, or registers a callback that runs once when
// cancel() is called (at once, on the registering thread, when it already was). A default token
// can be cancelled; none() gives one that never is.
class CancellationToken {
public:
    CancellationToken();

    static CancellationToken none();

    void cancel() const;
    bool isCancelled() const;
    // Throws CancelledError when cancelled.
    void throwIfCancelled() const;

    // Runs callback once on cancellation; the returned registration removes it when destroyed.
    // Destroying a registration while its callback runs on another thread waits for the callback
    // to return, so a callback never outlives what it captured.
    class Registration {
    public:
        Registration() = default;
        Registration(Registration&&) noexcept;
        Registration& operator=(Registration&&) noexcept;
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;
        ~Registration();
        void reset();

    private:
        friend class CancellationToken;
        std::shared_ptr<void> m_state;
        unsigned long long m_id = 0;
    };
    [[nodiscard]] Registration onCancel(std::function<void()> callback) const;

    bool operator==(const CancellationToken& other) const { return m_state == other.m_state; }

private:
    struct State;
    explicit CancellationToken(std::shared_ptr<State> state) : m_state(std::move(state)) {}
    std::shared_ptr<State> m_state;
};

// The error that cancelled work throws.
class CancelledError : public std::exception {
public:
    const char* what() const noexcept override { return "cancelled"; }
};
