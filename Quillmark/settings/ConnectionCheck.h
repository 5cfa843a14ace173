#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

// The connection settings as one comparable text: the stored provider text and the twenty
// further settings that decide how a model request is made, joined by "|". Access keys enter
// only as a hash, so the value may be kept in memory without holding a key.
QString connectionConfigFingerprint();

struct AppSettings;
// A warning line when the snapshot's provider would send its access key over plain http to a
// host other than this computer; nothing otherwise.
std::optional<QString> plainHttpKeyWarning(const AppSettings& settings);

// The connection test and the provider model list of the Language Model page, with the view
// state both share. Lives on the GUI thread and belongs to the settings window: the network and
// model work runs on worker threads, and a result that arrives after the window (and so this
// object) is gone is dropped.
class ConnectionCheck : public QObject {
    Q_OBJECT
public:
    // The word the test asks the model to answer with.
    static QString testPrompt();
    // How much of the answer the success line shows (characters as the user sees them).
    static constexpr int shownAnswerLength = 60;

    explicit ConnectionCheck(QObject* parent = nullptr);
    ~ConnectionCheck() override;

    bool isTesting() const { return m_isTesting; }
    std::optional<QString> testResult() const { return m_testResult; }
    bool connectionCheckPending() const { return m_pending; }
    bool isLoadingModels() const { return m_isLoadingModels; }
    std::optional<QString> modelLoadError() const { return m_modelLoadError; }
    QStringList availableModels() const { return m_availableModels; }
    bool showModelSheet() const { return m_showModelSheet; }
    void setShowModelSheet(bool show);

    // Starts one connection test through the client document naming uses; returns at once. Does
    // nothing while a test runs.
    void testConnection();
    // Starts one fetch of the provider's model list; returns at once. Does nothing while one runs.
    void loadModels();

    // While observing, every change of the connection settings (a stored setting, or a key
    // written followed by settingsEdited()) raises the pending check and clears the last result.
    // Starting to observe takes the current settings as the unchanged state.
    void setObserving(bool observing);
    bool isObserving() const { return m_observing; }
    // Compares the settings with the last seen state; the page calls it after writing a key to
    // the secret store, which the settings file does not see.
    void settingsEdited();

signals:
    void stateChanged();

private:
    void finishTest(const QString& fingerprint, bool success, const QString& text);
    void finishModels(bool success, const QStringList& models, const QString& error);

    bool m_isTesting = false;
    std::optional<QString> m_testResult;
    bool m_pending = false;
    bool m_isLoadingModels = false;
    std::optional<QString> m_modelLoadError;
    QStringList m_availableModels;
    bool m_showModelSheet = false;
    bool m_observing = false;
    QString m_seenFingerprint;
    QMetaObject::Connection m_defaultsConnection;
};
