#pragma once

#include <QLabel>

// A link-styled button: its text in the link colour, underlined under the mouse, a pointing hand;
// a click (or Space/Return with focus) emits clicked(). The text is plain text.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);
    void setLinkText(const QString& text);
    QString linkText() const { return m_text; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void render(bool hovered);
    QString m_text;
};
