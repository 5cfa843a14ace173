#pragma once

#include "Quillmark/CuratedMLXModel.h"
#include "Quillmark/LocalModelManager.h"
#include "Quillmark/settings/DownloadRowState.h"
#include "Quillmark/settings/HubSearch.h"
#include "widgets/Popover.h"

#include <QHash>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <map>
#include <memory>
#include <optional>
#include <set>

class QAbstractButton;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QScrollArea;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class SegmentedControl;

// A symbol followed by a text, both in one colour; the help text is the widget's tool tip.
class SymbolLabel : public QWidget {
public:
    SymbolLabel(const QString& symbol, const QString& text, const QColor& colour, QWidget* parent = nullptr);
    QString symbol() const { return m_symbol; }
    QString text() const;

private:
    QString m_symbol;
    QLabel* m_text;
};

// One suitability mark of a catalog entry, from the drafting engine's ratings of its identifier.
struct SuitabilityBadge {
    enum class Tint { orange, green };
    QString label;
    QString symbol;
    Tint tint = Tint::orange;
    double opacity = 1.0;
    QString helpText;
    bool operator==(const SuitabilityBadge&) const = default;
};

// The local model choice of the Language Model page: the built-in catalog (narrowed by the
// capabilities a model must have, with suitability marks, download, selection and removal), any
// model of the model hub (typed or searched), or a folder on disk. Everything about files goes
// through the model manager; a download or a removal happens only after the user confirmed it.
class LocalModelPicker : public QWidget {
    Q_OBJECT
public:
    explicit LocalModelPicker(LocalModelManager& manager, QWidget* parent = nullptr);
    ~LocalModelPicker() override;

    // The catalog entries that have every capability asked for, in catalog order.
    static QList<CuratedMLXModel> filteredCuratedModels(const std::set<ModellEigenschaft>& gefordert);
    // Up to two marks, the writing mark first.
    static QList<SuitabilityBadge> abzeichen(const CuratedMLXModel& entry);

    struct Confirmation {
        QString title;
        QString message;
    };
    static Confirmation downloadConfirmation(const std::optional<QString>& modelID, const std::optional<QString>& size);
    // `shared`: the model folder is the one the maker's other applications use as well.
    static Confirmation deleteConfirmation(const std::optional<QString>& modelID, bool shared);

    // Takes over the capability filter another page left with the manager: it replaces the
    // filter, switches to the catalog and is cleared at the manager.
    void consumePendingFilter();

    // The download status of one model as shown now (rebuilt on every change): progress with its
    // cancel button, downloaded with the trash button, or "Download". A catalog row shows the
    // byte line below the percentage; the hub model's row shows both on one line in `percent`.
    struct DownloadStatusView {
        QProgressBar* progress = nullptr;
        QLabel* percent = nullptr;
        QLabel* bytes = nullptr;
        QAbstractButton* cancel = nullptr;
        QWidget* downloaded = nullptr; // "checkmark.circle"; the hub model's row adds "Downloaded"
        QAbstractButton* trash = nullptr;
        QPushButton* download = nullptr;
    };
    // The widgets of one catalog row as shown now.
    struct CatalogRowView : DownloadStatusView {
        QAbstractButton* select = nullptr;
        QLabel* selection = nullptr; // the selection symbol; its accessible name is the symbol's
        QList<SymbolLabel*> badges;
        QAbstractButton* hubPage = nullptr;
    };

    SegmentedControl* sourceControl() const { return m_source; }
    QLineEdit* searchField() const { return m_query; }
    // The status row of the hub model in "mlxModelID" below the search ("Custom").
    DownloadStatusView customStatus() const { return m_customView; }
    QPushButton* customDownloadButton() const { return m_customView.download; }
    // The magnifying glass before the search field.
    QLabel* searchSymbol() const { return m_searchSymbol; }
    const HubSearchScheduler<HFModelSearchResult>& search() const { return *m_search; }
    const std::set<ModellEigenschaft>& gefordert() const { return m_gefordert; }
    std::optional<ModellEigenschaft> erklaerungZu() const { return m_erklaerungZu; }
    QCheckBox* filterToggle(ModellEigenschaft eigenschaft) const { return m_toggles.at(eigenschaft); }
    QToolButton* explanationButton(ModellEigenschaft eigenschaft) const { return m_explainButtons.at(eigenschaft); }
    Popover* explanation() const { return m_explanation; }
    // Identifiers of the catalog rows shown, in order; the no-match text while there are none.
    QStringList shownCatalogIds() const { return m_rowOrder; }
    QLabel* noMatchText() const { return m_noMatch; }
    CatalogRowView catalogRow(const QString& id) const { return m_rows.value(id); }
    // The download or delete confirmation while one is open.
    QMessageBox* confirmation() const { return m_confirmation; }
    std::optional<QString> pendingDownloadID() const { return m_pendingDownloadID; }
    std::optional<QString> pendingDeleteID() const { return m_pendingDeleteID; }

private:
    QWidget* buildFilterBar();
    void setRequired(ModellEigenschaft eigenschaft, bool required);
    void toggleExplanation(ModellEigenschaft eigenschaft);
    void showSource(int index);
    void refresh();
    void fillCatalog();
    QWidget* catalogRowWidget(const CuratedMLXModel& model, const DownloadSnapshot& state);
    // Where a status control stands: in a catalog row (fixed sizes at the row's end) or as the
    // hub model's own row (the bar takes the width, texts on one line).
    enum class StatusPlace { catalogRow, customRow };
    void addStatusControl(QHBoxLayout* into, StatusPlace place, const QString& id, const std::optional<QString>& size,
                          const DownloadRow& status, const DownloadSnapshot& state, DownloadStatusView& view);
    void fillCustomStatus();
    void fillHits();
    void askDownload(const QString& id, const std::optional<QString>& size);
    void askDelete(const QString& id);
    DownloadSnapshot snapshot() const;

    LocalModelManager& m_manager;
    SegmentedControl* m_source;
    QStackedWidget* m_sources;
    QScrollArea* m_scroll;
    QVBoxLayout* m_catalog;
    QLabel* m_noMatch;
    QLineEdit* m_query;
    QVBoxLayout* m_hits;
    QLabel* m_searchSymbol;
    QVBoxLayout* m_customStatus; // holds the one status row widget
    DownloadStatusView m_customView;
    QLabel* m_folderName;
    QLabel* m_error;
    QWidget* m_token;
    std::unique_ptr<HubSearchScheduler<HFModelSearchResult>> m_search;

    std::set<ModellEigenschaft> m_gefordert;
    std::optional<ModellEigenschaft> m_erklaerungZu;
    std::map<ModellEigenschaft, QCheckBox*> m_toggles;
    std::map<ModellEigenschaft, QToolButton*> m_explainButtons;
    QPointer<Popover> m_explanation;
    QStringList m_rowOrder;
    QHash<QString, CatalogRowView> m_rows;

    std::optional<QString> m_pendingDownloadID;
    std::optional<QString> m_pendingDownloadSize;
    std::optional<QString> m_pendingDeleteID;
    QPointer<QMessageBox> m_confirmation;
};

// The images hint of the Language Model page for the system model, which sees no images: an
// orange warning whose link ("quillmark://vision-models") leaves the image-recognition filter
// for the local-model picker and switches the provider to the local model. Links of any other
// scheme go to the desktop.
class ImagesHint : public QWidget {
    Q_OBJECT
public:
    explicit ImagesHint(LocalModelManager& manager, QWidget* parent = nullptr);

    QLabel* label() const { return m_label; }
    // Handles one opened link; true when it was ours.
    static bool openLink(const QString& link, LocalModelManager& manager);

signals:
    // "llmProvider" now holds the local model: the page shows the picker.
    void providerSwitched();

private:
    QLabel* m_label;
};
