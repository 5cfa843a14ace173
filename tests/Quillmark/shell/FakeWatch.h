#pragma once

#include "Quillmark/shell/ShellPorts.h"

// A watched-folder service whose state the test sets.
class FakeWatch : public WatchStatusPort {
public:
    bool isWatching() const override { return watching; }
    QString folderDisplayPath() const override { return folder; }
    QString folderPath() const override { return folder; }
    bool hasBookmark() const override { return bookmark; }
    void setEnabled(bool enabled) override
    {
        watching = enabled;
        emit changed();
    }
    void startIfEnabled() override {}
    bool watching = false;
    bool bookmark = false;
    QString folder;
};
