#include "Quillmark/settings/FilingPage.h"

#include "Quillmark/settings/PageLayout.h"
#include "Quillmark/ui/BoundControls.h"
#include "Quillmark/ui/SegmentedControl.h"
#include "Quillmark/ui/Werbung.h"
#include "foundation/LogManager.h"
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"
#include "platform/LoginItem.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

using PageLayout::column;
using PageLayout::finished;
using PageLayout::note;
using PageLayout::text;

namespace FilingPage {

QWidget* create(QWidget* parent)
{
    auto* content = new QWidget;
    QVBoxLayout* layout = column(content);
    layout->addWidget(note(text("What happens with processed files: everything you drop onto the window or place in the watched folder "
                                "is renamed and tagged. Here you set what else happens – a companion file with the extracted data, a "
                                "notification, the watched folder itself, and whether the app stays available in the system tray and "
                                "after login."),
                           content, false));
    auto* form = new QFormLayout;
    auto* tags = new DefaultsLineEdit(SettingsKeys::extraFinderTags, QString(), content);
    tags->setPlaceholderText(QStringLiteral("Quillmark"));
    tags->setObjectName(QStringLiteral("extra-finder-tags"));
    form->addRow(text("Tag for every processed file"), tags);
    layout->addLayout(form);
    layout->addWidget(note(text("Added to every file Quillmark processes, whatever its document type – for example to find all of them "
                                "in the file manager. Separate several tags with commas. Tags a file already has are kept; leave empty "
                                "for none."),
                           content));

    layout->addWidget(new QLabel(text("Also save extracted data as a separate file (a so-called sidecar file)"), content));
    auto* sidecar = new SegmentedControl({ text("None"), text("JSON"), text("CSV") }, content);
    const QStringList formats { QStringLiteral("none"), QStringLiteral("json"), QStringLiteral("csv") };
    sidecar->setCurrentIndex(std::max(0, int(formats.indexOf(UserDefaults::standard().stringValue(SettingsKeys::sidecarFormat, formats[0])))));
    auto* card = new WerbungKarte(Werbung::Anlass::sidecar, text("Fields from a hundred receipts as a table, sums, Excel: Corvellan reads "
                                                                 "them for you."),
                                  true, content);
    card->setWanted(sidecar->currentIndex() != 0);
    QObject::connect(sidecar, &SegmentedControl::currentChanged, content, [formats, card](int index) {
        UserDefaults::standard().setString(SettingsKeys::sidecarFormat, formats.value(index, formats[0]));
        card->setWanted(index != 0);
    });
    layout->addWidget(sidecar);
    layout->addWidget(card);

    layout->addWidget(new DefaultsCheckBox(text("Show notification when complete"), SettingsKeys::notificationsEnabled, true, content));
    auto* tray = new DefaultsCheckBox(text("Show icon in the system tray"), SettingsKeys::menuBarIconEnabled, false, content);
    auto* trayOnly = new DefaultsCheckBox(text("Keep running in the system tray when the window is closed (no taskbar entry)"),
                                          SettingsKeys::menuBarOnlyMode, false, content);
    trayOnly->setVisible(tray->isChecked());
    QObject::connect(tray, &QCheckBox::toggled, trayOnly, [trayOnly](bool on) {
        if (!on)
            UserDefaults::standard().setBool(SettingsKeys::menuBarOnlyMode, false);
        trayOnly->setVisible(on);
    });
    layout->addWidget(tray);
    layout->addWidget(trayOnly);

    // The login item is read when the page is made and changed only by a click.
    auto* login = new QCheckBox(text("Launch Quillmark at login"), content);
    login->setObjectName(QStringLiteral("watch-folder-login"));
    login->setChecked(LoginItem::isEnabled());
    QObject::connect(login, &QCheckBox::clicked, login, [login](bool on) {
        const QString failure = LoginItem::setEnabled(on);
        if (!failure.isEmpty()) {
            LogManager::shared().log(QCoreApplication::translate("Settings", "Could not change the login item: %1").arg(failure),
                                     LogLevel::error);
            const QSignalBlocker block(login);
            login->setChecked(LoginItem::isEnabled());
        }
    });
    layout->addWidget(login);
    layout->addWidget(new DefaultsCheckBox(text("Keep this computer awake while Quillmark is running"), SettingsKeys::preventSleep, false,
                                           content));
    return finished(content, layout, parent);
}

} // namespace FilingPage
