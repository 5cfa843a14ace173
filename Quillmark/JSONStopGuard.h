#pragma once

#include "runtime/TokenIterator.h"
#include "runtime/Tokenizer.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

// Keeps a local model from ending its answer inside an unfinished JSON object, and keeps media and
// vision marker tokens out of every answer. One guard serves one generation: the logit processor
// below masks the logits of each step, and record() follows the answer token by token.
class JSONStopGuard {
public:
    JSONStopGuard(std::set<int32_t> stopTokenIds, std::set<int32_t> gesperrteTokenIds, std::shared_ptr<const qrt::Tokenizer> tokenizer);

    const std::set<int32_t> stopTokenIds;
    const std::set<int32_t> gesperrteTokenIds;
    const std::shared_ptr<const qrt::Tokenizer> tokenizer;
    static constexpr int suppressionTokenLimit = 900;

    const std::vector<int32_t>& generatedTokenIds() const { return m_generated; }
    bool jsonIsOpen() const { return m_open; }
    int interventions() const { return m_interventions; }

    // Takes one sampled token: decodes the answer so far (special tokens kept) and updates whether
    // it holds an unclosed object. Only the text after the last stable characters is scanned again;
    // the result equals a scan of the whole text.
    void record(int32_t token);

    // Whether the text contains a JSON object that is not closed at its end (or ends inside a
    // string after an object began). Characters are user-perceived characters; square brackets
    // do not count; a "}" before any "{" drives the depth below zero.
    static bool hasUnclosedJSONObject(QStringView text);

    // Masks one row of logits before sampling: blocked tokens always, stop tokens while an object
    // is open and fewer than suppressionTokenLimit tokens were sampled; counts a step whose most
    // likely token was a stop token.
    void process(float* logits, int vocab);

    // The scanner's state after some characters.
    struct Scan {
        int depth = 0;
        bool inString = false;
        bool escaped = false;
        bool seen = false;
        void feed(QStringView character);
        bool open() const { return seen && (depth > 0 || inString); }
    };

private:
    std::vector<int32_t> m_generated;
    bool m_open = false;
    int m_interventions = 0;
    // The scan of the stable beginning of the answer text, and that beginning.
    Scan m_committed;
    QString m_committedText;
    std::vector<int32_t> m_blocked, m_stops; // the sets as lists, for the masking loops
};

// The runtime's logit processor for a guard; copies share the guard. The prompt is not recorded,
// so the guard's history covers the answer only.
class JSONGuardLogitProcessor : public qrt::LogitProcessor {
public:
    explicit JSONGuardLogitProcessor(std::shared_ptr<JSONStopGuard> state) : state(std::move(state)) {}
    void process(float* logits, int vocab) override { state->process(logits, vocab); }
    void didSample(int32_t token) override { state->record(token); }

    std::shared_ptr<JSONStopGuard> state;
};
