// Fuzzes the cutting of model answers into blocks: whatever the text, a text block is never
// empty, a table has a header and at least one row, a block's id can be made, and no block holds
// more lines than the answer.
#include "chat/Antwortblock.h"
#include "foundation/Text.h"

#include "ChatTextInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ChatTextInput::forEachForm(data, size, [](const QString& answer) {
        const qsizetype lines = Unicode::lines(answer).size();
        for (const Antwortblock& block : Antwortblock::zerlege(answer)) {
            (void)block.id();
            if (const auto* text = block.text(); text && text->text.isEmpty())
                __builtin_trap();
            if (const auto* table = block.tabelle(); table && (table->kopf.isEmpty() || table->zeilen.isEmpty()))
                __builtin_trap();
            if (const auto* code = block.code(); code && Unicode::lines(code->inhalt).size() > lines)
                __builtin_trap();
        }
    });
    return 0;
}
