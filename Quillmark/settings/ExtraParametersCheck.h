#pragma once

#include <QString>

#include <optional>

struct AppSettings;

// What the extra-parameters section shows for a settings snapshot: the parse error's message, or
// the members that go with every request as indented text (none when nothing is added). The
// HTTP client parses the same way, so the screen and the request agree.
struct ExtraParametersVerdict {
    std::optional<QString> error;
    std::optional<QString> preview;
    bool operator==(const ExtraParametersVerdict&) const = default;
};

ExtraParametersVerdict extraParametersVerdict(const AppSettings& probe);

// The settings key of the stored provider's extra parameters; empty for the on-device providers
// and for a stored text that names no provider (their text is fixed and empty).
QString extraParametersKey(const QString& storedProvider);
