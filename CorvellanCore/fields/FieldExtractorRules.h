#pragma once

// Internals shared by the two sources of the pattern extraction.
#include "fields/FoldedText.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace FieldExtractor::Rules {

// The amount finder on a text whose folding is already made.
std::optional<QString> amount(QStringView text, const FoldedText& folded);

} // namespace FieldExtractor::Rules
