#pragma once

#include "foundation/Text.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QVariant>

#include <type_traits>

// Formats the placeholders of the system's message texts, which follow the printf family as the
// original's string tables use it: "%@" (any value as text), "%d" "%i" "%u" "%ld" "%lld" "%lu"
// (whole numbers), "%f" "%.2f" "%e" "%g" (decimals), "%x", "%s", "%c", "%%", with flags, width and
// precision, and positional forms ("%1$@", "%2$d") that may reuse an argument. Numbers never
// depend on the user's locale. A missing argument formats as the empty text; an unknown
// specifier is copied unchanged.
namespace MessageFormat {

QString format(QStringView pattern, const QVariantList& arguments);

// One placeholder of a pattern, as format() reads it.
struct Placeholder {
    qsizetype offset = 0;      // of its '%'
    qsizetype length = 0;
    qsizetype argument = 0;    // the argument it takes, counted from 0
    bool positional = false;   // written with a position ("%2$@")
    QString specifier;         // flags, width, precision, length and conversion ("@", ".0f", "lld")
};

// The placeholders of a pattern in order; "%%" and '%' before an unknown specifier are none.
QList<Placeholder> placeholders(QStringView pattern);

template <typename... Args>
QString fmt(QStringView pattern, Args&&... args)
{
    return format(pattern, QVariantList { QVariant::fromValue(std::forward<Args>(args))... });
}

// The message text for an English key from the application's string catalogue: one context,
// "Localizable", for every interface text of the core and the application. lupdate finds the
// keys given to these functions as literals (written MessageFormat::localized(…) where the call
// is outside any class or named namespace: lupdate skips an unqualified one there).
QString localized(const char* key);
QString localized(const QString& key);

// Marks an English text kept in a table as a key of the catalogue, for lupdate; the text is
// looked up later with localized(). Write it qualified: MessageFormat::catalogueKey("…").
constexpr const char* catalogueKey(const char* key)
{
    return key;
}

// Looks the key up, then formats it.
template <typename... Args>
QString localizedFormat(const char* key, Args&&... args)
{
    return fmt(localized(key), std::forward<Args>(args)...);
}

} // namespace MessageFormat

// Log lines: MessageFormat::localizedFormat with every text argument escaped for one line
// (Unicode::escapedForLogLine), so that outside text in them (file names, messages of servers)
// cannot break the line or forge another entry. The key is looked up as any other.
namespace LogText {

template <typename T>
decltype(auto) forLine(T&& argument)
{
    if constexpr (std::is_same_v<std::decay_t<T>, QString>)
        return Unicode::escapedForLogLine(argument);
    else
        return std::forward<T>(argument);
}

template <typename... Args>
QString localizedFormat(const char* key, Args&&... args)
{
    return MessageFormat::fmt(MessageFormat::localized(key), forLine(std::forward<Args>(args))...);
}

} // namespace LogText
