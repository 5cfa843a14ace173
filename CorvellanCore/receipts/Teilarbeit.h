#pragma once

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>

// Parts of a large job shared by up to eight workers, the caller among them: each worker takes
// the next part as it finishes one, so a worker the machine holds back delays only its own part.
// neuerArbeiter() is called once per worker and returns what that worker calls with the number
// of each part it takes, so a worker can keep what it has learned across its parts. Without
// helpers the caller does every part. Returns when all parts are done.
namespace Teilarbeit {

template <typename NeuerArbeiter>
void verteilen(qsizetype teile, bool mitHelfern, NeuerArbeiter neuerArbeiter)
{
    std::atomic<qsizetype> naechster { 0 };
    const auto arbeite = [&] {
        auto arbeiter = neuerArbeiter();
        for (qsizetype t = naechster++; t < teile; t = naechster++)
            arbeiter(t);
    };
    const int helfer = mitHelfern ? int(std::min<qsizetype>(std::clamp(QThread::idealThreadCount(), 1, 8), teile)) - 1 : 0;
    if (helfer <= 0) {
        arbeite();
        return;
    }
    QThreadPool pool;
    pool.setMaxThreadCount(helfer);
    for (int i = 0; i < helfer; ++i)
        pool.start(arbeite);
    arbeite();
    pool.waitForDone();
}

} // namespace Teilarbeit
