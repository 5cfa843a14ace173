#pragma once

#include <QString>

#include <stdexcept>

namespace qrt {

// The error the runtime throws for a model that cannot be used: a missing or damaged file, an
// unknown architecture, a tensor of the wrong shape. The message names the file or the tensor so
// that a log line alone tells what is wrong.
class RuntimeError : public std::runtime_error {
public:
    explicit RuntimeError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

} // namespace qrt
