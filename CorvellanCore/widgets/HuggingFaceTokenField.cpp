/*
 * Loads a stored token into a masked line edit and writes the user's edits back. Edits set m_dirty
 * and restart a timer; the timer, the end of editing and the destructor lead to storeNow, which
 * queues a write on the one-thread pool. The load is queued first, so it runs before any write,
 * and results return to the GUI thread through qApp.
 */
#include "widgets/HuggingFaceTokenField.h"

#include "foundation/MessageFormat.h"
#include "content/SharedModelCache.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QPointer>
#include <QThreadPool>
#include <QVBoxLayout>

namespace {

const QString hubHost = QStringLiteral("huggingface.co");

} // namespace

HuggingFaceTokenField::HuggingFaceTokenField(QWidget* parent)
    : QWidget(parent)
    , m_edit(new QLineEdit(this))
    , m_note(new QLabel(this))
    , m_worker(new QThreadPool(this))
{
    // One worker: stores happen in the order the user typed.
    m_worker->setMaxThreadCount(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    auto* title = new QLabel(MessageFormat::localized("Hugging Face token (optional)"), this);
    title->setBuddy(m_edit);
    layout->addWidget(title);

    m_edit->setEchoMode(QLineEdit::Password);
    m_edit->setPlaceholderText(QStringLiteral("hf_\u2026"));
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSize(11);
    m_edit->setFont(mono);
    m_edit->setObjectName(QStringLiteral("huggingface-token"));
    m_edit->setAccessibleName(title->text());
    m_edit->setClearButtonEnabled(true);
    layout->addWidget(m_edit);

    auto* caption = new QLabel(MessageFormat::localizedFormat("Only needed for models that require a Hugging Face account. The token "
                                                              "stays on this computer and is only sent to %@.",
                                                              hubHost),
                               this);
    caption->setWordWrap(true);
    caption->setForegroundRole(QPalette::PlaceholderText);
    QFont small = caption->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    caption->setFont(small);
    layout->addWidget(caption);

    m_note->setWordWrap(true);
    m_note->setText(MessageFormat::localized("No secret store is available: the token is kept for this session only."));
    m_note->setVisible(false);
    layout->addWidget(m_note);

    m_delay.setSingleShot(true);
    m_delay.setInterval(storeDelayMs);
    connect(&m_delay, &QTimer::timeout, this, &HuggingFaceTokenField::storeNow);
    // Only the user's edits store; filling in the loaded token does not.
    connect(m_edit, &QLineEdit::textEdited, this, [this] {
        m_dirty = true;
        // start() on a running timer begins the 400 ms again, so a burst of typing leads to one
        // write after the last key.
        m_delay.start();
    });
    connect(m_edit, &QLineEdit::editingFinished, this, &HuggingFaceTokenField::storeNow);

    QPointer<HuggingFaceTokenField> self(this);
    m_worker->start([self] {
        const QString token = SharedModelCache::storedToken().value_or(QString());
        // Widgets may be touched only on the GUI thread, so the worker posts the result there. The
        // target is qApp because the field may be gone by then, in which case self is null.
        QMetaObject::invokeMethod(qApp, [self, token] {
            if (!self)
                return;
            if (!self->m_dirty)
                self->m_edit->setText(token);
            emit self->loaded();
        });
    });
}

HuggingFaceTokenField::~HuggingFaceTokenField()
{
    // Queues an edit still waiting in the typing pause, then blocks until the queued work has
    // ended. The replies posted to qApp find self null and do nothing.
    storeNow();
    m_worker->waitForDone();
}

void HuggingFaceTokenField::storeNow()
{
    // When Return ends the editing 100 ms after the last key, the write starts at once and the
    // remaining 300 ms are dropped.
    m_delay.stop();
    if (!m_dirty)
        return;
    // Cleared before the write is queued, so an edit made during the write sets it again and gets
    // a write of its own.
    m_dirty = false;
    const QString token = m_edit->text();
    QPointer<HuggingFaceTokenField> self(this);
    m_worker->start([self, token] {
        const SecretStore::WriteResult result = SharedModelCache::storeToken(token);
        QMetaObject::invokeMethod(qApp, [self, result] {
            if (!self)
                return;
            // Decided anew after each write, so the note disappears when a later one gives another
            // result.
            self->m_note->setVisible(result == SecretStore::WriteResult::keptForThisRun);
            emit self->stored();
        });
    });
}

void HuggingFaceTokenField::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The settings page opens without the keyboard in this field.
    QTimer::singleShot(0, this, [this] {
        if (m_edit->hasFocus())
            m_edit->clearFocus();
    });
}
