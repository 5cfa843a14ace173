#pragma once

#include <QList>
#include <QString>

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

    bool operator==(const SmartQueryNode&) const = default;
};

// One document a smart folder selects, with its relevance.
struct SmartScopeHit {
    QString docId;
    double score = 0.0;
    bool operator==(const SmartScopeHit&) const = default;
};
