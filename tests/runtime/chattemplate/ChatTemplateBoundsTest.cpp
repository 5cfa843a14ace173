// Templates from files that would run the renderer out of its stack or past 64-bit integers:
// each fails with the template's error, and integer arithmetic is exact within 64 bits.
#include "runtime/ChatTemplate.h"
#include "runtime/RuntimeError.h"

#include <QJsonObject>

#include <gtest/gtest.h>

using namespace qrt;

namespace {

// Construction and rendering happen in one call, so a refusal from either step reaches the tests
// as the same exception type. The context is empty: a template has to bring its own values, and a
// name such as x is undefined.
QString render(const QString& source) { return ChatTemplate(source).render(QJsonObject {}); }

} // namespace

TEST(ChatTemplateBounds, NestingBeyondTwoHundredLevelsIsRefused)
{
    // Repeats the opening and closing text around one inner text: nested("(", "1", ")", 3) gives
    // "(((1)))".
    const auto nested = [](const QString& open, const QString& inner, const QString& close, int levels) {
        return open.repeated(levels) + inner + close.repeated(levels);
    };
    // Joined with " + ", these make 599 additions without a single parenthesis, so the depth comes
    // from the operator chain alone.
    QStringList ones;
    for (int k = 0; k < 600; ++k)
        ones << QStringLiteral("1");
    struct Case {
        const char* what;
        QString source;
        const char* expected; // part of the error, or nullptr for the rendered text "ok"
    };
    // The macro case is shallow as source text and goes deep only while it runs, since f has no
    // end condition. The last case nests 150 blocks around 150 parentheses and must still render,
    // so the two depths must not be added up to 300 against a limit of 200.
    const Case cases[] = {
        { "parentheses", QStringLiteral("{{ ") + nested("(", "1", ")", 5000) + QStringLiteral(" }}"), "nests more than 200 levels" },
        { "a long chain of sums", QStringLiteral("{{ ") + ones.join(QStringLiteral(" + ")) + QStringLiteral(" }}"), "nests more than 200 levels" },
        { "not not not", QStringLiteral("{{ ") + QStringLiteral("not ").repeated(5000) + QStringLiteral("true }}"), "nests more than 200 levels" },
        { "minus minus", QStringLiteral("{{ ") + QStringLiteral("- ").repeated(5000) + QStringLiteral("1 }}"), "nests more than 200 levels" },
        { "attributes", QStringLiteral("{{ x") + QStringLiteral(".a").repeated(5000) + QStringLiteral(" }}"), "nests more than 200 levels" },
        { "blocks", nested("{% if true %}", "ok", "{% endif %}", 5000), "blocks nest more than 200 levels" },
        { "a macro calling itself", QStringLiteral("{% macro f(n) %}{{ f(n + 1) }}{% endmacro %}{{ f(0) }}"), "macros call each other more than 200" },
        { "sound nesting", nested("{% if true %}", "{{ " + nested("(", "'ok'", ")", 150) + " }}", "{% endif %}", 150), nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            // For a case that should be refused, render throws here and the next check is skipped.
            // If it returns instead, the non-null expected text makes that check fail with
            // "accepted".
            EXPECT_EQ(render(c.source), QStringLiteral("ok"));
            EXPECT_EQ(c.expected, nullptr) << "accepted";
        } catch (const RuntimeError& e) {
            // A fatal check, because the next line builds a string from c.expected and needs it to
            // be non-null.
            ASSERT_NE(c.expected, nullptr) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QLatin1String(c.expected))) << e.message().toStdString();
        }
    }
}

// The large operands expose a detour through double: 9007199254740993 is 2^53 + 1, which a double
// rounds to 2^53, so the sum would lose its last digits. The mixed signs expose C++ rounding: 7 //
// -2 is -3.5 rounded down to -4, and the remainder is 7 - (-2 * -4) = -1, where C++ would give -3
// and 1.
TEST(ChatTemplateBounds, IntegersAreExactOrAnError)
{
    // Python's results where they fit in 64 bits (floor division and modulo round down).
    const std::pair<const char*, const char*> exact[] = {
        { "{{ 4611686018427387904 + 1 }}", "4611686018427387905" },
        { "{{ 10 ** 18 }}", "1000000000000000000" },
        { "{{ 3 ** 0 }}", "1" },
        { "{{ 7 // -2 }} {{ 7 % -2 }} {{ -7 % 2 }} {{ -7 // 2 }}", "-4 -1 1 -4" },
        { "{{ [9007199254740993, 1] | sum }}", "9007199254740994" },
        { "{{ 2 ** -1 }}", "0.5" },
    };
    for (const auto& [source, expected] : exact)
        EXPECT_EQ(render(QString::fromUtf8(source)), QString::fromUtf8(expected)) << source;
    // The smallest 64-bit integer is written as -9223372036854775807 - 1 because its positive
    // counterpart does not fit as a literal. Dividing it by -1 or negating it gives 2^63, one past
    // the maximum. 4294967296 squared is 2^64, which would wrap to 0 if left unchecked.
    for (const char* beyond : { "{{ 9223372036854775807 + 1 }}", "{{ 2 ** 64 }}", "{{ 10 ** 30 }}", "{{ 4294967296 * 4294967296 }}",
                                "{{ (-9223372036854775807 - 1) // -1 }}", "{{ -(-9223372036854775807 - 1) }}", "{{ 99999999999999999999 }}",
                                "{{ 1e300 | int }}", "{{ [9223372036854775807, 1] | sum }}", "{{ 5 // 0 }}", "{{ 5 % 0 }}" })
        EXPECT_THROW(render(QString::fromUtf8(beyond)), RuntimeError) << beyond;
}
