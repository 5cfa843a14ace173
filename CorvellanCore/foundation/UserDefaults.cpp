#include "foundation/UserDefaults.h"

#include "foundation/JsonValues.h"
#include "foundation/JsonWriter.h"
#include "foundation/LogManager.h"
#include "foundation/MessageFormat.h"
#include "foundation/Paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSaveFile>
#include <QThread>

#include <cmath>

namespace {

const QString dataTag = QStringLiteral("$data");

QJsonValue encode(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Bool: return v.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong: return QJsonValue(v.toLongLong());
    case QMetaType::Float:
    case QMetaType::Double: return v.toDouble();
    case QMetaType::QByteArray: return QJsonObject { { dataTag, QString::fromLatin1(v.toByteArray().toBase64()) } };
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        QJsonArray out;
        for (const QVariant& item : v.toList())
            out.append(encode(item));
        return out;
    }
    case QMetaType::QVariantMap: {
        QJsonObject out;
        const QVariantMap map = v.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            out.insert(it.key(), encode(it.value()));
        return out;
    }
    case QMetaType::QVariantHash: {
        QJsonObject out;
        const QVariantHash map = v.toHash();
        for (auto it = map.begin(); it != map.end(); ++it)
            out.insert(it.key(), encode(it.value()));
        return out;
    }
    default:
        if (v.canConvert<QString>())
            return v.toString();
        return QJsonValue();
    }
}

QVariant decode(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::Bool: return v.toBool();
    case QJsonValue::Double: {
        const QVariant var = v.toVariant();
        if (var.typeId() == QMetaType::LongLong)
            return var;
        return v.toDouble();
    }
    case QJsonValue::String: return v.toString();
    case QJsonValue::Array: {
        QVariantList out;
        for (const QJsonValue& item : v.toArray())
            out.append(decode(item));
        return out;
    }
    case QJsonValue::Object: {
        const QJsonObject obj = v.toObject();
        if (obj.size() == 1 && obj.contains(dataTag) && obj.value(dataTag).isString())
            return QByteArray::fromBase64(obj.value(dataTag).toString().toLatin1());
        QVariantMap out;
        for (auto it = obj.begin(); it != obj.end(); ++it)
            out.insert(it.key(), decode(it.value()));
        return out;
    }
    default:
        return QVariant();
    }
}

bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Float:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

} // namespace

UserDefaults::UserDefaults(const QString& filePath, QObject* parent)
    : QObject(parent), m_filePath(filePath)
{
    QMutexLocker lock(&m_mutex);
    loadLocked();
}

UserDefaults::~UserDefaults() = default;

QString UserDefaults::standardFilePath()
{
    return Paths::configFolder() + QStringLiteral("/defaults.json");
}

UserDefaults& UserDefaults::standard()
{
    static UserDefaults* instance = [] {
        auto* d = new UserDefaults(standardFilePath());
        if (auto* app = QCoreApplication::instance(); app && d->thread() != app->thread())
            d->moveToThread(app->thread());
        return d;
    }();
    return *instance;
}

void UserDefaults::loadLocked()
{
    m_values.clear();
    m_loadError.clear();
    m_damaged = false;
    QFile file(m_filePath);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        m_loadError = QStringLiteral("The settings file %1 cannot be read: %2").arg(m_filePath, file.errorString());
        m_damaged = true;
        return;
    }
    const QByteArray bytes = file.readAll();
    QJsonParseError parseError {};
    const QJsonDocument doc = JsonValues::read(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        m_loadError = QStringLiteral("The settings file %1 is damaged (%2 at byte %3); it is kept and the defaults are used.")
                          .arg(m_filePath,
                               parseError.error != QJsonParseError::NoError ? parseError.errorString() : QStringLiteral("not an object"))
                          .arg(parseError.offset);
        m_damaged = true;
        return;
    }
    const QJsonObject root = doc.object();
    for (auto it = root.begin(); it != root.end(); ++it)
        m_values.insert(it.key(), decode(it.value()));
}

QString UserDefaults::loadError() const
{
    QMutexLocker lock(&m_mutex);
    return m_loadError;
}

QVariant UserDefaults::object(const QString& key) const
{
    QMutexLocker lock(&m_mutex);
    auto it = m_values.constFind(key);
    if (it != m_values.constEnd())
        return it.value();
    return m_registered.value(key);
}

bool UserDefaults::contains(const QString& key) const
{
    QMutexLocker lock(&m_mutex);
    return m_values.contains(key) || m_registered.contains(key);
}

bool UserDefaults::hasStoredValue(const QString& key) const
{
    QMutexLocker lock(&m_mutex);
    return m_values.contains(key);
}

QStringList UserDefaults::storedKeys() const
{
    QMutexLocker lock(&m_mutex);
    return m_values.keys();
}

bool UserDefaults::boolValue(const QString& key, bool fallback) const
{
    const QVariant v = object(key);
    if (!v.isValid())
        return fallback;
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    if (isNumber(v))
        return v.toDouble() != 0.0;
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed().toLower();
        if (s == u"true" || s == u"yes" || s == u"y" || s == u"1")
            return true;
        bool ok = false;
        const double d = QLocale::c().toDouble(s, &ok);
        return ok && d != 0.0;
    }
    return fallback;
}

qint64 UserDefaults::integer(const QString& key, qint64 fallback) const
{
    const QVariant v = object(key);
    if (!v.isValid())
        return fallback;
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? 1 : 0;
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
        const double d = v.toDouble();
        if (!std::isfinite(d) || std::fabs(d) > 9.2e18)
            return fallback;
        return qint64(d);
    }
    if (isNumber(v))
        return v.toLongLong();
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        const qint64 n = QLocale::c().toLongLong(v.toString().trimmed(), &ok);
        if (ok)
            return n;
        const double d = QLocale::c().toDouble(v.toString().trimmed(), &ok);
        return ok && std::isfinite(d) && std::fabs(d) < 9.2e18 ? qint64(d) : fallback;
    }
    return fallback;
}

std::optional<double> UserDefaults::number(const QString& key) const
{
    const QVariant v = object(key);
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? 1.0 : 0.0;
    if (isNumber(v))
        return v.toDouble();
    return std::nullopt;
}

double UserDefaults::doubleValue(const QString& key, double fallback) const
{
    const QVariant v = object(key);
    if (!v.isValid())
        return fallback;
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? 1.0 : 0.0;
    if (isNumber(v))
        return v.toDouble();
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        const double d = QLocale::c().toDouble(v.toString().trimmed(), &ok);
        return ok ? d : fallback;
    }
    return fallback;
}

std::optional<QString> UserDefaults::string(const QString& key) const
{
    const QVariant v = object(key);
    if (v.typeId() == QMetaType::QString)
        return v.toString();
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return QString::fromLatin1(JsonWriter::number(v.toDouble()));
    if (isNumber(v))
        return QString::number(v.toLongLong());
    return std::nullopt;
}

QString UserDefaults::stringValue(const QString& key, const QString& fallback) const
{
    return string(key).value_or(fallback);
}

std::optional<QByteArray> UserDefaults::data(const QString& key) const
{
    const QVariant v = object(key);
    if (v.typeId() == QMetaType::QByteArray)
        return v.toByteArray();
    return std::nullopt;
}

std::optional<QVariantList> UserDefaults::array(const QString& key) const
{
    const QVariant v = object(key);
    if (v.typeId() == QMetaType::QVariantList || v.typeId() == QMetaType::QStringList)
        return v.toList();
    return std::nullopt;
}

std::optional<QVariantMap> UserDefaults::dictionary(const QString& key) const
{
    const QVariant v = object(key);
    if (v.typeId() == QMetaType::QVariantMap)
        return v.toMap();
    return std::nullopt;
}

QMap<QString, QString> UserDefaults::stringDictionary(const QString& key) const
{
    QMap<QString, QString> texts;
    const auto stored = dictionary(key);
    if (!stored)
        return texts;
    for (auto it = stored->begin(); it != stored->end(); ++it) {
        if (it.value().typeId() != QMetaType::QString)
            return {};
        texts.insert(it.key(), it.value().toString());
    }
    return texts;
}

bool UserDefaults::setStringDictionary(const QString& key, const QMap<QString, QString>& value)
{
    QVariantMap stored;
    for (auto it = value.begin(); it != value.end(); ++it)
        stored.insert(it.key(), it.value());
    return setDictionary(key, stored);
}

bool UserDefaults::writeLocked(QString* error)
{
    const QFileInfo info(m_filePath);
    if (!Paths::ensurePrivateFolder(info.absolutePath())) {
        *error = LogText::localizedFormat("The folder %@ cannot be created.", info.absolutePath());
        return false;
    }
    if (m_damaged && QFile::exists(m_filePath)) {
        // Keep the unreadable file for the user before it is replaced.
        QString aside = m_filePath + QStringLiteral(".damaged");
        for (int n = 1; QFile::exists(aside) && n < 1000; ++n)
            aside = m_filePath + QStringLiteral(".damaged.%1").arg(n);
        if (!QFile::copy(m_filePath, aside)) {
            *error = MessageFormat::localized("A copy of the damaged settings file cannot be kept.");
            return false;
        }
        LogManager::shared().log(LogText::localizedFormat("The damaged settings file was kept as %@.", aside), LogLevel::warning);
    }
    QJsonObject root;
    for (auto it = m_values.begin(); it != m_values.end(); ++it)
        root.insert(it.key(), encode(it.value()));
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray bytes = JsonWriter::pretty(root) + '\n';
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    m_damaged = false;
    m_loadError.clear();
    return true;
}

bool UserDefaults::setValue(const QString& key, const QVariant& value)
{
    return setValues({ { key, value } });
}

bool UserDefaults::remove(const QString& key)
{
    return setValues({ { key, QVariant() } });
}

bool UserDefaults::setValues(const QVariantMap& values)
{
    QStringList changed;
    bool written = true;
    QString error;
    {
        QMutexLocker lock(&m_mutex);
        bool touched = false;
        for (auto it = values.begin(); it != values.end(); ++it) {
            const auto stored = m_values.find(it.key());
            if (!it.value().isValid()) {
                if (stored == m_values.end())
                    continue;
                m_values.erase(stored);
                changed.append(it.key());
                touched = true;
                continue;
            }
            const QVariant normalized = decode(encode(it.value()));
            if (stored == m_values.end() || stored.value() != normalized || stored.value().typeId() != normalized.typeId())
                changed.append(it.key());
            m_values.insert(it.key(), normalized);
            touched = true;
        }
        if (touched)
            written = writeLocked(&error);
    }
    if (!written)
        LogManager::shared().log(MessageFormat::localizedFormat("Settings could not be saved: %@", error), LogLevel::error);
    for (const QString& key : std::as_const(changed))
        emit valueChanged(key);
    return written;
}

void UserDefaults::registerDefaults(const QVariantMap& defaults)
{
    QMutexLocker lock(&m_mutex);
    for (auto it = defaults.begin(); it != defaults.end(); ++it)
        m_registered.insert(it.key(), it.value());
}

void UserDefaults::reload()
{
    QStringList changedKeys;
    {
        QMutexLocker lock(&m_mutex);
        const QVariantMap before = m_values;
        loadLocked();
        for (auto it = before.begin(); it != before.end(); ++it)
            if (m_values.value(it.key()) != it.value())
                changedKeys.append(it.key());
        for (auto it = m_values.begin(); it != m_values.end(); ++it)
            if (!before.contains(it.key()))
                changedKeys.append(it.key());
    }
    for (const QString& key : changedKeys)
        emit valueChanged(key);
}
