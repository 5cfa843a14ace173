/*
 * Checks that a stored prompt without the placeholder gets it appended, both on a direct call and
 * when the application quits. Each step writes a prompt to the shared defaults, runs the safeguard
 * and reads the same key back. Because that store outlives a test, the key is removed at the end
 * of each one.
 */
#include "Quillmark/settings/PromptSafeguard.h"
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"

#include <QCoreApplication>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(PromptSafeguard, AppendsThePlaceholderOnceWhereItIsMissing)
{
    UserDefaults& d = UserDefaults::standard();
    const QString tail = QStringLiteral("\n\nDocument text:\n{{DOKUMENTTEXT}}");
    struct Case {
        const char* name;
        QString stored;
        QString expected;
    };
    // The match is case-sensitive: a lower-case placeholder counts as missing and the tail is
    // added after it. An empty stored text becomes the tail alone.
    const QList<Case> cases {
        { "custom text without it", QStringLiteral("Name the file."), QStringLiteral("Name the file.") + tail },
        { "other letter case", QStringLiteral("Text: {{dokumenttext}}"), QStringLiteral("Text: {{dokumenttext}}") + tail },
        { "emptied", QString(), tail },
        { "present", QStringLiteral("A {{DOKUMENTTEXT}} B"), QStringLiteral("A {{DOKUMENTTEXT}} B") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        d.setString(SettingsKeys::pdfPromptTemplate, c.stored);
        PromptSafeguard::ensurePromptContainsPlaceholder();
        EXPECT_EQ(d.stringValue(SettingsKeys::pdfPromptTemplate), c.expected);
        // A second run finds the placeholder, returns false and must leave the text as it is, so
        // tails cannot pile up.
        EXPECT_FALSE(PromptSafeguard::ensurePromptContainsPlaceholder());
        EXPECT_EQ(d.stringValue(SettingsKeys::pdfPromptTemplate), c.expected);
    }
    // The default prompt carries the placeholder: nothing is written for it.
    d.remove(SettingsKeys::pdfPromptTemplate);
    EXPECT_TRUE(PromptSafeguard::defaultPrompt().contains(QStringLiteral("{{DOKUMENTTEXT}}")));
    EXPECT_FALSE(PromptSafeguard::ensurePromptContainsPlaceholder());
    EXPECT_FALSE(d.hasStoredValue(SettingsKeys::pdfPromptTemplate));
}

TEST(PromptSafeguard, RunsWhenTheApplicationQuits)
{
    UserDefaults& d = UserDefaults::standard();
    PromptSafeguard::runAtQuit();
    PromptSafeguard::runAtQuit(); // connected once
    d.setString(SettingsKeys::pdfPromptTemplate, QStringLiteral("x"));
    // Raises the signal by name, which runs the connected slots without ending the test process.
    ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
    EXPECT_EQ(d.stringValue(SettingsKeys::pdfPromptTemplate), QStringLiteral("x\n\nDocument text:\n{{DOKUMENTTEXT}}"));
    d.remove(SettingsKeys::pdfPromptTemplate);
}

} // namespace
