// Fuzzes the reader of the update feed (RSS with the updater's own elements): any bytes give a
// newest entry or a reason, never both missing.
#include "Quillmark/shell/UpdateChecker.h"

#include <QByteArray>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray xml(reinterpret_cast<const char*>(data), qsizetype(size));
    const UpdateFeedReading reading = readUpdateFeed(xml);
    if (!reading.newest && reading.error.isEmpty())
        __builtin_trap();
    (void)UpdateChecker::evaluate(xml, QStringLiteral("1.0.0"));
    return 0;
}
