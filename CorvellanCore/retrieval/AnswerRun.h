#pragma once

// The values one run of the answering engine gathers on its way to the model call, which the
// assembly of the answer and its trace reads afterwards. Not part of the engine's interface.

#include "retrieval/AnsweringSupport.h"

namespace RAGEngine::Support {

struct AnswerRun {
    explicit AnswerRun(const AnswerOptions& o) : options(o) {}

    const AnswerOptions& options;
    QString question;                         // trimmed
    QString searchQuestion;                   // the question, or its rewritten form
    std::optional<QString> imageContext;      // absent without a photo
    QString embeddingModel;
    std::chrono::steady_clock::time_point embeddingStart;
    double embeddingSeconds = 0;
    int requestedK = 0;
    qint64 fetchSize = 0;
    float minSimilarity = 0;
    int neighborChars = 0;
    QList<KBRetrievedChunk> fetchedHits;
    QList<KBRetrievedChunk> keptHits;
    bool wholeDocumentUsed = false;
    CoreAnswerSettings settings;
    LocalizedDefaultsTable strings;
    QString systemMessage;
    QString projectInstructions;
    QString fullSystemMessage;
    std::optional<CoreServices::ContextWindow> contextWindow;
    qint64 attachmentBudget = 0;
    HistorySelection history;
    PromptResult prompt;
    std::chrono::steady_clock::time_point modelStart;
};

// The answer, its sources, its used context and its filled trace from the model's reply.
Answer assembleAnswer(const AnswerRun& run, const CoreChatResult& reply, const CancellationToken& cancel);

} // namespace RAGEngine::Support
