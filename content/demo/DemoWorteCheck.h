#pragma once

#include "content/demo/DemoWorte.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QStringView>

// The check of a demo vocabulary against the English one. Each fault is one line naming the
// language and the field ("fr: zPreis899: ..."); a sound record has none. The tests run it over
// every table in content/data/demo/worte/, so a new language is checked the moment its file is
// added.
//
// Writing a table. A language's file holds one object:
//   "fields"        the 259 texts by field name (DemoWorte::fields() in its order), each one line;
//   "sameAsEnglish" the fields whose text is, on purpose, exactly the English one. Only senders
//                   (a firm named by its distinctive words alone, such as "Quasmir"), the two IBAN
//                   lines and pdfOrt (the town and ", ") may be listed; any other field equal to
//                   English is a fault, and so is a listed field that differs from English.
// en.json also holds the cast that every record shares:
//   "cast"          Latin tokens that stay as they are in every record: persons, the recipient's
//                   first name, firms' distinctive names, products and models, the class, the age
//                   group, the flat's street, the letter prefixes of reference numbers, "IBAN",
//                   "kWh", "m²", "×" and the e-mail address for written notice. Where an English
//                   field holds a cast token, every record's field holds it too (in the Latin-script
//                   records a name may take a case ending: "Milas", "Quasmirille").
//   "transliterated" the town, the villages, the lake and the insurer's name: kept as they are in
//                   the Latin-script records (checked like the cast), written in their own script
//                   in zh, ja, ko, th, hi and ar (not checked there).
//
// What the check holds every record to, besides the cast:
// - every field present, a text, non-empty (but kurzFormat outside English), one line, NFC; no
//   blank at either end except the leading one of pdfBedingungen (" – ") and the trailing one of
//   pdfOrt (none in zh and ja); no two blanks in a row except after a schedule line's time;
//   gebiet and kurzFormat as DemoWorte's table fixes them, gebiet a locale ICU has;
// - "%@" exactly as often as English in each field; no numbered placeholder, no other format
//   specifier, no "%%"; where English has "%@" inside a reference number ("AB-%@-0293") the
//   record has that number character for character, in the same order among the placeholders;
// - citation markers: [1] [1] in every chat answer except chatKundenA2 ([1]) and
//   chatBuchhaltungA2 ([2] [1]); each after a blank and before the sentence's end mark (".",
//   "。" in zh and ja, "।" in hi, nothing in th);
// - figures: the euro amounts of each field read by the language's form equal English's, every
//   "€" part of such an amount (en "€1,234.56" "-€750.00"; pt nl id ms "€ 1.234,56" "-€ 750,00";
//   es it da tr vi zh ja ko th hi ar "1.234,56 €" "-750,00 €"; fr pl sv nb fi "1 234,56 €"); the
//   measures with a decimal comma (English's decimal point) and the consumption grouped like the
//   amounts; percentages "20 %" (es fr sv da nb fi), "%20" (tr), "20%" (the others); clock times
//   "9:00", "9h00" in fr, "9.00" in id, the departure "8h" in pt; identifiers (policy, serial,
//   customer, tax, invoice and contract numbers, IBANs, the e-mail) as in English; no other number
//   above twelve than English's (smaller ones may be words; the storey is the language's own);
//   ASCII digits only; valid IBAN check digits; e-mail in a domain reserved for examples;
// - only the ordinary space: no no-break, narrow or ideographic space, no direction mark or other
//   invisible format character (joiners excepted);
// - label lines: the 117 z-fields other than the eight plain statements are label, separator,
//   value (": ", " : " in fr, "：" in zh and ja); the statements have no colon; a label is not
//   English's (unless it is a cast token such as "IBAN");
// - letter parts: " · " separates the two parts of pdfAbsenderAdresse and the three of
//   pdfEmpfaenger and stands nowhere else; pdfOrt ends as the language writes place and date;
//   pdfBedingungen begins " – ";
// - schedule lines begin with the clock time and two blanks; file names end in ".pdf" and hold no
//   "/" or ":"; tags are single words of the smart-folder query (no white space, parentheses,
//   "&", "|" or quotation marks) and differ, ignoring case, from one another and from the
//   English law tags; the names of each kind are distinct within a record;
// - scripts: the letters of a field are of its language's script (Latin; Han in zh, which
//   ICU's Traditional-Simplified leaves unchanged; Han and kana in ja; Hangul in ko; Devanagari
//   in hi; Thai in th; Arabic in ar), Latin letters in the other six only as cast, identifiers,
//   units, the e-mail or ".pdf"; zh uses "：，；？（）。", ja "：？（）、。", ar "،" "؛" "؟" in place of
//   the ASCII marks; hi ends its sentences in "।", th without ".".
namespace DemoWorteCheck {

// Faults of a language's data file: its keys, then the record it gives.
QStringList faults(const QJsonObject& data, QStringView code);

// Faults of a record. `sameAsEnglish` lists the fields that may equal English.
QStringList faults(const DemoWorte& record, QStringView code, const QStringList& sameAsEnglish = {});

// Faults of one field's text in a language, against the English record's text of that field.
QStringList textFaults(QStringView code, QStringView field, const QString& text, const QStringList& sameAsEnglish = {});

// Faults of a free text of the demo library written in a language's notation ("de" among them):
// one line, NFC, ordinary blanks, ASCII digits, at most `maxPlaceholders` "%@" and no other format
// specifier, every "€" part of an amount in the language's form, percentages in its form and, in
// German and English, the language's quotation marks.
QStringList proseFaults(QStringView code, const QString& text, int maxPlaceholders = 0);

// Faults of the law-firm texts of one variant ("de" or "en", content/data/demo/law-*.json): every
// text a sound prose text of the variant (a line may hold the one "%@" of its date), file names
// ending in ".pdf", and in German no text the English file has at the same place unless the file
// lists it in "sameAsEnglish" (the names of persons and firms).
QStringList lawFaults(const QJsonObject& data, QStringView code, const QJsonObject& english);

} // namespace DemoWorteCheck
