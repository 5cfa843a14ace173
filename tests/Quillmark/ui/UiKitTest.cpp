#include "Quillmark/ui/BoundControls.h"
#include "Quillmark/ui/HilfeKnopf.h"
#include "widgets/Popover.h"
#include "widgets/SegmentedControl.h"
#include "widgets/Seams.h"
#include "widgets/UiText.h"
#include "Quillmark/ui/Werbung.h"
#include "foundation/UserDefaults.h"
#include "support/FakeSecretBackend.h"
#include "support/RecordingUrlOpener.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

struct TempDefaults {
    QTemporaryDir dir;
    UserDefaults defaults { dir.filePath(QStringLiteral("defaults.json")) };
};

// A press and release delivered the way a real click arrives: through the window under an open popup.
void clickThroughPopup(QWidget* popup, QWidget* target)
{
    const QPoint global = target->mapToGlobal(target->rect().center());
    QWindow* window = popup->windowHandle();
    ASSERT_NE(window, nullptr);
    const QPoint local = window->mapFromGlobal(global);
    QTest::mousePress(window, Qt::LeftButton, {}, local);
    QTest::mouseRelease(window, Qt::LeftButton, {}, local);
    QCoreApplication::processEvents();
}

} // namespace

TEST(HilfeKnopf, OpensClosesAndKeepsStatesApart)
{
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    const QString longText = QString(QStringLiteral("A long explanation that goes on and on. ")).repeated(20);
    auto* first = new HilfeKnopf(longText);
    auto* second = new HilfeKnopf(QStringLiteral("Short."), QStringLiteral("hilfe-zwei"));
    layout->addWidget(first);
    layout->addWidget(second);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));

    EXPECT_EQ(page.findChild<HilfeKnopf*>(QStringLiteral("hilfe")), first);
    EXPECT_EQ(page.findChild<HilfeKnopf*>(QStringLiteral("hilfe-zwei")), second);
    EXPECT_EQ(first->toolTip(), QStringLiteral("What is this?"));

    QTest::mouseClick(first, Qt::LeftButton);
    ASSERT_TRUE(first->isOpen());
    EXPECT_FALSE(second->isOpen());
    ASSERT_TRUE(first->popover()->isVisible());
    auto* label = first->popover()->findChild<QLabel*>(QStringLiteral("hilfe-text"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->width(), HilfeKnopf::columnWidth);
    // Wrapped, never cut: the label is as tall as its wrapped text needs.
    EXPECT_GE(label->height(), label->heightForWidth(HilfeKnopf::columnWidth));
    EXPECT_GT(label->height(), 5 * label->fontMetrics().height());

    // A click on the open button closes the popover and does not open it again.
    clickThroughPopup(first->popover(), first);
    EXPECT_FALSE(first->isOpen());
    EXPECT_FALSE(first->popover()->isVisible());

    // Closed from outside (a click elsewhere): the next click opens it again.
    QTest::mouseClick(first, Qt::LeftButton);
    ASSERT_TRUE(first->isOpen());
    first->popover()->hide();
    EXPECT_FALSE(first->isOpen());
    QTest::mouseClick(first, Qt::LeftButton);
    EXPECT_TRUE(first->isOpen());
}

TEST(Werbung, OccasionsFromTextAndKeys)
{
    struct Row { const char* raw; std::optional<Werbung::Anlass> anlass; };
    const Row rows[] = {
        { "nachStapel", Werbung::Anlass::nachStapel },
        { "sidecar", Werbung::Anlass::sidecar },
        { "ueberwachung", Werbung::Anlass::ueberwachung },
        { "onboarding", Werbung::Anlass::onboarding },
        { "einstellungen", Werbung::Anlass::einstellungen },
        { "hilfe", Werbung::Anlass::hilfe },
        { "NachStapel", std::nullopt },
        { "sidecar ", std::nullopt },
        { "", std::nullopt },
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Werbung::anlassFromRawValue(QString::fromLatin1(row.raw)), row.anlass) << row.raw;
        if (row.anlass) {
            EXPECT_EQ(Werbung::dismissalKey(*row.anlass), QStringLiteral("werbungAusgeblendet.") + QString::fromLatin1(row.raw));
        }
    }
    EXPECT_EQ(Werbung::direktURL().scheme(), QStringLiteral("https"));
    EXPECT_EQ(Werbung::direktURL().fragment(), QStringLiteral("direkt"));
}

TEST(Werbung, DismissalHidesEveryCardOfItsOccasionOnly)
{
    TempDefaults temp;
    ScopedUrlOpener opener;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* afterBatch = new WerbungKarte(Werbung::Anlass::nachStapel, QStringLiteral("3 file(s) named."), true, nullptr, &temp.defaults);
    auto* afterBatchTwo = new WerbungKarte(Werbung::Anlass::nachStapel, std::nullopt, true, nullptr, &temp.defaults);
    auto* sidecar = new WerbungKarte(Werbung::Anlass::sidecar, std::nullopt, true, nullptr, &temp.defaults);
    auto* settings = new WerbungKarte(Werbung::Anlass::einstellungen, std::nullopt, false, nullptr, &temp.defaults);
    for (QWidget* card : { static_cast<QWidget*>(afterBatch), static_cast<QWidget*>(afterBatchTwo), static_cast<QWidget*>(sidecar), static_cast<QWidget*>(settings) })
        layout->addWidget(card);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EXPECT_EQ(afterBatch->objectName(), QStringLiteral("werbung-nachStapel"));
    EXPECT_EQ(afterBatchTwo->zusatzText(), QStringLiteral("Ask your documents. Answers with sources, no cloud."));
    EXPECT_EQ(settings->findChild<QWidget*>(QStringLiteral("werbung-ausblenden")), nullptr);

    afterBatch->findChild<QPushButton*>(QStringLiteral("werbung-oeffnen"))->click();
    ASSERT_EQ(opener.opener->opened.size(), 1);
    EXPECT_EQ(opener.opener->opened[0], Werbung::direktURL());
    EXPECT_TRUE(afterBatch->isVisible());

    auto* dismiss = afterBatch->findChild<QWidget*>(QStringLiteral("werbung-ausblenden"));
    ASSERT_NE(dismiss, nullptr);
    QTest::mouseClick(dismiss, Qt::LeftButton);
    EXPECT_TRUE(temp.defaults.boolValue(QStringLiteral("werbungAusgeblendet.nachStapel")));
    EXPECT_FALSE(afterBatch->isVisible());
    EXPECT_FALSE(afterBatchTwo->isVisible());
    EXPECT_TRUE(sidecar->isVisible());

    // A card that may not be dismissed ignores its key.
    temp.defaults.setBool(QStringLiteral("werbungAusgeblendet.einstellungen"), true);
    EXPECT_TRUE(settings->isVisible());
    // A new card of a dismissed occasion stays hidden even when asked for.
    auto* later = new WerbungKarte(Werbung::Anlass::nachStapel, std::nullopt, true, nullptr, &temp.defaults);
    layout->addWidget(later);
    later->setWanted(true);
    EXPECT_FALSE(later->isVisible());
}

TEST(BoundControls, DefaultsWrittenOnUserEditsOnly)
{
    TempDefaults temp;
    DefaultsCheckBox box(QStringLiteral("Prevent sleep"), QStringLiteral("preventSleep"), true, nullptr, &temp.defaults);
    DefaultsLineEdit field(QStringLiteral("ollamaURL"), QStringLiteral("http://127.0.0.1:11434"), nullptr, &temp.defaults);
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(field.text(), QStringLiteral("http://127.0.0.1:11434"));
    EXPECT_TRUE(temp.defaults.storedKeys().isEmpty());

    box.click();
    EXPECT_TRUE(temp.defaults.hasStoredValue(QStringLiteral("preventSleep")));
    EXPECT_FALSE(temp.defaults.boolValue(QStringLiteral("preventSleep"), true));
    field.selectAll();
    QTest::keyClicks(&field, QStringLiteral("http://h:1"));
    EXPECT_EQ(temp.defaults.stringValue(QStringLiteral("ollamaURL")), QStringLiteral("http://h:1"));

    temp.defaults.setBool(QStringLiteral("preventSleep"), true);
    EXPECT_TRUE(box.isChecked());
    temp.defaults.setString(QStringLiteral("ollamaURL"), QStringLiteral("http://other:2"));
    EXPECT_EQ(field.text(), QStringLiteral("http://other:2"));
}

TEST(BoundControls, SecretFieldWritesWhenEditingEnds)
{
    ScopedFakeSecrets secrets;
    SecretStore::shared().write(QStringLiteral("openaiAPIKey"), QStringLiteral("sk-old"));
    const int callsBefore = secrets.backend().calls();
    SecretLineEdit field(QStringLiteral("openaiAPIKey"));
    QSignalSpy loaded(&field, &SecretLineEdit::loaded);
    ASSERT_TRUE(loaded.wait(5000));
    EXPECT_EQ(field.text(), QStringLiteral("sk-old"));
    EXPECT_EQ(field.echoMode(), QLineEdit::Password);

    field.selectAll();
    QTest::keyClicks(&field, QStringLiteral("sk-new-key"));
    QTest::qWait(50);
    EXPECT_EQ(secrets.backend().calls(), callsBefore + 1) << "one read, no write per keystroke";
    QSignalSpy written(&field, &SecretLineEdit::written);
    emit field.editingFinished();
    ASSERT_TRUE(written.wait(5000));
    EXPECT_EQ(secrets.backend().items().value(QStringLiteral("openaiAPIKey")), QStringLiteral("sk-new-key"));
    // Ending the edit again without a change writes nothing more.
    const int callsAfter = secrets.backend().calls();
    emit field.editingFinished();
    SecretLineEdit::waitForPendingWrites();
    EXPECT_EQ(secrets.backend().calls(), callsAfter);
    EXPECT_FALSE(UserDefaults::standard().hasStoredValue(QStringLiteral("openaiAPIKey")));
}

TEST(UiKit, SegmentsAndMnemonics)
{
    SegmentedControl control({ QStringLiteral("Ollama"), QStringLiteral("LM Studio") });
    QSignalSpy changed(&control, &SegmentedControl::currentChanged);
    EXPECT_EQ(control.currentIndex(), 0);
    control.setCurrentIndex(1);
    EXPECT_EQ(control.currentIndex(), 1);
    EXPECT_EQ(changed.count(), 0);
    auto buttons = control.findChildren<QAbstractButton*>();
    ASSERT_EQ(buttons.size(), 2);
    buttons[0]->click();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toInt(), 0);

    EXPECT_EQ(UiText::forMnemonic(QStringLiteral("R&D")), QStringLiteral("R&&D"));
    EXPECT_EQ(UiText::forMnemonic(QStringLiteral("Scans #2")), QStringLiteral("Scans #2"));
    // Folders open as file URLs with their names intact.
    ScopedUrlOpener opener;
    UrlOpener::openLocal(QStringLiteral("/home/u/Scans #2"));
    UrlOpener::openLocal(QStringLiteral("/home/u/R&D"));
    ASSERT_EQ(opener.opener->opened.size(), 2);
    EXPECT_EQ(opener.opener->opened[0].toLocalFile(), QStringLiteral("/home/u/Scans #2"));
    EXPECT_EQ(opener.opener->opened[1].toLocalFile(), QStringLiteral("/home/u/R&D"));
}
