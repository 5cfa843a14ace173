#pragma once

#include <QString>

class DesktopNotifier;
class LogManager;
class UserDefaults;

// The end-of-batch notification and the question whether notifications can be shown.
class NotificationManager {
public:
    NotificationManager(DesktopNotifier& notifier, LogManager& log, UserDefaults& defaults);
    static NotificationManager& shared();

    // Asks the notification server for its capabilities; failures become warnings in the log.
    void requestAuthorizationIfNeeded();
    // Posts the batch's notification while "notificationsEnabled" is on.
    void notifyBatchComplete(int processed, int failed);
    // The notification's body for a batch.
    static QString batchText(int processed, int failed);

private:
    DesktopNotifier& m_notifier;
    LogManager& m_log;
    UserDefaults& m_defaults;
};
