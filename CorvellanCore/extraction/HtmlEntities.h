#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The named character references of HTML ("&euro;", "&copy;", "&middot;", … 2125 of them).
namespace HtmlEntities {

// The longest name in the table.
constexpr qsizetype longestName = 31;

// The text a name stands for (without "&" and ";", case-sensitive); nothing for an unknown name.
std::optional<QString> named(QStringView name);

// How many names the table holds.
int count();

} // namespace HtmlEntities
