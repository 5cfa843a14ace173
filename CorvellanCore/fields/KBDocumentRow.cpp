#include "fields/KBDocumentRow.h"

QJsonObject KBDocumentRow::toJson() const
{
    return StrictJson::Writer().put("values", values).put("checkFailed", checkFailed).put("computedField", computedField).take();
}

KBDocumentRow KBDocumentRow::fromJson(const StrictJson::Object& object)
{
    return KBDocumentRow {
        object.read<QMap<QString, QString>>("values"),
        object.read<bool>("checkFailed"),
        object.read<std::optional<QString>>("computedField"),
    };
}
