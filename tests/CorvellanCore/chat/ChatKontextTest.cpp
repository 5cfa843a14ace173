// The conversation memory, the messages a condensation takes in, the transcript, history turns
// and the condensation through the model hook.
#include "chat/ChatKontext.h"

#include "foundation/CoreServiceError.h"
#include "foundation/LLMError.h"
#include "support/QtPrinters.h"
#include "support/ScriptedModel.h"

#include <QRegularExpression>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

// A message from a short code: its id and text are the letters, "p" pins it, "x" excludes it,
// "s" makes it a summary, "a" an assistant message ("m3s", "m1p", "m2sx").
ChatMessage m(const QString& code)
{
    ChatMessage message;
    // Matches the run of flag letters at the end of the code: "m2sx" splits at 2 into the id "m2"
    // and the flags "sx". An id that itself ends in p, s, x or a would lose those letters.
    const qsizetype flags = code.indexOf(QRegularExpression(QStringLiteral("[psxa]+$")));
    message.id = flags < 0 ? code : code.left(flags);
    message.text = message.id;
    const QString marks = flags < 0 ? QString() : code.mid(flags);
    message.pinned = marks.contains(u'p');
    message.excludedFromContext = marks.contains(u'x');
    if (marks.contains(u's'))
        message.kind = ChatMessage::compactKind;
    // Without "a" the message is the user's, even when "s" makes it a summary.
    message.role = marks.contains(u'a') ? ChatRole::assistant : ChatRole::user;
    return message;
}

QList<ChatMessage> ms(const QStringList& codes)
{
    QList<ChatMessage> out;
    for (const QString& c : codes)
        out << m(c);
    return out;
}

// Reduces messages to their ids, so that a comparison checks selection and order and a failure
// stays readable.
QStringList ids(const QList<ChatMessage>& messages)
{
    QStringList out;
    for (const ChatMessage& message : messages)
        out << message.id;
    return out;
}

} // namespace

// zuVerdichten() starts from what kandidaten() keeps, takes out the pinned messages and gives
// nothing if fewer than two remain.
TEST(ChatKontext, TheMemoryStartsAtTheLastSummaryAndKeepsPinnedMessagesBeforeIt)
{
    struct Case {
        QStringList messages;
        QStringList kandidaten;
        QStringList zuVerdichten;
    };
    // In the case with two summaries, m5 is the last one; of the messages before it only the
    // pinned m3 survives, giving m3, m5, m6, and without the pinned one m5, m6. An excluded
    // summary such as m2sx does not start the memory, and exclusion outweighs a pin, as m2px
    // shows.
    const QList<Case> cases {
        { { "m1", "m2a", "m3" }, { "m1", "m2", "m3" }, { "m1", "m2", "m3" } },
        { { "m1p", "m2", "m3s", "m4" }, { "m1", "m3", "m4" }, { "m3", "m4" } },
        { { "m1", "m2sx", "m3" }, { "m1", "m3" }, { "m1", "m3" } },
        // Two summaries: the later decides, the earlier one is left out with the turns it stood for.
        { { "m1", "m2s", "m3p", "m4", "m5s", "m6" }, { "m3", "m5", "m6" }, { "m5", "m6" } },
        { { "m1x", "m2px", "m3" }, { "m3" }, {} },
        { { "m1" }, { "m1" }, {} },
        { { "m1p", "m2p", "m3" }, { "m1", "m2", "m3" }, {} },
        { { "m1", "m2" }, { "m1", "m2" }, { "m1", "m2" } },
        { {}, {}, {} },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ids(ChatKontext::kandidaten(ms(c.messages))), c.kandidaten) << c.messages.join(u' ').toStdString();
        EXPECT_EQ(ids(ChatKontext::zuVerdichten(ms(c.messages))), c.zuVerdichten) << c.messages.join(u' ').toStdString();
    }
}

TEST(ChatKontext, TranscriptAndHistoryTurnsPutThePrefixBeforeASummary)
{
    // The whole code is a flag here, so the id is empty and the message is marked as excluded. It
    // still appears in the transcript below: mitschrift() writes what it is given, and the
    // selection has to happen before.
    ChatMessage hello = m(QStringLiteral("x"));
    hello.text = QStringLiteral("Hello");
    // Gives the id "y" and a pinned summary by the assistant.
    ChatMessage summary = m(QStringLiteral("ysap"));
    summary.text = QStringLiteral("S");
    EXPECT_EQ(ChatKontext::mitschrift({ hello, summary }), u"User: Hello\n\nAssistant: [Summary of the earlier conversation] S");
    EXPECT_EQ(ChatKontext::mitschrift({}), u"");
    EXPECT_EQ(ChatKontext::historyTurn(summary),
              RAGEngine::HistoryTurn(ChatRole::assistant, QStringLiteral("[Summary of the earlier conversation] S"), true));
    // Another kind than the compact one gets no prefix, so having a kind at all is not what marks
    // a summary.
    ChatMessage other = hello;
    other.kind = QStringLiteral("note");
    EXPECT_EQ(ChatKontext::historyTurn(other), RAGEngine::HistoryTurn(ChatRole::user, QStringLiteral("Hello"), false));
    // Counts UTF-8 bytes, in which the dash takes three. An edit that changes the prompt's length
    // fails here and has to be confirmed by a new number.
    EXPECT_EQ(ChatKontext::compactSystemPrompt.toUtf8().size(), 463);
    EXPECT_TRUE(ChatKontext::compactSystemPrompt.endsWith(QStringLiteral("short bullet points \u2013 no preamble, no closing remark.")));
}

TEST(ChatKontext, CondensingAsksTheModelOnceAndReturnsAnUnsavedSummary)
{
    // No model has been scripted yet at this point. The inner catch checks which error it is and
    // throws it again, because EXPECT_THROW sees the type only.
    EXPECT_THROW(
        {
            try {
                ChatKontext::verdichte(ms({ "m1", "m2" }), QStringLiteral("S1"));
            } catch (const CoreServiceError& e) {
                EXPECT_EQ(e, CoreServiceError::notConfigured(QStringLiteral("LLM")));
                throw;
            }
        },
        CoreServiceError);

    {
    ScriptedModel model(ScriptedModel::ChatHook);
    // The reply carries line breaks and spaces at both ends so that the trimmed text expected
    // below proves something.
    model.onSystem(ChatKontext::compactSystemPrompt).reply(QStringLiteral("\n\n  The user asked about m1.\n "));
    // Taken before the call, so the summary's creation time cannot lie earlier.
    const Date before = Date::now();
    const ChatMessage summary = ChatKontext::verdichte(ms({ "m1", "m2a" }), QStringLiteral("S1"));
    ASSERT_EQ(model.callCount(), 1);
    const ScriptedModel::Call call = model.lastCall();
    EXPECT_EQ(call.user, u"User: m1\n\nAssistant: m2");
    EXPECT_FALSE(call.imageData);
    EXPECT_EQ(call.imageMimeType, u"image/jpeg");
    EXPECT_FALSE(call.hadTokenCallback);

    EXPECT_EQ(summary.text, u"The user asked about m1.");
    EXPECT_EQ(summary.sessionId, u"S1");
    EXPECT_EQ(summary.role, ChatRole::assistant);
    EXPECT_EQ(summary.kind, ChatMessage::compactKind);
    // fromString() gives a null UUID for malformed text, so this requires an id in UUID form.
    EXPECT_FALSE(QUuid::fromString(summary.id).isNull());
    EXPECT_GE(summary.createdAt.timeIntervalSince(before), 0.0);
    // Everything else is absent or false.
    ChatMessage bare;
    // Only the fields checked above are copied. The comparison of whole messages then fails if
    // verdichte() sets anything further, such as the pin.
    bare.id = summary.id;
    bare.sessionId = summary.sessionId;
    bare.role = summary.role;
    bare.text = summary.text;
    bare.createdAt = summary.createdAt;
    bare.kind = summary.kind;
    EXPECT_EQ(summary, bare);
    }

    // The hook's error passes through unchanged; an empty list still asks, with an empty transcript.
    ScriptedModel failing(ScriptedModel::ChatHook);
    failing.onAny().fail(LLMError::httpError(503, QStringLiteral("busy")));
    // verdichte() does not apply the minimum of two messages itself; that limit belongs to
    // zuVerdichten().
    EXPECT_THROW(ChatKontext::verdichte({}, QStringLiteral("S1")), LLMError);
    EXPECT_EQ(failing.lastCall().user, u"");
}
