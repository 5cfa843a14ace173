#pragma once

#include "Quillmark/LLMClient.h"
#include "foundation/CancellationToken.h"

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

    // The test's own limits for the HTTP providers: it needs seconds, not the minutes a document
    // may take on a server that computes on the CPU. A server that sends nothing for 20 s (also
    // while connecting) fails the test with the HTTP layer's time-out.
    static constexpr int testIdleSeconds = 20;
    static LLMClient::Timeouts testLimits();

    explicit ConnectionCheck(QObject* parent = nullptr);
    // With other limits for the test (tests of the limit itself).
    ConnectionCheck(LLMClient::Timeouts limits, QObject* parent = nullptr);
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
    // Ends the running test: its request is given up, the test shows no result and the pending
    // check stays as it was. Does nothing while no test runs.
    void cancelTest();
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
    enum class Outcome { success, failure, cancelled };
    void finishTest(const QString& fingerprint, Outcome outcome, const QString& text);
    void finishModels(bool success, const QStringList& models, const QString& error);

    LLMClient::Timeouts m_limits;
    bool m_isTesting = false;
    CancellationToken m_testCancel;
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
