/*
 * Exercises the settings window and single pages built on their own, mostly by acting on real
 * widgets and reading the shared defaults back. The selected tab, the defaults and the access keys
 * are process-wide, so the fixture resets them around each test. Selection runs both ways between
 * the sidebar and the shared window state. Other tests cover what opening, closing or editing a
 * page stores, and whether the symbols are really painted.
 */
#include "Quillmark/AppSettings.h"
#include "Quillmark/DebugLog.h"
#include "Quillmark/settings/LanguageModelRows.h"
#include "Quillmark/settings/LocalModelPickerSymbols.h"
#include "Quillmark/settings/PromptSafeguard.h"
#include "Quillmark/settings/SettingsPages.h"
#include "Quillmark/settings/SettingsWindow.h"
#include "widgets/Seams.h"
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"
#include "platform/LoginItem.h"
#include "support/FakeSecretBackend.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// The page's widgets of one class (the rows carry no meta-object of their own).
template <typename T>
QList<T*> widgetsOf(QWidget* page)
{
    // dynamic_cast goes by the C++ type, whereas findChildren<T*>() would go by the meta-object
    // and match the base class's widgets too.
    QList<T*> found;
    for (QWidget* w : page->findChildren<QWidget*>())
        if (auto* t = dynamic_cast<T*>(w))
            found.append(t);
    return found;
}

// Gives each test the same start: the listed keys unset and the Language Model page selected. The
// secrets member is built before SetUp and destroyed after TearDown, so both reloads of the access
// keys happen while it is in place. A test that depends on a key outside the list has to clear it
// itself.
class SettingsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const QString& key : keys)
            UserDefaults::standard().remove(key);
        AppSettings::reloadAccessKeys();
        // The selection is shared and outlives a window, so without this a test would open on the
        // page the previous one left.
        SettingsWindowState::shared().setSelectedTab(SettingsTab::languageModel);
    }
    void TearDown() override
    {
        for (const QString& key : keys)
            UserDefaults::standard().remove(key);
        AppSettings::reloadAccessKeys();
    }
    // Cleared before and after each test, so neither earlier leftovers nor this test's own values
    // leak.
    const QStringList keys { SettingsKeys::provider, SettingsKeys::pdfPromptTemplate, SettingsKeys::sendImageToLLM,
                             SettingsKeys::refineOCRWithModel, SettingsKeys::debugLogEnabled };
    ScopedFakeSecrets secrets;
};

TEST_F(SettingsWindowTest, SixPagesFollowTheSharedSelection)
{
    SettingsWindow window;
    window.show();
    EXPECT_EQ(window.size(), QSize(860, 620));
    EXPECT_EQ(window.minimumSize(), QSize(760, 520));
    EXPECT_EQ(window.maximumSize(), QSize(1500, 1200));
    QStringList titles, ids;
    for (int i = 0; i < window.sidebar()->count(); ++i) {
        titles.append(window.sidebar()->item(i)->text());
        // The page's id travels in the accessible description and is separate from the visible
        // title.
        ids.append(window.sidebar()->item(i)->data(Qt::AccessibleDescriptionRole).toString());
    }
    EXPECT_EQ(titles, (QStringList { "Language Model", "Prompt", "Document Types", "Filing", "Advanced", "More local AI" }));
    EXPECT_EQ(ids.first(), QStringLiteral("settings-page-languageModel"));
    EXPECT_EQ(ids.last(), QStringLiteral("settings-page-corvellan"));

    EXPECT_EQ(window.windowTitle(), QStringLiteral("Language Model"));
    // From the shared state to the window: row, title and page follow. Filing is the fourth entry,
    // so its row is 3.
    SettingsWindowState::shared().setSelectedTab(SettingsTab::filing);
    EXPECT_EQ(window.sidebar()->currentRow(), 3);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Filing"));
    // The other direction: choosing a row in the sidebar changes the shared state.
    window.sidebar()->setCurrentRow(1);
    EXPECT_EQ(SettingsWindowState::shared().selectedTab(), SettingsTab::prompt);
    // A click below the rows selects nothing and keeps the page.
    QWidget* rows = window.sidebar()->viewport();
    QTest::mouseClick(rows, Qt::LeftButton, {}, QPoint(20, rows->height() - 5));
    EXPECT_EQ(SettingsWindowState::shared().selectedTab(), SettingsTab::prompt);
    EXPECT_EQ(window.sidebar()->selectedItems().size(), 1);
    // Raw values are case-sensitive, and an unknown one gives an empty optional instead of a
    // default page.
    EXPECT_EQ(settingsTabFromRawValue(u"filing"), SettingsTab::filing);
    EXPECT_FALSE(settingsTabFromRawValue(u"Filing").has_value());

    // The Filing page says what keeping awake does; showing it never writes the login item.
    SettingsWindowState::shared().setSelectedTab(SettingsTab::filing);
    bool found = false;
    for (QCheckBox* box : window.currentPage()->findChildren<QCheckBox*>())
        found = found || box->text() == QLatin1String("Keep this computer awake while Quillmark is running");
    EXPECT_TRUE(found);
    EXPECT_EQ(QFileInfo::exists(LoginItem::filePath()), LoginItem::isEnabled());
}

// The share of a symbol's pixels drawn in the colour asked for (ignoring transparent ones), and
// whether any pixel is drawn at all.
struct Drawn {
    // Pixels with an alpha of at least 200; those in the wanted colour are counted a second time
    // in inColour.
    int painted = 0;
    int inColour = 0;
};
Drawn drawn(const QPixmap& picture, const QColor& colour)
{
    Drawn d;
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Leaves out the faint pixels of smoothed edges, whose colour is not dependable.
            if (pixel.alpha() < 200)
                continue;
            ++d.painted;
            // rgb() leaves the alpha out, so a pixel with alpha 220 still counts when its colour
            // matches.
            if (pixel.rgb() == colour.rgb())
                ++d.inColour;
        }
    return d;
}

TEST_F(SettingsWindowTest, EverySymbolOfTheWindowIsDrawn)
{
    // The sidebar's page symbols and those of the pages' rows and the local-model picker.
    QStringList names;
    for (SettingsTab tab : allSettingsTabs)
        names << sidebarSymbol(tab);
    // Pins both the symbols and their order, which is that of allSettingsTabs.
    EXPECT_EQ(names, (QStringList { "brain", "text.alignleft", "doc.text.magnifyingglass", "arrow.down.doc", "wrench.and.screwdriver",
                                    "sparkles" }));
    names << QStringList { "magnifyingglass", "exclamationmark.circle.fill", "exclamationmark.triangle", "exclamationmark.triangle.fill",
                           "checkmark.circle", "checkmark.circle.fill", "circle", "xmark.circle", "xmark.circle.fill",
                           "questionmark.circle", "questionmark.circle.fill", "clock.fill", "pencil.slash", "tablecells",
                           "tablecells.badge.ellipsis", "trash", "arrow.down.circle", "arrow.up.forward.square", "info.circle",
                           "bubble.left.and.bubble.right", "network", "arrow.triangle.2.circlepath", "checkmark",
                           "arrow.clockwise" };
    const QColor ink(0x12, 0x34, 0x56);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(LocalModelPickerSymbols::exists(name));
        // Drawn in the colour asked for, at both pixel ratios; a shape that failed to parse draws nothing.
        for (const qreal ratio : { 1.0, 2.0 }) {
            const QPixmap picture = LocalModelPickerSymbols::pixmap(name, ink, 16, ratio);
            // The size is in device pixels: 16 by 16 at ratio 1 and 32 by 32 at ratio 2. It is an
            // assertion because counting pixels in a wrongly sized picture would say little.
            ASSERT_EQ(picture.size(), QSize(16, 16) * ratio);
            const Drawn d = drawn(picture, ink);
            // The floor grows with the area: 6 pixels at ratio 1, 24 at ratio 2.
            EXPECT_GE(d.painted, 6 * ratio * ratio);
            EXPECT_GT(d.inColour, 0);
        }
        EXPECT_FALSE(LocalModelPickerSymbols::themedIcon(name, ink).pixmap(16).isNull());
    }
    EXPECT_FALSE(LocalModelPickerSymbols::exists(QStringLiteral("no.such.symbol")));
    // An unknown name gives a null pixmap, not an empty picture of the right size.
    EXPECT_TRUE(LocalModelPickerSymbols::pixmap(QStringLiteral("no.such.symbol"), ink, 16).isNull());

    // The theme's icon is taken where the theme has one; without it the built-in shape stands in.
    EXPECT_EQ(LocalModelPickerSymbols::themeNames(QStringLiteral("text.alignleft")),
              (QStringList { "format-justify-left-symbolic", "format-justify-left" }));
    EXPECT_TRUE(LocalModelPickerSymbols::themeNames(QStringLiteral("brain")).isEmpty());
    // The theme name is global to the application, so it is kept here and put back once the
    // fallback picture has been drawn.
    const QString theme = QIcon::themeName();
    QIcon::setThemeName(QStringLiteral("no-such-theme"));
    // With a theme that does not exist only the built-in shape can supply these pixels.
    EXPECT_GT(drawn(LocalModelPickerSymbols::themedIcon(QStringLiteral("magnifyingglass"), ink).pixmap(16), ink).inColour, 0);
    QIcon::setThemeName(theme);

    SettingsWindow window;
    window.show();
    for (int i = 0; i < window.sidebar()->count(); ++i)
        EXPECT_FALSE(window.sidebar()->item(i)->icon().pixmap(16).isNull()) << i;
    // The sibling product's four lines each lead with their symbol.
    SettingsWindowState::shared().setSelectedTab(SettingsTab::corvellan);
    QStringList shown;
    // Only labels that carry both a picture and an accessible name count, which leaves out the
    // text labels. The comparison below also fixes the order of the lines.
    for (QLabel* label : window.currentPage()->findChildren<QLabel*>())
        if (!label->accessibleName().isEmpty() && !label->pixmap().isNull())
            shown << label->accessibleName();
    EXPECT_EQ(shown, (QStringList { "bubble.left.and.bubble.right", "tablecells", "network", "arrow.triangle.2.circlepath" }));
}

TEST_F(SettingsWindowTest, LanguageModelPageFollowsTheProvider)
{
    SettingsWindow window;
    window.show();
    // Nothing stored: the local model, which cannot see images here, so both options are stored off.
    EXPECT_FALSE(UserDefaults::standard().boolValue(SettingsKeys::sendImageToLLM, true));
    // Asks for a stored value, since reading the option alone could not tell a written "off" from
    // a fallback.
    EXPECT_TRUE(UserDefaults::standard().hasStoredValue(SettingsKeys::refineOCRWithModel));
    EXPECT_TRUE(widgetsOf<ModelNameRow>(window.currentPage()).isEmpty());

    QComboBox* provider = window.currentPage()->findChild<QComboBox*>();
    ASSERT_NE(provider, nullptr);
    const int ollama = provider->findData(QStringLiteral("ollama"));
    // Changing the index from code does not send activated(), which Qt keeps for the user's own
    // choice, so the signal is emitted by hand.
    provider->setCurrentIndex(ollama);
    emit provider->activated(ollama);
    EXPECT_EQ(UserDefaults::standard().stringValue(SettingsKeys::provider), QStringLiteral("ollama"));
    // The page is asked for its rows again after the change, since the model name row did not
    // exist under the local model.
    const QList<ModelNameRow*> rows = widgetsOf<ModelNameRow>(window.currentPage());
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first()->field()->text(), QStringLiteral("llama3"));
    EXPECT_EQ(widgetsOf<ExtraParametersEditor>(window.currentPage()).size(), 1);
    EXPECT_EQ(widgetsOf<ContextWindowOverrideRow>(window.currentPage()).size(), 1);
}

TEST_F(SettingsWindowTest, ClosingPutsThePlaceholderBackOnce)
{
    UserDefaults::standard().setString(SettingsKeys::pdfPromptTemplate, QStringLiteral("Name it."));
    // The first closing appends the placeholder. The second window finds it there, so a safeguard
    // that always appended would leave two tails.
    for (int i = 0; i < 2; ++i) {
        SettingsWindow window;
        window.show();
        window.close();
    }
    EXPECT_EQ(UserDefaults::standard().stringValue(SettingsKeys::pdfPromptTemplate),
              QStringLiteral("Name it.\n\nDocument text:\n{{DOKUMENTTEXT}}"));
}

TEST_F(SettingsWindowTest, OpeningAndClosingWritesNoDefault)
{
    // This key is not in the fixture's list, and the outcome below depends on it being unset.
    UserDefaults::standard().remove(SettingsKeys::mlxModelIsVision);
    QStringList written;
    // Connected after the removal above, so that whatever the removal reports stays out of the
    // list.
    const QMetaObject::Connection recording = QObject::connect(&UserDefaults::standard(), &UserDefaults::valueChanged,
                                                               [&written](const QString& key) { written << key; });
    for (SettingsTab tab : allSettingsTabs) {
        SettingsWindowState::shared().setSelectedTab(tab);
        SettingsWindow window;
        window.show();
        // Lets work queued by showing the page run before the window closes, so that late writes
        // are recorded too.
        QCoreApplication::processEvents();
        window.close();
    }
    // The lambda holds a reference to the local list, so the connection must not outlive this
    // test.
    QObject::disconnect(recording);
    // Several windows may write the same key, and the order of writes does not matter. Sorting
    // means the expected list has to be in sorted order as well.
    written.removeDuplicates();
    written.sort();
    // Only the Language Model page's rule for a model that cannot see images (the local model,
    // text-only while nothing is stored) stores anything.
    EXPECT_EQ(written, (QStringList { SettingsKeys::refineOCRWithModel, SettingsKeys::sendImageToLLM }));
}

// Returns the first button at any depth whose text matches exactly, or null; the callers assert on
// null before they click.
QPushButton* buttonTitled(QWidget* parent, const QString& text)
{
    for (QPushButton* button : parent->findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

TEST_F(SettingsWindowTest, PromptResetAsksAndReplacesTheWholePrompt)
{
    // A bare parent widget: the page is tested without the settings window and what that does on
    // closing.
    QWidget window;
    QWidget* page = SettingsPages::prompt(&window);
    window.show();
    auto* editor = page->findChild<QPlainTextEdit*>(QStringLiteral("settings-prompt-editor"));
    ASSERT_NE(editor, nullptr);
    // Nothing stored: the default is shown and nothing is written.
    EXPECT_EQ(editor->toPlainText(), PromptSafeguard::defaultPrompt());
    EXPECT_FALSE(UserDefaults::standard().hasStoredValue(SettingsKeys::pdfPromptTemplate));
    // The edit is stored at once, without a button or a change of focus.
    editor->setPlainText(QStringLiteral("Before {{DOKUMENTTEXT}} after"));
    EXPECT_EQ(UserDefaults::standard().stringValue(SettingsKeys::pdfPromptTemplate), QStringLiteral("Before {{DOKUMENTTEXT}} after"));

    // Cancel comes first, so the page must be able to ask a second time after a dismissed
    // question.
    for (const char* choice : { "Cancel", "Reset" }) {
        QPushButton* reset = buttonTitled(page, QStringLiteral("Reset to Default"));
        ASSERT_NE(reset, nullptr);
        reset->click();
        // The box is looked up after click() has returned, so the question must not block: a modal
        // exec() would keep the test from getting here.
        QMessageBox* box = page->findChild<QMessageBox*>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QStringLiteral("Reset prompt to the default text?"));
        QPushButton* answer = buttonTitled(box, QString::fromLatin1(choice));
        ASSERT_NE(answer, nullptr);
        answer->click();
        // Objects given to deleteLater() go away only when this event is delivered. Delivering it
        // here makes the check below meaningful and keeps the next round from finding the old box.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(page->findChild<QMessageBox*>(), nullptr);
    }
    EXPECT_EQ(UserDefaults::standard().stringValue(SettingsKeys::pdfPromptTemplate), PromptSafeguard::defaultPrompt());
    EXPECT_EQ(editor->toPlainText(), PromptSafeguard::defaultPrompt());
}

TEST_F(SettingsWindowTest, DebugLogRowFollowsItsSwitchAndRevealsTheFile)
{
    // Stands in for the file reveal and only notes the paths it is given.
    struct Recording : FileReveal {
        QStringList paths;
        void reveal(const QString& path) override { paths << path; }
    };
    auto recording = std::make_shared<Recording>();
    // replace() hands back the previous object, which the last line of the test puts in place
    // again.
    const std::shared_ptr<FileReveal> before = FileReveal::replace(recording);
    QWidget window;
    QWidget* page = SettingsPages::advanced(&window);
    window.show();
    QCheckBox* debug = nullptr;
    for (QCheckBox* box : page->findChildren<QCheckBox*>())
        if (box->text() == QLatin1String("Write debug log (all LLM requests and responses)"))
            debug = box;
    ASSERT_NE(debug, nullptr);
    QPushButton* show = buttonTitled(page, QStringLiteral("Show Debug Log"));
    ASSERT_NE(show, nullptr);
    // isVisible() is true only if the parents are shown as well, so the window had to be shown
    // before these checks.
    EXPECT_FALSE(show->isVisible());
    debug->click();
    EXPECT_TRUE(UserDefaults::standard().boolValue(SettingsKeys::debugLogEnabled));
    EXPECT_TRUE(show->isVisible());
    show->click();
    // Compares the whole list, so one click must reveal the file exactly once.
    EXPECT_EQ(recording->paths, QStringList { DebugLog::filePath() });
    EXPECT_EQ(QFileInfo(DebugLog::filePath()).fileName(), QStringLiteral("debug.log"));
    debug->click();
    EXPECT_FALSE(show->isVisible());
    FileReveal::replace(before);
}

} // namespace
