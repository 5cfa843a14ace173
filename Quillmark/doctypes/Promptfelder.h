#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <utility>

// The JSON object inside a document type's extraction prompt that names the fields the model
// fills in (its "skeleton"): finding it in the prompt, reading it with member order, duplicate
// names and the exact text of numbers kept, flattening it into typed fields, the edits of the
// field editor, and writing it back in one fixed layout.
//
// Characters are user-perceived characters (extended grapheme clusters): a brace, a quotation
// mark or a backslash counts only as a cluster of its own, and positions are cluster indices.
// A skeleton's range also carries the matching UTF-16 offsets, so callers can replace exactly
// its characters in the QString.
//
// The search stays linear in the prompt's length however many unclosed braces, brackets and
// quotation marks it holds: every object start is read at most once, and what is known about it
// is reused by every later attempt. Values nested deeper than `groessteTiefe` containers are
// not followed; such an object counts as unreadable at its brace.
//
// Pure functions of their arguments; any thread.
namespace Promptfelder {

// Containers (objects and arrays) inside one another that the reader follows.
inline constexpr int groessteTiefe = 200;

struct Paar;

// A JSON value.
struct Wert {
    enum class Typ { text, zahl, janein, liste, objekt, nichts };

    Typ typ = Typ::nichts;
    // The string of a text, the exact text of a number ("0.0", "1.50", "2E3").
    QString zeichen;
    bool ja = false;
    QList<Wert> elemente;
    QList<Paar> mitglieder;

    static Wert text(QString s);
    static Wert zahl(QString exakt);
    static Wert janein(bool b);
    static Wert liste(QList<Wert> elemente);
    static Wert objekt(QList<Paar> mitglieder);
    static Wert nichts();

    bool istObjekt() const { return typ == Typ::objekt; }
    // An array whose first element is an object (a list of groups).
    bool istListeMitObjekt() const;

    bool operator==(const Wert& other) const;
};

// One member of an object.
struct Paar {
    QString name;
    Wert wert;

    bool operator==(const Paar& other) const;
};

// A range of the prompt: cluster positions from the opening brace up to and including the
// closing brace (`ende` is one past it), and the same range as UTF-16 offsets.
struct Bereich {
    qsizetype anfang = 0;
    qsizetype ende = 0;
    qsizetype utf16Anfang = 0;
    qsizetype utf16Ende = 0;

    bool operator==(const Bereich&) const = default;
};

// The skeleton found in a prompt.
struct Geruest {
    QList<Paar> wurzel;   // at least one member
    Bereich bereich;

    bool operator==(const Geruest&) const = default;
};

// The type of a field, in the order the type picker lists them.
enum class Art { text, zahl, datum, janein, liste, gruppe, gruppenliste };

QList<Art> alleArten();
QString rawValue(Art art);                       // "text", "zahl", …
std::optional<Art> artFromRawValue(QStringView raw);
QString titel(Art art);                          // "Text", "Number", … in the current language
Wert platzhalter(Art art);                       // the value a new field of this type gets
bool hatKinder(Art art);                         // group and list of groups
Art erkannt(const Wert& wert);

// One row of the flattened field list.
struct Feld {
    QStringList pfad;   // member names from the root, this field's own name last
    QString name;
    Art art = Art::text;
    QString hinweis;    // the hint of a text field, otherwise empty

    // The path's names joined by U+001F.
    QString id() const;
    bool operator==(const Feld&) const = default;
};

inline constexpr QChar idTrenner { 0x1F };

// A built-in field template.
struct Vorlage {
    QString name;
    Art art = Art::text;
    QList<std::pair<QString, Art>> kinder;

    const QString& id() const { return name; }
};

// The first object with at least one member that reads as JSON, scanning the prompt's braces
// from the start; nothing when there is none.
std::optional<Geruest> geruest(QStringView prompt);

// The members flattened depth first: each member, then the members of its object or of the
// first object of its array. `pfad` is the path of the group that holds `mitglieder`.
QList<Feld> felder(const QList<Paar>& mitglieder, const QStringList& pfad = {});

// The JSON text of a value in the writer's layout (two blanks per level; `wurzel` for the
// skeleton's own object, which always spans several lines).
QString text(const Wert& wert, int einzug = 0, bool wurzel = false);

// The prompt with the skeleton's range replaced by the writer's text of `wurzel`; all text
// before and after the range stays as it was.
QString mitGeruest(const QString& prompt, const Bereich& bereich, const QList<Paar>& wurzel);

// The prompt with a new one-field skeleton: before the document-text placeholder when the
// prompt has one, otherwise at its end.
QString geruestAnlegen(const QString& prompt);

// The edits. A path is a list of member names from the root; a path that leads to no member
// changes nothing.
void umbenennen(QList<Paar>& wurzel, const QStringList& pfad, const QString& neu);
void artSetzen(QList<Paar>& wurzel, const QStringList& pfad, Art art);
void hinweisSetzen(QList<Paar>& wurzel, const QStringList& pfad, const QString& hinweis);
void entfernen(QList<Paar>& wurzel, const QStringList& pfad);
void verschieben(QList<Paar>& wurzel, const QStringList& pfad, bool nachOben);
// Returns the new member's path (`inGruppe` followed by `name`), also when nothing changed.
QStringList hinzufuegen(QList<Paar>& wurzel, const QStringList& inGruppe, const QString& name, Art art);
void inGruppe(QList<Paar>& wurzel, const QStringList& pfad, const QStringList& ziel);
QString freierName(const QList<Paar>& wurzel, const QStringList& gruppe);
bool vorlageEinfuegen(const Vorlage& vorlage, QList<Paar>& wurzel);

// The 15 built-in templates.
const QList<Vorlage>& vorlagen();

namespace detail {
// Clusters the search examined, for the tests of its bound.
std::optional<Geruest> geruest(QStringView prompt, qsizetype* schritte);
}

} // namespace Promptfelder
