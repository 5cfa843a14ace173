/*
 * Converts between a document version's identifier and its record name; the two functions undo
 * each other.
 */
#include "cloud/CloudSchema.h"

namespace CloudSchema {

QString versionRecordName(QStringView versionId)
{
    QString name = versionRecordPrefix.toString();
    name.append(versionId);
    return name;
}

std::optional<QString> versionId(QStringView recordName)
{
    if (!recordName.startsWith(versionRecordPrefix))
        return std::nullopt;
    // The check above keeps the slice in range: "v_12" gives "12", "v_v_1" gives "v_1".
    return recordName.sliced(versionRecordPrefix.size()).toString();
}

} // namespace CloudSchema
