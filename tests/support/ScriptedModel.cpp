/*
 * Installs handlers in CoreServices that answer model requests from rules a test has set up, and
 * records what was asked. A handler packs its arguments into a Call, and State::run() finds the
 * first matching rule, copies its plan and carries it out. One mutex in State guards the rules and
 * the records, and Rule's setters lock the same one, so a test may add or change rules while
 * requests run on other threads. The handlers share ownership of State, so a handler still running
 * does not depend on the ScriptedModel object.
 */
#include "support/ScriptedModel.h"

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>

// ---------------------------------------------------------------------------------------------
// Gate

void ScriptedModel::Gate::release()
{
    // Release is permanent: later calls pass without waiting. Calls at the gate and
    // waitUntilEntered() share one condition variable, so all waiters have to be woken.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_released = true;
    m_changed.notify_all();
}

bool ScriptedModel::Gate::waitUntilEntered(int count, std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The count only grows and includes calls that have already left, so waiting for 2 means two
    // arrivals in total, not two calls at the gate together.
    return m_changed.wait_for(lock, timeout, [&] { return m_entered >= count; });
}

int ScriptedModel::Gate::entered() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_entered;
}

void ScriptedModel::Gate::pass(const CancellationToken& cancel)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    ++m_entered;
    m_changed.notify_all();
    // Cancellation wakes the wait through the token's callback.
    CancellationToken::Registration registration = cancel.onCancel([this] {
        // Taking the mutex before notifying keeps the wake-up from falling between the waiter's
        // check and its sleep, where it would be lost.
        std::lock_guard<std::mutex> inner(m_mutex);
        m_changed.notify_all();
    });
    const bool passed = m_changed.wait_for(lock, m_maximumWait, [&] { return m_released || cancel.isCancelled(); });
    // Read while the lock is still held. It decides between going on and throwing, so a call that
    // was both released and cancelled goes on.
    const bool released = m_released;
    // The callback needs this mutex, so it is freed before the registration is dropped; a callback
    // running at that moment can then finish.
    lock.unlock();
    registration.reset();
    if (!passed) {
        ADD_FAILURE() << "ScriptedModel: a call waited at its gate longer than allowed; the test never released it";
        throw std::runtime_error("ScriptedModel: gate never released");
    }
    if (!released)
        throw CancelledError();
}

// ---------------------------------------------------------------------------------------------
// Rule

ScriptedModel::Rule& ScriptedModel::Rule::reply(const QString& answer)
{
    return replyWith([answer](const Call&) { return answer; });
}

// The last of reply, replyWith and stream counts: each clears the other kind of answer and any
// error set before it.
ScriptedModel::Rule& ScriptedModel::Rule::replyWith(std::function<QString(const Call&)> answer)
{
    std::lock_guard<std::mutex> lock(*m_lock);
    m_answer = std::move(answer);
    m_fragments.reset();
    m_error = nullptr;
    return *this;
}

ScriptedModel::Rule& ScriptedModel::Rule::stream(const QStringList& fragments)
{
    std::lock_guard<std::mutex> lock(*m_lock);
    m_fragments = fragments;
    m_answer = nullptr;
    m_error = nullptr;
    return *this;
}

// The stored answer stays, but run() looks at the error first and never reaches it.
ScriptedModel::Rule& ScriptedModel::Rule::failWith(std::exception_ptr error)
{
    std::lock_guard<std::mutex> lock(*m_lock);
    m_error = std::move(error);
    return *this;
}

// Extra result fields for the detailed chat hook; the other two hooks return only the text. The
// text in here is replaced by the rule's answer.
ScriptedModel::Rule& ScriptedModel::Rule::details(const CoreChatResult& result)
{
    std::lock_guard<std::mutex> lock(*m_lock);
    m_details = result;
    return *this;
}

// Once used up, the rule is skipped and later ones get their turn: a rule with times(1) followed
// by a second one for the same request answers the first call, the second rule the next.
ScriptedModel::Rule& ScriptedModel::Rule::times(int n)
{
    std::lock_guard<std::mutex> lock(*m_lock);
    m_remaining = n;
    return *this;
}

ScriptedModel::Rule& ScriptedModel::Rule::during(std::function<void(const Call&)> sideEffect)
{
    std::lock_guard<std::mutex> lock(*m_lock);
    m_sideEffect = std::move(sideEffect);
    return *this;
}

// Only the address is kept, so the gate must outlive the calls that may wait at it.
ScriptedModel::Rule& ScriptedModel::Rule::blockUntil(Gate& gate)
{
    std::lock_guard<std::mutex> lock(*m_lock);
    m_gate = &gate;
    return *this;
}

ScriptedModel::Rule& ScriptedModel::Rule::named(const QString& name)
{
    std::lock_guard<std::mutex> lock(*m_lock);
    m_name = name;
    return *this;
}

// ---------------------------------------------------------------------------------------------
// The model

struct ScriptedModel::State {
    std::mutex mutex;
    // Each rule has its own allocation, so the references handed out by addRule() stay valid as
    // more rules are added.
    std::deque<std::unique_ptr<Rule>> rules;
    QList<Call> calls;
    QList<std::pair<int, int>> batches;
    QList<HookCall> hookCalls;
    int inFlight = 0;

    void record(HookCall call)
    {
        std::lock_guard<std::mutex> lock(mutex);
        hookCalls.append(std::move(call));
    }

    // What one matched rule does, copied out under the lock so it runs without it.
    struct Plan {
        std::function<QString(const Call&)> answer;
        std::optional<QStringList> fragments;
        std::exception_ptr error;
        std::optional<CoreChatResult> details;
        std::function<void(const Call&)> sideEffect;
        Gate* gate = nullptr;
    };

    // Records the call and picks its rule; a call that no rule answers fails the test.
    Plan begin(Call& call)
    {
        // The matchers run under this lock, which is not recursive: a matcher that calls calls()
        // or adds a rule would deadlock.
        std::lock_guard<std::mutex> lock(mutex);
        ++inFlight;
        int number = 0;
        for (const std::unique_ptr<Rule>& rule : rules) {
            // Used-up rules are counted too, so "rule 2" is the second one added, whatever
            // happened to the first.
            ++number;
            if (rule->m_remaining && *rule->m_remaining <= 0)
                continue;
            if (!rule->m_matches(call))
                continue;
            if (rule->m_remaining)
                --*rule->m_remaining;
            call.rule = rule->m_name.isEmpty() ? QStringLiteral("rule %1").arg(number) : rule->m_name;
            calls.append(call);
            return Plan { rule->m_answer, rule->m_fragments, rule->m_error, rule->m_details, rule->m_sideEffect, rule->m_gate };
        }
        // Recorded with an empty rule name, by which run() recognises a request nobody answers.
        calls.append(call);
        return Plan {};
    }

    void end()
    {
        std::lock_guard<std::mutex> lock(mutex);
        --inFlight;
    }

    // Runs one request to its answer.
    CoreChatResult run(Call call, const CoreServices::TokenCallback& onToken)
    {
        const Plan plan = begin(call);
        // A guard object lowers the in-flight count on each way out, also when the gate, a side
        // effect or the scripted error throws.
        struct Done {
            State* state;
            ~Done() { state->end(); }
        } done { this };

        if (call.rule.isEmpty()) {
            const QString description = QStringLiteral("system %1, user \"%2\"")
                                            .arg(call.system ? QLatin1Char('"') + call.system->left(80) + QLatin1Char('"') : QStringLiteral("(none)"),
                                                 call.user.left(80));
            ADD_FAILURE() << "ScriptedModel: no rule answers the request: " << description.toStdString();
            throw std::runtime_error("ScriptedModel: unscripted request: " + description.toStdString());
        }
        // The order matters: a call cancelled at its gate throws before the side effect, and the
        // side effect still runs for a rule that then fails. The lock is not held here, so a side
        // effect may ask the model for its calls.
        if (plan.gate)
            plan.gate->pass(call.cancel);
        if (plan.sideEffect)
            plan.sideEffect(call);
        if (plan.error)
            std::rethrow_exception(plan.error);

        QString answer;
        // Only fragments reach the token callback; a plain answer comes back whole even if the
        // caller asked for streaming. A rule with neither gives an empty text.
        if (plan.fragments) {
            for (const QString& fragment : *plan.fragments) {
                if (onToken)
                    onToken(fragment);
                answer += fragment;
            }
        } else if (plan.answer) {
            answer = plan.answer(call);
        }
        CoreChatResult result = plan.details.value_or(CoreChatResult {});
        result.text = answer;
        return result;
    }
};

ScriptedModel::ScriptedModel(int hooks)
    : m_state(std::make_shared<State>())
{
    std::shared_ptr<State> state = m_state;
    if (hooks & ChatHook) {
        CoreServices::chatHandler.set([state](const std::optional<QString>& system, const QString& user,
                                              const std::optional<QByteArray>& imageData, const QString& imageMimeType,
                                              const CoreServices::TokenCallback& onToken, const CancellationToken& cancel) {
            Call call { Hook::chat, system, user, imageData, imageMimeType, {}, bool(onToken), cancel, {} };
            return state->run(std::move(call), onToken).text;
        });
    }
    if (hooks & MultiImageChatHook) {
        CoreServices::multiImageChatHandler.set([state](const std::optional<QString>& system, const QString& user,
                                                        const std::optional<QByteArray>& imageData, const QString& imageMimeType,
                                                        const QList<QByteArray>& weitereBilder, const CancellationToken& cancel) {
            Call call { Hook::multiImageChat, system, user, imageData, imageMimeType, weitereBilder, false, cancel, {} };
            // This hook has no token callback, so scripted fragments are just joined.
            return state->run(std::move(call), {}).text;
        });
    }
    if (hooks & DetailedChatHook) {
        CoreServices::detailedChatHandler.set([state](const std::optional<QString>& system, const QString& user,
                                                      const std::optional<QByteArray>& imageData, const QString& imageMimeType,
                                                      const CoreServices::TokenCallback& onToken, const CancellationToken& cancel) {
            Call call { Hook::detailedChat, system, user, imageData, imageMimeType, {}, bool(onToken), cancel, {} };
            return state->run(std::move(call), onToken);
        });
    }
}

ScriptedModel::~ScriptedModel()
{
    // The handlers live in CoreServices, outside this object, and would otherwise stay installed
    // for the next test.
    CoreServices::resetAll();
}

ScriptedModel::Rule& ScriptedModel::addRule(std::function<bool(const Call&)> matches)
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->rules.push_back(std::unique_ptr<Rule>(new Rule(&m_state->mutex, std::move(matches))));
    return *m_state->rules.back();
}

ScriptedModel::Rule& ScriptedModel::onSystem(const QString& systemMessage)
{
    // A request without a system message does not match, not even when the expected text is empty.
    return addRule([systemMessage](const Call& call) { return call.system == systemMessage; });
}

ScriptedModel::Rule& ScriptedModel::onSystemContaining(const QString& part)
{
    return addRule([part](const Call& call) { return call.system && call.system->contains(part); });
}

ScriptedModel::Rule& ScriptedModel::onUserContaining(const QString& part)
{
    // The search is case-sensitive, and an empty part matches every request.
    return addRule([part](const Call& call) { return call.user.contains(part); });
}

ScriptedModel::Rule& ScriptedModel::onRequest(std::function<bool(const Call&)> matches)
{
    return addRule(std::move(matches));
}

// Rules are tried in the order they were added, so this belongs last; without times() it leaves
// nothing for the rules after it.
ScriptedModel::Rule& ScriptedModel::onAny()
{
    return addRule([](const Call&) { return true; });
}

ScriptedModel& ScriptedModel::answers(std::initializer_list<std::pair<QString, QString>> bySystemMessage)
{
    for (const auto& [system, answer] : bySystemMessage)
        onSystem(system).reply(answer);
    return *this;
}

// A copy in the order the requests began, including unanswered ones and those still running.
QList<ScriptedModel::Call> ScriptedModel::calls() const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->calls;
}

int ScriptedModel::callCount() const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return int(m_state->calls.size());
}

ScriptedModel::Call ScriptedModel::lastCall() const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    // Before the first request this is an empty Call, so a test that must tell the two apart
    // checks callCount().
    return m_state->calls.isEmpty() ? Call {} : m_state->calls.last();
}

// Calls waiting at a gate are counted as well.
int ScriptedModel::inFlight() const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->inFlight;
}

void ScriptedModel::setModelSupportsImages(bool supports)
{
    CoreServices::modelSupportsImages.set([supports] { return supports; });
}

void ScriptedModel::setModelDisplayName(const QString& name)
{
    CoreServices::modelDisplayName.set([name] { return name; });
}

void ScriptedModel::setTokenCounter(std::function<std::optional<int>(const QString&)> counter)
{
    std::shared_ptr<State> state = m_state;
    CoreServices::tokenCounter.set([state, counter = std::move(counter)](const QString& text, const CancellationToken&) {
        // Recorded before the counter runs, so a counter that throws still leaves its entry. The
        // counter itself runs without the lock.
        state->record({ QStringLiteral("countTokens"), { text }, std::nullopt, std::nullopt });
        return counter(text);
    });
}

void ScriptedModel::setContextWindow(std::optional<CoreServices::ContextWindow> window)
{
    std::shared_ptr<State> state = m_state;
    CoreServices::contextWindow.set([state, window](const CancellationToken&) {
        state->record({ QStringLiteral("contextWindow"), {}, std::nullopt, std::nullopt });
        return window;
    });
}

void ScriptedModel::setImageText(std::function<std::optional<QString>(const QByteArray&)> recognizer)
{
    std::shared_ptr<State> state = m_state;
    CoreServices::imageTextHandler.set([state, recognizer = std::move(recognizer)](const QByteArray& image, const CancellationToken&) {
        // Just the image's size is kept, as text: an image of 5 bytes is recorded as "5".
        state->record({ QStringLiteral("imageText"), { QString::number(image.size()) }, std::nullopt, std::nullopt });
        return recognizer(image);
    });
}

void ScriptedModel::setEmbedder(std::function<QList<CoreServices::Embedding>(const QStringList&, KBEmbeddingKind)> embedder,
                                const QString& modelId)
{
    std::shared_ptr<State> state = m_state;
    CoreServices::embedHandler.set([state, embedder = std::move(embedder)](const QStringList& texts, KBEmbeddingKind kind,
                                                                           const std::optional<QString>& instruction,
                                                                           const CancellationToken&) {
        // The instruction goes into the record but not to the embedder, so a test checks it
        // through hookCalls().
        state->record({ QStringLiteral("embed"), texts, kind, instruction });
        return embedder(texts, kind);
    });
    CoreServices::embeddingModelId.set([modelId] { return modelId; });
}

QList<ScriptedModel::HookCall> ScriptedModel::hookCalls() const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->hookCalls;
}

QStringList ScriptedModel::hookNames() const
{
    QStringList names;
    // Uses the copy from hookCalls(), which takes the lock itself. Chat requests are not in this
    // list; they are in calls().
    for (const HookCall& call : hookCalls())
        names.append(call.hook);
    return names;
}

void ScriptedModel::setAnswerSettings(const CoreAnswerSettings& settings)
{
    // The handler returns its own copy, so changing the caller's object later has no effect until
    // this is called again.
    CoreServices::settings.set([settings] { return settings; });
}

void ScriptedModel::setProcessingSettings(const CoreProcessingSettings& settings)
{
    CoreServices::processingSettingsProvider.set([settings] { return settings; });
}

// Batches are recorded only from this call on; without it batches() stays empty.
void ScriptedModel::recordBatches()
{
    std::shared_ptr<State> state = m_state;
    CoreServices::batchCompleted.set([state](int succeeded, int failed) {
        std::lock_guard<std::mutex> lock(state->mutex);
        state->batches.append({ succeeded, failed });
    });
}

QList<std::pair<int, int>> ScriptedModel::batches() const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->batches;
}
