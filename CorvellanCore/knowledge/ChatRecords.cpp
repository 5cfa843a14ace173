#include "knowledge/ChatRecords.h"

#include "foundation/Text.h"

QString KBCustomCommand::normalizedName(const QString& name)
{
    QString text = Unicode::lowercased(Unicode::trimmed(name));
    if (text.startsWith(QLatin1Char('/')))
        text.remove(0, 1);
    // A character is kept whole (with its combining marks) when its first code point is a
    // letter or a number, or when it is "-" or "_".
    QString kept;
    kept.reserve(text.size());
    for (const QString& character : Unicode::graphemes(text)) {
        const char32_t first = character.at(0).isHighSurrogate() && character.size() > 1
            ? QChar::surrogateToUcs4(character.at(0), character.at(1))
            : character.at(0).unicode();
        if (QChar::isLetterOrNumber(first) || character == u"-" || character == u"_")
            kept += character;
    }
    return kept;
}
