#include "Quillmark/AppSettings.h"
#include "Quillmark/settings/ExtraParametersCheck.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// The snapshot the section checks: every provider's text set to the same value.
AppSettings probe(LLMProvider provider, const QString& text, const QString& only, bool fallbacks)
{
    AppSettings s;
    s.provider = provider;
    for (QString* field : { &s.ollamaExtraParams, &s.lmstudioExtraParams, &s.openrouterExtraParams, &s.openaiExtraParams,
                            &s.anthropicExtraParams })
        *field = text;
    s.openrouterProviderOnly = only;
    s.openrouterAllowFallbacks = fallbacks;
    return s;
}

TEST(ExtraParametersCheck, MessageOrPreviewAsTheSectionShowsThem)
{
    struct Case {
        const char* name;
        LLMProvider provider;
        QString text;
        QString only;
        bool fallbacks;
        ExtraParametersVerdict expected;
    };
    const QList<Case> cases {
        { "empty", LLMProvider::ollama, QStringLiteral("  \n"), {}, true, {} },
        { "array", LLMProvider::ollama, QStringLiteral("[1, 2]"), {}, true,
          { QStringLiteral("Must be a JSON object, e.g. {\"top_p\": 0.9}."), std::nullopt } },
        { "number", LLMProvider::lmstudio, QStringLiteral("42"), {}, true, { QStringLiteral("Not valid JSON."), std::nullopt } },
        { "unclosed", LLMProvider::lmstudio, QStringLiteral("{"), {}, true, { QStringLiteral("Not valid JSON."), std::nullopt } },
        { "protected", LLMProvider::openai, QStringLiteral("{\"stream\": true, \"model\": \"m\"}"), {}, true,
          { QStringLiteral("These fields are set by the app and can't be overridden here: model, stream."), std::nullopt } },
        { "nested protected name", LLMProvider::openai, QStringLiteral("{\"provider\": {\"model\": 1}}"), {}, true,
          { std::nullopt, QStringLiteral("{\n  \"provider\": {\n    \"model\": 1\n  }\n}") } },
        { "sorted members", LLMProvider::anthropic, QStringLiteral("{\"top_p\": 0.9, \"max_tokens\": 512}"), {}, true,
          { std::nullopt, QStringLiteral("{\n  \"max_tokens\": 512,\n  \"top_p\": 0.9\n}") } },
        { "OpenRouter routing", LLMProvider::openrouter, QString(), QStringLiteral(" cerebras,, groq "), false,
          { std::nullopt, QStringLiteral("{\n  \"provider\": {\n    \"allow_fallbacks\": false,\n    \"only\": [\n      \"cerebras\",\n"
                                         "      \"groq\"\n    ]\n  }\n}") } },
        { "OpenRouter fallbacks on, no list", LLMProvider::openrouter, QString(), QString(), true, {} },
        { "on-device provider", LLMProvider::appleIntelligence, QStringLiteral("[1]"), {}, true, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ExtraParametersVerdict v = extraParametersVerdict(probe(c.provider, c.text, c.only, c.fallbacks));
        EXPECT_EQ(v.error, c.expected.error);
        EXPECT_EQ(v.preview, c.expected.preview);
    }
    EXPECT_EQ(extraParametersKey(QStringLiteral("openrouter")), QStringLiteral("openrouterExtraParams"));
    EXPECT_TRUE(extraParametersKey(QStringLiteral("localMLX")).isEmpty());
    EXPECT_TRUE(extraParametersKey(QStringLiteral("Ollama")).isEmpty());
}

} // namespace
