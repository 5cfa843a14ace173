#pragma once

#include "chat/ChatBefehle.h"
#include "knowledge/ChatRecords.h"

#include <QAbstractButton>
#include <QMenu>
#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;
class RoundedBox;

// Above a chat's input field: the command suggestions for the draft and an optional warning of
// the owner (a command that needs an image and has none, say). Choosing a suggestion hands its
// name, without the "/", to the owner; the bar changes nothing itself.
class ChatBefehlsleiste : public QWidget {
    Q_OBJECT
public:
    ChatBefehlsleiste(const QList<ChatBefehle::Gruppe>& gruppen, const std::optional<QString>& hinweis,
                      std::function<void(const QString&)> wahl, QWidget* parent = nullptr);

    // Shows other suggestions and another warning (the draft changed).
    void zeigen(const QList<ChatBefehle::Gruppe>& gruppen, const std::optional<QString>& hinweis);

    // The warning box ("chat-command-hint") and the suggestion box ("chat-command-suggestions");
    // none while there is nothing to show in them.
    QWidget* hinweisFeld() const { return m_hinweis; }
    QWidget* vorschlagsFeld() const { return m_vorschlaege; }
    // The buttons of the suggestions in order.
    QList<QAbstractButton*> vorschlagsKnoepfe() const;

private:
    std::function<void(const QString&)> m_wahl;
    QVBoxLayout* m_stapel;
    QWidget* m_hinweis = nullptr;
    QWidget* m_vorschlaege = nullptr;
};

// Under a message: whether it is a summary of the earlier conversation, pinned into the
// context, or taken out of it; nothing when none of these holds.
class ChatKontextMarken : public QWidget {
    Q_OBJECT
public:
    explicit ChatKontextMarken(const ChatMessage& message, QWidget* parent = nullptr);

    static bool hatMarken(const ChatMessage& message);
    // The texts shown, in order, and the colour of the row.
    QStringList texte() const { return m_texte; }
    QColor farbe() const { return m_farbe; }

private:
    QStringList m_texte;
    QColor m_farbe;
};

// The context menu of a message: pin or unpin, take out of the context or include again, and
// condense the conversation so far (not while a condensation runs). The choices go to the
// functions given; the menu changes nothing itself.
class ChatKontextMenue : public QMenu {
    Q_OBJECT
public:
    ChatKontextMenue(const ChatMessage& message, bool beschaeftigt, std::function<void(bool)> anheften,
                     std::function<void(bool)> ausschliessen, std::function<void()> verdichten, QWidget* parent = nullptr);
};
