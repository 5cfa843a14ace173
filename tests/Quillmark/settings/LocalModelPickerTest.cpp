#include "Quillmark/settings/LocalModelPicker.h"

#include "Quillmark/CuratedMLXModel.h"
#include "Quillmark/ui/SegmentedControl.h"
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"
#include "support/FakeSecretBackend.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(LocalModelPicker, TypedIdsSelectTheModelAndOnlyHubFormsCanBeDownloaded)
{
    ScopedFakeSecrets secrets;
    UserDefaults& d = UserDefaults::standard();
    d.setString(SettingsKeys::mlxModelSource, QStringLiteral("custom"));
    d.setString(SettingsKeys::mlxModelID, QStringLiteral("plainname"));
    LocalModelManager manager;
    LocalModelPicker picker(manager);
    picker.show();
    EXPECT_EQ(picker.sourceControl()->currentIndex(), 1);
    EXPECT_EQ(picker.searchField()->text(), QStringLiteral("plainname"));
    EXPECT_FALSE(picker.customDownloadButton()->isEnabled());

    picker.searchField()->setText(QStringLiteral("  mlx-community/Qwen2.5-7B-Instruct-4bit "));
    EXPECT_EQ(d.stringValue(SettingsKeys::mlxModelID), QStringLiteral("mlx-community/Qwen2.5-7B-Instruct-4bit"));
    EXPECT_TRUE(picker.search().results().isEmpty());
    EXPECT_TRUE(picker.customDownloadButton()->isEnabled());

    picker.searchField()->setText(QStringLiteral("owner/../escape"));
    EXPECT_FALSE(picker.customDownloadButton()->isEnabled());
    picker.searchField()->setText(QStringLiteral("gemma"));
    EXPECT_EQ(d.stringValue(SettingsKeys::mlxModelID), QStringLiteral("owner/../escape")); // no "/": not taken

    d.remove(SettingsKeys::mlxModelSource);
    d.remove(SettingsKeys::mlxModelID);
}

} // namespace
