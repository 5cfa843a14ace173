#include "foundation/CoreIdentity.h"

#include <QGuiApplication>
#include <QMutex>

#include <mutex>

namespace {

QMutex& identifierMutex()
{
    static QMutex mutex;
    return mutex;
}

QString& declaredIdentifier()
{
    static QString identifier;
    return identifier;
}

} // namespace

QString rawValue(CoreApp app)
{
    switch (app) {
    case CoreApp::corvellan: return QStringLiteral("corvellan");
    case CoreApp::tarnwick: return QStringLiteral("tarnwick");
    case CoreApp::quillmark: return QStringLiteral("quillmark");
    }
    return QString();
}

std::optional<CoreApp> coreAppFromRawValue(QStringView raw)
{
    if (raw == u"corvellan") return CoreApp::corvellan;
    if (raw == u"tarnwick") return CoreApp::tarnwick;
    if (raw == u"quillmark") return CoreApp::quillmark;
    return std::nullopt;
}

QString displayName(CoreApp app)
{
    switch (app) {
    case CoreApp::corvellan: return QStringLiteral("Corvellan");
    case CoreApp::tarnwick: return QStringLiteral("Tarnwick");
    case CoreApp::quillmark: return QStringLiteral("Quillmark");
    }
    return QString();
}

QString appGroupId(CoreApp app)
{
    QString prefix;
    switch (app) {
    case CoreApp::corvellan: return QStringLiteral("Q4K7M2ZP9X.group.com.veltane.corvellan");
    case CoreApp::tarnwick: prefix = CoreIdentity::tarnwickBundlePrefix; break;
    case CoreApp::quillmark: prefix = CoreIdentity::quillmarkBundlePrefix; break;
    }
    return QString(CoreIdentity::teamIdentifier) + QStringLiteral(".group.") + prefix;
}

CoreApp CoreIdentity::decide(QStringView bundleIdentifier)
{
    if (bundleIdentifier.startsWith(tarnwickBundlePrefix))
        return CoreApp::tarnwick;
    if (bundleIdentifier.startsWith(quillmarkBundlePrefix))
        return CoreApp::quillmark;
    return CoreApp::corvellan;
}

void CoreIdentity::setBundleIdentifier(const QString& identifier)
{
    QMutexLocker lock(&identifierMutex());
    declaredIdentifier() = identifier;
}

QString CoreIdentity::bundleIdentifier()
{
    {
        QMutexLocker lock(&identifierMutex());
        if (!declaredIdentifier().isEmpty())
            return declaredIdentifier();
    }
    return QGuiApplication::desktopFileName();
}

CoreApp CoreIdentity::current()
{
    // Decided once, even when several threads ask at the same moment.
    static const CoreApp app = decide(bundleIdentifier());
    return app;
}

QString CoreIdentity::displayName()
{
    return ::displayName(current());
}

QString CoreIdentity::appGroupId()
{
    return ::appGroupId(current());
}
