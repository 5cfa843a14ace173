#pragma once

#include <QObject>

class UserDefaults;

// Whether the setup assistant is shown over the main window. It starts shown until the assistant
// was completed once ("hasCompletedOnboarding"); the menu command shows it again.
class OnboardingPresenter : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isPresented READ isPresented WRITE setPresented NOTIFY presentedChanged)
public:
    explicit OnboardingPresenter(UserDefaults& defaults, QObject* parent = nullptr);
    static OnboardingPresenter& shared();

    bool isPresented() const { return m_presented; }
    void setPresented(bool presented);

signals:
    void presentedChanged(bool presented);

private:
    bool m_presented;
};
