#pragma once

#include "foundation/LLMProvider.h"

// What answering needs to know about the configured model.
struct CoreAnswerSettings {
    CoreLLMProvider provider = CoreLLMProvider::appleIntelligence;
    bool localModelIsVision = false;        // the local model can see images
    bool sendImagesToRemoteModel = false;   // images may go to a remote provider

    bool operator==(const CoreAnswerSettings&) const = default;
};
