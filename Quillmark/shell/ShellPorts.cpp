#include "Quillmark/shell/ShellPorts.h"

#include "pipeline/WatchFolderMonitor.h"


namespace {
class MonitorPort final : public WatchStatusPort {
public:
    explicit MonitorPort(WatchFolderMonitor& monitor)
        : m_monitor(monitor)
    {
        connect(&monitor, &WatchFolderMonitor::stateChanged, this, &WatchStatusPort::changed);
    }
    bool isWatching() const override { return m_monitor.isWatching(); }
    QString folderDisplayPath() const override { return m_monitor.folderDisplayPath().value_or(QString()); }
    QString folderPath() const override { return m_monitor.folderPath().value_or(QString()); }
    bool hasBookmark() const override { return m_monitor.hasBookmark(); }
    void setEnabled(bool enabled) override { m_monitor.setEnabled(enabled); }
    void startIfEnabled() override { m_monitor.startIfEnabled(); }
    void writePending() override { m_monitor.writePendingSets(); }

private:
    WatchFolderMonitor& m_monitor;
};
} // namespace

WatchStatusPort& WatchStatusPort::application()
{
    static MonitorPort* port = new MonitorPort(WatchFolderMonitor::shared());
    return *port;
}

namespace SettingsOpener {
namespace {
Opener& slot()
{
    static Opener opener;
    return opener;
}
} // namespace

void install(Opener opener) { slot() = std::move(opener); }
bool isInstalled() { return bool(slot()); }
void open(const QString& page)
{
    if (slot())
        slot()(page);
}
} // namespace SettingsOpener
