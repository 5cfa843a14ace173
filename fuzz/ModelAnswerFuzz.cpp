// Fuzzes the readers of language-model answers (the input as UTF-8 text): the JSON extraction
// and repair, the repair of bare values, the number reading and the computed checks over
// whatever object the answer gives, and its reconciliation with the same text as OCR.
#include "fields/DocumentExtractor.h"
#include "foundation/CoreJSON.h"
#include "foundation/CoreServiceError.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString answer = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto object = CoreJSON::firstBalancedJSONObject(answer)) {
        // The first balanced object is a piece of the answer that starts and ends with braces.
        if (!object->startsWith(QLatin1Char('{')) || !object->endsWith(QLatin1Char('}')) || object->size() > answer.size())
            __builtin_trap();
    }
    if (const auto repaired = CoreJSON::repairTruncatedJSON(answer))
        (void)CoreJSON::parse(*repaired);
    (void)CoreJSON::parse(answer);
    try {
        CoreJSON::extractJSONValue(answer, [](const QJsonValue& value) { return value.isObject(); });
    } catch (const CoreServiceError&) {
    }
    (void)DocumentExtractor::repariereNackteWerte(answer);
    if (std::optional<QJsonObject> object = DocumentExtractor::jsonObject(answer)) {
        for (auto it = object->begin(); it != object->end(); ++it)
            (void)DocumentExtractor::number(it.value());
        DocumentExtractor::appendComputedStatementFieldsIfApplicable(*object);
        DocumentExtractor::appendComputedRowChecksIfApplicable(*object);
        DocumentExtractor::reconcileWithOCR(*object, answer);
        (void)DocumentExtractor::csv(*object);
    }
    (void)DocumentExtractor::isoDaten(answer);
    return 0;
}
