/*
 * Builds the demo library in one pass: four projects written out here, followed by the law-firm
 * projects, which are handed in ready-made. aus and german choose the vocabulary, the date
 * formatters and the law texts and pass them to build, which holds the one structure both share.
 * The dates are derived from the moment `now`, so letters, deadlines and chat answers agree with
 * each other. Documents are tied to tags, folders, fields and citations by plain strings, so both
 * ends of such a link must use the same text. The German vocabulary is parsed once and kept.
 */
#include "content/demo/DemoBuild.h"

#include "content/ContentResource.h"

#include "foundation/Kalender.h"

#include <QtGlobal>

// The catalogue of the demo library: which projects, documents, folders, fields, smart folders,
// tags, dates, deadlines and citations exist, the same in every language. Only the texts come
// from the language: a vocabulary record, or the German table in the same shape.
namespace DemoContent {
namespace {

// The fixed identifiers the letters and field values share in every language.
const QString fridgeSerial = QStringLiteral("NF-320-7741962");
const QString washerSerial = QStringLiteral("WB-7214-330187");
const QString taxNumber = QStringLiteral("12 345/6789");

// What a builder needs besides the catalogue: the texts, the two date forms, how amounts in field
// values are written, and the law-firm projects with their tag names.
struct Language {
    // Only a reference: the record must outlive the call of build. aus passes on its caller's
    // record, german the one heldGerman keeps for the whole process.
    const DemoWorte& w;
    // The short form goes into the lines of the letters and the lease note, the long form into the
    // chat answers. Both are given the same moments, so an answer names the day its cited letter
    // shows.
    DateFormatter shortDate;
    DateFormatter longDate;
    // Decides two things in build: the decimal comma in amounts, and how the base-rent line of the
    // lease is found for its addendum.
    bool german;
    QStringList lawTags;
    QList<DemoProject> law;
};

// QString::number writes no grouping sign, so a year reads "2025" in every language.
QString number(qint64 value)
{
    return QString::number(value);
}

// A field value's amount: "15000.00", or with the decimal comma in German.
QString amount(const Language& language, const char* value)
{
    // The literals carry a point for the decimals and no thousands separator, because every point
    // is replaced: "15000.00" becomes "15000,00", but "15,000.00" would end up with two commas.
    QString text = QLatin1String(value);
    if (language.german)
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

// Covers what most letters share. A second page, field values and a note are set on the result
// afterwards, which has to happen before the document is copied into its project.
DemoDocument document(const QString& filename, const QString& sender, const QString& title, const QStringList& lines,
                      Date letterDate, const std::optional<QString>& folderKey = std::nullopt, const QStringList& tags = {},
                      const std::optional<DemoDeadline>& deadline = std::nullopt)
{
    DemoDocument result(filename, sender, title, lines);
    result.letterDate = letterDate;
    result.folderKey = folderKey;
    result.tags = tags;
    result.deadline = deadline;
    return result;
}

DemoTurn question(const QString& text)
{
    return DemoTurn(true, text);
}

// A citation pairs a filename with a page number counted from 1. The filename must be the very
// string the document was made with, and page 2 needs a document whose secondPage is set.
DemoTurn answer(const QString& text, QList<DemoCitation> citations)
{
    DemoTurn turn(false, text);
    turn.citations = std::move(citations);
    return turn;
}

// Takes the language by value because the formatters can only be moved and because the list of tag
// names may be padded below. The four projects are filled one after the other, each from its own
// documents, and the law projects are appended last.
DemoLibrary build(Language language, Date now)
{
    const DemoWorte& w = language.w;
    // The tag list below reads the indices 0 to 6 without a check, so the padding must come before
    // it.
    while (language.lawTags.size() < 7)
        language.lawTags.append(QString());   // a broken law table gives empty names, never a crash
    const Dates d(now);
    // The deadlines are computed from the same Dates the letter lines use, so a document's
    // deadline and the day printed in its letter have one source.
    const Fristen f(d, now);
    const Kalender calendar = Kalender::current();

    const qint64 year = d.year;
    // The year as text, for the placeholders in titles, filenames and reference numbers. With
    // `now` in 2025, Y is "2025", Y1 "2024", Y2 "2023", Y3 "2022" and Y10 "2015".
    const QString Y = number(year);
    const QString Y1 = number(year - 1);
    const QString Y2 = number(year - 2);
    const QString Y3 = number(year - 3);
    const QString Y10 = number(year - 10);
    // Gives a value that varies with the year but stays between 38 and 44 for positive years: 2025
    // % 7 is 2, so W is "40". It fills the placeholder of zLieferwoche in the order.
    const QString W = number(year % 7 + 38);   // truncating remainder, as C++ takes it

    auto shortText = [&](Date m) { return language.shortDate.text(m); };
    auto longText = [&](Date m) { return language.longDate.text(m); };
    auto fill = [](const QString& text, const QStringList& values) { return filled(text, values); };
    // Steps by calendar days rather than by blocks of 24 hours, in the machine's calendar. If the
    // calendar has no result, the base moment itself is used, so a letter still has a date.
    auto days = [&](Date base, qint64 n) { return calendar.adding(base, Kalender::Unit::day, n).value_or(base); };
    auto months = [&](Date base, qint64 n) { return calendar.adding(base, Kalender::Unit::month, n).value_or(base); };

    // Documents name their tags by these same vocabulary words, so a tag used below but absent
    // here would have no colour entry. The last seven depend on the order lawTags delivers: index
    // 0 gets the first law colour, index 6 the last.
    const QList<DemoTag> tags {
        { w.tagTermin, QStringLiteral("#0EA5E9") },     { w.tagVersicherung, QStringLiteral("#2563EB") },
        { w.tagGarantie, QStringLiteral("#0891B2") },   { w.tagEnergie, QStringLiteral("#CA8A04") },
        { w.tagAngebot, QStringLiteral("#6366F1") },    { w.tagRechnung, QStringLiteral("#DC2626") },
        { w.tagVertrag, QStringLiteral("#7C3AED") },    { language.lawTags[0], QStringLiteral("#2563EB") },
        { language.lawTags[1], QStringLiteral("#CA8A04") }, { language.lawTags[2], QStringLiteral("#16A34A") },
        { language.lawTags[3], QStringLiteral("#0D9488") }, { language.lawTags[4], QStringLiteral("#8B5CF6") },
        { language.lawTags[5], QStringLiteral("#6366F1") }, { language.lawTags[6], QStringLiteral("#DC2626") },
    };

    // 1. Family.
    DemoProject family(w.projFamilie, QStringLiteral("figure.2.and.child.holdinghands"), QStringLiteral("#0EA5E9"), DemoAudience::family);
    family.subtitle = w.projFamilieSub;
    // The first text of a folder is its key, the same in every language, and is what documents
    // pass as folderKey; the second is the name from the vocabulary. Renaming a key means changing
    // it at each document of this project that uses it.
    family.folders = {
        { QStringLiteral("school"), w.ordSchule, QStringLiteral("graduationcap.fill"), QStringLiteral("#6366F1") },
        { QStringLiteral("sport"), w.ordSport, QStringLiteral("sportscourt.fill"), QStringLiteral("#16A34A") },
        { QStringLiteral("leisure"), w.ordFreizeit, QStringLiteral("tent.fill"), QStringLiteral("#EA580C") },
    };
    // The query is "#" followed by the tag's name in the current language. It is built from the
    // same vocabulary field as the tag itself, so the two cannot drift apart in translation.
    family.smartFolders = { { w.smartFamilie, QStringLiteral("#") + w.tagTermin, QStringLiteral("#0EA5E9") } };
    {
        // The letter is dated six days before `now`. It has the appointment tag but no deadline,
        // although its lines name two dates.
        DemoDocument test = document(w.dateiSchularbeit, w.absSchule, w.titelSchularbeit,
                                     { w.zKlasse, w.zSchuelerin, w.zFach, fill(w.zPruefungstag, { shortText(d.schoolTest) }), w.zStoff,
                                       w.zHilfsmittel, fill(w.zRueckgabe, { shortText(d.schoolReply) }) },
                                     days(now, -6), QStringLiteral("school"), { w.tagTermin });
        // The title spans two years while the filename holds one: in 2025 the title receives
        // "2024" and "2025" in that order, the filename "2025". A translation must keep its
        // placeholders in this order, since they are filled by position.
        DemoDocument report = document(fill(w.dateiZeugnis, { Y }), w.absSchule, fill(w.titelZeugnis, { Y1, Y }),
                                       { w.zSchuelerinKlasse, w.zDeutsch, w.zMathe, w.zEnglisch, w.zBiologie, w.zBetragen,
                                         fill(w.zAusgestellt, { shortText(d.reportCard) }) },
                                       d.reportCard, QStringLiteral("school"));
        DemoDocument tournament = document(w.dateiTurnier, w.absVerein, w.titelTurnier,
                                           { fill(w.zTeam, { Y10 }), w.zSpieler, fill(w.zTurniertag, { shortText(d.tournament) }), w.zOrtSport,
                                             w.zStartgeld, fill(w.zAnmeldeschluss, { shortText(d.tournamentDeadline) }), w.zAnsprech },
                                           days(now, -3), QStringLiteral("sport"), { w.tagTermin }, f.tournament);
        tournament.secondPage = QStringList { w.p2TurnierTitel, w.p2Spiel1, w.p2Spiel2, w.p2Spiel3, w.p2Platzierung, w.p2Treffpunkt, w.p2Jause };
        // The end is the start plus six days, so a camp starting on the 1st ends on the 7th and
        // covers seven days, counting both ends.
        DemoDocument camp = document(w.dateiLager, w.absJugendtreff, w.titelLager,
                                     { w.zTeilnehmer, fill(w.zLagerZeit, { shortText(d.camp), shortText(days(d.camp, 6)) }), w.zLagerOrt,
                                       w.zLagerBeitrag, fill(w.zAnmeldenBis, { shortText(d.campDeadline) }), w.zBetreuung },
                                     days(now, -8), QStringLiteral("leisure"), { w.tagTermin }, f.camp);
        // The second chat answer of this project cites page 2 of this document, so the page must
        // stay as long as that citation does.
        camp.secondPage = QStringList { w.p2PackTitel, w.p2Pack1, w.p2Pack2, w.p2Pack3, w.p2Pack4, w.p2Pack5 };
        // Belongs to no folder. The empty key has to be written out because the tags and the
        // deadline follow it in the parameter list.
        DemoDocument accident = document(w.dateiUnfall, w.absVersicherung, w.titelUnfall,
                                         { w.zPoliceUF, w.zVersichert, w.zInvaliditaet, w.zUnfallkosten, w.zJahrespraemie214,
                                           fill(w.zBeginn, { shortText(d.accidentStart) }), fill(w.zNaechsteZahlung, { shortText(d.accidentDue) }),
                                           w.zVerlaengertJaehrlich },
                                         d.accidentStart, std::nullopt, { w.tagVersicherung }, f.accident);
        // The list takes copies, so a change to one of these local documents after this point
        // would not reach the project.
        family.documents = { test, report, tournament, camp, accident };
    }
    // Questions and answers alternate. The first answer receives the tournament day before its
    // registration deadline, matching the order of the two placeholders in the text.
    family.chat = DemoChat(w.chatFamilieTitel,
                           { question(w.chatFamilieF1),
                             answer(fill(w.chatFamilieA1, { longText(d.tournament), longText(d.tournamentDeadline) }), { { w.dateiTurnier, 1 } }),
                             question(w.chatFamilieF2), answer(w.chatFamilieA2, { { w.dateiLager, 2 } }) });

    // 2. Home.
    DemoProject home(w.projWohnung, QStringLiteral("house.fill"), QStringLiteral("#16A34A"), DemoAudience::home);
    home.subtitle = w.projWohnungSub;
    home.folders = {
        { QStringLiteral("appliances"), w.ordGeraete, QStringLiteral("refrigerator.fill"), QStringLiteral("#0891B2") },
        { QStringLiteral("energy"), w.ordEnergie, QStringLiteral("bolt.fill"), QStringLiteral("#CA8A04") },
        { QStringLiteral("plans"), w.ordPlaene, QStringLiteral("ruler.fill"), QStringLiteral("#7C3AED") },
    };
    // Declares the project's fields by name and type. The fieldValues of its documents refer to
    // these names through the same vocabulary fields; each project declares its own, even where
    // two projects use the same pair.
    home.fields = { { w.feldSeriennummer, DemoFieldType::string }, { w.feldKaufpreis, DemoFieldType::currency } };
    home.smartFolders = { { w.smartGarantien, QStringLiteral("#") + w.tagGarantie, QStringLiteral("#0891B2") } };
    // Declared outside the blocks because the lease and its addendum both start from these lines.
    // The base rent must stay third: except in German, the addendum replaces the line at index 2.
    const QStringList leaseLines { w.zMietobjekt, w.zWohnflaeche, w.zHauptmiete780, w.zBetriebskosten,
                                   fill(w.zMietbeginn, { shortText(d.leaseStart) }), w.zKaution, w.zMieteFaellig, w.zKuendigungsfrist3M };
    {
        DemoDocument contents = document(w.dateiHausrat, w.absVersicherung, w.titelHausrat,
                                         { w.zPoliceHR, w.zVersicherungssumme, w.zSelbstbehalt, w.zFahrrad, w.zJahrespraemie148,
                                           fill(w.zBeginn, { shortText(d.contentsStart) }), fill(w.zVertragsende, { shortText(d.contentsEnd) }),
                                           w.zVerlaengert1J3M },
                                         d.contentsStart, std::nullopt, { w.tagVersicherung }, f.contents);
        DemoDocument plan = document(w.dateiPlan, w.absArchitekt, fill(w.titelPlan, { Y3 }),
                                     { w.zObjektOG, w.zFlaecheGesamt, w.zWohnen, w.zSchlafen, w.zKinderzimmer, w.zBad, w.zAbstellraum,
                                       w.zBalkon, w.zDeckenhoehe, fill(w.zPlanstand, { shortText(d.floorPlan) }) },
                                     d.floorPlan, QStringLiteral("plans"));
        DemoDocument fridge = document(w.dateiKuehlschrank, w.absElektro, w.titelBelegGarantie,
                                       { w.zGeraetKuehl, w.zSerieNF, fill(w.zKaufdatum, { shortText(d.fridgeBought) }), w.zPreis899,
                                         w.zGarantie5, fill(w.zGarantieBis, { shortText(d.fridgeWarranty) }) },
                                       d.fridgeBought, QStringLiteral("appliances"), { w.tagGarantie }, f.fridge);
        // Backs the second chat answer, which cites page 2 of this receipt, while the first answer
        // cites page 1 for the warranty and purchase dates.
        fridge.secondPage = QStringList { w.p2GarantieTitel, w.p2Garantie1, w.p2Garantie2, w.p2Garantie3, w.p2Garantie4 };
        // The serial number is the shared constant, not taken from the letter line, and the price
        // is a literal of its own. A changed price or serial number in the vocabulary has to be
        // changed here as well.
        fridge.fieldValues = { { w.feldSeriennummer, fridgeSerial }, { w.feldKaufpreis, amount(language, "899.00") } };
        DemoDocument washer = document(w.dateiWaschmaschine, w.absElektro, w.titelBelegGarantie,
                                       { w.zGeraetWasch, w.zSerieWB, fill(w.zKaufdatum, { shortText(d.washerBought) }), w.zPreis549,
                                         w.zGarantie2, fill(w.zGarantieBis, { shortText(d.washerWarranty) }) },
                                       d.washerBought, QStringLiteral("appliances"), { w.tagGarantie }, f.washer);
        washer.fieldValues = { { w.feldSeriennummer, washerSerial }, { w.feldKaufpreis, amount(language, "549.00") } };
        // The title carries the previous year, while the filename and the bill number carry the
        // current one: in 2025 the title receives "2024".
        DemoDocument bill = document(fill(w.dateiStrom, { Y }), w.absStadtwerke, fill(w.titelStrom, { Y1 }),
                                     { w.zKundennummer300, fill(w.zRechnungSW, { Y }), w.zVerbrauch, w.zBetrag84,
                                       fill(w.zZahlbarBis, { shortText(d.utilityDue) }), w.zIbanAT48 },
                                     days(now, -3), QStringLiteral("energy"), { w.tagEnergie }, f.utility);
        // The 20th of November in the year before `now`, with a time of 43200 seconds, which is
        // twelve hours. With `now` anywhere in 2025 this is 20 November 2024.
        const Date supplySigned = calendar.date(year - 1, 11, 20, 12 * 3600.0).value_or(Date::now());
        DemoDocument supply = document(w.dateiStromvertrag, w.absStadtwerke, w.titelStromvertrag,
                                       { w.zKundennummer300, w.zArbeitspreis, w.zGrundpreis,
                                         fill(w.zVertragslaufzeit, { shortText(d.powerEnd) }), w.zKuendigungsfrist1M },
                                       supplySigned, QStringLiteral("energy"), { w.tagEnergie }, f.power);
        // The letter date is the moment the deposit was paid, and the note below prints the same
        // moment, so both show one day.
        DemoDocument lease = document(w.dateiMietvertrag, w.absHausverwaltung, w.titelMietvertrag, leaseLines, d.depositPaid,
                                      std::nullopt, {}, f.lease);
        lease.note = fill(w.notizKaution, { shortText(d.depositPaid) });
        home.documents = { contents, plan, fridge, washer, bill, supply, lease };
    }
    {
        // The rent-index addendum: the lease's lines with the base rent replaced. The German lines
        // are found by their label (the word the base-rent line begins with); the others by place.
        const QString newRent = fill(w.zHauptmiete812, { shortText(d.rentIndex) });
        // A copy, so leaseLines and the lease already built from it keep the old rent.
        QStringList lines = leaseLines;
        if (language.german) {
            // The text before the first colon, or the whole line when it has none. A line such as
            // "Rent: 780" would give the label "Rent".
            const QString label = w.zHauptmiete780.section(QLatin1Char(':'), 0, 0);
            for (QString& line : lines) {
                // Every text starts with an empty one, so without the first test an empty label
                // would turn each line of the addendum into the new rent.
                if (!label.isEmpty() && line.startsWith(label))
                    line = newRent;
            }
        } else {
            lines[2] = newRent;
        }
        // Uses the same filename as the lease and is dated one calendar month before the new rent
        // applies. It brings no folder, tags or deadline of its own.
        home.newVersions = { document(w.dateiMietvertrag, w.absHausverwaltung, w.titelMietvertragIndex, lines, months(d.rentIndex, -1)) };
    }
    home.chat = DemoChat(w.chatWohnungTitel,
                         { question(w.chatWohnungF1),
                           answer(fill(w.chatWohnungA1, { longText(d.fridgeWarranty), longText(d.fridgeBought) }), { { w.dateiKuehlschrank, 1 } }),
                           question(w.chatWohnungF2), answer(w.chatWohnungA2, { { w.dateiKuehlschrank, 2 } }) });

    // 3. Customers and orders.
    DemoProject customers(w.projKunden, QStringLiteral("briefcase.fill"), QStringLiteral("#6366F1"), DemoAudience::business);
    customers.subtitle = w.projKundenSub;
    customers.folders = {
        { QStringLiteral("quotes"), w.ordAngebote, QStringLiteral("doc.text.fill"), QStringLiteral("#6366F1") },
        { QStringLiteral("orders"), w.ordAuftraege, QStringLiteral("shippingbox.fill"), QStringLiteral("#0891B2") },
    };
    customers.fields = { { w.feldBelegnummer, DemoFieldType::string }, { w.feldBetrag, DemoFieldType::currency } };
    customers.smartFolders = { { w.smartOffeneAngebote, QStringLiteral("#") + w.tagAngebot, QStringLiteral("#6366F1") } };
    // Filled once and kept, because the invoice and the chat citation must carry the identical
    // filename, year included.
    const QString invoiceFile = fill(w.dateiRechnung, { Y });
    {
        DemoDocument quote = document(w.dateiAngebot, w.absKestro, fill(w.titelAngebot, { Y }),
                                      { w.zKundeEinkauf, w.zLeistungUmstellung, w.zHardware, w.zMontage, w.zNetto15000,
                                        fill(w.zGueltigBis, { shortText(d.quoteValid) }), w.zZahlungsziel14 },
                                      days(now, -11), QStringLiteral("quotes"), { w.tagAngebot }, f.quote);
        // The reference number is put together here, "2025-0117" in 2025, whereas the title only
        // receives the year. If the vocabulary also prints the digits, they must be kept equal by
        // hand; the same holds for the other numbers in this project.
        quote.fieldValues = { { w.feldBelegnummer, Y + QStringLiteral("-0117") }, { w.feldBetrag, amount(language, "15000.00") } };
        DemoDocument order = document(w.dateiAuftrag, w.absKestro, fill(w.titelAuftrag, { Y }),
                                      { w.zKundeDrovantis, fill(w.zBezugAngebot, { Y }), w.zMenge, w.zAuftragswert,
                                        fill(w.zBestaetigtAm, { shortText(d.orderConfirmed) }), fill(w.zLieferwoche, { W }) },
                                      d.orderConfirmed, QStringLiteral("orders"));
        order.fieldValues = { { w.feldBelegnummer, QStringLiteral("AB-") + Y + QStringLiteral("-0293") }, { w.feldBetrag, amount(language, "15000.00") } };
        DemoDocument delivery = document(w.dateiLieferschein, w.absKestro, fill(w.titelLieferschein, { Y }),
                                         { w.zKundeWerk2, fill(w.zBezugAB, { Y }), w.zKartons, w.zErsatznetzteil,
                                           fill(w.zGeliefertAm, { shortText(d.delivered) }), w.zUebernommen },
                                         d.delivered, QStringLiteral("orders"));
        delivery.fieldValues = { { w.feldBelegnummer, QStringLiteral("LS-") + Y + QStringLiteral("-4711") } };
        // zBezugABLS refers to two earlier documents and therefore gets the year twice. With one
        // value its second "%@" would remain visible in the letter.
        DemoDocument invoice = document(invoiceFile, w.absKestro, fill(w.titelRechnung, { Y }),
                                        { w.zKundeDrovantis, fill(w.zBezugABLS, { Y, Y }), w.zNettobetrag15000, w.zUst3000, w.zBrutto18000,
                                          fill(w.zZahlbarBis, { shortText(d.invoiceDue) }), w.zIbanAT61 },
                                        days(now, -3), QStringLiteral("orders"), { w.tagRechnung }, f.invoice);
        // The invoice's amount is 18000.00, while quote and order hold 15000.00. These are
        // independent literals: nothing computes one from another, so a changed price has to be
        // followed through all three.
        invoice.fieldValues = { { w.feldBelegnummer, Y + QStringLiteral("-0641") }, { w.feldBetrag, amount(language, "18000.00") } };
        customers.documents = { quote, order, delivery, invoice };
        // A second version of the quote under the same filename, with one additional line and
        // another net line. Its validity date is the one of the first version, so the quote's
        // deadline also fits this text; only the letter date moves to quoteRevised.
        customers.newVersions = { document(w.dateiAngebot, w.absKestro, fill(w.titelAngebotNeu, { Y }),
                                           { w.zKundeEinkauf, w.zLeistungUmstellung, w.zHardware, w.zMontage, w.zRabatt, w.zNetto14250,
                                             fill(w.zGueltigBis, { shortText(d.quoteValid) }), w.zZahlungsziel14 },
                                           d.quoteRevised) };
    }
    // The last answer takes three values by position, the year twice and then the due date, so a
    // translation that puts the date first would show a year in its place.
    customers.chat = DemoChat(w.chatKundenTitel,
                              { question(w.chatKundenF1), answer(fill(w.chatKundenA1, { longText(d.quoteValid) }), { { w.dateiAngebot, 1 } }),
                                question(w.chatKundenF2),
                                answer(fill(w.chatKundenA2, { Y, Y, longText(d.invoiceDue) }), { { invoiceFile, 1 } }) });

    // 4. Bookkeeping of the year.
    DemoProject books(fill(w.projBuchhaltung, { Y }), QStringLiteral("eurosign.circle.fill"), QStringLiteral("#CA8A04"), DemoAudience::business);
    // From here on the pattern of the other projects repeats, except that this one has a single
    // folder and no new versions; two of its three documents lie outside that folder.
    books.subtitle = w.projBuchhaltungSub;
    books.folders = { { QStringLiteral("suppliers"), w.ordLieferanten, QStringLiteral("tray.full.fill"), QStringLiteral("#CA8A04") } };
    books.fields = { { w.feldBelegnummer, DemoFieldType::string }, { w.feldBetrag, DemoFieldType::currency } };
    books.smartFolders = { { w.smartZuZahlen, QStringLiteral("#") + w.tagRechnung, QStringLiteral("#DC2626") } };
    {
        DemoDocument office = document(w.dateiBuero, w.absKontor, fill(w.titelBuero, { Y }),
                                       { w.zKundennummer88, w.zLieferungPapier, w.zNetto412, w.zUst82, w.zBrutto495,
                                         fill(w.zZahlbarBis, { shortText(d.supplierDue) }), fill(w.zSkonto, { shortText(d.supplierDiscount) }) },
                                       days(now, -5), QStringLiteral("suppliers"), { w.tagRechnung }, f.supplier);
        office.fieldValues = { { w.feldBelegnummer, QStringLiteral("KB-") + Y + QStringLiteral("-20714") }, { w.feldBetrag, amount(language, "495.00") } };
        // The contract's start and its letter date follow the same rule and are computed apart.
        const Date contractStart = months(now, -19);
        DemoDocument maintenance = document(w.dateiWartung, w.absQuasmir, w.titelWartung,
                                            { fill(w.zVertragRV, { Y2 }), w.zLeistungServer, w.zPauschale340,
                                              fill(w.zVertragsbeginn, { shortText(contractStart) }), fill(w.zLaufzeitBis, { shortText(d.maintenanceEnd) }) },
                                            months(now, -19), std::nullopt, { w.tagVertrag }, f.maintenance);
        // Both answers of the chat below cite page 2 of this contract, so these lines must
        // continue to support what the answers say.
        maintenance.secondPage = QStringList { w.p2Para9, w.p2Verlaengerung12, w.p2Frist3M, w.p2Schriftlich, w.p2Preisanpassung };
        maintenance.fieldValues = { { w.feldBelegnummer, QStringLiteral("RV-") + Y2 + QStringLiteral("-0448") }, { w.feldBetrag, amount(language, "340.00") } };
        // Filename and title both name the previous year, the year assessed: in 2025 they receive
        // "2024", while the notice and due dates come from Dates.
        DemoDocument tax = document(fill(w.dateiSteuer, { Y1 }), w.absFinanzamt, fill(w.titelSteuer, { Y1 }),
                                    { w.zSteuernummer, w.zEinkuenfte, w.zFestgesetzt, w.zVorauszahlungen, w.zNachzahlung,
                                      fill(w.zBescheiddatum, { shortText(d.taxAssessment) }), fill(w.zFaelligAm, { shortText(d.taxDue) }) },
                                    d.taxAssessment, std::nullopt, { w.tagRechnung }, f.tax);
        // The tax number serves as the document's reference and is one constant for all languages,
        // so it contains no year, unlike the other references of this project.
        tax.fieldValues = { { w.feldBelegnummer, taxNumber }, { w.feldBetrag, amount(language, "1912.00") } };
        books.documents = { office, maintenance, tax };
    }
    // The last answer cites two pages of one document, page 2 before page 1; each page needs a
    // citation of its own.
    books.chat = DemoChat(w.chatBuchhaltungTitel,
                          { question(w.chatBuchhaltungF1),
                            answer(fill(w.chatBuchhaltungA1, { longText(d.maintenanceEnd), longText(d.maintenanceCancelBy) }), { { w.dateiWartung, 2 } }),
                            question(w.chatBuchhaltungF2),
                            answer(w.chatBuchhaltungA2, { { w.dateiWartung, 2 }, { w.dateiWartung, 1 } }) });

    // The order of this list is the order of the library, and the law projects have to follow
    // these four.
    QList<DemoProject> projects { family, home, customers, books };
    projects += language.law;
    return DemoLibrary(tags, projects);
}

// The German texts, parsed once (a function-local static: several first callers parse once) and
// held for the rest of the process.
const std::optional<DemoWorte>& heldGerman()
{
    // A failed parse is held as well: the error is logged once, and later calls get the empty
    // result without another attempt.
    static const std::optional<DemoWorte> held = [] {
        QString error;
        std::optional<DemoWorte> record = DemoWorte::fromData(germanData(), &error);
        if (!record)
            qCritical("The German demo texts (demo/german.json) cannot be used: %s", qPrintable(error));
        return record;
    }();
    return held;
}

} // namespace

QJsonObject germanData()
{
    return ContentResource::object(QStringLiteral("demo/german.json"));
}

const DemoWorte* germanWorte()
{
    // The pointer leads into the static record, so it stays valid for the rest of the process and
    // the caller must not delete it.
    const std::optional<DemoWorte>& held = heldGerman();
    return held ? &*held : nullptr;
}

DemoLibrary aus(const DemoWorte& worte, Date now)
{
    // A pattern from the vocabulary takes precedence over the style. An empty one must become "no
    // pattern", as only then does formatter use the locale's medium style.
    DateFormatter shortDate = formatter(worte.gebiet, worte.kurzFormat.isEmpty() ? std::nullopt : std::optional<QString>(worte.kurzFormat),
                                        DateStyle::mediumStyle);
    DateFormatter longDate = formatter(worte.gebiet, std::nullopt, DateStyle::longStyle);
    // Every vocabulary record gets the English law projects and their tag names, whatever its own
    // language; the two must be of the same variant, since the projects refer to the tags by name.
    return build({ worte, std::move(shortDate), std::move(longDate), false, lawTags(u"en"), englishLaw(now) }, now);
}

DemoLibrary german(Date now)
{
    const DemoWorte* worte = germanWorte();
    // The replacement is English throughout: vocabulary, law projects, date forms and the decimal
    // point, not a mixture with German parts.
    if (!worte)
        return aus(DemoWorte::en(), now);   // a broken build still gives a library
    // With a pattern given, the style none has no effect. The pattern pads day and month to two
    // digits: 5 March 2025 becomes "05.03.2025".
    DateFormatter shortDate = formatter(QStringLiteral("de_DE"), QStringLiteral("dd.MM.yyyy"), DateStyle::none);
    DateFormatter longDate = formatter(QStringLiteral("de_DE"), std::nullopt, DateStyle::longStyle);
    return build({ *worte, std::move(shortDate), std::move(longDate), true, lawTags(u"de"), germanLaw(now) }, now);
}

} // namespace DemoContent
