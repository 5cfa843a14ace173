#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The answer to a file whose name a knowledge store already holds: leave the incoming file out,
// replace the stored document, or keep the file as a new version of it. Also a project's default.
enum class VersionConflictChoice { skip, replace, version };

inline constexpr std::array<VersionConflictChoice, 3> allVersionConflictChoices { VersionConflictChoice::skip,
                                                                                 VersionConflictChoice::replace,
                                                                                 VersionConflictChoice::version };

inline QString rawValue(VersionConflictChoice choice)
{
    switch (choice) {
    case VersionConflictChoice::skip:
        return QStringLiteral("skip");
    case VersionConflictChoice::replace:
        return QStringLiteral("replace");
    case VersionConflictChoice::version:
        break;
    }
    return QStringLiteral("version");
}

// Exactly one of the three raw values, case-sensitively.
inline std::optional<VersionConflictChoice> versionConflictChoiceFromRawValue(QStringView raw)
{
    for (const VersionConflictChoice choice : allVersionConflictChoices)
        if (raw == rawValue(choice))
            return choice;
    return std::nullopt;
}
