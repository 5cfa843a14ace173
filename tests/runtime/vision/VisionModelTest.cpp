/*
 * Checks image preprocessing, two vision towers and the language models behind them against Python
 * reference scripts. A test writes a tiny model with fixed seeds to a temporary folder, prepares a
 * prompt with pictures, runs our code and hands the same files and token ids to the script. The
 * script answers with one line of JSON followed by raw bytes, whose sections are read by running
 * offsets, so their order and sizes are part of what is tested. Further tests expect an exception
 * for models, prompts and steps that do not fit the pictures.
 */
#include "runtime/Gemma4VisionTower.h"
#include "runtime/ImagePreprocessing.h"
#include "runtime/ModelContainer.h"
#include "runtime/RuntimeError.h"
#include "runtime/SyntheticModel.h"
#include "runtime/TokenIterator.h"
#include "runtime/ThreadPool.h"
#include "runtime/VisionLanguageModel.h"
#include "runtime/WeightStore.h"
#include "support/RuntimeFixtures.h"
#include "support/TestEnvironment.h"
#include "support/TinyModelFolder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace qrt;

namespace {

// QM_TEST_DIR is a string literal joined at compile time. The first argument after the script
// picks its mode: preprocess or forward.
const QString kScript = QStringLiteral(QM_TEST_DIR "/reference_qwen3vl.py");

// A picture of noise with a few smooth areas: every pixel differs from its neighbours, so a
// resize or patch order that is off by one shows.
QImage testImage(int width, int height, uint32_t seed)
{
    QImage image(width, height, QImage::Format_RGB888);
    // The unsigned arithmetic wraps at 32 bits by definition, so a seed gives the same picture on
    // every platform.
    uint32_t s = seed;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            s = s * 1664525u + 1013904223u;
            // A ramp from 0 at the left edge to 255 at the right one. The lower bound of 1 avoids
            // a division by zero for a picture one pixel wide.
            const int smooth = (x * 255) / std::max(1, width - 1);
            // Red is noise from the top byte, green is the ramp in the left third and noise
            // elsewhere, blue grows from top to bottom. Swapped channels or swapped axes therefore
            // change the values.
            image.setPixel(x, y, qRgb(int(s >> 24), x < width / 3 ? smooth : int((s >> 16) & 0xff), (y * 255) / std::max(1, height - 1)));
        }
    return image;
}

QJsonObject realProcessorConfig()
{
    // Despite their names, the two edges are compared with pixel counts: 65536 is the area of
    // 256×256 and 16777216 that of 4096×4096. Mean and deviation of 0.5 map the range 0 to 1 to -1
    // to 1.
    return QJsonObject { { "patch_size", 16 }, { "merge_size", 2 }, { "temporal_patch_size", 2 },
                         { "size", QJsonObject { { "shortest_edge", 65536 }, { "longest_edge", 16777216 } } },
                         { "image_mean", QJsonArray { 0.5, 0.5, 0.5 } }, { "image_std", QJsonArray { 0.5, 0.5, 0.5 } } };
}

struct ReferenceOutput {
    // The first line of the script's output. It holds sizes and counts, which the tests check
    // before they read the payload.
    QJsonObject header;
    // Everything after the first line break: raw 8-bit pixels or 32-bit floats without separators.
    // The reader must know the order of the sections.
    QByteArray payload;
};

ReferenceOutput runReference(const QStringList& args)
{
    const auto result = TestEnvironment::run(TestEnvironment::pythonProgram(), QStringList { kScript } + args, {}, 300000);
    // The function returns a value, so it cannot use ASSERT. If the script fails, the header lacks
    // the expected entries and the callers' own ASSERT checks stop the test.
    EXPECT_TRUE(result.ok()) << result.standardError.toStdString();
    ReferenceOutput out;
    // Cuts at the first line break alone, since a byte of the binary part may have the same value.
    const qsizetype newline = result.standardOutput.indexOf('\n');
    out.header = QJsonDocument::fromJson(result.standardOutput.left(newline)).object();
    out.payload = result.standardOutput.mid(newline + 1);
    return out;
}

std::vector<float> floatsAt(const QByteArray& bytes, qsizetype offset, size_t count)
{
    std::vector<float> v(count);
    // A payload that is too short gives zeros and not an error, so the callers compare the
    // payload's size as well. The copy by memcpy also allows offsets that are not aligned for a
    // float.
    if (offset + qsizetype(count * 4) <= bytes.size())
        std::memcpy(v.data(), bytes.constData() + offset, count * 4);
    return v;
}

using RuntimeFixtures::relativeError;

// A greedy answer of five tokens, the prompt in steps of 7 tokens (steps that cut through the
// pictures' tokens).
std::vector<int32_t> greedyAnswer(LanguageModel& model, const LMInput& input)
{
    GenerateParameters parameters;
    // Temperature 0 takes the most likely token, which makes the answer repeatable and comparable
    // with the arg-max of the reference.
    parameters.temperature = 0;
    parameters.maxTokens = 5;
    parameters.prefillStepSize = 7;
    parameters.kvCacheType = KVCacheType::F32;
    std::vector<int32_t> answer;
    TokenIterator iterator(model, input, parameters);
    // Ends when the iterator has nothing more to give. That could be before five tokens, which is
    // why the callers assert the length.
    while (auto t = iterator.next())
        answer.push_back(*t);
    return answer;
}

// The logits of every prompt position, the prompt in one call with chunks of `chunk` tokens.
std::vector<float> promptLogits(LanguageModel& model, const LMInput& input, int64_t chunk)
{
    // Must come before forward, whose arguments carry token ids but no pictures.
    model.attachMedia(input);
    // A new cache for the call, so positions start at zero and nothing is left over from the
    // greedy answer.
    auto cache = model.makeCache(KVCacheType::F32, chunk);
    std::vector<float> logits(input.tokens.size() * size_t(model.vocabSize()));
    // The final true asks for a row of logits at every position, so the buffer needs tokens times
    // vocabulary floats. Without it one row is enough, as the Gemma step test further down shows.
    model.forward(input.tokens.data(), int64_t(input.tokens.size()), *cache, logits.data(), true);
    return logits;
}

// The reference's logits of the prompt and the answer against ours: every prompt position
// within 1e-3, every answer token its arg-max.
void expectLogitsAndAnswer(const std::vector<float>& logits, const std::vector<float>& expected, const std::vector<int32_t>& answer, int vocab)
{
    const size_t N = logits.size() / size_t(vocab);
    // The reference ran over the prompt and the answer, so it has one row for each token of both.
    // The ASSERT also keeps the row pointers below inside the vector.
    ASSERT_EQ(expected.size(), (N + answer.size()) * size_t(vocab));
    for (size_t p = 0; p < N; ++p)
        EXPECT_LT(relativeError(logits.data() + p * size_t(vocab), expected.data() + p * size_t(vocab), size_t(vocab)), 1e-3) << "position " << p;
    for (size_t k = 0; k < answer.size(); ++k) {
        // The row at a position predicts the token after it, so the first answer token belongs to
        // the last prompt row. With 20 prompt tokens and 5 answer tokens, rows 19 to 23 are used
        // and row 24, which predicts a sixth token, is not.
        const float* row = expected.data() + (N - 1 + k) * size_t(vocab);
        EXPECT_EQ(answer[k], int(std::max_element(row, row + vocab) - row)) << "answer token " << k;
    }
}

// Bytes 0-255 as tokens, then the chat and picture markers, with a chat template that places
// image and video parts as the Qwen templates do.
void writeTokenizer(const QString& folder)
{
    // The order of the markers fixes their ids after the 256 bytes: <|im_start|> is 256,
    // <|im_end|> 257, the vision pair 258 and 259, the image pad 260 and the video pad 261. The
    // configuration below and the counts in the tests repeat these numbers, so a new marker
    // belongs at the end.
    RuntimeFixtures::writeByteLevelTokenizer(
        folder, { "<|im_start|>", "<|im_end|>", "<|vision_start|>", "<|vision_end|>", "<|image_pad|>", "<|video_pad|>" }, "<|im_end|>",
        "{% for m in messages %}<|im_start|>{{ m.role }}\n"
        "{% if m.content is string %}{{ m.content }}{% else %}{% for c in m.content %}"
        "{% if c.type == 'image' %}<|vision_start|><|image_pad|><|vision_end|>"
        "{% elif c.type == 'video' %}<|vision_start|><|video_pad|><|vision_end|>"
        "{% elif c.type == 'text' %}{{ c.text }}{% endif %}{% endfor %}{% endif %}<|im_end|>\n{% endfor %}"
        "{% if add_generation_prompt %}<|im_start|>assistant\n{% endif %}");
}

QJsonObject tinyQwen3VLConfig()
{
    // The sizes depend on one another: 4 heads of 16 make the width of 64, and the sections 4, 2
    // and 2 add up to 8, half a head. The vocabulary of 262 is the 256 bytes and six markers.
    const QJsonObject text { { "model_type", "qwen3_vl_text" }, { "hidden_size", 64 }, { "intermediate_size", 128 }, { "num_hidden_layers", 3 },
                             { "num_attention_heads", 4 }, { "num_key_value_heads", 2 }, { "head_dim", 16 }, { "vocab_size", 262 },
                             { "rms_norm_eps", 1e-6 }, { "rope_theta", 5000000.0 }, { "hidden_act", "silu" }, { "tie_word_embeddings", true },
                             { "rope_scaling", QJsonObject { { "mrope_interleaved", true }, { "mrope_section", QJsonArray { 4, 2, 2 } },
                                                             { "rope_type", "default" } } } };
    // The output width of 64 must equal the text model's width, because picture features take the
    // place of token embeddings. The two deepstack entries are why the reference sends two more
    // feature sets.
    const QJsonObject vision { { "model_type", "qwen3_vl" }, { "depth", 3 }, { "hidden_size", 64 }, { "intermediate_size", 128 },
                               { "num_heads", 4 }, { "in_channels", 3 }, { "patch_size", 8 }, { "spatial_merge_size", 2 },
                               { "temporal_patch_size", 2 }, { "out_hidden_size", 64 }, { "num_position_embeddings", 16 },
                               { "deepstack_visual_indexes", QJsonArray { 0, 1 } }, { "hidden_act", "gelu_pytorch_tanh" } };
    return QJsonObject { { "model_type", "qwen3_vl" }, { "architectures", QJsonArray { "Qwen3VLForConditionalGeneration" } },
                         { "image_token_id", 260 }, { "video_token_id", 261 }, { "vision_start_token_id", 258 },
                         { "vision_end_token_id", 259 }, { "tie_word_embeddings", true }, { "eos_token_id", 257 },
                         { "text_config", text }, { "vision_config", vision } };
}

QJsonObject tinyProcessorConfig()
{
    // Gives the limits as min_pixels and max_pixels, where the configuration further up uses the
    // size object, so both spellings are covered. The patch size must match the vision
    // configuration: 8 pixels times a merge of 2 makes cells of 16 pixels.
    return QJsonObject { { "patch_size", 8 }, { "merge_size", 2 }, { "temporal_patch_size", 2 }, { "min_pixels", 4096 }, { "max_pixels", 16384 },
                         { "image_mean", QJsonArray { 0.48145466, 0.4578275, 0.40821073 } },
                         { "image_std", QJsonArray { 0.26862954, 0.26130258, 0.27577711 } } };
}

QString writeTinyModel(const QTemporaryDir& dir)
{
    // The last two parts of the path matter, as a test below expects the model's name to be
    // "Models/tiny-qwen3-vl".
    const QString folder = dir.filePath("Models/tiny-qwen3-vl");
    SyntheticModelOptions options;
    options.bits = 4;
    options.groupSize = 32;
    // A fixed seed gives the same weights on each run, so a failure can be repeated.
    options.seed = 5;
    options.weightScale = 0.2f;
    writeSyntheticQwen3VLModel(folder, tinyQwen3VLConfig(), tinyProcessorConfig(), options);
    writeTokenizer(folder);
    return folder;
}

} // namespace

TEST(ImagePreprocessing, ResizesAndCutsPixelForPixelLikeTheImagingLibrary)
{
    QM_REQUIRE_PYTHON_MODULE("PIL");
    QTemporaryDir dir;
    QJsonObject smallLimit = realProcessorConfig();
    // Replaces the whole size entry, so the 1003×757 picture, about 759000 pixels, is far above
    // the new maximum of 200000.
    smallLimit.insert("size", QJsonObject { { "shortest_edge", 3136 }, { "longest_edge", 200000 } });
    const struct {
        int width, height;
        QJsonObject config;
        QSize request; // the "resize first" setting
    } cases[] = {
        { 37, 23, realProcessorConfig(), {} },     // enlarged to the pixel minimum
        { 411, 97, realProcessorConfig(), {} },    // rounded sides, then enlarged
        { 1003, 757, smallLimit, {} },             // reduced to the pixel maximum
        { 301, 199, realProcessorConfig(), QSize(448, 448) },
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(c.width).arg(c.height).toStdString());
        const QString png = dir.filePath(QStringLiteral("image%1.png").arg(index));
        // The index grows here and not in the line above, so the picture and the settings of a
        // case share one number.
        const QString json = dir.filePath(QStringLiteral("pp%1.json").arg(index++));
        // PNG is lossless, so the script and our code start from the same pixels.
        ASSERT_TRUE(testImage(c.width, c.height, uint32_t(c.width * 31 + c.height)).save(png));
        TestEnvironment::writeFile(json, QJsonDocument(c.config).toJson());

        const DynamicResolutionProcessor processor = DynamicResolutionProcessor::fromJson(c.config);
        ImagePreprocessing::Rgb8 rgb = ImagePreprocessing::fromQImage(QImage(png));
        QStringList args { "preprocess", png, json };
        if (c.request.isValid()) {
            // Our own resize comes first here, and the script receives the same width and height
            // to do likewise. The processor then sees 448×448 and not the original size.
            rgb = ImagePreprocessing::resize(rgb, c.request.width(), c.request.height(), ImagePreprocessing::Filter::Bicubic);
            args << QString::number(c.request.width()) << QString::number(c.request.height());
        }
        const QSize target = processor.targetSize(rgb.width, rgb.height);
        // Computed for the comparison alone; process below is given the picture before this step
        // and does its own resizing. That way a wrong pixel and a wrong patch order show up in
        // different checks.
        const ImagePreprocessing::Rgb8 resized = ImagePreprocessing::resize(rgb, target.width(), target.height(), ImagePreprocessing::Filter::Bicubic);
        const auto patches = processor.process(rgb);

        const ReferenceOutput ref = runReference(args);
        ASSERT_EQ(ref.header.value("width").toInt(), target.width());
        ASSERT_EQ(ref.header.value("height").toInt(), target.height());
        const QJsonArray grid = ref.header.value("grid").toArray();
        EXPECT_EQ(grid[1].toInt(), patches.grid[1]);
        EXPECT_EQ(grid[2].toInt(), patches.grid[2]);
        const qsizetype pixelBytes = qsizetype(resized.data.size());
        ASSERT_GE(ref.payload.size(), pixelBytes);
        // Counts the differing bytes and reports once, instead of printing a failure for each byte
        // of a large picture.
        int differing = 0;
        for (qsizetype i = 0; i < pixelBytes; ++i)
            differing += uint8_t(ref.payload[i]) != resized.data[size_t(i)];
        EXPECT_EQ(differing, 0) << "of " << pixelBytes << " bytes";
        const std::vector<float> expected = floatsAt(ref.payload, pixelBytes, patches.values.size());
        // Exact equality: the payload is the resized pixels and the patch floats, with nothing
        // after them. It also rules out the zeros that floatsAt returns for a short payload.
        ASSERT_EQ(ref.payload.size(), pixelBytes + qsizetype(patches.values.size() * 4));
        double worst = 0;
        for (size_t i = 0; i < expected.size(); ++i)
            worst = std::max(worst, double(std::fabs(expected[i] - patches.values[i])));
        EXPECT_LT(worst, 1e-5);
    }
    const DynamicResolutionProcessor processor = DynamicResolutionProcessor::fromJson(realProcessorConfig());
    // Very long, thin pictures are refused. A ratio of 300 to 1 throws, while 2×300, a ratio of
    // 150 to 1, is still accepted.
    EXPECT_THROW(processor.targetSize(1, 300), RuntimeError);
    EXPECT_NO_THROW(processor.targetSize(2, 300));
}

TEST(Qwen3VL, VisionFeaturesLogitsAndGreedyTokensMatchAnIndependentForwardPass)
{
    QM_REQUIRE_PYTHON_MODULE("PIL");
    QTemporaryDir dir;
    const QString folder = writeTinyModel(dir);
    const auto container = loadVisionLanguageModel(ModelConfiguration::folder(folder), nullptr);
    EXPECT_EQ(container->configuration().name(), "Models/tiny-qwen3-vl");
    EXPECT_EQ(container->processor().typeName(), "Qwen3VLProcessor");
    // A cast to a reference throws std::bad_cast if the loader built another model type, so the
    // test ends here and does not go on with a wrong object.
    auto& model = dynamic_cast<Qwen3VLModel&>(container->model());

    const QString png = dir.filePath("page.png");
    ASSERT_TRUE(testImage(50, 37, 99).save(png));
    UserInput request;
    // The two numbers at the end of a message are its pictures and videos. The user message
    // announces one picture, and the request supplies one.
    request.messages = { { "system", "Be brief.", 0, 0 }, { "user", "Describe.", 1, 0 } };
    request.images = { QImage(png) };
    const LMInput input = container->processor().prepare(request);
    ASSERT_TRUE(input.image.has_value());
    EXPECT_FALSE(input.video.has_value());
    ASSERT_EQ(input.image->grids.size(), 1u);
    const auto grid = input.image->grids[0];
    // In patches of 8 pixels, 64 rows of pixels give 8 and 80 columns give 10.
    EXPECT_EQ(grid, (std::array<int, 3> { 1, 8, 10 })); // 50×37 → 80×64 pixels
    const int64_t imageTokens = std::count(input.tokens.begin(), input.tokens.end(), 260);
    // Merging 2×2 patches leaves one token for four patches, so 80 patches need 20 image tokens in
    // the prompt.
    EXPECT_EQ(imageTokens, int64_t(grid[1]) * grid[2] / 4);

    const std::vector<int32_t> answer = greedyAnswer(model, input);
    ASSERT_EQ(answer.size(), 5u);
    const int vocab = model.vocabSize();
    const size_t N = input.tokens.size();
    const std::vector<float> logits = promptLogits(model, input, 7);
    // Runs the tower by itself, so a failure can be placed: wrong features point to the tower,
    // right features with wrong logits to the language model.
    const Qwen3VisionTower::Features features = model.visionTower().encode(*input.image);

    // The dash stands in the place of the video frames, of which there are none. The token ids
    // follow from there.
    QStringList args { "forward", folder, png, "-" };
    for (int32_t t : input.tokens)
        args << QString::number(t);
    // Our answer is added to the prompt, so the script judges the answer tokens in one pass and
    // does not generate its own.
    for (int32_t t : answer)
        args << QString::number(t);
    const ReferenceOutput ref = runReference(args);
    ASSERT_EQ(ref.header.value("tokens").toInt(), features.tokens);
    ASSERT_EQ(ref.header.value("deepstack").toInt(), 2);
    const size_t featureCount = features.merged.size();
    // Moves through the payload in its fixed order: merged features, two deepstack sets of the
    // same size, then the logits.
    qsizetype offset = 0;
    const auto merged = floatsAt(ref.payload, offset, featureCount);
    EXPECT_LT(relativeError(features.merged.data(), merged.data(), featureCount), 1e-3);
    offset += qsizetype(featureCount * 4);
    for (size_t j = 0; j < 2; ++j) {
        const auto deep = floatsAt(ref.payload, offset, featureCount);
        EXPECT_LT(relativeError(features.deepstack[j].data(), deep.data(), featureCount), 1e-3) << "deepstack " << j;
        offset += qsizetype(featureCount * 4);
    }
    const auto expected = floatsAt(ref.payload, offset, (N + answer.size()) * size_t(vocab));
    // Checked before the comparison, since the logits would be zeros if the payload ended early.
    ASSERT_EQ(ref.payload.size(), offset + qsizetype(expected.size() * 4));
    expectLogitsAndAnswer(logits, expected, answer, vocab);
}

TEST(Qwen3VL, AnImageAndAVideoInOnePromptMatchTheReference)
{
    QM_REQUIRE_PYTHON_MODULE("PIL");
    QTemporaryDir dir;
    const QString folder = writeTinyModel(dir);
    const auto container = loadVisionLanguageModel(ModelConfiguration::folder(folder), nullptr);
    auto& model = dynamic_cast<Qwen3VLModel&>(container->model());

    const QString png = dir.filePath("photo.png");
    ASSERT_TRUE(testImage(33, 47, 3).save(png));
    QStringList framePaths;
    std::vector<VideoFrameInput> frames;
    for (int i = 0; i < 3; ++i) {
        framePaths << dir.filePath(QStringLiteral("frame%1.png").arg(i));
        ASSERT_TRUE(testImage(40, 30, uint32_t(10 + i)).save(framePaths.last()));
        // Frames at 0, 0.5 and 1.0 s, an odd number, so the last temporal patch has to be filled
        // up.
        frames.push_back({ QImage(framePaths.last()), 0.5 * i });
    }
    UserInput request;
    request.messages = { { "user", "What happens?", 1, 1 } };
    request.images = { QImage(png) };
    request.videos = { frames };
    const LMInput input = container->processor().prepare(request);
    ASSERT_TRUE(input.image && input.video);
    ASSERT_EQ(input.video->grids.size(), 1u);
    const auto grid = input.video->grids[0];
    EXPECT_EQ(grid[0], 2); // three frames, the last repeated to fill the second temporal patch
    // Each temporal patch is a block after its time, the mean of its frames' times.
    const QString prompt = container->tokenizer().decode(input.tokens);
    // The first patch covers 0 and 0.5 s with a mean of 0.25, written as 0.2. The second covers
    // 1.0 s twice and stays at 1.0.
    EXPECT_TRUE(prompt.contains("<0.2 seconds><|vision_start|><|video_pad|>")) << prompt.left(200).toStdString();
    EXPECT_TRUE(prompt.contains("<|vision_end|><1.0 seconds><|vision_start|><|video_pad|>"));
    EXPECT_EQ(std::count(input.tokens.begin(), input.tokens.end(), 261), int64_t(grid[0]) * grid[1] * grid[2] / 4);

    const int vocab = model.vocabSize();
    const size_t N = input.tokens.size();
    const std::vector<float> logits = promptLogits(model, input, 16);
    const auto image = model.visionTower().encode(*input.image);
    const auto video = model.visionTower().encode(*input.video);
    // Image features first, then video, the order in which the script sends them.
    std::vector<float> merged = image.merged;
    merged.insert(merged.end(), video.merged.begin(), video.merged.end());

    // The frames travel as one argument joined by commas. No answer tokens follow, so the script
    // returns rows for the prompt alone.
    QStringList args { "forward", folder, png, framePaths.join(',') };
    for (int32_t t : input.tokens)
        args << QString::number(t);
    const ReferenceOutput ref = runReference(args);
    ASSERT_EQ(ref.header.value("tokens").toInt(), image.tokens + video.tokens);
    const auto expectedFeatures = floatsAt(ref.payload, 0, merged.size());
    EXPECT_LT(relativeError(merged.data(), expectedFeatures.data(), merged.size()), 1e-3);
    const qsizetype logitsAt = qsizetype(merged.size() * 4 * 3); // merged, then two deepstack sets
    const auto expected = floatsAt(ref.payload, logitsAt, N * size_t(vocab));
    ASSERT_EQ(ref.payload.size(), logitsAt + qsizetype(expected.size() * 4));
    // The empty answer leaves out the arg-max part and compares the prompt's logits.
    expectLogitsAndAnswer(logits, expected, {}, vocab);
}

TEST(Qwen3VL, LoaderRefusesTextModelsAndModelsWithoutProcessorFiles)
{
    QTemporaryDir dir;
    const QString folder = writeTinyModel(dir);

    // A text architecture: refused by the vision loader; its own loader drops pictures.
    const QString text = dir.filePath("Models/text");
    writeSyntheticTextModel(text,
                            QJsonObject { { "model_type", "qwen3" }, { "hidden_size", 64 }, { "intermediate_size", 128 }, { "num_hidden_layers", 1 },
                                          { "num_attention_heads", 4 }, { "num_key_value_heads", 2 }, { "vocab_size", 262 } },
                            SyntheticModelOptions {});
    writeTokenizer(text);
    try {
        loadVisionLanguageModel(ModelConfiguration::folder(text), nullptr);
        ADD_FAILURE() << "a text model was taken";
    } catch (const RuntimeError& e) {
        // The message has to name the architecture, so a user can see why the folder was refused.
        EXPECT_TRUE(e.message().contains("qwen3")) << e.message().toStdString();
    }
    const auto textContainer = loadLanguageModel(ModelConfiguration::folder(text), nullptr);
    UserInput request;
    // Announces one picture. The text container drops it, and the vision containers below reuse
    // the same request.
    request.messages = { { "user", "Describe.", 1, 0 } };
    request.images = { testImage(40, 30, 1) };
    const LMInput dropped = textContainer->processor().prepare(request);
    EXPECT_FALSE(dropped.image.has_value());
    EXPECT_FALSE(dropped.tokens.empty());

    // The vision model without its image processor settings.
    ASSERT_TRUE(QFile::remove(folder + "/preprocessor_config.json"));
    try {
        loadVisionLanguageModel(ModelConfiguration::folder(folder), nullptr);
        ADD_FAILURE() << "a model without processor files was taken";
    } catch (const RuntimeError& e) {
        // The error must name the missing file, not merely be of the right type.
        EXPECT_TRUE(e.message().contains("preprocessor_config.json")) << e.message().toStdString();
    }
    // The settings as the picture entry of processor_config.json.
    ASSERT_TRUE(TestEnvironment::writeFile(folder + "/processor_config.json",
                                           QJsonDocument(QJsonObject { { "image_processor", tinyProcessorConfig() } }).toJson()));
    // The folder that was just refused loads now: the settings are accepted from either file.
    const auto combined = loadVisionLanguageModel(ModelConfiguration::folder(folder), nullptr);
    const LMInput taken = combined->processor().prepare(request);
    ASSERT_TRUE(taken.image.has_value());
    EXPECT_EQ(taken.image->grids, (std::vector<std::array<int, 3>> { { 1, 8, 10 } })); // 40×30 → 80×64 pixels
    // Removed again, so the next load has preprocessor_config.json as its sole source of settings.
    ASSERT_TRUE(QFile::remove(folder + "/processor_config.json"));

    // A request with more pictures than the template places, and a picture that holds nothing.
    ASSERT_TRUE(TestEnvironment::writeFile(folder + "/preprocessor_config.json", QJsonDocument(tinyProcessorConfig()).toJson()));
    const auto container = loadVisionLanguageModel(ModelConfiguration::folder(folder), nullptr);
    // Two pictures now, but the message still announces one, so the template places a single
    // marker and the counts disagree.
    request.images.push_back(testImage(40, 30, 2));
    EXPECT_THROW(container->processor().prepare(request), RuntimeError);
    // Here the count fits again, so the empty picture itself is the reason for the refusal.
    request.images = { QImage() };
    EXPECT_THROW(container->processor().prepare(request), RuntimeError);
}

namespace {

// Has a mode named tower besides preprocess and forward, for the tower without a language model.
const QString kGemma4Script = QStringLiteral(QM_TEST_DIR "/reference_gemma4vision.py");

} // namespace

TEST(Gemma4Vision, TowerAndProjectorMatchAnIndependentForwardPass)
{
    QTemporaryDir dir;
    SyntheticModelOptions options;
    options.seed = 41;
    options.weightScale = 0.08f;
    writeSyntheticGemma4VisionModel(dir.path(), TinyModelFolder::gemma4TowerConfig(), QJsonObject {}, options);
    auto store = std::make_shared<WeightStore>(dir.path());
    const QJsonObject config = readJsonObjectFile(dir.filePath("config.json"));
    // Declared before the tower that receives it, and therefore destroyed after it.
    ThreadPool pool(3);
    const Gemma4VisionTower tower(store, Gemma4VisionConfig::fromJson(config.value("vision_config").toObject()), 64,
                                  QuantizationConfig::fromJson(config), pool);

    // Two pictures in one input: a tall one and a wide one whose columns reach past the rows.
    const std::vector<std::array<int, 3>> grids { { 1, 6, 4 }, { 1, 4, 8 } };
    PixelInput pixels;
    pixels.grids = grids;
    // Rows of both pictures one after the other: 6×4 is 24 patches and 4×8 is 32, each with 192
    // floats.
    pixels.shape = { 24 + 32, 192 };
    uint32_t s = 7;
    for (int64_t i = 0; i < pixels.shape[0] * pixels.shape[1]; ++i) {
        s = s * 1664525u + 1013904223u;
        // Keeps the upper 24 bits and divides by 2 to the power of 24. The values lie from 0 to
        // just below 1, and a float holds them exactly.
        pixels.values.push_back(float(s >> 8) / float(1 << 24));
    }
    const Gemma4VisionTower::Features features = tower.encode(pixels);
    // Pooling joins 2×2 patches, so 24 patches give 6 tokens and 32 give 8.
    ASSERT_EQ(features.tokens, 6 + 8);

    // Offsets of the current picture within the joint input and output. The second picture starts
    // at row 24 and token 6.
    int64_t row0 = 0, token0 = 0;
    for (const auto& g : grids) {
        const int64_t n = int64_t(g[1]) * g[2], tokens = n / 4;
        const QString path = dir.filePath(QStringLiteral("patches-%1.f32").arg(row0));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Writes the rows of one picture only. The script sees each picture alone, while our tower
        // took both at once, so any influence of one picture on the other would show.
        file.write(reinterpret_cast<const char*>(pixels.values.data() + row0 * 192), qsizetype(n * 192 * 4));
        // Closing flushes the data to disk, which must happen before the script opens the file.
        file.close();
        const auto result = TestEnvironment::run(TestEnvironment::pythonProgram(),
                                                 { kGemma4Script, "tower", dir.path(), path, QString::number(g[1]), QString::number(g[2]) }, {}, 120000);
        ASSERT_TRUE(result.ok()) << result.standardError.toStdString();
        const qsizetype newline = result.standardOutput.indexOf('\n');
        ASSERT_EQ(QJsonDocument::fromJson(result.standardOutput.left(newline)).object().value("tokens").toInt(), tokens);
        const QByteArray payload = result.standardOutput.mid(newline + 1);
        // Two sections of 64 floats a token: pooled first, then embedded. For the first picture
        // that is 6 × 128 × 4, or 3072 bytes.
        ASSERT_EQ(payload.size(), qsizetype(tokens * (64 + 64) * 4));
        const auto pooled = floatsAt(payload, 0, size_t(tokens * 64));
        const auto embedded = floatsAt(payload, qsizetype(tokens * 64 * 4), size_t(tokens * 64));
        EXPECT_LT(relativeError(features.pooled.data() + token0 * 64, pooled.data(), pooled.size()), 1e-3) << "grid " << g[1] << "x" << g[2];
        EXPECT_LT(relativeError(features.embedded.data() + token0 * 64, embedded.data(), embedded.size()), 1e-3) << "grid " << g[1] << "x" << g[2];
        row0 += n;
        token0 += tokens;
    }

    // Grids the tower cannot take: not whole pooling squares, past the position tables, a
    // patch count that differs from the grids, rows of the wrong size.
    struct Case {
        // The grid and the patch rows are set separately, so a case can make them contradict each
        // other.
        std::array<int, 3> grid;
        int64_t rows, rowSize;
    };
    // The first two cases have fitting counts, 12 for 3×4 and 36 for 2×18, so the grid itself must
    // be refused. The third has 15 rows for 16 patches, the fourth 48 floats a row for 192.
    for (const Case& c : { Case { { 1, 3, 4 }, 12, 192 }, Case { { 1, 2, 18 }, 36, 192 }, Case { { 1, 4, 4 }, 15, 192 },
                           Case { { 1, 4, 4 }, 16, 48 } }) {
        PixelInput bad;
        bad.grids = { c.grid };
        bad.shape = { c.rows, c.rowSize };
        // Fills exactly the shape that is stated, so the number of values gives no further reason
        // to throw.
        bad.values.assign(size_t(c.rows * c.rowSize), 0.5f);
        EXPECT_THROW(tower.encode(bad), RuntimeError) << c.grid[1] << "x" << c.grid[2];
    }
}

TEST(Gemma4Vision, ImageProcessorResizesAndCutsPixelForPixelLikeTheImagingLibrary)
{
    QM_REQUIRE_PYTHON_MODULE("PIL");
    QTemporaryDir dir;
    // Without normalisation the patch values are the pixels divided by 255. Pooling 3×3 patches of
    // 16 pixels makes squares of 48 pixels, and 280 is the upper limit for their number.
    const QJsonObject real { { "patch_size", 16 }, { "max_soft_tokens", 280 }, { "pooling_kernel_size", 3 },
                             { "do_rescale", true }, { "rescale_factor", 1.0 / 255.0 }, { "do_normalize", false } };
    QJsonObject few = real;
    few.insert("max_soft_tokens", 70);
    const struct {
        int width, height;
        QJsonObject config;
    } cases[] = {
        { 37, 23, real },    // enlarged to the budget
        { 1003, 757, real }, // reduced
        { 4000, 10, few },   // the short side rounds to nothing: one pooling square high
        { 13, 411, few },    // tall
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(c.width).arg(c.height).toStdString());
        const QString png = dir.filePath(QStringLiteral("image%1.png").arg(index));
        const QString json = dir.filePath(QStringLiteral("pp%1.json").arg(index++));
        ASSERT_TRUE(testImage(c.width, c.height, uint32_t(c.width * 17 + c.height)).save(png));
        TestEnvironment::writeFile(json, QJsonDocument(c.config).toJson());
        const AspectPreservingProcessor processor = AspectPreservingProcessor::fromJson(c.config);
        const ImagePreprocessing::Rgb8 rgb = ImagePreprocessing::fromQImage(QImage(png));
        const QSize target = processor.targetSize(rgb.width, rgb.height);
        const ImagePreprocessing::Rgb8 resized = ImagePreprocessing::resize(rgb, target.width(), target.height(), ImagePreprocessing::Filter::Bicubic);
        const auto patches = processor.process(rgb);
        EXPECT_EQ(patches.grid[1] * 16, target.height());
        EXPECT_EQ(patches.grid[2] * 16, target.width());
        EXPECT_LE(patches.softTokens(), processor.maxSoftTokens);
        // Remainders are not negative here, so a sum of 0 means that rows and columns are both
        // multiples of 3, as whole pooling squares require.
        EXPECT_EQ(patches.grid[1] % 3 + patches.grid[2] % 3, 0);

        const auto result = TestEnvironment::run(TestEnvironment::pythonProgram(), { kGemma4Script, "preprocess", png, json }, {}, 120000);
        ASSERT_TRUE(result.ok()) << result.standardError.toStdString();
        const qsizetype newline = result.standardOutput.indexOf('\n');
        const QJsonObject header = QJsonDocument::fromJson(result.standardOutput.left(newline)).object();
        const QByteArray payload = result.standardOutput.mid(newline + 1);
        ASSERT_EQ(header.value("width").toInt(), target.width());
        ASSERT_EQ(header.value("height").toInt(), target.height());
        const qsizetype pixelBytes = qsizetype(resized.data.size());
        // Covers both sections, so floatsAt cannot fill in zeros further down.
        ASSERT_EQ(payload.size(), pixelBytes + qsizetype(patches.values.size() * 4));
        int differing = 0;
        for (qsizetype i = 0; i < pixelBytes; ++i)
            differing += uint8_t(payload[i]) != resized.data[size_t(i)];
        EXPECT_EQ(differing, 0) << "of " << pixelBytes << " bytes";
        const std::vector<float> expected = floatsAt(payload, pixelBytes, patches.values.size());
        double worst = 0;
        for (size_t i = 0; i < expected.size(); ++i)
            worst = std::max(worst, double(std::fabs(expected[i] - patches.values[i])));
        // The values were only scaled, so the tolerance can be ten times tighter than in the Qwen
        // test.
        EXPECT_LT(worst, 1e-6);
    }
    QJsonObject unsupported = real;
    unsupported.insert("max_soft_tokens", 100);
    // The limit is not free to choose: 280 and 70 load, 100 is refused while the settings are
    // read.
    EXPECT_THROW(AspectPreservingProcessor::fromJson(unsupported), RuntimeError);
    EXPECT_THROW(AspectPreservingProcessor::fromJson(real).targetSize(0, 40), RuntimeError);
}

namespace {

QString writeGemma4(const QTemporaryDir& dir, bool bidirectional)
{
    // Different names, so both variants can lie in one temporary folder.
    const QString folder = dir.filePath(bidirectional ? "Models/tiny-gemma4-both-ways" : "Models/tiny-gemma4");
    TinyModelFolder::writeGemma4VisionModel(folder, bidirectional);
    return folder;
}

} // namespace

TEST(Gemma4VL, PicturesAndVideoFramesMatchAnIndependentForwardPass)
{
    QM_REQUIRE_PYTHON_MODULE("PIL");
    QTemporaryDir dir;
    const QString wide = dir.filePath("wide.png"), tall = dir.filePath("tall.png");
    ASSERT_TRUE(testImage(50, 37, 5).save(wide));
    ASSERT_TRUE(testImage(20, 30, 6).save(tall));
    // Causal throughout, and pictures seen whole in the sliding layers.
    for (const bool bidirectional : { false, true }) {
        SCOPED_TRACE(bidirectional ? "pictures seen both ways" : "causal");
        const QString folder = writeGemma4(dir, bidirectional);
        const auto container = loadVisionLanguageModel(ModelConfiguration::folder(folder), nullptr);
        EXPECT_EQ(container->processor().typeName(), "Gemma4Processor");
        auto& model = dynamic_cast<Gemma4VLModel&>(container->model());

        UserInput request;
        // Two pictures and one video in a single message, matching the lists below. With a wrong
        // number, prepare would refuse the request.
        request.messages = { { "system", "Be brief.", 0, 0 }, { "user", "Compare.", 2, 1 } };
        request.images = { QImage(wide), QImage(tall) };
        // The times 0.5 and 61.2 s appear in the prompt as 00:00 and 01:01, minutes and seconds
        // without the fraction.
        request.videos = { { VideoFrameInput { testImage(24, 16, 7), 0.5 }, VideoFrameInput { testImage(24, 16, 8), 61.2 } } };
        const LMInput input = container->processor().prepare(request);
        ASSERT_TRUE(input.image && input.video);
        // 50×37 → 144×112 pixels, 18×14 patches; 20×30 → 96×160, 12×20; frames 24×16 → 160×96,
        // 20×12; 2×2 patches a soft token.
        ASSERT_EQ(input.image->grids, (std::vector<std::array<int, 3>> { { 1, 14, 18 }, { 1, 20, 12 } }));
        ASSERT_EQ(input.video->grids, (std::vector<std::array<int, 3>> { { 1, 12, 20 }, { 1, 12, 20 } }));
        const std::vector<int32_t>& tokens = input.tokens;
        const QString prompt = container->tokenizer().decode(tokens);
        EXPECT_TRUE(prompt.contains("\n\n00:00 <|image><|video|>")) << prompt.toStdString();
        EXPECT_TRUE(prompt.contains("<|video|><image|> 01:01 <|image><|video|>"));
        // Each picture and each frame: begin-image, its soft tokens, end-image.
        std::vector<int64_t> runs;
        for (size_t i = 0; i < tokens.size(); ++i) {
            // 259 is the soft token of a picture and 261 that of a video frame; 258 and 260 are
            // the begin and end markers around them.
            if (tokens[i] != 259 && tokens[i] != 261)
                continue;
            size_t j = i;
            while (j < tokens.size() && tokens[j] == tokens[i])
                ++j;
            // Protects the look at the token before the run; the ASSERT on j does the same for the
            // token after it.
            ASSERT_GT(i, 0u);
            EXPECT_EQ(tokens[i - 1], 258);
            ASSERT_LT(j, tokens.size());
            EXPECT_EQ(tokens[j], 260);
            runs.push_back(int64_t(j - i));
            // Continues at the end marker, which the loop then steps over. The run just counted is
            // not visited again.
            i = j;
        }
        // One token for four patches: 14 × 18 / 4 is 63, 20 × 12 / 4 is 60, and both frames of
        // 12×20 give 60.
        ASSERT_EQ(runs, (std::vector<int64_t> { 63, 60, 60, 60 }));

        // The iterator's steps would end inside the pictures; the one-call pass has chunks of 16.
        const std::vector<int32_t> answer = greedyAnswer(model, input);
        ASSERT_EQ(answer.size(), 5u);
        const std::vector<float> logits = promptLogits(model, input, 16);
        const Gemma4VisionTower::Features images = model.visionTower().encode(*input.image);
        const Gemma4VisionTower::Features frames = model.visionTower().encode(*input.video);
        // The total of the four runs, 63 and three times 60, so features and placeholders in the
        // prompt match one to one.
        ASSERT_EQ(images.tokens + frames.tokens, 243);
        std::vector<float> embedded = images.embedded;
        embedded.insert(embedded.end(), frames.embedded.begin(), frames.embedded.end());

        const QString patches = dir.filePath("patches.f32");
        QFile file(patches);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // All patches go into one file, pictures before frames. The script cannot tell where one
        // ends, so the grids are passed as rows by columns in the same order.
        for (const PixelInput* pixels : { &*input.image, &*input.video })
            file.write(reinterpret_cast<const char*>(pixels->values.data()), qsizetype(pixels->values.size() * 4));
        file.close();
        QStringList args { "forward", folder, patches, "14x18,20x12", "12x20,12x20" };
        for (int32_t t : tokens)
            args << QString::number(t);
        for (int32_t t : answer)
            args << QString::number(t);
        const auto result = TestEnvironment::run(TestEnvironment::pythonProgram(), QStringList { kGemma4Script } + args, {}, 300000);
        ASSERT_TRUE(result.ok()) << result.standardError.toStdString();
        const qsizetype newline = result.standardOutput.indexOf('\n');
        ASSERT_EQ(QJsonDocument::fromJson(result.standardOutput.left(newline)).object().value("tokens").toInt(), 243);
        const QByteArray payload = result.standardOutput.mid(newline + 1);
        const size_t featureCount = embedded.size();
        // The vector that floatsAt returns lives until the end of the full statement, so its
        // pointer is valid during the call.
        EXPECT_LT(relativeError(embedded.data(), floatsAt(payload, 0, featureCount).data(), featureCount), 1e-3);
        const size_t expectedCount = (tokens.size() + answer.size()) * size_t(model.vocabSize());
        // Embedded features first, then a row of logits for each prompt and answer token, and
        // nothing else.
        ASSERT_EQ(payload.size(), qsizetype((featureCount + expectedCount) * 4));
        expectLogitsAndAnswer(logits, floatsAt(payload, qsizetype(featureCount * 4), expectedCount), answer, model.vocabSize());
    }
}

TEST(Gemma4VL, ProcessorSettingsAndRefusalsOfPromptsAndStepsThatDoNotFitThePictures)
{
    QTemporaryDir dir;
    // The variant whose pictures are seen both ways, which is what makes a step that ends inside a
    // picture a problem.
    const QString folder = writeGemma4(dir, true);
    const auto container = loadVisionLanguageModel(ModelConfiguration::folder(folder), nullptr);
    auto& model = dynamic_cast<Gemma4VLModel&>(container->model());
    UserInput request;
    request.messages = { { "user", "Read.", 1, 0 } };
    request.images = { testImage(40, 40, 3) };
    const LMInput input = container->processor().prepare(request);
    const auto first = std::find(input.tokens.begin(), input.tokens.end(), 259);
    ASSERT_NE(first, input.tokens.end());
    // The index of the picture's first soft token; both refusals below are built from it.
    const int64_t start = first - input.tokens.begin();

    GenerateParameters parameters;
    parameters.kvCacheType = KVCacheType::F32;
    LMInput missing = input; // one soft token fewer than the picture has
    missing.tokens.erase(missing.tokens.begin() + start);
    // The constructor throws, before a token is asked for, so a prompt that does not fit its
    // picture yields no partial answer.
    EXPECT_THROW(TokenIterator(model, missing, parameters), RuntimeError);

    // A caller's own step that ends inside the picture.
    model.attachMedia(input);
    auto cache = model.makeCache(KVCacheType::F32, 64);
    // Room for one row, enough because forward is called without asking for every position.
    std::vector<float> logits(size_t(model.vocabSize()));
    // The step would end after the third soft token. The iterator of the previous test accepts a
    // step size of 7 for such prompts; a direct caller has to choose the ends itself.
    EXPECT_THROW(model.forward(input.tokens.data(), start + 3, *cache, logits.data()), RuntimeError);

    // The picture settings as an entry of processor_config.json prepare the same prompt; without
    // any picture settings the model is refused.
    const QString own = QDir(folder).filePath("preprocessor_config.json");
    // Read before the file is removed, because the same settings are written back under another
    // name below.
    const QJsonObject pictureSettings = readJsonObjectFile(own);
    ASSERT_TRUE(QFile::remove(own));
    EXPECT_THROW(loadVisionLanguageModel(ModelConfiguration::folder(folder), nullptr), RuntimeError);
    ASSERT_TRUE(TestEnvironment::writeFile(QDir(folder).filePath("processor_config.json"),
                                           QJsonDocument(QJsonObject { { "image_processor", pictureSettings } }).toJson()));
    // Equal tokens show that the settings took effect, not merely that the model loaded.
    EXPECT_EQ(loadVisionLanguageModel(ModelConfiguration::folder(folder), nullptr)->processor().prepare(request).tokens, input.tokens);

    // A video without its frames; a model that names no video token; one that names no image token.
    UserInput video = request;
    video.messages[0].videos = 1;
    video.videos = { {} };
    EXPECT_THROW(container->processor().prepare(video), RuntimeError);
    // From here on the video is complete, so the missing token id is what remains to cause the
    // refusal.
    video.videos = { { VideoFrameInput { testImage(40, 40, 4), 0.0 } } };
    QJsonObject config = readJsonObjectFile(QDir(folder).filePath("config.json"));
    config.remove("video_token_id");
    // The folder is loaded anew for the next check, since the container above was built from the
    // old configuration.
    TestEnvironment::writeFile(QDir(folder).filePath("config.json"), QJsonDocument(config).toJson());
    EXPECT_THROW(loadVisionLanguageModel(ModelConfiguration::folder(folder), nullptr)->processor().prepare(video), RuntimeError);
    config.remove("image_token_id");
    TestEnvironment::writeFile(QDir(folder).filePath("config.json"), QJsonDocument(config).toJson());
    // Without an image token the load itself must fail, whereas the check before it also spans the
    // preparation of a prompt.
    EXPECT_THROW(loadVisionLanguageModel(ModelConfiguration::folder(folder), nullptr), RuntimeError);
}
