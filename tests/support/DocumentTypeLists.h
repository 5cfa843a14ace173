#pragma once

#include "content/TagRule.h"

#include <QList>
#include <QStringList>

// Short views of a list of document types for comparing in tests.
namespace DocumentTypeLists {

inline QStringList ids(const QList<TagRule>& rules)
{
    QStringList result;
    for (const TagRule& rule : rules)
        result.append(rule.id);
    return result;
}

inline QStringList fallbacks(const QList<TagRule>& rules)
{
    QStringList result;
    for (const TagRule& rule : rules) {
        if (rule.isFallback)
            result.append(rule.id);
    }
    return result;
}

} // namespace DocumentTypeLists
