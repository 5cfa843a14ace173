#pragma once

#include "foundation/LLMProvider.h"

#include <QString>
#include <QWidget>

class ConnectionCheck;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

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
    QLabel* status() const { return m_status; }

private:
    void refresh();
    ConnectionCheck& m_check;
    QPushButton* m_button;
    QLabel* m_status;
};

// The model-name field of an HTTP provider with the button that fetches the provider's list and
// opens the model sheet on success.
class ModelNameRow : public QWidget {
public:
    ModelNameRow(ConnectionCheck& check, const QString& placeholder, QWidget* parent = nullptr);
    QLineEdit* field() const { return m_field; }
    QToolButton* fetchButton() const { return m_fetch; }
    // Shows the stored model of the provider now selected.
    void reload();

private:
    void refresh();
    ConnectionCheck& m_check;
    QLineEdit* m_field;
    QToolButton* m_fetch;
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
    QLabel* m_message;
    QLabel* m_previewCaption;
    QLabel* m_preview;
    bool m_loading = false;
    bool m_error = false;
};
