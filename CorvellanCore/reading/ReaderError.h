#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// The reader process failed on a file: it crashed, ran over its memory cap, reported no progress
// for too long, answered something that is not an answer, or could not be started. The file it
// was reading is untouched; description() says so in the interface language.
class ReaderError : public std::exception {
public:
    enum class Kind {
        crashed,   // ended by a signal (signal())
        memory,    // used more memory than allowed
        timedOut,  // no progress within seconds()
        malformed, // an answer that does not follow the protocol
        exited,    // ended on its own with exitCode()
        notStarted // could not be started
    };

    static ReaderError crashed(int signal);
    static ReaderError memory();
    static ReaderError timedOut(int seconds);
    static ReaderError malformed(const QString& detail);
    static ReaderError exited(int exitCode);
    static ReaderError notStarted(const QString& detail);

    Kind kind() const { return m_kind; }
    int signal() const { return m_kind == Kind::crashed ? m_number : 0; }
    int seconds() const { return m_kind == Kind::timedOut ? m_number : 0; }
    int exitCode() const { return m_kind == Kind::exited ? m_number : 0; }
    // What went wrong in the protocol or at the start, in English, for the debug log.
    const QString& detail() const { return m_detail; }

    // The user-facing sentence, e.g. "The file could not be read: its reader stopped
    // (segmentation fault). The file was left unchanged."
    QString description() const;
    const char* what() const noexcept override { return m_what.constData(); }

    // The localized name of a signal that ends a process ("segmentation fault").
    static QString signalName(int signal);

private:
    ReaderError(Kind kind, int number, QString detail);
    Kind m_kind;
    int m_number = 0;
    QString m_detail;
    QByteArray m_what;
};
