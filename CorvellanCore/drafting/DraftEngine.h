#pragma once

#include <QString>

#include <optional>

// The drafting engine's judgement of a local model, from its identifier alone. The identifier is
// compared lower-cased and by substring, so a repository prefix ("mlx-community/"), capital letters
// and suffixes such as "-Instruct-4bit" do not matter; the tests run in a fixed order and the first
// hit decides. Pure functions: safe on any thread.
namespace DraftEngine {

// How well a local model composes documents.
enum class WritingFitness { tooSmall, borderline, suitable, unknown };
// How well a local model reads forms; textOnly when it sees no images.
enum class ReadingFitness { textOnly, borderline, suitable, unknown };

WritingFitness writingFitness(const std::optional<QString>& localModelId);
ReadingFitness readingFitness(const std::optional<QString>& localModelId, bool seesImages);

} // namespace DraftEngine
