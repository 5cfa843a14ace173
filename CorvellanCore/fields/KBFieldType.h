#pragma once

#include <QString>

#include <optional>

// The kind of a project's own document field; the raw value is the case name.
enum class KBFieldType { string, number, date, currency, url, stars, contact, email, phone, password, location };

QString rawValue(KBFieldType type);
// Exactly one of the raw values (case-sensitive); nothing for any other text.
std::optional<KBFieldType> kbFieldTypeFromRawValue(QStringView raw);
// The English display name ("Text", "Number", …), a key of the string table.
QString displayName(KBFieldType type);
