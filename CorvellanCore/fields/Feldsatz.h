#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

struct LocalizedDefaultsTable;

// One field of a field set: the key the model answers under ("issuer.name" nests the value in
// an object "issuer"), its column title, its kind, the hint that tells the model what to read,
// and whether every document of the topic states it.
struct Feldsatzfeld {
    enum class Art { text, zahl, datum, janein };
    static constexpr std::array<Art, 4> alleArten { Art::text, Art::zahl, Art::datum, Art::janein };

    QString schluessel;
    QString titel;
    Art art = Art::text;
    QString hinweis;
    bool pflicht = false;

    Feldsatzfeld() = default;
    Feldsatzfeld(QString schluessel, QString titel, Art art, QString hinweis, bool pflicht);

    // The title shown for the field: its own title, else the user's column title for the key,
    // else the receipt table's default title for the key.
    QString anzeigetitel() const;
    // A key from a column title: umlauts spelled out, diacritics removed, words joined in
    // camelCase, dots kept ("Invoice date" -> "invoiceDate", "Straße / Nr." -> "strasseNr.").
    static QString schluesselAus(const QString& titel);

    static QString rawValue(Art art);                 // "text", "zahl", "datum", "janein"
    static std::optional<Art> artAusRawValue(const QString& raw);
    static QString artTitel(Art art);                 // localized "Text", "Number", "Date", "Yes/No"
    static QString promptWort(Art art);               // "text", "number", "date", "yes/no"

    QJsonObject toJson() const;
    static std::optional<Feldsatzfeld> fromJson(const QJsonValue& value);

    bool operator==(const Feldsatzfeld&) const = default;
};

size_t qHash(const Feldsatzfeld& feld, size_t seed = 0);

// A named list of fields that the model reads out of one document, so that every document of a
// topic fills one row of a table. Its prompt, JSON skeleton and fingerprint are derived from it.
struct Feldsatz {
    static constexpr int promptFassung = 2;
    static inline const QString belegeId = QStringLiteral("belege");
    static inline const QString fahrzeugId = QStringLiteral("fahrzeug");
    static inline const QString gesundheitId = QStringLiteral("gesundheit");

    QString id;
    QString name;
    QString zweck;
    QList<Feldsatzfeld> felder;
    bool eingebaut = false;

    Feldsatz() = default;
    Feldsatz(QString id, QString name, QString zweck, QList<Feldsatzfeld> felder, bool eingebaut);

    QStringList schluessel() const;
    // The required keys; all keys when none is required.
    QStringList pflichtSchluessel() const;
    // The first field with exactly this key.
    std::optional<Feldsatzfeld> feld(const QString& schluessel) const;
    // The JSON skeleton of the answer: dotted keys become nested objects, every leaf null.
    QString geruest() const;
    // The extraction prompt; it ends with the document-text placeholder.
    QString prompt(const LocalizedDefaultsTable& strings) const;
    // 24 lower-case hexadecimal digits over the prompt version, purpose, keys, kinds and hints.
    QString fingerabdruck() const;
    // "fs:" + fingerabdruck(): the template identifier of a reading by this set.
    QString vorlage() const;

    static Feldsatz belege();
    static Feldsatz fahrzeug();
    static Feldsatz gesundheit();
    static QList<Feldsatz> eingebaute();

    QJsonObject toJson() const;
    static std::optional<Feldsatz> fromJson(const QJsonValue& value);

    bool operator==(const Feldsatz&) const = default;
};

size_t qHash(const Feldsatz& satz, size_t seed = 0);
