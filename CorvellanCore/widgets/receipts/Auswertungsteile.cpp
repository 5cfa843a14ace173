/*
 * Builds ready-styled widgets that the caller fills and wires up: the functions connect no signals
 * and keep no state. A caller makes the strip first, passes the layout it gets back to popupWahl
 * for each picker, and puts its content into the layout that flaeche has already installed. Dimmed
 * text gets its colour from the label's palette at the time of creation.
 */
#include "widgets/receipts/Auswertungsteile.h"

#include "widgets/Darstellung.h"
#include "widgets/RoundedBox.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

namespace Auswertungsteile {

// The layout pointer must not be null. It receives the strip's own layout, which the strip owns,
// so the caller adds controls through it but does not delete it.
QWidget* steuerleiste(QWidget* parent, QHBoxLayout** layout)
{
    auto* leiste = new QWidget(parent);
    leiste->setObjectName(QStringLiteral("steuerleiste"));
    // The style's small control size where the style has one, and the smaller control text that
    // goes with it everywhere else.
    leiste->setAttribute(Qt::WA_MacSmallSize);
    leiste->setFont(Darstellung::mitGroesse(11));
    auto* l = new QHBoxLayout(leiste);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(14);
    *layout = l;
    return leiste;
}

QComboBox* popupWahl(QHBoxLayout* leiste, const QString& titel, int breite, const QString& name)
{
    // Made without a parent: adding it to the strip's layout below hands it to the widget that
    // layout belongs to.
    auto* gruppe = new QWidget;
    auto* l = new QHBoxLayout(gruppe);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(6);
    auto* label = new QLabel(titel, gruppe);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Darstellung::sekundaer(pal));
    label->setPalette(pal);
    auto* box = new QComboBox(gruppe);
    box->setObjectName(name);
    box->setAttribute(Qt::WA_MacSmallSize);
    box->setFixedWidth(breite);
    box->setAccessibleName(titel);
    // A mnemonic in the title then moves the keyboard focus to the combo box.
    label->setBuddy(box);
    l->addWidget(label);
    l->addWidget(box);
    leiste->addWidget(gruppe);
    return box;
}

QLabel* leerHinweis(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("leer-hinweis"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Darstellung::sekundaer(pal));
    label->setPalette(pal);
    return label;
}

RoundedBox* flaeche(QWidget* parent)
{
    auto* box = new RoundedBox(parent);
    box->setRadius(8);
    box->setFill(box->palette().color(QPalette::Base), 1.0);
    // Callers reach this layout through the box's layout() and add their content there.
    auto* l = new QVBoxLayout(box);
    l->setContentsMargins(12, 12, 12, 12);
    l->setSpacing(0);
    return box;
}

} // namespace Auswertungsteile
