#pragma once

#include <QLineEdit>

// A one-line entry whose Return key belongs to the entry: it reports `zeilenEnde` and keeps the
// key from reaching the window, so Return commits what is being typed without also pressing the
// sheet's default button. Optionally as wide as its text or placeholder.
class EingabeZeile : public QLineEdit {
    Q_OBJECT
public:
    explicit EingabeZeile(QWidget* parent = nullptr);

    void setWieInhalt(bool an);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void zeilenEnde();
    void fokusVerloren();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_wieInhalt = false;
};
