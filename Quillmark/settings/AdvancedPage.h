#pragma once

#include "foundation/Date.h"

#include <QString>

#include <optional>

class QWidget;
class UpdaterService;

// The update rows of the Advanced page.
namespace AdvancedPage {

// "Last checked" with the date in the abbreviated date style and the short time style of the
// user's language, or "Never checked".
QString lastCheckedText(std::optional<Date> lastCheck);

// The section "Updates": the automatic-check switch bound to the service, the version, the last
// check and "Check Now" (enabled while the feed is configured and no check runs).
QWidget* updateSection(UpdaterService& updater, QWidget* parent);

} // namespace AdvancedPage
