#pragma once

#include <QObject>

class LogManager;
class SleepInhibitor;
class UserDefaults;

// Keeps the computer awake while "preventSleep" is on, so a watched folder is served around the
// clock (sleep only; the screen may still go dark). Active once the first of the inhibitor's locks
// (login1, desktop portal) is held; one warning when neither can be had.
class SleepPreventer : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isActive READ isActive NOTIFY activeChanged)
public:
    SleepPreventer(SleepInhibitor& inhibitor, LogManager& log, UserDefaults& defaults, QObject* parent = nullptr);
    static SleepPreventer& shared();

    // Begins or ends the lock to match the setting.
    void applyCurrentSetting();
    bool isActive() const { return m_active; }

signals:
    void activeChanged(bool active);

private:
    void stop();

    SleepInhibitor& m_inhibitor;
    LogManager& m_log;
    UserDefaults& m_defaults;
    bool m_active = false;
};
