#include "Quillmark/settings/LocalModelPicker.h"

#include "Quillmark/CuratedMLXModel.h"
#include "Quillmark/settings/DownloadRowState.h"
#include "Quillmark/ui/SegmentedControl.h"
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"
#include "widgets/HuggingFaceTokenField.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

QString text(const char* source)
{
    return QCoreApplication::translate("Settings", source);
}

QLabel* plain(const QString& content, QWidget* parent)
{
    auto* label = new QLabel(content, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QString modelID()
{
    return UserDefaults::standard().string(SettingsKeys::mlxModelID).value_or(CuratedMLXModel::defaultText().id);
}

void clear(QVBoxLayout* layout)
{
    // Rows are rebuilt from a click of one of them: they go once the click has returned.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

QString statusText(const DownloadRow& row)
{
    switch (row.kind) {
    case DownloadRow::Kind::progress: return row.percentText + (row.byteText ? QStringLiteral(" · ") + *row.byteText : QString());
    case DownloadRow::Kind::downloaded: return text("Downloaded");
    case DownloadRow::Kind::download: return QString();
    }
    return QString();
}

} // namespace

LocalModelPicker::LocalModelPicker(LocalModelManager& manager, QWidget* parent) : QWidget(parent), m_manager(manager)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    m_source = new SegmentedControl({ text("Curated"), text("Custom"), text("Local Folder") }, this);
    layout->addWidget(m_source);
    m_sources = new QStackedWidget(this);
    layout->addWidget(m_sources);

    auto* catalog = new QWidget(m_sources);
    m_catalog = new QVBoxLayout(catalog);
    m_catalog->setContentsMargins(0, 0, 0, 0);
    m_sources->addWidget(catalog);

    auto* custom = new QWidget(m_sources);
    auto* customLayout = new QVBoxLayout(custom);
    customLayout->setContentsMargins(0, 0, 0, 0);
    m_query = new QLineEdit(custom);
    m_query->setPlaceholderText(QStringLiteral("mlx-community/…"));
    m_query->setAccessibleName(text("Model ID or search term"));
    customLayout->addWidget(m_query);
    m_hits = new QVBoxLayout;
    customLayout->addLayout(m_hits);
    auto* status = new QHBoxLayout;
    m_customStatus = plain(QString(), custom);
    m_customButton = new QPushButton(custom);
    status->addWidget(m_customStatus, 1);
    status->addWidget(m_customButton);
    customLayout->addLayout(status);
    m_sources->addWidget(custom);

    auto* folder = new QWidget(m_sources);
    auto* folderLayout = new QHBoxLayout(folder);
    folderLayout->setContentsMargins(0, 0, 0, 0);
    m_folderName = plain(text("No folder selected"), folder);
    auto* choose = new QPushButton(text("Choose Folder…"), folder);
    folderLayout->addWidget(m_folderName, 1);
    folderLayout->addWidget(choose);
    m_sources->addWidget(folder);

    m_error = plain(QString(), this);
    m_error->setWordWrap(true);
    m_error->setStyleSheet(QStringLiteral("color: #c81e1e;"));
    layout->addWidget(m_error);
    m_token = new HuggingFaceTokenField(this);
    layout->addWidget(m_token);

    m_search = std::make_unique<HubSearchScheduler<HFModelSearchResult>>(
        [](const QString& query) { return LocalModelManager::searchModels(query); }, makeQtDelayTimer(), [this] { fillHits(); });

    const QStringList sources { QStringLiteral("curated"), QStringLiteral("custom"), QStringLiteral("local") };
    const int stored = std::max(0, int(sources.indexOf(UserDefaults::standard().stringValue(SettingsKeys::mlxModelSource))));
    m_source->setCurrentIndex(stored);
    connect(m_source, &SegmentedControl::currentChanged, this, [this, sources](int index) {
        UserDefaults::standard().setString(SettingsKeys::mlxModelSource, sources.value(index, sources[0]));
        showSource(index);
    });
    connect(m_query, &QLineEdit::textChanged, this, [this](const QString& query) {
        if (const std::optional<QString> id = typedModelId(query))
            UserDefaults::standard().setString(SettingsKeys::mlxModelID, *id);
        m_search->schedule(query);
        refresh();
    });
    connect(m_customButton, &QPushButton::clicked, this, [this] {
        const DownloadRow row = customDownloadRow(modelID(), snapshot(), LocalModelManager::byteProgressText);
        if (row.kind == DownloadRow::Kind::progress)
            m_manager.cancelDownload();
        else if (row.kind == DownloadRow::Kind::downloaded)
            askDelete(modelID());
        else
            askDownload(modelID(), std::nullopt);
    });
    connect(choose, &QPushButton::clicked, this, [this] {
        if (const std::optional<QString> path = m_manager.pickLocalFolder(this))
            m_folderName->setText(QFileInfo(*path).fileName());
    });
    connect(&m_manager, &LocalModelManager::stateChanged, this, [this] { refresh(); });

    if (stored == 1)
        m_query->setText(modelID());
    m_manager.refreshDownloadedState();
    showSource(stored);
}

LocalModelPicker::~LocalModelPicker() = default;

DownloadSnapshot LocalModelPicker::snapshot() const
{
    DownloadSnapshot s;
    s.isDownloading = m_manager.isDownloading();
    s.downloadingModelID = m_manager.downloadingModelID();
    s.progress = m_manager.downloadProgress();
    if (const std::optional<LocalModelManager::Bytes> bytes = m_manager.downloadBytes())
        s.bytes = std::make_pair(bytes->completed, bytes->total);
    s.downloadedModelIDs = m_manager.downloadedModelIDs();
    return s;
}

void LocalModelPicker::showSource(int index)
{
    m_sources->setCurrentIndex(index);
    m_token->setVisible(index != 2);
    if (index == 1 && m_search->results().isEmpty())
        m_search->schedule(m_query->text());
    refresh();
}

void LocalModelPicker::refresh()
{
    m_error->setText(m_manager.downloadError().value_or(QString()));
    m_error->setVisible(m_manager.downloadError().has_value());
    fillCatalog();
    const DownloadRow row = customDownloadRow(modelID(), snapshot(), LocalModelManager::byteProgressText);
    m_customStatus->setText(statusText(row));
    m_customButton->setText(row.kind == DownloadRow::Kind::progress ? text("Cancel")
                            : row.kind == DownloadRow::Kind::downloaded ? text("Remove downloaded model from disk")
                                                                         : text("Download"));
    m_customButton->setEnabled(row.kind == DownloadRow::Kind::progress || row.buttonEnabled);
}

void LocalModelPicker::fillCatalog()
{
    clear(m_catalog);
    const DownloadSnapshot state = snapshot();
    for (const CuratedMLXModel& model : CuratedMLXModel::all()) {
        auto* line = new QWidget;
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(0, 6, 0, 6);
        const bool selected = state.downloadedModelIDs.contains(model.id) && modelID() == model.id;
        auto* name = new QPushButton((selected ? QStringLiteral("● ") : QStringLiteral("○ ")) + model.displayName, line);
        name->setFlat(true);
        name->setToolTip(state.downloadedModelIDs.contains(model.id) ? text("Select this model") : text("Download this model to use it"));
        auto* about = new QVBoxLayout;
        auto* head = new QHBoxLayout;
        head->addWidget(name);
        head->addWidget(plain(model.sizeDescription, line));
        head->addStretch();
        about->addLayout(head);
        QLabel* tagline = plain(text(model.tagline.toUtf8().constData()), line);
        // One line, cut off at its end when the window is narrow.
        tagline->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        tagline->setForegroundRole(QPalette::PlaceholderText);
        about->addWidget(tagline);
        row->addLayout(about, 1);
        const DownloadRow status = catalogDownloadRow(model.id, state, LocalModelManager::byteProgressText);
        auto* action = new QPushButton(line);
        action->setText(status.kind == DownloadRow::Kind::progress ? text("Cancel")
                        : status.kind == DownloadRow::Kind::downloaded ? text("Remove downloaded model from disk")
                                                                        : text("Download"));
        action->setEnabled(status.kind == DownloadRow::Kind::progress || status.buttonEnabled);
        row->addWidget(plain(statusText(status), line));
        row->addWidget(action);
        connect(name, &QPushButton::clicked, this, [this, model] {
            switch (catalogRowClick(model.id, snapshot())) {
            case RowClick::select:
                UserDefaults::standard().setString(SettingsKeys::mlxModelID, model.id);
                UserDefaults::standard().setBool(SettingsKeys::mlxModelIsVision, model.isVision);
                UserDefaults::standard().setBool(SettingsKeys::sendImageToLLM, model.isVision);
                refresh();
                break;
            case RowClick::askDownload: askDownload(model.id, model.sizeDescription); break;
            case RowClick::nothing: break;
            }
        });
        const DownloadRow::Kind kind = status.kind;
        connect(action, &QPushButton::clicked, this, [this, model, kind] {
            if (kind == DownloadRow::Kind::progress)
                m_manager.cancelDownload();
            else if (kind == DownloadRow::Kind::downloaded)
                askDelete(model.id);
            else
                askDownload(model.id, model.sizeDescription);
        });
        m_catalog->addWidget(line);
    }
}

void LocalModelPicker::fillHits()
{
    clear(m_hits);
    if (!m_search->results().isEmpty() && m_query->text().trimmed().isEmpty())
        m_hits->addWidget(plain(text("Most downloaded MLX models on Hugging Face"), this));
    for (const HFModelSearchResult& hit : m_search->results()) {
        auto* button = new QPushButton(hit.downloads >= 1 ? hit.id + QStringLiteral("   ↓ ") + QString::number(hit.downloads) : hit.id,
                                       this);
        button->setFlat(true);
        const QString id = hit.id;
        connect(button, &QPushButton::clicked, this, [this, id] {
            UserDefaults::standard().setString(SettingsKeys::mlxModelID, id);
            m_search->clearResults();
            m_query->setText(id);
        });
        m_hits->addWidget(button);
    }
}

void LocalModelPicker::askDownload(const QString& id, const std::optional<QString>& size)
{
    if (m_manager.isDownloading() || !isDownloadableModelId(id))
        return;
    QString message = QCoreApplication::translate("Settings", "Download %1?").arg(id);
    if (size)
        message += QLatin1Char('\n') + *size;
    QMessageBox box(QMessageBox::Question, text("Download model"), message, QMessageBox::Cancel, this);
    box.setTextFormat(Qt::PlainText);
    QPushButton* yes = box.addButton(text("Download"), QMessageBox::AcceptRole);
    box.exec();
    if (box.clickedButton() == yes)
        m_manager.download(id);
}

void LocalModelPicker::askDelete(const QString& id)
{
    if (m_manager.isDownloading())
        return;
    QMessageBox box(QMessageBox::Warning, text("Remove downloaded model from disk"),
                    QCoreApplication::translate("Settings", "Remove %1 from disk?").arg(id), QMessageBox::Cancel, this);
    box.setTextFormat(Qt::PlainText);
    QPushButton* yes = box.addButton(text("Remove"), QMessageBox::DestructiveRole);
    box.exec();
    if (box.clickedButton() == yes)
        m_manager.deleteModel(id);
}
