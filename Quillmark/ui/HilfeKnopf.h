#pragma once

#include <QToolButton>

class Popover;
class QLabel;

// The small question-mark button beside a label: a click opens a popover with the explanation,
// a second click closes it. The explanation is given already translated and shown as plain text
// in a column 300 wide that grows in height as needed.
class HilfeKnopf : public QToolButton {
    Q_OBJECT
public:
    explicit HilfeKnopf(const QString& text, const QString& kennung = QString(), QWidget* parent = nullptr);

    QString text() const { return m_text; }
    bool isOpen() const { return m_offen; }
    Popover* popover() const { return m_popover; }

    static constexpr int columnWidth = 300;
    static constexpr int margin = 14;

private:
    void toggle();

    QString m_text;
    bool m_offen = false;
    Popover* m_popover = nullptr;
};
