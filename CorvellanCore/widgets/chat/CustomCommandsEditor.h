#pragma once

#include "knowledge/ChatRecords.h"

#include <QHash>
#include <QList>
#include <QWidget>

#include <exception>
#include <optional>

class KnowledgeBaseStore;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;
class QTimer;
class QVBoxLayout;
class RoundedBox;

// The editor of the quick commands of one scope: a knowledge store's (a project id) or the
// global ones (none). It lists, adds, renames, edits and deletes them, offers three examples to
// add with one click and lists the built-in commands. Edits are saved 0.6 s after the last
// keystroke (at once when a field is submitted, and when the editor is hidden or destroyed),
// names in their normal form; every save and delete is announced on CustomCommandsNotifier with
// the scope. The store calls run one after another on the SequentialStoreWorker, never on the
// GUI thread. A save that fails shows "Not saved:" and its error under the command's card until
// its next good save.
class CustomCommandsEditor : public QWidget {
    Q_OBJECT
public:
    CustomCommandsEditor(const std::optional<QString>& projectId, bool mitSpeicherbefehlen, QWidget* parent = nullptr);
    // With another store than the application's (it must outlive the editor's store calls).
    CustomCommandsEditor(const std::optional<QString>& projectId, bool mitSpeicherbefehlen, KnowledgeBaseStore& store,
                         QWidget* parent = nullptr);
    ~CustomCommandsEditor() override;

    static constexpr int speicherVerzoegerungMs = 600;

    const QList<KBCustomCommand>& commands() const { return m_commands; }
    bool isLoaded() const { return m_loaded; }
    QString ueberschrift() const;
    // The example commands as (name, prompt), in their order; all three, taken or not.
    static QList<std::pair<QString, QString>> examples();

    // The height of all rows at their wrapped heights; given less, the rows scroll.
    QSize sizeHint() const override;

signals:
    // A load put its list on the screen.
    void geladen();
    // A save or delete of the command came back from the store.
    void gespeichert(const QString& id, bool erfolgreich);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Karte {
        RoundedBox* box = nullptr;
        QLineEdit* name = nullptr;
        QPlainTextEdit* prompt = nullptr;
        QLabel* fehler = nullptr;
    };

    void bauen();
    void load();
    void zeigeListe();
    void zeigeBeispiele();
    Karte karte(const KBCustomCommand& command);
    void hinzufuegen(const QString& name, const QString& prompt);
    qsizetype index(const QString& id) const;
    QString uniqueName(const QString& base) const;
    void normalizeAndSave(const KBCustomCommand& command);
    void scheduleSave(const QString& id);
    void save(const KBCustomCommand& command);
    void remove(const QString& id);
    void zeigeFehler(const QString& id, std::exception_ptr error);
    void ausstehendeSpeichern();
    void promptHoeheAnpassen(QPlainTextEdit* prompt);

    std::optional<QString> m_projectId;
    bool m_mitSpeicherbefehlen;
    KnowledgeBaseStore& m_store;
    QList<KBCustomCommand> m_commands;
    bool m_loaded = false;
    quint64 m_ladung = 0;   // a load's result counts only while its number is current
    QHash<QString, QTimer*> m_pendingSaves;
    QHash<QString, Karte> m_karten;
    QHash<QString, QString> m_fehler;   // the error line of a command whose last save failed
    bool m_setzend = false;             // the editor itself is filling a field

    QScrollArea* m_rollbereich = nullptr;
    QLabel* m_leer = nullptr;
    QWidget* m_beispiele = nullptr;
    QVBoxLayout* m_beispielZeilen = nullptr;
    QVBoxLayout* m_kartenStapel = nullptr;
};
