/*
 * Builds the settings window and keeps its sidebar, page stack and title in step with one tab held
 * for the whole process. A sidebar click or a call to open() writes the tab to
 * SettingsWindowState, and that object's signal leads to showTab, which brings row, page and title
 * into line. Sidebar rows, stacked pages and allSettingsTabs share one order, so an index into one
 * is valid for the others. The connection check is switched on when the window is shown on the
 * language model page, and off when the window hides or another page is chosen.
 */
#include "Quillmark/settings/SettingsWindow.h"

#include "Quillmark/settings/ConnectionCheck.h"
#include "Quillmark/settings/FilingPage.h"
#include "Quillmark/settings/LocalModelPickerSymbols.h"
#include "Quillmark/settings/PromptSafeguard.h"
#include "Quillmark/settings/SettingsPages.h"
#include "Quillmark/shell/ShellPorts.h"
#include "foundation/MessageFormat.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPointer>
#include <QStackedWidget>

#include <algorithm>

namespace {

// Empty until setDocumentTypesPage is called. As a function-local static it is built on first use,
// so registering a factory does not depend on the order in which other statics start up.
SettingsWindow::PageFactory& documentTypesFactory()
{
    static SettingsWindow::PageFactory factory;
    return factory;
}

// Turns null by itself when the window is destroyed, which is how open() knows to make a new one.
QPointer<SettingsWindow>& theWindow()
{
    static QPointer<SettingsWindow> window;
    return window;
}

} // namespace

// The names by which open() is asked for a page, and the tail of each row's accessible description
// ("settings-page-filing"). Changing one breaks callers that pass the old name.
QString rawValue(SettingsTab tab)
{
    switch (tab) {
    case SettingsTab::languageModel: return QStringLiteral("languageModel");
    case SettingsTab::prompt: return QStringLiteral("prompt");
    case SettingsTab::documentTypes: return QStringLiteral("documentTypes");
    case SettingsTab::filing: return QStringLiteral("filing");
    case SettingsTab::advanced: return QStringLiteral("advanced");
    case SettingsTab::corvellan: return QStringLiteral("corvellan");
    }
    return QString();
}

// The inverse of rawValue, found by comparing with each tab in turn. The match is exact: "filing"
// gives the tab, while "Filing" gives nullopt.
std::optional<SettingsTab> settingsTabFromRawValue(QStringView raw)
{
    for (SettingsTab tab : allSettingsTabs)
        if (rawValue(tab) == raw)
            return tab;
    return std::nullopt;
}

// Translated text for display only. It need not resemble the raw value, as corvellan reads "More
// local AI", so look tabs up by rawValue instead.
QString title(SettingsTab tab)
{
    switch (tab) {
    case SettingsTab::languageModel: return MessageFormat::localized("Language Model");
    case SettingsTab::prompt: return MessageFormat::localized("Prompt");
    case SettingsTab::documentTypes: return MessageFormat::localized("Document Types");
    case SettingsTab::filing: return MessageFormat::localized("Filing");
    case SettingsTab::advanced: return MessageFormat::localized("Advanced");
    case SettingsTab::corvellan: return MessageFormat::localized("More local AI");
    }
    return QString();
}

QString sidebarSymbol(SettingsTab tab)
{
    switch (tab) {
    case SettingsTab::languageModel: return QStringLiteral("brain");
    case SettingsTab::prompt: return QStringLiteral("text.alignleft");
    case SettingsTab::documentTypes: return QStringLiteral("doc.text.magnifyingglass");
    case SettingsTab::filing: return QStringLiteral("arrow.down.doc");
    case SettingsTab::advanced: return QStringLiteral("wrench.and.screwdriver");
    case SettingsTab::corvellan: return QStringLiteral("sparkles");
    }
    return QString();
}

SettingsWindowState& SettingsWindowState::shared()
{
    // Never deleted, so it outlives each window that connects to it and takes no part in the
    // teardown of statics at exit.
    static SettingsWindowState* state = new SettingsWindowState;
    return *state;
}

void SettingsWindowState::setSelectedTab(SettingsTab tab)
{
    // Choosing the tab already held emits nothing. Code that needs the page brought up regardless
    // has to call showTab itself, as the constructor does.
    if (tab == m_selected)
        return;
    // Stored before the signal goes out, so a slot that reads selectedTab() sees the new tab.
    m_selected = tab;
    emit selectedTabChanged(tab);
}

// Read while a window is being built, so a factory set later takes effect with the next window;
// one already open keeps the page it has.
void SettingsWindow::setDocumentTypesPage(PageFactory factory)
{
    documentTypesFactory() = std::move(factory);
}

SettingsWindow::SettingsWindow(QWidget* parent) : QWidget(parent, Qt::Window), m_check(new ConnectionCheck(this))
{
    setObjectName(QStringLiteral("settings"));
    setWindowTitle(MessageFormat::localized("Settings"));
    setMinimumSize(760, 520);
    setMaximumSize(1500, 1200);
    resize(860, 620);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_sidebar = new QListWidget(this);
    m_sidebar->setMinimumWidth(180);
    m_sidebar->setMaximumWidth(240);
    m_sidebar->setFixedWidth(200);
    m_pages = new QStackedWidget(this);
    // Each turn adds one row and one page, so row n and page n both belong to allSettingsTabs[n].
    // makePage uses m_check and m_pages, which therefore have to exist by now.
    for (SettingsTab tab : allSettingsTabs) {
        auto* item = new QListWidgetItem(
            LocalModelPickerSymbols::themedIcon(sidebarSymbol(tab), m_sidebar->palette().color(QPalette::Text)), title(tab), m_sidebar);
        item->setData(Qt::UserRole, rawValue(tab));
        item->setData(Qt::AccessibleDescriptionRole, QStringLiteral("settings-page-") + rawValue(tab));
        m_pages->addWidget(makePage(tab));
    }
    // As wide as its longest page name needs (some languages name the pages at length), within
    // 200 to 240 pixels.
    m_sidebar->setFixedWidth(std::clamp(m_sidebar->sizeHintForColumn(0) + 2 * m_sidebar->frameWidth() + 4, 200, 240));
    layout->addWidget(m_sidebar);
    layout->addWidget(m_pages, 1);
    connect(m_sidebar, &QListWidget::currentRowChanged, this, [](int row) {
        // Clicking empty space selects nothing and keeps the page.
        if (row >= 0 && row < int(std::size(allSettingsTabs)))
            SettingsWindowState::shared().setSelectedTab(allSettingsTabs[row]);
    });
    // A click on empty space clears the list's selection; the page shown keeps its row selected.
    connect(m_sidebar, &QListWidget::itemSelectionChanged, this, [this] {
        // showTab selects the row again with the sidebar's signals blocked, so this handler is not
        // entered a second time.
        if (m_sidebar->selectedItems().isEmpty())
            showTab(SettingsWindowState::shared().selectedTab());
    });
    connect(&SettingsWindowState::shared(), &SettingsWindowState::selectedTabChanged, this, &SettingsWindow::showTab);
    // Called directly because the state sends no signal for a tab it already holds. The window is
    // not visible yet, so this call leaves the connection check off and showEvent turns it on.
    showTab(SettingsWindowState::shared().selectedTab());
    PromptSafeguard::runAtQuit();
}

SettingsWindow::~SettingsWindow() = default;

QWidget* SettingsWindow::makePage(SettingsTab tab)
{
    switch (tab) {
    case SettingsTab::languageModel: return SettingsPages::languageModel(*m_check, m_pages);
    case SettingsTab::prompt: return SettingsPages::prompt(m_pages);
    // Without a factory an empty page fills the place. Leaving it out would move filing from index
    // 3 to 2, and later tabs would show the wrong page.
    case SettingsTab::documentTypes: return documentTypesFactory() ? documentTypesFactory()(m_pages) : new QWidget(m_pages);
    case SettingsTab::filing: return FilingPage::create(m_pages);
    case SettingsTab::advanced: return SettingsPages::advanced(m_pages);
    case SettingsTab::corvellan: return SettingsPages::corvellan(m_pages);
    }
    return new QWidget(m_pages);
}

QWidget* SettingsWindow::currentPage() const
{
    return m_pages->currentWidget();
}

void SettingsWindow::showTab(SettingsTab tab)
{
    const int index = int(std::find(std::begin(allSettingsTabs), std::end(allSettingsTabs), tab) - std::begin(allSettingsTabs));
    {
        // Without the blocker the row change would come back through the sidebar's handlers as if
        // the user had clicked.
        const QSignalBlocker block(m_sidebar);
        // ClearAndSelect also selects a row that is already current, the case after a click on
        // empty space has cleared the selection.
        m_sidebar->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    }
    m_pages->setCurrentIndex(index);
    // The window is titled after the page it shows.
    setWindowTitle(title(tab));
    // False while the window is hidden, so a tab chosen then starts no observing; showEvent makes
    // up for it.
    m_check->setObserving(isVisible() && tab == SettingsTab::languageModel);
}

void SettingsWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_check->setObserving(SettingsWindowState::shared().selectedTab() == SettingsTab::languageModel);
}

void SettingsWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_check->setObserving(false);
}

// Runs when the window is closed, not when it is merely hidden. The prompt is put right before the
// close goes ahead.
void SettingsWindow::closeEvent(QCloseEvent* event)
{
    PromptSafeguard::ensurePromptContainsPlaceholder();
    QWidget::closeEvent(event);
}

void SettingsWindow::open(const QString& page)
{
    // Set before the window is looked up: a new window reads the tab in its constructor, an
    // existing one follows the signal. A name that matches no tab leaves the last page selected.
    if (const std::optional<SettingsTab> tab = settingsTabFromRawValue(page))
        SettingsWindowState::shared().setSelectedTab(*tab);
    QPointer<SettingsWindow>& window = theWindow();
    if (!window) {
        window = new SettingsWindow;
        // Closing destroys the window and so empties the pointer; the next open() builds new pages
        // rather than showing old ones.
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void SettingsWindow::installOpener()
{
    SettingsOpener::install([](const QString& page) { SettingsWindow::open(page); });
}
