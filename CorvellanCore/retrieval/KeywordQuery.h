#pragma once

#include <QString>
#include <QStringList>

// The full-text match expressions built from a user's text. Every keyword token becomes a quoted
// phrase of letters, digits and single spaces, so that nothing the user types (quotes, "*",
// "NEAR(", "title:", "^", "-", AND/OR/NOT) acts as query syntax. A very long text is bounded: at
// most maxTokens distinct tokens, each of at most maxPhraseWords words, enter one expression.
namespace KeywordQuery {

inline constexpr qsizetype maxTokens = 64;
inline constexpr qsizetype maxPhraseWords = 32;

// The distinct keyword tokens of the text in order of first occurrence, within the bounds above.
QStringList distinctTokens(const QString& text);
// The tokens as quoted phrases ("…"*, with prefix matching), joined by the operator (" OR ", " AND ").
QString matchExpression(const QStringList& tokens, QStringView joiner, bool prefixMatching);

} // namespace KeywordQuery
