// Fuzzes the reader of tokenizer.json (BPE models, normalizers, pre-tokenizers, decoders,
// post-processors, added tokens): a file it accepts encodes and decodes a fixed text, and every
// id it gives is one of its tokens.
#include "runtime/RuntimeError.h"
#include "runtime/Tokenizer.h"

#include <QByteArray>
#include <QJsonObject>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray json(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const bool strict : { true, false }) {
        try {
            const auto tokenizer = qrt::Tokenizer::fromJson(json, QJsonObject(), strict);
            const std::vector<int32_t> ids = tokenizer->encode(QStringLiteral("Rechnung Nr. 4711 vom 3. März: 1.234,56 € ✓ 東京 <s>"), true);
            for (int32_t id : ids)
                if (id < 0 || !tokenizer->idToToken(id).has_value())
                    __builtin_trap();
            (void)tokenizer->decode(ids, false);
            (void)tokenizer->decode(ids, true);
        } catch (const qrt::RuntimeError&) {
        }
    }
    return 0;
}
