/*
 * Builds a complete document template from a fixed description, resolving its message keys to
 * localized texts. Every call creates new identifiers, so building the same description twice
 * gives two distinct templates.
 */
#include "drafting/BuiltInTemplate.h"

#include "foundation/MessageFormat.h"

#include <QUuid>

namespace BuiltInTemplate {
namespace {

QString newId()
{
    // The 36-character form with hyphens, in upper case and without braces.
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

std::optional<QString> localizedOrNone(const char* key)
{
    if (!key)
        return std::nullopt;
    return MessageFormat::localized(key);
}

} // namespace

KBDocTemplate build(const Description& description, const QString& projectId)
{
    KBDocTemplate result;
    result.id = newId();
    result.projectId = projectId;
    result.name = MessageFormat::localized(description.title);
    result.kind = result.name;
    result.structure = MessageFormat::localized(description.structure);
    result.tone = description.tone;
    result.citeSources = description.citeSources;
    result.position = description.position;
    for (const Field& field : description.fields) {
        std::optional<QString> defaultAnswer;
        // A fixed answer is taken literally, any other is a message key; a null pointer leaves the
        // field without a default.
        if (field.defaultAnswer)
            defaultAnswer = field.defaultAnswerIsFixed ? QString::fromUtf8(field.defaultAnswer) : MessageFormat::localized(field.defaultAnswer);
        result.fields.append(KBTemplateField { MessageFormat::localized(field.name), field.type, localizedOrNone(field.hint),
                                               localizedOrNone(field.question), defaultAnswer });
    }
    for (const Point& point : description.checklist) {
        // mustContain is literal text and is not localized, unlike the point's own text.
        result.checklist.append(KBChecklistItem { newId(), MessageFormat::localized(point.text),
                                                  point.mustContain ? std::optional<QString>(QString::fromUtf8(point.mustContain))
                                                                    : std::nullopt });
    }
    result.createdAt = Date::now();
    // Copied rather than read from the clock again, so a new template has equal times.
    result.modifiedAt = result.createdAt;
    return result;
}

} // namespace BuiltInTemplate
