#pragma once

#include "foundation/Date.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <exception>
#include <optional>

struct sqlite3;
class UserDefaults;

// A failure of the search index file: SQLite's message, or what could not be done.
class DesktopSearchIndexError : public std::exception {
public:
    explicit DesktopSearchIndexError(QString message);
    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    QString m_message;
    QByteArray m_what;
};

// The desktop search index: one SQLite file ("SearchIndex.sqlite", mode 0600) that holds one item
// per stored document, with full-text tables that the desktop's search (GNOME Shell, KRunner)
// queries through the search-provider program. The application writes it; the provider only
// reads it and never sees the knowledge base or a key.
//
// The text columns go into an FTS5 table with the unicode61 tokenizer (diacritics removed, so
// "cafe" finds "Café"); items whose text holds a script written without word spaces (Chinese,
// Japanese, Thai, Korean) also go into a trigram table, which finds any run of three or more of
// their characters. Removed text must not linger in the file: deletions run with secure_delete,
// and a wipe or the removal of a domain merges the full-text segments (FTS5 "optimize") and
// rebuilds the file (VACUUM), so deleted pages and old index segments are gone.
//
// Every operation takes one lock; a connection is opened on first use. Write operations fail with
// DesktopSearchIndexError; a read-only index whose file does not exist yet answers empty.
class DesktopSearchIndex {
public:
    struct Item {
        QString id;                  // unique: replacing an item with the same id drops the old one
        QString domain;              // a group removed as a whole (the knowledge store's project)
        QString contentType;         // MIME type ("application/pdf", "text/plain")
        QString title;
        QString displayName;
        QString contentDescription;
        QString textContent;         // not kept by items()
        QStringList keywords;
        std::optional<Date> contentCreationDate;
        QString sourcePath;          // the document's original file, empty when none is known

        bool operator==(const Item&) const = default;
    };

    enum class Access { readWrite, readOnly };

    static inline const QString fileName = QStringLiteral("SearchIndex.sqlite");
    // The file in the running product's data folder (beside the knowledge base).
    static QString standardFilePath();
    // The user's switch: indexing is off only while "spotlightEnabled" holds the flag false; a
    // missing value or one of another type (a text "0", a number) counts as on.
    static bool indexingEnabled(const UserDefaults& defaults);
    // The statements that create the tables, in order (the benchmark hands them to its peer).
    static QStringList schemaStatements();
    // A search term as an FTS5 query of the unicode61 table: a quoted phrase, prefix-matched, so
    // quotes, NEAR(, -, * and the like are text and never query syntax.
    static QString quotedPrefixTerm(const QString& term);

    explicit DesktopSearchIndex(QString filePath, Access access = Access::readWrite);
    ~DesktopSearchIndex();
    DesktopSearchIndex(const DesktopSearchIndex&) = delete;
    DesktopSearchIndex& operator=(const DesktopSearchIndex&) = delete;

    QString filePath() const { return m_path; }

    // Writes the items in one transaction, each replacing an item with its id.
    void replace(const QList<Item>& items);
    void remove(const QStringList& ids);
    // Removes every item of the domain; when any was removed, the file is compacted.
    void removeDomain(const QString& domain);
    // Removes every item and compacts the file.
    void removeAll();

    // The ids of the items that match every term (AND), best first, at most `limit`. Terms are
    // words as the user typed them; empty terms are ignored, and no terms match nothing. A U+0000
    // inside a term separates it into two, as a space between them would.
    QStringList search(const QStringList& terms, int limit = 100);
    // The items with these ids, in the order asked, without their text content; unknown ids are
    // left out.
    QList<Item> items(const QStringList& ids);
    std::optional<Item> item(const QString& id);
    int count();

private:
    bool openLocked();
    void compactLocked();
    void removeRowsLocked(const QString& whereClause, const QString& value);

    QString m_path;
    Access m_access;
    QMutex m_mutex;
    sqlite3* m_db = nullptr;
};
