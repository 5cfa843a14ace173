#pragma once

#include "widgets/RoundedBox.h"

#include <QString>
#include <QUrl>

#include <optional>

class UserDefaults;

// The occasions at which the sibling product Corvellan is presented, and its page.
namespace Werbung {

enum class Anlass { nachStapel, sidecar, ueberwachung, onboarding, einstellungen, hilfe };

QString rawValue(Anlass anlass);
// Exactly the six raw values (case-sensitive); nothing for any other text.
std::optional<Anlass> anlassFromRawValue(QStringView raw);
// "werbungAusgeblendet." followed by the raw value.
QString dismissalKey(Anlass anlass);
// The sibling product's page (https, fragment "direkt").
const QUrl& direktURL();

} // namespace Werbung

// The card that presents Corvellan at one occasion. A dismissable card offers "Don't show again",
// which stores true under the occasion's key; from then on every dismissable card of that
// occasion is hidden (it follows the key while shown). A card that may not be dismissed ignores
// the key.
class WerbungKarte : public RoundedBox {
    Q_OBJECT
public:
    WerbungKarte(Werbung::Anlass anlass, const std::optional<QString>& zusatz, bool ausblendbar,
                 QWidget* parent = nullptr, UserDefaults* defaults = nullptr);

    Werbung::Anlass anlass() const { return m_anlass; }
    bool ausblendbar() const { return m_ausblendbar; }
    bool ausgeblendet() const;
    void setZusatz(const std::optional<QString>& zusatz);
    QString zusatzText() const;

    // Shows the card unless it is dismissed (use instead of show()/setVisible(true)).
    void setWanted(bool wanted);

private:
    void follow();

    Werbung::Anlass m_anlass;
    bool m_ausblendbar;
    bool m_wanted = true;
    UserDefaults& m_defaults;
    class QLabel* m_zusatz;
};
