/*
 * Carries one chunk's text as a plain value with its source, project and score; whatever may be
 * missing is optional, and equality compares each field, the float score exactly.
 */
#pragma once

#include "knowledge/KBRecords.h"
#include "knowledge/KBRankingInfo.h"

#include <optional>

// One hit of retrieval, or one chunk handed out for display.
struct KBRetrievedChunk {
    qint64 chunkId = 0;
    QString docId;
    QString filename;
    KBSourceType sourceType = KBSourceType::document;
    std::optional<qint64> page;
    QString text;
    float score = 0.0f;
    std::optional<QString> projectName;
    std::optional<QString> projectId;
    bool keywordMatch = false;
    std::optional<KBRankingInfo> ranking;
    std::optional<QString> headingPath;

    bool operator==(const KBRetrievedChunk&) const = default;
};
