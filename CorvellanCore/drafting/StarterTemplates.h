#pragma once

#include "knowledge/KBDocTemplate.h"

#include <QList>
#include <QString>

// Five ready-made templates of small-business and everyday writing: an invoice, a quote, a
// payment reminder, a letter and a blog post, at positions 0 to 4. Every call builds fresh values
// for the project (new identifiers, created now) in the current locale's wording; the blog post's
// "800" and its heading test "##" stay as they are. Cannot fail.
namespace StarterTemplates {

QList<KBDocTemplate> all(const QString& projectId);
KBDocTemplate invoice(const QString& projectId);
KBDocTemplate quote(const QString& projectId);
KBDocTemplate reminder(const QString& projectId);
KBDocTemplate letter(const QString& projectId);
KBDocTemplate blogPost(const QString& projectId);

} // namespace StarterTemplates
