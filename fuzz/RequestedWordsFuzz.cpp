// Fuzzes the wanted length of a request: whatever the text, a count is positive, and on inputs
// of libFuzzer's size it is the count the plain patterns ("(\d[\d.,]*)\s*" before each listed
// word, a letter guard after short Latin words) find, which the reader finds in linear time.
#include "chat/Langschrift.h"
#include "foundation/IcuRegex.h"
#include "foundation/Text.h"

#include "ChatTextInput.h"

#include <algorithm>
#include <limits>

namespace {

std::optional<qint64> plainCount(const QString& text, const QStringList& words, qint64 factor)
{
    for (const QString& word : words) {
        const QList<char32_t> scalars = Unicode::codePoints(word);
        const bool guard = Unicode::graphemeCount(word) <= 4 && std::all_of(scalars.begin(), scalars.end(), [](char32_t c) { return c <= 0x024F; });
        const IcuRegex pattern(QStringLiteral("(\\d[\\d.,]*)\\s*") + IcuRegex::escape(word) + (guard ? QStringLiteral("(?!\\p{L})") : QString()));
        const auto match = pattern.firstMatch(text);
        if (!match)
            continue;
        QString digits = match->captured(text, 1);
        digits.remove(u'.').remove(u',');
        bool ascii = !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        bool ok = false;
        const qint64 value = ascii ? digits.toLongLong(&ok) : 0;
        if (ok && value > 0 && value <= std::numeric_limits<qint64>::max() / factor)
            return value * factor;
    }
    return std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ChatTextInput::forEachForm(data, size, [&](const QString& request) {
        const auto words = Langschrift::gewuenschteWoerter(request);
        if (words && *words <= 0)
            __builtin_trap();
        if (size <= 4096) {
            const QString lower = Unicode::lowercased(request);
            auto expected = plainCount(lower, Langschrift::woerterListe(), 1);
            if (!expected)
                expected = plainCount(lower, Langschrift::seitenListe(), 400);
            if (expected != words)
                __builtin_trap();
        }
    });
    return 0;
}
