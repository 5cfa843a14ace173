/*
 * Pins how a model identifier is rated for writing and for reading images, using one table of
 * identifiers with both expected ratings. The loop turns each row into the optional string the
 * engine takes, then rates it once for writing and twice for reading, with and without image
 * support. Ratings are compared through their names, so a failure prints words instead of enum
 * numbers.
 */
#include "drafting/DraftEngine.h"

#include <gtest/gtest.h>

#include <optional>

using DraftEngine::ReadingFitness;
using DraftEngine::WritingFitness;

namespace {

// A new rating needs its own case here: without one it becomes "?", and two different unnamed
// ratings would then compare as equal.
const char* name(WritingFitness f)
{
    switch (f) {
    case WritingFitness::tooSmall: return "tooSmall";
    case WritingFitness::borderline: return "borderline";
    case WritingFitness::suitable: return "suitable";
    case WritingFitness::unknown: return "unknown";
    }
    return "?";
}

const char* name(ReadingFitness f)
{
    switch (f) {
    case ReadingFitness::textOnly: return "textOnly";
    case ReadingFitness::borderline: return "borderline";
    case ReadingFitness::suitable: return "suitable";
    case ReadingFitness::unknown: return "unknown";
    }
    return "?";
}

// Each identifier with its writing rating and its reading rating for a model that sees images;
// the same identifier for a model without images always reads as textOnly.
TEST(DraftEngine, RatingsBySubstringCaseAndOrder)
{
    struct Case {
        // A missing identifier and an empty one are separate inputs, though both rate as unknown.
        std::optional<const char*> id;
        WritingFitness writing;
        ReadingFitness reading;
    };
    // Matching ignores case but not punctuation: Qwen2.5-7B is suitable for writing, Qwen2_5-7B is
    // unknown. The two ratings need not stop at the same entry: in the first merge row writing
    // stops at gemma-3-1b and gives tooSmall, while reading, which rates that name alone as
    // unknown, gives suitable for gemma-4-12b.
    const Case cases[] {
        { std::nullopt, WritingFitness::unknown, ReadingFitness::unknown },
        { "", WritingFitness::unknown, ReadingFitness::unknown },
        // The catalog as the hub names it: prefix, capitals and packaging suffixes.
        { "mlx-community/gemma-3-1b-it-4bit", WritingFitness::tooSmall, ReadingFitness::unknown },
        { "mlx-community/Qwen2.5-7B-Instruct-4bit", WritingFitness::suitable, ReadingFitness::unknown },
        { "mlx-community/Qwen3-VL-4B-Instruct-4bit", WritingFitness::borderline, ReadingFitness::borderline },
        { "mlx-community/Qwen3-VL-8B-Instruct-4bit", WritingFitness::suitable, ReadingFitness::suitable },
        { "mlx-community/gemma-4-E4B-it-qat-4bit", WritingFitness::suitable, ReadingFitness::borderline },
        { "mlx-community/gemma-4-12B-it-4bit", WritingFitness::suitable, ReadingFitness::suitable },
        { "MLX-COMMUNITY/QWEN2.5-VL-7B-INSTRUCT-4BIT", WritingFitness::suitable, ReadingFitness::suitable },
        { "Qwen/Qwen2-VL-2B-Instruct", WritingFitness::borderline, ReadingFitness::borderline },
        { "GEMMA-3-1B", WritingFitness::tooSmall, ReadingFitness::unknown },
        // Neighbours that only look alike.
        { "mlx-community/gemma-3-12b-it-4bit", WritingFitness::unknown, ReadingFitness::unknown },
        { "mlx-community/Qwen2.5-72B-Instruct-4bit", WritingFitness::unknown, ReadingFitness::unknown },
        { "mlx-community/Qwen2_5-7B-Instruct", WritingFitness::unknown, ReadingFitness::unknown },
        { "mlx-community/gemma-4-e2b-it", WritingFitness::unknown, ReadingFitness::unknown },
        { "mlx-community/Llama-3.2-11B-Vision-Instruct-4bit", WritingFitness::unknown, ReadingFitness::unknown },
        // Names holding two entries: the first test in each rating's own order wins.
        { "merge-gemma-3-1b-gemma-4-12b", WritingFitness::tooSmall, ReadingFitness::suitable },
        { "merge-qwen3-vl-4b-qwen2.5-7b", WritingFitness::borderline, ReadingFitness::borderline },
        { "merge-qwen2-vl-2b-gemma-4-12b", WritingFitness::borderline, ReadingFitness::suitable },
        { "merge-gemma-4-e4b-qwen3-vl-8b", WritingFitness::suitable, ReadingFitness::suitable },
    };
    for (const Case& c : cases) {
        // Spelling out the optional gives both branches a common type and keeps a missing
        // identifier from turning into an empty string.
        const std::optional<QString> id = c.id ? std::optional<QString>(QString::fromUtf8(*c.id)) : std::nullopt;
        const char* label = c.id.value_or("(none)");
        EXPECT_STREQ(name(DraftEngine::writingFitness(id)), name(c.writing)) << label;
        EXPECT_STREQ(name(DraftEngine::readingFitness(id, true)), name(c.reading)) << label;
        // Without image support the identifier no longer matters: even the missing and the empty
        // one read as textOnly here, not as unknown.
        EXPECT_STREQ(name(DraftEngine::readingFitness(id, false)), name(ReadingFitness::textOnly)) << label;
    }
}

} // namespace
