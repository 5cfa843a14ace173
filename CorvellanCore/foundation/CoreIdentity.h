#pragma once

#include <QHashFunctions>
#include <QLatin1String>
#include <QString>

#include <optional>

// The maker's three applications that share the core.
enum class CoreApp { corvellan, tarnwick, quillmark };

QString rawValue(CoreApp app);
std::optional<CoreApp> coreAppFromRawValue(QStringView raw); // exact, case-sensitive
QString displayName(CoreApp app);
QString appGroupId(CoreApp app);
inline size_t qHash(CoreApp app, size_t seed = 0) { return ::qHash(int(app), seed); }

// Which application the core runs in, decided once per process from its application id (the
// Linux counterpart of the bundle identifier): QGuiApplication's desktop file name, unless
// setBundleIdentifier() gave one earlier. A process without an id counts as Corvellan.
class CoreIdentity {
public:
    static inline const QLatin1String tarnwickBundlePrefix { "com.veltane.tarnwick" };
    static inline const QLatin1String quillmarkBundlePrefix { "com.veltane.quillmark" };
    static inline const QLatin1String teamIdentifier { "Q4K7M2ZP9X" };

    static CoreApp current();
    static QString displayName();
    static QString appGroupId();

    // The pure decision: a plain text prefix test, tarnwick before quillmark.
    static CoreApp decide(QStringView bundleIdentifier);

    // Declares the process's application id; only has an effect before the first current().
    static void setBundleIdentifier(const QString& identifier);
    static QString bundleIdentifier();
};

// The core's own settings-key names.
namespace CoreSettingsKeys {
inline constexpr QLatin1String topK { "kbTopK" };
}

// Whether the process runs against an isolated store made for screenshots: never here.
namespace ScreenshotMode {
inline constexpr bool isIsolated = false;
}
