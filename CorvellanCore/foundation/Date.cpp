/*
 * Reads the system clock unless a process-wide override is in effect, and converts between Date
 * and QDateTime. Each ScopedNow saves the override it finds and puts it back, so nested ones must
 * end in reverse order.
 */
#include "foundation/Date.h"

#include <atomic>
#include <cmath>
#include <ctime>
#include <mutex>

namespace {
std::mutex overrideMutex;
std::atomic<bool> overridden { false };
std::atomic<double> overrideSeconds { 0.0 };
} // namespace

Date::ScopedNow::ScopedNow(Date moment)
{
    std::lock_guard lock(overrideMutex);
    m_hadPrevious = overridden.load();
    m_previous = overrideSeconds.load();
    // The moment is stored before the flag, so a reader that sees the flag set does not pick up
    // the initial zero.
    overrideSeconds.store(moment.timeIntervalSinceReferenceDate());
    overridden.store(true);
}

Date::ScopedNow::~ScopedNow()
{
    std::lock_guard lock(overrideMutex);
    overrideSeconds.store(m_previous);
    overridden.store(m_hadPrevious);
}

Date Date::now()
{
    if (overridden.load(std::memory_order_acquire))
        return Date(overrideSeconds.load());
    timespec ts {};
    clock_gettime(CLOCK_REALTIME, &ts);
    const double unix = double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
    return fromTimeIntervalSince1970(unix);
}

Date Date::fromQDateTime(const QDateTime& dateTime)
{
    return fromTimeIntervalSince1970(double(dateTime.toMSecsSinceEpoch()) / 1000.0);
}

QDateTime Date::toQDateTime() const
{
    // floor rounds towards the earlier millisecond before 1970 too: -0.5 ms becomes -1, where a
    // bare cast would give 0.
    return QDateTime::fromMSecsSinceEpoch(qint64(std::floor(timeIntervalSince1970() * 1000.0)));
}

QDateTime Date::toUtcQDateTime() const
{
    return QDateTime::fromMSecsSinceEpoch(qint64(std::floor(timeIntervalSince1970() * 1000.0)), Qt::UTC);
}
