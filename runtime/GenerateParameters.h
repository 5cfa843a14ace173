#pragma once

#include "runtime/KVCache.h"

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace qrt {

// The settings of one generation. Sampling: temperature (0 takes the most likely token), top-p
// (nucleus), top-k (0: off) and min-p (0: off) filter the distribution first; the kept tokens are
// then drawn at the temperature. Penalties act on the last `...ContextSize` tokens (prompt and
// answer): the repetition penalty divides a positive logit (multiplies a negative one), the
// presence penalty subtracts once per token present, the frequency penalty once per occurrence.
struct GenerateParameters {
    std::optional<int> maxTokens;          // none: until a stop token
    float temperature = 0.6f;
    float topP = 1.0f;
    int topK = 0;
    float minP = 0.0f;
    std::optional<float> repetitionPenalty;
    int repetitionContextSize = 20;
    std::optional<float> presencePenalty;
    int presenceContextSize = 20;
    std::optional<float> frequencyPenalty;
    int frequencyContextSize = 20;
    std::optional<uint64_t> seed;          // none: a random seed
    int prefillStepSize = 512;             // prompt tokens per forward step
    KVCacheType kvCacheType = KVCacheType::F16;
};

// Draws tokens from logits with the sampling part of GenerateParameters.
class Sampler {
public:
    explicit Sampler(const GenerateParameters& parameters);
    // logits is changed (filtered and scaled).
    int32_t sample(float* logits, int vocab);

private:
    GenerateParameters m_p;
    std::mt19937_64 m_rng;
    std::vector<int32_t> m_order;
    std::vector<float> m_probs;
};

// Applies the penalties of GenerateParameters to logits given the tokens so far.
void applyPenalties(const GenerateParameters& parameters, const std::vector<int32_t>& context, float* logits, int vocab);

} // namespace qrt
