#include "Quillmark/settings/AdvancedPage.h"

#include "Quillmark/shell/UpdaterService.h"
#include "foundation/IcuZone.h"
#include "foundation/MessageFormat.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <memory>

using MessageFormat::localized;
using MessageFormat::localizedFormat;

namespace AdvancedPage {
namespace {

QString abbreviatedDateAndShortTime(Date date)
{
    const icu::Locale locale(QLocale().name().toLatin1().constData());
    std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateTimeInstance(icu::DateFormat::kMedium, icu::DateFormat::kShort, locale));
    if (!format)
        return QLocale().toString(date.toQDateTime(), QLocale::ShortFormat);
    // ICU's own default zone is the first one it saw, and GMT for a POSIX TZ rule it cannot read.
    format->adoptTimeZone(IcuZone::current().release());
    icu::UnicodeString text;
    format->format(date.timeIntervalSince1970() * 1000.0, text);
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

QLabel* secondary(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

} // namespace

QString lastCheckedText(std::optional<Date> lastCheck)
{
    if (!lastCheck)
        return localized("Never checked");
    return localizedFormat("Last checked %@", abbreviatedDateAndShortTime(*lastCheck));
}

QWidget* updateSection(UpdaterService& updater, QWidget* parent)
{
    auto* section = new QWidget(parent);
    section->setObjectName(QStringLiteral("settings-updates"));
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);

    auto* heading = new QLabel(localized("Updates"), section);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);

    // Bound to the service; the setting is written only by a click.
    auto* automatic = new QCheckBox(localized("Check for updates automatically"), section);
    automatic->setObjectName(QStringLiteral("settings-automatic-updates"));
    automatic->setChecked(updater.automatisch());
    QObject::connect(automatic, &QCheckBox::clicked, section, [&updater](bool on) { updater.setAutomatisch(on); });
    QObject::connect(&updater, &UpdaterService::automatischChanged, automatic, [automatic](bool on) {
        const QSignalBlocker block(automatic);
        automatic->setChecked(on);
    });
    layout->addWidget(automatic);

    auto* row = new QHBoxLayout;
    QLabel* version = secondary(section);
    version->setObjectName(QStringLiteral("settings-version"));
    version->setText(localizedFormat("Version %@", updater.fassung()));
    QLabel* lastCheck = secondary(section);
    lastCheck->setObjectName(QStringLiteral("settings-last-check"));
    auto* checkNow = new QPushButton(localized("Check Now"), section);
    checkNow->setObjectName(QStringLiteral("settings-check-updates"));
    row->addWidget(version);
    row->addStretch();
    row->addWidget(lastCheck);
    row->addWidget(checkNow);
    layout->addLayout(row);

    auto follow = [&updater, lastCheck, checkNow] {
        lastCheck->setText(lastCheckedText(updater.lastUpdateCheckDate()));
        checkNow->setEnabled(updater.istEingerichtet() && updater.canCheckForUpdates());
    };
    follow();
    QObject::connect(&updater, &UpdaterService::stateChanged, section, follow);
    QObject::connect(checkNow, &QPushButton::clicked, section, [&updater] { updater.checkForUpdates(); });

    auto* footer = secondary(section);
    footer->setWordWrap(true);
    QFont caption = footer->font();
    caption.setPointSizeF(caption.pointSizeF() * 0.85);
    footer->setFont(caption);
    footer->setText(localized("Nothing is installed without your consent. Quillmark only tells you about a new version; you download it "
                              "yourself from its page."));
    layout->addWidget(footer);
    return section;
}

} // namespace AdvancedPage
