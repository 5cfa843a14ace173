/*
 * Drives the field editor as a user would, by typing, pressing Return, moving the focus and
 * clicking, and then reads the outcome from the prompt text and the field list. Inputs are found
 * by key: "n:" and the field's id for the name, "h:" and the id for the hint. A rename changes the
 * id, so later steps must use the new key. The fixture shows the window and replaces the warning
 * sound with a counter, which tells a refusal with a beep from a silent one.
 */
#include "Quillmark/doctypes/PromptfeldEditor.h"

#include "Quillmark/doctypes/EingabeZeile.h"

#include "support/QtPrinters.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Promptfelder;

namespace {

// Builds the id of a nested field from its path, outermost name first. The separator is the code's
// own constant and not the "/" that the tests use for display.
QString id(std::initializer_list<const char*> namen)
{
    QStringList p;
    for (const char* n : namen)
        p.append(QString::fromUtf8(n));
    return p.join(idTrenner);
}

// Holds a shown window with the editor in it. The window owns the editor, hence the raw pointer.
// The warning sound is shared by all editors, so the fixture saves it, puts a counter in its place
// and restores it on destruction. The counter captures this object and must not stay installed
// after its end.
struct Aufbau {
    QWidget fenster;
    PromptfeldEditor* editor;
    int toene = 0;
    std::function<void()> vorher;

    explicit Aufbau(const QString& prompt)
    {
        // The old sound has to be saved before the next line overwrites it.
        vorher = PromptfeldEditor::warnton();
        PromptfeldEditor::warnton() = [this] { ++toene; };
        editor = new PromptfeldEditor(&fenster);
        editor->setPrompt(prompt);
        fenster.resize(700, 500);
        fenster.show();
        fenster.activateWindow();
        // An ASSERT cannot be used in a constructor because it returns a value-less statement from
        // the function, so a failure here is recorded and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&fenster));
    }
    ~Aufbau() { PromptfeldEditor::warnton() = vorher; }

    // Lists the fields in display order with their full paths, such as "g/x" for x inside g.
    QStringList namen() const
    {
        QStringList out;
        for (const Feld& f : editor->felder())
            out.append(f.pfad.join(u'/'));
        return out;
    }
    QString titel() const { return editor->findChild<QLabel*>(QStringLiteral("doctype-fields-title"))->text(); }
    // Gives null when the key has no input or the input is of another class; one test uses this to
    // show that a group has no hint.
    EingabeZeile* feld(const QString& schluessel) const { return qobject_cast<EingabeZeile*>(editor->eingabe(schluessel)); }
    // Types without committing; the caller sends Return or moves the focus. With an empty text the
    // old content merely stays selected, so a Backspace must follow to clear it. The ASSERT leaves
    // this helper only, not the test that called it.
    void tippen(const QString& schluessel, const QString& text, bool leeren = true)
    {
        EingabeZeile* e = feld(schluessel);
        ASSERT_NE(e, nullptr) << schluessel.toStdString();
        e->setFocus();
        if (leeren)
            e->selectAll();
        QTest::keyClicks(e, text);
    }
};

} // namespace

TEST(PromptfeldEditor, EmptyStatesAndCreatingAStructure)
{
    Aufbau a { QString() };
    EXPECT_EQ(a.titel(), QStringLiteral("FIELDS (0)"));
    EXPECT_NE(a.editor->findChild<QWidget*>(QStringLiteral("doctype-fields-help")), nullptr);
    EXPECT_EQ(a.editor->findChild<QLabel*>(QStringLiteral("doctype-fields-empty"))->text(),
              QStringLiteral("Insert a template, write a prompt with a JSON structure or create one – the fields then appear here."));
    a.editor->setPrompt(QStringLiteral("Only prose {{DOKUMENTTEXT}}"));
    EXPECT_EQ(a.editor->findChild<QLabel*>(QStringLiteral("doctype-fields-empty"))->text(),
              QStringLiteral("The prompt contains no readable JSON structure, so the fields can only be edited in the text."));

    QSignalSpy geschrieben(a.editor, &PromptfeldEditor::promptChanged);
    a.editor->findChild<QPushButton*>(QStringLiteral("doctype-fields-create"))->click();
    ASSERT_EQ(geschrieben.count(), 1);
    // The new object goes between the prose and the document placeholder, set off by a blank line
    // on each side.
    EXPECT_EQ(a.editor->prompt(), QStringLiteral("Only prose\n\n{\n  \"field1\": \"\u2026\"\n}\n\n{{DOKUMENTTEXT}}"));
    EXPECT_EQ(a.namen(), QStringList({ "field1" }));
    // The value "…" stands for "no hint" and is shown as an empty entry.
    EXPECT_EQ(a.feld(QStringLiteral("h:field1"))->text(), QString());
    EXPECT_NE(a.editor->findChild<QPushButton*>(QStringLiteral("doctype-field-add")), nullptr);
    EXPECT_EQ(a.editor->findChild<QPushButton*>(QStringLiteral("doctype-fields-create")), nullptr);

    // Removing the last field writes an empty object: the empty state returns.
    a.editor->findChild<QToolButton*>(QStringLiteral("doctype-field-remove"))->click();
    // Gives work put off until after the click one turn of the event loop before widgets are
    // searched again.
    QTest::qWait(1);
    EXPECT_TRUE(a.editor->prompt().contains(QStringLiteral("{}")));
    // An empty object does not count as a skeleton, so the editor is back where it can offer to
    // create one.
    EXPECT_FALSE(a.editor->geruest().has_value());
    EXPECT_NE(a.editor->findChild<QPushButton*>(QStringLiteral("doctype-fields-create")), nullptr);
}

TEST(PromptfeldEditor, AddsFieldsAndKeepsTheProseAround)
{
    const QString vor = QStringLiteral("Notes before.\n");
    const QString nach = QStringLiteral("\nDocument text:\n{{DOKUMENTTEXT}}");
    Aufbau a(vor + QStringLiteral("{\"field1\": \"…\",   \"field2\": 0.0, \"g\": {\"x\": 1}}") + nach);
    // Nested fields count too: field1, field2, g and x.
    EXPECT_EQ(a.titel(), QStringLiteral("FIELDS (4)"));
    QSignalSpy geschrieben(a.editor, &PromptfeldEditor::promptChanged);

    a.editor->findChild<QPushButton*>(QStringLiteral("doctype-field-add"))->click();
    // The new field goes to the top of the root, and its name takes the first free number, as
    // field1 and field2 are in use.
    EXPECT_EQ(a.namen(), QStringList({ "field3", "field1", "field2", "g", "g/x" }));
    // The row and its focus may arrive after the click returns, so both are polled.
    EXPECT_TRUE(QTest::qWaitFor([&] { return a.feld(QStringLiteral("n:field3")) && a.feld(QStringLiteral("n:field3"))->hasFocus(); }, 2000));
    EXPECT_TRUE(a.editor->prompt().startsWith(vor));
    EXPECT_TRUE(a.editor->prompt().endsWith(nach));

    // The group's own plus button appends after its last child.
    a.editor->findChild<QToolButton*>(QStringLiteral("doctype-field-add-child"))->click();
    // Free names are looked for within the group alone, so field1 is available here although the
    // root has one.
    EXPECT_EQ(a.namen(), QStringList({ "field3", "field1", "field2", "g", "g/x", "g/field1" }));
    EXPECT_EQ(geschrieben.count(), 2);
    // Any edit writes the whole object in the standard layout, which removes the irregular blanks,
    // while number texts such as 0.0 and the prose on both sides stay exactly as they were.
    EXPECT_EQ(a.editor->prompt(), vor + QStringLiteral("{\n  \"field3\": \"…\",\n  \"field1\": \"…\",\n  \"field2\": 0.0,\n  \"g\": {\"x\": 1, \"field1\": \"…\"}\n}") + nach);
}

TEST(PromptfeldEditor, CommitsNamesAndHints)
{
    Aufbau a(QStringLiteral("{\"field1\": \"…\", \"field2\": \"old hint\", \"n\": 0.0, \"g\": {\"field1\": 1}}"));
    QSignalSpy geschrieben(a.editor, &PromptfeldEditor::promptChanged);

    // A sibling's name beeps and restores the old name; nothing is written.
    a.tippen(QStringLiteral("n:field1"), QStringLiteral("field2"));
    QTest::keyClick(a.feld(QStringLiteral("n:field1")), Qt::Key_Return);
    EXPECT_EQ(a.toene, 1);
    EXPECT_EQ(geschrieben.count(), 0);
    EXPECT_EQ(a.feld(QStringLiteral("n:field1"))->text(), QStringLiteral("field1"));

    // A name containing a quotation mark, or an empty one, reverts without a sound.
    a.tippen(QStringLiteral("n:field1"), QStringLiteral("a\"b"));
    QTest::keyClick(a.feld(QStringLiteral("n:field1")), Qt::Key_Return);
    a.tippen(QStringLiteral("n:field1"), QString());
    // The empty text above left the old name selected; Backspace now clears it.
    QTest::keyClick(a.feld(QStringLiteral("n:field1")), Qt::Key_Backspace);
    QTest::keyClick(a.feld(QStringLiteral("n:field1")), Qt::Key_Return);
    EXPECT_EQ(a.toene, 1);
    EXPECT_EQ(geschrieben.count(), 0);
    EXPECT_EQ(a.feld(QStringLiteral("n:field1"))->text(), QStringLiteral("field1"));

    // Return writes the rename, without blanks around it; the same name in another group is fine.
    a.tippen(QStringLiteral("n:field1"), QStringLiteral("  sender "));
    // The blanks are trimmed before writing, so the field is called "sender".
    QTest::keyClick(a.feld(QStringLiteral("n:field1")), Qt::Key_Return);
    EXPECT_EQ(geschrieben.count(), 1);
    EXPECT_EQ(a.namen(), QStringList({ "sender", "field2", "n", "g", "g/field1" }));
    a.tippen(QStringLiteral("n:") + id({ "g", "field1" }), QStringLiteral("sender"));
    QTest::keyClick(a.feld(QStringLiteral("n:") + id({ "g", "field1" })), Qt::Key_Return);
    EXPECT_EQ(a.namen(), QStringList({ "sender", "field2", "n", "g", "g/sender" }));

    // Typing a name and clicking into the hint field of the same row writes the rename as well.
    a.tippen(QStringLiteral("n:field2"), QStringLiteral("total"));
    EXPECT_EQ(geschrieben.count(), 2);   // typing writes nothing
    // The hint input is looked up under the old id, since the rename happens only when the name
    // input loses the focus.
    a.feld(QStringLiteral("h:field2"))->setFocus();
    EXPECT_EQ(a.namen(), QStringList({ "sender", "total", "n", "g", "g/sender" }));
    EXPECT_EQ(geschrieben.count(), 3);

    // A hint becomes the text field's value; a cleared hint writes "…"; a number keeps its value.
    a.tippen(QStringLiteral("h:sender"), QStringLiteral(" Name of the sender "));
    QTest::keyClick(a.feld(QStringLiteral("h:sender")), Qt::Key_Return);
    // From here on the keys use the new names, "sender" and "total".
    EXPECT_TRUE(a.editor->prompt().contains(QStringLiteral("\"sender\": \"Name of the sender\"")));
    a.tippen(QStringLiteral("h:total"), QString());
    QTest::keyClick(a.feld(QStringLiteral("h:total")), Qt::Key_Backspace);
    QTest::keyClick(a.feld(QStringLiteral("h:total")), Qt::Key_Return);
    EXPECT_TRUE(a.editor->prompt().contains(QStringLiteral("\"total\": \"…\"")));
    a.tippen(QStringLiteral("h:n"), QStringLiteral("ignored"));
    QTest::keyClick(a.feld(QStringLiteral("h:n")), Qt::Key_Return);
    EXPECT_TRUE(a.editor->prompt().contains(QStringLiteral("\"n\": 0.0")));
    // A number cannot hold a hint, so the typed text is dropped and the entry shows empty again.
    EXPECT_EQ(a.feld(QStringLiteral("h:n"))->text(), QString());
    EXPECT_EQ(a.toene, 1);
}

TEST(PromptfeldEditor, GroupRowsTargetsAndCommonFields)
{
    Aufbau a(QStringLiteral("{\"a\": 1, \"g\": {\"h\": {\"x\": 1}, \"y\": 2}, \"l\": [{\"r\": 0.0}]}"));
    // Looks a field up by its display path; an unknown path gives a default Feld.
    const auto feld = [&](const QString& pfad) {
        for (const Feld& f : a.editor->felder())
            if (f.pfad.join(u'/') == pfad)
                return f;
        return Feld();
    };
    // Lists the groups a field may be moved into, as display paths.
    const auto ziele = [&](const QString& pfad) {
        QStringList out;
        for (const Feld& f : a.editor->gruppenZiele(feld(pfad)))
            out.append(f.pfad.join(u'/'));
        return out;
    };
    EXPECT_EQ(ziele(QStringLiteral("a")), QStringList({ "g", "g/h", "l" }));
    // Never the group itself or a group inside it; never the own parent.
    EXPECT_EQ(ziele(QStringLiteral("g")), QStringList({ "l" }));
    // x lies in g/h, so that group is left out, while the outer g remains a valid target.
    EXPECT_EQ(ziele(QStringLiteral("g/h/x")), QStringList({ "g", "l" }));
    EXPECT_EQ(ziele(QStringLiteral("g/y")), QStringList({ "g/h", "l" }));
    // A group row has no hint entry.
    EXPECT_EQ(a.feld(QStringLiteral("h:g")), nullptr);
    EXPECT_NE(a.feld(QStringLiteral("h:a")), nullptr);

    // The type picker writes at once; a group made text drops its children.
    auto* typ = a.feld(QStringLiteral("n:g"))->parentWidget()->findChild<QComboBox*>();
    ASSERT_NE(typ, nullptr);
    EXPECT_EQ(typ->currentText(), QStringLiteral("Group"));
    typ->setCurrentIndex(0);
    // Setting the index from code does not emit activated, which Qt reserves for a choice by the
    // user, so the test sends it itself.
    emit typ->activated(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return a.namen() == QStringList({ "a", "g", "l", "l/r" }); }, 2000));

    // Common fields: the title with the name in parentheses; a second insertion beeps.
    auto* menue = a.editor->findChild<QToolButton*>(QStringLiteral("doctype-common-fields"))->menu();
    QAction* rechnung = menue->findChild<QAction*>(QStringLiteral("invoiceNumber"));
    ASSERT_NE(rechnung, nullptr);
    EXPECT_EQ(rechnung->text(), QStringLiteral("Invoice No.  (invoiceNumber)"));
    rechnung->trigger();
    // A common field is added at the end of the root, unlike the plain add button, which inserts
    // at the top.
    EXPECT_EQ(a.namen().last(), QStringLiteral("invoiceNumber"));
    // The button and its menu are looked up afresh, because the insertion may have rebuilt the
    // editor's widgets.
    a.editor->findChild<QToolButton*>(QStringLiteral("doctype-common-fields"))->menu()->findChild<QAction*>(QStringLiteral("invoiceNumber"))->trigger();
    EXPECT_EQ(a.toene, 1);
    EXPECT_EQ(a.namen().count(QStringLiteral("invoiceNumber")), 1);
}
