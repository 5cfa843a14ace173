#pragma once

#include <QJsonValue>
#include <QString>

#include <optional>

// The model's answer to the image-naming request.
struct LLMImageName {
    QString filename;                         // required: the proposed name without extension
    std::optional<QString> description;       // two to three sentences
    std::optional<QString> descriptionShort;  // one sentence, usable as alternative text
    std::optional<QString> descriptionLong;   // one detailed paragraph
    std::optional<QString> documentType;      // the document type that fits, by name

    // A JSON object with a string "filename"; the others may be missing or null. A value of
    // another JSON type fails the decoding (nothing). Further keys are ignored.
    static std::optional<LLMImageName> fromJson(const QJsonValue& value);
};
