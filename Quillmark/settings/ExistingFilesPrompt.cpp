#include "Quillmark/settings/ExistingFilesPrompt.h"

#include "foundation/MessageFormat.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace ExistingFilesPrompt {

QString title(qint64 count)
{
    if (count >= 1)
        return MessageFormat::fmt(MessageFormat::localized("Process %lld existing files?"), count);
    return MessageFormat::localized("No existing files to process");
}

QString message(qint64 count, bool includeSubfolders, const std::optional<QString>& folderPath)
{
    if (count < 1)
        return MessageFormat::localized("Every file in the watched folder has already been processed or is about to be.");
    QString name;
    if (folderPath) {
        QString path = *folderPath;
        while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
            path.chop(1);
        name = QFileInfo(path).fileName();
    }
    const char* pattern = includeSubfolders
        ? MessageFormat::catalogueKey("%1$lld files in “%2$@” (including subfolders) will be renamed and tagged. This can't simply be undone.")
        : MessageFormat::catalogueKey("%1$lld files in “%2$@” will be renamed and tagged. This can't simply be undone.");
    return MessageFormat::fmt(MessageFormat::localized(pattern), count, name);
}

} // namespace ExistingFilesPrompt
