#include "platform/SystemModel.h"

#include <mutex>

SystemModelAvailability SystemModel::availability() const
{
    return SystemModelAvailability::deviceNotEligible;
}

QString SystemModel::respond(const std::optional<QString>&, const QString&, const CancellationToken&)
{
    throw LLMError::appleIntelligenceUnavailable(availability());
}

std::optional<int> SystemModel::tokenCount(const QString&)
{
    return std::nullopt;
}

namespace {
std::mutex sharedMutex;
std::shared_ptr<SystemModel>& sharedModel()
{
    static std::shared_ptr<SystemModel> model = std::make_shared<SystemModel>();
    return model;
}
} // namespace

std::shared_ptr<SystemModel> SystemModel::shared()
{
    std::lock_guard lock(sharedMutex);
    return sharedModel();
}

std::shared_ptr<SystemModel> SystemModel::setShared(std::shared_ptr<SystemModel> model)
{
    if (!model)
        model = std::make_shared<SystemModel>();
    std::lock_guard lock(sharedMutex);
    return std::exchange(sharedModel(), std::move(model));
}
