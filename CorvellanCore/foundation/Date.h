#pragma once

#include <QDateTime>

// A moment in time as the system stores it: seconds since 2001-01-01 00:00:00 UTC in a double.
// Values stored as seconds since 1970 are derived by adding 978307200.0 in double arithmetic, so a
// stored value round-trips bit for bit. QDateTime is used only for display and calendar work.
class Date {
public:
    static constexpr double referenceToUnixOffset = 978307200.0;

    constexpr Date() = default;
    constexpr explicit Date(double secondsSinceReferenceDate) : m_seconds(secondsSinceReferenceDate) {}

    // The current time; a ScopedNow in effect answers for it.
    static Date now();

    // While it lives, Date::now() answers the given moment in every thread of the process (for
    // tests of code that reads the clock). Nested overrides restore the one before them.
    class ScopedNow {
    public:
        explicit ScopedNow(Date moment);
        ~ScopedNow();
        ScopedNow(const ScopedNow&) = delete;
        ScopedNow& operator=(const ScopedNow&) = delete;

    private:
        bool m_hadPrevious;
        double m_previous;
    };
    static constexpr Date fromTimeIntervalSince1970(double seconds) { return Date(seconds - referenceToUnixOffset); }
    static Date fromQDateTime(const QDateTime& dateTime);

    constexpr double timeIntervalSinceReferenceDate() const { return m_seconds; }
    constexpr double timeIntervalSince1970() const { return m_seconds + referenceToUnixOffset; }
    constexpr double timeIntervalSince(Date other) const { return m_seconds - other.m_seconds; }
    constexpr Date addingTimeInterval(double seconds) const { return Date(m_seconds + seconds); }

    // Local time (the process time zone), millisecond precision.
    QDateTime toQDateTime() const;
    QDateTime toUtcQDateTime() const;

    constexpr auto operator<=>(const Date&) const = default;

private:
    double m_seconds = 0.0;
};
