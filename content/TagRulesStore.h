#pragma once

#include "content/AppLanguage.h"
#include "content/TagRule.h"
#include "foundation/FileStamp.h"

#include <QByteArray>
#include <QLatin1String>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// Notices of the document-type store, delivered as Qt signals (the local notification centre).
class TagRulesStoreEvents : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    // Another application changed the shared file (emitted by the shared filing, on the GUI
    // thread); observers reload with TagRulesStore::load().
    void geaendert();
};

// The user's document types: loading, saving, upgrading older stored forms, and matching a type
// to the text the model named. Until the shared filing sets dateiURL the list lives in the user
// defaults ("documentTagRules", "documentTagRulesVersion"); afterwards in that JSON file, an
// envelope {"rules": […], "version": 5} written pretty-printed with sorted keys and replaced
// atomically. Every operation may be called from any thread; nothing is kept between calls but a
// cache of the file's last decoded list, keyed on the file's stamp (time in ns, size, inode).
// Nothing reports an error: what cannot be read yields the defaults and stays on disk as it was.
class TagRulesStore {
public:
    static constexpr int currentVersion = 5;
    static inline const QLatin1String rulesKey { "documentTagRules" };
    static inline const QLatin1String versionKey { "documentTagRulesVersion" };
    // The name of the notice behind TagRulesStoreEvents::geaendert.
    static inline const QLatin1String geaendertName { "com.veltane.dokumenttypen.geaendert" };

    // The current list: the file's when dateiURL is set, else the user defaults'.
    static QList<TagRule> load();
    // Stores the list. True when the store now holds it (written, or already equal byte for
    // byte); false when it could not be stored.
    static bool save(const QList<TagRule>& rules);
    // The list in the user defaults (upgraded when older), else the defaults.
    static QList<TagRule> ladeVorgaben();
    // The default types of the current language with the photo type and the further prompts.
    static QList<TagRule> defaultRules();
    static QList<TagRule> defaultRules(AppLanguage language);
    // Whether the user defaults hold anything under "documentTagRules".
    static bool hatEigeneVorgaben();
    // The file's stamp; nothing when it cannot be read.
    static std::optional<FileStamp> aenderungsdatum(const QString& path);

    // The first type (in list order, keywords in their order) one of whose keywords occurs in
    // the text, both lower-cased and compared in NFC with the Turkish dotted and dotless i taken
    // as i; else the first fallback type; else nothing.
    static std::optional<TagRule> matchRule(const std::optional<QString>& text, const QList<TagRule>& rules);
    static std::optional<TagRule> fallbackRule(const QList<TagRule>& rules);

    // The shared file (set by the shared filing at start-up); setting it empties the cache.
    static std::optional<QString> dateiURL();
    static void setDateiURL(const std::optional<QString>& path);
    // Called after every write that actually replaced the file, on the writing thread.
    static void setNachSichern(std::function<void()> callback);
    static TagRulesStoreEvents& events();

    // Upgrades a list in place from a stored schema version (no change above 4); whether it
    // changed. Old German identifiers are renamed before anything compares identifiers.
    static bool migrate(QList<TagRule>& rules, int fromVersion, AppLanguage language);
    // The list with the photo type before "other" (appended without one), unless one is there.
    static QList<TagRule> mitFoto(QList<TagRule> rules, AppLanguage language);

    // The file's content as the store writes it.
    static QByteArray encodeFile(const QList<TagRule>& rules, int version = currentVersion,
                                 const QJsonObject& otherKeys = QJsonObject());

    // An advisory lock (flock) on the file ".lock" in a folder, held for the object's life, so
    // that two processes do not interleave a read-merge-write of the shared file. Nested locks in
    // one process share the outer one; other threads of the process wait for it.
    class DateiSperre {
    public:
        explicit DateiSperre(const QString& folder);
        ~DateiSperre();
        DateiSperre(const DateiSperre&) = delete;
        DateiSperre& operator=(const DateiSperre&) = delete;
        bool isHeld() const { return m_held; }

    private:
        bool m_held = false;
    };
};
