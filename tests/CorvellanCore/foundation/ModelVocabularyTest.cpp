/*
 * Pins down fixed vocabulary that other code relies on: the raw values of enums, the names shown
 * for them, the wording of errors and the default prompt. Lookups from text give nullopt for
 * anything that is not an exact raw value. The errors keep their payload and build their message
 * from it, and the prompt depends on a language override shared by the process. A deliberate
 * change of wording or order has to be made here too.
 */
#include "foundation/CoreServiceError.h"
#include "foundation/LLMError.h"
#include "foundation/LLMProvider.h"
#include "content/PromptDefaults.h"
#include "foundation/SidecarFormat.h"

#include "content/AppLanguage.h"
#include "content/LocalizedContent.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(LLMProvider, RawValuesOrderAndDisplayNames)
{
    // Neither different case nor an empty text falls back to some default provider; both give
    // nullopt.
    EXPECT_EQ(llmProviderFromRawValue(u"OpenAI"), std::nullopt);
    EXPECT_EQ(llmProviderFromRawValue(u"openai"), LLMProvider::openai);
    EXPECT_EQ(llmProviderFromRawValue(u""), std::nullopt);
    QStringList raw, names;
    for (LLMProvider provider : LLMProviders::allCases) {
        raw.append(rawValue(provider));
        names.append(displayName(provider));
        // The two provider enums must map one to one. A provider converted there and back has to
        // be the same, and both sides must use the same raw value; a provider added to just one of
        // them would break this.
        EXPECT_EQ(toLLMProvider(toCoreProvider(provider)), provider);
        EXPECT_EQ(rawValue(toCoreProvider(provider)), rawValue(provider));
    }
    // The loop collects in the order of allCases, so these two lists fix the order of the
    // providers as well as their texts.
    EXPECT_EQ(raw, (QStringList { "appleIntelligence", "localMLX", "ollama", "lmstudio", "openrouter", "openai", "anthropic" }));
    EXPECT_EQ(names, (QStringList { "System model (on-device)", "Local Model (on-device)", "Ollama (lokal)", "LM Studio (lokal)",
                                    "OpenRouter (Cloud)", "OpenAI (Cloud)", "Anthropic (Cloud)" }));
    EXPECT_EQ(coreLLMProviderFromRawValue(u"localMLX"), CoreLLMProvider::localMLX);
    EXPECT_EQ(coreLLMProviderFromRawValue(u"LocalMLX"), std::nullopt);

    EXPECT_EQ(sidecarFormatFromRawValue(u"JSON"), std::nullopt);
    EXPECT_EQ(sidecarFormatFromRawValue(u"csv"), SidecarFormat::csv);
    // "none" is a format with a raw value of its own and differs from the nullopt that stands for
    // an unknown text.
    EXPECT_EQ(rawValue(SidecarFormat::none), u"none");
    EXPECT_EQ(SidecarFormats::allCases.size(), 3u);
}

TEST(LLMError, MessagesWithTheirPayloadsAndCuts)
{
    const QString answer500 = QString(500, QLatin1Char('a'));
    // Ten family emoji are ten characters, whatever their length in code units.
    QString emoji;
    // This makes 250 families. Each takes eight UTF-16 units: three emoji of two units and two
    // joiners of one. A cut after 200 characters therefore falls at 200 * 8 = 1600 units, while a
    // cut at 200 units would leave only 25 families.
    for (int i = 0; i < 250; ++i)
        emoji += QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    struct Row {
        LLMError error;
        QString message;
    };
    // An empty body leaves the message ending in a colon and a blank. missingAPIKey() without a
    // name speaks of OpenRouter. Of the three availability states listed, two have a text of their
    // own, and "available", which is no reason for a failure, gets the general one.
    const Row rows[] = {
        { LLMError::httpError(503, QString()), QStringLiteral("Server error (HTTP 503): ") },
        { LLMError::httpError(429, QStringLiteral("{\"error\":\"rate\"}")), QStringLiteral("Server error (HTTP 429): {\"error\":\"rate\"}") },
        { LLMError::invalidJSON(answer500), QStringLiteral("The LLM response could not be read as JSON: ") + QString(200, QLatin1Char('a')) },
        { LLMError::invalidJSON(emoji), QStringLiteral("The LLM response could not be read as JSON: ") + emoji.left(200 * 8) },
        { LLMError::invalidJSON(QStringLiteral("short")), QStringLiteral("The LLM response could not be read as JSON: short") },
        { LLMError::modelCannotSeeImages(QStringLiteral("llama3:8b")),
          QStringLiteral("The selected model (llama3:8b) cannot see images. The picture was not analyzed – choose a model with image support in Settings.") },
        { LLMError::badExtraParameters(QStringLiteral("not an object")), QStringLiteral("The extra parameters in Settings can't be used: not an object") },
        { LLMError::invalidURL(), QStringLiteral("The configured server URL is invalid. Please check Settings.") },
        { LLMError::missingAPIKey(), QStringLiteral("No OpenRouter API key set. Please check Settings.") },
        { LLMError::missingAPIKey(QStringLiteral("Anthropic")), QStringLiteral("No Anthropic API key set. Please check Settings.") },
        { LLMError::unauthorized(), QStringLiteral("Invalid API key (HTTP 401).") },
        { LLMError::emptyResponse(), QStringLiteral("Received an empty or unexpected response from the LLM.") },
        { LLMError::appleIntelligenceUnavailable(SystemModelAvailability::deviceNotEligible),
          QStringLiteral("The system model (on-device) is not supported on this computer.") },
        { LLMError::appleIntelligenceUnavailable(SystemModelAvailability::modelNotReady),
          QStringLiteral("The system model (on-device) is still preparing. Please try again shortly.") },
        { LLMError::appleIntelligenceUnavailable(SystemModelAvailability::available),
          QStringLiteral("The system model (on-device) is currently unavailable.") },
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.error.errorDescription(), row.message);
        // what() has to carry the same text in UTF-8, including characters such as the dash in the
        // message about images, which takes three bytes.
        EXPECT_EQ(QString::fromUtf8(row.error.what()), row.message);
    }
    EXPECT_EQ(LLMError::httpError(503, QStringLiteral("x")).statusCode(), 503);
    EXPECT_EQ(LLMError::invalidJSON(answer500).text(), answer500);  // the payload stays whole
    EXPECT_EQ(LLMError::missingAPIKey().kind(), LLMError::Kind::missingAPIKey);
}

TEST(CoreServiceError, DescriptionsAreNotLocalized)
{
    EXPECT_EQ(CoreServiceError::notConfigured(QStringLiteral("Embeddings")).description(), u"Embeddings is not configured in the core.");
    EXPECT_EQ(CoreServiceError::notConfigured(QStringLiteral("LLM")).description(), u"LLM is not configured in the core.");
    const CoreServiceError invalid = CoreServiceError::invalidJSON(QStringLiteral("not json"));
    EXPECT_EQ(invalid.description(), u"The model's answer was not valid JSON.");
    // The model's text is kept in payload() and is not quoted in the description, unlike
    // LLMError::invalidJSON, whose message ends with up to 200 characters of it.
    EXPECT_EQ(invalid.payload(), u"not json");
    EXPECT_STREQ(invalid.what(), "The model's answer was not valid JSON.");
}

TEST(PromptDefaults, FollowTheContentLanguage)
{
    EXPECT_EQ(PromptDefaults::documentTextPlaceholder(), u"{{DOKUMENTTEXT}}");
    // The token can be reached under two names, which must stay equal.
    EXPECT_EQ(PromptDefaults::documentTextPlaceholder(), documentTextPlaceholderToken);
    // The override stays in force until the next call replaces it, so the nullopt at the end is
    // needed to keep German from carrying over into later tests. Both tags have a region, and it
    // is the language part that picks the table: "de-CH" leads to the German one.
    AppLanguage::setPreferredLocalizationsOverride(QStringList { "en-GB" });
    EXPECT_EQ(PromptDefaults::defaultPDFPromptTemplate(), LocalizedContent::table(AppLanguage::en).mainPrompt);
    AppLanguage::setPreferredLocalizationsOverride(QStringList { "de-CH" });
    EXPECT_EQ(PromptDefaults::defaultPDFPromptTemplate(), LocalizedContent::table(AppLanguage::de).mainPrompt);
    AppLanguage::setPreferredLocalizationsOverride(std::nullopt);
}
