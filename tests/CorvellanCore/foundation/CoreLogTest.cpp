/*
 * Checks the sink slot of CoreLog: with no sink, a recording one and a throwing one on a single
 * thread, then with four writers while the sink is replaced 200 times. Both tests leave the slot
 * empty, and the first needs it empty when it starts.
 */
#include "foundation/CoreLog.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

TEST(CoreLog, PassesPairsToTheSinkAndNeverFails)
{
    CoreLog::write(QStringLiteral("TRANSCRIBE"), QStringLiteral("nobody listens")); // no sink: no effect
    EXPECT_FALSE(CoreLog::hasSink());

    QStringList seen;
    CoreLog::setSink([&](const QString& category, const QString& message) { seen.append(category + u'|' + message); });
    CoreLog::write(QStringLiteral("TRANSCRIBE"), QStringLiteral("locale de-DE not supported – skipping"));
    EXPECT_EQ(seen, QStringList { QStringLiteral("TRANSCRIBE|locale de-DE not supported – skipping") });

    CoreLog::setSink([](const QString&, const QString&) { throw std::runtime_error("sink failed"); });
    // The exception ends inside write(), so a failing sink cannot disturb the code that logs.
    EXPECT_NO_THROW(CoreLog::write(QStringLiteral("X"), QStringLiteral("y")));
    CoreLog::setSink({});
    EXPECT_FALSE(CoreLog::hasSink());
}

// Writers on several threads while the sink is replaced: every write reaches the sink it
// started with, and a replaced sink stays alive for the calls still in it.
TEST(CoreLog, SinkReplacedWhileThreadsWrite)
{
    std::atomic<int> delivered { 0 };
    auto makeSink = [&delivered] {
        // The integer lives as long as the closure that captures it, so a sink destroyed during a
        // call would be noticed when it is read.
        auto alive = std::make_shared<int>(1);
        return [&delivered, alive](const QString&, const QString& message) {
            EXPECT_EQ(*alive, 1);
            EXPECT_FALSE(message.isEmpty());
            delivered.fetch_add(1);
        };
    };
    CoreLog::setSink(makeSink());
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t)
        writers.emplace_back([&] {
            for (int i = 0; i < 2000; ++i)
                CoreLog::write(QStringLiteral("TEST"), QStringLiteral("line"));
        });
    for (int i = 0; i < 200; ++i)
        CoreLog::setSink(makeSink());
    for (auto& w : writers)
        w.join();
    // 4 threads times 2000 writes; a line lost or delivered twice during a swap would change the
    // sum.
    EXPECT_EQ(delivered.load(), 8000);
    CoreLog::setSink({});
}
