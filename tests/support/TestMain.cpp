// The main of the core's test executables: an isolated environment, then a QGuiApplication on
// the offscreen platform (QImage, fonts and queued signals work as in the application).
#include "support/TestEnvironment.h"


#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestEnvironment::isolate();
    // Test processes are helpers of this application, as its own tools would be.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.veltane.quillmark.tests"));
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
