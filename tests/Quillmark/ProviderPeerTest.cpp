#include "support/FakeProviderServer.h"
#include "support/TestEnvironment.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using Flavor = FakeProviderServer::Flavor;

// Independent readers of the wire format (npm's eventsource-parser and the OpenAI client
// library) must read from each fixture what the provider meant to send.
TEST(ProviderPeer, IndependentClientsReadTheFixtures)
{
    QM_REQUIRE_PROGRAM("node");
    const QString peers = TestEnvironment::peersDir();
    if (!QFileInfo::exists(peers + QStringLiteral("/node_modules/openai")) || !QFileInfo::exists(peers + QStringLiteral("/node_modules/eventsource-parser")))
        GTEST_SKIP() << "the npm peers are not installed";
    const QString script = QStringLiteral(QM_TEST_DIR "/peer_chat.mjs");

    FakeProviderServer::Answer answer;
    answer.pieces = { QStringLiteral("{\"date\": "), QStringLiteral("\"2024-03-01\", \"type\": \"Rechnung \u00e4\u20ac\U0001F600\"}") };
    answer.cost = 0.00125;
    const QJsonArray pieces = QJsonArray::fromStringList(answer.pieces);
    for (Flavor flavor : { Flavor::ollama, Flavor::lmstudio, Flavor::openrouter, Flavor::openai, Flavor::anthropic }) {
        SCOPED_TRACE(int(flavor));
        const QString fixture = TestEnvironment::root() + QStringLiteral("/stream-%1.txt").arg(int(flavor));
        ASSERT_TRUE(TestEnvironment::writeFile(fixture, FakeProviderServer::streamBody(flavor, answer)));
        const TestEnvironment::ProcessResult parsed = TestEnvironment::run(QStringLiteral("node"), { script, peers, QStringLiteral("sse"), fixture });
        ASSERT_TRUE(parsed.ok()) << parsed.standardError.toStdString();
        const QJsonObject sse = QJsonDocument::fromJson(parsed.standardOutput).object();
        EXPECT_EQ(sse.value("pieces").toArray(), pieces);
        EXPECT_EQ(sse.value("model").toString(), answer.model);
        EXPECT_EQ(sse.value("finish").toString(), QStringLiteral("stop"));
        EXPECT_EQ(sse.value("usage").toObject().value("prompt_tokens").toInt(), 12);
        EXPECT_EQ(sse.value("usage").toObject().value("completion_tokens").toInt(), 3);
        EXPECT_EQ(sse.value("usage").toObject().contains("cost"), flavor == Flavor::openrouter);
        EXPECT_EQ(sse.value("comments").toInt() > 0, flavor == Flavor::openrouter);

        FakeProviderServer server(flavor);
        server.answer(answer, 7);
        QString base = server.root().toString() + QString::fromLatin1(server.chatPath());
        base.chop(int(qstrlen("/chat/completions")));
        for (const char* stream : { "1", "0" }) {
            const TestEnvironment::ProcessResult client = TestEnvironment::run(
                QStringLiteral("node"), { script, peers, QStringLiteral("openai"), base, QStringLiteral("sk-peer"), QStringLiteral("m"), QLatin1String(stream) });
            ASSERT_TRUE(client.ok()) << client.standardError.toStdString();
            const QJsonObject read = QJsonDocument::fromJson(client.standardOutput).object();
            QString text;
            for (const QJsonValue& piece : read.value("pieces").toArray())
                text += piece.toString();
            EXPECT_EQ(text, answer.pieces.join(QString())) << stream;
            EXPECT_EQ(read.value("model").toString(), answer.model);
            EXPECT_EQ(read.value("usage").toObject().value("completion_tokens").toInt(), 3);
        }
        EXPECT_EQ(server.http().requests().first().header("Authorization"), "Bearer sk-peer");
    }
}

} // namespace
