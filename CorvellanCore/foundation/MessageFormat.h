#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QVariant>

// Formats the placeholders of the system's message texts, which follow the printf family as the
// original's string tables use it: "%@" (any value as text), "%d" "%i" "%u" "%ld" "%lld" "%lu"
// (whole numbers), "%f" "%.2f" "%e" "%g" (decimals), "%x", "%s", "%c", "%%", with flags, width and
// precision, and positional forms ("%1$@", "%2$d") that may reuse an argument. Numbers never
// depend on the user's locale. A missing argument formats as the empty text; an unknown
// specifier is copied unchanged.
namespace MessageFormat {

QString format(QStringView pattern, const QVariantList& arguments);

template <typename... Args>
QString fmt(QStringView pattern, Args&&... args)
{
    return format(pattern, QVariantList { QVariant::fromValue(std::forward<Args>(args))... });
}

// The message text for an English key from the application's string table ("Localizable").
QString localized(const char* key);
QString localized(const QString& key);

// Looks the key up, then formats it.
template <typename... Args>
QString localizedFormat(const char* key, Args&&... args)
{
    return fmt(localized(key), std::forward<Args>(args)...);
}

} // namespace MessageFormat
