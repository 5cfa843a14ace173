#pragma once

#include "fields/KBTemplateField.h"
#include "fields/KBDocumentRow.h"
#include "foundation/MessageFormat.h"
#include "knowledge/ChatRecords.h"
#include "knowledge/KBDeadline.h"
#include "knowledge/KBDocumentAnnotation.h"
#include "knowledge/KBEmbeddingCache.h"
#include "knowledge/KBFieldDef.h"
#include "knowledge/KBFolder.h"
#include "knowledge/KBRecords.h"
#include "knowledge/KBRetrievedChunk.h"
#include "knowledge/KBSmartSearch.h"
#include "knowledge/KBStatement.h"
#include "foundation/KBStoreError.h"
#include "knowledge/KBTag.h"
#include "knowledge/VaultCrypto.h"
#include "knowledge/VersionConflictChoice.h"
#include "knowledge/KBTodo.h"

#include <QHash>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

struct sqlite3;
struct SmartQueryNode;
// Drafting records (knowledge/KBDraft.h, knowledge/KBDocTemplate.h).
struct KBDraft;
struct KBDraftSection;
struct KBDraftTurn;
struct KBDraftField;
struct KBDocTemplate;
struct KBChecklistResult;
struct SmartScopeHit;

// The knowledge base: one plain main database ("KnowledgeBase.sqlite") and, for every project
// turned into a vault, one vault database file in "vaults/". Every public operation takes the
// store's one recursive lock, opens the main database on first use, picks its connection (the
// main database or the open vault of the project), runs its statements and restores the active
// connection on every exit. Failures are thrown as KBStoreError. Dates are Date values, stored as
// REAL seconds since 1970; ids made here are upper-case hyphenated UUID texts.
class KnowledgeBaseStore {
public:
    using CachedEmbedding = KBEmbeddingCache::CachedEmbedding;

    // One chunk handed to insertChunks().
    struct ChunkInput {
        qint64 seq = 0;
        std::optional<qint64> page;
        QString text;
        std::vector<float> embedding;
    };
    struct ChunkPreview {
        qint64 seq = 0;
        std::optional<qint64> page;
        QString text;
        std::optional<QString> headingPath;
        bool operator==(const ChunkPreview&) const = default;
    };
    struct StoredFileRow {
        QString id;
        std::optional<QString> name;
        std::optional<QString> ext;
        bool operator==(const StoredFileRow&) const = default;
    };
    struct DocumentInfo {
        QString projectId;
        QString filename;
        bool operator==(const DocumentInfo&) const = default;
    };
    struct SimilarDocument {
        QString docId;
        double score = 0.0;
    };

    // The application's store in the data directory.
    static KnowledgeBaseStore& shared();
    // A store whose files live in the given folder (same layout inside).
    explicit KnowledgeBaseStore(const QString& directory);
    KnowledgeBaseStore(const KnowledgeBaseStore&) = delete;
    KnowledgeBaseStore& operator=(const KnowledgeBaseStore&) = delete;
    ~KnowledgeBaseStore();

    // ---- Location -------------------------------------------------------------------------
    static inline const QString mainDatabaseName = QStringLiteral("KnowledgeBase.sqlite");
    static inline const QString vaultsFolderName = QStringLiteral("vaults");
    static inline const QString backupsFolderName = QStringLiteral("Backups");
    static inline const QString legacyAppGroupId = QStringLiteral("group.com.veltane.corvellan");
    // The running product's app-group identifier and folder name ("Corvellan", "Tarnwick", "Quillmark").
    static QString appGroupId();
    static QString productFolderName();
    // The product folder in the user's data folder ($XDG_DATA_HOME/Quillmark for this program).
    static QString dataDirectory();
    QString directory() const;
    QString mainDatabasePath() const;
    // "vaults/<id>.sqlite"; nothing for an id that is not safe as a file name.
    std::optional<QString> vaultDatabasePath(const QString& projectId) const;
    // Letters and digits of ASCII and '-', 1 to 64 characters.
    static bool isSafeProjectIdForFileName(QStringView projectId);

    // Opens the main database now (normally the first operation does it).
    void open();
    // The quit step: a TRUNCATE checkpoint of the main database; never fails.
    void beimBeenden();

    // ---- Helpers ---------------------------------------------------------------------------
    // Non-empty ids joined by line feeds; and back, dropping empty pieces.
    static QString joinIds(const QStringList& ids);
    static QStringList splitIds(const QString& text);
    static QString newId();
    // Compact JSON of [name, value] string pairs ("/" written "\/"); nothing for an empty list.
    static std::optional<QString> encodeAttributes(const KBAttributeList& attributes);
    // Malformed text reads as no attributes; inner arrays of other than two strings are skipped.
    static KBAttributeList decodeAttributes(const std::optional<QString>& text);
    // The file name without its last extension ("report.final.pdf" -> "report.final").
    static QString deletingPathExtension(const QString& filename);

    // ---- Index metadata (main database) ----------------------------------------------------
    static constexpr int currentIndexFormat = 2;
    std::optional<QString> indexedEmbeddingModel();
    int indexFormat();
    void setIndexedEmbeddingModel(const QString& model);
    // Whether the documents in scripts without spaces have been read anew (kb_meta "nichtlateinisch_neu").
    void setzeNeuEinlesenErledigt();
    bool istNeuEinlesenErledigt();

    // ---- Projects --------------------------------------------------------------------------
    QList<KBProject> listProjects();
    std::optional<KBProject> project(const QString& id);
    QString defaultProjectId();
    void createProject(const QString& id, const QString& name);
    void upsertProject(const QString& id, const QString& name, Date createdAt, const std::optional<QString>& owner);
    void renameProject(const QString& id, const QString& name);
    void deleteProject(const QString& id);
    void setProjectSyncEnabled(const QString& id, bool enabled);
    void markProjectLocal(const QString& id);
    void setProjectAppearance(const QString& id, const std::optional<QString>& icon, const std::optional<QString>& colorHex,
                              const std::optional<QByteArray>& customIcon);
    void setProjectCopyDocuments(const QString& id, bool enabled);
    void setProjectCanBeParent(const QString& id, bool enabled);
    void setProjectArchived(const QString& id, bool archived);
    void setProjectAPILogEnabled(const QString& id, bool enabled);
    void setProjectNeighborContextChars(const QString& id, std::optional<qint64> chars);
    void setProjectTopK(const QString& id, std::optional<qint64> topK);
    void setProjectMinSimilarity(const QString& id, std::optional<double> minSimilarity);
    void setProjectFolderBookmark(const QString& id, const std::optional<QByteArray>& bookmark);
    std::optional<QString> projectVersionDefault(const QString& id);
    void setProjectVersionDefault(const QString& id, const std::optional<QString>& choice);
    void setProjectAnalysisBudget(const QString& id, std::optional<qint64> budget);
    void setProjectSearchHint(const QString& id, const std::optional<QString>& hint);
    void setProjectCustomPrompt(const QString& id, const std::optional<QString>& prompt);
    void setProjectVaultDeviceSettings(const QString& id, bool biometrics, std::optional<qint64> autoLockMinutes);
    void setProjectShareInfo(const QString& id, const std::optional<QString>& json);
    QStringList parentProjectIds(const QString& projectId);
    void setParentProjectIds(const QStringList& parentIds, const QString& projectId);
    QHash<QString, QStringList> allParentProjectIds();
    QList<KBProject> parentCandidates();
    QStringList searchScope(const QString& projectId);

    // ---- Chat sessions ---------------------------------------------------------------------
    // Operations named by a project write to its vault when it is one (a locked vault refuses the
    // write with "This vault is locked." before any statement, and reads as empty); operations
    // named by a row run on the open connection that holds it, on the main database when none
    // does (an update or delete then changes nothing).
    void createSession(const QString& id, const QString& projectId, const QString& title,
                       const std::optional<QString>& smartSearchId);
    // Inserts the session, or updates title, updated_at and smart search of the one with that id
    // (its project and creation time stay).
    void upsertSession(const QString& id, const QString& projectId, const QString& title, Date createdAt, Date updatedAt,
                       const std::optional<QString>& smartSearchId);
    void renameSession(const QString& id, const QString& title);
    // Sets updated_at to now.
    void touchSession(const QString& id);
    // The session's messages go with it (the foreign key cascades).
    void deleteSession(const QString& id);
    std::optional<ChatSession> session(const QString& id);

    // ---- Chat messages ---------------------------------------------------------------------
    // Oldest first (created_at, then id); empty when no open connection holds the session.
    QList<ChatMessage> listMessages(const QString& sessionId);
    // Into the connection of the message's session, then touches the session (also when an
    // existing message of the id made orIgnore skip the insert).
    void addMessage(const ChatMessage& message, bool orIgnore);
    // An absent flag stays as it is.
    void setMessageContextFlags(const QString& id, std::optional<bool> pinned, std::optional<bool> excluded);
    void setMessageImage(const QString& id, const QByteArray& imageData);

    // ---- Quick commands --------------------------------------------------------------------
    // The global commands (main database) by name, then, for a project, its own by name (none
    // while its vault is locked).
    QList<KBCustomCommand> listCustomCommands(const std::optional<QString>& projectId);
    // Inserts the command, or updates name and prompt of the one with that id (its project and
    // creation time stay). A global command goes to the main database.
    void saveCustomCommand(const KBCustomCommand& command);
    void deleteCustomCommand(const QString& id);

    // ---- Documents and chunks --------------------------------------------------------------
    // A document is complete once insertChunks() ran for it, also with no chunks. Until then it
    // carries a mark in its file's kb_meta; a document still marked when its file is first opened
    // by a later process was cut off between the two calls and is removed with a log line, as if
    // the two had been one transaction.
    void addDocument(const QString& id, const QString& projectId, const QString& filename, KBSourceType sourceType,
                     qint64 byteSize, const QString& embeddingModel, const std::optional<QString>& contentHash,
                     const std::optional<QString>& sourceURL, Date addedAt);
    void insertChunks(const QString& docId, const QString& projectId, const QList<ChunkInput>& chunks,
                      const QList<std::optional<QString>>& headingPaths);
    void renameDocument(const QString& id, const QString& filename);
    void renameDocument(const QString& id, const QString& projectId, const QString& filename);
    void deleteDocument(const QString& id);
    // Removes the content chunks and replaces the file's details, in one transaction. Until
    // insertChunks() stores the new chunks the document is marked in its file; when a later process
    // first opens a file with a document still marked, the re-reading was cut off: the document
    // keeps its row, notes and tags, loses its content hash (it no longer matches what is stored)
    // and is listed by documentsToReadAgain() until its chunks are stored, with a log line.
    void prepareDocumentForReindex(const QString& id, const QString& projectId, const QString& filename, qint64 byteSize,
                                   const QString& embeddingModel, const std::optional<QString>& contentHash);
    // Documents of the open files (or of one project) whose re-reading an earlier process began
    // and never finished: they have none of their content chunks until they are read again.
    QStringList documentsToReadAgain(const std::optional<QString>& projectId = std::nullopt);
    qint64 bumpFileRevision(const QString& docId);
    void setFileRevision(const QString& docId, qint64 value);
    void setStoredFile(const QString& docId, const std::optional<QString>& name, const std::optional<QString>& ext);
    void setDocumentFileInfo(const QString& id, qint64 byteSize, const std::optional<QString>& contentHash);
    QList<KBDocument> listDocuments(const std::optional<QString>& projectId = std::nullopt,
                                    std::optional<KBSourceType> sourceType = std::nullopt);
    QList<StoredFileRow> storedFileRows();
    std::optional<DocumentInfo> documentInfo(const QString& id);
    // The record of one document, from the connection that holds it; nothing when none does.
    std::optional<KBDocument> document(const QString& id);
    QList<ChunkPreview> chunkPreviews(const QString& docId);
    // For each id, in that order, the texts of the document's content chunks (sequence 0 and up)
    // joined by line feeds in chunk order, read by one statement on the project's connection; an
    // empty text for a document of another project or none, and for all while the project's vault
    // is locked.
    QStringList contentTexts(const QString& projectId, const QStringList& docIds);
    QList<KBRetrievedChunk> allChunks(const QString& docId);
    std::optional<QString> qaChunkText(const QString& docId);

    // ---- Embedding cache -------------------------------------------------------------------
    // The cache of every open connection, loaded on first use; an immutable snapshot that stays
    // valid while the caller holds it, whatever the store does meanwhile.
    std::shared_ptr<const KBEmbeddingCache> loadedCache();
    bool isEmbeddingCacheLoaded();
    QList<SimilarDocument> similarDocuments(const QString& docId, const std::optional<QString>& projectId, int limit);
    // Whether retrieval adds companion chunks unless told otherwise (setting "kbCompanionChunks").
    static inline const QString companionChunksKey = QStringLiteral("kbCompanionChunks");
    static bool companionsDefault();

    // ---- Vault files ---------------------------------------------------------------------------
    // A vault is unlocked exactly while its file is open; the store keeps no data key. With a key
    // the vault's file is opened (a failure is logged and leaves it locked), without one it is
    // closed. Nothing for a project that is not a vault.
    void setVaultKey(const std::optional<SecureBytes>& key, const QString& projectId);
    bool isVaultLocked(const QString& projectId);
    bool isVaultDatabaseOpen(const QString& projectId);
    // Opens and sets up the vault file with its data key (a missing file is created encrypted);
    // nothing when it is open already. A wrong key fails at the key check.
    void openVaultDatabase(const QString& projectId, const SecureBytes& key);
    void closeVaultDatabase(const QString& projectId);
    std::optional<VaultKeyBundle> vaultBundle(const QString& projectId);
    void setVaultBundle(const std::optional<VaultKeyBundle>& bundle, const QString& projectId);
    // Moves the project's rows into a new vault file (left open) and marks it a vault; nothing
    // for a project that is a vault already. A failure leaves the project plain and no file.
    void encryptProjectData(const QString& projectId, const VaultKeyBundle& bundle, const SecureBytes& dek);
    // Moves the rows back into the main database and deletes the vault file; nothing for a
    // project that is no vault. A wrong key fails before anything changes.
    void decryptProjectData(const QString& projectId, const SecureBytes& dek);
    // True once after a conversion or a move took plain rows out of the main database while older
    // backups exist: those backups still hold the data unencrypted, which the user should hear.
    bool takePlainBackupNotice();
    static QString plainBackupNoticeText();

    // ---- Tags ----------------------------------------------------------------------------------
    QList<KBTag> listTags();
    // The tag with that name in any letter case, or a new one.
    KBTag createTag(const QString& name, const std::optional<QString>& colorHex);
    // Stores the tag under the id, merging a namesake of another id into it; open vaults follow.
    void upsertTag(const QString& id, const QString& name, const std::optional<QString>& colorHex);
    void deleteTag(const QString& id);
    void setTag(const QString& docId, const QString& tagId, bool assigned);
    QHash<QString, QList<KBTag>> tagsByDocument(const std::optional<QString>& projectId);
    // One document's tags, ordered as tagsByDocument() orders them.
    QList<KBTag> documentTags(const QString& docId);
    QSet<QString> documentIdsWithAnyTag(const QSet<QString>& tagIds, const std::optional<QString>& projectId);

    // ---- Folders -------------------------------------------------------------------------------
    QList<KBFolder> listFolders(const QString& projectId);
    // Creates the folder or saves an existing one of the same id (its project and creation time stay).
    KBFolder createFolder(const QString& projectId, const std::optional<QString>& parentId, const QString& name, const QString& id,
                          Date createdAt, const std::optional<QString>& icon, const std::optional<QString>& colorHex,
                          const QStringList& tagIds, const std::optional<QString>& notes);
    void renameFolder(const QString& id, const QString& projectId, const QString& name);
    void setFolderNotes(const QString& folderId, const QString& projectId, const std::optional<QString>& notes);
    // Sets or removes the tag on the folder, every folder below it and every document in them.
    KBFolderChange setFolderTag(const QString& tagId, const QString& folderId, const QString& projectId, bool assigned);
    QSet<QString> inheritedTagIds(const std::optional<QString>& folderId, const QString& projectId);
    // The subtree deepest first and the documents filed in it.
    KBFolderChange folderDeletionPlan(const QString& folderId, const QString& projectId);
    // Removes one folder; its documents and child folders move up to its parent.
    void deleteFolder(const QString& id);
    void deleteFolders(const QStringList& ids);
    void setDocumentFolder(const QString& docId, const std::optional<QString>& folderId);
    // Files the document and gives it the tags the folder inherits.
    void moveDocumentToFolder(const QString& docId, const std::optional<QString>& toFolder, const QString& projectId);
    // Copies the document with its chunks on its own connection; the new id, or nothing when no
    // open connection holds the document.
    std::optional<QString> duplicateDocument(const QString& id, const std::optional<QString>& toFolder,
                                             const std::optional<QString>& newName);

    // ---- Versions --------------------------------------------------------------------------------
    QList<KBDocumentVersion> versions(const QString& docId);
    std::optional<KBDocumentVersion> version(const QString& id);
    QHash<QString, qint64> versionCounts(const std::optional<QString>& projectId);
    void addVersion(const KBDocumentVersion& version);
    void upsertSyncedVersion(const KBDocumentVersion& version);
    void setVersionComment(const QString& id, const std::optional<QString>& comment);
    void updateActiveVersion(const QString& docId, qint64 byteSize, const std::optional<QString>& contentHash, Date createdAt);
    void setActiveVersion(const QString& id, const QString& docId, const std::optional<QString>& storedNameOfOldActive);
    void deleteVersion(const QString& id);
    // Keeps the document's content chunks with the version (nothing when the version is not the document's).
    void snapshotContent(const QString& docId, const QString& versionId);
    // Puts a snapshot back; false when there is none for this document and embedding model.
    bool restoreSnapshot(const QString& docId, const QString& versionId, const QString& embeddingModel);

    // ---- Version conflicts (each one consistent read under the store's lock) ---------------------
    // The project's stored answer to a name clash; replace when there is none or it is unknown.
    VersionConflictChoice defaultConflictChoice(const QString& projectId);
    // The project's document (source type "document", no source URL) whose file name equals the
    // name under canonical equivalence, case-sensitively; the one added last. Nothing in a
    // locked vault.
    std::optional<KBDocument> nameCollision(const QString& projectId, const QString& filename);
    struct ActiveVersionAdoption {
        KBDocumentVersion target;
        std::optional<KBDocumentVersion> previous;
        bool operator==(const ActiveVersionAdoption&) const = default;
    };
    // The version to make active and the one active now; nothing for a version the document does
    // not have or one that is active already.
    std::optional<ActiveVersionAdoption> activeVersionAdoption(const QString& docId, const QString& versionId);

    // ---- Analysis fields -------------------------------------------------------------------------
    void setDocumentDetails(const QString& docId, const KBDocumentDetails& details);
    std::optional<KBDocumentText> documentText(const QString& docId);
    void setDocumentStatus(const QString& docId, const std::optional<QString>& status);
    void setSuggestionDismissed(const QString& docId, bool dismissed);
    void setExtractedFields(const QString& docId, const std::optional<QString>& json, qint64 version);
    void setBelegdaten(const QString& docId, const std::optional<QString>& json);
    void setModellauskunft(const QString& docId, const std::optional<QString>& art, const std::optional<QString>& felderJSON,
                           qint64 version);

    // ---- Source tracking -------------------------------------------------------------------------
    static constexpr double missingGrace = 604800.0;   // seven days
    void setDocumentSource(const QString& docId, const std::optional<QString>& path, std::optional<qint64> inode);
    // A date sets the mark only when there is none yet (the earlier time stays); no date clears it.
    void setDocumentMissing(const QString& docId, std::optional<Date> since);
    void setDocumentSourceURL(const QString& docId, const std::optional<QString>& url);
    void setDocumentDuplicate(const QString& docId, const std::optional<QString>& of);
    void setImageReferences(const QString& pageDocId, const QStringList& imageDocIds);
    QStringList pagesReferencing(const QString& imageDocId);
    static bool missingIsExpired(std::optional<Date> since, Date now);
    QStringList expiredMissingDocumentIds(Date now);

    // ---- Deadlines -------------------------------------------------------------------------------
    std::optional<KBDeadline> deadline(const QString& docId);
    QHash<QString, KBDeadline> deadlinesByDocument(const std::optional<QString>& projectId);
    void setDeadline(const KBDeadline& deadline);
    void deleteDeadline(const QString& docId);
    static std::optional<KBRecurrence> recurrence(const std::optional<QString>& json);

    // ---- Form rows -------------------------------------------------------------------------------
    void setRows(const QString& docId, const QString& projectId, const QList<KBDocumentRow>& rows);
    QList<KBDocumentRow> rows(const QString& docId);
    QHash<QString, QList<KBDocumentRow>> rowsByDocument(const std::optional<QString>& projectId);
    void setDocumentKind(const QString& docId, const std::optional<QString>& kind);

    // ---- Moving between projects ---------------------------------------------------------------
    // Moves one document; keys holds the data keys of the vault sides (a vault side without its
    // key, or locked, is refused).
    void moveDocument(const QString& id, const QString& toProject, const std::optional<QString>& folderId,
                      const QHash<QString, SecureBytes>& keys = {});
    // Moves a folder with its subtree and their documents to another plain project.
    void moveFolder(const QString& id, const QString& toProject, const std::optional<QString>& parentId);

    // ---- Notes, summaries, attributes ------------------------------------------------------------
    QHash<QString, QString> notesByDocument(const std::optional<QString>& projectId);
    std::optional<QString> note(const QString& docId);
    // Sets the note and its searchable chunk; an empty text or no embedding removes both.
    void setNote(const QString& docId, const QString& projectId, const QString& title, const QString& text,
                 const std::optional<std::vector<float>>& embedding);
    // An absent argument leaves its column as it is.
    void setDocumentAnalysis(const QString& docId, const QString& projectId, const std::optional<QString>& summary,
                             const std::optional<KBAttributeList>& attributes);

    // ---- Field definitions and values ------------------------------------------------------------
    QList<KBFieldDef> listFieldDefs(const QString& projectId);
    void upsertFieldDef(const KBFieldDef& definition);
    // Removes the definition and its values; the documents that had one.
    QStringList deleteFieldDef(const QString& id);
    QHash<QString, QHash<QString, QString>> fieldValuesByDocument(const std::optional<QString>& projectId);
    // An empty value removes the value.
    void setFieldValue(const QString& docId, const QString& projectId, const QString& fieldId, const QString& value);
    // Replaces the document's metadata chunk.
    void setFieldsChunk(const QString& docId, const QString& projectId, const QString& title, const QString& text,
                        const std::optional<std::vector<float>>& embedding);

    // ---- Metadata chunk text ---------------------------------------------------------------------
    struct MetaChunkText {
        QString filename;
        QString text;
        bool operator==(const MetaChunkText&) const = default;
    };
    // Summary, automatic attributes and field values (password fields left out), one per line.
    std::optional<MetaChunkText> metaChunkText(const QString& docId, const QString& projectId);
    // Whether an attribute value only says that nothing is known ("n/a", "unbekannt", …).
    static bool isEmptyAttributeValue(const QString& value);

    // ---- Annotations -----------------------------------------------------------------------------
    QList<KBDocumentAnnotation> annotations(const QString& docId, const QString& projectId);
    QHash<QString, QString> annotationTextByDocument(const std::optional<QString>& projectId);
    QSet<qint64> annotationChunkIds(const std::optional<QString>& projectId);
    // Replaces the document's marks and its annotation chunk.
    void setAnnotations(const QString& docId, const QString& projectId, const QString& title,
                        const QList<KBDocumentAnnotation>& annotations, const QString& chunkText,
                        const std::optional<std::vector<float>>& embedding);

    // ---- Smart searches --------------------------------------------------------------------------
    QList<KBSmartSearch> listSmartSearches(const QString& projectId);
    void upsertSmartSearch(const KBSmartSearch& search);
    void deleteSmartSearch(const QString& id);
    QList<KBSmartSearch> listAllSmartSearches();

    // ---- To-do lists -----------------------------------------------------------------------------
    QList<KBTodoList> listTodoLists(const QString& projectId);
    void upsertTodoList(const KBTodoList& list);
    // Deletes the list with its to-dos; the ids of the deleted to-dos.
    QStringList deleteTodoList(const QString& id);
    // In display order.
    QList<KBTodo> listTodos(const QString& listId, const QString& projectId);
    QHash<QString, qint64> openTodoCounts(const QString& projectId);
    void upsertTodo(const KBTodo& task);
    void deleteTodo(const QString& id);

    // ---- Drafts and document templates -----------------------------------------------------------
    // Drafts, templates and checklist results go by their project (a locked vault reads as empty
    // and refuses writes); sections, turns and fields go where their draft's row is, the main
    // database when no open database holds it. A part of a draft that no open database holds is
    // refused with "This vault is locked." while a vault is locked: the draft may be in that vault,
    // and its text must not land in the clear in the main database. Upserts keep a stored row's
    // owner and creation time; the deletions of several statements are all-or-nothing.
    QList<KBDraft> listDrafts(const QString& projectId);               // newest modification first
    void upsertDraft(const KBDraft& draft);
    void deleteDraft(const QString& id);                               // with its sections, turns and fields
    QList<KBDraftSection> listDraftSections(const QString& draftId);   // by their order
    void upsertDraftSection(const KBDraftSection& section);
    void deleteDraftSection(const QString& id);
    QList<KBDraftTurn> listDraftTurns(const QString& draftId);
    void upsertDraftTurn(const KBDraftTurn& turn);
    void clearDraftTurns(const QString& draftId);
    QList<KBDraftField> listDraftFields(const QString& draftId);
    // The value of the project's most recently modified draft that has a confirmed, non-blank
    // field of exactly this name; main database only.
    std::optional<QString> lastDraftFieldValue(const QString& name, const QString& projectId);
    void upsertDraftField(const KBDraftField& field);
    void deleteDraftField(const QString& id);
    QList<KBDocTemplate> listDocTemplates(const QString& projectId);   // by position, then name
    void upsertDocTemplate(const KBDocTemplate& docTemplate);
    // Detaches the drafts started from the template, then deletes it.
    void deleteDocTemplate(const QString& id);
    QList<KBChecklistResult> checklistResults(const QString& draftId, const QString& projectId);
    // Replaces the draft's stored results; its modification time stays.
    void setChecklistResults(const QList<KBChecklistResult>& results, const QString& draftId, const QString& projectId);

    // ---- Chat sessions and the request log -------------------------------------------------------
    // A project's log is trimmed to its newest apiRequestKeep rows once it holds more than
    // apiRequestTrimAbove; a request still at status 0 never completed and is marked aborted.
    static constexpr qint64 apiRequestKeep = 2000;
    static constexpr qint64 apiRequestTrimAbove = 2100;
    static constexpr qint64 apiRequestAborted = 1;
    // With a project its sessions, else those of every open connection; newest updated first.
    QList<ChatSession> listSessions(const std::optional<QString>& projectId);
    // Inserts the row, or completes the one with that id (project, session, client, endpoint,
    // question and creation time stay); then trims the project's log.
    void addAPIRequest(const APIRequestRecord& request);
    // Newest first, at most limit rows, without their traces.
    QList<APIRequestRecord> listAPIRequests(const QString& projectId, qint64 limit);
    // The newest limit requests of the session, oldest of them first, without their traces.
    QList<APIRequestRecord> listAPIRequests(const QString& projectId, const QString& session, qint64 limit);
    // The whole row, trace included.
    std::optional<APIRequestRecord> apiRequest(const QString& id);
    qint64 countAPIRequests(const QString& projectId);
    // Rows still at status 0 become apiRequestAborted; the number changed.
    qint64 markStaleAPIRequestsAborted(const QString& projectId);
    // Deletes the project's log rows older than the date, then all but the newest `keep`; the count.
    qint64 pruneAPIRequests(const QString& projectId, std::optional<Date> olderThan, std::optional<qint64> keep);
    void deleteAPIRequests(const QString& projectId);

    // ---- Keyword tokens and query helpers --------------------------------------------------------
    // The query's keyword tokens in text order, repeats kept.
    static QStringList keywordTokens(const QString& text);
    // Whether the term occurs in the text ignoring case and diacritics; false for no or empty text.
    static bool scopeTextContains(const std::optional<QString>& text, const QString& term);
    // Score tables of a smart-scope evaluation: scores of one document add up; an AND keeps only
    // the documents of its intersection.
    static void addScores(QHash<QString, double>& into, const QHash<QString, double>& from);
    static QHash<QString, double> restrictScores(const QHash<QString, double>& scores, const QSet<QString>& documentIds);
    // A template's stored fields, or one text field per stored name when they do not decode.
    static QList<KBTemplateField> templateFields(const QString& json, const QString& namesFallback);

    // ---- Retrieval ---------------------------------------------------------------------------------
    // Characters taken from each neighbouring chunk of a hit unless told otherwise.
    static constexpr int defaultNeighborChars = 300;
    // The chunk ids of the project's documents that match any keyword token of the query, best
    // BM25 first (file name weighs double), at most 300; prefix matching lets the tokens match
    // word beginnings. Runs on the active connection.
    QList<qint64> keywordRanking(const QString& projectId, const QString& query, bool prefixMatching);
    // Hybrid retrieval: the k chunks that best match the query embedding and, with a query text,
    // its keywords (fused by reciprocal rank), weighted by chunk priority; with several projects
    // the primary one is preferred; companion chunks of the hits' documents follow the hits.
    // Without a usable query embedding but with a query text, the keyword lists alone rank.
    // projectIds absent searches every project; its order is the order of the keyword lists.
    QList<KBRetrievedChunk> retrieve(const std::optional<QStringList>& projectIds, const std::optional<QString>& primaryProjectId,
                                     std::span<const float> queryEmbedding, const std::optional<QString>& queryText, int k,
                                     bool prefixMatching, int neighborChars, std::optional<bool> companions);
    QList<KBRetrievedChunk> topK(const QString& projectId, std::span<const float> queryEmbedding, int k);
    QList<KBRetrievedChunk> topK(const QString& projectId, std::span<const float> queryEmbedding,
                                 const std::optional<QString>& queryText, int k, bool prefixMatching, int neighborChars,
                                 std::optional<bool> companions);
    // The project and its parent projects, the project preferred.
    QList<KBRetrievedChunk> topKWithParents(const QString& projectId, std::span<const float> queryEmbedding,
                                            const std::optional<QString>& queryText, int k, bool prefixMatching,
                                            int neighborChars, std::optional<bool> companions);
    QList<KBRetrievedChunk> topKAllProjects(std::span<const float> queryEmbedding, const std::optional<QString>& queryText, int k,
                                            bool prefixMatching, int neighborChars, std::optional<bool> companions);
    // Loads the embedding cache ahead of the first search; a failure leaves it unloaded.
    void prewarmSearchCaches();
    // a followed by b, the longest stretch (21 to 400 characters) that ends a and begins b
    // written once; without such a stretch joined by a line feed.
    static QString joinDeduplicatingOverlap(const QString& a, const QString& b);
    // The documents a smart-folder query selects in the project (absent: every open database),
    // best score first, equal scores by file name as a file browser orders them.
    QList<SmartScopeHit> smartScope(const SmartQueryNode& query, const std::optional<QString>& projectId);

    // ---- Re-embedding ------------------------------------------------------------------------------
    struct EmbeddingUpdate {
        qint64 chunkId = 0;
        std::vector<float> embedding;
    };
    struct RereadCandidate {
        QString docId;
        QString projectId;
        bool operator==(const RereadCandidate&) const = default;
    };
    // Every chunk of every open database with its text and the length of its stored vector.
    QList<KBChunkForReindex> allChunksForReindex();
    // Documents whose first three chunks are mainly in a script other than Latin or Cyrillic.
    QList<RereadCandidate> dokumenteInAndererSchrift();
    // Writes the vectors in every open database, one transaction each; a failure rolls back that
    // database and stops, databases already committed keep their vectors.
    void updateChunkEmbeddings(const QList<EmbeddingUpdate>& updates);
    // Records the model on every document and as the model of every open database's vectors.
    void setAllDocumentsEmbeddingModel(const QString& model);
    // Open vaults whose vectors come from another model than the index's: left out of the search
    // until they are embedded again.
    QStringList vaultsWithStaleEmbeddings();

    // ---- Statistics and content checks -----------------------------------------------------------
    struct Statistics {
        struct ProjectStats {
            QString id;
            QString name;
            qint64 documents = 0;
            qint64 qaPairs = 0;
            qint64 chunks = 0;
            qint64 chats = 0;
            bool operator==(const ProjectStats&) const = default;
        };
        qint64 totalDocuments = 0;
        qint64 totalQAPairs = 0;
        qint64 totalChunks = 0;
        qint64 totalTextCharacters = 0;
        qint64 totalSessions = 0;
        qint64 totalMessages = 0;
        qint64 databaseBytes = 0;
        qint64 embeddingDimensions = 0;
        QList<ProjectStats> perProject;
        bool operator==(const Statistics&) const = default;
    };
    struct ProjectDetailStats {
        qint64 documents = 0;
        qint64 qaPairs = 0;
        qint64 chunks = 0;
        qint64 textCharacters = 0;
        qint64 chats = 0;
        qint64 messages = 0;
        bool operator==(const ProjectDetailStats&) const = default;
    };
    Statistics statistics();
    ProjectDetailStats projectStatistics(const QString& projectId);
    bool hasAnyChunks();
    bool projectHasContent(const QString& projectId);
    bool anyProjectHasContent();

    // ---- Backup ------------------------------------------------------------------------------------
    // A compacted copy of the main database in "Backups" and byte copies of the vault files
    // beside it; the copy's path. Throws KBStoreError, or std::system_error for the file system.
    QString backupDatabase();

private:
    friend struct KnowledgeBaseStoreProbe;

    KnowledgeBaseStore() = default;

    // A database connection: the main database or the vault file of a project.
    class Connection {
    public:
        static Connection main() { return Connection(); }
        static Connection vault(const QString& projectId) { return Connection(projectId); }
        bool isMain() const { return !m_vaultId.has_value(); }
        const std::optional<QString>& vaultId() const { return m_vaultId; }
        bool operator==(const Connection&) const = default;
        friend size_t qHash(const Connection& c, size_t seed = 0)
        {
            return c.m_vaultId ? ::qHash(*c.m_vaultId, ::qHash(1, seed)) : ::qHash(0, seed);
        }

    private:
        Connection() = default;
        explicit Connection(QString id) : m_vaultId(std::move(id)) {}
        std::optional<QString> m_vaultId;
    };

    // Restores the active connection when it goes out of scope.
    class ActiveConnectionScope {
    public:
        ActiveConnectionScope(KnowledgeBaseStore& store, std::optional<QString> active)
            : m_store(store), m_saved(std::exchange(store.m_activeVaultId, std::move(active))) {}
        ~ActiveConnectionScope() { m_store.m_activeVaultId = std::move(m_saved); }
        ActiveConnectionScope(const ActiveConnectionScope&) = delete;
        ActiveConnectionScope& operator=(const ActiveConnectionScope&) = delete;

    private:
        KnowledgeBaseStore& m_store;
        std::optional<QString> m_saved;
    };

    using Lock = std::unique_lock<std::recursive_mutex>;
    Lock lock() { return Lock(m_mutex); }

    // ---- Lifecycle ----
    // Every connection of the store is opened here (read-write, created when missing, mode 0600).
    static sqlite3* openConnection(const QString& path);
    void openIfNeeded();
    // Configures a connection just opened and brings its schema up to date (main or vault, by
    // the active connection).
    void prepareConnection();
    // Opens a vault file as the project's connection and sets it up (schema, migrations, chunk-id
    // seed, tag mirror, repair of interrupted moves); nothing when it is open already. With a key
    // the file is opened through the page layer and refused unless it is keyed; without one (only
    // the tests do that) it is a plain file.
    void openVaultConnection(const QString& projectId, const QString& path, const SecureBytes* key);
    void removeVaultDatabaseFile(const QString& projectId);
    // A document waiting for its chunks has a kb_meta entry in its file under this key: "1" when
    // it was added, "reread" when it was prepared for re-reading, "reread cut off" once a later
    // process found it so.
    static inline const QString chunksPendingPrefix = QStringLiteral("chunks_pending ");
    static QString chunksPendingKey(const QString& docId) { return chunksPendingPrefix + docId; }
    // The first opening of a file in this process (active connection): documents added without
    // their chunks go; documents whose re-reading was cut off stay, waiting to be read again.
    void repairDocumentsWithoutTheirChunks();
    // Vault files of projects that are no vault (left by a conversion that was cut off) go, after
    // the projects table was asked about each; once per process, at the main database's opening.
    void removeUnclaimedVaultFiles();
    // Seeds the chunk ids of a new vault file far above the main database's range.
    void seedVaultChunkIds();
    // Brings the vault's copies of the tags in line with the master list (active connection).
    void syncTagMirror(const QList<KBTag>& mainTags);
    void upsertMirroredTag(const KBTag& tag);
    // A move between files commits the target before the source: a move cut short leaves the
    // document in both. Opening a vault removes from the main database what the vault holds.
    void repairInterruptedMoves(const QString& projectId);
    void writeVaultBundle(const std::optional<VaultKeyBundle>& bundle, const QString& projectId);
    // Attaches the project's vault file with its key to the active connection; refused unless the
    // attached file is keyed.
    void attachVaultFile(const QString& projectId, const SecureBytes& key, const char* schema);
    void detachQuietly(const char* schema);
    QStringList columnNames(const QString& table, const QString& schema);
    struct CopiedTable {
        QString table;
        QString filter;   // selects the rows in the source schema; ?1 is the bound id
        bool insertOrIgnore = false;
        // Copied in the order of their rowids, so the copies' rowids keep the order of the rows
        // (a to-do's tags are read back in it).
        bool inRowOrder = false;
    };
    static QList<CopiedTable> projectTables(const QString& from, const QString& to);
    static QList<CopiedTable> documentTables(const QString& from, const QString& to);
    // Copies the tables' rows (the columns both schemas have) and checks that every row arrived.
    qint64 copyRows(const QList<CopiedTable>& tables, const QString& boundId, const QString& from, const QString& to);
    void copyKeywordIndex(const QString& chunkIds, const QString& boundId, const QString& from, const QString& to);
    // After plain rows left the main database: the keyword index is merged (deleted terms leave
    // it), the log truncated, and the backup notice raised when older backups exist.
    void scrubMainAfterRemoval();
    // Deletes a document with its keyword rows and dependent rows from a schema of the active connection.
    void deleteDocumentRows(const QString& schema, const QString& docId);
    void dropEmbeddingCache() { m_embeddingCache.reset(); }

    // ---- Statement layer ----
    sqlite3* handle() const;
    QString errorMessage() const;
    void exec(const char* sql);
    void exec(const QString& sql);
    KBStatement prepare(const char* sql);
    KBStatement prepare(const QString& sql);
    // Nothing when the statement does not prepare (a table or column that an older file lacks).
    std::optional<KBStatement> prepareIfValid(const QString& sql);
    void stepDone(KBStatement& statement);
    void stepDone(KBStatement&& statement) { stepDone(statement); }
    KBStoreError currentError() const { return KBStoreError::sqlError(errorMessage()); }
    bool tableExists(const QString& table);
    bool columnExists(const QString& table, const QString& column);
    // Runs body between BEGIN and COMMIT; on failure ROLLBACK (its own error ignored) and the
    // first error is thrown.
    template <typename Body>
    void inTransaction(Body&& body);

    // ---- Schema ----
    void applyBaseSchema();
    void migrateIfNeeded();
    bool hasRowsWithoutProject();
    void addColumnIfMissing(const char* table, const char* column, const char* definition);
    void reloadVaultProjectIds();
    // Keyword index upkeep on the active connection.
    void backfillFTSIfNeeded();
    void stichwortformNachziehen();

    // ---- Routing ----
    QList<Connection> openConnections() const;
    template <typename Body>
    auto on(const Connection& connection, Body&& body) -> decltype(body());
    template <typename Body>
    auto writeProject(const QString& projectId, Body&& body) -> decltype(body());
    std::optional<Connection> locate(const char* table, const char* column, const QString& value);
    template <typename Body>
    auto scoped(const std::optional<QString>& projectId, Body&& body) -> std::decay_t<decltype(body())>;
    // Runs body on the connection that holds the document; on main when none does (where the
    // row is then simply not found).
    template <typename Body>
    auto onDocumentOrMain(const QString& docId, Body&& body) -> decltype(body())
    {
        return on(locate("kb_documents", "id", docId).value_or(Connection::main()), std::forward<Body>(body));
    }
    // Runs body on the connection that holds the document; an empty answer when none does.
    template <typename Body>
    auto onDocumentHolder(const QString& docId, Body&& body) -> std::decay_t<decltype(body())>
    {
        const auto connection = locate("kb_documents", "id", docId);
        if (!connection)
            return {};
        return on(*connection, std::forward<Body>(body));
    }
    // Lists merged from several connections that are ordered by a key keep that order: sorted
    // stably when at least one vault contributed, else left as the database ordered them.
    template <typename T, typename Less>
    void resortMerged(const std::optional<QString>& projectId, QList<T>& list, Less less) const;
    // Runs body on the project's connection (its vault when it is one); the empty result, without
    // a statement, while that vault is locked.
    template <typename Body>
    auto readOnProject(const QString& projectId, Body&& body) -> std::decay_t<decltype(body())>
    {
        if (isLockedVault(projectId))
            return {};
        return on(m_vaultProjectIds.contains(projectId) ? Connection::vault(projectId) : Connection::main(), std::forward<Body>(body));
    }
    // Runs body on the connection that holds the row, on the main database when none does.
    template <typename Body>
    auto onRowOrMain(const char* table, const QString& id, Body&& body) -> decltype(body())
    {
        return on(locate(table, "id", id).value_or(Connection::main()), std::forward<Body>(body));
    }
    // Trims the project's request log after a write (active connection).
    void trimAPIRequests(const QString& projectId);
    bool isLockedVault(const QString& projectId) const
    {
        return m_vaultProjectIds.contains(projectId) && !m_vaultHandles.contains(projectId);
    }

    // ---- Retrieval helpers (retrieval/) ----
    // The chunk widened with the end of the chunk before it and the start of the one after it
    // (chars characters each), on the active connection.
    KBRetrievedChunk expandWithNeighbors(const KBRetrievedChunk& chunk, qint64 seq, int chars);
    QStringList allProjectIds();
    QHash<QString, QString> projectNamesById();
    // Compares a vault's record of the model its vectors come from with the main database's; a
    // vault of another model is set aside (active connection: the vault).
    void checkVaultEmbeddingModel(const QString& projectId);

    // ---- Drafts ----
    // The connection holding the draft's row, the main database when none does.
    Connection draftHolder(const QString& draftId);
    // The same for writing one of its parts; throws "This vault is locked." when no open database
    // holds the draft while a vault is locked.
    Connection draftHolderForWriting(const QString& draftId);
    // The rows of one draft's part table (the draft id bound as ?1), read on the draft's connection.
    template <typename Record>
    QList<Record> listDraftParts(const QString& draftId, const char* sql, Record (*read)(const KBStatement&, const QString&));
    // Deletes the row of that id on the connection that holds it.
    void deleteDraftPart(const char* table, const QString& id);

    // ---- Record readers ----
    QList<KBProject> listProjectsOnMain();
    std::optional<bool> canBeParentFlag(const QString& projectId);
    void setProjectOptionalInt(const QString& id, const char* column, std::optional<qint64> value);
    void updateProjectColumn(const QString& id, const char* assignments, const std::function<void(KBStatement&)>& bind);
    QList<KBDocument> listDocumentsHere(const std::optional<QString>& projectId, std::optional<KBSourceType> sourceType);
    std::optional<DocumentInfo> documentInfoRaw(const QString& id);
    void renameDocumentHere(const QString& id, const QString& filename);
    void loadCacheEntriesHere(KBEmbeddingCache& cache);
    std::shared_ptr<KBEmbeddingCache> mutableCache();
    QList<KBTag> listTagsOnMain();
    std::optional<KBTag> mainTag(const QString& tagId);
    void setTagHere(const QString& docId, const QString& tagId, bool assigned);
    QList<KBFolder> listFoldersHere(const QString& projectId);
    QList<KBFieldDef> listFieldDefsHere(const QString& projectId);
    void upsertFieldDefHere(const KBFieldDef& definition);
    QHash<QString, QHash<QString, QString>> fieldValuesHere(const std::optional<QString>& projectId);
    void setFieldValueHere(const QString& docId, const QString& fieldId, const QString& value);
    // The field mapping of a move: (target field id, value) for the document's values; target
    // definitions missing by name are created.
    QList<QPair<QString, QString>> mapFieldValues(const QString& docId, const QString& fromProject, const QString& toProject);
    void moveDocumentAcrossFiles(const QString& id, const QString& from, const QString& to, const std::optional<QString>& folderId,
                                 bool fromVault, bool toVault, const QHash<QString, SecureBytes>& keys);
    // The statement with the condition appended and the project id bound to it when one is given.
    KBStatement prepareForProject(const char* sql, const char* projectCondition, const std::optional<QString>& projectId);
    // The document's content chunks (seq >= 0) with their keyword rows; the special chunks stay.
    void deleteContentChunksHere(const QString& docId);
    std::optional<KBDocumentVersion> versionHere(const QString& id);
    void addVersionHere(const KBDocumentVersion& version);
    bool versionBelongsTo(const QString& versionId, const QString& docId);
    // One statement on the connection that holds the document (the main database when none does).
    void updateDocumentColumns(const QString& docId, const char* sql, const std::function<void(KBStatement&)>& bind);
    static void bindEmbedding(KBStatement& st, int index, const std::vector<float>& vector);
    // The document's chunk of seq -1, -2 or -3 with its keyword row and cache entry: removing it,
    // writing a new one, and both (an empty text or no embedding leaves the document without one).
    void removeSpecialChunk(const QString& docId, qint64 seq);
    void writeSpecialChunk(const QString& docId, const QString& projectId, qint64 seq, const QString& title, const QString& text,
                           const std::vector<float>& embedding);
    void replaceSpecialChunk(const QString& docId, const QString& projectId, qint64 seq, const QString& title,
                             const QString& text, const std::optional<std::vector<float>>& embedding);
    void writeFolder(const KBFolder& folder);
    // The first column of the statement's first row on the active connection (the project id
    // bound as ?1 when given); 0 when there is no row or the statement does not prepare. A read
    // that fails throws.
    qint64 countHere(const char* sql, const std::optional<QString>& projectId = std::nullopt);
    // Whether the statement yields a row on any open connection; statement errors are thrown.
    bool anyRowOnOpenConnections(const char* sql);

    std::recursive_mutex m_mutex;
    sqlite3* m_db = nullptr;
    std::shared_ptr<KBEmbeddingCache> m_embeddingCache;
    QSet<QString> m_vaultProjectIds;
    std::optional<QString> m_directory;
    QMap<QString, sqlite3*> m_vaultHandles;   // ordered by project id
    std::optional<QString> m_activeVaultId;
    QHash<QString, QString> m_staleEmbeddingVaults;   // open vaults whose vectors stay out of the cache, with their model
    bool m_migrated = false;   // the main database's schema is current in this process
    bool m_opening = false;    // the main database's migrations are running
    bool m_plainBackupNotice = false;
    // The files whose interrupted document additions were looked for in this process: the main
    // database (empty id) and vaults by project id. A vault locked and opened again is not
    // looked at a second time, while a caller of this process may still be adding to it.
    QSet<QString> m_repairedFiles;
};

// ---- Templates ------------------------------------------------------------------------------

template <typename Body>
void KnowledgeBaseStore::inTransaction(Body&& body)
{
    exec("BEGIN");
    try {
        body();
        exec("COMMIT");
    } catch (...) {
        try {
            exec("ROLLBACK");
        } catch (const KBStoreError&) {
        }
        throw;
    }
}

template <typename Body>
auto KnowledgeBaseStore::on(const Connection& connection, Body&& body) -> decltype(body())
{
    ActiveConnectionScope scope(*this, connection.vaultId());
    return body();
}

template <typename Body>
auto KnowledgeBaseStore::writeProject(const QString& projectId, Body&& body) -> decltype(body())
{
    if (!m_vaultProjectIds.contains(projectId))
        return on(Connection::main(), std::forward<Body>(body));
    if (m_vaultHandles.contains(projectId))
        return on(Connection::vault(projectId), std::forward<Body>(body));
    throw KBStoreError::sqlError(MessageFormat::localized("This vault is locked."));
}

namespace KnowledgeBaseStoreMerge {
template <typename T>
struct IsList : std::false_type {};
template <typename T>
struct IsList<QList<T>> : std::true_type {};
template <typename T>
struct IsList<std::vector<T>> : std::true_type {};
template <typename T>
struct IsSet : std::false_type {};
template <typename T>
struct IsSet<QSet<T>> : std::true_type {};
template <typename T>
struct IsMap : std::false_type {};
template <typename K, typename V>
struct IsMap<QHash<K, V>> : std::true_type {};
template <typename K, typename V>
struct IsMap<QMap<K, V>> : std::true_type {};

// Lists append, sets unite, maps keep the value found first.
template <typename R>
void merge(R& into, R&& from)
{
    if constexpr (IsList<R>::value) {
        for (auto& item : from)
            into.push_back(std::move(item));
    } else if constexpr (IsSet<R>::value) {
        into.unite(from);
    } else {
        static_assert(IsMap<R>::value, "scoped() merges lists, sets and maps");
        for (auto it = from.begin(); it != from.end(); ++it)
            if (!into.contains(it.key()))
                into.insert(it.key(), std::move(it.value()));
    }
}
} // namespace KnowledgeBaseStoreMerge

template <typename Body>
auto KnowledgeBaseStore::scoped(const std::optional<QString>& projectId, Body&& body) -> std::decay_t<decltype(body())>
{
    using R = std::decay_t<decltype(body())>;
    if (projectId) {
        if (m_vaultProjectIds.contains(*projectId)) {
            if (!m_vaultHandles.contains(*projectId))
                return R {};
            return on(Connection::vault(*projectId), body);
        }
        return on(Connection::main(), body);
    }
    R result {};
    bool first = true;
    for (const Connection& connection : openConnections()) {
        R part = on(connection, body);
        if (first) {
            result = std::move(part);
            first = false;
        } else {
            KnowledgeBaseStoreMerge::merge(result, std::move(part));
        }
    }
    return result;
}

template <typename T, typename Less>
void KnowledgeBaseStore::resortMerged(const std::optional<QString>& projectId, QList<T>& list, Less less) const
{
    if (!projectId && !m_vaultHandles.isEmpty())
        std::stable_sort(list.begin(), list.end(), less);
}
