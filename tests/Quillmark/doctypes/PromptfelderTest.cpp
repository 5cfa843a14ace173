/*
 * Checks, mostly with tables, the functions that find a JSON object in a prompt, list its fields,
 * edit them and write them back. A prompt goes through the reader to a list of members with its
 * range in the text; the edits change that list in place; the writer turns it into text, which
 * replaces just that range. Most tables give the input and the expected result as JSON and compare
 * both in the writer's layout. The writer and the reader therefore have tests of their own with
 * literal expectations.
 */
#include "Quillmark/doctypes/Promptfelder.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Promptfelder;

namespace {

// The skeleton's members, read from a JSON object text (the reader has its own table below).
QList<Paar> glieder(const QString& json)
{
    // "{}" is no skeleton, so it gives an empty list just as unreadable text does.
    const auto g = geruest(json);
    return g ? g->wurzel : QList<Paar>();
}

// Writes a member list as the outermost object. The last argument forces one member per line even
// where the object would fit the one-line form; an empty list still gives "{}".
QString geschrieben(const QList<Paar>& wurzel)
{
    return text(Wert::objekt(wurzel), 0, true);
}

// Joins lines with line feeds and puts none at the end, as the writer does.
QString zeilen(std::initializer_list<const char*> z)
{
    QStringList out;
    for (const char* s : z)
        out.append(QString::fromUtf8(s));
    return out.join(u'\n');
}

// Builds a path, outermost name first: "g", "x" means the member x inside g.
QStringList P(std::initializer_list<const char*> namen)
{
    QStringList out;
    for (const char* n : namen)
        out.append(QString::fromUtf8(n));
    return out;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Reading and finding the skeleton.

TEST(Promptfelder, FindsAndReadsTheSkeleton)
{
    struct Fall {
        const char* prompt;
        const char* erwartet;   // the skeleton in the writer's layout, nullptr for none
        qsizetype anfang = -1;  // cluster range, when checked
        qsizetype ende = -1;
    };
    // The first object that is readable and not empty wins. In "Example {} then {…}" the empty one
    // is passed over, and the match starts after 16 characters and ends at 16 + 8 = 24. In the
    // malformed case the outer object fails at its trailing comma, and the scan finds the inner
    // one at 6.
    const Fall faelle[] = {
        { "", nullptr },
        { "Document text:\n{{DOKUMENTTEXT}}", nullptr },
        { "{}", nullptr },
        { "Example {} then {\"a\": 1}", "{\n  \"a\": 1\n}", 16, 24 },
        // A malformed outer object: the scan goes on inside and takes the inner object.
        { "{\"a\": {\"b\": 1}, }", "{\n  \"b\": 1\n}", 6, 14 },
        // Text after the object is not examined.
        { "{\"a\": true} and then {", "{\n  \"a\": true\n}", 0, 11 },
        { "{\"a\": [1, ]}", nullptr },
        { "{\"a\": 1, }", nullptr },
        { "{'a': 1}", nullptr },
        { "{\"a\": 'x'}", nullptr },
        { "{\"a\": NaN}", nullptr },
        { "{\"a\": truex}", nullptr },
        { "{\"a\": nul}", nullptr },
        { "{\"a\" 1}", nullptr },
        { "{\"a\": 1.2.3}", nullptr },
        { "{\"a\": -}", nullptr },
        { "{\"a\": 1e}", nullptr },
        { "{\"a\": \"open", nullptr },
        { "{\"a\": \"\\u00e", nullptr },
        { "{\"a\": [1, 2", nullptr },
        // Numbers keep their exact text.
        { "{\"a\": 1.50, \"b\": 2E3, \"c\": -0, \"d\": +.5, \"e\": 1., \"f\": 1e-7}",
          "{\n  \"a\": 1.50,\n  \"b\": 2E3,\n  \"c\": -0,\n  \"d\": +.5,\n  \"e\": 1.,\n  \"f\": 1e-7\n}" },
        { "{ \"t\" : true , \"f\":false,\"n\":null }", "{\n  \"t\": true,\n  \"f\": false,\n  \"n\": null\n}" },
        // Duplicate names are kept in order.
        { "{\"a\": 1, \"a\": 2}", "{\n  \"a\": 1,\n  \"a\": 2\n}" },
        // Every character with the white-space property separates tokens.
        { "{\u00a0\"a\"\u3000:\u2028[\u2003\"x\"\r\n]}", "{\n  \"a\": [\"x\"]\n}" },
        { "{\"g\": {}, \"l\": []}", "{\n  \"g\": {},\n  \"l\": []\n}" },
        // A brace or quotation mark carrying a combining mark is another character.
        { "{\u0301\"a\": 1}", nullptr },
        { "{\"a\"\u0301: 1}", nullptr },
        { "{\"a\u0301\": 1}", "{\n  \"a\u0301\": 1\n}" },
        // Positions count user-perceived characters.
        { "\U0001F600\U0001F44D\U0001F3FD {\"a\": \"\U0001F1E9\U0001F1EA\"}", "{\n  \"a\": \"\U0001F1E9\U0001F1EA\"\n}", 3, 13 },
    };
    for (const Fall& f : faelle) {
        const QString prompt = QString::fromUtf8(f.prompt);
        const auto g = geruest(prompt);
        SCOPED_TRACE(prompt.toStdString());
        // Cases without an expected skeleton end here, since there is no range to check.
        if (!f.erwartet) {
            EXPECT_FALSE(g.has_value());
            continue;
        }
        ASSERT_TRUE(g.has_value());
        EXPECT_EQ(geschrieben(g->wurzel), QString::fromUtf8(f.erwartet));
        if (f.anfang >= 0) {
            // Clusters differ from UTF-16 units: in the emoji case the smiley, the thumb with its
            // skin tone and the blank are 3 clusters but 2 + 4 + 1 = 7 units, and the flag inside
            // the value counts as one cluster.
            EXPECT_EQ(g->bereich.anfang, f.anfang);
            EXPECT_EQ(g->bereich.ende, f.ende);
        }
        // The UTF-16 range covers exactly the object's characters.
        const QString stueck = prompt.mid(g->bereich.utf16Anfang, g->bereich.utf16Ende - g->bereich.utf16Anfang);
        EXPECT_TRUE(stueck.startsWith(u'{'));
        EXPECT_TRUE(stueck.endsWith(u'}'));
        // Reading the cut-out piece alone must give the same members, with both ranges now
        // starting at 0. This ties the cluster length and the UTF-16 length to the same piece of
        // text.
        EXPECT_EQ(geruest(stueck), (Geruest { g->wurzel, Bereich { 0, g->bereich.ende - g->bereich.anfang, 0, stueck.size() } }));
    }
}

TEST(Promptfelder, ReadsStringEscapes)
{
    struct Fall {
        const char* json;   // the value of member "s"
        QString wert;
    };
    const auto u = [](const char* s) { return QString::fromUtf8(s); };
    const Fall faelle[] = {
        { R"("\u00e4")", u("\u00e4") },
        { R"("\u00C4x")", u("\u00c4x") },
        { R"("\ud83d\ude00")", QString() },      // each half of a surrogate pair is dropped
        { R"("\u0000")", QString(QChar(u'\0')) },
        { R"("\uzzzz!")", u("!") },               // four characters are stepped over in any case
        { R"("\u12""")", QString() },            // ...even quotation marks among them
        { R"("\n\t")", u("\n\t") },
        { R"("\r\b\f")", u("rbf") },
        { R"("\"\\\/")", u("\"\\/") },
        { "\"raw\r\nline\u0001\"", u("raw\r\nline\u0001") },
        { "\"\\\u00e9\"", u("\u00e9") },           // an escaped character is taken whole
        { "\"e\u0301\u2026\"", u("e\u0301\u2026") },
    };
    for (const Fall& f : faelle) {
        const QString json = QStringLiteral("{\"s\": ") + QString::fromUtf8(f.json) + u'}';
        SCOPED_TRACE(json.toStdString());
        const auto g = geruest(json);
        ASSERT_TRUE(g.has_value());
        // Guards the index below, and shows that the odd escapes did not split the text into
        // further members.
        ASSERT_EQ(g->wurzel.size(), 1);
        EXPECT_EQ(g->wurzel[0].wert, Wert::text(f.wert));
    }
}

TEST(Promptfelder, RefusesNestingBeyondTheLimitAndTakesTheInnerObject)
{
    // Nests objects with one member each: depth 2 gives {"a": {"a": 1}}. Each level adds six
    // characters in front, which is where the expected position below comes from.
    const auto verschachtelt = [](int tiefe) {
        QString s;
        for (int i = 0; i < tiefe; ++i)
            s += QStringLiteral("{\"a\": ");
        s += u'1';
        s += QString(tiefe, u'}');
        return s;
    };
    const auto passt = geruest(verschachtelt(groessteTiefe));
    ASSERT_TRUE(passt.has_value());
    EXPECT_EQ(passt->bereich.anfang, 0);

    const auto zuTief = geruest(verschachtelt(groessteTiefe + 1));
    ASSERT_TRUE(zuTief.has_value());
    EXPECT_EQ(zuTief->bereich.anfang, 6);   // the second brace
    // With the outermost level refused, exactly the permitted number of levels is left, and each
    // contributes one field.
    EXPECT_EQ(felder(zuTief->wurzel).size(), groessteTiefe);
}

// The search examines a bounded number of characters per character of the prompt, whatever
// mix of unclosed braces, brackets and quotation marks it holds.
TEST(Promptfelder, SearchStaysLinearOnHostilePrompts)
{
    // Repeats whole pieces, so the result can be slightly longer than asked.
    const auto wiederholt = [](const char* stueck, qsizetype laenge) {
        const QString s = QString::fromUtf8(stueck);
        QString out;
        while (out.size() < laenge)
            out += s;
        return out;
    };
    const qsizetype n = 100'000;
    // Each text makes an attempt at one brace run far ahead before it fails. A search that started
    // over at every brace would examine about n * n / 2 characters on the first case, five billion
    // for n = 100,000.
    const QString faelle[] = {
        wiederholt("{", n),
        wiederholt("{\"a\":", n),
        wiederholt("{\"a\":[", n),
        wiederholt("{\"a\":[[[[[[[[[[", n),
        wiederholt("{\"", n),
        wiederholt("{\"a\":\"{\"", n),
        QStringLiteral("{\"") + wiederholt("\\\"{", n),
        QStringLiteral("{\"a\":[") + wiederholt("{},", n),
        wiederholt("{\"a\":{\"b\":1}", n),
        wiederholt("{\"a\":1e", n),
        wiederholt("{ \"\u00e4\" :  \"\\u00e4", n),
        wiederholt("{\"a\":", n / 2) + wiederholt("}", n / 2) + QStringLiteral(","),
    };
    for (const QString& prompt : faelle) {
        SCOPED_TRACE(prompt.left(24).toStdString());
        // Counting examined characters instead of measuring time makes the result independent of
        // the machine.
        qsizetype schritte = 0;
        detail::geruest(prompt, &schritte);
        // The factor applies to the real length, as the repeated pieces can exceed n. For 100,000
        // characters the limit is 1.2 million steps.
        EXPECT_LT(schritte, 12 * prompt.size());
    }
}

// ---------------------------------------------------------------------------------------------
// Types and flattening.

TEST(Promptfelder, DetectsTypesAndFlattens)
{
    struct Fall {
        const char* json;
        QStringList erwartet;   // "id-with-/ art hint"
    };
    // The type follows from the value. Text in the form of four, two and two digits, in any
    // script, or the date placeholder is a date; "2024-1-31" is not, and stays text with its value
    // as hint. Null counts as text without a hint. For a list the first element decides, so in "r"
    // the member "other" of the second object is not listed.
    const Fall faelle[] = {
        { R"({"a": "…", "b": "Name of the sender", "c": null, "d": "YYYY-MM-DD", "e": "2024-01-31"})",
          { "a text ", "b text Name of the sender", "c text ", "d datum ", "e datum " } },
        { R"({"f": "2024-1-31", "g": "x2024-01-31", "h": "\u0664\u0660\u0662\u0664-01-31"})",
          { "f text 2024-1-31", "g text x2024-01-31", "h datum " } },
        { R"({"n": 0.0, "b": false, "l": [], "m": ["…"], "o": {}})",
          { "n zahl ", "b janein ", "l liste ", "m liste ", "o gruppe " } },
        // Children of an object and of the first object of a list; no index in the path.
        { R"({"i": {"name": "…", "sub": {"x": 1}}, "r": [{"rate": 0.0}, {"other": 1}]})",
          { "i gruppe ", "i/name text ", "i/sub gruppe ", "i/sub/x zahl ", "r gruppenliste ", "r/rate zahl " } },
        // A list whose first element is not an object lists no children.
        { R"({"mixed": ["…", {"x": 1}]})", { "mixed liste " } },
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.json);
        QStringList ist;
        for (const Feld& feld : felder(glieder(QString::fromUtf8(f.json)))) {
            EXPECT_EQ(feld.name, feld.pfad.last());
            // The id uses the control character U+001F as separator, so a name that contains a
            // slash cannot be mistaken for a nested path.
            EXPECT_EQ(feld.id(), feld.pfad.join(QChar(0x1F)));
            // The hint comes last, so an entry without one ends in a blank.
            ist.append(feld.pfad.join(u'/') + u' ' + rawValue(feld.art) + u' ' + feld.hinweis);
        }
        EXPECT_EQ(ist, f.erwartet);
    }
    // A path prefix is put before every path.
    const auto unter = felder(glieder(R"({"a": {"b": 1}})"), P({ "x" }));
    ASSERT_EQ(unter.size(), 2);
    EXPECT_EQ(unter[1].pfad, P({ "x", "a", "b" }));

    // The type table.
    QStringList roh;
    for (Art a : alleArten()) {
        roh.append(rawValue(a));
        EXPECT_EQ(artFromRawValue(rawValue(a)), a);
        // A placeholder must be recognised as the type it was written for; otherwise a new field
        // would change its type as soon as the prompt is read again.
        EXPECT_EQ(erkannt(platzhalter(a)), a);
        EXPECT_EQ(hatKinder(a), a == Art::gruppe || a == Art::gruppenliste);
    }
    // Pins the stored names and their order.
    EXPECT_EQ(roh, QStringList({ "text", "zahl", "datum", "janein", "liste", "gruppe", "gruppenliste" }));
    EXPECT_EQ(titel(Art::janein), QStringLiteral("Yes/No"));
    EXPECT_EQ(titel(Art::gruppenliste), QStringLiteral("List of groups"));
}

// ---------------------------------------------------------------------------------------------
// The edits, one table each. Inputs and expectations are member lists read from JSON text.

struct EditFall {
    const char* vorher;
    QStringList pfad;
    const char* nachher;
};

// Applies an edit to the members read from the first text and compares the result with the second.
// Both sides pass through the writer, so spacing in the tables has no effect, while member order,
// duplicates and the exact text of numbers do count. The edit gets the list by reference and
// changes it in place.
template <typename F>
void erwarteEdit(const char* vorher, const char* nachher, F&& edit)
{
    SCOPED_TRACE(vorher);
    QList<Paar> w = glieder(QString::fromUtf8(vorher));
    edit(w);
    EXPECT_EQ(geschrieben(w), geschrieben(glieder(QString::fromUtf8(nachher))));
}

// Runs a table for edits that need nothing but a path. Edits with a further argument, such as a
// type or a target, loop over tables of their own.
template <typename F>
void pruefeEdit(std::initializer_list<EditFall> faelle, F&& edit)
{
    for (const EditFall& f : faelle) {
        SCOPED_TRACE(f.pfad.join(u'/').toStdString());
        erwarteEdit(f.vorher, f.nachher, [&](QList<Paar>& w) { edit(w, f.pfad); });
    }
}

TEST(Promptfelder, Rename)
{
    // A path addresses the first member of that name and, in a list, the first object; later ones
    // stay as they are. A path that is empty, names nothing, or leads through a number or a list
    // that starts with text changes nothing. The blank in "neu " survives, so trimming is left to
    // the caller.
    pruefeEdit({
        { R"({"a": 1, "b": {"c": 2}})", P({ "b", "c" }), R"({"a": 1, "b": {"neu ": 2}})" },
        { R"({"a": 1, "a": 2})", P({ "a" }), R"({"neu ": 1, "a": 2})" },
        { R"({"l": [{"x": 1}, {"x": 2}]})", P({ "l", "x" }), R"({"l": [{"neu ": 1}, {"x": 2}]})" },
        { R"({"a": 1})", P({ "b" }), R"({"a": 1})" },
        { R"({"a": 1})", P({ "a", "x" }), R"({"a": 1})" },
        { R"({"a": ["x", {"y": 1}]})", P({ "a", "y" }), R"({"a": ["x", {"y": 1}]})" },
        { R"({"a": 1})", {}, R"({"a": 1})" },
        // Canonically equivalent names address the same member.
        { "{\"\u00e9\": 1}", P({ "e\u0301" }), R"({"neu ": 1})" },
    }, [](QList<Paar>& w, const QStringList& p) { umbenennen(w, p, QStringLiteral("neu ")); });
}

TEST(Promptfelder, SetType)
{
    struct Fall {
        const char* vorher;
        QStringList pfad;
        Art art;
        const char* nachher;
    };
    // Choosing the type a value already has keeps it, as with 12.50 or the date. Any other choice
    // replaces the value by the placeholder of the new type, and the old content is lost: a group
    // turned into a list of groups becomes [{}] without its child x. Null already counts as text
    // and stays null.
    const Fall faelle[] = {
        { R"({"a": "a hint"})", P({ "a" }), Art::text, R"({"a": "a hint"})" },
        { R"({"a": "a hint"})", P({ "a" }), Art::zahl, R"({"a": 0.0})" },
        { R"({"a": 12.50})", P({ "a" }), Art::zahl, R"({"a": 12.50})" },
        { R"({"d": "2024-01-31"})", P({ "d" }), Art::datum, R"({"d": "2024-01-31"})" },
        { R"({"d": "2024-01-31"})", P({ "d" }), Art::text, R"({"d": "…"})" },
        { R"({"a": null})", P({ "a" }), Art::text, R"({"a": null})" },
        { R"({"a": 1})", P({ "a" }), Art::janein, R"({"a": false})" },
        { R"({"a": 1})", P({ "a" }), Art::liste, R"({"a": ["…"]})" },
        { R"({"g": {"x": 1}})", P({ "g" }), Art::gruppenliste, R"({"g": [{}]})" },
        { R"({"g": {"x": 1}})", P({ "g" }), Art::text, R"({"g": "…"})" },
        { R"({"g": "…"})", P({ "g" }), Art::gruppe, R"({"g": {}})" },
        { R"({"g": {"x": 1}})", P({ "g", "x" }), Art::datum, R"({"g": {"x": "YYYY-MM-DD"}})" },
        { R"({"g": {"x": 1}})", P({ "g", "y" }), Art::datum, R"({"g": {"x": 1}})" },
    };
    for (const Fall& f : faelle)
        erwarteEdit(f.vorher, f.nachher, [&](QList<Paar>& w) { artSetzen(w, f.pfad, f.art); });
}

TEST(Promptfelder, SetHint)
{
    struct Fall {
        const char* vorher;
        const char* hinweis;
        const char* nachher;
    };
    // The hint is trimmed, and one that is blank or empty is written as "…". Only values of type
    // text accept it, null among them; a date is stored as a string too, but is a type of its own
    // and stays unchanged.
    const Fall faelle[] = {
        { R"({"a": "…"})", "  Sender's name\n", R"({"a": "Sender's name"})" },
        { R"({"a": "old"})", " \n\t ", R"({"a": "…"})" },
        { R"({"a": "old"})", "", R"({"a": "…"})" },
        { R"({"a": null})", "taken", R"({"a": "taken"})" },
        { R"({"a": "2024-01-31"})", "x", R"({"a": "2024-01-31"})" },
        { R"({"a": "YYYY-MM-DD"})", "x", R"({"a": "YYYY-MM-DD"})" },
        { R"({"a": 0.0})", "x", R"({"a": 0.0})" },
        { R"({"a": true})", "x", R"({"a": true})" },
        { R"({"a": ["…"]})", "x", R"({"a": ["…"]})" },
        { R"({"a": {"b": "…"}})", "x", R"({"a": {"b": "…"}})" },
    };
    for (const Fall& f : faelle)
        erwarteEdit(f.vorher, f.nachher, [&](QList<Paar>& w) { hinweisSetzen(w, P({ "a" }), QString::fromUtf8(f.hinweis)); });
    // A hint with a quotation mark is escaped by the writer and reads back unchanged.
    QList<Paar> w = glieder(R"({"a": "…"})");
    hinweisSetzen(w, P({ "a" }), QStringLiteral("say \"hi\"\\"));
    // Compares members and not text, so escaping and reading must cancel each other out.
    EXPECT_EQ(glieder(geschrieben(w)), w);
}

TEST(Promptfelder, Remove)
{
    // One call removes one member: of two called "a" the second remains, and in a list of objects
    // only the first object loses its x.
    pruefeEdit({
        { R"({"a": 1, "b": 2})", P({ "a" }), R"({"b": 2})" },
        { R"({"a": 1, "g": {"x": 1, "y": 2}})", P({ "g", "x" }), R"({"a": 1, "g": {"y": 2}})" },
        { R"({"l": [{"x": 1, "y": 2}, {"x": 3}]})", P({ "l", "x" }), R"({"l": [{"y": 2}, {"x": 3}]})" },
        { R"({"a": 1, "b": 2})", P({ "c" }), R"({"a": 1, "b": 2})" },
        { R"({"a": 1, "a": 2})", P({ "a" }), R"({"a": 2})" },
    }, [](QList<Paar>& w, const QStringList& p) { entfernen(w, p); });

    // Deleting the last member leaves an empty object, which is no skeleton.
    QList<Paar> w = glieder(R"({"a": 1})");
    entfernen(w, P({ "a" }));
    EXPECT_EQ(geschrieben(w), QStringLiteral("{}"));
    // Writing the emptied list back gives "x {} y", in which the reader finds nothing, so the
    // prompt counts as having no fields.
    EXPECT_FALSE(geruest(mitGeruest(QStringLiteral("x {\"a\": 1} y"), geruest(QStringLiteral("x {\"a\": 1} y"))->bereich, w)).has_value());
}

TEST(Promptfelder, Move)
{
    // True moves a member one place towards the front, within its own group only. The first member
    // stays where it is.
    pruefeEdit({
        { R"({"a": 1, "b": 2, "c": 3})", P({ "b" }), R"({"b": 2, "a": 1, "c": 3})" },
        { R"({"a": 1, "b": 2, "c": 3})", P({ "a" }), R"({"a": 1, "b": 2, "c": 3})" },
        { R"({"g": {"x": 1, "y": 2}})", P({ "g", "y" }), R"({"g": {"y": 2, "x": 1}})" },
        { R"({"l": [{"x": 1, "y": 2}]})", P({ "l", "y" }), R"({"l": [{"y": 2, "x": 1}]})" },
    }, [](QList<Paar>& w, const QStringList& p) { verschieben(w, p, true); });
    // False moves it one place towards the end, with the same rule for the last member; an unknown
    // name has no effect.
    pruefeEdit({
        { R"({"a": 1, "b": 2, "c": 3})", P({ "b" }), R"({"a": 1, "c": 3, "b": 2})" },
        { R"({"a": 1, "b": 2, "c": 3})", P({ "c" }), R"({"a": 1, "b": 2, "c": 3})" },
        { R"({"a": 1, "g": {"x": 1}})", P({ "a" }), R"({"g": {"x": 1}, "a": 1})" },
        { R"({"a": 1})", P({ "z" }), R"({"a": 1})" },
    }, [](QList<Paar>& w, const QStringList& p) { verschieben(w, p, false); });
}

TEST(Promptfelder, Add)
{
    // The place depends on the target: at the root the new member comes first, in a group last. A
    // target that is not a group is made into one, and its value is lost: "hint" becomes {"n":
    // "…"}. A list that does not start with an object is replaced by a list with one new object.
    pruefeEdit({
        { R"({"a": 1})", {}, R"({"n": "…", "a": 1})" },
        { R"({"g": {"x": 1}})", P({ "g" }), R"({"g": {"x": 1, "n": "…"}})" },
        { R"({"l": [{"x": 1}, {"y": 1}]})", P({ "l" }), R"({"l": [{"x": 1, "n": "…"}, {"y": 1}]})" },
        { R"({"l": ["a", "b"]})", P({ "l" }), R"({"l": [{"n": "…"}]})" },
        { R"({"l": []})", P({ "l" }), R"({"l": [{"n": "…"}]})" },
        { R"({"t": "hint"})", P({ "t" }), R"({"t": {"n": "…"}})" },
        { R"({"z": 0.0})", P({ "z" }), R"({"z": {"n": "…"}})" },
        { R"({"g": {"h": {}}})", P({ "g", "h" }), R"({"g": {"h": {"n": "…"}}})" },
        { R"({"a": 1})", P({ "missing" }), R"({"a": 1})" },
    }, [](QList<Paar>& w, const QStringList& p) {
        // The returned path is the target's path plus the new name, with no index for lists. It is
        // the same for the target that does not exist, so the path does not tell whether a member
        // was added.
        EXPECT_EQ(hinzufuegen(w, p, QStringLiteral("n"), Art::text), p + QStringList { QStringLiteral("n") });
    });
    // The placeholder of the type is the new member's value.
    QList<Paar> w = glieder(R"({"g": {}})");
    hinzufuegen(w, P({ "g" }), QStringLiteral("d"), Art::datum);
    hinzufuegen(w, P({ "g" }), QStringLiteral("r"), Art::gruppenliste);
    EXPECT_EQ(geschrieben(w), geschrieben(glieder(R"({"g": {"d": "YYYY-MM-DD", "r": [{}]}})")));
}

TEST(Promptfelder, MoveIntoGroup)
{
    struct Fall {
        const char* vorher;
        QStringList pfad;
        QStringList ziel;
        const char* nachher;
    };
    // The member is taken out and appended to the target, and an empty target path means the root.
    // In contrast to adding, the root also takes it at the end: moving g/x there gives g, b, x. A
    // target that is plain text turns into a group and loses its text. For a target that is
    // missing or lies inside the moved member the list must stay whole, as removing first would
    // lose the member.
    const Fall faelle[] = {
        { R"({"a": 1, "g": {"x": 1}})", P({ "a" }), P({ "g" }), R"({"g": {"x": 1, "a": 1}})" },
        { R"({"g": {"x": 1, "y": 2}, "b": 2})", P({ "g", "x" }), {}, R"({"g": {"y": 2}, "b": 2, "x": 1})" },
        // Into its own parent: last among its siblings.
        { R"({"g": {"x": 1, "y": 2}})", P({ "g", "x" }), P({ "g" }), R"({"g": {"y": 2, "x": 1}})" },
        { R"({"a": 1, "l": [{"r": 0.0}]})", P({ "a" }), P({ "l" }), R"({"l": [{"r": 0.0, "a": 1}]})" },
        { R"({"a": 1, "l": ["…"]})", P({ "a" }), P({ "l" }), R"({"l": [{"a": 1}]})" },
        { R"({"a": 1, "t": "x"})", P({ "a" }), P({ "t" }), R"({"t": {"a": 1}})" },
        // Into itself or into a group inside it: nothing changes.
        { R"({"g": {"h": {}}})", P({ "g" }), P({ "g" }), R"({"g": {"h": {}}})" },
        { R"({"g": {"h": {}}})", P({ "g" }), P({ "g", "h" }), R"({"g": {"h": {}}})" },
        // A target that names no member: the member is not lost.
        { R"({"a": 1, "g": {}})", P({ "a" }), P({ "nowhere" }), R"({"a": 1, "g": {}})" },
        { R"({"a": 1, "g": {}})", P({ "a" }), P({ "g", "deeper" }), R"({"a": 1, "g": {}})" },
        { R"({"a": 1})", P({ "b" }), P({ "a" }), R"({"a": 1})" },
        // The whole value moves with the member.
        { R"({"i": {"name": "…"}, "g": {}})", P({ "i" }), P({ "g" }), R"({"g": {"i": {"name": "…"}}})" },
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.pfad.join(u'/').toStdString() + " -> " + f.ziel.join(u'/').toStdString());
        erwarteEdit(f.vorher, f.nachher, [&](QList<Paar>& w) { inGruppe(w, f.pfad, f.ziel); });
    }
}

TEST(Promptfelder, FreeName)
{
    struct Fall {
        const char* json;
        QStringList gruppe;
        const char* name;
    };
    // The lowest number not used by a direct member is taken, so a gap is filled: field1 and
    // field3 give field2. Names in nested groups do not count, nor do those in later objects of a
    // list, which is why the "l" case gives field2 although the second object has one.
    const Fall faelle[] = {
        { R"({"a": 1})", {}, "field1" },
        { R"({"field1": 1, "field3": 1})", {}, "field2" },
        { R"({"field1": 1, "g": {"field2": 1}})", {}, "field2" },
        { R"({"field1": 1, "g": {"field1": 1, "field2": 1}})", P({ "g" }), "field3" },
        { R"({"l": [{"field1": 1}, {"field2": 1}]})", P({ "l" }), "field2" },
        { R"({"g": {}})", P({ "g" }), "field1" },
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(freierName(glieder(QString::fromUtf8(f.json)), f.gruppe), QString::fromUtf8(f.name)) << f.json;
}

// ---------------------------------------------------------------------------------------------
// The writer's layout.

TEST(Promptfelder, TemplatesWriteTheGoldenLayout)
{
    QList<Paar> w;
    // One template for each of the seven types, so the expected text below shows how each is
    // written.
    for (const char* name : { "invoiceNumber", "invoiceDate", "netAmount", "issuer", "ibans", "reverseCharge", "vatRates" }) {
        // The begin and end come from separate calls, so vorlagen() has to return the same list
        // each time.
        const auto v = std::find_if(vorlagen().begin(), vorlagen().end(), [&](const Vorlage& v) { return v.name == QLatin1String(name); });
        // Protects the dereference below if a template is renamed.
        ASSERT_NE(v, vorlagen().end());
        EXPECT_TRUE(vorlageEinfuegen(*v, w));
    }
    EXPECT_EQ(geschrieben(w), zeilen({
        "{",
        "  \"invoiceNumber\": \"…\",",
        "  \"invoiceDate\": \"YYYY-MM-DD\",",
        "  \"netAmount\": 0.0,",
        "  \"issuer\": {\"name\": \"…\", \"address\": \"…\", \"country\": \"…\"},",
        "  \"ibans\": [\"…\"],",
        "  \"reverseCharge\": false,",
        "  \"vatRates\": [",
        "    {\"rate\": 0.0, \"net\": 0.0, \"vat\": 0.0, \"gross\": 0.0}",
        "  ]",
        "}",
    }));
    // A template whose name a root member bears is refused, and nothing changes.
    const QList<Paar> vorher = w;
    // The last template is vatRates, which the loop has already inserted.
    EXPECT_FALSE(vorlageEinfuegen(vorlagen().last(), w));
    EXPECT_EQ(w, vorher);

    QStringList namen;
    for (const Vorlage& v : vorlagen())
        namen.append(v.id() + u':' + rawValue(v.art) + u':' + QString::number(v.kinder.size()));
    // Pins each template's name, type and number of children, along with the order in which they
    // are offered.
    EXPECT_EQ(namen, QStringList({ "invoiceNumber:text:0", "invoiceDate:datum:0", "currency:text:0", "netAmount:zahl:0",
                                   "vatAmount:zahl:0", "grossAmount:zahl:0", "paymentDueDate:datum:0", "customerNumber:text:0",
                                   "orderNumber:text:0", "senderVatId:text:0", "issuer:gruppe:3", "recipient:gruppe:3",
                                   "ibans:liste:0", "reverseCharge:janein:0", "vatRates:gruppenliste:4" }));
}

TEST(Promptfelder, WriterLayout)
{
    struct Fall {
        const char* json;
        QString erwartet;
    };
    // An object stays on one line as long as its values are simple. One list or group inside it is
    // enough to give each member its own line, as "ibans" does to "issuer", while an empty object
    // or list remains {} or []. Indentation is two blanks per level, and a list directly inside a
    // list counts as a level, so the inner object of "ll" stands at six.
    const Fall faelle[] = {
        { R"({"issuer": {"name": "…", "ibans": ["…", "…"]}, "empty": {}, "n": null})",
          zeilen({ "{", "  \"issuer\": {", "    \"name\": \"…\",", "    \"ibans\": [\"…\", \"…\"]", "  },", "  \"empty\": {},", "  \"n\": null", "}" }) },
        // A list holding an object anywhere takes several lines.
        { R"({"m": ["…", {"x": 1}], "e": []})",
          zeilen({ "{", "  \"m\": [", "    \"…\",", "    {\"x\": 1}", "  ],", "  \"e\": []", "}" }) },
        // A list of lists stays on one line; the inner list of objects does not.
        { R"({"ll": [[{"x": 1}]]})",
          zeilen({ "{", "  \"ll\": [[", "      {\"x\": 1}", "    ]]", "}" }) },
        { R"({"g": {"h": {"i": 1}}})",
          zeilen({ "{", "  \"g\": {", "    \"h\": {\"i\": 1}", "  }", "}" }) },
        // Escapes: quotation mark, backslash, line feed, tab; a carriage return with its line
        // feed and other control characters stay as they are.
        { "{\"q\\\"\\\\\": \"a\\\"b\\\\c\\nd\\te\r\nf\u0001\"}",
          QString::fromUtf8("{\n  \"q\\\"\\\\\": \"a\\\"b\\\\c\\nd\\te\r\nf\u0001\"\n}") },
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.json);
        const QList<Paar> w = glieder(QString::fromUtf8(f.json));
        // An unreadable input would give an empty list, and reading that back would compare empty
        // with empty.
        ASSERT_FALSE(w.isEmpty());
        EXPECT_EQ(geschrieben(w), f.erwartet);
        // What the writer writes reads back as the same members.
        EXPECT_EQ(glieder(geschrieben(w)), w);
    }
    // The depth matters only to values that break over lines; a number is written as its stored
    // text.
    EXPECT_EQ(text(Wert::zahl(QStringLiteral("2E3")), 3), QStringLiteral("2E3"));
    EXPECT_EQ(text(Wert::objekt({ Paar { QStringLiteral("a"), Wert::nichts() } }), 1), QStringLiteral("{\"a\": null}"));
    // At depth 1 the members are indented by 2 * 2 = 4 blanks and the closing brace by 2. The
    // opening brace gets none, because the caller has already placed it after the name.
    EXPECT_EQ(text(Wert::objekt({ Paar { QStringLiteral("a"), Wert::nichts() } }), 1, true), QStringLiteral("{\n    \"a\": null\n  }"));
}

TEST(Promptfelder, ReplacesOnlyTheSkeletonsCharacters)
{
    // The text in front holds braces that must not be taken for the skeleton, and an emoji that is
    // one character to the user but four UTF-16 units. A mix-up of the two kinds of position would
    // cut the prompt in the wrong place.
    const QString vor = QStringLiteral("\U0001F44D\U0001F3FD Extract {{DOKUMENTTEXT}} as {} and\n");
    // A second readable object follows, to show that only the first is replaced.
    const QString nach = QStringLiteral("\n\u00e9 trailing {\"x\": 1}\r\n");
    const QString prompt = vor + QStringLiteral("{ \"a\":1,\n\t\"b\" : {\"c\":2.50} }") + nach;
    const auto g = geruest(prompt);
    ASSERT_TRUE(g.has_value());
    QList<Paar> w = g->wurzel;
    verschieben(w, P({ "a" }), true);   // changes nothing, but the layout becomes the writer's
    const QString neu = mitGeruest(prompt, g->bereich, w);
    // The number keeps its text 2.50, and the line ends outside the object are untouched.
    EXPECT_EQ(neu, vor + zeilen({ "{", "  \"a\": 1,", "  \"b\": {\"c\": 2.50}", "}" }) + nach);
    const auto wieder = geruest(neu);
    ASSERT_TRUE(wieder.has_value());
    EXPECT_EQ(wieder->wurzel, g->wurzel);
    // Nothing before the object changed, so its start stays the same; its end may move with the
    // new layout.
    EXPECT_EQ(wieder->bereich.anfang, g->bereich.anfang);
}

TEST(Promptfelder, CreatesASkeleton)
{
    const QString neu = zeilen({ "{", "  \"field1\": \"…\"", "}" });
    struct Fall {
        QString prompt;
        QString erwartet;
    };
    // The object is placed before the first document placeholder, or at the end when there is
    // none. Prose in front is trimmed and followed by a blank line. A prompt that starts with the
    // placeholder still gets the two line feeds in front, whereas an empty or blank one starts
    // directly with the object. Everything from the first placeholder on is kept, including a
    // second placeholder and the final line feed.
    const Fall faelle[] = {
        { QString(), neu + u'\n' },
        { QStringLiteral(" \n "), neu + u'\n' },
        { QStringLiteral("{{DOKUMENTTEXT}}"), QStringLiteral("\n\n") + neu + QStringLiteral("\n\n{{DOKUMENTTEXT}}") },
        { QStringLiteral("  Read this.\n"), QStringLiteral("Read this.\n\n") + neu + u'\n' },
        { QStringLiteral("Intro \n\n{{DOKUMENTTEXT}} tail {{DOKUMENTTEXT}}\n"),
          QStringLiteral("Intro\n\n") + neu + QStringLiteral("\n\n{{DOKUMENTTEXT}} tail {{DOKUMENTTEXT}}\n") },
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.prompt.toStdString());
        const QString ergebnis = geruestAnlegen(f.prompt);
        EXPECT_EQ(ergebnis, f.erwartet);
        const auto g = geruest(ergebnis);
        ASSERT_TRUE(g.has_value());
        // The reader must find the new object despite the placeholder's double braces, and see one
        // text field whose "…" is no hint.
        EXPECT_EQ(felder(g->wurzel), (QList<Feld> { Feld { P({ "field1" }), QStringLiteral("field1"), Art::text, QString() } }));
    }
}
