#pragma once

#include <QByteArray>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// The user defaults: a typed store of settings in one JSON file, written atomically after every
// change (QSaveFile, mode 0600, folder 0700). Values are flags, whole numbers, decimals, texts,
// data, lists and dictionaries (data is kept as {"$data": base64}). Registered defaults answer
// for keys that hold no stored value and are never written. Any thread may read and write.
// A file that cannot be read is reported by loadError(), left untouched while the process only
// reads, and set aside as "<file>.damaged" before the first write replaces it.
class UserDefaults : public QObject {
    Q_OBJECT
public:
    explicit UserDefaults(const QString& filePath, QObject* parent = nullptr);
    ~UserDefaults() override;

    // The application's defaults: $XDG_CONFIG_HOME/Quillmark/defaults.json.
    static UserDefaults& standard();
    static QString standardFilePath();

    QString filePath() const { return m_filePath; }
    QString loadError() const;

    // The stored value, else the registered default, else an invalid QVariant.
    QVariant object(const QString& key) const;
    bool contains(const QString& key) const;        // stored or registered
    bool hasStoredValue(const QString& key) const;  // stored only
    QStringList storedKeys() const;

    // Typed readers with the coercions of the original: a number reads as a flag (non-zero), a
    // text "true"/"YES"/"1" as true; numbers and texts convert between each other.
    bool boolValue(const QString& key, bool fallback = false) const;
    qint64 integer(const QString& key, qint64 fallback = 0) const;
    double doubleValue(const QString& key, double fallback = 0.0) const;
    // The value when it is a number or a flag (true reads 1, false 0); nothing for texts and
    // anything else, so that only a stored number can override a built-in default.
    std::optional<double> number(const QString& key) const;
    std::optional<QString> string(const QString& key) const;
    QString stringValue(const QString& key, const QString& fallback = QString()) const;
    std::optional<QByteArray> data(const QString& key) const;
    std::optional<QVariantList> array(const QString& key) const;
    std::optional<QVariantMap> dictionary(const QString& key) const;
    // A dictionary of texts; empty when absent, not a dictionary, or when any value is no text.
    QMap<QString, QString> stringDictionary(const QString& key) const;

    // Writers. An invalid QVariant removes the key. Returns whether the file was written.
    bool setValue(const QString& key, const QVariant& value);
    bool setBool(const QString& key, bool value) { return setValue(key, value); }
    bool setInteger(const QString& key, qint64 value) { return setValue(key, value); }
    bool setDouble(const QString& key, double value) { return setValue(key, value); }
    bool setString(const QString& key, const QString& value) { return setValue(key, value); }
    bool setData(const QString& key, const QByteArray& value) { return setValue(key, value); }
    bool setArray(const QString& key, const QVariantList& value) { return setValue(key, value); }
    bool setDictionary(const QString& key, const QVariantMap& value) { return setValue(key, value); }
    bool setStringDictionary(const QString& key, const QMap<QString, QString>& value);
    bool remove(const QString& key);
    // Several keys in one write of the file: a process that ends at any moment leaves either all
    // of them or none of them written. An invalid QVariant removes its key.
    bool setValues(const QVariantMap& values);

    void registerDefaults(const QVariantMap& defaults);

    // Reads the file again (for another writer); emits valueChanged for every changed key.
    void reload();

signals:
    // Emitted on the writing thread after a key's stored value changed.
    void valueChanged(const QString& key);

private:
    bool writeLocked(QString* error);
    void loadLocked();

    mutable QMutex m_mutex;
    QString m_filePath;
    QVariantMap m_values;
    QVariantMap m_registered;
    QString m_loadError;
    bool m_damaged = false;
};
