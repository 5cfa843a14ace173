#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// Long texts written section by section: one model call writes at most woerterJeAufruf words.
// Reads the wanted length from a request, turns a Markdown outline into sections, shares the
// word budget among them, keeps a running summary of what was written and joins the sections.
// Pure functions; they run on any thread.
namespace Langschrift {

inline constexpr qint64 woerterJeAufruf = 700;

struct Abschnitt {
    QString ueberschrift;   // never empty
    QString hinweis;        // the outline's text under the heading, possibly empty
    bool operator==(const Abschnitt&) const = default;
};

// A written section: its heading and the text the model wrote for it.
using Geschrieben = std::pair<QString, QString>;

// The listed words for "words" and for "pages" in the content languages, lower case, in the
// order they are tried.
const QStringList& woerterListe();
const QStringList& seitenListe();

// The words a request asks for: a count before one of the listed words for "words" of the
// content languages, else a count before a word for "pages" times 400; nothing otherwise.
std::optional<qint64> gewuenschteWoerter(const QString& anfrage);
bool brauchtAbschnittsweise(std::optional<qint64> gewuenscht, bool gliederungVorhanden);
// The sections of an outline: every line that begins with "#" opens one; the non-blank lines
// under it, trimmed and joined by spaces, are its hint.
QList<Abschnitt> abschnitte(const QString& gliederung);
// The total shared among the sections, between 120 and woerterJeAufruf; nothing without a total
// or sections.
std::optional<qint64> woerterJeAbschnitt(std::optional<qint64> gesamt, qint64 anzahl);
// "## heading" and the first two lines of each section (at most 220 characters), the newest
// `hoechstens` characters of it all.
QString kurzfassung(const QList<Geschrieben>& abschnitte, qint64 hoechstens);
// The sections joined, each under its "## " heading unless its text begins with it already.
QString zusammenbauen(const QList<Geschrieben>& abschnitte);

} // namespace Langschrift
