/*
 * Turns the physical memory size into a limit for the runtime's buffer cache, in MiB or in bytes.
 * The functions keep no state, and the caller passes the size in.
 */
#include "foundation/Modellpuffer.h"

#include <QFile>

#include <unistd.h>

#include <algorithm>

namespace Modellpuffer {

int grenzeMB(quint64 arbeitsspeicherBytes)
{
    // An unknown size of 0 also lands here and gets the minimum.
    if (arbeitsspeicherBytes < 4294967296ull)
        return mindestensMB;
    // 67108864 is 64 times 1048576, so one division takes the sixty-fourth and converts to MiB: 16
    // GiB gives 256. Capping before the cast keeps the value within int.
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
    if (pages > 0 && pageSize > 0)
        return quint64(pages) * quint64(pageSize);
    // Without the figure from the C library, the kernel's own count ("MemTotal: … kB").
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (!meminfo.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : meminfo.readAll().split('\n')) {
        if (!line.startsWith("MemTotal:"))
            continue;
        bool ok = false;
        // Skips the nine characters of the label and drops the unit, so "MemTotal: 16384000 kB"
        // yields 16384000, which is then multiplied by 1024.
        const quint64 kib = line.mid(9).trimmed().split(' ').value(0).toULongLong(&ok);
        return ok ? kib * 1024 : 0;
    }
    return 0;
}

} // namespace Modellpuffer
