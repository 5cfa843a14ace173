#pragma once

#include "fields/KBTemplateField.h"
#include "fields/KBFieldType.h"

#include <QList>
#include <QString>
#include <QStringView>

// What the field-name suggestions read of the knowledge base: a project's drafts and the fields of
// one draft. The knowledge-base store answers it; either call may throw when a database cannot be
// opened or read.
class FieldSuggestionSource {
public:
    // What is read of a draft: its identifier and the name of its document kind.
    struct Draft {
        QString id;
        QString kind;
    };
    // What is read of a draft's field: its name, its type and its position within the draft.
    struct DraftField {
        QString name;
        KBFieldType type = KBFieldType::string;
        qint64 order = 0;
    };

    virtual ~FieldSuggestionSource() = default;
    // The project's drafts, most recently modified first.
    virtual QList<Draft> listDrafts(const QString& projectId) = 0;
    // The draft's fields in ascending order, read from whichever database holds the draft.
    virtual QList<DraftField> listDraftFields(const QString& draftId) = 0;
};

// Proposes the fields (name and type) of a new draft or template of a document kind, for one
// project, without a model: first what the project's earlier drafts of that kind had in common,
// then the fields of the given templates of that kind, then a short built-in starter list for the
// six recognised kinds. At most 8 suggestions, each name once (compared trimmed and lower-cased);
// earlier sources win. Blocks while the store reads; not on the GUI thread.
namespace FieldSuggestions {

// What is read of a document template: its kind and its fields, in order.
struct Template {
    QString kind;
    QList<KBTemplateField> fields;
};

inline constexpr int maxSuggestions = 8;

// The suggestions for the kind named `art`; empty when the name is blank. A store that fails
// contributes nothing; a missing store (nullptr) likewise.
QList<KBTemplateField> fuer(QStringView art, const QString& projectId, FieldSuggestionSource* store, const QList<Template>& vorlagen);
// The built-in starter fields of the kind `art` names (Dokumentart), their names translated through
// the application's string table; empty for any other kind.
QList<KBTemplateField> starthilfe(QStringView art);

} // namespace FieldSuggestions
