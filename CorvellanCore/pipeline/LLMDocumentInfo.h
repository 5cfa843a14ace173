#pragma once

#include <QJsonValue>
#include <QString>

#include <optional>

// The model's answer to the naming request: the document's date, type and details.
struct LLMDocumentInfo {
    std::optional<QString> date;    // "YYYY-MM-DD", "YYYY-MM" or "YYYY" as the model wrote it
    std::optional<QString> type;    // the kind of document in the model's words
    std::optional<QString> details; // the most telling details, comma-separated

    // A JSON object; a missing key or null leaves a field absent, a value that is not a string
    // fails the decoding (nothing). Further keys are ignored.
    static std::optional<LLMDocumentInfo> fromJson(const QJsonValue& value);

    bool operator==(const LLMDocumentInfo&) const = default;
};
