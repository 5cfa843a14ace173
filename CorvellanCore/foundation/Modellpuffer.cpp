#include "foundation/Modellpuffer.h"

#include <unistd.h>

#include <algorithm>

namespace Modellpuffer {

int grenzeMB(quint64 arbeitsspeicherBytes)
{
    if (arbeitsspeicherBytes < 4294967296ull)
        return mindestensMB;
    return int(std::min<quint64>(arbeitsspeicherBytes / 67108864ull, quint64(hoechstensMB)));
}

quint64 grenzeBytes(quint64 arbeitsspeicherBytes)
{
    return quint64(grenzeMB(arbeitsspeicherBytes)) * 1048576ull;
}

quint64 arbeitsspeicher()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return 0;
    return quint64(pages) * quint64(pageSize);
}

} // namespace Modellpuffer
