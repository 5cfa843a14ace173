#include "chat/ChatBefehle.h"

#include "foundation/MessageFormat.h"
#include "foundation/Text.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>

namespace ChatBefehle {

namespace {

// Text order of two names: by code point after canonical composition, so that a name typed
// with a decomposed letter sorts as its composed form.
bool nameBefore(const QString& a, const QString& b)
{
    const QList<char32_t> x = Unicode::codePoints(Unicode::nfc(a));
    const QList<char32_t> y = Unicode::codePoints(Unicode::nfc(b));
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end());
}

bool holdsWhitespace(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return Unicode::isWhitespaceOrNewline(c.unicode()); });
}

} // namespace

const QSet<QString>& brauchenBild()
{
    static const QSet<QString> names { QStringLiteral("extract"), QStringLiteral("to-json") };
    return names;
}

QList<Gruppe> vorschlaege(const QString& entwurf, bool bildAngehaengt, const QList<KBCustomCommand>& eigene)
{
    if (!entwurf.startsWith(QLatin1Char('/')) || holdsWhitespace(entwurf))
        return {};
    const QString typed = Unicode::lowercased(QStringView(entwurf).mid(1));

    const QList<Vorschlag> eingebaut {
        { QStringLiteral("compact"), MessageFormat::localized("Condense the conversation so far into one summary") },
        { QStringLiteral("translate"), MessageFormat::localized("Translate without searching the knowledge store – optionally “/translate English”") },
        { QStringLiteral("extract"),
          bildAngehaengt ? MessageFormat::localized("Read the attached form as a table – optionally with a document type")
                         : MessageFormat::localized("This command reads an attached image. Attach a photo or scan first – then “/extract” reads it as a table.") },
        { QStringLiteral("to-json"), MessageFormat::localized("The same as “/extract”") },
    };
    QList<Vorschlag> aktionen;
    for (const Vorschlag& v : eingebaut)
        if (v.name.startsWith(typed))
            aktionen.append(v);

    // From the last command to the first, so that of several commands of one name the last one
    // (a knowledge store's own after the global ones) is offered.
    QList<Vorschlag> eigeneVorschlaege;
    QSet<QString> genommen;
    for (auto it = eigene.crbegin(); it != eigene.crend(); ++it) {
        const QString key = Unicode::nfc(it->name);
        if (genommen.contains(key) || !it->name.startsWith(typed))
            continue;
        genommen.insert(key);
        eigeneVorschlaege.append({ it->name, it->prompt });
    }
    std::stable_sort(eigeneVorschlaege.begin(), eigeneVorschlaege.end(),
                     [](const Vorschlag& a, const Vorschlag& b) { return nameBefore(a.name, b.name); });

    QList<Gruppe> gruppen;
    if (!aktionen.isEmpty())
        gruppen.append({ MessageFormat::localized("Actions"), aktionen });
    if (!eigeneVorschlaege.isEmpty())
        gruppen.append({ MessageFormat::localized("Quick Commands"), eigeneVorschlaege });
    return gruppen;
}

bool brauchtBild(const QString& text)
{
    const QString line = Unicode::lowercased(Unicode::trimmed(text));
    if (!line.startsWith(QLatin1Char('/')))
        return false;
    const QStringView rest = QStringView(line).mid(1);
    qsizetype begin = 0;
    while (begin < rest.size() && Unicode::isWhitespaceOrNewline(rest[begin].unicode()))
        ++begin;
    qsizetype end = begin;
    while (end < rest.size() && !Unicode::isWhitespaceOrNewline(rest[end].unicode()))
        ++end;
    return brauchenBild().contains(rest.mid(begin, end - begin).toString());
}

} // namespace ChatBefehle

CustomCommandsNotifier& CustomCommandsNotifier::shared()
{
    static CustomCommandsNotifier* notifier = [] {
        auto* made = new CustomCommandsNotifier;
        // Owned by the thread of the application object, so that it lives as long as the program
        // whichever thread posted first.
        if (QCoreApplication* app = QCoreApplication::instance(); app && made->thread() != app->thread())
            made->moveToThread(app->thread());
        return made;
    }();
    return *notifier;
}

void CustomCommandsNotifier::post(const std::optional<QString>& projectId)
{
    emit customCommandsChanged(projectId);
}
