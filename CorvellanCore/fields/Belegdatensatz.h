#pragma once

#include "foundation/Date.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// What the system keeps of one reading of a knowledge-base document's receipt fields: the
// document and its content at the time, its date, type and details, the fields as the text of
// one JSON object, when and with which model and which template or field set they were read.
// It travels as compact JSON with sorted keys (kb_documents.beleg_json).
struct Belegdatensatz {
    QString docId;
    QString projectId;
    std::optional<QString> contentHash;
    QString filename;
    std::optional<QString> dokumenttyp;
    std::optional<QString> datum;
    std::optional<QString> details;
    QString felderJSON;                  // the text of one JSON object
    Date erfasst;
    std::optional<QString> modell;
    std::optional<QString> vorlage;      // 24 hex digits, "fs:" + field-set fingerprint, or "allgemein"
    std::optional<QString> feldsatz;     // the field set's id when one was used

    Belegdatensatz() = default;
    Belegdatensatz(QString docId, QString projectId, std::optional<QString> contentHash, QString filename,
                   std::optional<QString> dokumenttyp, std::optional<QString> datum, std::optional<QString> details,
                   QString felderJSON, Date erfasst, std::optional<QString> modell, std::optional<QString> vorlage,
                   std::optional<QString> feldsatz);

    // Compact, keys sorted, "/" escaped, optional members left out when absent, erfasst as an
    // ISO 8601 UTC time without fraction ("2025-03-01T09:30:00Z"). "{}" if encoding fails.
    QString json() const;
    QJsonObject toJson() const;
    // Nothing for a missing or empty text and for anything that is not a valid record.
    static std::optional<Belegdatensatz> aus(const std::optional<QString>& json);
    static std::optional<Belegdatensatz> fromJson(const QJsonObject& object);
    // The members of felderJSON, parsed on every call; empty when it is not a JSON object.
    QJsonObject felder() const;

    // The ISO 8601 forms of erfasst.
    static QString isoZeit(Date date);
    static std::optional<Date> ausIsoZeit(const QString& text);

    bool operator==(const Belegdatensatz&) const = default;
};
