// Sizes and ids read from tokenizer.json: ids that would make the id table huge, ids the model
// would read outside its embeddings, and counts that would loop for ever, fail or stay harmless.
#include "runtime/RuntimeError.h"
#include "runtime/Tokenizer.h"

#include <gtest/gtest.h>

using namespace qrt;

// Accepted files are also used to encode a text, since ids that load must map to the right tokens
// as well.
TEST(TokenizerBounds, IdsOutsideTheVocabularyAreRefused)
{
    struct Case {
        const char* what;
        const char* json;
        const char* expected; // part of the error, or nullptr when the file is sound
    };
    // Gaps between ids are allowed within reason: 100 and 200 pass with three tokens, 99999999
    // does not. Ids added by the post-processor must lie inside the table, so 5000 fails where the
    // highest id is 1. One that is no number is reported as -1, like a negative one.
    const Case cases[] = {
        { "an id far beyond the number of tokens", R"({"model":{"type":"BPE","vocab":{"a":0,"b":2147483646},"merges":[]}})",
          "gives the id 2147483646 to one of its 2 tokens" },
        { "the largest id (its successor overflows)", R"({"model":{"type":"BPE","vocab":{"a":0,"b":2147483647},"merges":[]}})",
          "gives the id 2147483647" },
        { "an added token far beyond", R"({"model":{"type":"BPE","vocab":{"a":0},"merges":[]},
              "added_tokens":[{"id":99999999,"content":"<x>","special":true}]})",
          "gives the id 99999999" },
        { "an added token with a negative id", R"({"model":{"type":"BPE","vocab":{"a":0},"merges":[]},
              "added_tokens":[{"id":-3,"content":"<x>","special":true}]})",
          "added token \"<x>\" has no valid id" },
        { "a post-processor id past the table", R"({"model":{"type":"BPE","vocab":{"a":0,"b":1},"merges":[]},
              "post_processor":{"type":"BertProcessing","cls":["<s>",5000],"sep":["</s>",1]}})",
          "post-processor adds the id 5000" },
        { "a negative post-processor id", R"({"model":{"type":"BPE","vocab":{"a":0,"b":1},"merges":[]},
              "post_processor":{"type":"TemplateProcessing","single":[{"SpecialToken":{"id":"<s>"}},{"Sequence":{"id":"A"}}],
                                "special_tokens":{"<s>":{"ids":[-1]}}}})",
          "post-processor adds the id -1" },
        { "a post-processor id that is no number", R"({"model":{"type":"BPE","vocab":{"a":0,"b":1},"merges":[]},
              "post_processor":{"type":"BertProcessing","cls":["<s>","zero"],"sep":["</s>",1]}})",
          "post-processor adds the id -1" },
        { "sparse but sound ids", R"({"model":{"type":"BPE","vocab":{"a":0,"b":100},"merges":[]},
              "added_tokens":[{"id":200,"content":"<x>","special":true}],
              "post_processor":{"type":"BertProcessing","cls":["<x>",200],"sep":["b",100]}})",
          nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            const auto tokenizer = Tokenizer::fromJson(c.json, {}, true);
            ASSERT_EQ(c.expected, nullptr) << "accepted";
            // Only one case is sound, so the ids are written out for it: 200 opens the text, a is
            // 0, b is 100, and the closing 100 is the separator.
            EXPECT_EQ(tokenizer->encode(QStringLiteral("ab"), true), (std::vector<int32_t> { 200, 0, 100, 100 }));
        } catch (const RuntimeError& e) {
            // Stops a sound case that was refused, whose null text cannot be looked for in the
            // message.
            ASSERT_NE(c.expected, nullptr) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QLatin1String(c.expected))) << e.message().toStdString();
        }
    }
}

// Both halves use the largest 32-bit int as a count, once with nothing to strip and once with a
// real character.
TEST(TokenizerBounds, AStripDecoderWithoutContentEndsAtOnce)
{
    // start and stop of two thousand million with nothing to strip used to loop that often per token.
    const auto tokenizer = Tokenizer::fromJson(R"({"model":{"type":"BPE","vocab":{"a":0,"b":1},"merges":[]},
        "decoder":{"type":"Strip","content":"","start":2147483647,"stop":2147483647}})",
                                               {}, true);
    // Empty content removes nothing, so the three tokens come out joined as they are.
    EXPECT_EQ(tokenizer->decode({ 0, 1, 0 }), QStringLiteral("aba"));
    // Here the count is only an upper bound. Stripping the start of "xa" ends after one x because
    // a does not match, and the single strip allowed at the end turns "bx" into "b".
    const auto stripping = Tokenizer::fromJson(R"({"model":{"type":"BPE","vocab":{"xa":0,"bx":1},"merges":[]},
        "decoder":{"type":"Strip","content":"x","start":2147483647,"stop":1}})",
                                               {}, true);
    EXPECT_EQ(stripping->decode({ 0, 1 }), QStringLiteral("ab"));
}
