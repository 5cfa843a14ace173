#pragma once

#include <QString>

#include <exception>

// The error of the knowledge-base store. Only the text of noReadableText is looked up in the
// string table; the other three are built in English around the carried text.
class KBStoreError : public std::exception {
public:
    enum class Kind { openFailed, sqlError, rowNotFound, noReadableText };

    static KBStoreError openFailed(const QString& message) { return KBStoreError(Kind::openFailed, message); }
    static KBStoreError sqlError(const QString& message) { return KBStoreError(Kind::sqlError, message); }
    static KBStoreError rowNotFound(const QString& name) { return KBStoreError(Kind::rowNotFound, name); }
    static KBStoreError noReadableText() { return KBStoreError(Kind::noReadableText, QString()); }

    Kind kind() const { return m_kind; }
    // The carried text (SQLite's message, a store message, the name of the missing thing).
    const QString& text() const { return m_text; }
    // The user-facing description.
    QString errorDescription() const;
    const char* what() const noexcept override { return m_what.constData(); }

    bool operator==(const KBStoreError& other) const { return m_kind == other.m_kind && m_text == other.m_text; }

private:
    KBStoreError(Kind kind, QString text);
    Kind m_kind;
    QString m_text;
    QByteArray m_what;
};
