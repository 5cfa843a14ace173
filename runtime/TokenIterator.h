#pragma once

#include "foundation/CancellationToken.h"
#include "runtime/GenerateParameters.h"
#include "runtime/LanguageModel.h"
#include "runtime/MultimodalInput.h"

#include <memory>
#include <optional>
#include <vector>

namespace qrt {

// Sees the logits of every generation step before sampling, and the sampled token after it.
class LogitProcessor {
public:
    virtual ~LogitProcessor() = default;
    virtual void prompt(const std::vector<int32_t>& /*tokens*/) {}
    virtual void process(float* logits, int vocab) = 0;
    virtual void didSample(int32_t /*token*/) {}
};

// Generates tokens one at a time: the first next() processes the prompt (in steps of
// prefillStepSize tokens, filling the KV cache), every call samples one token after the
// penalties and the logit processors, and feeds it back. It ends after maxTokens tokens, or when
// cancelled (checked between prompt steps and before every token).
class TokenIterator {
public:
    TokenIterator(LanguageModel& model, std::vector<int32_t> prompt, const GenerateParameters& parameters,
                  std::vector<LogitProcessor*> processors = {}, CancellationToken cancel = CancellationToken::none());
    // A prepared input: its pictures go to the model (LanguageModel::attachMedia, before the
    // cache is made), its tokens are the prompt.
    TokenIterator(LanguageModel& model, const LMInput& input, const GenerateParameters& parameters,
                  std::vector<LogitProcessor*> processors = {}, CancellationToken cancel = CancellationToken::none());

    // The next token, or nothing at the end (token limit or cancellation).
    std::optional<int32_t> next();

    bool cancelled() const { return m_cancelled; }
    int64_t promptTokenCount() const { return int64_t(m_prompt.size()); }
    int64_t generatedTokenCount() const { return m_generated; }
    // Seconds spent on the prompt and on the tokens after it.
    double promptSeconds() const { return m_promptSeconds; }
    const KVCache& cache() const { return *m_cache; }

private:
    void step(const int32_t* tokens, int64_t count);
    static std::vector<int32_t> attached(LanguageModel& model, const LMInput& input);

    LanguageModel& m_model;
    std::vector<int32_t> m_prompt;
    std::vector<int32_t> m_context;
    GenerateParameters m_parameters;
    int64_t m_stepSize = 1;
    std::vector<LogitProcessor*> m_processors;
    CancellationToken m_cancel;
    std::unique_ptr<KVCache> m_cache;
    Sampler m_sampler;
    std::vector<float> m_logits;
    int64_t m_generated = 0;
    bool m_started = false;
    bool m_cancelled = false;
    double m_promptSeconds = 0;
};

} // namespace qrt
