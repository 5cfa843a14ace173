#include "Quillmark/shell/ReminderScheduling.h"

#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"
#include "knowledge/KnowledgeBaseStore.h"
#include "platform/ReminderCenter.h"
#include "reminders/ReminderPlanning.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QtConcurrent>

ReminderScheduling::ReminderScheduling(KnowledgeBaseStore& store, UserDefaults& defaults, ReminderCenter& center, QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_defaults(defaults)
    , m_center(center)
{
}

void ReminderScheduling::startShared(UserDefaults& defaults)
{
    static auto* scheduling = new ReminderScheduling(KnowledgeBaseStore::shared(), defaults, ReminderCenter::shared(),
                                                     QCoreApplication::instance());
    scheduling->start();
}

void ReminderScheduling::start()
{
    connect(&m_defaults, &UserDefaults::valueChanged, this, [this](const QString& key) {
        if (key == SettingsKeys::erinnerungsMinuten)
            plan();
    });
    m_center.startInProcessDelivery();
    plan();
}

void ReminderScheduling::plan()
{
    // Nothing to plan while there is no knowledge base (asking the store would create one).
    if (!QFileInfo::exists(m_store.mainDatabasePath()))
        return;
    QPointer<ReminderScheduling> self(this);
    (void)QtConcurrent::run([this, self] {
        const int count = ReminderPlanning::planAll(m_store, m_defaults, m_center, Date::now());
        QMetaObject::invokeMethod(QCoreApplication::instance(), [self, count] {
            if (self)
                emit self->planned(count);
        }, Qt::QueuedConnection);
    });
}
