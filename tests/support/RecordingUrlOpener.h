#pragma once

#include "widgets/Seams.h"

#include <QList>
#include <QUrl>

// Records the addresses the application asks the desktop to open, in place of opening them, for
// as long as it lives.
class RecordingUrlOpener : public UrlOpener {
public:
    bool open(const QUrl& url) override
    {
        opened << url;
        return true;
    }
    QList<QUrl> opened;
};

struct ScopedUrlOpener {
    std::shared_ptr<RecordingUrlOpener> opener = std::make_shared<RecordingUrlOpener>();
    std::shared_ptr<UrlOpener> previous = UrlOpener::replace(opener);
    ~ScopedUrlOpener() { UrlOpener::replace(previous); }
};
