#pragma once

#include <QObject>

#include <functional>

class PipelinePort;
class QAction;
class QMenu;
class QSystemTrayIcon;
class WatchStatusPort;

// The system tray's menu: watch status, files in work, open the window, pause or resume the
// watched folder, settings and quit. Its lines follow the services while the menu is open.
class MenuBarContent : public QObject {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> openWindow;
        std::function<void()> openSettings;
        std::function<void()> quit;
    };
    MenuBarContent(PipelinePort& pipeline, WatchStatusPort* watch, Actions actions, QObject* parent = nullptr);
    ~MenuBarContent() override;

    QMenu* menu() const { return m_menu; }
    // The texts of the menu's items as shown, separators as "-" (tests).
    QStringList lines() const;

private:
    void refresh();

    PipelinePort& m_pipeline;
    WatchStatusPort* m_watch;
    Actions m_actions;
    QMenu* m_menu;
    QAction* m_status;
    QAction* m_count;
    QAction* m_pause;
};

// The tray icon with that menu, present while the setting asks for it and a tray exists.
class MenuBarExtra : public QObject {
    Q_OBJECT
public:
    MenuBarExtra(MenuBarContent& content, QObject* parent = nullptr);
    void setShown(bool shown);
    bool isShown() const;
    QSystemTrayIcon* icon() const { return m_icon; }

private:
    QSystemTrayIcon* m_icon;
};
