// The command bar above the chat's input, the context marks under a message and its context menu.
#include "widgets/chat/ChatBefehlsAnsichten.h"

#include "support/QtPrinters.h"

#include <QAction>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// Builds the command bar, the context marks and the context menu from plain values and compares
// them with tables of cases. The views report back through callbacks, which the tests fill with
// lambdas that append to a local list; buttons and menu entries are then pressed and the list
// compared, so order and number of calls count too. Nothing is shown on screen, so whether the
// marks are hidden is read with isHidden. This helper sets an id and the three fields that marks
// and menu are tested on.
ChatMessage message(bool pinned, bool excluded, std::optional<QString> kind)
{
    ChatMessage m;
    m.id = QStringLiteral("m");
    m.pinned = pinned;
    m.excludedFromContext = excluded;
    m.kind = std::move(kind);
    return m;
}

} // namespace

TEST(ChatBefehlsleiste, TheBarShowsTheWarningAndTheGroupsItIsGivenAndHandsOverTheChosenName)
{
    // The callback keeps a reference to this list, so the list is declared before the bars that
    // hold the callback.
    QStringList chosen;
    const auto wahl = [&](const QString& name) { chosen << name; };
    const QList<ChatBefehle::Gruppe> gruppen = ChatBefehle::vorschlaege(QStringLiteral("/t"), false,
                                                                        { KBCustomCommand { "1", std::nullopt, "todo", "Make a list", Date(0) } });
    struct Case {
        bool groups;
        bool hint;
    };
    // Covers the four combinations. A part that was given nothing does not exist at all, so its
    // accessor returns null and not a hidden widget.
    for (const Case c : { Case { false, false }, Case { false, true }, Case { true, false }, Case { true, true } }) {
        ChatBefehlsleiste bar(c.groups ? gruppen : QList<ChatBefehle::Gruppe>(),
                              c.hint ? std::optional<QString>(QStringLiteral("Attach an image")) : std::nullopt, wahl);
        EXPECT_EQ(bar.hinweisFeld() != nullptr, c.hint);
        EXPECT_EQ(bar.vorschlagsFeld() != nullptr, c.groups);
        if (bar.hinweisFeld()) {
            EXPECT_EQ(bar.hinweisFeld()->objectName(), u"chat-command-hint");
        }
        if (bar.vorschlagsFeld()) {
            EXPECT_EQ(bar.vorschlagsFeld()->objectName(), u"chat-command-suggestions");
        }
    }

    ChatBefehlsleiste bar(gruppen, std::nullopt, wahl);
    QStringList titles;
    // Direct children only: the labels inside the suggestion buttons lie deeper and would
    // otherwise be mixed in with the group titles.
    for (QLabel* label : bar.vorschlagsFeld()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        titles << label->text();
    EXPECT_EQ(titles, QStringList({ "ACTIONS", "QUICK COMMANDS" }));
    const QList<QAbstractButton*> buttons = bar.vorschlagsKnoepfe();
    ASSERT_EQ(buttons.size(), 3);   // translate, to-json; todo
    QStringList shown;
    // Name and description are labels inside each button, so the button's own text would not show
    // them.
    for (QAbstractButton* b : buttons)
        for (QLabel* label : b->findChildren<QLabel*>())
            shown << label->text();
    EXPECT_TRUE(shown.contains(u"/translate") && shown.contains(u"/todo") && shown.contains(u"Make a list")) << shown.join(u'|').toStdString();
    // One press in each group. The callback gets the name without its slash.
    buttons[0]->click();
    buttons[2]->click();
    EXPECT_EQ(chosen, QStringList({ "translate", "todo" }));

    // New suggestions from within a press replace the old ones safely.
    ChatBefehlsleiste selbst(gruppen, std::nullopt, {});
    // zeigen removes the button whose clicked signal is still being sent, so that button has to
    // outlive the signal.
    QObject::connect(selbst.vorschlagsKnoepfe()[0], &QAbstractButton::clicked, &selbst, [&] { selbst.zeigen({}, QStringLiteral("now a hint")); });
    selbst.vorschlagsKnoepfe()[0]->click();
    EXPECT_EQ(selbst.vorschlagsFeld(), nullptr);
    EXPECT_NE(selbst.hinweisFeld(), nullptr);
}

TEST(ChatBefehlsleiste, MarksNameSummaryPinnedAndExcludedInThatOrder)
{
    const QString summary = QStringLiteral("Summary of the earlier conversation \u2013 stands in for the older turns in the prompt");
    const QString pinned = QStringLiteral("Pinned \u2013 always in the context");
    const QString out = QStringLiteral("Not in the context");
    struct Case {
        ChatMessage message;
        QStringList texts;
        bool orange;
    };
    // The summary mark depends on the kind being compactKind: "note" gives no mark, just like no
    // kind at all. Orange goes with the excluded flag, even when other marks stand beside it.
    const QList<Case> cases {
        { message(true, true, std::nullopt), { pinned, out }, true },
        { message(false, false, ChatMessage::compactKind), { summary }, false },
        { message(true, false, ChatMessage::compactKind), { summary, pinned }, false },
        { message(true, true, ChatMessage::compactKind), { summary, pinned, out }, true },
        { message(false, false, QStringLiteral("note")), {}, false },
        { message(false, false, std::nullopt), {}, false },
    };
    for (const Case& c : cases) {
        // Declared before the marks, which are a local object with this parent: they are destroyed
        // first and leave the row, so they are not deleted twice.
        QWidget row;
        ChatKontextMarken marks(c.message, &row);
        // The static question must agree with the widget, so that a caller can ask before building
        // one.
        EXPECT_EQ(ChatKontextMarken::hatMarken(c.message), !c.texts.isEmpty());
        EXPECT_EQ(marks.texte(), c.texts);
        EXPECT_EQ(marks.isHidden(), c.texts.isEmpty());
        EXPECT_EQ(marks.objectName(), u"chat-context-mark");
        if (!c.texts.isEmpty()) {
            // Compares in both directions: the other cases must not be orange. A row without marks
            // is hidden, and its colour is left open.
            EXPECT_EQ(marks.farbe() == QColor(0xFF, 0x95, 0x00), c.orange) << c.texts.join(u'|').toStdString();
        }
    }
}

TEST(ChatBefehlsleiste, TheMenuOffersTheOppositeOfEachFlagAndCondensingOnlyWhileNotBusy)
{
    struct Case {
        bool pinned;
        bool excluded;
        bool busy;
        const char* pinText;
        const char* excludeText;
    };
    // The first text follows the pinned flag alone and the second the excluded flag alone; busy
    // changes neither.
    const QList<Case> cases {
        { false, false, false, "Pin to the context", "Take out of the context" },
        { true, false, false, "Unpin from the context", "Take out of the context" },
        { false, true, true, "Pin to the context", "Include in the context again" },
        { true, true, true, "Unpin from the context", "Include in the context again" },
    };
    for (const Case& c : cases) {
        QList<std::pair<QString, bool>> calls;
        // The callbacks receive the value wanted next, not the present one: for a pinned message
        // "pin" is called with false.
        ChatKontextMenue menu(message(c.pinned, c.excluded, std::nullopt), c.busy, [&](bool v) { calls.append({ "pin", v }); },
                              [&](bool v) { calls.append({ "exclude", v }); }, [&] { calls.append({ "condense", true }); });
        const QList<QAction*> actions = menu.actions();
        // The separator counts as an action, which puts condensing at index 3.
        ASSERT_EQ(actions.size(), 4);
        EXPECT_EQ(actions[0]->text(), QString::fromUtf8(c.pinText));
        EXPECT_EQ(actions[1]->text(), QString::fromUtf8(c.excludeText));
        EXPECT_TRUE(actions[2]->isSeparator());
        EXPECT_EQ(actions[3]->text(), u"Condense the conversation so far (/compact)");
        EXPECT_TRUE(actions[0]->isEnabled() && actions[1]->isEnabled());
        EXPECT_EQ(actions[3]->isEnabled(), !c.busy);
        // Triggering a disabled action does nothing, so while busy the condense callback must stay
        // silent. The separator is triggered as well and must add no call.
        for (QAction* a : actions)
            a->trigger();
        // For a message that is excluded but not pinned this gives pin true, then exclude false.
        QList<std::pair<QString, bool>> expected { { "pin", !c.pinned }, { "exclude", !c.excluded } };
        if (!c.busy)
            expected.append({ "condense", true });
        EXPECT_EQ(calls, expected);
    }
}
