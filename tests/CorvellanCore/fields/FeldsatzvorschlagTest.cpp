/*
 * Checks how a topic and sample texts are turned into a proposed field set by a language model.
 * Each scripted case sets up a ScriptedModel with a reply or a failure first, calls vorschlagen()
 * and then looks at the recorded request, the returned set or the exception. Text selection comes
 * before the model call, and reading the answer after it, so the two kinds of Fehler mark
 * different stages. Failures of the model call itself arrive as other exception types.
 */
#include "fields/Feldsatzvorschlag.h"

#include "content/LocalizedContent.h"
#include "foundation/CoreServiceError.h"
#include "foundation/LLMError.h"

#include "support/ScriptedModel.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using Art = Feldsatzfeld::Art;

namespace {

// Built on first use and then shared, so the returned reference stays valid for the rest of the
// run.
const LocalizedDefaultsTable& en()
{
    static const LocalizedDefaultsTable table = LocalizedContent::table(AppLanguage::en);
    return table;
}

// The padding shows whether texts are trimmed. Without it a sample is about 70 characters long,
// well above the 40 that are still too few to count.
QString sample(int n)
{
    return QStringLiteral("  Invoice number %1 of ACME Corporation, total 12.50 EUR, due in 30 days.  \n").arg(n);
}

} // namespace

TEST(FieldSetProposal, SamplesAndPrompt)
{
    ScriptedModel model;
    model.onSystem(en().extractionSystemMessage).reply(QStringLiteral(R"({"fields": [{"key": "a"}]})"));
    // The first two entries must be skipped: 40 characters are too short, and the other is blank.
    QStringList texte { QString(40, u'x'), QStringLiteral("   \n  ") };
    for (int i = 1; i <= 12; ++i)
        texte.append(sample(i));
    // At index 5 the long text follows samples 1 to 3, so it becomes excerpt 4 and sample 4 moves
    // to excerpt 5. Its 2000 letters are cut to 1500, which also removes the tail.
    texte.insert(5, QString(2000, u'L') + QStringLiteral(" tail"));
    // The language and the text table are independent: the prompt is written in English but asks
    // for German titles and hints. A blank topic is replaced by a general phrase.
    Feldsatzvorschlag::vorschlagen(QStringLiteral("  "), texte, AppLanguage::de, en());
    const QString user = model.lastCall().user;
    EXPECT_TRUE(user.startsWith(QStringLiteral("You design the columns of a table that is built from many documents. The table is about: documents of one kind.\nBelow are excerpts from 10 sample documents.")))
        << user.left(200).toStdString();
    EXPECT_TRUE(user.contains(QStringLiteral("titles and hints in Deutsch.")));
    EXPECT_TRUE(user.contains(QStringLiteral("Excerpts:\n[1]\nInvoice number 1 of ACME")));
    EXPECT_TRUE(user.contains(QStringLiteral("[4]\n") + QString(1500, u'L') + QStringLiteral("\n\n[5]\nInvoice number 4")));
    // Ten excerpts are the limit. With the long text taking one place, sample 9 comes last and
    // samples 10 to 12 are left out.
    EXPECT_TRUE(user.endsWith(QStringLiteral("[10]\n") + sample(9).trimmed()));
    EXPECT_FALSE(user.contains(QStringLiteral("[11]")));
    EXPECT_FALSE(model.lastCall().imageData);
}

TEST(FieldSetProposal, AnswerBecomesAFieldSet)
{
    ScriptedModel model;
    // The JSON object is picked out of the surrounding prose. Keys are normalised before
    // duplicates are removed, so "Invoice_Date" and "invoiceDate" collide and the first wins. A
    // missing key is derived from the title, which makes "due-date" a repeat of "Due date". The
    // last entry has neither a usable key nor a title that yields one, and is dropped.
    model.onAny().reply(QStringLiteral(
        "Here is my proposal:\n{\"name\": \" Car costs \", \"purpose\": \" Costs of one car.\\n\", \"fields\": ["
        "{\"key\": \"Invoice_Date\", \"title\": \" Date \", \"type\": \"Date\", \"hint\": \" when \\n\", \"required\": true},"
        "{\"key\": \"invoiceDate\", \"title\": \"dup\"},"
        "{\"title\": \"Due date\", \"type\": \"Amount\", \"required\": 1},"
        "{\"title\": \"due-date\", \"type\": \"boolean\"},"
        "{\"key\": \"currency\", \"type\": \"currency\", \"required\": \"yes\"},"
        "{\"key\": \"ok\", \"type\": \"JaNein\", \"required\": 0},"
        "{\"key\": 5, \"title\": \"-- --\"}"
        "]}\nHope that helps."));
    const Feldsatz satz = Feldsatzvorschlag::vorschlagen(QStringLiteral("cars"), { sample(1) }, AppLanguage::en, en());
    EXPECT_EQ(satz.name, QStringLiteral("Car costs"));
    EXPECT_EQ(satz.zweck, QStringLiteral("Costs of one car."));
    EXPECT_FALSE(satz.eingebaut);
    // The id is generated, not taken from the answer: an uppercase UUID without braces.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$")).match(satz.id).hasMatch())
        << satz.id.toStdString();
    // Kind names are read loosely: "Amount" gives zahl, "JaNein" gives janein, and the unknown
    // "currency" becomes text. The number 1 counts as required, but the string "yes" does not.
    EXPECT_EQ(satz.felder, (QList<Feldsatzfeld> {
                               Feldsatzfeld("invoiceDate", "Date", Art::datum, "when", true),
                               Feldsatzfeld("dueDate", "Due date", Art::zahl, "", true),
                               Feldsatzfeld("currency", "", Art::text, "", false),
                               Feldsatzfeld("ok", "", Art::janein, "", false),
                           }));
}

TEST(FieldSetProposal, NamesWhenTheAnswerGivesNone)
{
    ScriptedModel model;
    model.onAny().reply(QStringLiteral(R"({"fields": [{"key": "a"}]})"));
    const Feldsatz unnamed = Feldsatzvorschlag::vorschlagen(QString(), { sample(1) }, AppLanguage::en, en());
    EXPECT_EQ(unnamed.name, QStringLiteral("New Field Set"));
    EXPECT_EQ(unnamed.zweck, QString());
    // The trimmed topic stands in for both the missing name and the missing purpose. Without a
    // topic, the name comes from the text table and the purpose stays empty.
    const Feldsatz named = Feldsatzvorschlag::vorschlagen(QStringLiteral(" health \n"), { sample(1) }, AppLanguage::en, en());
    EXPECT_EQ(named.name, QStringLiteral("health"));
    EXPECT_EQ(named.zweck, QStringLiteral("health"));
}

TEST(FieldSetProposal, GarbledAnswersAndMissingInput)
{
    // A list entry that is not an object spoils the whole answer, even next to a good one. Entries
    // that merely lack a usable key are dropped, and the answer fails when none remain.
    const char* garbled[] = {
        "I cannot help with that.",
        R"({"name": "x", "fields": [{"key": "a"})",       // cut off
        R"({"name": "x"})",
        R"({"fields": "a, b"})",
        R"({"fields": [{"key": "a"}, "b"]})",
        R"({"fields": []})",
        R"({"fields": [{"key": "!!"}, {"title": 3}]})",
        R"({"fields": [{"key": "a",}]})",
    };
    for (const char* answer : garbled) {
        ScriptedModel model;
        model.onAny().reply(QString::fromUtf8(answer));
        try {
            Feldsatzvorschlag::vorschlagen(QStringLiteral("x"), { sample(1) }, AppLanguage::en, en());
            // Reached when nothing was thrown; without it such a case would pass unnoticed.
            ADD_FAILURE() << "expected unlesbar for " << answer;
        } catch (const Feldsatzvorschlag::Fehler& error) {
            EXPECT_EQ(error.art(), Feldsatzvorschlag::Fehler::Art::unlesbar) << answer;
            // The error carries the raw answer unchanged.
            EXPECT_EQ(error.antwort(), QString::fromUtf8(answer));
            EXPECT_EQ(error.description(), QStringLiteral("The model did not answer with a usable field list."));
        }
    }
    {
        ScriptedModel model;
        model.onAny().reply(QStringLiteral("{}"));
        try {
            Feldsatzvorschlag::vorschlagen(QStringLiteral("x"), { QString(40, u'a'), QStringLiteral(" \n ") }, AppLanguage::en, en());
            ADD_FAILURE() << "expected keineTexte";
        } catch (const Feldsatzvorschlag::Fehler& error) {
            EXPECT_EQ(error.art(), Feldsatzvorschlag::Fehler::Art::keineTexte);
        }
        EXPECT_EQ(model.callCount(), 0) << "no model call without texts";
    }
    // The scripted models of the blocks above no longer exist at this point, and the call ends in
    // a CoreServiceError.
    EXPECT_THROW(Feldsatzvorschlag::vorschlagen(QStringLiteral("x"), { sample(1) }, AppLanguage::en, en()), CoreServiceError);
    {
        ScriptedModel model;
        // An error from the model reaches the caller with its own type and is not turned into
        // Fehler.
        model.onAny().fail(LLMError::httpError(500, QStringLiteral("down")));
        EXPECT_THROW(Feldsatzvorschlag::vorschlagen(QStringLiteral("x"), { sample(1) }, AppLanguage::en, en()), LLMError);
    }
}
