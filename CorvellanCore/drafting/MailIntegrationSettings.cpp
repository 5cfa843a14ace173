#include "drafting/MailIntegrationSettings.h"

#include "foundation/CoreIdentity.h"
#include "foundation/MessageFormat.h"
#include "foundation/Paths.h"
#include "foundation/UserDefaults.h"

#include <QFileInfo>
#include <QHash>
#include <QLockFile>

#include <functional>

namespace {

QHash<QString, std::shared_ptr<MailIntegrationSettings>>& instances()
{
    static QHash<QString, std::shared_ptr<MailIntegrationSettings>> cache;
    return cache;
}

QString ownKey(const QString& key, const QString& projectId)
{
    return key + QLatin1Char('.') + projectId;
}

// One read-modify-write of a map in the app-group defaults: under the file's lock, read anew from
// the file (another application may have written it), changed and written back. A container that
// cannot be created, a lock that is not had within seconds, or a file that does not read as
// defaults leave the mirror as it is.
void changeMirroredMap(const QString& mapKey, const std::function<void(QVariantMap&)>& change)
{
    const QString path = MailIntegrationSettings::appGroupDefaultsPath();
    if (!Paths::ensurePrivateFolder(QFileInfo(path).path()))
        return;
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(5000))
        return;
    UserDefaults shared(path);
    if (!shared.loadError().isEmpty())
        return;
    QVariantMap map = shared.dictionary(mapKey).value_or(QVariantMap());
    change(map);
    shared.setDictionary(mapKey, map);
}

} // namespace

QString MailIntegrationSettings::appGroupDefaultsPath()
{
    return Paths::sharedContainer(CoreIdentity::appGroupId()) + QStringLiteral("/defaults.json");
}

QList<MailReplyPrompt> MailIntegrationSettings::defaultPrompts()
{
    static const std::pair<const char*, const char*> defaults[] = {
        { MessageFormat::catalogueKey("Reply positively (formal)"),
          MessageFormat::catalogueKey("Reply positively and agree to the request. Formal address, friendly and complete.") },
        { MessageFormat::catalogueKey("Reply positively (informal)"),
          MessageFormat::catalogueKey("Reply positively and agree to the request. Informal, personal address, friendly and complete.") },
        { MessageFormat::catalogueKey("Decline politely"),
          MessageFormat::catalogueKey("Decline the request politely, give a short reason and, where possible, offer an alternative.") },
        { MessageFormat::catalogueKey("Ask for details"),
          MessageFormat::catalogueKey("Do not commit yet – ask precise follow-up questions about the details that are still missing.") },
        { MessageFormat::catalogueKey("Confirm receipt briefly"),
          MessageFormat::catalogueKey("Confirm receipt in two or three sentences and announce a substantive reply shortly.") },
        { MessageFormat::catalogueKey("Propose a meeting"),
          MessageFormat::catalogueKey("Suggest a short call or meeting to discuss the matter, offer two time windows.") },
    };
    QList<MailReplyPrompt> prompts;
    for (const auto& [title, prompt] : defaults)
        prompts.append(MailReplyPrompt { QUuid::createUuid(), MessageFormat::localized(title), MessageFormat::localized(prompt) });
    return prompts;
}

MailIntegrationSettings::MailIntegrationSettings(const QString& projectId) : m_projectId(projectId)
{
    const UserDefaults& defaults = UserDefaults::standard();
    const auto boolean = [&](const QString& key) -> std::optional<bool> {
        const QVariant value = defaults.object(key);
        if (value.typeId() == QMetaType::Bool)
            return value.toBool();
        return std::nullopt;
    };
    m_summarizeFirst = boolean(ownKey(summarizeFirstKey, projectId)).value_or(boolean(summarizeFirstKey).value_or(true));
    m_senderProfile = defaults.string(ownKey(senderProfileKey, projectId)).value_or(defaults.string(senderProfileKey).value_or(QString()));
    const auto bytes = defaults.data(ownKey(replyPromptsKey, projectId));
    const auto stored = MailReplyPrompt::listFromJson(bytes ? *bytes : defaults.data(replyPromptsKey).value_or(QByteArray()));
    m_prompts = stored && !stored->isEmpty() ? *stored : defaultPrompts();
    save();
}

std::shared_ptr<MailIntegrationSettings> MailIntegrationSettings::forProject(const QString& projectId)
{
    auto& cache = instances();
    if (const auto it = cache.constFind(projectId); it != cache.constEnd())
        return it.value();
    std::shared_ptr<MailIntegrationSettings> settings(new MailIntegrationSettings(projectId));
    cache.insert(projectId, settings);
    return settings;
}

void MailIntegrationSettings::removeSettings(const QString& projectId)
{
    UserDefaults& defaults = UserDefaults::standard();
    for (const QString& key : { summarizeFirstKey, senderProfileKey, replyPromptsKey })
        defaults.remove(ownKey(key, projectId));
    for (const QString& map : { summarizeFirstMapKey, senderProfileMapKey, replyPromptsMapKey })
        changeMirroredMap(map, [&](QVariantMap& entries) { entries.remove(projectId); });
    instances().remove(projectId);
}

void MailIntegrationSettings::setSummarizeFirst(bool value)
{
    const bool changed = value != m_summarizeFirst;
    m_summarizeFirst = value;
    save();
    if (changed)
        emit summarizeFirstChanged();
}

void MailIntegrationSettings::setSenderProfile(const QString& value)
{
    const bool changed = value != m_senderProfile;
    m_senderProfile = value;
    save();
    if (changed)
        emit senderProfileChanged();
}

void MailIntegrationSettings::setPrompts(const QList<MailReplyPrompt>& value)
{
    const bool changed = value != m_prompts;
    m_prompts = value;
    save();
    if (changed)
        emit promptsChanged();
}

void MailIntegrationSettings::resetToDefaults()
{
    setPrompts(defaultPrompts());
}

void MailIntegrationSettings::save()
{
    UserDefaults& defaults = UserDefaults::standard();
    defaults.setBool(ownKey(summarizeFirstKey, m_projectId), m_summarizeFirst);
    defaults.setString(ownKey(senderProfileKey, m_projectId), m_senderProfile);
    defaults.setData(ownKey(replyPromptsKey, m_projectId), MailReplyPrompt::listToJson(m_prompts));

    changeMirroredMap(summarizeFirstMapKey, [&](QVariantMap& map) { map.insert(m_projectId, m_summarizeFirst); });
    changeMirroredMap(senderProfileMapKey, [&](QVariantMap& map) { map.insert(m_projectId, m_senderProfile); });
    QVariantList pairs;
    for (const MailReplyPrompt& prompt : m_prompts)
        pairs.append(QVariant(QVariantList { prompt.title, prompt.prompt }));
    changeMirroredMap(replyPromptsMapKey, [&](QVariantMap& map) { map.insert(m_projectId, pairs); });
}
