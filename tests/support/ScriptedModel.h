#pragma once

#include "foundation/CancellationToken.h"
#include "foundation/CoreServices.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

// A scripted language model for tests. It fills the chat hooks of CoreServices (plain,
// multi-image and detailed; pick fewer to exercise the wrappers' fallbacks) and answers each
// request by the first of its rules that matches, in the order they were added. Every request
// is recorded. A request that no rule answers fails the test and throws. When the model is
// destroyed it empties every slot of CoreServices; a call still in flight finishes safely.
//
//     ScriptedModel model;
//     const auto& table = LocalizedContent::table(AppLanguage::en);
//     model.onSystem(table.analysisSystemMessage)
//          .reply(R"({"date": "2024-03-01", "type": "Invoice", "details": "ACME, 12.50 EUR"})");
//     model.onUserContaining(u"Invoice text:").fail(LLMError::httpError(503, "busy")).times(1);
//     model.onAny().stream({ "{\"a\":", " 1}" });        // fragments reach the token callback
//
//     ScriptedModel::Gate gate;                             // hold a call in flight
//     model.onSystem(sys).reply("{}").blockUntil(gate).during([](const ScriptedModel::Call&) { … });
//     std::thread worker([] { CoreServices::chat(sys, "user"); });
//     ASSERT_TRUE(gate.waitUntilEntered());
//     … replace a slot, cancel, inspect model.inFlight() …
//     gate.release(); worker.join();
//
//     EXPECT_EQ(model.callCount(), 2); EXPECT_EQ(model.lastCall().user, u"…");
class ScriptedModel {
public:
    enum class Hook { chat, multiImageChat, detailedChat };
    enum Hooks { ChatHook = 1, MultiImageChatHook = 2, DetailedChatHook = 4, AllChatHooks = 7 };

    // One request as the model received it.
    struct Call {
        Hook hook = Hook::chat;
        std::optional<QString> system;
        QString user;
        std::optional<QByteArray> imageData;
        QString imageMimeType;
        QList<QByteArray> weitereBilder;
        bool hadTokenCallback = false;
        CancellationToken cancel = CancellationToken::none();
        QString rule;   // the name of the rule that answered; empty when none did
    };

    // Holds calls until released. It must outlive the calls it holds. A held call that is
    // cancelled throws CancelledError; one held longer than maximumWait fails the test.
    class Gate {
    public:
        explicit Gate(std::chrono::milliseconds maximumWait = std::chrono::seconds(30)) : m_maximumWait(maximumWait) {}
        // Lets every held and every later call through.
        void release();
        // Waits until `count` calls have reached the gate; false on time-out.
        bool waitUntilEntered(int count = 1, std::chrono::milliseconds timeout = std::chrono::seconds(10));
        int entered() const;

        void pass(const CancellationToken& cancel);   // used by the model

    private:
        mutable std::mutex m_mutex;
        std::condition_variable m_changed;
        int m_entered = 0;
        bool m_released = false;
        std::chrono::milliseconds m_maximumWait;
    };

    // How one kind of request is answered; made by the on…() functions, configured fluently.
    class Rule {
    public:
        Rule& reply(const QString& answer);
        Rule& replyWith(std::function<QString(const Call&)> answer);
        // Sends the fragments to the token callback one by one; the answer is their concatenation.
        Rule& stream(const QStringList& fragments);
        // Throws the error (any copyable exception: LLMError, CoreServiceError, …).
        template <typename Error>
        Rule& fail(Error error) { return failWith(std::make_exception_ptr(std::move(error))); }
        Rule& failWith(std::exception_ptr error);
        // What the detailed hook reports besides the text (its text is replaced by the answer).
        Rule& details(const CoreChatResult& result);
        // Answers at most n requests; afterwards the rule no longer matches.
        Rule& times(int n);
        // Runs inside the call (after the gate, before the answer), on the calling thread.
        Rule& during(std::function<void(const Call&)> sideEffect);
        Rule& blockUntil(Gate& gate);
        Rule& named(const QString& name);

    private:
        friend class ScriptedModel;
        Rule(std::mutex* lock, std::function<bool(const Call&)> matches) : m_lock(lock), m_matches(std::move(matches)) {}
        std::mutex* m_lock;   // the model's lock, guarding every rule
        std::function<bool(const Call&)> m_matches;
        std::function<QString(const Call&)> m_answer;
        std::optional<QStringList> m_fragments;
        std::exception_ptr m_error;
        std::optional<CoreChatResult> m_details;
        std::optional<int> m_remaining;
        std::function<void(const Call&)> m_sideEffect;
        Gate* m_gate = nullptr;
        QString m_name;
    };

    explicit ScriptedModel(int hooks = AllChatHooks);
    ~ScriptedModel();
    ScriptedModel(const ScriptedModel&) = delete;
    ScriptedModel& operator=(const ScriptedModel&) = delete;

    // Rules, matched in the order they were added.
    Rule& onSystem(const QString& systemMessage);            // the system message, exactly
    Rule& onSystemContaining(const QString& part);
    Rule& onUserContaining(const QString& part);
    Rule& onRequest(std::function<bool(const Call&)> matches);
    Rule& onAny();
    // A table of answers by exact system message.
    ScriptedModel& answers(std::initializer_list<std::pair<QString, QString>> bySystemMessage);

    // A call of one of the other hooks: "embed" (texts, kind, instruction), "countTokens" and
    // "imageText" (the text; an image as its byte count), "contextWindow".
    struct HookCall {
        QString hook;
        QStringList texts;
        std::optional<KBEmbeddingKind> kind;
        std::optional<QString> instruction;
        bool operator==(const HookCall&) const = default;
    };
    QList<HookCall> hookCalls() const;
    QStringList hookNames() const;   // the hook of each call, in order

    QList<Call> calls() const;
    int callCount() const;
    Call lastCall() const;        // a default Call when there was none
    int inFlight() const;         // calls that have started and not yet returned

    // The other hooks, each filled on first use, recorded and emptied with the model.
    void setModelSupportsImages(bool supports);
    void setModelDisplayName(const QString& name);
    void setTokenCounter(std::function<std::optional<int>(const QString&)> counter);
    void setContextWindow(std::optional<CoreServices::ContextWindow> window);
    void setImageText(std::function<std::optional<QString>(const QByteArray&)> recognizer);
    void setEmbedder(std::function<QList<CoreServices::Embedding>(const QStringList&, KBEmbeddingKind)> embedder,
                     const QString& modelId);
    void setAnswerSettings(const CoreAnswerSettings& settings);
    void setProcessingSettings(const CoreProcessingSettings& settings);
    // Fills batchCompleted; returns the (succeeded, failed) pairs it received.
    void recordBatches();
    QList<std::pair<int, int>> batches() const;

private:
    struct State;
    Rule& addRule(std::function<bool(const Call&)> matches);
    std::shared_ptr<State> m_state;
};
