#pragma once

#include "runtime/KVCache.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace qrt {

struct LMInput;

// A causal language model: token ids in, next-token logits out, with its key-value cache kept by
// the caller. One model serves one call at a time (it owns its scratch memory); its weights are
// read-only and stay mapped while the model lives.
class LanguageModel {
public:
    virtual ~LanguageModel() = default;

    virtual int vocabSize() const = 0;
    // A short description of the architecture ("gemma3_text", "qwen2").
    virtual QString typeName() const = 0;
    // Bytes of weights read for one token.
    virtual int64_t weightBytesPerToken() const = 0;

    virtual std::unique_ptr<KVCache> makeCache(KVCacheType type, int64_t maxChunk) const = 0;

    // Runs `count` tokens at the cache's next positions, storing their keys and values. logits
    // receives vocabSize() floats for the last token, or for every token when allLogits is set
    // ([count][vocab]). Inputs longer than the cache's chunk are processed in chunks.
    virtual void forward(const int32_t* tokens, int64_t count, KVCache& cache, float* logits, bool allLogits = false) = 0;

    // Models that read pictures take the prepared input's pixels here, before the prompt runs:
    // forward() then places the pictures' features at their tokens. Text models ignore it.
    virtual void attachMedia(const LMInput& /*input*/) {}

    // Where a prompt step that would end before prompt position `end` ends instead: models whose
    // pictures must pass in one step move the end past the picture it falls into. Their caches
    // (makeCache after attachMedia) hold room for such a longer step.
    virtual int64_t promptStepEnd(int64_t end) const { return end; }
};

} // namespace qrt
