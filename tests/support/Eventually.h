#pragma once

#include <QDeadlineTimer>
#include <QTest>

#include <gtest/gtest.h>

// Waiting for something that happens on the event loop (a D-Bus answer, a queued call, a timer).
// QTest's QTRY_ macros report to QTest, not to GoogleTest: in a GoogleTest test a failed QTRY_
// only returns from the test, which then passes. These report to GoogleTest.
namespace TestWait {

// Turns the event loop until the condition holds or the time is up; whether it held.
template <typename Condition>
bool until(Condition condition, int timeoutMs = 5000)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(10);
    }
    return true;
}

} // namespace TestWait

#define QM_EXPECT_EVENTUALLY(condition) EXPECT_TRUE(TestWait::until([&] { return bool(condition); })) << "never became true: " #condition
#define QM_ASSERT_EVENTUALLY(condition) ASSERT_TRUE(TestWait::until([&] { return bool(condition); })) << "never became true: " #condition
#define QM_ASSERT_EVENTUALLY_WITHIN(condition, timeoutMs)                                              \
    ASSERT_TRUE(TestWait::until([&] { return bool(condition); }, (timeoutMs))) << "never became true: " #condition
