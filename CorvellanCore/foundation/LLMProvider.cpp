#include "foundation/LLMProvider.h"

#include "foundation/MessageFormat.h"

namespace {

constexpr std::array<const char16_t*, 7> rawValues { u"appleIntelligence", u"localMLX", u"ollama", u"lmstudio",
                                                     u"openrouter", u"openai", u"anthropic" };

std::optional<int> indexOf(QStringView raw)
{
    for (int i = 0; i < int(rawValues.size()); ++i) {
        if (raw == QStringView(rawValues[i]))
            return i;
    }
    return std::nullopt;
}

} // namespace

QString rawValue(LLMProvider provider)
{
    return QString::fromUtf16(rawValues[int(provider)]);
}

std::optional<LLMProvider> llmProviderFromRawValue(QStringView raw)
{
    if (std::optional<int> index = indexOf(raw))
        return LLMProvider(*index);
    return std::nullopt;
}

QString displayName(LLMProvider provider)
{
    switch (provider) {
    // No on-device system model exists on Linux; the provider keeps its place in the list
    // under a name that says what it stands for.
    case LLMProvider::appleIntelligence: return MessageFormat::localized("System model (on-device)");
    case LLMProvider::localMLX: return MessageFormat::localized("Local Model (on-device)");
    case LLMProvider::ollama: return QStringLiteral("Ollama (lokal)");
    case LLMProvider::lmstudio: return QStringLiteral("LM Studio (lokal)");
    case LLMProvider::openrouter: return QStringLiteral("OpenRouter (Cloud)");
    case LLMProvider::openai: return QStringLiteral("OpenAI (Cloud)");
    case LLMProvider::anthropic: return QStringLiteral("Anthropic (Cloud)");
    }
    return QString();
}

QString rawValue(CoreLLMProvider provider)
{
    return QString::fromUtf16(rawValues[int(provider)]);
}

std::optional<CoreLLMProvider> coreLLMProviderFromRawValue(QStringView raw)
{
    if (std::optional<int> index = indexOf(raw))
        return CoreLLMProvider(*index);
    return std::nullopt;
}

CoreLLMProvider toCoreProvider(LLMProvider provider)
{
    return *coreLLMProviderFromRawValue(rawValue(provider));
}

LLMProvider toLLMProvider(CoreLLMProvider provider)
{
    return *llmProviderFromRawValue(rawValue(provider));
}
