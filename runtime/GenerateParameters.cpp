/*
 * Picks the next token from a row of logits and, as a separate step, adjusts the logits of recent
 * tokens. Both steps write to the caller's logits, so applyPenalties() has to run before
 * Sampler::sample() to affect that pick. A sampler keeps its random generator and work buffers
 * between calls, so one object must not sample on two threads at once.
 */
#include "runtime/GenerateParameters.h"

#include "runtime/Kernels.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <unordered_map>

namespace qrt {

Sampler::Sampler(const GenerateParameters& parameters) : m_p(parameters), m_rng(parameters.seed ? *parameters.seed : std::random_device {}()) {}

int32_t Sampler::sample(float* logits, int vocab)
{
    if (vocab <= 0)
        return 0;
    // Greedy choice: the filters are skipped and no random number is drawn.
    if (m_p.temperature <= 0.0f)
        return int32_t(Kernels::argmax(logits, vocab));
    constexpr float negInf = -std::numeric_limits<float>::infinity();
    const float maxLogit = *std::max_element(logits, logits + vocab);
    const bool filters = m_p.topK > 0 || m_p.minP > 0.0f || m_p.topP < 1.0f;
    if (filters) {
        // Filters see the untempered distribution.
        m_probs.resize(size_t(vocab));
        double sum = 0;
        // Subtracting the largest logit keeps the exponential at 1 or below; exp(100) would
        // overflow a float.
        for (int i = 0; i < vocab; ++i)
            sum += (m_probs[size_t(i)] = std::exp(logits[i] - maxLogit));
        for (float& p : m_probs)
            p = float(p / sum);
        m_order.resize(size_t(vocab));
        std::iota(m_order.begin(), m_order.end(), 0);
        int keep = vocab;
        // Ties go to the lower id, which fixes the order although neither sort is stable.
        auto byProb = [&](int32_t a, int32_t b) { return m_probs[size_t(a)] > m_probs[size_t(b)] || (m_probs[size_t(a)] == m_probs[size_t(b)] && a < b); };
        // Places after topK stay unsorted, which is enough because they are all dropped.
        if (m_p.topK > 0 && m_p.topK < vocab) {
            std::partial_sort(m_order.begin(), m_order.begin() + m_p.topK, m_order.end(), byProb);
            keep = m_p.topK;
        } else {
            std::sort(m_order.begin(), m_order.end(), byProb);
        }
        if (m_p.minP > 0.0f) {
            // Relative to the best token: minP = 0.1 and a best of 0.5 drop what lies below 0.05.
            // The best itself always stays.
            const float threshold = m_p.minP * m_probs[size_t(m_order[0])];
            int k = 1;
            while (k < keep && m_probs[size_t(m_order[size_t(k)])] >= threshold)
                ++k;
            keep = k;
        }
        if (m_p.topP < 1.0f) {
            double cumulative = 0;
            int k = 0;
            while (k < keep) {
                // The token that reaches topP is kept: 0.5, 0.3, 0.15 with topP = 0.75 keeps two.
                // The sum uses the probabilities from before topK and minP.
                cumulative += m_probs[size_t(m_order[size_t(k)])];
                ++k;
                if (cumulative >= m_p.topP)
                    break;
            }
            keep = std::max(1, k);
        }
        for (int k = keep; k < vocab; ++k)
            logits[m_order[size_t(k)]] = negInf;
    }
    double sum = 0;
    m_probs.resize(size_t(vocab));
    const float inv = 1.0f / m_p.temperature;
    for (int i = 0; i < vocab; ++i) {
        const float p = logits[i] == negInf ? 0.0f : std::exp((logits[i] - maxLogit) * inv);
        m_probs[size_t(i)] = p;
        sum += p;
    }
    // Drawing up to the sum spares normalising: with weights 1 and 0.5, a draw of 1.2 falls to
    // 0.2, then -0.3, and picks the second.
    std::uniform_real_distribution<double> uniform(0.0, sum);
    double r = uniform(m_rng);
    int last = 0;
    for (int i = 0; i < vocab; ++i) {
        if (m_probs[size_t(i)] <= 0)
            continue;
        // Answers for rounding that leaves r at 0 or above after the last weight.
        last = i;
        r -= m_probs[size_t(i)];
        if (r < 0)
            return i;
    }
    return last;
}

// The order counts: a logit of 2 with repetition 1.25 and presence 0.5 ends at 1.6 - 0.5 = 1.1.
void applyPenalties(const GenerateParameters& p, const std::vector<int32_t>& context, float* logits, int vocab)
{
    auto recent = [&](int size) {
        const size_t n = size_t(std::max(0, size));
        return std::vector<int32_t>(context.end() - std::min(n, context.size()), context.end());
    };
    if (p.repetitionPenalty && *p.repetitionPenalty != 1.0f) {
        std::vector<int32_t> tokens = recent(p.repetitionContextSize);
        std::sort(tokens.begin(), tokens.end());
        tokens.erase(std::unique(tokens.begin(), tokens.end()), tokens.end());
        // Dividing positive and multiplying negative logits makes a penalty above 1 lower both:
        // with 1.25, 2 becomes 1.6 and -2 becomes -2.5.
        for (int32_t t : tokens)
            if (t >= 0 && t < vocab)
                logits[t] = logits[t] > 0 ? logits[t] / *p.repetitionPenalty : logits[t] * *p.repetitionPenalty;
    }
    if (p.presencePenalty && *p.presencePenalty != 0.0f) {
        std::vector<int32_t> tokens = recent(p.presenceContextSize);
        std::sort(tokens.begin(), tokens.end());
        tokens.erase(std::unique(tokens.begin(), tokens.end()), tokens.end());
        for (int32_t t : tokens)
            if (t >= 0 && t < vocab)
                logits[t] -= *p.presencePenalty;
    }
    if (p.frequencyPenalty && *p.frequencyPenalty != 0.0f) {
        // Repeats count here: three occurrences at 0.5 subtract 1.5.
        std::unordered_map<int32_t, int> counts;
        for (int32_t t : recent(p.frequencyContextSize))
            ++counts[t];
        for (const auto& [t, n] : counts)
            if (t >= 0 && t < vocab)
                logits[t] -= *p.frequencyPenalty * float(n);
    }
}

} // namespace qrt
