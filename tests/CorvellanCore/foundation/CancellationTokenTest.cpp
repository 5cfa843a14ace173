#include "foundation/CancellationToken.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

TEST(CancellationToken, CopiesShareOneStateAndCallbacksRunOnce)
{
    CancellationToken token;
    CancellationToken copy = token;
    int calls = 0;
    auto registration = copy.onCancel([&] { ++calls; });
    EXPECT_FALSE(token.isCancelled());
    token.cancel();
    token.cancel();
    EXPECT_TRUE(copy.isCancelled());
    EXPECT_EQ(calls, 1);
    EXPECT_THROW(copy.throwIfCancelled(), CancelledError);

    // Registering on a cancelled token runs the callback at once.
    int late = 0;
    auto r2 = token.onCancel([&] { ++late; });
    EXPECT_EQ(late, 1);

    // A removed registration never runs; none() is never cancelled.
    CancellationToken other;
    int removed = 0;
    {
        auto r3 = other.onCancel([&] { ++removed; });
    }
    other.cancel();
    EXPECT_EQ(removed, 0);
    CancellationToken never = CancellationToken::none();
    never.cancel();
    EXPECT_FALSE(never.isCancelled());
}

TEST(CancellationToken, DestroyingARegistrationWaitsForItsRunningCallback)
{
    for (int round = 0; round < 20; ++round) {
        CancellationToken token;
        std::atomic<bool> started { false };
        std::atomic<bool> finished { false };
        auto* registration = new CancellationToken::Registration(token.onCancel([&] {
            started = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            finished = true;
        }));
        std::thread canceller([&] { token.cancel(); });
        while (!started)
            std::this_thread::yield();
        delete registration; // must not return while the callback still runs
        EXPECT_TRUE(finished);
        canceller.join();
    }
}
