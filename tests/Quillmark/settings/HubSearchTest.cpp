/*
 * Tests the delayed hub search and the checks on typed model ids, with no network and no real
 * delay before a search. A schedule() call arms the manual timer, moving the clock far enough
 * fires it, and the search then blocks inside the fake hub until the test releases that query. The
 * test therefore chooses the order in which replies arrive. The searches have to run off the test
 * thread, because a blocked one would otherwise stop the test from ever releasing it.
 */
#include "Quillmark/settings/HubSearch.h"

#include <QCoreApplication>

#include <condition_variable>
#include <mutex>

#include "EventWait.h"

#include <gtest/gtest.h>

namespace {

struct Hit {
    QString id;
    qint64 downloads = 0;
    bool operator==(const Hit&) const = default;
};

// A clock moved by hand: the scheduler's wait fires when the test has moved it far enough.
class ManualTimer : public DelayTimer {
public:
    // Holds at most one pending wait, so a second start() replaces the first. It lives outside the
    // timer because the scheduler takes ownership of the timer while the test still has to move
    // the time.
    struct Clock {
        int now = 0;
        std::optional<int> due;
        std::function<void()> fire;
        void advance(int ms)
        {
            now += ms;
            if (due && *due <= now) {
                // The wait is cleared and the callback moved out before the call, so a callback
                // that starts the timer again keeps its new wait.
                due.reset();
                std::function<void()> f = std::move(fire);
                f();
            }
        }
    };
    explicit ManualTimer(Clock& clock) : m_clock(clock) {}
    void start(int milliseconds, std::function<void()> fire) override
    {
        m_clock.due = m_clock.now + milliseconds;
        m_clock.fire = std::move(fire);
    }
    void stop() override
    {
        m_clock.due.reset();
        m_clock.fire = nullptr;
    }

private:
    Clock& m_clock;
};

// The hub: records each query and answers once the test releases it.
class FakeHub {
public:
    // Records the query before blocking, so waitForQueries() can see a search that is still
    // unanswered. Released queries are never removed: a release may come before its query, and a
    // repeated query returns at once.
    QList<Hit> search(const QString& query)
    {
        std::unique_lock lock(m_mutex);
        m_queries.append(query);
        m_changed.notify_all();
        m_changed.wait(lock, [&] { return m_released.contains(query); });
        return { Hit { query + QStringLiteral("/model"), 5 } };
    }
    void release(const QString& query)
    {
        std::lock_guard lock(m_mutex);
        m_released.append(query);
        m_changed.notify_all();
    }
    // Counts all queries since the hub was made, not just new ones. The limit of ten seconds turns
    // a missing request into a failed test instead of a hang.
    bool waitForQueries(int count)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_queries.size() >= count; });
    }
    QStringList queries() const
    {
        std::lock_guard lock(m_mutex);
        return m_queries;
    }
    ~FakeHub() { releaseAll(); }
    // Frees only the queries recorded so far; a query that arrives later still needs its own
    // release.
    void releaseAll()
    {
        std::lock_guard lock(m_mutex);
        m_released.append(m_queries);
        m_changed.notify_all();
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    QStringList m_queries;
    QStringList m_released;
};

TEST(HubSearch, OneRequestFourHundredMillisecondsAfterTheLastKeystroke)
{
    FakeHub hub;
    ManualTimer::Clock clock;
    HubSearchScheduler<Hit> scheduler([&](const QString& q) { return hub.search(q); }, std::make_unique<ManualTimer>(clock), {});
    hub.release(QStringLiteral("gemma"));

    const QString word = QStringLiteral("gemma");
    // Each restart moves the due time: the last letter is typed at 4 * 399 = 1596, which makes the
    // search due at 1996. The loop ends at 1995, so one more millisecond fires it.
    for (int i = 1; i <= word.size(); ++i) {
        scheduler.schedule(word.left(i));
        clock.advance(399);
    }
    EXPECT_TRUE(hub.queries().isEmpty());
    clock.advance(1);
    EXPECT_TRUE(scheduler.isSearching());
    ASSERT_TRUE(waitFor([&] { return !scheduler.isSearching(); }));
    EXPECT_EQ(hub.queries(), QStringList { "gemma" });
    EXPECT_EQ(scheduler.results(), (QList<Hit> { { "gemma/model", 5 } }));

    // One character, or a repository id, clears the list without asking the hub.
    for (const QString& query : { QStringLiteral(" g "), QStringLiteral("mlx-community/Qwen2.5-7B-Instruct-4bit") }) {
        scheduler.schedule(query);
        EXPECT_TRUE(scheduler.results().isEmpty());
        // No wait may stay armed, or the next advance would send a query that the final list does
        // not expect.
        EXPECT_FALSE(clock.due.has_value());
    }
    // An empty field lists the most downloaded models, untrimmed spaces aside.
    hub.release(QString());
    scheduler.schedule(QStringLiteral("  "));
    clock.advance(400);
    ASSERT_TRUE(waitFor([&] { return !scheduler.isSearching(); }));
    EXPECT_EQ(hub.queries(), (QStringList { "gemma", "" }));
}

TEST(HubSearch, ReplyOfAnOlderSearchIsDropped)
{
    FakeHub hub;
    ManualTimer::Clock clock;
    int changes = 0;
    HubSearchScheduler<Hit> scheduler([&](const QString& q) { return hub.search(q); }, std::make_unique<ManualTimer>(clock),
                                      [&] { ++changes; });
    scheduler.schedule(QStringLiteral("qwen"));
    clock.advance(400);
    // Both searches must be waiting in the hub together, so that the newer one can be answered
    // first.
    ASSERT_TRUE(hub.waitForQueries(1));
    scheduler.schedule(QStringLiteral("qwen3"));
    clock.advance(400);
    ASSERT_TRUE(hub.waitForQueries(2));

    hub.release(QStringLiteral("qwen3"));
    ASSERT_TRUE(waitFor([&] { return !scheduler.isSearching(); }));
    EXPECT_EQ(scheduler.results(), (QList<Hit> { { "qwen3/model", 5 } }));
    const int seen = changes;
    hub.release(QStringLiteral("qwen"));
    // The condition never holds, so this simply gives the late reply 200 ms to arrive and do
    // damage.
    waitFor([] { return false; }, 200);
    EXPECT_EQ(scheduler.results(), (QList<Hit> { { "qwen3/model", 5 } }));
    EXPECT_EQ(changes, seen);
}

TEST(HubSearch, ReplyAfterThePickerClosedIsDropped)
{
    FakeHub hub;
    ManualTimer::Clock clock;
    int changes = 0;
    {
        // The inner block destroys the scheduler while its search is still blocked. Its destructor
        // must not wait for that search, since the hub releases it only after the block. The hub
        // and the counter stay outside because the search still uses them.
        HubSearchScheduler<Hit> scheduler([&](const QString& q) { return hub.search(q); }, std::make_unique<ManualTimer>(clock),
                                          [&] { ++changes; });
        scheduler.schedule(QStringLiteral("llama"));
        clock.advance(400);
        ASSERT_TRUE(hub.waitForQueries(1));
    }
    const int seen = changes;
    hub.releaseAll();
    waitFor([] { return false; }, 200);
    EXPECT_EQ(changes, seen);
}

TEST(HubSearch, TypedIdsAndWhichMayBeDownloaded)
{
    EXPECT_EQ(typedModelId(QStringLiteral("  mlx-community/Qwen2.5-7B-Instruct-4bit \n")),
              QStringLiteral("mlx-community/Qwen2.5-7B-Instruct-4bit"));
    EXPECT_FALSE(typedModelId(QStringLiteral("gemma")).has_value());

    struct Case {
        const char* id;
        bool ok;
    };
    // Only one owner and one name around a single slash pass. Two dots are refused even inside a
    // name, as in "na..me".
    const QList<Case> cases {
        { "mlx-community/gemma-4-E4B-it-qat-4bit", true },
        { "gemma", false },
        { "a/b/c", false },
        { "../secrets", false },
        { "owner/..", false },
        { "owner/na..me", false },
        { "owner/name with space", false },
        { "owner/name%2F..", false },
        { "/name", false },
        { "owner/", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(isDownloadableModelId(QString::fromLatin1(c.id)), c.ok);
    }
}

} // namespace
