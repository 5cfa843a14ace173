/*
 * Builds the About window on the first show() and brings the same widget forward on later calls.
 * Its texts, version line and logo are put together once, at that first call, from small helpers
 * that return widgets without a parent; the layout then hands them to the window, which owns them.
 * The logo is painted into an image from the application font's measurements, so the mark and the
 * lettering line up whatever the font.
 */
#include "Quillmark/shell/AboutPanel.h"

#include "Quillmark/BuildConfiguration.h"
#include "Quillmark/ui/AppIcon.h"
#include "widgets/LinkLabel.h"
#include "widgets/Seams.h"
#include "foundation/MessageFormat.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

#include <cmath>

using MessageFormat::localized;
using MessageFormat::localizedFormat;

namespace AboutPanel {

namespace {
// Null until the first show(), and null again should the widget ever be destroyed, in which case
// show() builds another.
QPointer<QWidget> fenster;

// Plain text, so that a "<" in a name or a translation is shown and not read as markup. Word wrap
// makes the label's height depend on its width, which is why show() fixes the width before it
// measures.
QLabel* centred(const QString& text, int pixels, bool bold = false)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

QFrame* divider()
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

LinkLabel* link(const QString& address)
{
    auto* label = new LinkLabel(address);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPixelSize(12);
    label->setFont(font);
    // The address is captured by value because the parameter may refer to a temporary that is gone
    // by the time of the click. With the label as context, the connection ends when the label
    // does.
    QObject::connect(label, &LinkLabel::clicked, label, [address] { UrlOpener::shared().open(QUrl(address)); });
    return label;
}
} // namespace

QString appName()
{
    const QString display = QGuiApplication::applicationDisplayName();
    return display.isEmpty() ? QStringLiteral("Quillmark") : display;
}

// "1.0.0" with "27" gives "Version 1.0.0 (27)", without a build "Version 1.0.0", and an empty
// version with "27" gives "Version ? (27)". The numbered placeholders let a translation swap the
// two values.
QString versionZeile(const QString& version, const QString& build)
{
    // A build without a build number shows the version alone.
    const QString shown = version.isEmpty() ? QStringLiteral("?") : version;
    if (build.isEmpty())
        return localizedFormat("Version %@", shown);
    return localizedFormat("Version %1$@ (%2$@)", shown, build);
}

QString versionZeile() { return versionZeile(QStringLiteral(QUILLMARK_VERSION), BuildConfiguration::buildNumber()); }

QImage veltaneLogo(int textSize)
{
    QFont font = QApplication::font();
    font.setPixelSize(textSize);
    font.setBold(true);
    const QFontMetricsF metrics(font);
    const QString text = QStringLiteral("Veltane");
    const qreal w = metrics.horizontalAdvance(text);
    const qreal h = metrics.height();
    const qreal a = metrics.ascent();
    const qreal d = -metrics.descent(); // below the base line, negative as the logo's geometry counts it
    // Gap and square size are chosen so that two squares and the gap fill the ascent exactly: 2q +
    // g = a. An ascent of 14 gives a gap of 1.26, squares of 6.37 and a corner radius of about
    // 1.15.
    const qreal g = 0.09 * a;
    const qreal q = (a - g) / 2;
    const qreal r = 0.18 * q;
    // Room for the mark (a wide), a space of 0.9 times the text size, and the text. At size 15
    // with ascent 14 and text 60 wide that is 60 + 13.5 + 14 = 87.5, rounded up to 88.
    const int width = int(std::ceil(std::ceil(w) + 0.9 * textSize + a));
    const int height = int(std::ceil(std::max<qreal>(d, 0) + std::max(h, a - d)));
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before anything is painted over
    // it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Measured from the bottom edge upwards, then turned into the image's downward rows.
    const qreal y0 = -d + std::max<qreal>(d, 0);
    // Takes the lower left corner counted upwards and turns it into a top edge counted downwards.
    // With ascent 14, descent 4 and height 18, y0 is 4: the lower squares span rows 7.63 to 14 and
    // the upper ones start at 0.
    const auto square = [&](qreal x, qreal yUp, const QColor& color) {
        QPainterPath path;
        path.addRoundedRect(QRectF(x, height - yUp - q, q, q), r, r);
        painter.fillPath(path, color);
    };
    square(0, y0 + q + g, QColor(25, 35, 58));
    square(q + g, y0 + q + g, QColor::fromRgbF(1.0f / 3, 1.0f / 3, 1.0f / 3));
    square(0, y0, QColor::fromRgbF(2.0f / 3, 2.0f / 3, 2.0f / 3));
    square(q + g, y0, QColor(13, 148, 136));
    painter.setFont(font);
    painter.setPen(QApplication::palette().color(QPalette::WindowText));
    // In the same example 18 - 0 - 4 = 14, the bottom edge of the lower squares, so the mark
    // stands on the base line of the text.
    const qreal baseline = height - std::max<qreal>(d, 0) + d; // the text's line starts max(d, 0) above the bottom
    painter.drawText(QPointF(a + 0.9 * textSize, baseline), text);
    return image;
}

QWidget* window() { return fenster; }

void show()
{
    if (!fenster) {
        // CustomizeWindowHint drops the default decorations, leaving just the title and close
        // button asked for here.
        auto* w = new QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        w->setObjectName(QStringLiteral("about"));
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->setWindowTitle(localizedFormat("About %@", appName()));
        // Fixed before the texts go in: with margins of 28 on both sides they wrap at 344 pixels,
        // and adjustSize below then has only the height to find.
        w->setFixedWidth(400);
        auto* stack = new QVBoxLayout(w);
        stack->setContentsMargins(28, 28, 28, 24);
        stack->setSpacing(12);
        auto* icon = new QLabel;
        icon->setAlignment(Qt::AlignCenter);
        icon->setPixmap(AppIcon::application().pixmap(96, 96));
        stack->addWidget(icon);
        stack->addWidget(centred(appName(), 22, true));
        auto* version = centred(versionZeile(), 12);
        version->setObjectName(QStringLiteral("about-version"));
        version->setForegroundRole(QPalette::PlaceholderText);
        stack->addWidget(version);
        stack->addWidget(divider());
        stack->addWidget(centred(localized("Quillmark names your documents with AI: it recognizes the document type, suggests meaningful file names, applies tags and can write the extracted data next to the file. Free, and it can run entirely on your computer."), 12));
        stack->addWidget(link(BuildConfiguration::websiteURL()));
        stack->addWidget(divider());
        auto* logo = new QLabel;
        logo->setObjectName(QStringLiteral("about-logo"));
        logo->setAlignment(Qt::AlignCenter);
        logo->setPixmap(QPixmap::fromImage(veltaneLogo(15)));
        stack->addWidget(logo);
        stack->addWidget(centred(localized("Developed by Veltane GmbH"), 12));
        stack->addWidget(link(BuildConfiguration::makerWebsiteURL()));
        stack->addWidget(centred(localized("Licence: GPL-3.0-or-later"), 11));
        w->adjustSize();
        // Titled and closable only: neither resizable nor minimizable.
        w->setFixedSize(w->size());
        // Centred once, when the window is made. Later calls do not move it, so it stays where the
        // user put it.
        if (QScreen* screen = QGuiApplication::primaryScreen())
            w->move(screen->availableGeometry().center() - w->rect().center());
        fenster = w;
    }
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
}

} // namespace AboutPanel
