/*
 * Puts the state of the pipeline and of folder watching into a menu and offers it from the system
 * tray. MenuBarContent owns the menu and rewrites its changing lines in refresh(), which runs at
 * construction, on signals from the pipeline and the watcher, and just before the menu opens.
 * MenuBarExtra borrows that menu for its icon, so the content has to live as long as the icon can
 * be clicked.
 */
#include "Quillmark/shell/MenuBarExtra.h"

#include "Quillmark/shell/PipelinePort.h"
#include "Quillmark/shell/ShellPorts.h"
#include "Quillmark/ui/AppIcon.h"
#include "widgets/UiText.h"
#include "foundation/MessageFormat.h"

#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

using MessageFormat::localized;
using MessageFormat::localizedFormat;

MenuBarContent::MenuBarContent(PipelinePort& pipeline, WatchStatusPort* watch, Actions actions, QObject* parent)
    : QObject(parent)
    , m_pipeline(pipeline)
    , m_watch(watch)
    , m_actions(std::move(actions))
    , m_menu(new QMenu)
{
    // The first two entries are information, not commands, hence disabled. Their texts stay empty
    // until the refresh() that ends the constructor.
    m_status = m_menu->addAction(QString());
    m_status->setEnabled(false);
    m_count = m_menu->addAction(QString());
    m_count->setEnabled(false);
    m_menu->addSeparator();
    m_menu->addAction(localized("Open Quillmark"), this, [this] {
        if (m_actions.openWindow)
            m_actions.openWindow();
    });
    m_pause = m_menu->addAction(QString(), this, [this] {
        if (m_watch)
            m_watch->setEnabled(!m_watch->isWatching());
    });
    m_menu->addSeparator();
    m_menu->addAction(localized("Settings…"), this, [this] {
        if (m_actions.openSettings)
            m_actions.openSettings();
    });
    m_menu->addAction(localized("Quit Quillmark"), this, [this] {
        if (m_actions.quit)
            m_actions.quit();
    });
    connect(&m_pipeline, &PipelinePort::countersChanged, this, &MenuBarContent::refresh);
    if (m_watch)
        connect(m_watch, &WatchStatusPort::changed, this, &MenuBarContent::refresh);
    // Also catches changes that were not announced by a signal, so the menu is current whenever it
    // opens.
    connect(m_menu, &QMenu::aboutToShow, this, &MenuBarContent::refresh);
    refresh();
}

// A QMenu is a widget and cannot have this plain QObject as its parent, so it is deleted by hand.
MenuBarContent::~MenuBarContent() { delete m_menu; }

void MenuBarContent::refresh()
{
    // A watcher that is running but has no folder path counts as off, as there would be no name to
    // show.
    const bool watching = m_watch && m_watch->isWatching() && !m_watch->folderDisplayPath().isEmpty();
    if (watching) {
        const QString path = m_watch->folderDisplayPath();
        // "/home/me/Scans" is shown as "Scans". A path that ends in a slash, such as "/", has no
        // file name and is shown whole.
        const QString name = QFileInfo(path).fileName().isEmpty() ? path : QFileInfo(path).fileName();
        m_status->setText(UiText::forMnemonic(localizedFormat("Watching \"%@\"", name)));
    } else {
        m_status->setText(localized("Folder watching is off"));
    }
    const int active = m_pipeline.activeCount();
    m_count->setVisible(active >= 1);
    m_count->setText(localizedFormat("%d file(s) processing…", active));
    // Tied to the bookmark and not to watching, so the entry stays while watching is paused and
    // can resume it.
    m_pause->setVisible(m_watch && m_watch->hasBookmark());
    m_pause->setText(m_watch && m_watch->isWatching() ? localized("Pause Folder Watching") : localized("Resume Folder Watching"));
}

// Reads the menu as last refreshed, without hidden entries. With no watcher and nothing processing
// it gives "Folder watching is off", "-", "Open Quillmark", "-", "Settings…", "Quit Quillmark", in
// English.
QStringList MenuBarContent::lines() const
{
    QStringList out;
    for (QAction* action : m_menu->actions()) {
        if (!action->isVisible())
            continue;
        out << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return out;
}

MenuBarExtra::MenuBarExtra(MenuBarContent& content, QObject* parent)
    : QObject(parent)
    , m_icon(new QSystemTrayIcon(this))
{
    m_icon->setIcon(AppIcon::application());
    m_icon->setToolTip(QStringLiteral("Quillmark"));
    m_icon->setContextMenu(content.menu());
    // The menu opens on a plain click as well, as a pull-down menu does. Under Wayland a popup
    // cannot be placed at the pointer, so there the tray's own handling stands.
    QMenu* menu = content.menu();
    connect(m_icon, &QSystemTrayIcon::activated, this, [menu](QSystemTrayIcon::ActivationReason reason) {
        // Trigger is the plain click. A menu that is already open is not popped up again.
        if (reason != QSystemTrayIcon::Trigger || menu->isVisible())
            return;
        if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            return;
        menu->popup(QCursor::pos());
    });
}

// Availability of a tray is tested only at this call. On a desktop without one the icon stays
// hidden, and isShown() is false even after setShown(true).
void MenuBarExtra::setShown(bool shown) { m_icon->setVisible(shown && QSystemTrayIcon::isSystemTrayAvailable()); }
bool MenuBarExtra::isShown() const { return m_icon->isVisible(); }
