// The quick-commands editor against a store of its own: names made unique and brought into their
// normal form, the delayed saves, the examples, the scope, deletes, failures and closing.
#include "widgets/chat/CustomCommandsEditor.h"

#include "CorvellanCore/knowledge/KnowledgeBaseTestSupport.h"
#include "chat/ChatBefehle.h"
#include "support/Eventually.h"
#include "support/QtPrinters.h"
#include "widgets/chat/SequentialStoreWorker.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

#include <gtest/gtest.h>

using Probe = KnowledgeBaseStoreProbe;

// The suite carries the view's name; inside this namespace the fixture hides the view's class,
// which is written ::CustomCommandsEditor here.
namespace editor_tests {

// Works the real editor through its fields and buttons and mostly checks the result by reading the
// store back. Adding a command or pressing Return saves at once, while typing starts a delay that
// further typing begins anew. Saves run on the shared SequentialStoreWorker, so a test has to let
// that worker finish before it reads; stored() does this but does not wait for the typing delay. A
// save missing from stored() may therefore simply not be due yet, and several tests rely on that
// difference.
class CustomCommandsEditor : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so no queued save can still reach a store
    // or folder that is gone.
    void TearDown() override { SequentialStoreWorker::shared().waitUntilIdle(); }

    // An editor shown and loaded.
    std::unique_ptr<::CustomCommandsEditor> open(const std::optional<QString>& project, bool scopes = true)
    {
        auto editor = std::make_unique<::CustomCommandsEditor>(project, scopes, store);
        // Listens before the editor is shown. The editor is handed back after geladen has come, so
        // tests start with its list filled.
        QSignalSpy loaded(editor.get(), &::CustomCommandsEditor::geladen);
        editor->resize(620, 700);
        editor->show();
        EXPECT_TRUE(loaded.wait(5000));
        return editor;
    }
    // Gives "name=prompt" for each command, for example "befehl=" for a new one with no
    // instruction.
    QStringList stored(const std::optional<QString>& project = std::nullopt)
    {
        SequentialStoreWorker::shared().waitUntilIdle();
        QStringList out;
        // Keeps the commands whose scope is exactly the one asked for, so global ones cannot slip
        // into a project's result.
        for (const KBCustomCommand& c : store.listCustomCommands(project))
            if (c.projectId == project)
                out << c.name + u'=' + c.prompt;
        return out;
    }
    static QWidget* card(::CustomCommandsEditor& editor, const QString& id)
    {
        // Cards are found by the command's id, not by position. Hidden ones are passed over, since
        // a card can be hidden and still be a child of the editor.
        for (QWidget* w : editor.findChildren<QWidget*>(QStringLiteral("commands-card")))
            if (w->property("commandId").toString() == id && !w->isHidden())
                return w;
        return nullptr;
    }
    // The index refers to the editor's own list, which need not have the store's order, and must
    // lie within it. Null when the command has no visible card.
    static QLineEdit* nameField(::CustomCommandsEditor& editor, int i)
    {
        QWidget* c = card(editor, editor.commands().at(i).id);
        return c ? c->findChild<QLineEdit*>(QStringLiteral("commands-name")) : nullptr;
    }
    static QPushButton* button(::CustomCommandsEditor& editor, const QString& name)
    {
        // Null also when the button exists but is hidden, which is how the tests see that an
        // example has gone.
        for (QPushButton* b : editor.findChildren<QPushButton*>(name))
            if (!b->isHidden())
                return b;
        return nullptr;
    }
    // Types with key events because setText would not count as an edit by the user. With an empty
    // text the Backspace alone remains and leaves the field empty.
    static void retype(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }

    // Declared before the store, so it exists when the store opens and is removed after the store
    // closes.
    KnowledgeBaseTest::StoreFolder folder;
    KnowledgeBaseStore store { folder.path() };
};

TEST_F(CustomCommandsEditor, AddedCommandsAreNamedBefehlThenWithACounterAndSavedAtOnce)
{
    auto editor = open(std::nullopt);
    EXPECT_FALSE(editor->findChild<QLabel*>(QStringLiteral("commands-empty"))->isHidden());
    for (int i = 0; i < 3; ++i)
        button(*editor, QStringLiteral("commands-add"))->click();
    // The counter starts at 2 for the second command. stored() waits for no delay, so finding all
    // three proves they were saved without one.
    EXPECT_EQ(stored(), QStringList({ "befehl=", "befehl2=", "befehl3=" }));
    EXPECT_TRUE(editor->findChild<QLabel*>(QStringLiteral("commands-empty"))->isHidden());
    for (const KBCustomCommand& c : editor->commands())
        EXPECT_FALSE(c.projectId);
}

TEST_F(CustomCommandsEditor, ATypedNameIsSavedInItsNormalFormAfterAPauseAndTypingAgainPostponesIt)
{
    auto editor = open(std::nullopt);
    button(*editor, QStringLiteral("commands-add"))->click();
    QLineEdit* name = nameField(*editor, 0);
    ASSERT_NE(name, nullptr);
    QSignalSpy saves(editor.get(), &::CustomCommandsEditor::gespeichert);
    // With the "!" typed below, the blanks, the slash and the exclamation mark are dropped and the
    // capitals lowered, which leaves "mycmd".
    retype(name, QStringLiteral(" /My Cmd"));
    // The two waits add up to 700 ms, but neither may reach the editor's delay by itself. The test
    // needs that delay to be longer than 350 ms.
    QTest::qWait(350);
    QTest::keyClicks(name, QStringLiteral("!"));   // within the delay: the save waits again
    QTest::qWait(350);
    EXPECT_EQ(stored(), QStringList({ "befehl=" }));
    QM_ASSERT_EVENTUALLY_WITHIN(stored() == QStringList({ "mycmd=" }), 3000);
    // The field takes over the normal form as well, so what is seen matches what was saved.
    EXPECT_EQ(name->text(), u"mycmd");
    EXPECT_EQ(editor->commands().at(0).name, u"mycmd");

    // The instruction is saved the same way; an emptied name submitted becomes "befehl".
    QPlainTextEdit* prompt = card(*editor, editor->commands().at(0).id)->findChild<QPlainTextEdit*>();
    prompt->setFocus();
    QTest::keyClicks(prompt, QStringLiteral("List the open items."));
    QM_ASSERT_EVENTUALLY_WITHIN(stored() == QStringList({ "mycmd=List the open items." }), 3000);
    retype(name, QString());
    // Return does not wait for the delay, so the result can be read directly afterwards.
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(stored(), QStringList({ "befehl=List the open items." }));
    EXPECT_EQ(name->text(), u"befehl");
    // A name equal to a built-in command's or another command's stands.
    button(*editor, QStringLiteral("commands-add"))->click();
    // The new command has index 1. Its name becomes the same as the first one's, and the names are
    // not made unique here as they are on adding.
    retype(nameField(*editor, 1), QStringLiteral("befehl"));
    QTest::keyClick(nameField(*editor, 1), Qt::Key_Return);
    retype(nameField(*editor, 0), QStringLiteral("compact"));
    QTest::keyClick(nameField(*editor, 0), Qt::Key_Return);
    // The store lists "befehl" first although the editor has it second: the result follows the
    // store's order, not that of adding.
    EXPECT_EQ(stored(), QStringList({ "befehl=", "compact=List the open items." }));
}

TEST_F(CustomCommandsEditor, ExamplesDisappearOnceTheirNamesAreTaken)
{
    auto editor = open(std::nullopt);
    QWidget* examples = editor->findChild<QWidget*>(QStringLiteral("commands-examples"));
    EXPECT_FALSE(examples->isHidden());
    EXPECT_EQ(::CustomCommandsEditor::examples().at(0).first, u"summary");
    button(*editor, QStringLiteral("commands-example-summary"))->click();
    // Gives the editor a turn of the event loop to take the used example away.
    QCoreApplication::processEvents();
    EXPECT_EQ(button(*editor, QStringLiteral("commands-example-summary")), nullptr);
    EXPECT_NE(button(*editor, QStringLiteral("commands-example-reply")), nullptr);
    button(*editor, QStringLiteral("commands-example-deadlines"))->click();
    button(*editor, QStringLiteral("commands-example-reply"))->click();
    // With the third example used none is left, so the whole area goes and not just its buttons.
    EXPECT_TRUE(examples->isHidden());
    const QStringList saved = stored();
    ASSERT_EQ(saved.size(), 3);
    // The deadlines command was added second but comes first in the store's order.
    EXPECT_TRUE(saved[0].startsWith(u"deadlines=List every deadline"));
}

TEST_F(CustomCommandsEditor, TheTitleNamesTheScopeAndAProjectsEditorShowsOnlyItsOwnCommands)
{
    // The project changes the title only when scopes are named; with false both rows read the
    // same.
    const QList<std::tuple<std::optional<QString>, bool, QString>> titles {
        { std::nullopt, false, "Quick Commands" },
        { QStringLiteral("P1"), false, "Quick Commands" },
        { std::nullopt, true, "Quick commands (all knowledge stores)" },
        { QStringLiteral("P1"), true, "Quick commands of this knowledge store" },
    };
    for (const auto& [project, scopes, title] : titles)
        EXPECT_EQ(::CustomCommandsEditor(project, scopes, store).ueberschrift(), title);

    // Written straight to the store before either editor opens, one command for each scope. Each
    // editor must leave out the other's.
    store.saveCustomCommand({ "g", std::nullopt, "global", "g", Date(0) });
    store.saveCustomCommand({ "p", QStringLiteral("P1"), "own", "p", Date(0) });
    auto editor = open(QStringLiteral("P1"));
    ASSERT_EQ(editor->commands().size(), 1);
    EXPECT_EQ(editor->commands().at(0).name, u"own");
    auto global = open(std::nullopt);
    ASSERT_EQ(global->commands().size(), 1);
    EXPECT_EQ(global->commands().at(0).name, u"global");

    // A store that cannot be opened: an empty list, its line and the examples.
    KnowledgeBaseStore broken(QStringLiteral("/proc/no-such-folder/store"));
    ::CustomCommandsEditor failing(std::nullopt, true, broken);
    // No folder can be created under /proc, so opening this store fails. Loading must still end
    // with its signal, or the editor would wait for ever.
    QSignalSpy loaded(&failing, &::CustomCommandsEditor::geladen);
    failing.show();
    ASSERT_TRUE(loaded.wait(5000));
    EXPECT_TRUE(failing.isLoaded());
    EXPECT_FALSE(failing.findChild<QLabel*>(QStringLiteral("commands-empty"))->isHidden());
    EXPECT_FALSE(failing.findChild<QWidget*>(QStringLiteral("commands-examples"))->isHidden());
}

TEST_F(CustomCommandsEditor, ADeleteDuringAPendingSaveWinsAndTheCommandIsNotWrittenAgain)
{
    auto editor = open(std::nullopt);
    button(*editor, QStringLiteral("commands-add"))->click();
    // Typing starts the delay; the delete below comes before it has run out.
    retype(nameField(*editor, 0), QStringLiteral("renamed"));
    card(*editor, editor->commands().at(0).id)->findChild<QToolButton*>(QStringLiteral("commands-delete"))->click();
    EXPECT_TRUE(editor->commands().isEmpty());
    // Waits past the delay, so that a save left pending would have been written by now. Reading
    // earlier could not tell whether it was cancelled.
    QTest::qWait(::CustomCommandsEditor::speicherVerzoegerungMs + 300);
    // The entry saved when the command was added is gone too, not only the new name.
    EXPECT_EQ(stored(), QStringList());
}

TEST_F(CustomCommandsEditor, ASaveALockedVaultRefusesShowsNotSavedUntilTheNextGoodSaveAndIsStillAnnounced)
{
    const QString vault = QStringLiteral("VAULT-1");
    store.createProject(vault, vault);
    Probe::markVault(store, vault);
    auto editor = open(vault);
    QList<std::optional<QString>> announced;
    // The editor is the context object, so the connection ends with it.
    QObject::connect(&CustomCommandsNotifier::shared(), &CustomCommandsNotifier::customCommandsChanged, editor.get(),
                     [&](const std::optional<QString>& project) { announced << project; });
    QSignalSpy saves(editor.get(), &::CustomCommandsEditor::gespeichert);
    button(*editor, QStringLiteral("commands-add"))->click();
    ASSERT_TRUE(saves.wait(5000));
    // The signal's second argument tells whether the save succeeded; it is sent in both cases.
    EXPECT_FALSE(saves.at(0).at(1).toBool());
    QLabel* line = card(*editor, editor->commands().at(0).id)->findChild<QLabel*>(QStringLiteral("commands-error"));
    EXPECT_FALSE(line->isHidden());
    EXPECT_EQ(line->text(), u"Not saved: Document store error: This vault is locked.");
    // Announced exactly once and with the vault's id, even though nothing was written.
    QM_EXPECT_EVENTUALLY(announced == QList<std::optional<QString>>({ vault }));

    // Unlocked, the next save goes through and the line goes.
    Probe::openVault(store, vault);
    // Return saves again although the name has not changed, which makes it a way to retry.
    QTest::keyClick(nameField(*editor, 0), Qt::Key_Return);
    ASSERT_TRUE(saves.wait(5000));
    EXPECT_TRUE(saves.back().at(1).toBool());
    // The same label as before: a good save hides the card's error line and does not replace the
    // card.
    EXPECT_TRUE(line->isHidden());
    EXPECT_EQ(stored(vault), QStringList({ "befehl=" }));
}

TEST_F(CustomCommandsEditor, HidingOrClosingWithinTheDelayStillSavesTheLastEdit)
{
    {
        auto editor = open(std::nullopt);
        button(*editor, QStringLiteral("commands-add"))->click();
        retype(nameField(*editor, 0), QStringLiteral("Hidden Name"));
        // The delay is still running here, and stored() would not wait for it, so the name can be
        // found only if hiding saves at once.
        editor->hide();
        EXPECT_EQ(stored(), QStringList({ "hiddenname=" }));
    }
    auto editor = open(std::nullopt);
    // The new editor reads the list from the store, so this also shows that exactly one command
    // was written.
    ASSERT_EQ(editor->commands().size(), 1);
    retype(nameField(*editor, 0), QStringLiteral("closed"));
    // Destroys the editor in the middle of the delay, without hiding it first; the edit has to be
    // handed to the worker before the editor is gone.
    editor.reset();
    EXPECT_EQ(stored(), QStringList({ "closed=" }));
}

// Given less height than it asks for, at any width, the editor scrolls: no row is squeezed over
// another, and each keeps the height its wrapped text needs.
TEST_F(CustomCommandsEditor, RowsKeepTheirWrappedHeightWhenTheEditorIsSmallerThanItAsks)
{
    auto editor = open(std::nullopt);
    button(*editor, QStringLiteral("commands-example-summary"))->click();
    button(*editor, QStringLiteral("commands-add"))->click();
    // Lets the saves and their results come in first, so that nothing changes the rows while they
    // are measured.
    SequentialStoreWorker::shared().waitUntilIdle();
    QCoreApplication::processEvents();
    const QSize hint = editor->sizeHint();
    ASSERT_GT(hint.height(), 400);
    // From the full height the editor asks for down to 90 pixels, and narrower too, where texts
    // wrap into more lines.
    const QSize sizes[] = { { 620, hint.height() }, { 620, hint.height() / 2 }, { 620, 200 }, { 420, 300 }, { 360, 90 } };
    for (const QSize& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        editor->resize(size);
        // A resize lays out its children through posted events, so they have to run before any
        // height is read.
        QCoreApplication::processEvents();
        QList<QWidget*> rows;
        for (QWidget* w : editor->findChildren<QWidget*>()) {
            // Only widgets that show text or take input are compared; containers enclose their
            // children and would always count as overlapping.
            const bool leaf = qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)
                || qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w);
            if (leaf && w->isVisibleTo(editor.get()))
                rows.append(w);
        }
        // Guards the loops below, which would pass without checking anything if no rows were
        // found.
        ASSERT_GT(rows.size(), 20);
        const auto name = [](const QWidget* w) {
            const auto* label = qobject_cast<const QLabel*>(w);
            return (w->metaObject()->className() + (u' ' + (label ? label->text().left(30) : w->objectName()))).toStdString();
        };
        for (QWidget* w : rows) {
            // A wrapped text's height for its width; else the least height the layout may give.
            int needed = w->minimumHeight() > 0 ? w->minimumHeight() : w->minimumSizeHint().height();
            // Wrapped text needs more height the narrower it is, so its actual width decides and
            // replaces the fixed minimum.
            if (w->hasHeightForWidth())
                needed = w->heightForWidth(w->width());
            EXPECT_GE(w->height(), needed) << name(w);
        }
        for (qsizetype i = 0; i < rows.size(); ++i) {
            // Positions are relative to each row's own parent, so both are mapped to the editor
            // before they can be compared.
            const QRect a(rows[i]->mapTo(editor.get(), QPoint()), rows[i]->size());
            // Starts after i, so each pair is compared once and no row with itself: 21 rows give
            // 210 pairs.
            for (qsizetype j = i + 1; j < rows.size(); ++j) {
                const QRect b(rows[j]->mapTo(editor.get(), QPoint()), rows[j]->size());
                // Rows that merely touch do not intersect; a single shared pixel is enough to
                // fail.
                EXPECT_FALSE(a.intersects(b)) << name(rows[i]) << " over " << name(rows[j]);
            }
        }
    }
}

} // namespace editor_tests
