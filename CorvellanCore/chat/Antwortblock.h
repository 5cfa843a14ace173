#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

// One block of a model's answer as the chat shows it: running text, a pipe table or fenced code.
// zerlege() cuts an answer into its blocks in order; it is pure and runs on any thread.
struct Antwortblock {
    struct Text {
        QString text;
        bool operator==(const Text&) const = default;
    };
    // The header cells and the body rows (at least one); rows keep their own number of cells.
    struct Tabelle {
        QStringList kopf;
        QList<QStringList> zeilen;
        bool operator==(const Tabelle&) const = default;
    };
    // The language tag after the opening fence (none when it carries none) and the lines between
    // the fences joined by "\n", unchanged.
    struct Code {
        std::optional<QString> sprache;
        QString inhalt;
        bool operator==(const Code&) const = default;
    };

    std::variant<Text, Tabelle, Code> wert;

    bool operator==(const Antwortblock&) const = default;

    const Text* text() const { return std::get_if<Text>(&wert); }
    const Tabelle* tabelle() const { return std::get_if<Tabelle>(&wert); }
    const Code* code() const { return std::get_if<Code>(&wert); }

    // An id made from the content alone, for list display; equal blocks (and some unequal ones)
    // share it: "t" and the first 40 characters of a text, "g" and the header cells run together
    // and the number of rows of a table, "c" and the tag and the number of characters of code.
    QString id() const;

    static QList<Antwortblock> zerlege(const QString& answer);

    // A table row: trimmed of white space, it begins and ends with "|" and has 3 characters or more.
    static bool istTabellenzeile(QStringView line);
    // The cells of a row: trimmed, the outer pipes removed, split at every "|", each cell trimmed.
    static QStringList spalten(QStringView line);
};
