#pragma once

#include <QString>

// Puts the document-text placeholder back into a naming prompt the user removed it from. The
// settings window runs it when it closes, and the application once more when it quits, so a
// prompt edited in a window still open at quit is repaired as well.
namespace PromptSafeguard {

// When the current prompt (stored, else the content language's default) lacks the placeholder
// (exact, case-sensitive), stores it with "\n\nDocument text:\n" and the placeholder appended.
// Returns whether it stored anything.
bool ensurePromptContainsPlaceholder();

// Runs ensurePromptContainsPlaceholder() when the application is about to quit (once per
// process, however often it is called).
void runAtQuit();

// The naming prompt of the current content language ("Reset to Default").
QString defaultPrompt();

} // namespace PromptSafeguard
