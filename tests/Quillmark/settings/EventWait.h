#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>

// Runs the GUI thread's events until `done` holds or the time is up; returns `done()`.
inline bool waitFor(const std::function<bool()>& done, int milliseconds = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}
