// Pictures of every state of the chat's views, taken under Xvfb for a person to look at.
#include "widgets/chat/AntwortViews.h"
#include "widgets/chat/ChatBefehlsAnsichten.h"
#include "widgets/chat/CustomCommandsEditor.h"
#include "widgets/chat/MarkdownPreviewView.h"
#include "widgets/chat/SequentialStoreWorker.h"

#include "CorvellanCore/knowledge/KnowledgeBaseTestSupport.h"
#include "chat/Antwortblock.h"
#include "support/Screenshot.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Fills the chat's views with sample content and saves a picture of each state. The outer test at
// the end starts the child test under Xvfb and hands it a variable, without which the child skips
// itself. Most views are put in a Frame and passed to shoot, which shows, sizes, saves and checks
// them; menus and the commands editor are saved on their own paths. The editor pictures share one
// store, so commands saved for one picture are still there for the next, and the empty state has
// to come first.
const char* const sampleMarkdown = R"md(# Mietvertrag Musterstraße 12

Der Vertrag beginnt am **1. März 2024** und läuft *unbefristet*.
Die Kaution beträgt ~~2.400 €~~ 2.100 €.

## Fristen

- Kündigung: drei Monate zum Monatsende
- Nebenkostenabrechnung bis `31.12.`
- Siehe [Mieterverein](https://www.mieterverein.de)

| Posten | Betrag | Fällig |
|:--|--:|---|
| Kaltmiete | 850,00 € | 3. Werktag |
| Nebenkosten | 210,00 € | monatlich |

> Hinweis: Schönheitsreparaturen sind nicht vereinbart.
> Der Zustand bei Einzug ist im Protokoll festgehalten.

```json
{ "miete": 850, "kaution": 2100 }
```

---
1. Unterschrift Mieter
2. Unterschrift Vermieter
)md";

// A white or dark frame with the view in it, at a width the chat column has.
class Frame : public QWidget {
public:
    // The layout makes the content a child of the frame, so callers pass a widget made with new
    // and do not delete it. The stretch keeps the content at the top, and the height of 10 is a
    // placeholder that shoot replaces.
    explicit Frame(QWidget* content, int width = 560)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(16, 16, 16, 16);
        layout->addWidget(content);
        layout->addStretch(1);
        resize(width, 10);
    }
};

// Can be called again on the same widget after a click: the height is measured anew, so a view
// that has grown is saved whole.
QString shoot(QWidget& widget, const QString& name, int height = 0)
{
    widget.show();
    // EXPECT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget));
    // A given height wins; otherwise the height that wrapped text needs at this width; and when
    // the widget has none (heightForWidth gives -1), the height of its size hint.
    widget.resize(widget.width(), height > 0 ? height : widget.heightForWidth(widget.width()) > 0 ? widget.heightForWidth(widget.width())
                                                                                                   : widget.sizeHint().height());
    QTest::qWait(80);
    const QString file = Screenshot::save(&widget, name);
    EXPECT_GT(QFileInfo(file).size(), 800) << file.toStdString();
    return file;
}

ChatMessage marked(bool pinned, bool excluded, bool summary)
{
    ChatMessage m;
    m.pinned = pinned;
    m.excludedFromContext = excluded;
    if (summary)
        m.kind = ChatMessage::compactKind;
    return m;
}

} // namespace

TEST(ChatViewsScreenshotChild, EveryState)
{
    // Compares the value itself, so the outer test has to pass exactly "shots".
    if (qEnvironmentVariable("QM_CHAT_VIEWS_CHILD") != QLatin1String("shots"))
        GTEST_SKIP() << "runs under Xvfb as a child of ChatViewsScreenshots.UnderXvfb";

    // Answer blocks as the chat cuts them.
    const QList<Antwortblock> blocks = Antwortblock::zerlege(QStringLiteral(
        "| Datum | Empfänger | Betrag |\n|---|---|--:|\n| 01.03.2024 | Stadtwerke Hamburg | 1.234,56 € |\n| 02.03.2024 | Hausverwaltung Nord | 850,00 € |\n"
        "| 05.03.2024 | Versicherung | 12,50 € | Lastschrift |"));
    // Stops here unless the text is one single block; blocks[0] is used right below.
    ASSERT_EQ(blocks.size(), 1);
    { Frame f(new AntwortTabelle(blocks[0].tabelle()->kopf, blocks[0].tabelle()->zeilen)); shoot(f, "chat-answer-table"); }
    {
        // The frame owns the code view; this pointer stays valid for the clicks until the frame
        // goes at the end of the block.
        auto* code = new AntwortCode(QStringLiteral("python"), QStringLiteral("def summe(posten):\n    return sum(p.betrag for p in posten)\n\nprint(summe(rechnungen))"));
        Frame f(code);
        shoot(f, "chat-answer-code-short");
        // The "Copied" mark lasts two seconds, so the picture has to follow the press directly.
        code->kopierKnopf()->click();
        shoot(f, "chat-answer-code-copied");
    }
    QStringList longLines;
    // Twenty lines, well over the twelve that stay open, so these views start folded. For i = 3
    // the line holds "posten3" and the amount 51.
    for (int i = 1; i <= 20; ++i)
        longLines << QStringLiteral("  \"posten%1\": { \"betrag\": %2, \"waehrung\": \"EUR\" },").arg(i).arg(i * 17);
    {
        auto* code = new AntwortCode(QStringLiteral("json"), longLines.join(u'\n'));
        Frame f(code);
        shoot(f, "chat-answer-code-folded");
        // The second shoot measures again and so gives the unfolded code its full height.
        code->umschalter()->click();
        shoot(f, "chat-answer-code-expanded");
    }
    { Frame f(new AntwortCode(std::nullopt, longLines.join(u'\n'))); shoot(f, "chat-answer-code-folded-untagged"); }

    // The command bar: suggestions with and without the image warning.
    const QList<KBCustomCommand> mine { { "1", std::nullopt, "summary", "Summarize the relevant documents in five bullet points.", Date(0) },
                                        { "2", QStringLiteral("P"), "todo", "Create a to-do list from the open items.", Date(0) } };
    { Frame f(new ChatBefehlsleiste(ChatBefehle::vorschlaege(QStringLiteral("/"), false, mine), std::nullopt, {})); shoot(f, "chat-command-bar"); }
    {
        Frame f(new ChatBefehlsleiste(ChatBefehle::vorschlaege(QStringLiteral("/ex"), false, mine),
                                      QStringLiteral("This command reads an attached image. Attach a photo or scan first."), {}));
        shoot(f, "chat-command-bar-hint");
    }
    { Frame f(new ChatBefehlsleiste({}, QStringLiteral("Attach a photo or scan first."), {})); shoot(f, "chat-command-bar-hint-only"); }

    // Context marks and the context menu.
    {
        auto* column = new QWidget;
        auto* layout = new QVBoxLayout(column);
        // Summary alone, pinned alone, pinned with excluded, and all three together. The marks are
        // made without a parent and come to belong to the column.
        for (const ChatMessage& m : { marked(false, false, true), marked(true, false, false), marked(true, true, false), marked(true, true, true) })
            layout->addWidget(new ChatKontextMarken(m));
        Frame f(column, 640);
        shoot(f, "chat-context-marks");
    }
    for (const auto& [name, pinned, busy] : { std::tuple { "chat-context-menu", false, false }, std::tuple { "chat-context-menu-pinned-busy", true, true } }) {
        // The one flag serves for pinned and excluded, so the second menu shows both opposite
        // texts and, being busy, a disabled condense entry. The callbacks are empty because no
        // entry is triggered.
        ChatKontextMenue menu(marked(pinned, pinned, false), busy, {}, {}, {});
        // popup returns at once, whereas exec would block until the menu closes and no picture
        // could be taken.
        menu.popup(QPoint(100, 100));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
        QTest::qWait(80);
        EXPECT_GT(QFileInfo(Screenshot::save(&menu, QString::fromLatin1(name))).size(), 800);
        menu.close();
    }

    // The quick-commands editor: first opened, with commands, with a save a locked vault refused.
    KnowledgeBaseTest::StoreFolder folder;
    KnowledgeBaseStore store(folder.path());
    // Opens a fresh editor on the shared store, lets act change it and saves the picture. An
    // ASSERT in here ends only this call; the pictures after it are still attempted.
    const auto editorShot = [&](const std::optional<QString>& project, const QString& name, const std::function<void(CustomCommandsEditor&)>& act) {
        auto* editor = new CustomCommandsEditor(project, true, store);
        QSignalSpy loaded(editor, &CustomCommandsEditor::geladen);
        QScrollArea area;
        area.setWidgetResizable(true);
        // The scroll area takes ownership of the editor, which is why it was made with new.
        area.setWidget(editor);
        area.resize(640, 860);
        area.show();
        // wait counts only signals that come after it is called, so the loading result has to
        // arrive through the event loop.
        ASSERT_TRUE(loaded.wait(5000));
        act(*editor);
        // First the worker finishes the saves, then the event loop brings their results to the
        // editor. The other way round, the picture could show a state from before the save.
        SequentialStoreWorker::shared().waitUntilIdle();
        QTest::qWait(150);
        EXPECT_GT(QFileInfo(Screenshot::save(&area, name)).size(), 800);
    };
    // Taken before any command has been added; the calls below leave theirs in the same store.
    editorShot(std::nullopt, QStringLiteral("chat-commands-editor-empty"), [](CustomCommandsEditor&) {});
    editorShot(std::nullopt, QStringLiteral("chat-commands-editor-commands"), [](CustomCommandsEditor& editor) {
        editor.findChild<QPushButton*>(QStringLiteral("commands-example-summary"))->click();
        editor.findChild<QPushButton*>(QStringLiteral("commands-add"))->click();
    });
    {
        // Shorter than it asks for: the list scrolls, its rows keep their wrapped height.
        CustomCommandsEditor editor(std::nullopt, true, store);
        QSignalSpy loaded(&editor, &CustomCommandsEditor::geladen);
        editor.resize(560, 420);
        editor.show();
        ASSERT_TRUE(loaded.wait(5000));
        QTest::qWait(80);
        QScrollBar* bar = editor.findChild<QScrollArea*>(QStringLiteral("commands-scroll"))->verticalScrollBar();
        // A maximum of 0 would mean that everything fits and there is nothing to scroll.
        EXPECT_GT(bar->maximum(), 0);
        bar->setValue(bar->maximum());
        QTest::qWait(80);
        EXPECT_GT(QFileInfo(Screenshot::save(&editor, QStringLiteral("chat-commands-editor-short"))).size(), 800);
    }
    store.createProject(QStringLiteral("LOCKED-1"), QStringLiteral("Locked"));
    KnowledgeBaseStoreProbe::markVault(store, QStringLiteral("LOCKED-1"));
    editorShot(QStringLiteral("LOCKED-1"), QStringLiteral("chat-commands-editor-not-saved"), [](CustomCommandsEditor& editor) {
        // The signal comes for a refused save too, so waiting for it makes sure the error line is
        // set before the picture.
        QSignalSpy saved(&editor, &CustomCommandsEditor::gespeichert);
        editor.findChild<QPushButton*>(QStringLiteral("commands-add"))->click();
        EXPECT_TRUE(saved.wait(5000));
    });

    // The Markdown preview in the light and the dark palette.
    MarkdownPreviewView light(QString::fromUtf8(sampleMarkdown));
    light.resize(620, 760);
    shoot(light, "chat-markdown-preview-light", 760);
    QPalette night = QApplication::palette();
    night.setColor(QPalette::Window, QColor(0x1e, 0x1e, 0x1e));
    night.setColor(QPalette::WindowText, QColor(0xf0, 0xf0, 0xf0));
    night.setColor(QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
    // Keeps the palette to go back to, so it has to be read before the dark one is set.
    const QPalette before = QApplication::palette();
    // Set for the whole application before the view is built, so that the view starts out under
    // the dark palette.
    QApplication::setPalette(night);
    {
        MarkdownPreviewView dark(QString::fromUtf8(sampleMarkdown));
        QWidget background;
        background.setAutoFillBackground(true);
        auto* layout = new QVBoxLayout(&background);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(&dark);
        background.resize(620, 760);
        shoot(background, "chat-markdown-preview-dark", 760);
        // The layout made the view a child of the background, which is destroyed first as the
        // later local. Without this it would delete a view that lives on the stack.
        dark.setParent(nullptr);
    }
    // Other tests in the same process would otherwise run with the dark palette.
    QApplication::setPalette(before);
}

TEST(ChatViewsScreenshots, UnderXvfb)
{
    if (!TestEnvironment::hasProgram(QStringLiteral("xvfb-run")))
        GTEST_SKIP() << "xvfb-run (xvfb) is not installed";
    // The variable and its value have to match what the child compares at its start, or the child
    // skips and no picture is taken.
    const QString failure = Screenshot::runUnderXvfb(QStringLiteral("ChatViewsScreenshotChild.*"), QStringLiteral("QM_CHAT_VIEWS_CHILD"), QStringLiteral("shots"));
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
}
