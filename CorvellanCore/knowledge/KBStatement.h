#pragma once

#include "foundation/Date.h"

#include <QByteArray>
#include <QString>

#include <optional>

struct sqlite3;
struct sqlite3_stmt;

// One prepared SQLite statement, finalised when the object goes away (on every path, also when
// the caller stops early or an error is thrown). Binding indices are 1-based, column indices
// 0-based. Texts are bound as UTF-8 with their length, so a NUL inside a text is kept; blobs
// with a 64-bit size. SQLite copies every bound value at once. A binding that SQLite refuses
// (a value too big, an index out of range) is remembered and makes the next step fail with its
// code. Dates are stored as REAL seconds since 1970.
//
// A statement is stepped only through nextRow() and run(): both accept nothing but SQLite's row
// and done results and throw the store's error for every other one. A damaged page, a failed
// page check of an encrypted file or a busy database therefore ends a read with an error, never
// with a shorter result that looks complete.
class KBStatement {
public:
    KBStatement() = default;
    explicit KBStatement(sqlite3_stmt* statement) : m_statement(statement) {}
    KBStatement(KBStatement&& other) noexcept;
    KBStatement& operator=(KBStatement&& other) noexcept;
    KBStatement(const KBStatement&) = delete;
    KBStatement& operator=(const KBStatement&) = delete;
    ~KBStatement();

    sqlite3_stmt* get() const { return m_statement; }
    explicit operator bool() const { return m_statement != nullptr; }
    void finalize();
    // Makes the statement ready to run again with new bindings.
    void reset();

    void bindText(int index, const QString& text);
    void bindOptionalText(int index, const std::optional<QString>& text);
    void bindInt64(int index, qint64 value);
    void bindOptionalInt64(int index, const std::optional<qint64>& value);
    void bindDouble(int index, double value);
    void bindOptionalDouble(int index, const std::optional<double>& value);
    void bindFlag(int index, bool value) { bindInt64(index, value ? 1 : 0); }
    void bindDate(int index, Date date) { bindDouble(index, date.timeIntervalSince1970()); }
    void bindOptionalDate(int index, const std::optional<Date>& date);
    // Empty data binds a zero-length blob, not NULL.
    void bindBlob(int index, const QByteArray& bytes);
    void bindBlob(int index, const void* bytes, qint64 byteCount);
    void bindOptionalBlob(int index, const std::optional<QByteArray>& bytes);
    void bindNull(int index);

    // Moves to the next row of the result: true on a row, false once every row has been read.
    // Any other result throws KBStoreError::sqlError with SQLite's message.
    bool nextRow();
    // Runs a statement that yields no rows to its end; any other result throws as nextRow().
    void run();

    bool isNull(int column) const;
    // NULL reads as the empty text.
    QString text(int column) const;
    std::optional<QString> optionalText(int column) const;
    qint64 int64(int column) const;
    std::optional<qint64> optionalInt64(int column) const;
    double real(int column) const;
    std::optional<double> optionalReal(int column) const;
    bool flag(int column) const { return int64(column) != 0; }
    Date date(int column) const { return Date::fromTimeIntervalSince1970(real(column)); }
    std::optional<Date> optionalDate(int column) const;
    // Absent when the column is NULL or holds no bytes.
    std::optional<QByteArray> blob(int column) const;
    // The raw bytes of a blob column, valid until the next step (no copy).
    const char* blobData(int column) const;
    qint64 blobSize(int column) const;

private:
    // sqlite3_step(), or the code of the first refused binding.
    int step();
    [[noreturn]] void throwStepError(int rc) const;
    void noteBinding(int rc);
    sqlite3_stmt* m_statement = nullptr;
    int m_bindError = 0;
};
