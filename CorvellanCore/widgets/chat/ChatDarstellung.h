#pragma once

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QString>
#include <QWidget>

// Colours and small pieces shared by the chat's views: the materials and fills their boxes are
// drawn with, and a symbol followed by a text.
namespace ChatDarstellung {

// The "regular material" behind the command bar: the window colour, nearly opaque.
QColor regularMaterial(const QPalette& palette);
// The quaternary fill behind code: the text colour, faint.
QColor quaternaerFuellung(const QPalette& palette);
QColor gruen();
// Sets the widget's text colour (window and button text).
void faerben(QWidget* widget, const QColor& farbe);

// A built-in symbol in the given colour followed by a text, both at the label's font.
class SymbolLabel : public QWidget {
public:
    SymbolLabel(const QString& symbol, const QString& text, const QColor& colour, const QFont& font, QWidget* parent = nullptr);
    QLabel* textLabel() const { return m_text; }
    QString symbol() const { return m_symbol; }

private:
    QString m_symbol;
    QLabel* m_text;
};

} // namespace ChatDarstellung
