#pragma once

#include "knowledge/ChatRecords.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <optional>

// The commands of a chat: a line that begins with "/" calls one of the four built-in commands
// ("compact" condenses the conversation, "translate" translates without a search, "extract" and
// its alias "to-json" read an attached image as a table) or one of the user's quick commands
// (KBCustomCommand::resolve). Pure functions of their arguments, apart from the localized texts.
namespace ChatBefehle {

// One suggestion shown while a command name is typed: the name without "/" and one line of hint.
struct Vorschlag {
    QString name;
    QString hint;
    bool operator==(const Vorschlag&) const = default;
};

// A titled group of suggestions ("Actions", "Quick Commands").
struct Gruppe {
    QString title;
    QList<Vorschlag> items;
    bool operator==(const Gruppe&) const = default;
};

// The built-in commands that read an attached image.
const QSet<QString>& brauchenBild();

// The suggestions for the draft typed so far: none unless it begins with "/" and holds no white
// space or line break; then the built-in commands whose name begins with the typed part (in their
// fixed order) and the quick commands whose name does (the last of a name counts, sorted by
// name), each group only when it has an entry. `eigene` is the list of listCustomCommands.
QList<Gruppe> vorschlaege(const QString& entwurf, bool bildAngehaengt, const QList<KBCustomCommand>& eigene);

// Whether the message is a built-in command that needs an attached image ("/extract …").
bool brauchtBild(const QString& text);

// The name under which changes of the quick commands are announced.
inline const QString customCommandsChangedName = QStringLiteral("com.veltane.corvellan.customCommandsChanged");

} // namespace ChatBefehle

// The process-wide announcement that quick commands were saved or deleted: the signal carries the
// knowledge store whose commands changed, or none for the global ones. It may be posted from any
// thread; receivers in other threads get it queued.
class CustomCommandsNotifier : public QObject {
    Q_OBJECT
public:
    static CustomCommandsNotifier& shared();
    void post(const std::optional<QString>& projectId);

signals:
    void customCommandsChanged(const std::optional<QString>& projectId);

private:
    CustomCommandsNotifier() = default;
};
