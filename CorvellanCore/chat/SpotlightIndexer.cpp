#include "chat/SpotlightIndexer.h"

#include "foundation/CoreIdentity.h"
#include "foundation/CoreLog.h"
#include "foundation/KBStoreError.h"
#include "foundation/MessageFormat.h"
#include "foundation/SettingsKeys.h"
#include "foundation/Text.h"
#include "foundation/UserDefaults.h"
#include "knowledge/KnowledgeBaseStore.h"

#include <QHash>
#include <QMimeDatabase>
#include <QMutex>
#include <QMutexLocker>
#include <QThreadPool>

#include <atomic>
#include <memory>

namespace SpotlightIndexer {

namespace {

const QString category = QStringLiteral("SPOTLIGHT");
// Items written to the index in one transaction during a project's pass.
constexpr int batchSize = 64;

// What one piece of work runs against, fixed when it is asked for.
struct Context {
    KnowledgeBaseStore* store;
    UserDefaults* defaults;
    std::shared_ptr<DesktopSearchIndex> index;
};

// The one worker: a pool of one thread runs the work in the order it came. At the end of the
// process a running pass stops after its current document instead of holding up the exit.
class Worker {
public:
    Worker() { m_pool.setMaxThreadCount(1); }
    ~Worker()
    {
        stopping = true;
        m_pool.waitForDone();
    }
    void post(std::function<void()> work) { m_pool.start(std::move(work)); }
    void wait() { m_pool.waitForDone(); }

    std::atomic<bool> stopping { false };
    std::atomic<bool> passRunning { false };

private:
    QThreadPool m_pool;
};

Worker& worker()
{
    static Worker instance;
    return instance;
}

struct Configuration {
    QMutex mutex;
    Environment environment;
    std::shared_ptr<DesktopSearchIndex> index;
};

Configuration& configuration()
{
    static Configuration instance;
    return instance;
}

Context context()
{
    Configuration& c = configuration();
    QMutexLocker lock(&c.mutex);
    KnowledgeBaseStore* store = c.environment.store ? c.environment.store : &KnowledgeBaseStore::shared();
    UserDefaults* defaults = c.environment.defaults ? c.environment.defaults : &UserDefaults::standard();
    const QString path = c.environment.indexPath.isEmpty()
        ? store->directory() + QLatin1Char('/') + DesktopSearchIndex::fileName
        : c.environment.indexPath;
    if (!c.index || c.index->filePath() != path)
        c.index = std::make_shared<DesktopSearchIndex>(path);
    return Context { store, defaults, c.index };
}

bool enabledIn(const UserDefaults& defaults)
{
    return !ScreenshotMode::isIsolated && DesktopSearchIndex::indexingEnabled(defaults);
}

// The text of a document as its item carries it: a question-and-answer entry's one chunk, else
// its content chunks (notes, fields and annotations sit at negative positions) joined by lines.
QString documentText(KnowledgeBaseStore& store, const KBDocument& document)
{
    try {
        if (document.sourceType == KBSourceType::qa)
            return store.qaChunkText(document.id).value_or(QString());
        QStringList parts;
        for (const KnowledgeBaseStore::ChunkPreview& chunk : store.chunkPreviews(document.id))
            if (chunk.seq >= 0)
                parts << chunk.text;
        return parts.join(QLatin1Char('\n'));
    } catch (const KBStoreError&) {
        return QString();
    }
}

void logIndexFailure(const DesktopSearchIndexError& e)
{
    CoreLog::write(category, QStringLiteral("index failed: ") + e.message());
}

// A project that is a vault keeps nothing in the index, also from the time before it became one.
void dropVault(const Context& c, const QString& projectId)
{
    try {
        c.index->removeDomain(projectId);
    } catch (const DesktopSearchIndexError& e) {
        logIndexFailure(e);
    }
}

void write(const Context& c, const QList<DesktopSearchIndex::Item>& items)
{
    if (items.isEmpty())
        return;
    try {
        c.index->replace(items);
    } catch (const DesktopSearchIndexError& e) {
        logIndexFailure(e);
    }
}

// One document: its project, record, text, tags and note, read from the store.
void indexOne(const Context& c, const QString& documentId)
{
    KnowledgeBaseStore& store = *c.store;
    std::optional<KBProject> project;
    std::optional<KBDocument> document;
    try {
        const auto info = store.documentInfo(documentId);
        if (!info)
            return;
        project = store.project(info->projectId);
        if (!project)
            return;
        if (project->isVault) {
            dropVault(c, project->id);
            return;
        }
        for (const KBDocument& d : store.listDocuments(project->id))
            if (d.id == documentId)
                document = d;
    } catch (const KBStoreError&) {
        return;
    }
    if (!document)
        return;
    const QString text = documentText(store, *document);
    QList<KBTag> tags;
    std::optional<QString> note;
    try {
        tags = store.tagsByDocument(project->id).value(documentId);
    } catch (const KBStoreError&) {
    }
    try {
        const QHash<QString, QString> notes = store.notesByDocument(project->id);
        if (const auto found = notes.constFind(documentId); found != notes.constEnd())
            note = *found;
    } catch (const KBStoreError&) {
    }
    write(c, { item(*document, *project, tags, note, text) });
}

// A whole project: its documents, tags and notes read once, the items written in batches.
// Returns false when the pass was stopped (the process ends, or indexing was switched off).
bool indexWhole(const Context& c, const KBProject& project)
{
    if (project.isVault) {
        dropVault(c, project.id);
        return true;
    }
    KnowledgeBaseStore& store = *c.store;
    QList<KBDocument> documents;
    QHash<QString, QList<KBTag>> tags;
    QHash<QString, QString> notes;
    try {
        documents = store.listDocuments(project.id);
    } catch (const KBStoreError&) {
        return true;
    }
    try {
        tags = store.tagsByDocument(project.id);
    } catch (const KBStoreError&) {
    }
    try {
        notes = store.notesByDocument(project.id);
    } catch (const KBStoreError&) {
    }
    QList<DesktopSearchIndex::Item> batch;
    for (const KBDocument& document : documents) {
        if (worker().stopping || !enabledIn(*c.defaults))
            return false;
        std::optional<QString> note;
        if (const auto found = notes.constFind(document.id); found != notes.constEnd())
            note = *found;
        batch << item(document, project, tags.value(document.id), note, documentText(store, document));
        if (batch.size() >= batchSize) {
            write(c, batch);
            batch.clear();
        }
    }
    write(c, batch);
    return true;
}

void runPass(const Context& c)
{
    QList<KBProject> projects;
    try {
        c.store->open();
        projects = c.store->listProjects();
    } catch (const KBStoreError& e) {
        CoreLog::write(category, QStringLiteral("backfill failed: ") + e.errorDescription());
        return;
    }
    for (const KBProject& project : projects)
        if (!indexWhole(c, project))
            return;
    c.defaults->setBool(backfilledKey, true);
    CoreLog::write(category, QStringLiteral("backfill done (%1 projects)").arg(projects.size()));
}

} // namespace

void setEnvironment(const Environment& environment)
{
    Configuration& c = configuration();
    QMutexLocker lock(&c.mutex);
    c.environment = environment;
}

Environment environment()
{
    Configuration& c = configuration();
    QMutexLocker lock(&c.mutex);
    return c.environment;
}

bool isEnabled()
{
    return enabledIn(*context().defaults);
}

void setEnabled(bool enabled)
{
    const Context c = context();
    c.defaults->setBool(SettingsKeys::spotlightEnabled, enabled);
    if (enabled) {
        c.defaults->setBool(backfilledKey, false);
        backfillIfNeeded();
        return;
    }
    worker().post([c] {
        try {
            c.index->removeAll();
            CoreLog::write(category, QStringLiteral("index wiped (switched off)"));
        } catch (const DesktopSearchIndexError& e) {
            CoreLog::write(category, QStringLiteral("wipe failed: ") + e.message());
        }
    });
}

void backfillIfNeeded()
{
    const Context c = context();
    if (!enabledIn(*c.defaults) || c.defaults->boolValue(backfilledKey, false))
        return;
    // One pass at a time: a second request while one runs is the same pass.
    if (worker().passRunning.exchange(true))
        return;
    worker().post([c] {
        runPass(c);
        worker().passRunning = false;
    });
}

void indexDocument(const QString& documentId)
{
    const Context c = context();
    if (!enabledIn(*c.defaults))
        return;
    worker().post([c, documentId] { indexOne(c, documentId); });
}

void indexProject(const QString& projectId)
{
    const Context c = context();
    if (!enabledIn(*c.defaults))
        return;
    worker().post([c, projectId] {
        std::optional<KBProject> project;
        try {
            project = c.store->project(projectId);
        } catch (const KBStoreError&) {
            return;
        }
        if (project)
            indexWhole(c, *project);
    });
}

void removeDocument(const QString& documentId)
{
    const Context c = context();
    worker().post([c, documentId] {
        try {
            c.index->remove({ identifier(documentId) });
        } catch (const DesktopSearchIndexError&) {
        }
    });
}

void removeProject(const QString& projectId)
{
    const Context c = context();
    worker().post([c, projectId] {
        try {
            c.index->removeDomain(projectId);
        } catch (const DesktopSearchIndexError&) {
        }
    });
}

QString identifier(const QString& documentId)
{
    return identifierPrefix + documentId;
}

std::optional<QString> documentId(const QString& identifier)
{
    if (!identifier.startsWith(identifierPrefix))
        return std::nullopt;
    return identifier.mid(identifierPrefix.size());
}

void waitUntilIdle()
{
    worker().wait();
}

QString contentType(const KBDocument& document)
{
    if (document.sourceType == KBSourceType::qa)
        return QStringLiteral("text/plain");
    const QMimeType type = QMimeDatabase().mimeTypeForFile(document.filename, QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault())
        return QStringLiteral("application/pdf");
    return type.name();
}

DesktopSearchIndex::Item item(const KBDocument& document, const KBProject& project, const QList<KBTag>& tags,
                              const std::optional<QString>& note, const QString& text)
{
    DesktopSearchIndex::Item i;
    i.id = identifier(document.id);
    i.domain = project.id;
    i.contentType = contentType(document);
    i.title = KnowledgeBaseStore::deletingPathExtension(document.filename);
    i.displayName = i.title;
    i.contentDescription = document.sourceType == KBSourceType::qa
        ? MessageFormat::localized("Question & answer") + QStringLiteral(" · ") + project.name
        : project.name;
    if (note && !note->isEmpty())
        i.contentDescription += QLatin1Char('\n') + *note;
    // A text no longer than the limit in UTF-16 units has no more clusters than that either.
    i.textContent = text.size() <= textLimit ? text : Unicode::graphemePrefix(text, textLimit);
    i.keywords << project.name;
    for (const KBTag& tag : tags)
        i.keywords << tag.name;
    i.contentCreationDate = document.addedAt;
    i.sourcePath = document.sourcePath.value_or(QString());
    return i;
}

} // namespace SpotlightIndexer
