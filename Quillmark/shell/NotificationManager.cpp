#include "Quillmark/shell/NotificationManager.h"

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

void NotificationManager::requestAuthorizationIfNeeded()
{
    LogManager* log = &m_log;
    m_notifier.requestCapabilities([log](const QString& error) {
        if (!error.isEmpty())
            log->log(localizedFormat("Could not request notification permission: %@", error), LogLevel::warning);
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
            log->log(localizedFormat("Notification could not be displayed: %@", error), LogLevel::warning);
    });
}
