#include "foundation/Tokenschaetzung.h"

#include "foundation/Text.h"
#include "foundation/Textschrift.h"

namespace Tokenschaetzung {

int tokens(QStringView text)
{
    if (text.isEmpty())
        return 0;
    const qint64 n = Unicode::graphemeCount(text);
    qint64 geschaetzt = n;
    switch (Textschrift::erkenne(text)) {
    case Textschrift::lateinisch:
    case Textschrift::kyrillisch:
        geschaetzt = (n + 3) / 4;
        break;
    case Textschrift::arabisch:
    case Textschrift::indisch:
        geschaetzt = (n + 1) / 2;
        break;
    case Textschrift::cjk:
    case Textschrift::thai:
        break;
    }
    return int(std::clamp<qint64>(geschaetzt, 1, std::numeric_limits<int>::max()));
}

} // namespace Tokenschaetzung
