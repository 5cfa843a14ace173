#include "widgets/HuggingFaceTokenField.h"

#include "foundation/HubConfiguration.h"

#include "support/FakeSecretBackend.h"
#include "support/QtPrinters.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

TEST(HuggingFaceTokenField, LoadsMasksAndStoresEdits)
{
    ScopedFakeSecrets secrets;
    ASSERT_EQ(secrets.backend().write(QStringLiteral("huggingFaceToken"), QStringLiteral("hf_saved")).outcome, SecretBackend::Outcome::ok);

    HuggingFaceTokenField field;
    QSignalSpy loaded(&field, &HuggingFaceTokenField::loaded);
    QSignalSpy stored(&field, &HuggingFaceTokenField::stored);
    ASSERT_TRUE(loaded.wait(5000));
    QLineEdit* edit = field.lineEdit();
    EXPECT_EQ(edit->text(), QStringLiteral("hf_saved"));
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    EXPECT_EQ(edit->objectName(), QStringLiteral("huggingface-token"));
    EXPECT_EQ(stored.count(), 0); // showing the loaded token stores nothing
    const int callsAfterLoad = secrets.backend().calls();

    // Typing stores once, after the pause, and reaches the hub client trimmed.
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("hf_new "));
    EXPECT_EQ(secrets.backend().calls(), callsAfterLoad);
    ASSERT_TRUE(stored.wait(5000));
    EXPECT_EQ(stored.count(), 1);
    EXPECT_EQ(secrets.backend().items().value(QStringLiteral("huggingFaceToken")), QStringLiteral("hf_new "));
    EXPECT_EQ(HubConfiguration::shared().token(), QStringLiteral("hf_new"));
    EXPECT_FALSE(field.noteLabel()->isVisibleTo(&field));

    // Clearing the field removes the stored token.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    ASSERT_TRUE(stored.wait(5000));
    EXPECT_FALSE(secrets.backend().items().contains(QStringLiteral("huggingFaceToken")));
    EXPECT_FALSE(HubConfiguration::shared().token());

    // Without a secret store the field says so; the token still works for this run.
    secrets.backend().setAvailable(false);
    QTest::keyClicks(edit, QStringLiteral("hf_session"));
    ASSERT_TRUE(stored.wait(5000));
    EXPECT_TRUE(field.noteLabel()->isVisibleTo(&field));
    EXPECT_EQ(HubConfiguration::shared().token(), QStringLiteral("hf_session"));
}
