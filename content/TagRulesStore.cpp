/*
 * Loads, saves, upgrades and matches the list of document types, which lives in a JSON file or in
 * the user defaults. load() and save() choose by dateiURL(): a set location leads to ladeDatei()
 * and schreibeDatei(), with a cache and an advisory lock, and none leads to ladeVorgaben() and
 * speichereVorgaben(). Both loaders bring older lists up to date through migrate(), and load()
 * saves a list that was changed by it. Content that does not decode yields the default rules. The
 * location and the save callback share one mutex; the cache and the lock have their own.
 */
#include "content/TagRulesStore.h"

#include "content/LocalizedContent.h"
#include "content/PhotoTypeDefaults.h"
#include "content/WeitereAuslesePrompts.h"
#include "foundation/JsonWriter.h"
#include "foundation/LogManager.h"
#include "foundation/MessageFormat.h"
#include "foundation/Paths.h"
#include "foundation/Text.h"
#include "foundation/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QSaveFile>

#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <unistd.h>

namespace {

// -- process-wide state -----------------------------------------------------------------------

QMutex& stateMutex()
{
    // Function-local statics are built on first use, so these accessors work whatever the order in
    // which static objects of other files are set up. fileLocation() and afterSave() are to be
    // used with this mutex held.
    static QMutex mutex;
    return mutex;
}
std::optional<QString>& fileLocation()
{
    static std::optional<QString> location;
    return location;
}
std::function<void()>& afterSave()
{
    static std::function<void()> callback;
    return callback;
}

// The cache of the file's last decoded list. A hit needs the same location and a known, equal
// stamp.
class Zwischenspeicher {
public:
    void leeren()
    {
        QMutexLocker lock(&m_schloss);
        m_url.reset();
        m_stand.reset();
        m_regeln.reset();
    }
    std::optional<QList<TagRule>> wert(const QString& url, const std::optional<FileStamp>& stand)
    {
        QMutexLocker lock(&m_schloss);
        // The test for a missing stamp is needed because two empty optionals compare equal:
        // without it, a list stored without a stamp would be served for a file whose state is
        // unknown.
        if (m_url != url || !stand || m_stand != stand)
            return std::nullopt;
        return m_regeln;
    }
    void setze(const QList<TagRule>& regeln, const QString& url, const std::optional<FileStamp>& stand)
    {
        // The three members change under one lock, so a reader never pairs a list with another
        // file's stamp.
        QMutexLocker lock(&m_schloss);
        m_regeln = regeln;
        m_url = url;
        m_stand = stand;
    }

private:
    QMutex m_schloss;
    std::optional<QString> m_url;
    std::optional<FileStamp> m_stand;
    std::optional<QList<TagRule>> m_regeln;
};

Zwischenspeicher& zwischenspeicher()
{
    static Zwischenspeicher cache;
    return cache;
}

// -- decoding ---------------------------------------------------------------------------------

// The file's envelope: its version, its rules and the keys this version does not know.
struct Huelle {
    int version = TagRulesStore::currentVersion;
    QList<TagRule> rules;
    QJsonObject otherKeys;
};

std::optional<Huelle> decodeFile(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    if (document.isObject()) {
        QJsonObject object = document.object();
        // take() removes the two known keys, so what remains in the object is what the envelope
        // carries along as otherKeys.
        const QJsonValue version = object.take(QLatin1String("version"));
        const QJsonValue rules = object.take(QLatin1String("rules"));
        const double number = version.toDouble();
        // 3 and 3.0 pass; 3.5, 2e9, a text and a missing version fail the file. The bound keeps
        // the cast to int within range.
        if (!version.isDouble() || number != std::trunc(number) || std::fabs(number) > 1e9)
            return std::nullopt;
        std::optional<QList<TagRule>> list = TagRule::listFromJson(rules);
        if (!list)
            return std::nullopt;
        return Huelle { int(number), std::move(*list), object };
    }
    // A bare array of types is read as the current version.
    if (std::optional<QList<TagRule>> list = TagRule::listFromJson(document.array()); document.isArray() && list)
        return Huelle { TagRulesStore::currentVersion, std::move(*list), QJsonObject() };
    return std::nullopt;
}

// The older form of the settings: a map from type identifier to its tags.
std::optional<QHash<QString, QStringList>> decodeTagMap(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    // An empty object gives an empty map, not a failure; one value that is not an array of texts
    // fails the whole map.
    QHash<QString, QStringList> map;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it.value().isArray())
            return std::nullopt;
        QStringList tags;
        for (const QJsonValue& tag : it.value().toArray()) {
            if (!tag.isString())
                return std::nullopt;
            tags.append(tag.toString());
        }
        map.insert(it.key(), tags);
    }
    return map;
}

// Accepts the same two forms that ladeVorgaben() reads. speichereVorgaben() relies on this to tell
// whether a backup is needed, so a form added there belongs here too.
bool decodesAsSettings(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return false;
    return (document.isArray() && TagRule::listFromJson(document.array())) || decodeTagMap(bytes);
}

// -- keeping what cannot be read --------------------------------------------------------------

// Writes the bytes to "<base>.bak" (or ".bak.2", ".bak.3" … when taken) and returns its path;
// empty when that failed.
QString keepBackup(const QString& base, const QByteArray& bytes)
{
    QString path = base + QStringLiteral(".bak");
    // With "x.bak" and "x.bak.2" present, n reaches 3 and the copy becomes "x.bak.3"; an existing
    // backup is not overwritten.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = base + QStringLiteral(".bak.") + QString::number(n);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return QString();
    return path;
}

// -- the file ---------------------------------------------------------------------------------

QList<TagRule> ladeDatei(const QString& path);

bool schreibeDatei(const QList<TagRule>& rules, const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!Paths::ensurePrivateFolder(folder))
        return false;
    // Held until the function returns, so that reading the current file, merging its envelope and
    // replacing it form one step for everyone who takes this lock. The callback below still runs
    // under it.
    TagRulesStore::DateiSperre lock(folder);

    // A file of a newer version keeps its version and whatever this version does not know; an
    // unreadable file is kept as a copy before it is replaced.
    int version = TagRulesStore::currentVersion;
    QJsonObject otherKeys;
    QFile current(path);
    std::optional<QByteArray> currentBytes;
    if (current.open(QIODevice::ReadOnly))
        currentBytes = current.readAll();
    current.close();
    if (currentBytes) {
        if (std::optional<Huelle> envelope = decodeFile(*currentBytes)) {
            // A file at version 9 stays at 9 when currentVersion is lower; a file with a lower
            // version is raised to currentVersion.
            version = std::max(version, envelope->version);
            otherKeys = envelope->otherKeys;
        } else if (!currentBytes->isEmpty()) {
            // Reached for content that does not decode. A file of zero bytes holds nothing to keep
            // and is replaced without a copy. If the copy fails, the save is given up and the file
            // stays as it is.
            const QString backup = keepBackup(path, *currentBytes);
            if (backup.isEmpty()) {
                LogManager::shared().log(MessageFormat::localizedFormat(
                    "Document types: the unreadable file %@ could not be copied and was not replaced.", path), LogLevel::error);
                return false;
            }
            LogManager::shared().log(MessageFormat::localizedFormat(
                "Document types: the unreadable file %1$@ was kept as %2$@ before it was replaced.", path, backup), LogLevel::warning);
        }
    }

    const QByteArray bytes = TagRulesStore::encodeFile(rules, version, otherKeys);
    // Unchanged content is not written again: the file keeps its stamp, and the callback is not
    // called.
    if (currentBytes && *currentBytes == bytes)
        return true;

    // QSaveFile writes to a temporary file and renames it on commit(). ladeDatei() reads without
    // the lock and relies on this to find either the old or the new content, never a half-written
    // file. On failure the old file remains.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return false;
    // The stamp is taken after the commit and with the lock still held, so it belongs to the
    // content just written unless someone writes without the lock.
    zwischenspeicher().setze(rules, path, TagRulesStore::aenderungsdatum(path));

    // Copied under the mutex and called outside it. The mutex is not recursive, so a callback that
    // calls load() or dateiURL() would otherwise block itself.
    std::function<void()> callback;
    {
        QMutexLocker guard(&stateMutex());
        callback = afterSave();
    }
    if (callback)
        callback();
    return true;
}

QList<TagRule> ladeDatei(const QString& path)
{
    // Taken before the file is read. If the file changes in between, the cached list carries the
    // older stamp and the next call reads again; a stamp taken afterwards could hide the change.
    const std::optional<FileStamp> stand = TagRulesStore::aenderungsdatum(path);
    if (std::optional<QList<TagRule>> cached = zwischenspeicher().wert(path, stand))
        return *cached;
    QFile file(path);
    // Defaults returned for a file that cannot be opened or decoded are neither cached nor
    // written, so the next call tries the file again.
    if (!file.open(QIODevice::ReadOnly))
        return TagRulesStore::defaultRules();
    std::optional<Huelle> envelope = decodeFile(file.readAll());
    if (!envelope)
        return TagRulesStore::defaultRules();
    // save() fills the cache itself with the new file's stamp, so the cache is set here only when
    // nothing was migrated. The migrated list is returned even if saving it fails.
    if (TagRulesStore::migrate(envelope->rules, envelope->version, AppLanguage::current()))
        TagRulesStore::save(envelope->rules);
    else
        zwischenspeicher().setze(envelope->rules, path, stand);
    return envelope->rules;
}

// -- the user defaults ------------------------------------------------------------------------

bool speichereVorgaben(const QList<TagRule>& rules)
{
    UserDefaults& defaults = UserDefaults::standard();
    // Before the stored value is replaced, it must either decode as one of the two settings forms
    // or be copied to a backup.
    if (defaults.hasStoredValue(TagRulesStore::rulesKey)) {
        const std::optional<QByteArray> stored = defaults.data(TagRulesStore::rulesKey);
        if (!stored || !decodesAsSettings(*stored)) {
            const QVariant value = defaults.object(TagRulesStore::rulesKey);
            // A value that is not bytes is wrapped in a list, because a JSON document needs an
            // array or an object at the top: the text abc is kept as ["abc"].
            const QByteArray bytes = stored ? *stored : QJsonDocument::fromVariant(QVariantList { value }).toJson();
            // The backup lies beside the settings file and is named after the key, with ".bak"
            // added by keepBackup().
            const QString base = QFileInfo(defaults.filePath()).absolutePath() + QStringLiteral("/") + QString(TagRulesStore::rulesKey);
            const QString backup = keepBackup(base, bytes);
            if (backup.isEmpty()) {
                LogManager::shared().log(MessageFormat::localized(
                    "Document types: the unreadable stored list could not be copied and was not replaced."), LogLevel::error);
                return false;
            }
            LogManager::shared().log(MessageFormat::localizedFormat(
                "Document types: the unreadable stored list was kept as %@ before it was replaced.", backup), LogLevel::warning);
        }
    }
    return defaults.setData(TagRulesStore::rulesKey, JsonWriter::compact(TagRule::listToJson(rules)));
}

// Maps identifiers used up to version 2 to the present ones. The lookup is exact, including case;
// an identifier not listed here stays as it is.
const QHash<QString, QString>& oldIdentifiers()
{
    static const QHash<QString, QString> map {
        { QStringLiteral("rechnung"), QStringLiteral("invoice") },
        { QStringLiteral("lieferschein"), QStringLiteral("deliveryNote") },
        { QStringLiteral("kontoauszug"), QStringLiteral("bankStatement") },
        { QStringLiteral("polizze"), QStringLiteral("insurancePolicy") },
        { QStringLiteral("angebot"), QStringLiteral("quote") },
        { QStringLiteral("vertrag"), QStringLiteral("contract") },
        { QStringLiteral("mahnung"), QStringLiteral("reminder") },
        { QStringLiteral("kuendigung"), QStringLiteral("termination") },
        { QStringLiteral("handbuch"), QStringLiteral("manual") },
        { QStringLiteral("immatrikulation"), QStringLiteral("enrollment") },
        { QStringLiteral("schulbestaetigung"), QStringLiteral("schoolEnrollment") },
        { QStringLiteral("sonstiges"), QStringLiteral("other") },
    };
    return map;
}

} // namespace

// -- public -----------------------------------------------------------------------------------

TagRulesStoreEvents& TagRulesStore::events()
{
    // Allocated once and not deleted, so the object is still there while other static objects are
    // destroyed at exit.
    static TagRulesStoreEvents* events = new TagRulesStoreEvents();
    return *events;
}

std::optional<QString> TagRulesStore::dateiURL()
{
    QMutexLocker lock(&stateMutex());
    return fileLocation();
}

void TagRulesStore::setDateiURL(const std::optional<QString>& path)
{
    {
        QMutexLocker lock(&stateMutex());
        fileLocation() = path;
    }
    // Done after the state mutex is released, so the two mutexes are not held together. Setting
    // the same path again also empties the cache and forces a fresh read.
    zwischenspeicher().leeren();
}

void TagRulesStore::setNachSichern(std::function<void()> callback)
{
    QMutexLocker lock(&stateMutex());
    afterSave() = std::move(callback);
}

QList<TagRule> TagRulesStore::defaultRules()
{
    return defaultRules(AppLanguage::current());
}

QList<TagRule> TagRulesStore::defaultRules(AppLanguage language)
{
    // The photo type goes in first, then ergaenzen() works on the complete list.
    QList<TagRule> rules = mitFoto(LocalizedContent::table(language).defaultTagRules, language);
    return WeitereAuslesePrompts::ergaenzen(std::move(rules), language).rules;
}

QList<TagRule> TagRulesStore::mitFoto(QList<TagRule> rules, AppLanguage language)
{
    // A list that already has the type comes back unchanged, so repeated calls add it only once.
    // migrate() depends on this when it compares sizes.
    for (const TagRule& rule : rules) {
        if (rule.id == PhotoTypeDefaults::id)
            return rules;
    }
    const TagRule photo = PhotoTypeDefaults::rule(language);
    for (qsizetype i = 0; i < rules.size(); ++i) {
        // The photo type goes directly before "other", because matchRule() tries the types in list
        // order. [invoice, other] becomes [invoice, photo, other]; without "other" it goes to the
        // end.
        if (rules[i].id == QLatin1String("other")) {
            rules.insert(i, photo);
            return rules;
        }
    }
    rules.append(photo);
    return rules;
}

bool TagRulesStore::hatEigeneVorgaben()
{
    return UserDefaults::standard().hasStoredValue(rulesKey);
}

std::optional<FileStamp> TagRulesStore::aenderungsdatum(const QString& path)
{
    return FileStamp::of(path);
}

QList<TagRule> TagRulesStore::load()
{
    if (const std::optional<QString> path = dateiURL())
        return ladeDatei(*path);
    return ladeVorgaben();
}

bool TagRulesStore::save(const QList<TagRule>& rules)
{
    if (const std::optional<QString> path = dateiURL())
        return schreibeDatei(rules, *path);
    return speichereVorgaben(rules);
}

QList<TagRule> TagRulesStore::ladeVorgaben()
{
    UserDefaults& defaults = UserDefaults::standard();
    const std::optional<QByteArray> data = defaults.data(rulesKey);
    if (!data)
        return defaultRules();
    const AppLanguage language = AppLanguage::current();
    QList<TagRule> rules;
    bool formChanged = false;
    const QJsonDocument document = QJsonDocument::fromJson(*data);
    // A list is tried first and the map of tags second; content that is neither gives the default
    // rules and is left in the settings untouched.
    if (std::optional<QList<TagRule>> list = document.isArray() ? TagRule::listFromJson(document.array()) : std::nullopt) {
        rules = std::move(*list);
    } else if (std::optional<QHash<QString, QStringList>> tags = decodeTagMap(*data)) {
        rules = defaultRules();
        // The map holds tags alone, so everything else comes from the defaults. A type without an
        // entry in the map ends up with no tags, not with its default ones.
        for (TagRule& rule : rules)
            rule.tags = tags->value(rule.id);
        // Forces a save below even if migrate() changes nothing, so that the map is replaced by a
        // list.
        formChanged = true;
    } else {
        return defaultRules();
    }

    // Without a stored version the number is 0, which lets every step of migrate() run. A list
    // above 4 is returned as read, without changing it or its version.
    const qint64 version = defaults.integer(versionKey, 0);
    if (version > 4)
        return rules;
    const bool upgraded = migrate(rules, int(version), language) || formChanged;
    // The version advances only together with the list it describes.
    if (!upgraded) {
        // The stored list is already up to date, so the number alone needs writing.
        defaults.setInteger(versionKey, currentVersion);
    } else if (!dateiURL()) {
        // If the list cannot be saved, the old number stays and the upgrade is repeated on the
        // next load. With a file location set, the changed list is returned but not written here.
        if (speichereVorgaben(rules))
            defaults.setInteger(versionKey, currentVersion);
    }
    return rules;
}

bool TagRulesStore::migrate(QList<TagRule>& rules, int fromVersion, AppLanguage language)
{
    if (fromVersion > 4)
        return false;
    // The order of the steps matters: renaming comes first because the later ones look types up by
    // their present identifiers. In a version 1 list "sonstiges" first becomes "other", and
    // mitFoto() can then place the photo type before it.
    bool changed = false;
    if (fromVersion <= 2) {
        for (TagRule& rule : rules) {
            const auto renamed = oldIdentifiers().constFind(rule.id);
            if (renamed != oldIdentifiers().cend()) {
                rule.id = *renamed;
                changed = true;
            }
        }
    }
    if (fromVersion <= 1) {
        for (const TagRule& original : LocalizedDefaultsTable::de().defaultTagRules) {
            if (!original.extractionPrompt)
                continue;
            // The first rule with the identifier decides and ends the search. A prompt it already
            // has is kept, and later duplicates are not touched.
            for (TagRule& rule : rules) {
                if (rule.id != original.id)
                    continue;
                if (!rule.extractionPrompt) {
                    rule.extractionPrompt = original.extractionPrompt;
                    changed = true;
                }
                break;
            }
        }
    }
    if (fromVersion <= 3) {
        const qsizetype before = rules.size();
        rules = mitFoto(std::move(rules), language);
        // mitFoto() either adds one rule or returns the list as it was, so a different size is
        // enough to detect the change.
        changed = changed || rules.size() != before;
    }
    // Runs for every version up to 4, including a list that is otherwise current, so a load can
    // report a change even when no step above applied.
    WeitereAuslesePrompts::Ergebnis filled = WeitereAuslesePrompts::ergaenzen(rules, language);
    if (filled.geaendert) {
        rules = std::move(filled.rules);
        changed = true;
    }
    return changed;
}

QByteArray TagRulesStore::encodeFile(const QList<TagRule>& rules, int version, const QJsonObject& otherKeys)
{
    // The carried keys go in first, so that "rules" and "version" replace any of the same name.
    QJsonObject envelope = otherKeys;
    envelope.insert(QLatin1String("rules"), TagRule::listToJson(rules));
    envelope.insert(QLatin1String("version"), version);
    return JsonWriter::pretty(envelope);
}

namespace {

// The form in which texts and keywords are compared: lower case (default mapping), NFC, and the
// Turkish dotted and dotless i taken as plain i. The default mapping turns "İ" into "i" with a
// combining dot and leaves "ı" as it is, so Turkish text in capitals ("İRSALİYE", "HATIRLATMA")
// would otherwise never meet its own keywords.
QString matchForm(const QString& text)
{
    QString form = Unicode::nfc(Unicode::lowercased(text));
    QString result;
    result.reserve(form.size());
    for (qsizetype i = 0; i < form.size(); ++i) {
        const QChar c = form[i];
        // The dot is dropped only after an i and stays after other letters. "İRSALİYE" is lowered
        // to i, dot, r, s, a, l, i, dot, y, e and ends as "irsaliye". "HATIRLATMA" gives
        // "hatirlatma", which its keyword "hatırlatma" also becomes.
        if (c == QChar(0x0307) && !result.isEmpty() && result.back() == u'i')
            continue;
        result.append(c == QChar(0x0131) ? QChar(u'i') : c);
    }
    return result;
}

} // namespace

std::optional<TagRule> TagRulesStore::matchRule(const std::optional<QString>& text, const QList<TagRule>& rules)
{
    if (text) {
        // Text and keyword must both go through matchForm(), or a keyword with a capital letter
        // could not be found in the lowered text.
        const QString lowered = matchForm(*text);
        if (!lowered.isEmpty()) {
            for (const TagRule& rule : rules) {
                for (const QString& keyword : rule.keywords) {
                    // An empty keyword is contained in every text and would make its type match
                    // everything.
                    if (keyword.isEmpty())
                        continue;
                    // Matches parts of words too: the keyword "invoice" is found in "reinvoiced".
                    // The first type in list order with a hit wins, however many keywords of a
                    // later type would fit.
                    if (lowered.contains(matchForm(keyword)))
                        return rule;
                }
            }
        }
    }
    // Reached without a text, with an empty one or without a hit. The result is nullopt if no type
    // is marked as fallback, so callers have to handle that.
    return fallbackRule(rules);
}

std::optional<TagRule> TagRulesStore::fallbackRule(const QList<TagRule>& rules)
{
    for (const TagRule& rule : rules) {
        if (rule.isFallback)
            return rule;
    }
    return std::nullopt;
}

// -- the advisory lock ------------------------------------------------------------------------

namespace {
// One state for the whole process: the mutex keeps threads apart, the file lock on the descriptor
// keeps processes apart, and depth counts nested locks of the owning thread.
struct SperrZustand {
    std::recursive_mutex mutex;
    int depth = 0;
    int descriptor = -1;
};
SperrZustand& sperre()
{
    static SperrZustand state;
    return state;
}
} // namespace

TagRulesStore::DateiSperre::DateiSperre(const QString& folder)
{
    SperrZustand& state = sperre();
    // Stays locked until the destructor, even if the file lock fails, so the object must be
    // destroyed on the thread that made it. The mutex is recursive because a callback run by
    // schreibeDatei() may save again.
    state.mutex.lock();
    // A nested lock reuses the outer descriptor. Opening the file again and calling flock() on it
    // would wait for the lock this process already holds.
    if (state.depth++ > 0) {
        m_held = state.descriptor >= 0;
        return;
    }
    const QByteArray path = QFile::encodeName(folder + QStringLiteral("/.lock"));
    // O_CLOEXEC keeps the descriptor out of programs started by this process, which would
    // otherwise hold the lock on after it is closed here.
    state.descriptor = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (state.descriptor < 0)
        return;
    int result;
    do {
        // Waits until the lock is free. A signal can interrupt the wait with EINGR, in which case
        // it is tried again; any other error leaves m_held false.
        result = ::flock(state.descriptor, LOCK_EX);
    } while (result != 0 && errno == EINTR);
    m_held = result == 0;
}

TagRulesStore::DateiSperre::~DateiSperre()
{
    SperrZustand& state = sperre();
    // Only the outermost lock releases the file; the count drops even when no descriptor was
    // opened. The mutex goes last, so no other thread sees the descriptor between close() and its
    // reset to -1.
    if (--state.depth == 0 && state.descriptor >= 0) {
        ::flock(state.descriptor, LOCK_UN);
        ::close(state.descriptor);
        state.descriptor = -1;
    }
    state.mutex.unlock();
}
