#pragma once

#include "foundation/CancellationToken.h"
#include "foundation/LLMError.h"

#include <QString>

#include <memory>
#include <optional>

// The operating system's own language model. Linux desktops have none, so the process's model
// reports deviceNotEligible and answers nothing; another model can take its place (a test's, or
// a platform that offers one) through setShared().
class SystemModel {
public:
    virtual ~SystemModel() = default;

    virtual SystemModelAvailability availability() const;
    // One answer in a new session with the instructions (none: no instructions) and the
    // platform's default generation options. Throws LLMError::appleIntelligenceUnavailable when
    // the model is not available.
    virtual QString respond(const std::optional<QString>& instructions, const QString& prompt,
                            const CancellationToken& cancel);
    // The token count of a text, when the platform can count; nothing otherwise.
    virtual std::optional<int> tokenCount(const QString& text);

    static std::shared_ptr<SystemModel> shared();
    // Replaces the process's model; returns the previous one. Null restores the platform's.
    static std::shared_ptr<SystemModel> setShared(std::shared_ptr<SystemModel> model);
};
