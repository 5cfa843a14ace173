#pragma once

#include <QString>

#include <optional>

// One answer of the language model with what the provider reported about it. Every field but the
// text may be absent.
struct CoreChatResult {
    QString text;
    std::optional<QString> provider;     // raw value of the LLMProvider that answered ("localMLX")
    std::optional<QString> model;
    std::optional<int> tokensIn;         // prompt tokens
    std::optional<int> tokensOut;        // answer tokens
    std::optional<QString> stopReason;   // as the provider reported it
    std::optional<int> firstTokenMs;     // milliseconds to the first token
    std::optional<int> queueMs;          // milliseconds waited before the request ran
    std::optional<double> costUSD;

    bool operator==(const CoreChatResult&) const = default;
};
