/*
 * Turns a user's chat messages into model tokens: they become role/content JSON, the tokenizer's
 * own chat template renders that to one prompt string, and the string is encoded.
 */
#include "runtime/MultimodalInput.h"

#include "runtime/ChatTemplate.h"
#include "runtime/RuntimeError.h"
#include "runtime/Tokenizer.h"

#include <QJsonArray>
#include <QJsonObject>

namespace qrt {

QString renderChatTemplate(const Tokenizer& tokenizer, const QJsonArray& messages, bool addGenerationPrompt, const QString& modelName)
{
    const auto source = tokenizer.chatTemplate();
    // There is no fallback format: without a template this throws, and prepare() lets the error
    // through.
    if (!source)
        throw RuntimeError(QStringLiteral("The model %1 has no chat template.").arg(modelName));
    QJsonObject context { { QStringLiteral("messages"), messages }, { QStringLiteral("add_generation_prompt"), addGenerationPrompt } };
    // A token the tokenizer does not define leaves its key out of the context instead of adding an
    // empty one.
    if (auto bos = tokenizer.bosToken())
        context.insert(QStringLiteral("bos_token"), *bos);
    if (auto eos = tokenizer.eosToken())
        context.insert(QStringLiteral("eos_token"), *eos);
    return ChatTemplate(*source).render(context);
}

LMInput TextInputProcessor::prepare(const UserInput& input) const
{
    QJsonArray messages;
    for (const UserInput::Message& m : input.messages)
        messages.append(QJsonObject { { QStringLiteral("role"), m.role }, { QStringLiteral("content"), m.content } });
    LMInput out;
    out.tokens = m_tokenizer->encode(renderChatTemplate(*m_tokenizer, messages, true, m_modelName), false);
    return out;
}

} // namespace qrt
