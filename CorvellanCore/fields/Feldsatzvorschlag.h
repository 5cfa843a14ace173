#pragma once

#include "content/AppLanguage.h"
#include "fields/Feldsatz.h"
#include "foundation/CancellationToken.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <exception>

struct LocalizedDefaultsTable;

// Lets the language model design a field set for a topic from a purpose in a few words and the
// texts of some sample documents. The result is a new, unsaved field set with a fresh id;
// storing and assigning it is the caller's decision. Blocks in the model call; any thread.
namespace Feldsatzvorschlag {

inline constexpr int stichprobe = 10;       // sample documents sent at most
inline constexpr int auszugLaenge = 1500;   // characters of each sample

class Fehler : public std::exception {
public:
    enum class Art { unlesbar, keineTexte };

    static Fehler unlesbar(const QString& antwort) { return Fehler(Art::unlesbar, antwort); }
    static Fehler keineTexte() { return Fehler(Art::keineTexte, QString()); }

    Art art() const { return m_art; }
    // The model's complete answer (unlesbar only); not part of the description.
    const QString& antwort() const { return m_antwort; }
    QString description() const;
    const char* what() const noexcept override { return m_what.constData(); }

private:
    Fehler(Art art, QString antwort);
    Art m_art;
    QString m_antwort;
    QByteArray m_what;
};

// Throws Fehler, CoreServiceError::notConfigured("LLM") without a chat hook, or what the hook throws.
Feldsatz vorschlagen(const QString& zweck, const QStringList& texte, AppLanguage sprache,
                     const LocalizedDefaultsTable& strings, const CancellationToken& cancel = CancellationToken::none());

} // namespace Feldsatzvorschlag
