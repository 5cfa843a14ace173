#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// The error of the core's hook wrappers and of JSON extraction: a service the host did not
// install, or a model answer that holds no usable JSON. The descriptions are not localized.
class CoreServiceError : public std::exception {
public:
    enum class Kind { notConfigured, invalidJSON };

    // "LLM" or "Embeddings".
    static CoreServiceError notConfigured(const QString& service) { return CoreServiceError(Kind::notConfigured, service); }
    // Carries the model's answer as received.
    static CoreServiceError invalidJSON(const QString& answer) { return CoreServiceError(Kind::invalidJSON, answer); }

    Kind kind() const { return m_kind; }
    // The missing service's name, or the raw answer.
    const QString& payload() const { return m_payload; }

    QString description() const;
    const char* what() const noexcept override { return m_what.constData(); }

    bool operator==(const CoreServiceError& other) const { return m_kind == other.m_kind && m_payload == other.m_payload; }

private:
    CoreServiceError(Kind kind, QString payload);
    Kind m_kind;
    QString m_payload;
    QByteArray m_what;
};
