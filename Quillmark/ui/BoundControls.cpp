/*
 * Keeps input fields and their stored values in step. The two defaults controls write to
 * UserDefaults on each user edit and reload when valueChanged names their key. The secret field
 * reads and writes on pool threads instead: read() fills in the text when the value arrives, and
 * commit() starts a write when editing ends, the key changes or the field is destroyed. Started
 * writes gather in one list shared by the secret fields, which waitForPendingWrites() takes over
 * and waits out.
 */
#include "Quillmark/ui/BoundControls.h"

#include "foundation/UserDefaults.h"
#include "platform/SecretStore.h"

#include <QCoreApplication>
#include <QFutureSynchronizer>
#include <QThread>
#include <QMutex>
#include <QSignalBlocker>
#include <QtConcurrent>

DefaultsCheckBox::DefaultsCheckBox(const QString& text, const QString& key, bool fallback, QWidget* parent,
                                   UserDefaults* defaults)
    : QCheckBox(text, parent)
    , m_defaults(defaults ? *defaults : UserDefaults::standard())
    , m_key(key)
    , m_fallback(fallback)
{
    load();
    connect(this, &QCheckBox::toggled, this, [this](bool on) { m_defaults.setBool(m_key, on); });
    connect(&m_defaults, &UserDefaults::valueChanged, this, [this](const QString& changed) {
        if (changed == m_key)
            load();
    });
}

void DefaultsCheckBox::load()
{
    // Without the blocker, setChecked() would emit toggled() and store the fallback as if the user
    // had chosen it.
    const QSignalBlocker blocker(this);
    setChecked(m_defaults.contains(m_key) ? m_defaults.boolValue(m_key) : m_fallback);
}

DefaultsLineEdit::DefaultsLineEdit(const QString& key, const QString& fallback, QWidget* parent, UserDefaults* defaults)
    : QLineEdit(parent)
    , m_defaults(defaults ? *defaults : UserDefaults::standard())
    , m_key(key)
    , m_fallback(fallback)
{
    load();
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) { m_defaults.setString(m_key, text); });
    connect(&m_defaults, &UserDefaults::valueChanged, this, [this](const QString& changed) {
        // The field's own writes also come back through this signal; skipping them while it has
        // focus leaves the text and cursor to the user.
        if (changed == m_key && !hasFocus())
            load();
    });
}

void DefaultsLineEdit::setKey(const QString& key, const QString& fallback)
{
    m_key = key;
    m_fallback = fallback;
    load();
}

void DefaultsLineEdit::load()
{
    const QString value = m_defaults.stringValue(m_key, m_fallback);
    if (value != text())
        setText(value);
}

namespace {
QMutex pendingMutex;
QFutureSynchronizer<void>& pendingWrites()
{
    static QFutureSynchronizer<void> synchronizer;
    return synchronizer;
}
} // namespace

SecretLineEdit::SecretLineEdit(const QString& key, QWidget* parent, Reader reader, Writer writer)
    : QLineEdit(parent)
    , m_key(key)
    , m_reader(reader ? std::move(reader) : Reader([](const QString& k) { return SecretStore::shared().read(k).value_or(QString()); }))
    , m_writer(writer ? std::move(writer) : Writer([](const QString& k, const QString& v) { SecretStore::shared().write(k, v); }))
{
    setEchoMode(QLineEdit::Password);
    connect(this, &QLineEdit::textEdited, this, [this] { m_userEdited = true; });
    connect(this, &QLineEdit::editingFinished, this, &SecretLineEdit::commit);
    read();
}

SecretLineEdit::~SecretLineEdit()
{
    // Leaving the page or closing the window ends editing too.
    commit();
}

void SecretLineEdit::setKey(const QString& key)
{
    // The old key must still be in place here, or a pending edit would be written under the new
    // one.
    commit();
    m_key = key;
    read();
}

void SecretLineEdit::read()
{
    m_userEdited = false;
    if (m_readWatcher)
        m_readWatcher->disconnect(this);
    m_readWatcher = new QFutureWatcher<QString>(this);
    auto* watcher = m_readWatcher;
    connect(watcher, &QFutureWatcher<QString>::finished, this, [this, watcher] {
        // A value that arrives during an uncommitted edit is dropped, so it can't replace what the
        // user is typing.
        if (watcher == m_readWatcher && !m_userEdited) {
            m_committed = watcher->result();
            setText(m_committed);
            emit loaded();
        }
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run([reader = m_reader, key = m_key] { return reader(key); }));
}

void SecretLineEdit::commit()
{
    // With m_userEdited cleared below, a repeated call does nothing, such as the destructor's
    // after editingFinished.
    if (!m_userEdited || text() == m_committed)
        return;
    m_committed = text();
    m_userEdited = false;
    // The task holds its own copies of writer, key and value, so it can finish after the field is
    // gone.
    QFuture<void> future = QtConcurrent::run([writer = m_writer, key = m_key, value = m_committed] { writer(key, value); });
    {
        QMutexLocker locker(&pendingMutex);
        pendingWrites().addFuture(future);
    }
    // The watcher has no parent, so it outlives the field and deletes itself once the write is
    // done.
    auto* watcher = new QFutureWatcher<void>;
    connect(watcher, &QFutureWatcher<void>::finished, watcher, &QObject::deleteLater);
    if (!signalsBlocked())
        connect(watcher, &QFutureWatcher<void>::finished, this, &SecretLineEdit::written);
    watcher->setFuture(future);
}

void SecretLineEdit::waitForPendingWrites()
{
    QList<QFuture<void>> futures;
    {
        // The futures are copied out and the lock released before waiting, because a commit() run
        // by processEvents() takes the same mutex and would deadlock.
        QMutexLocker locker(&pendingMutex);
        futures = pendingWrites().futures();
        pendingWrites().clearFutures();
    }
    // The secret store's answers arrive through this thread's event loop: keep it turning.
    for (auto& future : futures)
        while (!future.isFinished()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(2);
        }
}
