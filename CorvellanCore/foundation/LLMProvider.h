#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The provider that answers model requests, as the application chooses it. The raw value is what
// the settings keep ("localMLX"); matching is exact and case-sensitive.
enum class LLMProvider { appleIntelligence, localMLX, ollama, lmstudio, openrouter, openai, anthropic };

// The same seven providers as the core's answer settings carry them. The two convert by raw
// value, which always succeeds.
enum class CoreLLMProvider { appleIntelligence, localMLX, ollama, lmstudio, openrouter, openai, anthropic };

namespace LLMProviders {
// The seven providers in their order.
inline constexpr std::array<LLMProvider, 7> allCases { LLMProvider::appleIntelligence, LLMProvider::localMLX,
    LLMProvider::ollama, LLMProvider::lmstudio, LLMProvider::openrouter, LLMProvider::openai, LLMProvider::anthropic };
}

QString rawValue(LLMProvider provider);
std::optional<LLMProvider> llmProviderFromRawValue(QStringView raw);
// The name shown for the provider. The system's on-device model and the local model are looked
// up in the string table; the other names are shown as written in every language.
QString displayName(LLMProvider provider);

QString rawValue(CoreLLMProvider provider);
std::optional<CoreLLMProvider> coreLLMProviderFromRawValue(QStringView raw);

CoreLLMProvider toCoreProvider(LLMProvider provider);
LLMProvider toLLMProvider(CoreLLMProvider provider);

inline size_t qHash(LLMProvider provider, size_t seed = 0) { return ::qHash(int(provider), seed); }
inline size_t qHash(CoreLLMProvider provider, size_t seed = 0) { return ::qHash(int(provider), seed); }
