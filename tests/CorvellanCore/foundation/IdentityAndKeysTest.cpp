#include "foundation/CoreIdentity.h"
#include "foundation/SettingsKeys.h"

#include <QSet>

#include <gtest/gtest.h>

TEST(CoreIdentity, DecidesTheProductFromTheApplicationIdByPlainPrefix)
{
    struct Row {
        const char* id;
        CoreApp expected;
    };
    const Row rows[] = {
        { "com.veltane.quillmark", CoreApp::quillmark },
        { "com.veltane.quillmark.helper", CoreApp::quillmark },
        { "com.veltane.quillmarkish", CoreApp::quillmark }, // a plain text prefix, dots do not matter
        { "com.veltane.tarnwick", CoreApp::tarnwick },
        { "com.veltane.tarnwick.quicklook", CoreApp::tarnwick },
        { "com.veltane.corvellan", CoreApp::corvellan },
        { "", CoreApp::corvellan },
        { "COM.VELTANE.QUILLMARK", CoreApp::corvellan }, // case-sensitive
        { "org.example.com.veltane.quillmark", CoreApp::corvellan },
    };
    for (const Row& row : rows)
        EXPECT_EQ(CoreIdentity::decide(QString::fromLatin1(row.id)), row.expected) << row.id;
}

TEST(CoreIdentity, NamesAndGroupsOfTheThreeProducts)
{
    EXPECT_EQ(displayName(CoreApp::quillmark), u"Quillmark");
    EXPECT_EQ(displayName(CoreApp::tarnwick), u"Tarnwick");
    EXPECT_EQ(displayName(CoreApp::corvellan), u"Corvellan");
    EXPECT_EQ(appGroupId(CoreApp::quillmark), u"Q4K7M2ZP9X.group.com.veltane.quillmark");
    EXPECT_EQ(appGroupId(CoreApp::tarnwick), u"Q4K7M2ZP9X.group.com.veltane.tarnwick");
    EXPECT_EQ(appGroupId(CoreApp::corvellan), u"Q4K7M2ZP9X.group.com.veltane.corvellan");

    EXPECT_EQ(coreAppFromRawValue(u"quillmark"), CoreApp::quillmark);
    EXPECT_EQ(coreAppFromRawValue(u"Quillmark"), std::nullopt);
    EXPECT_EQ(coreAppFromRawValue(u""), std::nullopt);
    for (CoreApp app : { CoreApp::corvellan, CoreApp::tarnwick, CoreApp::quillmark })
        EXPECT_EQ(coreAppFromRawValue(rawValue(app)), app);

    // The test processes run as helpers of this application.
    EXPECT_EQ(CoreIdentity::current(), CoreApp::quillmark);
    EXPECT_EQ(CoreIdentity::displayName(), u"Quillmark");
    EXPECT_FALSE(ScreenshotMode::isIsolated);
}

TEST(SettingsKeys, SixtyFiveDistinctKeysNamedAfterTheirMembersButTwo)
{
    ASSERT_EQ(SettingsKeys::all.size(), 65u);
    QSet<QString> keys;
    QSet<QString> members;
    for (const auto& entry : SettingsKeys::all) {
        const QString key = entry.key;
        const QString member = QString::fromLatin1(entry.member);
        keys.insert(key);
        members.insert(member);
        if (member == u"provider")
            EXPECT_EQ(key, u"llmProvider");
        else if (member == u"cloudAutoDownload")
            EXPECT_EQ(key, u"cloudAutoDownloadOriginals");
        else
            EXPECT_EQ(key, member);
        // Lower camel case ASCII identifiers.
        ASSERT_FALSE(key.isEmpty());
        EXPECT_TRUE(key[0].isLower()) << qPrintable(key);
        for (QChar c : key)
            EXPECT_TRUE(c.unicode() < 128 && c.isLetterOrNumber()) << qPrintable(key);
    }
    EXPECT_EQ(keys.size(), 65);
    EXPECT_EQ(members.size(), 65);
    EXPECT_EQ(QString(SettingsKeys::kbTopK), QString(CoreSettingsKeys::topK));

    QStringList secrets;
    for (const auto& entry : SettingsKeys::all)
        if (entry.secret)
            secrets.append(entry.key);
    secrets.sort();
    EXPECT_EQ(secrets, (QStringList { "anthropicAPIKey", "apiServerAdminKey", "apiServerKey", "huggingFaceToken",
                                      "lmstudioAPIKey", "openaiAPIKey", "openrouterAPIKey" }));
}
