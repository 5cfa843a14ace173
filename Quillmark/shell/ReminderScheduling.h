#pragma once

#include <QObject>

class KnowledgeBaseStore;
class ReminderCenter;
class UserDefaults;

// The application's part in the reminders: the centre delivers pending ones where no user
// systemd does, and every knowledge store's reminders are planned anew off the GUI thread after
// start-up (when a knowledge base exists) and whenever the time of day ("erinnerungsMinuten")
// changes.
class ReminderScheduling : public QObject {
    Q_OBJECT
public:
    ReminderScheduling(KnowledgeBaseStore& store, UserDefaults& defaults, ReminderCenter& center, QObject* parent = nullptr);
    // The application's one, on its own store, defaults and centre.
    static void startShared(UserDefaults& defaults);

    // Call once.
    void start();

signals:
    // A planning finished with that many reminders scheduled (queued to this object's thread).
    void planned(int count);

private:
    void plan();

    KnowledgeBaseStore& m_store;
    UserDefaults& m_defaults;
    ReminderCenter& m_center;
};
