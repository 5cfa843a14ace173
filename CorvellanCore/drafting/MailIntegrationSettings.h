#pragma once

#include "drafting/MailReplyPrompt.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

// The mail settings of one knowledge store: whether an incoming mail is summarized first, the
// sender profile, and the reply instructions. They live in the user defaults under keys with the
// store's identifier ("mailSummarizeFirst.<id>" …) and are mirrored into the app-group defaults
// shared with the maker's other applications (maps from store identifier to value under
// "mailSummarizeFirstByProject", "mailSenderProfileByProject" and "mailReplyPromptsByProject").
// Every change saves everything. One instance per store, GUI thread only.
class MailIntegrationSettings : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool summarizeFirst READ summarizeFirst WRITE setSummarizeFirst NOTIFY summarizeFirstChanged)
    Q_PROPERTY(QString senderProfile READ senderProfile WRITE setSenderProfile NOTIFY senderProfileChanged)
public:
    static inline const QString summarizeFirstKey = QStringLiteral("mailSummarizeFirst");
    static inline const QString senderProfileKey = QStringLiteral("mailSenderProfile");
    static inline const QString replyPromptsKey = QStringLiteral("mailReplyPrompts");
    static inline const QString summarizeFirstMapKey = QStringLiteral("mailSummarizeFirstByProject");
    static inline const QString senderProfileMapKey = QStringLiteral("mailSenderProfileByProject");
    static inline const QString replyPromptsMapKey = QStringLiteral("mailReplyPromptsByProject");

    // The store's instance: the cached one, or one read from the defaults (the store's own keys,
    // else the keys without a store, else summarize first, no profile and the six default
    // prompts), saved at once so that its keys and mirror entries exist from then on.
    static std::shared_ptr<MailIntegrationSettings> forProject(const QString& projectId);
    // The six default reply instructions in the current locale's wording, each with a new id.
    static QList<MailReplyPrompt> defaultPrompts();
    // Removes the store's keys and mirror entries and drops its cached instance (one still held
    // elsewhere keeps working and saves again on its next change).
    static void removeSettings(const QString& projectId);
    // The app-group defaults file ("defaults.json" in the running product's app-group container).
    static QString appGroupDefaultsPath();

    const QString& projectId() const { return m_projectId; }
    bool summarizeFirst() const { return m_summarizeFirst; }
    const QString& senderProfile() const { return m_senderProfile; }
    const QList<MailReplyPrompt>& prompts() const { return m_prompts; }

    void setSummarizeFirst(bool value);
    void setSenderProfile(const QString& value);
    void setPrompts(const QList<MailReplyPrompt>& value);
    // A fresh list of the default prompts.
    void resetToDefaults();

signals:
    void summarizeFirstChanged();
    void senderProfileChanged();
    void promptsChanged();

private:
    explicit MailIntegrationSettings(const QString& projectId);
    void save();

    QString m_projectId;
    bool m_summarizeFirst = true;
    QString m_senderProfile;
    QList<MailReplyPrompt> m_prompts;
};
