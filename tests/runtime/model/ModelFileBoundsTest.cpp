// Sizes read from model files: tensor headers whose shapes or offsets overflow, are fractional or
// lie outside the file, and settings whose sizes no model has, fail with the file's error.
#include "runtime/Gemma4Model.h"
#include "runtime/ImagePreprocessing.h"
#include "runtime/ModelConfig.h"
#include "runtime/RuntimeError.h"
#include "runtime/SafeTensors.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qrt;

namespace {

// A safetensors file from its header text as given (numbers JSON cannot hold exactly included)
// and its data bytes.
QString fileWithHeader(const QTemporaryDir& dir, const QByteArray& header, const QByteArray& data)
{
    // A safetensors file opens with the length of its header as a 64-bit little-endian number. The
    // loop below writes the lowest byte first whatever the host's byte order, so a header of 70
    // bytes gives 0x46 and seven zeros.
    QByteArray bytes(8, '\0');
    for (int i = 0; i < 8; ++i)
        bytes[i] = char((quint64(header.size()) >> (8 * i)) & 0xff);
    const QString path = dir.filePath(QStringLiteral("model.safetensors"));
    // A failed write is recorded and the path still returned: the ASSERT macros only work in
    // functions that return void.
    EXPECT_TRUE(TestEnvironment::writeFile(path, bytes + header + data));
    return path;
}

} // namespace

// Each case writes a file with one tensor and opens it. The outcome is judged in two places: the
// try block fails the damaged cases that were accepted, the catch block fails the sound ones that
// were refused.
TEST(SafeTensorsBounds, ShapesAndOffsetsAreCheckedBeforeTheyAreMultipliedOrConverted)
{
    struct Case {
        const char* what;
        const char* tensor;   // the JSON of the one tensor "t"
        const char* expected; // part of the error, or nullptr when the file is sound
    };
    // Offsets are measured within the 16 data bytes every case gets. 134217728 is 2^27, so its
    // square, 2^54, fits 64 bits but lies past 2^53, up to which a double holds every integer.
    // Among the sound cases, [0, 1099511627776] has 0 elements, so the empty range 16 to 16 at the
    // very end fits it, and the empty shape of a scalar counts as 1 element, the 4 bytes from 12
    // to 16.
    const Case cases[] = {
        // [2^32, 2^32] wraps to 0 elements in 64 bits: it must not pass as an empty tensor.
        { "product past 64 bits", R"({"dtype":"F32","shape":[4294967296,4294967296],"data_offsets":[0,0]})", "invalid shape" },
        { "product past 2^53", R"({"dtype":"U8","shape":[134217728,134217728],"data_offsets":[0,0]})", "invalid shape" },
        { "dimension beyond any integer", R"({"dtype":"F32","shape":[1e300],"data_offsets":[0,16]})", "invalid shape" },
        { "negative dimension", R"({"dtype":"F32","shape":[-4],"data_offsets":[0,16]})", "invalid shape" },
        { "fractional dimension", R"({"dtype":"F32","shape":[2.5],"data_offsets":[0,16]})", "invalid shape" },
        { "shape that is no list", R"({"dtype":"F32","shape":4,"data_offsets":[0,16]})", "no shape" },
        { "end beyond any integer", R"({"dtype":"F32","shape":[4],"data_offsets":[0,1e300]})", "no data offsets" },
        { "negative start", R"({"dtype":"F32","shape":[4],"data_offsets":[-16,0]})", "no data offsets" },
        { "fractional offsets", R"({"dtype":"U8","shape":[4],"data_offsets":[0.5,4.5]})", "no data offsets" },
        { "end past the data", R"({"dtype":"F32","shape":[8],"data_offsets":[0,32]})", "lies outside the file" },
        { "end before start", R"({"dtype":"F32","shape":[0],"data_offsets":[16,8]})", "lies outside the file" },
        { "bytes that do not fit the shape", R"({"dtype":"F32","shape":[3],"data_offsets":[0,16]})", "holds 16 bytes, its shape needs 3 elements" },
        { "four floats", R"({"dtype":"F32","shape":[2,2],"data_offsets":[0,16]})", nullptr },
        { "empty tensor with a zero dimension", R"({"dtype":"F32","shape":[0,1099511627776],"data_offsets":[16,16]})", nullptr },
        { "scalar", R"({"dtype":"I32","shape":[],"data_offsets":[12,16]})", nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        // The tensor's JSON is pasted in as text, so a number such as 1e300 reaches the parser
        // exactly as the case spells it.
        const QString path = fileWithHeader(dir, QByteArray(R"({"t":)") + c.tensor + "}", QByteArray(16, '\x01'));
        try {
            SafeTensorsFile file(path);
            // Opening the file is what must throw. Whatever follows runs for accepted files, where
            // a non-null expected text is a failure.
            EXPECT_EQ(c.expected, nullptr) << "accepted";
            const TensorView* t = file.find(QStringLiteral("t"));
            ASSERT_NE(t, nullptr);
            // Shape and byte range must agree: [2,2] of F32 is 4 * 4 = 16 bytes, the scalar 1 * 4
            // and the empty tensor 0.
            EXPECT_EQ(std::size_t(t->elementCount()) * dtypeSize(t->dtype), t->byteCount);
        } catch (const RuntimeError& e) {
            // A sound case that throws ends the test here, before its null text would be searched
            // for.
            ASSERT_NE(c.expected, nullptr) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QLatin1String(c.expected))) << e.message().toStdString();
            // The message must also name the file, so a user with several shards knows which one
            // is bad.
            EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
        }
    }
}

// The count guards itself even for a view that was filled by hand and never passed the checks made
// on opening a file.
TEST(SafeTensorsBounds, ElementCountOfAShapeTooLargeToCountThrows)
{
    TensorView view;
    view.name = QStringLiteral("huge");
    view.shape = { int64_t(1) << 32, int64_t(1) << 32 };
    EXPECT_THROW(view.elementCount(), RuntimeError);
    // 2^62 still fits a signed 64-bit integer, so it is counted. The limit here is the integer
    // type, wider than the one for shapes in a file, where 2^54 is already refused.
    view.shape = { int64_t(1) << 31, int64_t(1) << 31 };
    EXPECT_EQ(view.elementCount(), int64_t(1) << 62);
    // A plain product would return -3, which a caller could turn into a huge unsigned size.
    view.shape = { 3, -1 };
    EXPECT_THROW(view.elementCount(), RuntimeError);
}

// One key at a time is replaced in a config that loads, so an error can only come from that key,
// and its message has to name it.
TEST(ConfigBounds, SizesNoModelHasAreRefusedWithTheirKey)
{
    const QJsonObject sound {
        { "model_type", "qwen3" }, { "hidden_size", 64 }, { "intermediate_size", 192 }, { "num_hidden_layers", 2 },
        { "num_attention_heads", 4 }, { "num_key_value_heads", 2 }, { "vocab_size", 320 }, { "head_dim", 16 },
        { "max_position_embeddings", 1024 }, { "use_sliding_window", true }, { "sliding_window", 64 },
    };
    EXPECT_EQ(TextModelConfig::fromJson(sound).hiddenSize, 64);
    // These values all fit a 32-bit int, 2147483647 being the largest, so a check of the
    // conversion alone would let them through.
    const std::pair<const char*, double> damages[] = {
        { "hidden_size", 2147483647.0 },     { "intermediate_size", 1e9 }, { "num_hidden_layers", 2000000000.0 },
        { "vocab_size", 2147483647.0 },      { "head_dim", 1e8 },          { "max_position_embeddings", 2147483647.0 },
        { "sliding_window", 2147483647.0 },
    };
    for (const auto& [key, value] : damages) {
        SCOPED_TRACE(key);
        QJsonObject config = sound;
        config.insert(QLatin1String(key), value);
        try {
            TextModelConfig::fromJson(config);
            ADD_FAILURE() << "accepted";
        } catch (const RuntimeError& e) {
            EXPECT_TRUE(e.message().contains(QLatin1String(key))) << e.message().toStdString();
        }
    }
    // Values JSON holds but an int does not (and negative sizes) fall back or fail, never wrap.
    for (const double value : { 1e300, -64.0, 4294967360.0 }) {
        // 4294967360 is 2^32 + 64: cut to 32 bits it would pass as a plausible head size of 64.
        QJsonObject config = sound;
        config.insert(QStringLiteral("head_dim"), value);
        EXPECT_THROW(TextModelConfig::fromJson(config), RuntimeError) << value;
    }

    QJsonObject gemma4 { { "model_type", "gemma4_text" }, { "hidden_size", 64 },  { "intermediate_size", 96 }, { "num_hidden_layers", 2 },
                         { "num_attention_heads", 4 },    { "num_key_value_heads", 1 }, { "head_dim", 16 },  { "vocab_size", 256 },
                         { "sliding_window", 4 } };
    EXPECT_EQ(Gemma4TextConfig::fromJson(gemma4).vocabSize, 256);
    // The same object loaded one line earlier without this key, so the refusal is due to the
    // per-layer vocabulary alone.
    gemma4.insert(QStringLiteral("vocab_size_per_layer_input"), 2147483647.0);
    EXPECT_THROW(Gemma4TextConfig::fromJson(gemma4), RuntimeError);
}

TEST(ConfigBounds, ImageProcessorSettingsWithImpossibleSizesAreRefused)
{
    const QJsonObject sound { { "patch_size", 16 }, { "merge_size", 2 }, { "temporal_patch_size", 2 }, { "min_pixels", 3136 },
                              { "max_pixels", 12845056 } };
    EXPECT_EQ(DynamicResolutionProcessor::fromJson(sound).maxPixels, 12845056);
    // 1e19 is beyond the largest signed 64-bit integer, about 9.2e18, so pixel limits need a check
    // before conversion. The last entry shows that zero is refused as well as sizes that are too
    // large.
    const std::pair<const char*, double> damages[] = { { "min_pixels", 1e300 },   { "max_pixels", -5.0 },        { "max_pixels", 1e19 },
                                                       { "patch_size", 1e6 },     { "merge_size", 100000.0 },  { "temporal_patch_size", 0.0 } };
    for (const auto& [key, value] : damages) {
        QJsonObject settings = sound;
        settings.insert(QLatin1String(key), value);
        EXPECT_THROW(DynamicResolutionProcessor::fromJson(settings), RuntimeError) << key << " " << value;
    }
    const QJsonObject aspect { { "patch_size", 16 }, { "max_soft_tokens", 280 }, { "pooling_kernel_size", 3 } };
    EXPECT_EQ(AspectPreservingProcessor::fromJson(aspect).maxSoftTokens, 280);
    QJsonObject pooled = aspect;
    // 2000000000 fits a 32-bit int by itself, but times the patch size of 16 it is 32000000000,
    // which does not.
    pooled.insert(QStringLiteral("pooling_kernel_size"), 2000000000.0);
    EXPECT_THROW(AspectPreservingProcessor::fromJson(pooled), RuntimeError);
}
