#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The file written next to a processed document: none, a JSON sidecar or a CSV sidecar. The raw
// value ("none", "json", "csv") is what the settings keep; matching is exact.
enum class SidecarFormat { none, json, csv };

namespace SidecarFormats {
inline constexpr std::array<SidecarFormat, 3> allCases { SidecarFormat::none, SidecarFormat::json, SidecarFormat::csv };
}

QString rawValue(SidecarFormat format);
std::optional<SidecarFormat> sidecarFormatFromRawValue(QStringView raw);
