/*
 * Turns the in-memory demo records into store calls and keeps the ids made along the way, so that
 * later steps can link to earlier ones by name. Tags come first, then each project in one pass:
 * folders and fields, documents, later versions, smart searches and chat. The documents need the
 * folder, field and tag ids; the later versions and the chat's sources need the document ids. A
 * second pass over the projects links parents once every project has an id. The small converters
 * at the top map demo types to store types, and the PDF bytes kept in the result supply the size
 * and hash of the older version.
 */
#include "support/DemoStoreImport.h"

#include "support/TrigramEmbedder.h"

#include "content/demo/DemoContent.h"
#include "knowledge/KnowledgeBaseStore.h"

#include <QCryptographicHash>

namespace DemoStoreImport {
namespace {

// The switch has no default, so a compiler can warn when a rhythm is added without a mapping. The
// return after it covers a value outside the enumerators.
KBRhythm rhythmOf(DemoPayment::Rhythm rhythm)
{
    switch (rhythm) {
    case DemoPayment::Rhythm::monthly: return KBRhythm::monthly;
    case DemoPayment::Rhythm::quarterly: return KBRhythm::quarterly;
    case DemoPayment::Rhythm::yearly: return KBRhythm::yearly;
    }
    return KBRhythm::monthly;
}

KBNoticeTarget targetOf(DemoPayment::NoticeTarget target)
{
    switch (target) {
    case DemoPayment::NoticeTarget::anytime: return KBNoticeTarget::anytime;
    case DemoPayment::NoticeTarget::monthEnd: return KBNoticeTarget::monthEnd;
    case DemoPayment::NoticeTarget::termEnd: return KBNoticeTarget::termEnd;
    }
    return KBNoticeTarget::anytime;
}

KBDeadline deadlineOf(const QString& docId, const DemoDeadline& d)
{
    KBDeadline deadline;
    deadline.docId = docId;
    deadline.kind = d.isReminder ? KBDeadline::Kind::reminder : KBDeadline::Kind::event;
    deadline.date = d.date;
    deadline.leadDays = d.leadDays;
    // Without a payment the recurrence keeps its default value, so a plain reminder or event
    // carries none of the payment terms.
    if (d.payment) {
        const DemoPayment& p = *d.payment;
        deadline.recurrence = KBRecurrence::make(rhythmOf(p.rhythm), 1, p.firstPayment, p.termEnd, p.autoRenewMonths, p.amount,
                                                 p.currency, p.amountSince, p.noticeDays, targetOf(p.noticeTarget));
    }
    return deadline;
}

// One searchable chunk per page of the letter: the title and body, the second page's lines.
QList<KnowledgeBaseStore::ChunkInput> pagesOf(const DemoDocument& d)
{
    QList<KnowledgeBaseStore::ChunkInput> chunks;
    // The title leads the text, so a search can match it too: title "A" with lines "b" and "c"
    // gives "A\nb\nc".
    const QString first = (QStringList { d.title } + d.lines).join(u'\n');
    chunks.append({ 0, 1, first, TrigramEmbedder::vector(first) });
    // A missing second page and an empty one are treated alike: neither adds a chunk, so a letter
    // gives one chunk or two.
    if (d.secondPage && !d.secondPage->isEmpty()) {
        const QString second = d.secondPage->join(u'\n');
        chunks.append({ 1, 2, second, TrigramEmbedder::vector(second) });
    }
    return chunks;
}

// Size and hash are both taken from the bytes passed in, so a version's record can't disagree with
// its PDF.
KBDocumentVersion versionOf(const QString& docId, const QByteArray& pdf, Date createdAt, bool active)
{
    return { KnowledgeBaseStore::newId(), docId, createdAt, pdf.size(), contentHash(pdf), std::nullopt, std::nullopt, std::nullopt, active };
}

} // namespace

QString embeddingModel()
{
    return TrigramEmbedder::modelId;
}

QString contentHash(const QByteArray& pdf)
{
    // The digest's 32 bytes become 64 lowercase hex digits, plain ASCII, so the Latin-1 conversion
    // loses nothing.
    return QString::fromLatin1(QCryptographicHash::hash(pdf, QCryptographicHash::Sha256).toHex());
}

Imported write(KnowledgeBaseStore& store, const DemoLibrary& library, QStringView languageCode, Date importedAt)
{
    Imported out;
    for (const DemoTag& tag : library.tags)
        out.tagIds.insert(tag.name, store.createTag(tag.name, tag.colorHex).id);

    for (const DemoProject& project : library.projects) {
        const QString projectId = KnowledgeBaseStore::newId();
        // The id is made here rather than taken from a store result, and recorded by name for the
        // parent pass at the end.
        out.projectIds.insert(project.name, projectId);
        store.createProject(projectId, project.name);
        store.setProjectAppearance(projectId, project.icon, project.colorHex, std::nullopt);
        store.setProjectCanBeParent(projectId, project.canBeParent);

        // Keyed by the folder's key, not its displayed name, because documents refer to their
        // folder by that key.
        QHash<QString, QString> folderIds;
        for (const DemoFolder& folder : project.folders) {
            folderIds.insert(folder.key, store.createFolder(projectId, std::nullopt, folder.name, KnowledgeBaseStore::newId(), importedAt,
                                                            folder.icon, folder.colorHex, {}, std::nullopt)
                                             .id);
        }
        QHash<QString, QString> fieldIds;
        // The index is stored with the definition, so fields keep the order of the demo library. A
        // type other than currency becomes a string field.
        for (qsizetype i = 0; i < project.fields.size(); ++i) {
            const DemoField& field = project.fields[i];
            const KBFieldDef definition { KnowledgeBaseStore::newId(), projectId, field.name,
                                          field.type == DemoFieldType::currency ? KBFieldType::currency : KBFieldType::string, i };
            store.upsertFieldDef(definition);
            fieldIds.insert(field.name, definition.id);
        }

        // The pointers refer to elements of the library, which the caller keeps alive and which
        // stays unchanged during the call.
        QHash<QString, const DemoDocument*> laterVersions;
        for (const DemoDocument& later : project.newVersions)
            laterVersions.insert(later.filename, &later);
        // Creates the project's entry even if it has no documents. The reference holds only while
        // nothing else is inserted into the outer hash, so it is fetched anew for each project.
        QHash<QString, QString>& documentIds = out.documentIds[project.name];
        for (const DemoDocument& d : project.documents) {
            const QString docId = KnowledgeBaseStore::newId();
            documentIds.insert(d.filename, docId);
            const QByteArray pdf = DemoContent::pdf(d, languageCode);
            out.letters.insert(docId, pdf);
            // Records the first letter's size, hash and date, even when a later version exists;
            // the version loop below then replaces the size and hash.
            store.addDocument(docId, projectId, d.filename, KBSourceType::document, pdf.size(), embeddingModel(), contentHash(pdf),
                              std::nullopt, d.letterDate);
            // The text searched is that of the letter's latest version.
            store.insertChunks(docId, projectId, pagesOf(*laterVersions.value(d.filename, &d)), {});
            if (d.folderKey)
                store.setDocumentFolder(docId, folderIds.value(*d.folderKey));
            for (const QString& tag : d.tags)
                store.setTag(docId, out.tagIds.value(tag), true);
            if (d.note)
                store.setNote(docId, projectId, d.filename, *d.note, TrigramEmbedder::vector(*d.note));
            for (auto it = d.fieldValues.begin(); it != d.fieldValues.end(); ++it)
                store.setFieldValue(docId, projectId, fieldIds.value(it.key()), it.value());
            if (d.deadline)
                store.setDeadline(deadlineOf(docId, *d.deadline));
        }

        // A later version: the first letter becomes the older version, the later one the active
        // version and the document's file; its tags join the document's.
        for (const DemoDocument& later : project.newVersions) {
            const QString docId = documentIds.value(later.filename);
            const DemoDocument* earlier = nullptr;
            // The scan runs to the end on purpose of matching the id hash: if a file name occurs
            // twice, both keep the last document.
            for (const DemoDocument& d : project.documents) {
                if (d.filename == later.filename)
                    earlier = &d;
            }
            // A later version whose file name matches no document of this project is skipped, as
            // there is nothing to attach it to.
            if (docId.isEmpty() || !earlier)
                continue;
            const QByteArray pdf = DemoContent::pdf(later, languageCode);
            // Must run before the new PDF is put into the letters below, because the older
            // version's size and hash come from the bytes still held there.
            store.addVersion(versionOf(docId, out.letters.value(docId), earlier->letterDate, false));
            store.addVersion(versionOf(docId, pdf, later.letterDate, true));
            store.setDocumentFileInfo(docId, pdf.size(), contentHash(pdf));
            out.letters.insert(docId, pdf);
            for (const QString& tag : later.tags)
                store.setTag(docId, out.tagIds.value(tag), true);
        }

        for (const DemoSmartFolder& smart : project.smartFolders)
            store.upsertSmartSearch({ KnowledgeBaseStore::newId(), projectId, smart.name, smart.query, importedAt, smart.colorHex });

        // A project without a chat gets no session and no entry among the session ids.
        if (project.chat) {
            const QString sessionId = KnowledgeBaseStore::newId();
            out.sessionIds.insert(project.name, sessionId);
            store.createSession(sessionId, projectId, project.chat->title, std::nullopt);
            // The turns a second apart, so the store lists them in their order; an answer keeps
            // its sources as a stored message does.
            for (qsizetype i = 0; i < project.chat->turns.size(); ++i) {
                const DemoTurn& turn = project.chat->turns[i];
                ChatMessage message;
                message.id = KnowledgeBaseStore::newId();
                message.sessionId = sessionId;
                message.role = turn.isUser ? ChatRole::user : ChatRole::assistant;
                message.text = turn.text;
                // Citations are resolved through this project's document ids, so the chat has to
                // follow the documents.
                message.sourcesJSON = DemoContent::sourcesJSON(turn.citations, documentIds);
                // Turn 0 gets the import time itself, turn 2 a time two seconds later.
                message.createdAt = importedAt.addingTimeInterval(double(i));
                store.addMessage(message, false);
            }
        }
    }

    // A project may name a parent that comes after it in the library, so this waits until all ids
    // are known.
    for (const DemoProject& project : library.projects) {
        QStringList parents;
        for (const QString& name : project.parentNames)
            parents.append(out.projectIds.value(name));
        if (!parents.isEmpty())
            store.setParentProjectIds(parents, out.projectIds.value(project.name));
    }
    return out;
}

} // namespace DemoStoreImport
