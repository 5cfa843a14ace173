#pragma once

#include "widgets/RoundedBox.h"

class QLabel;
class QVBoxLayout;

// A card the user chooses by clicking it: a title, an optional detail line and optional extra
// content below; a chosen card wears an accent border and a tinted fill.
class ChoiceCard : public RoundedBox {
    Q_OBJECT
public:
    explicit ChoiceCard(const QString& title, const QString& detail = QString(), QWidget* parent = nullptr);

    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    void setDetail(const QString& detail);
    // Extra widgets under the texts (buttons, progress rows).
    QVBoxLayout* body() const { return m_body; }
    QLabel* titleLabel() const { return m_title; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void restyle();

    QLabel* m_title;
    QLabel* m_detail;
    QVBoxLayout* m_body;
    bool m_selected = false;
};
