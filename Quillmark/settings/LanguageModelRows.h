#pragma once

#include "foundation/LLMError.h"
#include "foundation/LLMProvider.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>

class ConnectionCheck;
class ImagesHint;
class LocalModelManager;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

// The stored provider text; nothing stored means the local model, as for every reader.
QString storedProviderText();

// The settings key of the stored provider's model ("mlxModelID", "ollamaModel", …); empty for
// the system model and for a stored text that names no provider, whose model is the constant
// "Apple Intelligence".
QString currentModelKey(const QString& storedProvider);
// The model the model row and the model sheet show for the stored provider.
QString currentModel();
// Writes through the current model binding (dropped for the system model).
void setCurrentModel(const QString& model);

// "Test AI model connection" with the result or "Check pending" beside it, following a
// ConnectionCheck. Every text is plain text.
class ConnectionTestRow : public QWidget {
public:
    explicit ConnectionTestRow(ConnectionCheck& check, QWidget* parent = nullptr);
    QPushButton* button() const { return m_button; }
    // Shown only while a test runs; ends it.
    QPushButton* cancelButton() const { return m_cancel; }
    QLabel* status() const { return m_status; }
    // The orange symbol before "Check pending", shown only with it.
    QLabel* pendingSymbol() const { return m_pendingSymbol; }

private:
    void refresh();
    ConnectionCheck& m_check;
    QPushButton* m_button;
    QPushButton* m_cancel;
    QLabel* m_pendingSymbol;
    QLabel* m_status;
};

// The model-name field of an HTTP provider with the button that fetches the provider's list and
// opens the model sheet on success.
class ModelNameRow : public QWidget {
public:
    ModelNameRow(ConnectionCheck& check, const QString& placeholder, QWidget* parent = nullptr);
    QLineEdit* field() const { return m_field; }
    QToolButton* fetchButton() const { return m_fetch; }
    // Stands in for the fetch button's symbol while the list is fetched.
    QWidget* busyIndicator() const { return m_busy; }
    // Shows the stored model of the provider now selected.
    void reload();

private:
    void refresh();
    ConnectionCheck& m_check;
    QLineEdit* m_field;
    QToolButton* m_fetch;
    QWidget* m_busy;
    bool m_sheetOpen = false;
};

// "Context window (tokens)": the provider's override, stored as typed (digits only).
class ContextWindowOverrideRow : public QWidget {
public:
    explicit ContextWindowOverrideRow(LLMProvider provider, QWidget* parent = nullptr);
    void setProvider(LLMProvider provider);
    LLMProvider provider() const { return m_provider; }
    QLineEdit* field() const { return m_field; }

private:
    LLMProvider m_provider;
    QLineEdit* m_field;
    bool m_loading = false;
};

// The editor of the stored provider's extra parameters with its verdict: a red outline and the
// message while the text does not parse, else the preview of what every request carries.
class ExtraParametersEditor : public QWidget {
public:
    explicit ExtraParametersEditor(QWidget* parent = nullptr);
    // Shows the text of the provider now selected.
    void reload();
    QPlainTextEdit* editor() const { return m_editor; }
    QLabel* message() const { return m_message; }
    QLabel* preview() const { return m_preview; }
    bool showsError() const { return m_error; }

private:
    void check();
    QPlainTextEdit* m_editor;
    QLabel* m_messageSymbol;
    QLabel* m_message;
    QLabel* m_previewCaption;
    QLabel* m_preview;
    bool m_loading = false;
    bool m_error = false;
};

// How the page shows the availability of the system's on-device model: a line with a symbol.
struct SystemModelStatus {
    QString text;
    QString symbol;
    QColor colour; // invalid: the secondary colour
    bool operator==(const SystemModelStatus&) const = default;
};
SystemModelStatus systemModelStatus(SystemModelAvailability availability);

// The system model's status line, asked afresh each time it comes on screen.
class SystemModelStatusRow : public QWidget {
public:
    explicit SystemModelStatusRow(QWidget* parent = nullptr);
    QLabel* label() const { return m_text; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    QLabel* m_symbol;
    QLabel* m_text;
};

// The footer of the page's first section for the stored provider; empty when it has none.
QString providerFooter(const QString& storedProvider);

// The images switch and the text-recognition switch of the Language Model page with their
// footers. They follow the stored provider, the local model's image flag and whether its
// download lacks the image processor's files. While shown, a model that cannot see images stores
// both options as off: when the rows come on screen, and whenever the condition turns true.
class ImageOptionsRows : public QWidget {
public:
    explicit ImageOptionsRows(LocalModelManager& manager, QWidget* parent = nullptr);
    QCheckBox* images() const { return m_images; }
    QCheckBox* refine() const { return m_refine; }
    // The footer line under the images switch; the system model shows the hint instead (null
    // for every other provider).
    QLabel* imagesFooter() const { return m_footer; }
    ImagesHint* hint() const { return m_hint; }
    // "Needs the switch above …" under the text-recognition switch.
    QLabel* needsImageLine() const { return m_needsImage; }
    // Called after the hint's link stored the local model as provider.
    void setOnProviderSwitched(std::function<void()> action) { m_onProviderSwitched = std::move(action); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    bool noImageCondition() const;
    void storeOptionsOff();

    LocalModelManager& m_manager;
    QCheckBox* m_images;
    QCheckBox* m_refine;
    QLabel* m_footerSymbol;
    QLabel* m_footer;
    QVBoxLayout* m_hintSlot;
    ImagesHint* m_hint = nullptr;
    QLabel* m_needsImage;
    QWidget* m_needsImageRow; // the line with its "info.circle"
    bool m_noImage = false;
    std::function<void()> m_onProviderSwitched;
};
