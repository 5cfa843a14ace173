// Fuzzes the outline of a long text: whatever the text, every section has a heading that is not
// blank, no hint holds a line break or begins or ends with white space, the running summary stays
// within its bound and the finished text names every heading.
#include "chat/Langschrift.h"
#include "foundation/Text.h"

#include "ChatTextInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ChatTextInput::forEachForm(data, size, [](const QString& outline) {
        QList<Langschrift::Geschrieben> written;
        for (const Langschrift::Abschnitt& section : Langschrift::abschnitte(outline)) {
            if (Unicode::trimmed(section.ueberschrift).isEmpty() || Unicode::trimmed(section.hinweis) != section.hinweis)
                __builtin_trap();
            if (Unicode::lines(section.hinweis).size() != 1)
                __builtin_trap();
            written.append({ section.ueberschrift, section.hinweis });
        }
        if (Unicode::graphemeCount(Langschrift::kurzfassung(written, 300)) > 300)
            __builtin_trap();
        const QString text = Langschrift::zusammenbauen(written);
        for (const auto& [heading, hint] : written)
            if (!text.contains(heading))
                __builtin_trap();
    });
    return 0;
}
