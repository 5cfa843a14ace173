#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace qrt {

// A tokenizer read from the "tokenizer.json" of a model repository (and the names and chat
// template of its "tokenizer_config.json"): the BPE model in its byte-level form (GPT-2, Qwen)
// and its SentencePiece form with byte fallback (Gemma), with their normalizers,
// pre-tokenizers, added and special tokens, post-processor and decoders. In strict mode a
// component the tokenizer does not know is an error; otherwise it is left out.
class Tokenizer {
public:
    // Reads tokenizer.json and tokenizer_config.json (optional) of a folder. Throws RuntimeError.
    static std::shared_ptr<Tokenizer> fromFolder(const QString& folder, bool strict = true);
    static std::shared_ptr<Tokenizer> fromJson(const QByteArray& tokenizerJson, const QJsonObject& tokenizerConfig, bool strict = true);
    ~Tokenizer();

    // Token ids of a text; addSpecialTokens applies the post-processor (e.g. a leading <bos>).
    std::vector<int32_t> encode(const QString& text, bool addSpecialTokens = true) const;
    QString decode(const std::vector<int32_t>& ids, bool skipSpecialTokens = false) const;

    std::optional<int32_t> tokenToId(const QString& token) const;
    std::optional<QString> idToToken(int32_t id) const;
    bool isSpecial(int32_t id) const;
    int vocabSize() const;

    std::optional<QString> bosToken() const { return m_bosToken; }
    std::optional<QString> eosToken() const { return m_eosToken; }
    std::optional<QString> unknownToken() const { return m_unknownToken; }
    std::optional<int32_t> bosTokenId() const;
    std::optional<int32_t> eosTokenId() const;
    std::optional<int32_t> unknownTokenId() const;

    // The chat template of tokenizer_config.json (or of chat_template.jinja / .json beside it).
    std::optional<QString> chatTemplate() const { return m_chatTemplate; }
    void setChatTemplate(const QString& source) { m_chatTemplate = source; }

    // A short description of the tokenizer's kind ("BPE byte-level", "BPE byte-fallback").
    QString kindDescription() const;

    struct Impl;

private:
    Tokenizer();
    std::unique_ptr<Impl> d;
    std::optional<QString> m_bosToken, m_eosToken, m_unknownToken;
    std::optional<QString> m_chatTemplate;
};

} // namespace qrt
