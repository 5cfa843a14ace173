#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <memory>

namespace qrt {

// The chat templates of model repositories: an interpreter for the part of the Jinja template
// language they use, rendering as the model hub's own tooling does (blocks trimmed: the first
// line break after a block tag is dropped and spaces before a block tag at the start of a line
// are stripped). Statements: if/elif/else, for (with loop variables, unpacking, an else branch,
// break and continue), set (variables, namespace attributes and blocks), macros, the generation
// markers. Expressions: literals, lists, dicts, attributes, subscripts and slices, calls, filters,
// tests, arithmetic, comparisons, membership, string concatenation, conditional expressions,
// and the string, list and dict methods these templates call (startswith, split, strip, items,
// get, ...). Objects of the context keep QJsonObject's key order (sorted).
class ChatTemplate {
public:
    // Throws RuntimeError with the line of a syntax error.
    explicit ChatTemplate(const QString& source);
    ~ChatTemplate();
    ChatTemplate(ChatTemplate&&) noexcept;
    ChatTemplate& operator=(ChatTemplate&&) noexcept;

    // Renders with the context's variables (messages, add_generation_prompt, bos_token, ...).
    // Throws RuntimeError for the template's own raise_exception and for errors while rendering.
    QString render(const QJsonObject& context) const;

    struct Node;

private:
    std::shared_ptr<Node> m_root;
};

} // namespace qrt
