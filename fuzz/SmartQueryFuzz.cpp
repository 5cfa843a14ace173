// Fuzzes the smart-folder query parser (the input as UTF-8 text): whatever the text, the tree has
// no empty leaf, every and / or has two operands or more, a not has one, the nesting stays
// within the limit, and a query refused as too deep has no tree.
#include "reminders/SmartQueryParser.h"

#include <QString>

#include <cstdint>

namespace {

int depth(const SmartQueryNode& node)
{
    const bool leaf = node.kind == SmartQueryNode::Kind::term || node.kind == SmartQueryNode::Kind::phrase
        || node.kind == SmartQueryNode::Kind::tag;
    if (leaf != node.children.isEmpty() || (leaf && node.text.isEmpty()))
        __builtin_trap();
    if (node.kind == SmartQueryNode::Kind::notNode && node.children.size() != 1)
        __builtin_trap();
    if ((node.kind == SmartQueryNode::Kind::andNode || node.kind == SmartQueryNode::Kind::orNode) && node.children.size() < 2)
        __builtin_trap();
    int deepest = 0;
    for (const SmartQueryNode& child : node.children)
        deepest = std::max(deepest, depth(child));
    return deepest + 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString query = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const SmartQueryParser::Result result = SmartQueryParser::read(query);
    if (result.problem && result.tree)
        __builtin_trap();
    if (result.tree) {
        // Each group or negation adds at most an or, an and and itself.
        if (depth(*result.tree) > 3 * (SmartQueryParser::maximumDepth + 1))
            __builtin_trap();
        if (!(SmartQueryParser::parse(query) == result.tree))
            __builtin_trap();
        (void)result.tree->positiveLeaves();
    }
    const QList<KBTag> tags { { QStringLiteral("1"), QStringLiteral("Steuer"), {} }, { QStringLiteral("2"), QStringLiteral("bank"), {} } };
    if (SmartFolderTags::requiredTagIds(query, tags).size() > (result.tree ? result.tree->requiredTagNames().size() : 0))
        __builtin_trap();
    return 0;
}
