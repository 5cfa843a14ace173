#pragma once

#include "foundation/Text.h"

#include <QList>
#include <QString>
#include <QStringList>

// The parsed query of a smart folder: words and quoted phrases matched against a document's
// texts and keyword index, tag names, and the boolean operators that combine them.
struct SmartQueryNode {
    enum class Kind { term, phrase, tag, andNode, orNode, notNode };

    Kind kind = Kind::term;
    // The word, the phrase's words or the tag name; empty for the operators.
    QString text;
    // The operands of and / or; the one operand of not.
    QList<SmartQueryNode> children;

    static SmartQueryNode term(const QString& text) { return { Kind::term, text, {} }; }
    static SmartQueryNode phrase(const QString& text) { return { Kind::phrase, text, {} }; }
    static SmartQueryNode tag(const QString& name) { return { Kind::tag, name, {} }; }
    static SmartQueryNode allOf(QList<SmartQueryNode> nodes) { return { Kind::andNode, QString(), std::move(nodes) }; }
    static SmartQueryNode anyOf(QList<SmartQueryNode> nodes) { return { Kind::orNode, QString(), std::move(nodes) }; }
    static SmartQueryNode negation(SmartQueryNode node) { return { Kind::notNode, QString(), { std::move(node) } }; }

    // Equal kinds, texts equal under Unicode canonical equivalence (case-sensitive), and equal
    // children in the same order.
    friend bool operator==(const SmartQueryNode& a, const SmartQueryNode& b)
    {
        return a.kind == b.kind && Unicode::canonicallyEqual(a.text, b.text) && a.children == b.children;
    }

    // The tag names every matching document must carry: a tag itself, or the tags of an and's
    // children; nothing below an or or a not. A tag written twice is listed twice.
    QStringList requiredTagNames() const
    {
        if (kind == Kind::tag)
            return { text };
        QStringList names;
        if (kind == Kind::andNode)
            for (const SmartQueryNode& child : children)
                names += child.requiredTagNames();
        return names;
    }

    // The leaves (terms, phrases, tags) not below a negation, in query order.
    QList<SmartQueryNode> positiveLeaves() const
    {
        if (kind == Kind::term || kind == Kind::phrase || kind == Kind::tag)
            return { *this };
        QList<SmartQueryNode> leaves;
        if (kind == Kind::andNode || kind == Kind::orNode)
            for (const SmartQueryNode& child : children)
                leaves += child.positiveLeaves();
        return leaves;
    }
};

// One document a smart folder selects, with its relevance.
struct SmartScopeHit {
    QString docId;
    double score = 0.0;
    bool operator==(const SmartScopeHit&) const = default;
};
