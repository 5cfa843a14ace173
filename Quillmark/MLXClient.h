#pragma once

#include "runtime/Tokenizer.h"

#include <QString>

#include <optional>
#include <set>

// The local model client: loads the chosen local model into the CPU runtime, keeps it cached and
// answers chat requests with it.
class MLXClient {
public:
    // A piece repeated three times at the end of a text.
    struct Wiederholung {
        int periode = 0;
        QString stueck;
    };
    // Looks at the last 330 user-perceived characters: the smallest period from 12 to 100 (and at
    // most a third of them) whose piece ends the text three times in a row.
    static std::optional<Wiederholung> wiederholungErkannt(QStringView text);

    // The media and vision marker tokens this tokenizer knows as single tokens: they are kept out
    // of every answer.
    static std::set<int32_t> gesperrteSondertoken(const Tokenizer& tokenizer);

    // The answer text without special-token texts ("<|im_end|>", "<start_of_image>", …).
    static QString ohneSondertoken(const QString& text);
};
