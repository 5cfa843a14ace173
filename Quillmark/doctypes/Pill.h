#pragma once

#include <QColor>
#include <QWidget>

#include <functional>

class QLabel;
class QToolButton;

// A capsule label for one keyword or tag: the text verbatim and as plain text, on the tint at
// 15 % strength, with a small remove button after it when a remove action is given.
class Pill : public QWidget {
    Q_OBJECT
public:
    Pill(const QString& text, const QColor& tint, std::function<void()> onRemove = {}, QWidget* parent = nullptr);

    QString text() const { return m_text; }
    // Keeps the pill at most `width` wide: a longer text ends in "…" and the whole text becomes
    // the tool tip. A pill that fits shows its text whole and has no tool tip.
    void limitWidth(int width);
    QLabel* label() const { return m_label; }
    // Absent without a remove action.
    QToolButton* removeButton() const { return m_remove; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QColor m_tint;
    QLabel* m_label;
    QToolButton* m_remove = nullptr;
};
