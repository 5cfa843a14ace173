/*
 * Finds the JSON skeleton inside a prompt, turns it into an editable tree and writes the tree back
 * into the same stretch of text. The prompt is cut into user-perceived characters, a checking pass
 * tests the braces from left to right, and the first suitable object is then read a second time to
 * build its values. The tree edits address members by a path of names and change the member list
 * in place; the flat field list and the kinds are derived from the tree and not stored in it. A
 * rewrite replaces the text range found by the search, so the order is search, edit, write, and
 * then search again before the next edit, because the old range no longer fits the new text.
 */
#include "Quillmark/doctypes/Promptfelder.h"

#include "foundation/IcuRegex.h"
#include "foundation/MessageFormat.h"
#include "content/PromptDefaults.h"
#include "foundation/Text.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <vector>

namespace Promptfelder {
namespace {

// Stands for "no hint" in a text field. flachLegen hides it, platzhalter and hinweisSetzen write
// it, so the three must use the same string.
const QString ellipse = QStringLiteral("\u2026");

// Names compare as the user sees them: canonically equivalent forms are equal. Texts whose code
// units all lie below the combining marks cannot differ only in composition, so they need no
// normalization.
bool gleich(QStringView a, QStringView b)
{
    if (a == b)
        return true;
    // Both texts have to be plain for the shortcut. A precomposed é (U+00E9) is plain, but e
    // followed by U+0301 is not, so that pair still reaches the full comparison and is found
    // equal.
    const auto schlicht = [](QStringView s) {
        return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 0x300; });
    };
    if (schlicht(a) && schlicht(b))
        return false;
    return Unicode::canonicallyEqual(a, b);
}

// Compares name by name with gleich, so paths that differ only in composed or decomposed letters
// are the same path.
bool gleicherPfad(const QStringList& a, const QStringList& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!gleich(a[i], b[i]))
            return false;
    return true;
}

// Compares whole names, not characters: {"ab"} does not begin with {"a"}. A path begins with
// itself, and an empty `anfang` fits any path.
bool beginntMit(const QStringList& pfad, const QStringList& anfang)
{
    if (pfad.size() < anfang.size())
        return false;
    for (qsizetype i = 0; i < anfang.size(); ++i)
        if (!gleich(pfad[i], anfang[i]))
            return false;
    return true;
}

// The prompt as a row of user-perceived characters. A cluster of one UTF-16 unit is stored as
// that unit, every longer cluster as U+FFFF, so a test for a brace or a quotation mark is one
// comparison and never matches a brace that carries a combining mark.
class Zeichen {
public:
    // Equals none of the characters the grammar tests for, so a longer cluster can only be string
    // content, white space or an error.
    static constexpr char16_t mehrteilig = 0xFFFF;

    // Keeps a view of the text, not a copy; the text must outlive this object and every Leser
    // built on it.
    explicit Zeichen(QStringView text)
        : m_text(text)
        , m_grenzen(Unicode::graphemeBoundaries(text))
    {
        // The boundaries include the start and the end of the text, hence one more entry than
        // clusters. For "a{" with U+0301 on the brace they are 0, 1, 3: two clusters, the second
        // stored as `mehrteilig`.
        const qsizetype n = m_grenzen.size() - 1;
        m_einzeln.resize(size_t(n));
        m_leer.resize(size_t(n));
        for (qsizetype i = 0; i < n; ++i) {
            const qsizetype von = m_grenzen[i];
            const qsizetype laenge = m_grenzen[i + 1] - von;
            m_einzeln[size_t(i)] = laenge == 1 ? text[von].unicode() : mehrteilig;
            // White space is judged by the first code point, not by the stored unit. A carriage
            // return with its line feed is one cluster of two units and would otherwise not count
            // as white space.
            char32_t erster = text[von].unicode();
            if (text[von].isHighSurrogate() && laenge > 1 && text[von + 1].isLowSurrogate())
                erster = QChar::surrogateToUcs4(text[von], text[von + 1]);
            m_leer[size_t(i)] = u_hasBinaryProperty(UChar32(erster), UCHAR_WHITE_SPACE);
        }
    }

    qsizetype anzahl() const { return qsizetype(m_einzeln.size()); }
    // False past the end, so the reader can look ahead without a bounds check. The accessors below
    // have no such check; their callers compare with anzahl() first.
    bool ist(qsizetype i, char16_t c) const { return i < anzahl() && m_einzeln[size_t(i)] == c; }
    char16_t einzeln(qsizetype i) const { return m_einzeln[size_t(i)]; }
    bool leer(qsizetype i) const { return m_leer[size_t(i)]; }
    QStringView cluster(qsizetype i) const { return m_text.mid(m_grenzen[i], m_grenzen[i + 1] - m_grenzen[i]); }
    // Also valid for i == anzahl(), where it gives the end of the text.
    qsizetype utf16(qsizetype i) const { return m_grenzen[i]; }

private:
    QStringView m_text;
    QList<qsizetype> m_grenzen;
    std::vector<char16_t> m_einzeln;
    std::vector<bool> m_leer;
};

// Only collects the run of characters that could belong to a number; alsZahlLesbar then judges the
// run as a whole. So "1-2" is rejected instead of being read as 1 with a rest.
bool zahlzeichen(char16_t c)
{
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.' || c == u'e' || c == u'E';
}

// Optional sign, digits with at most one decimal point (at least one digit), optional exponent
// with optional sign and at least one digit: the texts that convert as a whole to a double.
bool alsZahlLesbar(QStringView s)
{
    qsizetype i = 0;
    const qsizetype n = s.size();
    // Moves `i` past the digits and returns how many there were, so the caller can tell "no
    // digits" from "some".
    const auto ziffern = [&] {
        const qsizetype von = i;
        while (i < n && s[i] >= u'0' && s[i] <= u'9')
            ++i;
        return i - von;
    };
    if (i < n && (s[i] == u'+' || s[i] == u'-'))
        ++i;
    qsizetype mantisse = ziffern();
    if (i < n && s[i] == u'.') {
        ++i;
        mantisse += ziffern();
    }
    // Digits on either side of the point suffice: ".5" and "5." pass, "." and "-" fail.
    if (mantisse == 0)
        return false;
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        ++i;
        if (i < n && (s[i] == u'+' || s[i] == u'-'))
            ++i;
        if (ziffern() == 0)
            return false;
    }
    // Anything left over rejects the text: "1.2.3" stops after "1.2" with i = 3 and n = 5.
    return i == n;
}

// Gives nothing for empty input, a non-hex character, a value above U+10FFFF or a surrogate.
std::optional<char32_t> skalarAusHex(QStringView s)
{
    if (s.isEmpty())
        return std::nullopt;
    char32_t wert = 0;
    for (QChar c : s) {
        const char16_t u = c.unicode();
        int ziffer = -1;
        if (u >= u'0' && u <= u'9')
            ziffer = u - u'0';
        else if (u >= u'a' && u <= u'f')
            ziffer = u - u'a' + 10;
        else if (u >= u'A' && u <= u'F')
            ziffer = u - u'A' + 10;
        if (ziffer < 0)
            return std::nullopt;
        wert = wert * 16 + char32_t(ziffer);
        // Checked after each digit, so the value before the next multiplication is at most
        // 0x10FFFF and the 32-bit arithmetic cannot overflow, however long the input.
        if (wert > 0x10FFFF)
            return std::nullopt;
    }
    if (wert >= 0xD800 && wert <= 0xDFFF)
        return std::nullopt;
    return wert;
}

// The reader over the prompt's characters. One grammar serves two uses: checking whether the
// value at a brace reads (without building anything), and building the values of the object
// that was found. It keeps its open containers on a stack of its own, so nesting depth never
// reaches the call stack.
//
// While checking, every object start it passes is remembered with its outcome: where the object
// ends and how deep it nests, or that it cannot be read. Reading from a position depends on
// nothing but the text after it, so a later attempt at the same brace takes the outcome over at
// once; this keeps the whole search linear on prompts full of unclosed braces.
class Leser {
public:
    // Positions here are cluster indexes, not UTF-16 offsets. An object without nested containers
    // has depth 1, and `leer` says that the object itself has no members.
    struct Ausgang {
        qsizetype ende = unbekannt;   // one past the closing brace, or unbekannt / ungueltig
        int tiefe = 0;
        bool leer = true;
    };
    // Both markers are negative, so after a check `ende < 0` alone means unreadable.
    static constexpr qsizetype unbekannt = -1;
    static constexpr qsizetype ungueltig = -2;

    // One outcome per cluster, so a brace's position is its index. The Zeichen object is held by
    // reference and must outlive the reader.
    explicit Leser(const Zeichen& z)
        : m_z(z)
        , m_ausgang(size_t(z.anzahl()))
    {
    }

    // Counts the characters and loop rounds handled, as a measure of the work done; it has no
    // influence on the result.
    qsizetype schritte() const { return m_schritte; }

    // The outcome of reading the object that starts at the brace `p`.
    const Ausgang& pruefen(qsizetype p)
    {
        // A run leaves an outcome for its start on either way out: success records it when the
        // object closes, failure marks every object still open. The same brace is therefore never
        // run twice here.
        if (m_ausgang[size_t(p)].ende == unbekannt)
            lauf<false>(p, nullptr);
        return m_ausgang[size_t(p)];
    }

    // The object at `p`, which `pruefen` found readable.
    Wert lesen(qsizetype p)
    {
        // If the object did not read, `w` would be returned as a default value with no sign of the
        // failure, so the check has to come first.
        Wert w;
        lauf<true>(p, &w);
        return w;
    }

private:
    // `offen` accepts a closing bracket at once, `name` demands a member name, `nachWert` demands
    // a comma or the closing bracket. A comma in an object leads to `name`, which is why {"a": 1,}
    // does not read.
    enum class Zustand { offen, name, nachWert };
    // One open container. `tiefe` is the greatest depth among the values finished in it so far;
    // its own level is added on closing.
    struct Rahmen {
        qsizetype start;
        bool objekt;
        Zustand zustand;
        int tiefe;
        bool leer;
        Wert wert;        // only while building
        QString name;     // the member whose value is being read (only while building)
    };

    qsizetype ueberspringen(qsizetype p)
    {
        const qsizetype n = m_z.anzahl();
        const qsizetype von = p;
        while (p < n && m_z.leer(p))
            ++p;
        m_schritte += p - von;
        return p;
    }

    // A string starting at the quotation mark `p`; the position after its closing mark, or
    // ungueltig when the text ends first. Appends the characters to `inhalt` when given.
    qsizetype zeichenkette(qsizetype p, QString* inhalt)
    {
        const qsizetype n = m_z.anzahl();
        const qsizetype von = p;
        ++p;
        qsizetype ergebnis = ungueltig;
        while (p < n) {
            // A quotation mark that carries a combining mark is stored as `mehrteilig`, so it is
            // content and does not end the string.
            const char16_t c = m_z.einzeln(p);
            if (c == u'"') {
                ergebnis = p + 1;
                break;
            }
            if (c != u'\\') {
                if (inhalt)
                    inhalt->append(m_z.cluster(p));
                ++p;
                continue;
            }
            // A backslash as the last character of the text leaves the string unclosed, so the
            // result stays ungueltig.
            ++p;
            if (p >= n)
                break;
            const char16_t e = m_z.einzeln(p);
            if (e == u'n') {
                if (inhalt)
                    inhalt->append(QChar(u'\n'));
                ++p;
            } else if (e == u't') {
                if (inhalt)
                    inhalt->append(QChar(u'\t'));
                ++p;
            } else if (e == u'u') {
                ++p;
                const qsizetype bis = std::min(n, p + 4);
                if (inhalt) {
                    QString hex;
                    for (qsizetype i = p; i < bis; ++i)
                        hex.append(m_z.cluster(i));
                    if (const auto skalar = skalarAusHex(hex))
                        inhalt->append(Unicode::fromCodePoint(*skalar));
                }
                p = bis;
            } else {
                // Any other escaped character stands for itself, which covers the quotation mark
                // and the backslash as well as \/.
                if (inhalt)
                    inhalt->append(m_z.cluster(p));
                ++p;
            }
        }
        m_schritte += p - von + 1;
        return ergebnis;
    }

    // Tests a prefix only. In "trueX" the word is found, and the X then fails in lauf, where a
    // comma or a closing bracket is due.
    bool wort(qsizetype p, QStringView w) const
    {
        for (qsizetype i = 0; i < w.size(); ++i)
            if (!m_z.ist(p + i, w[i].unicode()))
                return false;
        return true;
    }

    // A value that is not a container: its end, or ungueltig. Builds it into `w` when given.
    qsizetype einfacherWert(qsizetype p, Wert* w)
    {
        if (m_z.ist(p, u'"')) {
            QString s;
            const qsizetype e = zeichenkette(p, w ? &s : nullptr);
            // On failure `s` may hold the part read so far; it is dropped and `w` stays untouched.
            if (w && e != ungueltig)
                *w = Wert::text(std::move(s));
            return e;
        }
        // Both words have four letters and share the branch; the first letter tells them apart.
        if (wort(p, u"true") || wort(p, u"null")) {
            if (w)
                *w = m_z.ist(p, u't') ? Wert::janein(true) : Wert::nichts();
            m_schritte += 4;
            return p + 4;
        }
        if (wort(p, u"false")) {
            if (w)
                *w = Wert::janein(false);
            m_schritte += 5;
            return p + 5;
        }
        const qsizetype n = m_z.anzahl();
        qsizetype e = p;
        // The number is kept as written, so 1.50 goes back into the prompt as 1.50 and not as 1.5.
        QString lauf;
        while (e < n && zahlzeichen(m_z.einzeln(e))) {
            lauf.append(QChar(m_z.einzeln(e)));
            ++e;
        }
        m_schritte += e - p + 1;
        if (lauf.isEmpty() || !alsZahlLesbar(lauf))
            return ungueltig;
        if (w)
            *w = Wert::zahl(std::move(lauf));
        return e;
    }

    // Each round looks at the innermost open container, moves `p` over punctuation and either
    // closes the container or reads one value. With `bauen` false the same steps run but no names
    // or values are collected and the outcomes are recorded instead; keeping one body ensures that
    // both passes accept the same text.
    template <bool bauen>
    void lauf(qsizetype start, Wert* ergebnis)
    {
        std::vector<Rahmen> stapel;
        stapel.push_back(Rahmen { start, true, Zustand::offen, 0, true, bauen ? Wert::objekt({}) : Wert(), {} });
        qsizetype p = start + 1;

        // Every open object contains the spot that cannot be read, so all of them fail together.
        // In {"a": {"b": x both braces are marked in one go. The building pass records nothing, as
        // it runs over text already checked.
        const auto scheitern = [&] {
            if constexpr (!bauen)
                for (const Rahmen& r : stapel)
                    if (r.objekt)
                        m_ausgang[size_t(r.start)] = Ausgang { ungueltig, 0, true };
        };
        // A finished value of depth `tiefe` for the innermost open container.
        const auto uebergeben = [&](Wert&& w, int tiefe) {
            // The receiver is the top of the stack, so a closing container must have been popped
            // before its value is handed over.
            Rahmen& r = stapel.back();
            r.tiefe = std::max(r.tiefe, tiefe);
            if constexpr (bauen) {
                if (r.objekt)
                    r.wert.mitglieder.append(Paar { std::move(r.name), std::move(w) });
                else
                    r.wert.elemente.append(std::move(w));
            }
            r.zustand = Zustand::nachWert;
        };
        // Closes the innermost container at `p` (after its closing bracket); true when it was the
        // outermost one.
        const auto schliessen = [&]() -> bool {
            // Moved out before the pop destroys it; its value is still needed for the parent or
            // the result.
            Rahmen r = std::move(stapel.back());
            stapel.pop_back();
            // For {"a": {"b": 1}} the number counts 0, the inner object 0 + 1 = 1 and the outer
            // one 1 + 1 = 2.
            const int tiefe = r.tiefe + 1;
            // Inner objects are recorded too. If an outer object fails later, the search finds
            // their outcome ready when it reaches their braces.
            if constexpr (!bauen)
                if (r.objekt)
                    m_ausgang[size_t(r.start)] = Ausgang { p, tiefe, r.leer };
            if (stapel.empty()) {
                if constexpr (bauen)
                    *ergebnis = std::move(r.wert);
                return true;
            }
            uebergeben(std::move(r.wert), tiefe);
            return false;
        };

        while (true) {
            ++m_schritte;
            // This reference dies as soon as the stack grows or shrinks, so after schliessen or a
            // push the round ends without touching `r` again.
            Rahmen& r = stapel.back();
            bool wertFolgt = false;
            if (r.objekt) {
                if (r.zustand == Zustand::offen) {
                    p = ueberspringen(p);
                    if (m_z.ist(p, u'}')) {
                        ++p;
                        if (schliessen())
                            return;
                        continue;
                    }
                    r.zustand = Zustand::name;
                }
                if (r.zustand == Zustand::name) {
                    p = ueberspringen(p);
                    if (!m_z.ist(p, u'"'))
                        return scheitern();
                    QString name;
                    p = zeichenkette(p, bauen ? &name : nullptr);
                    if (p == ungueltig)
                        return scheitern();
                    p = ueberspringen(p);
                    if (!m_z.ist(p, u':'))
                        return scheitern();
                    ++p;
                    // Set once a name and its colon are read. If the value then fails, the whole
                    // outcome is replaced, so the early change does no harm.
                    r.leer = false;
                    if constexpr (bauen)
                        r.name = std::move(name);
                    wertFolgt = true;
                } else {
                    p = ueberspringen(p);
                    if (m_z.ist(p, u',')) {
                        ++p;
                        r.zustand = Zustand::name;
                        continue;
                    }
                    if (m_z.ist(p, u'}')) {
                        ++p;
                        if (schliessen())
                            return;
                        continue;
                    }
                    return scheitern();
                }
            } else {
                p = ueberspringen(p);
                if (r.zustand == Zustand::offen) {
                    if (m_z.ist(p, u']')) {
                        ++p;
                        if (schliessen())
                            return;
                        continue;
                    }
                    // The state stays `offen` until the value is finished; uebergeben changes it,
                    // also when the value is itself a container closed many rounds later.
                    wertFolgt = true;
                } else if (m_z.ist(p, u',')) {
                    ++p;
                    wertFolgt = true;
                } else if (m_z.ist(p, u']')) {
                    ++p;
                    if (schliessen())
                        return;
                    continue;
                } else {
                    return scheitern();
                }
            }
            if (!wertFolgt)
                continue;

            p = ueberspringen(p);
            if (p >= m_z.anzahl())
                return scheitern();
            if (m_z.ist(p, u'{')) {
                if constexpr (!bauen) {
                    // A known readable object is jumped over with its end and depth; a known
                    // unreadable one makes all open objects unreadable too. The empty value handed
                    // over is never stored, because this branch exists only while checking.
                    const Ausgang bekannt = m_ausgang[size_t(p)];
                    if (bekannt.ende == ungueltig)
                        return scheitern();
                    if (bekannt.ende != unbekannt) {
                        p = bekannt.ende;
                        uebergeben(Wert(), bekannt.tiefe);
                        continue;
                    }
                }
                stapel.push_back(Rahmen { p, true, Zustand::offen, 0, true, bauen ? Wert::objekt({}) : Wert(), {} });
                ++p;
                continue;
            }
            if (m_z.ist(p, u'[')) {
                stapel.push_back(Rahmen { p, false, Zustand::offen, 0, true, bauen ? Wert::liste({}) : Wert(), {} });
                ++p;
                continue;
            }
            Wert w;
            p = einfacherWert(p, bauen ? &w : nullptr);
            // `p` now holds the marker instead of a position; scheitern does not use it.
            if (p == ungueltig)
                return scheitern();
            uebergeben(std::move(w), 0);
        }
    }

    const Zeichen& m_z;
    std::vector<Ausgang> m_ausgang;
    qsizetype m_schritte = 0;
};

// The escapes of the writer: quotation mark, backslash, line feed and tab; every other character
// (a carriage return with its line feed is one character) stays as it is.
QString escape(QStringView s)
{
    // Works on clusters like the reader: a quotation mark with a combining mark is left unescaped
    // here and is not taken as the closing mark there, so it survives writing and reading.
    const QList<qsizetype> grenzen = Unicode::graphemeBoundaries(s);
    QString out;
    out.reserve(s.size() + 8);
    for (qsizetype i = 0; i + 1 < grenzen.size(); ++i) {
        const QStringView c = s.mid(grenzen[i], grenzen[i + 1] - grenzen[i]);
        if (c == u"\"")
            out += u"\\\"";
        else if (c == u"\\")
            out += u"\\\\";
        else if (c == u"\n")
            out += u"\\n";
        else if (c == u"\t")
            out += u"\\t";
        else
            out += c;
    }
    return out;
}

// Walks `pfad` from `liste` and hands the list that holds the addressed member and its index to
// `aenderung`. Through an object it goes into its members, through an array whose first element
// is an object into that object's members; any other step ends the walk without a change.
template <typename F>
void aendern(QList<Paar>& liste, const QStringList& pfad, qsizetype stufe, F&& aenderung)
{
    // An empty path addresses the root, which is no member of any list, so nothing happens.
    if (stufe >= pfad.size())
        return;
    qsizetype index = -1;
    for (qsizetype i = 0; i < liste.size(); ++i) {
        // Among siblings of the same name the first one is meant.
        if (gleich(liste[i].name, pfad[stufe])) {
            index = i;
            break;
        }
    }
    if (index < 0)
        return;
    // The list goes along with the index because removing and swapping act on the list, not on the
    // member. `aenderung` runs at most once per walk; callers that move a value out inside it rely
    // on that.
    if (stufe == pfad.size() - 1) {
        aenderung(liste, index);
        return;
    }
    Wert& w = liste[index].wert;
    if (w.istObjekt())
        aendern(w.mitglieder, pfad, stufe + 1, aenderung);
    else if (w.istListeMitObjekt())
        aendern(w.elemente[0].mitglieder, pfad, stufe + 1, aenderung);
}

template <typename F>
void aendern(QList<Paar>& liste, const QStringList& pfad, F&& aenderung)
{
    aendern(liste, pfad, 0, aenderung);
}

// Puts a member into the group value `gruppe`: appended to an object or to the first object of a
// list of groups; any other array becomes a list holding one object with just this member, any
// other value an object with just this member.
void einreihen(Wert& gruppe, Paar paar)
{
    // The test for a list of groups must come before the one for any list, or its existing members
    // would be overwritten. A text or number that receives a member loses its old value.
    if (gruppe.istObjekt())
        gruppe.mitglieder.append(std::move(paar));
    else if (gruppe.istListeMitObjekt())
        gruppe.elemente[0].mitglieder.append(std::move(paar));
    else if (gruppe.typ == Wert::Typ::liste)
        gruppe = Wert::liste({ Wert::objekt({ std::move(paar) }) });
    else
        gruppe = Wert::objekt({ std::move(paar) });
}

// Lists a parent directly before its children: {"a": {"b": 1}, "c": 2} gives a, a/b, c. Of a list
// of groups only the first object is shown, the same one that aendern walks into.
void flachLegen(const QList<Paar>& mitglieder, const QStringList& pfad, QList<Feld>& aus)
{
    for (const Paar& p : mitglieder) {
        Feld f;
        f.pfad = pfad;
        f.pfad.append(p.name);
        f.name = p.name;
        f.art = erkannt(p.wert);
        // null also counts as a text field, so the value's type is tested as well; only a real
        // text carries a hint.
        if (f.art == Art::text && p.wert.typ == Wert::Typ::text && p.wert.zeichen != ellipse)
            f.hinweis = p.wert.zeichen;
        // Copied before `f` is moved into the list, since the children need the path afterwards.
        const QStringList kindPfad = f.pfad;
        aus.append(std::move(f));
        if (p.wert.istObjekt())
            flachLegen(p.wert.mitglieder, kindPfad, aus);
        else if (p.wert.istListeMitObjekt())
            flachLegen(p.wert.elemente[0].mitglieder, kindPfad, aus);
    }
}

// The path of the containing group; for a top-level field it is empty, which means the root.
QStringList ohneLetzten(const QStringList& pfad)
{
    return pfad.mid(0, pfad.size() - 1);
}

} // namespace

// ---------------------------------------------------------------------------------------------

Wert Wert::text(QString s)
{
    Wert w;
    w.typ = Typ::text;
    w.zeichen = std::move(s);
    return w;
}

// Takes the number as text and does not check it; the writer puts it out unchanged.
Wert Wert::zahl(QString exakt)
{
    Wert w;
    w.typ = Typ::zahl;
    w.zeichen = std::move(exakt);
    return w;
}

Wert Wert::janein(bool b)
{
    Wert w;
    w.typ = Typ::janein;
    w.ja = b;
    return w;
}

Wert Wert::liste(QList<Wert> elemente)
{
    Wert w;
    w.typ = Typ::liste;
    w.elemente = std::move(elemente);
    return w;
}

Wert Wert::objekt(QList<Paar> mitglieder)
{
    Wert w;
    w.typ = Typ::objekt;
    w.mitglieder = std::move(mitglieder);
    return w;
}

// The default value is null, and the other makers start from it and set just their own part.
Wert Wert::nichts()
{
    return Wert();
}

// Only the first element decides. [1, {"a": 2}] is no list of groups, so its object gets no rows
// and cannot be reached by a path.
bool Wert::istListeMitObjekt() const
{
    return typ == Typ::liste && !elemente.isEmpty() && elemente.first().istObjekt();
}

bool Wert::operator==(const Wert& o) const
{
    if (typ != o.typ)
        return false;
    switch (typ) {
    case Typ::text:
    case Typ::zahl:
        return zeichen == o.zeichen;
    case Typ::janein:
        return ja == o.ja;
    case Typ::liste:
        return elemente == o.elemente;
    case Typ::objekt:
        return mitglieder == o.mitglieder;
    case Typ::nichts:
        return true;
    }
    return false;
}

// The name is compared exactly, unlike in the path functions, so a change of composition alone
// counts as a difference.
bool Paar::operator==(const Paar& o) const
{
    return name == o.name && wert == o.wert;
}

// ---------------------------------------------------------------------------------------------

QList<Art> alleArten()
{
    // artFromRawValue searches this list, so a kind missing here could not be read back from its
    // raw value.
    return { Art::text, Art::zahl, Art::datum, Art::janein, Art::liste, Art::gruppe, Art::gruppenliste };
}

// Fixed keys, independent of the user's language; titel supplies the wording to show. Changing a
// key makes values stored under the old one unreadable for artFromRawValue.
QString rawValue(Art art)
{
    switch (art) {
    case Art::text: return QStringLiteral("text");
    case Art::zahl: return QStringLiteral("zahl");
    case Art::datum: return QStringLiteral("datum");
    case Art::janein: return QStringLiteral("janein");
    case Art::liste: return QStringLiteral("liste");
    case Art::gruppe: return QStringLiteral("gruppe");
    case Art::gruppenliste: return QStringLiteral("gruppenliste");
    }
    return QString();
}

std::optional<Art> artFromRawValue(QStringView raw)
{
    for (Art a : alleArten())
        if (rawValue(a) == raw)
            return a;
    return std::nullopt;
}

QString titel(Art art)
{
    switch (art) {
    case Art::text: return MessageFormat::localized("Text");
    case Art::zahl: return MessageFormat::localized("Number");
    case Art::datum: return MessageFormat::localized("Date");
    case Art::janein: return MessageFormat::localized("Yes/No");
    case Art::liste: return MessageFormat::localized("List of texts");
    case Art::gruppe: return MessageFormat::localized("Group");
    case Art::gruppenliste: return MessageFormat::localized("List of groups");
    }
    return QString();
}

// Each placeholder has to be recognised by erkannt as the kind it was made for, because the kind
// is kept nowhere else. The list of groups therefore holds one empty object: without it, it would
// read as a plain list.
Wert platzhalter(Art art)
{
    switch (art) {
    case Art::text: return Wert::text(ellipse);
    case Art::zahl: return Wert::zahl(QStringLiteral("0.0"));
    case Art::datum: return Wert::text(QStringLiteral("YYYY-MM-DD"));
    case Art::janein: return Wert::janein(false);
    case Art::liste: return Wert::liste({ Wert::text(ellipse) });
    case Art::gruppe: return Wert::objekt({});
    case Art::gruppenliste: return Wert::liste({ Wert::objekt({}) });
    }
    return Wert();
}

bool hatKinder(Art art)
{
    return art == Art::gruppe || art == Art::gruppenliste;
}

Art erkannt(const Wert& wert)
{
    // Built once on first use. It tests the form only: 2024-01-31 is a date, and so is 2024-99-99.
    static const IcuRegex datumsform(u"^\\d{4}-\\d{2}-\\d{2}$");
    switch (wert.typ) {
    case Wert::Typ::text:
        return wert.zeichen == u"YYYY-MM-DD" || datumsform.containsMatch(wert.zeichen) ? Art::datum : Art::text;
    case Wert::Typ::zahl: return Art::zahl;
    case Wert::Typ::janein: return Art::janein;
    case Wert::Typ::objekt: return Art::gruppe;
    // An empty array has no first object and counts as a plain list.
    case Wert::Typ::liste: return wert.istListeMitObjekt() ? Art::gruppenliste : Art::liste;
    case Wert::Typ::nichts: return Art::text;
    }
    return Art::text;
}

// Siblings of the same name have the same path and therefore the same id.
QString Feld::id() const
{
    return pfad.join(idTrenner);
}

// ---------------------------------------------------------------------------------------------

namespace detail {

// Takes the first object that reads, has members and is not too deep. In `Use {} or {x}: {"a": 1}`
// the first brace is empty, the second does not read, and the third is taken.
std::optional<Geruest> geruest(QStringView prompt, qsizetype* schritte)
{
    const Zeichen z(prompt);
    Leser leser(z);
    std::optional<Geruest> gefunden;
    for (qsizetype p = 0; p < z.anzahl(); ++p) {
        if (!z.ist(p, u'{'))
            continue;
        const Leser::Ausgang a = leser.pruefen(p);
        // After a rejection the search goes on with the next character, so objects inside a
        // rejected one are candidates too.
        if (a.ende < 0 || a.leer || a.tiefe > groessteTiefe)
            continue;
        Wert objekt = leser.lesen(p);
        // The range is kept in clusters and in UTF-16 units, both with an exclusive end. With an
        // emoji of two units and a space before {"a":1}, the clusters run from 2 to 9 and the
        // units from 3 to 10.
        gefunden = Geruest { std::move(objekt.mitglieder), Bereich { p, a.ende, z.utf16(p), z.utf16(a.ende - 1) + z.cluster(a.ende - 1).size() } };
        break;
    }
    // Adds one step per character for the split and the scan, which the reader does not count.
    if (schritte)
        *schritte = leser.schritte() + z.anzahl();
    return gefunden;
}

} // namespace detail

std::optional<Geruest> geruest(QStringView prompt)
{
    return detail::geruest(prompt, nullptr);
}

// `pfad` is put in front of all resulting paths, so a subtree can be listed with its full
// addresses.
QList<Feld> felder(const QList<Paar>& mitglieder, const QStringList& pfad)
{
    QList<Feld> aus;
    flachLegen(mitglieder, pfad, aus);
    return aus;
}

// `einzug` counts levels of two spaces. The result never starts with its own indentation, as the
// caller has already placed it; only the inner lines and the closing bracket are indented here.
QString text(const Wert& wert, int einzug, bool wurzel)
{
    const QString I(2 * einzug, u' ');
    const QString J(2 * (einzug + 1), u' ');
    switch (wert.typ) {
    case Wert::Typ::text:
        return u'"' + escape(wert.zeichen) + u'"';
    case Wert::Typ::zahl:
        return wert.zeichen;
    case Wert::Typ::janein:
        return wert.ja ? QStringLiteral("true") : QStringLiteral("false");
    case Wert::Typ::nichts:
        return QStringLiteral("null");
    case Wert::Typ::liste: {
        if (wert.elemente.isEmpty())
            return QStringLiteral("[]");
        // One object anywhere in the list puts every element on a line of its own; otherwise the
        // list stays on one line.
        const bool mitObjekt = std::any_of(wert.elemente.begin(), wert.elemente.end(), [](const Wert& e) { return e.istObjekt(); });
        QStringList teile;
        for (const Wert& e : wert.elemente)
            teile.append(mitObjekt ? J + text(e, einzug + 1, false) : text(e, einzug + 1, false));
        if (!mitObjekt)
            return u'[' + teile.join(QStringLiteral(", ")) + u']';
        return QStringLiteral("[\n") + teile.join(QStringLiteral(",\n")) + u'\n' + I + u']';
    }
    case Wert::Typ::objekt: {
        if (wert.mitglieder.isEmpty())
            return QStringLiteral("{}");
        // A nested object with simple values only fits on one line, the root never does. {"a":
        // {"b": 1}} becomes three lines, with "a": {"b": 1} on the middle one.
        const bool einzeilig = !wurzel && einzug >= 1
            && std::none_of(wert.mitglieder.begin(), wert.mitglieder.end(), [](const Paar& p) {
                   return p.wert.typ == Wert::Typ::liste || p.wert.typ == Wert::Typ::objekt;
               });
        QStringList teile;
        for (const Paar& p : wert.mitglieder) {
            const QString eintrag = u'"' + escape(p.name) + QStringLiteral("\": ") + text(p.wert, einzug + 1, false);
            teile.append(einzeilig ? eintrag : J + eintrag);
        }
        if (einzeilig)
            return u'{' + teile.join(QStringLiteral(", ")) + u'}';
        return QStringLiteral("{\n") + teile.join(QStringLiteral(",\n")) + u'\n' + I + u'}';
    }
    }
    return QString();
}

// `bereich` must come from a search over this very prompt. An empty `wurzel` writes {}, which the
// search does not accept as a skeleton, so the next read finds none there.
QString mitGeruest(const QString& prompt, const Bereich& bereich, const QList<Paar>& wurzel)
{
    return prompt.left(bereich.utf16Anfang) + text(Wert::objekt(wurzel), 0, true) + prompt.mid(bereich.utf16Ende);
}

// Adds a skeleton with one text field without looking for an existing one; that check is up to the
// caller.
QString geruestAnlegen(const QString& prompt)
{
    const QString neu = text(Wert::objekt({ Paar { QStringLiteral("field1"), platzhalter(Art::text) } }), 0, true);
    const QString& marke = PromptDefaults::documentTextPlaceholder();
    const qsizetype stelle = prompt.indexOf(marke);
    // The skeleton goes before the first marker, with an empty line on either side. The text
    // before it is trimmed, the marker and all after it stay as they are.
    if (stelle >= 0)
        return Unicode::trimmed(QStringView(prompt).left(stelle)) + QStringLiteral("\n\n") + neu + QStringLiteral("\n\n") + prompt.mid(stelle);
    const QString rest = Unicode::trimmed(prompt);
    // Without a marker the skeleton ends the prompt; a blank prompt becomes the skeleton alone.
    return (rest.isEmpty() ? QString() : rest + QStringLiteral("\n\n")) + neu + u'\n';
}

// Does not look for a sibling of the same name. Paths and ids that lead through the old name no
// longer fit afterwards.
void umbenennen(QList<Paar>& wurzel, const QStringList& pfad, const QString& neu)
{
    aendern(wurzel, pfad, [&](QList<Paar>& liste, qsizetype i) { liste[i].name = neu; });
}

void artSetzen(QList<Paar>& wurzel, const QStringList& pfad, Art art)
{
    aendern(wurzel, pfad, [&](QList<Paar>& liste, qsizetype i) {
        // Choosing the kind a field already has keeps its hint or its children; any other choice
        // replaces the value and drops them.
        if (erkannt(liste[i].wert) != art)
            liste[i].wert = platzhalter(art);
    });
}

void hinweisSetzen(QList<Paar>& wurzel, const QStringList& pfad, const QString& hinweis)
{
    aendern(wurzel, pfad, [&](QList<Paar>& liste, qsizetype i) {
        // Other kinds have no hint, and writing one would destroy their value. A null value passes
        // this test and becomes a text.
        if (erkannt(liste[i].wert) != Art::text)
            return;
        const QString t = Unicode::trimmed(hinweis);
        liste[i].wert = Wert::text(t.isEmpty() ? ellipse : t);
    });
}

// Removes the member with all it contains. A group that loses its last member stays behind as an
// empty object.
void entfernen(QList<Paar>& wurzel, const QStringList& pfad)
{
    aendern(wurzel, pfad, [](QList<Paar>& liste, qsizetype i) { liste.removeAt(i); });
}

// Moves among siblings only; the first one up or the last one down stays where it is.
void verschieben(QList<Paar>& wurzel, const QStringList& pfad, bool nachOben)
{
    aendern(wurzel, pfad, [&](QList<Paar>& liste, qsizetype i) {
        const qsizetype j = nachOben ? i - 1 : i + 1;
        if (j >= 0 && j < liste.size())
            liste.swapItemsAt(i, j);
    });
}

// At the root the new field goes first, in a group it goes last. The returned path is composed
// from the arguments, so it does not tell whether the group was found.
QStringList hinzufuegen(QList<Paar>& wurzel, const QStringList& gruppe, const QString& name, Art art)
{
    Paar neu { name, platzhalter(art) };
    if (gruppe.isEmpty())
        wurzel.insert(0, std::move(neu));
    else
        aendern(wurzel, gruppe, [&](QList<Paar>& liste, qsizetype i) { einreihen(liste[i].wert, std::move(neu)); });
    QStringList pfad = gruppe;
    pfad.append(name);
    return pfad;
}

void inGruppe(QList<Paar>& wurzel, const QStringList& pfad, const QStringList& ziel)
{
    // A group cannot go into itself or its own descendants: with {"a"} moved to {"a", "b"}, the
    // target would leave the tree together with the field.
    if (beginntMit(ziel, pfad))
        return;
    // Works on a copy, because the field is taken out before the target is looked up. If the
    // target is missing, `wurzel` still has the field in its old place.
    QList<Paar> kopie = wurzel;
    std::optional<Paar> genommen;
    aendern(kopie, pfad, [&](QList<Paar>& liste, qsizetype i) { genommen = liste.takeAt(i); });
    if (!genommen)
        return;
    // An empty target means the root. There and in a group the field goes to the end, even if it
    // was already a member.
    if (ziel.isEmpty()) {
        kopie.append(std::move(*genommen));
        wurzel = std::move(kopie);
        return;
    }
    bool eingereiht = false;
    aendern(kopie, ziel, [&](QList<Paar>& liste, qsizetype i) {
        einreihen(liste[i].wert, std::move(*genommen));
        eingereiht = true;
    });
    if (eingereiht)
        wurzel = std::move(kopie);
}

// Takes the lowest free number among the direct members of `gruppe`: with field1 and field3 in use
// the result is field2. Names in other groups do not count.
QString freierName(const QList<Paar>& wurzel, const QStringList& gruppe)
{
    QStringList belegt;
    for (const Feld& f : felder(wurzel))
        if (gleicherPfad(ohneLetzten(f.pfad), gruppe))
            belegt.append(f.name);
    for (int n = 1;; ++n) {
        const QString kandidat = QStringLiteral("field") + QString::number(n);
        if (std::none_of(belegt.begin(), belegt.end(), [&](const QString& b) { return gleich(b, kandidat); }))
            return kandidat;
    }
}

// Refuses a name that the top level already has and then leaves `wurzel` unchanged.
bool vorlageEinfuegen(const Vorlage& vorlage, QList<Paar>& wurzel)
{
    if (std::any_of(wurzel.begin(), wurzel.end(), [&](const Paar& p) { return gleich(p.name, vorlage.name); }))
        return false;
    // The parent has to be in place before its children, which are added through its path. For a
    // list of groups they land in the one empty object of the placeholder.
    wurzel.append(Paar { vorlage.name, platzhalter(vorlage.art) });
    for (const auto& [name, art] : vorlage.kinder)
        hinzufuegen(wurzel, { vorlage.name }, name, art);
    return true;
}

const QList<Vorlage>& vorlagen()
{
    // Built on the first call and kept, so the returned reference stays valid. The names go into
    // the prompt as they stand and are not translated.
    static const QList<Vorlage> liste = [] {
        const auto v = [](const char* name, Art art, QList<std::pair<QString, Art>> kinder = {}) {
            return Vorlage { QString::fromLatin1(name), art, std::move(kinder) };
        };
        const QList<std::pair<QString, Art>> anschrift {
            { QStringLiteral("name"), Art::text },
            { QStringLiteral("address"), Art::text },
            { QStringLiteral("country"), Art::text },
        };
        return QList<Vorlage> {
            v("invoiceNumber", Art::text),
            v("invoiceDate", Art::datum),
            v("currency", Art::text),
            v("netAmount", Art::zahl),
            v("vatAmount", Art::zahl),
            v("grossAmount", Art::zahl),
            v("paymentDueDate", Art::datum),
            v("customerNumber", Art::text),
            v("orderNumber", Art::text),
            v("senderVatId", Art::text),
            v("issuer", Art::gruppe, anschrift),
            v("recipient", Art::gruppe, anschrift),
            v("ibans", Art::liste),
            v("reverseCharge", Art::janein),
            v("vatRates", Art::gruppenliste,
              { { QStringLiteral("rate"), Art::zahl }, { QStringLiteral("net"), Art::zahl },
                { QStringLiteral("vat"), Art::zahl }, { QStringLiteral("gross"), Art::zahl } }),
        };
    }();
    return liste;
}

} // namespace Promptfelder
