#include "Quillmark/shell/OnboardingPresenter.h"

#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"

OnboardingPresenter::OnboardingPresenter(UserDefaults& defaults, QObject* parent)
    : QObject(parent)
    , m_presented(!defaults.boolValue(SettingsKeys::hasCompletedOnboarding))
{
}

OnboardingPresenter& OnboardingPresenter::shared()
{
    static OnboardingPresenter* presenter = new OnboardingPresenter(UserDefaults::standard());
    return *presenter;
}

void OnboardingPresenter::setPresented(bool presented)
{
    if (m_presented == presented)
        return;
    m_presented = presented;
    emit presentedChanged(presented);
}
