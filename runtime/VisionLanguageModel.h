#pragma once

#include "runtime/Gemma4Model.h"
#include "runtime/Gemma4VisionTower.h"
#include "runtime/ImagePreprocessing.h"
#include "runtime/LanguageModel.h"
#include "runtime/MultimodalInput.h"
#include "runtime/Qwen3VisionTower.h"
#include "runtime/TextDecoder.h"

#include <QJsonObject>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace qrt {

class Tokenizer;

// Qwen3-VL: the Qwen 3 text decoder with the Qwen3-VL vision tower. Picture tokens of the prompt
// take the tower's features in place of their embeddings, the deepstack features are added to
// the hidden states of those tokens after the first layers, and every prompt token has three
// position axes (time, height, width): text tokens count up on all three, the tokens of a
// picture block lie on its grid. Positions after the prompt continue from the largest one.
class Qwen3VLModel : public LanguageModel {
public:
    Qwen3VLModel(std::shared_ptr<const WeightStore> store, const QJsonObject& config, ThreadPool& pool);

    int vocabSize() const override { return m_decoder->vocabSize(); }
    QString typeName() const override { return QStringLiteral("qwen3_vl"); }
    int64_t weightBytesPerToken() const override { return m_decoder->weightBytesPerToken(); }
    std::unique_ptr<KVCache> makeCache(KVCacheType type, int64_t maxChunk) const override { return m_decoder->makeCache(type, maxChunk); }
    void forward(const int32_t* tokens, int64_t count, KVCache& cache, float* logits, bool allLogits = false) override;
    void attachMedia(const LMInput& input) override;

    const Qwen3VisionTower& visionTower() const { return *m_vision; }
    const TextDecoder& decoder() const { return *m_decoder; }
    int32_t imageTokenId() const { return m_imageToken; }
    int32_t videoTokenId() const { return m_videoToken; }
    // The three position axes of every token of a prepared prompt, and the offset that later
    // positions get (largest position + 1 - prompt length).
    std::vector<std::array<int64_t, 3>> positions(const LMInput& input, int64_t* delta) const;

private:
    void angles(const std::array<int64_t, 3>& position, float* out) const;

    std::shared_ptr<const WeightStore> m_store;
    std::unique_ptr<TextDecoder> m_decoder;
    std::unique_ptr<Qwen3VisionTower> m_vision;
    int32_t m_imageToken = -1, m_videoToken = -1;
    std::vector<int> m_section;
    std::vector<double> m_invFreq;

    // The attached prompt.
    std::vector<int32_t> m_tokens;
    std::vector<std::array<int64_t, 3>> m_positions;
    std::vector<int64_t> m_visualRow; // per prompt token: row of the features, or -1
    Qwen3VisionTower::Features m_features;
    int64_t m_delta = 0;
    std::vector<float> m_h, m_cosSin;
};

// The input processor of Qwen3-VL: pictures go into the chat template as image and video parts
// before the message's text; the template's picture placeholder is expanded to one token per
// merged patch (videos: one block per temporal patch, each after its time as "<t seconds>"), and
// the pictures are prepared by the dynamic-resolution processor of "preprocessor_config.json"
// (videos by "video_preprocessor_config.json" when present); either may instead be the
// "image_processor" or "video_processor" entry of "processor_config.json".
class Qwen3VLProcessor : public InputProcessor {
public:
    Qwen3VLProcessor(std::shared_ptr<const Tokenizer> tokenizer, const QString& folder, QString modelName);
    QString typeName() const override { return QStringLiteral("Qwen3VLProcessor"); }
    LMInput prepare(const UserInput& input) const override;

    const DynamicResolutionProcessor& imageProcessor() const { return m_image; }

private:
    std::shared_ptr<const Tokenizer> m_tokenizer;
    QString m_modelName;
    DynamicResolutionProcessor m_image, m_video;
};

// Gemma 4 with pictures: the Gemma 4 text decoder with the Gemma 4 vision tower. A video is a
// series of pictures (its frames). The soft tokens of a picture take the tower's projected features in place of their embeddings (and the pad
// token's per-layer embedding in place of their own). Models that say so
// (use_bidirectional_attention "vision") let every soft token of a picture see the whole picture
// in the sliding-window layers during the prompt, still within the window; full layers stay
// causal. A prompt step therefore never ends inside a picture.
class Gemma4VLModel : public LanguageModel {
public:
    Gemma4VLModel(std::shared_ptr<const WeightStore> store, const QJsonObject& config, ThreadPool& pool);

    int vocabSize() const override { return m_text->vocabSize(); }
    QString typeName() const override { return QStringLiteral("gemma4"); }
    int64_t weightBytesPerToken() const override { return m_text->weightBytesPerToken(); }
    // The cache of the text decoder, with room for a step extended to the end of the longest
    // attached picture.
    std::unique_ptr<KVCache> makeCache(KVCacheType type, int64_t maxChunk) const override;
    void forward(const int32_t* tokens, int64_t count, KVCache& cache, float* logits, bool allLogits = false) override;
    void attachMedia(const LMInput& input) override;
    int64_t promptStepEnd(int64_t end) const override;

    const Gemma4VisionTower& visionTower() const { return *m_vision; }
    const Gemma4TextModel& textModel() const { return *m_text; }
    int32_t imageTokenId() const { return m_imageToken; }
    int32_t videoTokenId() const { return m_videoToken; }

private:
    // One past the last soft token of the picture that holds prompt position p, or -1.
    int64_t blockEnd(int64_t p) const;

    std::shared_ptr<const WeightStore> m_store;
    std::unique_ptr<Gemma4TextModel> m_text;
    std::unique_ptr<Gemma4VisionTower> m_vision;
    int32_t m_imageToken = -1, m_videoToken = -1;

    // The attached prompt.
    std::vector<int32_t> m_tokens;
    std::vector<int64_t> m_featureRow; // per prompt token: row of the features (images, then videos), or -1
    std::vector<int64_t> m_blockEnd;   // per prompt token: one past its picture, or -1
    int64_t m_longestBlock = 0;
    std::vector<float> m_features;     // [soft tokens][text hidden]
};

// The input processor of Gemma 4: pictures go into the chat template as image and video parts
// before the message's text; each image placeholder the template writes (the image token)
// becomes the begin-image token, one image token per soft token of the picture and the end-image
// token (ids boi_token_id, image_token_id, eoi_token_id of config.json); each video placeholder
// (video_token_id) becomes, per frame, its time as "mm:ss", a blank and the frame's soft tokens
// (video tokens) between begin-image and end-image, the frames joined by blanks. Pictures are
// prepared by the aspect-keeping processor of "preprocessor_config.json", frames by that of
// "video_preprocessor_config.json" (without it: the picture settings at 70 soft tokens); either
// may instead be the "image_processor" or "video_processor" entry of "processor_config.json".
class Gemma4Processor : public InputProcessor {
public:
    Gemma4Processor(std::shared_ptr<const Tokenizer> tokenizer, const QString& folder, QString modelName);
    QString typeName() const override { return QStringLiteral("Gemma4Processor"); }
    LMInput prepare(const UserInput& input) const override;

    const AspectPreservingProcessor& imageProcessor() const { return m_image; }

private:
    std::shared_ptr<const Tokenizer> m_tokenizer;
    QString m_modelName;
    AspectPreservingProcessor m_image, m_video;
    QString m_begin, m_soft, m_end, m_videoSoft; // token texts; m_videoSoft empty without a video token
};

} // namespace qrt
