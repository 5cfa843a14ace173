/*
 * Hosts the processing view and the menus, and makes the setup sheet follow the onboarding
 * presenter. The presenter's flag is the one source of truth: the menu item, completing the
 * assistant and dismissing the sheet merely set it, and followOnboarding opens or closes the sheet
 * to match. That method runs on each change of the flag and after the window is shown. Menu items
 * call the functions in Commands or the shared openers, and an empty function leaves its item
 * without effect.
 */
#include "Quillmark/shell/MainWindow.h"

#include "Quillmark/BuildConfiguration.h"
#include "Quillmark/CrashReporter.h"
#include "Quillmark/shell/OnboardingPresenter.h"
#include "Quillmark/shell/ProcessingView.h"
#include "Quillmark/shell/ShellPorts.h"
#include "widgets/Seams.h"
#include "Quillmark/ui/Werbung.h"
#include "foundation/MessageFormat.h"
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"

#include <QCloseEvent>
#include <QDialog>
#include <QMenuBar>
#include <QTimer>

using MessageFormat::localized;

namespace {
// Empty until setSheetFactory is called; until then followOnboarding shows no sheet, even when the
// presenter asks for one.
MainWindow::SheetFactory& sheetFactory()
{
    static MainWindow::SheetFactory factory;
    return factory;
}
} // namespace

void MainWindow::setSheetFactory(SheetFactory factory) { sheetFactory() = std::move(factory); }

// Pipeline, presenter and settings are kept as references and must outlive the window. m_defaults
// is declared before m_view and so bound first, which matters because the view is given its
// address.
MainWindow::MainWindow(PipelinePort& pipeline, LogManager& log, OnboardingPresenter& onboarding, Commands commands,
                       WatchStatusPort* watch, UserDefaults* defaults)
    : m_pipeline(pipeline)
    , m_onboarding(onboarding)
    , m_defaults(defaults ? *defaults : UserDefaults::standard())
    , m_commands(std::move(commands))
    , m_view(new ProcessingView(pipeline, log, watch, nullptr, &m_defaults))
{
    setObjectName(QStringLiteral("main"));
    setWindowTitle(localized("Quillmark"));
    setCentralWidget(m_view);
    resize(defaultWidth, defaultHeight);
    buildMenus();
    connect(&m_onboarding, &OnboardingPresenter::presentedChanged, this, &MainWindow::followOnboarding);
}

void MainWindow::buildMenus()
{
    QMenu* app = menuBar()->addMenu(localized("&Quillmark"));
    app->addAction(localized("About Quillmark"), this, [this] {
        if (m_commands.about)
            m_commands.about();
    });
    app->addAction(localized("Check for Updates…"), this, [this] {
        if (m_commands.checkForUpdates)
            m_commands.checkForUpdates();
    });
    app->addSeparator();
    app->addAction(localized("Setup Assistant…"), this, [this] {
        m_onboarding.setPresented(true);
        raise();
        activateWindow();
    });
    app->addSeparator();
    QAction* settings = app->addAction(localized("Settings…"), this, [] { SettingsOpener::open(); });
    settings->setShortcut(QKeySequence::Preferences);
    app->addSeparator();
    QAction* quit = app->addAction(localized("Quit Quillmark"), this, [this] {
        if (m_commands.quit)
            m_commands.quit();
    });
    quit->setShortcut(QKeySequence::Quit);

    QMenu* help = menuBar()->addMenu(localized("&Help"));
    help->addAction(localized("Quillmark Help"), this, [] { UrlOpener::shared().open(QUrl(BuildConfiguration::websiteURL())); });
    help->addAction(localized("Get to Know Corvellan…"), this, [] { UrlOpener::shared().open(Werbung::direktURL()); });
    help->addSeparator();
    help->addAction(localized("Contact Developer…"), this, [] { UrlOpener::shared().open(BuildConfiguration::contactMailURL()); });
}

// followOnboarding does nothing while the window is hidden, so a request made before the first
// show is picked up here, once the event loop runs again.
void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The sheet comes over a window that is on screen.
    QTimer::singleShot(0, this, &MainWindow::followOnboarding);
}

void MainWindow::followOnboarding()
{
    if (!m_onboarding.isPresented()) {
        if (m_sheet) {
            // Closing a dialog emits finished. Cutting the connection first keeps the handler
            // below from clearing up a second time.
            m_sheet->disconnect(this);
            m_sheet->close();
            // Deferred deletion, because this point can be reached from the sheet's own completion
            // callback, while its code is still on the stack.
            m_sheet->deleteLater();
            m_sheet = nullptr;
        }
        return;
    }
    // At most one sheet exists at a time. A hidden window is left alone, since showEvent comes
    // back here.
    if (m_sheet || !isVisible() || !sheetFactory())
        return;
    m_sheet = sheetFactory()(this, [this] { onboardingCompleted(); });
    if (!m_sheet)
        return;
    m_sheet->setWindowModality(Qt::WindowModal);
    // Escape or the close button end the sheet without completing the assistant.
    connect(m_sheet, &QDialog::finished, this, [this] {
        // The pointer is cleared before the presenter is told, so the followOnboarding call that
        // results finds no sheet left to close.
        if (m_sheet) {
            m_sheet->deleteLater();
            m_sheet = nullptr;
        }
        m_onboarding.setPresented(false);
    });
    m_sheet->show();
}

// The only place here that stores the completed flag; Escape or the close button skips it. The
// sheet is dismissed before the crash reporter gets its turn to ask.
void MainWindow::onboardingCompleted()
{
    m_defaults.setBool(SettingsKeys::hasCompletedOnboarding, true);
    m_onboarding.setPresented(false);
    CrashReporter::askOnceIfNeeded();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Sent before the base class handles the event, so listeners run while the window is still on
    // screen.
    emit closing();
    QMainWindow::closeEvent(event);
}
