#pragma once

#include "foundation/Date.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringView>

#include <optional>

// The diagnostic record of one answer: the question as asked and as searched, the settings and
// timings of the retrieval, every retrieved hit with its ranking data, the named parts of what was
// sent to the model with their sizes, the excerpts as trimmed into the prompt, the budgets, the
// history that went in, the model call and which sources the answer cites. The chat and the
// request log keep its JSON text (trace_json).
//
// JSON: the keys are the field names; non-optional fields are always written, optional ones only
// when present (never as null). Reading accepts any key order, ignores unknown keys, reads a
// missing or null optional key as absent and fails the whole trace on a missing, null or mistyped
// required key or entry. "version" is carried, never compared. Integers are exact in 64 bits;
// Float fields read back as the same 32-bit value; "createdAt" is ISO 8601 in UTC with whole
// seconds ("2025-03-14T09:26:53Z").
struct AnswerTrace {
    static constexpr qint64 formatVersion = 1;

    // One chunk of the retrieval result, in retrieval order.
    struct Hit {
        qint64 rank = 0;
        qint64 chunkId = 0;
        QString docId;
        QString filename;
        std::optional<QString> projectName;
        std::optional<qint64> page;
        qint64 seq = 0;
        QString kind;                  // "content", "image", "note", "summary", "annotation"
        float score = 0.0f;
        std::optional<qint64> denseRank;
        std::optional<qint64> keywordRank;
        std::optional<double> fusedScore;
        QString priority = QStringLiteral("normal");
        double factor = 1.0;
        bool companion = false;
        bool keywordMatch = false;
        bool filtered = false;
        qint64 chars = 0;

        QJsonObject toJson() const;   // throws JsonFields::JsonEncodingError on a non-finite number
        static Hit fromJson(const QJsonValue& value);   // throws JsonFields::JsonFieldError
    };

    // One named piece of what was sent to the model.
    struct PromptPart {
        QString name;
        qint64 chars = 0;
        std::optional<qint64> tokens;
        QString text;

        QJsonObject toJson() const;
        static PromptPart fromJson(const QJsonValue& value);
    };

    // One excerpt of the prompt's excerpt block, in block order.
    struct ExcerptInfo {
        qint64 number = 0;
        QString filename;
        std::optional<qint64> page;
        qint64 originalChars = 0;
        qint64 usedChars = 0;
        bool trimmed = false;
        qint64 windowStart = 0;
        qint64 windowEnd = 0;
        std::optional<QString> text;

        QJsonObject toJson() const;
        static ExcerptInfo fromJson(const QJsonValue& value);
    };

    // The model call that produced the answer.
    struct ModelCall {
        QString provider;
        std::optional<QString> model;
        bool streaming = false;
        qint64 totalMs = 0;
        std::optional<qint64> firstTokenMs;
        std::optional<qint64> tokensIn;
        std::optional<qint64> tokensOut;
        bool tokensEstimated = true;
        std::optional<QString> stopReason;
        QString rawText;
        std::optional<qint64> queueMs;

        QJsonObject toJson() const;
        static ModelCall fromJson(const QJsonValue& value);
    };

    // One earlier conversation turn placed in the prompt, oldest first.
    struct HistoryTurn {
        QString role;   // "user" or "assistant"
        qint64 chars = 0;
        std::optional<qint64> tokens;
        bool truncated = false;
        std::optional<bool> pinned;
        std::optional<QString> text;

        QJsonObject toJson() const;
        static HistoryTurn fromJson(const QJsonValue& value);
    };

    // One source of the answer and whether the answer cites it.
    struct Citation {
        qint64 number = 0;
        QString docId;
        QString filename;
        std::optional<qint64> page;
        bool cited = false;
        std::optional<QString> heading;

        QJsonObject toJson() const;
        static Citation fromJson(const QJsonValue& value);
    };

    // A new trace made now, every other field at its default.
    AnswerTrace() : createdAt(Date::now()) {}

    qint64 version = formatVersion;
    Date createdAt;
    QString question;
    QString retrievalQuestion;
    qint64 historyTurnsUsed = 0;
    qint64 tagFilterCount = 0;
    qint64 docFilterCount = 0;
    bool usedFullDocument = false;
    std::optional<QString> imageDescription;
    QString embeddingModel;
    qint64 embedMs = 0;
    qint64 searchMs = 0;
    qint64 requestedK = 0;
    qint64 fetchedK = 0;
    float minSimilarity = 0.0f;
    qint64 neighborChars = 0;
    std::optional<bool> rankingEnabled;
    std::optional<bool> companionsEnabled;
    QList<Hit> hits;
    qint64 filteredCount = 0;
    qint64 companionCount = 0;
    QList<PromptPart> promptParts;
    QList<ExcerptInfo> excerpts;
    qint64 contextBudgetChars = 0;
    qint64 promptChars = 0;
    std::optional<qint64> promptTokens;
    bool promptTokensEstimated = true;
    std::optional<qint64> contextWindowTokens;
    std::optional<QString> contextWindowSource;
    QList<HistoryTurn> historyTurns;
    std::optional<qint64> answerReserveTokens;
    std::optional<qint64> historyBudgetTokens;
    std::optional<qint64> historyAvailable;
    std::optional<qint64> historyDropped;
    ModelCall model;
    QList<Citation> citations;
    qint64 answerChars = 0;

    // The JSON object; nothing when a Float or Double anywhere in it is not finite.
    std::optional<QJsonObject> toJson() const;
    // The JSON text, pretty (two-space indent, every object's keys sorted by code point) or
    // compact; "{}" when the trace cannot be written.
    QString jsonString(bool pretty) const;
    // Reads a trace whole; nothing (and the reason in `error`) when any part does not fit.
    static std::optional<AnswerTrace> fromJson(const QJsonValue& value, QString* error = nullptr);
    static std::optional<AnswerTrace> fromJsonString(QStringView text, QString* error = nullptr);

    // The kind of a chunk for the trace: "note" (seq -1), "summary" (-2), "annotation" (-3),
    // "image" for other chunks of an image file (by the lower-cased extension), else "content".
    static QString kind(qint64 seq, const QString& filename);
    // The numbers cited in square brackets: [3], [1, 2], [1,2 ,4]; digits 0 to 9 only, no space
    // directly inside the brackets.
    static QSet<qint64> citedNumbers(QStringView text);

    // The ISO 8601 text of a moment in UTC with whole seconds, and back (an offset "+01:00"
    // reads too; a fraction of a second does not).
    static QString isoDate(Date date);
    static std::optional<Date> dateFromIso(QStringView text);
};
