#pragma once

#include <QImage>
#include <QJsonArray>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace qrt {

class Tokenizer;

// One frame of a video input: the picture and its time in the video.
struct VideoFrameInput {
    QImage image;
    double seconds = 0;
};

// What a caller asks a model: the chat messages with the images and videos attached to them,
// and how the pictures are to be prepared.
struct UserInput {
    struct Message {
        QString role;      // "system", "user", "assistant"
        QString content;
        int images = 0;    // how many of `images` (in order) belong to this message
        int videos = 0;    // how many of `videos` (in order) belong to this message
    };
    std::vector<Message> messages;
    std::vector<QImage> images;
    std::vector<std::vector<VideoFrameInput>> videos; // each a clip of frames
    // Pictures are first resized to exactly this size (then prepared as the model's processor
    // does); none keeps their size.
    std::optional<QSize> resize;
};

// Prepared pixels of all images (or all videos) of one input, as the vision tower reads them:
// rows of patch values and, per picture, its grid (time, height, width in patches).
struct PixelInput {
    std::vector<float> values;
    std::vector<int64_t> shape; // [rows, row size]
    std::vector<std::array<int, 3>> grids;
};

// A prepared input: the prompt tokens (picture placeholders expanded) and the pixels of the
// pictures the model took. A model that reads no pictures leaves both pixel entries empty.
struct LMInput {
    std::vector<int32_t> tokens;
    std::optional<PixelInput> image;
    std::optional<PixelInput> video;
};

// Turns a UserInput into an LMInput: renders the chat template, tokenizes and prepares the
// pictures. Throws RuntimeError (no chat template, an unreadable picture).
class InputProcessor {
public:
    virtual ~InputProcessor() = default;
    virtual QString typeName() const = 0;
    virtual LMInput prepare(const UserInput& input) const = 0;
};

// The processor of text models: the messages' texts through the chat template; pictures are
// dropped (the result has no pixels, which callers report).
class TextInputProcessor : public InputProcessor {
public:
    TextInputProcessor(std::shared_ptr<const Tokenizer> tokenizer, QString modelName)
        : m_tokenizer(std::move(tokenizer)), m_modelName(std::move(modelName)) {}
    QString typeName() const override { return QStringLiteral("TextInputProcessor"); }
    LMInput prepare(const UserInput& input) const override;

private:
    std::shared_ptr<const Tokenizer> m_tokenizer;
    QString m_modelName;
};

// Renders the tokenizer's chat template for messages (objects with "role" and "content", the
// content a text or a list of parts) with the tokenizer's begin and end texts. Throws
// RuntimeError when the tokenizer has no template.
QString renderChatTemplate(const Tokenizer& tokenizer, const QJsonArray& messages, bool addGenerationPrompt, const QString& modelName);

} // namespace qrt
