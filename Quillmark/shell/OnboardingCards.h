#pragma once

#include "Quillmark/CuratedMLXModel.h"
#include "Quillmark/shell/OnboardingModels.h"
#include "widgets/RoundedBox.h"

#include <QIcon>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

// The type sizes of the setup assistant, in pixels (the desktop's own font in these sizes).
namespace OnboardingText {
enum class Role { title, body, bodyMedium, callout, caption, badge };
// A plain-text label (outside text never becomes markup) in the role's size; secondary labels
// take the muted colour.
QLabel* label(const QString& text, Role role, bool secondary = false, QWidget* parent = nullptr);
} // namespace OnboardingText

// The round mark at the end of a card: filled with the accent colour and ticked while chosen, an
// empty circle in the muted colour otherwise.
class OnboardingSelectionMark : public QWidget {
public:
    explicit OnboardingSelectionMark(QWidget* parent = nullptr);
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    QSize sizeHint() const override { return { 20, 20 }; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_selected = false;
};

// The outline of a card that can be chosen: tinted fill and accent border while chosen, a faint
// fill without border otherwise. A disabled card takes no clicks.
class OnboardingCardFrame : public RoundedBox {
    Q_OBJECT
public:
    explicit OnboardingCardFrame(QWidget* parent = nullptr);
    void setSelectedLook(bool selected);
    void setClickable(bool clickable);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool m_selected = false;
    bool m_clickable = true;
};

// One provider choice: a symbol, a title over a subtitle, and the selection mark.
class OnboardingChoiceCard : public OnboardingCardFrame {
    Q_OBJECT
public:
    OnboardingChoiceCard(const QIcon& icon, const QString& title, const QString& subtitle, QWidget* parent = nullptr);
    void setSelected(bool selected);
    bool isSelected() const;
    QString subtitle() const;

private:
    OnboardingSelectionMark* m_mark;
    QLabel* m_subtitle;
};

// The card of the recommended local model. Downloaded, it is a choice like the others; not yet
// downloaded, it offers the download (disabled while any download runs), shows the progress of
// its own download and, after a failed one, the manager's error. Both forms show the mark.
class OnboardingModelCard : public OnboardingCardFrame {
    Q_OBJECT
public:
    enum class Form { downloaded, download, progress };

    explicit OnboardingModelCard(QWidget* parent = nullptr);
    // Shows this model in the form the state calls for.
    void present(const CuratedMLXModel& model, const OnboardingDownloadState& state);
    void setSelected(bool selected);
    bool isSelected() const;
    Form form() const { return m_form; }

    QPushButton* downloadButton() const { return m_download; }
    QProgressBar* progressBar() const { return m_progress; }
    QLabel* progressLabel() const { return m_progressText; }
    QLabel* errorLabel() const { return m_error; }
    QLabel* modelLine() const { return m_line; }

signals:
    // The downloaded form was pressed.
    void chosen();
    // "Download now" was pressed.
    void downloadRequested();

private:
    OnboardingSelectionMark* m_mark;
    QLabel* m_line;
    QLabel* m_shared;
    QWidget* m_progressRow;
    QProgressBar* m_progress;
    QLabel* m_progressText;
    QPushButton* m_download;
    QLabel* m_error;
    Form m_form = Form::download;
};
