/*
 * Runs one prepared SQLite statement from binding to reading. Each bind call passes its result
 * code to one shared field, and stepping looks at that field first, so callers need not check
 * single bindings. The column readers apply to the row the last successful nextRow() reached. To
 * run again, call reset() first and bind afterwards, because reset() also clears the noted error.
 */
#include "knowledge/KBStatement.h"

#include "foundation/KBStoreError.h"

#include <sqlite3.h>

#include <utility>

// The source is left without a handle, so its destructor finalises nothing; a pending binding
// error moves along with the statement.
KBStatement::KBStatement(KBStatement&& other) noexcept
    : m_statement(std::exchange(other.m_statement, nullptr)), m_bindError(std::exchange(other.m_bindError, 0))
{
}

KBStatement& KBStatement::operator=(KBStatement&& other) noexcept
{
    // Without this check a self-move would finalise the very statement it is meant to keep.
    if (this != &other) {
        finalize();
        m_statement = std::exchange(other.m_statement, nullptr);
        m_bindError = std::exchange(other.m_bindError, 0);
    }
    return *this;
}

KBStatement::~KBStatement() { finalize(); }

void KBStatement::finalize()
{
    if (m_statement)
        sqlite3_finalize(m_statement);
    // Clearing the handle makes a second call harmless, such as the destructor's after an explicit
    // finalize().
    m_statement = nullptr;
}

void KBStatement::reset()
{
    // The result is ignored because it only repeats the failure of the last step. SQLite keeps the
    // bound values across a reset, so a parameter not bound again runs with its old value.
    sqlite3_reset(m_statement);
    m_bindError = 0;
}

void KBStatement::noteBinding(int rc)
{
    // The first failure stays: results 25, 0, 21 in that order leave 25.
    if (rc != SQLITE_OK && m_bindError == 0)
        m_bindError = rc;
}

void KBStatement::bindText(int index, const QString& text)
{
    // This buffer dies when the method returns, which is why SQLite is told to copy it.
    const QByteArray utf8 = text.toUtf8();
    // A non-null pointer for the empty text, so it binds '' and not NULL.
    noteBinding(sqlite3_bind_text64(m_statement, index, utf8.isNull() ? "" : utf8.constData(),
                                    sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void KBStatement::bindOptionalText(int index, const std::optional<QString>& text)
{
    if (text)
        bindText(index, *text);
    else
        bindNull(index);
}

void KBStatement::bindInt64(int index, qint64 value) { noteBinding(sqlite3_bind_int64(m_statement, index, value)); }

void KBStatement::bindOptionalInt64(int index, const std::optional<qint64>& value)
{
    if (value)
        bindInt64(index, *value);
    else
        bindNull(index);
}

void KBStatement::bindDouble(int index, double value) { noteBinding(sqlite3_bind_double(m_statement, index, value)); }

void KBStatement::bindOptionalDouble(int index, const std::optional<double>& value)
{
    if (value)
        bindDouble(index, *value);
    else
        bindNull(index);
}

void KBStatement::bindOptionalDate(int index, const std::optional<Date>& date)
{
    if (date)
        bindDate(index, *date);
    else
        bindNull(index);
}

void KBStatement::bindBlob(int index, const QByteArray& bytes) { bindBlob(index, bytes.constData(), bytes.size()); }

void KBStatement::bindBlob(int index, const void* bytes, qint64 byteCount)
{
    // Gives zero-length data an address, since SQLite binds NULL for a null pointer.
    static const char empty = 0;
    // A negative size would turn into a huge unsigned one below, so it is noted as misuse and
    // fails the next step.
    if (byteCount < 0) {
        noteBinding(SQLITE_MISUSE);
        return;
    }
    noteBinding(sqlite3_bind_blob64(m_statement, index, byteCount == 0 || !bytes ? &empty : bytes,
                                    sqlite3_uint64(byteCount), SQLITE_TRANSIENT));
}

void KBStatement::bindOptionalBlob(int index, const std::optional<QByteArray>& bytes)
{
    if (bytes)
        bindBlob(index, *bytes);
    else
        bindNull(index);
}

void KBStatement::bindNull(int index) { noteBinding(sqlite3_bind_null(m_statement, index)); }

int KBStatement::step()
{
    if (m_bindError != 0)
        return m_bindError;
    return sqlite3_step(m_statement);
}

void KBStatement::throwStepError(int rc) const
{
    // A refused binding never reached SQLite, so the connection's message would be stale.
    if (m_bindError != 0 || !m_statement)
        throw KBStoreError::sqlError(QString::fromUtf8(sqlite3_errstr(rc)));
    // The message belongs to the connection and describes its latest call, so it has to be read
    // before anything else uses that connection.
    throw KBStoreError::sqlError(QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(m_statement))));
}

bool KBStatement::nextRow()
{
    const int rc = step();
    if (rc == SQLITE_ROW)
        return true;
    // Stop at false: SQLite restarts a finished statement when it is stepped again.
    if (rc == SQLITE_DONE)
        return false;
    throwStepError(rc);
}

void KBStatement::run()
{
    const int rc = step();
    if (rc != SQLITE_DONE)
        throwStepError(rc);
}

// Ask this before reading the value, as the optional readers do; SQLite leaves the type undefined
// once a read has converted the column.
bool KBStatement::isNull(int column) const { return sqlite3_column_type(m_statement, column) == SQLITE_NULL; }

QString KBStatement::text(int column) const
{
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    if (!p)
        return QString();
    // The length is asked for after the text, because fetching the text may convert the value and
    // change its byte count.
    return QString::fromUtf8(p, sqlite3_column_bytes(m_statement, column));
}

std::optional<QString> KBStatement::optionalText(int column) const
{
    if (isNull(column))
        return std::nullopt;
    return text(column);
}

qint64 KBStatement::int64(int column) const { return sqlite3_column_int64(m_statement, column); }

std::optional<qint64> KBStatement::optionalInt64(int column) const
{
    if (isNull(column))
        return std::nullopt;
    return int64(column);
}

double KBStatement::real(int column) const { return sqlite3_column_double(m_statement, column); }

std::optional<double> KBStatement::optionalReal(int column) const
{
    if (isNull(column))
        return std::nullopt;
    return real(column);
}

std::optional<Date> KBStatement::optionalDate(int column) const
{
    if (isNull(column))
        return std::nullopt;
    return date(column);
}

std::optional<QByteArray> KBStatement::blob(int column) const
{
    const void* p = sqlite3_column_blob(m_statement, column);
    const int n = sqlite3_column_bytes(m_statement, column);
    // SQLite returns a null pointer for a zero-length blob, so an empty blob that was stored reads
    // back as absent, just like NULL.
    if (!p || n <= 0)
        return std::nullopt;
    return QByteArray(static_cast<const char*>(p), n);
}

const char* KBStatement::blobData(int column) const
{
    return static_cast<const char*>(sqlite3_column_blob(m_statement, column));
}

// NULL gives 0. Call it after blobData(), so that the size matches the bytes that were fetched.
qint64 KBStatement::blobSize(int column) const { return sqlite3_column_bytes(m_statement, column); }
