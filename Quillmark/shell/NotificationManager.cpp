#include "Quillmark/shell/NotificationManager.h"

#include "Quillmark/DebugLog.h"
#include "foundation/LogManager.h"
#include "foundation/MessageFormat.h"
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"
#include "platform/DesktopNotifier.h"

using MessageFormat::localized;
using MessageFormat::localizedFormat;

NotificationManager::NotificationManager(DesktopNotifier& notifier, LogManager& log, UserDefaults& defaults)
    : m_notifier(notifier)
    , m_log(log)
    , m_defaults(defaults)
{
}

NotificationManager& NotificationManager::shared()
{
    static NotificationManager manager(DesktopNotifier::shared(), LogManager::shared(), UserDefaults::standard());
    return manager;
}

namespace {

// What the user is told when the desktop's notification service failed: D-Bus's own words are
// English (and name interfaces); they go to the debug log.
QString serviceFailure(const QString& error)
{
    DebugLog::write(QStringLiteral("NOTIFICATION"), error);
    return MessageFormat::localized("The desktop's notification service is not available.");
}

} // namespace

void NotificationManager::requestAuthorizationIfNeeded()
{
    LogManager* log = &m_log;
    m_notifier.requestCapabilities([log](const QString& error) {
        if (!error.isEmpty())
            log->log(localizedFormat("Could not request notification permission: %@", serviceFailure(error)), LogLevel::warning);
    });
}

QString NotificationManager::batchText(int processed, int failed)
{
    if (failed != 0)
        return localizedFormat("%1$d file(s) processed, %2$d with errors. See the log for details.", processed, failed);
    if (processed == 1)
        return localized("1 file was processed successfully.");
    return localizedFormat("%d files were processed successfully.", processed);
}

void NotificationManager::notifyBatchComplete(int processed, int failed)
{
    if (!m_defaults.boolValue(SettingsKeys::notificationsEnabled))
        return;
    LogManager* log = &m_log;
    m_notifier.notify(QStringLiteral("Quillmark"), batchText(processed, failed), [log](const QString& error) {
        if (!error.isEmpty())
            log->log(localizedFormat("Notification could not be displayed: %@", serviceFailure(error)), LogLevel::warning);
    });
}
