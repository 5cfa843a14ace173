#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class ConnectionCheck;
class QListWidget;
class QStackedWidget;

// The pages of the settings window, in sidebar order.
enum class SettingsTab { languageModel, prompt, documentTypes, filing, advanced, corvellan };
inline constexpr SettingsTab allSettingsTabs[] { SettingsTab::languageModel, SettingsTab::prompt, SettingsTab::documentTypes,
                                                 SettingsTab::filing, SettingsTab::advanced, SettingsTab::corvellan };
QString rawValue(SettingsTab tab);
std::optional<SettingsTab> settingsTabFromRawValue(QStringView raw);
QString title(SettingsTab tab);
// The symbol beside the page's title in the sidebar ("brain", "text.alignleft", …).
QString sidebarSymbol(SettingsTab tab);

// The page the settings window shows, kept for the whole process so that reopening the window
// (or a link from another window) shows the page asked for. GUI thread only.
class SettingsWindowState : public QObject {
    Q_OBJECT
public:
    static SettingsWindowState& shared();
    SettingsTab selectedTab() const { return m_selected; }
    void setSelectedTab(SettingsTab tab);

signals:
    void selectedTabChanged(SettingsTab tab);

private:
    SettingsTab m_selected = SettingsTab::languageModel;
};

// The settings window: a sidebar of the six pages beside the selected page, held between
// 760 x 520 and 1500 x 1200. Closing it puts the placeholder back into the naming prompt.
class SettingsWindow : public QWidget {
public:
    // The Document Types page comes from the document-type editor, which registers its factory.
    using PageFactory = std::function<QWidget*(QWidget* parent)>;
    static void setDocumentTypesPage(PageFactory factory);

    explicit SettingsWindow(QWidget* parent = nullptr);
    ~SettingsWindow() override;

    QListWidget* sidebar() const { return m_sidebar; }
    QWidget* currentPage() const;
    ConnectionCheck& connectionCheck() const { return *m_check; }

    // Opens the one settings window on a page (empty: the last one); installed as the shell's
    // settings opener.
    static void open(const QString& page = QString());
    static void installOpener();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void showTab(SettingsTab tab);
    QWidget* makePage(SettingsTab tab);

    ConnectionCheck* m_check;
    QListWidget* m_sidebar;
    QStackedWidget* m_pages;
};
