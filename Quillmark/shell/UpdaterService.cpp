#include "Quillmark/shell/UpdaterService.h"

#include "Quillmark/BuildConfiguration.h"
#include "widgets/Seams.h"
#include "foundation/LogManager.h"
#include "foundation/MessageFormat.h"
#include "foundation/UserDefaults.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <cmath>

using MessageFormat::localized;
using MessageFormat::localizedFormat;

namespace {

QPointer<UpdaterService>& replacement()
{
    static QPointer<UpdaterService> service;
    return service;
}

} // namespace

UpdaterService::UpdaterService(Setup setup, UserDefaults& defaults, LogManager& log, QObject* parent)
    : QObject(parent)
    , m_setup(std::move(setup))
    , m_defaults(defaults)
    , m_log(log)
{
    m_automaticTimer.setSingleShot(true);
    connect(&m_automaticTimer, &QTimer::timeout, this, [this] {
        if (automatisch() && !m_checker.isChecking())
            start(false);
    });
    connect(&m_checker, &UpdateChecker::finished, this, &UpdaterService::checkFinished);
    connect(&m_checker, &UpdateChecker::checkingChanged, this, &UpdaterService::stateChanged);
    // Another writer of the settings file (or a second settings window) changes the switch.
    connect(&m_defaults, &UserDefaults::valueChanged, this, [this](const QString& key) {
        if (key == automaticChecksKey) {
            emit automatischChanged(automatisch());
            scheduleAutomaticCheck();
        } else if (key == lastCheckTimeKey) {
            emit stateChanged();
        }
    });
    scheduleAutomaticCheck();
}

UpdaterService::~UpdaterService()
{
    m_checker.disconnect(this);
}

UpdaterService& UpdaterService::shared()
{
    if (UpdaterService* service = replacement())
        return *service;
    static QPointer<UpdaterService> own;
    if (!own) {
        Setup setup { BuildConfiguration::updateFeedURL(), QStringLiteral(QUILLMARK_VERSION), BuildConfiguration::buildNumber() };
        // Owned by the application object, so its network layer goes before Qt does.
        own = new UpdaterService(std::move(setup), UserDefaults::standard(), LogManager::shared(), QCoreApplication::instance());
    }
    return *own;
}

void UpdaterService::setShared(UpdaterService* service) { replacement() = service; }

QString UpdaterService::fassung(const QString& version, const QString& build)
{
    // A build without a build number shows the version alone.
    const QString shown = version.isEmpty() ? QStringLiteral("?") : version;
    return build.isEmpty() ? shown : QStringLiteral("%1 (%2)").arg(shown, build);
}

bool UpdaterService::automatisch() const { return m_defaults.boolValue(automaticChecksKey); }

void UpdaterService::setAutomatisch(bool on)
{
    // Written only when it differs, so showing the switch never creates the key.
    if (automatisch() == on)
        return;
    m_defaults.setBool(automaticChecksKey, on);
}

std::optional<Date> UpdaterService::lastUpdateCheckDate() const
{
    const QVariant stored = m_defaults.object(lastCheckTimeKey);
    if (!stored.isValid())
        return std::nullopt;
    bool ok = false;
    const double seconds = stored.toDouble(&ok);
    if (!ok || !std::isfinite(seconds))
        return std::nullopt;
    return Date(seconds);
}

void UpdaterService::checkForUpdates()
{
    if (!istEingerichtet())
        return;
    if (m_checker.isChecking()) {
        m_userInitiated = true;
        return;
    }
    start(true);
}

void UpdaterService::start(bool userInitiated)
{
    m_automaticTimer.stop();
    m_userInitiated = userInitiated;
    m_checker.start(QUrl(m_setup.feedURL.trimmed()), m_setup.version);
}

void UpdaterService::scheduleAutomaticCheck()
{
    if (!istEingerichtet() || !automatisch()) {
        m_automaticTimer.stop();
        return;
    }
    if (m_checker.isChecking())
        return;
    double wait = 0;
    if (const std::optional<Date> last = lastUpdateCheckDate())
        wait = std::clamp(automaticCheckInterval - Date::now().timeIntervalSince(*last), 0.0, automaticCheckInterval);
    m_automaticTimer.start(int(std::lround(wait * 1000)));
}

void UpdaterService::checkFinished(const UpdateCheckResult& result)
{
    const bool userInitiated = m_userInitiated;
    m_userInitiated = false;
    m_defaults.setDouble(lastCheckTimeKey, Date::now().timeIntervalSinceReferenceDate());
    switch (result.outcome) {
    case UpdateCheckResult::Outcome::updateAvailable:
        m_log.log(localizedFormat("Update available: Quillmark %@.", result.newest->version), LogLevel::info);
        break;
    case UpdateCheckResult::Outcome::upToDate:
        break;
    case UpdateCheckResult::Outcome::failed:
        m_log.log(localizedFormat("Update check failed: %@", result.error), LogLevel::warning);
        break;
    }
    emit stateChanged();
    scheduleAutomaticCheck();
    if ((userInitiated || result.outcome == UpdateCheckResult::Outcome::updateAvailable) && m_presenter)
        m_presenter(result, userInitiated);
}

void UpdaterService::showResult(const UpdateCheckResult& result, bool)
{
    auto* box = new QMessageBox;
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(QStringLiteral("update-result"));
    box->setWindowTitle(localized("Software Update"));
    box->setTextFormat(Qt::PlainText);
    switch (result.outcome) {
    case UpdateCheckResult::Outcome::updateAvailable: {
        box->setIcon(QMessageBox::Information);
        box->setText(localizedFormat("Quillmark %1$@ is available – you have %2$@.", result.newest->version, result.installedVersion));
        box->setInformativeText(localized("Nothing is downloaded or installed by Quillmark: get the new version from its page."));
        const QUrl page = result.newest->page;
        if (page.isValid()) {
            QPushButton* open = box->addButton(localized("Open Download Page"), QMessageBox::AcceptRole);
            QObject::connect(open, &QPushButton::clicked, box, [page] { UrlOpener::shared().open(page); });
        }
        box->addButton(localized("Later"), QMessageBox::RejectRole);
        break;
    }
    case UpdateCheckResult::Outcome::upToDate:
        box->setIcon(QMessageBox::Information);
        box->setText(localized("Quillmark is up to date."));
        box->setInformativeText(localizedFormat("Version %@ is the newest version.", result.installedVersion));
        box->addButton(QMessageBox::Ok);
        break;
    case UpdateCheckResult::Outcome::failed:
        box->setIcon(QMessageBox::Warning);
        box->setText(localized("The update check failed."));
        box->setInformativeText(result.error);
        box->addButton(QMessageBox::Ok);
        break;
    }
    // The error and the versions come from outside: never rich text.
    if (auto* informative = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextFormat(Qt::PlainText);
    box->show();
    box->raise();
    box->activateWindow();
}
