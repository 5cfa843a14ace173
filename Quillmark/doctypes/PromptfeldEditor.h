#pragma once

#include "Quillmark/doctypes/Promptfelder.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

// The fields of an extraction prompt as a table: the JSON skeleton inside the prompt, one row per
// field, with name, type, hint, add, move, move into a group and remove. It edits nothing but the
// prompt text, and of that only the skeleton's own characters; the owner shows the prompt with
// setPrompt and receives every rewrite through promptChanged (once per structural action or
// accepted commit, never while typing). Names and hints are typed into drafts and committed on
// Return or when the focus leaves their entry; a rejected name or hint reverts silently, a name
// that a sibling already bears sounds the alert.
class PromptfeldEditor : public QWidget {
    Q_OBJECT
public:
    explicit PromptfeldEditor(QWidget* parent = nullptr);

    QString prompt() const { return m_prompt; }
    // Shows a prompt changed elsewhere (re-reads it).
    void setPrompt(const QString& prompt);

    const std::optional<Promptfelder::Geruest>& geruest() const { return m_geruest; }
    const QList<Promptfelder::Feld>& felder() const { return m_felder; }

    // The actions of the rows and the header, as the controls call them.
    void uebernehmen(const QString& fokusSchluessel);
    void hinzufuegen(const QStringList& gruppe);
    void vorlageEinfuegen(const Promptfelder::Vorlage& vorlage);
    void geruestAnlegen();
    QList<Promptfelder::Feld> gruppenZiele(const Promptfelder::Feld& feld) const;

    // The entry of a focus key ("n:" or "h:" followed by a field's id), if shown.
    QWidget* eingabe(const QString& fokusSchluessel) const;
    QString entwurf(const QString& id) const { return m_entwurf.value(id); }

    // The alert sound; tests replace it.
    static std::function<void()>& warnton();

signals:
    void promptChanged(const QString& prompt);

private:
    void lesen();
    void aufbauen();
    QWidget* zeile(const Promptfelder::Feld& feld);
    template <typename F>
    void schreiben(F&& edit);
    void fokusWechsel(QWidget* alt, QWidget* neu);

    QString m_prompt;
    std::optional<Promptfelder::Geruest> m_geruest;
    QList<Promptfelder::Feld> m_felder;
    QHash<QString, QString> m_entwurf;
    QHash<QString, QString> m_hinweisEntwurf;
    bool m_zeigtJSON = false;
    QString m_fokus;
    bool m_baut = false;
    QVBoxLayout* m_spalte;
    QPointer<QWidget> m_inhalt;
};
