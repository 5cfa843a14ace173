#include "Quillmark/doctypes/SheetVergroesserbar.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QTimer>

namespace SheetVergroesserbar {
namespace {

class Beobachter : public QObject {
public:
    Beobachter(QWidget* inhalt, QSize mindest)
        : QObject(inhalt)
        , m_mindest(mindest)
    {
        inhalt->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            const QSize mindest = m_mindest;
            for (int ms : { 50, 300, 1000 })
                QTimer::singleShot(ms, qApp, [mindest] { anwenden(mindest); });
        }
        return false;
    }

private:
    QSize m_mindest;
};

} // namespace

void einrichten(QWidget* inhalt, QSize mindest)
{
    new Beobachter(inhalt, mindest);
}

void anwenden(QSize mindest)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(w);
        if (!dialog || !dialog->isVisible() || dialog->windowModality() != Qt::WindowModal)
            continue;
        // A fixed-size layout constraint is what keeps a dialog from being resized here.
        if (QLayout* l = dialog->layout(); l && l->sizeConstraint() == QLayout::SetFixedSize)
            l->setSizeConstraint(QLayout::SetDefaultConstraint);
        if (dialog->minimumWidth() < mindest.width() || dialog->minimumHeight() < mindest.height())
            dialog->setMinimumSize(mindest);
        if (dialog->maximumSize() != groesste)
            dialog->setMaximumSize(groesste);
    }
}

} // namespace SheetVergroesserbar
