/*
 * Builds five ready-made letter templates for a project and offers them together with the starter
 * templates. Each builder hands BuiltInTemplate::build one description: name, tone, two plain
 * values, an outline in Markdown headings, the fields to ask for and the checklist questions. The
 * three text parts belong together, since the outline tells what to write, the fields collect the
 * facts for it and the checklist asks whether they arrived. alle gathers the five in a fixed order
 * and angebot puts the starter templates before them. Nothing is stored here; every call builds
 * its templates anew.
 */
#include "drafting/HouseholdTemplates.h"

#include "drafting/BuiltInTemplate.h"
#include "drafting/StarterTemplates.h"
#include "foundation/MessageFormat.h"

namespace HouseholdTemplates {

using BuiltInTemplate::build;
using T = KBFieldType;

// A cancellation may go out without an end date. The fallback "at the next possible date"
// therefore appears in three places, the outline, the hint of the End date field and the first
// checklist question, and a change to one has to reach the others, or a letter that follows the
// outline could fail the check.
KBDocTemplate kuendigung(const QString& projectId)
{
    // Fields are filled by position: name, type, hint, question. Provider has no hint, and its
    // nullptr keeps the question from sliding into the hint's place; Contract number stops after
    // the type and leaves both at their defaults. The pieces of the outline are joined into one
    // literal before catalogueKey sees them, so they can be wrapped differently at will, but a
    // changed word or \n gives a different key.
    return build({ MessageFormat::catalogueKey("Cancellation"), DraftTone::sachlich, false, 5,
                   MessageFormat::catalogueKey("## Subject\nWhat is being cancelled, with contract or customer number.\n## Cancellation\n"
                                               "One sentence: the contract is cancelled, as of which date.\n## Date\nThe date it should end "
                                               "– and the fallback \"at the next possible date\".\n## Confirmation\nAsk for written "
                                               "confirmation naming the end date.\n## Closing\nSign-off, and what happens to direct debits."),
                   {
                       { MessageFormat::catalogueKey("Contract"), T::string, MessageFormat::catalogueKey("e.g. gym, electricity, insurance"),
                         MessageFormat::catalogueKey("What is being cancelled?") },
                       { MessageFormat::catalogueKey("Contract number"), T::string },
                       { MessageFormat::catalogueKey("End date"), T::date, MessageFormat::catalogueKey("leave empty for “at the next possible date”"),
                         MessageFormat::catalogueKey("As of when should it end?") },
                       { MessageFormat::catalogueKey("Provider"), T::string, nullptr, MessageFormat::catalogueKey("Who is the other party?") },
                   },
                   {
                       { MessageFormat::catalogueKey("Is an end date named – or “at the next possible date”?") },
                       { MessageFormat::catalogueKey("Is the contract or customer number given?") },
                       { MessageFormat::catalogueKey("Is a written confirmation asked for?") },
                       { MessageFormat::catalogueKey("Does it say what should happen to the direct debit?") },
                   } },
                 projectId);
}

// Deadline and grounds carry an objection, so both have a field with a question of its own. That
// the grounds are facts is asked for in the outline and tested twice in the checklist, once for
// each ground and once for the tone of the whole letter.
KBDocTemplate widerspruch(const QString& projectId)
{
    // Reference has a hint but no question, so its entry ends after the third value. The checklist
    // entries consist of a question alone, here and in the other builders, with no required
    // phrase. Entwurfspruefung searches the text only for points that have such a phrase and puts
    // the others to the model, so these five would go out as questions 1 to 5 of one request.
    return build({ MessageFormat::catalogueKey("Objection"), DraftTone::sachlich, true, 6,
                   MessageFormat::catalogueKey("## Subject\nWhich decision or bill, with its reference and date.\n## Objection\nOne sentence: "
                                               "objection is lodged, within the deadline.\n## Grounds\nWhat is wrong, point by point – facts, "
                                               "not annoyance.\n## Request\nWhat should happen instead.\n## Closing\nAsk for confirmation of "
                                               "receipt; name enclosures."),
                   {
                       { MessageFormat::catalogueKey("Against what"), T::string,
                         MessageFormat::catalogueKey("e.g. heating bill 2025, rejected application"),
                         MessageFormat::catalogueKey("What are you objecting to?") },
                       { MessageFormat::catalogueKey("Reference"), T::string, MessageFormat::catalogueKey("file or invoice number") },
                       { MessageFormat::catalogueKey("Deadline"), T::date, nullptr, MessageFormat::catalogueKey("By when must the objection be in?") },
                       { MessageFormat::catalogueKey("Grounds"), T::string, nullptr, MessageFormat::catalogueKey("What is wrong about it?") },
                   },
                   {
                       { MessageFormat::catalogueKey("Is the deadline named, and is it still met?") },
                       { MessageFormat::catalogueKey("Is the decision identified by reference and date?") },
                       { MessageFormat::catalogueKey("Is every ground a checkable fact, not an opinion?") },
                       { MessageFormat::catalogueKey("Does it say what should happen instead?") },
                       { MessageFormat::catalogueKey("Does the tone stay factual?") },
                   } },
                 projectId);
}

// The report needs two different days, the one since which the defect has existed and the one by
// which it should be repaired, and each has its own date field and its own checklist question.
// Swapping the two would turn the request for repair into a date in the past.
KBDocTemplate maengelanzeige(const QString& projectId)
{
    // Access and the room have no field of their own. The time when someone can come in is brought
    // up by the outline and the last checklist question, and the room by the hint of Defect, whose
    // example names the bedroom, and by the second question. Whoever shortens one of these texts
    // should see that the other still covers the point.
    return build({ MessageFormat::catalogueKey("Defect report"), DraftTone::sachlich, false, 7,
                   MessageFormat::catalogueKey("## Subject\nWhich flat, which defect.\n## The defect\nWhat exactly, in which room, since when "
                                               "– and what it prevents.\n## Request\nRepair, with a date by which it should be done.\n"
                                               "## Access\nWhen someone can come in.\n## Closing\nSign-off; name photos as enclosures."),
                   {
                       { MessageFormat::catalogueKey("Defect"), T::string, MessageFormat::catalogueKey("e.g. heating stays cold in the bedroom"),
                         MessageFormat::catalogueKey("What is broken?") },
                       { MessageFormat::catalogueKey("Since when"), T::date, nullptr, MessageFormat::catalogueKey("Since when has it been like that?") },
                       { MessageFormat::catalogueKey("Repair by"), T::date, nullptr, MessageFormat::catalogueKey("By when should it be fixed?") },
                       { MessageFormat::catalogueKey("Flat"), T::string },
                   },
                   {
                       { MessageFormat::catalogueKey("Is it said since when the defect has existed?") },
                       { MessageFormat::catalogueKey("Is the room or part of the flat named?") },
                       { MessageFormat::catalogueKey("Is a date for the repair given?") },
                       { MessageFormat::catalogueKey("Does it say when someone can be let in?") },
                   } },
                 projectId);
}

// The one builder here with the friendly tone, and the one with three checklist questions instead
// of four or five. The letter is meant to say little: the outline rules out medical detail and the
// last question tests for it, so the two have to stay in step.
KBDocTemplate schulentschuldigung(const QString& projectId)
{
    // The hint of Reason shows how much is enough, "ill" and not a diagnosis. The questions are
    // worded so that yes means passed, as in the other builders, because systemPrompt in
    // Entwurfspruefung lets "ok" be true only when the document satisfies the point. "Does it
    // contain medical detail?" would turn the verdict round.
    return build({ MessageFormat::catalogueKey("Note for school"), DraftTone::freundlich, false, 8,
                   MessageFormat::catalogueKey("## Addressee\nClass teacher and class.\n## Absence\nWho, on which day or days, and the reason "
                                               "in one short sentence.\nNo medical detail – the school does not need it.\n## Missed work\n"
                                               "One sentence saying it will be made up.\n## Closing\nSign-off with the parent's name."),
                   {
                       { MessageFormat::catalogueKey("Child"), T::string, nullptr, MessageFormat::catalogueKey("Who was absent?") },
                       { MessageFormat::catalogueKey("Day"), T::date, MessageFormat::catalogueKey("or a range of days"),
                         MessageFormat::catalogueKey("On which day or days?") },
                       { MessageFormat::catalogueKey("Reason"), T::string, MessageFormat::catalogueKey("e.g. ill, family occasion"),
                         MessageFormat::catalogueKey("What was the reason?") },
                       { MessageFormat::catalogueKey("Class"), T::string },
                   },
                   {
                       { MessageFormat::catalogueKey("Are the child's name and the class given?") },
                       { MessageFormat::catalogueKey("Is every missed day named?") },
                       { MessageFormat::catalogueKey("Does it stay short, with no medical detail?") },
                   } },
                 projectId);
}

// A reference number is optional here: outline and checklist both add "if there is one", and the
// field comes without hint or question. An application that has no number can thus still pass the
// last point.
KBDocTemplate antrag(const QString& projectId)
{
    // Every heading in the outline follows a \n, also where the literal is split, so that each "##
    // " begins a line; without the break it would run on as plain text of the section before.
    // Enclosures are named in the outline and the third question but have no field.
    return build({ MessageFormat::catalogueKey("Application"), DraftTone::sachlich, true, 9,
                   MessageFormat::catalogueKey("## Subject\nWhat is being applied for, with a reference number if there is one.\n"
                                               "## Application\nOne sentence: what is applied for, from when.\n## Reason\nWhy – the facts "
                                               "that matter for the decision.\n## Enclosures\nWhat is attached as evidence.\n## Closing\n"
                                               "Sign-off, and ask for written notice."),
                   {
                       { MessageFormat::catalogueKey("Applying for"), T::string,
                         MessageFormat::catalogueKey("e.g. instalment plan, reduced rate, extension"),
                         MessageFormat::catalogueKey("What are you applying for?") },
                       { MessageFormat::catalogueKey("Office"), T::string, nullptr, MessageFormat::catalogueKey("Which office or company?") },
                       { MessageFormat::catalogueKey("From when"), T::date, nullptr, MessageFormat::catalogueKey("From when should it apply?") },
                       { MessageFormat::catalogueKey("Reference"), T::string },
                   },
                   {
                       { MessageFormat::catalogueKey("Is the request in one clear sentence?") },
                       { MessageFormat::catalogueKey("Is it said from when it should apply?") },
                       { MessageFormat::catalogueKey("Is every enclosure named?") },
                       { MessageFormat::catalogueKey("Is a reference number given, if there is one?") },
                   } },
                 projectId);
}

// The list is written by hand, so a new builder shows up in alle and angebot only once it is added
// here. The order matches the numbers 5 to 9 in the descriptions.
QList<KBDocTemplate> alle(const QString& projectId)
{
    return { kuendigung(projectId), widerspruch(projectId), maengelanzeige(projectId), schulentschuldigung(projectId), antrag(projectId) };
}

QList<KBDocTemplate> angebot(const QString& projectId)
{
    // Plain concatenation: nothing is sorted or compared, so a template that stood in both lists
    // would be offered twice.
    return StarterTemplates::all(projectId) + alle(projectId);
}

} // namespace HouseholdTemplates
