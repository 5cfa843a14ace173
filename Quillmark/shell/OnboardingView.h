#pragma once

#include "Quillmark/CuratedMLXModel.h"

#include <QDialog>

#include <functional>
#include <optional>

class DefaultsLineEdit;
class OnboardingChoiceCard;
class OnboardingModelCard;
class OnboardingModels;
class QCheckBox;
class QHBoxLayout;
class QStackedWidget;
class QToolButton;
class SecretLineEdit;
class SegmentedControl;
class UserDefaults;

// The setup assistant, shown as a sheet over the main window: a welcome page, the choice of the
// language model, and a closing page with the crash-report consent. What it decides goes to the
// stored settings (the provider only on "Continue" or "Finish and Open Settings…"; access keys
// only to the secret store, when editing a field ends). Each sheet starts afresh on the welcome
// page; Escape or the window's close button end it without completing it.
class OnboardingView : public QDialog {
    Q_OBJECT
public:
    enum class Step { welcome, model, mehr };
    enum class Category { appleIntelligence, localMLX, server, openrouter, openai, anthropic };

    struct Actions {
        std::function<void()> onComplete;    // the presenting window's completion
        std::function<void()> openSettings;  // opens the settings window
        std::function<void()> uploadPending; // sends the crash reports already waiting
    };

    static constexpr int sheetWidth = 560;
    static constexpr int sheetHeight = 540;

    // Defaults and models: the application's when null.
    explicit OnboardingView(Actions actions, QWidget* parent = nullptr, UserDefaults* defaults = nullptr,
                            OnboardingModels* models = nullptr);

    // Makes the main window show this assistant, with the settings window, the crash reporter and
    // the local model manager of the application.
    static void install(UserDefaults* defaults = nullptr);

    Step step() const { return m_step; }
    Category category() const { return m_category; }
    bool useOllama() const { return m_useOllama; }
    bool showMoreOptions() const { return m_showMoreOptions; }
    bool absturzberichte() const;

    // The value stored under "llmProvider" for a category.
    static QString providerValue(Category category, bool useOllama);
    // The operating system offers its own model here (never on Linux desktops).
    static bool systemModelAvailable();

private:
    QWidget* buildWelcome();
    QWidget* buildModel();
    QWidget* buildMehr();
    // "Back" to a page, a flexible space and the page's primary button.
    QHBoxLayout* buttonRow(const QString& backId, Step backTo, const QString& primary, const QString& primaryId,
                           void (OnboardingView::*action)());
    void setStep(Step step);
    void selectCategory(Category category);
    void setShowMoreOptions(bool shown);
    void setUseOllama(bool useOllama);
    // The category of the stored provider, or the preselection when none is stored.
    void startingChoice();
    void vorauswahl();
    void chooseLocalModel(const CuratedMLXModel& model);
    void saveProvider();
    void endEditing();
    void continueFromModel();
    void finishAndOpenSettings();
    void startUsing();
    void followModels();
    void refreshCategory();

    Actions m_actions;
    UserDefaults& m_defaults;
    OnboardingModels& m_models;
    Step m_step = Step::welcome;
    Category m_category;
    bool m_useOllama = true;
    bool m_showMoreOptions = false;

    QStackedWidget* m_pages = nullptr;
    OnboardingChoiceCard* m_systemCard = nullptr;
    OnboardingModelCard* m_modelCard = nullptr;
    QToolButton* m_moreToggle = nullptr;
    QWidget* m_moreOptions = nullptr;
    OnboardingChoiceCard* m_serverCard = nullptr;
    OnboardingChoiceCard* m_openrouterCard = nullptr;
    OnboardingChoiceCard* m_openaiCard = nullptr;
    OnboardingChoiceCard* m_anthropicCard = nullptr;
    QWidget* m_configBlock = nullptr;
    QWidget* m_serverConfig = nullptr;
    SegmentedControl* m_serverChoice = nullptr;
    DefaultsLineEdit* m_serverURL = nullptr;
    QWidget* m_keyConfig = nullptr;
    SecretLineEdit* m_openrouterKey = nullptr;
    SecretLineEdit* m_openaiKey = nullptr;
    SecretLineEdit* m_anthropicKey = nullptr;
    QCheckBox* m_crashReports = nullptr;
};
