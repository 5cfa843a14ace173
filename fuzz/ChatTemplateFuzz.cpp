// Fuzzes the chat-template language (the input as the template's UTF-8 text), rendered with a
// conversation of every role, tools and the generation prompt.
#include "runtime/ChatTemplate.h"
#include "runtime/RuntimeError.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <cstdint>

namespace {

QJsonObject context()
{
    // The last message's content is an array of an image part and a text part, while the others
    // hold plain strings, so a template can meet both shapes in one loop.
    const QJsonArray messages {
        QJsonObject { { "role", "system" }, { "content", "You name documents." } },
        QJsonObject { { "role", "user" }, { "content", "Rechnung 4711 vom 3. März" } },
        QJsonObject { { "role", "assistant" }, { "content", "{\"typ\": \"Rechnung\"}" } },
        QJsonObject { { "role", "tool" }, { "content", "42" } },
        QJsonObject { { "role", "user" }, { "content", QJsonArray { QJsonObject { { "type", "image" } }, QJsonObject { { "type", "text" }, { "text", "Und das?" } } } } },
    };
    return QJsonObject { { "messages", messages },
                         { "add_generation_prompt", true },
                         { "bos_token", "<s>" },
                         { "eos_token", "</s>" },
                         { "tools", QJsonArray { QJsonObject { { "name", "lookup" }, { "parameters", QJsonObject {} } } } } };
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Built on the first call and constant afterwards, so a result depends on the input bytes
    // alone.
    static const QJsonObject variables = context();
    // Invalid UTF-8 turns into replacement characters here, so malformed bytes reach the template
    // only in that form.
    const QString source = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        // Construction and rendering share the try block: a RuntimeError from either counts as a
        // normal rejection, while any other exception escapes and ends the run as a finding.
        const qrt::ChatTemplate chatTemplate(source);
        (void)chatTemplate.render(variables);
    } catch (const qrt::RuntimeError&) {
    }
    return 0;
}
