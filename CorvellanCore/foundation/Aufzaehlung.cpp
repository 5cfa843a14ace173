#include "foundation/Aufzaehlung.h"

#include "foundation/Text.h"

namespace Aufzaehlung {

QStringList teile(QStringView text)
{
    static constexpr char16_t trenner[] = { u',', 0xFF0C, 0x3001, 0x060C, u';', 0xFF1B };
    QStringList teile;
    qsizetype start = 0;
    auto nimm = [&](qsizetype ende) {
        const QString teil = Unicode::trimmed(text.sliced(start, ende - start));
        if (!teil.isEmpty())
            teile.append(teil);
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (std::find(std::begin(trenner), std::end(trenner), text[i].unicode()) != std::end(trenner)) {
            nimm(i);
            start = i + 1;
        }
    }
    nimm(text.size());
    return teile;
}

} // namespace Aufzaehlung
