#pragma once

#include <QString>

// Markdown of the knowledge store's texts as one self-contained HTML page that loads nothing:
// no script, image, font or style sheet but its own inline one, which a content security policy
// in the page enforces. A fixed, line-based subset is understood (fenced code, rules, "#"
// headings, "> " quotes, flat lists, pipe tables with a separator line, paragraphs with a
// visible break for each line break; code spans, strong, emphasis, strike-through, http(s)
// links; an image shows its alternative text). Everything else is escaped text. Pure; runs on any
// thread and never fails.
namespace MarkdownHTML {

// The whole document: head with charset, policy and style sheet, then the body.
QString page(const QString& markdown);
// The HTML of the blocks only.
QString body(const QString& markdown);

} // namespace MarkdownHTML
