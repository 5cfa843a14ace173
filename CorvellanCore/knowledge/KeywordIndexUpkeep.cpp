// Upkeep of the store's keyword index (kb_fts): the one-time fill of an index that predates it,
// the re-indexing of rows in scripts without spaces when their keyword form changed, and the
// marker of the re-reading of documents in such scripts. The migrations run the first two on
// the connection being opened.
#include "knowledge/KnowledgeBaseStore.h"

#include "foundation/CoreLog.h"
#include "foundation/MessageFormat.h"
#include "foundation/Stichwortform.h"

#include <QElapsedTimer>

#include <sqlite3.h>

void KnowledgeBaseStore::backfillFTSIfNeeded()
{
    {
        // Existence only: counting the rows of a large index would read all of it at every opening.
        KBStatement probe = prepare("SELECT EXISTS (SELECT 1 FROM kb_fts), EXISTS (SELECT 1 FROM kb_chunks)");
        if (!probe.nextRow() || probe.int64(0) != 0 || probe.int64(1) == 0)
            return;
    }
    QElapsedTimer timer;
    timer.start();
    qint64 indexed = 0;
    inTransaction([&] {
        KBStatement rows = prepare("SELECT c.id, d.filename, c.text FROM kb_chunks c "
                                   "JOIN kb_documents d ON d.id = c.doc_id "
                                   "LEFT JOIN projects p ON p.id = d.project_id "
                                   "WHERE COALESCE(p.is_vault, 0) = 0");
        KBStatement insert = prepare("INSERT INTO kb_fts (rowid, title, text) VALUES (?, ?, ?)");
        while (rows.nextRow()) {
            insert.reset();
            insert.bindInt64(1, rows.int64(0));
            insert.bindText(2, Stichwortform::fuerIndex(deletingPathExtension(rows.text(1))));
            insert.bindText(3, Stichwortform::fuerIndex(rows.text(2)));
            insert.run();
            ++indexed;
        }
        // The rows are written in the current keyword form; recording it keeps the form upkeep
        // that follows from setting apart characters a second time.
        exec("INSERT OR REPLACE INTO kb_meta (key, value) VALUES ('fts_form', '2')");
    });
    CoreLog::write(QStringLiteral("FTS BACKFILL"),
                   MessageFormat::fmt(u"%d chunks indexed in %.2fs", indexed, double(timer.nsecsElapsed()) / 1e9));
}

void KnowledgeBaseStore::stichwortformNachziehen()
{
    {
        KBStatement st = prepare("SELECT value FROM kb_meta WHERE key = 'fts_form'");
        if (st.nextRow()) {
            bool ok = false;
            const qint64 form = st.text(0).toLongLong(&ok);
            if (ok && form >= 2)
                return;
        }
    }
    QElapsedTimer timer;
    timer.start();
    struct Row {
        qint64 rowid;
        QString title;
        QString text;
    };
    QList<Row> changed;
    {
        KBStatement rows = prepare("SELECT rowid, title, text FROM kb_fts");
        while (rows.nextRow()) {
            const QString title = rows.text(1);
            const QString text = rows.text(2);
            if (!Stichwortform::betrifft(title) && !Stichwortform::betrifft(text))
                continue;
            // Rows of the earlier form hold the text as it was; spaces that a form already set
            // apart are harmless to the tokenizer.
            const QString newTitle = Stichwortform::fuerIndex(title);
            const QString newText = Stichwortform::fuerIndex(text);
            if (newTitle != title || newText != text)
                changed.append(Row { rows.int64(0), newTitle, newText });
        }
    }
    inTransaction([&] {
        KBStatement update = prepare("UPDATE kb_fts SET title = ?, text = ? WHERE rowid = ?");
        for (const Row& row : changed) {
            update.reset();
            update.bindText(1, row.title);
            update.bindText(2, row.text);
            update.bindInt64(3, row.rowid);
            update.run();
        }
        exec("INSERT OR REPLACE INTO kb_meta (key, value) VALUES ('fts_form', '2')");
    });
    if (!changed.isEmpty())
        CoreLog::write(QStringLiteral("FTS FORM"),
                       MessageFormat::fmt(u"%d chunks in scripts without spaces re-indexed in %.2fs", qint64(changed.size()),
                                          double(timer.nsecsElapsed()) / 1e9));
}

void KnowledgeBaseStore::setzeNeuEinlesenErledigt()
{
    auto guard = lock();
    openIfNeeded();
    on(Connection::main(), [&] { exec("INSERT OR REPLACE INTO kb_meta (key, value) VALUES ('nichtlateinisch_neu', '1')"); });
}

bool KnowledgeBaseStore::istNeuEinlesenErledigt()
{
    auto guard = lock();
    openIfNeeded();
    return on(Connection::main(), [&] {
        KBStatement st = prepare("SELECT value FROM kb_meta WHERE key = 'nichtlateinisch_neu'");
        return st.nextRow() && st.text(0) == u"1";
    });
}
