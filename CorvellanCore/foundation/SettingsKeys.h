/*
 * Defines the names of stored settings as compile-time constants and gathers them in one table
 * that code can walk. Each setting appears twice: as a constant for reaching one value, and as a
 * row that pairs this constant with its member name and a secret flag. The rows refer to the
 * constants instead of repeating the key text, so each key string is spelled in a single place. A
 * new setting needs a constant, a row at the matching position and a larger array size.
 */
#pragma once

#include <QLatin1String>

#include <array>
#include <utility>

// The names under which the application and the core keep their settings in the user defaults.
// They belong to the stored format: values of earlier launches are read back under these names.
// Every key string equals its member name except provider ("llmProvider") and cloudAutoDownload
// ("cloudAutoDownloadOriginals"). Keys of secrets (API keys, the hub token, server keys) name
// items of the secret store, never values of the settings file.
namespace SettingsKeys {

// The stored name is llmProvider, so a search for the member name in saved settings does not find
// it. Changing the text to match the member would leave values saved under the old name unread.
// QLatin1String only refers to the literal, which lives as long as the program, so the constant
// can be passed around freely.
inline constexpr QLatin1String provider { "llmProvider" };
inline constexpr QLatin1String ollamaURL { "ollamaURL" };
inline constexpr QLatin1String ollamaModel { "ollamaModel" };
inline constexpr QLatin1String lmstudioURL { "lmstudioURL" };
inline constexpr QLatin1String lmstudioModel { "lmstudioModel" };
// The first of seven keys whose row has the secret flag set; the others are openrouterAPIKey,
// openaiAPIKey, anthropicAPIKey, apiServerKey, apiServerAdminKey and huggingFaceToken. The
// constant has the same type as an ordinary key, so the compiler does not stop it from being used
// with the wrong store.
inline constexpr QLatin1String lmstudioAPIKey { "lmstudioAPIKey" };
inline constexpr QLatin1String openrouterAPIKey { "openrouterAPIKey" };
inline constexpr QLatin1String openrouterModel { "openrouterModel" };
inline constexpr QLatin1String openaiAPIKey { "openaiAPIKey" };
inline constexpr QLatin1String openaiModel { "openaiModel" };
// The five ExtraParams keys are not grouped: this one and anthropicExtraParams follow their model
// keys, while those for ollama, lmstudio and openrouter come after openrouterAllowFallbacks. The
// table repeats this order, so moving a constant means moving its row as well.
inline constexpr QLatin1String openaiExtraParams { "openaiExtraParams" };
inline constexpr QLatin1String anthropicAPIKey { "anthropicAPIKey" };
inline constexpr QLatin1String anthropicModel { "anthropicModel" };
inline constexpr QLatin1String anthropicExtraParams { "anthropicExtraParams" };
inline constexpr QLatin1String openrouterProviderOnly { "openrouterProviderOnly" };
inline constexpr QLatin1String openrouterAllowFallbacks { "openrouterAllowFallbacks" };
inline constexpr QLatin1String ollamaExtraParams { "ollamaExtraParams" };
inline constexpr QLatin1String lmstudioExtraParams { "lmstudioExtraParams" };
inline constexpr QLatin1String openrouterExtraParams { "openrouterExtraParams" };
inline constexpr QLatin1String sendImageToLLM { "sendImageToLLM" };
inline constexpr QLatin1String refineOCRWithModel { "refineOCRWithModel" };
inline constexpr QLatin1String notificationsEnabled { "notificationsEnabled" };
// The German text is part of the stored format. Translating the string would lose touch with saved
// values, whereas renaming the member alone affects only the source code and its row.
inline constexpr QLatin1String erinnerungsMinuten { "erinnerungsMinuten" };
inline constexpr QLatin1String debugLogEnabled { "debugLogEnabled" };
inline constexpr QLatin1String chatContextInspectorEnabled { "chatContextInspectorEnabled" };
inline constexpr QLatin1String pdfPromptTemplate { "pdfPromptTemplate" };
inline constexpr QLatin1String apiServerEnabled { "apiServerEnabled" };
inline constexpr QLatin1String apiServerPort { "apiServerPort" };
// Marked secret, while its neighbours apiServerEnabled, apiServerPort and
// apiServerAllowNetworkAccess are ordinary settings. The shared prefix therefore does not tell
// where a value is kept.
inline constexpr QLatin1String apiServerKey { "apiServerKey" };
inline constexpr QLatin1String apiServerAllowNetworkAccess { "apiServerAllowNetworkAccess" };
inline constexpr QLatin1String mlxModelSource { "mlxModelSource" };
inline constexpr QLatin1String mlxModelID { "mlxModelID" };
inline constexpr QLatin1String mlxModelIsVision { "mlxModelIsVision" };
inline constexpr QLatin1String mlxLocalModelBookmark { "mlxLocalModelBookmark" };
inline constexpr QLatin1String hasCompletedOnboarding { "hasCompletedOnboarding" };
inline constexpr QLatin1String sidecarFormat { "sidecarFormat" };
inline constexpr QLatin1String kbEmbeddingModel { "kbEmbeddingModel" };
inline constexpr QLatin1String chatDisclaimerDismissed { "chatDisclaimerDismissed" };
inline constexpr QLatin1String kbTopK { "kbTopK" };
inline constexpr QLatin1String kbMinSimilarity { "kbMinSimilarity" };
// The second key whose text differs from its member. Code that built the key from Entry::member
// would ask for cloudAutoDownload and miss the value saved as cloudAutoDownloadOriginals.
inline constexpr QLatin1String cloudAutoDownload { "cloudAutoDownloadOriginals" };
// A name of its own beside apiServerKey, so the two secrets are separate items and replacing one
// leaves the other as it was.
inline constexpr QLatin1String apiServerAdminKey { "apiServerAdminKey" };
inline constexpr QLatin1String watchFolderEnabled { "watchFolderEnabled" };
inline constexpr QLatin1String menuBarIconEnabled { "menuBarIconEnabled" };
inline constexpr QLatin1String menuBarOnlyMode { "menuBarOnlyMode" };
inline constexpr QLatin1String relayEnabled { "relayEnabled" };
inline constexpr QLatin1String spotlightEnabled { "spotlightEnabled" };
inline constexpr QLatin1String fileProviderEnabled { "fileProviderEnabled" };
inline constexpr QLatin1String kbAnalysisBudget { "kbAnalysisBudget" };
inline constexpr QLatin1String kbEmbeddingCustomRepo { "kbEmbeddingCustomRepo" };
inline constexpr QLatin1String kbEmbeddingCustomPrompt { "kbEmbeddingCustomPrompt" };
inline constexpr QLatin1String kbEmbeddingSource { "kbEmbeddingSource" };
inline constexpr QLatin1String chatShowContextBar { "chatShowContextBar" };
inline constexpr QLatin1String chatShowContextMarks { "chatShowContextMarks" };
inline constexpr QLatin1String chatShowTraceButton { "chatShowTraceButton" };
inline constexpr QLatin1String chatShowSources { "chatShowSources" };
inline constexpr QLatin1String watchFolderBookmark { "watchFolderBookmark" };
// Not interchangeable with watchFolderProcessedInodes: the two names address separate values, and
// since both constants have the same type, a mix-up would compile without notice.
inline constexpr QLatin1String watchFolderHandledInodes { "watchFolderHandledInodes" };
inline constexpr QLatin1String watchFolderOutputBookmark { "watchFolderOutputBookmark" };
inline constexpr QLatin1String watchFolderIncludeSubfolders { "watchFolderIncludeSubfolders" };
inline constexpr QLatin1String watchFolderProcessedInodes { "watchFolderProcessedInodes" };
inline constexpr QLatin1String extraFinderTags { "extraFinderTags" };
inline constexpr QLatin1String crashReportsEnabled { "crashReportsEnabled" };
// Also a secret, although its name does not end in Key like the other six. Code that must
// recognise secrets has to read Entry::secret, as a test on the name's ending would overlook this
// one.
inline constexpr QLatin1String huggingFaceToken { "huggingFaceToken" };
// The last constant and the last row. One more setting raises the array size from 65 to 66; a
// surplus row does not compile, but a size set too high does, and fills the rest with rows that
// have a null member and an empty key.
inline constexpr QLatin1String preventSleep { "preventSleep" };

// A row is a plain aggregate filled by position, so the order of these fields must match the order
// used in every row. Both texts refer to string literals, which lets the whole table be a
// compile-time constant and makes copying a row cheap.
struct Entry {
    // Typed by hand in each row; the compiler does not compare it with the constant beside it, so
    // renaming a constant means changing this text too.
    const char* member;
    // The name to use for lookups. In the first row the member is "provider" and the key is
    // "llmProvider".
    QLatin1String key;
    // Set by hand as well: a new secret entered with false would count as an ordinary setting for
    // code that goes by this flag.
    bool secret;
};

// Every key in declaration order.
inline constexpr std::array<Entry, 65> all { {
    Entry { "provider", provider, false },
    Entry { "ollamaURL", ollamaURL, false },
    Entry { "ollamaModel", ollamaModel, false },
    Entry { "lmstudioURL", lmstudioURL, false },
    Entry { "lmstudioModel", lmstudioModel, false },
    Entry { "lmstudioAPIKey", lmstudioAPIKey, true },
    Entry { "openrouterAPIKey", openrouterAPIKey, true },
    Entry { "openrouterModel", openrouterModel, false },
    Entry { "openaiAPIKey", openaiAPIKey, true },
    Entry { "openaiModel", openaiModel, false },
    Entry { "openaiExtraParams", openaiExtraParams, false },
    Entry { "anthropicAPIKey", anthropicAPIKey, true },
    Entry { "anthropicModel", anthropicModel, false },
    Entry { "anthropicExtraParams", anthropicExtraParams, false },
    Entry { "openrouterProviderOnly", openrouterProviderOnly, false },
    Entry { "openrouterAllowFallbacks", openrouterAllowFallbacks, false },
    Entry { "ollamaExtraParams", ollamaExtraParams, false },
    Entry { "lmstudioExtraParams", lmstudioExtraParams, false },
    Entry { "openrouterExtraParams", openrouterExtraParams, false },
    Entry { "sendImageToLLM", sendImageToLLM, false },
    Entry { "refineOCRWithModel", refineOCRWithModel, false },
    Entry { "notificationsEnabled", notificationsEnabled, false },
    Entry { "erinnerungsMinuten", erinnerungsMinuten, false },
    Entry { "debugLogEnabled", debugLogEnabled, false },
    Entry { "chatContextInspectorEnabled", chatContextInspectorEnabled, false },
    Entry { "pdfPromptTemplate", pdfPromptTemplate, false },
    Entry { "apiServerEnabled", apiServerEnabled, false },
    Entry { "apiServerPort", apiServerPort, false },
    Entry { "apiServerKey", apiServerKey, true },
    Entry { "apiServerAllowNetworkAccess", apiServerAllowNetworkAccess, false },
    Entry { "mlxModelSource", mlxModelSource, false },
    Entry { "mlxModelID", mlxModelID, false },
    Entry { "mlxModelIsVision", mlxModelIsVision, false },
    Entry { "mlxLocalModelBookmark", mlxLocalModelBookmark, false },
    Entry { "hasCompletedOnboarding", hasCompletedOnboarding, false },
    Entry { "sidecarFormat", sidecarFormat, false },
    Entry { "kbEmbeddingModel", kbEmbeddingModel, false },
    Entry { "chatDisclaimerDismissed", chatDisclaimerDismissed, false },
    Entry { "kbTopK", kbTopK, false },
    Entry { "kbMinSimilarity", kbMinSimilarity, false },
    Entry { "cloudAutoDownload", cloudAutoDownload, false },
    Entry { "apiServerAdminKey", apiServerAdminKey, true },
    Entry { "watchFolderEnabled", watchFolderEnabled, false },
    Entry { "menuBarIconEnabled", menuBarIconEnabled, false },
    Entry { "menuBarOnlyMode", menuBarOnlyMode, false },
    Entry { "relayEnabled", relayEnabled, false },
    Entry { "spotlightEnabled", spotlightEnabled, false },
    Entry { "fileProviderEnabled", fileProviderEnabled, false },
    Entry { "kbAnalysisBudget", kbAnalysisBudget, false },
    Entry { "kbEmbeddingCustomRepo", kbEmbeddingCustomRepo, false },
    Entry { "kbEmbeddingCustomPrompt", kbEmbeddingCustomPrompt, false },
    Entry { "kbEmbeddingSource", kbEmbeddingSource, false },
    Entry { "chatShowContextBar", chatShowContextBar, false },
    Entry { "chatShowContextMarks", chatShowContextMarks, false },
    Entry { "chatShowTraceButton", chatShowTraceButton, false },
    Entry { "chatShowSources", chatShowSources, false },
    Entry { "watchFolderBookmark", watchFolderBookmark, false },
    Entry { "watchFolderHandledInodes", watchFolderHandledInodes, false },
    Entry { "watchFolderOutputBookmark", watchFolderOutputBookmark, false },
    Entry { "watchFolderIncludeSubfolders", watchFolderIncludeSubfolders, false },
    Entry { "watchFolderProcessedInodes", watchFolderProcessedInodes, false },
    Entry { "extraFinderTags", extraFinderTags, false },
    Entry { "crashReportsEnabled", crashReportsEnabled, false },
    Entry { "huggingFaceToken", huggingFaceToken, true },
    Entry { "preventSleep", preventSleep, false },
} };

} // namespace SettingsKeys
