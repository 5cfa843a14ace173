#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

class QThreadPool;

// The settings field for the model hub's access token: a masked, monospaced line under the title
// "Hugging Face token (optional)" with a caption saying where the token goes. It loads the stored
// token when created and stores every change the user makes (after a short pause in typing, and
// when editing ends), then hands it to the hub client. The secret store is called on a worker
// thread, never on the GUI thread. When no secret store is available, a note says that the token
// is kept for this session only. The field does not take the keyboard focus by itself.
class HuggingFaceTokenField : public QWidget {
    Q_OBJECT
public:
    static constexpr int storeDelayMs = 400;

    explicit HuggingFaceTokenField(QWidget* parent = nullptr);
    ~HuggingFaceTokenField() override;

    QLineEdit* lineEdit() const { return m_edit; }
    QLabel* noteLabel() const { return m_note; }

signals:
    // The stored token was loaded into the field.
    void loaded();
    // A change was stored (or kept for this run only).
    void stored();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void storeNow();

    QLineEdit* m_edit;
    QLabel* m_note;
    QTimer m_delay;
    bool m_dirty = false;
    QThreadPool* m_worker;
};
