#pragma once

#include "content/TagRule.h"

#include <QDialog>

#include <functional>
#include <optional>

class EingabeZeile;
class PillEditorView;
class PromptfeldEditor;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMessageBox;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;
class SegmentedControl;

// The sheet in which one document type is created or edited: name, recognition keywords,
// extraction prompt (as text and as a field table), tags and the fallback flag. It stores
// nothing: Save hands the finished type to `onSave` once and closes; Cancel or Escape close
// without the call. While a type opened without keywords is being named, its keyword follows the
// name until the user edits the keywords.
class DocumentTypeEditorSheet : public QDialog {
    Q_OBJECT
public:
    enum class Reiter { prompt, felder, tags };

    DocumentTypeEditorSheet(const TagRule& rule, bool istNeu, QList<TagRule> andere,
                            std::function<void(const TagRule&)> onSave, QWidget* parent = nullptr);

    // Derived values, computed afresh on every call.
    QStringList stichwoerterEffektiv() const;
    QStringList tagsEffektiv() const;
    bool istGueltig() const;
    std::optional<TagRule> bisherigerAuffangtyp() const;
    int feldAnzahl() const;
    // The prompt templates: the default types' prompts (trimmed, each text once) and the generic one.
    static QList<std::pair<QString, QString>> vorlagen();

    void speichern();
    void vorlageAnwenden(const QString& text);
    void setReiter(Reiter reiter);

    QString prompt() const { return m_prompt; }
    void setPrompt(const QString& prompt);
    bool stichwortFolgtName() const { return m_stichwortFolgtName; }

    QLineEdit* nameFeld() const { return m_name; }
    PillEditorView* keywordEditor() const { return m_keywords; }
    PillEditorView* tagEditor() const { return m_tags; }
    QCheckBox* fallbackBox() const { return m_fallback; }
    QPushButton* saveButton() const { return m_save; }
    QLabel* fallbackWarning() const { return m_warnung; }
    QLabel* keywordHint() const { return m_stichwortHinweis; }
    QToolButton* templateMenu() const { return m_vorlagenMenue; }
    QPlainTextEdit* promptEdit() const { return m_promptText; }
    PromptfeldEditor* fieldEditor() const { return m_feldEditor; }
    // The open replace question, if any.
    QMessageBox* replaceQuestion() const { return m_frage; }

private:
    void nameGeaendert(const QString& name);
    void keywordsGeaendert(const QStringList& keywords);
    void zustandZeigen();

    QString m_id;
    bool m_istNeu;
    QList<TagRule> m_andere;
    std::function<void(const TagRule&)> m_onSave;
    QString m_prompt;
    bool m_stichwortFolgtName;
    std::optional<QString> m_vorlageZumErsetzen;
    Reiter m_reiter = Reiter::prompt;

    QLineEdit* m_name;
    PillEditorView* m_keywords;
    PillEditorView* m_tags;
    QLabel* m_stichwortHinweis;
    SegmentedControl* m_reiterWahl;
    QToolButton* m_vorlagenMenue;
    QStackedWidget* m_seiten;
    QPlainTextEdit* m_promptText;
    PromptfeldEditor* m_feldEditor;
    QLabel* m_erklaerung;
    QCheckBox* m_fallback;
    QPushButton* m_save;
    QLabel* m_warnung;
    QMessageBox* m_frage = nullptr;
};
