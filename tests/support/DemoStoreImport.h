#pragma once

#include "content/demo/DemoRecords.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringView>

class KnowledgeBaseStore;

// Writes a demo library into a knowledge store through the store's public operations, as an
// importer of the demo material would: the tags, every project with its appearance and parents,
// its folders, field definitions, documents (the letter PDF's size and SHA-256, folder, tags,
// note, field values, deadline with its payment as the recurrence), the later versions of its
// documents, its smart searches, its chat session and the chat's turns as messages (an answer
// with its sources JSON). Store errors are thrown as they come.
namespace DemoStoreImport {

struct Imported {
    QHash<QString, QString> projectIds;                  // by project name
    QHash<QString, QString> tagIds;                      // by tag name
    QHash<QString, QHash<QString, QString>> documentIds; // by project name, then file name
    QHash<QString, QByteArray> letters;                  // the PDF of each document id (its active version)
    QHash<QString, QString> sessionIds;                  // by project name, for the projects with a chat
};

// The embedding model the documents are recorded with (notes are embedded with it).
QString embeddingModel();

// The hex SHA-256 of a letter, as the document and its versions record it.
QString contentHash(const QByteArray& pdf);

Imported write(KnowledgeBaseStore& store, const DemoLibrary& library, QStringView languageCode, Date importedAt);

} // namespace DemoStoreImport
