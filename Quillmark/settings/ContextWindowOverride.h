#pragma once

#include "foundation/LLMProvider.h"

#include <QString>

// The context-window field of the Language Model page: a whole number of tokens per provider,
// stored under the provider's override key; no stored value means automatic detection.
namespace ContextWindowOverride {

// The field's text for the provider: the stored number when it is 1 or more, else empty.
QString load(LLMProvider provider);
// Stores what the user typed: the number characters of the text, in order, when they are the
// digits 0 to 9 and make a whole number above 0 that fits 64 bits; anything else removes the
// override. Returns the stored value, or 0 when the override was removed.
qint64 save(LLMProvider provider, const QString& text);

} // namespace ContextWindowOverride
