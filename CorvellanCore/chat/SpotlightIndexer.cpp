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
// Items written to the index in one transaction during a project's pass: up to this many, and
// fewer once their texts hold textsPerBatch UTF-16 units (200 documents of 20,000 characters).
// Larger transactions write the index's segments in fewer, larger pieces and merge them less
// often; the bound keeps each one within the index's page cache and short, so the desktop's
// search waits a fraction of a second at most.
constexpr int batchSize = 1000;
constexpr qsizetype textsPerBatch = 4'000'000;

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

// The texts of documents as their items carry them, in their order: a question-and-answer
// entry's one chunk, else its content chunks (notes, fields and annotations sit at negative
// positions) joined by lines. The content texts of all come from one statement; a failure
// gives empty texts.
QStringList documentTexts(KnowledgeBaseStore& store, const QString& projectId, const QList<KBDocument>& documents)
{
    QStringList texts(documents.size());
    QStringList contentIds;
    for (const KBDocument& document : documents)
        if (document.sourceType != KBSourceType::qa)
            contentIds << document.id;
    try {
        const QStringList contents = store.contentTexts(projectId, contentIds);
        qsizetype next = 0;
        for (qsizetype i = 0; i < documents.size(); ++i) {
            if (documents[i].sourceType != KBSourceType::qa)
                texts[i] = contents[next++];
        }
    } catch (const KBStoreError&) {
    }
    for (qsizetype i = 0; i < documents.size(); ++i) {
        if (documents[i].sourceType != KBSourceType::qa)
            continue;
        try {
            texts[i] = store.qaChunkText(documents[i].id).value_or(QString());
        } catch (const KBStoreError&) {
        }
    }
    return texts;
}

// The first `limit` user-perceived characters of the text. Below U+0300 each UTF-16 unit is a
// character of its own, but for a line feed after a carriage return: no combining mark, joiner,
// prepended or spacing mark lies there. Text of such units (most of what Latin scripts hold) is
// cut by counting; any other goes through the full rules of user-perceived characters.
QString textPrefix(QString text, qsizetype limit)
{
    // A text no longer than the limit in UTF-16 units has no more characters than that either.
    if (text.size() <= limit)
        return text;
    const char16_t* units = reinterpret_cast<const char16_t*>(text.constData());
    // The units up to one past the limit, in blocks of 64 whose largest unit the compiler finds
    // with vector instructions. All below U+0300 without a carriage return: each is a character,
    // and the one after the limit begins the next.
    constexpr qsizetype block = 64;
    const qsizetype head = limit + 1;
    char16_t largest = 0;
    qsizetype i = 0;
    for (; i + block <= head; i += block)
        for (qsizetype j = 0; j < block; ++j)
            largest = units[i + j] > largest ? units[i + j] : largest;
    for (; i < head; ++i)
        largest = units[i] > largest ? units[i] : largest;
    if (largest < 0x300 && !QStringView(text).first(head).contains(u'\r')) {
        text.truncate(limit);
        return text;
    }
    qsizetype characters = 0;
    qsizetype end = 0;
    for (; end < text.size(); ++end) {
        const char16_t unit = units[end];
        if (unit >= 0x300)
            return Unicode::graphemePrefix(text, limit);
        if (unit == u'\n' && end > 0 && units[end - 1] == u'\r')
            continue;
        // The unit begins a character; when it is one past the limit, the cut comes before it.
        if (characters == limit)
            break;
        ++characters;
    }
    text.truncate(end);
    return text;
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

// One document: its record, project, text, tags and note, each read from the store for this
// document alone.
void indexOne(const Context& c, const QString& documentId)
{
    KnowledgeBaseStore& store = *c.store;
    std::optional<KBDocument> document;
    std::optional<KBProject> project;
    try {
        document = store.document(documentId);
        if (!document)
            return;
        project = store.project(document->projectId);
        if (!project)
            return;
        if (project->isVault) {
            dropVault(c, project->id);
            return;
        }
    } catch (const KBStoreError&) {
        return;
    }
    const QString text = documentTexts(store, project->id, { *document }).first();
    QList<KBTag> tags;
    std::optional<QString> note;
    try {
        tags = store.documentTags(documentId);
    } catch (const KBStoreError&) {
    }
    try {
        note = store.note(documentId);
    } catch (const KBStoreError&) {
    }
    write(c, { item(*document, *project, tags, note, text) });
}

// A whole project: its documents, tags and notes read once, the texts and the items written in
// batches. Returns false when the pass was stopped (the process ends, or indexing was switched
// off).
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
    // The texts are read a slice of documents at a time, so that only one batch's are held.
    constexpr qsizetype sliceSize = 64;
    QList<DesktopSearchIndex::Item> batch;
    qsizetype batchText = 0;
    for (qsizetype start = 0; start < documents.size(); start += sliceSize) {
        const QList<KBDocument> slice = documents.mid(start, sliceSize);
        QStringList texts = documentTexts(store, project.id, slice);
        for (qsizetype i = 0; i < slice.size(); ++i) {
            if (worker().stopping || !enabledIn(*c.defaults))
                return false;
            const KBDocument& document = slice[i];
            std::optional<QString> note;
            if (const auto found = notes.constFind(document.id); found != notes.constEnd())
                note = *found;
            batch << item(document, project, tags.value(document.id), note, std::move(texts[i]));
            batchText += batch.last().textContent.size();
            if (batch.size() >= batchSize || batchText >= textsPerBatch) {
                write(c, batch);
                batch.clear();
                batchText = 0;
            }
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
                              const std::optional<QString>& note, QString text)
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
    i.textContent = textPrefix(std::move(text), textLimit);
    i.keywords << project.name;
    for (const KBTag& tag : tags)
        i.keywords << tag.name;
    i.contentCreationDate = document.addedAt;
    i.sourcePath = document.sourcePath.value_or(QString());
    return i;
}

} // namespace SpotlightIndexer
