#pragma once

// Internals shared by the two sources of the pattern extraction.
#include "fields/FieldExtractor.h"
#include "fields/FoldedText.h"
#include "foundation/IcuRegex.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace FieldExtractor::Rules {

// The finders on a text whose folding is already made.
std::optional<QString> amount(QStringView text, const FoldedText& folded);
std::optional<QString> sender(QStringView text, const FoldedText& folded);
std::optional<Period> noticePeriod(QStringView text, const FoldedText& folded);

// The first match of a pattern that can only begin with one of `starts` (matched as the pattern's
// case-insensitive alternation matches them): the search begins where the first of them stands,
// and there is none when none stands in the text. The same match as a search of the whole text,
// without running the pattern over the part before.
std::optional<IcuRegex::Match> firstMatchFrom(const IcuRegex& re, const FoldedText::Words& starts, const FoldedText& folded, QStringView text);

} // namespace FieldExtractor::Rules
