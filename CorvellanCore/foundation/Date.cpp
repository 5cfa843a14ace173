#include "foundation/Date.h"

#include <cmath>
#include <ctime>

Date Date::now()
{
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
    return QDateTime::fromMSecsSinceEpoch(qint64(std::floor(timeIntervalSince1970() * 1000.0)));
}

QDateTime Date::toUtcQDateTime() const
{
    return QDateTime::fromMSecsSinceEpoch(qint64(std::floor(timeIntervalSince1970() * 1000.0)), Qt::UTC);
}
