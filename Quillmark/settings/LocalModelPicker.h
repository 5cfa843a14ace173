#pragma once

#include "Quillmark/LocalModelManager.h"
#include "Quillmark/settings/DownloadRowState.h"
#include "Quillmark/settings/HubSearch.h"

#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class SegmentedControl;

// The local model choice of the Language Model page: the built-in catalog with download,
// selection and removal, any model of the model hub (typed or searched), or a folder on disk.
// Everything about files goes through the model manager; a download starts only after the
// user confirmed it.
class LocalModelPicker : public QWidget {
public:
    explicit LocalModelPicker(LocalModelManager& manager, QWidget* parent = nullptr);
    ~LocalModelPicker() override;

    SegmentedControl* sourceControl() const { return m_source; }
    QLineEdit* searchField() const { return m_query; }
    QPushButton* customDownloadButton() const { return m_customButton; }
    const HubSearchScheduler<HFModelSearchResult>& search() const { return *m_search; }

private:
    void showSource(int index);
    void refresh();
    void fillCatalog();
    void fillHits();
    void askDownload(const QString& id, const std::optional<QString>& size);
    void askDelete(const QString& id);
    DownloadSnapshot snapshot() const;

    LocalModelManager& m_manager;
    SegmentedControl* m_source;
    QStackedWidget* m_sources;
    QVBoxLayout* m_catalog;
    QLineEdit* m_query;
    QVBoxLayout* m_hits;
    QLabel* m_customStatus;
    QPushButton* m_customButton;
    QLabel* m_folderName;
    QLabel* m_error;
    QWidget* m_token;
    std::unique_ptr<HubSearchScheduler<HFModelSearchResult>> m_search;
};
