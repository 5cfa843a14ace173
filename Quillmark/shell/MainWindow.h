#pragma once

#include <QMainWindow>

#include <functional>

class LogManager;
class OnboardingPresenter;
class PipelinePort;
class ProcessingView;
class QDialog;
class UserDefaults;
class WatchStatusPort;

// The main window: the processing view, the application's menus and, while the presenter says
// so, the setup assistant as a window-modal sheet.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    struct Commands {
        std::function<void()> about;
        std::function<void()> checkForUpdates;
        std::function<void()> quit;
    };

    MainWindow(PipelinePort& pipeline, LogManager& log, OnboardingPresenter& onboarding, Commands commands,
               WatchStatusPort* watch = nullptr, UserDefaults* defaults = nullptr);

    ProcessingView* processingView() const { return m_view; }
    QDialog* onboardingSheet() const { return m_sheet; }

    // Makes the setup assistant's sheet; without one nothing is shown over the window.
    using SheetFactory = std::function<QDialog*(QWidget* parent, std::function<void()> completed)>;
    static void setSheetFactory(SheetFactory factory);

    static constexpr int defaultWidth = 640;
    static constexpr int defaultHeight = 520;

signals:
    void closing();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildMenus();
    void followOnboarding();
    void onboardingCompleted();

    PipelinePort& m_pipeline;
    OnboardingPresenter& m_onboarding;
    UserDefaults& m_defaults;
    Commands m_commands;
    ProcessingView* m_view;
    QDialog* m_sheet = nullptr;
};
