#include "fields/KBFieldType.h"

#include <array>

namespace {
struct Names {
    KBFieldType type;
    const char16_t* raw;
    const char* display;
};
constexpr std::array<Names, 11> names { {
    { KBFieldType::string, u"string", "Text" },
    { KBFieldType::number, u"number", "Number" },
    { KBFieldType::date, u"date", "Date" },
    { KBFieldType::currency, u"currency", "Currency" },
    { KBFieldType::url, u"url", "URL" },
    { KBFieldType::stars, u"stars", "Stars" },
    { KBFieldType::contact, u"contact", "Contact" },
    { KBFieldType::email, u"email", "Email" },
    { KBFieldType::phone, u"phone", "Phone" },
    { KBFieldType::password, u"password", "Password" },
    { KBFieldType::location, u"location", "Location" },
} };
} // namespace

QString rawValue(KBFieldType type) { return QString::fromUtf16(names[std::size_t(type)].raw); }

std::optional<KBFieldType> kbFieldTypeFromRawValue(QStringView raw)
{
    for (const Names& n : names)
        if (raw == QStringView(n.raw))
            return n.type;
    return std::nullopt;
}

QString displayName(KBFieldType type) { return QString::fromLatin1(names[std::size_t(type)].display); }
