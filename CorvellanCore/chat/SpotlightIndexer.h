#pragma once

#include "knowledge/KBRecords.h"
#include "knowledge/KBTag.h"
#include "platform/DesktopSearchIndex.h"

#include <QList>
#include <QString>

#include <optional>

class KnowledgeBaseStore;
class UserDefaults;

// Makes the documents of the knowledge stores findable in the desktop's search: one item per
// document in the search index beside the knowledge base (read by quillmark-search-provider for
// GNOME Shell and KRunner), grouped by project, with the document's name, project, tags, note
// and the beginning of its text. Documents of vault projects never enter the index, and a
// project that has become a vault loses its items wherever the indexer meets it.
//
// The host calls these operations from any thread; they return at once. The work runs on one
// sequential worker thread, never on the GUI thread, in the order it was asked for. Outcomes go
// to the core's log under "SPOTLIGHT"; nothing is reported to the caller.
namespace SpotlightIndexer {

inline const QString backfilledKey = QStringLiteral("spotlight.backfilled");
inline const QString identifierPrefix = QStringLiteral("doc:");
// The most user-perceived characters of a document's text that go into its item.
inline constexpr qsizetype textLimit = 20000;

// What the indexer works on: by default the shared store, the standard user defaults and the
// index file in the store's folder. Tests and benchmarks point it elsewhere (after idle()).
struct Environment {
    KnowledgeBaseStore* store = nullptr;
    UserDefaults* defaults = nullptr;
    QString indexPath;
};
void setEnvironment(const Environment& environment);
Environment environment();

// Off while the process runs in the isolated screenshot mode, or while the user's switch holds
// the flag false.
bool isEnabled();
// Stores the switch. Switching on forgets the one-time pass and starts it; switching off
// removes every item from the index.
void setEnabled(bool enabled);
// Starts the one-time pass over every project unless it has run or one is running.
void backfillIfNeeded();
void indexDocument(const QString& documentId);
void indexProject(const QString& projectId);
// Both act also while indexing is switched off.
void removeDocument(const QString& documentId);
void removeProject(const QString& projectId);

// "doc:" + id, and back (nothing for an identifier of another form).
QString identifier(const QString& documentId);
std::optional<QString> documentId(const QString& identifier);

// Blocks until the work asked for so far has run (tests, the end of the program).
void waitUntilIdle();

// The index item of a document: pure, from the records the store gives.
DesktopSearchIndex::Item item(const KBDocument& document, const KBProject& project, const QList<KBTag>& tags,
                              const std::optional<QString>& note, QString text);
// The MIME type of a document's item: plain text for a question-and-answer entry, else the type
// of its file name, PDF when the name tells none.
QString contentType(const KBDocument& document);

} // namespace SpotlightIndexer
