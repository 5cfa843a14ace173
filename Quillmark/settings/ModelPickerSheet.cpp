#include "Quillmark/settings/ModelPickerSheet.h"

#include "Quillmark/settings/LocalModelPickerSymbols.h"
#include "foundation/Text.h"
#include "foundation/MessageFormat.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

ModelPickerSheet::ModelPickerSheet(QStringList models, QString currentValue, std::function<void(const QString&)> onSelect,
                                   QWidget* parent)
    : QDialog(parent), m_models(std::move(models)), m_currentValue(std::move(currentValue)), m_onSelect(std::move(onSelect))
{
    setWindowTitle(MessageFormat::localized("Select Model"));
    setFixedSize(420, 480);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(16, 16, 16, 8);
    auto* title = new QLabel(MessageFormat::localized("Select Model"));
    QFont headline = title->font();
    headline.setBold(true);
    title->setFont(headline);
    header->addWidget(title);
    header->addStretch();
    auto* done = new QPushButton(MessageFormat::localized("Done"));
    done->setDefault(true);
    done->setAutoDefault(true);
    connect(done, &QPushButton::clicked, this, &QDialog::reject);
    header->addWidget(done);
    layout->addLayout(header);

    auto* searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(16, 0, 16, 8);
    m_search = new QLineEdit;
    m_search->setPlaceholderText(MessageFormat::localized("Search …"));
    searchRow->addWidget(m_search);
    layout->addLayout(searchRow);

    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    layout->addWidget(divider);

    m_list = new QListWidget;
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setUniformItemSizes(true);
    layout->addWidget(m_list, 1);

    connect(m_search, &QLineEdit::textChanged, this, &ModelPickerSheet::fill);
    // Return in the search field closes the sheet, as "Done" does.
    connect(m_search, &QLineEdit::returnPressed, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const QString id = item->data(Qt::UserRole).toString();
        if (m_onSelect)
            m_onSelect(id);
        accept();
    });
    fill();
}

QStringList ModelPickerSheet::filtered(const QStringList& models, const QString& query)
{
    if (query.isEmpty())
        return models;
    QStringList kept;
    for (const QString& id : models)
        if (Unicode::containsIgnoringCase(id, query))
            kept.append(id);
    return kept;
}

void ModelPickerSheet::fill()
{
    m_list->clear();
    const QIcon check = LocalModelPickerSymbols::icon(QStringLiteral("checkmark"), m_list->palette().color(QPalette::PlaceholderText));
    for (const QString& id : filtered(m_models, m_search->text())) {
        // A list item draws its text as plain text: names from the server never become markup.
        auto* item = new QListWidgetItem(id, m_list);
        item->setData(Qt::UserRole, id);
        if (id == m_currentValue)
            item->setIcon(check);
        else
            item->setIcon(QIcon());
    }
}
