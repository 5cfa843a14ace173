#pragma once

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>

// The kind of a mark on a document page.
enum class KBAnnotationKind { highlight, underline, strikeout };

inline QString rawValue(KBAnnotationKind kind)
{
    switch (kind) {
    case KBAnnotationKind::underline: return QStringLiteral("underline");
    case KBAnnotationKind::strikeout: return QStringLiteral("strikeout");
    case KBAnnotationKind::highlight: break;
    }
    return QStringLiteral("highlight");
}
inline std::optional<KBAnnotationKind> kbAnnotationKindFromRawValue(QStringView raw)
{
    if (raw == u"highlight") return KBAnnotationKind::highlight;
    if (raw == u"underline") return KBAnnotationKind::underline;
    if (raw == u"strikeout") return KBAnnotationKind::strikeout;
    return std::nullopt;
}
// Whether the marked text belongs in the document's searchable text: struck-out passages do not.
inline bool feedsRetrieval(KBAnnotationKind kind) { return kind != KBAnnotationKind::strikeout; }
inline QList<KBAnnotationKind> allAnnotationKinds() { return { KBAnnotationKind::highlight, KBAnnotationKind::underline, KBAnnotationKind::strikeout }; }
inline size_t qHash(KBAnnotationKind kind, size_t seed = 0) { return ::qHash(rawValue(kind), seed); }

// One mark on a document page; rect is the caller's text form of its rectangle, kept as given.
struct KBDocumentAnnotation {
    QString id;
    QString docId;
    KBAnnotationKind kind = KBAnnotationKind::highlight;
    qint64 page = 0;
    QString text;
    std::optional<QString> note;
    std::optional<QString> rect;

    bool operator==(const KBDocumentAnnotation&) const = default;
};
