#pragma once

#include <QByteArray>
#include <QHashFunctions>
#include <QString>

#include <exception>

// The errors of answering and reply drafting that reach the user. Equal and hashed by case.
class RAGError : public std::exception {
public:
    enum class Case {
        indexStale,           // the store was indexed with another embedding model
        emptyKnowledgeBase,   // the searched documents hold nothing
        nothingRelevant,      // excerpts were found, none close enough
        imagesNotSupported,   // a photo the model cannot see, and no text read from it
    };

    explicit RAGError(Case c);
    static RAGError indexStale() { return RAGError(Case::indexStale); }
    static RAGError emptyKnowledgeBase() { return RAGError(Case::emptyKnowledgeBase); }
    static RAGError nothingRelevant() { return RAGError(Case::nothingRelevant); }
    static RAGError imagesNotSupported() { return RAGError(Case::imagesNotSupported); }

    Case errorCase() const { return m_case; }
    // The English message (the catalogue's key).
    static const char* englishMessage(Case c);
    // The message in the interface language, looked up in the string catalogue when it is asked
    // for; the English text when the catalogue has none.
    QString description() const;
    const char* what() const noexcept override { return englishMessage(m_case); }

    bool operator==(const RAGError& other) const { return m_case == other.m_case; }

private:
    Case m_case;
};

inline size_t qHash(const RAGError& error, size_t seed = 0) { return ::qHash(int(error.errorCase()), seed); }

// An embedding hook that returned no vector for the question or message: the search would have
// nothing to compare with, so the call fails instead of searching with an empty query.
class EmbeddingMissingError : public std::exception {
public:
    static const char* englishMessage();
    QString description() const;
    const char* what() const noexcept override { return englishMessage(); }
};
