#include "Quillmark/settings/ConnectionCheck.h"

#include "Quillmark/AppSettings.h"
#include "Quillmark/DebugLog.h"
#include "Quillmark/FoundationModelsClient.h"
#include "Quillmark/LLMClient.h"
#include "Quillmark/LocalModelRoute.h"
#include "foundation/Drosselschutz.h"
#include "foundation/LLMError.h"
#include "foundation/LogManager.h"
#include "foundation/MessageFormat.h"
#include "content/ModelListService.h"
#include "foundation/SettingsKeys.h"
#include "foundation/Text.h"
#include "foundation/UserDefaults.h"
#include "platform/Crypto.h"
#include "platform/HttpClient.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QPointer>
#include <QThreadPool>

namespace {

// The user-facing text of any error the clients and the list service throw.
QString userMessage(const std::exception& error)
{
    if (const auto* llm = dynamic_cast<const LLMError*>(&error))
        return llm->errorDescription();
    if (const auto* http = dynamic_cast<const HttpError*>(&error))
        return http->errorDescription();
    if (const auto* local = dynamic_cast<const LocalModelUnavailableError*>(&error))
        return local->errorDescription();
    return QString::fromUtf8(error.what());
}

// Runs `work` on the GUI thread once the receiver still exists there; a receiver deleted in the
// meantime drops it. The check runs on the GUI thread, where the window deletes its objects.
template <typename Work>
void deliver(const QPointer<ConnectionCheck>& receiver, Work work)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [receiver, work = std::move(work)]() mutable {
            if (receiver)
                work(*receiver);
        },
        Qt::QueuedConnection);
}

QString keyHash(const QString& key)
{
    if (key.isEmpty())
        return QString();
    return QString::fromLatin1(Crypto::sha256(key.toUtf8()).toHex().left(16));
}

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

bool isConnectionKey(const QString& key)
{
    static const QStringList keys {
        SettingsKeys::provider, SettingsKeys::ollamaURL, SettingsKeys::ollamaModel, SettingsKeys::lmstudioURL,
        SettingsKeys::lmstudioModel, SettingsKeys::lmstudioAPIKey, SettingsKeys::openrouterAPIKey,
        SettingsKeys::openrouterModel, SettingsKeys::openrouterProviderOnly, SettingsKeys::openrouterAllowFallbacks,
        SettingsKeys::ollamaExtraParams, SettingsKeys::lmstudioExtraParams, SettingsKeys::openrouterExtraParams,
        SettingsKeys::openaiAPIKey, SettingsKeys::openaiModel, SettingsKeys::openaiExtraParams,
        SettingsKeys::anthropicAPIKey, SettingsKeys::anthropicModel, SettingsKeys::anthropicExtraParams,
        SettingsKeys::mlxModelID, SettingsKeys::sendImageToLLM,
    };
    return keys.contains(key);
}

} // namespace

QString connectionConfigFingerprint()
{
    const AppSettings s = AppSettings::stored();
    const QStringList parts {
        UserDefaults::standard().stringValue(SettingsKeys::provider),
        s.ollamaURL,
        s.ollamaModel,
        s.lmstudioURL,
        s.lmstudioModel,
        keyHash(s.lmstudioAPIKey),
        keyHash(s.openrouterAPIKey),
        s.openrouterModel,
        s.openrouterProviderOnly,
        flag(s.openrouterAllowFallbacks),
        s.ollamaExtraParams,
        s.lmstudioExtraParams,
        s.openrouterExtraParams,
        keyHash(s.openaiAPIKey),
        s.openaiModel,
        s.openaiExtraParams,
        keyHash(s.anthropicAPIKey),
        s.anthropicModel,
        s.anthropicExtraParams,
        s.mlxModelID,
        flag(s.sendImageToLLM),
    };
    return parts.join(QLatin1Char('|'));
}

QString ConnectionCheck::testPrompt()
{
    return QStringLiteral("Respond only with the word OK.");
}

LLMClient::Timeouts ConnectionCheck::testLimits()
{
    LLMClient::Timeouts limits;
    limits.connectSeconds = testIdleSeconds;
    limits.idleSeconds = testIdleSeconds;
    return limits;
}

ConnectionCheck::ConnectionCheck(QObject* parent) : ConnectionCheck(testLimits(), parent) {}

ConnectionCheck::ConnectionCheck(LLMClient::Timeouts limits, QObject* parent) : QObject(parent), m_limits(limits) {}

ConnectionCheck::~ConnectionCheck()
{
    QObject::disconnect(m_defaultsConnection);
}

void ConnectionCheck::setShowModelSheet(bool show)
{
    if (m_showModelSheet == show)
        return;
    m_showModelSheet = show;
    emit stateChanged();
}

void ConnectionCheck::setObserving(bool observing)
{
    if (observing == m_observing)
        return;
    m_observing = observing;
    QObject::disconnect(m_defaultsConnection);
    if (!observing)
        return;
    m_seenFingerprint = connectionConfigFingerprint();
    // The settings file reports changes on the writing thread; the comparison runs here.
    m_defaultsConnection = connect(
        &UserDefaults::standard(), &UserDefaults::valueChanged, this,
        [this](const QString& key) {
            if (isConnectionKey(key))
                settingsEdited();
        },
        Qt::QueuedConnection);
}

void ConnectionCheck::settingsEdited()
{
    if (!m_observing)
        return;
    const QString now = connectionConfigFingerprint();
    if (now == m_seenFingerprint)
        return;
    m_seenFingerprint = now;
    m_pending = true;
    m_testResult.reset();
    emit stateChanged();
}

void ConnectionCheck::testConnection()
{
    if (m_isTesting)
        return;
    m_isTesting = true;
    m_testResult.reset();
    m_testCancel = CancellationToken();
    emit stateChanged();
    const QString fingerprint = connectionConfigFingerprint();
    LogManager::shared().log(MessageFormat::localized("Connection test started …"), LogLevel::info);

    const QPointer<ConnectionCheck> receiver(this);
    QThreadPool::globalInstance()->start([receiver, fingerprint, limits = m_limits, cancel = m_testCancel] {
        Outcome outcome = Outcome::failure;
        QString text;
        Drosselschutz::waehrend(QStringLiteral("language model"), [&] {
            const AppSettings settings = AppSettings::current();
            const QString user = testPrompt();
            DebugLog::write(QStringLiteral("REQUEST"),
                            DebugLog::requestDescription(settings, std::nullopt, user, std::nullopt, QStringLiteral("image/jpeg")));
            try {
                CoreChatResult result;
                switch (settings.provider) {
                case LLMProvider::appleIntelligence:
                    result = FoundationModelsClient::shared().chatDetailed(std::nullopt, user, std::nullopt, cancel);
                    break;
                case LLMProvider::localMLX:
                    result = LocalModelRoute::client()->chatDetailed(std::nullopt, user, std::nullopt, QStringLiteral("image/jpeg"), {},
                                                                     {}, cancel);
                    break;
                default: {
                    // The client document naming uses, with the test's own limits.
                    LLMClient client(HttpClient::shared(), limits);
                    result = client.chatViaHTTPDetailed(settings, std::nullopt, user, std::nullopt, QStringLiteral("image/jpeg"), {}, {},
                                                        cancel);
                    break;
                }
                }
                DebugLog::write(QStringLiteral("RESPONSE"), result.text);
                outcome = Outcome::success;
                text = result.text;
            } catch (const std::exception& error) {
                DebugLog::write(QStringLiteral("ERROR"), DebugLog::errorDescription(error));
                // Whatever a client throws once the user cancelled (its own word for it) ends
                // the test as cancelled.
                outcome = cancel.isCancelled() ? Outcome::cancelled : Outcome::failure;
                text = userMessage(error);
            }
        });
        deliver(receiver, [fingerprint, outcome, text](ConnectionCheck& check) { check.finishTest(fingerprint, outcome, text); });
    });
}

void ConnectionCheck::cancelTest()
{
    if (m_isTesting)
        m_testCancel.cancel();
}

void ConnectionCheck::finishTest(const QString& fingerprint, Outcome outcome, const QString& text)
{
    m_isTesting = false;
    if (outcome == Outcome::cancelled) {
        // Not a completed test: no result, and a pending check stays pending.
        emit stateChanged();
        LogManager::shared().log(MessageFormat::localized("Connection test cancelled."), LogLevel::info);
        return;
    }
    const bool success = outcome == Outcome::success;
    if (success)
        m_testResult = MessageFormat::fmt(MessageFormat::localized("✅ Connection successful. Response: %@"),
                                          Unicode::graphemePrefix(text, shownAnswerLength));
    else
        m_testResult = QStringLiteral("❌ ") + text;
    const QString now = connectionConfigFingerprint();
    if (now == fingerprint)
        m_pending = false;
    emit stateChanged();
    if (success)
        LogManager::shared().log(MessageFormat::localized("Connection test successful."), LogLevel::success);
    else
        LogManager::shared().log(MessageFormat::fmt(MessageFormat::localized("Connection test failed: %@"), text),
                                 LogLevel::error);
}

void ConnectionCheck::loadModels()
{
    if (m_isLoadingModels)
        return;
    m_isLoadingModels = true;
    m_modelLoadError.reset();
    emit stateChanged();
    LogManager::shared().log(MessageFormat::localized("Fetching models …"), LogLevel::info);

    const QPointer<ConnectionCheck> receiver(this);
    QThreadPool::globalInstance()->start([receiver] {
        try {
            // The snapshot is taken here: its first reading of the secret store must not block the window.
            const AppSettings settings = AppSettings::current();
            const QStringList models = ModelListService::fetchModels(settings.modelsURL(), settings.apiKey(),
                                                                     settings.provider == LLMProvider::anthropic);
            deliver(receiver, [models](ConnectionCheck& check) { check.finishModels(true, models, QString()); });
        } catch (const std::exception& error) {
            const QString message = userMessage(error);
            deliver(receiver, [message](ConnectionCheck& check) { check.finishModels(false, {}, message); });
        }
    });
}

void ConnectionCheck::finishModels(bool success, const QStringList& models, const QString& error)
{
    m_isLoadingModels = false;
    if (success) {
        m_availableModels = models;
        if (models.isEmpty())
            m_modelLoadError = MessageFormat::localized("The server reported no models.");
        else
            m_showModelSheet = true;
        emit stateChanged();
        return;
    }
    m_modelLoadError = error;
    emit stateChanged();
    LogManager::shared().log(MessageFormat::fmt(MessageFormat::localized("Models could not be fetched: %@"), error),
                             LogLevel::error);
}

std::optional<QString> plainHttpKeyWarning(const AppSettings& settings)
{
    if (!settings.headerKey())
        return std::nullopt;
    const std::optional<QUrl> url = settings.endpointURL();
    if (!url || url->scheme() != QLatin1String("http"))
        return std::nullopt;
    const QString host = url->host();
    const QHostAddress address(host);
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || address.isLoopback())
        return std::nullopt;
    return MessageFormat::fmt(
        MessageFormat::localized("The API key is sent unencrypted (http://) to %@. Use https:// for servers on other computers."),
        host);
}
