/*
 * Reads stop word lists from a compiled-in resource. alle() merges them into a static set on first
 * use, and ist() looks words up there, while liste() reads its file again on each call. Both
 * readers register the resource before opening anything.
 */
#include "foundation/Stoppwoerter.h"

#include <QDir>
#include <QFile>

// Stays outside the namespace because Q_INIT_RESOURCE cannot be used inside one.
static void initStoppwoerterResource()
{
    // The lists live in the core's static library; a resource there must be registered by hand.
    static const bool registriert = [] {
        Q_INIT_RESOURCE(Stoppwoerter);
        return true;
    }();
    Q_UNUSED(registriert);
}

namespace Stoppwoerter {
namespace {

const QString& ordner()
{
    static const QString pfad = QStringLiteral(":/stoppwoerter");
    return pfad;
}

QStringList lies(const QString& datei)
{
    QFile file(datei);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // simplified() turns line breaks and tabs into single spaces, so a list may span several
    // lines.
    return QString::fromUtf8(file.readAll()).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

const QSet<QString>& alle()
{
    static const QSet<QString> menge = [] {
        initStoppwoerterResource();
        QSet<QString> result;
        const QDir dir(ordner());
        for (const QString& name : dir.entryList({ QStringLiteral("*.txt") }, QDir::Files, QDir::Name)) {
            for (const QString& wort : lies(dir.filePath(name)))
                result.insert(wort);
        }
        return result;
    }();
    return menge;
}

bool ist(QStringView wort)
{
    return alle().contains(wort.toString());
}

QStringList liste(const QString& sprache)
{
    initStoppwoerterResource();
    // The name becomes part of a path, and a slash would point into another folder.
    if (sprache.isEmpty() || sprache.contains(QLatin1Char('/')))
        return {};
    return lies(ordner() + QLatin1Char('/') + sprache + QStringLiteral(".txt"));
}

} // namespace Stoppwoerter
