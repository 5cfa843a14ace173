/*
 * Checks the verdict on whether a model may write documents, given its provider, identifier and
 * context window. A table runs combinations through DraftEngine::suitability and compares the
 * kind, the reason and the window size carried in the verdict; a second test pins equality and the
 * two window limits that the table spells out as plain numbers. The order of the checks is part of
 * what is tested: too small a window comes first, then too small a local model, then the notes on
 * the window, then those on the model.
 */
#include "drafting/DraftEngine.h"

#include <gtest/gtest.h>

#include <ostream>

namespace DraftEngine {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// ModelSuitability; moved to the unnamed namespace below, it would no longer be used for failure
// messages.
void PrintTo(const ModelSuitability& s, std::ostream* os)
{
    const char* kind = s.kind == ModelSuitability::Case::ok ? "ok" : s.kind == ModelSuitability::Case::warning ? "warning" : "blocked";
    *os << kind << "(" << s.reason.toStdString() << ", " << (s.tokens ? std::to_string(*s.tokens) : std::string("none")) << ")";
}
} // namespace DraftEngine

namespace {

using DraftEngine::ModelSuitability;

TEST(ModelSuitability, VerdictsByWindowProviderAndModel)
{
    const QString tiny = QStringLiteral("mlx-community/gemma-3-1b-it-qat-4bit");
    // Written in upper case to show that identifiers are matched regardless of case.
    const QString borderline = QStringLiteral("MLX-COMMUNITY/QWEN3-VL-4B-INSTRUCT-4BIT");
    const QString suitable = QStringLiteral("mlx-community/Qwen2.5-7B-Instruct-4bit");
    const QString unknown = QStringLiteral("mlx-community/Mistral-7B-Instruct-v0.3-4bit");
    const auto blocked = ModelSuitability::blocked;
    const auto warning = ModelSuitability::warning;
    struct Case {
        CoreLLMProvider provider;
        std::optional<QString> model;
        // Absent means the window is unknown, which gives a warning at most for a suitable model;
        // 0 is a known window and blocks.
        std::optional<int> window;
        ModelSuitability verdict;
    };
    // Both limits are tried from either side: 8191 blocks, 8192 and 16383 give contextTight, 16384
    // passes. The tiny model is blocked for its window at 4096 but for the model itself at 32768.
    const Case cases[] {
        // The window decides first, for any provider and model.
        { CoreLLMProvider::ollama, std::nullopt, 0, blocked("contextTooSmall", 0) },
        { CoreLLMProvider::openai, std::nullopt, -1, blocked("contextTooSmall", -1) },
        { CoreLLMProvider::anthropic, std::nullopt, 8191, blocked("contextTooSmall", 8191) },
        { CoreLLMProvider::localMLX, suitable, 8191, blocked("contextTooSmall", 8191) },
        { CoreLLMProvider::localMLX, borderline, 4096, blocked("contextTooSmall", 4096) },
        { CoreLLMProvider::localMLX, tiny, 4096, blocked("contextTooSmall", 4096) },
        { CoreLLMProvider::openrouter, std::nullopt, 8192, warning("contextTight", 8192) },
        { CoreLLMProvider::lmstudio, std::nullopt, 16383, warning("contextTight", 16383) },
        { CoreLLMProvider::openai, std::nullopt, 16384, ModelSuitability::ok() },
        { CoreLLMProvider::ollama, std::nullopt, std::nullopt, warning("contextUnknown", std::nullopt) },
        // A model too small for writing is refused whatever the window.
        { CoreLLMProvider::localMLX, tiny, std::nullopt, blocked("modelTooSmall", std::nullopt) },
        { CoreLLMProvider::localMLX, tiny, 32768, blocked("modelTooSmall", 32768) },
        // The note on the window wins over the note on the model.
        { CoreLLMProvider::localMLX, borderline, std::nullopt, warning("contextUnknown", std::nullopt) },
        { CoreLLMProvider::localMLX, unknown, 9000, warning("contextTight", 9000) },
        { CoreLLMProvider::localMLX, borderline, 32768, warning("modelBorderline", 32768) },
        { CoreLLMProvider::localMLX, unknown, 16384, warning("modelUnknown", 16384) },
        { CoreLLMProvider::localMLX, std::nullopt, 32768, warning("modelUnknown", 32768) },
        { CoreLLMProvider::localMLX, QString(), 32768, warning("modelUnknown", 32768) },
        { CoreLLMProvider::localMLX, suitable, 32768, ModelSuitability::ok() },
        // Other providers never look at the identifier.
        { CoreLLMProvider::openai, tiny, 128000, ModelSuitability::ok() },
        { CoreLLMProvider::appleIntelligence, borderline, 32768, ModelSuitability::ok() },
    };
    for (const Case& c : cases) {
        const ModelSuitability verdict = DraftEngine::suitability(c.provider, c.model, c.window);
        EXPECT_EQ(verdict, c.verdict) << rawValue(c.provider).toStdString() << " " << c.model.value_or("(none)").toStdString() << " "
                                      << (c.window ? std::to_string(*c.window) : "none");
        // A warning still allows writing; only a blocked verdict stops it.
        EXPECT_EQ(verdict.allowsWriting(), c.verdict.kind != ModelSuitability::Case::blocked);
    }
}

TEST(ModelSuitability, EqualityAndWindowConstants)
{
    EXPECT_EQ(DraftEngine::minimumContextWindow, 8192);
    EXPECT_EQ(DraftEngine::comfortableContextWindow, 16384);
    EXPECT_EQ(ModelSuitability::warning("contextTight", 8192), ModelSuitability::warning("contextTight", 8192));
    // From here each unequal pair differs in a single field: the window size, an absent against a
    // zero window, the kind, and the reason.
    EXPECT_NE(ModelSuitability::warning("contextTight", 8192), ModelSuitability::warning("contextTight", 8193));
    EXPECT_NE(ModelSuitability::warning("contextUnknown", std::nullopt), ModelSuitability::warning("contextUnknown", 0));
    EXPECT_NE(ModelSuitability::warning("modelUnknown", 1), ModelSuitability::blocked("modelUnknown", 1));
    EXPECT_NE(ModelSuitability::warning("modelUnknown", 1), ModelSuitability::warning("modelBorderline", 1));
    EXPECT_EQ(ModelSuitability::ok(), ModelSuitability::ok());
    EXPECT_TRUE(ModelSuitability::ok().allowsWriting());
    EXPECT_TRUE(ModelSuitability::warning("contextUnknown", std::nullopt).allowsWriting());
    EXPECT_FALSE(ModelSuitability::blocked("contextTooSmall", 0).allowsWriting());
}

} // namespace
