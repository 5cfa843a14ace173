// Slash commands: the suggestions while a name is typed, the commands that need an image, the
// resolution of a line to a quick command, the normal form of names, and the change notice.
#include "chat/ChatBefehle.h"

#include "support/Eventually.h"
#include "support/QtPrinters.h"

#include <QThread>

#include <gtest/gtest.h>

namespace {

// The first field joins name and prompt, so commands of the same name with different prompts stay
// distinguishable. The fixed date makes two calls with the same arguments build the same command,
// whatever the clock says.
KBCustomCommand command(const QString& name, const QString& prompt = QStringLiteral("prompt"), const std::optional<QString>& project = std::nullopt)
{
    return KBCustomCommand { name + u'-' + prompt, project, name, prompt, Date(0) };
}

// The groups as "Title: name name …".
QStringList shape(const QList<ChatBefehle::Gruppe>& groups)
{
    // Hints are left out. A group without items would still show up as "Title: ", so the
    // comparison also notices empty groups.
    QStringList out;
    for (const ChatBefehle::Gruppe& g : groups) {
        QStringList names;
        for (const ChatBefehle::Vorschlag& v : g.items)
            names << v.name;
        out << g.title + QStringLiteral(": ") + names.join(u' ');
    }
    return out;
}

} // namespace

// Matching is by prefix and ignores case. The slash must be the very first character, and any
// whitespace after it, even a tab or line break, ends the suggestions because the name is then
// complete.
TEST(ChatBefehle, SuggestionsFollowTheTypedNameAndHoldOnlyNonEmptyGroups)
{
    // "summary" stands before "contract" here, yet the expected groups list "contract" first: the
    // order shown comes from sorting, not from this list.
    const QList<KBCustomCommand> mine { command(QStringLiteral("summary"), QStringLiteral("global")),
                                        command(QStringLiteral("contract"), QStringLiteral("own"), QStringLiteral("P1")) };
    struct Case {
        const char* draft;
        QList<KBCustomCommand> commands;
        QStringList groups;
    };
    const QList<Case> cases {
        { "/", {}, { "Actions: compact translate extract to-json" } },
        { "/tr", {}, { "Actions: translate" } },
        { "/TR", {}, { "Actions: translate" } },
        { "/co", mine, { "Actions: compact", "Quick Commands: contract" } },
        { "/s", mine, { "Quick Commands: summary" } },
        { "/", mine, { "Actions: compact translate extract to-json", "Quick Commands: contract summary" } },
        { "/translate ", {}, {} },
        { "/to json", {}, {} },
        { "/a\tb", {}, {} },
        { "/x\ny", {}, {} },
        { "compact", {}, {} },
        { " /compact", {}, {} },
        { "/zzz", mine, {} },
        // A quick command named as a built-in one is listed in both groups.
        { "/compact", { command(QStringLiteral("compact")) }, { "Actions: compact", "Quick Commands: compact" } },
    };
    // The image flag is false throughout, and "extract" and "to-json" are still expected: a
    // missing image changes a command's hint, not whether it is offered.
    for (const Case& c : cases)
        EXPECT_EQ(shape(ChatBefehle::vorschlaege(QString::fromUtf8(c.draft), false, c.commands)), c.groups) << c.draft;
}

TEST(ChatBefehle, HintsAreTheFixedTextsAndAQuickCommandsHintIsItsPrompt)
{
    // With no quick commands passed, the bare slash yields the built-in group alone, so front() is
    // that group and the hints come in its order.
    const auto hints = [](bool image) {
        QStringList out;
        const QList<ChatBefehle::Gruppe> groups = ChatBefehle::vorschlaege(QStringLiteral("/"), image, {});
        for (const ChatBefehle::Vorschlag& v : groups.front().items)
            out << v.hint;
        return out;
    };
    EXPECT_EQ(hints(true), QStringList({ "Condense the conversation so far into one summary",
                                         "Translate without searching the knowledge store \u2013 optionally \u201C/translate English\u201D",
                                         "Read the attached form as a table \u2013 optionally with a document type",
                                         "The same as \u201C/extract\u201D" }));
    // Index 2 is "extract", the third built-in command. Without an image its hint tells the user
    // to attach one first.
    EXPECT_EQ(hints(false)[2], QStringLiteral("This command reads an attached image. Attach a photo or scan first \u2013 then "
                                              "\u201C/extract\u201D reads it as a table."));
    // Of two commands of one name the later one (the knowledge store's) counts.
    const auto groups = ChatBefehle::vorschlaege(QStringLiteral("/sum"), false,
                                                 { command(QStringLiteral("summary"), QStringLiteral("global prompt")),
                                                   command(QStringLiteral("summary"), QStringLiteral("store prompt"), QStringLiteral("P1")) });
    ASSERT_EQ(groups.size(), 1);
    // Both commands match "/sum", but a single entry is expected, with the later command's prompt
    // as its hint.
    EXPECT_EQ(groups[0].items, QList<ChatBefehle::Vorschlag>({ { QStringLiteral("summary"), QStringLiteral("store prompt") } }));
}

TEST(ChatBefehle, QuickCommandsSortByTheirComposedNamesWhateverTheirOrder)
{
    // "e" with a combining acute sorts as "é" (U+00E9), after "f", not before it as its first
    // code unit would.
    const QString decomposed = QStringLiteral("e\u0301tude");
    // Composed, the accented name starts with U+00E9, which lies above "z" (U+007A), so it is
    // expected last. Sorting by raw code units would put it between "alpha" and "f".
    const auto groups = ChatBefehle::vorschlaege(QStringLiteral("/"), false,
                                                 { command(decomposed), command(QStringLiteral("zeta")), command(QStringLiteral("f")),
                                                   command(QStringLiteral("alpha")) });
    ASSERT_EQ(groups.size(), 2);
    // Group 0 holds the built-in commands, so the quick commands are at index 1. The expected name
    // is the decomposed one: composing serves the comparison only and must not alter what is
    // shown.
    EXPECT_EQ(shape({ groups[1] }), QStringList({ QStringLiteral("Quick Commands: alpha f zeta ") + decomposed }));
}

// Whitespace before the slash and between slash and name is skipped, and case is ignored. The name
// must then match as a whole: "/extracts" and "/extract:" do not count, although resolve() below
// accepts "/sum-mary!" by dropping its punctuation.
TEST(ChatBefehle, OnlyExtractAndToJsonNeedAnImage)
{
    const QList<std::pair<const char*, bool>> cases {
        { "/extract Rechnung", true }, { "   /To-Json", true }, { "/EXTRACT", true },  { "/  extract", true },
        { "/translate", false },       { "extract", false },   { "/extracts", false }, { "/extract:", false },
        { "/", false },                { "", false },
    };
    for (const auto& [text, needs] : cases)
        EXPECT_EQ(ChatBefehle::brauchtBild(QString::fromUtf8(text)), needs) << text;
}

TEST(ChatBefehle, ALineResolvesToTheLastQuickCommandOfItsNormalName)
{
    // global and own share a name and differ in prompt and project, so the cases show which of the
    // two is picked.
    const KBCustomCommand global = command(QStringLiteral("summary"), QStringLiteral("global"));
    const KBCustomCommand own = command(QStringLiteral("summary"), QStringLiteral("own"), QStringLiteral("P1"));
    const KBCustomCommand hyphen = command(QStringLiteral("sum-mary"));
    const KBCustomCommand capital = command(QStringLiteral("Big"));
    // The order carries meaning: own follows global and therefore wins for "/summary".
    const QList<KBCustomCommand> commands { global, own, hyphen, capital };
    struct Case {
        const char* line;
        std::optional<KBCustomCommand> command;
        const char* question;
    };
    // The name ends at the first whitespace, be it space, tab or line break, and the rest is
    // trimmed to become the question. A line that is only a slash, or a slash and spaces, has no
    // name and resolves to nothing.
    const QList<Case> cases {
        { "/summary What is due?", own, "What is due?" },
        { "/Summary", own, "" },
        { "/summary    word   ", own, "word" },
        { "  /summary\ton two lines\n", own, "on two lines" },
        { "/summary\nthe question", own, "the question" },
        { "/sum-mary!", hyphen, "" },
        { "/Big", std::nullopt, "" },    // stored names are matched as stored, in normal form
        { "/big", std::nullopt, "" },
        { "/", std::nullopt, "" },
        { "/    ", std::nullopt, "" },
        { "summary", std::nullopt, "" },
        { "/unknown x", std::nullopt, "" },
    };
    for (const Case& c : cases) {
        const auto resolved = KBCustomCommand::resolve(QString::fromUtf8(c.line), commands);
        // An ASSERT, so that *c.command below is read only if the case does hold a command.
        ASSERT_EQ(resolved.has_value(), c.command.has_value()) << c.line;
        if (resolved) {
            EXPECT_EQ(resolved->command, *c.command) << c.line;
            EXPECT_EQ(resolved->question, QString::fromUtf8(c.question)) << c.line;
        }
    }
    // With the order reversed the global command wins, which shows that position decides and not
    // whether a command belongs to a project.
    EXPECT_EQ(KBCustomCommand::resolve(QStringLiteral("/summary"), { own, global })->command, global);
}

// Characters that are not kept are removed rather than ending the name, so "/to json!" becomes
// "tojson" and "Foo/Bar" becomes "foobar". Letters and numbers are meant in the Unicode sense: "Ä"
// is lowered to "ä", and the Arabic digit stays.
TEST(ChatBefehle, NormalizedNamesKeepLettersNumbersHyphensAndUnderscores)
{
    const QList<std::pair<QString, QString>> cases {
        { QStringLiteral(" /Zusammenfassung "), QStringLiteral("zusammenfassung") },
        { QStringLiteral("/to json!"), QStringLiteral("tojson") },
        { QStringLiteral("//a-b_c"), QStringLiteral("a-b_c") },
        { QStringLiteral("  /Ä-b c_1!  "), QStringLiteral("ä-bc_1") },
        { QStringLiteral("/"), QString() },
        { QStringLiteral("Foo/Bar"), QStringLiteral("foobar") },
        { QStringLiteral("/٣x"), QStringLiteral("٣x") },
        { QStringLiteral("\n/My Cmd!\t"), QStringLiteral("mycmd") },
    };
    for (const auto& [name, normal] : cases)
        EXPECT_EQ(KBCustomCommand::normalizedName(name), normal) << name.toStdString();
}

TEST(ChatBefehle, TheChangeNoticeReachesAReceiverOfAnotherThreadWithItsProject)
{
    EXPECT_EQ(ChatBefehle::customCommandsChangedName, u"com.veltane.corvellan.customCommandsChanged");
    QList<std::optional<QString>> received;
    // Declared after the list, so it is destroyed first. That cuts the connection to the shared
    // notifier, which outlives this test, before the list the lambda writes to is gone.
    QObject receiver;
    // Passing receiver as the context makes Qt run the lambda in receiver's thread. A signal
    // emitted in the worker is therefore queued, and the list is touched by the test thread alone
    // and needs no lock.
    QObject::connect(&CustomCommandsNotifier::shared(), &CustomCommandsNotifier::customCommandsChanged, &receiver,
                     [&](const std::optional<QString>& project) {
                         EXPECT_EQ(QThread::currentThread(), receiver.thread());
                         received << project;
                     });
    QThread* worker = QThread::create([] {
        CustomCommandsNotifier::shared().post(QStringLiteral("P1"));
        CustomCommandsNotifier::shared().post(std::nullopt);
    });
    worker->start();
    // While the test thread blocks here it handles no events, so the queued notices are delivered
    // only afterwards. The wait also has to come before the delete, since a QThread must not be
    // destroyed while it runs.
    worker->wait();
    delete worker;
    QM_EXPECT_EVENTUALLY(received.size() == 2);
    // Queued calls keep their posting order, so "P1" comes before the notice without a project.
    EXPECT_EQ(received, (QList<std::optional<QString>> { QStringLiteral("P1"), std::nullopt }));
}
