#include "Quillmark/shell/SleepPreventer.h"

#include "foundation/LogManager.h"
#include "foundation/MessageFormat.h"
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"
#include "platform/SleepInhibitor.h"

#include <QDBusConnection>

using MessageFormat::localized;
using MessageFormat::localizedFormat;

SleepPreventer::SleepPreventer(SleepInhibitor& inhibitor, LogManager& log, UserDefaults& defaults, QObject* parent)
    : QObject(parent)
    , m_inhibitor(inhibitor)
    , m_log(log)
    , m_defaults(defaults)
{
    connect(&m_inhibitor, &SleepInhibitor::acquired, this, [this] {
        m_active = true;
        emit activeChanged(true);
        m_log.log(localized("Sleep prevention on – this computer stays awake while Quillmark is running."), LogLevel::info);
    });
    connect(&m_inhibitor, &SleepInhibitor::failed, this, [this](const QString& error) {
        m_log.log(localizedFormat("Sleep prevention is not available: %@", error), LogLevel::warning);
    });
}

SleepPreventer& SleepPreventer::shared()
{
    static SleepInhibitor* inhibitor = new SleepInhibitor(QDBusConnection::systemBus(), QDBusConnection::sessionBus());
    static SleepPreventer* preventer = new SleepPreventer(*inhibitor, LogManager::shared(), UserDefaults::standard());
    return *preventer;
}

void SleepPreventer::applyCurrentSetting()
{
    if (!m_defaults.boolValue(SettingsKeys::preventSleep)) {
        stop();
        return;
    }
    m_inhibitor.acquire(QStringLiteral("Quillmark: watched folder"));
}

void SleepPreventer::stop()
{
    const bool wasActive = m_active;
    m_inhibitor.release();
    if (!wasActive)
        return;
    m_active = false;
    emit activeChanged(false);
    m_log.log(localized("Sleep prevention off – this computer may go to sleep again."), LogLevel::info);
}
