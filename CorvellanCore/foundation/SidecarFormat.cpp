/*
 * Converts a format to its settings text and back. Reading compares with rawValue() for each entry
 * of allCases, so both directions share one spelling; "JSON" matches none and gives nullopt.
 */
#include "foundation/SidecarFormat.h"

QString rawValue(SidecarFormat format)
{
    switch (format) {
    case SidecarFormat::none: return QStringLiteral("none");
    case SidecarFormat::json: return QStringLiteral("json");
    case SidecarFormat::csv: return QStringLiteral("csv");
    }
    return QString();
}

std::optional<SidecarFormat> sidecarFormatFromRawValue(QStringView raw)
{
    for (SidecarFormat format : SidecarFormats::allCases) {
        if (raw == rawValue(format))
            return format;
    }
    return std::nullopt;
}
