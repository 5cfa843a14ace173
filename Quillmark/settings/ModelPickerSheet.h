#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>

class QLineEdit;
class QListWidget;

// The sheet that offers a provider's model identifiers: a search field, one row per identifier
// (the current one with a check mark), "Done" to close without a change. Choosing a row hands
// the identifier to onSelect and closes the sheet. Identifiers are shown as plain text.
class ModelPickerSheet : public QDialog {
public:
    ModelPickerSheet(QStringList models, QString currentValue, std::function<void(const QString&)> onSelect,
                     QWidget* parent = nullptr);

    // The identifiers containing the query (case-insensitive), in the order given; all of them
    // for an empty query. The query is not trimmed.
    static QStringList filtered(const QStringList& models, const QString& query);

    QLineEdit* searchField() const { return m_search; }
    QListWidget* list() const { return m_list; }

private:
    void fill();

    QStringList m_models;
    QString m_currentValue;
    std::function<void(const QString&)> m_onSelect;
    QLineEdit* m_search;
    QListWidget* m_list;
};
