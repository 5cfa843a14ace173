#pragma once

#include "platform/SafeFiles.h"

#include <QString>
#include <QStringList>

#include <optional>

// The tag names of a file, kept where Linux file managers (Dolphin, Nautilus extensions, Baloo)
// read them: the extended attribute "user.xdg.tags", a comma-separated list.
class FileTags {
public:
    static constexpr const char* attributeName = "user.xdg.tags";

    struct ReadResult {
        // The names in stored order, trimmed of surrounding blanks, empty pieces dropped. A file
        // without the attribute has no tags (an empty list, no error).
        QStringList names;
        // errno when the list could not be read (no permission, a file system without user
        // attributes); the names are then unknown, not empty.
        int error = 0;
        bool ok() const { return error == 0; }
    };

    // Reads the tag list of the file itself (a symbolic link is not followed).
    static ReadResult read(const QString& path);

    // Replaces the file's whole tag list. Names holding a comma cannot be stored in the attribute
    // and are left out of it (the caller keeps them elsewhere); blank names are dropped. An empty
    // list removes the attribute.
    static FileOutcome replace(const QString& path, const QStringList& names);

    // The names that replace() can store, in order.
    static QStringList storable(const QStringList& names);
};
