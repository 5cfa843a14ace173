#include "support/Screenshot.h"

#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace Screenshot {

QString folder()
{
    const QString path = TestEnvironment::binaryDir() + QStringLiteral("/screenshots");
    QDir().mkpath(path);
    return path;
}

QString save(QWidget* widget, const QString& name)
{
    QCoreApplication::processEvents();
    const QString file = folder() + QLatin1Char('/') + name + QStringLiteral(".png");
    return widget->grab().save(file) ? file : QString();
}

} // namespace Screenshot
