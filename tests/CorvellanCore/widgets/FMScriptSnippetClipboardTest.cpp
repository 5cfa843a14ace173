// A FileMaker snippet on a real X11 clipboard under Xvfb, read by xclip: the plain text and the
// three script-step types, each with the snippet's bytes.
#include "chat/FMScriptSnippet.h"

#include "support/Screenshot.h"
#include "support/TestEnvironment.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

// Set only for the run under Xvfb; the second test skips itself where it is empty.
const char* const childVariable = "QM_FM_CLIPBOARD_UNDER_XVFB";

// Runs the other test of this file in a process of its own with an X server, and takes an empty
// string as success and any other text as the reason of the failure.
TEST(FMScriptSnippetClipboard, XclipReadsTheSnippetUnderXvfb)
{
    QM_REQUIRE_PROGRAM("xvfb-run");
    QM_REQUIRE_PROGRAM("xclip");
    const QString failure = Screenshot::runUnderXvfb(QStringLiteral("FMScriptSnippetClipboard.OnTheX11Clipboard"),
                                                     QString::fromLatin1(childVariable), QStringLiteral("1"));
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
}

TEST(FMScriptSnippetClipboard, OnTheX11Clipboard)
{
    if (qEnvironmentVariableIsEmpty(childVariable))
        GTEST_SKIP() << "runs under Xvfb, started by XclipReadsTheSnippetUnderXvfb";
    // On another platform plug-in, such as offscreen, the clipboard would stay inside this process
    // and xclip could not see it.
    ASSERT_EQ(QGuiApplication::platformName(), u"xcb");
    // The ä in the address and the ë in the value take two bytes each in UTF-8, so a wrong
    // encoding on the clipboard shows up in the byte comparison below.
    const FMScriptSnippet::Example snippet = FMScriptSnippet::request(
        QStringLiteral("https://api.example.com/v1/ärger"), QStringLiteral("POST"), QStringLiteral("Authorization"), QStringLiteral("Bearer abc"),
        QList<FMScriptSnippet::JSONPair> { FMScriptSnippet::JSONPair(QStringLiteral("name"), QStringLiteral("Zoë")) }, std::nullopt,
        QStringLiteral("$answer"));
    ASSERT_TRUE(FMScriptSnippet::copyToPasteboard(snippet, QGuiApplication::clipboard()));

    // On X11 the program that owns the selection hands out its data while it handles events. This
    // process therefore has to go on handling them while xclip waits for an answer.
    const auto xclip = [](const QString& target) {
        return TestEnvironment::runServing(QStringLiteral("xclip"),
                                           { QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o"),
                                             QStringLiteral("-t"), target });
    };
    // TARGETS is the special target that lists the formats the clipboard's owner offers, one to a
    // line in xclip's output.
    const auto targets = xclip(QStringLiteral("TARGETS"));
    ASSERT_TRUE(targets.ok()) << targets.standardError.toStdString();
    // The output ends with a line break, which would otherwise add an empty last entry.
    const QStringList offered = QString::fromUtf8(targets.standardOutput).split(u'\n', Qt::SkipEmptyParts);
    for (const QString& type : FMScriptSnippet::scriptStepsPasteboardTypes())
        EXPECT_TRUE(offered.contains(type)) << type.toStdString() << " among " << offered.join(u", ").toStdString();
    EXPECT_TRUE(offered.contains(u"UTF8_STRING"));
    EXPECT_TRUE(offered.contains(u"text/plain"));

    for (const QString& type : FMScriptSnippet::scriptStepsPasteboardTypes()) {
        const auto data = xclip(type);
        ASSERT_TRUE(data.ok()) << type.toStdString() << ": " << data.standardError.toStdString();
        // Compared as bytes, without decoding, since a paste target gets exactly these.
        EXPECT_EQ(data.standardOutput, snippet.xml.toUtf8()) << type.toStdString();
    }
    // Plain text carries the readable form of the snippet, not its XML.
    const auto text = xclip(QStringLiteral("UTF8_STRING"));
    ASSERT_TRUE(text.ok());
    EXPECT_EQ(QString::fromUtf8(text.standardOutput), snippet.displayText);
}

} // namespace
