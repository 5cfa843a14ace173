#include "Quillmark/settings/ContextWindowOverride.h"

#include "Quillmark/ContextLengthService.h"
#include "foundation/Text.h"
#include "foundation/UserDefaults.h"

#include <charconv>

namespace ContextWindowOverride {

QString load(LLMProvider provider)
{
    const qint64 stored = UserDefaults::standard().integer(ContextLengthService::overrideKey(provider), 0);
    return stored >= 1 ? QString::number(stored) : QString();
}

qint64 save(LLMProvider provider, const QString& text)
{
    // "128,000" keeps its digits; "32k" keeps 32. Digits of other scripts count as number
    // characters but make no decimal number, so they remove the override.
    QByteArray digits;
    bool onlyAscii = true;
    for (const char32_t c : Unicode::codePoints(text)) {
        if (!QChar::isNumber(c))
            continue;
        if (c < U'0' || c > U'9')
            onlyAscii = false;
        else
            digits.append(char(c));
    }
    qint64 value = 0;
    if (onlyAscii && !digits.isEmpty()) {
        const auto [end, error] = std::from_chars(digits.constData(), digits.constData() + digits.size(), value);
        if (error != std::errc() || end != digits.constData() + digits.size())
            value = 0;
    }
    const QString key = ContextLengthService::overrideKey(provider);
    if (value > 0)
        UserDefaults::standard().setInteger(key, value);
    else
        UserDefaults::standard().remove(key);
    return value > 0 ? value : 0;
}

} // namespace ContextWindowOverride
