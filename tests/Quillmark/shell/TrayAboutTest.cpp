#include "FakePipeline.h"
#include "FakeWatch.h"

#include "Quillmark/shell/AboutPanel.h"
#include "Quillmark/shell/MenuBarExtra.h"
#include "Quillmark/shell/ShellPorts.h"

#include <QAction>
#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>


TEST(MenuBarContent, LinesFollowWatchingAndWork)
{
    FakePipeline pipeline;
    FakeWatch watch;
    int opened = 0, quits = 0;
    MenuBarContent content(pipeline, &watch, { [&] { ++opened; }, {}, [&] { ++quits; } });
    const QString open = QStringLiteral("Open Quillmark"), settings = QStringLiteral("Settings…"), quit = QStringLiteral("Quit Quillmark");
    EXPECT_EQ(content.lines(), (QStringList { QStringLiteral("Folder watching is off"), QStringLiteral("-"), open, QStringLiteral("-"), settings, quit }));

    watch.folder = QStringLiteral("/home/u/Documents/R&D Scans");
    watch.bookmark = true;
    watch.setEnabled(true);
    pipeline.set(3, 3, 0);
    EXPECT_EQ(content.lines(), (QStringList { QStringLiteral("Watching \"R&&D Scans\""), QStringLiteral("3 file(s) processing…"), QStringLiteral("-"),
                                              open, QStringLiteral("Pause Folder Watching"), QStringLiteral("-"), settings, quit }));
    pipeline.set(2, 3, 1);
    EXPECT_EQ(content.lines()[1], QStringLiteral("2 file(s) processing…"));

    for (QAction* action : content.menu()->actions()) {
        if (action->text() == QStringLiteral("Pause Folder Watching"))
            action->trigger();
    }
    EXPECT_FALSE(watch.watching);
    EXPECT_EQ(content.lines()[0], QStringLiteral("Folder watching is off"));
    EXPECT_TRUE(content.lines().contains(QStringLiteral("Resume Folder Watching")));
    for (QAction* action : content.menu()->actions()) {
        if (action->text() == open || action->text() == quit)
            action->trigger();
    }
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(quits, 1);
}

TEST(MenuBarExtra, AClickOnTheIconOpensTheMenu)
{
    FakePipeline pipeline;
    MenuBarContent content(pipeline, nullptr, {});
    MenuBarExtra extra(content);
    EXPECT_FALSE(content.menu()->isVisible());
    emit extra.icon()->activated(QSystemTrayIcon::DoubleClick);
    EXPECT_FALSE(content.menu()->isVisible());
    emit extra.icon()->activated(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(content.menu()->isVisible());
    content.menu()->hide();
}

TEST(AboutPanel, VersionLineLogoAndOneWindow)
{
    EXPECT_EQ(AboutPanel::versionZeile(QStringLiteral("1.4"), QStringLiteral("27")), QStringLiteral("Version 1.4 (27)"));
    // Without a build number: the version alone.
    EXPECT_EQ(AboutPanel::versionZeile(QStringLiteral("1.0.0"), QString()), QStringLiteral("Version 1.0.0"));
    EXPECT_EQ(AboutPanel::versionZeile(QString(), QString()), QStringLiteral("Version ?"));
    const QString before = QGuiApplication::applicationDisplayName();
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Quillmark Beta"));
    EXPECT_EQ(AboutPanel::appName(), QStringLiteral("Quillmark Beta"));
    QGuiApplication::setApplicationDisplayName(before);

    QFont font = QApplication::font();
    font.setPixelSize(15);
    font.setBold(true);
    const QFontMetricsF metrics(font);
    const QImage logo = AboutPanel::veltaneLogo(15);
    EXPECT_EQ(logo.width(), int(std::ceil(std::ceil(metrics.horizontalAdvance(QStringLiteral("Veltane"))) + 13.5 + metrics.ascent())));
    EXPECT_EQ(logo.height(), int(std::ceil(std::max(metrics.height(), metrics.ascent() + metrics.descent()))));
    // The bottom-right square keeps its fixed colour, whatever the palette.
    const qreal a = metrics.ascent(), g = 0.09 * a, q = (a - g) / 2;
    const QColor corner = logo.pixelColor(int(q + g + q / 2), int(logo.height() - metrics.descent() - q / 2));
    EXPECT_EQ(corner, QColor(13, 148, 136));

    AboutPanel::show();
    QWidget* first = AboutPanel::window();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    first->close();
    AboutPanel::show();
    EXPECT_EQ(AboutPanel::window(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->width(), 400);
    EXPECT_EQ(first->minimumSize(), first->maximumSize()) << "the About window is not resizable";
    EXPECT_FALSE(first->windowFlags() & Qt::WindowMinimizeButtonHint);
    first->close();
}
