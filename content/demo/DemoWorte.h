#pragma once

#include <QAnyStringView>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

// Every field of the demo vocabulary in declaration order, with the number of "%@" its text
// carries in every language: X(name, placeholders). The record, its field table and the loader
// are all generated from this one list, so they cannot drift apart.
#define QM_DEMO_WORTE_FIELDS(X) \
    /* region and short date pattern */ \
    X(gebiet, 0) \
    X(kurzFormat, 0) \
    /* the fixed parts of every letter */ \
    X(pdfAbsenderAdresse, 0) \
    X(pdfEmpfaenger, 0) \
    X(pdfOrt, 0) \
    X(pdfGruss, 0) \
    X(pdfBedingungen, 0) \
    /* tag names */ \
    X(tagTermin, 0) \
    X(tagVersicherung, 0) \
    X(tagGarantie, 0) \
    X(tagEnergie, 0) \
    X(tagAngebot, 0) \
    X(tagRechnung, 0) \
    X(tagVertrag, 0) \
    /* family project: names, tournament entry, camp, class test, report card, accident policy, chat */ \
    X(projFamilie, 0) \
    X(projFamilieSub, 0) \
    X(ordSchule, 0) \
    X(ordSport, 0) \
    X(ordFreizeit, 0) \
    X(smartFamilie, 0) \
    X(dateiTurnier, 0) \
    X(absVerein, 0) \
    X(titelTurnier, 0) \
    X(zTeam, 1) \
    X(zSpieler, 0) \
    X(zTurniertag, 1) \
    X(zOrtSport, 0) \
    X(zStartgeld, 0) \
    X(zAnmeldeschluss, 1) \
    X(zAnsprech, 0) \
    X(p2TurnierTitel, 0) \
    X(p2Spiel1, 0) \
    X(p2Spiel2, 0) \
    X(p2Spiel3, 0) \
    X(p2Platzierung, 0) \
    X(p2Treffpunkt, 0) \
    X(p2Jause, 0) \
    X(dateiLager, 0) \
    X(absJugendtreff, 0) \
    X(titelLager, 0) \
    X(zTeilnehmer, 0) \
    X(zLagerZeit, 2) \
    X(zLagerOrt, 0) \
    X(zLagerBeitrag, 0) \
    X(zAnmeldenBis, 1) \
    X(zBetreuung, 0) \
    X(p2PackTitel, 0) \
    X(p2Pack1, 0) \
    X(p2Pack2, 0) \
    X(p2Pack3, 0) \
    X(p2Pack4, 0) \
    X(p2Pack5, 0) \
    X(dateiSchularbeit, 0) \
    X(absSchule, 0) \
    X(titelSchularbeit, 0) \
    X(zKlasse, 0) \
    X(zSchuelerin, 0) \
    X(zFach, 0) \
    X(zPruefungstag, 1) \
    X(zStoff, 0) \
    X(zHilfsmittel, 0) \
    X(zRueckgabe, 1) \
    X(dateiZeugnis, 1) \
    X(titelZeugnis, 2) \
    X(zSchuelerinKlasse, 0) \
    X(zDeutsch, 0) \
    X(zMathe, 0) \
    X(zEnglisch, 0) \
    X(zBiologie, 0) \
    X(zBetragen, 0) \
    X(zAusgestellt, 1) \
    X(dateiUnfall, 0) \
    X(absVersicherung, 0) \
    X(titelUnfall, 0) \
    X(zPoliceUF, 0) \
    X(zVersichert, 0) \
    X(zInvaliditaet, 0) \
    X(zUnfallkosten, 0) \
    X(zJahrespraemie214, 0) \
    X(zBeginn, 1) \
    X(zNaechsteZahlung, 1) \
    X(zVerlaengertJaehrlich, 0) \
    X(chatFamilieTitel, 0) \
    X(chatFamilieF1, 0) \
    X(chatFamilieA1, 2) \
    X(chatFamilieF2, 0) \
    X(chatFamilieA2, 0) \
    /* home project: names, fridge, lease, contents policy, floor plan, washer, electricity, chat */ \
    X(projWohnung, 0) \
    X(projWohnungSub, 0) \
    X(ordGeraete, 0) \
    X(ordEnergie, 0) \
    X(ordPlaene, 0) \
    X(feldSeriennummer, 0) \
    X(feldKaufpreis, 0) \
    X(smartGarantien, 0) \
    X(dateiKuehlschrank, 0) \
    X(absElektro, 0) \
    X(titelBelegGarantie, 0) \
    X(zGeraetKuehl, 0) \
    X(zSerieNF, 0) \
    X(zKaufdatum, 1) \
    X(zPreis899, 0) \
    X(zGarantie5, 0) \
    X(zGarantieBis, 1) \
    X(p2GarantieTitel, 0) \
    X(p2Garantie1, 0) \
    X(p2Garantie2, 0) \
    X(p2Garantie3, 0) \
    X(p2Garantie4, 0) \
    X(dateiMietvertrag, 0) \
    X(absHausverwaltung, 0) \
    X(titelMietvertrag, 0) \
    X(zMietobjekt, 0) \
    X(zWohnflaeche, 0) \
    X(zHauptmiete780, 0) \
    X(zBetriebskosten, 0) \
    X(zMietbeginn, 1) \
    X(zKaution, 0) \
    X(zMieteFaellig, 0) \
    X(zKuendigungsfrist3M, 0) \
    X(notizKaution, 1) \
    X(titelMietvertragIndex, 0) \
    X(zHauptmiete812, 1) \
    X(dateiHausrat, 0) \
    X(titelHausrat, 0) \
    X(zPoliceHR, 0) \
    X(zVersicherungssumme, 0) \
    X(zSelbstbehalt, 0) \
    X(zFahrrad, 0) \
    X(zJahrespraemie148, 0) \
    X(zVertragsende, 1) \
    X(zVerlaengert1J3M, 0) \
    X(dateiPlan, 0) \
    X(absArchitekt, 0) \
    X(titelPlan, 1) \
    X(zObjektOG, 0) \
    X(zFlaecheGesamt, 0) \
    X(zWohnen, 0) \
    X(zSchlafen, 0) \
    X(zKinderzimmer, 0) \
    X(zBad, 0) \
    X(zAbstellraum, 0) \
    X(zBalkon, 0) \
    X(zDeckenhoehe, 0) \
    X(zPlanstand, 1) \
    X(dateiWaschmaschine, 0) \
    X(zGeraetWasch, 0) \
    X(zSerieWB, 0) \
    X(zPreis549, 0) \
    X(zGarantie2, 0) \
    X(dateiStrom, 1) \
    X(absStadtwerke, 0) \
    X(titelStrom, 1) \
    X(zKundennummer300, 0) \
    X(zRechnungSW, 1) \
    X(zVerbrauch, 0) \
    X(zBetrag84, 0) \
    X(zZahlbarBis, 1) \
    X(zIbanAT48, 0) \
    X(dateiStromvertrag, 0) \
    X(titelStromvertrag, 0) \
    X(zArbeitspreis, 0) \
    X(zGrundpreis, 0) \
    X(zVertragslaufzeit, 1) \
    X(zKuendigungsfrist1M, 0) \
    X(chatWohnungTitel, 0) \
    X(chatWohnungF1, 0) \
    X(chatWohnungA1, 2) \
    X(chatWohnungF2, 0) \
    X(chatWohnungA2, 0) \
    /* customers project: names, quote, order confirmation, delivery note, invoice, chat */ \
    X(projKunden, 0) \
    X(projKundenSub, 0) \
    X(ordAngebote, 0) \
    X(ordAuftraege, 0) \
    X(feldBelegnummer, 0) \
    X(feldBetrag, 0) \
    X(smartOffeneAngebote, 0) \
    X(dateiAngebot, 0) \
    X(absKestro, 0) \
    X(titelAngebot, 1) \
    X(zKundeEinkauf, 0) \
    X(zLeistungUmstellung, 0) \
    X(zHardware, 0) \
    X(zMontage, 0) \
    X(zNetto15000, 0) \
    X(zGueltigBis, 1) \
    X(zZahlungsziel14, 0) \
    X(titelAngebotNeu, 1) \
    X(zRabatt, 0) \
    X(zNetto14250, 0) \
    X(dateiAuftrag, 0) \
    X(titelAuftrag, 1) \
    X(zKundeDrovantis, 0) \
    X(zBezugAngebot, 1) \
    X(zMenge, 0) \
    X(zAuftragswert, 0) \
    X(zBestaetigtAm, 1) \
    X(zLieferwoche, 1) \
    X(dateiLieferschein, 0) \
    X(titelLieferschein, 1) \
    X(zKundeWerk2, 0) \
    X(zBezugAB, 1) \
    X(zKartons, 0) \
    X(zErsatznetzteil, 0) \
    X(zGeliefertAm, 1) \
    X(zUebernommen, 0) \
    X(dateiRechnung, 1) \
    X(titelRechnung, 1) \
    X(zBezugABLS, 2) \
    X(zNettobetrag15000, 0) \
    X(zUst3000, 0) \
    X(zBrutto18000, 0) \
    X(zIbanAT61, 0) \
    X(chatKundenTitel, 0) \
    X(chatKundenF1, 0) \
    X(chatKundenA1, 1) \
    X(chatKundenF2, 0) \
    X(chatKundenA2, 3) \
    /* bookkeeping project: names, office supplies, maintenance agreement, tax assessment, chat */ \
    X(projBuchhaltung, 1) \
    X(projBuchhaltungSub, 0) \
    X(ordLieferanten, 0) \
    X(smartZuZahlen, 0) \
    X(dateiBuero, 0) \
    X(absKontor, 0) \
    X(titelBuero, 1) \
    X(zKundennummer88, 0) \
    X(zLieferungPapier, 0) \
    X(zNetto412, 0) \
    X(zUst82, 0) \
    X(zBrutto495, 0) \
    X(zSkonto, 1) \
    X(dateiWartung, 0) \
    X(absQuasmir, 0) \
    X(titelWartung, 0) \
    X(zVertragRV, 1) \
    X(zLeistungServer, 0) \
    X(zPauschale340, 0) \
    X(zVertragsbeginn, 1) \
    X(zLaufzeitBis, 1) \
    X(p2Para9, 0) \
    X(p2Verlaengerung12, 0) \
    X(p2Frist3M, 0) \
    X(p2Schriftlich, 0) \
    X(p2Preisanpassung, 0) \
    X(dateiSteuer, 1) \
    X(absFinanzamt, 0) \
    X(titelSteuer, 1) \
    X(zSteuernummer, 0) \
    X(zEinkuenfte, 0) \
    X(zFestgesetzt, 0) \
    X(zVorauszahlungen, 0) \
    X(zNachzahlung, 0) \
    X(zBescheiddatum, 1) \
    X(zFaelligAm, 1) \
    X(chatBuchhaltungTitel, 0) \
    X(chatBuchhaltungF1, 0) \
    X(chatBuchhaltungA1, 2) \
    X(chatBuchhaltungF2, 0) \
    X(chatBuchhaltungA2, 0)

// The vocabulary from which the demo library writes its sample material in one language: 259
// one-line texts (names of tags, projects, folders, fields and smart folders; file names, senders,
// titles, lines and second pages of the demo letters; the fixed parts of every letter; a note and
// four chats), plus the locale `gebiet` and the short date pattern `kurzFormat` with which the
// library writes dates. The name of a field tells its role: datei a file name, abs a sender,
// titel a title, z a line of a letter's first page, p2 one of its second page, notiz a note, tag,
// proj, ord, feld and smart the names of tags, projects (Sub: its description), folders, fields
// and smart folders, chat a chat (Titel, questions F1 and F2, answers A1 and A2), pdf the letter
// parts.
//
// A text marks each value the library inserts with "%@" (filled strictly in order of occurrence;
// every other percent sign is plain text). The chat answers carry the citation markers "[1]" and
// "[2]" as plain text. German has no record: the demo library writes its German texts itself.
//
// The 21 records are data, one file per language in content/data/demo/worte/<code>.json, compiled
// into the program. They are parsed together on first use, held for the rest of the process and
// never changed; any thread may read them. DemoWorteCheck states the rules every table obeys.
struct DemoWorte {
#define QM_DEMO_WORTE_MEMBER(name, placeholders) QString name;
    QM_DEMO_WORTE_FIELDS(QM_DEMO_WORTE_MEMBER)
#undef QM_DEMO_WORTE_MEMBER

    bool operator==(const DemoWorte&) const = default;

    // The field table shared by the loader, the checker and the tests.
    struct Field {
        const char* name;
        QString DemoWorte::* member;
        int placeholders;
    };
    static constexpr int fieldCount = 259;
    static const std::array<Field, fieldCount>& fields();
    static const Field* field(QAnyStringView name);   // nothing for an unknown name

    // The records of the languages. A language whose table is missing or unusable gives the
    // English record (the demo library's fallback for every language without a record).
    static const DemoWorte& en();  // English
    static const DemoWorte& es();  // Spanish
    static const DemoWorte& fr();  // French
    static const DemoWorte& it();  // Italian
    static const DemoWorte& pt();  // Portuguese (Brazil)
    static const DemoWorte& pl();  // Polish
    static const DemoWorte& nl();  // Dutch
    static const DemoWorte& sv();  // Swedish
    static const DemoWorte& da();  // Danish
    static const DemoWorte& nb();  // Norwegian Bokmål
    static const DemoWorte& fi();  // Finnish
    static const DemoWorte& tr();  // Turkish
    static const DemoWorte& id();  // Indonesian
    static const DemoWorte& ms();  // Malay
    static const DemoWorte& vi();  // Vietnamese
    static const DemoWorte& zh();  // Chinese (simplified)
    static const DemoWorte& ja();  // Japanese
    static const DemoWorte& ko();  // Korean
    static const DemoWorte& th();  // Thai
    static const DemoWorte& hi();  // Hindi
    static const DemoWorte& ar();  // Arabic

    // The 21 codes with a record, in this order: en es fr it pt pl nl sv da nb fi tr id ms vi zh
    // ja ko th hi ar. German is not among them.
    static const QStringList& alleSprachen();

    // The record of a language code in any letter case, with or without a region or script
    // ("EN", "pt_BR", "zh-Hant"): only the first two characters of the lower-cased code count,
    // "nb", "no" and "nn" all give Norwegian. Nothing for German, for any other code and for a
    // language whose table is missing or unusable. A copy of the held record; nothing is parsed.
    static std::optional<DemoWorte> worte(QStringView fuer);

    // The held record of one of the 21 codes exactly as alleSprachen() writes it; nothing when
    // its table is missing or unusable.
    static const DemoWorte* tabelle(QStringView code);

    // A record from the data form of a language file ({"fields": {name: text, ...}}); nothing,
    // and the reason, when a field is missing or is not a text. Keys it does not know are left
    // to the checker.
    static std::optional<DemoWorte> fromData(const QJsonObject& data, QString* error = nullptr);
    // The data file of a code as compiled in; the empty object when there is none.
    static QJsonObject data(QStringView code);
};
