#pragma once

#include <QHashFunctions>
#include <QString>

#include <optional>

// One tag. The main database's tags table is the master list shared by all projects; every vault
// file keeps a copy of the tags its documents and to-dos use, under the same ids.
struct KBTag {
    QString id;
    QString name;
    std::optional<QString> colorHex;

    bool operator==(const KBTag&) const = default;
};

inline size_t qHash(const KBTag& tag, size_t seed = 0)
{
    return qHashMulti(seed, tag.id, tag.name, tag.colorHex.has_value(), tag.colorHex.value_or(QString()));
}
