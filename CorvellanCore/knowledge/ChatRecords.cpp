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

std::optional<KBCustomCommand::Resolution> KBCustomCommand::resolve(const QString& text, const QList<KBCustomCommand>& commands)
{
    const QString line = Unicode::trimmed(text);
    if (!line.startsWith(QLatin1Char('/')) || line.size() == 1)
        return std::nullopt;
    // The name runs from the first character that is no white space to the next one that is; the
    // question is everything after that one. Line breaks separate as spaces do (the line was
    // trimmed, so they can only stand inside it).
    const QStringView rest = QStringView(line).mid(1);
    qsizetype begin = 0;
    while (begin < rest.size() && Unicode::isWhitespaceOrNewline(rest[begin].unicode()))
        ++begin;
    if (begin == rest.size())
        return std::nullopt;
    qsizetype end = begin;
    while (end < rest.size() && !Unicode::isWhitespaceOrNewline(rest[end].unicode()))
        ++end;
    const QString key = normalizedName(rest.mid(begin, end - begin).toString());
    for (auto it = commands.crbegin(); it != commands.crend(); ++it) {
        if (it->name == key)
            return Resolution { *it, end < rest.size() ? Unicode::trimmed(rest.mid(end + 1)) : QString() };
    }
    return std::nullopt;
}
