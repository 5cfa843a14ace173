/*
 * Builds one checkable button per option and leaves the choice to an exclusive button group. The
 * group's ids are the option indexes, so they pass unchanged through currentIndex(),
 * setCurrentIndex() and currentChanged().
 */
#include "widgets/SegmentedControl.h"

#include "widgets/UiText.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QToolButton>

SegmentedControl::SegmentedControl(const QStringList& options, QWidget* parent)
    : QWidget(parent)
    , m_group(new QButtonGroup(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_group->setExclusive(true);
    for (int i = 0; i < options.size(); ++i) {
        auto* button = new QToolButton(this);
        button->setText(UiText::forMnemonic(options[i]));
        button->setCheckable(true);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_group->addButton(button, i);
        layout->addWidget(button);
    }
    if (!options.isEmpty())
        m_group->button(0)->setChecked(true);
    // idClicked follows clicks and not setChecked(), and it also comes when the button already
    // chosen is clicked again.
    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) { emit currentChanged(id); });
}

// -1 when there are no options, as no button is checked then.
int SegmentedControl::currentIndex() const { return m_group->checkedId(); }
int SegmentedControl::count() const { return int(m_group->buttons().size()); }

void SegmentedControl::setCurrentIndex(int index)
{
    // An index without a button gives null and leaves the choice as it is.
    if (auto* button = m_group->button(index)) {
        const QSignalBlocker blocker(m_group);
        button->setChecked(true);
    }
}
