#pragma once

#include <QCheckBox>
#include <QFutureWatcher>
#include <QLineEdit>

#include <functional>

class UserDefaults;

// Controls bound to one user-defaults key: they show the stored value (or their default while the
// key is missing), follow changes made elsewhere, and write only when the user edits them.

class DefaultsCheckBox : public QCheckBox {
    Q_OBJECT
public:
    DefaultsCheckBox(const QString& text, const QString& key, bool fallback, QWidget* parent = nullptr,
                     UserDefaults* defaults = nullptr);
    QString key() const { return m_key; }

private:
    void load();
    UserDefaults& m_defaults;
    QString m_key;
    bool m_fallback;
};

class DefaultsLineEdit : public QLineEdit {
    Q_OBJECT
public:
    // Every edit is stored at once; `fallback` is shown while the key is missing.
    DefaultsLineEdit(const QString& key, const QString& fallback, QWidget* parent = nullptr, UserDefaults* defaults = nullptr);
    QString key() const { return m_key; }
    // Binds the field to another key (the text follows it; nothing is written).
    void setKey(const QString& key, const QString& fallback);

private:
    void load();
    UserDefaults& m_defaults;
    QString m_key;
    QString m_fallback;
};

// A password field bound to one item of the secret store. The value is read off the GUI thread
// when the field is made and written off it when editing ends (Return or leaving the field),
// never per keystroke and never to the settings file. The writer defaults to the shared store;
// access keys of the model providers go through the settings snapshot's store call instead so
// its kept copy follows.
class SecretLineEdit : public QLineEdit {
    Q_OBJECT
public:
    using Reader = std::function<QString(const QString& key)>;
    using Writer = std::function<void(const QString& key, const QString& value)>;

    SecretLineEdit(const QString& key, QWidget* parent = nullptr, Reader reader = {}, Writer writer = {});
    ~SecretLineEdit() override;
    QString key() const { return m_key; }
    // Rebinds the field to another item and reads it.
    void setKey(const QString& key);

    // Waits until every write started by any such field has finished (the quit path calls it).
    static void waitForPendingWrites();

signals:
    void loaded();
    void written();

private:
    void read();
    void commit();

    QString m_key;
    Reader m_reader;
    Writer m_writer;
    QString m_committed;
    bool m_userEdited = false;
    QFutureWatcher<QString>* m_readWatcher = nullptr;
};
