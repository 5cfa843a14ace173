/*
 * Passes reads, writes and removals of secrets to a backend that turns each into one QtKeychain
 * job, and keeps in memory what the backend could not take. A call goes from the store to the
 * backend and on to runJob(), which either runs the job in a local event loop or queues it to the
 * application thread and waits on a semaphore. answerOf() then reduces the result to ok, notFound
 * or unavailable. The store's mutex covers its backend pointer, the values of this run and the
 * last known state.
 */
#include "platform/SecretStore.h"

#include "foundation/CoreIdentity.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSemaphore>
#include <QThread>
#include <QMutexLocker>
#include <QTimer>

#include <qt6keychain/keychain.h>

namespace {

// error starts as NoError, so it means nothing until finished is true; that flag alone tells an
// answer from a time-out.
struct JobOutcome {
    bool finished = false;
    QKeychain::Error error = QKeychain::NoError;
    QString errorString;
    QString value;
};

// Starts the job (which deletes itself when done) and waits for it in a local event loop.
JobOutcome runJobHere(QKeychain::Job* job, int timeoutMs)
{
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    QEventLoop loop;
    auto outcome = std::make_shared<JobOutcome>();
    // The loop is the connection's context object: when a time-out leaves this function and
    // destroys the loop, Qt drops the connection, and a late answer cannot call quit() on it.
    QObject::connect(job, &QKeychain::Job::finished, &loop, [outcome, &loop](QKeychain::Job* done) {
        outcome->finished = true;
        outcome->error = done->error();
        outcome->errorString = done->errorString();
        // Only a read job carries a value; for writes and removals the cast gives null and value
        // stays empty.
        if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(done))
            outcome->value = read->textData();
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    job->start();
    // A quit() before exec() is lost, so a job that already finished inside start() must not enter
    // the loop, or it would sit there until the timer fires.
    if (!outcome->finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Without this the untouched NoError would turn a time-out into an ok answer with an empty
    // value.
    if (!outcome->finished) {
        outcome->error = QKeychain::OtherError;
        outcome->errorString = QStringLiteral("the Secret Service did not answer in time");
    }
    return *outcome;
}

// The Secret Service backends answer through GLib callbacks on the process's main context, which
// the application thread runs once its event loop is up. A job started on another thread would
// then be finished on the application thread while its own thread still uses it, so jobs of other
// threads are made and run on the application thread, and the calling thread waits for the answer.
JobOutcome runJob(std::function<QKeychain::Job*()> make, int timeoutMs)
{
    QCoreApplication* app = QCoreApplication::instance();
    // Without an application object there is no other thread to hand the job to, so it runs here
    // as well.
    if (!app || QThread::currentThread() == app->thread())
        return runJobHere(make(), timeoutMs);
    struct Shared {
        QMutex mutex;
        JobOutcome outcome;
        QSemaphore done;
    };
    // Owned by the waiting caller and the queued lambdas together, so an answer that comes after
    // the caller gave up still writes into live memory.
    auto shared = std::make_shared<Shared>();
    // Nothing happens until the application thread's event loop reaches this call, and that delay
    // counts against timeoutMs: if the thread is busy for 5 s of 120 s, 115 s remain for the
    // service.
    QMetaObject::invokeMethod(app, [shared, make] {
        QKeychain::Job* job = make();
        job->setAutoDelete(true);
        job->setInsecureFallback(false);
        QObject::connect(job, &QKeychain::Job::finished, [shared](QKeychain::Job* done) {
            {
                // The inner scope unlocks before the semaphore is released, so the woken caller
                // does not run straight into a held mutex.
                QMutexLocker lock(&shared->mutex);
                shared->outcome.finished = true;
                shared->outcome.error = done->error();
                shared->outcome.errorString = done->errorString();
                if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(done))
                    shared->outcome.value = read->textData();
            }
            shared->done.release();
        });
        job->start();
    }, Qt::QueuedConnection);
    // The result is ignored on purpose: finished, read under the lock, decides, so an answer that
    // lands just after the time-out is still used.
    shared->done.tryAcquire(1, timeoutMs);
    QMutexLocker lock(&shared->mutex);
    JobOutcome outcome = shared->outcome;
    if (!outcome.finished) {
        outcome.error = QKeychain::OtherError;
        outcome.errorString = QStringLiteral("the Secret Service did not answer in time");
    }
    return outcome;
}

SecretBackend::Answer answerOf(const JobOutcome& o)
{
    switch (o.error) {
    case QKeychain::NoError:
        return { SecretBackend::Outcome::ok, o.value, QString() };
    case QKeychain::EntryNotFound:
        return { SecretBackend::Outcome::notFound, QString(), QString() };
    // Takes in every other QtKeychain error, including the OtherError set on a time-out, and
    // always supplies a message.
    default:
        return { SecretBackend::Outcome::unavailable, QString(), o.errorString.isEmpty() ? QStringLiteral("the Secret Service failed") : o.errorString };
    }
}

} // namespace

KeychainSecretBackend::KeychainSecretBackend(QString service, int timeoutMs)
    : m_service(std::move(service))
    , m_timeoutMs(timeoutMs)
{
}

SecretBackend::Answer KeychainSecretBackend::read(const QString& key)
{
    // The lambda copies the service name and key instead of capturing this, because a queued call
    // can still run after the wait has timed out.
    return answerOf(runJob([service = m_service, key] {
        auto* job = new QKeychain::ReadPasswordJob(service);
        job->setKey(key);
        return job;
    }, m_timeoutMs));
}

SecretBackend::Answer KeychainSecretBackend::write(const QString& key, const QString& value)
{
    // unavailable after a time-out means that no answer came in time; the job is not cancelled by
    // it.
    return answerOf(runJob([service = m_service, key, value] {
        auto* job = new QKeychain::WritePasswordJob(service);
        job->setKey(key);
        job->setTextData(value);
        return job;
    }, m_timeoutMs));
}

SecretBackend::Answer KeychainSecretBackend::remove(const QString& key)
{
    return answerOf(runJob([service = m_service, key] {
        auto* job = new QKeychain::DeletePasswordJob(service);
        job->setKey(key);
        return job;
    }, m_timeoutMs));
}

// ---------------------------------------------------------------------------------------------

SecretStore::SecretStore(std::shared_ptr<SecretBackend> backend)
    : m_backend(std::move(backend))
{
}

SecretStore& SecretStore::shared()
{
    // Built once, on the first call, even if several threads arrive together. Creating the backend
    // only stores its settings; the service is first contacted by a read, write or removal.
    static SecretStore store([] {
        // Items are filed under this name, so changing it would leave the ones already saved out
        // of reach.
        QString service = CoreIdentity::bundleIdentifier();
        if (service.isEmpty())
            service = QStringLiteral("com.veltane.quillmark");
        return std::make_shared<KeychainSecretBackend>(service);
    }());
    return store;
}

std::shared_ptr<SecretBackend> SecretStore::setSharedBackend(std::shared_ptr<SecretBackend> backend)
{
    SecretStore& store = shared();
    QMutexLocker lock(&store.m_mutex);
    // A call already under way holds its own shared_ptr, so the old backend stays alive until that
    // call returns.
    std::shared_ptr<SecretBackend> old = std::move(store.m_backend);
    store.m_backend = std::move(backend);
    store.m_thisRun.clear();
    store.m_available = true;
    store.m_lastError.clear();
    return old;
}

void SecretStore::noteAnswer(const SecretBackend::Answer& answer)
{
    // The caller must hold m_mutex. notFound counts as available, since the service did answer.
    m_available = answer.outcome != SecretBackend::Outcome::unavailable;
    m_lastError = m_available ? QString() : answer.error;
}

// The lock guards the store's own state only, never a call to the backend: a backend call made on
// a worker thread waits for the GUI thread, and a GUI-thread call waiting for this lock meanwhile
// would hold both up until the Secret Service's time-out.
std::optional<QString> SecretStore::read(const QString& key)
{
    std::shared_ptr<SecretBackend> backend;
    {
        QMutexLocker lock(&m_mutex);
        // A kept removal is an entry holding an empty optional, so it returns nothing here without
        // asking the service, which may still have the old value.
        if (const auto kept = m_thisRun.constFind(key); kept != m_thisRun.constEnd())
            return *kept;
        backend = m_backend;
    }
    const SecretBackend::Answer answer = backend->read(key);
    QMutexLocker lock(&m_mutex);
    noteAnswer(answer);
    // An empty stored value reads as no value, in line with write(), which turns an empty value
    // into a removal.
    if (answer.outcome == SecretBackend::Outcome::ok && !answer.value.isEmpty())
        return answer.value;
    return std::nullopt;
}

SecretStore::WriteResult SecretStore::write(const QString& key, const QString& value)
{
    if (value.isEmpty())
        return remove(key);
    const SecretBackend::Answer answer = backend()->write(key, value);
    QMutexLocker lock(&m_mutex);
    noteAnswer(answer);
    if (answer.outcome == SecretBackend::Outcome::ok) {
        // The service now has the newest value; a copy left here would hide it from read().
        m_thisRun.remove(key);
        return WriteResult::stored;
    }
    m_thisRun.insert(key, value);
    return WriteResult::keptForThisRun;
}

SecretStore::WriteResult SecretStore::remove(const QString& key)
{
    const SecretBackend::Answer answer = backend()->remove(key);
    QMutexLocker lock(&m_mutex);
    noteAnswer(answer);
    // notFound is a success too: the item is gone either way.
    if (answer.outcome != SecretBackend::Outcome::unavailable) {
        m_thisRun.remove(key);
        return WriteResult::stored;
    }
    // Inserted rather than erased, so that read() can tell a removed key from one it has never
    // seen.
    m_thisRun.insert(key, std::nullopt);
    return WriteResult::keptForThisRun;
}

std::shared_ptr<SecretBackend> SecretStore::backend() const
{
    // QMutex is not recursive, so callers must not hold m_mutex here.
    QMutexLocker lock(&m_mutex);
    return m_backend;
}

bool SecretStore::isAvailable() const
{
    QMutexLocker lock(&m_mutex);
    return m_available;
}

QString SecretStore::lastError() const
{
    QMutexLocker lock(&m_mutex);
    return m_lastError;
}
