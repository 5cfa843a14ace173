#pragma once

#include "knowledge/KBTag.h"
#include "retrieval/SmartQuery.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The query language of smart folders: words, quoted phrases ("…", „…“, “…”), tags (tag:name,
// #name), AND (also UND, &, &&, or operands side by side), OR (ODER, |, ||), NOT (NICHT, or - and
// ! before an operand) and parentheses; NOT binds tightest, then AND, then OR. Operator words are
// English or German in any letter case. The language has no syntax errors: malformed input is
// read as far as it goes (an unclosed "(" closes at the end, an unmatched ")" ends the query, an
// operator without an operand is dropped). Only nesting has a limit: groups and negations deeper
// than 100 give no tree and the problem tooDeep. Pure; any thread.
namespace SmartQueryParser {

inline constexpr int maximumDepth = 100;

enum class Problem { tooDeep };

struct Result {
    std::optional<SmartQueryNode> tree;
    std::optional<Problem> problem;
};

// The tree of the query; nothing for a query without operands (and for one nested too deeply).
std::optional<SmartQueryNode> parse(const QString& query);
// The tree, or why there is none when the reason is worth telling the user.
Result read(const QString& query);
// "The query is nested too deeply."
QString message(Problem problem);

} // namespace SmartQueryParser

namespace SmartFolderTags {

// The ids of the tags the query requires (SmartQueryNode::requiredTagNames), each matched to the
// first tag whose name equals it ignoring letter case in the user's locale (accents count).
// A name without a tag gives nothing; repeats are kept.
QStringList requiredTagIds(const QString& query, const QList<KBTag>& tags);

} // namespace SmartFolderTags
