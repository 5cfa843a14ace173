#pragma once

#include <QColor>
#include <QWidget>

#include <functional>

class QLabel;
class QToolButton;

// A capsule label for one keyword or Finder tag: the text verbatim and as plain text, on the
// tint at 15 % strength, with a small remove button after it when a remove action is given.
class Pill : public QWidget {
    Q_OBJECT
public:
    Pill(const QString& text, const QColor& tint, std::function<void()> onRemove = {}, QWidget* parent = nullptr);

    QString text() const;
    QLabel* label() const { return m_label; }
    // Absent without a remove action.
    QToolButton* removeButton() const { return m_remove; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_tint;
    QLabel* m_label;
    QToolButton* m_remove = nullptr;
};
