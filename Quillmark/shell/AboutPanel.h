#pragma once

#include <QImage>
#include <QString>

class QWidget;

// The About window: icon, name, version, what the product does with a link to its page, the
// maker's logo and site, and the licence. One window for the process; closing only hides it.
namespace AboutPanel {

// "Quillmark" unless the application was given another display name.
QString appName();
// "Version 1.0.0 (27)"; a missing version or build number shows "?".
QString versionZeile();
QString versionZeile(const QString& version, const QString& build);
// The maker's logo: a mark of four rounded squares on the text's base line, then "Veltane" in the
// bold system font of the given pixel size, in the palette's text colour.
QImage veltaneLogo(int textSize);
// Shows the one About window (made on first use) in front.
void show();
// The window once shown (tests).
QWidget* window();

} // namespace AboutPanel
