#pragma once

#include "Quillmark/shell/UpdateChecker.h"
#include "foundation/Date.h"

#include <QLatin1String>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

class LogManager;
class UserDefaults;

// The application's update service: user-initiated and automatic checks of the update feed, the
// installed version for display, the last check's date and whether a check can start now. It
// reports what the feed offers and installs nothing (there is nothing to download automatically).
// Made on first use (the settings window or "Check for Updates…"); automatic checks start with it.
class UpdaterService : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool automatisch READ automatisch WRITE setAutomatisch NOTIFY automatischChanged)
public:
    // The checker's own settings, kept in the user defaults under the names of the update
    // framework the original uses.
    static constexpr QLatin1String automaticChecksKey { "SUEnableAutomaticChecks" };
    static constexpr QLatin1String lastCheckTimeKey { "SULastCheckTime" };
    // Automatic checks run at most once a day.
    static constexpr double automaticCheckInterval = 86400.0;

    struct Setup {
        QString feedURL; // empty: no feed, no checks
        QString version; // the installed version
        QString build;   // its build number; may be empty
    };
    // How a finished check is shown; user-initiated checks show every outcome, automatic ones
    // only an available update.
    using Presenter = std::function<void(const UpdateCheckResult& result, bool userInitiated)>;

    UpdaterService(Setup setup, UserDefaults& defaults, LogManager& log, QObject* parent = nullptr);
    ~UpdaterService() override;

    // The process's service (the build's feed, version and build number), made on first use.
    static UpdaterService& shared();
    // Puts another service in place of shared() (tests); nullptr brings the process's own back.
    static void setShared(UpdaterService* service);

    // The feed is configured.
    bool istEingerichtet() const { return !m_setup.feedURL.trimmed().isEmpty(); }
    // "1.4 (27)": the version and the build number, each "?" when missing.
    QString fassung() const { return fassung(m_setup.version, m_setup.build); }
    static QString fassung(const QString& version, const QString& build);

    bool automatisch() const;
    void setAutomatisch(bool on);

    // When the last check finished; nothing before the first.
    std::optional<Date> lastUpdateCheckDate() const;
    // A configured feed and no check running.
    bool canCheckForUpdates() const { return istEingerichtet() && !m_checker.isChecking(); }
    // A user-initiated check; its outcome is shown whatever it is. While an automatic check
    // runs, that one's outcome is shown instead of starting a second.
    void checkForUpdates();

    UpdateChecker& checker() { return m_checker; }
    void setPresenter(Presenter presenter) { m_presenter = std::move(presenter); }
    // The message box of a check's outcome (the presenter unless replaced).
    static void showResult(const UpdateCheckResult& result, bool userInitiated);

signals:
    void automatischChanged(bool on);
    // The last check date or canCheckForUpdates changed.
    void stateChanged();

private:
    void start(bool userInitiated);
    void scheduleAutomaticCheck();
    void checkFinished(const UpdateCheckResult& result);

    Setup m_setup;
    UserDefaults& m_defaults;
    LogManager& m_log;
    UpdateChecker m_checker;
    QTimer m_automaticTimer;
    Presenter m_presenter = &UpdaterService::showResult;
    bool m_userInitiated = false;
};
