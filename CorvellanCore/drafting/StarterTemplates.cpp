#include "drafting/StarterTemplates.h"

#include "drafting/BuiltInTemplate.h"
#include "foundation/MessageFormat.h"

namespace StarterTemplates {

using BuiltInTemplate::build;
using T = KBFieldType;

KBDocTemplate invoice(const QString& projectId)
{
    return build({ MessageFormat::catalogueKey("Invoice"), DraftTone::sachlich, false, 0,
                   MessageFormat::catalogueKey("## Sender and recipient\nWho is invoicing whom, with address.\n## Invoice number and date\n"
                                               "Number, invoice date, service period.\n## Items\nOne line per item: description, quantity, "
                                               "unit price, total.\n## Total\nNet, VAT, gross.\n## Payment\nPayment term, account, reference."),
                   {
                       { MessageFormat::catalogueKey("Recipient"), T::string, nullptr, MessageFormat::catalogueKey("Who is the invoice for?") },
                       { MessageFormat::catalogueKey("Invoice date"), T::date, MessageFormat::catalogueKey("e.g. today"),
                         MessageFormat::catalogueKey("What invoice date?") },
                       { MessageFormat::catalogueKey("Amount"), T::currency, MessageFormat::catalogueKey("e.g. 1,200 € net"),
                         MessageFormat::catalogueKey("What amount is being invoiced?") },
                       { MessageFormat::catalogueKey("Invoice number"), T::number },
                       { MessageFormat::catalogueKey("Service"), T::string },
                   },
                   {
                       { MessageFormat::catalogueKey("Does the invoice carry a number?") },
                       { MessageFormat::catalogueKey("Is a payment term named – a date or a number of days?") },
                       { MessageFormat::catalogueKey("Are net, VAT and gross given, and does the arithmetic work out?") },
                       { MessageFormat::catalogueKey("Is a bank account or payment route given?") },
                       { MessageFormat::catalogueKey("Is the service period named?") },
                   } },
                 projectId);
}

KBDocTemplate quote(const QString& projectId)
{
    return build({ MessageFormat::catalogueKey("Quote"), DraftTone::professionell, false, 1,
                   MessageFormat::catalogueKey("## Subject\nWhat is being offered, in one sentence.\n## Scope\nWhat is included – and what is "
                                               "not.\n## Price\nItems with prices, net and gross.\n## Schedule\nWhen it starts, how long it "
                                               "takes.\n## Validity\nHow long the quote stands, what happens next."),
                   {
                       { MessageFormat::catalogueKey("Customer"), T::string, nullptr, MessageFormat::catalogueKey("Who is the quote for?") },
                       { MessageFormat::catalogueKey("Service"), T::string, MessageFormat::catalogueKey("e.g. website relaunch, 3 workshops"),
                         MessageFormat::catalogueKey("What are you offering?") },
                       { MessageFormat::catalogueKey("Price"), T::currency, nullptr, MessageFormat::catalogueKey("What price?") },
                       { MessageFormat::catalogueKey("Valid until"), T::date },
                   },
                   {
                       { MessageFormat::catalogueKey("Is the price clearly stated, and is it visible whether it is net or gross?") },
                       { MessageFormat::catalogueKey("Is a validity date given?") },
                       { MessageFormat::catalogueKey("Is it visible what is NOT included?") },
                       { MessageFormat::catalogueKey("Is a delivery or start date named?") },
                   } },
                 projectId);
}

KBDocTemplate reminder(const QString& projectId)
{
    return build({ MessageFormat::catalogueKey("Payment reminder"), DraftTone::bestimmt, false, 2,
                   MessageFormat::catalogueKey("## Reference\nWhich invoice, which date, which amount.\n## Status\nWhat was due when, and "
                                               "that it is still open.\n## Request\nNew deadline, account, what happens after it passes.\n"
                                               "## Closing\nFriendly, no threats – and the note in case payment crossed in the mail."),
                   {
                       { MessageFormat::catalogueKey("Recipient"), T::string, nullptr, MessageFormat::catalogueKey("Who is being reminded?") },
                       { MessageFormat::catalogueKey("Invoice number"), T::string, nullptr, MessageFormat::catalogueKey("Which invoice is open?") },
                       { MessageFormat::catalogueKey("Open amount"), T::currency, nullptr, MessageFormat::catalogueKey("What amount is open?") },
                       { MessageFormat::catalogueKey("Due since"), T::date },
                       { MessageFormat::catalogueKey("New deadline"), T::date, nullptr, nullptr, MessageFormat::catalogueKey("in 14 days") },
                   },
                   {
                       { MessageFormat::catalogueKey("Is the original invoice named by number and date?") },
                       { MessageFormat::catalogueKey("Is the outstanding amount stated?") },
                       { MessageFormat::catalogueKey("Is a new deadline given as a concrete date?") },
                       { MessageFormat::catalogueKey("Does the tone stay factual, without threats?") },
                   } },
                 projectId);
}

KBDocTemplate letter(const QString& projectId)
{
    return build({ MessageFormat::catalogueKey("Letter"), DraftTone::freundlich, false, 3,
                   MessageFormat::catalogueKey("## Subject\nOne line saying what this is about.\n## Opening\nSalutation and the reason for "
                                               "writing.\n## Body\nThe matter itself, one thought per paragraph.\n## Request\nWhat should "
                                               "happen, and by when.\n## Closing\nSign-off and enclosures."),
                   {
                       { MessageFormat::catalogueKey("Recipient"), T::string, nullptr, MessageFormat::catalogueKey("Who is the letter for?") },
                       { MessageFormat::catalogueKey("Matter"), T::string, MessageFormat::catalogueKey("e.g. objection to the electricity bill"),
                         MessageFormat::catalogueKey("What is it about?") },
                       { MessageFormat::catalogueKey("Date"), T::date, nullptr, MessageFormat::catalogueKey("What date?") },
                       { MessageFormat::catalogueKey("Enclosure"), T::string },
                   },
                   {
                       { MessageFormat::catalogueKey("Is there a subject line?") },
                       { MessageFormat::catalogueKey("Are salutation and closing present?") },
                       { MessageFormat::catalogueKey("Is the request or question stated clearly, in one sentence?") },
                       { MessageFormat::catalogueKey("If an enclosure is mentioned, is it named?") },
                   } },
                 projectId);
}

KBDocTemplate blogPost(const QString& projectId)
{
    return build({ MessageFormat::catalogueKey("Blog post"), DraftTone::locker, true, 4,
                   MessageFormat::catalogueKey("## Headline\nConcrete, no teaser.\n## Lead\nTwo or three sentences: what the reader gets "
                                               "out of it.\n## Body\nTwo to four sections with their own subheadings.\n## Example\nOne real "
                                               "example – it beats three explanations.\n## Closing\nWhat to do with it now."),
                   {
                       { MessageFormat::catalogueKey("Topic"), T::string, nullptr, MessageFormat::catalogueKey("What should the post be about?") },
                       { MessageFormat::catalogueKey("Audience"), T::string,
                         MessageFormat::catalogueKey("e.g. small business owners without an IT department"),
                         MessageFormat::catalogueKey("Who are you writing for?") },
                       { MessageFormat::catalogueKey("Word count"), T::number, MessageFormat::catalogueKey("e.g. 800"),
                         MessageFormat::catalogueKey("About how many words?"), "800", true },
                       { MessageFormat::catalogueKey("Keywords"), T::string },
                   },
                   {
                       { MessageFormat::catalogueKey("Is there a heading?"), "##" },
                       { MessageFormat::catalogueKey("Does the opening say what the piece is about, within the first three sentences?") },
                       { MessageFormat::catalogueKey("Is the text broken up by subheadings?") },
                       { MessageFormat::catalogueKey("Does the ending say what the reader should do or take away?") },
                   } },
                 projectId);
}

QList<KBDocTemplate> all(const QString& projectId)
{
    return { invoice(projectId), quote(projectId), reminder(projectId), letter(projectId), blogPost(projectId) };
}

} // namespace StarterTemplates
