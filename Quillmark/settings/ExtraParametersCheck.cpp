#include "Quillmark/settings/ExtraParametersCheck.h"

#include "Quillmark/AppSettings.h"
#include "foundation/SettingsKeys.h"

ExtraParametersVerdict extraParametersVerdict(const AppSettings& probe)
{
    const auto parsed = probe.zusatzparameter();
    if (const auto* error = std::get_if<ZusatzparameterFehler>(&parsed))
        return { error->beschreibung(), std::nullopt };
    const QJsonObject& members = std::get<QJsonObject>(parsed);
    if (members.isEmpty())
        return {};
    return { std::nullopt, AppSettings::alsText(members, 0) };
}

QString extraParametersKey(const QString& storedProvider)
{
    const std::optional<LLMProvider> provider = llmProviderFromRawValue(storedProvider);
    if (!provider)
        return QString();
    switch (*provider) {
    case LLMProvider::ollama: return SettingsKeys::ollamaExtraParams;
    case LLMProvider::lmstudio: return SettingsKeys::lmstudioExtraParams;
    case LLMProvider::openrouter: return SettingsKeys::openrouterExtraParams;
    case LLMProvider::openai: return SettingsKeys::openaiExtraParams;
    case LLMProvider::anthropic: return SettingsKeys::anthropicExtraParams;
    default: return QString();
    }
}
