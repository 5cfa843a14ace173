#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// Turns bytes of unknown character encoding into text. All functions are pure and may run on any
// thread at the same time.
//
// erkenne() never fails. It tries, and the first step that yields a text wins:
//   1. empty input: "" as UTF-8;
//   2. a byte-order mark (UTF-8, UTF-32 LE, UTF-32 BE, UTF-16 LE, UTF-16 BE, in this order), the
//      rest decoded strictly in that encoding, the mark dropped;
//   3. the declared character set (a MIME parameter, a meta tag), decoded strictly;
//   4. strict UTF-8;
//   5. a statistical detection restricted to thirteen candidates (Japanese, Chinese, Korean and the
//      Central European, Cyrillic, Western, Turkish, Arabic and Thai code pages), which only ever
//      decodes strictly; Shift-JIS wins over the detector's choice when it decodes and holds at
//      least three hiragana;
//   6. strict Windows-1252;
//   7. UTF-8 with every invalid sequence replaced by U+FFFD.
// "Strict" means the conversion fails, rather than substituting, on any invalid or unassigned byte
// sequence. Encodings are ICU converters found by any name or alias of ICU's registry of
// character-set names; the detector is ICU's, with uchardet for the Thai code page, which ICU's
// detector does not know.
namespace Textkodierung {

// One character encoding of the converter registry. Two values are equal when they name the same
// converter, whatever alias they were made from ("latin1" == "ISO-8859-1").
class Kodierung {
public:
    Kodierung(); // UTF-8

    static Kodierung utf8();
    static Kodierung utf16LittleEndian();
    static Kodierung utf16BigEndian();
    static Kodierung utf32LittleEndian();
    static Kodierung utf32BigEndian();
    static Kodierung windows1252();
    static Kodierung shiftJIS();

    // The registry's canonical converter name ("UTF-8", "ibm-5348_P100-1997").
    QByteArray converterName() const { return m_converter; }
    // The standard name for display and for declaring the encoding: the MIME name where there is
    // one, else the IANA name, else the converter name ("UTF-8", "windows-1252", "Shift_JIS").
    QString name() const;

    // Decodes the whole input; nothing when any byte sequence is invalid or unassigned. The bytes
    // that Microsoft's code pages leave undefined (0x81 in windows-1252) are unassigned, although
    // ICU's tables pass them through as C1 controls.
    std::optional<QString> decodeStrict(QByteArrayView bytes) const;
    // Decodes the whole input, replacing each invalid sequence (its maximal subpart) by U+FFFD.
    QString decodeReplacing(QByteArrayView bytes) const;

    bool operator==(const Kodierung& other) const { return m_converter == other.m_converter; }

private:
    friend std::optional<Kodierung> kodierung(QStringView name);
    explicit Kodierung(QByteArray converter);
    QByteArray m_converter;
    bool m_c1Undefined = false;
};

// A decoded text and the encoding that produced it.
struct Ergebnis {
    QString text;
    Kodierung kodierung;
    bool operator==(const Ergebnis&) const = default;
};

// The text of the bytes and its encoding; `angegeben` is a declared character-set name, if any.
Ergebnis erkenne(QByteArrayView bytes, const std::optional<QString>& angegeben = std::nullopt);
// Only the text of erkenne().
QString lies(QByteArrayView bytes, const std::optional<QString>& angegeben = std::nullopt);
// The text of a whole file (no declared character set); nothing when the file cannot be read.
std::optional<QString> liesDatei(const QString& pfad);

// The encoding of a character-set name: trimmed of spaces, tabs and quotes at both ends,
// lower-cased, then looked up among the registry's names and aliases. Nothing for an empty or
// unknown name.
std::optional<Kodierung> kodierung(QStringView name);

// The value of the "charset" parameter of a MIME content type, as written ("text/plain;
// charset=\"UTF-8\"" gives "UTF-8"); nothing when there is none.
std::optional<QString> zeichensatzInContentType(const std::optional<QString>& contentType);
// The character set that a meta tag declares within the first 4096 bytes of an HTML document
// (short form <meta charset=…> and long form <meta … content="…; charset=…">), as written.
std::optional<QString> zeichensatzInHTML(QByteArrayView html);

// The candidate encodings of the statistical detection, in their order (built once).
const QList<Kodierung>& kandidaten();

} // namespace Textkodierung
