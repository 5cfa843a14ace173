/*
 * Drives generation over a language model, one sampled token per call. Each pass of the model
 * fills the single logits buffer, which the penalties, the processors and the sampler then work on
 * in that order. The sampled token is appended to the context, and the next call feeds it back to
 * the model, so the cache stays one token behind the context.
 */
#include "runtime/TokenIterator.h"

#include "runtime/RuntimeError.h"

#include <algorithm>
#include <chrono>

namespace qrt {

// The step size is raised to at least 1, so the prompt loop advances even when the parameter is 0
// or negative.
TokenIterator::TokenIterator(LanguageModel& model, std::vector<int32_t> prompt, const GenerateParameters& parameters,
                             std::vector<LogitProcessor*> processors, CancellationToken cancel)
    : m_model(model), m_prompt(std::move(prompt)), m_parameters(parameters), m_stepSize(std::max(1, parameters.prefillStepSize)),
      m_processors(std::move(processors)), m_cancel(std::move(cancel)), m_cache(model.makeCache(parameters.kvCacheType, m_stepSize)),
      m_sampler(parameters), m_logits(size_t(model.vocabSize()))
{
    if (m_prompt.empty())
        throw RuntimeError(QStringLiteral("A generation needs at least one prompt token."));
    m_context = m_prompt;
}

TokenIterator::TokenIterator(LanguageModel& model, const LMInput& input, const GenerateParameters& parameters,
                             std::vector<LogitProcessor*> processors, CancellationToken cancel)
    : TokenIterator(model, attached(model, input), parameters, std::move(processors), std::move(cancel))
{
}

// Runs as an argument of the delegated constructor, so the media is attached before that
// constructor's initializers call makeCache.
std::vector<int32_t> TokenIterator::attached(LanguageModel& model, const LMInput& input)
{
    model.attachMedia(input);
    return input.tokens;
}

void TokenIterator::step(const int32_t* tokens, int64_t count)
{
    m_model.forward(tokens, count, *m_cache, m_logits.data());
}

std::optional<int32_t> TokenIterator::next()
{
    if (m_cancelled)
        return std::nullopt;
    if (m_parameters.maxTokens && m_generated >= *m_parameters.maxTokens)
        return std::nullopt;
    if (!m_started) {
        m_started = true;
        for (LogitProcessor* p : m_processors)
            p->prompt(m_prompt);
        const auto start = std::chrono::steady_clock::now();
        const int64_t size = int64_t(m_prompt.size());
        for (int64_t at = 0; at < size;) {
            if (m_cancel.isCancelled()) {
                m_cancelled = true;
                return std::nullopt;
            }
            // The model may move a step's end, but the clamp keeps it at least one token ahead and
            // inside the prompt. At 4, an answer of 3 becomes 5.
            const int64_t end = std::clamp(m_model.promptStepEnd(std::min(at + m_stepSize, size)), at + 1, size);
            step(m_prompt.data() + at, end - at);
            at = end;
        }
        m_promptSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    } else {
        if (m_cancel.isCancelled()) {
            m_cancelled = true;
            return std::nullopt;
        }
        const int32_t last = m_context.back();
        step(&last, 1);
    }
    const int vocab = m_model.vocabSize();
    applyPenalties(m_parameters, m_context, m_logits.data(), vocab);
    for (LogitProcessor* p : m_processors)
        p->process(m_logits.data(), vocab);
    const int32_t token = m_sampler.sample(m_logits.data(), vocab);
    for (LogitProcessor* p : m_processors)
        p->didSample(token);
    // Appended only now, so this call's penalties saw the context without the new token.
    m_context.push_back(token);
    ++m_generated;
    return token;
}

} // namespace qrt
