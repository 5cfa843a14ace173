#pragma once

#include "foundation/Text.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <optional>

// A single-shot wait the hub search is debounced with; the window uses a Qt timer, tests a clock
// they move by hand.
class DelayTimer {
public:
    virtual ~DelayTimer() = default;
    // Calls `fire` once after `milliseconds` on the owner's thread, replacing any wait still open.
    virtual void start(int milliseconds, std::function<void()> fire) = 0;
    virtual void stop() = 0;
};

std::unique_ptr<DelayTimer> makeQtDelayTimer();

// The model id a typed search text selects: the text without surrounding white space once it
// contains "/"; nothing before.
std::optional<QString> typedModelId(const QString& text);
// Whether an id may be downloaded: "owner/name" with the hub's own rules for both parts (safe
// characters only, no "..", exactly one "/").
bool isDownloadableModelId(const QString& id);

// The model-hub search of the local-model picker: each change of the search text cancels the
// search scheduled before it; 0.4 s after the last change one request runs on a worker thread.
// A reply of a cancelled search, or one arriving after the scheduler is gone, is dropped. Texts
// with "/" (a repository id) and texts of exactly one character clear the hits without a request;
// an empty text lists the most downloaded models. Lives on the GUI thread.
template <typename Hit>
class HubSearchScheduler {
public:
    static constexpr int delayMilliseconds = 400;
    // Blocks until the hub answered; an empty list on any failure.
    using Search = std::function<QList<Hit>(const QString& query)>;

    HubSearchScheduler(Search search, std::unique_ptr<DelayTimer> timer, std::function<void()> changed)
        : m_state(std::make_shared<State>())
    {
        m_state->search = std::move(search);
        m_state->changed = std::move(changed);
        m_timer = std::move(timer);
    }
    ~HubSearchScheduler() { m_timer->stop(); }
    HubSearchScheduler(const HubSearchScheduler&) = delete;
    HubSearchScheduler& operator=(const HubSearchScheduler&) = delete;

    const QList<Hit>& results() const { return m_state->results; }
    bool isSearching() const { return m_state->searching; }
    // Choosing a hit empties the list.
    void clearResults()
    {
        m_state->results.clear();
        notify(*m_state);
    }

    void schedule(const QString& query)
    {
        const quint64 generation = ++m_state->generation;
        m_timer->stop();
        const QString trimmed = Unicode::trimmed(query);
        if (trimmed.contains(QLatin1Char('/')) || Unicode::graphemeCount(trimmed) == 1) {
            m_state->results.clear();
            m_state->searching = false;
            notify(*m_state);
            return;
        }
        const std::weak_ptr<State> weak = m_state;
        m_timer->start(delayMilliseconds, [weak, generation, trimmed] {
            const std::shared_ptr<State> state = weak.lock();
            if (!state || state->generation != generation)
                return;
            state->searching = true;
            notify(*state);
            QThreadPool::globalInstance()->start([weak, generation, trimmed, search = state->search] {
                QList<Hit> hits = search(trimmed);
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [weak, generation, hits = std::move(hits)]() mutable {
                        const std::shared_ptr<State> state = weak.lock();
                        if (!state || state->generation != generation)
                            return;
                        state->results = std::move(hits);
                        state->searching = false;
                        notify(*state);
                    },
                    Qt::QueuedConnection);
            });
        });
    }

private:
    struct State {
        Search search;
        std::function<void()> changed;
        QList<Hit> results;
        bool searching = false;
        quint64 generation = 0;
    };
    static void notify(State& state)
    {
        if (state.changed)
            state.changed();
    }

    std::shared_ptr<State> m_state;
    std::unique_ptr<DelayTimer> m_timer;
};
